/*
 * Holds the single modal window shown during the year change. Closing destroys it through
 * WA_DeleteOnClose, which sets the QPointer in instanz() back to null, so the next call builds a
 * new one.
 */
#include "ui/fenster/aendere_daten.h"
#include "ui/fenster/fenster_einpassen.h"

#include "core/base/allgemeine_text_definitionen.h"

#include <QPointer>

aendere_daten* aendere_daten::instanz()
{
    static QPointer<aendere_daten> offen;
    if (!offen) {
        offen = new aendere_daten;
        offen->show();
    }
    return offen;
}

aendere_daten::aendere_daten()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(allgemeine_text_definitionen::k_txt_titel_datenaenderung());
    resize(381, 103);
    setMinimumSize(64, 64);
    // Comes after resize(), because the centred place is worked out from the window's size.
    fenster_einpassen::mittig(this);
    StaticText1 = new QLabel(allgemeine_text_definitionen::k_txt_aendere_version(), this);
    QFont f = StaticText1->font();
    f.setPointSize(12);
    StaticText1->setFont(f);
    StaticText1->setGeometry(32, 27, 300, 16);
    StaticText1->setAlignment(Qt::AlignCenter);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(114, 58, 100, 12);
    ProgressBar1->setRange(0, 0);  // busy: nothing advances it
    ProgressBar1->setTextVisible(false);
}
