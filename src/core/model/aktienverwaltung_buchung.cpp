/*
 * Checks a typed share page and turns it into entry text, and completes the share fields of a
 * stored booking. Completion works in a fixed order: share number, price, currency, count, kind,
 * because each later step may need the earlier ones. Fields already filled are kept, and error
 * numbers are returned in place of the text.
 */
#include "core/model/aktienverwaltung.h"

#include "core/model/aktienverwaltung_intern.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/kavelo_daten.h"

#include <cmath>

namespace KD = Konstanten_definitionen;
namespace felder = daten_wandlung::felder;

namespace aktienverwaltung {

using namespace intern;

QString aktien_daten_holen(const Aktienseite& seite)
{
    QString anzahl = QStringLiteral("0");
    // An empty or disabled count skips the input test and stays "0".
    if (seite.anzahl_aktiv && !seite.anzahl.isEmpty())
        anzahl = Dienstprogramme::eingabe_test(seite.anzahl, 4);
    // A test result starting with "M" is an error number and is passed on as the answer.
    if (anzahl.startsWith(QLatin1Char('M')))
        return anzahl;

    QString kurs = QStringLiteral("0");
    if (!seite.kurs.isEmpty())
        kurs = Dienstprogramme::eingabe_test(seite.kurs, 2);
    if (kurs.startsWith(QLatin1Char('M')))
        return kurs;

    const QString isin = seite.isin.trimmed();
    if (!isin.isEmpty() && isin.size() != 12)
        return KD::fehler_nr_isin_falsch();
    if ((isin.isEmpty() && seite.wkn.isEmpty() && seite.symbol.isEmpty()) || seite.name.isEmpty())
        return KD::fehler_nr_keine_isin_wkn();

    const QString waehrung = seite.waehrung.trimmed();
    const QString tag = seite.aktien_tag.isEmpty() ? QStringLiteral("-1") : seite.aktien_tag;
    const QChar bel = felder::k_bel;
    const QString& tab = KD::k_txt_tab;
    return tag + tab + anzahl + bel + kurs + bel + waehrung + bel + tab + seite.name + tab + isin + tab + seite.wkn
           + tab + seite.symbol + tab;
}

QString checke_aktien_daten_investkto(const QString& aktien_daten, int konto_nr, bool kauf, int datum,
                                      double betrag, const QString& waehrung)
{
    const int jahr_pos = Dienstprogramme::checke_haushaltsdaten_jahr_geladen(datum);
    KAVELO_daten* jahr = jahr_pos >= 0 ? Felder_dim::haushalts_daten[static_cast<std::size_t>(jahr_pos)].get()
                                       : nullptr;
    // Position 0 stands for no account, so the steps below that read account fields are skipped
    // when the year is not at hand.
    const int konto = jahr ? jahr->nr_zu_index(KD::k_konto, konto_nr) : 0;

    int aktien_nr = felder::ganzzahl(felder::stueck(aktien_daten, felder::k_bel, 1));
    double anzahl = felder::dezimal(felder::stueck(aktien_daten, felder::k_bel, 2));
    double kurs = felder::dezimal(felder::stueck(aktien_daten, felder::k_bel, 3));
    QString kurs_waehrung = felder::stueck(aktien_daten, felder::k_bel, 4).toString();
    QString art = felder::stueck(aktien_daten, felder::k_bel, 5).toString();
    bool ergaenzt = false;

    if (aktien_nr == 0 && konto > 0) {
        aktien_nr = static_cast<int>(jahr->monat_out_bin(KD::k_konto, konto, KD::k_pos_kto_aktien_nr, QString()));
        ergaenzt = true;
    }
    // Without a share the holdings are left alone; nothing can be completed.
    if (aktien_nr < 1)
        return aktien_daten;

    // The minus sign marks a share number; a positive value would be taken as a table position.
    const std::optional<kurs_datum> preis = suche_aktien_kurs(datum, -aktien_nr);
    if (kurs == 0.0 && preis) {
        kurs = preis->z_kurs;
        kurs_waehrung = preis->waehrung;
        ergaenzt = true;
    }
    // A price that was already given keeps its value and only borrows the currency of the price
    // history.
    if (kurs_waehrung.isEmpty() && preis) {
        kurs_waehrung = preis->waehrung;
        ergaenzt = true;
    }
    if (anzahl == 0.0) {
        // Surcharge and conversion change only this working price, so the price written back stays
        // the plain one. A purchase of 1050 at price 100 with a surcharge factor of 1.05 gives 100
        // * 1.05 = 105 and a count of 10.
        double stueckpreis = kurs;
        if (kauf && konto > 0) {
            // A surcharge of 0 is no surcharge: the price is multiplied by it.
            const double aufschlag =
                jahr->monat_out_bin(KD::k_konto, konto, KD::k_pos_kto_ausgabe_aufschlag, QString());
            if (aufschlag > 0.0)
                stueckpreis *= aufschlag;
        }
        if (!waehrung.trimmed().isEmpty() && !gleiche_waehrung(waehrung, kurs_waehrung))
            stueckpreis = umrechnen(stueckpreis, kurs_waehrung, waehrung, QString::number(datum));
        // Written as a negated comparison so that NaN is refused too; together with the test for
        // infinity it keeps the division below meaningful.
        if (!(stueckpreis > 0.0) || !std::isfinite(stueckpreis))
            return KD::fehler_nr_aktuellen_kurs_eingeben();
        // The sign of the booking amount is dropped, so the count does not turn negative for an
        // outflow.
        anzahl = std::abs(betrag) / stueckpreis;
        ergaenzt = true;
    }
    if (art.isEmpty()) {
        art = kauf ? QStringLiteral("0") : QStringLiteral("1");
        ergaenzt = true;
    }
    // Returning the stored text itself avoids rounding and reformatting fields that needed no
    // completion.
    if (!ergaenzt)
        return aktien_daten;

    const QChar bel = felder::k_bel;
    return QString::number(aktien_nr) + bel + daten_wandlung::normiere_double_betrag(anzahl, 4) + bel
           + daten_wandlung::normiere_double_betrag(kurs, 2) + bel + kurs_waehrung + bel + art + bel;
}

} // namespace aktienverwaltung
