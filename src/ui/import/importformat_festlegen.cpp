/*
 * Turns a delimited text file into an import format description by letting the user name the
 * table's columns. The first show starts a short timer, which asks for the file, keeps its raw
 * bytes, detects character set and separators and fills the table. Changing a separator or the
 * character set splits the text again, while the column headings hold the assignment made so far.
 * A context menu sets a heading from the fields still on offer. Accepting builds the description
 * from headings and boxes, hands the result on according to schalter and closes the window, which
 * then deletes itself.
 */
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/import/importformat_festlegen.h"

#include "core/base/dateitypen.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/fensterbearbeitung_auswahl.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/meldungen.h"
#include "core/base/zeichensaetze.h"
#include "core/import/import_lauf.h"
#include "core/import/importformate.h"
#include "ui/fenster/listen_linien.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/household/waehrungs_eingabe.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>

namespace IT = ImportZuordnung_texte;
namespace KD = Konstanten_definitionen;

// The records of the file as table rows, with the column headings that carry the assignment.
class Zuordnungs_modell : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The model keeps the pointer, not a copy, so the Zerlegung must stay alive as long as the
    // model shows it. The reset makes the view ask again for row count, column count and headings
    // together.
    void setzen(const Dateizerlegung::Zerlegung* z, const QStringList& kopf)
    {
        beginResetModel();
        z_ = z;
        kopf_ = kopf;
        endResetModel();
    }
    // Changes one heading without a model reset, so selection and scroll position stay. The index
    // is not checked here: spalte must lie within kopf_, which anzeige_ContextualMenuAction makes
    // sure of before it calls.
    void kopf_setzen(int spalte, const QString& text)
    {
        kopf_[spalte] = text;
        emit headerDataChanged(Qt::Horizontal, spalte, spalte);
    }
    const QStringList& kopf() const { return kopf_; }

    // Without headings there are no rows, even if records are loaded. A valid parent gives 0
    // because a table's cells have no children.
    int rowCount(const QModelIndex& p = {}) const override
    {
        return p.isValid() || !z_ || kopf_.isEmpty() ? 0 : static_cast<int>(z_->felder.size());
    }
    // The headings alone set the width, not the length of a single record.
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : kopf_.size(); }
    QVariant data(const QModelIndex& i, int rolle) const override
    {
        if (rolle != Qt::DisplayRole || !z_ || !i.isValid())
            return {};
        // Records may be shorter than the table is wide. With five columns and a record of three
        // fields, value(3) and value(4) give an empty string instead of reading past the end.
        return z_->felder[static_cast<std::size_t>(i.row())].value(i.column());
    }
    QVariant headerData(int s, Qt::Orientation o, int rolle) const override
    {
        if (o == Qt::Horizontal && rolle == Qt::DisplayRole)
            return kopf_.value(s);
        return {};
    }

private:
    const Dateizerlegung::Zerlegung* z_ = nullptr;
    QStringList kopf_;
};

namespace {

// Becomes null by itself when the window deletes itself on closing, so instanz() then builds a new
// one and never returns a dangling pointer.
QPointer<importformat_festlegen> geteiltes;

template <class T>
T* control(QWidget* eltern, int links, int oben, int breite, int hoehe, int groesse = 10)
{
    return fenster_layout::control<T>(eltern, QPoint(), links, oben, breite, hoehe, groesse);
}

} // namespace

QString importformat_festlegen::datei_dialog(QWidget* eltern)
{
    return anwendung::datei_oeffnen(
        eltern, FileTypes::filter_und_jede_datei(FileTypes::pText()));
}

// Replaceable way to get the path. An empty path, or no function at all, counts as no file, and
// lade_daten then closes the window.
std::function<QString(QWidget*)> importformat_festlegen::datei_waehlen = &importformat_festlegen::datei_dialog;
// Called for bookings only, and only if set; the signal uebernommen is emitted in either case.
std::function<void(const Formatzuordnung::Ergebnis&)> importformat_festlegen::buchungen_uebernehmen;

