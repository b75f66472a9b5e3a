/*
 * Converts printer margins between dots and two-decimal text, with inches as the common step:
 * centimetres are converted just before display or just after reading. Typed text goes through
 * lies first, and a refusal there is passed on as an error number. Nothing is kept between calls.
 */
#include "core/app/drucker_raender.h"

#include "core/base/dienstprogramme_betrag.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/daten_wandlung_konverter.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace drucker_raender {
namespace {

constexpr int k_richtung_nach_inch = 1;
constexpr int k_richtung_nach_cm = 0;

} // namespace

QString zahltext(double wert) {
    QLocale zahlen;
    zahlen.setNumberOptions(QLocale::OmitGroupSeparator);
    return zahlen.toString(wert, 'f', 2);
}

QString anzeige(int punkte, int aufloesung, Einheit einheit) {
    // The cast keeps the fraction: 300 dots at 600 dots per inch are 0.5 inch, where an integer
    // division would give 0.
    double inch = aufloesung != 0 ? static_cast<double>(punkte) / aufloesung : 0.0;
    if (einheit == Einheit::cm) inch = daten_wandlung::rechne_cm_in_inch_um(inch, k_richtung_nach_cm);
    return zahltext(inch);
}

Wert lies(const QString& text) {
    Wert w;
    const QString geprueft = Dienstprogramme::betrags_test(text, 2, 0);
    if (geprueft.startsWith(QLatin1Char('M'))) {
        w.fehler_nr = geprueft;
        return w;
    }
    w.zahl = geprueft.toDouble();
    // A negative margin stays in zahl, so callers have to look at fehler_nr before they use the
    // number.
    if (w.zahl < 0) w.fehler_nr = Konstanten_definitionen::fehler_nr_betrag();
    return w;
}

Wert umrechnen(const QString& text, Einheit neu) {
    Wert w = lies(text);
    if (w.fehler_nr.isEmpty())
        w.zahl = daten_wandlung::rechne_cm_in_inch_um(w.zahl, neu == Einheit::in ? k_richtung_nach_inch
                                                                                 : k_richtung_nach_cm);
    return w;
}

Raender in_punkte(const std::array<QString, 4>& texte, const std::array<Einheit, 4>& einheiten,
                  int horizontal, int vertikal) {
    Raender r;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const Wert w = lies(texte[i]);
        if (!w.fehler_nr.isEmpty()) {
            // Fields before the refused one already have their dots in punkte, so the array counts
            // only while fehler_feld is -1.
            r.fehler_feld = static_cast<int>(i);
            r.fehler_nr = w.fehler_nr;
            return r;
        }
        double inch = w.zahl;
        if (einheiten[i] == Einheit::cm)
            inch = daten_wandlung::rechne_cm_in_inch_um(inch, k_richtung_nach_inch);
        const int aufloesung = i < 2 ? horizontal : vertikal;
        // Rounded, not cut: 0.29 inch at 100 dots per inch is just under 29 in floating point and
        // would lose a dot.
        r.punkte[i] = static_cast<int>(std::lround(inch * aufloesung));
    }
    return r;
}

bool lassen_platz(const std::array<int, 4>& punkte, int breite, int hoehe, int zeilenhoehe, int aufloesung) {
    // In 64 bits, so that no margin however large wraps round.
    const long long frei_breit = static_cast<long long>(breite) - punkte[0] - punkte[1];
    const long long frei_hoch = static_cast<long long>(hoehe) - punkte[2] - punkte[3];
    // A row height of 0 counts as 1, so a page without any free height is still refused.
    return frei_breit >= aufloesung && frei_hoch >= static_cast<long long>(k_zeilen_je_seite) * std::max(zeilenhoehe, 1);
}

} // namespace drucker_raender
