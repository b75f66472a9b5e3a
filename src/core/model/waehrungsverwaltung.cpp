/*
 * Answers rate and conversion questions from the currency table in Felder_dim::waehrungen and
 * writes new rates into it. A conversion finds the table position of the foreign code, turns the
 * date text into a year and a day number and reads that year's daily array, falling back step by
 * step until a positive rate is found. Looking up a year can load a data file, so table entries
 * are fetched again by index after such a call. Storing a rate changes the daily array first and
 * then brings the currency's current rate into line. Changes are only flagged on the loaded data
 * sets; nothing here writes a file.
 */
#include "core/model/waehrungsverwaltung.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace waehrungsverwaltung {

namespace {

constexpr int k_datum_grenze = 19000000; // a number above it is a date YYYYMMDD
constexpr int k_letzter_tag = 360;

auto& tabelle() { return Felder_dim::waehrungen; }

bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Gives a non-owning pointer, valid until the entry is erased or the table is cleared. The -1 of a
// failed search and an empty slot both give null, so callers can pass a search result straight in.
waehrungs_daten* eintrag(int index)
{
    if (index < 0 || index >= static_cast<int>(tabelle().size()))
        return nullptr;
    return tabelle()[static_cast<std::size_t>(index)].get();
}

// Zero, negative, infinite and NaN rates count as missing. The lookups filter through this test,
// which keeps the division in the conversion away from a zero divisor.
bool gueltiger_kurs(double kurs) { return std::isfinite(kurs) && kurs > 0.0; }

// The whole number at the start of a text (blanks and a sign allowed); 0 when there is none.
qint64 lies_ganzzahl(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negativ = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 wert = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        wert = wert * 10 + (text[i].unicode() - '0');
        // Checked after each digit, so the sum cannot overflow. A number that is too long gives 0,
        // like a text without digits.
        if (wert > 99999999999LL)
            return 0;
    }
    return negativ ? -wert : wert;
}

int heute_als_zahl() { return Felder_dim::datumf ? heutiges_datum() : 0; }

// The present year: the clock's, or the working year when the clock lies before it.
int heutiges_jahr() { return Dienstprogramme::laufendes_jahr(); }

// The working year's current day number; today's when no year is loaded.
int arbeits_tag()
{
    const auto& jahre = Felder_dim::haushalts_daten;
    if (!jahre.empty() && jahre.front() && jahre.front()->aktuelles_jul_datum > 0)
        return jahre.front()->aktuelles_jul_datum;
    return Dienstprogramme::berechne_jul_zinsdatum(heute_als_zahl());
}

// Last step of the fallback chain: an unknown position or an unusable current rate gives 1, which
// leaves amounts unchanged.
double aktueller_kurs_oder_1(int index)
{
    const waehrungs_daten* w = eintrag(index);
    return w && gueltiger_kurs(w->aktueller_umrechnungskurs) ? w->aktueller_umrechnungskurs : 1.0;
}

// Rate of a day of a year; a missing day takes the nearest earlier one of the year. A
// year without rates takes today's rate when mit_heute is set. Then the current rate, then 1.
double kurs_fuer_tag(int index, int jahr, int tag, bool mit_heute)
{
    if (!eintrag(index))
        return 1.0;
    // A day outside 1 to 360, such as the -1 that suche_kurs_daten passes for an unusable number,
    // skips the year's array.
    if (tag >= 1 && tag <= k_letzter_tag) {
        const int pos = suche_jahr_waehrungskurse(index, jahr);
        const waehrungs_daten* w = eintrag(index); // the search may have loaded a year
        if (pos >= 0 && w && pos < static_cast<int>(w->kurs.size())) {
            const auto& kurse = w->kurs[static_cast<std::size_t>(pos)].kurse;
            // Walks back from the wanted day, or from the end of a shorter array, down to day 1;
            // index 0 is not read. With rates on days 10 and 40, day 35 takes the rate of day 10,
            // while day 5 finds nothing.
            for (int t = std::min<int>(tag, static_cast<int>(kurse.size()) - 1); t >= 1; --t) {
                if (gueltiger_kurs(kurse[static_cast<std::size_t>(t)]))
                    return kurse[static_cast<std::size_t>(t)];
            }
            // A year that has an array but no rate up to the day ends at the current rate; today's
            // daily rate is tried only when the year has no array.
            return aktueller_kurs_oder_1(index);
        }
    }
    if (mit_heute) {
        const int heute = heute_als_zahl();
        const int heute_jahr = heute / 10000;
        const int heute_tag = Dienstprogramme::berechne_jul_zinsdatum(heute);
        // Skipped when the wanted day is today, because the same search has just failed. The
        // nested call passes false for mit_heute, so it goes only one level deep.
        if (heute_jahr != jahr || heute_tag != tag) {
            const double kurs = kurs_fuer_tag(index, heute_jahr, heute_tag, false);
            return kurs < 0.0001 ? 1.0 : kurs;
        }
    }
    return aktueller_kurs_oder_1(index);
}

