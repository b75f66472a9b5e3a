#pragma once
// Writing the rows of a list box as a paged fixed-width text file: title, heading and page
// number on every page, the column widths chosen by a width code. One object per output.
#include "core/base/texte.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace listbox_ausgabe_texte {
KAVELO_TEXT(listbox_ausgabe_texte, k_txt_textdatei_nicht_geschrieben, "Die Textdatei konnte nicht geschrieben werden: ")
} // namespace listbox_ausgabe_texte

// The texts of a list box: its column headings and its rows, cell by cell.
struct Listbox_inhalt {
    QStringList koepfe;
    std::vector<QStringList> zeilen;
};

class listbox_ausgabe {
public:
    // Asks for the file (proposed "Kavelo.txt") and, mode 0, writes the rows listing of
    // the list in the layout of the width code under the title; the old file stays whole
    // until the new one is complete. Cancel writes nothing; a failed write is reported.
    // Other modes write nothing. True when a file was written.
    bool ausgabe(int breite, const Listbox_inhalt& anzeige, const QString& ueberschrift, int modus);

    // The lines of the rows listing, as MacRoman bytes without line ends. anzeige,
    // ueberschrift and zeilen_pro_seite are set as ausgabe sets them.
    QList<QByteArray> zeilen_listung(int breite);
    // Column widths and templates, footer template and page-number position.
    void berechne_text_laenge(int breite);

    Listbox_inhalt anzeige;
    QString ueberschrift;     // in the characters of the output encoding
    int anzahl_spalten = 0;   // index of the last column
    int zeilen_pro_seite = 0;
    int w_len_datum = 0, w_len_betrag = 0, w_len_waehrung = 0, w_len_wiederholung = 0, w_len_end_dauer_datum = 0;
    std::vector<int> w_len{0};
    QStringList e_text{QString()};
    int pos_seiten_nummer = 0;
    QString e_seitennummer;
};
