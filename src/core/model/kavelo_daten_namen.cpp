/*
 * Reads and writes the names of accounts, household items and their sub-items, with typ choosing
 * both the list and the entry. Sub-item names are stored behind a prefix that b_typ_in builds and
 * b_typ_out strips, so the two must change together. Invalid positions and indexes throw.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten_intern.h"

#include <stdexcept>

namespace KD = Konstanten_definitionen;
using namespace kavelo_daten_intern;

namespace {

QString& eintrag(QStringList& liste, int index)
{
    if (index < 0 || index >= liste.size())
        throw std::out_of_range("Namensliste: Index außerhalb der Liste");
    return liste[index];
}

// The entry of a sub-item name: codes 2 and 3 in the expense root, 4 and up in the item itself.
QString& untertyp_eintrag(const KAVELO_daten& d, int code, int position)
{
    // Codes 2 and 3 ignore position and use entries 1 and 2 of the root. Code 4 maps to entry 1 of
    // the item and 5 to entry 2; entry 0 stays free for the item's own name.
    if (code == 2 || code == 3)
        return eintrag(satz(d.haushaltn, 0).namen, code - 1);
    return eintrag(satz(d.haushaltn, position).namen, code - 3);
}

// Separators of the record lines never reach a name.
QString ohne_steuerzeichen(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return text;
}

} // namespace

void KAVELO_daten::b_typ_in(int typ, int nummer, int index, const QString& name)
{
    const QString text = ohne_steuerzeichen(name);
    // For household items index is ignored and entry 0 is written. A sub-item gets an empty-flag
    // and its type in front: type 4 with "Strom" is stored as "04Strom", with no name as "14".
    if (typ == KD::k_konto)
        eintrag(satz(konton, nummer).namen, index) = text;
    else if (typ == KD::k_haus)
        eintrag(satz(haushaltn, nummer).namen, 0) = text;
    else if (typ >= 2)
        untertyp_eintrag(*this, typ, nummer) =
            (text.isEmpty() ? QStringLiteral("1") : QStringLiteral("0")) + QString::number(typ) + text;
    speicher_flag = true;
}

QString KAVELO_daten::b_typ_out(int typ, int nummer, int index) const
{
    if (typ == KD::k_konto)
        return eintrag(satz(konton, nummer).namen, index).trimmed();
    if (typ == KD::k_haus)
        return eintrag(satz(haushaltn, nummer).namen, index).trimmed();
    if (typ < 2)
        return QString();
    const QString text = untertyp_eintrag(*this, typ, nummer).trimmed();
    // Any index other than 0 returns the stored text with its prefix.
    if (index != 0)
        return text;
    // "04Strom" gives "Strom" and "14" gives an empty text; cutting two characters fits one-digit
    // types.
    return text.size() < 3 ? QString() : text.mid(2);
}
