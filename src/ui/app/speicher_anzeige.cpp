/*
 * Shows the progress of a save and registers its window with speicher_fortschritt, which can then
 * reach it through the Fenster interface. instanz() builds, registers and shows the window, and
 * closing it takes the registration back. aufdatieren() asks the step counter for a value and
 * hands it to wert(), which moves the bar.
 */
#include "ui/app/speicher_anzeige.h"

#include "core/app/app_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/menuekonstanten_shell.h"

#include <QCloseEvent>

namespace {
QPointer<speicher_anzeige>& offenes()
{
    static QPointer<speicher_anzeige> f;
    return f;
}

QLabel* beschriftung(QWidget* fenster, const QString& text, const QRect& r)
{
    auto* l = new QLabel(text, fenster);
    QFont f = l->font();
    f.setPointSize(10);
    l->setFont(f);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}
} // namespace

speicher_anzeige* speicher_anzeige::instanz()
{
    if (!offenes()) {
        auto* f = new speicher_anzeige;
        // Stored before Event_Open() and show(), so that a call of instanz() from within them
        // finds this window and builds no second one.
        offenes() = f;
        f->Event_Open();
        f->show();
    }
    return offenes();
}

bool speicher_anzeige::offen() { return !offenes().isNull(); }

speicher_anzeige::speicher_anzeige()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Menuekonstanten::k_men_speichern());
    resize(317, 101);
    setMinimumSize(64, 64);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(86, 144, 255));
    setPalette(p);
    setAutoFillBackground(true);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(108, 49, 100, 12);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    StaticText1 = beschriftung(this, Depot_konto_texte::k_txt_speichern_von(), QRect(32, 14, 93, 23));
    anzeige = beschriftung(this, QStringLiteral("Text:"), QRect(137, 16, 100, 20));
    ProgressBar1->setValue(0);
}

void speicher_anzeige::Event_Open()
{
    schritte_.oeffnen();
    Felder_dim::speicher_status_anzeige_flag = true;
    speicher_fortschritt::fenster_setzen(this);
}

void speicher_anzeige::closeEvent(QCloseEvent* e)
{
    Felder_dim::speicher_status_anzeige_flag = false;
    speicher_fortschritt::fenster_setzen(nullptr);
    // Qt deletes a closed window only later, so the QPointer would still name it here and
    // instanz() would return a window about to vanish.
    if (offenes() == this)
        offenes() = nullptr;  // a later save opens a new window
    QWidget::closeEvent(e);
}

void speicher_anzeige::aufdatieren()
{
    if (const auto w = schritte_.aufdatieren())
        wert(*w);
}

void speicher_anzeige::text(const QString& text)
{
    anzeige->setText(text);
    // repaint() draws at once, whereas update() would wait for the event loop.
    anzeige->repaint();
}

void speicher_anzeige::maximum(int maximum)
{
    ProgressBar1->setMaximum(maximum);
    repaint();
}

void speicher_anzeige::wert(int wert)
{
    // The count of records does not match the steps exactly: the bar may pass its end.
    if (wert > ProgressBar1->maximum())
        ProgressBar1->setMaximum(wert);
    // QProgressBar ignores a value beyond its maximum, so that is raised first: at a maximum of
    // 100, a value of 103 makes it 103 and the bar stands full.
    ProgressBar1->setValue(wert);
    ProgressBar1->repaint();
}
