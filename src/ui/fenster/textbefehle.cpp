/*
 * Decides whether an editing command can act on the focused widget, and runs it. Both moeglich and
 * ausfuehren first look for a line edit through zeile_von, then for the two kinds of text edit.
 * The functions that act check nothing themselves: ausfuehren asks moeglich before it calls them.
 */
#include "ui/fenster/textbefehle.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace textbefehle {
namespace {

// The focus may be on the combo box itself, so its line is fetched; a box that isn't editable
// gives nullptr, as any other widget does.
QLineEdit* zeile_von(QWidget* w)
{
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->isEditable() ? box->lineEdit() : nullptr;
    return qobject_cast<QLineEdit*>(w);
}

bool zeile_kann(Befehl b, const QLineEdit* z)
{
    // A password's text is never taken out of its field.
    const bool lesbar = z->echoMode() == QLineEdit::Normal;
    switch (b) {
    case Befehl::Rueckgaengig:
        return !z->isReadOnly() && z->isUndoAvailable();
    case Befehl::Ausschneiden:
        return !z->isReadOnly() && lesbar && z->hasSelectedText();
    case Befehl::Kopieren:
        return lesbar && z->hasSelectedText();
    case Befehl::Einfuegen:
        return !z->isReadOnly();
    case Befehl::Loeschen:
        // Allowed in a password field too, since deleting puts nothing on the clipboard.
        return !z->isReadOnly() && z->hasSelectedText();
    case Befehl::Keiner:
        break;
    }
    return false;
}

// Needs a yes from zeile_kann: without a selection, del() would remove the character after the
// cursor.
void zeile_tun(Befehl b, QLineEdit* z)
{
    switch (b) {
    case Befehl::Rueckgaengig: z->undo(); break;
    case Befehl::Ausschneiden: z->cut(); break;
    case Befehl::Kopieren: z->copy(); break;
    case Befehl::Einfuegen: z->paste(); break;
    case Befehl::Loeschen: z->del(); break; // with a selection: the selection only
    case Befehl::Keiner: break;
    }
}

// QTextEdit and QPlainTextEdit: the same calls, no common base.
template <class Feld>
bool feld_kann(Befehl b, const Feld* f)
{
    const bool auswahl = f->textCursor().hasSelection();
    switch (b) {
    case Befehl::Rueckgaengig:
        return !f->isReadOnly() && f->document()->isUndoAvailable();
    case Befehl::Ausschneiden:
    case Befehl::Loeschen:
        return !f->isReadOnly() && auswahl;
    case Befehl::Kopieren:
        return auswahl;
    case Befehl::Einfuegen:
        // canPaste() asks the field's own canInsertFromMimeData, so a subclass that turns the
        // clipboard's content down also rules out the command here.
        return !f->isReadOnly() && f->canPaste();
    case Befehl::Keiner:
        break;
    }
    return false;
}

template <class Feld>
void feld_tun(Befehl b, Feld* f)
{
    switch (b) {
    case Befehl::Rueckgaengig: f->undo(); break;
    case Befehl::Ausschneiden: f->cut(); break;
    case Befehl::Kopieren: f->copy(); break;
    case Befehl::Einfuegen: f->paste(); break;
    case Befehl::Loeschen: {
        // textCursor() returns a copy that edits the same document; setting it back leaves the
        // field's cursor where the text was. Unlike cut(), this doesn't touch the clipboard.
        QTextCursor c = f->textCursor();
        c.removeSelectedText();
        f->setTextCursor(c);
        break;
    }
    case Befehl::Keiner: break;
    }
}

} // namespace

bool moeglich(Befehl befehl, QWidget* fokus)
{
    if (!fokus || befehl == Befehl::Keiner)
        return false;
    if (QLineEdit* z = zeile_von(fokus))
        return zeile_kann(befehl, z);
    if (auto* t = qobject_cast<QTextEdit*>(fokus))
        return feld_kann(befehl, t);
    if (auto* p = qobject_cast<QPlainTextEdit*>(fokus))
        return feld_kann(befehl, p);
    return false;
}

void ausfuehren(Befehl befehl, QWidget* fokus)
{
    // Asked again at the moment of acting, because selection or focus may have changed since a
    // menu was enabled.
    if (!moeglich(befehl, fokus))
        return;
    if (QLineEdit* z = zeile_von(fokus))
        zeile_tun(befehl, z);
    else if (auto* t = qobject_cast<QTextEdit*>(fokus))
        feld_tun(befehl, t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(fokus))
        feld_tun(befehl, p);
}

} // namespace textbefehle
