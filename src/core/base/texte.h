#pragma once
// Localised-text lookup. Every text constant of the program is a getter that passes
// its key ("Owner.name") and its German default; no translations ship, so the default
// comes back unless one was registered.
#include <QString>

namespace texte {

QString lookup(const QString& schluessel, const QString& deutsch, const QString& dritter = QString());

// Registers a translation for a key (an empty text removes it).
void setze_uebersetzung(const QString& schluessel, const QString& text);
void alle_uebersetzungen_loeschen();

} // namespace texte

// Declares the getter of one text constant inside its owner's namespace:
//   namespace Transl { KAVELO_TEXT(Transl, C04903197, "Es ist ein unbekannter Fehler aufgetreten") }
#define KAVELO_TEXT(owner, name, deutsch)                                                                    \
    inline QString name() { return ::texte::lookup(QStringLiteral(#owner "." #name), QStringLiteral(deutsch)); }
