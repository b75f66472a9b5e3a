/*
 * Forecasts account balances by working through a calendar day per step on private copies of the
 * working year; the newest copy at the back of speicher_ is the one computed and edited.
 * initialisiere builds the first copy and konto_uebernahme cuts it down to the chosen accounts.
 * berechnung_beginnen sets a target, then repeated calls of berechne_neue_kontostaende advance
 * m_datum towards letztes_datum, and jahreswechsel appends a copy when the run enters another
 * year. Form entries are built by hole_buchungsdaten and stored by buchung_bearbeiten. The views
 * look accounts up by internal number in the copy they show.
 */
#include "core/planning/kontovorschau.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/lauf_sperre.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/sema.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/program/buchungs_formular.h"
#include "core/program/dienstprogramme_dauer.h"

#include <algorithm>

namespace {

namespace KD = Konstanten_definitionen;
using F = zerlegter_datensatz;

// Accounts of a type below the depot kind (64) and the standing orders (8).
constexpr int k_maske_start = 72;
// All accounts (2) and the standing orders (8) of the finished year.
constexpr int k_maske_jahreswechsel = 10;

QString acht_stellen(int datum) { return QStringLiteral("%1").arg(datum, 8, 10, QLatin1Char('0')); }

// Removes a record from a list by identity; true when it was there.
bool herausnehmen(std::vector<buchungs_zeiger>& liste, const buchungs_zeiger& satz)
{
    const auto i = std::find(liste.begin(), liste.end(), satz);
    // A null record is refused even if the list holds a null entry, as the list of entered
    // bookings does at its end.
    if (!satz || i == liste.end())
        return false;
    liste.erase(i);
    return true;
}

} // namespace

Kontovorschau::Kontovorschau() = default;
Kontovorschau::~Kontovorschau() = default;

// Can be called again to start over: the old copies go, and the run flag, the one-time take-over
// and both chosen records are reset with them.
void Kontovorschau::initialisiere(KAVELO_daten& arbeitsjahr)
{
    speicher_.clear();
    uebernommen_ = false;
    sperr_flag = false;
    arbeitsjahr.uebernehme_grunddaten();
    auto k = std::make_unique<KAVELO_daten>();
    // Marked before anything runs on it: the copy books in plan mode and has an empty
    // previous year of its own, never a loaded one.
    k->kontovorschau_flag = true;
    Felder_dim::klasse.hole_daten(arbeitsjahr, *k, k_maske_start);
    k->voriges_jahr_laden(QString());
    speicher_.push_back(std::move(k));

    min_datum = arbeitsjahr.min_datum;
    // Today, or the working year's own date while the clock lies before that year.
    letztes_datum = Dienstprogramme::laufendes_datum();
    e_letztes_datum = Felder_dim::datumf->datum_zu_textdatum(letztes_datum);
    start_jahr = letztes_datum / 10000;
    // For 20250614 the division gives 202506, and the remainder by 100 leaves month 6.
    anzeige_monat = (letztes_datum / 100) % 100;
    m_datum = 0;
    speicher_gewaehlt = 0;
    datensatz_gewaehltn = {};
    datensatz_gewaehlt_nr = {-1, -1};
}

// --- Accounts ---

void Kontovorschau::konto_uebernahme(const std::vector<int>& nummern)
{
    // The take-over drops accounts for good, so it runs once until initialisiere clears the flag.
    if (uebernommen_ || speicher_.empty())
        return;
    KAVELO_daten& k = aktiv();
    std::vector<std::unique_ptr<Konto_haushaltsdaten>> genommen;
    for (const int nr : nummern) {
        const int p = nr > 0 ? k.nr_zu_index(KD::k_konto, nr) : 0;
        // Positions below 1 count as not found. The test for an empty slot also covers a number
        // listed twice, whose account the first pass has already moved out.
        if (p < 1 || !k.konton[static_cast<std::size_t>(p)])
            continue;
        // The household links are cleared while the account still sits in its slot, because
        // monat_in addresses it by position and the move below empties that slot.
        k.monat_in(KD::k_konto, p, KD::k_pos_kto_haustyp, QString(), QStringLiteral("0000"));
        k.monat_in(KD::k_konto, p, KD::k_pos_kto_untertyp, QString(), QStringLiteral("0"));
        genommen.push_back(std::move(k.konton[static_cast<std::size_t>(p)]));
    }
    // Only the entry at position 0 stays; accounts not taken are destroyed here. The taken ones
    // then get positions 1, 2, 3 and so on in the order of nummern.
    k.konton.resize(1);
    for (auto& konto : genommen)
        k.konton.push_back(std::move(konto));
    // The count of valid accounts follows the accounts taken, not the base data copied.
    k.index_erstellen(KD::k_konto);
    // The orders are checked last, against the reduced and newly indexed account list.
    Dienstprogramme::dauerauftraege_konto_ueberpruefen(k);
    uebernommen_ = true;
}

