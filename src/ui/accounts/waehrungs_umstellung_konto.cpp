/*
 * Builds a fixed-layout yes/no dialog and runs it modally for the caller. The two click handlers
 * store the answer in umrechnungs_flag before they end the dialog, and frage() reads that flag
 * once exec() has returned.
 */
#include "ui/accounts/waehrungs_umstellung_konto.h"
#include "ui/fenster/fenster_einpassen.h"

#include "core/base/einstellungs_dialog_texte.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/kontodaten_texte.h"
#include "ui/fenster/fenster_layout.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {

// The caution icon.
class Warnzeichen : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
        // The shorter side sets the icon size, so a widget of 57 by 54 asks for 54 pixels and
        // nothing is cut off.
        p.drawPixmap(0, 0, icon.pixmap(std::min(width(), height())));
    }
};

} // namespace

Waehrungs_umstellung_konto::Waehrungs_umstellung_konto(QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(Einstellungs_dialog::k_txt_titel_waehrungsaenderung());
    resize(372, 133);
    setMinimumSize(64, 64);
    fenster_einpassen::mittig(this);
    const QPoint ursprung(0, 0);
    Canvas1 = fenster_layout::control<Warnzeichen>(this, ursprung, 22, 20, 57, 54, 0);
    StaticText1 = fenster_layout::control<QLabel>(this, ursprung, 104, 20, 241, 54, 12);
    // The text's lines are joined by a carriage return.
    StaticText1->setText(Kontodaten_texte::k_txt_waehrungsumstellungs_frage().replace(QLatin1Char('\r'),
                                                                                       QLatin1Char('\n')));
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    nein = fenster_layout::control<QPushButton>(this, ursprung, 53, 100, 90, 20, 12);
    nein->setText(allgemeine_text_definitionen::k_txt_nein());
    ja = fenster_layout::control<QPushButton>(this, ursprung, 212, 100, 106, 20, 12);
    ja->setText(allgemeine_text_definitionen::k_txt_ja());
    nein->setDefault(true);
    nein->setAutoDefault(true);
    // Buttons in a dialog are auto-default unless told otherwise. With this off, Return goes to
    // the default button even while ja has the focus; the space bar still presses ja.
    ja->setAutoDefault(false);
    connect(nein, &QPushButton::clicked, this, [this] {
        umrechnungs_flag = false;
        reject();
    });
    connect(ja, &QPushButton::clicked, this, [this] {
        umrechnungs_flag = true;
        accept();
    });
}

// The exec() result is not used: Escape or the close box runs neither click handler, so the flag
// keeps its initial false.
bool Waehrungs_umstellung_konto::frage(QWidget* eltern)
{
    Waehrungs_umstellung_konto dialog(eltern);
    dialog.exec();
    return dialog.umrechnungs_flag;
}
