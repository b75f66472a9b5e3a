#include "ui/fenster/listen_spalten.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "ui/fenster/fenster_layout.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <typeinfo>
#include <QHash>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace listen_spalten {

namespace {

constexpr const char* k_name = fenster_einpassen::k_spalten_einpasser;
// A list of many rows is measured on its first rows; a table (fitted at each of its window's
// resizes) on fewer.
constexpr int k_gemessene_zeilen = 2000;
constexpr int k_gemessene_tabellenzeilen = 200;

void nachziehen(QTreeView* liste);

class Einpasser : public QObject {
public:
    Einpasser(QTreeView* liste, Spalten s)
        : QObject(liste), spalten(std::move(s)), liste_(liste), sicht_(liste->viewport())
    {
        setObjectName(QLatin1String(k_name));
        liste->installEventFilter(this);
        liste->viewport()->installEventFilter(this);
        // A width set while no fitting runs is the user's (a drag of the heading's edge).
        connect(liste->header(), &QHeaderView::sectionResized, this, [this](int i, int, int) {
            if (laeuft || i < 0)
                return;
            if (static_cast<int>(gezogen.size()) <= i)
                gezogen.resize(static_cast<std::size_t>(i) + 1, false);
            gezogen[static_cast<std::size_t>(i)] = true;
        });
    }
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
    // A change of the rows: the widths stay, whole cells' columns widen where they must.
    void planen()
    {
        if (geplant_)
            return;
        geplant_ = true;
        QTimer::singleShot(0, this, [this] {
            geplant_ = false;
            nachziehen(liste_);
        });
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest) {
            einpassen(liste_);
            return true;
        }
        return QObject::event(e);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Compared with the viewport kept at the start: while the list is destroyed, it is no
        // longer a list whose members may be called.
        const QEvent::Type t = e->type();
        if (o == sicht_ && t == QEvent::Resize) {
            // The list resized: fitted anew; only its scroll bar come or gone: the widths stay.
            if (liste_->size() != groesse)
                einpassen(liste_);
            else
                nachziehen(liste_);
        } else if ((o == sicht_ && t == QEvent::Show) ||
                   (o == liste_ && (t == QEvent::FontChange || t == QEvent::StyleChange))) {
            einpassen(liste_);
        }
        return false;
    }
    bool gezogen_bei(int i) const { return i < static_cast<int>(gezogen.size()) && gezogen[static_cast<std::size_t>(i)]; }

    Spalten spalten;
    QString breiten;   // the widths the window last set
    bool laeuft = false;
    QSize groesse;     // the list's size at the last fitting
    int platz = 0;     // the room the columns were fitted into
    std::vector<bool> gezogen;  // the columns the user resized since then
    QPointer<QTreeView> folger;  // a list that takes these widths (the totals under their columns)
    QPointer<QTreeView> vorbild; // the list whose widths this one takes

private:
    QTreeView* liste_;
    QWidget* sicht_;
    QPointer<QAbstractItemModel> modell_;
    bool geplant_ = false;
};

Einpasser* einpasser(const QTreeView* liste)
{
    return liste ? liste->findChild<Einpasser*>(QLatin1String(k_name), Qt::FindDirectChildrenOnly) : nullptr;
}

bool ganz(Art a) { return a != Art::text; }
bool ganz(const Spalte& s) { return ganz(s.art) || s.ganz; }

// A table's grid line takes a pixel of each cell.
int gitter(const QAbstractItemView* liste)
{
    const auto* t = qobject_cast<const QTableView*>(liste);
    return t && t->showGrid() ? 1 : 0;
}

int rand(const QAbstractItemView* liste)
{
    return 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1) + gitter(liste);
}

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

