#pragma once
// The account page of the sum data window: the daily balances of one account in a grid of
// 30 day rows and 12 month columns, recomputed against the recomputed copy, corrected from a
// date or against the previous year's closing balance, and taken into the working year.
#include "core/accounts/summen_raster.h"

#include <QString>

#include <array>
#include <optional>

class KAVELO_daten;
class Summen_neuberechnung;

class Kontostaende {
public:
    static constexpr int k_zeilen = 30;
    static constexpr int k_spalten = 13;

    Kontostaende(KAVELO_daten& speicher, Summen_neuberechnung& neuberechnung);

    // Column 0 holds the day labels, column m the days of month m.
    Summen_raster raster{k_zeilen, k_spalten};
    int gewaehltes_konto = 0;
    double summe_vorjahr = 0.0;
    bool summe_vorjahr_geaendert_flag = false;
    bool konto_summen_geaendert_flag = false;
    // Interest corrections since the account was chosen: row 0 negative, row 1 positive;
    // column 0 the year, 1-12 the months.
    std::array<std::array<double, 13>, 2> zinsen_zwi{};

    // Grid cell of a 30/360 day number.
    static int zeile(int tag) { return (tag - 1) % 30; }
    static int spalte(int tag) { return (tag - 1) / 30 + 1; }

    // The account at a position is shown (0: none); choosing the shown one again keeps the grid.
    void konto_waehlen(int position);
    void konto_staende_zur_anzeige_bringen();
    // The editor of a cell opens (the reopening after a refusal keeps the last valid text).
    void bearbeitung_beginnt(int zeile, int spalte);
    // The typed text of a cell stands in it: normalised, or the error number (the cell to be
    // opened again).
    QString bearbeitung_endet(int zeile, int spalte);
    // The editor closed without its text (Escape): a refused text gives way to the cell's
    // last valid one. True when the cell changed.
    bool bearbeitung_abgebrochen(int zeile, int spalte);
    // Puts the recomputed balances of days 1 to today into the grid, bold where they differ.
    void berechne_konto_neu();
    // Writes the grid's balances (later days carry today's), the changed carried-over balance,
    // the month-end balances and the interest corrections into the working year.
    void neue_konto_daten_uebernehmen();
    // Adds an amount to the balances from a date on (optionally as an interest correction);
    // empty on success, otherwise the error number with nothing changed.
    QString bearbeite_eingabe(const QString& datum, const QString& betrag, bool vorzeichen_flag, bool gutschrift,
                              bool zinsbuchung);
    // The previous year's closing balance minus the opening balance, when that differs by 0.01
    // or more; nothing when the previous year is not available or lacks the account.
    std::optional<double> jahresend_differenz();
    // The text of the question that offers the correction of a difference.
    static QString jahresend_meldung(double differenz);
    // Accepting the offered correction: from 1 January, with the difference's own sign. It is
    // offered again only once another account has been chosen.
    void jahresend_korrektur(double differenz, bool zinsbuchung);
    bool jahresend_pruefbar() const { return gewaehltes_konto >= 1 && !jahresend_korrigiert_; }

    bool uebernehmen_aktiv() const { return konto_summen_geaendert_flag; }

private:
    int tagesgrenze() const;
    void zinsen_abgleichen();
    KAVELO_daten& speicher_;
    Summen_neuberechnung& neuberechnung_;
    // The interest corrections the last take-over put into the account.
    std::array<std::array<double, 13>, 2> zinsen_angewandt_{};
    Zell_bearbeitung zelle_;
    bool jahresend_korrigiert_ = false;
};
