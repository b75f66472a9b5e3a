#pragma once
// The search window of a listing window: text and amount, their link, and the search over
// the listing's period. Hiding keeps what was typed.
#include "ui/fenster/fenster_schale.h"
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Auflistung;

class Such_fenster : public QWidget {
    Q_OBJECT
public:
    explicit Such_fenster(Auflistung* fenster);

    QCheckBox* suche_nach_text;
    QCheckBox* suche_nach_betrag;
    QLineEdit* text;
    QLineEdit* betrag;
    QRadioButton* und;
    QRadioButton* oder;
    QPushButton* suchen;
    QPushButton* Abbruch;
    QPushButton* schliessen;

    void suche_ausfuehren();
    // Shown and in front with the keys in its first search field: the text field, or the amount
    // field, whichever takes input; with neither ticked the box "Suche nach Text", whose tick
    // puts the cursor into its field, as does a character typed there.
    void zeigen_mit_fokus();

protected:
    void closeEvent(QCloseEvent* e) override;
    // A character typed on an unticked search box ticks it and goes into its field.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void freigaben();
    Auflistung* fenster_;

private:
    Fenster_schale schale_{this};
};
