/*
 * Asks whether fixed costs are to be calculated for the rest of the year or the whole year, runs
 * the calculation on the working year and passes the result to a registered receiver. One dialog
 * at a time is held in a QPointer, and the receiver is kept apart from it, so it can be set before
 * any dialog exists and outlasts each of them. An error leaves the dialog open for another try;
 * success closes it.
 */
#include "ui/fenster/fenster_inhalt.h"
#include "ui/planning/fixe_kosten_berechnen.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/meldungen.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/planning/fixe_kosten_rechnung.h"
#include "ui/fenster/fenster_layout.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The dialog deletes itself on close. The QPointer then turns null, so offen() reports false and
// instanz() builds a new one.
QPointer<fixe_kosten_berechnen>& offenes()
{
    static QPointer<fixe_kosten_berechnen> f;
    return f;
}

fixe_kosten_berechnen::Auflistung& auflistung()
{
    static fixe_kosten_berechnen::Auflistung a;
    return a;
}

constexpr int k_groesse = 10;

} // namespace

// Returns nullptr when there is no working year and no dialog yet, so callers must check. The
// dialog is created but not shown.
fixe_kosten_berechnen* fixe_kosten_berechnen::instanz()
{
    if (!offenes()) {
        if (!Felder_dim::arbeitsjahr())
            return nullptr;
        offenes() = new fixe_kosten_berechnen();
    }
    return offenes();
}

bool fixe_kosten_berechnen::offen() { return !offenes().isNull(); }

// Replaces the previous receiver. An empty one makes berechnung_durchfuehren return without
// calculating.
void fixe_kosten_berechnen::auflistung_setzen(Auflistung a) { auflistung() = std::move(a); }
bool fixe_kosten_berechnen::auflistung_vorhanden() { return static_cast<bool>(auflistung()); }

fixe_kosten_berechnen::fixe_kosten_berechnen()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Haushalts_eingabe_texte::k_txt_fixe_kosten_berechnen());
    // Changing the flags hides a visible window, so this belongs before the first show.
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    resize(339, 196);
    setMinimumSize(64, 64);

    using fenster_layout::control;
    const QPoint o(0, 0);
    Rest_jahr = control<QRadioButton>(this, o, 43, 26, 188, 20, k_groesse);
    Rest_jahr->setText(Haushalts_eingabe_texte::k_txt_restjahr());
    Rest_jahr->setChecked(true);
    ganzes_jahr = control<QRadioButton>(this, o, 43, 59, 132, 20, k_groesse);
    ganzes_jahr->setText(Auflistungs_texte::k_txt_gesamtes_Jahr());
    // The group keeps exactly one button checked, so ganzes_jahr alone decides the kind of
    // calculation.
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(Rest_jahr);
    gruppe->addButton(ganzes_jahr);
    datum_eingabe = control<QLineEdit>(this, o, 137, 93, 100, 19, k_groesse);
    // Matches the preselected Rest_jahr. The handlers react to clicked, which setChecked does not
    // send, so the starting state is set by hand.
    datum_eingabe->setEnabled(false);
    StaticText1 = control<QLabel>(this, o, 48, 96, 75, 16, k_groesse);
    StaticText1->setText(Haushalts_eingabe_texte::k_txt_ab_datum());
    berechnen = control<QPushButton>(this, o, 197, 142, 99, 20, k_groesse);
    berechnen->setText(Kontodaten_texte::k_txt_berechnen());
    berechnen->setDefault(true);
    Abbruch = control<QPushButton>(this, o, 56, 142, 60, 20, k_groesse);
    Abbruch->setText(allgemeine_text_definitionen::k_txt_abbruch());
    // With autoDefault on, this button would take over the default role from berechnen whenever it
    // had the focus.
    Abbruch->setAutoDefault(false);

    connect(Rest_jahr, &QRadioButton::clicked, this, [this] { Rest_jahr_Action(); });
    connect(ganzes_jahr, &QRadioButton::clicked, this, [this] { ganzes_jahr_Action(); });
    connect(berechnen, &QPushButton::clicked, this, [this] { berechnen_Action(); });
    connect(Abbruch, &QPushButton::clicked, this, [this] { Abbruch_Action(); });

    // Today, or the working year's own date while the clock lies before that year.
    datum_eingabe->setText(Felder_dim::datumf->datum_zu_textdatum(Dienstprogramme::laufendes_datum()));
    fenster_inhalt::leiste_einsetzen(this);
}

fixe_kosten_berechnen::~fixe_kosten_berechnen() = default;

void fixe_kosten_berechnen::Rest_jahr_Action() { datum_eingabe->setEnabled(!Rest_jahr->isChecked()); }
void fixe_kosten_berechnen::ganzes_jahr_Action() { datum_eingabe->setEnabled(ganzes_jahr->isChecked()); }
void fixe_kosten_berechnen::berechnen_Action() { berechnung_durchfuehren(); }
void fixe_kosten_berechnen::Abbruch_Action() { close(); }

// Needs both a working year and a receiver; otherwise it returns silently and the dialog stays
// open.
void fixe_kosten_berechnen::berechnung_durchfuehren()
{
    const KAVELO_daten* jahr = Felder_dim::arbeitsjahr();
    if (!jahr || !auflistung())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Fixe_kosten_rechnung rechnung(*jahr);
    // The date text is passed on in both cases, even while its field is disabled.
    const QString fehler = rechnung.berechnung_durchfuehren(ganzes_jahr->isChecked(), datum_eingabe->text());
    // Override cursors are stacked, so each one set needs one restore. It comes before the error
    // check so that the message does not appear under a wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!fehler.isEmpty()) {
        meldungen::hinweis(Dienstprogramme::fehler_within_dialog(fehler));
        return;
    }
    // The result is handed over before close(), which starts the end of this dialog. rechnung is
    // local, so its result must leave it here.
    auflistung()(rechnung.kopie_abgeben());
    close();
}

void fixe_kosten_berechnen::keyPressEvent(QKeyEvent* e)
{
    // Escape would close the dialog; the text gives it no such key.
    if (e->key() == Qt::Key_Escape)
        return;
    // Other keys keep their QDialog meaning, such as Enter pressing the default button.
    QDialog::keyPressEvent(e);
}