// A window that is still open is returned with its file and assignments, and showing it again asks
// for no second file. For a new one, schalter is first read when Timer3 fires in the event loop,
// so a value set right after this call still counts.
importformat_festlegen* importformat_festlegen::instanz()
{
    if (!geteiltes)
        geteiltes = new importformat_festlegen();
    geteiltes->show();
    return geteiltes;
}

// This window is independent of the shared one: geteiltes does not know it, and it frees itself on
// closing. A pointer kept by the caller is therefore valid only until then.
importformat_festlegen* importformat_festlegen::neues_fenster()
{
    auto* f = new importformat_festlegen();
    f->show();
    return f;
}

importformat_festlegen::~importformat_festlegen() = default;

importformat_festlegen::importformat_festlegen() : QDialog(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(IT::k_txt_titel_importformat_uebernehmen());
    resize(563, 551);
    setMinimumSize(64, 64);
    fenster_einpassen::mittig(this);
    erstelle_controls();
    fenster_inhalt::leiste_einsetzen(this);
}

void importformat_festlegen::erstelle_controls()
{
    anzeige = control<QTableView>(this, 11, 141, 541, 358, 12);
    modell_ = new Zuordnungs_modell(this);
    anzeige->setModel(modell_);
    anzeige->setSelectionMode(QAbstractItemView::SingleSelection);
    anzeige->setSelectionBehavior(QAbstractItemView::SelectRows);
    anzeige->setEditTriggers(QAbstractItemView::NoEditTriggers);
    anzeige->setSortingEnabled(false);
    listen_linien::aus_einstellungen(anzeige);
    anzeige->verticalHeader()->hide();
    // Its rows follow the list font set below.
    listen_spalten::zeilen_hoehe_folgen(anzeige);
    anzeige->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    if (!Felder_dim::anzeige_font.isEmpty() && Felder_dim::anzeige_text_groesse > 0) {
        QFont f(Felder_dim::anzeige_font);
        f.setPixelSize(Felder_dim::anzeige_text_groesse);
        anzeige->setFont(f);
    }
    anzeige->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(anzeige, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex i = anzeige->indexAt(pos);
        gewaehlte_spalte = i.isValid() ? i.column() : -1;
        // A scroll area reports the position in its viewport's coordinates, so the viewport has to
        // map it; mapping through the table itself would be off by the header's height.
        anzeige_ContextualMenu(anzeige->viewport()->mapToGlobal(pos));
    });
    QHeaderView* kopf = anzeige->horizontalHeader();
    kopf->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(kopf, &QWidget::customContextMenuRequested, this, [this, kopf](const QPoint& pos) {
        // Gives -1 beside the last column; the assignment then changes nothing.
        gewaehlte_spalte = kopf->logicalIndexAt(pos);
        anzeige_ContextualMenu(kopf->mapToGlobal(pos));
    });
    connect(kopf, &QHeaderView::sectionClicked, this,
            [] { meldungen::meldung(IT::k_txt_rechtsklick_im_header()); });

    const QStringList zeilen = Importformate::trenner_zeilen();
    for (int e = 0; e < 2; ++e) {
        trenner[e] = control<QComboBox>(this, 342, e == 0 ? 12 : 32, 120, 20);
        trenner[e]->addItems(zeilen);
        // Set before the signal is connected, so building the window does not run trenner_Change.
        trenner[e]->setCurrentIndex(e == 0 ? 0 : 1);
        connect(trenner[e], &QComboBox::currentIndexChanged, this, [this, e] { trenner_Change(e); });
    }
    const bool sichtbar = Felder_dim::kavelo_30_flag;
    StaticText1[0] = control<QLabel>(this, 18, 14, 312, 13);
    StaticText1[0]->setText(IT::k_txt_trenner_zwischen_datensatzpositionen());
    StaticText1[1] = control<QLabel>(this, 18, 34, 312, 13);
    StaticText1[1]->setText(IT::k_txt_datensatztrenner());
    computer_auswahl = control<QComboBox>(this, 342, 55, 120, 20);
    computer_auswahl->addItems({QStringLiteral("Mac"), QStringLiteral("PC"), QStringLiteral("UTF-8")});
    computer_auswahl->setCurrentIndex(0);
    connect(computer_auswahl, &QComboBox::currentIndexChanged, this, [this] { computer_auswahl_Change(); });
    StaticText1[2] = control<QLabel>(this, 18, 55, 312, 18);
    StaticText1[2]->setText(IT::k_txt_Zeichensatz_fuer_Computer());
    Timer2 = new QTimer(this);
    Timer2->setInterval(10);
    Timer2->setSingleShot(true);
    // Only from here on do changes of the boxes split the text again; lade_daten clears the flag
    // and starts this timer once the file is in the table.
    connect(Timer2, &QTimer::timeout, this, [this] { aufdatierungs_flag = true; });
    merken = control<QCheckBox>(this, 26, 109, 307, 20);
    merken->setText(IT::k_txt_neues_importformat_uebernehmen_Name_dp());
    name = control<QLineEdit>(this, 342, 109, 128, 20);
    weiter = control<QPushButton>(this, 200, 516, 147, 23, 12);
    weiter->setText(allgemeine_text_definitionen::k_txt_weiter());
    weiter->setAutoDefault(false);
    connect(weiter, &QPushButton::clicked, this, [this] { Uebernehme_importformat(); });
    Timer3 = new QTimer(this);
    // Puts the first step into the event loop, so the file dialog opens over a window already
    // shown and not inside showEvent.
    Timer3->setInterval(3);
    Timer3->setSingleShot(true);
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Action(); });
    StaticText1[3] = control<QLabel>(this, 101, 79, 229, 18);
    StaticText1[3]->setText(IT::k_txt_datumsformat());
    Datums_wahl = control<QComboBox>(this, 342, 80, 120, 20, 0);
    datums_wahl_belegen(KD::datum_trenner, Felder_dim::e_datums_format);
    for (QLabel* l : StaticText1) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setVisible(sichtbar);
    }

    anker_.setzen(anzeige, "LTRB");
    anker_.setzen(weiter, "RB");
    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    setTabOrder(anzeige, trenner[0]);
    setTabOrder(trenner[0], trenner[1]);
    setTabOrder(trenner[1], computer_auswahl);
    setTabOrder(computer_auswahl, merken);
    setTabOrder(merken, name);
    setTabOrder(name, weiter);
    setTabOrder(weiter, Datums_wahl);
}

