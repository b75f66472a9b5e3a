/*
 * Chooses the road on which the program starts, from the settings file down to the working year's
 * data file. checke_datei reads the settings lines into the shared inf_daten and passes them to
 * einstellungen_auswerten, which names the year file and has hole_grunddaten read its head. When
 * that file is missing, hole_grunddaten may call back into checke_daten_datei, which asks the user
 * and can change folder, year and file name before the read goes on. Results travel mostly through
 * program-wide variables such as neuer_start, inf_daten and grunddatei_name, so the order of the
 * assignments matters. If a later year's file is refused afterwards, ausweichjahr and
 * ausweichjahr_nehmen step back towards the settings' year.
 */
#include "core/settings/startpruefung.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/settings/alte_einstellungen.h"
#include "core/base/datum.h"
#include "core/settings/einstellungen_datei.h"
#include "core/base/felder_dim.h"
#include "core/settings/grunddaten_block.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten.h"
#include "core/base/start_window_texte.h"
#include "core/settings/daten_wandlung_grunddaten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Felder_dim {

bool lade_timer_aus = false;
bool programm_ende_verlangt = false;
QString uebergangenes_jahr;
QStringList uebergangene_dateien;

void startpruefung_zuruecksetzen() {
    lade_timer_aus = false;
    programm_ende_verlangt = false;
    uebergangenes_jahr.clear();
    uebergangene_dateien.clear();
}

namespace {

namespace K = Konstanten_definitionen;

const QString k_kvd = QStringLiteral(".kvd");

// Turns a missing date object into an exception instead of a null access.
Datum& datum() {
    if (!datumf) throw std::logic_error("date object missing");
    return *datumf;
}

// Lines are addressed by fixed index, so the list must have its full length before any
// inf_daten[i]. Existing lines keep their content and a longer list is not cut.
void sichere_inf_zeilen() {
    while (inf_daten.size() < k_anzahl_inf_zeilen) inf_daten.append(QString());
}

// Preparation of a first start.
bool erster_start() {
    sichere_inf_zeilen();
    inf_daten[0] = QStringLiteral("JAHR:") + datum().aktuelles_jahr();
    daten_wandlung::erstes_datum_setzen(datum().ak_datum(true).toInt());
    const QString ordner = standard_datenordner();
    neuer_start = true;
    inf_daten[1] = QStringLiteral("PFAD:") + ordner;
    // While this flag is set, checke_daten_datei does not offer the previous year's file.
    keine_inf_daten_flag = true;
    return true;
}

// Reads the settings file into inf_daten; the lines of a newer version, in the table and behind
// it, and its version are kept for the next write.
void lies_inf_datei(QFile& datei) {
    QStringDecoder mac_roman(K::k_encoding);
    const QStringList zeilen = zerlege_in_zeilen(mac_roman.decode(datei.readAll()));
    datei.close();
    sichere_inf_zeilen();
    inf_datei_zeilen = 0;
    // A file with fewer lines than the table overwrites only the lines it has; the others keep
    // what inf_daten held.
    for (qsizetype i = 0; i < zeilen.size() && i < k_anzahl_inf_zeilen; ++i) {
        inf_daten[i] = zeilen.at(i);
        if (!zeilen.at(i).isEmpty()) inf_datei_zeilen = static_cast<int>(i) + 1;
    }
    inf_weitere_zeilen = zeilen.mid(k_anzahl_inf_zeilen);
    const QString version = zeilen.value(10);
    inf_datei_version = version.startsWith(QLatin1String("INFDATENVERSION:"), Qt::CaseInsensitive)
                            ? fuehrende_zahl(daten_wandlung::trenne_inf_daten(version))
                            : 0;
}

// A settings file that is there but cannot be taken: a first start would replace it and the
// data folder and password it names, so the user is told and the program ends.
bool unlesbare_einstellungen(const QString& pfad, const QString& grund) {
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Stop;
    d.text = start_window_texte::k_txt_einstellungen_unlesbar().arg(pfad);
    d.erklaerung = start_window_texte::k_txt_einstellungen_unlesbar_erklaerung();
    // The technical reason goes into the error protocol.
    e_protokoll.append(QStringLiteral("start: %1: %2").arg(pfad, grund));
    meldungen::hinweis(d);
    programm_ende_verlangt = true;
    // False keeps the caller off the first-start road; the end of the program is signalled by the
    // flag alone.
    return false;
}

bool einstellungen_auswerten() {
    werte_inf_daten_aus();
    const QString& zeile1 = inf_daten.at(1);
    const bool mit_namen = zeile1.startsWith(QLatin1String("PFAD"));
    const QString ordner = mit_namen ? daten_wandlung::trenne_inf_daten(zeile1) : zeile1;
    QString jahr = mit_namen ? daten_wandlung::trenne_inf_daten(inf_daten.at(0)) : inf_daten.at(0);
    // A data folder that moved on under other settings: its latest year is the working year,
    // never the settings' older one.
    QString aeltere_datei;
    const int neuestes = neuestes_datenjahr(ordner);
    // datendatei_name gives an empty text for an empty folder or a year without four digits, so
    // the comparison runs only on a usable year. Example: settings year 2022 and a newest file of
    // 2024 make 2024 the working year, uebergangenes_jahr "2022" and aeltere_datei the file of
    // 2022. An empty folder gives 0 and changes nothing.
    if (mit_namen && !datendatei_name(ordner, jahr, k_kvd).isEmpty() && neuestes > jahr.toInt()) {
        aeltere_datei = datendatei_name(ordner, jahr, k_kvd);
        uebergangenes_jahr = jahr;
        jahr = QString::number(neuestes);
        bearbeitetes_jahr = jahr;
        // Written with the settings at the end of the start.
        inf_daten[0] = QStringLiteral("JAHR:") + jahr;
    }
    // Files of later years that hold no year are passed over; the start says so once (the
    // clock's year is the year change's, which asks before it writes over such a file).
    if (mit_namen && !datendatei_name(ordner, jahr, k_kvd).isEmpty())
        uebergangene_dateien = leere_datenjahre_nach(ordner, std::max(jahr.toInt(), datum().jahr()));
    // Must be set before hole_grunddaten, which takes the file to read from this variable. A
    // non-empty aeltere_datei also keeps it from asking about a missing file.
    K::grunddatei_name = datendatei_name(ordner, jahr, k_kvd);
    neuer_start = hole_grunddaten(aeltere_datei);
    return neuer_start;
}

} // namespace

