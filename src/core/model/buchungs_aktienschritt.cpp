#include "core/model/buchungs_aktienschritt.h"

#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/daten_wandlung_felder.h"

#include <cmath>
#include <optional>

namespace daten_wandlung {
namespace {

using F = zerlegter_datensatz;
const QChar k_bel(7);

long long cent(double wert) { return std::llround(wert * 100.0); }

} // namespace

void Aktienschritt::feldschritt(zerlegter_datensatz& satz)
{
    const QString t = satz.feld(F::f_aktien);
    if (t.isEmpty())
        return;
    if (t.startsWith(QLatin1String("M0"))) {
        satz.e_fehler.append(t);
        return;
    }
    aktien_flag_ = true;
    if (!t.contains(QChar(9)))
        return;
    const QStringList teile = t.split(QChar(9));
    const auto teil = [&](int i) { return i < teile.size() ? teile.at(i) : QString(); };
    betrags_teil_ = teil(1);
    satz.setze(F::f_anzahl, felder::stueck(betrags_teil_, k_bel, 1).toString());
    satz.setze(F::f_kurs, felder::stueck(betrags_teil_, k_bel, 2).toString());
    satz.setze(F::f_kurs_waehrung, felder::stueck(betrags_teil_, k_bel, 3).toString());
    satz.setze(F::f_aktien, teil(0));
    if (t.startsWith(QLatin1Char('-'))) {
        satz.setze(F::f_aktien_name, teil(2));
        satz.setze(F::f_isin, teil(3));
        satz.setze(F::f_wkn, teil(4));
        satz.setze(F::f_symbol, teil(5));
    }
}

void Aktienschritt::aktienschritt(zerlegter_datensatz& satz, index_datum& b)
{
    const int aktien_nr = felder::ganzzahl(satz.feld(F::f_aktien));
    // A price below 0.01 is looked up, already in the booking's currency. A share still to be
    // created, or one without a price for the date, has none: then nothing can be compared.
    std::optional<double> kurs = felder::dezimal(satz.feld(F::f_kurs));
    bool nachgeschlagen = false;
    if (*kurs < 0.01) {
        kurs = aktien_nr > 0 ? aktienverwaltung::nur_aktien_kurs(b.datum, -aktien_nr, satz.feld(F::f_waehrung))
                             : std::nullopt;
        nachgeschlagen = true;
    }
    if (kurs && b.betraege[0] > 0.0) {
        double produkt = felder::dezimal(satz.feld(F::f_anzahl)) * *kurs;
        const QString kurs_waehrung = satz.feld(F::f_kurs_waehrung);
        if (!nachgeschlagen && b.waehrung[0] != kurs_waehrung)
            produkt = waehrungsverwaltung::waehrungs_umrechnung_double_neu(produkt, kurs_waehrung, b.waehrung[0],
                                                                           QString::number(b.datum));
        // Compared in cents: 100 x 1.10 against 110.00 passes.
        const bool kauf = felder::ganzzahl(satz.feld(F::f_kauf_verkauf)) == 0;
        const long long p = cent(produkt);
        const long long betrag = cent(b.betraege[0]);
        if (kauf ? p > betrag : p < betrag)
            satz.e_fehler.append(Konstanten_definitionen::fehler_nr_produkt_aus_kurs_und_anzahl_falsch());
    }
    // A share entered as new is created only for a booking without any error, so a rejected
    // booking leaves the registry alone; a share without a name cannot be created.
    if (aktien_nr < 0 && satz.e_fehler.isEmpty() && vor_neuer_aktie)
        vor_neuer_aktie(satz, b);
    if (aktien_nr < 0 && satz.e_fehler.isEmpty()) {
        const QString name = satz.feld(F::f_aktien_name);
        const int index = name.trimmed().isEmpty()
                              ? -1
                              : aktienverwaltung::neue_aktie_einrichten(
                                    b.datum, name, satz.feld(F::f_isin), satz.feld(F::f_wkn), satz.feld(F::f_symbol),
                                    felder::dezimal(satz.feld(F::f_kurs)), satz.feld(F::f_kurs_waehrung));
        if (index < 0 || index >= static_cast<int>(Felder_dim::aktien_daten.size()))
            satz.e_fehler.append(Konstanten_definitionen::fehler_nr_keine_isin_wkn());
        else
            satz.setze(F::f_aktien,
                       QString::number(Felder_dim::aktien_daten[static_cast<std::size_t>(index)]->aktien_nr));
    }

    // A control character inside a part (an imported symbol, say) would shift the parts.
    QString text;
    const auto teil = [&](const QString& wert) {
        for (QChar c : wert)
            text += c.unicode() < 0x20 ? QChar(u' ') : c;
        text += k_bel;
    };
    teil(satz.feld(F::f_aktien));
    if (!betrags_teil_.isEmpty()) {
        text += betrags_teil_;
    } else {
        teil(satz.feld(F::f_anzahl));
        teil(satz.feld(F::f_kurs));
        teil(satz.feld(F::f_kurs_waehrung));
    }
    teil(satz.feld(F::f_kauf_verkauf));
    teil(satz.feld(F::f_symbol));
    b.e_aktien_daten = text;
}

} // namespace daten_wandlung
