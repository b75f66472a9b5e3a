/*
 * Offers shared messages as inline getters that ask texte::lookup on every call, so a translation
 * registered later shows at the next call. Fixed texts come from the macro; the two messages that
 * embed an address or a file name are written out as functions, because the macro wraps its text
 * in QStringLiteral, which takes only literals.
 */
#pragma once
// Shared messages and protocol lines of many subsystems, keyed "Transl." + name.
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/texte.h"

#include <QString>

namespace Transl {

// Where the user is asked to send a saved error file.
inline const QString k_support_adresse = QStringLiteral("support@kavelo.de");

KAVELO_TEXT(Transl, C093899, "Datei konnte nicht geloescht werden")
KAVELO_TEXT(Transl, C01570471,
            "Es ist ein Fehler aufgetreten. Bitte im folgenden Dialog die Fehlerdatei abspeichern")
KAVELO_TEXT(Transl, C07936377, "Fehler ist : ")
KAVELO_TEXT(Transl, k_txt_fehlerdatei_nicht_gespeichert, "Die Fehlerdatei konnte nicht gespeichert werden.")
KAVELO_TEXT(Transl, C04903197, "Es ist ein unbekannter Fehler aufgetreten")
KAVELO_TEXT(Transl, C03204161, "Datum konnte nicht analysiert werden. Bitte Format manuell eingeben")
KAVELO_TEXT(Transl, k_txt_fehler_beim_laden_der_daten_in_der_datenbank,
            "Fehler beim Laden der Daten. Fehler in der Datenbank. Es sind nicht alle Daten geladen worden !")

inline QString C07606661() {
    // The assembled sentence is the default as a whole, so a registered translation has to contain
    // the address itself.
    return ::texte::lookup(QStringLiteral("Transl.C07606661"),
                           QStringLiteral("bitte die gespeicherte Datei an ") + k_support_adresse +
                               QStringLiteral(" senden. Danke"));
}

// Writing the settings file failed.
inline QString C04644599() {
    // The file name likewise belongs to the default and is not inserted into a translation.
    return ::texte::lookup(QStringLiteral("Transl.C04644599"),
                           QStringLiteral("Fehler beim Speichern der Datei ") +
                               Konstanten_definitionen::k_dateiname_prefs +
                               QStringLiteral(" in Preferences oder Kavelo.ini"));
}

} // namespace Transl