QString Kontovorschau::betrag_mit_waehrung(KAVELO_daten& k, int position, const QString& betrag,
                                           const QString& waehrung)
{
    // An empty waehrung means the account's own currency. Only the symbol is chosen here; the
    // amount is not converted.
    const QString code = waehrung.isEmpty() ? k.monat_out(KD::k_konto, position, KD::k_pos_kto_waehrung, QString())
                                            : waehrung;
    return betrag + waehrungsverwaltung::e_waehrung(code);
}

std::vector<Kontovorschau::Konto_zeile> Kontovorschau::konten_zeilen()
{
    std::vector<Konto_zeile> zeilen;
    KAVELO_daten& k = aktiv();
    for (int p = 1; p <= k.typanz_konto; ++p) {
        const QString name = k.b_typ_out(KD::k_konto, p, 0).trimmed();
        if (name.isEmpty())
            continue;
        // The row carries the internal number, not the position, because the month and year views
        // look the account up again in each copy.
        zeilen.push_back({k.index_zu_nr(KD::k_konto, p), name,
                          betrag_mit_waehrung(k, p, k.aktueller_tages_kontostand(p, -1), QString())});
    }
    return zeilen;
}

int Kontovorschau::letzter_monat(int kopie_index) const
{
    return kopie_index == speicher_aktiv() ? anzeige_monat : 12;
}

QStringList Kontovorschau::monats_kontostaende(int konto_nr, int kopie_index, int von, int bis)
{
    QStringList texte;
    if (kopie_index < 0 || kopie_index >= anzahl_kopien() || konto_nr <= 0)
        return texte;
    KAVELO_daten& k = kopie(kopie_index);
    const int p = k.nr_zu_index(KD::k_konto, konto_nr);
    if (p < 1)
        return texte;
    // Months are clipped to 1 to 12: von 0 and bis 15 give twelve texts, while von after bis gives
    // none.
    for (int m = std::max(von, 1); m <= std::min(bis, 12); ++m)
        texte << betrag_mit_waehrung(k, p, k.monat_out(KD::k_konto, p, m, QString()), QString());
    return texte;
}

std::vector<QStringList> Kontovorschau::jahres_kontostaende(int konto_nr)
{
    std::vector<QStringList> zeilen;
    if (konto_nr <= 0)
        return zeilen;
    for (int i = 0; i < anzahl_kopien(); ++i) {
        KAVELO_daten& k = kopie(i);
        const int p = k.nr_zu_index(KD::k_konto, konto_nr);
        // Copies lie one year apart, so with start_jahr 2025 the copy at index 2 is 2027. A year
        // without the account still gets its row, which keeps the rows in step with the copies.
        zeilen.push_back({QString::number(start_jahr + i),
                          p > 0 ? betrag_mit_waehrung(k, p, k.monat_out(KD::k_konto, p, KD::k_pos_kontostand, QString()),
                                                      QString())
                                : QString()});
    }
    return zeilen;
}

// --- Run ---

Kontovorschau::Start Kontovorschau::berechnung_beginnen(const QString& ziel_text, QString* fehler)
{
    if (sperr_flag || speicher_.empty())
        return Start::abgelehnt;
    Datum& d = *Felder_dim::datumf;
    const QString t = d.checke_datum(QString(), ziel_text);
    // A result beginning with M is an error number. Nothing of the run's state has been changed up
    // to here, so the caller can simply try another date.
    if (t.startsWith(QLatin1Char('M'))) {
        if (fehler)
            *fehler = t;
        return Start::fehler;
    }
    const int w = d.datumstring_zu_zahl(t);
    // A target before the computed-to date would roll a year over a second time.
    if (w <= min_datum || w < letztes_datum)
        return Start::abgelehnt;
    sperr_flag = true;
    // m_datum must take the old computed-to date before letztes_datum is overwritten with the
    // target. Computed to 20250614 with target 20250930, the first step works on 14 June and the
    // last day processed is 30 September.
    m_datum = letztes_datum;
    e_letztes_datum = t;
    letztes_datum = w;
    return Start::gestartet;
}

