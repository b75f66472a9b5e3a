/*
 * Keeps registered translations in one process-wide hash that lookup, registration and clearing
 * share; a key without an entry yields the German default passed by the caller.
 */
#include "core/base/texte.h"

#include <QHash>

namespace texte {
namespace {
// Built on first use, so a getter called during static initialisation already finds a live table.
QHash<QString, QString>& uebersetzungen() {
    static QHash<QString, QString> tabelle;
    return tabelle;
}
} // namespace

QString lookup(const QString& schluessel, const QString& deutsch, const QString&) {
    const auto& t = uebersetzungen();
    if (t.isEmpty()) return deutsch;
    const auto it = t.constFind(schluessel);
    return it == t.constEnd() ? deutsch : it.value();
}

void setze_uebersetzung(const QString& schluessel, const QString& text) {
    if (text.isEmpty())
        uebersetzungen().remove(schluessel);
    else
        uebersetzungen().insert(schluessel, text);
}

void alle_uebersetzungen_loeschen() { uebersetzungen().clear(); }

} // namespace texte
