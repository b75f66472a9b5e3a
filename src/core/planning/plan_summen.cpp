/*
 * Holds a plan's amounts in one flat array addressed by level, kind, item and month, and keeps
 * their sums in step. Items 0 and 1 are the totals of the items from 2 up, month 0 is the year,
 * and kind 2 is kinds 0 and 1 together. summen_neu_berechnen rebuilds a level's sums from its
 * months, whereas neue_summen_berechnen and loesche_posten adjust level 1 by differences and so
 * rely on sums that were right before. neue_eingaben_verwerfen puts level 0 back over level 1.
 */
#include "core/planning/plan_summen.h"

#include "core/base/dienstprogramme_betrag.h"
#include "core/model/waehrungsverwaltung.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

void Plan_summen::dimensionieren(int hoechster)
{
    // Items 0 and 1 must exist even in an empty plan, as they take the totals.
    hoechster = std::max(hoechster, 1);
    // Items are the outermost index, so growing or shrinking keeps the values of the others.
    werte_.resize(static_cast<std::size_t>(hoechster + 1) * k_ebenen * k_arten * k_monate, 0.0);
    hoechster_ = hoechster;
}

std::size_t Plan_summen::stelle(int ebene, int art, int posten, int monat) const
{
    // Each index is tested by itself: a month too high would otherwise fall into the next kind's
    // cells without leaving the array.
    if (ebene < 0 || ebene >= k_ebenen || art < 0 || art >= k_arten || posten < 0 || posten > hoechster_ || monat < 0
        || monat >= k_monate)
        throw std::out_of_range("plan_summen");
    return static_cast<std::size_t>(((posten * k_ebenen + ebene) * k_arten + art) * k_monate + monat);
}

double& Plan_summen::operator()(int ebene, int art, int posten, int monat)
{
    return werte_[stelle(ebene, art, posten, monat)];
}

double Plan_summen::operator()(int ebene, int art, int posten, int monat) const
{
    return werte_[stelle(ebene, art, posten, monat)];
}

int Plan_summen::summen_posten(int posten) const
{
    // The flag is read from level 0 whichever level is being changed; any value but zero selects
    // item 1.
    return (*this)(0, 0, posten, k_flag) == 0.0 ? 0 : 1;
}

void Plan_summen::posten_kopieren(const Plan_summen& von, int alt, int neu)
{
    // Relies on items being the outermost index, so one item is a single unbroken block. The flag
    // cell is copied too, but the totals in items 0 and 1 are not adjusted.
    const std::size_t n = static_cast<std::size_t>(k_ebenen * k_arten * k_monate);
    const auto q = von.werte_.begin() + static_cast<std::ptrdiff_t>(von.stelle(0, 0, alt, 0));
    std::copy(q, q + static_cast<std::ptrdiff_t>(n), werte_.begin() + static_cast<std::ptrdiff_t>(stelle(0, 0, neu, 0)));
}

void Plan_summen::summen_neu_berechnen(int ebene)
{
    auto& t = *this;
    for (int s = 0; s <= 1; ++s)
        for (int a = 0; a < k_arten; ++a)
            for (int m = 0; m <= 12; ++m)
                t(ebene, a, s, m) = 0.0;
    for (int i = 2; i <= hoechster_; ++i) {
        const int s = t(ebene, 0, i, k_flag) == 0.0 ? 0 : 1;
        for (int a = 0; a < k_arten; ++a)
            t(ebene, a, i, 0) = 0.0;
        for (int m = 1; m <= 12; ++m) {
            // Kind 2 is set before the inner loop runs, because that loop adds it to the year and
            // the totals as well.
            t(ebene, 2, i, m) = t(ebene, 0, i, m) + t(ebene, 1, i, m);
            for (int a = 0; a < k_arten; ++a) {
                const double w = t(ebene, a, i, m);
                t(ebene, a, i, 0) += w;
                t(ebene, a, s, m) += w;
                t(ebene, a, s, 0) += w;
            }
        }
    }
}

