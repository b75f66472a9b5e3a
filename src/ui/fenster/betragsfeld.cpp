/*
 * Attaches to an amount field an event filter that selects the whole text after the focus has
 * arrived.
 */
#include "ui/fenster/betragsfeld.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace betragsfeld {
namespace {

class Auswahl final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            // After the event: a mouse press that brought the focus would place the cursor.
            QPointer<QLineEdit> feld = qobject_cast<QLineEdit*>(objekt);
            // The focus may have moved on by the time the timer fires, so it is checked again.
            QTimer::singleShot(0, feld, [feld] {
                if (feld && feld->hasFocus())
                    feld->selectAll();
            });
        }
        return QObject::eventFilter(objekt, e);
    }
};

} // namespace

void einrichten(QLineEdit* feld)
{
    // The property marks a field already set up, so a second call adds no second filter.
    if (!feld || feld->property("betragsfeld").toBool())
        return;
    feld->setProperty("betragsfeld", true);
    feld->installEventFilter(new Auswahl(feld));
}

} // namespace betragsfeld
