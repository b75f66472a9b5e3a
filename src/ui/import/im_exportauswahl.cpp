/*
 * Lets the user pick a record format and an account row and hands both to the matching import.
 * Choosing a format records its row and catalogue text and decides whether the import button is
 * enabled; the button then opens the assignment window for row 0 or calls buchungs_import for a
 * stored format. The window listens for catalogue changes for as long as it lives and closes
 * itself shortly after an import has been started.
 */
#include "ui/import/im_exportauswahl.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/import/importformate.h"
#include "core/model/kavelo_daten.h"
#include "core/program/dienstprogramme_listen.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/tab_folge.h"
#include "ui/import/importformat_festlegen.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace IT = ImportZuordnung_texte;
namespace KD = Konstanten_definitionen;

namespace {

QPointer<im_exportauswahl> offenes;

template <class T>
T* control(QWidget* eltern, int links, int oben, int breite, int hoehe)
{
    return fenster_layout::control<T>(eltern, QPoint(), links, oben, breite, hoehe, 10);
}

} // namespace

std::function<void(int, int)> im_exportauswahl::buchungs_import;

im_exportauswahl* im_exportauswahl::instanz()
{
    if (!offenes) {
        // The lists are filled only for a new window; one that is already open keeps its choices.
        offenes = new im_exportauswahl();
        offenes->Importformate_Open();
        offenes->konten_Open();
    }
    offenes->show();
    offenes->raise();
    return offenes;
}

im_exportauswahl::im_exportauswahl() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(IT::k_txt_titel_im_exportauswahl());
    setFixedSize(312, 172);
    StaticText1[0] = control<QLabel>(this, 5, 29, 116, 16);
    StaticText1[0]->setText(IT::k_txt_import_fuer());
    Importformate = control<QComboBox>(this, 134, 25, 164, 22);
    StaticText1[1] = control<QLabel>(this, 5, 69, 121, 18);
    StaticText1[1]->setText(IT::k_txt_importkonto());
    konten = control<QComboBox>(this, 134, 67, 164, 22);
    Abbruch = control<QPushButton>(this, 42, 115, 60, 22);
    Abbruch->setText(allgemeine_text_definitionen::k_txt_abbruch());
    importieren = control<QPushButton>(this, 173, 115, 96, 22);
    importieren->setText(IT::k_txt_importieren());
    importieren->setDefault(true);
    // Disabled until Importformate_Open selects the first row, whose signal runs
    // Importformate_Change.
    importieren->setEnabled(false);
    // Closing waits 10 ms in the event loop, so importieren_Action has returned before the window,
    // which is deleted on close, goes away.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &QWidget::close);
    connect(Importformate, &QComboBox::currentIndexChanged, this, [this] { Importformate_Change(); });
    connect(Abbruch, &QPushButton::clicked, this, &QWidget::close);
    connect(importieren, &QPushButton::clicked, this, [this] { importieren_Action(); });
    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    setTabOrder(Importformate, konten);
    setTabOrder(konten, Abbruch);
    setTabOrder(Abbruch, importieren);
    fenster_inhalt::leiste_einsetzen(this);
    fenster_einpassen::mittig(this);
    // A changed catalogue renumbers the rows: the pop-up follows it.
    hoerer_ = Importformate::bei_aenderung([this] {
        // The text is copied first because Importformate_Open selects row 0, and the resulting
        // signal overwrites gewaehltes_format_. In front of :: the name means the namespace,
        // elsewhere in this class the combo box.
        const QString alt = gewaehltes_format_;
        Importformate_Open();
        Importformate->setCurrentIndex(Importformate::auswahl_zeile(alt));
    });
}

im_exportauswahl::~im_exportauswahl()
{
    // The listener captured this window, so it must be signed off before the window is gone.
    Importformate::aenderung_abmelden(hoerer_);
}

void im_exportauswahl::Importformate_Open()
{
    {
        const QSignalBlocker ruhe(Importformate);
        Importformate->clear();
        // Must be set before a row is selected, as Importformate_Change passes it on. Five
        // descriptions give 4, the index of the last one.
        grenze_nur_import_formate = static_cast<int>(KD::import_beschreibung.size()) - 1;
        Importformate->addItems(Importformate::import_auswahl_zeilen());
        // addItems has already selected row 0 silently; going back to -1 makes the later
        // setCurrentIndex(0) a real change that sends its signal.
        Importformate->setCurrentIndex(-1);
    }
    Importformate->setCurrentIndex(0);
}

void im_exportauswahl::konten_Open()
{
    konten->clear();
    auto& jahre = Felder_dim::haushalts_daten;
    // Accounts come from the first entry of haushalts_daten; if it is missing or null, the list
    // stays empty with index -1.
    if (!jahre.empty() && jahre.front()) {
        for (const auto& zeile : Dienstprogramme::pop_up_zeilen(KD::k_konto, 2, *jahre.front()))
            konten->addItem(zeile.text.trimmed(), zeile.nummer ? QString::number(*zeile.nummer) : QString());
    }
    konten->setCurrentIndex(konten->count() > 0 ? 0 : -1);
}

void im_exportauswahl::Importformate_Change()
{
    last_index = Importformate->currentIndex();
    gewaehltes_format_ = Importformate::auswahl_format(last_index, grenze_nur_import_formate);
    const int n = Importformate::format_nummer(last_index, grenze_nur_import_formate);
    // A stored format needs the import run; OFX and QIF say why they are not read.
    importieren->setEnabled(last_index == 0 || n < 0 || static_cast<bool>(buchungs_import));
}

void im_exportauswahl::importieren_Action()
{
    const int zeile = Importformate->currentIndex();
    // The account is passed on as a row number, not as the number stored in the item; an empty
    // list gives -1, raised to 0 here.
    const int konto = std::max(0, konten->currentIndex());
    if (zeile == 0) {
        importformat_festlegen* f = importformat_festlegen::instanz();
        f->raise();
        f->schalter = 0;
        f->konto = konto;
    } else {
        const int n = Importformate::format_nummer(zeile, grenze_nur_import_formate);
        if (n < 0) {
            // Returning here skips the timer, so the window stays open for another choice.
            meldungen::meldung(IT::k_txt_ofx_qif_nicht_gelesen());
            return;
        }
        if (!Importformate::ist_katalog_index(n) || !buchungs_import)
            return;
        buchungs_import(n, konto);
    }
    Timer1->start();
}

void im_exportauswahl::keyPressEvent(QKeyEvent* e)
{
    if (!fenster_layout::dialog_tasten(e))
        QWidget::keyPressEvent(e);
}
