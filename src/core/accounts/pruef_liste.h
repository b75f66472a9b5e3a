#pragma once
// The booking review's list of one account: one row per found booking, each with its row
// amount as the account sees it, its side and a tag, and the running balance that starts
// from the account's balance less every listed booking and takes back each ticked one.
// The window shows the rows; every change of rows, ticks and balance goes through here.
#include "core/model/buchungsliste_verbindung.h"
#include "core/model/index_datum.h"
#include "core/model/zerlegter_datensatz.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Buchungs_ueberpruefung {

using Gefunden = std::vector<buchungs_zeiger>;

// The tag of a row: "<amount>;<currency>;<side>;<number>,<date>\t<T|F>". The marker says
// whether the amount is counted in the running balance.
struct Zeilen_tag {
    double betrag = 0.0;
    QString waehrung;
    int seite = 0;       // 0 source side, 1 target side
    qint64 nummer = 0;
    int datum = 0;
    bool gezaehlt = false;
};
QString tag_schreiben(const Zeilen_tag& t);
// Lenient: missing or malformed parts read as 0, empty or false.
Zeilen_tag tag_lesen(const QString& text);

// The account under review.
struct Konto {
    int nr = 0;          // internal number
    QString waehrung;    // currency code
    int typ = 0;         // account kind; 6 counting account
};

// The amount of a booking as the account sees it, in the account's currency, rounded to two
// decimals, and its side. anzeige is the booking split for display (fields 1 to 26). The
// side is the target side when the booking's target account is the account; there the sign
// turns, except for a counting account.
struct Betrag_seite {
    double betrag = 0.0;
    int seite = 0;
};
Betrag_seite zeilen_betrag(const zerlegter_datensatz& anzeige, const index_datum& b, const Konto& k);

struct Zeile {
    QStringList spalten;             // the texts of the list's fields (Liste::felder)
    bool ankreuzbar = true;          // column 0 holds a check box
    bool angekreuzt = false;
    QString tag;
    Zeilen_tag wert;                 // the tag as read, kept with it
};

class Liste {
public:
    // Splits a booking for display (KAVELO_daten::zerlege_datensatz with mode 1).
    using Zerleger = std::function<zerlegter_datensatz(const index_datum&)>;
    explicit Liste(Zerleger zerleger) : zerleger_(std::move(zerleger)) {}

    // The fields a row shows, in the order of its columns; rows written from now on hold them.
    void felder_setzen(Buchungsfelder felder) { felder_ = std::move(felder); }
    const Buchungsfelder& felder() const { return felder_; }

    // A new account: no rows, the balance as read.
    void beginnen(const Konto& k, double kontostand);
    const Konto& konto() const { return konto_; }

    // Rows for the found bookings in their order; empty entries leave the found list, so that
    // row i shows found booking i.
    void anzeigen(Gefunden& gefunden);

    // Writes row zeile (which must exist) from booking b, or from found booking zeile when b
    // is null; a negative zeile takes out row -zeile-1. modus 1 lists a row for the first
    // time (its amount leaves the balance); 0 and 2 rewrite or take out, the old counted
    // amount leaving the balance first. False when the row does not exist.
    bool zeile_schreiben(const Gefunden& gefunden, const index_datum* b, int zeile, int modus);
    void zeile_anhaengen() { zeilen_.emplace_back(); }
    void zeile_einfuegen(int zeile);

    // The tick of a row as the user set it, then the balance brought in line with it; a row
    // whose booking does not concern the account is unticked. True when the row is ticked.
    bool ankreuzen(const Gefunden& gefunden, int zeile, bool an);
    // Brings balance and marker of the row in line with its tick. True when either changed.
    bool kontostand_berechnen(const Gefunden& gefunden, int zeile);
    // Ticks every row not yet ticked.
    void alle_ankreuzen(const Gefunden& gefunden);

    // Marks every ticked booking as reconciled on its side and marks its year as changed.
    // A ticked row whose booking is no longer found is skipped. Returns how many were marked.
    int uebernehmen(const Gefunden& gefunden);

    double kontostand() const { return kontostand_; }
    // The balance as the amount field shows it: two decimals and the currency's symbol.
    QString kontostand_text() const;
    const std::vector<Zeile>& zeilen() const { return zeilen_; }
    int anzahl() const { return static_cast<int>(zeilen_.size()); }
    void leeren() { zeilen_.clear(); }

private:
    bool betrifft_konto(const index_datum& b) const { return b.q_konto == konto_.nr || b.z_konto == konto_.nr; }

    Zerleger zerleger_;
    Buchungsfelder felder_ = standard_buchungsfelder();
    Konto konto_;
    double kontostand_ = 0.0;
    std::vector<Zeile> zeilen_;
};

} // namespace Buchungs_ueberpruefung
