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
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTreeView>
#include <QWidget>

#include "ui/fenster/kuerzende_auswahl.h"
#include "ui/fenster/listen_spalten.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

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

// A text column that gives way keeps this many first characters where its list has room.
inline constexpr int k_mindest_zeichen = 8;

inline int rand_der_zelle(const QAbstractItemView* l)
{
    return 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
}

// The width a described list's column needs at least: its heading, and its cells whole (dates,
// amounts, codes, names shown whole) or their first characters and the ellipsis (texts).
inline int mindest_breite(const QTreeView* l, int c)
{
    const listen_spalten::Spalten* spalten = listen_spalten::beschreibung(l);
    const QHeaderView* k = l->header();
    const QAbstractItemModel* m = l->model();
    const QFontMetrics kfm(k->font());
    const QFontMetrics fm(l->font());
    const int r = rand_der_zelle(l);
    const QString kopf = m->headerData(c, Qt::Horizontal).toString();
    int b = kopf.trimmed().isEmpty() ? 0 : breiteste_zeile(kfm, kopf) + 2 * l->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, k);
    const bool text = spalten && c < static_cast<int>(spalten->size()) &&
                      (*spalten)[static_cast<std::size_t>(c)].art == listen_spalten::Art::text &&
                      !(*spalten)[static_cast<std::size_t>(c)].ganz;
    for (int z = 0; z < std::min(m->rowCount(), 200); ++z) {
        const QModelIndex i = m->index(z, c);
        QString t = i.data().toString().trimmed();
        if (!text) {
            b = std::max(b, listen_spalten::zellen_breite(l, i));
            continue;
        }
        if (t.size() > k_mindest_zeichen)
            t = t.left(k_mindest_zeichen) + QStringLiteral("…");
        if (!t.isEmpty())
            b = std::max(b, fm.horizontalAdvance(t) + r +
                                (i.data(Qt::CheckStateRole).isValid() ? l->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, l) + r : 0));
    }
    return b;
}

// Whether the described list's viewport holds every column at its least width.
inline bool hat_platz(const QTreeView* l)
{
    if (!l || !l->model() || !listen_spalten::beschreibung(l))
        return false;
    int summe = 0;
    for (int c = 0; c < l->header()->count(); ++c)
        if (!l->isColumnHidden(c))
            summe += mindest_breite(l, c);
    return summe <= l->viewport()->width();
}

// The text columns of the window's described lists that show fewer than their first characters
// of a cell while the list has room for them.
inline QStringList zu_kurze_texte(QWidget* fenster)
{
    QStringList funde;
    for (QTreeView* l : fenster->findChildren<QTreeView*>()) {
        const listen_spalten::Spalten* spalten = listen_spalten::beschreibung(l);
        if (l->window() != fenster || !l->isVisibleTo(fenster) || !spalten || !hat_platz(l))
            continue;
        for (int c = 0; c < std::min<int>(l->header()->count(), static_cast<int>(spalten->size())); ++c) {
            const listen_spalten::Spalte& s = (*spalten)[static_cast<std::size_t>(c)];
            if (l->isColumnHidden(c) || s.art != listen_spalten::Art::text || s.ganz)
                continue;
            const int noetig = mindest_breite(l, c);
            QStringList breiten;
            for (int i = 0; i < l->header()->count(); ++i)
                breiten << QStringLiteral("%1/%2").arg(l->isColumnHidden(i) ? 0 : l->columnWidth(i)).arg(l->isColumnHidden(i) ? 0 : mindest_breite(l, i));
            if (l->columnWidth(c) < noetig)
                funde << QStringLiteral("Spalte %1 \"%2\": %3 < %4 in %5 (Spalten %6)")
                             .arg(c)
                             .arg(l->model()->headerData(c, Qt::Horizontal).toString())
                             .arg(l->columnWidth(c))
                             .arg(noetig)
                             .arg(l->viewport()->width())
                             .arg(breiten.join(QLatin1Char(' ')));
        }
    }
    return funde;
}

// The texts a widget draws, where it draws them (in its own coordinates) and in which font.
class Gezeichnete_texte : public QPaintDevice {
public:
    struct Text {
        QPointF wo;
        QString text;
        QFont schrift;
    };
    explicit Gezeichnete_texte(QWidget* w) : groesse_(w->size()), dpi_x_(w->logicalDpiX()), dpi_y_(w->logicalDpiY())
    {
        w->render(this, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const std::vector<Text>& texte() const { return maschine_.texte; }
    QPaintEngine* paintEngine() const override { return &maschine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return groesse_.width();
        case PdmHeight: return groesse_.height();
        case PdmDpiX: case PdmPhysicalDpiX: return dpi_x_;
        case PdmDpiY: case PdmPhysicalDpiY: return dpi_y_;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        case PdmWidthMM: return groesse_.width() * 254 / (10 * dpi_x_);
        case PdmHeightMM: return groesse_.height() * 254 / (10 * dpi_y_);
        }
        return 0;
    }

private:
    struct Maschine : QPaintEngine {
        Maschine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& t) override
        {
            texte.push_back({painter()->combinedTransform().map(p), t.text(), t.font()});
        }
        Type type() const override { return User; }
        std::vector<Text> texte;
    };
    QSize groesse_;
    int dpi_x_;
    int dpi_y_;
    mutable Maschine maschine_;
};