// Looks only at arrays in memory. Storing a rate uses it so that a year without an array is
// dropped instead of being loaded.
int jahr_position_ohne_laden(const waehrungs_daten& w, int jahr)
{
    for (std::size_t i = 0; i < w.kurs.size(); ++i) {
        if (w.kurs[i].jahr == jahr)
            return static_cast<int>(i);
    }
    return -1;
}

bool ist_landeswaehrung(const QString& code) { return gleich(code.trimmed(), Felder_dim::e_landes_waehrung.trimmed()); }

} // namespace

int heutiges_datum()
{
    if (!Felder_dim::datumf || !Felder_dim::datumf->aktuelles_datum.isValid())
        return Felder_dim::m_aktuelles_datum;
    return Dienstprogramme::laufendes_datum();
}

QDate heutiger_tag() { return Dienstprogramme::laufender_tag(); }

// --- Table and lookups ---

void waehrungen_checken()
{
    for (const auto& w : tabelle()) {
        if (!w)
            continue;
        // landeswaehrung is the kind of an entry: 0 foreign, 1 home, 2 former euro currency. Only
        // the home entry sets the display currency as well.
        if (w->landeswaehrung == 1) {
            Felder_dim::e_landes_waehrung = w->wkn;
            Konstanten_definitionen::anzeige_waehrung = w->wkn;
        } else if (w->landeswaehrung == 2) {
            Felder_dim::e_ex_eurowaehrung = w->wkn;
        }
    }
}

QString e_waehrung(const QString& code)
{
    const QString gesucht = code.isEmpty() ? Felder_dim::e_landes_waehrung : code.trimmed();
    const waehrungs_daten* w = eintrag(suche_waehrungs_index(gesucht));
    // The fallback is the home code itself, not the home currency's display symbol.
    const QString symbol = w ? w->anzeige_text : Felder_dim::e_landes_waehrung;
    // A one-character symbol is padded to four characters and a longer one is cut: "EUR" gives "
    // EUR", "CHFR" gives " CHF".
    return (QLatin1Char(' ') + symbol + QStringLiteral("  ")).left(4);
}

// The position holds only as long as the table keeps its order; waehrungen_jahreswechsel erases
// entries and shifts the later ones.
int suche_waehrungs_index(const QString& code)
{
    const QString gesucht = code.trimmed();
    for (std::size_t i = 0; i < tabelle().size(); ++i) {
        if (tabelle()[i] && gleich(tabelle()[i]->wkn.trimmed(), gesucht))
            return static_cast<int>(i);
    }
    return -1;
}

QString suche_waehrung_aus_anzeige(const QString& anzeige)
{
    const QString gesucht = anzeige.trimmed();
    // Without this exit a blank text would match the first entry whose display symbol is blank.
    if (gesucht.isEmpty())
        return QString();
    for (const auto& w : tabelle()) {
        if (w && gleich(w->anzeige_text.trimmed(), gesucht))
            return w->wkn;
    }
    return QString();
}

int checke_alte_euro_waehrung(const QString& code)
{
    // The table is asked before the built-in list, so a home-currency code that is also in the
    // euro list gives 1, not 2.
    for (const auto& w : tabelle()) {
        if (w && w->landeswaehrung == 1 && gleich(w->wkn, code))
            return 1;
    }
    for (const QString& euro : Felder_dim::euro_waehrung) {
        if (gleich(euro, code))
            return 2;
    }
    return 0;
}

Pop_up_eintraege pop_up_eintraege()
{
    Pop_up_eintraege e;
    for (const auto& w : tabelle()) {
        if (!w)
            continue;
        if (w->landeswaehrung == 0 || w->landeswaehrung == 1)
            e.waehrungen << w->anzeige_text.trimmed();
        else
            e.euro_waehrungen << w->anzeige_text.trimmed();
    }
    return e;
}

// --- Rate lookup and conversion ---

