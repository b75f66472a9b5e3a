/*
 * Edits the print margins, font, font size and page setup that are kept as global values in
 * Konstanten_definitionen. instanz() builds the controls and then fills them through Event_Open();
 * until that has finished, update_flag keeps unit changes from converting anything. OK checks the
 * font name, takes the form over through neue_werte_festlegen(), writes the settings file and
 * closes. The page setup button changes the global page string at once, and Abbruch puts back the
 * string remembered on opening.
 */
#include "ui/programm/drucker_einstellungen.h"

#include "core/app/drucker_raender.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/einstellungs_dialog_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/settings/druckereinstellungen.h"
#include "core/settings/einstellungen_datei.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/seiten_einrichtung.h"
#include "ui/fenster/tab_folge.h"
#include "ui/listings/listen_druck.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cstdlib>

namespace {

namespace E = Einstellungs_dialog;
namespace K = Konstanten_definitionen;
namespace R = drucker_raender;
namespace S = seiten_einrichtung;

constexpr int k_textgroesse = 10;
// Index of the printer line in Felder_dim::inf_daten, counted from 0, so it is the third line.
constexpr int k_zeile_drucker = 2;
// Window position of GroupBox1. The controls inside the box are given in window coordinates
// together with this origin, so it must change when the box moves.
const QPoint k_gruppe(18, 17);
const std::array<int, 4> k_rand_oben = {40, 71, 102, 133};
const std::array<int, 4> k_einheit_links = {143, 144, 145, 143};

QPointer<Drucker_einstellungen> offenes;

template <class T> T* control(QWidget* eltern, QPoint ursprung, int links, int oben, int breite, int hoehe) {
    return fenster_layout::control<T>(eltern, ursprung, links, oben, breite, hoehe, k_textgroesse);
}

QLabel* beschriftung(QWidget* eltern, QPoint u, const QString& text, int links, int oben, int breite,
                     int hoehe) {
    return fenster_layout::beschriftet<QLabel>(eltern, u, text, links, oben, breite, hoehe, k_textgroesse);
}

QPushButton* knopf(QWidget* eltern, const QString& text, int links, int oben, int breite, int hoehe) {
    return fenster_layout::beschriftet<QPushButton>(eltern, QPoint(), text, links, oben, breite, hoehe,
                                                    k_textgroesse);
}

// Row 1 means inches; every other state, also no selection at all, counts as centimetres.
R::Einheit einheit(const QComboBox* c) {
    return c->currentIndex() == 1 ? R::Einheit::in : R::Einheit::cm;
}

void zeige_fehler(const QString& fehler_nr) {
    meldungen::hinweis(Dienstprogramme::fehler_within_dialog(fehler_nr));
}

} // namespace

Drucker_einstellungen* Drucker_einstellungen::instanz() {
    if (!offenes) {
        offenes = new Drucker_einstellungen();
        // Runs once per window. A second run would append the sizes and the font families to their
        // pop-ups again.
        offenes->Event_Open();
    }
    return offenes;
}

Drucker_einstellungen::Drucker_einstellungen()
    : QDialog(nullptr, fenster_layout::dialog_rahmen(Qt::WindowMinMaxButtonsHint)) {
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    _CreateControls0();
}

void Drucker_einstellungen::Layout() {
    setWindowTitle(Menuekonstanten::k_txt_druckereinstellungen());
    setFixedSize(377, 227);
    setModal(true);
}