// Example: settings year 2021, files of 2021, 2023 and 2024, and 2024 refused: the result is 2023;
// without the file of 2023 it is 2021.
int ausweichjahr() {
    return jahr_vor_abgelehntem(grunddatei_pfad, bearbeitetes_jahr.toInt(), uebergangenes_jahr.toInt());
}

bool ausweichjahr_nehmen(int jahr) {
    if (uebergangenes_jahr.isEmpty() || jahr < uebergangenes_jahr.toInt()) return false;
    const QString einstellungsjahr = uebergangenes_jahr;
    const bool spaeter = jahr > einstellungsjahr.toInt();
    // Back at the settings' year there is nothing left to fall back to: the cleared text makes the
    // next call return false at once. For a year still later than it, the text stays, so another
    // refusal can step back further.
    if (!spaeter) uebergangenes_jahr.clear();
    bearbeitetes_jahr = QString::number(jahr);
    sichere_inf_zeilen();
    inf_daten[0] = QStringLiteral("JAHR:") + bearbeitetes_jahr;
    K::grunddatei_name = datendatei_name(grunddatei_pfad, bearbeitetes_jahr, k_kvd);
    // The list depends on the working year and is built anew. With year 2023 and the clock in
    // 2025, only empty files from 2026 on are listed.
    uebergangene_dateien = leere_datenjahre_nach(grunddatei_pfad, std::max(jahr, datum().jahr()));
    // For a later year the settings' year file goes along, so its formats can join and no
    // missing-file question comes up. For the settings' year itself the argument is empty, and
    // that question may be asked.
    neuer_start = hole_grunddaten(spaeter ? datendatei_name(grunddatei_pfad, einstellungsjahr, k_kvd) : QString());
    return !neuer_start && !programm_ende_verlangt;
}

QString standard_datenordner() {
    QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dokumente.isEmpty()) dokumente = QDir::homePath();
    return mit_trenner(dokumente) + QStringLiteral("Kavelo/");
}

bool checke_datei() {
    // Declared outside the try so that the handlers can see whether a settings file exists: if it
    // does, a failure stops the program; if not, it leads to a first start.
    QString pfad;
    try {
        pfad = checke_inf_pfad();
        if (pfad.isEmpty()) {
            // No Preferences folder at all.
            wandel_daten_flag = checke_alte_preferences();
            return wandel_daten_flag ? true : erster_start();
        }
        // Copies of an interrupted settings save hold the password's hash.
        Dienstprogramme::entferne_reste_von(pfad);
        // Exports and saved texts a killed run left half written hold the data too.
        Dienstprogramme::entferne_reste_offener_ausgaben();
        QFile datei(pfad);
        // A failed open has two meanings: the file is there but unreadable, which stops the start,
        // or there is none, which leads on to the search for old preferences.
        if (!datei.open(QIODevice::ReadOnly) && datei.exists())
            return unlesbare_einstellungen(pfad, datei.errorString());
        if (!datei.isOpen()) {
            falscher_windows_inf_pfad.clear();
            wandel_daten_flag = checke_alte_preferences();
            neuer_start = !wandel_daten_flag;
        } else {
            lies_inf_datei(datei);
        }
        // Old preferences found: inf_daten was not filled from a file, so it must not be
        // evaluated.
        if (!neuer_start && wandel_daten_flag) return false;
        if (!neuer_start) return einstellungen_auswerten();
        return erster_start();
    } catch (const std::exception& e) {
        if (!pfad.isEmpty() && QFileInfo::exists(pfad)) return unlesbare_einstellungen(pfad, QString::fromUtf8(e.what()));
        return erster_start();
    } catch (...) {
        if (!pfad.isEmpty() && QFileInfo::exists(pfad)) return unlesbare_einstellungen(pfad, QString());
        return erster_start();
    }
}

} // namespace Felder_dim

