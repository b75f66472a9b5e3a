#pragma once
// The program's date service: the system's short-date order and separator, today, and
// the conversions between date numbers YYYYMMDD, text dates in the system order and
// stored hexadecimal dates. Reading typed dates, date arithmetic and the date order of
// an import column are further operations of the class.
//
// The date order (Felder_dim::tag_index, monats_index, jahres_index, e_datums_format)
// and the separator (Konstanten_definitionen::datum_trenner) are program-wide: every
// init() rewrites them for all instances.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class Datum {
public:
    Datum();

    // Today as taken at the last init(); invalid before the first.
    QDate aktuelles_datum;
    // The day the program counts as today for a clock's date, both YYYYMMDD, where a layer
    // above knows it better than the clock (the working year's own date while the clock lies
    // before that year); no function: the clock. Typed dates are completed from it.
    static inline int (*gegenwart)(int uhrdatum) = nullptr;
    // Working space for the three parts of a date, by position in the system order.
    std::array<QString, 3> e_datumsfelder;
    QString eu_datumtrenner; // "." after init()
    QString us_datumtrenner; // "/" after init()
    // Today's 30/360 day number (1-360), taken at the last init().
    int aktuelles_jul_dat = 0;

    // Learns the system's short-date order and separator and takes today: the clock, or
    // the test date YYYYMMDD when one is given.
    void init(const QString& test_datum = QString());

    // The year of today.
    int jahr() const;
    // Text date of a stored date: hexadecimal when it begins with "0", else decimal; the
    // empty text when the value is not above Konstanten_definitionen::k_grund_datum.
    QString hex_zu_textdatum(const QString& gespeichert);
    // Text date of YYYYMMDD in the system order.
    QString datum_zu_textdatum(int datum);
    // Today's month name filled with blanks to 12 characters, ";" and the two-digit month.
    QString aktueller_monat() const;
    // Today's weekday name filled with blanks to 10 characters, ";" and the two-digit day.
    QString aktueller_tag() const;
    // Today as a text date; with als_zahl as the eight digits YYYYMMDD.
    QString ak_datum(bool als_zahl);
    // Today's year as four digits; sets February in Konstanten_definitionen::k_monats_tage
    // to the length of that year.
    QString aktuelles_jahr();
    // YYYYMMDD of a text date in the system order. One-digit day and month count as if
    // they had a leading zero.
    int datumstring_zu_zahl(const QString& textdatum);

    // A typed date in the system order, completed from today and checked: the eight
    // digits YYYYMMDD or "M001". With dauerauftrag a day up to 31 is accepted in every month.
    QString datum_zu_hexdatum(bool dauerauftrag, const QString& eingabe);
    // A typed date, also written day.month.year or month/day/year, checked: the text date
    // in the system order or "M001". The first argument is not used.
    QString checke_datum(const QString& unbenutzt, const QString& eingabe);
    // The three parts of a date text (separator trenner, order codes joined by "."; 0 day,
    // 1 month, 2 year) as day, month, year joined by the system separator; not checked.
    QString wandele_datum_in_normalform(const QString& trenner, const QString& reihenfolge,
                                        const QString& textdatum) const;

    // February's length: 29 in a leap year, else 28.
    static int schaltjahr(int jahr);
    // The date moved on by months (b, or a when b is 0) or by |a| days (a negative, b 0);
    // a month step keeps the day. 0 when the result is 19000000 or less.
    static int berechne_neues_datum(int datum, int a, int b);
    // The date moved by days (negative: back); 0 when the result is 19000000 or less.
    static int berechne_neues_datum_mit_tagen(int datum, int tage);

    // Order of day, month and year in one column of imported records (rows of fields):
    // the three codes in column order joined by the separator found, such as "0.1.2" or
    // "1/0/2". Only texts that begin like a date count, and the separator is never a letter,
    // digit or blank. When no year and day can be told apart, says so and gives a default
    // order; erkannt tells which of the two it was. A two-digit year (no part above 31) is
    // told from the day by the order vorgabe ("0.1.2", the one chosen so far) when it reads
    // the column, or by the only order that does.
    QString lege_datum_fest(const QList<QStringList>& zeilen, int spalte, bool* erkannt = nullptr,
                            const QString& vorgabe = QString());

private:
    // The three parts joined in the system order; the empty text (after a message) when
    // the order is unknown.
    QString verbinde_in_systemreihenfolge(const QString& tag, const QString& monat, const QString& jahr) const;
};