Kontovorschau::Schritt Kontovorschau::berechne_neue_kontostaende()
{
    Schritt s;
    if (!sperr_flag || im_schritt_ || speicher_.empty() || aktiv().beschaeftigt > 0)
        return s;
    // Marks the step as running until the method returns, so a call coming back in from
    // bei_monatswechsel does nothing.
    Lauf_sperre lauf(im_schritt_);
    KAVELO_daten& a = aktiv();
    // The end takes a call of its own: after target day 20250930 m_datum stands at 20251001, and
    // the next call makes the final interest check and releases sperr_flag.
    if (m_datum > letztes_datum) {
        a.zins_uebernahme_ueberpruefen(0, 0);
        sperr_flag = false;
        anzeige_monat = a.aktueller_monat;
        s.ende = true;
        return s;
    }
    {
        Beschaeftigt_sperre busy(a);
        const int jahr = m_datum / 10000;
        // The copy's current date is set first, then the standing orders are searched for that
        // same day.
        a.aktuelles_datum_festlegen(acht_stellen(m_datum), false);
        a.dauersuch(m_datum);
        // m_datum moves on before the month and year tests, which therefore compare the day just
        // processed with the one that follows.
        m_datum = Datum::berechne_neues_datum(m_datum, -1, 0);
        const int monat = (m_datum / 100) % 100;
        if (monat != anzeige_monat) {
            if (bei_monatswechsel)
                bei_monatswechsel();
            anzeige_monat = monat;
        }
        // A roll-over needs a later year that the target still reaches. With target 20251231,
        // m_datum ends at 20260101 past the target, so no copy for 2026 is made and the interest
        // check falls to the ending call. A later run starts at 20251231 again and rolls over
        // then.
        if (m_datum / 10000 > jahr && m_datum <= letztes_datum) {
            a.zins_uebernahme_ueberpruefen(0, 0);
            s.jahreswechsel = true;
        }
    }
    // Called after the inner block, so busy is already gone when the finished year is copied and
    // another copy becomes the active one.
    if (s.jahreswechsel)
        jahreswechsel(m_datum / 10000);
    return s;
}

void Kontovorschau::jahreswechsel(int jahr)
{
    // The references a and n name the objects themselves, not the slots of speicher_, so they stay
    // valid when push_back moves the pointers.
    KAVELO_daten& a = aktiv();
    auto neu = std::make_unique<KAVELO_daten>();
    KAVELO_daten& n = *neu;
    n.kontovorschau_flag = true;
    // The copier's re-read of the base data would date the new copy back to the working
    // year's stored date and carry that day's balances over the rest of the year: the list
    // takes the finished year's own dates first.
    a.uebernehme_grunddaten();
    Felder_dim::klasse.hole_daten(a, n, k_maske_jahreswechsel);
    speicher_.push_back(std::move(neu));
    n.hole_grunddaten(QString());
    n.richte_konten_fuer_neues_jahr_ein();
    n.richte_haushalt_fuer_neues_jahr_ein();
    n.letztes_jul_datum = 1;
    n.aktuelles_jul_datum = 1;
    // For 2026 the bounds are 20260000 and 20261231. The lower one lies before 1 January, so a
    // target on any real day of the year is later than it.
    n.min_datum = jahr * 10000;
    n.max_datum = n.min_datum + 1231;
    // The new year begins without bookings, holding just the empty record that closes the list.
    n.eingabenn.assign(1, nullptr);
    // The start of the year, day number 1 and no month yet, until the next step moves it on.
    n.aktuelles_datum = n.min_datum;
    n.aktueller_monat = 0;
    n.anzeige_monat = 0;
    n.letzter_monat = 1;
    n.anzahl_eingaben = 0;
    n.gueltiges_jahr = jahr;
    n.naechste_buchungsnr = 0;
    n.letztes_datum = n.min_datum;
    n.kontovorschau_flag = true;
    for (int i = 1; i < static_cast<int>(n.konton.size()); ++i)
        if (n.konton[static_cast<std::size_t>(i)])
            n.datiere_tages_kontostand_auf(i, 1, 360);
    n.speicher_flag = true;
    n.dauer_speicher_flag = true;
    n.eigenes_voriges_jahr.reset();
    // The finished copy is used as the previous year through a pointer that does not own it. It
    // must therefore stay in speicher_ as long as the newer copy is in use.
    n.voriges_jahr = &a;
    n.voriges_jahr_geladen = true;
    n.eingabe_fenster_flag = false;
    // The booking form follows to the new copy; otherwise nur_lesen would turn read-only after
    // each roll-over.
    speicher_gewaehlt = speicher_aktiv();
}

