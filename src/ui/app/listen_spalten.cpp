/*
 * Keeps the columns of a tree list wide enough for their content and, where possible, within the
 * room the list has. beschreiben attaches a helper object to the list, which holds the column
 * description and the widths last set as text. Resizing, showing, font or style changes and model
 * signals lead from that helper to einpassen, which starts again from the kept widths, raises them
 * to the least widths and then takes the excess away in rounds. A list without a helper gets its
 * widths applied once and is not fitted again. The remaining functions measure lists and edit
 * width texts or headings.
 */
#include "ui/app/listen_spalten.h"

#include "core/base/konstanten_definitionen_texte.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace listen_spalten {

namespace {

constexpr const char* k_name = fenster_einpassen::k_spalten_einpasser;
// A list of many rows is measured on its first rows.
constexpr int k_gemessene_zeilen = 2000;

// Child of its list, so it is destroyed with it. The class has no meta-object of its own, so
// einpasser() recognises it by the object name alone: no other direct child of the list may carry
// that name.
class Einpasser : public QObject {
public:
    Einpasser(QTreeView* liste, Spalten s) : QObject(liste), spalten(std::move(s)), liste_(liste)
    {
        setObjectName(QLatin1String(k_name));
        liste->installEventFilter(this);
        liste->viewport()->installEventFilter(this);
    }
    // Runs again at every fit, so a model exchanged later is picked up too; the comparison keeps
    // the same model from being connected twice. The QPointer turns null when a model is
    // destroyed, so a new one at the same address is not mistaken for it.
    void modell_beobachten()
    {
        QAbstractItemModel* m = liste_->model();
        if (!m || m == modell_)
            return;
        modell_ = m;
        connect(m, &QAbstractItemModel::rowsInserted, this, &Einpasser::planen);
        connect(m, &QAbstractItemModel::rowsRemoved, this, &Einpasser::planen);
        connect(m, &QAbstractItemModel::dataChanged, this, &Einpasser::planen);
        connect(m, &QAbstractItemModel::modelReset, this, &Einpasser::planen);
        connect(m, &QAbstractItemModel::layoutChanged, this, &Einpasser::planen);
    }
    // Gathers a burst of model signals into one fit: a thousand inserted rows start one timer,
    // which fires when the event loop runs again. The flag is cleared before fitting, so that a
    // change reported during the fit can plan the next one.
    void planen()
    {
        if (geplant_)
            return;
        geplant_ = true;
        QTimer::singleShot(0, this, [this] {
            geplant_ = false;
            einpassen(liste_);
        });
    }
    // A LayoutRequest delivered to this helper itself fits the list immediately, without the
    // timer. Those of the list do not count, as the event filter passes over them.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest) {
            einpassen(liste_);
            return true;
        }
        return QObject::event(e);
    }
    // Only watches: returning false lets the list and its viewport handle the event themselves.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((o == liste_->viewport() && (t == QEvent::Resize || t == QEvent::Show)) ||
            (o == liste_ && (t == QEvent::FontChange || t == QEvent::StyleChange)))
            einpassen(liste_);
        return false;
    }

    Spalten spalten;
    QString breiten;   // the widths the window last set
    // True while einpassen works; changing sections can resize the viewport, and the event filter
    // would then start a second fit inside the first.
    bool laeuft = false;

private:
    QTreeView* liste_;
    QPointer<QAbstractItemModel> modell_;
    bool geplant_ = false;
};

Einpasser* einpasser(const QTreeView* liste)
{
    return liste ? liste->findChild<Einpasser*>(QLatin1String(k_name), Qt::FindDirectChildrenOnly) : nullptr;
}

// Whole columns have their cells measured and are not narrowed below the result; a column of
// Art::text is whole only if its own flag says so.
bool ganz(Art a) { return a != Art::text; }
bool ganz(const Spalte& s) { return ganz(s.art) || s.ganz; }