// Fills the date box and settles its selected row in stages: the given order, then the one from
// the settings, then the first row.
void importformat_festlegen::datums_wahl_belegen(const QString& trenner_text, const QString& folge)
{
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::belege_datum_auswahl(trenner_text, folge, p);
    // A row stays selected: an order the rows lack gives the system's.
    if (p.gewaehlt < 0)
        Fensterbearbeitung::belege_datum_auswahl(KD::datum_trenner, Felder_dim::e_datums_format, p);
    // Last resort if the order from the settings has no row either. With no rows at all the
    // selection stays at -1.
    if (p.gewaehlt < 0 && p.anzahl() > 0)
        p.gewaehlt = 0;
    Fensterbearbeitung::popup_fuellen(Datums_wahl, p);
}

// Show events come again whenever a hidden window reappears; geoeffnet_ makes sure the file is
// asked for only the first time.
void importformat_festlegen::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!geoeffnet_) {
        geoeffnet_ = true;
        Timer3->start();
    }
}

// The anchors go first because the columns are fitted to the table's new width. The constructor's
// resize() delivers its event only before the window is shown, when the table and its model
// already exist.
void importformat_festlegen::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    anker_.anwenden();
    spalten_einpassen();
}

// Works from the headings, so it has to run again after each new split, changed heading or new
// window size.
void importformat_festlegen::spalten_einpassen()
{
    listen_spalten::Spalten spalten;
    for (const QString& k : modell_->kopf())
        spalten.push_back({.name = k, .kopf = k});
    listen_spalten::tabelle_einpassen(anzeige, spalten);
}

