#pragma once
// The program's four pictures, compiled into it, read on first request and kept.
// While a file cannot be read the accessor returns a null pixmap and tries again next time.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace bilder {

QPixmap neues_bild_fuer_Startw();
QPixmap ZaderirI128x128();
QPixmap kaveloicon_128x128();
QPixmap Stop();

// The program's icon at the sizes the desktop asks for; every window shows it.
QIcon programmsymbol();

// Folders searched for the picture files: the one set here (tests), else the pictures compiled
// into the program, so that an installed or moved program has them.
QStringList ressourcen_ordner();
void ordner_setzen(const QString& ordner);
// Forgets the kept pictures (tests).
void vergessen();

} // namespace bilder
