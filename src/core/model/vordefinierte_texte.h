#pragma once
// Predefined booking texts: the record of five fields separated by chr(8), the working copy
// of the editor, and the rows of its account, household item and sub-item pop-ups with the
// numbers they stand for.
#include <QString>
#include <QStringList>

#include <vector>

class KAVELO_daten;

struct Vordefinierter_text {
    QString text;
    int quellkonto = 0;    // internal account number
    int haushaltstyp = 0;  // internal household item number, -1 for none
    int untertyp = 0;      // 2 general, 3 reversal, 1 to 9 a sub-item
    int zielkonto = 0;

    // A field reads as the number at its start; an empty or missing field as 0.
    static Vordefinierter_text zerlegen(const QString& satz);
    // The record; the text loses chr(1) to chr(8), TAB and line breaks, which would split it.
    QString satz() const;
};

// One row of a pop-up and the number it stands for.
struct Popup_zeile {
    QString text;
    int nummer = 0;
};

namespace vordefinierte_texte {

// "kein Typ" and the valid accounts from position 1 on; row r is position r.
std::vector<Popup_zeile> konto_zeilen(KAVELO_daten& d);
// "kein Typ" (number -1) and the live household items from position 2 on, "-" or "+" before
// the name; row r is position r + 1.
std::vector<Popup_zeile> posten_zeilen(KAVELO_daten& d);
// "Allgemein" (2), "Rückbuchung" (3), then the sub-items in use of the item at a position
// (2 or more) with their numbers.
std::vector<Popup_zeile> untertyp_zeilen(KAVELO_daten& d, int position);

// The row for a stored account number: 0 when no valid account has it.
int konto_zeile(const KAVELO_daten& d, int nummer);
// The row for a stored household item number: 0 for a negative number and for an item that
// is not live (not found, or deleted).
int posten_zeile(const KAVELO_daten& d, int nummer);
// The first row whose number equals v, or 0.
int untertyp_zeile(const std::vector<Popup_zeile>& zeilen, int nummer);

// The predefined texts of the program-wide list that name a household item number.
int nennungen_posten(int nummer);

} // namespace vordefinierte_texte

// The editor's working copy: the list's rows and the records, kept in step.
class Vordefinierte_texte_kopie {
public:
    explicit Vordefinierte_texte_kopie(const QStringList& saetze = {});
    const QStringList& saetze() const { return saetze_; }
    QStringList zeilen() const;
    int anzahl() const { return static_cast<int>(saetze_.size()); }
    // A new entry at the end (index < 0) or the entry at index replaced.
    void uebernehmen(int index, const Vordefinierter_text& t);
    void loeschen(int index);
    // Moves an entry one place; the new index of the entry (unchanged at the edge).
    int nach_oben(int index);
    int nach_unten(int index);
    // Moves the entry from one row to another (drag and drop).
    void verschieben(int von, int nach);

private:
    QStringList saetze_;
};