void importformat_festlegen::keyPressEvent(QKeyEvent* e)
{
    if (!fenster_layout::dialog_tasten(e))
        QDialog::keyPressEvent(e);
}

void importformat_festlegen::Timer3_Action()
{
    // Closed before its first step: no file is asked for (the window goes once the loop is back).
    if (geschlossen_)
        return;
    e_import = Formatzuordnung::angebotene_felder(schalter);
    // Only bookings store a format under a name in Uebernehme_importformat, so the name fields
    // have no use for the other kinds.
    if (schalter != Formatzuordnung::k_buchungen) {
        merken->setEnabled(false);
        name->setEnabled(false);
    }
    gewaehlte_spalte = -1;
    computer = KD::k_eigener_computer;
    lade_daten();
}

// Cancelling the dialog and an unreadable file both end in close(), whose closeEvent still brings
// up the rate window when rates were to be imported.
void importformat_festlegen::lade_daten()
{
    aufdatierungs_flag = false;
    const QString pfad = datei_waehlen ? datei_waehlen(this) : QString();
    if (pfad.isEmpty()) {
        close();
        return;
    }
    const std::optional<QByteArray> bytes = Importverarbeitung::datei_bytes_lesen(pfad);
    if (!bytes) {
        close();
        return;
    }
    werte_import_daten_aus(*bytes, pfad);
    Timer2->start();
}

void importformat_festlegen::werte_import_daten_aus(const QByteArray& bytes, const QString& pfad)
{
    // The raw bytes are kept so that a later change of the character set can decode them afresh
    // without reading the file again.
    bytes_ = bytes;
    // Decoding takes two passes. A provisional text, decoded with code 0, is enough to find the
    // separators and a first idea of the computer; the bytes and that idea then settle the
    // character set, and only the second decoding becomes e_daten.
    const Dateizerlegung::Analyse a = Dateizerlegung::analysiere(Dateizerlegung::dekodiere(bytes_, 0), pfad);
    computer = Dateizerlegung::erkannter_computer(bytes_, a.computer);
    datensatz_trenner = a.satz_trenner;
    daten_trenner = a.feld_trenner;
    e_daten = Dateizerlegung::dekodiere(bytes_, computer);
    belege_anzeige();
    belege_auswahl();
}

// Splits e_daten with the current separators and keeps headings by position. Going from four
// columns to six leaves the first four headings as they were and gives columns 4 and 5 the
// placeholder; going to two keeps only the first two.
void importformat_festlegen::belege_anzeige()
{
    zerlegung_ = Dateizerlegung::zerlege(e_daten, datensatz_trenner, daten_trenner);
    daten_saetze = zerlegung_.saetze;
    spalten_zahl = zerlegung_.spalten_zahl;
    const QStringList alt = modell_->kopf();
    QStringList kopf;
    for (int j = 0; j < spalten_zahl; ++j) {
        const QString k = alt.value(j);
        // A column that is new has an empty old heading; anything under three characters counts as
        // unassigned.
        kopf << (k.size() < 3 ? IT::k_txt_waehle() : k);
    }
    modell_->setzen(&zerlegung_, kopf);
    spalten_einpassen();
}

void importformat_festlegen::belege_auswahl()
{
    // The boxes only follow what was detected. Without the blockers each setCurrentIndex would run
    // its handler and decode or split the text once more.
    const QSignalBlocker r0(trenner[0]), r1(trenner[1]), rc(computer_auswahl);
    // Rows 0 and 1 equal the computer code, while UTF-8 has a code of its own and sits in row 2.
    // computer_auswahl_Change maps the other way, so both must change together.
    computer_auswahl->setCurrentIndex(computer == zeichensaetze::k_computer_utf8 ? 2 : computer);
    for (int e = 0; e < 2; ++e) {
        const int zeile = Importformate::zeile_von_code(Importformate::trenner_code(e == 0 ? daten_trenner
                                                                                           : datensatz_trenner));
        // A separator without a row of its own leaves the box where it was.
        if (zeile >= 0)
            trenner[e]->setCurrentIndex(zeile);
    }
}

