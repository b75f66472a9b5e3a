/*
 * Builds the currency calculator window and hands the typed amount and the two chosen currency
 * codes to waehrungs_rechnung, which does the conversion. instanz() keeps at most one window
 * through the guarded pointer in vorhandenes(). The constructor wires the controls, then fills
 * both currency lists, then sets the flag that blocks further filling. The button and a changed
 * currency both end in berechne_waehrung(), which writes the read-only second amount.
 */
#include "ui/tools/waehrungs_rechner.h"

#include "core/base/dienstprogramme_fehler.h"
#include "core/base/info_und_waehrungsrechner_texte.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/kontodaten_texte.h"
#include "core/base/meldungen.h"
#include "core/tools/waehrungs_rechnung.h"
#include "ui/fenster/fenster_layout.h"

#include <QKeyEvent>
#include <QPointer>

namespace IW = Info_und_waehrungsrechner_texte;

namespace {
QPointer<waehrungs_rechner>& vorhandenes()
{
    // QPointer turns null by itself once the window is destroyed. As the window carries
    // WA_DeleteOnClose, a real close empties this pointer and the next instanz() builds a new
    // window instead of returning a dangling one.
    static QPointer<waehrungs_rechner> f;
    return f;
}
} // namespace

waehrungs_rechner* waehrungs_rechner::instanz()
{
    if (!vorhandenes()) {
        vorhandenes() = new waehrungs_rechner;
        vorhandenes()->show();
    }
    return vorhandenes();
}

waehrungs_rechner::waehrungs_rechner() : QWidget(nullptr, Qt::Tool)
{
    using fenster_layout::beschriftet;
    using fenster_layout::control;
    setAttribute(Qt::WA_DeleteOnClose);
    schale_.schwebend();
    setWindowTitle(IW::k_txt_titel_waehrungsrechner());
    resize(256, 153);
    setMinimumSize(64, 64);
    const QPoint o(0, 0);
    betrag_[0] = control<QLineEdit>(this, o, 16, 28, 105, 19, 10);
    betrag_[1] = control<QLineEdit>(this, o, 16, 71, 105, 19, 10);
    betrag_[1]->setReadOnly(true);
    waehrung_[0] = control<QComboBox>(this, o, 135, 29, 109, 20, 10);
    waehrung_[1] = control<QComboBox>(this, o, 135, 72, 109, 20, 10);
    text_[0] = beschriftet<QLabel>(this, o, Konstanten_definitionen::k_txt_betrag(), 16, 8, 60, 13, 10);
    text_[1] = beschriftet<QLabel>(this, o, IW::k_txt_waehrung_land(), 135, 8, 103, 13, 10);
    text_[2] = beschriftet<QLabel>(this, o, IW::k_txt_betrag_in(), 16, 55, 89, 13, 10);
    text_[3] = beschriftet<QLabel>(this, o, IW::k_txt_waehrung_land(), 136, 55, 102, 13, 10);
    berechnen = beschriftet<QPushButton>(this, o, Kontodaten_texte::k_txt_berechnen(), 13, 113, 82, 20, 10);
    berechnen->setDefault(true);
    schliessen = beschriftet<QPushButton>(this, o, IW::k_txt_schliessen(), 107, 113, 69, 20, 10);
    clear = beschriftet<QPushButton>(this, o, IW::k_txt_clr(), 194, 113, 44, 20, 10);

    for (QComboBox* m : waehrung_)
        connect(m, &QComboBox::currentIndexChanged, this, [this] { Waehrung_Change(); });
    connect(berechnen, &QPushButton::clicked, this, [this] { berechne_waehrung(); });
    schale_.schliessen_mit(schliessen);
    connect(clear, &QPushButton::clicked, this, [this] {
        betrag_[1]->clear();
        betrag_[0]->clear();
    });

    // The change signals are already connected, so filling a list can fire Waehrung_Change(). With
    // no amount typed yet, that slot returns without converting.
    for (QComboBox* m : waehrung_)
        Waehrung_Open(m);
    // Must come after both fills: Waehrung_Open() returns at once when the flag is set, and the
    // lists would stay empty.
    nicht_aufdatieren_flag = true;
}

void waehrungs_rechner::Waehrung_Open(QComboBox* menue)
{
    if (nicht_aufdatieren_flag)
        return;
    const waehrungs_rechnung::Zeilen z = waehrungs_rechnung::waehrungs_zeilen();
    start_eurowaehrungen = z.start_eurowaehrungen;
    menue->clear();
    for (const auto& zeile : z.zeilen) {
        // A separator occupies a row too, so the row number does not identify a currency; the code
        // stored as item data does.
        if (zeile.trenner)
            menue->insertSeparator(menue->count());
        else
            menue->addItem(zeile.text, zeile.code);
    }
    menue->setCurrentIndex(0);
}

void waehrungs_rechner::Waehrung_Change()
{
    if (!betrag_[0]->text().isEmpty())
        berechne_waehrung();
}

void waehrungs_rechner::berechne_waehrung()
{
    const auto e = waehrungs_rechnung::berechne_waehrung(betrag_[0]->text(), waehrung_[0]->currentData().toString(),
                                                         waehrung_[1]->currentData().toString());
    // A fault only adds the notice. The result field is overwritten with e.text either way.
    if (!e.fehler_nr.isEmpty())
        meldungen::hinweis(Dienstprogramme::fehler_within_dialog(e.fehler_nr));
    betrag_[1]->setText(e.text);
}

