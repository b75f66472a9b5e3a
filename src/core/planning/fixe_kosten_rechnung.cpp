/*
 * Runs standing orders forward on a private copy of a year, which itself is only read. The
 * constructor fills the copy and prunes its orders, berechnung_durchfuehren moves the copy's date
 * on and runs the orders, and kopie_abgeben gives the result away, after which kopie() must not be
 * called.
 */
#include "core/planning/fixe_kosten_rechnung.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/sema.h"
#include "core/program/dienstprogramme_dauer.h"

namespace {

// Household items (1) and standing orders (8).
constexpr int k_maske_haus_und_dauer = 9;

QString als_datum(int datum) { return QStringLiteral("%1").arg(datum, 8, 10, QLatin1Char('0')); }

} // namespace

Fixe_kosten_rechnung::Fixe_kosten_rechnung(const KAVELO_daten& arbeitsjahr)
    : kopie_(std::make_unique<KAVELO_daten>())
{
    KAVELO_daten& k = *kopie_;
    // Marked before anything runs on it: bookings before its first date go to an empty
    // previous year of its own, never to a loaded or stored year.
    k.fixe_kosten_flag = true;
    k.kontovorschau_flag = true;
    Felder_dim::klasse.hole_daten(arbeitsjahr, k, k_maske_haus_und_dauer);
    k.voriges_jahr_laden(QString());
    Dienstprogramme::dauerauftraege_haus_ueberpruefen(k, k.haushalts_waehrung);
}

// Defaulted here because the header only declares KAVELO_daten, and unique_ptr needs the complete
// type to delete it.
Fixe_kosten_rechnung::~Fixe_kosten_rechnung() = default;

QString Fixe_kosten_rechnung::berechnung_durchfuehren(bool ganzes_jahr, const QString& datum_text)
{
    if (!kopie_)
        return QString();
    KAVELO_daten& k = *kopie_;
    Datum& heute = *Felder_dim::datumf;
    if (ganzes_jahr) {
        const QString datum = heute.datum_zu_hexdatum(true, datum_text);
        if (datum.startsWith(QLatin1Char('M')))
            return datum;
        // 20240315 gives s = 20240314 and e = 20250314. The 1st is not carried back into the month
        // before: 20240301 gives 20240300.
        const int s = datum.toInt() - 1;
        const int e = s + 10000;
        const QString jahr = als_datum(s).left(4);
        k.aktuelles_datum_festlegen(als_datum(s), false);
        // This run up to s comes before the new-year set-up, the run up to e after it.
        k.dauersuch(s);
        k.richte_konten_fuer_neues_jahr_ein();
        k.richte_haushalt_fuer_neues_jahr_ein();
        k.max_datum = e;
        // The date is taken to the end of the starting year first and only then across into the
        // next one.
        k.aktuelles_datum_festlegen(jahr + QStringLiteral("1231"), false);
        k.aktuelles_datum_festlegen(als_datum(e), false);
        k.dauersuch(e);
        start_datum_ = s;
        end_datum_ = e;
    } else {
        const QString ende = QString::number(Dienstprogramme::laufendes_jahr()) + QStringLiteral("1231");
        k.aktuelles_datum_festlegen(ende, false);
        k.dauersuch(ende.toInt());
    }
    berechnet_ = true;
    return QString();
}

std::unique_ptr<KAVELO_daten> Fixe_kosten_rechnung::kopie_abgeben() { return std::move(kopie_); }