void Drucker_einstellungen::_CreateControls0() {
    GroupBox1 = control<QGroupBox>(this, QPoint(), 18, 17, 200, 149);
    GroupBox1->setTitle(E::k_txt_raender());
    // The order left, right, top, bottom is the index order of Raender, cm_in and
    // K::raender_definitionen alike, and neue_werte_festlegen() relies on it.
    const std::array<QString, 4> namen = {E::k_txt_links(), E::k_txt_rechts(), E::k_txt_oben(),
                                          E::k_txt_unten()};
    for (std::size_t i = 0; i < 4; ++i) {
        const int oben = k_rand_oben[i];
        StaticText1[i] = beschriftung(GroupBox1, k_gruppe, namen[i], 30, oben + 3, 47, 13);
        Raender[i] = control<QLineEdit>(GroupBox1, k_gruppe, 85, oben, 49, 19);
        cm_in[i] = control<QComboBox>(GroupBox1, k_gruppe, k_einheit_links[i], oben, 60, 20);
        cm_in[i]->addItems({QStringLiteral("cm"), QStringLiteral("in")});
    }
    seiten_format = knopf(this, E::k_txt_Seitenformat(), 243, 132, 105, 17);
    ok = knopf(this, allgemeine_text_definitionen::k_txt_ok(), 234, 189, 66, 20);
    ok->setDefault(true);
    Abbruch = knopf(this, allgemeine_text_definitionen::k_txt_abbruch(), 60, 189, 66, 20);
    StaticText1[4] = beschriftung(this, QPoint(), E::k_txt_Schriftgroesse(), 238, 18, 90, 13);
    schrift_groesse = control<QComboBox>(this, QPoint(), 238, 40, 52, 20);
    StaticText1[5] = beschriftung(this, QPoint(), E::k_txt_punkte(), 298, 41, 45, 18);
    StaticText1[6] = beschriftung(this, QPoint(), E::K_txt_schrift(), 243, 71, 90, 13);
    font_wahl = control<QComboBox>(this, QPoint(), 238, 91, 124, 20);

    tab_folge::kette({Raender[0], Raender[1], Raender[2], Raender[3], cm_in[0], cm_in[1], cm_in[2], cm_in[3],
                      seiten_format, ok, Abbruch, schrift_groesse, font_wahl});

    // The row number is captured by value, so each pop-up converts its own margin field.
    for (int i = 0; i < 4; ++i)
        connect(cm_in[static_cast<std::size_t>(i)], &QComboBox::currentIndexChanged, this,
                [this, i] { cm_in_Change(i); });
    connect(seiten_format, &QPushButton::clicked, this, &Drucker_einstellungen::seiten_format_Action);
    connect(ok, &QPushButton::clicked, this, &Drucker_einstellungen::ok_Action);
    connect(Abbruch, &QPushButton::clicked, this, &Drucker_einstellungen::Abbruch_Action);
}

void Drucker_einstellungen::Event_Open() {
    GroupBox1_Open();
    for (int i = 0; i < 4; ++i) {
        Raender_Open(i);
        cm_in_Open(i);
    }
    schrift_groesse_Open();
    font_wahl_Open();
    initialisiere_formular();
}

// With macos_x_printflag set, the margins come from the page setup. The box title changes
// accordingly, the margin fields and unit pop-ups are disabled, and neue_werte_festlegen() does
// not read them.
void Drucker_einstellungen::GroupBox1_Open() {
    if (K::macos_x_printflag) GroupBox1->setTitle(allgemeine_text_definitionen::k_txt_benutze_seitenformat());
}

void Drucker_einstellungen::Raender_Open(int index) {
    if (K::macos_x_printflag) Raender[static_cast<std::size_t>(index)]->setEnabled(false);
}

void Drucker_einstellungen::cm_in_Open(int index) {
    QComboBox* c = cm_in[static_cast<std::size_t>(index)];
    c->setCurrentIndex(0);
    if (K::macos_x_printflag) c->setEnabled(false);
}

void Drucker_einstellungen::schrift_groesse_Open() {
    const QStringList groessen = {QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"),
                                  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("12"),
                                  QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("24")};
    schrift_groesse->addItems(groessen);
    // Picks the first size that is not below the stored one, and the last row if none is large
    // enough. A stored 11 selects 12 (row 5), a stored 30 selects 24 (row 8).
    int zeile = static_cast<int>(groessen.size()) - 1;
    for (int i = 0; i < groessen.size(); ++i) {
        if (groessen.at(i).toInt() >= K::textgroesse) {
            zeile = i;
            break;
        }
    }
    schrift_groesse->setCurrentIndex(zeile);
}

void Drucker_einstellungen::font_wahl_Open() {
    font_wahl->addItem(QStringLiteral("System"));
    font_wahl->addItems(QFontDatabase::families());
    const int zeile = font_wahl->findText(K::text_font);
    // A stored font that is not installed here falls back to row 0, "System".
    font_wahl->setCurrentIndex(zeile >= 0 ? zeile : 0);
}

void Drucker_einstellungen::initialisiere_formular() {
    // Remembered so that Abbruch_Action() can undo page setups made while the window is open.
    ps_string_alt = K::ps;
    if (!K::macos_x_printflag) {
        for (std::size_t i = 0; i < 4; ++i)
            Raender[i]->setText(R::anzeige(K::raender_definitionen[i], S::k_aufloesung, einheit(cm_in[i])));
    }
    // Set last: from now on a unit change comes from the user and has to convert the field.
    update_flag = true;
}

void Drucker_einstellungen::cm_in_Change(int index) {
    if (update_flag) masseinheit_umrechnen(index);
}

