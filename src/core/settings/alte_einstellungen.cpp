/*
 * Carries data of older program generations into the globals of Felder_dim, along two separate
 * paths. werte_inf_daten_aus_alt works in memory only; werte_inf_daten_aus calls it before
 * interpreting, because the interpreter goes by key and the old lines have none.
 * checke_alte_preferences reads the old preferences from inf_pfad, derives the data file's name
 * and hands it over in K::grunddatei_name to hole_grunddaten_alt.
 */
#include "core/settings/alte_einstellungen.h"

#include "core/settings/einstellungen_datei.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/settings/verschluesselung.h"
#include "core/settings/daten_wandlung_grunddaten.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

namespace Felder_dim {
namespace {

namespace K = Konstanten_definitionen;

constexpr int k_min_alte_zeilen = 5;
constexpr int k_grunddaten_laenge = 1500;
// The date fills characters 10 to 17, and the password value follows directly, from 18 to 57.
constexpr int k_pos_erstes_datum = 10; // characters counted from 1
constexpr int k_len_erstes_datum = 8;
constexpr int k_pos_passwort = 18;
constexpr int k_len_passwort = 40;

// The leading decimal number of a text with a point as decimal separator, 0 without one.
double fuehrende_kommazahl(const QString& text) {
    // Takes a number only from the start of the text: "1.95 x" gives 1.95, "1,95" gives 1 and
    // "abc" gives 0.
    static const QRegularExpression zahl(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch treffer = zahl.match(text);
    return treffer.hasMatch() ? QLocale::c().toDouble(treffer.captured(0).trimmed()) : 0.0;
}

} // namespace

void werte_inf_daten_aus_alt() {
    QStringList neu;
    for (int i = 0; i < k_anzahl_inf_zeilen; ++i) neu.append(QString());

    for (qsizetype i = 0; i < inf_daten.size(); ++i) {
        const QString& alt = inf_daten.at(i);
        switch (i) {
        case 0: neu[0] = QStringLiteral("JAHR:") + alt; break;
        case 1: neu[1] = QStringLiteral("PFAD:") + alt; break;
        case 2: neu[2] = QStringLiteral("DRUCKEREINSTELLUNGEN:") + alt; break;
        case 3: {
            // value() gives an empty text for a missing field, so a short line yields keys without
            // a value; fields 0 and 3 are dropped.
            const QStringList f = alt.split(QLatin1Char(';'));
            neu[3] = QStringLiteral("ANZEIGEART:") + f.value(1);
            neu[4] = QStringLiteral("ANZEIGESUMMENUEBERSCHREITUNG:") + f.value(2);
            neu[5] = QStringLiteral("AUTOSPEICHERN:") + f.value(4);
            neu[6] = QStringLiteral("HINTERGRUNDFARBE:") + f.value(5);
            neu[7] = QStringLiteral("ABRAGE_NACH_JEDERBUCHUNG:") + f.value(6);
            neu[8] = QStringLiteral("ZEIGE_LINIEN:") + f.value(7);
            break;
        }
        case 4: neu[9] = QStringLiteral("FENSTERPOSITIONEN:") + alt; break;
        case 5: neu[10] = QStringLiteral("INFDATENVERSION:100"); break;
        case 6: neu[11] = QStringLiteral("ZEILEN_PER_SEITE:") + alt; break;
        case 8: {
            const QStringList f = alt.split(QChar(9));
            neu[12] = QStringLiteral("ANZEIGEFONT:") + f.value(0);
            neu[13] = QStringLiteral("FONTGROESSE_ANZEIGE:") + f.value(1);
            neu[14] = QStringLiteral("FONTGROESSE_AUSWAHL:") + f.value(2);
            break;
        }
        case 10: neu[17] = QStringLiteral("ABFRAGE:") + alt; break;
        case 11: neu[31] = QStringLiteral("ERSTES_DATUM:") + Verschluesselung::verschluesseln(alt); break;
        case 12: neu[15] = QStringLiteral("EUROZONE:") + alt; break;
        case 13:
            neu[16] = QStringLiteral("LANDESWAEHRUNG:") + alt;
            e_landes_waehrung = alt;
            break;
        default: break;
        }
    }
    inf_daten = neu;
}

bool checke_alte_preferences() {
    if (inf_pfad.isEmpty()) return false;
    QFile datei(inf_pfad + K::k_dateiname_KAVELO);
    if (!datei.exists() || !datei.open(QIODevice::ReadOnly)) return false;
    QStringDecoder mac_roman(K::k_encoding);
    const QStringList zeilen = zerlege_in_zeilen(mac_roman.decode(datei.readAll()));
    datei.close();

    while (inf_daten.size() < k_anzahl_inf_zeilen) inf_daten.append(QString());
    for (qsizetype i = 0; i < zeilen.size() && i < k_anzahl_inf_zeilen; ++i) inf_daten[i] = zeilen.at(i);
    // The count is checked only after copying, so a refused file has already changed inf_daten.
    if (zeilen.size() > k_anzahl_inf_zeilen || zeilen.size() < k_min_alte_zeilen) return false;

    const QString& zeile0 = inf_daten.at(0);
    const QString& zeile1 = inf_daten.at(1);
    if (!zeile1.startsWith(QLatin1String("PFAD"))) {
        grunddatei_pfad = zeile1;
        // A year that is not four digits makes the name empty, and hole_grunddaten_alt then
        // returns at once with the date and password variables unchanged.
        K::grunddatei_name = datendatei_name(zeile1, zeile0, QStringLiteral(".dat"));
    } else {
        grunddatei_pfad = daten_wandlung::trenne_inf_daten(zeile1);
        K::grunddatei_name =
            datendatei_name(grunddatei_pfad, zeile0.section(QLatin1Char(':'), 1, 1), QStringLiteral(".dat"));
    }

    const QStringList waehrung = inf_daten.at(3).split(QLatin1Char(';'));
    z_eurokurs = fuehrende_kommazahl(waehrung.value(0));
    e_ex_eurowaehrung = waehrung.value(1);
    e_landes_waehrung = waehrung.value(2);

    hole_grunddaten_alt();
    return true;
}

void hole_grunddaten_alt() {
    QFile datei(K::grunddatei_name);
    if (K::grunddatei_name.isEmpty() || !datei.open(QIODevice::ReadOnly)) return;
    QStringDecoder mac_roman(K::k_encoding);
    const QString kopf = mac_roman.decode(datei.read(k_grunddaten_laenge));
    datei.close();

    // mid() counts from 0, so character 18 is index 17; the positions apply to the decoded text,
    // not to the bytes.
    passwort_ergebnis = kopf.mid(k_pos_passwort - 1, k_len_passwort);
    e_first_date = kopf.mid(k_pos_erstes_datum - 1, k_len_erstes_datum);
    bool ok = false;
    // The eight characters are a hexadecimal number whose decimal digits read YYYYMMDD: "01310655"
    // is 19990101, which gives the year 1999. Text that is not hexadecimal, or 0, leaves
    // erstes_datum empty and sets date and year to 0.
    const uint datum = e_first_date.toUInt(&ok, 16);
    erstes_datum = ok && datum > 0 ? QString::number(datum) : QString();
    w_erstes_datum = ok ? static_cast<int>(datum) : 0;
    w_erstes_jahr = w_erstes_datum / 10000;
}

} // namespace Felder_dim
