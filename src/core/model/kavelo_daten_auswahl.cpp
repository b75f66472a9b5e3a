/*
 * Reads and writes parts of a year's data set through integer codes, one method returning text and
 * the other taking it. Negative codes address a count or the upper bound of a list, while some of
 * the others address a single entry picked by n. A bound is the highest index, not the size. An
 * entry index out of range throws, whereas a refused code only shows a message.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/texte.h"

#include <algorithm>
#include <stdexcept>

namespace KD = Konstanten_definitionen;

namespace {

QString nicht_item_nehmen()
{
    return texte::lookup(QStringLiteral("Transl.C01600782"), QStringLiteral("fehler, nicht item nehmen"));
}

QString nicht_uebernehme_item()
{
    return texte::lookup(QStringLiteral("Transl.C04639338"), QStringLiteral("fehler, nicht übernehme item"));
}

template <class Liste>
QString obergrenze(const Liste& liste)
{
    // The cast to a signed type comes before the subtraction, so an empty list gives -1 instead of
    // wrapping round; three entries give 2.
    return QString::number(static_cast<long long>(liste.size()) - 1);
}

// Keeps entries 0..m, fills up to m with empty entries, drops the rest; m = -1 empties the list.
template <class Liste>
void auf_obergrenze(Liste& liste, int m)
{
    liste.resize(static_cast<std::size_t>(std::max(m + 1, 0)));
}

void auf_obergrenze(QStringList& liste, int m)
{
    const qsizetype neu = std::max(m + 1, 0);
    if (liste.size() > neu)
        liste.resize(neu);
    while (liste.size() < neu)
        liste.append(QString());
}

// Index 0 is valid and size() is the first one refused: with three entries, 0 to 2 pass. The
// result is a reference, so uebernehme_item can assign through it.
template <class Liste>
auto& eintrag(Liste& liste, int n)
{
    if (n < 0 || n >= static_cast<int>(liste.size()))
        throw std::out_of_range("Selektorzugriff außerhalb der Liste");
    return liste[n];
}

} // namespace

QString KAVELO_daten::item(int code, int n) const
{
    switch (code) {
    case -1100: return QString::number(anzahl_dauerauftraege);
    case -1008: return QString::number(typanz_ext_konto);
    case -1007: return QString::number(typanz_konto);
    case -1006: return QString::number(typanz_haus);
    case -100: return obergrenze(dauerauftraegen);
    case -20: return obergrenze(geaenderte_daten);
    case -10: return obergrenze(eingabenn);
    case -8: return obergrenze(ext_konto);
    case -7: return obergrenze(konton);
    case -6: return obergrenze(haushaltn);
    case KD::k_ext_konto: return eintrag(ext_konto, n);
    case 10:
    case 100:
        meldungen::meldung(nicht_item_nehmen());
        return QString();
    case 20: return eintrag(geaenderte_daten, n);
    // The "G" line as the writer gives it; the writer fills the field list up to its last field.
    case 128: return const_cast<KAVELO_daten*>(this)->uebernehme_grunddaten();
    default: return QString();
    }
}

void KAVELO_daten::uebernehme_item(int code, int n, const QString& wert)
{
    switch (code) {
    // Sets the number alone; the length of dauerauftraegen changes through code -100.
    case -1100: anzahl_dauerauftraege = n; break;
    // This list never shrinks below entry 0: n = -1 leaves one entry here, while it empties the
    // other lists.
    case -100: auf_obergrenze(dauerauftraegen, std::max(n, 0)); break;
    case -20: auf_obergrenze(geaenderte_daten, n); break;
    case -10: auf_obergrenze(eingabenn, n); break;
    case -8: auf_obergrenze(ext_konto, n); break;
    case -7: auf_obergrenze(konton, n); break;
    case -6: auf_obergrenze(haushaltn, n); break;
    case KD::k_ext_konto: eintrag(ext_konto, n) = wert; break;
    case KD::k_konto:
        if (n > 0)
            meldungen::meldung(nicht_uebernehme_item());
        break;
    case KD::k_haus: meldungen::meldung(nicht_uebernehme_item()); break;
    case 10:
    case 100: meldungen::meldung(nicht_item_nehmen()); break;
    case 20: eintrag(geaenderte_daten, n) = wert; break;
    case 128: hole_grunddaten(wert); break;
    default: break;
    }
    speicher_flag = true;
}