// Draws a heading's lines shortened with the ellipsis where its section is narrower than they are
// (the style passes the heading's elide mode on to its label only from later Qt versions on).
class Kopf_stil : public QProxyStyle {
public:
    explicit Kopf_stil(QStyle* grund) : QProxyStyle(grund) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* kopf = qobject_cast<const QHeaderView*>(widget);
        const auto* o = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (element != CE_HeaderLabel || !kopf || !o || kopf->textElideMode() == Qt::ElideNone) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionHeader k = *o;
        int breite = k.rect.width();
        if (!k.icon.isNull())
            breite -= pixelMetric(PM_SmallIconSize, option, widget) + pixelMetric(PM_HeaderMargin, option, widget);
        QFont f = painter->font();
        if (k.state & State_On)
            f.setBold(true);
        const QFontMetrics fm(f);
        QStringList zeilen = k.text.split(QLatin1Char('\n'));
        for (QString& z : zeilen)
            z = fm.elidedText(z, kopf->textElideMode(), std::max(0, breite));
        k.text = zeilen.join(QLatin1Char('\n'));
        QProxyStyle::drawControl(element, &k, painter, widget);
    }
};

// The style of the described lists' headings: the application's, their texts shortened.
QStyle* kopf_stil()
{
    static QPointer<QStyle> stil;
    static QString grund;
    if (stil && grund == QApplication::style()->name())
        return stil;
    QStyle* neu = QStyleFactory::create(QApplication::style()->name());
    if (!neu)
        return nullptr;
    grund = QApplication::style()->name();
    stil = new Kopf_stil(neu);
    stil->setParent(qApp);
    return stil;
}

// The headings are drawn in the font they are measured in: a selected row does not set them in
// bold, wider than their sections and cut at both ends. A heading narrower than its text ends
// with the ellipsis.
void kopf_wie_gemessen(QHeaderView* kopf)
{
    kopf->setHighlightSections(false);
    kopf->setTextElideMode(Qt::ElideRight);
    if (QStyle* s = kopf_stil(); s && kopf->style() != s)
        kopf->setStyle(s);
}

// The viewport's width; before the list is shown, the room beside a vertical scroll bar.
int platz(const QAbstractItemView* liste)
{
    if (liste->isVisible())
        return liste->viewport()->width();
    const int balken = liste->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                           ? 0
                           : liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
    return liste->maximumViewportSize().width() - balken;
}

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
        kopf->setSectionHidden(i, false);
        kopf->resizeSection(i, w);
    }
}

// What a column needs: hart, its least width (heading, whole cells); voll, every cell whole;
// wunsch, that or its measuring text, where the list has room; kurz, a text's first characters
// and the ellipsis; acht, those or its heading, whichever is wider (0 for a hidden column).
struct Bedarf {
    int hart = 0;
    int voll = 0;
    int wunsch = 0;
    int acht = 0;
    int kurz = 0;
};

// A text column that gives way keeps this many first characters where the list has room.
constexpr int k_mindest_zeichen = 8;

QFont zellen_font(const QAbstractItemView* liste, const QModelIndex& i)
{
    const QVariant f = i.data(Qt::FontRole);
    return f.isValid() ? f.value<QFont>().resolve(liste->font()) : liste->font();
}

std::vector<Bedarf> bedarf(const QAbstractItemView* liste, const QHeaderView* kopf, const Spalten& spalten,
                           int gemessen = k_gemessene_zeilen)
{
    const QAbstractItemModel* m = liste->model();
    const int n = kopf->count();
    const QFontMetrics fm(liste->font());
    const int r = rand(liste);
    const int zeilen = std::min(m->rowCount(), gemessen);
    const QString punkte = QStringLiteral("…");
    std::vector<Bedarf> b(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (kopf->isSectionHidden(i))
            continue;
        const int hart = kopf_breite(kopf, i);
        const Spalte* s = i < static_cast<int>(spalten.size()) ? &spalten[static_cast<std::size_t>(i)] : nullptr;
        const int mass = s && !s->mass.isEmpty() ? fm.horizontalAdvance(s->mass) + r : 0;
        const bool ganze = s && ganz(*s);
        int voll = 0;
        int acht = 0;
        for (int z = 0; z < zeilen; ++z) {
            const QModelIndex zelle = m->index(z, i);
            if (zelle.data(k_rolle_kuerzbar).toBool())
                continue;
            const QString t = zelle.data(Qt::DisplayRole).toString();
            if (t.isEmpty())
                continue;
            if (ganze) {
                voll = std::max(voll, zellen_breite(liste, zelle));
                continue;
            }
            // A text's own width and margins, with its check box or icon where it has one.
            // Whole pixels upwards: a text a fraction of a pixel wider than its room is cut.
            const QFontMetricsF zfm(zellen_font(liste, zelle));
            const auto breite = [&zfm](const QString& text) { return static_cast<int>(std::ceil(zfm.horizontalAdvance(text))); };
            const int w = zelle.data(Qt::CheckStateRole).isValid() || zelle.data(Qt::DecorationRole).isValid()
                              ? zellen_breite(liste, zelle)
                              : breite(t) + r;
            voll = std::max(voll, w);
            const QString kurz = t.trimmed();
            acht = std::max(acht, kurz.size() > k_mindest_zeichen
                                      ? std::min(w, w - breite(t) + breite(kurz.left(k_mindest_zeichen) + punkte))
                                      : w);
        }
        Bedarf& d = b[static_cast<std::size_t>(i)];
        d.hart = ganze ? std::max(hart, voll) : hart;
        d.voll = std::max(d.hart, voll);
        d.wunsch = std::max(d.hart, mass);
        d.acht = std::min(d.voll, std::max(d.hart, acht));
        d.kurz = std::min(d.voll, acht);
    }
    return b;
}

