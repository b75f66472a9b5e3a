/*
 * Turns a page layout into nine fields joined by semicolons and back, and lets the user change it
 * in a dialog. als_text and aus_text must agree on the order of the fields; a text whose form
 * doesn't fit ends in standard(). The dialog is the one held by eingesetzt(), or Qt's page setup
 * when that is empty.
 */
#include "ui/fenster/seiten_einrichtung.h"

#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStringList>

#include <cmath>

namespace seiten_einrichtung {
namespace {

const QString k_kennung = QStringLiteral("Seite1");
const QChar k_trenner(u';');

// Made on first use, so dialog_setzen may come before any other call.
Dialog& eingesetzt() {
    static Dialog d;
    return d;
}

// The C locale writes a point whatever the user's language, so the text can be read back anywhere:
// 595 becomes 595.00.
QString zahl(double wert) {
    return QLocale::c().toString(wert, 'f', 2);
}

QPageLayout standard() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
}

// The layout is written only once the user accepts; cancelling leaves it as it was.
bool system_dialog(QPageLayout& layout) {
    QPrinter drucker;
    drucker.setPageLayout(layout);
    QPageSetupDialog dialog(&drucker);
    if (dialog.exec() != QDialog::Accepted) return false;
    layout = drucker.pageLayout();
    return true;
}

} // namespace

QString als_text(const QPageLayout& layout) {
    const QSizeF papier = layout.pageSize().size(QPageSize::Point);
    const QMarginsF raender = layout.margins(QPageLayout::Point);
    const QStringList teile = {k_kennung,
                               QString::number(static_cast<int>(layout.pageSize().id())),
                               zahl(papier.width()),
                               zahl(papier.height()),
                               QString::number(static_cast<int>(layout.orientation())),
                               zahl(raender.left()),
                               zahl(raender.top()),
                               zahl(raender.right()),
                               zahl(raender.bottom())};
    return teile.join(k_trenner);
}

QPageLayout aus_text(const QString& text) {
    const QStringList teile = text.split(k_trenner);
    if (teile.size() != 9 || teile.at(0) != k_kennung) return standard();
    bool ok = true;
    auto lies = [&](int i) {
        bool gut = false;
        const double w = QLocale::c().toDouble(teile.at(i), &gut);
        ok = ok && gut && std::isfinite(w) && w >= 0;
        return w;
    };
    const int id = teile.at(1).toInt();
    const QSizeF papier(lies(2), lies(3));
    const int lage = teile.at(4).toInt();
    const QMarginsF raender(lies(5), lies(6), lies(7), lies(8));
    if (!ok || papier.isEmpty() || (lage != QPageLayout::Portrait && lage != QPageLayout::Landscape))
        return standard();
    // Custom, the ids above it and negative ones take the stored width and height; the other ids
    // take Qt's own size for that paper.
    const QPageSize groesse = id > QPageSize::Custom || id < 0 || id == QPageSize::Custom
                                  ? QPageSize(papier, QPageSize::Point)
                                  : QPageSize(static_cast<QPageSize::PageSizeId>(id));
    QPageLayout layout(groesse, static_cast<QPageLayout::Orientation>(lage), QMarginsF(), QPageLayout::Point);
    layout.setMode(QPageLayout::StandardMode);
    // Margins that don't fit the paper are refused; paper and orientation are then kept, without
    // margins.
    if (!layout.setMargins(raender))
        return QPageLayout(groesse, static_cast<QPageLayout::Orientation>(lage), QMarginsF(),
                           QPageLayout::Point);
    return layout;
}

// A left margin of 28.35 points gives -28.
int seite_links(const QPageLayout& layout) {
    return -static_cast<int>(std::lround(layout.margins(QPageLayout::Point).left()));
}

int seite_oben(const QPageLayout& layout) {
    return -static_cast<int>(std::lround(layout.margins(QPageLayout::Point).top()));
}

bool seitenformat_dialog(QPageLayout& layout) {
    return eingesetzt() ? eingesetzt()(layout) : system_dialog(layout);
}

void dialog_setzen(Dialog dialog) {
    eingesetzt() = std::move(dialog);
}

} // namespace seiten_einrichtung