bool Plan_summen::neue_summen_berechnen(int i, int n, double wert)
{
    auto& t = *this;
    if (i < 2 || n < 0 || n > 12 || wert == t(1, 1, i, n))
        return false;
    const int s = summen_posten(i);
    if (n == 0) {
        // A year's amount is spread evenly in whole cents: 1000 gives 83.33 a month, and the year
        // then holds 12 * 83.33 = 999.96, not 1000.
        const double anteil = std::round(wert / 12.0 * 100.0) / 100.0;
        for (int m = 1; m <= 12; ++m) {
            const double d = anteil - t(1, 1, i, m);
            t(1, 2, s, m) += d;
            t(1, 1, s, m) += d;
            t(1, 2, i, m) += d;
            t(1, 1, i, m) = anteil;
        }
        const double jahr = 12.0 * anteil;
        const double d = jahr - t(1, 1, i, 0);
        t(1, 2, s, 0) += d;
        t(1, 2, i, 0) += d;
        t(1, 1, i, 0) = jahr;
        t(1, 1, s, 0) += d;
    } else {
        // Raising a month from 50 to 80 adds 30 to the seven sums that contain it; the month
        // itself is set directly.
        const double d = wert - t(1, 1, i, n);
        for (double* z : {&t(1, 2, s, n), &t(1, 1, i, 0), &t(1, 2, s, 0), &t(1, 2, i, 0), &t(1, 2, i, n),
                          &t(1, 1, s, n), &t(1, 1, s, 0)})
            *z += d;
        t(1, 1, i, n) = wert;
    }
    return true;
}

void Plan_summen::neue_eingaben_verwerfen()
{
    auto& t = *this;
    for (int p = 0; p <= hoechster_; ++p)
        for (int a = 0; a < k_arten; ++a)
            for (int m = 0; m < k_monate; ++m)
                t(1, a, p, m) = t(0, a, p, m);
}

void Plan_summen::loesche_posten(int was, int gewaehlter)
{
    if (was < 1 || was > 3)
        return;
    auto& t = *this;
    // Any other number means the whole plan. The loop then zeroes items 0 and 1 too, so no totals
    // need subtracting.
    const bool einzeln = gewaehlter >= 2 && gewaehlter <= hoechster_;
    const int von = einzeln ? gewaehlter : 0;
    const int bis = einzeln ? gewaehlter : hoechster_;
    for (int i = von; i <= bis; ++i) {
        const int s = summen_posten(i);
        for (int m = 0; m <= 12; ++m) {
            if (was == 3) {
                if (einzeln)
                    for (int a = 0; a < k_arten; ++a)
                        t(1, a, s, m) -= t(1, a, i, m);
                for (int a = 0; a < k_arten; ++a)
                    t(1, a, i, m) = 0.0;
            } else {
                const int c = was == 1 ? 1 : 0;
                if (einzeln) {
                    // The totals are reduced before the item's cell is zeroed, as its old value is
                    // needed for that.
                    t(1, 2, s, m) -= t(1, c, i, m);
                    t(1, c, s, m) -= t(1, c, i, m);
                }
                t(1, c, i, m) = 0.0;
                t(1, 2, i, m) = t(1, 0, i, m) + t(1, 1, i, m);
            }
        }
    }
}

void Plan_summen::aendere_waehrung(const QString& von, const QString& nach)
{
    if (von == nach)
        return;
    auto& t = *this;
    // The totals and year sums are converted cell by cell like the rest, not summed anew; cells
    // above month 12 are left alone.
    for (int e = 0; e < k_ebenen; ++e)
        for (int a = 0; a < k_arten; ++a)
            for (int p = 0; p <= hoechster_; ++p)
                for (int m = 0; m <= 12; ++m)
                    t(e, a, p, m) = waehrungsverwaltung::waehrungs_umrechnung_double_neu(t(e, a, p, m), von, nach, QString());
}

namespace plan_anzeige {

QString betrag(double wert, QChar komma, bool ganz_immer)
{
    QString t = Dienstprogramme::betrag_mit_komma(wert, komma);
    const qsizetype null = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Drops a lone zero before the decimal sign, also behind a minus: 0,50 becomes ,50 and -0,50
    // becomes -,50, while 10,50 stays.
    if (!ganz_immer && t.mid(null, 2) == QString(QLatin1Char('0')) + komma)
        t.remove(null, 1);
    return t;
}

} // namespace plan_anzeige