// Takes up to menge from the columns: the one with the most to spare beyond its limit (grenze, -1:
// it gives nothing) gives, down to what the next one has to spare, so that they end alike. What was
// taken.
int geben(std::vector<int>& w, int menge, const std::function<int(int)>& grenze)
{
    int genommen = 0;
    while (genommen < menge) {
        int geber = -1;
        int spare_geber = 0;
        int spare_danach = 0;
        for (int i = 0; i < static_cast<int>(w.size()); ++i) {
            const int g = grenze(i);
            if (g < 0)
                continue;
            const int spare = w[static_cast<std::size_t>(i)] - g;
            if (spare > spare_geber) {
                spare_danach = spare_geber;
                geber = i;
                spare_geber = spare;
            } else {
                spare_danach = std::max(spare_danach, spare);
            }
        }
        if (geber < 0)
            break;
        const int d = std::min(menge - genommen, std::max(1, spare_geber - spare_danach));
        w[static_cast<std::size_t>(geber)] -= d;
        genommen += d;
    }
    return genommen;
}

// Takes up to menge from the columns alike, a pixel from each in turn, down to their limits (grenze,
// -1: it gives nothing). What was taken.
int gleich_geben(std::vector<int>& w, int menge, const std::function<int(int)>& grenze)
{
    int genommen = 0;
    bool weiter = true;
    while (genommen < menge && weiter) {
        weiter = false;
        for (int i = 0; i < static_cast<int>(w.size()) && genommen < menge; ++i) {
            const int g = grenze(i);
            if (g >= 0 && w[static_cast<std::size_t>(i)] > g) {
                --w[static_cast<std::size_t>(i)];
                ++genommen;
                weiter = true;
            }
        }
    }
    return genommen;
}

// Gives up to menge to the columns below their goal (ziel, -1: none): the narrowest first, up to
// the next narrowest or its goal, so that short texts show whole before long ones grow.
void nehmen(std::vector<int>& w, int menge, const std::function<int(int)>& ziel)
{
    while (menge > 0) {
        int nehmer = -1;
        int danach = -1;  // the width of the next narrowest below its goal
        for (int i = 0; i < static_cast<int>(w.size()); ++i) {
            const int z = ziel(i);
            const int wi = w[static_cast<std::size_t>(i)];
            if (z < 0 || wi >= z)
                continue;
            if (nehmer < 0 || wi < w[static_cast<std::size_t>(nehmer)]) {
                if (nehmer >= 0)
                    danach = w[static_cast<std::size_t>(nehmer)];
                nehmer = i;
            } else if (danach < 0 || wi < danach) {
                danach = wi;
            }
        }
        if (nehmer < 0)
            return;
        int& wn = w[static_cast<std::size_t>(nehmer)];
        const int bis_ziel = ziel(nehmer) - wn;
        const int d = std::min({menge, bis_ziel, danach < 0 ? bis_ziel : std::max(1, danach - wn)});
        wn += d;
        menge -= d;
    }
}