namespace Dienstprogramme {
namespace {

// A folder of that name does not count, and the file needs at least 51 bytes.
bool datei_vorhanden(const QString& name) {
    if (name.isEmpty()) return false;
    const QFileInfo info(name);
    return info.isFile() && info.size() > 50;
}

} // namespace

// Called by hole_grunddaten. After false it opens the file that grunddatei_name names by then, and
// saves the settings after reading the block if inf_daten_schreiben is true. After true it reads
// nothing and saves nothing.
bool checke_daten_datei(bool& inf_daten_schreiben) {
    namespace F = Felder_dim;
    namespace K = Konstanten_definitionen;
    namespace A = allgemeine_text_definitionen;

    meldungen::Dialog dialog;
    dialog.art = meldungen::Dialog::Art::Warnung;
    F::lade_timer_aus = true;
    if (!F::datumf) throw std::logic_error("date object missing");

    if (!F::keine_inf_daten_flag) {
        // Counted from the clock, not from the settings' year, and padded to the four digits that
        // datendatei_name demands.
        const QString vorjahr = QStringLiteral("%1").arg(F::datumf->jahr() - 1, 4, 10, QLatin1Char('0'));
        const QString name = F::datendatei_name(F::grunddatei_pfad, vorjahr, QStringLiteral(".kvd"));
        if (datei_vorhanden(name)) {
            dialog.text = A::k_txt_vorjahresdaten_gefunden();
            dialog.knopf_ok = A::k_txt_jahreswechsel_starten();
            dialog.knopf_abbruch = A::k_txt_weiter();
            if (meldungen::frage(dialog, meldungen::Antwort::Abbruch) == meldungen::Antwort::Ok) {
                K::grunddatei_name = name;
                F::bearbeitetes_jahr = vorjahr;
                F::neuer_start = false;
                // Only bearbeitetes_jahr and the file name change here; the settings lines stay as
                // they are, so there is nothing to write.
                inf_daten_schreiben = false;
                return false;
            }
        }
    }

    // The same dialog object now serves the folder question; the third button is set only here, so
    // the question about the previous year has two.
    dialog.text = A::k_txt_falscher_pfad();
    dialog.knopf_ok = A::k_txt_Pfad_waehlen();
    dialog.knopf_abbruch = Menuekonstanten::k_men_quit();
    dialog.knopf_alternativ = start_window_texte::k_txt_Programmstart();
    while (F::inf_daten.size() < F::k_anzahl_inf_zeilen) F::inf_daten.append(QString());
    // Only a return ends the loop. A break leaves just the switch, so a cancelled folder choice, a
    // folder the settings cannot store or one without the year's file brings the question back.
    for (;;) {
        switch (meldungen::frage(dialog, meldungen::Antwort::Abbruch)) {
        case meldungen::Antwort::Ok: {
            const QString gewaehlt = meldungen::dienst().ordner_waehlen(A::k_txt_Pfad_waehlen(), F::grunddatei_pfad);
            if (gewaehlt.isEmpty()) break;
            const QString ordner = F::mit_trenner(QDir(gewaehlt).absolutePath());
            if (!F::datenordner_speicherbar(ordner)) break;
            // The chosen folder stays in force even when the year's file is not in it, and the
            // next folder choice gets it as its argument. Example: "JAHR:2024" and the folder
            // /Daten/ give /Daten/KAVELO2024.kvd.
            F::inf_daten[1] = QStringLiteral("PFAD:") + ordner;
            F::grunddatei_pfad = ordner;
            K::grunddatei_name = F::datendatei_name(ordner, daten_wandlung::trenne_inf_daten(F::inf_daten.at(0)),
                                                    QStringLiteral(".kvd"));
            F::neuer_start = false;
            if (datei_vorhanden(K::grunddatei_name)) {
                inf_daten_schreiben = true;
                return false;
            }
            break;
        }
        case meldungen::Antwort::Alternativ: {
            // The program's own folder is not writable on this system: its data folder instead.
            QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
            if (ordner.isEmpty()) ordner = F::standard_datenordner();
            // Checked with the '/' added, as the path is stored, and before any setting changes,
            // so a refused folder leaves year and path untouched.
            if (!F::datenordner_speicherbar(F::mit_trenner(ordner))) break;
            F::inf_daten[0] = QStringLiteral("JAHR:") + F::datumf->aktuelles_jahr();
            daten_wandlung::erstes_datum_setzen(F::datumf->ak_datum(true).toInt());
            F::grunddatei_pfad = F::mit_trenner(ordner);
            F::inf_daten[1] = QStringLiteral("PFAD:") + F::grunddatei_pfad;
            F::neuer_start = true;
            F::keine_inf_daten_flag = false;
            return true;
        }
        case meldungen::Antwort::Abbruch:
            F::programm_ende_verlangt = true;
            return true;
        }
    }
}

} // namespace Dienstprogramme
