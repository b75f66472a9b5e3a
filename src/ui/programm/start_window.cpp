#include "ui/programm/start_window.h"
#include "ui/fenster/fenster_abgleich.h"
#include "ui/fenster/fenster_einpassen.h"

#include "core/app/app_texte.h"
#include "core/app/programm_ende.h"
#include "core/app/programmstart.h"
#include "core/app/schluesselbund_item.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/fortschritt.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/lauf_sperre.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten.h"
#include "core/base/start_window_texte.h"
#include "core/base/transl_shell.h"
#include "ui/programm/anzeige_window.h"
#include "ui/fenster/bilder.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <QScreen>
#include <QGuiApplication>

namespace {

QPointer<start_window>& offenes()
{
    static QPointer<start_window> f;
    return f;
}

QLabel* beschriftung(QWidget* w, const QString& text, const QRect& r, int groesse, bool fett, Qt::Alignment a,
                     const QColor& farbe = QColor(255, 255, 0))
{
    auto* l = new QLabel(text, w);
    QFont f = l->font();
    f.setPointSize(groesse);
    f.setBold(fett);
    l->setFont(f);
    l->setGeometry(r);
    l->setAlignment(a | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, farbe);
    l->setPalette(p);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QPushButton* knopf(QWidget* w, const QString& text, const QRect& r)
{
    auto* k = new QPushButton(text, w);
    QFont f = k->font();
    f.setPointSize(12);
    k->setFont(f);
    k->setGeometry(r);
    return k;
}

} // namespace

start_window* start_window::instanz()
{
    if (!offenes()) {
        auto* f = new start_window;
        offenes() = f;
        f->show();
        f->Event_Open();
    }
    return offenes();
}

bool start_window::offen() { return !offenes().isNull(); }

start_window::start_window()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(start_window_texte::k_txt_title_Startwindow());
    resize(440, 360);
    setMinimumSize(64, 64);

    StaticText6 = beschriftung(this, App_texte::k_web_adresse, QRect(76, 165, 306, 23), 14, true, Qt::AlignLeft);
    StaticText2 = beschriftung(this, start_window_texte::k_txt_Ein_Programm(), QRect(18, 79, 410, 28), 18, true,
                               Qt::AlignHCenter);
    ok = knopf(this, QStringLiteral("OK"), QRect(341, 319, 62, 20));
    start = new QTimer(this);
    start->setInterval(2000);
    start->setSingleShot(true);
    StaticText5 = beschriftung(this, start_window_texte::k_txt_aktuelle_version_unter(), QRect(51, 136, 353, 17), 14,
                               true, Qt::AlignLeft);
    StaticText3 = beschriftung(this, QStringLiteral("Version :"), QRect(94, 110, 78, 16), 14, true, Qt::AlignLeft);
    Version = beschriftung(this, QStringLiteral("xx.xx vom xx.xx.xxxx"), QRect(180, 108, 235, 21), 14, true,
                           Qt::AlignLeft);
    prog_start = beschriftung(this, start_window_texte::k_txt_Programmstart(), QRect(9, 197, 142, 16), 14, true,
                              Qt::AlignLeft);
    prog_start->hide();
    Passwort_eingabe = new QLineEdit(this);
    Passwort_eingabe->setGeometry(163, 251, 155, 22);
    Passwort_eingabe->setEchoMode(QLineEdit::Password);
    Passwort_eingabe->setMaxLength(16);
    QFont pf = Passwort_eingabe->font();
    pf.setPointSize(14);
    Passwort_eingabe->setFont(pf);
    Passwort_eingabe->hide();
    Passwort_eingabe->setEnabled(false);
    anzeige_text = beschriftung(this, start_window_texte::k_txt_lade_init(), QRect(163, 197, 265, 16), 14, true,
                                Qt::AlignLeft);
    anzeige_text->hide();
    ende = knopf(this, Menuekonstanten::k_men_quit(), QRect(13, 319, 125, 20));
    ende->hide();
    pw_te = beschriftung(this, passwort_fenster_text::k_txt_passwort(), QRect(51, 256, 100, 13), 14, true,
                         Qt::AlignRight);
    pw_te->hide();
    StaticText1 = beschriftung(this, App_texte::k_txt_hinweis_zeile(), QRect(8, 285, 439, 20), 14, true,
                               Qt::AlignHCenter);
    StaticText4 = beschriftung(this, Konstanten_definitionen::k_txt_zaderirI(), QRect(8, 0, 420, 78), 64, false,
                               Qt::AlignHCenter, QColor(255, 12, 0));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(124, 225, 204, 12);
    ProgressBar1->setRange(0, 50);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    pw_timer = new QTimer(this);
    pw_timer->setInterval(500);
    pw_timer->setSingleShot(true);

    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { ok_Action(); });
    connect(Passwort_eingabe, &QLineEdit::returnPressed, this, [this] { ok_Action(); });
    connect(ende, &QPushButton::clicked, this, [this] { ende_Action(); });
    connect(start, &QTimer::timeout, this, [this] { start_Action(); });
    connect(pw_timer, &QTimer::timeout, this, [this] { pw_timer_Action(); });
    zeige(Version, Felder_dim::e_version);
}

