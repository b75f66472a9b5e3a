#pragma once
// The text of the error list windows: one error message per listed error number.
#include <QString>
#include <QStringList>

namespace fehlerliste {

// The index in Konstanten_definitionen::fehler_text of an entry "Mnnn": the number of
// characters 2 to 4; 0 for a number outside the table or an entry without digits there.
int fehler_nummer(const QString& eintrag);

// Error text of each entry in list order, each followed by Konstanten_definitionen::k_txt_zeilenumbruch.
// Entries are neither sorted nor merged.
QString fehler_text(const QStringList& fehler);

} // namespace fehlerliste
