#pragma once
// What the booking engine needs of a main window besides Hauptfenster_verbindung: the list of
// bookings entered since the last save and the listing-refresh timer. A main window that
// implements both interfaces is reached through KAVELO_daten::haupt_window.
#include "core/model/buchungsmodus.h"
#include "core/model/zerlegter_datensatz.h"

#include <QStringList>

#include <vector>

// The fields of a booking a booking list shows, in their order.
using Buchungsfelder = std::vector<zerlegter_datensatz::Feld>;

// Date, household item, sub-item, source and target account, text and amount.
inline Buchungsfelder standard_buchungsfelder()
{
    using Z = zerlegter_datensatz;
    return {Z::f_datum, Z::f_haushaltstyp, Z::f_unter_typ, Z::f_quellkonto, Z::f_zielkonto, Z::f_text, Z::f_betrag};
}

// The texts of the split booking's fields, in the order of felder.
inline QStringList buchungs_texte(const zerlegter_datensatz& z, const Buchungsfelder& felder)
{
    QStringList texte;
    texte.reserve(static_cast<qsizetype>(felder.size()));
    for (const zerlegter_datensatz::Feld f : felder)
        texte << z.feld(f);
    return texte;
}

class Buchungsliste_verbindung {
public:
    virtual ~Buchungsliste_verbindung() = default;

    // The fields the list's rows show, in order (as displayed by zerlege_datensatz's form 1).
    virtual Buchungsfelder buchungs_felder() const { return standard_buchungsfelder(); }
    // Appends a row filled with spalten (the fields of buchungs_felder) and marks the list as
    // holding data, fills a row with them, or removes a row (spalten then empty). The row
    // concerned is scrolled to the top of the list and the list redrawn.
    virtual void buchungs_zeile(Zeilenauftrag auftrag, const QStringList& spalten) = 0;
    // Starts the listing-refresh timer single-shot unless it runs already.
    virtual void auflistung_aufdatieren_starten() = 0;
    // The year was saved and its list of new bookings emptied: the list's rows go too.
    virtual void buchungsliste_leeren() = 0;
};