// --- Planned records ---

std::vector<buchungs_zeiger>& Kontovorschau::liste(int form, int kopie_index)
{
    // Hands out the copy's own list, so what buchungen_anzeigen erases is gone from the copy
    // itself.
    KAVELO_daten& k = kopie(kopie_index);
    return form == k_dauerauftraege ? k.dauerauftraegen : k.eingabenn;
}

Kontovorschau::Formular Kontovorschau::eingabefelder_belegen(int zeile, int form, int kopie_index)
{
    Formular f;
    if (kopie_index < 0 || kopie_index >= anzahl_kopien())
        return f;
    auto& l = liste(form, kopie_index);
    // zeile is an index into the list itself. It matches the rows of buchungen_anzeigen because
    // that method removes empty entries first and leaves its null at the very end. A row that
    // fails the test gives an empty form and keeps the earlier choice.
    if (zeile < 0 || zeile >= static_cast<int>(l.size()) || !l[static_cast<std::size_t>(zeile)])
        return f;
    const auto satz = l[static_cast<std::size_t>(zeile)];
    const auto s = static_cast<std::size_t>(form);
    // The pointer is kept beside the row number because herausnehmen later finds the booking by
    // identity, not by row.
    datensatz_gewaehltn[s] = satz;
    datensatz_gewaehlt_nr[s] = zeile;
    const zerlegter_datensatz z = kopie(kopie_index).zerlege_datensatz(*satz, 0, QString());
    Datum& d = *Felder_dim::datumf;
    f.datum = d.hex_zu_textdatum(z.feld(F::f_datum));
    f.text = z.feld(F::f_text);
    f.quellkonto = satz->q_konto;
    f.zielkonto = satz->z_konto;
    f.waehrung = z.feld(F::f_waehrung);
    f.betrag = z.feld(F::f_betrag);
    // An even sign value means credit: 0 and 2 set it, 1 does not. A field that is no number reads
    // as 0 and so counts as credit too.
    f.gutschrift = z.feld(F::f_vorzeichen).toInt() % 2 == 0;
    f.zinsbuchung = z.feld(F::f_zinsbuchung).toInt() == 1;
    if (form == k_dauerauftraege) {
        const auto auftrag = Buchungs_formular::auftragsfelder_lesen(z);
        f.letztes_ausfuehrungsdatum = auftrag.letztes_ausfuehrungsdatum;
        f.wiederholung_alle = auftrag.wiederholung_alle;
        f.monate = auftrag.monate;
    }
    return f;
}

Kontovorschau::Formularwaehrung Kontovorschau::waehrung_wechseln(const QString& bisher, const QString& gewaehlt,
                                                                 bool umschalt, const QString& betrag)
{
    if (gewaehlt == bisher || !umschalt || betrag.isEmpty())
        return {betrag, gewaehlt, QString()};
    const QString geprueft = Dienstprogramme::eingabe_test(betrag, 2);
    if (geprueft.startsWith(QLatin1Char('M')))
        return {betrag, bisher, geprueft};
    // Converts the text eingabe_test returned, not the one typed, so the conversion works on a
    // checked amount.
    return {waehrungsverwaltung::waehrungs_umrechnung_neu(geprueft, bisher, gewaehlt, QString()), gewaehlt, QString()};
}

void Kontovorschau::eingabefelder_loeschen(int form)
{
    // Clears the choice of this form only; the other form keeps its own.
    datensatz_gewaehltn[static_cast<std::size_t>(form)].reset();
    datensatz_gewaehlt_nr[static_cast<std::size_t>(form)] = -1;
}