// Element 0 separates fields, element 1 records. The text is already decoded, so a new separator
// only needs a new split.
void importformat_festlegen::trenner_Change(int element)
{
    const QString t = Importformate::trenner_von_zeile(trenner[element]->currentIndex());
    if (!aufdatierungs_flag)
        return;
    (element == 0 ? daten_trenner : datensatz_trenner) = t;
    belege_anzeige();
}

void importformat_festlegen::computer_auswahl_Change()
{
    const int zeile = computer_auswahl->currentIndex();
    const int gewaehlt = zeile == 2 ? zeichensaetze::k_computer_utf8 : zeile;
    // No row, or the character set already in use, needs no new decoding.
    if (zeile < 0 || gewaehlt == computer)
        return;
    computer = gewaehlt;
    // Starts from the bytes, not from e_daten: characters lost in a wrong decoding could not be
    // won back from the text.
    e_daten = Dateizerlegung::dekodiere(bytes_, computer);
    if (aufdatierungs_flag)
        belege_anzeige();
    // The choice stands even if the bytes are not valid UTF-8; the user is only told, after the
    // table shows the outcome.
    if (computer == zeichensaetze::k_computer_utf8 && Dateizerlegung::kein_utf8(bytes_))
        meldungen::meldung(IT::k_txt_kein_utf8_als_ansi());
}

QStringList importformat_festlegen::ueberschriften() const
{
    return modell_->kopf();
}

void importformat_festlegen::anzeige_ContextualMenu(const QPoint& global)
{
    QMenu menue(this);
    for (const QString& feld : e_import)
        if (!feld.isEmpty())
            menue.addAction(feld);
    menue.addAction(KD::k_txt_nicht_belegt());
    QAction* gewaehlt = menue.exec(global);
    // A dismissed menu returns no action; the empty text passed on then clears the remembered
    // column and assigns nothing.
    anzeige_ContextualMenuAction(gewaehlt ? gewaehlt->text() : QString());
}

// Takes the same path as the menu, with the same checks, but without opening it.
void importformat_festlegen::spalte_zuordnen(int spalte, const QString& feld)
{
    gewaehlte_spalte = spalte;
    anzeige_ContextualMenuAction(feld);
}

void importformat_festlegen::anzeige_ContextualMenuAction(const QString& feld)
{
    const int spalte = gewaehlte_spalte;
    // The column is used up before any return, so a later call without a newly chosen column
    // cannot change the previous one.
    gewaehlte_spalte = -1;
    if (feld.isEmpty() || spalte < 0 || spalte >= modell_->columnCount())
        return;
    // A field is offered by the menu only once: a name it no longer offers is not taken.
    if (feld != KD::k_txt_nicht_belegt() && !e_import.contains(feld))
        return;
    // Must be read before the heading is overwritten, since zuordnen needs both the old and the
    // new field to update e_import.
    const QString alt = modell_->kopf().value(spalte);
    modell_->kopf_setzen(spalte, feld);
    spalten_einpassen();
    Formatzuordnung::zuordnen(e_import, alt, feld);
    if (Felder_dim::kavelo_30_flag && feld == KD::k_txt_datum())
        datum_voreinstellen(spalte);
}

