#pragma once
// The booking detail: a small floating window that shows one booking read-only. The
// window registry makes one per data window, shows and hides it and hands it the booking.
#include "ui/fenster/fenster_schale.h"
#include "ui/fenster/textbereich.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/buchungs_zeiger.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class index_datum;

class Anzeige_Postendaten final : public QWidget {
public:
    explicit Anzeige_Postendaten(QWidget* eigentuemer = nullptr);

    // Fills every control from the booking; none gives an empty display.
    void zeige_datensatz(const buchungs_zeiger& buchung);
    void schliessen_Action();
    // True once the window was closed (it is then deleted).
    bool geschlossen() const { return geschlossen_; }

    // Installs the detail windows of the registry.
    static void als_postendetail_einrichten();

    bool anzeige_flag = false;

    QLineEdit* Datum = nullptr;
    Textbereich* text_anzeige = nullptr;
    QTreeWidget* Betrag = nullptr;
    QLineEdit* quellkonto = nullptr;
    QCheckBox* kontrolliert_q_konto = nullptr;
    QLineEdit* zielkonto = nullptr;
    QCheckBox* kontrolliert_z_konto = nullptr;
    QLineEdit* haushaltstyp = nullptr;
    QLineEdit* untertyp = nullptr;
    QLineEdit* autodaten = nullptr;
    QCheckBox* Zinsbuchung = nullptr;
    QPushButton* schliessen = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Betrag_Open();

    int zeiger = 0;
    bool geschlossen_ = false;

private:
    Fenster_schale schale_{this};
};

// The registry's handle of one detail window; a closed window counts as absent.
class Postendetail_fenster final : public Fensterbearbeitung::Postendetail {
public:
    explicit Postendetail_fenster(Anzeige_Postendaten* fenster) : fenster_(fenster) {}
    ~Postendetail_fenster() override;
    bool vorhanden() const override { return fenster_ && !fenster_->geschlossen(); }
    void zeigen(const buchungs_zeiger& buchung) override;
    void verbergen() override;
    void schliessen() override;
    Anzeige_Postendaten* fenster() const { return fenster_.data(); }

private:
    QPointer<Anzeige_Postendaten> fenster_;
};
