#pragma once
// The window that lists the holdings whose stop, sell or watch price today's price has
// reached. It only informs; one instance at a time, filled once when it opens.
#include "ui/fenster/fenster_schale.h"
#include "core/base/texte.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

class anzeige_aktien_kurs_ueberschritten : public QWidget {
    Q_OBJECT
public:
    KAVELO_TEXT(anzeige_aktien_kurs_ueberschritten, k_txt_title_anzeige_gefundenes_depotereignis,
                "KAVELO: Anzeige gefundener Depotereignisse")

    // The open window (brought to the front with its rows), or a new one filled from the
    // price-event rows of the last check.
    static anzeige_aktien_kurs_ueberschritten* instanz();

    QPushButton* schliessen = nullptr;
    QTreeWidget* anzeige = nullptr;
    QWidget* Canvas1 = nullptr;
    QLabel* StaticText1 = nullptr;

    void stelle_ereignisse_dar();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    anzeige_aktien_kurs_ueberschritten();
    static QPointer<anzeige_aktien_kurs_ueberschritten> instanz_;

private:
    Fenster_schale schale_{this};
};