// Room beside a cell's text, on both sides: a focus margin of 2 gives 2 * (2 + 1) = 6 pixels.
int rand(const QTreeView* liste) { return 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1); }

int kopf_breite(const QHeaderView* kopf, int i)
{
    QStyleOptionHeader opt;
    opt.initFrom(kopf);
    opt.orientation = Qt::Horizontal;
    opt.section = i;
    opt.text = kopf->model()->headerData(i, Qt::Horizontal).toString();
    if (opt.text.isEmpty())
        return 0;
    return kopf->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), kopf).width();
}

// The viewport's width; before the list is shown, the room beside a vertical scroll bar.
int platz(const QTreeView* liste)
{
    // Before showing, the viewport may not have its final geometry yet, so the width is worked out
    // from the list instead.
    if (liste->isVisible())
        return liste->viewport()->width();
    const int balken = liste->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                           ? 0
                           : liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
    return liste->maximumViewportSize().width() - balken;
}

// Each entry is a pixel width or a percentage of the given width, rounded down: "120,0,25%" at 400
// gives 120, hidden, 100. A missing or unreadable entry counts as 0 and hides its column too.
void breiten_anwenden(QTreeView* liste, const QString& breiten, int breite)
{
    const QStringList teile = breiten.split(QLatin1Char(','));
    QHeaderView* kopf = liste->header();
    for (int i = 0; i < kopf->count(); ++i) {
        const QString t = teile.value(i).trimmed();
        const int w = t.endsWith(QLatin1Char('%')) ? breite * t.chopped(1).toInt() / 100 : t.toInt();
        if (w <= 0) {
            kopf->setSectionHidden(i, true);
            continue;
        }
        // The same text is applied at every fit, so a column whose percentage came to 0 in a very
        // narrow list has to reappear once there is room.
        kopf->setSectionHidden(i, false);
        kopf->resizeSection(i, w);
    }
}

// Least widths of the columns: heading, measuring text, whole cells (0 for a hidden column).
std::vector<int> mindest_breiten(const QTreeView* liste, const Spalten& spalten)
{
    const QHeaderView* kopf = liste->header();
    const int n = kopf->count();
    const QFontMetrics fm(liste->font());
    const int r = rand(liste);
    // Counts top-level rows; child rows are not measured.
    const int zeilen = std::min(liste->model()->rowCount(), k_gemessene_zeilen);
    std::vector<int> mindest(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        if (kopf->isSectionHidden(i))
            continue;
        int m = kopf_breite(kopf, i);
        // A column beyond the description has only its heading as least width.
        const Spalte* s = i < static_cast<int>(spalten.size()) ? &spalten[static_cast<std::size_t>(i)] : nullptr;
        if (s && !s->mass.isEmpty())
            m = std::max(m, fm.horizontalAdvance(s->mass) + r);
        if (s && ganz(*s))
            for (int z = 0; z < zeilen; ++z)
                m = std::max(m, zellen_breite(liste, liste->model()->index(z, i)));
        mindest[static_cast<std::size_t>(i)] = m;
    }
    return mindest;
}

} // namespace

// The caller chooses only the second heading. Date and amount have kinds other than text, so the
// fitting keeps their cells whole.
Spalten buchungs_spalten(const QString& posten)
{
    namespace KD = Konstanten_definitionen;
    return {{QStringLiteral("datum"), KD::k_txt_datum(), Art::datum},
            {QStringLiteral("posten"), posten},
            {QStringLiteral("untertyp"), KD::k_txt_untertyp()},
            {QStringLiteral("quelle"), KD::k_txt_quellkonto()},
            {QStringLiteral("ziel"), KD::k_txt_zielkonto()},
            {QStringLiteral("text"), KD::k_txt_text(), Art::text, {}, true},
            {QStringLiteral("betrag"), KD::k_txt_betrag(), Art::betrag}};
}

