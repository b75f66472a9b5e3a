#pragma once
// The recomputed copy of a working year: every household sum and account balance rebuilt from
// the year's bookings, the accounts starting from their stored opening balances. The copy is
// private: it never enters the year list, has an empty previous year of its own and is never
// saved; the working year's bookings are replayed as independent records.
#include <memory>

class KAVELO_daten;

class Summen_neuberechnung {
public:
    Summen_neuberechnung();
    ~Summen_neuberechnung();
    Summen_neuberechnung(const Summen_neuberechnung&) = delete;
    Summen_neuberechnung& operator=(const Summen_neuberechnung&) = delete;

    // The copy (speicher1), or nullptr while none was built.
    const KAVELO_daten* speicher1() const { return speicher1_.get(); }
    // The copy of speicher, built on first need and then kept.
    const KAVELO_daten& kopie(const KAVELO_daten& speicher);
    // Builds a new copy of speicher, replacing an earlier one.
    void haushaltsdaten_neu_berechnen(const KAVELO_daten& speicher);
    // Drops the copy, so that the next need builds it anew (its records no longer match).
    void verwerfen();
    // Writes every household year, month and sub-item sum of the copy that differs from the
    // working year's by 0.01 or more into the working year; true when anything was written (the
    // year is then marked changed).
    bool haushaltssummen_uebernehmen(KAVELO_daten& speicher);

private:
    std::unique_ptr<KAVELO_daten> speicher1_;
};
