#include "core/listings/buchungs_zeilen.h"

#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/felder_dim.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/model/zerlegter_datensatz.h"

#include <algorithm>
#include <cmath>

namespace Auflistungen {

namespace KD = Konstanten_definitionen;
using Z = zerlegter_datensatz;

namespace {

bool gleicher_code(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

int hex_nummer(const QString& text) { return text.trimmed().toInt(nullptr, 16); }

} // namespace

KAVELO_daten* jahres_daten(int jahr)
{
    const QString antwort = Buchungs_bearbeitung::lade_buchungsdaten(jahr);
    bool ok = false;
    const int i = antwort.toInt(&ok);
    if (!ok || i < 0 || i >= static_cast<int>(Felder_dim::haushalts_daten.size()))
        return nullptr;
    return Felder_dim::haushalts_daten[static_cast<std::size_t>(i)].get();
}

double betrag_in_waehrung(const index_datum& b, const QString& waehrung)
{
    for (std::size_t i = 0; i < b.betraege.size(); ++i)
        if (gleicher_code(b.waehrung.value(static_cast<int>(i)), waehrung))
            return b.betraege[i];
    const QString datum = b.datum > KD::k_grund_datum ? QString::number(b.datum) : QString();
    return waehrungsverwaltung::waehrungs_umrechnung_double_neu(b.betraege[0], b.waehrung.value(0), waehrung, datum);
}

void buchungs_kopf(Auflistungs_tabelle& t)
{
    t.koepfe() = QStringList{KD::k_txt_datum(),      KD::k_txt_haushaltstyp(), KD::k_txt_untertyp(),
                                  KD::k_txt_quellkonto(), KD::k_txt_zielkonto(),    KD::k_txt_text(),
                                  KD::k_txt_betrag(),     QString()};
    t.ausrichtung = {k_links, k_links, k_links, k_links, k_links, k_links, k_rechts, k_standard};
    t.versteckte_spalten = {k_spalte_nummer};
    t.feste_spalten = 0;
}

QString bringe_ins_fenster(const such_ergebnisse& suche, const Buchungs_auftrag& a, Auflistungs_tabelle& t)
{
    t.leeren();
    buchungs_kopf(t);
    // Names come from the booking's own year.
    t.buchungs_zellen = [waehrung = a.waehrungs_wahl](const index_datum& b) {
        KAVELO_daten* d = jahres_daten(b.datum / 10000);
        if (!d)
            return QStringList(8, QString());
        const zerlegter_datensatz s = d->zerlege_datensatz(b, 6, waehrung);
        const Felderliste& f = s.datensatz_zerlegt;
        QStringList zeile{f.value(Z::f_datum)};
        for (int spalte = 1; spalte <= 6; ++spalte)
            zeile.append(f.value(spalte + 2));
        zeile.append(QString::number(b.datensatz_nummer));
        return zeile;
    };
    QString fehler;
    int buchungs_jahr = 0;
    KAVELO_daten* speicher = nullptr;
    double laufende_summe = 0.0;
    QString summen_waehrung;
    const bool mit_summe = a.typ_der_auflistung == 11;

    for (const auto& b : suche.gefundene_daten) {
        if (!b)
            continue;
        const int y = b->datum / 10000;
        if (y != buchungs_jahr) {
            buchungs_jahr = y;
            speicher = jahres_daten(y);
            if (!speicher)
                fehler = KD::fehler_nr_keine_datei();
        }
        if (!speicher)
            continue;
        t.anhaengen(b);

        if (mit_summe) {
            // What the row shows, with the sign the item's sums give it.
            summen_waehrung = a.waehrungs_wahl.isEmpty() ? speicher->haushalts_waehrung : a.waehrungs_wahl;
            const double betrag = std::abs(betrag_in_waehrung(*b, summen_waehrung));
            const int p = speicher->nr_zu_index(KD::k_haus, b->haushaltstyp);
            const bool einnahme =
                p > 0 && speicher->monat_out(KD::k_haus, p, KD::k_pos_einnahmen, QString()).toInt() >= 1;
            const double wert = einnahme ? betrag : -betrag;
            // Sub-item 3 counts against its item, as in the item's sums.
            laufende_summe += std::clamp(b->unter_typ, 2, 9) == 3 ? -wert : wert;
        }
    }

    const bool zeilen_gezeigt = t.zeilen() > 0;
    if (a.art == KD::k_konto && a.typ_der_auflistung != 0) {
        // The balance of the period's last day, read in that day's year.
        KAVELO_daten* ende = jahres_daten(a.end_jahr);
        if (!ende)
            return KD::fehler_nr_keine_datei();
        const int konto = ende->nr_zu_index(KD::k_konto, hex_nummer(a.konto_typ));
        if (konto < 1)
            return fehler;
        QString d = QString::number(Dienstprogramme::laufendes_datum());
        if (buchungs_jahr == a.gewaehltes_jahr && zeilen_gezeigt) {
            if (a.end_datum.toInt() < d.toInt())
                d = a.end_datum;
        } else {
            d = a.end_datum;
        }
        QString stand =
            ende->aktueller_tages_kontostand(konto, Dienstprogramme::berechne_jul_zinsdatum(a.end_datum.toInt()));
        QString code = ende->monat_out(KD::k_konto, konto, KD::k_pos_kto_waehrung, QString()).trimmed();
        if (!a.waehrungs_wahl.isEmpty() && !gleicher_code(a.waehrungs_wahl, code)) {
            stand = waehrungsverwaltung::waehrungs_umrechnung_neu(stand, code, a.waehrungs_wahl, a.end_datum);
            code = a.waehrungs_wahl;
        }
        QStringList zeile(8, QString());
        zeile[0] = Felder_dim::datumf->hex_zu_textdatum(d);
        zeile[5] = Auflistungs_texte::k_txt_kontostand();
        zeile[6] = betrag_muster(stand.toDouble()) + waehrungsverwaltung::e_waehrung(code);
        t.anhaengen(std::move(zeile));
    } else if (a.art == KD::k_haus && zeilen_gezeigt) {
        KAVELO_daten* ende = jahres_daten(a.end_jahr);
        if (!ende)
            return KD::fehler_nr_keine_datei();
        const int p = ende->nr_zu_index(KD::k_haus, hex_nummer(a.haushalts_typ));
        if (p > 1) {
            const int typ = a.untertyp > 0 ? a.untertyp : KD::k_haus;
            double summe = laufende_summe;
            if (a.zeitraum_art == Zeitraum_art::gesamtes_jahr)
                summe = ende->monat_out_bin(typ, p, 0, a.waehrungs_wahl);
            else if (a.zeitraum_art == Zeitraum_art::fuer_monat)
                summe = ende->monat_out_bin(typ, p, monat_aus_datum(a.end_datum), a.waehrungs_wahl);
            const QString code = a.waehrungs_wahl.isEmpty()
                                     ? (summen_waehrung.isEmpty() ? ende->haushalts_waehrung : summen_waehrung)
                                     : a.waehrungs_wahl;
            QStringList zeile(8, QString());
            zeile[5] = Haushalts_eingabe_texte::k_txt_summe();
            zeile[6] = betrag_muster(summe) + waehrungsverwaltung::e_waehrung(code);
            t.anhaengen(std::move(zeile));
        }
    }
    return fehler;
}

buchungs_zeiger lade_einen_datensatz(const such_ergebnisse& suche, const Auflistungs_tabelle& t,
                                                 int zeile)
{
    const qint64 v = t.zelle(zeile, k_spalte_nummer).toLongLong();
    if (v <= 0)
        return nullptr;
    const auto& liste = suche.gefundene_daten;
    if (zeile >= 0 && zeile < static_cast<int>(liste.size())) {
        const auto& b = liste[static_cast<std::size_t>(zeile)];
        if (b && b->datensatz_nummer == v)
            return b;
    }
    for (const auto& b : liste)
        if (b && b->datensatz_nummer == v)
            return b;
    return nullptr;
}

} // namespace Auflistungen
