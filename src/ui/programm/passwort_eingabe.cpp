#include "ui/programm/passwort_eingabe.h"
#include "ui/fenster/fenster_einpassen.h"

#include "core/app/app_texte.h"
#include "core/app/schluesselbund_item.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/settings/verschluesselung.h"
#include "ui/programm/einstellungen.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/tab_folge.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

namespace T = passwort_fenster_text;
namespace V = Verschluesselung;

constexpr int k_max_laenge = 16;
constexpr int k_pruefzeit_ms = 50;
constexpr int k_erlaubte_fehlversuche = 4; // the count after which the next mismatch ends the window

QPointer<passwort_eingabe> offenes;

template <class T> T* control(QWidget* eltern, int links, int oben, int breite, int hoehe, int groesse = 12) {
    return fenster_layout::control<T>(eltern, QPoint(0, 0), links, oben, breite, hoehe, groesse);
}

QLineEdit* passwortfeld(QWidget* eltern, int links, int oben) {
    auto* f = control<QLineEdit>(eltern, links, oben, 140, 22);
    f->setEchoMode(QLineEdit::Password);
    f->setMaxLength(k_max_laenge);
    return f;
}

QLabel* beschriftung(QWidget* eltern, const QString& text, int links, int oben, int breite) {
    return fenster_layout::beschriftet<QLabel>(eltern, QPoint(0, 0), text, links, oben, breite, 16, 12);
}

QPushButton* knopf(QWidget* eltern, const QString& text, int links, int oben, int breite) {
    return fenster_layout::beschriftet<QPushButton>(eltern, QPoint(0, 0), text, links, oben, breite, 20, 12);
}

QTimer* pruefzeit(QWidget* eltern) {
    auto* t = new QTimer(eltern);
    t->setInterval(k_pruefzeit_ms);
    t->setSingleShot(true);
    return t;
}

} // namespace

passwort_eingabe* passwort_eingabe::instanz(QWidget* eltern) {
    if (!offenes) {
        offenes = new passwort_eingabe(eltern);
        offenes->Schluesselbund_Open();
        offenes->Event_Open();
    }
    return offenes;
}

void passwort_eingabe::oeffnen(Einstellungen& einstellungen) {
    if (!einstellungen.fenster_offen_flag) return;
    passwort_eingabe* w = instanz(&einstellungen);
    w->show();
    w->einstellungsfenster = &einstellungen;
    const bool aktiv = einstellungen.passwort_aktiv_flag_neu;
    w->pw_eingabe->setEnabled(aktiv);
    w->neues_pw_1->setEnabled(!aktiv);
    w->neues_pw_wiederholung->setEnabled(false);
    w->pw_inaktiv->setEnabled(false);
    w->pw_aktiv->setEnabled(false);
    w->altes_pw_ergebnis = einstellungen.neues_passwort_ergebnis;
}

passwort_eingabe::passwort_eingabe(QWidget* eltern)
    : QDialog(eltern, fenster_layout::dialog_rahmen(Qt::WindowMinimizeButtonHint)) {
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    _CreateControls0();
}

void passwort_eingabe::Layout() {
    setWindowTitle(T::k_txt_passwort_aendern());
    setFixedSize(432, 219);
    setModal(true);
    fenster_einpassen::mittig(this);
}