void start_window::Event_Open()
{
    if (Felder_dim::programm_start)
        balken(1);
}

void start_window::zeige(QLabel* label, const QString& text)
{
    label->setText(text);
    label->repaint();
}

void start_window::balken(int wert)
{
    ProgressBar1->setValue(wert);
    ProgressBar1->repaint();
}

void start_window::showEvent(QShowEvent* e)
{
    // Centred on the main screen at the size its texts gave it.
    if (!e->spontaneous())
        fenster_einpassen::mittig(this);
    QWidget::showEvent(e);
}

void start_window::paintEvent(QPaintEvent*)
{
    const QPixmap bild = bilder::neues_bild_fuer_Startw();
    if (bild.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(rect(), bild); // the window may have grown for its texts
}

void start_window::mousePressEvent(QMouseEvent* e)
{
    if (!Felder_dim::programm_start)
        close();
    QWidget::mousePressEvent(e);
}

void start_window::closeEvent(QCloseEvent* e)
{
    // While the loading step runs the window stays; the close is carried out where the step
    // stops next, before the main window is shown.
    if (laedt_) {
        e->ignore();
        schliessen_verlangt_ = true;
        return;
    }
    QWidget::closeEvent(e);
    start->stop();
    pw_timer->stop();
    // Closed by the user while the program starts (the password asked or the loading still to
    // come): the program ends, never runs on without a window, and gives its locks back.
    if (abfrage_.aktiv() || (Felder_dim::programm_start && !schliesst_selbst_))
        Programm_ende::beenden();
}

void start_window::schliessen()
{
    schliesst_selbst_ = true;
    close();
}

void start_window::ok_Action() { checke_eingegebenes_passwort(); }

void start_window::ende_Action() { Programm_ende::beenden(); }

void start_window::pw_timer_Action()
{
    pw_timer->stop();
    checke_eingegebenes_passwort();
}

void start_window::enable_pw_eingabe()
{
    Passwort_eingabe->setEnabled(true);
    Passwort_eingabe->show();
    zeige(anzeige_text, start_window_texte::k_txt_passwortabfrage());
    ende->setEnabled(true);
    ende->show();
    pw_te->show();
    ok->setEnabled(true);
    ok->show();
    Passwort_eingabe->clear();
    Passwort_eingabe->setFocus();
    abfrage_.einschalten(Felder_dim::passwort_ergebnis, passwort_kopie_der_jahresdatei());
    Felder_dim::checke_auf_key_chain_item();
    if (!Felder_dim::e_key_chainpassword.isEmpty()) {
        Passwort_eingabe->setText(Felder_dim::e_key_chainpassword);
        Passwort_eingabe->end(false);
        Passwort_eingabe->repaint();
        pw_timer->start();
    } else {
        meldungen::dienst().beep();
    }
}

void start_window::checke_eingegebenes_passwort()
{
    if (!Felder_dim::programm_start) {
        close();
        return;
    }
    const QString eingabe = Passwort_eingabe->text();
    const auto ergebnis = abfrage_.pruefe(eingabe, Felder_dim::passwort_ergebnis);
    // The password taken from the keychain is not kept once it has been checked.
    Felder_dim::e_key_chainpassword.fill(QChar(0));
    Felder_dim::e_key_chainpassword.clear();
    switch (ergebnis) {
    case Passwort_abfrage::Ergebnis::Richtig:
        Passwort_eingabe->clear();
        Passwort_eingabe->hide();
        Passwort_eingabe->setEnabled(false);
        ende->hide();
        ende->setEnabled(false);
        pw_te->hide();
        zeige(anzeige_text, start_window_texte::k_txt_lade_init());
        start->setInterval(1);
        programm_beginn();
        break;
    case Passwort_abfrage::Ergebnis::Falsch:
        meldungen::dienst().beep();
        Passwort_eingabe->clear();
        Passwort_eingabe->repaint();
        break;
    case Passwort_abfrage::Ergebnis::Zu_viele:
        meldungen::dienst().beep();
        Passwort_eingabe->clear();
        meldungen::meldung(allgemeine_text_definitionen::k_txt_zu_viele_falsche_eingaben(),
                           abfrage_.hinweis_nach_zu_vielen());
        Programm_ende::beenden();
        break;
    }
}

void start_window::programm_beginn() { start->start(); }


void start_window::daten_umwandeln()
{
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Hinweis;
    d.text = Transl::C01552804();
    d.erklaerung = Transl::C05405523();
    d.knopf_ok = allgemeine_text_definitionen::k_txt_weiter();
    meldungen::hinweis(d);
    anzeige_window::instanz()->kontodaten_umwandeln(this);
}

void start_window::start_Action()
{
    start->stop();
    bool weiter = false;
    {
        Lauf_sperre laden(laedt_);
        fortschritt::Warte_zeiger zeiger;
        ProgressBar1->show();
        balken(1);
        // The window closed, or the program ended meanwhile (a signal while a message of the
        // step stood): the step goes no further.
        const auto fort = [this] { return !schliessen_verlangt_ && Programm_ende::prog_ende_flag; };
        weiter = programmstart::arbeitsjahr_laden();
        if (weiter && fort())
            Programm_ende::vermerke_melden();
        if (weiter && fort() && !Felder_dim::kavelo_30_flag)
            daten_umwandeln();
        weiter = weiter && fort();
        if (weiter) {
            balken(46);
            const auto wechsel =
                programmstart::arbeitsjahr_einrichten([this](const QString& text) { zeige(anzeige_text, text); });
            weiter = wechsel != programmstart::Jahreswechsel::Abgelehnt && fort();
        }
        if (weiter) {
            zeige(anzeige_text, start_window_texte::k_txt_bearbeite_dauerauftraege());
            programmstart::dauerauftraege_buchen();
            weiter = fort();
        }
        if (weiter)
            balken(47);
    }
    if (!weiter) {
        start_abbrechen();
        return;
    }
    // The main window takes its place while the step still holds the loop, as the window
    // manager frames it.
    programmstart::hauptfenster_zeigen();
    // The step ran without the event loop: a close of this window requested meanwhile still
    // waits among the window system's events, however late a busy machine reads them. The
    // start ends once they are delivered.
    laedt_ = true;
    fenster_abgleich::danach(this, [this] { start_beenden(); });
}

void start_window::start_abbrechen()
{
    // A year not loaded, or the window closed by the user: the program ends as before the step,
    // and a main window built for the year is hidden again.
    programmstart::start_abbrechen();
    Programm_ende::beenden();
    schliessen();
}

void start_window::start_beenden()
{
    laedt_ = false;
    if (schliessen_verlangt_) {
        start_abbrechen();
        return;
    }
    // Ended meanwhile (a signal): nothing more is shown.
    if (!Programm_ende::prog_ende_flag) {
        schliessen();
        return;
    }
    prog_start->hide();
    anzeige_text->hide();
    programmstart::start_abschliessen();
    schliessen();
}
