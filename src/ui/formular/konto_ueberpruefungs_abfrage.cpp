/*
 * Asks the user to confirm or change the two accounts of an entry before it is stored. The opener
 * creates the dialog, sets uebernehmen and fills the lists with belegen; weiter_Action then checks
 * the rows, passes them to uebernehmen and closes. Both sides exchange row numbers, not account
 * numbers, so the opener's lists must have the same rows as these.
 */
#include "ui/formular/konto_ueberpruefungs_abfrage.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/program/buchungs_formular.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/fenster/tab_folge.h"

namespace KD = Konstanten_definitionen;

Konto_ueberpruefungs_abfrage::Konto_ueberpruefungs_abfrage(QWidget* eingabe_fenster)
    : QDialog(eingabe_fenster, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), eingabe(eingabe_fenster)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(Haushalts_eingabe_texte::k_txt_titel_konten_richtig());
    setFixedSize(347, 140);
    CreateControls();
}

void Konto_ueberpruefungs_abfrage::CreateControls()
{
    using fenster_layout::control;
    const QPoint o(0, 0);
    texte_[0] = control<QLabel>(this, o, 46, 14, 258, 25, 12);
    QFont fett = texte_[0]->font();
    fett.setBold(true);
    texte_[0]->setFont(fett);
    texte_[0]->setText(Haushalts_eingabe_texte::k_txt_konten_richtig());
    konten_[0] = control<QComboBox>(this, o, 25, 70, 123, 20, 12);
    konten_[1] = control<QComboBox>(this, o, 191, 70, 113, 20, 12);
    texte_[1] = control<QLabel>(this, o, 25, 45, 100, 20, 12);
    texte_[1]->setText(KD::k_txt_quellkonto());
    texte_[2] = control<QLabel>(this, o, 191, 45, 100, 20, 12);
    texte_[2]->setText(KD::k_txt_zielkonto());
    for (QLabel* l : texte_)
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    weiter_ = control<QPushButton>(this, o, 144, 102, 69, 20, 12);
    weiter_->setText(allgemeine_text_definitionen::k_txt_weiter());
    weiter_->setDefault(true);
    weiter_->setAutoDefault(true);
    connect(weiter_, &QPushButton::clicked, this, [this] { weiter_Action(); });
    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    setTabOrder(konten_[0], konten_[1]);
    setTabOrder(konten_[1], weiter_);
}

void Konto_ueberpruefungs_abfrage::belegen(KAVELO_daten& jahr, int quelle, int ziel)
{
    for (int i = 0; i < 2; ++i) {
        QComboBox* box = konten_[static_cast<std::size_t>(i)];
        // Clearing first lets belegen be called again without doubling the rows.
        box->clear();
        for (const auto& z : Buchungs_formular::konten_pop_up(jahr, i == 1).zeilen)
            box->addItem(z.text, z.tag.toInt());
    }
    // A QComboBox selects its first row by itself when filled, so a row beyond the end is turned
    // into -1: row 5 in a list of 4 leaves nothing selected.
    konten_[0]->setCurrentIndex(quelle < konten_[0]->count() ? quelle : -1);
    konten_[1]->setCurrentIndex(ziel < konten_[1]->count() ? ziel : -1);
}

void Konto_ueberpruefungs_abfrage::weiter_Action()
{
    const int s = konten_[0]->currentIndex();
    const int t = konten_[1]->currentIndex();
    // The target list has one extra row at the top, so the same account sits one row lower there:
    // source row 2 and target row 3 are equal accounts, and the dialog stays open.
    if (s == t - 1) {
        meldungen::hinweis(Dienstprogramme::fehler_within_dialog(KD::fehler_nr_gleiche_konten()));
        return;
    }
    // eingabe turns null when the opener is destroyed; then nothing is handed back and the dialog
    // just closes.
    if (eingabe && uebernehmen)
        uebernehmen(s, t);
    close();
}