void Drucker_einstellungen::masseinheit_umrechnen(int index) {
    const auto i = static_cast<std::size_t>(index);
    // The pop-up has already switched, so einheit() gives the target unit. With two units the
    // number in the field is taken to be in the other one.
    const R::Wert w = R::umrechnen(Raender[i]->text(), einheit(cm_in[i]));
    if (!w.fehler_nr.isEmpty()) {
        zeige_fehler(w.fehler_nr);
        return;
    }
    Raender[i]->setText(R::zahltext(w.zahl));
}

bool Drucker_einstellungen::neue_werte_festlegen() {
    const QPageLayout seite = S::aus_text(K::ps);
    // Margins that leave the paper of the page setup no room for a list are refused.
    const auto passen = [&](const std::array<int, 4>& punkte) {
        return listen_druck::raender_passen(seite, punkte, font_wahl->currentText(),
                                            schrift_groesse->currentText().toInt());
    };
    const auto zu_gross = [] { meldungen::meldung(E::k_txt_raender_zu_gross(), E::k_txt_raender_zu_gross_erklaerung()); };
    if (K::macos_x_printflag) {
        // The page setup supplies one horizontal and one vertical offset, and the sign is dropped.
        // Offsets of -28 and 42 become the margins 28, 28, 42, 42.
        const int links = std::abs(S::seite_links(seite));
        const int oben = std::abs(S::seite_oben(seite));
        if (!passen({links, links, oben, oben})) {
            zu_gross();
            return false;
        }
        K::raender_definitionen = {links, links, oben, oben};
    } else {
        std::array<QString, 4> texte;
        std::array<R::Einheit, 4> einheiten{};
        for (std::size_t i = 0; i < 4; ++i) {
            texte[i] = Raender[i]->text();
            einheiten[i] = einheit(cm_in[i]);
        }
        const R::Raender r = R::in_punkte(texte, einheiten, S::k_aufloesung, S::k_aufloesung);
        // fehler_feld is the index of the refused margin, or negative when all four could be read.
        // The field concerned gets the focus, and the global values are still untouched.
        if (r.fehler_feld >= 0) {
            zeige_fehler(r.fehler_nr);
            Raender[static_cast<std::size_t>(r.fehler_feld)]->setFocus();
            return false;
        }
        if (!passen(r.punkte)) {
            zu_gross();
            // Decides which field gets the focus. With a printable width of 500 and side margins
            // of 230 and 240, 30 points remain; if that is less than S::k_aufloesung the left
            // margin is focused, otherwise the top one.
            const bool zu_breit = seite.paintRectPoints().width() - r.punkte[0] - r.punkte[1] < S::k_aufloesung;
            Raender[zu_breit ? 0 : 2]->setFocus();
            return false;
        }
        K::raender_definitionen = r.punkte;
    }
    // Reached only after the margins were accepted, so a refusal leaves font and size unchanged as
    // well. The rows are fixed digits, so toInt() can read them.
    K::textgroesse = schrift_groesse->currentText().toInt();
    K::text_font = font_wahl->currentText();
    return true;
}

void Drucker_einstellungen::seiten_format_Action() {
    QPageLayout layout = S::aus_text(K::ps);
    // A cancelled page dialog changes nothing.
    if (!S::seitenformat_dialog(layout)) return;
    // Must be stored before the next call, which reads the page from K::ps to check the margins.
    K::ps = S::als_text(layout);
    neue_werte_festlegen();
}

void Drucker_einstellungen::ok_Action() {
    // A font the settings file cannot name is refused, and the window stays open; the printer
    // line separates its fields by commas, so a comma in the name would shift every later field.
    const QString schrift_fehler = Felder_dim::schrift_nicht_speicherbar(font_wahl->currentText(), u",");
    if (!schrift_fehler.isEmpty()) {
        meldungen::meldung(schrift_fehler);
        return;
    }
    // A refused margin keeps the window open, and nothing is written to the settings file.
    if (!neue_werte_festlegen()) return;
    // Pads a short list so that the index below exists; an empty list grows to three empty lines.
    while (Felder_dim::inf_daten.size() <= k_zeile_drucker)
        Felder_dim::inf_daten.append(QString());
    Felder_dim::inf_daten[k_zeile_drucker] =
        QStringLiteral("DRUCKEREINSTELLUNGEN:") + Felder_dim::uebernehme_druckereinstellungen();
    Felder_dim::speichere_inf_daten();
    close();
}

void Drucker_einstellungen::Abbruch_Action() {
    K::ps = ps_string_alt;
    close();
}

void Drucker_einstellungen::keyPressEvent(QKeyEvent* e) {
    // Keys that dialog_tasten() does not handle get the normal QDialog treatment.
    if (!fenster_layout::dialog_tasten(e)) QDialog::keyPressEvent(e);
}
