/*
 * Turns the state of the period controls into start and end dates, the months and years derived
 * from them, and the heading texts. Dates are eight-digit texts, and a rejected one is replaced by
 * an error number starting with "M", which the later steps test for. Only a valid period reaches
 * the search description and triggers the loading of several years. summen_zeitraum copies the
 * finished period for the sums tables, so bestimme_datum has to run first.
 */
#include "core/listings/auflistungs_zeitraum.h"

#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/such_ergebnisse.h"

#include <QDate>

#include <algorithm>

namespace Auflistungen {

namespace AT = Auflistungs_texte;
namespace KD = Konstanten_definitionen;

namespace {

// The zero padding keeps dates eight characters wide, which monat_aus_datum and the division by
// 10000 rely on.
QString vier(int jahr) { return QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0')); }
QString zwei(int zahl) { return QStringLiteral("%1").arg(zahl, 2, 10, QLatin1Char('0')); }

// Day and month with the year, in the system's date order.
QString zusammensetzen(const QString& tag_monat, const QString& jahr)
{
    // With a nonzero jahres_index the year goes last, otherwise first, so the text matches the
    // order the date conversion expects.
    return Felder_dim::jahres_index != 0 ? tag_monat + KD::datum_trenner + jahr : jahr + KD::datum_trenner + tag_monat;
}

// Today, or the working year's own date while the clock lies before that year.
QString heute() { return QString::number(Dienstprogramme::laufendes_datum()); }

} // namespace

Summen_zeitraum summen_zeitraum(const Zeitraum& z, const QString& waehrungs_wahl)
{
    Summen_zeitraum s;
    s.start_jahr = z.start_jahr;
    s.end_jahr = z.end_jahr;
    s.start_monat = z.start_monat;
    s.end_monat = z.end_monat;
    s.ein_jahr_flag = z.ein_jahr_flag;
    s.waehrungs_wahl = waehrungs_wahl;
    return s;
}

int monat_aus_datum(const QString& datum)
{
    // "20240315" gives 3; the error number "M001" gives 0.
    return datum.startsWith(QLatin1Char('M')) ? 0 : datum.mid(4, 2).toInt();
}

QString bestimme_datum(const Zeitraum_wahl& wahl, Zeitraum& z, such_ergebnisse* suche)
{
    const int m = std::clamp(wahl.monat, 1, 12);
    const QString y = vier(wahl.gewaehltes_jahr);
    z.txt_im_jahr = AT::k_txt_im_jahr() + y;
    QString fehler;

    switch (wahl.art) {
    case Zeitraum_art::gesamtes_jahr:
        z.start_datum = y + QStringLiteral("0101");
        // The present year ends today, so later bookings stay out; another year, or plan sums, run
        // to 31 December.
        z.end_datum = wahl.gewaehltes_jahr != wahl.jahr || wahl.plansummen ? y + QStringLiteral("1231") : heute();
        z.txt_zeitraum = AT::k_txt_im_jahr() + y;
        break;
    case Zeitraum_art::von_bis: {
        const QString von = zusammensetzen(wahl.von, wahl.von_jahr);
        // An empty field would be completed from today in some date orders.
        z.start_datum = wahl.von.trimmed().isEmpty() ? QStringLiteral("M001")
                                                     : Felder_dim::datumf->datum_zu_hexdatum(false, von);
        // An empty end field means a single day, so the start date serves as end too; a field
        // holding only blanks is treated as a rejected date instead.
        if (!wahl.bis.isEmpty()) {
            const QString bis = zusammensetzen(wahl.bis, wahl.bis_jahr);
            z.txt_zeitraum = AT::k_txt_von() + von + QLatin1Char(' ') + AT::k_txt_bis() + bis;
            z.end_datum = wahl.bis.trimmed().isEmpty() ? QStringLiteral("M001")
                                                       : Felder_dim::datumf->datum_zu_hexdatum(false, bis);
        } else {
            z.end_datum = z.start_datum;
            z.txt_zeitraum = AT::k_txt_am() + von;
        }
        // The start date is checked first, so its error is the one reported when both dates are
        // rejected.
        if (z.start_datum.startsWith(QLatin1Char('M')))
            fehler = z.start_datum;
        else if (z.end_datum.startsWith(QLatin1Char('M')))
            fehler = z.end_datum;
        break;
    }
    case Zeitraum_art::fuer_monat:
        z.start_datum = y + zwei(m) + QStringLiteral("01");
        // The calendar supplies the last day, so February 2024 ends at 20240229.
        z.end_datum = y + zwei(m) + zwei(QDate(wahl.gewaehltes_jahr, m, 1).daysInMonth());
        // Dividing by 100 and taking the remainder by 100 leaves the month: 20240315 gives 3. The
        // running month of the present year ends today.
        if (wahl.gewaehltes_jahr == wahl.jahr && m == Dienstprogramme::laufendes_datum() / 100 % 100)
            z.end_datum = heute();
        z.txt_zeitraum = KD::monate.value(m) + QLatin1Char(' ') + y;
        break;
    }

    // The months are set even for a rejected date (then 0), while the years and the search
    // description keep their former values because of the return below.
    z.start_monat = monat_aus_datum(z.start_datum);
    z.end_monat = monat_aus_datum(z.end_datum);
    if (!fehler.isEmpty())
        return fehler;

    z.start_jahr = z.start_datum.toInt() / 10000;
    z.end_jahr = z.end_datum.toInt() / 10000;
    if (suche) {
        suche->start_datum = z.start_datum;
        suche->end_datum = z.end_datum;
        suche->start_jahr = z.start_jahr;
        suche->end_jahr = z.end_jahr;
    }
    z.ein_jahr_flag = z.start_jahr == z.end_jahr;
    if (!z.ein_jahr_flag) {
        // Replaces the single-year text set at the top, so sums headings name both years.
        z.txt_im_jahr = AT::k_txt_von() + vier(z.start_jahr) + QStringLiteral("  ") + AT::k_txt_bis() + vier(z.end_jahr);
        // A year that cannot be loaded is reported where the listing reads it.
        Buchungs_bearbeitung::lade_buchungsdaten_mehrere_jahre(z.end_jahr, z.start_jahr);
    }
    return QString();
}

} // namespace Auflistungen