// Presets the date box from the contents of the column just named as date. It leaves the box alone
// if no date reader is set or the column gives no clear order.
void importformat_festlegen::datum_voreinstellen(int spalte)
{
    if (!Felder_dim::datumf)
        return;
    QList<QStringList> zeilen;
    zeilen.reserve(static_cast<qsizetype>(zerlegung_.felder.size()));
    for (const QStringList& f : zerlegung_.felder)
        zeilen.append(f);
    bool erkannt = false;
    // The order chosen so far decides between day and a two-digit year where it reads the column.
    const QString gewaehlt = Datums_wahl->currentData().toString().section(QLatin1Char(':'), 1);
    const QString folge = Felder_dim::datumf->lege_datum_fest(zeilen, spalte, &erkannt, gewaehlt);
    // Not found: the date format stays as the user chose it.
    if (!erkannt || folge.size() != 5)
        return;
    const QString t = folge.mid(1, 1);
    // An order A/B/C gives the separator "/" and, split and joined again, A.B.C: the box expects
    // the order written with dots and the separator apart from it.
    datums_wahl_belegen(t, folge.split(t).join(QLatin1Char('.')));
}

// All checks come before anything is stored or passed on, so a refused attempt leaves the window
// open with its assignments intact.
void importformat_festlegen::Uebernehme_importformat()
{
    if (spalten_zahl < 1)
        return;
    const Formatzuordnung::Feldliste liste = Formatzuordnung::feldliste(ueberschriften(), schalter);
    if (!liste.vollstaendig()) {
        meldungen::meldung(IT::k_txt_waehle_importfeld());
        return;
    }
    const QString codes[2] = {
        Importformate::trenner_code(Importformate::trenner_von_zeile(trenner[0]->currentIndex())),
        Importformate::trenner_code(Importformate::trenner_von_zeile(trenner[1]->currentIndex()))};
    const QString tag = Datums_wahl->currentData().toString();
    const QString ohne_name = Formatzuordnung::beschreibung(liste, computer, codes[0], codes[1], tag);

    Formatzuordnung::Ergebnis e;
    e.schalter = schalter;
    e.konto = konto;
    e.text = e_daten;
    e.saetze = daten_saetze;
    // The finished description is read back to get the date separator's character code, so the
    // result agrees with what the description says.
    const Importformate::Format_beschreibung f = Importformate::lies(ohne_name);
    e.datums_trenner = QString(QChar(static_cast<char16_t>(f.datum_trenner_code)));
    if (schalter == Formatzuordnung::k_buchungen) {
        const bool behalten = merken->isChecked();
        // The name is tested in its cleaned form, so one of which nothing remains after cleaning
        // counts as missing. Without the tick no name is needed.
        if (behalten && Importformate::name_bereinigt(name->text()).isEmpty()) {
            meldungen::meldung(IT::k_txt_name_fehlt());
            return;
        }
        // Runs with or without the tick; the index it returns is where the description is then
        // fetched from.
        e.format_index = Formatzuordnung::speichern(ohne_name, behalten, name->text());
        e.beschreibung = KD::import_beschreibung.value(e.format_index);
    } else {
        e.beschreibung = ohne_name;
    }
    ergebnis_ = e;
    if (schalter == Formatzuordnung::k_kurse) {
        waehrungs_eingabe* w = waehrungs_eingabe::instanz();
        // The rate window reads a file's text as MacRoman and settles its character set by
        // the description's computer itself.
        w->import_daten_auswerten(zeichensaetze::von_macroman(bytes_), e.beschreibung);
    } else if (schalter == Formatzuordnung::k_buchungen && buchungen_uebernehmen) {
        buchungen_uebernehmen(e);
    }
    // Emitted for every kind of import, after the direct receivers have run and before the window
    // closes.
    emit uebernommen(e);
    close();
}

void importformat_festlegen::closeEvent(QCloseEvent* e)
{
    // The flag lets this part run once even if close() comes again. Stopping Timer3 keeps a window
    // closed early from still asking for a file. For rates the rate window comes to the front
    // after an import as well as after a cancellation.
    if (!geschlossen_) {
        geschlossen_ = true;
        Timer3->stop();
        if (schalter == Formatzuordnung::k_kurse) {
            waehrungs_eingabe* w = waehrungs_eingabe::instanz();
            w->show();
            w->raise();
        }
    }
    QDialog::closeEvent(e);
}
