/*
 * Builds a small fixed-size tool window that displays one booking, and the handle through which
 * the window registry drives it. A factory handed to the registry wraps every new window in a
 * handle that watches it through a QPointer, so calls on a closed or destroyed window do nothing.
 * To show a booking, the handle brings the window up and passes the booking on; its contents are
 * turned into display texts and overwrite what the controls held before. The window's own button
 * hides it and unticks the menu entry, while a real close sets a flag and lets Qt delete the
 * window.
 */
#include "ui/household/anzeige_postendaten.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/summendaten_aenderung_texte.h"
#include "core/model/index_datum.h"
#include "core/model/postendetail_inhalt.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/fenster_menue.h"
#include "ui/household/haushalts_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace KD = Konstanten_definitionen;

namespace {

constexpr int k_breite = 253;
constexpr int k_hoehe = 344;

// "Monaco" where it exists, else the desktop's fixed-width font.
QFont feste_schrift(int groesse)
{
    QFont f = QFontDatabase::hasFamily(QStringLiteral("Monaco")) ? QFont(QStringLiteral("Monaco"))
                                                                 : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Pixels, not points, keep the text in step with the fixed pixel rectangles of the controls at
    // any screen resolution.
    f.setPixelSize(groesse);
    return f;
}

template <class T>
T* control(QWidget* fenster, int links, int oben, int breite, int hoehe, const QFont& schrift)
{
    T* c = fenster_layout::control<T>(fenster, QPoint(), links, oben, breite, hoehe, 0);
    c->setFont(schrift);
    return c;
}

QLabel* label(QWidget* fenster, const QString& text, int links, int oben, int breite, int hoehe)
{
    auto* l = control<QLabel>(fenster, links, oben, breite, hoehe, feste_schrift(9));
    l->setText(text);
    return l;
}

QLineEdit* feld(QWidget* fenster, int links, int oben, int breite, int hoehe)
{
    auto* f = control<QLineEdit>(fenster, links, oben, breite, hoehe, feste_schrift(9));
    // Read-only and not disabled, so the text can still be selected and copied.
    f->setReadOnly(true);
    return f;
}

QCheckBox* haken(QWidget* fenster, int links, int oben)
{
    auto* c = control<QCheckBox>(fenster, links, oben, 21, 20, fenster_layout::schrift(12));
    // A disabled box ignores clicks, but setChecked() from zeige_datensatz still works on it.
    c->setEnabled(false);
    return c;
}

} // namespace

Anzeige_Postendaten::Anzeige_Postendaten(QWidget* eigentuemer)
    : QWidget(eigentuemer, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    // An accepted close() destroys the window, so whoever keeps a pointer to it needs a QPointer,
    // as Postendetail_fenster has.
    setAttribute(Qt::WA_DeleteOnClose);
    // Showing the detail must not take the keyboard focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(allgemeine_text_definitionen::k_txt_titel_anzeige_postendaten());
    setFixedSize(k_breite, k_hoehe);

    label(this, KD::k_txt_datum(), 8, 13, 43, 16);
    Datum = feld(this, 57, 10, 63, 19);
    label(this, KD::k_txt_text(), 13, 29, 37, 16);
    text_anzeige = control<Textbereich>(this, 8, 46, 237, 39, feste_schrift(9));
    text_anzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Betrag = control<QTreeWidget>(this, 8, 91, 160, 64, fenster_layout::schrift(9));
    Betrag->setColumnCount(1);
    Betrag->setRootIsDecorated(false);
    Betrag->setSelectionMode(QAbstractItemView::SingleSelection);
    Betrag->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With sorting off the amounts stay in the order in which zeige_datensatz appends them.
    Betrag->setSortingEnabled(false);
    label(this, Auflistungs_texte::k_txt_kontrolliert(), 178, 139, 67, 16);
    label(this, KD::k_txt_quellkonto(), 3, 163, 73, 17);
    quellkonto = feld(this, 87, 162, 100, 18);
    kontrolliert_q_konto = haken(this, 195, 160);
    label(this, KD::k_txt_zielkonto(), 3, 184, 68, 17);
    zielkonto = feld(this, 87, 184, 100, 18);
    kontrolliert_z_konto = haken(this, 195, 184);
    label(this, KD::k_txt_haushaltstyp(), 3, 210, 108, 15);
    haushaltstyp = feld(this, 87, 208, 100, 18);
    label(this, KD::k_txt_untertyp(), 3, 235, 100, 16);
    untertyp = feld(this, 87, 235, 100, 18);
    label(this, Auflistungs_texte::k_txt_autodaten(), 3, 257, 100, 16);
    autodaten = feld(this, 87, 257, 146, 17);
    label(this, summendaten_aenderung_texte::k_txt_zinsbuchung(), 3, 285, 68, 16);
    Zinsbuchung = haken(this, 99, 282);
    schliessen = control<QPushButton>(this, 74, 314, 85, 20, fenster_layout::schrift(12));
    schliessen->setText(allgemeine_text_definitionen::k_txt_Schließen());
    connect(schliessen, &QPushButton::clicked, this, [this] { schliessen_Action(); });
    // Sets the header of the amount list, so it has to come after Betrag is created.
    Betrag_Open();
}

