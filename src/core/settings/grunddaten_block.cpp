#include "core/settings/grunddaten_block.h"

#include "core/settings/einstellungen_datei.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/zeichensaetze.h"
#include "core/settings/startpruefung.h"
#include "core/settings/daten_wandlung_grunddaten.h"

#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace Felder_dim {
namespace {

namespace K = Konstanten_definitionen;

constexpr int k_kopfzeilen = 6;
constexpr qint64 k_min_dateigroesse = 50;
constexpr qint64 k_lesestueck = 64 * 1024;
const QChar k_tab(9);
const QChar k_bs(8);

// The first lines of the file, split at CR (an LF after a CR is dropped).
QByteArrayList lies_kopfzeilen(QFile& datei) {
    QByteArray kopf;
    while (!datei.atEnd() && kopf.count('\r') < k_kopfzeilen) {
        const QByteArray stueck = datei.read(k_lesestueck);
        if (stueck.isEmpty()) break;
        kopf += stueck;
    }
    QByteArrayList zeilen = kopf.split('\r');
    if (zeilen.size() > k_kopfzeilen) zeilen.erase(zeilen.begin() + k_kopfzeilen, zeilen.end());
    for (QByteArray& zeile : zeilen)
        if (zeile.startsWith('\n')) zeile.remove(0, 1);
    return zeilen;
}

void lies_steuer_texte(const QString& zeile) {
    if (zeile.size() <= 18) return;
    const QStringList felder = zeile.split(k_tab);
    steuer_texte = QStringList{QString()};
    for (int k = 1; k < k_anzahl_steuer_texte; ++k) steuer_texte.append(felder.value(k));
}

void lies_vorgefertigte_texte(const QString& zeile) {
    if (zeile.size() <= 2) return;
    const QStringList felder = zeile.split(k_tab);
    vorgefertigte_eingabe_texte.clear();
    for (qsizetype k = 1; k < felder.size() && !felder.at(k).isEmpty(); ++k)
        vorgefertigte_eingabe_texte.append(felder.at(k));
}

// The user formats of a line "F".
QStringList formate_aus(const QString& zeile) {
    QStringList formate;
    if (zeile.size() <= 2) return formate;
    const QStringList felder = zeile.split(k_bs);
    for (qsizetype k = 1; k < felder.size(); ++k)
        if (!felder.at(k).isEmpty()) formate.append(felder.at(k));
    return formate;
}

// The user formats of the catalogue.
QStringList eigene_formate() {
    return K::import_beschreibung.mid(std::max(1, K::start_freie_importbeschreibung));
}

// The formats of an older year whose names no user format of the catalogue has join it; true
// when one did.
bool aeltere_formate_dazu(const QStringList& aeltere) {
    const auto name = [](const QString& format) { return format.section(k_tab, 0, 0); };
    QStringList namen;
    for (const QString& format : eigene_formate()) namen << name(format);
    bool dazu = false;
    for (const QString& format : aeltere) {
        if (namen.contains(name(format))) continue;
        K::import_beschreibung.append(format);
        namen << name(format);
        dazu = true;
    }
    return dazu;
}

// What a block read changed, as it was before, until the loader has taken or refused its file.
struct Stand_vorher {
    QString datei; // empty: no block waits for its file
    QStringList inf_daten, steuer_texte, vorgefertigte_texte, fenster;
    bool inf_daten_vorhanden = false;
};
Stand_vorher vorher;

// The block's lines; the settings record only with mit_satz.
void lies_block(QFile& datei, bool mit_satz = true) {
    const QByteArrayList zeilen = lies_kopfzeilen(datei);
    datei.close();

    // The same encoding as the year file loader takes.
    const zeichensaetze::Dateikodierung kodierung = zeichensaetze::jahresdatei_kodierung(zeilen.join('\r'));
    for (const QByteArray& roh : zeilen) {
        const QString zeile = zeichensaetze::dekodiere(kodierung, roh);
        const QString art = zeile.section(k_tab, 0, 0);
        if (art == QLatin1String("I") && mit_satz)
            daten_wandlung::wandele_inf_daten_in(zeile);
        else if (art == QLatin1String("S"))
            lies_steuer_texte(zeile);
        else if (art == QLatin1String("P"))
            lies_vorgefertigte_texte(zeile);
        else if (art == QLatin1String("F"))
            K::import_beschreibung.append(formate_aus(zeile));
    }
}

// The formats of a year file's block; none when it cannot be read.
QStringList formate_der_datei(const QString& pfad) {
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly)) return {};
    const QByteArrayList zeilen = lies_kopfzeilen(datei);
    const zeichensaetze::Dateikodierung kodierung = zeichensaetze::jahresdatei_kodierung(zeilen.join('\r'));
    for (const QByteArray& roh : zeilen) {
        const QString zeile = zeichensaetze::dekodiere(kodierung, roh);
        if (zeile.section(k_tab, 0, 0) == QLatin1String("F")) return formate_aus(zeile);
    }
    return {};
}

