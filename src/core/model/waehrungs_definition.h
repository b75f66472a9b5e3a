#pragma once
// The currency definition form of the rate and currency entry window: the choice list of
// table, offered default and former euro currencies, the four fields (code, display text,
// country, current rate) and their take-over into the currency table.
#include <QString>

#include <array>
#include <vector>

class Waehrungs_definition {
public:
    static constexpr int k_keine_euro_zeilen = 9999999;

    struct Zeile {
        QString text;
        bool trenner = false;
    };
    // Outcome of a take-over or delete: an error number, or a message of its own.
    struct Ergebnis {
        QString fehler_nr;
        QString meldung;
        bool ok() const { return fehler_nr.isEmpty() && meldung.isEmpty(); }
    };
    enum Feld { k_code = 0, k_anzeige = 1, k_land = 2, k_kurs = 3 };

    std::vector<Zeile> zeilen;
    int letzte_vorhandene_waehrung = 0; // row of the separator after the table currencies
    int start_eurowaehrungen = k_keine_euro_zeilen; // row of the separator before the former euro currencies
    int gewaehlt = -1;                  // selected row
    std::array<QString, 4> felder;
    std::array<bool, 4> aktiv{true, true, true, true};
    int fokus = k_code;                 // field that takes the focus after a choice
    QString anzeige;                    // display text shown behind the rate field

    // Fills the choice list from the currency table and the built-in lists; selects nothing.
    void fuellen();
    // Shows a row in the four fields.
    void waehle(int zeile);
    // Checks the fields and writes them into the currency table (the rate for today too);
    // then selects row 0.
    Ergebnis hole_waehrung();
    // Marks the currency of the selected table row deleted. The home currency is refused;
    // a currency still in use is marked only when bestaetigt is set (else the result asks).
    Ergebnis loeschen(bool bestaetigt);

    // The row of a table currency.
    static QString zeilen_text(int tabellen_index);
    // Whether accounts, household items, holdings or bookings of a loaded year use the code.
    static bool in_gebrauch(const QString& code);

private:
    bool ist_tabellenzeile(int r) const { return r >= 1 && r < letzte_vorhandene_waehrung; }
    bool ist_euro_zeile(int r) const { return r > start_eurowaehrungen; }
    void ersetze_zeile(int r, const QString& text);
};
