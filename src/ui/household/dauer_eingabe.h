#pragma once
// The standing-order entry window: new standing orders of the working year (the shared
// instance, opened from the menu), or the change or delete of one listed standing order (an
// instance of the listing's own). The form's rules are the entry-form model's and the
// standing-order form's (Dauer_formular); this window shows them on list boxes.
#include "core/model/eingabe_sitzung.h"
#include "core/program/buchungs_formular.h"
#include "ui/app/fenster_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <array>
#include <memory>

class KAVELO_daten;
class index_datum;
class QDialog;

// The standing-order listing that opened a change window; told when it closes.
class Dauer_empfaenger {
public:
    virtual ~Dauer_empfaenger() = default;
    virtual void dauer_eingabe_geschlossen(bool geaendert) = 0;
};

class dauer_eingabe final : public QWidget {
public:
    // A new window, not the shared instance (the listing road makes these).
    dauer_eingabe();
    ~dauer_eingabe() override;

    // The shared instance for entry mode; created when none is open.
    static dauer_eingabe* instanz();
    // The shared instance while it is open, else nullptr.
    static dauer_eingabe* offene_instanz();

    // The menu road: entry into the working year; an open entry window comes to the front.
    static void menue_dauereingabe();
    // The listing road: a window of the listing's own loads the order at that place of the
    // working year's standing orders for change. False (nothing opened) while an entry
    // window is open, or when the order cannot be loaded.
    static bool auftrag_bearbeiten(QPointer<dauer_eingabe>& kept, KAVELO_daten& speicher, int zeiger,
                                   Dauer_empfaenger* auflistung, QObject* auflistung_objekt);

    // --- Form ---
    void formular_initialisieren();
    void formular_loeschen();
    bool hole_naechsten_posten();
    void pop_ups_neu_belegen();
    // After a change of the base data: the pop-ups refilled, the choices kept.
    void basisdaten_neu_belegen();
    void neue_untertypen();
    Buchungs_formular::Felder formular_felder() const;

    // --- Events of the controls ---
    void Quellkonto_Change();
    void Haushaltstyp_Change();
    void Untertyp_Change();
    void feste_texte_Change(int zeile);
    void Gutschrift_Action(bool an);
    void Waehrungswahl_Change();
    void Eingabe_ok_Action();
    void frage_konten_ab();
    void bearbeitung_Action();
    void Loeschen_Action();
    void EingabeEnde_Action();
    void waehrung_setzen_Action();
    void fehler_anzeige(const QStringList& fehler, const QString& text = QString());

    // Selects a row (-1 none); the list's handler runs as for the user's choice.
    static void waehlen(QTreeWidget* liste, int zeile);

    // --- Properties ---
    bool loesche_flag = false;
    int haushaltstyp_index = 0;
    QString waehrung;
    KAVELO_daten* speicher = nullptr;
    bool aenderungs_flag = false;
    int zeiger_auf_naechsten_posten = 0;
    std::shared_ptr<index_datum> alter_datensatz;
    int zins_flag = 0;
    bool main_flag = false;
    bool vorjahres_flag = false;
    bool kein_update_flag = false;
    Dauer_empfaenger* zielfenster = nullptr;
    QPointer<QObject> zielfenster_objekt;  // keeps zielfenster valid
    std::array<int, 4> x_y{};
    bool shift_key_flag = false;
    int index_fuer_rechner = 0;
    QPointer<QDialog> fehlerfenster;  // the error list while it shows

    // --- Controls ---
    QGroupBox *Eingaben_fuer_dauerauftraege = nullptr, *buchungs_daten1 = nullptr, *GroupBox2 = nullptr;
    QLabel* txt_wiederholung_alle = nullptr;
    QLineEdit *Datumeingabe = nullptr, *Texteingabe = nullptr, *Betragseingabe = nullptr, *Belegnr = nullptr;
    QComboBox* Waehrungswahl = nullptr;
    QCheckBox *kein_loeschen = nullptr, *Gutschrift = nullptr, *Zinsbuchung = nullptr;
    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr, *StaticText7 = nullptr,
           *StaticText8 = nullptr, *StaticText4 = nullptr, *txt_letztes_ausfuehrungsdatum = nullptr;
    QComboBox *feste_texte = nullptr, *datum_popup = nullptr, *steuer_pop_up = nullptr;
    QTreeWidget *Quellkonto = nullptr, *Zielkonto = nullptr, *Haushaltstyp = nullptr, *Untertyp = nullptr;
    QLineEdit *letztes_ausfuehrungsdatum = nullptr, *wiederholung_alle = nullptr;
    QComboBox *monat_tag_wahl = nullptr, *Exportauswahl = nullptr;
    QPushButton *Eingabe_ok = nullptr, *EingabeEnde = nullptr, *Loeschen = nullptr;
    QTimer *bearbeitung = nullptr, *waehrung_setzen = nullptr;

protected:
    void bearbeite_eingabe();
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void CreateControls();
    void controls_verbinden();
    void Event_Open();
    void Event_Close();
    KAVELO_daten& eingabejahr() const;
    int einnahmen_flag() const;
    void aenderung_beenden();

    fenster_layout::Anker_liste anker_;
    Dienstprogramme::Eingabe_sitzung sitzung_;
    bool geschlossen_ = false;
    bool geaendert_ = false;
};