void passwort_eingabe::_CreateControls0() {
    pw_eingabe = passwortfeld(this, 213, 15);
    neues_pw_1 = passwortfeld(this, 213, 51);
    neues_pw_1->setEnabled(false);
    neues_pw_wiederholung = passwortfeld(this, 213, 82);
    neues_pw_wiederholung->setEnabled(false);
    abbruch = knopf(this, allgemeine_text_definitionen::k_txt_abbruch(), 19, 161, 69);
    abbruch->setDefault(true);
    pw_inaktiv = knopf(this, T::k_txt_pw_inaktiv(), 107, 161, 145);
    pw_inaktiv->setEnabled(false);
    pw_aktiv = knopf(this, T::k_txt_pw_aktiv(), 267, 161, 145);
    pw_aktiv->setEnabled(false);
    StaticText1 = beschriftung(this, T::k_txt_altes_passwort(), 18, 19, 176);
    StaticText2 = beschriftung(this, T::k_txt_neues_passwort(), 18, 54, 176);
    StaticText3 = beschriftung(this, T::k_txt_wiederhole_passwort(), 19, 85, 175);
    pruefe_altes_pw = pruefzeit(this);
    pruefe_neues_pw = pruefzeit(this);
    pruefe_pw_wiederholung = pruefzeit(this);
    Schluesselbund = control<QCheckBox>(this, 18, 116, 348, 20, 0);
    Schluesselbund->setText(start_window_texte::k_txt_passwort_im_schluesselbund_speichern());
    Schluesselbund->setEnabled(false);
    Schluesselbund->hide();

    tab_folge::kette(
        {pw_eingabe, neues_pw_1, neues_pw_wiederholung, abbruch, pw_inaktiv, pw_aktiv, Schluesselbund});

    connect(pw_eingabe, &QLineEdit::textEdited, this, &passwort_eingabe::pw_eingabe_KeyDown);
    connect(neues_pw_1, &QLineEdit::textEdited, this, &passwort_eingabe::neues_pw_1_KeyDown);
    connect(neues_pw_wiederholung, &QLineEdit::textEdited, this,
            &passwort_eingabe::neues_pw_wiederholung_KeyDown);
    connect(abbruch, &QPushButton::clicked, this, &passwort_eingabe::abbruch_Action);
    connect(pw_inaktiv, &QPushButton::clicked, this, &passwort_eingabe::pw_inaktiv_Action);
    connect(pw_aktiv, &QPushButton::clicked, this, &passwort_eingabe::pw_aktiv_Action);
    connect(pruefe_altes_pw, &QTimer::timeout, this, &passwort_eingabe::pruefe_altes_pw_Action);
    connect(pruefe_neues_pw, &QTimer::timeout, this, &passwort_eingabe::pruefe_neues_pw_Action);
    connect(pruefe_pw_wiederholung, &QTimer::timeout, this, &passwort_eingabe::pruefe_pw_wiederholung_Action);
    connect(Schluesselbund, &QCheckBox::clicked, this, &passwort_eingabe::Schluesselbund_Action);
}

void passwort_eingabe::Schluesselbund_Open() {
    Schluesselbund->show();
}

void passwort_eingabe::Event_Open() {
    fehler_zaehler = 0;
    // What the keychain holds now; without a keychain the box says so and stays off.
    schluesselbund_da_ = Felder_dim::checke_auf_key_chain_item();
    if (!schluesselbund_da_) {
        Schluesselbund->setText(T::k_txt_kein_schluesselbund());
        return;
    }
    if (!Felder_dim::e_key_chainpassword.isEmpty()) {
        pw_eingabe->setText(Felder_dim::e_key_chainpassword);
        pw_eingabe->end(false);
        Schluesselbund->setChecked(true);
        pruefe_altes_pw->start();
        schluesselbund_alt_flag = true;
    }
}

void passwort_eingabe::schluesselbund_freigeben(bool an) {
    Schluesselbund->setEnabled(an && schluesselbund_da_);
}

void passwort_eingabe::pw_eingabe_KeyDown() {
    pruefe_altes_pw->start();
}
void passwort_eingabe::neues_pw_1_KeyDown() {
    pruefe_neues_pw->start();
}
void passwort_eingabe::neues_pw_wiederholung_KeyDown() {
    pruefe_pw_wiederholung->start();
}

void passwort_eingabe::pruefe_altes_pw_Action() {
    pruefe_altes_pw->stop();
    altes_passwort = pw_eingabe->text();
    if (altes_passwort.size() < V::k_min_laenge_passwort) return;
    if (V::ueberpruefe_passwort(altes_passwort, altes_pw_ergebnis)) {
        pw_inaktiv->setEnabled(true);
        neues_pw_1->setEnabled(true);
        schluesselbund_freigeben(true);
    } else {
        pw_inaktiv->setEnabled(false);
        neues_pw_1->setEnabled(false);
    }
}