// Fits the columns of the heading kopf into breite; only those beweglich says may change. neu:
// from the widths set now, every column widened to its least width, room beyond the columns'
// needs given up first, room left given to the cut texts; otherwise (a change of the rows) from
// the widths they have: whole cells' columns widen where they must and texts to their first
// characters, only the room that took and the room the list lost since platz_vorher (its scroll
// bar) come back from the others, and the cut texts take the room left.
void verteilen(QHeaderView* kopf, const QAbstractItemView* liste, const std::vector<Bedarf>& b, const Spalten& spalten,
               const std::function<bool(int)>& beweglich, bool neu, int breite, int platz_vorher)
{
    const int n = kopf->count();
    const auto beschrieben = [&](int i) -> const Spalte* {
        return i < static_cast<int>(spalten.size()) ? &spalten[static_cast<std::size_t>(i)] : nullptr;
    };
    const bool letzte_fuellt = kopf->stretchLastSection();
    const auto frei = [&](int i) { return !kopf->isSectionHidden(i) && !(letzte_fuellt && i == n - 1) && beweglich(i); };
    std::vector<int> w(static_cast<std::size_t>(n), 0);
    int summe = 0;
    int verbreitert = 0;
    for (int i = 0; i < n; ++i) {
        if (kopf->isSectionHidden(i))
            continue;
        const Bedarf& d = b[static_cast<std::size_t>(i)];
        int& wi = w[static_cast<std::size_t>(i)];
        wi = kopf->sectionSize(i);
        const Spalte* s = beschrieben(i);
        // A change of the rows: texts widen to their first characters (or heading) too, taken from
        // the others in the steps below as a new fit does.
        const int ziel = neu ? d.wunsch : s && !ganz(*s) ? d.acht : d.hart;
        if (frei(i) && wi < ziel && (neu || s)) {
            verbreitert += ziel - wi;
            wi = ziel;
        }
        summe += (letzte_fuellt && i == n - 1) ? d.hart : wi;
    }
    int zuviel = summe - breite;
    if (!neu)
        zuviel = std::min(zuviel, verbreitert + std::max(0, platz_vorher - breite));
    const QFontMetrics fm(liste->font());
    const int boden = std::max(kopf->minimumSectionSize(), fm.horizontalAdvance(QStringLiteral("W…")) + rand(liste));
    enum class Wer { alle, nachgebende, andere_texte };
    enum class Bis { voll, acht, kurz, boden };
    const auto bis = [&](Wer wer, Bis grenze) {
        if (zuviel <= 0)
            return;
        const auto g = [&](int i) {
            const Spalte* s = beschrieben(i);
            if (!frei(i) || !s)
                return -1;
            const Bedarf& d = b[static_cast<std::size_t>(i)];
            if (wer == Wer::alle && grenze == Bis::voll)
                return d.voll;
            if (ganz(*s) || (wer == Wer::nachgebende && !s->gibt_nach) || (wer == Wer::andere_texte && s->gibt_nach))
                return -1;
            switch (grenze) {
            case Bis::acht:
                return d.acht;
            case Bis::kurz:
                return std::max(d.kurz, std::min(boden, d.acht));
            default:
                return std::min(boden, d.acht);
            }
        };
        zuviel -= grenze == Bis::boden ? gleich_geben(w, zuviel, g) : geben(w, zuviel, g);
    };
    // Where they do not fit: first the room beyond every cell's and heading's need; then the texts
    // down to their first characters (or their heading), those that give way first; then the other
    // texts down to their cells' first characters, below their headings; then every text alike
    // down to a letter and the ellipsis.
    bis(Wer::alle, Bis::voll);
    bis(Wer::nachgebende, Bis::acht);
    bis(Wer::andere_texte, Bis::acht);
    bis(Wer::andere_texte, Bis::kurz);
    bis(Wer::alle, Bis::boden);
    // Room left goes to the texts that are cut, and so does the room other columns have beyond
    // their cells' needs: the narrowest first, so the text that gave way first takes what remains.
    const auto text = [&](int i) {
        const Spalte* s = beschrieben(i);
        return frei(i) && s && !ganz(*s);
    };
    int frei_bleibt = breite;
    for (int i = 0; i < n; ++i)
        if (!kopf->isSectionHidden(i))
            frei_bleibt -= (letzte_fuellt && i == n - 1) ? b[static_cast<std::size_t>(i)].hart : w[static_cast<std::size_t>(i)];
    if (frei_bleibt > 0)
        nehmen(w, frei_bleibt, [&](int i) { return text(i) ? b[static_cast<std::size_t>(i)].voll : -1; });
    int fehlt = 0;
    for (int i = 0; i < n; ++i)
        if (text(i))
            fehlt += std::max(0, b[static_cast<std::size_t>(i)].voll - w[static_cast<std::size_t>(i)]);
    if (fehlt > 0) {
        const int da = geben(w, fehlt, [&](int i) { return frei(i) && beschrieben(i) ? b[static_cast<std::size_t>(i)].voll : -1; });
        nehmen(w, da, [&](int i) { return text(i) ? b[static_cast<std::size_t>(i)].voll : -1; });
    }
    for (int i = 0; i < n; ++i)
        if (!kopf->isSectionHidden(i) && kopf->sectionSize(i) != w[static_cast<std::size_t>(i)])
            kopf->resizeSection(i, w[static_cast<std::size_t>(i)]);
}