// The headings the heading draws neither whole nor shortened with the ellipsis, or beyond their
// sections' edges (cut by them), with what it draws.
inline QStringList gezeichnete_koepfe(QHeaderView* kopf)
{
    QStringList funde;
    if (!kopf->model() || !kopf->isVisible())
        return funde;
    const Gezeichnete_texte bild(kopf);
    const QPoint sicht = kopf->viewport()->pos();
    for (int i = 0; i < kopf->count(); ++i) {
        const QString soll = kopf->model()->headerData(i, kopf->orientation()).toString();
        if (kopf->isSectionHidden(i) || soll.trimmed().isEmpty())
            continue;
        const int links = sicht.x() + kopf->sectionViewportPosition(i);
        const int rechts = links + kopf->sectionSize(i);
        if (rechts <= 0 || links >= kopf->width())
            continue;
        QString ist;
        int ende = links;
        int anfang = rechts;
        for (const Gezeichnete_texte::Text& t : bild.texte()) {
            const qreal breite = QFontMetricsF(t.schrift).horizontalAdvance(t.text);
            const qreal mitte = t.wo.x() + breite / 2;
            if (mitte < links || mitte >= rechts)
                continue;
            ist += t.text;
            anfang = std::min(anfang, static_cast<int>(std::floor(t.wo.x())));
            ende = std::max(ende, static_cast<int>(std::ceil(t.wo.x() + breite)));
        }
        QString ganz = soll;
        ganz.remove(QLatin1Char('\n'));
        if (ist.isEmpty())
            continue;
        if ((ist != ganz && !ist.contains(QStringLiteral("…"))) || anfang < links || ende > rechts)
            funde << QStringLiteral("QHeaderView \"%1\" gezeichnet \"%2\" %3 bis %4 in %5 bis %6")
                         .arg(soll, ist).arg(anfang).arg(ende).arg(links).arg(rechts);
    }
    return funde;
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
            // A shortening pop-up shows its text shortened with "…" where it is too wide.
            const auto* kurz = dynamic_cast<const Kuerzende_auswahl*>(a);
            const QString gezeigt = kurz ? kurz->angezeigter_text() : a->currentText();
            if (a->currentIndex() >= 0)
                melden(c, gezeigt, fm.horizontalAdvance(gezeigt), feld);
        } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
            if (!e->text().isEmpty() && e->echoMode() == QLineEdit::Normal)
                melden(c, e->text(), fm.horizontalAdvance(e->text()), e->contentsRect().width() - 4);
        } else if (auto* kopf = qobject_cast<QHeaderView*>(c)) {
            if (kopf->orientation() != Qt::Horizontal || !kopf->model())
                continue;
            const QFontMetrics kfm(kopf->font());
            // The text columns of a list without room for their first characters beside its whole
            // amounts and dates give way, headings too.
            const auto* liste = qobject_cast<const QTreeView*>(kopf->parentWidget());
            const listen_spalten::Spalten* spalten = listen_spalten::beschreibung(liste);
            const bool voll = liste && kopf->length() >= liste->viewport()->width() - 1 && !hat_platz(liste);
            // Those are whole or shortened with the ellipsis, and never cut by their sections.
            funde << gezeichnete_koepfe(kopf);
            for (int i = 0; i < kopf->count(); ++i) {
                const QString t = kopf->model()->headerData(i, Qt::Horizontal).toString();
                if (kopf->isSectionHidden(i) || t.trimmed().isEmpty())
                    continue;
                if (spalten && voll && i < static_cast<int>(spalten->size()) &&
                    (*spalten)[static_cast<std::size_t>(i)].art == listen_spalten::Art::text)
                    continue;
                melden(c, t, breiteste_zeile(kfm, t) + 2 * s->pixelMetric(QStyle::PM_HeaderMargin, nullptr, c),
                       kopf->sectionSize(i));
                // A heading of several lines, each of them seen.
                melden(c, t, static_cast<int>(t.count(QLatin1Char('\n')) + 1) * kfm.height(), kopf->height());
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

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>

namespace texte_pruefung {

// The lists of the window whose columns end beyond their viewport while the list shows no
// horizontal scroll bar to reach them.
inline QStringList ueber_die_liste(QWidget* fenster)
{
    QStringList funde;
    for (QTreeView* l : fenster->findChildren<QTreeView*>()) {
        if (l->window() != fenster || !l->isVisibleTo(fenster) || l->horizontalScrollBar()->isVisible())
            continue;
        const QHeaderView* k = l->header();
        const int ende = k->length() - k->offset();
        if (ende <= l->viewport()->width() && k->offset() == 0)
            continue;
        QStringList breiten;
        for (int i = 0; i < k->count(); ++i)
            breiten << QString::number(k->isSectionHidden(i) ? 0 : k->sectionSize(i));
        funde << QStringLiteral("\"%1\": Spalten %2 bis %3, sichtbar %4, verschoben %5")
                     .arg(k->model() ? k->model()->headerData(0, Qt::Horizontal).toString() : QString(), breiten.join(QLatin1Char(',')))
                     .arg(ende)
                     .arg(l->viewport()->width())
                     .arg(k->offset());
    }
    return funde;
}

// Cells of the window's lists and tables holding an amount, a date, a currency code or a name the
// list shows whole that their column cuts, each in the font it is shown in (a bold cell too).
inline QStringList zerschnittene_zellen(QWidget* fenster)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[-+]?\\d[\\d.,']*(\\s+\\S{1,4})?\\s*$"));
    static const QRegularExpression code(QStringLiteral("^\\s*[A-Z]{3}\\s*$"));
    QStringList funde;
    for (QAbstractItemView* l : fenster->findChildren<QAbstractItemView*>()) {
        auto* baum = qobject_cast<QTreeView*>(l);
        auto* tabelle = qobject_cast<QTableView*>(l);
        if ((!baum && !tabelle) || l->window() != fenster || !l->isVisibleTo(fenster) || !l->model())
            continue;
        const auto verborgen = [&](int c) { return baum ? baum->isColumnHidden(c) : tabelle->isColumnHidden(c); };
        const auto breite = [&](int c) { return baum ? baum->columnWidth(c) : tabelle->columnWidth(c); };
        const QAbstractItemModel* m = l->model();
        const QStyle* s = l->style();
        // A table's grid line takes a pixel of each cell.
        const int rand = 2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1) + (tabelle && tabelle->showGrid() ? 1 : 0);
        const int zeilen = std::min(m->rowCount(), 200);
        const listen_spalten::Spalten* spalten = baum ? listen_spalten::beschreibung(baum) : nullptr;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (verborgen(c) || breite(c) <= 0)
                continue;
            // Names the list shows whole: those of a list of fixed rows (no vertical scroll bar ever)
            // or of a column described so.
            const bool ganz = l->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ||
                              (spalten && c < static_cast<int>(spalten->size()) && (*spalten)[static_cast<std::size_t>(c)].ganz);
            for (int z = 0; z < zeilen; ++z) {
                const QModelIndex i = m->index(z, c);
                QString t = i.data(Qt::DisplayRole).toString();
                while (t.endsWith(QLatin1Char(' ')))
                    t.chop(1);
                if (t.isEmpty() || (!zahl.match(t).hasMatch() && !code.match(t).hasMatch() && !ganz))
                    continue;
                const QVariant schrift = i.data(Qt::FontRole);
                const QFontMetrics fm(schrift.isValid() ? schrift.value<QFont>().resolve(l->font()) : l->font());
                int noetig = fm.horizontalAdvance(t) + rand;
                if (i.data(Qt::CheckStateRole).isValid())
                    noetig += s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, l) + rand;
                if (noetig > breite(c)) {
                    funde << QStringLiteral("Spalte %1 \"%2\": %3 > %4")
                                 .arg(m->headerData(c, Qt::Horizontal).toString(), t)
                                 .arg(noetig)
                                 .arg(breite(c));
                    break;
                }
            }
        }
    }
    return funde;
}

// Rows of the window's lists that their list cuts at its bottom while it shows no vertical scroll
// bar to reach them.
inline QStringList zerschnittene_zeilen(QWidget* fenster)
{
    QStringList funde;
    for (QTreeView* l : fenster->findChildren<QTreeView*>()) {
        if (l->window() != fenster || !l->isVisibleTo(fenster) || !l->model() || l->verticalScrollBar()->isVisible())
            continue;
        // A bar whose range is set shows a moment later.
        if (l->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && l->verticalScrollBar()->maximum() > 0)
            continue;
        const int zeilen = std::min(l->model()->rowCount(), 200);
        for (int z = 0; z < zeilen; ++z) {
            const QRect r = l->visualRect(l->model()->index(z, 0));
            if (r.bottom() >= l->viewport()->height()) {
                funde << QStringLiteral("\"%1\" Zeile %2: %3 bis %4, sichtbar %5")
                             .arg(l->model()->index(z, 0).data().toString())
                             .arg(z + 1)
                             .arg(r.top())
                             .arg(r.bottom() + 1)
                             .arg(l->viewport()->height());
                break;
            }
        }
    }
    return funde;
}

} // namespace texte_pruefung
