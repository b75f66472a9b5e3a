/*
 * Shows a read-only text and can run a long conversion from inside its own modal event loop.
 * umwandlung_starten() stores the run, locks the window and arms a timer before exec(), so the run
 * begins once that loop is turning. While gesperrt_ is set, closeEvent() and reject() refuse to
 * close. The run lifts the lock through schliessen_aktiv() or schliessen(), and an exception lifts
 * it too.
 */
#include "ui/programm/anzeige_window.h"

#include "core/app/app_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung_kontodaten.h"

#include <QCloseEvent>
#include <QPointer>
#include <QResizeEvent>

namespace {
QPointer<anzeige_window>& offenes()
{
    static QPointer<anzeige_window> f;
    return f;
}
} // namespace

anzeige_window* anzeige_window::instanz()
{
    if (!offenes())
        offenes() = new anzeige_window;
    return offenes();
}

bool anzeige_window::offen() { return !offenes().isNull(); }

anzeige_window::anzeige_window()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Depot_konto_texte::k_txt_title_anzeige_gefundener_fehler());
    // A hidden widget gets its resize event when it is first shown, so resizeEvent() does not meet
    // the child pointers while they are still null.
    resize(741, 570);
    setMinimumSize(350, 184);

    anzeige = new Textbereich(this);
    anzeige->setReadOnly(true);
    QFont f = anzeige->font();
    f.setPointSize(14);
    f.setBold(true);
    anzeige->setFont(f);
    anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    anzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    anzeige->setTabChangesFocus(true);

    schliessen_knopf = new QPushButton(Info_und_waehrungsrechner_texte::k_txt_schliessen(), this);
    QFont k = schliessen_knopf->font();
    k.setPointSize(12);
    schliessen_knopf->setFont(k);
    schliessen_knopf->setDefault(true);
    anzeige->setGeometry(10, 14, 721, 512);
    schliessen_knopf->setGeometry(329, 538, 82, 22);

    aufdatierungs_timer = new QTimer(this);
    aufdatierungs_timer->setInterval(500);
    aufdatierungs_timer->setSingleShot(true);
    connect(schliessen_knopf, &QPushButton::clicked, this, [this] { close(); });
    connect(aufdatierungs_timer, &QTimer::timeout, this, [this] { aufdatierungs_timer_Action(); });
}

void anzeige_window::text_setzen(const QString& text)
{
    // The text is kept with its own line break marks, and the copy for the screen gets newlines.
    // text() thus returns exactly what was set.
    text_ = text;
    QString sichtbar = text;
    sichtbar.replace(Konstanten_definitionen::k_txt_zeilenumbruch, QStringLiteral("\n"));
    anzeige->setPlainText(sichtbar);
    // Paints at once, because a run keeps the event loop busy and a queued update would wait until
    // it ends.
    anzeige->repaint();
}

namespace {

// The text display window as the conversion run sees it.
class Umwandlung_im_fenster final : public Umwandlungs_anzeige {
public:
    explicit Umwandlung_im_fenster(anzeige_window* w) : w_(w) {}
    QString text() const override { return w_ ? w_->text() : QString(); }
    void setze_text(const QString& text) override
    {
        if (w_)
            w_->text_setzen(text);
    }
    void schliessen_freigeben() override
    {
        if (w_)
            w_->schliessen_aktiv(true);
    }
    void schliessen() override
    {
        if (w_)
            w_->schliessen();
    }

private:
    // If the window is deleted during a run, this becomes null and the calls above turn into
    // no-ops.
    QPointer<anzeige_window> w_;
};

} // namespace

void anzeige_window::kontodaten_umwandeln(QWidget* aufrufer)
{
    Umwandlung_im_fenster anzeige(this);
    // Capturing the local adapter by reference works because umwandlung_starten() blocks in exec()
    // while the run uses it.
    umwandlung_starten(aufrufer, [&anzeige] { daten_wandlung::aenderung_kontodaten(anzeige); });
}

void anzeige_window::umwandlung_starten(QWidget* aufrufer, std::function<void()> lauf)
{
    if (aufrufer) {
        resize(aufrufer->width(), aufrufer->height());
        move(aufrufer->x(), aufrufer->y());
        // Passing the window flags keeps this a separate window; setParent() without them would
        // embed it in the caller. It also hides the window, which exec() shows again.
        setParent(aufrufer, windowFlags());
    }
    text_setzen(QStringLiteral("Start der der Aenderungen") + Konstanten_definitionen::k_txt_zeilenumbruch);
    schliessen_knopf->setEnabled(false);
    lauf_ = std::move(lauf);
    gesperrt_ = true;
    aufdatierungs_timer->start();
    setWindowModality(Qt::WindowModal);
    exec();
}

void anzeige_window::aufdatierungs_timer_Action()
{
    aufdatierungs_timer->stop();
    if (!lauf_)
        return;
    laeuft_ = true;
    try {
        lauf_();
    } catch (...) {
        // Makes the window closable again before the exception travels on.
        laeuft_ = false;
        gesperrt_ = false;
        schliessen_knopf->setEnabled(true);
        throw;
    }
    laeuft_ = false;
    if (schliessen_knopf->isEnabled())
        gesperrt_ = false;  // the run stopped early and left its closing message
}

void anzeige_window::schliessen_aktiv(bool aktiv)
{
    schliessen_knopf->setEnabled(aktiv);
    if (aktiv)
        gesperrt_ = false;
}

void anzeige_window::schliessen()
{
    // The lock must fall first, or closeEvent() would ignore the close() below.
    gesperrt_ = false;
    close();
}

void anzeige_window::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The margins repeat the constructor's layout: 741 x 570 gives a text area of 721 x 512 and a
    // button at 329, 538.
    anzeige->setGeometry(10, 14, width() - 20, height() - 58);
    schliessen_knopf->move(width() - 412, height() - 32);
}

void anzeige_window::closeEvent(QCloseEvent* e)
{
    // The close box must not end a conversion that still rewrites year files.
    if (gesperrt_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Escape reaches a QDialog through reject(), so the lock has to be tested here as well as in
// closeEvent().
void anzeige_window::reject()
{
    if (gesperrt_)
        return;
    QDialog::reject();
}
