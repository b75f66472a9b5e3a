#pragma once
// What the standing orders add to every household item: a private copy of the working year
// whose orders run forward, for the rest of the calendar year or for one year from a date.
#include <QString>

#include <memory>

class KAVELO_daten;

class Fixe_kosten_rechnung {
public:
    // Copies the household items and standing orders of the year (never its bookings or
    // accounts) and keeps only the orders of items the copy has, in the household currency.
    // The copy is marked as a fixed-cost and planning copy: it books nothing into the booking
    // index, numbers nothing and has an empty previous year of its own.
    explicit Fixe_kosten_rechnung(const KAVELO_daten& arbeitsjahr);
    ~Fixe_kosten_rechnung();
    Fixe_kosten_rechnung(const Fixe_kosten_rechnung&) = delete;
    Fixe_kosten_rechnung& operator=(const Fixe_kosten_rechnung&) = delete;

    // Runs the orders. ganzes_jahr: from the typed date (system date order, leniently read;
    // empty is today) to the day before the same date a year later, the months of the next
    // year falling into their own month; otherwise to 31 December of the current year on top
    // of the year's sums so far. Returns "M001" for a date that is no date (the copy then
    // unchanged), else the empty text.
    QString berechnung_durchfuehren(bool ganzes_jahr, const QString& datum_text);

    // The day before the typed date and the same number a year later (YYYYMMDD, day 00 for
    // the 1st); both 0 before a whole-year run.
    int start_datum() const { return start_datum_; }
    int end_datum() const { return end_datum_; }
    bool berechnet() const { return berechnet_; }

    KAVELO_daten& kopie() { return *kopie_; }
    // Hands the copy on (to the listing of the item sums); the calculation holds none after it.
    std::unique_ptr<KAVELO_daten> kopie_abgeben();

private:
    std::unique_ptr<KAVELO_daten> kopie_;
    int start_datum_ = 0;
    int end_datum_ = 0;
    bool berechnet_ = false;
};
