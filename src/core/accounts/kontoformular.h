#pragma once
// The account form: the controls' values as one typed record, the account's fields as
// loaded (ausgabe) and as read and checked (eingabe), and the storing of the difference
// into one year's data. The window places and reads the record; everything else is here.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class KAVELO_daten;

namespace Kontoformular {

// Last element of the field lists.
inline constexpr int k_l_feld_anz = 31;
using Feldliste = std::array<QString, 33>;

// Kind codes (rows of the kind pop-up).
inline constexpr int k_art_kasse = 0;
inline constexpr int k_art_sparkonto = 3;
inline constexpr int k_art_bausparkonto = 4;
inline constexpr int k_art_zaehlkonto = 6;
inline constexpr int k_art_investment = 7;
inline constexpr int k_art_depot = 8;

// The kind texts, row 0 first.
QStringList kontoart_texte();

// What choosing a kind row (-1: none) does to the window.
struct Kontoart_regel {
    std::optional<bool> gutzins_flag1_an;     // unset: the box keeps its tick
    std::optional<bool> gutzins_flag1_frei;   // unset: the box keeps its enabled state
    bool zinsreiter_gesperrt = false;         // the second tab cannot be opened
    int seite = 0;                            // 0 interest page, 1 investment page
};
Kontoart_regel kontoart_regel(int zeile);

// Interest periods: the pop-up texts, the stored value of a row and the row of a value
// (-1 for a row or value outside the five).
QStringList zinsperioden_texte();
int zinsperiode_aus_zeile(int zeile);
int zinsperiode_zeile(int periode);
inline constexpr int k_zeile_taeglich = 4;

// How the account's interest is taken over.
enum class Uebernahme { jahresende, mit_zinsperiode, alle };
// "mit Zinsperiode" cannot be chosen with a daily period.
bool mit_zinsperiode_erlaubt(int periodenzeile);
// The takeover choice after the period row changed: a daily period turns "mit Zinsperiode"
// into "nur am Jahresende".
Uebernahme nach_periodenwechsel(Uebernahme wahl, int periodenzeile);
// The stored takeover code of a choice, or "M004" when the month count of "alle" is no
// whole number from 1 to 999.
QString uebernahme_code(Uebernahme wahl, int periodenzeile, const QString& alle_monate);
// The choice and month count that show a stored code with the period row: a negative code
// that is not the period's own shows as "alle" with its month count.
struct Uebernahme_anzeige {
    Uebernahme wahl = Uebernahme::jahresende;
    QString alle_monate;
};
Uebernahme_anzeige uebernahme_anzeige(int code, int periodenzeile);

// The values of the form's controls.
struct Werte {
    // General page.
    QString name;
    int kontoart = 0;                  // row, -1 none
    QString anzeigeposition;
    bool bilanziert = false;
    QString kontostand;
    QString waehrung;                  // currency code of the chosen row, empty when none
    std::array<QString, 7> bank;       // owner, bank code, account number, bank name, seat, IBAN, BIC
    // Interest page.
    QString sollzinsen;
    QString gutzinsen;
    QString jahres_sollzinsen;
    QString jahres_habenzinsen;
    int zinsperiode = 0;               // row, -1 none
    std::array<QString, 3> zinssatz;
    std::array<QString, 3> zinsbetrag;
    std::array<bool, 3> gutzins{false, false, false};
    Uebernahme uebernahme = Uebernahme::jahresende;
    QString alle_monate;
    QString zinsdatum;
    int haushaltstyp = 0;              // row: 0 "kein Typ", r the household item at position r + 1; -1 none
    int untertyp = 2;                  // code of the chosen sub-item row (2, 3, 4 to 9)
    QString next_zinstermin;
    // Investment page.
    QString ausgabe_aufschlag;         // percent
    int aktie = -1;                    // share number of the chosen fund; -1 "Neue Aktie"
    std::array<QString, 5> aktien_ein; // name, ISIN, WKN, current price, symbol
    QString aktien_waehrung;           // currency code of the new share's price

    bool operator==(const Werte&) const = default;
};

// Rows of the household-item pop-up: "kein Typ", then the items from position 2 on, "+" or "-"
// and the name.
QStringList haushaltstyp_texte(KAVELO_daten& speicher);

// Result of a store: an error number for the error dialog, or a message of its own.
struct Ergebnis {
    QString fehler_nr;
    QString meldung;
    bool abgelehnt = false;  // the year takes no change; the user was told
    bool ok() const { return fehler_nr.isEmpty() && meldung.isEmpty() && !abgelehnt; }
};

// Asks whether an existing account's amounts are converted into the new currency.
using Waehrungsfrage = std::function<bool()>;

class Formular {
public:
    explicit Formular(KAVELO_daten& speicher);

    KAVELO_daten& speicher;
    Feldliste ausgabe;
    Feldliste eingabe;
    int index_zeiger_alt = 0;          // list position of the loaded account, 0 for a new one
    int pagepanel_schalter = 0;        // 1 while the investment page describes the account
    bool neues_datenitem_flag = false;
    QString neue_waehrung;
    int waehrungsumrechnungs_index = 0;
    bool neues_aktien_flag = false;
    QString alte_waehrung;
    // Accounts were created, changed, moved or deleted since the form was opened.
    bool daten_geaendert = false;

    // Loads the account at a list position; returns the values to place into the controls.
    Werte belege_mit_neuen_daten(int position);
    // The form of a new account: lists empty, nothing loaded; returns the reset values.
    Werte loesche_formular();
    // The values as last loaded or reset.
    const Werte& geladene_werte() const { return geladen; }

    // Reads and checks the values into eingabe: empty, or the first error number.
    QString hole_neue_texte(const Werte& w);
    // Writes what differs between eingabe and ausgabe into the loaded or created account.
    void aenderungen_uebernehmen(const Werte& w, const Waehrungsfrage& frage);
    // The whole store: check, create a record for a new account, write, reset.
    Ergebnis uebernehme_item(const Werte& w, const Waehrungsfrage& frage);
    // The answer to the currency question for the pending account.
    void waehrungs_aenderung(bool ja);

    // Chooses the account at a list position: its interest brought up to the year's current
    // date, then loaded.
    Werte waehle(int position);
    // An account dragged from one list position to another. The dragged account is the
    // form's account afterwards: when it was already, only its position changes (nothing
    // returned, typed input stays); else it is chosen and its values are returned.
    std::optional<Werte> verschiebe(int alt, int neu);
    // Deletes the loaded account (kept as deleted while bookings or standing orders name it).
    void konto_loeschen();

private:
    QString lies_element(int i, const Werte& w, bool& betrag, int& dezimalen, bool& datum) const;
    bool unveraendert(int i, const Werte& w) const;
    void fondsschritte(const Werte& w);
    Werte geladen;
    Werte leer;
};

} // namespace Kontoformular
