#pragma once
// The standing-order entry window: new standing orders of the working year (the shared
// instance, opened from the menu), or the change or delete of one listed standing order (an
// instance of the listing's own). The form's rules are the entry-form model's and the
// standing-order form's (Dauer_formular); this window shows them on list boxes.
#include "core/model/eingabe_sitzung.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/program/buchungs_formular.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/formular/formular_fenster.h"
#include "ui/formular/formular_zustand.h"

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
#include <optional>

class KAVELO_daten;
class index_datum;
class QDialog;

// The standing-order listing that opened a change window; told when it closes.
class Dauer_empfaenger {
public:
    virtual ~Dauer_empfaenger() = default;
    virtual void dauer_eingabe_geschlossen(bool geaendert) = 0;
};

class dauer_eingabe final : public Formular_fenster,
                            public Einmal_offen<dauer_eingabe>,
                            public formular_begleiter::Listen_zustand,
                            public formular_begleiter::Formular_felder {
public:
    // A new window, not the shared instance (the listing road makes these).
    dauer_eingabe();
    ~dauer_eingabe() override;

    // The shared instance for entry mode; created when none is open.
    static dauer_eingabe* instanz();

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
    void basisdaten_neu_belegen() override;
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
    void Loeschen_Action();
    void waehrung_setzen_Action();
    void fehler_anzeige(const QStringList& fehler, const QString& text = QString());

    // Selects a row (-1 none); the list's handler runs as for the user's choice.
    static void waehlen(QTreeWidget* liste, int zeile);

    // --- Properties ---
    bool main_flag = false;
    Dauer_empfaenger* zielfenster = nullptr;
    QPointer<QObject> zielfenster_objekt;  // keeps zielfenster valid
    std::array<int, 4> x_y{};
    bool shift_key_flag = false;
    int index_fuer_rechner = 0;
    QPointer<QDialog> fehlerfenster;  // the error list while it shows

    // --- Controls ---
    QGroupBox *Eingaben_fuer_dauerauftraege = nullptr, *buchungs_daten1 = nullptr, *GroupBox2 = nullptr;
    QLabel* txt_wiederholung_alle = nullptr;
    QCheckBox* kein_loeschen = nullptr;
    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr, *StaticText7 = nullptr,
           *StaticText8 = nullptr, *StaticText4 = nullptr, *txt_letztes_ausfuehrungsdatum = nullptr;
    QComboBox *feste_texte = nullptr, *datum_popup = nullptr;
    QTreeWidget *Quellkonto = nullptr, *Zielkonto = nullptr, *Haushaltstyp = nullptr, *Untertyp = nullptr;
    QLineEdit *letztes_ausfuehrungsdatum = nullptr, *wiederholung_alle = nullptr;
    QComboBox *monat_tag_wahl = nullptr, *Exportauswahl = nullptr;
    QPushButton *Eingabe_ok = nullptr, *EingabeEnde = nullptr, *Loeschen = nullptr;
    QTimer *bearbeitung = nullptr, *waehrung_setzen = nullptr;

    void bearbeite_eingabe();

protected:
    void schliessen_schritte() override;
    int erlaubte_breite(int breite) const override;

private:
    void Event_Open();
    // Records the place when it differs from the stored one (at close and before a save).
    void lage_merken();
    void CreateControls() override;
    void controls_verbinden() override;
    void aenderung_beenden();

    Dienstprogramme::Eingabe_sitzung sitzung_;
    // Signed on once the stored place is read: a save writes the window's place as it is now.
    std::optional<Dienstprogramme::Vor_dem_speichern> vor_dem_speichern_;
    bool geaendert_ = false;
};
