#pragma once
// A listing window: the selection of mode, year, kind, item, period and currency, the run,
// the result list with its contextual menu, the text output and the search window.
#include "ui/fenster/fenster_schale.h"
#include "core/listings/auflistung.h"
#include "core/model/fensterbearbeitung.h"
#include "ui/household/haushalts_eingabe.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>

#include <array>

class KAVELO_daten;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableView;
class QLabel;
class QToolButton;
class QTreeWidget;
class Such_fenster;

// The rows of a listing as a table model.
class Auflistungs_modell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Auflistungs_modell(const Auflistungen::Auflistungs_tabelle& t, QObject* eltern = nullptr)
        : QAbstractTableModel(eltern), t_(t) {}
    int rowCount(const QModelIndex& = QModelIndex()) const override { return t_.zeilen(); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return t_.spalten(); }
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int spalte, Qt::Orientation o, int rolle) const override;
    void neu() { beginResetModel(); endResetModel(); }

private:
    const Auflistungen::Auflistungs_tabelle& t_;
};

class Auflistung : public QWidget, public Fensterbearbeitung::Auflistungs_fenster, public Auflistungs_empfaenger {
    Q_OBJECT
public:
    // haus_modus: the mode the window opens in.
    explicit Auflistung(bool haus_modus);
    ~Auflistung() override;

    // The registry's listing factory.
    static void fabrik_einrichten();
    // A new window that lists the household item sums of a fixed-cost copy, which it keeps;
    // the selection area stays closed and no stored year is bound.
    static void fixe_kosten_auflisten(std::unique_ptr<KAVELO_daten> kopie);

    // Auflistungs_fenster
    int nummer() const override { return nummer_; }
    void setze_nummer(int n) override { nummer_ = n; }
    int gewaehltes_jahr() const override { return gewaehltes_jahr_; }
    int typ_der_auflistung() const override { return lauf.typ_der_auflistung; }
    void mache_auflistung() override;
    void zeigen() override { show(); raise(); }
    bool beschaeftigt() const override { return lauf.kein_schliessen_flag(); }

    void auflistung_ausfuehren();
    void lade_anderes_jahr(const QString& jahr);
    QString suche(const Auflistungen::Such_eingabe& e);
    void zeige_such_fenster();
    void schliesse_such_fenster();
    void loeschen(int zeile);
    // "Editieren": the booking of a row into a booking entry window (row below 0: nothing).
    void buchung_bearbeiten(int zeile);
    // Auflistungs_empfaenger: the entry window changed (neu) or deleted (none) the booking.
    void geaenderte_daten_uebernehmen(const buchungs_zeiger& neu, qint64 nummer) override;
    // The shared menu items while this window is in front: the export submenu in the form
    // of the listing shown (record formats or the one sums export), save, print, search.
    void Event_EnableMenuItems();
    // Entry i of the export submenu: a sums table tab-separated, bookings in record format i
    // (0: the window of an own format).
    void exportieren(int eintrag);
    // Text output of the list (75 or 132 characters), under the window's title.
    void speichern_als(int breite);
    // "Drucken": the booking list, or the sums or car-cost table, through the printer dialog.
    void drucken();

    Auflistungen::Auflistungs_lauf lauf;

    QRadioButton* haus_list;
    QRadioButton* konto_list;
    QTreeWidget* Auflistungsart;
    QTreeWidget* auflistungstyp;
    QRadioButton* gesamtes_jahr;
    QRadioButton* fuer_monat;
    QRadioButton* von_bis;
    std::array<QComboBox*, 3> auflistungsjahr{};
    QComboBox* monat;
    QLineEdit* von;
    QLineEdit* bis;
    QComboBox* waehrungs_anzeige;
    QPushButton* auflistung_ausfuehren_button;
    QPushButton* abbruch;
    QTableView* anzeige;
    QScrollBar* ScrollBar2;  // the value columns of a sums table; name and currency stay
    QToolButton* DisclosureTriangle1;  // folds the selection area away and back
    QLabel* auflistungstext = nullptr; // "Auflistung" beside the triangle
    QWidget* auswahl_bereich;
    Such_fenster* such_fenster;
    QPointer<Haushalts_eingabe> buchungseingabe_fenster;  // the entry window this listing opened last

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void initialisiere(bool haus_modus);
    void art_gewaehlt();
    void posten_fuellen(const std::vector<Auflistungen::Auswahl_zeile>& zeilen, bool mit_unterposten);
    void jahre_fuellen(QComboBox* c, int niedrigstes, bool behalten);
    void posten_jahre();
    void kontextmenue(const QPoint& p);
    void zeigen_tabelle(const QString& fehler);
    void spalten_breiten();
    void summen_position();
    void auswahl_geaendert();
    KAVELO_daten* speicher() const;
    Auflistungen::Zeitraum_wahl zeitraum_wahl() const;

    Auflistungs_modell* modell_;
    int nummer_ = -1;
    int stufe_ = 0; // the step below and right of the centre at which it opened
    int gewaehltes_jahr_ = 0;
    int jahr_ = 0;
    int slot_ = Fensterbearbeitung::k_kein_fenster;
    bool such_fenster_flag_ = false;
    bool update_flag_ = false;  // the list is being refilled: its selection changes reach no detail

private:
    Fenster_schale schale_{this};
};
