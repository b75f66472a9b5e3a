#pragma once
// The companion window of a booking window: the booking's amount in up to three further
// currencies (household item, source account, target account) and the share data of a
// securities booking. A tool window of its owner: shown and hidden with it, never active.
#include "ui/fenster/kuerzende_auswahl.h"
#include "ui/fenster/fenster_schale.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/zusatz_betraege.h"
#include "core/program/dienstprogramme_speichern.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace Buchungs_formular {
struct Felder;
}
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

class waehrungs_betraege : public QWidget {
    Q_OBJECT
public:
    // Share data the window cannot know itself; installed by the share registry.
    struct Aktien_quelle {
        // Refills a share pop-up for an account and pop-up mode (first row tagged "-1").
        std::function<void(QComboBox*, int konto, int modus)> pop_up_belegen;
        // Name, ISIN, WKN and symbol of a share number; empty when there is none.
        std::function<QStringList(int aktien_nr)> kennungen;
    };
    static Aktien_quelle aktien_quelle;

    explicit waehrungs_betraege(QWidget* eigentuemer = nullptr);
    ~waehrungs_betraege() override;

    // --- Controls ---
    QStackedWidget* Aktien_daten_panel = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    Kuerzende_auswahl* aktien_auswahl = nullptr;
    QLineEdit* eingabe_aktien_name = nullptr;
    QLineEdit* eingabe_isin = nullptr;
    QLineEdit* eingabe_wkn = nullptr;
    QLineEdit* eingabe_symbol = nullptr;
    QLineEdit* eingabe_anzahl = nullptr;
    QLineEdit* eingabe_kurs = nullptr;
    QComboBox* waehrungs_pop_up = nullptr;
    std::array<QLabel*, 5> aktien_texte{};
    QStackedWidget* Waehrungsdaten_eingaben = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* StaticText11 = nullptr;
    std::array<QLineEdit*, 3> Betrag{};
    std::array<QCheckBox*, 3> berechnen{};
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText10 = nullptr;
    std::array<QLabel*, 3> Waehrungs_anzeige{};

    // --- Properties ---
    QString e_betrag;
    QString waehrung;
    QString e_datum;
    std::array<bool, 3> focus_flag{};
    std::array<QString, 3> posten_codes; // currency code of each row, set with its label
    bool alle_eingaben_moeglich_flag = true;

    // --- Amounts page ---
    void checke_gleichheit();
    void gleiche_betraege_uebergeben();
    void reset();
    // Fields 21 to 26 of the booking's split record.
    QStringList lies_zusatzbetraege() const;
    // The rows as they stand, and all of a row's controls set from a row.
    zusatz_betraege::Zeilen zeilen() const;
    void zeilen_setzen(const zusatz_betraege::Zeilen& zeilen);
    // The rows with the booking's currency, amount and date they are worked out from.
    void buchung_setzen(const zusatz_betraege::Zeilen& zeilen, const QString& waehrung, const QString& betrag,
                        const QString& datum);

    // --- Share page and modes ---
    void setze_anzeige_modus(int modus);
    int anzeige_modus() const;
    void reset_aktiendaten();
    // Fills the share pop-up for the account; a second call for the same account keeps the rows.
    void belege_aktien_pop_up(int konto, int modus);
    // Fills it again whatever account it holds (a share was added to the registry).
    void aktien_pop_up_neu_belegen(int konto, int modus);
    void nur_pop_up_eingabe();
    // The page the form's choices ask for (the flags of its accounts and currencies, the accounts
    // quelle and ziel), with the shares of the account that holds them.
    void anzeige_fuer(int aktiendaten_flag, int investmentdaten_flag, int zweites_waehrungsflag, int quelle, int ziel);
    // The share page of a loaded booking: pop-ups only, beside the amounts when a second
    // currency is booked too, the shares of the given account.
    void aktien_einer_buchung(int zweites_waehrungsflag, int konto);
    // The share page as typed, for aktienverwaltung::aktien_daten_holen.
    aktienverwaltung::Aktienseite aktien_seite() const;
    // The rows, and with a share side the share data, into a booking form's fields.
    void felder_lesen(Buchungs_formular::Felder& f, int aktiendaten_flag) const;

    // The companion of a booking window follows the window's activation: hidden while
    // another window is in front, shown again when the window comes back; the focus going
    // into the companion itself changes nothing. Answers whether the window became active.
    static bool aktivierung_folgen(const QWidget* fenster, waehrungs_betraege* begleiter, bool& fenster_deaktiv);

    const std::array<int, 4>& koordinaten() const { return fenster_koordinaten_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void erstelle_controls();
    void Event_Open();
    // Records the place when it differs from the stored one (at close and before a save).
    void lage_merken();
    void aktien_auswahl_Change(int zeile);
    void zeige(const zusatz_betraege::Zeilen& zeilen);
    void setze_hoehe(int hoehe);

    std::array<int, 4> fenster_koordinaten_{};
    int aktien_pop_up_kto_nr_ = 0;
    // Signed on once the stored place is read: a save writes the window's place as it is now.
    std::optional<Dienstprogramme::Vor_dem_speichern> vor_dem_speichern_;
    // Ctrl+W typed in it closes it, not its booking window.
    Fenster_schale schale_{this};
};
