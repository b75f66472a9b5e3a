#pragma once
// Writing the rows of a list box to a file or the printer: a paged fixed-width text file
// (title, heading and page number on every page), tab-separated exports, printed lists and
// sums lists. Every operation works on a copy of the table taken before any dialog shows.
// One object per output.
#include "core/base/texte.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class Druckflaeche;

namespace listbox_ausgabe_texte {
KAVELO_TEXT(listbox_ausgabe_texte, k_txt_textdatei_nicht_geschrieben, "Die Textdatei konnte nicht geschrieben werden: ")
KAVELO_TEXT(listbox_ausgabe_texte, k_txt_druck_nicht_moeglich, "Der Druck konnte nicht begonnen werden.")
KAVELO_TEXT(listbox_ausgabe_texte, k_txt_export_nicht_geschrieben, "Die Exportdatei konnte nicht geschrieben werden: ")
} // namespace listbox_ausgabe_texte

// The texts of a list box: its column headings and its rows, cell by cell.
struct Listbox_inhalt {
    QStringList koepfe;
    std::vector<QStringList> zeilen;
};

class listbox_ausgabe {
public:
    // Asks for the file (proposed "Kavelo.txt") and, mode 0, writes the rows listing of
    // the list in the layout of the width code under the title, in UTF-8; the old file stays whole
    // until the new one is complete. Cancel writes nothing; a failed write is reported.
    // Mode 100 writes the sums listing; other modes write nothing. True when a file was written.
    bool ausgabe(int breite, const Listbox_inhalt& anzeige, const QString& ueberschrift, int modus);

    // The lines of the rows listing, as UTF-8 bytes without line ends, the columns counted in
    // characters. anzeige, ueberschrift and zeilen_pro_seite are set as ausgabe sets them.
    QList<QByteArray> zeilen_listung(int breite);
    // The lines of the sums listing (mode 100), as zeilen_listung gives them.
    QList<QByteArray> summen_listung(int breite);
    // The same listings as one text, each line ended by a line feed (what ausgabe writes).
    QByteArray zeilen_text(int breite);
    QByteArray summen_text(int breite);
    // Column widths and templates, footer template and page-number position.
    void berechne_text_laenge(int breite);

    // Tab-separated export of a list of more than five columns (proposed "export.txt");
    // type 0 splits the amount column into amount and currency, type 1 writes the rows in
    // the Atari set, other types write the value columns as numbers. True when written.
    bool gesamt_export(const Listbox_inhalt& liste, int export_typ);
    // Six-line blocks per booking row in the Atari set (proposed "export.asc").
    bool atari_export(const Listbox_inhalt& liste);
    // The sums list tab-separated, without its last column (proposed "export.asc").
    bool summen_export(const Listbox_inhalt& liste);
    // The file contents of the three exports, MacRoman (the Atari letters for the Atari ones):
    // a character the set lacks becomes "?"; verloren, when given, is set to the number of
    // rows that lost one. After writing, each export says how many.
    static QByteArray gesamt_export_daten(const Listbox_inhalt& liste, int export_typ, int* verloren = nullptr);
    static QByteArray atari_export_daten(const Listbox_inhalt& liste, int* verloren = nullptr);
    static QByteArray summen_export_daten(const Listbox_inhalt& liste, int* verloren = nullptr);

    // Printing: each opens the printer dialog through the printer service; a cancelled
    // dialog prints nothing. True when a print job ran.
    bool drucken_von_daten(const Listbox_inhalt& liste, const QString& titel);
    bool drucken_von_summendaten(const Listbox_inhalt& liste, const QString& titel, int auflistungs_art);
    bool summen_listbox_drucken(const Listbox_inhalt& liste, const QString& titel);
    // The print column widths of a list whose last column index is letzte (repetition:
    // a standing-order list); widths plus one-blank gaps fill the printable width.
    void stelle_startpunkte_fest(Druckflaeche& g, int w, int letzte, bool wiederholung);
    // Widens the printed columns 0..letzte that are narrower than their bold heading, and those
    // whose cells are not shortened (dates, repetition, amounts) narrower than their widest
    // cell, by the room the others spare beyond their own needs.
    void spalten_einpassen(Druckflaeche& g, int letzte);
    // Widths of a sums list; true for the one-line layout, false for the block layout.
    bool stelle_summen_startpunkte_fest(Druckflaeche& g, int spalten, int w, int auflistungs_art);
    // The pages onto an open print surface (the printer dialog already answered).
    void drucke_daten(Druckflaeche& g);
    void drucke_summendaten(Druckflaeche& g, int auflistungs_art);
    void drucke_summen_listbox(Druckflaeche& g);

    // Opens the printer dialog; nullptr when the user cancels. Set by the program's shell.
    using Drucker_dienst = std::function<std::unique_ptr<Druckflaeche>()>;
    static void drucker_dienst_setzen(Drucker_dienst dienst);

    Listbox_inhalt anzeige;
    QString ueberschrift;     // without control characters
    int anzahl_spalten = 0;   // index of the last column
    int zeilen_pro_seite = 0;
    int w_len_datum = 0, w_len_betrag = 0, w_len_waehrung = 0, w_len_wiederholung = 0, w_len_end_dauer_datum = 0;
    std::vector<int> w_len{0};
    QStringList e_text{QString()};
    int pos_seiten_nummer = 0;
    QString e_seitennummer;
    std::vector<int> druck_positionen{0};
    int w_len_1_zeichen = 0;

private:
    std::vector<int> flexibel_;  // printed columns whose texts are shortened to their width
    int text_spalte_ = -1;       // the column that takes the room left (the text), -1: none
    // The pages of a listing: rows built by zeile, filled at the end while k < fuellen_bis.
    QByteArray seitenweise(const QByteArray& kopf, const std::function<void(QByteArray&, const QStringList&)>& zeile,
                           int zusatz_fuellzeile);
    static QList<QByteArray> als_zeilen(const QByteArray& text);
    // Takes the table, opens the printer dialog and, unless cancelled, prints the pages.
    bool drucken(const Listbox_inhalt& liste, const QString& titel, const std::function<void(Druckflaeche&)>& seiten);
    void druck_seite_einrichten(Druckflaeche& g);
    int w_ = 0, b_ = 0; // printable width and bottom limit of the running print
};
