#pragma once
// The account data window: the accounts of one year in a list, one account in a form of
// general, bank, interest or investment data. Every store, move and deletion changes the
// year at once; the form's logic is Kontoformular's.
#include "ui/fenster/fenster_schale.h"
#include "core/accounts/kontoformular.h"
#include "core/settings/dienstprogramme_auto_speichern.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class KAVELO_daten;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class Zeilen_zieh_liste;

class Kontodaten : public QWidget {
    Q_OBJECT
public:
    // The window over the working year, opened from the menu: the open one, or a new one.
    // It locks booking input and pauses automatic saving until it closes, and ends with a change
    // of working year: its form belongs to the year that ended.
    static Kontodaten* instanz();
    static bool offen();
    // A window of its own over any data set (a private copy): it takes no lock and no pause.
    explicit Kontodaten(KAVELO_daten& daten, QWidget* eltern = nullptr);
    ~Kontodaten() override;

    // The currency question; the dialog by default, replaceable for tests.
    std::function<bool(QWidget*)> waehrungsfrage;

    // --- Controls ---
    QTabWidget* Allgemein = nullptr;
    QLineEdit* Konto_namen = nullptr;
    QLabel* StaticText3 = nullptr;
    QComboBox* kontoart = nullptr;
    QCheckBox* bilanziert = nullptr;
    QLineEdit* Anzeigeposition = nullptr;
    QLineEdit* kontostand = nullptr;
    QComboBox* waehrung = nullptr;
    QLabel* tiptext = nullptr;
    std::array<QLineEdit*, 7> bankfelder{};  // kontobesitzer, bankleitzahl, kto_nr, bankname, sitz_der_bank, iban_code, bic_code
    QStackedWidget* PagePanel_zinsen = nullptr;
    QRadioButton* keine_zins_uebernahme = nullptr;
    QRadioButton* perioden_zins_uebernahme = nullptr;
    QRadioButton* zinsuebernahme_alle = nullptr;
    QLineEdit* alle_monate = nullptr;
    QComboBox* Zinsperiode = nullptr;
    QComboBox* Haushaltstyp = nullptr;
    QComboBox* Untertyp = nullptr;
    QLineEdit* zinsdatum = nullptr;
    QLineEdit* next_zinstermin = nullptr;
    std::array<QLineEdit*, 3> Zinssatz{};
    std::array<QLineEdit*, 3> zinsbetrag{};
    std::array<QCheckBox*, 3> gutzins_flag{};
    QLineEdit* sollzinsen = nullptr;
    QLineEdit* gutzinsen = nullptr;
    QLineEdit* jahres_sollzinsen = nullptr;
    QLineEdit* jahres_habenzinsen = nullptr;
    QComboBox* aktienwahl = nullptr;
    QLineEdit* ausgabe_aufschlag = nullptr;
    QLineEdit* gesamt_einzahlungen = nullptr;
    QLineEdit* aktueller_wert = nullptr;
    QLineEdit* gewinn_verlust = nullptr;
    QStackedWidget* Pagepanel_aktiendaten = nullptr;
    std::array<QLineEdit*, 5> aktien_ein{};
    QLabel* StaticText34 = nullptr;
    QComboBox* aktien_waehrung = nullptr;
    QPushButton* alte_werte = nullptr;
    QPushButton* konto_loeschen = nullptr;
    QPushButton* eingabe_ok = nullptr;
    QPushButton* eingabe_ende = nullptr;
    QTimer* allgemein_aufdatieren = nullptr;
    Zeilen_zieh_liste* kontoauswahl = nullptr;

    // --- State ---
    KAVELO_daten& speicher() const { return form_.speicher; }
    const Kontoformular::Formular& formular() const { return form_; }
    bool tabpanel_flag = true;
    bool fehler_counter = false;
    bool uebernahme_flag = false;

    // --- Methods ---
    void hole_daten();
    void initialisiere_posteneingabe();
    // The controls' values as the form reads them.
    Kontoformular::Werte werte() const;
    // The store of both buttons; true when stored or nothing to store.
    bool uebernehme_item();

    // --- Handlers ---
    void kontoart_Change();
    void Allgemein_Change(int reiter);
    void Zinsperiode_Change();
    void Haushaltstyp_Change();
    void aktienwahl_Change();
    void kontoauswahl_Change();
    void kontoauswahl_DragReorderRows(int alt, int neu);
    void alte_werte_Action();
    void konto_loeschen_Action();
    void eingabe_ok_Action();
    void eingabe_ende_Action();
    void Konto_namen_TextChange();

signals:
    // The window closed; the data set may have changed (geaendert).
    void geschlossen(bool geaendert);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    struct Menue_sperre;
    Kontodaten(KAVELO_daten& daten, std::unique_ptr<Menue_sperre> sperre);
    void erstelle_controls();
    void platziere(const Kontoformular::Werte& w);
    void setze_untertypen(int haus_zeile);
    void fuelle_aktienwahl();
    void datum_verlassen(QLineEdit* feld);
    void zeige_ergebnis(const Kontoformular::Ergebnis& e);
    void neues_konto_zustand(bool neu);
    void hauptfenster_nachziehen();
    void arbeitsjahr_gewechselt();

    Kontoformular::Formular form_;
    std::unique_ptr<Menue_sperre> menue_sperre_;
    int haus_zeile_ = -2;
    int waehrung_zeile_ = -1;  // the currency row as placed  // the household row whose sub-items Untertyp lists
    bool geschlossen_ = false;
    int jahreswechsel_nr_ = 0;  // signed on only over the working year

private:
    Fenster_schale schale_{this};
};
