#pragma once
// The state the booking forms keep alike: their companion window, the currencies of the chosen
// item and accounts, and the kind of booking their choices make. Each form window inherits it so
// that the shared form pieces read the same members in every window.
#include "core/model/buchungs_zeiger.h"

#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class KAVELO_daten;
class QCheckBox;
class QComboBox;
class QLineEdit;
class index_datum;
class waehrungs_betraege;

namespace formular_begleiter {

// The controls every booking form has under these names, which the shared form pieces read.
struct Formular_felder {
    QLineEdit* Datumeingabe = nullptr;
    QLineEdit* Texteingabe = nullptr;
    QLineEdit* Betragseingabe = nullptr;
    QComboBox* Waehrungswahl = nullptr;  // set and read by currency code
    QCheckBox* Gutschrift = nullptr;
    QCheckBox* Zinsbuchung = nullptr;
    QComboBox* steuer_pop_up = nullptr;
    QLineEdit* Belegnr = nullptr;
};

// The car row of the forms that book car data.
struct Auto_felder {
    QLineEdit* gefahrene_strecke = nullptr;
    QComboBox* Streckenwahl = nullptr;
    QLineEdit* getankte_liter = nullptr;
    QComboBox* Liter_Meilen = nullptr;
};

struct Waehrungs_zustand {
    bool shift_key_flag = false;  // Shift held when the booking was asked for
    int zweites_waehrungsflag = 0;
    std::array<QString, 3> posten_waehrungen;  // item, source and target currency
    QPointer<waehrungs_betraege> waehrungs_betrag_fenster;
    bool fenster_deaktiv = false;  // the window is not the front window; its companion hides
    bool auto_posten_flag = false;
    bool autodaten_flag = false;
};

struct Buchungs_zustand : Waehrungs_zustand {
    int index_fuer_rechner = 0;  // the calculator sign-on of the amount field
    int aktiendaten_flag = 0;
    int quellkonto_nr = 0;
    int zielkonto_nr = 0;
    int investmentdaten_flag = 0;
};

// The state of the forms whose item, sub-item and accounts are lists (booking entry, standing
// orders).
struct Listen_zustand {
    bool loesche_flag = false;  // "Kein Löschen" not ticked
    int haushaltstyp_index = 0;  // the item list's row after its handler
    QString waehrung;
    KAVELO_daten* speicher = nullptr;
    bool aenderungs_flag = false;  // a stored entry is being changed
    int zeiger_auf_naechsten_posten = 0;
    buchungs_zeiger alter_datensatz;  // the entry being changed
    int zins_flag = 0;
    bool vorjahres_flag = false;
    bool kein_update_flag = false;  // the lists' handlers stand still

    // The year the lists show: the working year, or its previous year.
    KAVELO_daten& eingabejahr() const;
    // The chosen item's income mark (0 without a year or item).
    int einnahmen_flag() const;
};

} // namespace formular_begleiter
