#pragma once
// The two error list windows: gesamt_fehleranzeige, a sheet on the reporting window, and
// gesamt_fehleranzeige_win, a free movable modal window used while the reporting window has
// its companion window for second-currency and share data open.
#include "ui/fenster/fenster_schale.h"
#include "ui/fenster/textbereich.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

class Fehleranzeige_basis : public QDialog {
public:
    Textbereich* anzeige = nullptr;
    QPushButton* PushButton1 = nullptr;
    QLabel* anzeige_text = nullptr;
    QLabel* unbekannte_aktie = nullptr;
    QLabel* Canvas1 = nullptr;

    // The text of the area; lines end with CR as the program writes them.
    void setze_text(const QString& text);
    QString text() const;
    // A new height of the text area; it keeps growing and shrinking with the window.
    void anzeige_hoehe_setzen(int hoehe);

protected:
    struct Masse {
        QSize groesse;
        QRect anzeige, knopf, anzeige_text, unbekannte_aktie, canvas;
        bool fett;
    };
    Fehleranzeige_basis(QWidget* eltern, const Masse& m);
    void resizeEvent(QResizeEvent* e) override;

private:
    void PushButton1_Action();
    QString text_;

private:
    Fenster_schale schale_{this};
};

class gesamt_fehleranzeige : public Fehleranzeige_basis {
public:
    explicit gesamt_fehleranzeige(QWidget* melder);
};

class gesamt_fehleranzeige_win : public Fehleranzeige_basis {
public:
    explicit gesamt_fehleranzeige_win(QWidget* melder);
};

namespace fehleranzeige {

// Report of a booking window: the error list of a split record. With the companion window
// open a free window 20 pixels right of and below the reporting window, else a sheet whose
// text area covers the room of the two legend lines. Returns at once; the window is shown.
Fehleranzeige_basis* buchungsfehler_zeigen(QWidget* melder, const QStringList& fehler, bool begleitfenster_offen);
// Report of the share and price entry: the errors of a price import with both legend lines.
gesamt_fehleranzeige* importfehler_zeigen(QWidget* melder, const QStringList& fehler);

} // namespace fehleranzeige
