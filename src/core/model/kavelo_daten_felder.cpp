/*
 * Reads and writes the fields of accounts and household items through a type code, a record number
 * and a position. finde turns these three into a Ziel, a typed pointer to the field; monat_out and
 * monat_out_bin read through it as text or number, monat_in and monat_in_bin write through it and
 * set speicher_flag. Amounts are kept in the item's own currency and converted on the way in or
 * out when the caller names another one. The number helpers below serve these four methods and set
 * how text is parsed, rounded and cut to integers.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/kavelo_daten_intern.h"

#include <charconv>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace KD = Konstanten_definitionen;
using namespace kavelo_daten_intern;

namespace {

enum class Art { Keins, Betrag, Zahl, Ganz, Datum, Code };

// The field that a type code and a position reach in one record.
struct Ziel {
    // Tells which pointer is set: d for Betrag and Zahl, i for Ganz and Datum, s for Code. With
    // Keins all three are null, so the callers switch on it before they dereference. The pointers
    // lead into the record itself and are meant for immediate use.
    Art art = Art::Keins;
    double* d = nullptr;
    int* i = nullptr;
    QString* s = nullptr;
    // Used by monat_out for Zahl; a Betrag is written with two decimals regardless.
    int dezimalen = 2;
};

Ziel betrag(double& d) { return {Art::Betrag, &d, nullptr, nullptr, 2}; }
Ziel zahl(double& d, int dez) { return {Art::Zahl, &d, nullptr, nullptr, dez}; }
Ziel ganz(int& i) { return {Art::Ganz, nullptr, &i, nullptr, 0}; }
Ziel datum(int& i) { return {Art::Datum, nullptr, &i, nullptr, 0}; }
Ziel code(QString& s) { return {Art::Code, nullptr, nullptr, &s, 0}; }

using K = Konto_haushaltsdaten;

// Ties a position to a function that fetches the field. The function runs after the position has
// matched, so a search touches no record.
struct Benannt {
    int position;
    Ziel (*holen)(K&);
};

// Positions of household items outside the range 0 to 49, which finde resolves as monthly sums
// before it looks here.
const std::array haus_felder{
    Benannt{KD::k_pos_ktohaus_interne_nummer, [](K& r) { return ganz(r.nr); }},
    Benannt{KD::k_pos_ktohaus_anz_pos, [](K& r) { return ganz(r.anzeige_position); }},
    Benannt{KD::k_pos_kto_typ, [](K& r) { return ganz(r.kontohaus_art); }},
    Benannt{KD::k_pos_einnahmen, [](K& r) { return ganz(r.einnahme_posten); }},
    Benannt{KD::k_pos_haus_erstes_einrichtungs_datum, [](K& r) { return datum(r.erstes_einr_datum); }},
    Benannt{KD::k_pos_haus_km_stand_gesamt, [](K& r) { return zahl(r.km_gesamt, 6); }},
    Benannt{KD::k_pos_haus_km_stand_vorjahr, [](K& r) { return zahl(r.km_vorjahr, 6); }},
    Benannt{KD::k_pos_haus_liter_stand_gesamt, [](K& r) { return zahl(r.liter_gesamt, 6); }},
    Benannt{KD::k_pos_haus_liter_stand_vorjahr, [](K& r) { return zahl(r.liter_vorjahr, 6); }},
};

// The entries that go through zins(r) lie in the account's interest data, the others in the record
// itself. The three zinsgrenz, zinsflag and zinssatz positions map to the elements 0, 1 and 2 of
// their lists. A new date field also needs an entry in ist_datumsposition if monat_in is to accept
// it as a written date.
const std::array konto_felder{
    Benannt{KD::k_pos_kto_ak_negativ_zinsen, [](K& r) { return betrag(zins(r).ak_negativ_zinsen); }},
    Benannt{KD::k_pos_kto_ak_positiv_zinsen, [](K& r) { return betrag(zins(r).ak_positiv_zinsen); }},
    Benannt{KD::k_pos_kto_zins_berechnungs_betrag, [](K& r) { return betrag(zins(r).zinsberechnungs_betrag); }},
    Benannt{KD::k_pos_kto_zinsgrenz1, [](K& r) { return betrag(element(zins(r).zinsstufen_summen, 0)); }},
    Benannt{KD::k_pos_kto_zinsgrenz2, [](K& r) { return betrag(element(zins(r).zinsstufen_summen, 1)); }},
    Benannt{KD::k_pos_kto_zinsgrenz3, [](K& r) { return betrag(element(zins(r).zinsstufen_summen, 2)); }},
    Benannt{KD::k_pos_kto_stand_vorjahr, [](K& r) { return betrag(zins(r).vorjahres_kontostand); }},
    Benannt{KD::k_pos_kto_berechnete_habens_zinsen, [](K& r) { return betrag(zins(r).berechnete_habens_zinsen); }},
    Benannt{KD::k_pos_kto_berechnete_soll_zinsen, [](K& r) { return betrag(zins(r).berechnete_soll_zinsen); }},
    Benannt{KD::k_pos_kto_gesamt_sollzinsen, [](K& r) { return betrag(zins(r).negative_gesamt_zinsen); }},
    Benannt{KD::k_pos_kto_gesamt_gutzinsen, [](K& r) { return betrag(zins(r).positive_gesamt_zinsen); }},
    Benannt{KD::k_pos_ktohaus_interne_nummer, [](K& r) { return ganz(r.nr); }},
    Benannt{KD::k_pos_ktohaus_anz_pos, [](K& r) { return ganz(r.anzeige_position); }},
    Benannt{KD::k_pos_kto_zinsflag1, [](K& r) { return ganz(element(zins(r).zins_flag, 0)); }},
    Benannt{KD::k_pos_kto_zinsflag2, [](K& r) { return ganz(element(zins(r).zins_flag, 1)); }},
    Benannt{KD::k_pos_kto_zinsflag3, [](K& r) { return ganz(element(zins(r).zins_flag, 2)); }},
    Benannt{KD::k_pos_kto_typ, [](K& r) { return ganz(r.kontohaus_art); }},
    Benannt{KD::k_pos_kto_haustyp, [](K& r) { return ganz(zins(r).haushaltstyp); }},
    Benannt{KD::k_pos_kto_untertyp, [](K& r) { return ganz(zins(r).untertyp); }},
    Benannt{KD::k_pos_kto_bilanzkto, [](K& r) { return ganz(r.bilanz_konto); }},
    Benannt{KD::k_pos_kto_feiertage, [](K& r) { return ganz(zins(r).feiertage); }},
    Benannt{KD::k_pos_kto_waehrung, [](K& r) { return code(r.waehrung); }},
    Benannt{KD::k_pos_kto_zinsdatum, [](K& r) { return datum(zins(r).zins_datum); }},
    Benannt{KD::k_pos_kto_vor_zinsdatum, [](K& r) { return datum(zins(r).voriges_zinsdatum); }},
    Benannt{KD::k_pos_kto_uebernahmeperiode, [](K& r) { return ganz(zins(r).zins_uebernahme_periode); }},
    Benannt{KD::k_pos_zins_uebernahme_datum, [](K& r) { return datum(zins(r).zins_uebernahme_datum); }},
    Benannt{KD::k_pos_kto_zinsperiode, [](K& r) { return ganz(zins(r).zins_periode); }},
    Benannt{KD::k_pos_kto_zinssatz1, [](K& r) { return zahl(element(zins(r).zinssatz, 0), 3); }},
    Benannt{KD::k_pos_kto_zinssatz2, [](K& r) { return zahl(element(zins(r).zinssatz, 1), 3); }},
    Benannt{KD::k_pos_kto_zinssatz3, [](K& r) { return zahl(element(zins(r).zinssatz, 2), 3); }},
    Benannt{KD::k_pos_kto_erstes_einrichtungs_datum, [](K& r) { return datum(r.erstes_einr_datum); }},
    Benannt{KD::k_pos_kto_pruef_vorjahr, [](K& r) { return ganz(r.pruef_vorjahr); }},
    Benannt{KD::k_pos_kto_depot_ref_kto, [](K& r) { return ganz(r.verechnungs_konto); }},
    Benannt{KD::k_pos_kto_aktien_nr, [](K& r) { return ganz(r.aktien_nr); }},
    Benannt{KD::k_pos_kto_ausgabe_aufschlag, [](K& r) { return zahl(r.m_ausgabe_aufschlag, 2); }},
    Benannt{KD::k_pos_Kto_summen_aller_gutschriften, [](K& r) { return zahl(r.summe_aller_gutschriften, 2); }},
    Benannt{KD::k_pos_Kto_summen_aller_lastschriften, [](K& r) { return zahl(r.summe_aller_lastschriften, 2); }},
};

// Returns null for an unknown position, which finde turns into Art::Keins instead of an error. If
// a position stood twice in a table, the first entry would win.
template <std::size_t N>
const Benannt* suche(const std::array<Benannt, N>& tabelle, int position)
{
    auto it = std::find_if(tabelle.begin(), tabelle.end(), [&](const Benannt& b) { return b.position == position; });
    return it == tabelle.end() ? nullptr : &*it;
}

// Makes a difference just for the account positions below k_pos_kto_sollzinsen_jahr, where reading
// and writing reach different fields.
enum class Zugriff { Lesen, Schreiben };

// February's month end follows the leap rule of the data set's own year.
int februar_tage(const KAVELO_daten& d)
{
    // A year below 1900, such as a negative one, has no usable leap rule here and takes the length
    // from the month table.
    if (d.gueltiges_jahr >= 1900)
        return Datum::schaltjahr(d.gueltiges_jahr);
    return KD::k_monats_tage[2];
}

// Day number whose balance an account's position 0..12 reads: the month end, never after today.
int monatsende_tag(const KAVELO_daten& d, int monat)
{
    // Each month counts 30 days: March ends at 90, December at 360. February is the exception, its
    // end being 30 + 28 = 58 or 30 + 29 = 59.
    int tag = 30 * monat;
    if (monat == KD::k_pos_kontostand)
        tag = d.aktuelles_jul_datum;
    else if (monat == 2)
        tag = 30 + februar_tage(d);
    // With today at day 75, March reads day 75 and not 90, while January still reads day 30.
    return std::min(tag, d.aktuelles_jul_datum);
}

constexpr int k_letzte_bereichsposition = 49;

// Order matters here: the ranges are tested before the tables of named fields. An unknown position
// gives Art::Keins, while failures on the way to a record or element leave as exceptions for the
// caller to deal with.
Ziel finde(KAVELO_daten& d, int typ, int nummer, int position, Zugriff zugriff, bool numerisch)
{
    const bool bereich = position >= 0 && position <= k_letzte_bereichsposition;
    if (typ == KD::k_haus) {
        if (bereich)
            return betrag(element(satz(d.haushaltn, nummer).monats_summen, position));
        if (const Benannt* b = suche(haus_felder, position))
            return b->holen(satz(d.haushaltn, nummer));
        return {};
    }
    if (typ == KD::k_konto) {
        if (bereich && position < KD::k_pos_kto_ak_negativ_zinsen) {
            K& r = satz(d.konton, nummer);
            if (position < KD::k_pos_kto_sollzinsen_jahr) {
                // A write goes to monats_summen, but a read takes the balance from the daily
                // zinssummen. A value written to such a position is therefore not what the next
                // read of it returns.
                if (zugriff == Zugriff::Schreiben)
                    return betrag(element(r.monats_summen, position));
                return betrag(element(zins(r).zinssummen, monatsende_tag(d, position)));
            }
            // The yearly interest lists start at their own base position: the base itself reads
            // element 0, the base plus 3 reads element 3.
            if (position < KD::k_pos_kto_gutzinsen_jahr)
                return betrag(element(zins(r).negative_zinssummen, position - KD::k_pos_kto_sollzinsen_jahr));
            return betrag(element(zins(r).positive_zinssummen, position - KD::k_pos_kto_gutzinsen_jahr));
        }
        // From this base on, each position is one day's balance. The text methods get Keins for
        // it, so these days are open to the numeric methods alone. Named account positions must
        // lie below the base, or the table would not be reached.
        if (position >= KD::k_pos_kto_zinssumen) {
            if (!numerisch)
                return {};
            return zahl(element(zins(satz(d.konton, nummer)).zinssummen, position - KD::k_pos_kto_zinssumen), 2);
        }
        if (const Benannt* b = suche(konto_felder, position))
            return b->holen(satz(d.konton, nummer));
        return {};
    }
    // Any other type code is a subtype of a household item: code 2 reaches row 0 of
    // untertypsummen, code 5 reaches row 3, and the position picks the element within the row.
    K& r = satz(d.haushaltn, nummer);
    return betrag(element(element(r.untertypsummen, typ - 2), position));
}

// Positions where monat_in turns a written date into a number first. Without that step lies_zahl
// would take just the leading number of the text.
bool ist_datumsposition(int position)
{
    return position == KD::k_pos_haus_erstes_einrichtungs_datum || position == KD::k_pos_kto_zinsdatum
           || position == KD::k_pos_kto_vor_zinsdatum || position == KD::k_pos_zins_uebernahme_datum
           || position == KD::k_pos_kto_erstes_einrichtungs_datum;
}

// Interest dates may carry day 31 in any month.
bool ist_zinsdatum(int position)
{
    return position == KD::k_pos_kto_zinsdatum || position == KD::k_pos_kto_vor_zinsdatum
           || position == KD::k_pos_zins_uebernahme_datum;
}

} // namespace

QString kavelo_daten_intern::zugriffsfehler_text(const char* operation, int position, int nummer)
{
    return QStringLiteral("Zugriff auf nicht vorhandenes Item in %1 oder Überschreitung der Grenzen!! ")
               .arg(QLatin1String(operation))
           + QString::number(position) + QLatin1Char(' ') + QString::number(nummer);
}

QString kavelo_daten_intern::zahltext(double wert, int dezimalen)
{
    return daten_wandlung::normiere_double_betrag(wert, dezimalen);
}

// Reads the longest number at the start of the text and ignores the rest: "-3.5 x" gives -3.5,
// "12,5" gives 12, "1e5" gives 1. Text without a leading digit or point, also one with a plus
// sign, gives 0. The point is the decimal sign whatever the system's locale.
double kavelo_daten_intern::lies_zahl(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype ende = 0;
    if (ende < t.size() && t[ende] == QLatin1Char('-'))
        ++ende;
    const qsizetype ziffern_start = ende;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps them out, since the
    // characters are cut to char below.
    while (ende < t.size() && t[ende].isDigit() && t[ende].unicode() < 128)
        ++ende;
    qsizetype ganz_ziffern = ende - ziffern_start;
    if (ende < t.size() && t[ende] == QLatin1Char('.')) {
        qsizetype nach = ende + 1;
        while (nach < t.size() && t[nach].isDigit() && t[nach].unicode() < 128)
            ++nach;
        // A point needs a digit on at least one side: ".5" and "5." are numbers, "." and "-." are
        // not and end as 0.
        if (nach - ende - 1 > 0 || ganz_ziffern > 0) {
            ganz_ziffern += nach - ende - 1;
            ende = nach;
        }
    }
    if (ganz_ziffern == 0)
        return 0.0;
    // What stands before ende is ASCII: a sign, digits and one point.
    char puffer[64];
    // Up to 63 characters fit the buffer and need no further string; longer numbers take the
    // slower way through QLocale. A value outside the range of double gives 0.
    if (ende < static_cast<qsizetype>(sizeof puffer)) {
        for (qsizetype i = 0; i < ende; ++i)
            puffer[i] = static_cast<char>(t[i].unicode());
        double wert = 0.0;
        const auto [rest, fehler] = std::from_chars(puffer, puffer + ende, wert);
        return fehler == std::errc() && rest == puffer + ende ? wert : 0.0;
    }
    bool ok = false;
    const double wert = QLocale::c().toDouble(t.left(ende), &ok);
    return ok ? wert : 0.0;
}

// Gives the same number as writing the value as text and reading it back, but mostly without
// building the text.
double kavelo_daten_intern::zahltext_wert(double wert, int dezimalen)
{
    // The text holds the exact value rounded to cents, and reads back as the double nearest
    // to that many cents, which is what cents / 100 gives. wert * 100 is off by far less
    // than 1/1000 of a cent below 1e9; only a value that close to half a cent takes the text road.
    if (dezimalen == 2 && std::fabs(wert) < 1e9) {
        const double cents = wert * 100.0;
        const double rest = std::fabs(cents - std::trunc(cents));
        // 12.344 gives about 1234.4 cents, is 0.1 away from the half and becomes 12.34 directly.
        // 12.345 lies at about 1234.5, where the product's small error could tip the rounding, so
        // the text decides.
        if (std::fabs(rest - 0.5) > 1e-3) {
            const double gerundet = std::round(cents);
            return gerundet == 0.0 ? 0.0 : gerundet / 100.0; // "-0.00" is written without its minus
        }
    }
    return lies_zahl(zahltext(wert, dezimalen));
}

// The amount stays as it is if either currency is unknown or both are the same, so callers need
// not check for an empty code.
double kavelo_daten_intern::umrechnen(double betrag, const QString& von, const QString& nach)
{
    if (von.isEmpty() || nach.isEmpty() || gleiche_waehrung(von, nach))
        return betrag;
    return waehrungsverwaltung::waehrungs_umrechnung_double_neu(betrag, von, nach, QString());
}

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2. Values beyond the range of int stop at its
// limits, because casting them would be undefined.
int kavelo_daten_intern::ganzzahl(double wert)
{
    // Has to come first: comparisons with NaN are false, so it would pass both limits and reach
    // the cast.
    if (std::isnan(wert))
        return 0;
    const double t = std::trunc(wert);
    if (t >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

// The way in: converts from the caller's currency to the one the item is kept in, which is the
// account's own or, for household items, haushalts_waehrung. An empty waehrung means the value is
// already in the item's currency.
double KAVELO_daten::in_item_waehrung(int typ, int nummer, double wert, const QString& waehrung)
{
    if (waehrung.isEmpty())
        return wert;
    // monat_out reports a bad account number itself and returns an empty text; umrechnen then
    // leaves the value unchanged.
    const QString eigene = typ == KD::k_konto ? monat_out(KD::k_konto, nummer, KD::k_pos_kto_waehrung, QString())
                                              : haushalts_waehrung;
    if (gleiche_waehrung(eigene, waehrung))
        return wert;
    return umrechnen(wert, waehrung, eigene);
}

// Returns the field as display text; an unknown position gives an empty text without a message, a
// failed access an empty text with one.
QString KAVELO_daten::monat_out(int typ, int nummer, int position, const QString& waehrung)
{
    // An item number outside the list is answered quietly here, before the access below could fail
    // and show a message.
    if (typ == KD::k_haus && position == KD::k_pos_einnahmen
        && (nummer < 0 || nummer >= static_cast<int>(haushaltn.size())))
        return QString();
    try {
        const Ziel z = finde(*this, typ, nummer, position, Zugriff::Lesen, false);
        switch (z.art) {
        case Art::Keins:
            return QString();
        case Art::Betrag: {
            // Rounded to cents before the conversion, so the result matches the amount as
            // displayed: 10.004 at a rate of 2 gives 20.00, not 20.01.
            const double gerundet = zahltext(*z.d, 2).toDouble();
            if (waehrung.isEmpty())
                return zahltext(gerundet, 2);
            const QString eigene = typ == KD::k_konto ? satz(konton, nummer).waehrung : haushalts_waehrung;
            if (gleiche_waehrung(eigene, waehrung))
                return zahltext(gerundet, 2);
            return zahltext(umrechnen(gerundet, eigene, waehrung), 2);
        }
        case Art::Zahl:
            return zahltext(*z.d, z.dezimalen);
        case Art::Ganz:
            return QString::number(*z.i);
        case Art::Datum:
            // A date not above k_grund_datum counts as not set and shows as empty.
            return *z.i > KD::k_grund_datum ? Felder_dim::datumf->datum_zu_textdatum(*z.i) : QString();
        case Art::Code:
            return *z.s;
        }
    } catch (const std::exception&) {
        meldungen::meldung(zugriffsfehler_text("monat_out", position, nummer));
    }
    return QString();
}

// Unlike monat_out it returns amounts unrounded, and it also reaches the single days from
// k_pos_kto_zinssumen on. A result of 0 can be a real value, an unknown position or a failed
// access; the last one shows a message.
double KAVELO_daten::monat_out_bin(int typ, int nummer, int position, const QString& waehrung)
{
    try {
        const Ziel z = finde(*this, typ, nummer, position, Zugriff::Lesen, true);
        switch (z.art) {
        case Art::Keins:
            return 0.0;
        case Art::Betrag: {
            if (waehrung.isEmpty())
                return *z.d;
            const QString eigene = typ == KD::k_konto ? satz(konton, nummer).waehrung : haushalts_waehrung;
            if (gleiche_waehrung(eigene, waehrung))
                return *z.d;
            return umrechnen(*z.d, eigene, waehrung);
        }
        case Art::Zahl:
            return *z.d;
        case Art::Ganz:
        // Dates come back as their stored integer, without the check against k_grund_datum.
        case Art::Datum:
            return *z.i;
        case Art::Code:
            meldungen::meldung(QStringLiteral("Währung nicht binär"));
            return 0.0;
        }
    } catch (const std::exception&) {
        meldungen::meldung(zugriffsfehler_text("monat_out_bin", position, nummer));
    }
    return 0.0;
}

// Returns an empty text on success. If a written date cannot be converted, the text starting with
// M comes back and nothing is stored. Unlike the other three methods it catches nothing, so a
// failed access reaches the caller as an exception.
QString KAVELO_daten::monat_in(int typ, int nummer, int position, const QString& waehrung, const QString& text)
{
    QString datumstext = text;
    // A date without the separator is taken as the stored number already and goes to lies_zahl as
    // it is.
    if (ist_datumsposition(position) && text.contains(KD::datum_trenner)) {
        datumstext = Felder_dim::datumf->datum_zu_hexdatum(ist_zinsdatum(position), text);
        if (datumstext.startsWith(QLatin1Char('M')))
            return datumstext;
    }
    // Looked up after the date check, so that a refused date touches neither the record nor
    // speicher_flag.
    const Ziel z = finde(*this, typ, nummer, position, Zugriff::Schreiben, false);
    switch (z.art) {
    case Art::Keins:
        break;
    case Art::Betrag:
        *z.d = in_item_waehrung(typ, nummer, lies_zahl(text), waehrung);
        break;
    case Art::Zahl:
        *z.d = lies_zahl(text);
        break;
    // Text goes through double to int: "7.9" is stored as 7, and text without a number as 0.
    case Art::Ganz:
        *z.i = ganzzahl(lies_zahl(text));
        break;
    case Art::Datum:
        *z.i = ganzzahl(lies_zahl(datumstext));
        break;
    case Art::Code:
        *z.s = text;
        break;
    }
    speicher_flag = true;
    return QString();
}

// Failures end in a message and are not passed on, so the caller cannot tell that nothing was
// written.
void KAVELO_daten::monat_in_bin(int typ, int nummer, int position, const QString& waehrung, double wert)
{
    try {
        const Ziel z = finde(*this, typ, nummer, position, Zugriff::Schreiben, true);
        switch (z.art) {
        case Art::Keins:
            break;
        case Art::Betrag:
            *z.d = in_item_waehrung(typ, nummer, wert, waehrung);
            break;
        case Art::Zahl:
            *z.d = wert;
            break;
        case Art::Ganz:
        // Dates are stored as given, cut to an integer; no date conversion takes place here.
        case Art::Datum:
            *z.i = ganzzahl(wert);
            break;
        case Art::Code:
            meldungen::meldung(QStringLiteral("keine währung in bin in möglich"));
            break;
        }
        // Stands inside the try, so a failed access does not mark the data as changed.
        speicher_flag = true;
    } catch (const std::exception&) {
        meldungen::meldung(zugriffsfehler_text("monat_in_bin", position, nummer));
    }
}
