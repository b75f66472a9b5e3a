#include "core/listings/dienstprogramme_export.h"
#include "core/base/zeichensaetze.h"

#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/importzuordnung_texte.h"
#include "core/import/import_daten.h"
#include "core/import/importformate.h"
#include "core/model/daten_wandlung_konverter.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"

#include <optional>
#include <set>

namespace Dienstprogramme {
namespace {

// A field with every separator character of the run replaced by a blank.
QString ohne_trenner(QString feld, const QString& trenner)
{
    for (QChar zeichen : trenner)
        feld.replace(zeichen, QLatin1Char(' '));
    return feld;
}

} // namespace

Import_daten export_lauf(int format_index)
{
    Import_daten lauf;
    lauf.e_steuerung = Konstanten_definitionen::import_beschreibung.value(format_index);
    Importverarbeitung::import_steuerung_auswerten(QString(), lauf);
    return lauf;
}

std::vector<buchungs_zeiger> export_reihenfolge(const such_ergebnisse& ergebnis)
{
    const auto& gefunden = ergebnis.gefundene_daten;
    std::vector<buchungs_zeiger> buchungen;
    if (ergebnis.zeiger_feld.empty()) {
        for (const auto& buchung : gefunden)
            if (buchung)
                buchungen.push_back(buchung);
        return buchungen;
    }
    for (int index : ergebnis.zeiger_feld) {
        if (index >= 0 && index < static_cast<int>(gefunden.size()) && gefunden[static_cast<std::size_t>(index)])
            buchungen.push_back(gefunden[static_cast<std::size_t>(index)]);
    }
    return buchungen;
}

QString export_satz(const QStringList& felder, const Import_daten& lauf)
{
    const QString trenner = lauf.e_daten_trenner + lauf.e_zeilen_trenner;
    const auto& spalten_felder = lauf.index_zerlegter_datensatz;
    QString satz;
    bool geschrieben = false;
    for (int spalte = 0; spalte <= lauf.anzahl_daten_felder; ++spalte) {
        const int feld = spalte < static_cast<int>(spalten_felder.size())
                             ? spalten_felder[static_cast<std::size_t>(spalte)]
                             : -1;
        if (feld < 0)
            continue;
        if (geschrieben)
            satz += lauf.e_daten_trenner;
        satz += ohne_trenner(felder.value(feld), trenner);
        geschrieben = true;
    }
    return satz + lauf.e_zeilen_trenner;
}

Export_zeilen export_zeilen(const std::vector<buchungs_zeiger>& buchungen, const Import_daten& lauf,
                            const Export_jahr_holen& jahr_holen, const Export_zerlegen& zerlegen)
{
    Export_zeilen ergebnis;
    std::set<int> fehlende;
    std::optional<int> voriges_jahr;
    KAVELO_daten* daten = nullptr;
    for (const auto& buchung : buchungen) {
        if (!buchung)
            continue;
        const int jahr = buchung->datum / 10000;
        if (jahr != voriges_jahr) {
            daten = jahr_holen(jahr);
            voriges_jahr = jahr;
        }
        if (!daten) {
            fehlende.insert(jahr);
            ++ergebnis.ausgelassen;
            continue;
        }
        ergebnis.zeilen << export_satz(zerlegen(*daten, *buchung), lauf);
    }
    ergebnis.fehlende_jahre.assign(fehlende.begin(), fehlende.end());
    return ergebnis;
}

QByteArray export_bytes(const QStringList& zeilen, int computer, int* verloren)
{
    if (verloren)
        *verloren = 0;
    if (computer == zeichensaetze::k_computer_utf8)
        return zeilen.join(QString()).toUtf8();
    const bool ansi = computer == 1;
    QByteArray aus;
    for (const QString& zeile : zeilen) {
        if (verloren && !(ansi ? zeichensaetze::in_windows_ansi(zeile) : zeichensaetze::in_macroman(zeile)))
            ++*verloren;
        if (ansi)
            zeichensaetze::haenge_windows_ansi_an(aus, zeile);
        else if (computer == 2)
            aus += daten_wandlung::asci_mac_zu_atari(zeile);
        else
            zeichensaetze::haenge_macroman_an(aus, zeile);
    }
    return aus;
}

void melde_ersetzte_zeichen(int verloren, qsizetype zeilen)
{
    if (verloren > 0)
        meldungen::meldung(k_txt_export_zeichen_ersetzt().arg(verloren).arg(zeilen));
}

bool export_datei_schreiben(const Export_zeilen& export_daten, const Import_daten& lauf)
{
    if (!export_daten.fehlende_jahre.empty()) {
        QStringList jahre;
        for (int jahr : export_daten.fehlende_jahre)
            jahre << QString::number(jahr);
        meldungen::meldung(k_txt_export_ohne_jahresdaten() + jahre.join(QStringLiteral(", ")));
    }
    const QString pfad = meldungen::dienst().datei_sichern(QString(), QStringLiteral("export.asc"));
    if (pfad.isEmpty())
        return false;
    QString fehler;
    int verloren = 0;
    if (!sicher_ausgeben(pfad, export_bytes(export_daten.zeilen, lauf.computer, &verloren), &fehler)) {
        meldungen::meldung(k_txt_export_nicht_geschrieben() + pfad, fehler);
        return false;
    }
    melde_ersetzte_zeichen(verloren, export_daten.zeilen.size());
    return true;
}

void daten_export(int format_index, int slot)
{
    const such_ergebnisse* ergebnis = Buchungs_bearbeitung::ergebnis(slot);
    if (!ergebnis)
        return;
    // An index the catalogue no longer has, or an empty free format, names no layout.
    if (Importformate::lies(Konstanten_definitionen::import_beschreibung.value(format_index)).felder.empty()) {
        meldungen::meldung(ImportZuordnung_texte::k_txt_kein_format());
        return;
    }
    const Import_daten lauf = export_lauf(format_index);
    const QString waehrung = ergebnis->waehrungs_wahl;
    const Export_zeilen zeilen = export_zeilen(
        export_reihenfolge(*ergebnis), lauf,
        [](int jahr) -> KAVELO_daten* {
            const QString antwort = Buchungs_bearbeitung::lade_buchungsdaten(jahr);
            if (antwort.startsWith(QLatin1Char('M')))
                return nullptr;
            bool ok = false;
            const int position = antwort.toInt(&ok);
            const auto& liste = Felder_dim::haushalts_daten;
            if (!ok || position < 0 || position >= static_cast<int>(liste.size()))
                return nullptr;
            return liste[static_cast<std::size_t>(position)].get();
        },
        [&waehrung](KAVELO_daten& jahr, const index_datum& buchung) {
            return jahr.zerlege_datensatz(buchung, 5, waehrung).datensatz_zerlegt.liste();
        });
    export_datei_schreiben(zeilen, lauf);
}

} // namespace Dienstprogramme
