#pragma once
// Deleted accounts and household items that a year still holds (bookings named them when they
// were deleted): listed, purged for good or made live again.
#include <QString>

#include <array>
#include <vector>

class KAVELO_daten;

class Geloeschte_daten {
public:
    struct Zeile {
        QString name;
        int position = 0;  // list position of the record
    };
    explicit Geloeschte_daten(KAVELO_daten& speicher) : speicher_(speicher) {}

    // Position of the first deleted record of each kind (k_konto 0, k_haus 1) at the last fill.
    std::array<int, 2> start_geloeschter_daten{};
    // Unticked minus ticked again since the window opened; never below 0.
    int anzahl_aufgehobener_loeschungen = 0;

    // The deleted records of a kind in list order (and start_geloeschter_daten set).
    std::vector<Zeile> geloeschte_konte_posten_belegen(int typ);
    // A box of a row changed from the state it had when clicked.
    void haken_geaendert(bool vorher_gesetzt);
    bool wiederherstellen_moeglich() const { return anzahl_aufgehobener_loeschungen > 0; }
    // How many bookings and other records still name the record at a position.
    int verweise(int typ, int position) const;
    // Removes the deleted record at a position for good; false when there is none there.
    bool endgueltig_entfernen(int typ, int position);
    // Makes the records at the positions live again (in that order, behind the live ones);
    // an account gets its holdings back. Returns the number made live.
    int posten_loeschen_rueckgaengig_machen(int typ, const std::vector<int>& positionen);
    // Rebuilds both indexes after a restore.
    void indexe_erstellen();

private:
    KAVELO_daten& speicher_;
};
