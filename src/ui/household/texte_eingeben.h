#pragma once
// The predefined booking texts editor: a working copy of the program-wide list, written back
// on "Eingabeende" together with the opener's pop-up. One instance at a time.
#include "ui/fenster/fenster_schale.h"
#include "core/model/vordefinierte_texte.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class KAVELO_daten;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Zeilen_zieh_liste;

class texte_eingeben : public QDialog {
    Q_OBJECT
public:
    // The open editor, or a new one. Not shown.
    static texte_eingeben* instanz();
    // The open editor shown on jahr; "Eingabeende" refills the opener's pop-up.
    static void oeffnen(KAVELO_daten& jahr, QComboBox* popup);
    ~texte_eingeben() override;

    // --- Controls ---
    Zeilen_zieh_liste* anzeige = nullptr;
    QLineEdit* textfeld = nullptr;
    QPushButton* Abbruch = nullptr;
    QPushButton* loeschen = nullptr;
    QPushButton* uebernehmen = nullptr;
    QPushButton* eingabe_ende = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    QComboBox* quellkonto = nullptr;
    QComboBox* haushaltstyp = nullptr;
    QComboBox* untertyp = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* zielkonto = nullptr;
    QLabel* StaticText5 = nullptr;

    // --- State ---
    int text_index = -1;
    QPointer<QComboBox> pop_up;   // the opener's predefined-text pop-up
    KAVELO_daten* speicher = nullptr;
    std::vector<int> untertypen_nr{2, 3};
    int untertyp_index = 0;
    const Vordefinierte_texte_kopie& zwischen_speicher() const { return kopie_; }

    // --- Methods ---
    void pop_ups_neu_belegen();
    void neue_untertypen(int position);

    void anzeige_Change();
    void uebernehmen_Action();
    void loeschen_Action();
    void up_Action();
    void down_Action();
    void eingabe_ende_Action();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    texte_eingeben();
    void erstelle_controls();
    void Event_Open();
    void liste_fuellen();
    void waehle_zeile(int zeile);
    static void belege(QComboBox* popup, const std::vector<Popup_zeile>& zeilen);

    Vordefinierte_texte_kopie kopie_;

private:
    Fenster_schale schale_{this};
};