void anpassen(QTreeView* liste, Einpasser& e, int breite, bool neu)
{
    QHeaderView* kopf = liste->header();
    const int n = kopf->count();
    std::vector<Bedarf> b = bedarf(liste, kopf, e.spalten);
    if (QTreeView* f = e.folger; f && f->model() && f->header()->count() == n)
        if (const Einpasser* fe = einpasser(f)) {
            const std::vector<Bedarf> fb = bedarf(f, f->header(), fe->spalten);
            for (std::size_t i = 0; i < b.size(); ++i) {
                b[i].hart = std::max(b[i].hart, fb[i].hart);
                b[i].voll = std::max(b[i].voll, fb[i].voll);
                b[i].wunsch = std::max(b[i].wunsch, fb[i].wunsch);
                b[i].acht = std::max(b[i].acht, fb[i].acht);
                b[i].kurz = std::max(b[i].kurz, fb[i].kurz);
            }
        }
    verteilen(kopf, liste, b, e.spalten, [&](int i) { return neu || !e.gezogen_bei(i); }, neu, breite, e.platz);
    e.platz = breite;
}

// The following list takes the widths and the hidden columns of the list it follows.
void folgen_lassen(const Einpasser& e, const QTreeView* liste)
{
    QTreeView* f = e.folger;
    Einpasser* fe = einpasser(f);
    if (!f || !fe)
        return;
    fe->laeuft = true;
    const QHeaderView* k = liste->header();
    for (int i = 0; i < std::min(k->count(), f->header()->count()); ++i) {
        f->header()->setSectionHidden(i, k->isSectionHidden(i));
        if (!k->isSectionHidden(i))
            f->header()->resizeSection(i, k->sectionSize(i));
    }
    fe->laeuft = false;
}

void nachziehen(QTreeView* liste)
{
    Einpasser* e = einpasser(liste);
    if (e && e->vorbild) {
        nachziehen(e->vorbild);
        return;
    }
    if (!e || e->laeuft || !liste->model())
        return;
    e->laeuft = true;
    e->modell_beobachten();
    anpassen(liste, *e, platz(liste), false);
    e->laeuft = false;
    folgen_lassen(*e, liste);
}

} // namespace

namespace {

constexpr const char* k_schrift_folger = "kavelo_schrift_folger";

// Lists that take the fonts of the settings, with what their window does after a change.
class Schrift_folger : public QObject {
public:
    explicit Schrift_folger(QObject* eltern) : QObject(eltern) { setObjectName(QLatin1String(k_schrift_folger)); }
    std::vector<QPointer<QAbstractItemView>> listen;
    Schrift art = Schrift::liste;
    std::function<void()> danach;
};

std::vector<QPointer<Schrift_folger>>& alle_folger()
{
    static std::vector<QPointer<Schrift_folger>> folger;
    return folger;
}

} // namespace

QFont schrift(Schrift art)
{
    return art == Schrift::liste ? listen_font(Felder_dim::anzeige_font, Felder_dim::anzeige_text_groesse)
                                 : fenster_layout::schrift(Felder_dim::auswahl_text_groesse);
}

