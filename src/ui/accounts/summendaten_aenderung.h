#pragma once
// The sum data window: the daily balances of one account and the sums of one household item
// of the working year, recomputed from the bookings on a private copy, corrected and taken
// over. Booking input, automatic saving and the date check of the working year stay off
// while it is open; the page logic is Kontostaende's, Haushaltssummen's and
// Summen_neuberechnung's.
#include "ui/fenster/fenster_schale.h"
#include "core/accounts/geloeschte_daten.h"
#include "core/accounts/haushaltssummen.h"
#include "core/accounts/sonderzeichen.h"
#include "core/accounts/kontostaende.h"
#include "core/accounts/summen_neuberechnung.h"
#include "ui/fenster/fenster_layout.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class KAVELO_daten;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QTabWidget;

class summendaten_aenderung : public QWidget {
    Q_OBJECT
public:
    // The one window over the working year: the open one, or a new one (nullptr without a
    // working year).
    static summendaten_aenderung* instanz();
    static bool offen();
    ~summendaten_aenderung() override;

    // --- Controls ---
    QTabWidget* TabPanel1 = nullptr;
    QComboBox* Konten_auswahl = nullptr;
    QLineEdit* datum_eingabe = nullptr;
    QLineEdit* Betrag = nullptr;
    QCheckBox* gutschrift = nullptr;
    QCheckBox* zinsbuchung = nullptr;
    QTableWidget* anzeige_kontostaende = nullptr;
    QPushButton* konto_neu_berechnen = nullptr;
    QPushButton* konto_aenderungen_uebernehmen = nullptr;
    QLabel* konto_waehrung = nullptr;
    QPushButton* summen_uebernehmen = nullptr;
    QPushButton* checke_auf_abweichungen = nullptr;
    QTableWidget* Haushalts_summen_daten_anzeige = nullptr;
    QComboBox* Auswahl_Haushaltsposten = nullptr;
    QPushButton* Berechne_haushaltsdaten_neu = nullptr;
    QPushButton* haushalts_daten_uebernehmen = nullptr;
    QPushButton* checke_summendaten = nullptr;
    QLineEdit* km_vorjahr = nullptr;
    QLineEdit* km_max = nullptr;
    QLineEdit* liter_ges = nullptr;
    QLineEdit* liter_jahr = nullptr;
    QPushButton* auto_daten_uebernehmen = nullptr;
    QLineEdit* erstes_datum_eingabe = nullptr;
    QPushButton* uebernehme_neues_erstes_datum = nullptr;
    QTreeWidget* geloeschte_posten = nullptr;
    QTreeWidget* geloeschte_konten = nullptr;
    QPushButton* konto_loeschen = nullptr;
    QPushButton* posten_loeschen = nullptr;
    QPushButton* konten_posten_loeschen_rueckgaengig_machen = nullptr;
    QComboBox* auflistungsjahr = nullptr;
    QTreeWidget* umlaute = nullptr;
    QPushButton* umlaute_suchen = nullptr;
    QPushButton* umlaute_aendern = nullptr;
    QPushButton* datenbank_checken = nullptr;
    QPushButton* datenbank_reparieren = nullptr;
    QPushButton* datenbank_checken1 = nullptr;
    QPushButton* Bearbeitungs_ende = nullptr;

    // The year the special-characters group works on, by number.
    int gewaehltes_jahr = 0;

    // The pages' state.
    Haushaltssummen& haushalt() { return *haushalt_; }
    Kontostaende& konten() { return *konten_; }

signals:
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Sitzung;
    summendaten_aenderung(KAVELO_daten& speicher, std::unique_ptr<Sitzung> sitzung);
    void erstelle_controls();
    void Konten_auswahl_Change();
    void Auswahl_Haushaltsposten_Change();
    void Berechne_haushaltsdaten_neu_Action();
    void haushalts_daten_uebernehmen_Action();
    void checke_summendaten_Action();
    void konto_neu_berechnen_Action();
    void konto_aenderungen_uebernehmen_Action();
    void summen_uebernehmen_Action();
    void checke_auf_abweichungen_Action();
    void auto_daten_uebernehmen_Action();
    void erstelle_seite3(QWidget* seite, QPoint ursprung);
    void erstelle_seite4(QWidget* seite, QPoint ursprung);
    void uebernehme_neues_erstes_datum_Action();
    void geloeschte_konte_posten_belegen(QTreeWidget* liste, int typ);
    void haken_geklickt(QTreeWidgetItem* zeile, int spalte);
    void loeschen_Action(QTreeWidget* liste, int typ);
    void konten_posten_loeschen_rueckgaengig_machen_Action();
    // After a purge or restore: the lists, the pop-ups and the recomputed copy follow the year.
    void nach_satzaenderung();
    void popups_belegen();
    void auflistungsjahr_Change();
    void lade_anderes_jahr(const QString& jahr);
    KAVELO_daten* gewaehltes_jahr_daten() const;
    void zeige_umlaute();
    void umlaute_suchen_Action();
    void umlaute_aendern_Action();
    void datenbank_checken_Action();
    void datenbank_reparieren_Action();
    void datenbank_checken1_Action();
    // Grid edits: the text typed stands in the cell when the end handler runs.
    void haushalt_zelle_beendet(int zeile, int spalte, const QString& text);
    void konto_zelle_beendet(int zeile, int spalte, const QString& text);
    void zeige_raster(QTableWidget* tabelle, const Summen_raster& raster);
    void zeige_haushalt();
    void zeige_konto();
    void fehler_zeigen(const QString& fehler_nr);

    KAVELO_daten& speicher_;
    std::unique_ptr<Sitzung> sitzung_;
    Summen_neuberechnung neuberechnung_;
    std::unique_ptr<Haushaltssummen> haushalt_;
    std::unique_ptr<Kontostaende> konten_;
    Geloeschte_daten geloeschte_;
    Sonderzeichen sonderzeichen_;
    fenster_layout::Anker_liste anker_;
    QSize basis_;
    bool geschlossen_ = false;

private:
    Fenster_schale schale_{this};
};