Kontovorschau::Aufbau Kontovorschau::hole_buchungsdaten(int form, const Formular& f,
                                                        const buchungs_zeiger& alt) const
{
    Aufbau a;
    Buchungs_formular::Felder felder;
    felder.datum = f.datum;
    felder.quellkonto = f.quellkonto;
    felder.zielkonto = f.zielkonto;
    felder.text = f.text;
    felder.betrag = f.betrag;
    felder.waehrung = f.waehrung;
    felder.gutschrift = f.gutschrift;
    felder.zinsbuchung = f.zinsbuchung;
    zerlegter_datensatz s = Buchungs_formular::datensatz_fuellen(felder);
    // Movements between accounts only: no household item, no sub-item.
    s.setze(F::f_haushaltstyp, QStringLiteral("0"));
    s.setze(F::f_unter_typ, QStringLiteral("0"));
    if (form == k_dauerauftraege &&
        !Buchungs_formular::auftragsfelder_setzen(s, {f.letztes_ausfuehrungsdatum, f.wiederholung_alle, f.monate})) {
        a.fehler = QStringLiteral("M002");
        return a;
    }
    // The form's values are written to satz, while alt has to keep its old ones:
    // buchung_bearbeiten still needs them to take the old booking out of the balances.
    auto satz = alt ? daten_wandlung::index_datum_uebergeben(alt) : neue_buchung();
    a.fehler = daten_wandlung::erstelle_neues_indexdatum(s, *satz, true);
    if (!a.fehler.isEmpty())
        return a;
    // With the plan computed to 20250614, a booking of that day or earlier is booked at once,
    // while one dated 20250615 is flagged as an order and waits for a later run.
    if (form == k_buchungen)
        satz->dauer_auftrags_flag = satz->datum > letztes_datum;
    // Also refuses a record that names no account on either side, since 0 equals 0. a.satz is
    // filled only after this last check, and callers take an empty satz as failure.
    if (satz->z_konto == satz->q_konto) {
        a.fehler = KD::fehler_nr_gleiche_konten();
        return a;
    }
    a.satz = satz;
    return a;
}

QString Kontovorschau::buchung_bearbeiten(int form, const Formular& f)
{
    if (speicher_.empty() || nur_lesen(form))
        return QString();
    const auto i = static_cast<std::size_t>(form);
    const auto alt = datensatz_gewaehltn[i];
    const int n = alt ? datensatz_gewaehlt_nr[i] : -1;
    const Aufbau aufbau = hole_buchungsdaten(form, f, alt);
    // Everything that can be rejected is rejected before this point, so an error leaves balances
    // and lists as they were.
    if (!aufbau.satz)
        return aufbau.fehler;
    const auto& neu = aufbau.satz;
    KAVELO_daten& a = aktiv();
    bool als_auftrag_neu = n < 0;
    if (form == k_buchungen) {
        if (n >= 0) {
            // A changed booking is first taken out of the balances and the list; the new version
            // goes in afterwards as if newly entered.
            static_cast<void>(a.uebernehme_datensatz(alt, Buchungsmodus::aus_plankopie));
            if (herausnehmen(a.eingabenn, alt))
                a.anzahl_eingaben = std::max(a.anzahl_eingaben - 1, 0);
            // The old version was a booking, not an order, so if the new date makes it an order
            // there is no old order to remove below.
            als_auftrag_neu = true;
        }
        if (!neu->dauer_auftrags_flag)
            static_cast<void>(a.uebernehme_datensatz(neu, Buchungsmodus::in_plankopie));
    }
    if (neu->dauer_auftrags_flag) {
        if (!als_auftrag_neu) {
            // An order is replaced by removing alt and adding neu. The error flag is cleared in
            // between, so nothing left from the removal carries over.
            a.entferne_dauerauftrag(*alt);
            a.dauerauftrag_fehler_flag = false;
        }
        a.uebernehme_dauerauftrag(neu);
    }
    eingabefelder_loeschen(form);
    return QString();
}

bool Kontovorschau::loesche_buchung(int form)
{
    const auto i = static_cast<std::size_t>(form);
    const auto alt = datensatz_gewaehltn[i];
    if (speicher_.empty() || !alt || datensatz_gewaehlt_nr[i] < 0 || nur_lesen(form))
        return false;
    KAVELO_daten& a = aktiv();
    if (form == k_dauerauftraege) {
        a.entferne_dauerauftrag(*alt);
        a.dauerauftrag_fehler_flag = false;
    } else {
        static_cast<void>(a.uebernehme_datensatz(alt, Buchungsmodus::aus_plankopie));
        if (herausnehmen(a.eingabenn, alt))
            a.anzahl_eingaben = std::max(a.anzahl_eingaben - 1, 0);
    }
    // Only the row number is reset. The pointer stays, so a second delete returns false, while
    // storing the form again enters its values as a new record.
    datensatz_gewaehlt_nr[i] = -1;
    return true;
}

