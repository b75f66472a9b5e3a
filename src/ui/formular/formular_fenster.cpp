/*
 * Carries a booking form window from building to closing: aufbauen runs the derived class's
 * virtual steps, Qt's events then drive layout, keys and activation, and Event_Close ends it.
 * Controls entered in anker_ get their places on each resize that keeps its width. Once
 * geschlossen_ is set, the closing steps do not repeat and activation changes are ignored.
 */
#include "ui/formular/formular_fenster.h"

#include "ui/fenster/fenster_inhalt.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/formular/formular_zustand.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTimer>

Formular_fenster::Formular_fenster() : QWidget(nullptr, Qt::Window) {}

// Must be called after this class's own constructor, since the steps are pure virtual here; the
// controls come first because controls_verbinden needs them.
void Formular_fenster::aufbauen(bool mit_leiste, bool eigene_freigabe)
{
    CreateControls();
    if (mit_leiste)
        fenster_inhalt::leiste_einsetzen(this);
    controls_verbinden();
    formular_begleiter::bei_basisdaten_aenderung(this, [this] { basisdaten_neu_belegen(); });
    if (eigene_freigabe)
        schale_.menue_freigabe([this] { Event_EnableMenuItems(); });
}

void Formular_fenster::Event_Close()
{
    if (geschlossen_)
        return;
    // Set before the steps run, so that a close they cause returns at the check above.
    geschlossen_ = true;
    schliessen_schritte();
}

QGroupBox* Formular_fenster::gruppe(int links, int oben, int breite, int hoehe, const QString& titel,
                                    const char* anker, int groesse)
{
    auto* g = fenster_layout::control<QGroupBox>(this, QPoint(0, 0), links, oben, breite, hoehe, groesse);
    g->setTitle(titel);
    if (anker)
        anker_.setzen(g, anker);
    return g;
}

QTimer* Formular_fenster::zeitgeber(int ms, bool einmal)
{
    auto* t = new QTimer(this);
    t->setSingleShot(einmal);
    t->setInterval(ms);
    return t;
}

void Formular_fenster::closeEvent(QCloseEvent* e)
{
    Event_Close();
    QWidget::closeEvent(e);
}

void Formular_fenster::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int breite = erlaubte_breite(width());
    // The resize brings its own event, which places the controls; erlaubte_breite must return an
    // already allowed width unchanged, or this would repeat.
    if (breite != width()) {
        resize(breite, height());
        return;
    }
    anker_.anwenden();
    nach_groessenaenderung();
}

void Formular_fenster::aktivierung_geaendert()
{
    // The state is a separate base of the derived window, hence the cross cast; a window without
    // it yields null and is skipped.
    auto* z = dynamic_cast<formular_begleiter::Waehrungs_zustand*>(this);
    if (z && waehrungs_betraege::aktivierung_folgen(this, z->waehrungs_betrag_fenster, z->fenster_deaktiv))
        Event_EnableMenuItems();
}

void Formular_fenster::tasten_an(QPushButton* ok, QPushButton* ende)
{
    ok_ = ok;
    ende_ = ende;
    schale_.eigene_eingabetaste();
}

void Formular_fenster::keyPressEvent(QKeyEvent* e)
{
    if (!ok_ || !ende_ || !auswahl_listen::taste(e, ok_, ende_))
        QWidget::keyPressEvent(e);
}

void Formular_fenster::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !geschlossen_)
        aktivierung_geaendert();
}
