#pragma once
// The program's multi-line text areas: every QPlainTextEdit and QTextEdit a window makes is a
// Textbereich or Reichtextbereich. Each road of a paste into one (Ctrl+V, Shift+Insert, the middle
// button's selection, the context menu's "Einfügen", the Edit menu, a drop) hands Qt only the
// text of what the clipboard offers, in a data set of its own: what holds no text (a clipboard
// whose owner has gone offers no format at all, an image, an empty text) inserts nothing and
// never reaches Qt's own reading of the clipboard's formats.
// Line edits (also those of editable pop-ups and spin boxes) need no guard: they paste through
// QClipboard::text() alone, which such a clipboard answers with an empty text.
#include <QPlainTextEdit>
#include <QTextEdit>

#include <memory>
#include <type_traits>

class QMimeData;

namespace ablage_text {

// The text of `quelle` (and, with `reich`, its rich text) in a data set of its own; nullptr
// where it holds no text.
std::unique_ptr<QMimeData> nur_text(const QMimeData* quelle, bool reich);
// A paste of `quelle` would insert something.
bool einfuegbar(const QMimeData* quelle, bool reich);

} // namespace ablage_text

template <class Feld>
class Ablagesicher : public Feld {
    static_assert(std::is_base_of_v<QPlainTextEdit, Feld> || std::is_base_of_v<QTextEdit, Feld>);

public:
    using Feld::Feld;

protected:
    bool canInsertFromMimeData(const QMimeData* quelle) const override
    {
        return ablage_text::einfuegbar(quelle, reich());
    }
    void insertFromMimeData(const QMimeData* quelle) override
    {
        if (const auto text = ablage_text::nur_text(quelle, reich()))
            Feld::insertFromMimeData(text.get());
    }

private:
    bool reich() const
    {
        if constexpr (std::is_base_of_v<QTextEdit, Feld>)
            return this->acceptRichText();
        else
            return false;
    }
};

using Textbereich = Ablagesicher<QPlainTextEdit>;
using Reichtextbereich = Ablagesicher<QTextEdit>;
