// The base-data line "G" of the year file.
#include "core/base/dienstprogramme_datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/daten_wandlung_zustand.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kavelo_daten_intern.h"

#include <algorithm>
#include <exception>

namespace Felder_dim {
bool daten_aender_flag = false;
bool euro_start_flag2 = false;
} // namespace Felder_dim

namespace daten_wandlung {
void zustand_zuruecksetzen() {
    Felder_dim::daten_aender_flag = false;
    Felder_dim::euro_start_flag2 = false;
}
} // namespace daten_wandlung

namespace {

namespace KD = Konstanten_definitionen;
using namespace daten_wandlung::felder;

constexpr int k_letztes_feld = 17;
constexpr int k_letztes_lesefeld = 20;
constexpr int k_fuellschwelle = 255;
constexpr int k_fuelllaenge = 512;
constexpr int k_erstes_gueltiges_jahr = 1990;
constexpr int k_letztes_gueltiges_jahr = 9999;

// Positions and widths of the old fixed-width base record (characters from 1).
constexpr int k_pos_grunddat_lastdate = 2;
constexpr int k_pos_passwort = 18;
constexpr int k_len_passwort_gesamt = 40;
constexpr int k_pos_grunddat_anz_gueltiger_hausposten = 58;
constexpr int k_pos_grunddat_anz_gueltiger_intkonten = 62;
constexpr int k_pos_grunddat_next_nr_hausposten = 82;
constexpr int k_pos_grunddat_next_nr_intkonten = 86;
constexpr int k_pos_grunddat_next_buchnr = 94;
constexpr int k_pos_grunddat_computer = 105;
constexpr int k_pos_grunddat_jahreswert = 120;
constexpr int k_len_datum = 8;
constexpr int k_len_jahr = 4;
constexpr int k_len_bunr = 8;
constexpr int k_len_version = 3;
constexpr int k_len_computer = 3;

// The calendar year, or the working year when the clock lies before it.
int gegenwartsjahr() { return Dienstprogramme::laufendes_jahr(); }

QString hextext(int wert) {
    QString t;
    hex(t, wert);
    return t;
}

QString zahltext(int wert) {
    QString t;
    zahl(t, wert);
    return t;
}

QString sauber(const QString& wert) {
    QString t;
    text(t, wert);
    return t;
}

} // namespace

QString KAVELO_daten::uebernehme_grunddaten() {
    // Always every field: a short line read from a file would otherwise grow by one field a save.
    while (grunddaten.size() <= k_letztes_feld)
        grunddaten.append(QString());
    const int n = k_letztes_feld;
    QString zeile;
    for (int i = 0; i <= n; ++i) {
        QString feld;
        switch (i) {
        case 0:
            feld = QStringLiteral("G");
            break;
        case 1:
            // Never a day before the one the file held.
            feld = hextext(std::max(aktuelles_datum, letztes_datum));
            break;
        case 2:
            feld = zahltext(gueltiges_jahr);
            break;
        case 3:
            feld = hextext(typanz_haus);
            break;
        case 4:
            feld = hextext(typanz_konto);
            break;
        case 5:
            feld = hextext(haus_nummer);
            break;
        case 6:
            feld = hextext(konto_nummer);
            break;
        case 7:
            feld = hextext(naechste_buchungsnr);
            break;
        case 8:
            // The field is written as it will be read.
            feld = sauber(kavelo_daten_intern::haushaltswaehrung_im_grundsatz(haushalts_waehrung));
            break;
        case 9:
            feld = zahltext(Felder_dim::kavelo_30_flag && daten_version < KD::k_daten_version
                                ? KD::k_daten_version
                                : daten_version);
            break;
        case 10:
            feld = daten_von_computer != 0 ? QStringLiteral("PC") : QStringLiteral("MAC");
            break;
        case 11:
            feld = sauber(Felder_dim::passwort_ergebnis);
            break;
        case 16:
            feld = hextext(naechste_aktien_nr);
            break;
        case 17:
            // The reader takes this mark in the present year as data generation 3; the working
            // year's data not yet of it leave the field empty, so the next load finds the
            // generation this one had.
            if (!schreibt_als_arbeitsjahr() || Felder_dim::kavelo_30_flag ||
                daten_version >= KD::k_daten_version)
                feld = QStringLiteral("300");
            break;
        default:
            break;
        }
        zeile += feld;
        zeile += k_tab;
        grunddaten[i] = feld;
    }
    if (zeile.size() < k_fuellschwelle) zeile += QString(k_fuelllaenge - zeile.size(), QLatin1Char(' '));

    // The household's settings, tax texts, booking texts and formats go with the working year.
    if (schreibt_als_arbeitsjahr())
        return daten_wandlung::wandele_inf_daten_out() + KD::k_txt_zeilenumbruch_mac + zeile;
    return zeile;
}

