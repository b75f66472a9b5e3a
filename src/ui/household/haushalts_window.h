#pragma once
// The main window of the working year: the entry panel's controls, the overview of the
// household sums and account balances, the list of the bookings entered since the last
// save, the window's menus and its timers.
#include "ui/fenster/fenster_schale.h"
#include "core/model/buchungsliste_verbindung.h"
#include "core/model/datums_timer.h"
#include "core/model/eingabe_sitzung.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/program/buchungs_formular.h"
#include "core/program/buchungs_formular_waehrung.h"
#include "core/program/hauptfenster_timer.h"
#include "ui/formular/formular_zustand.h"
#include "core/model/buchungs_zeiger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

class KAVELO_daten;
class Konto_haushaltsdaten;
class index_datum;
class such_ergebnisse;
class waehrungs_betraege;

// The date-check timer as the year data set drives it.
class Fenster_timer final : public Datums_timer {
public:
    explicit Fenster_timer(QTimer* timer) : timer_(timer) {}
    int modus() const override;
    void setze_modus(int modus) override;
    int periode() const override { return timer_->interval(); }
    void setze_periode(int ms) override { timer_->setInterval(ms); }

private:
    QTimer* timer_;
};

class Haushalts_window final : public QMainWindow,
                               public Hauptfenster_verbindung,
                               public Buchungsliste_verbindung,
                               public Datums_pruefung_verbindung,
                               private Hauptfenster_timer::Datums_anzeige,
                               public formular_begleiter::Formular_felder,
                               public formular_begleiter::Auto_felder,
                               public formular_begleiter::Waehrungs_zustand {
public:
    Haushalts_window();
    ~Haushalts_window() override;

    // The open main window, or nullptr.
    static Haushalts_window* instanz();
    // Installs the window as the main window that year data sets create.
    static void als_hauptfenster_einrichten();

    // --- Hauptfenster_verbindung ---
    void setze_speicher(KAVELO_daten* s) override { speicher = s; }
    void posten_ins_fenster(const QString& text) override;
    void alles_loeschen() override;
    void posten_im_fenster_aendern(int art, int nr, bool flag) override;
    void zeigen() override;
    void verbergen() override;
    void schliessen() override;
    void neu_zeichnen() override;
    bool eingabe_offen() const override;
    void eingabe_zuklappen() override;
    void eingabe_dreieck_sichtbar(bool sichtbar) override;
    void eingabe_knopf_aktiv(bool aktiv) override;
    void aendere_haushaltssummen_anzeige(int art, bool neu_berechnen) override;

    // --- Buchungsliste_verbindung ---
    Buchungsfelder buchungs_felder() const override;
    void buchungs_zeile(Zeilenauftrag auftrag, const QStringList& spalten) override;
    void auflistung_aufdatieren_starten() override;
    void buchungsliste_leeren() override { loeschen(); }

    // --- Datums_pruefung_verbindung ---
    Datums_timer& datum_ueberpruefung_timer() { return datums_timer_; }
    Datums_timer& datum_ueberpruefung() override { return datums_timer_; }

    // Overview and booking list
    void neue_zeile(int art, int flag, const QString& name);
    void loeschen();
    void geaenderte_daten_uebernehmen(const buchungs_zeiger& buchung, qint64 nummer);
    void export_(int format);
    void datei_ausgabe(int breite);

    // Timers
    void datum_ueberpruefung_Action();
    void quit_timer_Action();
    void speicher_timer_Action();
    void Auflistung_aufdatieren_Action();

    // Menus
    void Event_EnableMenuItems();
    bool _men_anzeige_art_Action(int index);
    bool _sub_men_export_Action(int index);
    bool _sub_men_speichern_als_Action(int index);

    // Booking list events
    void anzeige_Change();
    void anzeige_DoubleClick();
    void anzeige_ContextualMenuAction(const QString& tag);
    void Buchung_bearbeiten();
    void hole_naechsten_posten(const buchungs_zeiger& buchung);
    void formular_loeschen();

    // Entry panel open/close
    void Eingabe_felder_oeffnen_schliessen(bool offen);

    // Entry panel: choices and storing
    void pop_ups_neu_belegen();
    // After a change of the base data: the pop-ups refilled, the choices kept.
    void basisdaten_neu_belegen();
    // The year choice of the entry panel: this year or the previous one.
    void jahreswahl_belegen();
    void Jahreswahl_Change(int zeile);
    void anderes_jahr(int jahr);
    void neue_untertypen();
    void Eingabe_ok_Action();
    void bearbeitung_Action();
    void bearbeite_eingabe();
    void Loesche_posten_Action();
    void frage_konten_ab();
    void quellkonto_Change(int zeile);
    void Betragseingabe_LostFocus();
    void feste_texte_Change(int zeile);
    void feste_texte_belegen();
    void autodaten_seite(bool an);
    void fehler_anzeige(const zerlegter_datensatz& satz);
    Buchungs_formular::Felder formular_felder() const;

    // Entry panel: further currencies and the companion window
    void Waehrungswahl_Change();
    void waehrung_setzen_Action();
    void checke_zusatzwaehrungsanzeige();
    // melden: a wrong date or amount is reported in a dialog (on leaving the amount field),
    // otherwise it only keeps the rows as they are (while typing and choosing).
    void oeffne_waehrungseingabe_fenster(bool melden = false);
    void checke_waehrungsbetrag_timer_Action();
    void loesche_waherungsbetrag_win_timer_Action();
    // Closes the companion window; sofort drops the reference at once, else 10 ms later.
    void waehrungs_fenster_schliessen(bool sofort);
    // Fills the companion window from a stored booking loaded for change (split mode 0).
    void waehrungs_fenster_laden(const zerlegter_datensatz& satz, const QString& datum);

    // --- Properties ---
    KAVELO_daten* speicher = nullptr;
    int anzeige_art = 0;
    bool update = false;
    bool daten_verfuegbar_flag = false;
    bool f_update = false;
    bool aenderungs_flag = false;
    bool Bearbeitung_in_gange = false;
    bool loesche_flag = false;
    buchungs_zeiger alter_datensatz;
    bool vorjahres_flag = false;
    bool kein_update_flag = false;
    int haushaltstyp_index = 0;
    int aktiendaten_flag = 0;
    int investmentdaten_flag = 0;
    QString waehrung;                          // booking currency code
    bool oeffne_waehrungs_fenster_flag = false;
    int merke_top_pos = 0;
    QPointer<QDialog> fehlerfenster;  // the last error list shown
    int index_editierter_posten = -1;
    int index_fuer_rechner = 0;  // the calculator sign-on of the amount field while the panel is open
    int fenster_nr = 0;
    int such_index = 0;
    such_ergebnisse* suchergebnis = nullptr;
    int y_size = 0;
    std::array<int, 4> x_y{};
    bool eingabe_felder_umschalt_flag = false;
    int anzeige_hoehe = 0;
    int kleine_listen_mehr_ = 0;  // the height the totals and the balance sum took beyond the layout
    int bilanz_breite_ = 0;       // the width the balance sum needs
    bool kleine_listen_geplant_ = false;
    static constexpr int k_ausein_hoehe = 36;
    static constexpr int k_bilanz_hoehe = 27;
    static constexpr int k_bilanz_breite = 224;
    static constexpr int k_rand_rechts = 10;  // right of the account list, in the layout
    static constexpr int k_panel_hoehe = 177;

    // --- Controls (window children) ---
    QWidget* inhalt = nullptr;
    QToolButton* eingabe_oeffnen_schliessen = nullptr;
    QLabel* oeffnen_schliessen_button = nullptr;
    QGroupBox* eingabe_von_haushaltsdaten = nullptr;
    QLabel* text_haushalts_daten = nullptr;
    QLabel* Haushaltsdatum = nullptr;
    QLabel* text_kontostaende = nullptr;
    QLabel* kontodatum = nullptr;
    QTreeWidget* haus_ListBox = nullptr;
    QTreeWidget* konten_ListBox = nullptr;
    QTreeWidget* ausein_listbox = nullptr;
    QTreeWidget* bilanzsumme = nullptr;
    QTreeWidget* anzeige = nullptr;

    // --- Entry panel ---
    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr;
    QComboBox* datum_pop_up = nullptr;
    QComboBox* feste_texte = nullptr;
    QStackedWidget* eingabe_panels = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QComboBox *quellkonto = nullptr, *haushaltstyp = nullptr, *zielkonto = nullptr, *untertyp = nullptr;
    QComboBox* umschaltung_eingabe = nullptr;
    QLabel* StaticText6 = nullptr;
    QComboBox* Jahreswahl = nullptr;
    QPushButton *loesche_formular = nullptr, *Loesche_posten = nullptr, *Eingabe_ok = nullptr;
    // page 0
    QCheckBox* kein_loeschen = nullptr;
    // page 1
    QLabel *txt_letztes_ausfuehrungsdatum = nullptr, *txt_wiederholung_alle = nullptr;
    QLineEdit *letztes_ausfuehrungsdatum = nullptr, *wiederholung_alle = nullptr;
    QComboBox* monat_tag_wahl = nullptr;
    // page 2
    QLabel *StaticText7 = nullptr, *StaticText8 = nullptr;
    // page 3
    QLabel *StaticText10 = nullptr, *StaticText9 = nullptr;
    // page 4: control arrays and headings
    std::array<QCheckBox*, 3> berechnen{};
    std::array<QLineEdit*, 3> Betrag{};
    std::array<QLabel*, 3> Waehrungs_anzeige{};
    QLabel *StaticText11 = nullptr, *StaticText101 = nullptr, *StaticText111 = nullptr, *StaticText1011 = nullptr,
           *StaticText112 = nullptr, *StaticText1111 = nullptr, *StaticText1012 = nullptr, *StaticText1112 = nullptr,
           *StaticText1113 = nullptr;
    // page 5; the one-member arrays keep their own index
    std::map<int, QLabel*> Label10, Label9, Label8, Label7;
    QLineEdit *eingabe_aktien_name = nullptr, *eingabe_isin = nullptr, *eingabe_wkn = nullptr,
              *eingabe_symbol = nullptr, *eingabe_kurs = nullptr;
    QComboBox* waehrungs_pop_up = nullptr;

    // --- Timers ---
    QTimer *datum_ueberpruefung_qt = nullptr, *quit_timer = nullptr, *speicher_timer = nullptr,
           *Auflistung_aufdatieren = nullptr, *bearbeitung = nullptr, *waehrung_setzen = nullptr,
           *checke_waehrungsbetrag_timer = nullptr, *loesche_waherungsbetrag_win_timer = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void CreateControls();
    void buchen_verbinden();
    void waehrungen_verbinden();
    // Clearing the whole form: no further currencies; with waehlen the home currency is chosen.
    void waehrungen_zuruecksetzen(bool waehlen = false);
    // What the row chosen in the item, source or target pop-up gives the form: the posting's
    // currency and, for an account, its share and investment bits. wahl_uebernehmen takes it
    // from all three, for rows chosen by code that raised no change.
    void seite_uebernehmen(const QComboBox* box);
    void wahl_uebernehmen();
    void zusatzfelder_lesen(Buchungs_formular::Felder& f) const;
    void aktivierung_geaendert();
    Buchungs_formular::Waehrungen waehrungen() const;
    void waehrungen_uebernehmen(const Buchungs_formular::Waehrungen& w);
    bool waehrungs_meldung_ = false;  // a date or amount message is being shown
    void waehrungen_abmelden();
    void aenderung_beenden();
    KAVELO_daten* eingabe_daten() const;
    int einnahmen_flag() const;
    void eingabe_controls();
    void seiten_controls();
    void Event_Open();
    void Event_Resized();
    void Event_Moved();
    void listen_einstellungen();
    void kleine_listen_einpassen();
    void anker_anwenden();
    // After the fitting of the texts: the fitted places are the anchors' base.
    void anker_neu_fassen(const std::set<const QWidget*>& eingepasst);
    void platzieren(QWidget* w, QWidget* eltern, int l, int t, int b, int h, const char* anker);

    // Hauptfenster_timer::Datums_anzeige
    void jahreswechsel_warten(bool an) override;
    void arbeitsjahr_uebernehmen(KAVELO_daten& jahr) override;
    void kontodatum_zeigen(const QString& datum) override;

    struct Anker {
        QPointer<QWidget> w;
        QRect basis;       // geometry inside its parent, at the parent's base size
        QSize eltern_basis;
        bool l, t, r, b;
    };
    // The record at a list position of items or accounts, its internal number (0: none), whether
    // it is a living one, and the row of a list that carries an internal number.
    const Konto_haushaltsdaten* satz_an(int art, int nr) const;
    int interne_nummer(int art, int nr) const;
    bool lebt(int art, int nr) const;
    static QTreeWidgetItem* zeile_mit_nummer(QTreeWidget* liste, int nummer);
    std::vector<Anker> anker_;
    Fenster_timer datums_timer_;
    Hauptfenster_timer::Speicher_countdown countdown_;
    Hauptfenster_timer::Auflistungs_aufdatierung aufdatierung_;
    bool in_aufbau_ = true;
    bool betrag_return_ = false;    // the amount field's editing ends by Return
    bool return_gemeldet_ = false;  // Return in the amount field reported a fault: no storing
    Dienstprogramme::Eingabe_sitzung panel_sitzung_;  // booking entry open while the panel is

private:
    Fenster_schale schale_{this};
};
