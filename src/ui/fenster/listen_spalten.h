#pragma once
// The font of the booking lists, their column-width texts ("69,104,0": pixels, "%" of the
// list's width, 0 hides the column), and the description of a list's columns with the step
// that fits them into the list at the font in use.
#include "core/base/fensterbearbeitung_spalten.h"
#include "core/model/buchungsliste_verbindung.h"
#include "ui/fenster/fenster_einpassen.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QTreeWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace listen_spalten {

// The named font where it exists; "system" the desktop's standard font; any other missing one,
// such as "Monaco", the desktop's fixed-width font.
inline QFont listen_font(const QString& name, int groesse)
{
    QFont f = name.trimmed().compare(QLatin1String("system"), Qt::CaseInsensitive) == 0
                  ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
              : QFontDatabase::hasFamily(name) ? QFont(name)
                                               : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The layout's sizes are screen pixels (points at 72 dpi).
    f.setPixelSize(groesse > 0 ? groesse : 10);
    return f;
}

// The fonts of the settings: the list font at the list size; the desktop's font at the size of
// the selection lists.
enum class Schrift { liste, auswahl };
QFont schrift(Schrift art);

// Gives the lists the font of the settings now and again each time the preferences have changed
// the fonts, and after such a change runs danach (the window's widths for the new font). Called
// again for the same first list, it replaces what that call set. The rows of lists in the list
// font hold their letters (zeilen_hoehe_folgen).
void schrift_folgen(std::initializer_list<QAbstractItemView*> listen, Schrift art, std::function<void()> danach = {});

// Every list that follows the settings takes their fonts now.
void schriften_erneuern();

inline int text_breite(const QString& text, const QString& font, int groesse)
{
    return QFontMetrics(listen_font(font, groesse)).horizontalAdvance(text);
}

// What a column holds. Date, amount, currency, number and short code cells ("1M") are always
// shown whole; text cells may be ellipsised.
enum class Art { text, datum, betrag, waehrung, zahl, kennung };

struct Spalte {
    QString name = {};
    QString kopf = {};
    Art art = Art::text;
    // Where the list has room, the column is as wide as this text in the list's font; where texts
    // are cut, it gives way down to its heading and its widest cell.
    QString mass = {};
    // Where the columns do not fit beside the vertical scroll bar, this one gives way first.
    bool gibt_nach = false;
    // A text column whose cells are shown whole too (the names of a list's fixed rows).
    bool ganz = false;
    // The field of a booking the column shows, where the rows are a booking's fields.
    std::optional<zerlegter_datensatz::Feld> feld = {};
    // How the column takes its width where the window lays the list out as a booking list.
    Fensterbearbeitung::Spaltenbreite breite = Fensterbearbeitung::Spaltenbreite::text;
};
using Spalten = std::vector<Spalte>;

// The columns of a booking list: date, item (headed by posten), sub-item, source and target
// account, text (which gives way) and amount, with the fields they show and their widths in the
// booking list's layout (date the wider one of the booking review where datum says so).
Spalten buchungs_spalten(const QString& posten,
                         Fensterbearbeitung::Spaltenbreite datum = Fensterbearbeitung::Spaltenbreite::datum);

// While it lives, buchungs_spalten gives spalte too, before the column named vor (at the end
// when there is none): a column added to the booking columns of every list built meanwhile.
class Buchungsspalte_dazu {
public:
    Buchungsspalte_dazu(Spalte spalte, const QString& vor);
    ~Buchungsspalte_dazu();
    Buchungsspalte_dazu(const Buchungsspalte_dazu&) = delete;
    Buchungsspalte_dazu& operator=(const Buchungsspalte_dazu&) = delete;
};

// The columns of a planning window's lists of planned bookings (first) and planned standing
// orders: date, for the orders their repetition and end date, the two columns given (which
// stretch), text, amount and the record's data, headed by daten_kopf and never shown.
std::array<Spalten, 2> plan_spalten(const Spalte& erste, const Spalte& zweite, const QString& daten_kopf);

// The width rules of the columns.
Fensterbearbeitung::Spaltenbreiten breiten_regeln(const Spalten& spalten);

// Sets the described list's column widths from its columns' width rules for the list's width and
// its font (or the font of that name and size).
void nach_regeln_setzen(QTreeView* liste);
void nach_regeln_setzen(QTreeView* liste, const QString& font, int groesse);

// The fields of a booking the described list's columns show, in column order.
Buchungsfelder buchungs_felder(const QTreeView* liste);

