#pragma once
// The format editor: defines, changes and deletes the record formats of the catalogue and
// gives an export its format. The column list and the field list exchange rows by buttons
// and by dragging; a list takes drops only from the other one (the column list also from
// itself, to reorder). One instance at a time.
#include "ui/fenster/fenster_schale.h"
#include "ui/fenster/fenster_layout.h"

#include <QPointer>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A one-column list box that starts row drags and takes drops from the lists it names.
class Format_liste : public QTreeWidget {
public:
    explicit Format_liste(QWidget* eltern);
    std::vector<QPointer<QWidget>> quellen;  // where drops may come from
    // A drop from quelle before row zeile (-1: below the last row).
    std::function<void(QWidget* quelle, int zeile)> abgelegt;
    QStringList zeilen() const;
    void zeilen_setzen(const QStringList& texte, int auswahl = -1);
    int gewaehlte_zeile() const;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool nimmt(const QDropEvent* e) const;
};

class neues_importformat : public QWidget {
    Q_OBJECT
public:
    // The open editor, or a new one (built and opened), shown.
    static neues_importformat* instanz();
    ~neues_importformat() override;

    // --- Controls ---
    QComboBox* import_format = nullptr;
    Format_liste* importformat = nullptr;
    Format_liste* importdaten = nullptr;
    std::array<QLabel*, 7> StaticText1{};
    QCheckBox* merken = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* abbruch = nullptr;
    QPushButton* importieren = nullptr;
    QPushButton* uebernehmen = nullptr;
    std::array<QComboBox*, 2> trenner{};
    QPushButton* loeschen = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    QPushButton* links = nullptr;
    QPushButton* rechts = nullptr;
    QComboBox* computer_auswahl = nullptr;
    QComboBox* Import_felder_auswahl = nullptr;
    QCheckBox* Alle_felder = nullptr;
    QComboBox* Datums_wahl = nullptr;
    QComboBox* Datums_trenner_wahl1 = nullptr;

    // --- State ---
    bool uebernahme_flag = false;
    int import_format_art = 0;
    QString import_format_name;
    int gewaehltes_konto = 0;   // -1 export, 0 and above import account row, else only close
    QString computer;
    bool loesch_flag = false;
    int such_index = 0;
    bool kein_update_flag = true;
    QStringList import_beschreibung_zw;
    bool geaendert_flag = false;
    QString gew_datums_format;
    QString gew_datum_trenner;

    // --- Methods ---
    void belege_importformat();
    void belege_importdaten();
    bool uebernehme_importformat(bool merken_wert);
    void import_format_belegen();
    void initialisiere_formular();
    void belege_neues_datumsformat();

    void links_Action();
    void rechts_Action();
    void up_Action();
    void down_Action();
    void merken_Action();
    void abbruch_Action();
    void importieren_Action();
    void uebernehmen_Action();
    void loeschen_Action();
    // The moves of the drop handlers: a field dropped on the column list, a column dropped on
    // the field list, a column dragged to position nach of the column list.
    void feld_ablegen();
    void spalte_zurueck();
    void spalte_verschieben(int von, int nach);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    neues_importformat();
    void erstelle_controls();
    void Event_Open();
    void import_format_Change();
    void importformat_Change();
    void importdaten_Change();
    void spalten_setzen(const QStringList& spalten, int auswahl = -1);
    void katalog_geaendert();

    // This window's catalogue changes, undone in reverse by "Abbruch".
    struct Aenderung {
        enum Art { Angehaengt, Ersetzt, Entfernt, Frei } art;
        int index;
        QString alt;
        QString neu;
    };
    std::vector<Aenderung> aenderungen_;
    fenster_layout::Anker_liste anker_;

private:
    Fenster_schale schale_{this};
};
