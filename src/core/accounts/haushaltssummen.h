#pragma once
// The household sums page of the sum data window: the month and year sums of one household
// item, of its named sub-items and of the total it belongs to, corrected cell by cell and
// taken into the working year on request.
#include "core/accounts/summen_raster.h"

#include <QStringList>

#include <optional>
#include <vector>

class KAVELO_daten;

class Haushaltssummen {
public:
    static constexpr int k_zeilen = 13;   // months 0-11, year row 12
    static constexpr int k_spalten = 11;
    static constexpr int k_jahreszeile = 12;

    explicit Haushaltssummen(KAVELO_daten& speicher);

    // The grid, column 0 holding the row labels.
    Summen_raster raster{k_zeilen, k_spalten};
    QStringList ueberschriften;
    // Type code shown in each grid column (element 2: 1, the item itself).
    std::vector<int> untertypen;
    int ausgabe_posten = 0;
    int anzahl_unterposten = 1;
    int gewaehlter_haushaltsposten = -1;
    QString e_zwi_summe;
    bool check_flag = false;              // edits are evaluated (an item from position 2 on is shown)
    bool uebernehmen_aktiv = false;       // the take-over button
    struct Autofelder {
        QString km_vorjahr, km_max, liter_ges, liter_jahr;
        bool aktiv = false;
    };
    Autofelder auto_felder;

    // Fills the grid, headings and car fields for the household item at a position (0 and 1:
    // the two totals, shown read-only). Ends any pending edit without evaluating it.
    void neuer_haushaltsposten(int position);
    // Every cell of columns 1-10 non-editable and not bold.
    void setze_zellen_zurueck();
    // Applies the typed text of a cell to the grid; empty on success, otherwise the error number
    // (the grid then unchanged).
    QString summen_aufdatieren(const QString& text, int zeile, int spalte);
    // The editor of a cell got the focus / lost it with the typed text standing in the cell.
    // The end returns the error number of a refused text (the cell is to be opened again).
    // The reopening after a refusal keeps e_zwi_summe from before the first try.
    void bearbeitung_beginnt(int zeile, int spalte);
    QString bearbeitung_endet(int zeile, int spalte);
    // The editor closed without its text (Escape): a refused text gives way to the cell's
    // last valid one. True when the cell changed.
    bool bearbeitung_abgebrochen(int zeile, int spalte);
    // Puts the item's cells in line with its sub-items (months up to the current one, the
    // year), draws changed cells bold and enables the take-over when the year row changed.
    void checke_haushalts_summen();
    // Writes the shown sums of the item, its sub-items and its total (months up to the current
    // month and the year) into the working year. A month cell that holds no amount stops it
    // before anything is written: its row, column and error number come back.
    struct Zellfehler {
        int zeile = -1;
        int spalte = -1;
        QString fehler;
    };
    std::optional<Zellfehler> uebernehme_geaenderte_haushaltssummen_neu();

    // Writes the four car totals typed in the unit of the setting (kilometres and litres
    // stored) into the car item shown. All four are checked first: the error number of the
    // first that is no amount comes back and nothing is written.
    QString autodaten_uebernehmen(const Autofelder& texte);

private:
    void autofelder_fuellen(int position);
    int monatsgrenze() const;
    KAVELO_daten& speicher_;
    Zell_bearbeitung zelle_;
};
