#pragma once
// The controls of a window whose visible text does not fit them with this desktop's fonts.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace texte_pruefung {

inline QString ohne_kuerzel_text(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

inline int breiteste_zeile(const QFontMetrics& fm, const QString& text)
{
    int b = 0;
    for (const QString& z : text.split(QLatin1Char('\n')))
        b = std::max(b, fm.horizontalAdvance(z));
    return b;
}

inline QString sichtbarer_text(const QLabel* l)
{
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        QTextDocument d;
        d.setHtml(l->text());
        return d.toPlainText();
    }
    return l->text();
}

// The controls of the window whose visible text is wider than they are, with both widths.
inline QStringList zu_enge_texte(QWidget* fenster)
{
    QStringList funde;
    auto melden = [&](const QWidget* c, const QString& text, int noetig, int da) {
        if (noetig > da)
            funde << QStringLiteral("%1 \"%2\": %3 > %4").arg(QString::fromLatin1(c->metaObject()->className()), text).arg(noetig).arg(da);
    };
    for (QWidget* c : fenster->findChildren<QWidget*>()) {
        if (c->window() != fenster || !c->isVisibleTo(fenster))
            continue;
        const QStyle* s = c->style();
        const QFontMetrics fm(c->font());
        if (auto* l = qobject_cast<QLabel*>(c)) {
            const QString t = sichtbarer_text(l);
            if (t.isEmpty())
                continue;
            if (l->wordWrap())
                melden(c, t, l->heightForWidth(l->width()), l->height());
            else {
                melden(c, t, breiteste_zeile(fm, t) + 2 * (l->margin() + l->frameWidth()) + std::max(0, l->indent()), l->width());
                // Lower than its lines, it loses their descenders.
                melden(c, t, static_cast<int>(t.count(QLatin1Char('\n')) + 1) * fm.height() + 2 * (l->margin() + l->frameWidth()),
                       l->height());
            }
        } else if (auto* k = qobject_cast<QPushButton*>(c)) {
            // The text within the area the style draws it in.
            const QString t = ohne_kuerzel_text(k->text());
            QStyleOptionButton opt;
            opt.initFrom(k);
            opt.text = k->text();
            if (!t.isEmpty())
                melden(c, t, fm.horizontalAdvance(t), s->subElementRect(QStyle::SE_PushButtonContents, &opt, k).width());
        } else if (auto* h = qobject_cast<QCheckBox*>(c)) {
            const QString t = ohne_kuerzel_text(h->text());
            if (!t.isEmpty())
                melden(c, t, breiteste_zeile(fm, t) + s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                       s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c), h->width());
        } else if (auto* r = qobject_cast<QRadioButton*>(c)) {
            const QString t = ohne_kuerzel_text(r->text());
            if (!t.isEmpty())
                melden(c, t, fm.horizontalAdvance(t) + s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, c) +
                       s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, c), r->width());
        } else if (auto* a = qobject_cast<QComboBox*>(c)) {
            // The item the box shows (its open list is as wide as its widest item).
            QStyleOptionComboBox opt;
            opt.initFrom(a);
            opt.editable = a->isEditable();
            opt.frame = a->hasFrame();
            const int feld = s->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, a).width();
            if (feld <= 0)
                continue; // a pop-up button of nothing but its arrow
            if (a->currentIndex() >= 0)
                melden(c, a->currentText(), fm.horizontalAdvance(a->currentText()), feld);
        } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
            if (!e->text().isEmpty() && e->echoMode() == QLineEdit::Normal)
                melden(c, e->text(), fm.horizontalAdvance(e->text()), e->contentsRect().width() - 4);
        } else if (auto* kopf = qobject_cast<QHeaderView*>(c)) {
            if (kopf->orientation() != Qt::Horizontal || !kopf->model())
                continue;
            const QFontMetrics kfm(kopf->font());
            for (int i = 0; i < kopf->count(); ++i) {
                const QString t = kopf->model()->headerData(i, Qt::Horizontal).toString();
                if (kopf->isSectionHidden(i) || t.trimmed().isEmpty())
                    continue;
                melden(c, t, kfm.horizontalAdvance(t) + 2 * s->pixelMetric(QStyle::PM_HeaderMargin, nullptr, c),
                       kopf->sectionSize(i));
            }
        }
    }
    return funde;
}

// Pop-ups that stand in a frame drawn behind them (a group box beside them, not their parent)
// and reach over its edge.
inline QStringList ueber_den_rahmen(QWidget* fenster)
{
    QStringList funde;
    for (QComboBox* c : fenster->findChildren<QComboBox*>()) {
        if (c->window() != fenster || !c->isVisibleTo(fenster) || !c->parentWidget())
            continue;
        for (QObject* o : c->parentWidget()->children()) {
            auto* r = qobject_cast<QGroupBox*>(o);
            if (!r || !r->isVisibleTo(fenster) || !r->geometry().contains(c->geometry().topLeft()))
                continue;
            if (!r->geometry().contains(c->geometry()))
                funde << QStringLiteral("\"%1\" reicht über \"%2\"").arg(c->currentText(), r->title());
        }
    }
    return funde;
}

// Visible controls that stand partly outside the panel that holds them, so that the panel cuts
// them off (a button below the window's bottom edge).
inline QStringList abgeschnitten(QWidget* fenster)
{
    QStringList funde;
    for (QWidget* c : fenster->findChildren<QWidget*>()) {
        QWidget* p = c->parentWidget();
        if (c->isWindow() || !p || c->window() != fenster || !c->isVisibleTo(fenster) || !p->isVisibleTo(fenster))
            continue;
        if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLabel*>(c) && !qobject_cast<QLineEdit*>(c) &&
            !qobject_cast<QComboBox*>(c))
            continue;
        if (qobject_cast<QAbstractScrollArea*>(p) || qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
            continue;  // the contents of a scroll area scroll
        QRect r = c->geometry();
        // A label's text stands where its alignment puts it; its letters must be seen.
        if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && l->textFormat() != Qt::RichText) {
            if (l->text().isEmpty())
                continue;  // a picture
            const QFontMetrics fm = l->fontMetrics();
            const QRect zeile = QStyle::alignedRect(Qt::LeftToRight, l->alignment(), fm.size(0, l->text()),
                                                    l->contentsRect());
            r = fm.tightBoundingRect(l->text()).translated(zeile.left(), zeile.top() + fm.ascent()).translated(l->pos());
        }
        if (!p->rect().contains(r))
            funde << QStringLiteral("%1 \"%2\" %3,%4 %5x%6 in %7x%8")
                         .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName().isEmpty() ? c->property("text").toString() : c->objectName())
                         .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(p->width()).arg(p->height());
    }
    return funde;
}

} // namespace texte_pruefung
