#pragma once
// The import review window: the records of one import run in a list, the chosen record in an
// entry form to complete, and the booking of it into the working year, or its discarding. The
// form's rules are the entry-form model's (Buchungs_formular), the review's own ones those of
// Import_pruefung; this window shows them on its pop-ups and list. Each action works on the
// working year as it is then; a change of working year refills the pop-ups, the run and the
// form stay. One instance at a time.
#include "core/import/import_daten.h"
#include "core/model/eingabe_sitzung.h"
#include "core/program/buchungs_formular.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/formular/formular_fenster.h"
#include "ui/formular/formular_zustand.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace Formatzuordnung {
struct Ergebnis;
}
class KAVELO_daten;
class waehrungs_betraege;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeView;
class Importzeilen_modell;

class ImportZuordnung final : public Formular_fenster,
                              public Einmal_offen<ImportZuordnung>,
                              public formular_begleiter::Waehrungs_zustand,
                              public formular_begleiter::Formular_felder,
                              public formular_begleiter::Auto_felder {
public:
    // The import driver: a run for a format index (0 the one-off format, 1 and up a stored
    // one) and the file's text (empty: the driver asks for the file).
    static std::function<Import_daten(int format_index, const QString& text)> import_lauf;

    // The open window, or a new one, initialised and shown.
    static ImportZuordnung* instanz();
    // The quit road's question: true without an open window, or when no record waits or the
    // user agrees to drop those that do.
    static bool beenden_erlaubt();

    // The import choice window's road: runs the import of a stored format, opens the window
    // with the account row konto_zeile of the account pop-ups and lists the run shortly after.
    // An open window with unbooked records asks first; declined, nothing is imported.
    static void import_starten(int format_index, int konto_zeile);
    // The field assignment window's road: the format it built (its catalogue index) applied
    // to the file it read, listed at once; asks first as above.
    static void format_uebernehmen(const Formatzuordnung::Ergebnis& ergebnis);

    ~ImportZuordnung() override;

    // --- Methods ---
    void initialisiere_fenster();
    // After a change of the base data: the pop-ups refilled, the choices kept.
    void basisdaten_neu_belegen() override;
    void pop_ups_belegen();
    void bringe_daten_ins_fenster();
    void eingabefelder_belegen(int n);
    void eingabefelder_loeschen();
    void untertypen_belegen();
    void bearbeite_eingabe();
    // melden: a wrong date or amount is reported (once until the next booking attempt).
    void checke_zusatzwaehrungsanzeige(bool melden);
    void lade_daten(const QString& text);
    // The errors of the run's records, once, after a run was listed.
    void fehler_zeigen();
    // True when no record waits or the user agrees to drop those that do.
    bool ungebuchte_verwerfen();
    // The record in the form, or nullptr.
    const zerlegter_datensatz* datensatz_gewaehlt() const;

    // --- Control handlers ---
    void Quellkonto_Change();
    void Zielkonto_Change();
    void haushaltsposten_Change();
    void untertyp_Change();
    void Gutschrift_Action(bool an);
    void einheit_Change(QComboBox* box, QLineEdit* feld, bool menge, int zeile);
    void Waehrungswahl_Change();
    void anzeige_Change();
    void anzeige_ContextualMenuAction();
    void buchung_loeschen_Action();
    void buchen_Action();
    void Formular_loeschen_Action();
    void Eingabeende_Action();
    void Importdatei_waehlen_Open();
    void Importdatei_waehlen_Change(int zeile);
    void Timer1_Action();
    void daten_ins_fenster_Action();
    void Timer2_Action();

    // --- Properties ---
    int gewaehlter_haushaltsposten = 0;
    std::array<int, 11> untertypen{};   // sub-item code of each row of untertyp
    QString waehrung;
    int datensatz_gewaehlt_nr = 0;
    int import_auswahl = 0;
    int import_konto = -1;
    bool fehler_flag = false;
    int grenze_nur_import_formate = 0;
    std::optional<Import_daten> importierte_daten;
    static constexpr int aktiendaten_flag = 0;  // the review books no securities

    // --- Controls ---
    QGroupBox* GroupBox2 = nullptr;
    QComboBox *Quellkonto = nullptr, *Zielkonto = nullptr, *haushaltsposten = nullptr, *untertyp = nullptr;
    QLabel *StaticText3 = nullptr, *StaticText4 = nullptr, *StaticText5 = nullptr, *StaticText6 = nullptr;
    QLabel *StaticText11 = nullptr, *StaticText12 = nullptr;
    QGroupBox* box1 = nullptr;
    std::array<QLabel*, 2> StaticText1{};   // 1 "Datum", 0 "Text"
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText7 = nullptr;
    QTreeView* anzeige = nullptr;       // the run's records, one row each (Importzeilen_modell)
    QPushButton *buchung_loeschen = nullptr, *buchen = nullptr, *Formular_loeschen = nullptr, *Eingabeende = nullptr;
    QComboBox* Importdatei_waehlen = nullptr;
    QLabel* StaticText8 = nullptr;
    QComboBox* importkonto = nullptr;
    QTimer *Timer1 = nullptr, *daten_ins_fenster = nullptr, *Timer2 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void schliessen_schritte() override;
    void nach_groessenaenderung() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ImportZuordnung();
    void Layout();
    void CreateControls() override;
    void _CreateControls0();
    void _CreateControls1();
    void controls_verbinden() override;
    void konto_setzen(int zeile);
    void quellkonto_waehrung(bool von_hand);
    void autodaten_zeigen();
    void einheiten_nach_einstellung();
    void datensatz_entfernen(int n);
    void lauf_zeigen();
    void spaltenbreiten_setzen();
    int einnahmen_flag() const;
    int untertyp_code() const;
    Buchungs_formular::Felder formular_felder() const;
    waehrungs_betraege* begleiter();
    void begleiter_schliessen();

    // The working year now; every action asks it.
    static KAVELO_daten* arbeitsjahr();
    void arbeitsjahr_gewechselt();

    Dienstprogramme::Eingabe_sitzung sitzung_;
    int jahreswechsel_nr_ = 0;
    int katalog_hoerer_ = 0;
    bool im_aufbau_ = true;
    // The direction of the record in the form: its file's, or the one the user set by hand
    // on the credit box; the form books only in that direction.
    std::optional<bool> richtung_gutschrift_;
    Importzeilen_modell* zeilen_ = nullptr;
    // Set while the window itself changes the list: its selection then fills no form.
    bool auswahl_still_ = false;
};