void Anzeige_Postendaten::Betrag_Open()
{
    Betrag->setHeaderLabels({KD::k_txt_betrag() + QStringLiteral("  ") + allgemeine_text_definitionen::k_txt_waehrung()});
    Betrag->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
}

void Anzeige_Postendaten::zeige_datensatz(const buchungs_zeiger& buchung)
{
    // A handle without a booking is passed on as a null pointer; the empty display is then made
    // from the content that comes back, with no special case here.
    const Postendetail_inhalt i = Postendetail_format::inhalt_der_buchung(buchung.get());
    Datum->setText(i.datum);
    haushaltstyp->setText(i.haushaltstyp);
    untertyp->setText(i.untertyp);
    quellkonto->setText(i.quellkonto);
    zielkonto->setText(i.zielkonto);
    text_anzeige->setPlainText(i.text);
    // Deletes the rows of the booking shown before, which would otherwise pile up above the new
    // ones.
    Betrag->clear();
    for (const QString& zeile : i.betraege) {
        // Giving the tree as parent appends the row and makes the tree its owner, so nothing has
        // to delete it here.
        auto* z = new QTreeWidgetItem(Betrag, {zeile});
        z->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    }
    Zinsbuchung->setChecked(i.zinsbuchung);
    kontrolliert_q_konto->setChecked(i.kontrolliert_quelle);
    kontrolliert_z_konto->setChecked(i.kontrolliert_ziel);
    autodaten->setText(i.autodaten);
}

void Anzeige_Postendaten::schliessen_Action()
{
    // Hidden and not closed: closeEvent does not run, geschlossen_ stays false and the window is
    // not deleted by this call.
    hide();
    Fensterbearbeitung::posten_fenster_geschlossen();
    if (Fenster_menue* m = Fenster_menue::aktuell())
        if (QAction* a = m->eintrag(QStringLiteral("Men_posten_anzeige")))
            a->setChecked(false);
}


void Anzeige_Postendaten::closeEvent(QCloseEvent* e)
{
    // Qt deletes the window some time after the close. In between the QPointer is still set, and
    // this flag is what makes vorhanden() false at once.
    geschlossen_ = true;
    QWidget::closeEvent(e);
}

void Anzeige_Postendaten::als_postendetail_einrichten()
{
    // The lambda runs whenever the registry asks for a detail window, not now, so the main window
    // is looked up at that moment.
    Fensterbearbeitung::postendetail_fabrik_setzen([]() -> std::unique_ptr<Fensterbearbeitung::Postendetail> {
        // It floats above the main window and goes with it.
        return std::make_unique<Postendetail_fenster>(new Anzeige_Postendaten(Haushalts_window::instanz()));
    });
}

Postendetail_fenster::~Postendetail_fenster()
{
    // Handles that outlive the application (the registry is program-wide) leave the window.
    if (QCoreApplication::instance())
        delete fenster_.data();
}

void Postendetail_fenster::zeigen(const buchungs_zeiger& buchung)
{
    if (!vorhanden())
        return;
    // Being visible first and painted at once by repaint(), the window is on screen before the
    // booking is formatted.
    fenster_->show();
    fenster_->repaint();
    fenster_->zeige_datensatz(buchung);
}

void Postendetail_fenster::verbergen()
{
    if (vorhanden())
        fenster_->hide();
}

void Postendetail_fenster::schliessen()
{
    // Runs closeEvent, after which vorhanden() is false and the handle's other calls have no
    // effect.
    if (vorhanden())
        fenster_->close();
}
