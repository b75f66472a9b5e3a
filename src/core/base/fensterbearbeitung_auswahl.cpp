/*
 * Fills shared pop-ups and turns the selected separator row into its character code. The filling
 * functions empty the pop-up first and then append, so the order of the calls decides the row
 * numbers that gewaehlt refers to. Date rows also carry a tag, by which the current order is found
 * again.
 */
#include "core/base/fensterbearbeitung_auswahl.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"

#include <QStringList>

namespace Fensterbearbeitung {

QString bestimme_trenner(const Popup& popup)
{
    QString ergebnis;
    // The cases are row numbers, so a change in the order of the pop-up's rows must be repeated
    // here.
    switch (popup.gewaehlt) {
    case 0: ergebnis = Konstanten_definitionen::k_txt_tab; break;
    case 1: ergebnis = QStringLiteral("13"); break;
    case 2: ergebnis = QStringLiteral("10"); break;
    case 3: ergebnis = QStringLiteral("13,10"); break;
    case 4: ergebnis = QStringLiteral("58"); break;
    case 5: ergebnis = QStringLiteral("59"); break;
    case 6: ergebnis = QStringLiteral("44"); break;
    default: break;
    }
    // Only the tab row yields a single character, which becomes "9"; the other rows already hold
    // codes of two or more characters.
    if (ergebnis.size() == 1)
        ergebnis = QString::number(ergebnis.at(0).unicode());
    return ergebnis;
}

void strecken_wahl_belegen(Popup& popup)
{
    popup.leeren();
    popup.zeile(allgemeine_text_definitionen::k_txt_Tachostand_in_Km());
    popup.zeile(allgemeine_text_definitionen::K_txt_Tachostand_in_meilen());
    // A setting other than 1 falls back to kilometres.
    popup.gewaehlt = Felder_dim::Liter_meilen_anzeige == 1 ? 1 : 0;
}

void belege_datum_auswahl(const QString& trenner, const QString& code, Popup& popup)
{
    popup.leeren();
    // A missing separator has no character code; the point stands in.
    const QString s = trenner.isEmpty() ? QStringLiteral(".") : trenner;
    // With the point the tag begins "46:", giving for example "46:0.1.2".
    const QString vorsatz = QString::number(s.at(0).unicode()) + QLatin1Char(':');
    QStringList codes;
    // With a slash the order month, day, year moves to the top; the remaining four orders keep
    // their rows.
    if (s == QLatin1String("/"))
        codes << QStringLiteral("1.0.2") << QStringLiteral("0.1.2");
    else
        codes << QStringLiteral("0.1.2") << QStringLiteral("1.0.2");
    codes << QStringLiteral("2.1.0") << QStringLiteral("2.0.1") << QStringLiteral("0.2.1") << QStringLiteral("1.2.0");
    const QString teile[3] = {allgemeine_text_definitionen::k_txt_tage_kurz(),
                              allgemeine_text_definitionen::k_txt_monate_kurz(),
                              allgemeine_text_definitionen::k_txt_jahre_kurz()};
    for (const QString& c : codes) {
        QStringList text;
        // The digits index teile, so "1.0.2" gives month, day, year.
        for (const QString& teil : c.split(QLatin1Char('.')))
            text << teile[teil.toInt()];
        popup.zeile(text.join(s), vorsatz + c);
    }
    // Only the part behind the colon is compared, so the order is found whatever separator the tag
    // was built with.
    for (int i = 0; i < popup.anzahl(); ++i)
        if (popup.zeilen[static_cast<size_t>(i)].tag.section(QLatin1Char(':'), 1) == code) {
            popup.gewaehlt = i;
            break;
        }
}

void pop_ups_mit_jahr_belegen(Popup& popup, int hoechstes, int niedrigstes, bool behalten)
{
    // A lower limit of 0 or 1979 becomes 1990, while 1985 is kept.
    if (niedrigstes < 1980)
        niedrigstes = 1990;
    // Has to be read before the pop-up is emptied.
    const int alt = popup.gewaehlt;
    popup.leeren();
    for (int j = hoechstes; j >= niedrigstes; --j)
        popup.zeile(QString::number(j));
    // The row is kept, not the year: row 2 means 2022 in a list from 2024 and 2023 in one from
    // 2025. An old value of -1 also passes, so no selection stays no selection.
    if (behalten && alt < popup.anzahl())
        popup.gewaehlt = alt;
    else
        popup.gewaehlt = popup.anzahl() > 0 ? 0 : -1;
}

} // namespace Fensterbearbeitung