void KAVELO_daten::hole_grunddaten(const QString& zeile) {
    try {
        int n = 0;
        QStringList felder;
        if (!zeile.isEmpty()) {
            const qsizetype nul = zeile.indexOf(QChar(0));
            const QString text = nul >= 0 ? zeile.left(nul) : zeile;
            const QStringList teile = text.split(k_tab);
            n = std::min<int>(k_letztes_lesefeld, static_cast<int>(teile.size()));
            grunddaten.clear();
            for (int i = 0; i <= n; ++i)
                grunddaten.append(i < teile.size() ? teile.at(i) : QString());
        } else {
            n = std::min<int>(k_letztes_lesefeld, static_cast<int>(grunddaten.size()) - 1);
        }

        for (int i = 0; i <= n; ++i) {
            const QString feld = i < grunddaten.size() ? grunddaten.at(i) : QString();
            switch (i) {
            case 1:
                letztes_datum = hexzahl(feld);
                break;
            case 2: {
                int jahr = ganzzahl(feld);
                // A year beyond four digits is no year (and would overflow the dates below).
                if (jahr < k_erstes_gueltiges_jahr || jahr > k_letztes_gueltiges_jahr)
                    jahr = ganzzahl(QStringView(datei_name).right(4));
                gueltiges_jahr = jahr;
                min_datum = jahr * 10000;
                max_datum = min_datum + 1231;
                letztes_datum = std::min(max_datum, letztes_datum);
                letzter_monat = (letztes_datum / 100) % 100;
                if (letzter_monat == 12) aktueller_monat = 12;
                break;
            }
            case 3:
                typanz_haus = hexzahl(feld);
                break;
            case 4:
                typanz_konto = hexzahl(feld);
                break;
            case 5:
                haus_nummer = hexzahl(feld);
                break;
            case 6:
                konto_nummer = hexzahl(feld);
                break;
            case 7:
                naechste_buchungsnr = hexzahl(feld);
                break;
            case 8:
                if (feld.size() == 3)
                    haushalts_waehrung = feld;
                else if (feld == QLatin1String("0"))
                    haushalts_waehrung = Felder_dim::e_landes_waehrung;
                else
                    haushalts_waehrung = Felder_dim::e_ex_eurowaehrung;
                break;
            case 9:
                daten_version = ganzzahl(feld);
                if (daten_version < KD::k_daten_version) Felder_dim::daten_aender_flag = true;
                break;
            case 10:
                if (feld == QLatin1String("MAC"))
                    daten_von_computer = 0;
                else if (feld == QLatin1String("WIN"))
                    daten_von_computer = 1;
                break;
            case 16:
                naechste_aktien_nr = hexzahl(feld);
                break;
            case 17:
                if (gueltiges_jahr == gegenwartsjahr() &&
                    (ganzzahl(feld) > 299 || daten_version > KD::k_daten_version - 1))
                    Felder_dim::kavelo_30_flag = true;
                break;
            default:
                break;
            }
        }

        // A line too short for the currency reads as one with an empty currency field.
        if (n < 8) haushalts_waehrung = Felder_dim::e_ex_eurowaehrung;
        letztes_jul_datum = Dienstprogramme::berechne_jul_zinsdatum(letztes_datum);
        if (gueltiges_jahr < gegenwartsjahr()) {
            aktuelles_jul_datum = 360;
            aktuelles_datum = max_datum;
            aktueller_monat = 12;
        }
        index_erstellen(KD::k_haus);
        index_erstellen(KD::k_konto);
    } catch (const std::exception&) {
        meldungen::meldung(KAVELO_daten_texte::k_txt_probleme_grunddaten());
    }
}

void KAVELO_daten::wandele_grunddaten() {
    const QString& satz = grunddaten_satz;
    auto zeichen = [&satz](int position, int laenge) { return satz.mid(position - 1, laenge); };

    grunddaten.clear();
    grunddaten << QStringLiteral("G") << zeichen(k_pos_grunddat_lastdate, k_len_datum)
               << zeichen(k_pos_grunddat_jahreswert, k_len_jahr)
               << zeichen(k_pos_grunddat_anz_gueltiger_hausposten, KD::k_len_typ)
               << zeichen(k_pos_grunddat_anz_gueltiger_intkonten, KD::k_len_typ)
               << zeichen(k_pos_grunddat_next_nr_hausposten, KD::k_len_typ)
               << zeichen(k_pos_grunddat_next_nr_intkonten, KD::k_len_typ)
               << zeichen(k_pos_grunddat_next_buchnr, k_len_bunr);

    // The old form's "0" names the former national currency, the base-data line's "0" the home currency.
    if (!KD::euro_flag)
        grunddaten << Felder_dim::e_landes_waehrung;
    else if (zeichen(KD::k_pos_grunddat_haushalts_waehrung, KD::k_len_waehrung) == QLatin1String("0"))
        grunddaten << Felder_dim::e_ex_eurowaehrung;
    else
        grunddaten << Felder_dim::e_landes_waehrung;

    grunddaten << zeichen(KD::k_pos_grunddat_version, k_len_version);
    const QString computer = zeichen(k_pos_grunddat_computer, k_len_computer);
    grunddaten << computer;
    daten_von_computer = computer == QLatin1String("MAC") ? 0 : 1;
    grunddaten << zeichen(k_pos_passwort, k_len_passwort_gesamt);
    for (int i = 0; i < 5; ++i)
        grunddaten << QString();
}
