/*
 * Turns the settings lines in inf_daten, each KEY:value, into the program's global variables and
 * writes them back to the preferences file. werte_inf_daten_aus converts the oldest layout first,
 * then interprets line by line up to ENDE; records from a data file take the same path.
 * checke_inf_pfad has to set inf_pfad before speichere_inf_daten can write. inf_speicher_flag
 * marks unsaved changes until a save succeeds. Further functions find the year data files and test
 * whether a text survives the file's encoding.
 */
#include "core/settings/einstellungen_datei.h"

#include "core/settings/alte_einstellungen.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "core/settings/druckereinstellungen.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/einstellungs_dialog_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/meldungen.h"
#include "core/base/transl.h"
#include "core/settings/verschluesselung.h"
#include "core/settings/daten_wandlung_grunddaten.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <map>

namespace Felder_dim {
namespace {

namespace K = Konstanten_definitionen;

// Line numbers of the settings the reader and the writer touch by number.
enum Zeile {
    // Positions in inf_daten, which are also the line positions in the preferences file. The
    // interpreter finds lines by key, but the version upgrade and the writer rely on these
    // numbers.
    z_pfad = 1,
    z_drucker = 2,
    z_fensterpositionen = 9,
    z_infdatenversion = 10,
    z_landeswaehrung = 16,
    z_abfrage = 17,
    z_ex_eurowaehrung = 19,
    z_erstes_datum = 22,
    z_vorzeichen = 23,
    z_autodaten_anzeige = 24,
    z_autodaten_eingabe = 25,
    z_fehler_protokoll = 26,
    z_kavelo_version = 27,
    z_spare = 28,
    z_ende = 29,
};
constexpr int k_immer_geschrieben = 25; // lines 0-25 are written also when empty
constexpr int k_aktuelle_version = 104;

void sichere_inf_zeilen() {
    while (inf_daten.size() < k_anzahl_inf_zeilen) inf_daten.append(QString());
}

bool ist(const QString& schluessel, const char* name) {
    return schluessel.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

void setze_linien(int wahl) {
    // The choice joins two settings of 1 or 2: senkrechte_linien is 1 + wahl / 2 and
    // wagrechte_linien 1 + wahl % 2, so 2 gives 2 and 1. Another value is stored but leaves both
    // as they were.
    linien_darstellung = wahl;
    switch (wahl) {
    case 0: senkrechte_linien = 1; wagrechte_linien = 1; break;
    case 1: senkrechte_linien = 1; wagrechte_linien = 2; break;
    case 2: senkrechte_linien = 2; wagrechte_linien = 1; break;
    case 3: senkrechte_linien = 2; wagrechte_linien = 2; break;
    default: break;
    }
}

void setze_erstes_datum(QString wert) {
    // Three forms arrive here. A value of more than 8 characters is decrypted first; then a text
    // starting with 0 is taken as hexadecimal and the rest as decimal. A YYYYMMDD date does not
    // start with 0, but its eight-digit hexadecimal form does, so "0134D703" and "20240131" both
    // end as 20240131, year 2024.
    if (wert.size() > 8) wert = Verschluesselung::entschluesseln(wert);
    if (wert.isEmpty()) return; // nothing that can be read: the first date stays as it is
    if (wert.startsWith(QLatin1Char('0'))) {
        e_first_date = wert;
        bool ok = false;
        const uint zahl = wert.toUInt(&ok, 16);
        erstes_datum = QString::number(ok ? zahl : 0);
    } else {
        const int zahl = fuehrende_zahl(wert);
        erstes_datum = QString::number(zahl);
        e_first_date = daten_wandlung::normierte_hexzahl(zahl, 8);
    }
    w_erstes_datum = fuehrende_zahl(erstes_datum);
    w_erstes_jahr = w_erstes_datum / 10000;
}

// Upgrade of older settings versions, in memory; only the first two steps mark the
// settings for saving.
void hebe_version_an(int version) {
    if (version < 101) {
        inf_daten[z_autodaten_eingabe] = inf_daten[z_autodaten_anzeige];
        inf_daten[z_autodaten_anzeige] = QStringLiteral("AUTODATEN_ANZEIGE:0");
        inf_speicher_flag = true;
    }
    if (version < 102) inf_speicher_flag = true;
    if (version < 103) inf_daten[z_fehler_protokoll] = QStringLiteral("FEHLER_PROTOKOLL:1");
    if (version < 104) inf_daten[z_kavelo_version] = QStringLiteral("KAVELO_VERSION:2");
}

// Handles one line; false after the line ENDE.
bool werte_zeile_aus(int nummer) {
    const QString& zeile = inf_daten.at(nummer);
    const qsizetype p = zeile.indexOf(QLatin1Char(':'));
    // Key and value are copies, because hebe_version_an changes inf_daten while this line is
    // handled. A line without a colon is all key, with an empty value and the number 0.
    const QString schluessel = p < 0 ? zeile : zeile.left(p);
    const QString wert = daten_wandlung::trenne_inf_daten(zeile);
    const int zahl = fuehrende_zahl(wert);

    if (ist(schluessel, "JAHR")) {
        bearbeitetes_jahr = wert;
    } else if (ist(schluessel, "PFAD")) {
        grunddatei_pfad = wert;
        K::grunddatei_name = wert;
    } else if (ist(schluessel, "DRUCKEREINSTELLUNGEN")) {
        // A value this short leaves the printer settings alone; the numeric form would turn an
        // empty one into zero margins and an empty font.
        if (wert.size() > 5) werte_druckereinstellungen_aus(wert);
    } else if (ist(schluessel, "ANZEIGEART")) {
        wanzeige_art = zahl;
    } else if (ist(schluessel, "ANZEIGESUMMENUEBERSCHREITUNG")) {
        summenueberschreitungs_flag = zahl;
    } else if (ist(schluessel, "AUTOSPEICHERN")) {
        speicher_intervall = zahl;
        speicher_intervall_zaehler = zahl;
        // Cleared first, because auto_speichern_pruefen can only set the flag: with interval 0 or
        // during a pause it stays off.
        auto_speicher_flag = false;
        Dienstprogramme::auto_speichern_pruefen();
    } else if (ist(schluessel, "ABRAGE_NACH_JEDERBUCHUNG")) {
        k_flag_kontoabfrage = wert == QLatin1String("1");
    } else if (ist(schluessel, "ZEIGE_LINIEN")) {
        setze_linien(zahl);
    } else if (ist(schluessel, "FENSTERPOSITIONEN")) {
        fenster_grunddaten = fensterpositionen_aus(wert);
    } else if (ist(schluessel, "INFDATENVERSION")) {
        inf_daten_version = zahl;
        hebe_version_an(zahl);
    } else if (ist(schluessel, "ZEILEN_PER_SEITE")) {
        seiten_zeilen_fuer_datei = zahl;
    } else if (ist(schluessel, "ANZEIGEFONT")) {
        anzeige_font = wert;
    } else if (ist(schluessel, "FONTGROESSE_ANZEIGE")) {
        anzeige_text_groesse = zahl;
    } else if (ist(schluessel, "FONTGROESSE_AUSWAHL")) {
        auswahl_text_groesse = zahl;
    } else if (ist(schluessel, "EUROZONE")) {
        K::euro_flag = zahl >= 1;
    } else if (ist(schluessel, "LANDESWAEHRUNG")) {
        e_landes_waehrung = wert;
    } else if (ist(schluessel, "ABFRAGE")) {
        passwort_ergebnis = wert;
        passwort_aktiv_flag = Verschluesselung::checke_pw_aktiv(wert);
    } else if (ist(schluessel, "ERSTES_DATUM")) {
        setze_erstes_datum(wert);
    } else if (ist(schluessel, "EX_EUROWAEHRUNG")) {
        e_ex_eurowaehrung = wert;
    } else if (ist(schluessel, "VORZEICHEN_ANZEIGE")) {
        vorzeichen_anzeige_flag = zahl;
    } else if (ist(schluessel, "AUTODATEN_ANZEIGE")) {
        Liter_meilen_anzeige = zahl;
    } else if (ist(schluessel, "AUTODATEN_EINGABE")) {
        Liter_meilen_eingabe = zahl;
    } else if (ist(schluessel, "FEHLER_PROTOKOLL")) {
        fehler_fang_flag = wert == QLatin1String("1");
    } else if (ist(schluessel, "KAVELO_VERSION")) {
        if (wert == QLatin1String("3")) kavelo_30_flag = true;
    } else if (ist(schluessel, "SPARE")) {
        if (wert == k_zugangswert_interne_daten) K::internes_datenflag = true;
    } else if (ist(schluessel, "ENDE")) {
        return false;
    }
    // A key without a branch, such as HINTERGRUNDFARBE, changes no variable; its line stays in
    // inf_daten and is written back from there.
    return true;
}

} // namespace

QString mit_trenner(const QString& ordner) {
    return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

QString datendatei_name(const QString& ordner, const QString& jahr, const QString& endung) {
    static const QRegularExpression vier_ziffern(QStringLiteral("^[0-9]{4}$"));
    // An empty result stands for no usable name. Folder "/daten" with year "2024" and ending
    // ".kvd" gives "/daten/KAVELO2024.kvd"; year "24" gives an empty text.
    if (ordner.isEmpty() || !vier_ziffern.match(jahr).hasMatch()) return QString();
    return mit_trenner(ordner) + K::k_dateiname_KAVELO + jahr + endung;
}

bool datenjahr_vorhanden(const QString& datei) {
    const auto mit_daten = [](const QString& name) {
        const QFileInfo info(name);
        return info.isFile() && info.size() > 50;
    };
    // A file counts as holding data from 51 bytes on. A smaller .kvd file still counts when the
    // .kvb file of the same name holds data, but a .kvb file without its .kvd does not.
    if (mit_daten(datei)) return true;
    return datei.endsWith(QLatin1String(".kvd")) && QFileInfo(datei).isFile() &&
           mit_daten(datei.chopped(4) + QStringLiteral(".kvb"));
}

namespace {

// The year data files of the folder, by year.
std::map<int, QString> datenjahre(const QString& ordner) {
    std::map<int, QString> jahre;
    if (ordner.isEmpty()) return jahre;
    static const QRegularExpression name(QStringLiteral("^") + K::k_dateiname_KAVELO +
                                         QStringLiteral("([0-9]{4})\\.kvd$"));
    const QDir dir(ordner);
    // The filter admits any four characters and ignores case, so the expression then keeps only
    // names with four digits. The map sorts them by year, which neuestes_datenjahr relies on.
    const QStringList dateien = dir.entryList({K::k_dateiname_KAVELO + QStringLiteral("????.kvd")}, QDir::Files);
    for (const QString& datei : dateien)
        if (const auto treffer = name.match(datei); treffer.hasMatch())
            jahre[treffer.captured(1).toInt()] = dir.filePath(datei);
    return jahre;
}

} // namespace

int neuestes_datenjahr(const QString& ordner, int vor) {
    int neuestes = 0;
    // Years come in ascending order, so the last one with data wins and the loop can end at the
    // limit. With data in 2021 and 2022 and a nearly empty 2023 the result is 2022, and with vor =
    // 2022 it is 2021; 0 means none was found.
    for (const auto& [jahr, datei] : datenjahre(ordner)) {
        if (vor > 0 && jahr >= vor) break;
        if (datenjahr_vorhanden(datei)) neuestes = jahr;
    }
    return neuestes;
}

int jahr_vor_abgelehntem(const QString& ordner, int abgelehnt, int mindestens) {
    // Without data in an earlier year neuestes_datenjahr gives 0, and max() falls back to
    // mindestens.
    return std::max(mindestens, neuestes_datenjahr(ordner, abgelehnt));
}

QStringList leere_datenjahre_nach(const QString& ordner, int jahr) {
    QStringList leer;
    for (const auto& [j, datei] : datenjahre(ordner))
        if (j > jahr && !datenjahr_vorhanden(datei)) leer << datei;
    return leer;
}

QStringList zerlege_in_zeilen(const QString& text) {
    // CR LF stands first in the pattern so that it counts as one line end instead of two.
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\r|\n"));
    QStringList zeilen = text.split(zeilenende);
    // Only the empty piece behind the final line end goes: "a" followed by two CRs keeps one empty
    // line, and an empty text gives no lines.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    return zeilen;
}

// Reads blanks, one sign and digits, and stops at the first other character: "-7;3" gives -7,
// "12abc" gives 12 and "abc" gives 0.
int fuehrende_zahl(const QString& wert) {
    qsizetype i = 0;
    while (i < wert.size() && wert.at(i) == QLatin1Char(' ')) ++i;
    bool negativ = false;
    if (i < wert.size() && (wert.at(i) == QLatin1Char('-') || wert.at(i) == QLatin1Char('+'))) {
        negativ = wert.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 zahl = 0;
    for (; i < wert.size() && wert.at(i) >= QLatin1Char('0') && wert.at(i) <= QLatin1Char('9'); ++i) {
        zahl = zahl * 10 + (wert.at(i).unicode() - u'0');
        // Capping after each digit keeps the 64-bit value from overflowing, however long the text:
        // 99999999999 gives 2147483647.
        if (zahl > 0x7FFFFFFF) zahl = 0x7FFFFFFF;
    }
    return static_cast<int>(negativ ? -zahl : zahl);
}

QString checke_inf_pfad() {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // The closing slash matters, because file names are appended to inf_pfad directly.
    inf_pfad = ordner.isEmpty() ? QString() : mit_trenner(ordner);
    return inf_pfad.isEmpty() ? QString() : inf_pfad + K::k_dateiname_prefs;
}

QString fensterpositionen_zeile() {
    QString zeile = QStringLiteral("FENSTERPOSITIONEN:");
    for (int j = 0; j < k_anzahl_fensterpositionen; ++j) {
        // Each slot is written, an empty one as a bare TAB, so a place keeps its number. Control
        // characters become blanks because TAB would split a slot, CR or LF would end the line,
        // and BS would end the field in the data file's record.
        QString slot = j < fenster_grunddaten.size() ? fenster_grunddaten.at(j) : QString();
        for (QChar& c : slot)
            if (c == QChar(13) || c == QChar(10) || c == QChar(9) || c == QChar(8))
                c = QLatin1Char(' ');
        zeile += slot + QChar(9);
    }
    return zeile;
}

QStringList fensterpositionen_aus(const QString& wert) {
    const QStringList teile = wert.split(QChar(9));
    QStringList lagen;
    for (int j = 0; j < k_anzahl_fensterpositionen; ++j)
        lagen.append(j < teile.size() ? teile.at(j) : QString());
    return lagen;
}

void speichere_inf_daten() {
    // Only the lines set below are rebuilt from variables. A change to another setting, such as
    // speicher_intervall, reaches the file only through its line in inf_daten, as
    // passwort_wert_ersetzen does for the password.
    sichere_inf_zeilen();
    inf_daten[z_fensterpositionen] = fensterpositionen_zeile();
    inf_daten[z_pfad] = QStringLiteral("PFAD:") + grunddatei_pfad;
    inf_daten[z_drucker] = QStringLiteral("DRUCKEREINSTELLUNGEN:") + uebernehme_druckereinstellungen();
    // A newer version keeps its number: with inf_datei_version 106 the line says 106, not 104.
    inf_daten[z_infdatenversion] =
        QStringLiteral("INFDATENVERSION:%1").arg(std::max(k_aktuelle_version, inf_datei_version));
    inf_daten[z_landeswaehrung] = QStringLiteral("LANDESWAEHRUNG:") + e_landes_waehrung;
    inf_daten[z_ex_eurowaehrung] = QStringLiteral("EX_EUROWAEHRUNG:") + e_ex_eurowaehrung;
    inf_daten[z_erstes_datum] = QStringLiteral("ERSTES_DATUM:") + Verschluesselung::verschluesseln(e_first_date);
    inf_daten[z_vorzeichen] = QStringLiteral("VORZEICHEN_ANZEIGE:") + QString::number(vorzeichen_anzeige_flag);
    inf_daten[z_kavelo_version] = QStringLiteral("KAVELO_VERSION:3");
    inf_daten[z_spare] =
        QStringLiteral("SPARE:") + (K::internes_datenflag ? k_zugangswert_interne_daten : QStringLiteral("0"));
    inf_daten[z_ende] = QStringLiteral("ENDE:");

    QStringEncoder mac_roman(K::k_encoding);
    QByteArray inhalt;
    // Lines 0-25 always, then up to the first empty one. The lines the file held keep their
    // place (a newer version's, also behind an empty line), and its lines behind the table go
    // back where they were read, behind all lines of the table.
    const int aus_der_datei = inf_weitere_zeilen.isEmpty() ? inf_datei_zeilen : k_anzahl_inf_zeilen;
    for (int i = 0; i < k_anzahl_inf_zeilen; ++i) {
        if (i >= aus_der_datei && i > k_immer_geschrieben && inf_daten.at(i).isEmpty()) break;
        // A held year stands in the file for the working year of line 0.
        inhalt += mac_roman.encode(i == 0 && inf_jahr_gehalten > 0
                                       ? QStringLiteral("JAHR:") + QString::number(inf_jahr_gehalten)
                                       : inf_daten.at(i));
        inhalt += '\r';
    }
    for (const QString& zeile : inf_weitere_zeilen) {
        inhalt += mac_roman.encode(zeile);
        inhalt += '\r';
    }

    // Written whole or not at all: the old file stays until the new one is complete and synced.
    QString grund;
    // The checks stop at the first failure, so without a path, a valid encoder or a folder nothing
    // is written; grund then stays empty and the message gives no reason.
    const bool geschrieben = !inf_pfad.isEmpty() && mac_roman.isValid() && QDir().mkpath(inf_pfad) &&
                             Dienstprogramme::sicher_speichern(inf_pfad + K::k_dateiname_prefs, inhalt,
                                                               QString(), &grund);
    if (!geschrieben) {
        // The reason (a full disk, a write-protected folder) is part of the message itself.
        meldungen::meldung(grund.isEmpty() ? Transl::C04644599() : Transl::C04644599() + QLatin1Char('\n') + grund);
        // What is in memory is not in the file: the next save and the quit write it again.
        inf_speicher_flag = true;
        return;
    }
    inf_speicher_flag = false;
}

void passwort_wert_ersetzen(const QString& wert) {
    sichere_inf_zeilen();
    // Line, value and active flag change together, so interpreting the line again gives the same
    // state. Nothing is written here; the settings are only marked for saving.
    inf_daten[z_abfrage] = QStringLiteral("ABFRAGE:") + wert;
    passwort_ergebnis = wert;
    passwort_aktiv_flag = Verschluesselung::checke_pw_aktiv(wert);
    inf_speicher_flag = true;
}

void werte_inf_daten_aus() {
    sichere_inf_zeilen();
    // The oldest layout has the bare year in line 0; an empty line 0 is no sign of it.
    const bool umgewandelt = !inf_daten.at(0).isEmpty() && !inf_daten.at(0).contains(QLatin1Char(':'));
    if (umgewandelt) werte_inf_daten_aus_alt();

    for (int i = 0; i < k_anzahl_inf_zeilen; ++i)
        if (!werte_zeile_aus(i)) break;

    // From here on wandele_inf_daten_in takes only the window positions of a record, unless
    // umlade_flag is set.
    inf_daten_vorhanden_flag = true;
    if (anzeige_font.isEmpty()) {
        anzeige_font = QStringLiteral("Monaco");
        anzeige_text_groesse = 10;
        auswahl_text_groesse = 10;
    }
    // Saving comes last, because speichere_inf_daten rebuilds lines from the variables the loop
    // above has filled; earlier it would write their former values.
    if (umgewandelt) speichere_inf_daten();
}

QString nicht_speicherbare_zeichen(const QString& wert, QStringView trenner) {
    // What the writer and the reader make of each character.
    QStringEncoder hin(K::k_encoding);
    QStringDecoder her(K::k_encoding);
    QStringList zeichen;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        // A surrogate pair is one character in two units and has to be tested whole, since neither
        // half can be encoded alone.
        const qsizetype n = wert.at(i).isHighSurrogate() && i + 1 < wert.size() ? 2 : 1;
        const QString z = wert.mid(i, n);
        i += n - 1;
        QString name;
        if (z == QLatin1String("\r") || z == QLatin1String("\n"))
            name = Einstellungs_dialog::k_txt_zeilenumbruch();
        else if (n == 1 && trenner.contains(z.at(0)))
            name = QStringLiteral("\"%1\"").arg(z);
        else if (QString(her.decode(hin.encode(z))) != z)
            // A mark that joins the letter before it is named by its number.
            name = z.at(0).isMark() || (!z.at(0).isPrint() && n == 1)
                       ? QStringLiteral("U+%1").arg(z.at(0).unicode(), 4, 16, QLatin1Char('0')).toUpper()
                       : QStringLiteral("\"%1\"").arg(z);
        // Each name is listed once, in order of first appearance; a combining diaeresis that is
        // lost appears as U+0308.
        if (!name.isEmpty() && !zeichen.contains(name)) zeichen << name;
    }
    return zeichen.join(QStringLiteral(", "));
}

bool datenordner_speicherbar(const QString& ordner) {
    const QString zeichen = nicht_speicherbare_zeichen(ordner);
    if (zeichen.isEmpty()) return true;
    meldungen::meldung(Einstellungs_dialog::k_txt_ordner_nicht_speicherbar().arg(ordner),
                       Einstellungs_dialog::k_txt_ordner_nicht_speicherbar_erklaerung().arg(zeichen));
    return false;
}

QString schrift_nicht_speicherbar(const QString& schrift, QStringView trenner) {
    // Unlike datenordner_speicherbar this shows no message but returns it, empty when the font can
    // be stored. A comma in trenner matters for a printer font, because the printer settings text
    // is split at commas.
    const QString zeichen = nicht_speicherbare_zeichen(schrift, trenner);
    return zeichen.isEmpty() ? QString() : Einstellungs_dialog::k_txt_schrift_nicht_speicherbar().arg(schrift, zeichen);
}

} // namespace Felder_dim
