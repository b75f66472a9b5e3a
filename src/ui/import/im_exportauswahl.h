#pragma once
// The import choice window: a record format and an account, and the start of a bookings
// import. The free format opens the field assignment window; a stored format starts the
// import run through buchungs_import. One instance at a time.
#include "ui/fenster/fenster_schale.h"
#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

class im_exportauswahl : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new one with freshly filled pop-ups, shown.
    static im_exportauswahl* instanz();
    // The import run of a stored format with the account row (the import booking window
    // installs it); without it only the free format can be started.
    static std::function<void(int format_nummer, int konto_zeile)> buchungs_import;
    ~im_exportauswahl() override;

    // --- Controls ---
    QLabel* StaticText1[2] = {};
    QComboBox* Importformate = nullptr;
    QComboBox* konten = nullptr;
    QPushButton* Abbruch = nullptr;
    QPushButton* importieren = nullptr;
    QTimer* Timer1 = nullptr;

    // --- State ---
    bool no_update = false;
    int last_index = 0;
    int grenze_nur_import_formate = 0;

    void Importformate_Open();
    void konten_Open();
    void importieren_Action();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    im_exportauswahl();
    void Importformate_Change();

    int hoerer_ = 0;
    QString gewaehltes_format_;  // the chosen row's catalogue text, kept across a change

private:
    Fenster_schale schale_{this};
};