double suche_euro_umrechnungs_kurs(const QString& code)
{
    const QString gesucht = code.trimmed();
    if (gesucht.isEmpty())
        return 1.0;
    // The rates run parallel to Felder_dim::euro_waehrung: the code at position i has its rate at
    // position i. A code beyond the end of the rates, or with an unusable rate, gives 1.
    const auto& kurse = Konstanten_definitionen::z_umrechnungskurs;
    for (qsizetype i = 0; i < Felder_dim::euro_waehrung.size(); ++i) {
        if (gleich(Felder_dim::euro_waehrung[i].trimmed(), gesucht)) {
            if (i < static_cast<qsizetype>(kurse.size()) && gueltiger_kurs(kurse[static_cast<std::size_t>(i)]))
                return kurse[static_cast<std::size_t>(i)];
            return 1.0;
        }
    }
    return 1.0;
}

int suche_jahr_waehrungskurse(int index, int jahr)
{
    if (!eintrag(index))
        return -1;
    if (!Felder_dim::lade_flag) {
        // A year already in the list is not asked again, so its count of users stays.
        int slot = Dienstprogramme::lade_neue_haushaltsdaten(false, jahr);
        const auto& jahre = Felder_dim::haushalts_daten;
        // An empty slot, or one whose year lies below 1900, counts as not loaded and leads to the
        // second call.
        if (slot < 0 || !jahre[static_cast<std::size_t>(slot)] ||
            jahre[static_cast<std::size_t>(slot)]->gueltiges_jahr < 1900)
            slot = Dienstprogramme::lade_neue_haushaltsdaten(true, jahr);
        if (slot < 0)
            return -1;
    }
    // Fetched only now, since loading may have changed the table after the check at the top.
    const waehrungs_daten* w = eintrag(index);
    return w ? jahr_position_ohne_laden(*w, jahr) : -1;
}

double suche_kurs_daten(const QString& datum, int index)
{
    qint64 m = 0;
    int jahr = 0;
    bool jahr_gegeben = false;
    const QString& trenner = Konstanten_definitionen::datum_trenner;
    // The order of the tests decides the form: the system's date separator comes first, then "#",
    // and the rest is read as a plain number. "2023#45" means day 45 of 2023.
    if (datum.isEmpty()) {
        m = heute_als_zahl();
    } else if (!trenner.isEmpty() && datum.contains(trenner)) {
        m = Felder_dim::datumf ? Felder_dim::datumf->datumstring_zu_zahl(datum) : 0;
    } else if (!datum.contains(QLatin1Char('#'))) {
        m = lies_ganzzahl(datum);
    } else {
        const QStringList teile = datum.split(QLatin1Char('#'));
        jahr = static_cast<int>(lies_ganzzahl(teile.value(0)));
        jahr_gegeben = true;
        m = lies_ganzzahl(teile.value(1));
    }
    // An unreadable date or a day number of 0 means today, and a year given before "#" is dropped
    // with it.
    if (m == 0) {
        m = heute_als_zahl();
        jahr_gegeben = false;
    }
    int tag = 0;
    if (m > k_datum_grenze) {
        jahr = static_cast<int>(m / 10000);
        // The limit keeps the cast within int for numbers with more than eight digits.
        tag = Dienstprogramme::berechne_jul_zinsdatum(static_cast<int>(std::min<qint64>(m, 99991231)));
    } else {
        // A negative number or one from 361 to 19000000 is neither a day nor a date. Day -1 misses
        // every array, so the lookup goes on to today's rate.
        tag = (m >= 1 && m <= k_letzter_tag) ? static_cast<int>(m) : -1;
        if (!jahr_gegeben)
            jahr = heutiges_jahr();
    }
    return kurs_fuer_tag(index, jahr, tag, true);
}

double suche_umrechnungskurs(const QString& code, const QString& datum, int index)
{
    if (index < 0)
        index = suche_waehrungs_index(code);
    // A code outside the table may still be a former euro currency with a fixed rate; any other
    // unknown code gives 1.
    if (index < 0)
        return suche_euro_umrechnungs_kurs(code);
    const waehrungs_daten* w = eintrag(index);
    if (!w)
        return 1.0;
    if (w->landeswaehrung == 0)
        return suche_kurs_daten(datum, index);
    // The date plays no part for a former euro currency. The rate stored in the entry comes before
    // the built-in one.
    if (w->landeswaehrung == 2)
        return gueltiger_kurs(w->aktueller_umrechnungskurs) ? w->aktueller_umrechnungskurs
                                                             : suche_euro_umrechnungs_kurs(w->wkn);
    return 1.0;
}

