/*
 * Runs one listing or search and keeps its result: the found bookings, the table rows, the heading
 * and the flags from which the menu state follows. auflistung_ausfuehren and suche_ausfuehren
 * store the user's choice in the members, and mache_auflistung then branches on suche_aktiv_flag
 * and typ_der_auflistung to bookings, sums or car costs. The found bookings live in
 * Buchungs_bearbeitung under an index held by the object. Deleting a row goes back from the table
 * to the stored booking and then redraws the rows from the shortened list.
 */
#include "core/listings/auflistung.h"

#include "core/base/auflistungs_texte.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/accounts/buchungs_aenderung.h"
#include "core/listings/buchungs_zeilen.h"
#include "core/listings/summen_tabellen.h"
#include "core/listings/unterposten_summen.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungsliste_verbindung.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"

namespace Auflistungen {

namespace BB = Buchungs_bearbeitung;
namespace KD = Konstanten_definitionen;

// The amount is tested before anything is written, so a rejected amount returns its error number
// and leaves the previous criteria in place. An empty return means success.
QString such_kriterien_setzen(such_ergebnisse& suche, const Such_eingabe& e)
{
    const QString betrag = e.nach_betrag ? Dienstprogramme::eingabe_test(e.betrag, 2) : QString();
    if (betrag.startsWith(QLatin1Char('M')))
        return betrag;
    suche.such_art = -1000;
    suche.such_typ = e.nach_text ? e.text : QString();
    suche.such_betrag = betrag;
    // The link is 1 only if both criteria are filled and e.und is set. With a text but no amount
    // it is 0, whatever e.und says.
    suche.verknuepfungs_art = !suche.such_typ.isEmpty() && !suche.such_betrag.isEmpty() && e.und ? 1 : 0;
    suche.waehrungs_wahl = e.waehrungs_wahl;
    return QString();
}

// Item sums take precedence over bookings: with daten and postensummen both true, the export uses
// the sum form and the booking display is off. With the first three arguments false, only the
// search remains available.
Menue_zustand menue_zustand(bool daten, bool summen_daten, bool postensummen, bool import_format_frei)
{
    Menue_zustand m;
    m.daten_export = daten || postensummen;
    m.posten_anzeige = daten && !postensummen;
    m.speichern_als = daten || summen_daten;
    m.speichern_75 = daten;
    m.speichern_komplett = daten || summen_daten;
    m.drucken = daten || postensummen;
    m.suchen = true;
    m.export_summenform = postensummen;
    m.export_eintraege = !postensummen && daten;
    m.export_eigenes_format = m.export_eintraege && import_format_frei;
    return m;
}

// The index obtained here is given back in the destructor, so the result must not be used after
// this object is gone.
Auflistungs_lauf::Auflistungs_lauf() : such_index_(BB::fuer_ergebnis_anmelden()) {}

Auflistungs_lauf::~Auflistungs_lauf() { BB::fuer_ergebnis_abmelden(such_index_); }

such_ergebnisse* Auflistungs_lauf::suchergebnis() const { return BB::ergebnis(such_index_); }

QString Auflistungs_lauf::auflistung_ausfuehren(const Auswahl& a)
{
    Beschaeftigt busy(*this);
    const int typ = a.haus_modus ? typ_fuer_haushaltscode(a.art) : typ_fuer_kontozeile(a.art);

    suche_aktiv_flag = false;
    untertyp = -1;
    summen_daten_flag = false;
    Zeitraum z;
    // The period is read into a local, so an invalid one leaves the stored period, currency and
    // listing type as they were.
    const QString fehler = bestimme_datum(a.zeitraum, z, suchergebnis());
    if (!fehler.isEmpty())
        return fehler;
    zeitraum = z;
    zeitraum_art = a.zeitraum.art;
    gewaehltes_jahr = a.zeitraum.gewaehltes_jahr;
    waehrungs_wahl = a.waehrungs_wahl;

    // A choice that maps to no type keeps typ_der_auflistung, and mache_auflistung lists that type
    // again with the new period and currency.
    if (typ != k_kein_typ) {
        typ_der_auflistung = typ;
        auflistungs_art = a.haus_modus ? KD::k_haus : KD::k_konto;
        postensummen_verfuegbar_flag = ist_summen_typ(typ);
        summen_daten_flag = postensummen_verfuegbar_flag;
        switch (typ) {
        case k_haushalts_buchungen:
            haushalts_typ = QStringLiteral("0000");
            txt_auflistungs_typ.clear();
            break;
        case k_posten_buchungen: {
            // Here the tag carries two parts, the household type and a subtype; the sub-item sums
            // below take the tag whole.
            const Posten_tag tag = zerlege_tag(a.posten_tag);
            haushalts_typ = tag.haushalts_typ;
            untertyp = tag.untertyp;
            txt_auflistungs_typ = a.posten_text;
            break;
        }
        case k_unterpostensummen:
            haushalts_typ = a.posten_tag;
            txt_auflistungs_typ = a.posten_text;
            break;
        case k_alle_unterpostensummen:
        case k_postensummen:
        case k_planungssummen: txt_auflistungs_typ.clear(); break;
        case k_autodaten:
            haushalts_typ = a.posten_tag;
            txt_auflistungs_typ = a.posten_text;
            break;
        case k_konto_buchungen:
            konto_typ = a.posten_tag;
            txt_auflistungs_typ = a.posten_text;
            break;
        default: break;
        }
    }
    // These criteria feed the search in buchungen_listen; sum listings get their selection through
    // their own order structures. In account mode the subtype is fixed at -1.
    if (!summen_daten_flag) {
        such_ergebnisse* s = suchergebnis();
        s->such_typ = a.haus_modus ? haushalts_typ : konto_typ;
        s->such_untertyp = a.haus_modus ? untertyp : -1;
    }
    return mache_auflistung();
}

// Collects the members that shape the booking rows. It serves the first fill and later redraws, so
// both give the same layout. During a search the type is k_kein_typ, because typ_der_auflistung
// still holds the last listing.
Buchungs_auftrag Auflistungs_lauf::auftrag() const
{
    Buchungs_auftrag a;
    a.art = zeilen_art_;
    a.typ_der_auflistung = suche_aktiv_flag ? k_kein_typ : typ_der_auflistung;
    a.waehrungs_wahl = waehrungs_wahl;
    a.konto_typ = konto_typ;
    a.haushalts_typ = haushalts_typ;
    a.untertyp = untertyp;
    a.zeitraum_art = zeitraum_art;
    a.end_datum = zeitraum.end_datum;
    a.end_jahr = zeitraum.end_jahr;
    a.gewaehltes_jahr = gewaehltes_jahr;
    return a;
}

// zeilen_art_ must be set first, since auftrag() reads it. The rows are filled even when the
// search reports an error, and that error then takes precedence over one from the rows.
QString Auflistungs_lauf::buchungen_listen(int art)
{
    zeilen_art_ = art;
    const QString such_fehler = BB::daten_suche(such_index_);
    const QString zeilen_fehler = bringe_ins_fenster(*suchergebnis(), auftrag(), tabelle);
    daten_verfuegbar_flag = true;
    return such_fehler.isEmpty() ? zeilen_fehler : such_fehler;
}

QString Auflistungs_lauf::mache_auflistung()
{
    Beschaeftigt busy(*this);
    if (suche_aktiv_flag) {
        // A search shows bookings: they save, print and open as bookings.
        summen_daten_flag = postensummen_verfuegbar_flag = summen_daten_verfuegbar_flag = false;
        return buchungen_listen(-1);
    }
    // Both flags start false and each branch raises its own. Car costs raise neither, which is why
    // their rows never lead to a booking.
    daten_verfuegbar_flag = false;
    summen_daten_verfuegbar_flag = false;
    tabelle.leeren();
    QString fehler;
    such_ergebnisse* s = suchergebnis();
    switch (typ_der_auflistung) {
    case k_alle_buchungen:
        // All bookings are searched with -1 but laid out like account bookings.
        s->such_art = -1;
        fehler = buchungen_listen(KD::k_konto);
        break;
    case k_konto_buchungen:
        s->such_art = KD::k_konto;
        fehler = buchungen_listen(KD::k_konto);
        break;
    case k_haushalts_buchungen:
    case k_posten_buchungen:
        s->such_art = KD::k_haus;
        fehler = buchungen_listen(KD::k_haus);
        break;
    case k_unterpostensummen:
    case k_alle_unterpostensummen: {
        Unterposten_auftrag u;
        // The cast assigns only the period part inherited from Summen_zeitraum; the order's own
        // fields are set afterwards.
        static_cast<Summen_zeitraum&>(u) = summen_zeitraum(zeitraum, waehrungs_wahl);
        u.alle_posten = typ_der_auflistung == k_alle_unterpostensummen;
        u.haushalts_typ = haushalts_typ;
        fehler = unterposten_summen_list(u, tabelle);
        summen_daten_verfuegbar_flag = true;
        break;
    }
    case k_kontosummen:
    case k_postensummen:
    case k_planungssummen:
    case k_bilanzsummen: {
        Summen_auftrag u;
        static_cast<Summen_zeitraum&>(u) = summen_zeitraum(zeitraum, waehrungs_wahl);
        // The order only borrows this pointer; the copy stays owned by the run.
        u.eigene_daten = fixe_kosten_kopie.get();
        if (typ_der_auflistung == k_bilanzsummen)
            fehler = bilanzsummen_list(u, tabelle);
        else
            fehler = summen_list(u, typ_der_auflistung == k_kontosummen ? KD::k_konto : KD::k_haus,
                                 typ_der_auflistung == k_planungssummen ? 13 : 0, tabelle);
        summen_daten_verfuegbar_flag = true;
        break;
    }
    case k_autodaten: fehler = autokosten_listen(); break;
    default: return QString();
    }
    // The heading is built even if fehler is set. A search or an unknown type has returned before
    // this point and leaves heading and title unchanged.
    fenster_ueberschrift =
        ueberschrift(typ_der_auflistung, txt_auflistungs_typ, zeitraum.txt_zeitraum, zeitraum.txt_im_jahr);
    titel = fenster_titel(fenster_ueberschrift);
    return fehler;
}

// Needs the data of the chosen year, also for its household currency when none was selected. The
// calculation fills verbrauchs_daten, which the row listing then reads, so their order matters.
// Rows are written even if the calculation returns an error.
QString Auflistungs_lauf::autokosten_listen()
{
    KAVELO_daten* speicher = jahres_daten(gewaehltes_jahr);
    if (!speicher)
        return KD::fehler_nr_keine_datei();
    Auto_auftrag a;
    a.haushalts_typ = haushalts_typ;
    a.start_datum = zeitraum.start_datum;
    a.end_datum = zeitraum.end_datum;
    a.start_jahr = zeitraum.start_jahr;
    a.end_jahr = zeitraum.end_jahr;
    a.start_monat = zeitraum.start_monat;
    a.waehrung = waehrungs_wahl.isEmpty() ? speicher->haushalts_waehrung : waehrungs_wahl;
    a.fuer_monat = zeitraum_art == Zeitraum_art::fuer_monat;
    a.von_bis = zeitraum_art == Zeitraum_art::von_bis;
    const QString fehler = autodaten_berechnen(a, verbrauchs_daten);
    autoposten_listung(*speicher, a, verbrauchs_daten, tabelle);
    return fehler;
}

// Period and criteria must both pass before the members change. After a wrong amount,
// suche_aktiv_flag and the stored period still describe the listing shown before.
QString Auflistungs_lauf::suche_ausfuehren(const Zeitraum_wahl& wahl, const Such_eingabe& e)
{
    Beschaeftigt busy(*this);
    Zeitraum z;
    QString fehler = bestimme_datum(wahl, z, suchergebnis());
    if (!fehler.isEmpty())
        return fehler;
    fehler = such_kriterien_setzen(*suchergebnis(), e);
    if (!fehler.isEmpty())
        return fehler;
    zeitraum = z;
    zeitraum_art = wahl.art;
    waehrungs_wahl = e.waehrungs_wahl;
    suche_aktiv_flag = true;
    return mache_auflistung();
}

buchungs_zeiger Auflistungs_lauf::lade_einen_datensatz(int zeile) const
{
    // Sums and car-cost rows hold no booking, whatever their cells read.
    if (!daten_verfuegbar_flag)
        return nullptr;
    // The qualifier is needed because the member of the same name hides the free function.
    return Auflistungen::lade_einen_datensatz(*suchergebnis(), tabelle, zeile);
}

// An empty return stands for a completed deletion and also for a row without a booking. The stored
// booking is looked up again by date and number, and its edit_flag decides, not the row's entry.
QString Auflistungs_lauf::loeschen(int zeile)
{
    Beschaeftigt busy(*this);
    const buchungs_zeiger b = lade_einen_datensatz(zeile);
    if (!b)
        return QString();
    const buchungs_zeiger gespeichert = BB::buchungs_nummer_suchen(b->datum, b->datensatz_nummer);
    if (!gespeichert)
        return KD::fehler_nr_posten_nicht_gefunden();
    // A booking held for changing elsewhere would leave the sums twice.
    if (gespeichert->edit_flag)
        return KD::fehler_nr_posten_in_bearbeitung();
    // The date holds the year in front: 20240315 / 10000 gives 2024.
    KAVELO_daten* eigenes_jahr = jahres_daten(gespeichert->datum / 10000);
    if (!eigenes_jahr)
        return KD::fehler_nr_keine_datei();
    const qint64 nummer = gespeichert->datensatz_nummer;
    Buchungs_aenderung::Optionen o;
    o.jahr_der_buchung = eigenes_jahr;
    // The null pointer in place of a new booking requests the deletion. Any outcome other than
    // geloescht returns here, before the list and the table are touched.
    const Buchungs_aenderung::Ergebnis r = Buchungs_aenderung::aenderung_bearbeiten(*eigenes_jahr, gespeichert, nullptr, o);
    if (r.ablage != Buchungs_aenderung::Ablage::geloescht)
        return r.fehler;
    geaenderte_daten_uebernehmen(nullptr, nummer);
    // The other listings of that year follow, also when the year has no main window.
    Felder_dim::auflistungs_aufdatierungs_flag = true;
    Felder_dim::Auflistung_aufdatierungs_jahr = static_cast<int>(b->datum / 10000);
    // The window of the first open year is told, if there is one; dynamic_cast also yields null
    // for a missing window.
    KAVELO_daten* arbeit = Felder_dim::haushalts_daten.empty() ? nullptr : Felder_dim::haushalts_daten[0].get();
    if (auto* liste = arbeit ? dynamic_cast<Buchungsliste_verbindung*>(arbeit->haupt_window) : nullptr)
        liste->auflistung_aufdatieren_starten();
    return QString();
}

// Replaces the booking with this number in the found list, or removes it when neu is null. A
// number that is not in the list changes nothing. The search is not repeated, so a changed booking
// keeps its place even if it no longer meets the criteria.
void Auflistungs_lauf::geaenderte_daten_uebernehmen(const buchungs_zeiger& neu, qint64 nummer)
{
    const int i = BB::suche_buchungs_nr_aus_ergebnis(such_index_, nummer);
    if (i < 0)
        return;
    auto& liste = suchergebnis()->gefundene_daten;
    if (neu)
        liste[static_cast<std::size_t>(i)] = neu;
    else
        liste.erase(liste.begin() + i);
    // While sums or car costs are shown, only the found list changes and the table stays as it is.
    if (!daten_verfuegbar_flag)
        return;
    // Rows follow the found list one to one; the closing row takes the change in.
    bringe_ins_fenster(*suchergebnis(), auftrag(), tabelle);
}

// Reflects the flags of the last run, so it has to be asked again after each listing or search.
Menue_zustand Auflistungs_lauf::menue(bool import_format_frei) const
{
    return menue_zustand(daten_verfuegbar_flag, summen_daten_verfuegbar_flag, postensummen_verfuegbar_flag,
                         import_format_frei);
}

} // namespace Auflistungen
