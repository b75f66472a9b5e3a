/*
 * Turns a plan record into its text line and back, and a plan file's bytes into such lines and
 * back. Writing goes from schreibe to text, which encodes the lines and joins them; reading goes
 * from zeilen, which decodes and cuts the file, to lies for one line at a time. The sign of the
 * amounts exists only in the text, while in memory the income flag carries it. The old form is
 * recognised by its small number of TABs, over the whole file in zeilen and over the single line
 * in lies.
 */
#include "core/model/plan_zeile.h"

#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/zeichensaetze.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/daten_wandlung_plan.h"

#include <QStringList>

#include <cmath>

namespace KD = Konstanten_definitionen;

namespace plan_zeile {

namespace {

QString feld(const QStringList& felder, qsizetype i)
{
    return i >= 0 && i < felder.size() ? felder.at(i) : QString();
}

int ganzzahl(const QString& text)
{
    return daten_wandlung::felder::ganzzahl(text);
}

// False for empty text, so that lies leaves an empty currency empty; toInt would read it as 0 and
// make it the home currency.
bool nur_ziffern(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString schreibe(const Daten& d)
{
    const QString tab = KD::k_txt_tab;
    const QChar ende(7);
    // The sign is applied on top of the stored value: 12.5 is written as -12.5 for an expense, and
    // lies takes the magnitude again.
    const double vorzeichen = d.einnahme ? 1.0 : -1.0;
    QString z;
    z.reserve(256);
    for (const QString& f : {QStringLiteral("P"), QString::number(d.summen_posten), QString::number(d.nummer),
                             d.name.trimmed(), d.waehrung, QString(d.einnahme ? QStringLiteral("1") : QStringLiteral("0"))}) {
        z += f;
        z += tab;
    }
    z += ende;
    for (const auto* teil : {&d.fest, &d.variabel}) {
        for (double w : *teil) {
            daten_wandlung::haenge_hexkommazahl_an(z, w * vorzeichen, 2);
            z += tab;
        }
        z += ende;
    }
    return z;
}

Daten lies(const QString& zeile, const QString& alte_heimat, const QString& alte_fremd)
{
    const QString tab = KD::k_txt_tab;
    // Fewer than two TABs mark an old record; a line in the current form has six in its head
    // alone.
    const QString z = zeile.count(tab) + 1 < 3 ? daten_wandlung::wandele_alte_plan_daten_in_neue(zeile) : zeile;
    const QStringList teile = z.split(QChar(7));
    const QStringList kopf = feld(teile, 0).split(tab);
    Daten d;
    d.summen_posten = ganzzahl(feld(kopf, 1));
    d.nummer = ganzzahl(feld(kopf, 2));
    d.name = feld(kopf, 3);
    d.waehrung = feld(kopf, 4).trimmed();
    // Old records carry a currency number: 0 the home currency.
    if (nur_ziffern(d.waehrung))
        d.waehrung = d.waehrung.toInt() == 0 ? alte_heimat : alte_fremd;
    d.einnahme = feld(kopf, 5).trimmed() == QStringLiteral("1");
    const QStringList fest = feld(teile, 1).split(tab);
    const QStringList variabel = feld(teile, 2).split(tab);
    // Index 0 is the year's amount, 1 to 12 the months; a part cut short gives empty text through
    // feld instead of an access past the end.
    for (int m = 0; m <= 12; ++m) {
        d.fest[static_cast<std::size_t>(m)] = std::fabs(daten_wandlung::hexkommazahl_zu_doublezahl(feld(fest, m)));
        d.variabel[static_cast<std::size_t>(m)] =
            std::fabs(daten_wandlung::hexkommazahl_zu_doublezahl(feld(variabel, m)));
    }
    return d;
}

} // namespace plan_zeile

namespace plan_datei {

QString dateiname(int jahr)
{
    // The name the year change looks for in the data folder.
    return KD::k_dateiname_KAVELO + QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0')) + QStringLiteral(".kpl");
}

QByteArray text(const std::vector<QString>& zeilen)
{
    // The last line gets its CR too, so zeilen finds an empty piece at the end and drops it by its
    // length.
    QByteArray b;
    for (const QString& z : zeilen) {
        zeichensaetze::haenge_macroman_an(b, z);
        b += '\r';
    }
    return b;
}

std::vector<QString> zeilen(const QByteArray& bytes, bool* altes_format)
{
    std::vector<QString> ergebnis;
    // A leading zero byte counts as a file without lines; the flag is still set, so the caller
    // never reads it unassigned.
    if (bytes.isEmpty() || bytes.at(0) == '\0') {
        if (altes_format)
            *altes_format = false;
        return ergebnis;
    }
    QString t = zeichensaetze::von_macroman(bytes);
    // Without the LFs, a file with CR LF line ends splits like one with CR alone.
    t.remove(QChar(10));
    // One decision for the whole file: fewer than five TABs in all its text means the old form,
    // and then each record kept is converted.
    const bool alt = t.count(QChar(9)) + 1 < 6;
    if (altes_format)
        *altes_format = alt;
    for (const QString& stueck : t.split(QChar(13))) {
        if (stueck.size() <= 10)
            continue;
        ergebnis.push_back(alt ? daten_wandlung::wandele_alte_plan_daten_in_neue(stueck) : stueck);
    }
    return ergebnis;
}

} // namespace plan_datei
