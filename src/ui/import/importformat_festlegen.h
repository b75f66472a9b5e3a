#pragma once
// The field assignment window: reads a text file whose layout no format describes, shows its
// records in columns, lets the user assign an import field to each column by the column's
// context menu and hands the format with the file's data on. Mode (schalter) 0 bookings,
// 1 exchange rates, 2 share prices. The shared instance is a bookings window; the rate and
// price imports make windows of their own.
#include "ui/fenster/fenster_schale.h"
#include "core/import/dateizerlegung.h"
#include "core/import/formatzuordnung.h"
#include "ui/fenster/fenster_layout.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class Zuordnungs_modell;

class importformat_festlegen : public QDialog {
    Q_OBJECT
public:
    // The open bookings window, or a new one, shown.
    static importformat_festlegen* instanz();
    // A window of its own for the rate or price import, shown modelessly; not the shared one.
    static importformat_festlegen* neues_fenster();
    // The file dialog; tests install a chooser. Empty answer: cancelled.
    static std::function<QString(QWidget* eltern)> datei_waehlen;
    // The program's own chooser: the open-file dialog for text files and files of any type.
    static QString datei_dialog(QWidget* eltern);
    // Where a bookings take-over goes (the import booking window installs it).
    static std::function<void(const Formatzuordnung::Ergebnis&)> buchungen_uebernehmen;
    ~importformat_festlegen() override;

    // --- Controls ---
    QTableView* anzeige = nullptr;
    std::array<QComboBox*, 2> trenner{};   // 0 field separator, 1 record separator
    std::array<QLabel*, 4> StaticText1{};
    QComboBox* computer_auswahl = nullptr;
    QTimer* Timer2 = nullptr;
    QCheckBox* merken = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* weiter = nullptr;
    QTimer* Timer3 = nullptr;
    QComboBox* Datums_wahl = nullptr;

    // --- State ---
    int schalter = 0;
    int konto = 0;
    QString datensatz_trenner;
    QString daten_trenner;
    QString e_daten;              // the file's text as the chosen character set gives it
    QStringList daten_saetze;
    int spalten_zahl = 0;
    QStringList e_import;
    int gewaehlte_spalte = 0;
    int computer = 0;
    bool aufdatierungs_flag = false;

    // The take-over that closed the window, if any.
    const std::optional<Formatzuordnung::Ergebnis>& ergebnis() const { return ergebnis_; }
    // The heading of each column.
    QStringList ueberschriften() const;

    // --- Methods ---
    void lade_daten();
    void werte_import_daten_aus(const QByteArray& bytes, const QString& pfad);
    void belege_anzeige();
    void belege_auswahl();
    void Uebernehme_importformat();
    // The context menu's choice for column spalte (what anzeige_ContextualMenuAction does).
    void spalte_zuordnen(int spalte, const QString& feld);

signals:
    void uebernommen(const Formatzuordnung::Ergebnis& ergebnis);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    importformat_festlegen();
    void erstelle_controls();
    void Timer3_Action();
    void trenner_Change(int element);
    void computer_auswahl_Change();
    void anzeige_ContextualMenu(const QPoint& pos);
    void anzeige_ContextualMenuAction(const QString& feld);
    void datum_voreinstellen(int spalte);
    void datums_wahl_belegen(const QString& trenner, const QString& folge);
    // The file's columns fitted into the table: headings whole, texts sharing its width.
    void spalten_einpassen();

    Zuordnungs_modell* modell_ = nullptr;
    fenster_layout::Anker_liste anker_;
    QByteArray bytes_;
    Dateizerlegung::Zerlegung zerlegung_;
    std::optional<Formatzuordnung::Ergebnis> ergebnis_;
    bool geoeffnet_ = false;
    bool geschlossen_ = false;

private:
    Fenster_schale schale_{this};
};