double waehrungs_umrechnung_double_neu(double betrag, const QString& von, const QString& nach,
                                       const QString& datum)
{
    // Equal codes need no rate, but the amount is still rounded like any other result.
    if (gleich(von.trimmed(), nach.trimmed()))
        return runde(betrag, 2);
    const QString heim = Felder_dim::e_landes_waehrung;
    // Each of the two calls has the home currency on one side, so the recursion ends after one
    // level. With 1.1 USD and 0.95 CHF per home unit, 110 USD become 100.00 and then 95.00 CHF.
    if (!ist_landeswaehrung(von) && !ist_landeswaehrung(nach)) {
        const double zwischen = waehrungs_umrechnung_double_neu(betrag, von, heim, datum);
        return waehrungs_umrechnung_double_neu(zwischen, heim, nach, datum);
    }
    // Rates are foreign units per home unit, so going out of the home currency multiplies and
    // coming back divides.
    const double wert = !ist_landeswaehrung(nach) ? betrag * suche_umrechnungskurs(nach, datum)
                                                  : betrag / suche_umrechnungskurs(von, datum);
    return runde(wert, 2);
}

QString waehrungs_umrechnung_neu(const QString& betrag, const QString& von, const QString& nach,
                                 const QString& datum)
{
    bool ok = false;
    // The C locale reads "1234.56" the same way under every system setting. A text such as
    // "1.234,56" fails and is converted as 0.
    double zahl = QLocale::c().toDouble(betrag.trimmed(), &ok);
    if (!ok)
        zahl = 0.0;
    return betrags_text(waehrungs_umrechnung_double_neu(zahl, von, nach, datum), 2);
}

double waehrungs_umrechnung_jul_dat(double betrag, const QString& von, const QString& nach, int tag)
{
    QString datum;
    // Builds the date text that suche_kurs_daten reads: 45 becomes "45" and 20240045 becomes
    // "2024#45". 20240000 becomes "2024#", whose missing day means today.
    if (tag < 10000) {
        datum = QString::number(tag);
    } else {
        const int rest = tag % 10000;
        datum = QString::number(tag / 10000) + QLatin1Char('#') + (rest == 0 ? QString() : QString::number(rest));
    }
    return waehrungs_umrechnung_double_neu(betrag, von, nach, datum);
}

// --- Storing rates and merging ---

void uebernehme_waehrungskurs(const QString& datum, const QString& code, double kurs, int index)
{
    if ((code.isEmpty() && index < 0) || !gueltiger_kurs(kurs))
        return;
    // A given code overrides the index passed in, so an unknown code stores nothing even with a
    // valid index.
    if (!code.isEmpty())
        index = suche_waehrungs_index(code);
    if (!eintrag(index))
        return;

    qint64 m = 0;
    int jahr = 0;
    int tag = 0;
    const QString& trenner = Konstanten_definitionen::datum_trenner;
    const QString tab = QStringLiteral("\t");
    if (datum.isEmpty()) {
        m = heute_als_zahl();
    } else if (!trenner.isEmpty() && datum.contains(trenner)) {
        m = Felder_dim::datumf ? lies_ganzzahl(Felder_dim::datumf->datum_zu_hexdatum(false, datum)) : 0;
    } else if (datum.contains(tab)) {
        // This form sets year and day directly and leaves m at 0, so the date branch below is
        // passed over.
        const QStringList teile = datum.split(tab);
        jahr = static_cast<int>(lies_ganzzahl(teile.value(0)));
        tag = static_cast<int>(lies_ganzzahl(teile.value(1)));
    } else {
        m = lies_ganzzahl(datum);
        if (m >= 1 && m <= k_letzter_tag) {
            jahr = heutiges_jahr();
            tag = static_cast<int>(m);
        } else if (m <= k_datum_grenze) {
            return;
        }
    }
    if (m > k_datum_grenze) {
        jahr = static_cast<int>(m / 10000);
        tag = Dienstprogramme::berechne_jul_zinsdatum(static_cast<int>(std::min<qint64>(m, 99991231)));
    } else if (jahr == 0) {
        return;
    }

    const int aktuelles = heutiges_jahr();
    // With 2025 as the present year, 2024 is still accepted and 2023 is not.
    if (jahr < aktuelles - 1)
        return;
    waehrungs_daten* w = eintrag(index);
    const int pos = jahr_position_ohne_laden(*w, jahr);
    if (pos < 0)
        return;

    auto& kurse = w->kurs[static_cast<std::size_t>(pos)].kurse;
    const int heute_tag = arbeits_tag();
    const int letzter = static_cast<int>(kurse.size()) - 1;
    // Today's rate also replaces what the later days held: on day 100, days 100 to 360 take the
    // new rate and days 1 to 99 keep theirs. Any other day changes a single element.
    if (jahr == aktuelles && tag == heute_tag) {
        for (int t = tag; t <= std::min(k_letzter_tag, letzter); ++t)
            kurse[static_cast<std::size_t>(t)] = kurs;
    } else if (tag >= 0 && tag <= letzter) {
        kurse[static_cast<std::size_t>(tag)] = kurs;
    } else {
        return;
    }
    // Reached only after a write; the early returns above leave the data set unflagged.
    markiere_geaendert(jahr);

    // The current rate follows today's value of the current year; a day without a rate
    // does not clear it.
    const int heute_jahr = aktuelles;
    const int akt_pos = suche_jahr_waehrungskurse(index, heute_jahr);
    // The search may have loaded the present year's file, so the earlier pointer is not used any
    // further.
    w = eintrag(index);
    if (!w || akt_pos < 0 || akt_pos >= static_cast<int>(w->kurs.size()))
        return;
    const auto& akt_kurse = w->kurs[static_cast<std::size_t>(akt_pos)].kurse;
    if (heute_tag >= 0 && heute_tag < static_cast<int>(akt_kurse.size())) {
        const double neu = akt_kurse[static_cast<std::size_t>(heute_tag)];
        if (gueltiger_kurs(neu) && neu != w->aktueller_umrechnungskurs) {
            w->aktueller_umrechnungskurs = neu;
            // Flags the first loaded data set, whichever year received the daily rate.
            markiere_geaendert(0);
        }
    }
}