// Sets the texts of buchungs_felder into the row's columns that show them (empty where felder
// ends before them).
void buchungs_zellen_setzen(QTreeWidgetItem* zeile, const QStringList& felder);

// The position of the described list's column of that name; -1 when it has none.
int spalte(const QTreeView* liste, const QString& name);

// Right for amounts and numbers, left for the rest.
Qt::Alignment ausrichtung(const Spalte& s);

// A cell whose data holds true in this role is not measured: its column may cut it (the raw
// line of a refused import record).
inline constexpr int k_rolle_kuerzbar = Qt::UserRole + 0x4b31;

// Gives the list its columns (a list widget: count, headings and their alignment; a view: its
// model shows them). From now on the columns are fitted into the list's viewport at the first
// show, on every resize and font change: the widths the window last set, widened where a whole
// cell, the heading or the measuring text needs it. Where they do not fit, first the room beyond
// the cells' needs is given up, then the texts narrow to their first eight characters or their
// heading (those that give way first), then the other texts to their cells' first eight
// characters, then every text alike to a letter and the ellipsis; room left goes to the texts
// that are cut. A change of the rows keeps the widths the user set: the other whole cells'
// columns widen where their new cells need it and the other texts to their first eight
// characters, the room that takes comes from the columns the user did not resize as above, and
// cut texts take the room left.
void beschreiben(QTreeView* liste, Spalten spalten);

// Fits a table's columns, from the widths its window set, into its viewport once, as a described
// list's are fitted (measured on its first rows, in the fonts its cells are shown in; a column
// spalten does not describe keeps its width). Its rows stay one line: a text wider than its cell
// ends with the ellipsis.
void tabelle_einpassen(QTableView* tabelle, const Spalten& spalten);

// The described list folger takes the column widths of the described list vorbild (the totals
// under the columns they total); vorbild's fitting makes room for folger's cells too.
void folgen(QTreeView* folger, QTreeView* vorbild);

// The description of the list (nullptr: none).
const Spalten* beschreibung(const QTreeView* liste);

// Aligns the cells of the row as the description of its list says.
void zeile_ausrichten(QTreeWidgetItem* zeile);

// Sets the columns' widths from a column-width text; a described list keeps the text as the
// base of its fitting and is fitted at once.
void spalten_setzen(QTreeView* liste, const QString& spalten);

// Fits the described list's columns now.
void einpassen(QTreeView* liste);

// The width a column needs to show the cell's text whole (the text, its margins, a check box).
int zellen_breite(const QAbstractItemView* liste, const QModelIndex& zelle);

// While the list's own horizontal scroll bar is off, its horizontal scrolling stays at 0: End,
// Home, a sideways wheel or swipe never take its first (fixed) columns out of view; its columns
// scroll through a bar of its own.
void nicht_seitwaerts_rollen(QAbstractItemView* liste);

// The pixels by which the tallest letters (the dots and accents of capitals, the descenders)
// reach beyond the font's line; a row of one line centred on it needs them above and below.
int ueberstand(const QFont& schrift);

// The height of a table's row of one line in the font: the line, its margins and the overhang.
int zeilen_hoehe(const QFont& schrift);

// The table's rows as high as zeilen_hoehe of its font, now and after each change of its font;
// a tree list's rows (sized by the style from the line alone) grow by the overhang.
void zeilen_hoehe_folgen(QAbstractItemView* liste);

// The list's rows keep the height the style gives them, zeilen_hoehe_folgen leaves them (a list
// the window makes as high as its rows).
void zeilen_hoehe_lassen(QAbstractItemView* liste);
bool zeilen_hoehe_gelassen(const QAbstractItemView* liste);

// The width a column needs for its heading and, with zellen, its widest cell as well.
int noetige_breite(const QAbstractItemView* liste, int spalte, bool zellen = true);

// The size the described list needs to show its columns at their least widths (whole cells
// whole) and every row it holds, with its frame, heading and the scroll bars it always shows.
QSize noetige_groesse(const QTreeView* liste);

// The heading text broken at its blanks into lines that each fit a section of the heading of that
// width (a word wider than it stands on a line of its own).
QString kopf_umbrechen(const QHeaderView* kopf, const QString& text, int breite);

// The column-width text with the column at least as wide as its entry gives and noetig says.
QString mindestens(const QString& spalten, int spalte, int noetig);

} // namespace listen_spalten