void schrift_folgen(std::initializer_list<QAbstractItemView*> listen, Schrift art, std::function<void()> danach)
{
    if (listen.size() == 0 || !*listen.begin())
        return;
    QAbstractItemView* erste = *listen.begin();
    auto* f = erste->findChild<Schrift_folger*>(QLatin1String(k_schrift_folger), Qt::FindDirectChildrenOnly);
    if (!f) {
        f = new Schrift_folger(erste);
        auto& alle = alle_folger();
        std::erase_if(alle, [](const QPointer<Schrift_folger>& p) { return !p; });
        alle.emplace_back(f);
    }
    f->listen.assign(listen.begin(), listen.end());
    f->art = art;
    f->danach = std::move(danach);
    const QFont s = schrift(art);
    for (QAbstractItemView* l : listen)
        if (l) {
            l->setFont(s);
            // A booking list's rows hold the letters of the list font.
            if (art == Schrift::liste)
                zeilen_hoehe_folgen(l);
        }
}

void schriften_erneuern()
{
    // A copy: a window's widths may describe further lists meanwhile.
    const std::vector<QPointer<Schrift_folger>> folger = alle_folger();
    for (const QPointer<Schrift_folger>& f : folger) {
        if (!f)
            continue;
        const QFont s = schrift(f->art);
        bool neu = false;
        for (const QPointer<QAbstractItemView>& l : f->listen)
            if (l && l->font() != s) {
                l->setFont(s);
                neu = true;
            }
        // A copy too: the window may follow anew from it.
        if (const std::function<void()> danach = neu && f ? f->danach : nullptr)
            danach();
    }
}

namespace {

// The columns added to the booking columns, each with the column it stands before.
std::vector<std::pair<Spalte, QString>>& zusatz_buchungsspalten()
{
    static std::vector<std::pair<Spalte, QString>> d;
    return d;
}

} // namespace

Buchungsspalte_dazu::Buchungsspalte_dazu(Spalte spalte, const QString& vor)
{
    zusatz_buchungsspalten().emplace_back(std::move(spalte), vor);
}

Buchungsspalte_dazu::~Buchungsspalte_dazu() { zusatz_buchungsspalten().pop_back(); }

Spalten buchungs_spalten(const QString& posten, Fensterbearbeitung::Spaltenbreite datum)
{
    namespace KD = Konstanten_definitionen;
    using Z = zerlegter_datensatz;
    using B = Fensterbearbeitung::Spaltenbreite;
    Spalten spalten{
        {.name = QStringLiteral("datum"), .kopf = KD::k_txt_datum(), .art = Art::datum, .feld = Z::f_datum,
         .breite = datum},
        {.name = QStringLiteral("posten"), .kopf = posten, .feld = Z::f_haushaltstyp},
        {.name = QStringLiteral("untertyp"), .kopf = KD::k_txt_untertyp(), .feld = Z::f_unter_typ},
        {.name = QStringLiteral("quelle"), .kopf = KD::k_txt_quellkonto(), .feld = Z::f_quellkonto},
        {.name = QStringLiteral("ziel"), .kopf = KD::k_txt_zielkonto(), .feld = Z::f_zielkonto},
        {.name = QStringLiteral("text"), .kopf = KD::k_txt_text(), .gibt_nach = true, .feld = Z::f_text,
         .breite = B::rest},
        {.name = QStringLiteral("betrag"), .kopf = KD::k_txt_betrag(), .art = Art::betrag, .feld = Z::f_betrag,
         .breite = B::betrag},
    };
    for (const auto& [neu, vor] : zusatz_buchungsspalten())
        spalten.insert(std::find_if(spalten.begin(), spalten.end(), [&](const Spalte& s) { return s.name == vor; }),
                       neu);
    return spalten;
}

std::array<Spalten, 2> plan_spalten(const Spalte& erste, const Spalte& zweite, const QString& daten_kopf)
{
    namespace KD = Konstanten_definitionen;
    using B = Fensterbearbeitung::Spaltenbreite;
    const Spalte datum{
        .name = QStringLiteral("datum"), .kopf = KD::k_txt_datum(), .art = Art::datum, .breite = B::datum};
    const Spalte text{.name = QStringLiteral("text"), .kopf = KD::k_txt_text(), .gibt_nach = true, .breite = B::rest};
    const Spalte betrag{
        .name = QStringLiteral("betrag"), .kopf = KD::k_txt_betrag(), .art = Art::betrag, .breite = B::betrag};
    const Spalte daten{.name = QStringLiteral("daten"), .kopf = daten_kopf, .breite = B::verborgen};
    return {Spalten{datum, erste, zweite, text, betrag, daten},
            Spalten{datum,
                    {.name = QStringLiteral("wiederholung"), .kopf = KD::k_txt_wiederholung(), .art = Art::kennung,
                     .breite = B::kurz},
                    {.name = QStringLiteral("ende"), .kopf = KD::k_txt_enddatum(), .art = Art::datum,
                     .breite = B::datum},
                    erste, zweite, text, betrag, daten}};
}