// Takes ownership: a record that is not moved into the table is destroyed on return.
void uebernehme_waehrung(std::unique_ptr<waehrungs_daten> satz)
{
    if (!satz)
        return;
    const int p = suche_waehrungs_index(satz->wkn);
    if (p < 0) {
        tabelle().push_back(std::move(satz));
        return;
    }
    // For a known code only the first rate year is used; the symbol and current rate of the new
    // record are dropped.
    if (satz->landeswaehrung != 0 || satz->kurs.empty())
        return;
    const int pos = suche_jahr_waehrungskurse(p, satz->kurs.front().jahr);
    waehrungs_daten* w = eintrag(p);
    if (!w)
        return;
    if (pos < 0 || pos >= static_cast<int>(w->kurs.size()))
        w->kurs.push_back(std::move(satz->kurs.front()));
    else
        w->kurs[static_cast<std::size_t>(pos)] = std::move(satz->kurs.front());
}

void waehrungen_jahreswechsel(int neues_jahr)
{
    auto& t = tabelle();
    // Runs backwards because erasing shifts only the entries behind i, which have been handled
    // already.
    for (std::size_t i = t.size(); i-- > 0;) {
        waehrungs_daten* w = t[i].get();
        if (!w || w->landeswaehrung != 0)
            continue;
        if (w->geloescht != 0) {
            t.erase(t.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        kurs_daten neu;
        neu.jahr = neues_jahr;
        std::fill(neu.kurse.begin(), neu.kurse.end(), w->aktueller_umrechnungskurs);
        // The new year goes to the front, so positions found earlier by suche_jahr_waehrungskurse
        // are off by one afterwards.
        w->kurs.insert(w->kurs.begin(), std::move(neu));
    }
}

void markiere_geaendert(int jahr)
{
    auto& jahre = Felder_dim::haushalts_daten;
    if (jahr <= 0) {
        if (!jahre.empty() && jahre.front())
            jahre.front()->speicher_flag = true;
        return;
    }
    // A year that is not loaded changes nothing.
    for (auto& d : jahre) {
        if (d && d->gueltiges_jahr == jahr) {
            d->speicher_flag = true;
            return;
        }
    }
}

void zuruecksetzen() { tabelle().clear(); }

// --- Shared number forms ---

QString betrags_text(double wert, int dezimalen)
{
    if (!std::isfinite(wert))
        wert = 0.0;
    QString text = QString::number(wert, 'f', std::max(0, dezimalen));
    // Rounding can leave a minus sign on zero: -0.004 with two decimals gives "-0.00", which
    // becomes "0.00".
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0.0)
        text.remove(0, 1);
    return text;
}

// Rounds by way of the text, so the number and its printed form cannot differ. A value that is not
// finite gives 0 here too.
double runde(double wert, int dezimalen) { return betrags_text(wert, dezimalen).toDouble(); }

} // namespace waehrungsverwaltung
