#pragma once

#include "core/model/index_datum.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

// A search description and the bookings it found.
class such_ergebnisse {
public:
    std::vector<int> zeiger_feld;   // optional export order: indices into gefundene_daten
    QString start_datum;            // YYYYMMDD digits, compared as a number
    QString end_datum;
    QString such_typ;               // item number in hex, or the text to look for
    int such_art = 0;
    int start_jahr = 0;
    int nummer = 0;
    bool kontroll_flag = false;     // leave out bookings ticked on the side they were found by
    int end_jahr = 0;
    QString such_betrag;
    QString waehrungs_wahl;
    int verknuepfungs_art = 0;      // 1 AND, 111 tax search, else OR
    std::vector<buchungs_zeiger> gefundene_daten;  // closed by one empty (null) element
    int such_untertyp = 0;

    // Drops every result; the list holds only its closing empty element.
    void ergebnisse_leeren();
    // Kind -1000 without tax search: the text term and/or the amount term match a display text.
    bool text_suche_passt(const QString& anzeigetext) const;
    // Some occurrence of the amount begins the text or follows a line feed, a minus sign or
    // the debit marks "-/+" of the sign display.
    static bool betrag_passt(QStringView anzeigetext, QStringView betrag);
    static bool betrag_passt(const QString& anzeigetext, const QString& betrag)
    {
        return betrag_passt(QStringView(anzeigetext), QStringView(betrag));
    }
    // With the check-mark filter on: a booking ticked on the side by which it was found is left out.
    bool kontrollfilter_laesst_aus(int kontroll_flag_der_buchung, bool ueber_zielkonto) const;
};