Fensterbearbeitung::Spaltenbreiten breiten_regeln(const Spalten& spalten)
{
    Fensterbearbeitung::Spaltenbreiten regeln;
    for (const Spalte& s : spalten)
        regeln.push_back(s.breite);
    return regeln;
}

void nach_regeln_setzen(QTreeView* liste, const QString& font, int groesse)
{
    if (const Spalten* s = beschreibung(liste))
        spalten_setzen(liste, Fensterbearbeitung::berechne_spaltenbreiten(liste->width(), breiten_regeln(*s), font,
                                                                          groesse, text_breite));
}

void nach_regeln_setzen(QTreeView* liste)
{
    if (liste)
        nach_regeln_setzen(liste, liste->font().family(), liste->font().pixelSize());
}

Buchungsfelder buchungs_felder(const QTreeView* liste)
{
    Buchungsfelder felder;
    if (const Spalten* s = beschreibung(liste))
        for (const Spalte& spalte : *s)
            if (spalte.feld)
                felder.push_back(*spalte.feld);
    return felder;
}

void buchungs_zellen_setzen(QTreeWidgetItem* zeile, const QStringList& felder)
{
    const Spalten* s = zeile ? beschreibung(zeile->treeWidget()) : nullptr;
    if (!s)
        return;
    qsizetype n = 0;
    for (std::size_t c = 0; c < s->size(); ++c)
        if ((*s)[c].feld)
            zeile->setText(static_cast<int>(c), felder.value(n++));
}

int spalte(const QTreeView* liste, const QString& name)
{
    if (const Spalten* s = beschreibung(liste))
        for (std::size_t i = 0; i < s->size(); ++i)
            if ((*s)[i].name == name)
                return static_cast<int>(i);
    return -1;
}

Qt::Alignment ausrichtung(const Spalte& s)
{
    return (s.art == Art::betrag || s.art == Art::zahl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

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
    kopf_wie_gemessen(liste->header());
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
        QStringList b;
        for (int i = 0; i < liste->header()->count(); ++i)
            b << QString::number(liste->isColumnHidden(i) ? 0 : liste->columnWidth(i));
        e->breiten = b.join(QLatin1Char(','));
    }
    e->modell_beobachten();
    einpassen(liste);
}

const Spalten* beschreibung(const QTreeView* liste)
{
    const Einpasser* e = einpasser(liste);
    return e ? &e->spalten : nullptr;
}

void zeile_ausrichten(QTreeWidgetItem* zeile)
{
    const Spalten* s = zeile ? beschreibung(zeile->treeWidget()) : nullptr;
    if (!s)
        return;
    for (std::size_t i = 0; i < s->size(); ++i)
        zeile->setTextAlignment(static_cast<int>(i), ausrichtung((*s)[i]));
}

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

int zellen_breite(const QAbstractItemView* liste, const QModelIndex& zelle)
{
    if (!zelle.isValid() || zelle.data(Qt::DisplayRole).toString().isEmpty())
        return 0;
    return liste->sizeHintForIndex(zelle).width() + gitter(liste);
}

QSize noetige_groesse(const QTreeView* liste)
{
    const Einpasser* e = einpasser(liste);
    if (!e || !liste->model())
        return {};
    const int rahmen = 2 * liste->frameWidth();
    const int balken = liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
    int breite = rahmen + (liste->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? balken : 0);
    for (const Bedarf& b : bedarf(liste, liste->header(), e->spalten))
        breite += b.hart;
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
    if (e && e->vorbild) {
        einpassen(e->vorbild);
        return;
    }
    if (!e || e->laeuft || !liste->model())
        return;
    e->laeuft = true;
    e->modell_beobachten();
    e->groesse = liste->size();
    e->gezogen.clear();
    const int breite = platz(liste);
    if (!e->breiten.isEmpty())
        breiten_anwenden(liste, e->breiten, breite);
    anpassen(liste, *e, breite, true);
    e->laeuft = false;
    folgen_lassen(*e, liste);
}

