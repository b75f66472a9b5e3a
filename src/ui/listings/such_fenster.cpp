/*
 * Collects a text, an amount and their link, and passes them to the owning listing window, which
 * does the searching. The two check boxes drive everything else: ticking one enables and focuses
 * its field, and freigaben then adjusts the link buttons and the search button. After a search the
 * window is closed through the listing, unless the amount was rejected.
 */
#include "ui/listings/such_fenster.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/info_und_waehrungsrechner_texte.h"
#include "core/base/such_fenster_texte.h"
#include "ui/listings/auflistung.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


namespace ST = such_fenster_texte;

// The listing is the Qt parent, so it destroys this window with itself and fenster_ stays valid as
// long as the window is in use.
Such_fenster::Such_fenster(Auflistung* fenster) : QWidget(fenster, Qt::Tool), fenster_(fenster)
{
    setWindowTitle(ST::k_txt_titel_suchfenster());
    auto* begriffe = new QGroupBox(ST::k_txt_suchbegriffe(), this);
    suche_nach_text = new QCheckBox(ST::k_txt_nach_text_suchen(), begriffe);
    suche_nach_betrag = new QCheckBox(ST::k_txt_nach_Betrag_suchen(), begriffe);
    text = new QLineEdit(begriffe);
    text->setMaxLength(27);
    betrag = new QLineEdit(begriffe);
    auto* g = new QGridLayout(begriffe);
    g->addWidget(suche_nach_text, 0, 0);
    g->addWidget(text, 0, 1);
    g->addWidget(suche_nach_betrag, 1, 0);
    g->addWidget(betrag, 1, 1);
    auto* verknuepfung = new QGroupBox(ST::k_txt_verknuepfung(), this);
    und = new QRadioButton(ST::k_txt_und(), verknuepfung);
    oder = new QRadioButton(ST::k_txt_oder(), verknuepfung);
    // Both radio buttons share one parent, so Qt keeps them exclusive and reading und alone is
    // enough in suche_ausfuehren.
    und->setChecked(true);
    auto* h = new QHBoxLayout(verknuepfung);
    h->addWidget(und);
    h->addWidget(oder);
    h->addStretch();
    suchen = new QPushButton(Menuekonstanten::K_men_text_finden(), this);
    suchen->setDefault(true);
    Abbruch = new QPushButton(allgemeine_text_definitionen::k_txt_abbruch(), this);
    schliessen = new QPushButton(Info_und_waehrungsrechner_texte::k_txt_schliessen(), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Abbruch);
    knoepfe->addWidget(schliessen);
    knoepfe->addStretch();
    knoepfe->addWidget(suchen);
    auto* v = new QVBoxLayout(this);
    v->addWidget(begriffe);
    v->addWidget(verknuepfung);
    v->addLayout(knoepfe);

    connect(suche_nach_text, &QCheckBox::toggled, this, [this](bool an) {
        // A disabled field takes no focus: enabled first.
        text->setEnabled(an);
        if (an)
            text->setFocus();
        freigaben();
    });
    connect(suche_nach_betrag, &QCheckBox::toggled, this, [this](bool an) {
        // A disabled field takes no focus: enabled first.
        betrag->setEnabled(an);
        if (an)
            betrag->setFocus();
        freigaben();
    });
    connect(suchen, &QPushButton::clicked, this, &Such_fenster::suche_ausfuehren);
    schale_.schliessen_mit(Abbruch);
    schale_.schliessen_mit(schliessen);
    schale_.abbruch_mit(Abbruch);
    // toggled reports changes only, and the boxes start unticked. The fields and buttons therefore
    // get their first state by hand.
    text->setEnabled(false);
    betrag->setEnabled(false);
    suche_nach_text->installEventFilter(this);
    suche_nach_betrag->installEventFilter(this);
    freigaben();
    // expandedTo takes the larger value per direction: a hint of 380 x 190 gives 405 x 190, so
    // longer labels still fit.
    setFixedSize(sizeHint().expandedTo(QSize(405, 176)));
}

void Such_fenster::zeigen_mit_fokus()
{
    show();
    raise();
    activateWindow();
    // An enabled field means its box is ticked. With both ticked the text field wins.
    QWidget* feld = text->isEnabled() ? static_cast<QWidget*>(text)
                    : betrag->isEnabled() ? static_cast<QWidget*>(betrag)
                                          : static_cast<QWidget*>(suche_nach_text);
    feld->setFocus(Qt::ActiveWindowFocusReason);
}

// The link has a meaning only between two criteria, so both boxes must be ticked for it. One
// ticked box is enough to search, and with none the button is off.
void Such_fenster::freigaben()
{
    const bool beide = suche_nach_text->isChecked() && suche_nach_betrag->isChecked();
    und->setEnabled(beide);
    oder->setEnabled(beide);
    suchen->setEnabled(suche_nach_text->isChecked() || suche_nach_betrag->isChecked());
}

// Hands over the contents of both fields even when a box is unticked; nach_text and nach_betrag
// tell which of them count. An empty return text means success.
void Such_fenster::suche_ausfuehren()
{
    Auflistungen::Such_eingabe e;
    e.nach_text = suche_nach_text->isChecked();
    e.text = text->text();
    e.nach_betrag = suche_nach_betrag->isChecked();
    e.betrag = betrag->text();
    e.und = und->isChecked();
    const QString fehler = fenster_->suche(e);
    if (!fehler.isEmpty()) {
        // Any error is shown, but M002 alone keeps the window open. After other errors it closes
        // as it does after success.
        Dienstprogramme::fehler(fehler);
        // A rejected amount stays for correcting.
        if (fehler == QLatin1String("M002"))
            return;
    }
    fenster_->schliesse_such_fenster();
}

bool Such_fenster::eventFilter(QObject* o, QEvent* e)
{
    // Handles key presses on the two check boxes and leaves every other event to the base class.
    // Shift is not among the excluded modifiers, so capital letters get through.
    if (e->type() != QEvent::KeyPress || (o != suche_nach_text && o != suche_nach_betrag))
        return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    auto* box = static_cast<QCheckBox*>(o);
    const QString zeichen = k->text();
    // Space ticks the box itself; shortcuts stay what they are.
    if (box->isChecked() || zeichen.isEmpty() || !zeichen.at(0).isPrint() || zeichen.at(0).isSpace()
        || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return QWidget::eventFilter(o, e);
    // This runs the toggled handler at once, which enables the field; only then can it take the
    // focus and the key. Typing 4 on the amount box ticks it and puts 4 into betrag. Returning
    // true stops the box from handling the same key.
    box->setChecked(true);
    QLineEdit* feld = box == suche_nach_text ? text : betrag;
    feld->setFocus();
    QCoreApplication::sendEvent(feld, e);
    return true;
}

void Such_fenster::closeEvent(QCloseEvent* e)
{
    // Closed by its box, its buttons or Ctrl+W: the listing does not show it again.
    fenster_->schliesse_such_fenster();
    QWidget::closeEvent(e);
}