std::vector<QStringList> Kontovorschau::buchungen_anzeigen(int form)
{
    std::vector<QStringList> zeilen;
    if (speicher_.empty())
        return zeilen;
    // Orders are listed from the newest copy, bookings from the chosen year, which is clamped to
    // the copies that exist.
    const int c = form == k_dauerauftraege ? speicher_aktiv() : std::clamp(speicher_gewaehlt, 0, speicher_aktiv());
    KAVELO_daten& k = kopie(c);
    auto& l = liste(form, c);
    const auto leer = [](const auto& satz) { return !satz || satz->datum <= 0; };
    if (form == k_dauerauftraege) {
        if (std::erase_if(l, leer) > 0)
            k.anzahl_dauerauftraege = static_cast<int>(l.size());
    } else {
        // This also drops the closing null, so repeated calls leave exactly one after the next
        // line.
        std::erase_if(l, leer);
        l.push_back(nullptr);  // the list of entered bookings stays closed by one empty record
    }
    for (const auto& satz : l) {
        if (!satz)
            continue;
        // Account names come from the copy the record lives in.
        const zerlegter_datensatz z = k.zerlege_datensatz(*satz, 1, QString());
        QStringList zeile{z.feld(F::f_datum)};
        if (form == k_dauerauftraege)
            zeile << z.feld(F::f_wiederholung) << z.feld(F::f_buchungsnr);
        // The last cell is left blank. Bookings thus have 6 cells and orders 8.
        zeile << z.feld(F::f_quellkonto) << z.feld(F::f_zielkonto) << z.feld(F::f_text) << z.feld(F::f_betrag)
              << QString();
        zeilen.push_back(zeile);
    }
    return zeilen;
}

// --- Sums ---

std::vector<Kontovorschau::Summen_zeile> Kontovorschau::liste_summen(const std::vector<int>& nummern, int von,
                                                                     int bis, const QString& waehrung)
{
    std::vector<Summen_zeile> zeilen;
    std::vector<int> konten;
    for (const int nr : nummern)
        if (nr > 0)
            konten.push_back(nr);
    if (konten.empty() || speicher_.empty())
        return zeilen;
    // von and bis may come in either order and beyond the range: 3 and 0 with two copies give the
    // years at index 0 and 1.
    const int erstes = std::clamp(std::min(von, bis), 0, speicher_aktiv());
    const int letztes = std::clamp(std::max(von, bis), 0, speicher_aktiv());
    const auto zeile = [](const QString& erste) {
        // Cell 0 is the label, cell 1 the currency, cells 2 to 13 the months; cell 14 stays empty.
        QStringList z(15, QString());
        z[0] = erste;
        return z;
    };
    for (int j = erstes; j <= letztes; ++j) {
        KAVELO_daten& k = kopie(j);
        std::vector<int> positionen;
        for (const int nr : konten)
            if (const int p = k.nr_zu_index(KD::k_konto, nr); p > 0)
                positionen.push_back(p);
        const QString jahr = QString::number(start_jahr + j);
        const bool mehrere = positionen.size() >= 2;
        // With several accounts each year gets a bold year line and rows labelled by account. A
        // single account gets its name once as a bold line, in the first year listed, and its rows
        // are labelled by year.
        if (mehrere)
            zeilen.push_back({zeile(jahr), true});
        else if (positionen.size() == 1 && j == erstes)
            zeilen.push_back({zeile(k.b_typ_out(KD::k_konto, positionen[0], 0).trimmed()), true});
        // Computed to 20270430, the last copy is listed to month 4: the remainder 430 divided by
        // 100. Later month cells stay empty.
        const int letzter = j == speicher_aktiv() ? (letztes_datum % 10000) / 100 : 12;
        for (const int p : positionen) {
            QStringList z = zeile(mehrere ? k.b_typ_out(KD::k_konto, p, 0).trimmed() : jahr);
            z[1] = waehrungsverwaltung::e_waehrung(
                waehrung.isEmpty() ? k.monat_out(KD::k_konto, p, KD::k_pos_kto_waehrung, QString()) : waehrung);
            for (int m = 1; m <= letzter; ++m)
                z[m + 1] = k.monat_out(KD::k_konto, p, m, waehrung);
            zeilen.push_back({z, false});
        }
    }
    return zeilen;
}
