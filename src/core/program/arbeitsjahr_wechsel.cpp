#include "core/program/arbeitsjahr_wechsel.h"

#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/base/rueckrufe.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/kavelo_daten.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/program/einstellungsjahr.h"
#include "core/program/jahreswechsel.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "core/settings/grunddaten_block.h"

#include <algorithm>

namespace Arbeitsjahr_wechsel {
namespace {

Rueckrufe& zuhoerer()
{
    static Rueckrufe liste;
    return liste;
}

} // namespace

Ergebnis ausfuehren(Schritt schritt, const QString& erklaerung)
{
    auto& liste = Felder_dim::haushalts_daten;
    // Nothing saves automatically between the save and the switch, nor while a failure is said;
    // an end signal's save waits until the step is done.
    Dienstprogramme::Auto_speichern_pause pause;
    const meldungen::Signal_wartet weg;
    try {
        if (schritt.speichern)
            schritt.speichern();
    } catch (const KAVELO_daten::Speicherfehler& f) {
        if (schritt.zuruecknehmen)
            schritt.zuruecknehmen();
        meldungen::meldung(QString::fromUtf8(f.what()), erklaerung);
        return Ergebnis::Nicht_gespeichert;
    }
    // A backup that could not be made is said by the caller after its last write.

    KAVELO_daten* alt = liste.empty() ? nullptr : liste.front().get();
    Hauptfenster_verbindung* fenster = alt ? alt->haupt_window : nullptr;
    const bool mit_fenster = fenster && alt->fenster_flag;
    const bool mit_eingabe = mit_fenster && alt->eingabe_fenster_flag;
    if (alt) {
        alt->haupt_window = nullptr;
        alt->fenster_flag = false;
        alt->eingabe_fenster_flag = false;
    }
    KAVELO_daten* neu = schritt.neu.get();
    // The road switching now holds the settings at the year before where it needs to.
    Einstellungsjahr::aufheben();
    schritt.umschalten(std::move(schritt.neu));

    // Slot 0 holds the new year now: the present-day rule asks it.
    if (schritt.gelesen && neu->gueltiges_jahr == Dienstprogramme::laufendes_jahr())
        neu->als_arbeitsjahr_beginnen();
    // The old year's formats its file lacks go into that file with its next save.
    if (schritt.eigene_grunddaten && Felder_dim::grunddaten_des_neuen_jahres(neu->datei_name + QStringLiteral(".kvd")))
        neu->speicher_flag = true;
    neu->haupt_window = fenster;
    neu->fenster_flag = mit_fenster;
    neu->eingabe_fenster_flag = mit_eingabe;
    if (fenster)
        fenster->setze_speicher(neu);
    neu->buchungsliste_neu_fuellen();
    zuhoerer().ausloesen();
    return Ergebnis::Gewechselt;
}

bool vorjahr_abschliessen(KAVELO_daten& alt, const KAVELO_daten* spaeter)
{
    namespace KD = Konstanten_definitionen;
    if (alt.gueltiges_jahr <= 1900 || alt.laden_fehlgeschlagen)
        return false;
    const std::size_t vorher = alt.index_feld.size();
    alt.aktuelles_datum_festlegen(QString::number(alt.max_datum), false);
    alt.neuer_monatskontostand(alt.letzter_monat, alt.aktueller_monat);
    alt.auftraege_zum_jahresende_buchen(spaeter);
    for (int k = 1; k < static_cast<int>(alt.konton.size()); ++k) {
        if (!alt.konton[static_cast<std::size_t>(k)])
            continue;
        // The year after it takes the interest over into it without moving its dates here.
        const int nr = alt.konton[static_cast<std::size_t>(k)]->nr;
        const int uebernahme =
            static_cast<int>(alt.monat_out_bin(KD::k_konto, k, KD::k_pos_zins_uebernahme_datum, QString()));
        const bool gebucht = std::any_of(alt.index_feld.begin(), alt.index_feld.end(), [&](const buchungs_zeiger& b) {
            return b && b->zinsbuchungsflag > 0 && b->q_konto == nr && b->datum >= uebernahme - 1;
        });
        if (!gebucht)
            alt.zins_uebernahme_ueberpruefen(k, alt.max_datum);
    }
    return alt.index_feld.size() != vorher;
}

void vortrag_uebernehmen(KAVELO_daten& neu, KAVELO_daten* vorjahr)
{
    const Einstellungsjahr::Nachfrage nachfrage(neu);
    namespace T = allgemeine_text_definitionen;
    if (neu.gueltiges_jahr <= 1900)
        return;
    if (!vorjahr && neu.voriges_jahr_laden(QString::number(neu.gueltiges_jahr - 1)))
        vorjahr = neu.voriges_jahr;
    if (!vorjahr)
        return;
    if (vorjahr->gueltiges_jahr == neu.gueltiges_jahr - 1 && vorjahr != &neu) {
        // Its file holds what its end booked before anything is compared; nothing saves meanwhile.
        Dienstprogramme::Auto_speichern_pause pause;
        const meldungen::Signal_wartet weg;
        if (vorjahr_abschliessen(*vorjahr, &neu)) {
            try {
                Felder_dim::als_vorjahr_neben(*vorjahr, neu);
            } catch (const KAVELO_daten::Speicherfehler& f) {
                // Still marked: the next save writes it.
                meldungen::meldung(QString::fromUtf8(f.what()));
            }
            Dienstprogramme::ohne_sicherung_melden(QString());
        }
    }
    std::vector<KAVELO_daten::Vortrag> sicher, unsicher;
    for (KAVELO_daten::Vortrag& v : neu.vortrag_unterschiede(*vorjahr))
        (v.sicher ? sicher : unsicher).push_back(std::move(v));
    const auto zeile = [](const QString& konto, double betrag, const QString& waehrung) {
        return QStringLiteral("%1 %2 %3").arg(konto, Dienstprogramme::betrag_systemform(betrag), waehrung);
    };
    const auto liste = [&zeile](const std::vector<KAVELO_daten::Vortrag>& konten) {
        QStringList zeilen;
        for (const KAVELO_daten::Vortrag& v : konten)
            zeilen << zeile(v.konto, v.betrag, v.waehrung);
        return zeilen.join(QStringLiteral(", "));
    };
    // A depot's value comes from its holdings: its account is never carried.
    const bool mit_depot = std::any_of(neu.konton.begin(), neu.konton.end(), [](const auto& k) {
        return k && k->kontohaus_art >= Konstanten_definitionen::k_typ_invest_konto;
    });
    const QString depots = mit_depot ? T::k_txt_vortrag_ohne_depots() : QString();
    const QString jahr = QString::number(neu.gueltiges_jahr);
    const QString alt = QString::number(vorjahr->gueltiges_jahr);
    // The old year's balances on accounts the year lacks are carried nowhere: named with the first
    // text shown below, or on their own.
    QStringList fehlend;
    for (const KAVELO_daten::Fehlendes_konto& k : neu.vortrag_fehlende_konten(*vorjahr))
        fehlend << zeile(k.konto, k.betrag, k.waehrung);
    const auto fehlende_nennen = [&](meldungen::Dialog& d) {
        if (fehlend.isEmpty())
            return;
        const auto dazu = [](QString& feld, const QString& satz) {
            feld += (feld.isEmpty() ? QString() : QStringLiteral(" ")) + satz;
        };
        dazu(d.text, T::k_txt_vortrag_konten_fehlen().arg(jahr, alt, fehlend.join(QStringLiteral(", "))));
        dazu(d.erklaerung, T::k_txt_vortrag_konten_fehlen_erklaerung().arg(jahr, alt));
        fehlend.clear();
    };
    neu.vortrag_tragen(sicher);
    if (!sicher.empty()) {
        meldungen::Dialog d;
        d.text = T::k_txt_vortrag_angeglichen().arg(jahr, alt, liste(sicher));
        d.erklaerung = depots;
        fehlende_nennen(d);
        meldungen::hinweis(d);
    }
    if (!unsicher.empty()) {
        // The year's file carried bookings of the old year in already: the same may be in both.
        meldungen::Dialog d;
        d.art = meldungen::Dialog::Art::Warnung;
        d.text = T::k_txt_vortrag_unsicher().arg(jahr, alt, liste(unsicher));
        d.erklaerung = (mit_depot ? depots + QLatin1Char(' ') : QString()) +
                       T::k_txt_vortrag_unsicher_erklaerung().arg(alt, jahr);
        fehlende_nennen(d);
        // The default, Escape and nobody to ask: the year stays as its file holds it.
        d.knopf_ok = T::k_txt_vortrag_nicht_uebertragen();
        d.knopf_alternativ = T::k_txt_vortrag_uebertragen();
        if (meldungen::frage(d, meldungen::Antwort::Ok) == meldungen::Antwort::Alternativ &&
            !meldungen::antwortet_niemand())
            neu.vortrag_tragen(unsicher);
    }
    if (!fehlend.isEmpty()) {
        meldungen::Dialog d;
        d.art = meldungen::Dialog::Art::Warnung;
        fehlende_nennen(d);
        meldungen::hinweis(d);
    }
    auftraege_uebernehmen(neu, *vorjahr);
}

void auftraege_uebernehmen(KAVELO_daten& neu, KAVELO_daten& vorjahr)
{
    namespace T = allgemeine_text_definitionen;
    namespace KD = Konstanten_definitionen;
    const std::vector<KAVELO_daten::Auftragsunterschied> unterschiede = neu.auftrags_unterschiede(vorjahr);
    if (unterschiede.empty())
        return;
    // Until the user chooses, every write of the old year keeps its orders.
    vorjahr.auftraege_behalten = true;
    // An account or item by its name in the old year.
    const auto name = [&vorjahr](int typ, int nr) {
        const int position = vorjahr.nr_zu_index(typ, nr);
        const auto& liste = typ == KD::k_konto ? vorjahr.konton : vorjahr.haushaltn;
        const auto* k = position > 0 && position < static_cast<int>(liste.size())
                            ? liste[static_cast<std::size_t>(position)].get()
                            : nullptr;
        return k ? k->namen.value(0) : QString::number(nr);
    };
    QStringList zeilen;
    bool keiner_uebernehmbar = true, einer_nicht = false;
    for (const KAVELO_daten::Auftragsunterschied& u : unterschiede) {
        QString zeile = QStringLiteral("%1 %2 %3").arg(u.alt->e_text.text(),
                                                       Dienstprogramme::betrag_systemform(u.alt->betraege[0]),
                                                       u.alt->waehrung[0]);
        QStringList zusatz;
        if (u.hier)
            zusatz << T::k_txt_auftrag_dort_anders();
        for (const int konto : u.fehlende_konten)
            zusatz << T::k_txt_auftrag_konto_fehlt_dort().arg(name(KD::k_konto, konto));
        if (u.fehlender_posten != 0)
            zusatz << T::k_txt_auftrag_posten_fehlt_dort().arg(name(KD::k_haus, u.fehlender_posten));
        if (!zusatz.isEmpty())
            zeile += QStringLiteral(" (%1)").arg(zusatz.join(QStringLiteral("; ")));
        zeilen << zeile;
        if (u.uebernehmbar())
            keiner_uebernehmbar = false;
        else
            einer_nicht = true;
    }
    const QString jahr = QString::number(neu.gueltiges_jahr);
    const QString alt = QString::number(vorjahr.gueltiges_jahr);
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    d.text = T::k_txt_auftraege_fehlen().arg(jahr, alt, zeilen.join(QStringLiteral(", ")));
    // None can be taken: nothing to choose, and the old year's file keeps them.
    if (keiner_uebernehmbar) {
        d.erklaerung = T::k_txt_auftraege_nicht_uebernehmbar_erklaerung().arg(jahr, alt);
        meldungen::hinweis(d);
        return;
    }
    d.erklaerung = T::k_txt_auftraege_fehlen_erklaerung().arg(jahr, alt);
    if (einer_nicht)
        d.erklaerung += QLatin1Char(' ') + T::k_txt_auftraege_ohne_konto_erklaerung().arg(jahr, alt);
    d.knopf_ok = T::k_txt_auftraege_uebernehmen();
    d.knopf_abbruch = T::k_txt_auftraege_nicht_uebernehmen();
    const bool ja = meldungen::frage(d, meldungen::Antwort::Abbruch) == meldungen::Antwort::Ok;
    // Nobody to ask: the working year stays as its file holds it, and the old year's file keeps
    // the orders, so that none is lost nor comes back unchosen.
    if (meldungen::antwortet_niemand())
        return;
    if (ja)
        neu.auftraege_tragen(unterschiede);
    else
        vorjahr.auftraege_behalten = false;
}

int anmelden(std::function<void()> rueckruf) { return zuhoerer().anmelden(std::move(rueckruf)); }

void abmelden(int nummer) { zuhoerer().abmelden(nummer); }

} // namespace Arbeitsjahr_wechsel
