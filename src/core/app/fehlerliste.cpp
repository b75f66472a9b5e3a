/*
 * Turns error entries into the lines of one text. An entry that ist_fehler_nummer accepts is
 * replaced by its table text, and one it rejects is kept word for word.
 */
#include "core/app/fehlerliste.h"

#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"

namespace fehlerliste {

int fehler_nummer(const QString& eintrag)
{
    // "M012" gives "012" and so 12; "M7x" stops at the x and gives 7. An entry shorter than two
    // characters yields no digits and ends at 0.
    const QString ziffern = eintrag.mid(1, 3);
    int n = 0;
    bool ziffer_gesehen = false;
    for (const QChar c : ziffern) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        n = n * 10 + (c.unicode() - '0');
        ziffer_gesehen = true;
    }
    if (!ziffer_gesehen || n >= Konstanten_definitionen::fehler_text.size())
        return 0;
    return n;
}

QString fehler_text(const QStringList& fehler)
{
    const QStringList& tabelle = Konstanten_definitionen::fehler_text;
    QString text;
    for (const QString& eintrag : fehler) {
        const int n = fehler_nummer(eintrag);
        // fehler_nummer has already turned a number beyond the table into 0, so such an entry
        // shows text 0; the size check below matters only for an empty table.
        if (!Konstanten_definitionen::ist_fehler_nummer(eintrag))
            text += eintrag;  // a message of its own
        else if (n < tabelle.size())
            text += tabelle.at(n);
        text += Konstanten_definitionen::k_txt_zeilenumbruch;
    }
    return text;
}

} // namespace fehlerliste