void tabelle_einpassen(QTableView* tabelle, const Spalten& spalten)
{
    if (!tabelle || !tabelle->model())
        return;
    // Its rows are one line: a text wider than its cell ends with the ellipsis, not at a word.
    tabelle->setWordWrap(false);
    QHeaderView* kopf = tabelle->horizontalHeader();
    kopf_wie_gemessen(kopf);
    const int breite = platz(tabelle);
    verteilen(kopf, tabelle, bedarf(tabelle, kopf, spalten, k_gemessene_tabellenzeilen), spalten, [](int) { return true; },
              true, breite, breite);
}

void folgen(QTreeView* folger, QTreeView* vorbild)
{
    Einpasser* f = einpasser(folger);
    Einpasser* v = einpasser(vorbild);
    if (!f || !v || folger == vorbild)
        return;
    f->vorbild = vorbild;
    v->folger = folger;
    einpassen(vorbild);
}

int ueberstand(const QFont& schrift)
{
    static QHash<QString, int> bekannt;
    const QString k = schrift.key();
    if (const auto i = bekannt.constFind(k); i != bekannt.constEnd())
        return i.value();
    const QFontMetrics fm(schrift);
    const QRect oben = fm.boundingRect(QString::fromUtf8("ÄÖÜÅÉÂÇ"));
    const QRect unten = fm.boundingRect(QStringLiteral("gjpqyÇ"));
    const int u = std::max({0, -oben.top() - fm.ascent(), unten.bottom() + 1 - fm.descent()});
    bekannt.insert(k, u);
    return u;
}

int zeilen_hoehe(const QFont& schrift) { return QFontMetrics(schrift).height() + 4 + 2 * ueberstand(schrift); }

namespace {

class Zeilen_delegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        const QVariant f = index.data(Qt::FontRole);
        s.rheight() += 2 * ueberstand(f.canConvert<QFont>() ? f.value<QFont>() : option.font);
        return s;
    }
};

class Zeilen_folger : public QObject {
public:
    explicit Zeilen_folger(QTableView* t) : QObject(t), t_(t) { setObjectName(QStringLiteral("kavelo_zeilen_hoehe")); }
    void setzen() const { t_->verticalHeader()->setDefaultSectionSize(zeilen_hoehe(t_->font())); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == t_ && e->type() == QEvent::FontChange)
            setzen();
        return false;
    }

private:
    QTableView* t_;
};

} // namespace

void zeilen_hoehe_folgen(QAbstractItemView* liste)
{
    if (!liste || qobject_cast<QHeaderView*>(liste) ||
        liste->findChild<QObject*>(QStringLiteral("kavelo_zeilen_hoehe"), Qt::FindDirectChildrenOnly))
        return;
    if (auto* t = qobject_cast<QTableView*>(liste)) {
        auto* f = new Zeilen_folger(t);
        t->installEventFilter(f);
        f->setzen();
        return;
    }
    // A tree list's rows: its own delegate, unless it has another.
    if (const QAbstractItemDelegate* eigen = liste->itemDelegate(); eigen && typeid(*eigen) == typeid(QStyledItemDelegate)) {
        auto* d = new Zeilen_delegat(liste);
        d->setObjectName(QStringLiteral("kavelo_zeilen_hoehe"));
        liste->setItemDelegate(d);
    }
}

void zeilen_hoehe_lassen(QAbstractItemView* liste)
{
    if (!liste || liste->findChild<QObject*>(QStringLiteral("kavelo_zeilen_hoehe"), Qt::FindDirectChildrenOnly))
        return;
    auto* merker = new QObject(liste);
    merker->setObjectName(QStringLiteral("kavelo_zeilen_hoehe"));
    merker->setProperty("gelassen", true);
}

bool zeilen_hoehe_gelassen(const QAbstractItemView* liste)
{
    const QObject* m = liste ? liste->findChild<QObject*>(QStringLiteral("kavelo_zeilen_hoehe"), Qt::FindDirectChildrenOnly) : nullptr;
    return m && m->property("gelassen").toBool();
}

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