// No file, or one too short to hold a year's data.
bool fehlt() {
    const QFileInfo info(K::grunddatei_name);
    return K::grunddatei_name.isEmpty() || !info.exists() || info.size() < k_min_dateigroesse;
}

} // namespace

bool hole_grunddaten(const QString& aeltere_datei) {
    try {
        // No user format of a former data folder stays, whether or not this block has an "F" line.
        K::import_formate(true);
        const bool neueres_jahr = !aeltere_datei.isEmpty();
        bool einstellungen_geaendert = false;
        if (fehlt() && !neuer_start && !neueres_jahr &&
            Dienstprogramme::checke_daten_datei(einstellungen_geaendert))
            return true;

        // The check may have named another file; one that is still missing cannot be read. A
        // newer year's file that is there is the year's load's to refuse.
        QFile datei(K::grunddatei_name);
        if (fehlt() || !datei.open(QIODevice::ReadOnly)) return !(neueres_jahr && QFileInfo::exists(K::grunddatei_name));
        vorher = {K::grunddatei_name, inf_daten, steuer_texte, vorgefertigte_eingabe_texte, fenster_grunddaten,
                  inf_daten_vorhanden_flag};
        lies_block(datei);
        if (neueres_jahr) aeltere_formate_dazu(formate_der_datei(aeltere_datei));

        K::initialisiere_export_menue();
        if (einstellungen_geaendert) speichere_inf_daten();
        return false;
    } catch (...) {
        return true;
    }
}

bool grunddaten_datei_geladen(const QString& datei, bool abgelehnt) {
    if (vorher.datei.isEmpty() || QFileInfo(vorher.datei) != QFileInfo(datei)) return false;
    const Stand_vorher stand = std::exchange(vorher, Stand_vorher{});
    if (!abgelehnt) return false;
    // The settings record of a reload replaced the settings lines: they are taken back whole.
    if (inf_daten != stand.inf_daten) {
        inf_daten = stand.inf_daten;
        werte_inf_daten_aus();
    }
    inf_daten_vorhanden_flag = stand.inf_daten_vorhanden;
    steuer_texte = stand.steuer_texte;
    vorgefertigte_eingabe_texte = stand.vorgefertigte_texte;
    fenster_grunddaten = stand.fenster;
    K::import_formate(true);
    K::initialisiere_export_menue();
    return true;
}

void grunddaten_zuruecksetzen() { vorher = {}; }

bool grunddaten_des_neuen_jahres(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QStringList aeltere = eigene_formate();
    K::import_formate(true);
    lies_block(f, false);
    const bool dazu = aeltere_formate_dazu(aeltere);
    K::initialisiere_export_menue();
    return dazu;
}

void lies_grunddaten(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return;
    lies_block(f);
    K::initialisiere_export_menue();
}

} // namespace Felder_dim
