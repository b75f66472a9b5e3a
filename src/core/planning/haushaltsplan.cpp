/*
 * Keeps a private copy of a working year, lets planned bookings and standing orders be edited in
 * it, and runs the orders forward to the end of the plan period. initialisiere comes first,
 * because the editing and list methods dereference the copy unchecked; berechnung_beginnen then
 * fixes the plan period, against which bookings are checked by date. The selection arrays, indexed
 * by booking page, connect the steps: eingabefelder_belegen notes a record, buchung_bearbeiten and
 * loesche_buchung act on it and clear it. Changed bookings reach the plan sums through
 * fixe_kosten_neu_lesen.
 */
#include "core/planning/haushaltsplan.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/sema.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/program/buchungs_formular.h"
#include "core/program/dienstprogramme_dauer.h"
#include "core/program/jahreswechsel.h"

#include <algorithm>

namespace {

namespace KD = Konstanten_definitionen;
using F = zerlegter_datensatz;

constexpr int k_rueckbuchung = 3;

// The position of a record in a list, found by identity; -1 when it is not there.
int stelle(const std::vector<buchungs_zeiger>& liste, const buchungs_zeiger& satz)
{
    const auto i = std::find(liste.begin(), liste.end(), satz);
    // A null satz gives -1 even if the list itself holds a null entry.
    return satz && i != liste.end() ? static_cast<int>(i - liste.begin()) : -1;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// KAVELO_daten, and std::unique_ptr needs the complete type to delete it.
Haushaltsplan::Haushaltsplan() = default;
Haushaltsplan::~Haushaltsplan() = default;

void Haushaltsplan::initialisiere(const KAVELO_daten& arbeitsjahr)
{
    speicher_ = std::make_unique<KAVELO_daten>();
    KAVELO_daten& k = *speicher_;
    k.kontovorschau_flag = true;
    Felder_dim::klasse.hole_daten(arbeitsjahr, k, 9);
    // Bookings before the copy's year go to an empty previous year of its own.
    k.voriges_jahr_laden(QString());
    gewaehlte_waehrung = k.haushalts_waehrung;
    daten_waehrung = gewaehlte_waehrung;

    // Today, or the working year's own date while the clock lies before that year.
    letztes_datum = Dienstprogramme::laufendes_datum();
    // Split by integer division: 20250314 gives the year 2025; 20250314 / 100 = 202503, and % 100
    // leaves 3, padded to "03".
    start_jahr = QString::number(letztes_datum / 10000);
    start_monat = QStringLiteral("%1").arg(letztes_datum / 100 % 100, 2, 10, QLatin1Char('0'));

    // This is the highest position, not a count: 14 entries give 13. Positions 0 and 1 are the
    // expense and income totals, real items start at 2.
    anzahl_haushaltsposten = static_cast<int>(k.haushaltn.size()) - 1;
    plan_summen = Plan_summen();
    plan_summen.dimensionieren(anzahl_haushaltsposten);
    daten_geaendert_flag = false;
    // Fills layer 0 from the stored plan lines. The table must have its size and
    // gewaehlte_waehrung its value by now, since lines in another currency are converted into it.
    hole_planungssummen(0, true);
    // Selections from an earlier call would refer to records of the replaced copy.
    datensatz_gewaehltn = {};
    datensatz_gewaehlt_nr = {-1, -1};

    Dienstprogramme::dauerauftraege_haus_ueberpruefen(k, k.haushalts_waehrung);
    // Orders due before this month move on without being booked.
    k.dauer_berechnungs_sperr_flag = true;
    // Day 00 makes a bound below the first of the month: in March 2025 it is 20250300, so an order
    // due on 20250301 is not reached yet.
    k.dauersuch(start_jahr.toInt() * 10000 + start_monat.toInt() * 100);
    // The block has to be lifted again before berechnung_beginnen, whose runs are meant to book
    // the orders.
    k.dauer_berechnungs_sperr_flag = false;
    buchung_geaendert_flag = false;
    berechnet = false;
}

void Haushaltsplan::berechnung_beginnen(bool naechstes_jahr)
{
    // A second run would start from orders already moved on and, for a plan of the next year, from
    // a copy that has already changed year.
    if (berechnet || !speicher_)
        return;
    berechnet = true;
    KAVELO_daten& k = *speicher_;
    const int jahr = start_jahr.toInt();
    int ende = jahr * 10000 + 1231;
    if (naechstes_jahr) {
        // With start year 2025 the period becomes 20260100 to 20261231. The month "00" makes
        // hole_planungssummen start reading at field 0, the year, instead of at a month.
        erstes_datum = (jahr + 1) * 10000 + 100;
        ende = (jahr + 1) * 10000 + 1231;
        start_monat = QStringLiteral("00");
    } else {
        erstes_datum = jahr * 10000 + start_monat.toInt() * 100;
    }
    letztes_datum = ende;
    k.fixe_kosten_flag = true;
    // The numbers are noted before the year change, because it can shift positions;
    // posten_neu_zuordnen needs them to find each item's old row. The totals get 0, as they have
    // no number to follow.
    std::vector<int> nummern;
    for (int p = 0; p <= anzahl_haushaltsposten; ++p)
        nummern.push_back(p >= 2 ? posten_nummer(p) : 0);
    // True just for a plan of the next year. This year's orders must run to 31 December before
    // accounts and household are set up for the new year, so that the opening state contains them.
    if (ende / 10000 > jahr) {
        const QString jahresende = start_jahr + QStringLiteral("1231");
        k.aktuelles_datum_festlegen(jahresende, false);
        k.dauersuch(jahresende.toInt());
        k.richte_konten_fuer_neues_jahr_ein();
        k.richte_haushalt_fuer_neues_jahr_ein();
        // The copy becomes a year of the plan year: none of this year's bookings stays listed,
        // and the next year's bookings count in the month of their own date.
        Felder_dim::als_neues_jahr_einrichten(k, ende / 10000);
    }
    k.aktuelles_datum_festlegen(QString::number(ende), false);
    k.dauersuch(ende);
    // Must precede the reading of the fixed costs, which writes by position and is bounded by
    // anzahl_haushaltsposten; both are brought in line with the copy's items here.
    posten_neu_zuordnen(nummern);
    hole_planungssummen(1, false);
    plan_summen.summen_neu_berechnen(1);
    daten_geaendert_flag = true;
}

Haushaltsplan::Seitenwechsel Haushaltsplan::seite_waehlen(int gewaehlt)
{
    Seitenwechsel w;
    // The computation swaps which page is open: before it the bookings page is refused, after it
    // the standing orders page.
    if (berechnet && gewaehlt == k_seite_dauerauftraege) {
        w.meldung = Haushalts_eingabe_texte::k_txt_dauerauftraege_nicht_bearbeibbar();
    } else if (!berechnet && gewaehlt == k_seite_buchungen) {
        w.meldung = Haushalts_eingabe_texte::k_txt_buchungen_erst_nach_berechnung();
    } else {
        aktives_tabpanel = gewaehlt;
    }
    // After a refusal this is still the previous page, so the window can return to it.
    w.seite = aktives_tabpanel;
    // The flag is consumed here, so one stored booking causes one re-read, however often the page
    // is opened afterwards.
    if (w.seite == k_seite_eingaben && buchung_geaendert_flag) {
        w.summen_neu_lesen = true;
        buchung_geaendert_flag = false;
    }
    return w;
}

std::vector<buchungs_zeiger>& Haushaltsplan::quelle(int seite)
{
    // seite is a booking page (0 or 1), not a window page: passing k_seite_buchungen, which is 1,
    // would select the standing orders.
    return seite == k_buchungen ? speicher_->eingabenn : speicher_->dauerauftraegen;
}

Haushaltsplan::Formular Haushaltsplan::eingabefelder_belegen(int zeile, int seite)
{
    Formular f;
    auto& liste = quelle(seite);
    // An invalid row returns the default form and leaves an earlier selection as it was.
    if (zeile < 0 || zeile >= static_cast<int>(liste.size()) || !liste[static_cast<std::size_t>(zeile)])
        return f;
    const auto satz = liste[static_cast<std::size_t>(zeile)];
    datensatz_gewaehltn[static_cast<std::size_t>(seite)] = satz;
    datensatz_gewaehlt_nr[static_cast<std::size_t>(seite)] = zeile;
    const zerlegter_datensatz z = speicher_->zerlege_datensatz(*satz, 0, QString());
    Datum& d = *Felder_dim::datumf;
    f.datum = d.hex_zu_textdatum(z.feld(F::f_datum));
    f.text = z.feld(F::f_text);
    f.haushaltstyp = speicher_->index_zu_nr(KD::k_haus, z.feld(F::f_haushaltstyp).toInt());
    // Codes below 2 are raised to 2. An empty or unreadable field converts to 0 and thus also
    // becomes 2, while "3" stays 3.
    gewaehlter_untertyp = std::max(2, z.feld(F::f_unter_typ).toInt());
    f.untertyp = gewaehlter_untertyp;
    f.waehrung = z.feld(F::f_waehrung);
    f.betrag = z.feld(F::f_betrag);
    if (seite == k_dauerauftraege) {
        const auto auftrag = Buchungs_formular::auftragsfelder_lesen(z);
        f.letztes_ausfuehrungsdatum = auftrag.letztes_ausfuehrungsdatum;
        f.wiederholung_alle = auftrag.wiederholung_alle;
        f.monate = auftrag.monate;
    }
    return f;
}

void Haushaltsplan::eingabefelder_loeschen(int seite)
{
    datensatz_gewaehltn[static_cast<std::size_t>(seite)].reset();
    datensatz_gewaehlt_nr[static_cast<std::size_t>(seite)] = -1;
}

Haushaltsplan::Aufbau Haushaltsplan::hole_buchungsdaten(int seite, const Formular& f,
                                                        const buchungs_zeiger& alt) const
{
    Aufbau a;
    KAVELO_daten& k = *speicher_;
    // A planned record books onto an item of the copy, never onto a total.
    const int position = f.haushaltstyp > 0 ? k.nr_zu_index(KD::k_haus, f.haushaltstyp) : 0;
    // An item number of 0 gives position 0, so a form without an item ends here as well.
    if (position < 2) {
        a.fehler = QStringLiteral("M006");
        return a;
    }
    Buchungs_formular::Felder felder;
    felder.datum = f.datum;
    felder.haushaltstyp = f.haushaltstyp;
    felder.untertyp = f.untertyp;
    felder.text = f.text;
    felder.betrag = f.betrag;
    felder.waehrung = f.waehrung;
    felder.zinsbuchung = true;
    // Credit or debit as the entry form decides it: by the item's income flag, turned for refunds.
    felder.gutschrift = Buchungs_formular::gutschrift_nach_regel(
        k.haushaltn[static_cast<std::size_t>(position)]->einnahme_posten, f.untertyp == k_rueckbuchung);
    zerlegter_datensatz s = Buchungs_formular::datensatz_fuellen(felder);
    if (seite == k_dauerauftraege &&
        !Buchungs_formular::auftragsfelder_setzen(s, {f.letztes_ausfuehrungsdatum, f.wiederholung_alle, f.monate})) {
        a.fehler = QStringLiteral("M002");
        return a;
    }
    auto satz = alt ? daten_wandlung::index_datum_uebergeben(alt) : neue_buchung();
    a.fehler = daten_wandlung::erstelle_neues_indexdatum(s, *satz, true);
    if (!a.fehler.isEmpty())
        return a;
    if (seite == k_buchungen) {
        // A booking after the plan's end is kept as a standing order: with the end 20251231, the
        // date 20260105 sets the flag and 20251231 does not.
        satz->dauer_auftrags_flag = letztes_datum < satz->datum;
        // Before the plan begins a booking would count in no month of the plan.
        const int beginn = std::max(erstes_datum, k.min_datum);
        if (!satz->dauer_auftrags_flag && satz->datum < beginn) {
            a.fehler = Haushalts_eingabe_texte::k_txt_datum_vor_planbeginn();
            return a;
        }
    }
    a.satz = satz;
    return a;
}

Haushaltsplan::Ablage Haushaltsplan::buchung_bearbeiten(int seite, const Formular& f)
{
    Ablage ergebnis;
    KAVELO_daten& k = *speicher_;
    const auto s = static_cast<std::size_t>(seite);
    const auto alt = datensatz_gewaehltn[s];
    // From here on nr >= 0 means that a chosen record is replaced, -1 that a new one is added.
    int nr = alt ? datensatz_gewaehlt_nr[s] : -1;
    const Aufbau a = hole_buchungsdaten(seite, f, alt);
    if (!a.satz) {
        ergebnis.fehler = a.fehler;
        return ergebnis;
    }
    const auto& neu = a.satz;
    const bool dauer = neu->dauer_auftrags_flag;
    if (seite == k_buchungen) {
        // The old booking is taken back before the new one is entered. Its row is still looked up
        // in eingabenn further down, to place or remove it.
        if (nr >= 0)
            static_cast<void>(k.uebernehme_datensatz(alt, Buchungsmodus::aus_plankopie));
        if (!dauer) {
            static_cast<void>(k.uebernehme_datensatz(neu, Buchungsmodus::in_plankopie));
            if (nr >= 0) {
                // The changed booking keeps the row of the old one.
                const int angehaengt = stelle(k.eingabenn, neu);
                if (angehaengt >= 0) {
                    k.eingabenn.erase(k.eingabenn.begin() + angehaengt);
                    --k.anzahl_eingaben;
                }
                const int platz = stelle(k.eingabenn, alt);
                if (platz >= 0)
                    k.eingabenn[static_cast<std::size_t>(platz)] = neu;
                nr = platz;
            }
        } else if (nr >= 0) {
            // The new date lies past the plan's end, so the booking leaves this list. Setting nr
            // to -1 afterwards keeps the code below from searching for it among the orders.
            const int platz = stelle(k.eingabenn, alt);
            if (platz >= 0) {
                k.eingabenn.erase(k.eingabenn.begin() + platz);
                --k.anzahl_eingaben;
            }
            nr = -1;
        }
        buchung_geaendert_flag = true;
        fixe_kosten_neu_lesen();
    }
    if (dauer) {
        // Reached with nr >= 0 just from the standing orders page; the bookings page has reset nr
        // by now if the record became an order.
        if (nr >= 0) {
            const int platz = stelle(k.dauerauftraegen, alt);
            if (platz >= 0) {
                k.dauerauftraegen.erase(k.dauerauftraegen.begin() + platz);
                --k.anzahl_dauerauftraege;
            }
            k.dauerauftrag_fehler_flag = false;
            nr = -1;
        }
        k.uebernehme_dauerauftrag(neu);
    }
    ergebnis.zeile = nr;
    ergebnis.satz = neu;
    // Without this the next store would replace the same old record again instead of adding a new
    // one.
    eingabefelder_loeschen(seite);
    return ergebnis;
}

int Haushaltsplan::loesche_buchung(int seite)
{
    KAVELO_daten& k = *speicher_;
    const auto s = static_cast<std::size_t>(seite);
    const auto alt = datensatz_gewaehltn[s];
    const int zeile = datensatz_gewaehlt_nr[s];
    if (!alt || zeile < 0)
        return -1;
    if (seite == k_buchungen) {
        static_cast<void>(k.uebernehme_datensatz(alt, Buchungsmodus::aus_plankopie));
        const int platz = stelle(k.eingabenn, alt);
        if (platz >= 0) {
            k.eingabenn.erase(k.eingabenn.begin() + platz);
            --k.anzahl_eingaben;
        }
        // Comes after the booking is taken back, because the fixed costs are read from the copy's
        // month sums.
        fixe_kosten_neu_lesen();
    } else {
        const int platz = stelle(k.dauerauftraegen, alt);
        if (platz >= 0) {
            k.dauerauftraegen.erase(k.dauerauftraegen.begin() + platz);
            --k.anzahl_dauerauftraege;
        }
        k.dauerauftrag_fehler_flag = false;
    }
    eingabefelder_loeschen(seite);
    // The local copy of the row is returned, since clearing the selection has just set the stored
    // one to -1.
    return zeile;
}

std::vector<QStringList> Haushaltsplan::buchungen_anzeigen(int seite)
{
    std::vector<QStringList> zeilen;
    for (const auto& satz : quelle(seite))
        if (satz && satz->datum != 0)
            zeilen.push_back(belege_anzeige_zeile(seite, *satz));
    return zeilen;
}

QStringList Haushaltsplan::belege_anzeige_zeile(int seite, const index_datum& satz)
{
    const zerlegter_datensatz z = speicher_->zerlege_datensatz(satz, 1, QString());
    // A booking row has six cells, an order row eight: repetition and booking number follow the
    // date. The last cell is empty in both.
    QStringList zeile{z.feld(F::f_datum)};
    if (seite == k_dauerauftraege)
        zeile << z.feld(F::f_wiederholung) << z.feld(F::f_buchungsnr);
    zeile << z.feld(F::f_haushaltstyp) << z.feld(F::f_unter_typ) << z.feld(F::f_text) << z.feld(F::f_betrag)
          << QString();
    return zeile;
}

Haushaltsplan::Formularwaehrung Haushaltsplan::waehrung_wechseln(const QString& bisher, const QString& gewaehlt,
                                                                 bool umschalt, const QString& betrag,
                                                                 const QString& datum)
{
    if (gewaehlt == bisher || umschalt)
        return {betrag, bisher, QString()};
    if (betrag.isEmpty())
        return {betrag, gewaehlt, QString()};
    // Date and amount are both checked before converting. A result starting with "M" is an error
    // number; the typed amount and the old currency are then returned unchanged.
    const QString tag = Felder_dim::datumf->datum_zu_hexdatum(false, datum);
    if (tag.startsWith(QLatin1Char('M')))
        return {betrag, bisher, tag};
    const QString geprueft = Dienstprogramme::eingabe_test(betrag, 2);
    if (geprueft.startsWith(QLatin1Char('M')))
        return {betrag, bisher, geprueft};
    return {waehrungsverwaltung::waehrungs_umrechnung_neu(geprueft, bisher, gewaehlt, tag), gewaehlt, QString()};
}

