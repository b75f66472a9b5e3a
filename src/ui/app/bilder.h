#pragma once
// The program's four pictures, read from the resources folder on first request and kept.
// While a file cannot be read the accessor returns a null pixmap and tries again next time.
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace bilder {

QPixmap neues_bild_fuer_Startw();
QPixmap ZaderirI128x128();
QPixmap kaveloicon_128x128();
QPixmap Stop();

// Folders searched for the picture files, in order: the one set here (tests), the
// "Resources" folder beside the program, then the shared data folder of the source tree.
QStringList ressourcen_ordner();
void ordner_setzen(const QString& ordner);
// Forgets the kept pictures (tests).
void vergessen();

} // namespace bilder
