#pragma once
// The household item editor: the items of the working year in a list, one item in a form.
// Every take-over, move and deletion changes the working year as it is at that moment; a change
// of working year refills the list from the new one. One instance at a time.
#include "ui/fenster/fenster_schale.h"
#include "core/model/eingabe_sitzung.h"
#include "core/model/haushaltsposten_formular.h"

#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

#include <array>
#include <functional>

class KAVELO_daten;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// A list whose rows the user reorders by dragging. A dropped row moves only after its owner
// has moved the data, and only to the row the owner names.
class Zeilen_zieh_liste : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    // Asked with the dragged row and the drop row: the owner moves its data and answers the row
    // the dragged row belongs at now, or -1 to leave the rows as they are (nothing moved, or the
    // owner built them anew). Without an owner no row moves.
    using Verschieben = std::function<int(int alt, int neu)>;
    void frage_vor_dem_verschieben(Verschieben frage) { frage_ = std::move(frage); }
    // Public so that a test can hand it the drop a drag of the window system would bring.
    void dropEvent(QDropEvent* e) override;

private:
    Verschieben frage_;
};

class Haushaltsposteneingabe : public QWidget {
    Q_OBJECT
public:
    // The open editor, or a new one (its list built). Not shown.
    static Haushaltsposteneingabe* instanz();
    static bool offen();
    ~Haushaltsposteneingabe() override;

    // --- Controls ---
    QGroupBox* P = nullptr;
    QGroupBox* unterposten = nullptr;
    std::array<QLineEdit*, 6> unter_posten{};
    QLineEdit* Name = nullptr;
    QLineEdit* Anzeigeposition = nullptr;
    QPushButton* eingabe_ok = nullptr;
    QPushButton* keine_uebernahme = nullptr;
    QPushButton* posten_loeschen = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLineEdit* posten_nummer = nullptr;
    QLabel* StaticText6 = nullptr;
    QComboBox* haushaltsposten_art = nullptr;
    QLineEdit* gefahrene_strecke = nullptr;
    QComboBox* Streckenwahl = nullptr;
    QLabel* StaticText7 = nullptr;
    QPushButton* eingabeende = nullptr;
    QTimer* checke_auf_auto = nullptr;
    Zeilen_zieh_liste* haushaltsposten = nullptr;
    QTimer* drag_timer = nullptr;

    // --- State ---
    int index_zeiger = 0;
    int posten_anzahl = 0;
    bool Drag_flag = false;
    const Haushaltsposten_formular& formular() const { return form_; }

    // --- Methods ---
    void loesche_daten();
    void initialisiere_posteneingabe();
    void belege_mit_neuen_daten();
    // True when the form was taken over or there was nothing to take over.
    bool uebernehme_item();
    QString checke_auf_up_benzin();
    void up_posten_texte_belegen();

    // --- Handlers ---
    // The row the dragged item belongs at now, or -1 when nothing moved.
    int haushaltsposten_DragReorderRows(int neu);
    // With Shift held the odometer text is converted into the chosen unit.
    void Streckenwahl_Change(int zeile, bool umschalt);
    bool Anzeigeposition_KeyDown(const QString& taste);
    void Anzeigeposition_LostFocus();
    void eingabeende_Action();
    void posten_loeschen_Action();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    Haushaltsposteneingabe();
    void erstelle_controls();
    void Event_Open();
    Haushaltsposten_eingaben eingaben() const;
    void zeige_text(const QString& text);
    void zeige_fehler(const QString& fehler_nr);
    void Name_TextChange();
    void haushaltsposten_art_Change();
    void haushaltsposten_Change();
    void unter_posten_TextChange();
    void checke_auf_auto_Action();
    // The year every action works on: the working year as it is now.
    static KAVELO_daten* speicher();
    // Something typed into the form that no take-over has written.
    bool eingaben_offen() const;
    void arbeitsjahr_gewechselt();

    Haushaltsposten_formular form_;
    int streck_zeile_ = 0;       // row of the unit pop-up before the latest choice
    bool art_zuruecksetzen_ = false;
    bool geschlossen_ = false;
    int jahreswechsel_nr_ = 0;
    bool geaendert_ = false;  // an item was taken over, moved or deleted
    Dienstprogramme::Eingabe_sitzung sitzung_;  // booking input locked while open

private:
    Fenster_schale schale_{this};
};
