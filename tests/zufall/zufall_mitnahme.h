#pragma once
// The kind "ordner" into an empty folder with the run's work of an earlier end kept beside the
// working year (as a signal's end leaves it when no note could be written): the move takes it
// along, so that the starts in the new folder still name it.
#include <QString>

namespace zufall::mitnahme {

// The copy laid beside the year file (its bytes as the run's work); its file name.
QString legen(const QString& jahresdatei);
// After the start: the copy lies in the folder the settings name (the new one once the move was
// done, else the old one) and only there. Prints ZUFALL-MITNAHME per fault; the count. The copy
// is removed afterwards.
int pruefen(const QString& name, const QString& alter_ordner, const QString& neuer_ordner, const QString& einstellungsordner);

// The kind "ordner" into a folder that holds only a later year of the household, one that does
// not load (cut behind its head): the move is refused (the settings keep the old folder) and the
// file stays as it was. Prints ZUFALL-UMZUG per fault; the count.
int spaeter_pruefen(const QString& datei, const QByteArray& bytes, const QString& neuer_ordner, const QString& einstellungsordner);

} // namespace zufall::mitnahme
