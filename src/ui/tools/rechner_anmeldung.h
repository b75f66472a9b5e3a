#pragma once
// Number fields signed on as targets of the desk calculator, which can hand its result
// over to one of them. The three lists are parallel: element i of each belongs to the
// same sign-on, in the order of sign-on. A field that was closed without signing off
// counts as absent.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLineEdit;

namespace Dienstprogramme {

extern QList<QPointer<QLineEdit>> uebergabe_editfeld; // the fields that receive the result
extern QStringList uebergabe_editfeldtext;            // the texts under which they are offered
extern QList<int> uebergabe_editfeldindex;            // their sign-on numbers
extern int rechner_index;                             // the last sign-on number given out

// Signs a field on under a text; returns its sign-on number (1, 2, ... never given twice).
int melde_fuer_rechner_an(const QString& text, QLineEdit* feld);
// Signs off the element with that number; an unknown number changes nothing.
void melde_fuer_rechner_ab(int nummer);

// One target offered by the calculator.
struct Rechner_ziel {
    int nummer = 0; // sign-on number
    QString text;
};
// The signed-on fields that are still open, in sign-on order.
QList<Rechner_ziel> rechner_ziele();
// Writes the value into the field with the sign-on number; false when it is not signed
// on or was closed.
bool an_rechner_ziel_uebergeben(int nummer, const QString& wert);

// Empties the lists and sets the numbering back to the start (tests).
void rechner_anmeldungen_zuruecksetzen();

} // namespace Dienstprogramme