// Used for headings and cells alike, so that both stand on the same side.
Qt::Alignment ausrichtung(const Spalte& s)
{
    return (s.art == Art::betrag || s.art == Art::zahl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// May be called again: the helper is reused, its description replaced and the kept base widths
// left alone. Only a QTreeWidget gets column count and headings from here; another tree view takes
// them from its model.
void beschreiben(QTreeView* liste, Spalten spalten)
{
    if (!liste)
        return;
    Einpasser* e = einpasser(liste);
    if (!e)
        e = new Einpasser(liste, {});
    e->spalten = std::move(spalten);
    const int n = static_cast<int>(e->spalten.size());
    // Every column has the width the fitting gives it.
    liste->header()->setStretchLastSection(false);
    if (auto* w = qobject_cast<QTreeWidget*>(liste)) {
        w->setColumnCount(n);
        QStringList koepfe;
        for (const Spalte& s : e->spalten)
            koepfe << s.kopf;
        w->setHeaderLabels(koepfe);
        for (int i = 0; i < n; ++i)
            w->headerItem()->setTextAlignment(i, ausrichtung(e->spalten[static_cast<std::size_t>(i)]));
    }
    // A list whose widths were set before it was described keeps them as the base.
    if (e->breiten.isEmpty()) {
        // Records the present widths, with 0 for a hidden column, such as "100,0,80". Without this
        // base a fit would start from columns narrowed earlier, and they would not grow back when
        // the list widens.
        QStringList b;
        for (int i = 0; i < liste->header()->count(); ++i)
            b << QString::number(liste->isColumnHidden(i) ? 0 : liste->columnWidth(i));
        e->breiten = b.join(QLatin1Char(','));
    }
    e->modell_beobachten();
    einpassen(liste);
}

// The pointer leads into the helper: it is valid as long as the list lives, and a later
// beschreiben changes what it points to.
const Spalten* beschreibung(const QTreeView* liste)
{
    const Einpasser* e = einpasser(liste);
    return e ? &e->spalten : nullptr;
}

// The row must already be in its list, since the description is found through treeWidget();
// otherwise nothing happens.
void zeile_ausrichten(QTreeWidgetItem* zeile)
{
    const Spalten* s = zeile ? beschreibung(zeile->treeWidget()) : nullptr;
    if (!s)
        return;
    for (std::size_t i = 0; i < s->size(); ++i)
        zeile->setTextAlignment(static_cast<int>(i), ausrichtung((*s)[i]));
}

// With a helper the text becomes the base of later fits. Without one it is applied this once, and
// percentages refer to the list's own width if the viewport has none yet.
void spalten_setzen(QTreeView* liste, const QString& spalten)
{
    if (Einpasser* e = einpasser(liste)) {
        e->breiten = spalten;
        einpassen(liste);
        return;
    }
    breiten_anwenden(liste, spalten, liste->viewport()->width() > 0 ? liste->viewport()->width() : liste->width());
    // No heading narrower than its text.
    fenster_einpassen::kopf_einpassen(liste->header());
}

// An empty cell counts as 0, so that its padding does not widen the column.
int zellen_breite(const QTreeView* liste, const QModelIndex& zelle)
{
    if (!zelle.isValid() || zelle.data(Qt::DisplayRole).toString().isEmpty())
        return 0;
    return liste->sizeHintForIndex(zelle).width();
}

// Size at which the list shows everything without scrolling; hence only scroll bars that are
// always on are added. Heights are summed over all top-level rows, while widths rest on the first
// k_gemessene_zeilen. Without a description or model the size is invalid.
QSize noetige_groesse(const QTreeView* liste)
{
    const Einpasser* e = einpasser(liste);
    if (!e || !liste->model())
        return {};
    const int rahmen = 2 * liste->frameWidth();
    const int balken = liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
    int breite = rahmen + (liste->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? balken : 0);
    for (const int m : mindest_breiten(liste, e->spalten))
        breite += m;
    int hoehe = rahmen + (liste->isHeaderHidden() ? 0 : liste->header()->sizeHint().height()) +
                (liste->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? balken : 0);
    const QAbstractItemModel* m = liste->model();
    for (int z = 0; z < m->rowCount(); ++z) {
        int zeile = 0;
        for (int c = 0; c < m->columnCount(); ++c)
            zeile = std::max(zeile, liste->sizeHintForIndex(m->index(z, c)).height());
        hoehe += zeile;
    }
    return {breite, hoehe};
}

void einpassen(QTreeView* liste)
{
    Einpasser* e = einpasser(liste);
    if (!e || e->laeuft || !liste->model())
        return;
    // No return may be added between here and the reset at the end, or the list would never be
    // fitted again.
    e->laeuft = true;
    e->modell_beobachten();
    QHeaderView* kopf = liste->header();
    const int n = kopf->count();
    const int breite = platz(liste);
    if (!e->breiten.isEmpty())
        breiten_anwenden(liste, e->breiten, breite);

    const QFontMetrics fm(liste->font());
    const int r = rand(liste);
    const auto beschrieben = [&](int i) -> const Spalte* {
        return i < static_cast<int>(e->spalten.size()) ? &e->spalten[static_cast<std::size_t>(i)] : nullptr;
    };
    const std::vector<int> mindest = mindest_breiten(liste, e->spalten);
    for (int i = 0; i < n; ++i)
        if (!kopf->isSectionHidden(i) && kopf->sectionSize(i) < mindest[static_cast<std::size_t>(i)])
            kopf->resizeSection(i, mindest[static_cast<std::size_t>(i)]);
    // A stretched last section takes whatever is left, so it counts with its least width and is
    // not asked to give.
    const bool letzte_fuellt = kopf->stretchLastSection();
    // Ends as the sum of the widths minus the room: 120 + 200 + 90 in 350 leaves 60 to take away;
    // 0 or less means that all fits.
    int zuviel = -breite;
    for (int i = 0; i < n; ++i)
        if (!kopf->isSectionHidden(i))
            zuviel += (letzte_fuellt && i == n - 1) ? mindest[static_cast<std::size_t>(i)] : kopf->sectionSize(i);
    // Where they do not fit: first the columns that give way, down to their least width, then the
    // other text columns alike, then whole cells' columns down to their widest cell; then the text
    // columns down to a letter and the ellipsis, those that give way first.
    const int boden = std::max(kopf->minimumSectionSize(), fm.horizontalAdvance(QStringLiteral("W…")) + r);
    enum class Wer { nachgebende, texte, ganze };
    const auto kandidat = [&](int i, Wer wer) {
        const Spalte* s = beschrieben(i);
        if (kopf->isSectionHidden(i) || (letzte_fuellt && i == n - 1) || !s)
            return false;
        // Wer::texte includes the columns that give way. When its round still has something to
        // take, these are already at their limit and have nothing to spare.
        return wer == Wer::ganze ? ganz(*s) : !ganz(*s) && (wer == Wer::texte || s->gibt_nach);
    };
    // The column with the most to spare gives, down to what the next one has to spare, so that
    // the columns that give way end with room alike.
    const auto abgeben = [&](Wer wer, bool bis_boden) {
        // Spares of 50 and 20 with 60 too much: the first gives 30, then both have 20 and give
        // pixel by pixel in turn until 5 remain in each. The step of at least 1 keeps the loop
        // moving when the spares are equal.
        while (zuviel > 0) {
            int geber = -1;
            int spare_geber = 0;
            int spare_danach = 0;
            for (int i = 0; i < n; ++i) {
                if (!kandidat(i, wer))
                    continue;
                // The floor must not lie above the least width: with a floor of 40, a column
                // needing 90 may shrink to 40, while one needing 25 stops at 25.
                const int grenze = bis_boden ? std::min(boden, mindest[static_cast<std::size_t>(i)])
                                             : mindest[static_cast<std::size_t>(i)];
                const int spare = kopf->sectionSize(i) - grenze;
                if (spare > spare_geber) {
                    spare_danach = spare_geber;
                    geber = i;
                    spare_geber = spare;
                } else {
                    spare_danach = std::max(spare_danach, spare);
                }
            }
            if (geber < 0)
                return;
            const int d = std::min(zuviel, std::max(1, spare_geber - spare_danach));
            kopf->resizeSection(geber, kopf->sectionSize(geber) - d);
            zuviel -= d;
        }
    };
    abgeben(Wer::nachgebende, false);
    abgeben(Wer::texte, false);
    abgeben(Wer::ganze, false);
    // Whole columns get no such second round: they stay at their least width even if the list
    // remains too wide.
    abgeben(Wer::nachgebende, true);
    abgeben(Wer::texte, true);
    e->laeuft = false;
}

// A switched-off bar is hidden, but the view can still scroll, for instance to a cell made
// current. The policy is read at each signal, so a later change counts; setValue(0) signals again
// and ends there, as the value is then 0.
void nicht_seitwaerts_rollen(QAbstractItemView* liste)
{
    QScrollBar* b = liste->horizontalScrollBar();
    const auto zurueck = [liste, b] {
        if (liste->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && b->value() != 0)
            b->setValue(0);
    };
    QObject::connect(b, &QScrollBar::valueChanged, liste, zurueck);
    QObject::connect(b, &QScrollBar::rangeChanged, liste, zurueck);
}

// Serves tree and table views without needing a description; another kind of view, a missing model
// or a column out of range gives 0. Cells are measured only on request.
int noetige_breite(const QAbstractItemView* liste, int spalte, bool zellen)
{
    const QHeaderView* kopf = nullptr;
    if (const auto* b = qobject_cast<const QTreeView*>(liste))
        kopf = b->header();
    else if (const auto* t = qobject_cast<const QTableView*>(liste))
        kopf = t->horizontalHeader();
    if (!kopf || !liste->model() || spalte < 0 || spalte >= kopf->count())
        return 0;
    int b = kopf_breite(kopf, spalte);
    const int zeilen = zellen ? std::min(liste->model()->rowCount(), k_gemessene_zeilen) : 0;
    for (int z = 0; z < zeilen; ++z) {
        const QModelIndex i = liste->model()->index(z, spalte);
        if (!i.data(Qt::DisplayRole).toString().isEmpty())
            b = std::max(b, liste->sizeHintForIndex(i).width());
    }
    return b;
}

// Fills each line with as many words as fit. If "Alpha Beta" fits and "Alpha Beta Gamma" does not,
// Gamma starts the second line. A single word wider than the room stays unbroken on its own line,
// and repeated spaces vanish.
QString kopf_umbrechen(const QHeaderView* kopf, const QString& text, int breite)
{
    const QFontMetrics fm(kopf->font());
    const int platz = breite - 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
    QStringList zeilen;
    for (const QString& wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!zeilen.isEmpty() && fm.horizontalAdvance(zeilen.back() + QLatin1Char(' ') + wort) <= platz)
            zeilen.back() += QLatin1Char(' ') + wort;
        else
            zeilen << wort;
    }
    return zeilen.join(QLatin1Char('\n'));
}

// Raises one pixel entry: "80,0,25%" with column 0 and 100 needed becomes "100,0,25%".
// Percentages, wider entries and a column out of range leave the widths as they are.
QString mindestens(const QString& spalten, int spalte, int noetig)
{
    QStringList teile = spalten.split(QLatin1Char(','));
    if (spalte < 0 || spalte >= teile.size() || teile[spalte].trimmed().endsWith(QLatin1Char('%')))
        return spalten;
    // A hidden column stays hidden.
    const int da = teile[spalte].trimmed().toInt();
    if (da > 0 && da < noetig)
        teile[spalte] = QString::number(noetig);
    return teile.join(QLatin1Char(','));
}

} // namespace listen_spalten
