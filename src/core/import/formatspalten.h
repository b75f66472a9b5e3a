#pragma once
// The column list and the field list of the format editor, and the editor's description.
// A column is known by the name of its import field, or "nicht belegt" for a skipped column.
#include "core/import/importformate.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Formatspalten {

// The rows of the field list: every named field the kind offers (all kinds with alle) that no
// column shows, in field number order, then "nicht belegt".
QStringList feldliste(int art, bool alle, const QStringList& spalten);

// The columns of a description: a field's name, or "nicht belegt" for a number outside the
// fields, a field without a name and a field that came before in the same description.
QStringList spalten_aus(const Importformate::Format_beschreibung& format);

// The field number of each column (-1 for a text that names no field).
std::vector<int> feldnummern(const QStringList& spalten);

// Moving column von by dragging it to position nach: before the column at nach while nach is
// below the last row, else to the end. Nothing moves for nach == von; false then.
bool verschieben(QStringList& spalten, int von, int nach);

// One place up (richtung -1) or down (+1); the new row, or von when it cannot move.
int schieben(QStringList& spalten, int von, int richtung);

// The editor's form as a description.
struct Formular {
    QString name;
    int art = 0;
    int computer = 0;
    QStringList spalten;
    QString feld_code;
    QString satz_code;
    QString datum_trenner;   // one character
    QString datums_folge;
};
QString beschreibung(const Formular& form);

} // namespace Formatspalten
