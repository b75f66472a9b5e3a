#pragma once
// The plan sums of the household plan: amounts by layer (0 accepted, 1 working), kind
// (0 fixed, 1 variable, 2 total), item (0 all expenses, 1 all income, from 2 the household
// items) and month (0 the year, 1..12; 13 in kind 0 the income flag). All amounts are
// magnitudes in one currency; the income flag decides the side.
#include "core/model/plan_zeile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class Plan_summen {
public:
    static constexpr int k_ebenen = 2;
    static constexpr int k_arten = 3;
    static constexpr int k_monate = 14;
    static constexpr int k_flag = 13;

    Plan_summen() { dimensionieren(1); }

    // Sizes the table to the items 0..hoechster; the values of kept items stay.
    void dimensionieren(int hoechster);
    int hoechster_posten() const { return hoechster_; }

    double& operator()(int ebene, int art, int posten, int monat);
    double operator()(int ebene, int art, int posten, int monat) const;

    // Kind 2 = kind 0 + kind 1 of every household item and month, month 0 = the sum of the
    // months, items 0 and 1 = the sums over the expense and income items of this layer.
    void summen_neu_berechnen(int ebene);
    // A typed variable cost of a household item in the working layer: feld 0 the year (spread
    // as twelve rounded monthly shares), 1..12 a month. Returns false when nothing changed.
    bool neue_summen_berechnen(int posten, int feld, double wert);
    // Layer 1 := layer 0.
    void neue_eingaben_verwerfen();
    // was 1 the variable costs, 2 the fixed costs, 3 both; of the shown household item, or of
    // every item when a sum item is shown.
    void loesche_posten(int was, int gewaehlter);
    // Every amount of both layers converted, each rounded to 2 decimals; the flags stay.
    void aendere_waehrung(const QString& von, const QString& nach);

    // The sum item of a household item (by its flag in the accepted layer).
    int summen_posten(int posten) const;
    // Every cell of item alt of von into item neu of this table.
    void posten_kopieren(const Plan_summen& von, int alt, int neu);

private:
    std::size_t stelle(int ebene, int art, int posten, int monat) const;

    int hoechster_ = -1;
    std::vector<double> werte_;
};

namespace plan_anzeige {

// An amount with two decimals, the given decimal mark, no grouping, "-" only when negative;
// without ganz_immer an integer part of 0 is left out (".50").
QString betrag(double wert, QChar komma, bool ganz_immer = true);

} // namespace plan_anzeige

