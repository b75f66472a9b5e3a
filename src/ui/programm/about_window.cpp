/*
 * Builds the modal about box from labels at fixed positions and keeps at most one box alive. The
 * shared pointer behind instanz() and offen() turns null when the closed box is deleted, so the
 * next instanz() call builds a new one. A press on the box closes it, while the link labels accept
 * their own mouse events and so leave it open. On release a link hands its address to one opener
 * function that all links share and that url_oeffner_setzen() can replace.
 */
#include "ui/programm/about_window.h"
#include "ui/fenster/fenster_einpassen.h"

#include "core/app/app_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "ui/fenster/bilder.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

// QPointer resets itself when the box is destroyed, which keeps instanz() from handing out a
// deleted window.
QPointer<AboutWindow>& offenes()
{
    static QPointer<AboutWindow> f;
    return f;
}

std::function<void(const QUrl&)>& oeffner()
{
    static std::function<void(const QUrl&)> o = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    return o;
}

QLabel* beschriftung(QWidget* w, const QString& text, const QRect& r, int groesse, bool fett, Qt::Alignment a,
                     bool mehrzeilig)
{
    auto* l = new QLabel(text, w);
    QFont f = l->font();
    // A size of 0 keeps the label's default, since QFont takes point sizes above zero only.
    if (groesse > 0)
        f.setPointSize(groesse);
    f.setBold(fett);
    l->setFont(f);
    l->setGeometry(r);
    l->setAlignment(a | Qt::AlignTop);
    l->setWordWrap(mehrzeilig);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setAutoFillBackground(true);
    return l;
}

// Replaces every CR by an LF, the character at which a plain-text label starts a new line. A CR LF
// pair would therefore give two breaks.
QString mit_zeilen(QString text)
{
    text.replace(QChar(13), QChar(10));
    return text;
}

} // namespace

AboutWindow* AboutWindow::instanz()
{
    if (!offenes())
        offenes() = new AboutWindow;
    return offenes();
}

bool AboutWindow::offen() { return !offenes().isNull(); }

void AboutWindow::url_oeffner_setzen(std::function<void(const QUrl&)> o)
{
    // An empty function brings the system handler back, so oeffner() never holds something that
    // cannot be called.
    oeffner() = o ? std::move(o) : [](const QUrl& u) { QDesktopServices::openUrl(u); };
}

AboutWindow::AboutWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(Konstanten_definitionen::k_txt_ueber_kavelo());
    resize(645, 248);
    setMinimumSize(64, 64);

    Canvas3 = new QLabel(this);
    Canvas3->setGeometry(16, 10, 128, 128);
    Canvas3->setPixmap(bilder::ZaderirI128x128());
    StaticText1 = beschriftung(this, start_window_texte::k_txt_kavelo_fuer(), QRect(164, -6, 290, 43), 20, true,
                               Qt::AlignHCenter, false);
    // The title's box begins above the window's top edge; its letters stand below it.
    const QFontMetrics titel(StaticText1->font());
    // Baseline (y plus ascent) plus the glyphs' top, which is negative, gives the highest painted
    // row. With y -6, ascent 16 and top -14 that is -4, so the label moves down by 4 to y -2.
    const int tinte_oben = StaticText1->y() + titel.ascent() + titel.tightBoundingRect(StaticText1->text()).top();
    if (tinte_oben < 0)
        StaticText1->move(StaticText1->x(), StaticText1->y() - tinte_oben);
    Version = beschriftung(this, QStringLiteral("Version ") + Felder_dim::e_version, QRect(164, 40, 290, 20), 0,
                           false, Qt::AlignHCenter, false);
    StaticText3 = beschriftung(this, start_window_texte::k_txt_finanzprogramm_fuer_privatleute(),
                               QRect(164, 72, 290, 29), 0, false, Qt::AlignHCenter, true);
    StaticText4 = beschriftung(this, mit_zeilen(start_window_texte::k_txt_autor()), QRect(11, 141, 133, 90), 0,
                               false, Qt::AlignLeft, true);
    StaticText5 = beschriftung(this, QStringLiteral("Im Internet:"), QRect(148, 115, 125, 17), 0, false,
                               Qt::AlignHCenter, false);
    StaticText6 = new Link_label(App_texte::k_web_adresse, QUrl(App_texte::k_web_url), this);
    StaticText6->setGeometry(148, 144, 125, 20);
    StaticText8 = new Link_label(start_window_texte::K_txt_mailto(), QUrl(App_texte::k_mail_url), this);
    StaticText8->setGeometry(298, 144, 183, 20);
    Canvas1 = new QLabel(this);
    Canvas1->setPixmap(bilder::kaveloicon_128x128());
    Canvas1->setGeometry(478, 10, 128, 128);
    StaticText9 = beschriftung(this, mit_zeilen(start_window_texte::k_txt_copyright()), QRect(478, 151, 143, 77), 12,
                               false, Qt::AlignHCenter, true);
    StaticText10 = beschriftung(this, start_window_texte::k_txt_kontakt_dp(), QRect(298, 111, 183, 25), 12, false,
                                Qt::AlignHCenter, false);
}


void AboutWindow::mousePressEvent(QMouseEvent* e)
{
    // Deletion on close is deferred to the event loop, so the event and this object are still
    // usable on the next line.
    close();
    e->ignore();
}

Link_label::Link_label(const QString& text, const QUrl& url, QWidget* eltern) : QLabel(text, eltern), url_(url)
{
    QFont f(QStringLiteral("Times"));
    f.setPointSize(14);
    setFont(f);
    // The label already has the plain font here; bold and underline go only into the copy, which
    // matches what enterEvent() sets.
    f.setBold(true);
    f.setUnderline(true);
    fenster_einpassen::auch_in_schrift(this, f); // the font under the mouse
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    farbe(Qt::blue);
}

void Link_label::farbe(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

void Link_label::enterEvent(QEnterEvent*)
{
    QFont f = font();
    f.setBold(true);
    f.setUnderline(true);
    setFont(f);
    repaint();
}

void Link_label::leaveEvent(QEvent*)
{
    QFont f = font();
    f.setBold(false);
    f.setUnderline(false);
    setFont(f);
    repaint();
}

void Link_label::mousePressEvent(QMouseEvent* e)
{
    farbe(QColor(255, 0, 255));
    // Accepting the press stops it from reaching AboutWindow::mousePressEvent(), which would close
    // the box.
    e->accept();
}

void Link_label::mouseReleaseEvent(QMouseEvent* e)
{
    farbe(Qt::blue);
    e->accept();
    oeffner()(url_);
}