void passwort_eingabe::pruefe_neues_pw_Action() {
    pruefe_neues_pw->stop();
    neues_passwort = neues_pw_1->text();
    neues_pw_wiederholung->setEnabled(neues_passwort.size() >= V::k_min_laenge_passwort);
}

void passwort_eingabe::pruefe_pw_wiederholung_Action() {
    pruefe_pw_wiederholung->stop();
    const bool gleich = neues_pw_wiederholung->text() == neues_passwort;
    pw_aktiv->setEnabled(gleich);
    schluesselbund_freigeben(gleich);
}

void passwort_eingabe::Schluesselbund_Action() {
    const bool bekannt = !Felder_dim::e_key_chainpassword.isEmpty();
    if (pw_inaktiv->isEnabled() && Schluesselbund->isChecked() != bekannt) pw_aktiv->setEnabled(true);
}

void passwort_eingabe::haken_nach_vorgabe() {
    if (einstellungsfenster)
        einstellungsfenster->passwort->setChecked(einstellungsfenster->passwort_aktiv_flag_neu);
}

void passwort_eingabe::pw_aktiv_Action() {
    if (!einstellungsfenster) {
        close();
        return;
    }
    Einstellungen& e = *einstellungsfenster;
    const QString neu = neues_pw_1->text();
    const QString wiederholung = neues_pw_wiederholung->text();
    const bool behalten = Schluesselbund->isChecked() && schluesselbund_da_;
    // A NUL would come back from the keychain as an empty password.
    if (neu.contains(QChar(0))) {
        meldungen::meldung(T::k_txt_passwort_mit_nullzeichen());
        neues_pw_1->clear();
        neues_pw_wiederholung->clear();
        return;
    }
    if (neu.size() >= V::k_min_laenge_passwort && wiederholung == neu) {
        e.passwort_aktiv_flag_neu = true;
        e.neues_passwort_ergebnis = V::passwort_aktiv_schalten(neu, behalten);
        schluesselbund_bearbeiten(behalten, neu);
        e.passwort->setChecked(true);
        close();
        return;
    }
    if (neu.size() < V::k_min_laenge_passwort) {
        if (behalten != schluesselbund_alt_flag) schluesselbund_bearbeiten(behalten, pw_eingabe->text());
        haken_nach_vorgabe();
        close();
        return;
    }
    if (fehler_zaehler <= k_erlaubte_fehlversuche) {
        meldungen::meldung(T::k_txt_falsche_eingabe_wiederholen());
        ++fehler_zaehler;
        neues_pw_1->clear();
        neues_pw_wiederholung->clear();
        return;
    }
    meldungen::meldung(T::k_txt_zuviele_falsche_eingaben_abbruch());
    haken_nach_vorgabe();
    close();
}

void passwort_eingabe::pw_inaktiv_Action() {
    if (einstellungsfenster) {
        Einstellungen& e = *einstellungsfenster;
        e.neues_passwort_ergebnis = V::passwort_inaktiv_schalten();
        schluesselbund_bearbeiten(false, QString());
        e.passwort_aktiv_flag_neu = false;
        e.passwort->setChecked(false);
    }
    close();
}

void passwort_eingabe::abbruch_Action() {
    haken_nach_vorgabe();
    close();
}

void passwort_eingabe::schluesselbund_bearbeiten(bool behalten, const QString& passwort) {
    if (!einstellungsfenster || !schluesselbund_da_) return;
    einstellungsfenster->schluesselbund_auftrag =
        schluesselbund::Auftrag{behalten, behalten ? passwort : QString()};
}

bool passwort_eingabe::focusNextPrevChild(bool next) {
    if (pruefe_altes_pw->isActive()) pruefe_altes_pw_Action();
    if (pruefe_neues_pw->isActive()) pruefe_neues_pw_Action();
    if (pruefe_pw_wiederholung->isActive()) pruefe_pw_wiederholung_Action();
    return QDialog::focusNextPrevChild(next);
}

void passwort_eingabe::keyPressEvent(QKeyEvent* e) {
    if (!fenster_layout::dialog_tasten(e)) QDialog::keyPressEvent(e);
}
