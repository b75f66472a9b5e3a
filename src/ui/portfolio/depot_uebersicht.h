#pragma once
// The portfolio overview: one window with the holdings of a depot and their stop and sell
// prices, the purchase and sale form with the depot's bookings of a year, and the depot's
// watch list. Works on the live data of the working year as it is at each action, and follows
// a change of working year; one instance at a time.
#include "ui/fenster/fenster_schale.h"
#include "core/finance/depot_kauf.h"
#include "core/finance/kurs_meldung.h"
#include "core/model/index_datum.h"
#include "core/model/zerlegter_datensatz.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <vector>

class KAVELO_daten;
class Konto_haushaltsdaten;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class such_ergebnisse;

class depot_uebersicht : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new one; none when the working year has no depot (the message
    // was shown).
    static depot_uebersicht* instanz();
    ~depot_uebersicht() override;

    // --- Controls ---
    QTabWidget* tabpanel1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    std::array<QLineEdit*, 2> infos{};          // 0 sell price, 1 stop price
    std::array<QComboBox*, 4> waehrungseingabe{}; // 0 window, 1 sell, 2 stop, 3 price
    QPushButton* uebernehme_zusatzdaten = nullptr;
    QPushButton* kaufen_verkaufen = nullptr;
    std::map<int, QLabel*> StaticText1;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    std::array<QLineEdit*, 3> eingabe{};        // date, text, price
    QRadioButton* kauf = nullptr;
    QRadioButton* verkauf = nullptr;
    QComboBox* Jahreswahl = nullptr;
    QLabel* StaticText2 = nullptr;
    QRadioButton* Einbuchung = nullptr;
    QPushButton* loeschen = nullptr;
    QPushButton* formular_loeschen = nullptr;
    QPushButton* kaufen = nullptr;
    QPushButton* kurse_korrigieren = nullptr;
    QGroupBox* konto_haushalts_daten = nullptr;
    QComboBox* verrechnungskonto = nullptr;
    QComboBox* haushaltsposten = nullptr;
    QComboBox* untertyp = nullptr;
    QTreeWidget* anzeige_buchungen = nullptr;
    QLineEdit* eingabe_watchlist = nullptr;
    QPushButton* watch_list_loeschen = nullptr;
    QPushButton* watchlist_formular_loeschen = nullptr;
    QPushButton* watchlist_kaufen = nullptr;
    QPushButton* watchlist_uebernehmen = nullptr;
    QTreeWidget* anzeige_watchlist = nullptr;
    QTreeWidget* anzeige = nullptr;
    QComboBox* Depotauswahl = nullptr;
    QPushButton* ende_der_bearbeitung = nullptr;
    QTimer* set_buchungs_focus = nullptr;

    // --- Properties ---
    int gewaehltes_depot = 0;
    std::vector<Konto_haushaltsdaten*> depot_konten;  // of the working year; refilled at its change
    zerlegter_datensatz neue_daten;
    buchungs_zeiger neuer_datensatz;
    int gewaehlte_interne_kto_nr = 0;
    such_ergebnisse* suchergebnis = nullptr;
    int such_index = -1;
    int gewaehltes_suchergebnis = -1;
    std::array<QString, 3> posten_waehrungen;
    QString waehrung;
    QPointer<waehrungs_betraege> waehrungs_betrag_fenster;
    bool fenster_update = false;
    double z_ausgabe_aufschlag = 0.0;
    bool ausgabe_betrag_flag = false;
    bool fenster_deaktiv = false;

    // --- Operations ---
    void kaufeingabe_loeschen();
    void initialisiere_formular();
    void bearbeite_kauf();
    void neue_aktien_daten();
    void zusatz_eingaben_loeschen();
    void watchlist_eingaben_belegen();
    void zusatz_eingaben_belegen(int zeile);
    void kauf_eingaben_belegen(int zeile);
    void watchlist_belegen();
    void depot_anzeige_belegen();
    // New prices: price, value and change of the rows shown; rows, choice and form stay.
    void depot_anzeige_kurse_folgen();
    void watchlist_eingaben_loeschen();
    int sortiere_ein(const buchungs_zeiger& buchung);
    void buchungs_daten_holen();
    void stelle_buchungen_dar();
    int suche_depot_aktie(int aktien_nr, int depot_nr) const;
    void checke_zusatzwaehrungsanzeige();
    void untertypen_belegen();
    void watchlist_eingaben_uebernehmen();
    void aktien_pop_up_belegen();
    void fehler_anzeige(const zerlegter_datensatz& satz);
    void bearbeite_einbuchung();

    // The held booking and the watch-list companion, for the tests and the menus.
    const buchungs_zeiger& gehaltene_buchung() const { return alter_datensatz; }
    waehrungs_betraege* watchlist_begleiter() const { return watch_list_aktien_datenfenster; }
    int zweite_waehrungen() const { return zweites_waehrungsflag; }
    bool zeigt_vorjahr() const { return vorjahres_flag; }

    // Event handlers.
    void tabpanel1_Change(int seite);
    void waehrungseingabe_Change(int index);
    void uebernehme_zusatzdaten_Action();
    void kaufen_verkaufen_Action();
    void Jahreswahl_Change();
    void loeschen_Action();
    void formular_loeschen_Action();
    void kaufen_Action();
    void kurse_korrigieren_Action();
    void verrechnungskonto_Change();
    void haushaltsposten_Change();
    void anzeige_buchungen_Change();
    void watch_list_loeschen_Action();
    void watchlist_formular_loeschen_Action();
    void watchlist_kaufen_Action();
    void anzeige_Change();
    void anzeige_DoubleClick();
    void Depotauswahl_Change();

protected:
    int m_eingabe_jahr = 0;
    bool vorjahres_flag = false;
    buchungs_zeiger alter_datensatz;
    int zweites_waehrungsflag = 0;
    int gewaehltes_zielkonto_nr = 0;
    int watchlist_zeiger = -1;
    QPointer<waehrungs_betraege> watch_list_aktien_datenfenster;
    bool investment_kto_flag = false;

    void anderes_jahr(int jahr);
    void pop_ups_neu_belegen();

    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The chosen row of a list, -1 for none.
    static int gewaehlte_zeile(const QTreeWidget* liste);
    depot_uebersicht();
    void erstelle_controls();
    void erstelle_seite_bestand(QWidget* seite);
    void erstelle_seite_buchungen(QWidget* seite);
    void erstelle_seite_watchlist(QWidget* seite);
    void Event_Open();
    Konto_haushaltsdaten* depot() const;
    // The working year now; every action asks it.
    static KAVELO_daten& arbeitsjahr();
    KAVELO_daten& depotjahr() const;
    // The depots of the working year, in the pop-up too.
    void depots_belegen();
    // A change of working year: the window shows the new year's depots, holdings, watch list and
    // pop-ups, the chosen depot and rows and the typed input kept. The year listed stays while it
    // is the working year or the one before it, and with it a booking held in the form; a booking
    // of a year no longer listed is let go, the form emptied, and a notice says so.
    void arbeitsjahr_gewechselt();
    // The purchase companion, made and filled for the depot when there is none.
    waehrungs_betraege* kaufbegleiter();
    void begleiter_modus(bool betraege);
    void buchung_freigeben();
    void fehler_zeigen(const QString& nr);
    void art_gewaehlt();

    static QPointer<depot_uebersicht> instanz_;
    bool geschlossen_ = false;
    QString gewaehlter_schluessel_ = QStringLiteral("-1");
    QSize basis_groesse_;
    int jahreswechsel_nr_ = 0;
    fenster_layout::Anker_liste anker_;
    kurs_meldung::Empfang neue_kurse_{[this] { depot_anzeige_kurse_folgen(); }};

private:
    Fenster_schale schale_{this};
};
