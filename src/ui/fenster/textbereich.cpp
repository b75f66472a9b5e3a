/*
 * Copies only the text, and on request the HTML, of a clipboard offer into new mime data.
 */
#include "ui/fenster/textbereich.h"

#include <QMimeData>

namespace ablage_text {

std::unique_ptr<QMimeData> nur_text(const QMimeData* quelle, bool reich)
{
    if (!quelle)
        return nullptr;
    const QString html = reich && quelle->hasHtml() ? quelle->html() : QString();
    const QString text = quelle->hasText() ? quelle->text() : QString();
    if (text.isEmpty() && html.isEmpty())
        return nullptr;
    auto daten = std::make_unique<QMimeData>();
    if (!text.isEmpty())
        daten->setText(text);
    if (!html.isEmpty())
        daten->setHtml(html);
    return daten;
}

// Builds the same copy as a paste would, so the answer and the paste follow one rule.
bool einfuegbar(const QMimeData* quelle, bool reich) { return nur_text(quelle, reich) != nullptr; }

} // namespace ablage_text
