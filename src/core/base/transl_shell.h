/*
 * Adds further getters to the namespace that transl.h also fills, so callers reach both sets under
 * one qualifier. A getter passes its key and German default to texte::lookup when called and
 * returns the default unless a translation is registered. Because both headers share the namespace
 * and the key prefix, a name can be defined in only one of them: this header includes transl.h,
 * and a second definition would not compile.
 */
#pragma once
// The shared messages, report lines and captions of Transl beside those in transl.h.
#include "core/base/texte.h"
#include "core/base/transl.h"

namespace Transl {
// The macro turns the name into the key, so this text is looked up as "Transl.C03588345", and
// renaming a getter detaches translations registered under the old key. Keys, not wording, tell
// entries apart: C0699998 and C08663083 have the same default yet can be translated separately.
// Texts are returned untrimmed, so the closing space of C03137594 is part of its result. Literals
// split over two lines are joined without a separator, hence the space before the break.
KAVELO_TEXT(Transl, C03588345, "frei")
KAVELO_TEXT(Transl, C09318897, "Postennummer")
KAVELO_TEXT(Transl, k_txt_bearbeiten, "bearbeiten")
KAVELO_TEXT(Transl, C03137594, "Bearbeite Daten des Jahres ")
KAVELO_TEXT(Transl, C03539729, "Bei folgenden Aktien wurde ein Kursereignis festgestellt")
KAVELO_TEXT(Transl, C02224033,
            "Berechnung konnte aufgrund einer fehlenden Datei nicht durchgängig durchgeführt werden.")
KAVELO_TEXT(Transl, C02205634, "Buchungsüberprüfung Anzeigenüberlauf ab : ")
KAVELO_TEXT(Transl, C09659686, "Das Konto Kasse bleibt beim Einrichten in der 1. Position")
KAVELO_TEXT(Transl, k_txt_fehler_kto_kasse_nicht_loeschbar, "Das Konto Kasse ist in diesem Formular nicht löschbar")
KAVELO_TEXT(Transl, C08345138, "Das Konto Kasse lässt sich beim Einrichten nicht verschieben")
KAVELO_TEXT(Transl, C06729303, "Das Startjahr war zu gering. Umwandlung abgebrochen !")
KAVELO_TEXT(Transl, C0604995, "Daten für KAVELO 3.0 berechnen")
KAVELO_TEXT(Transl, C01507301, "Datenuebernahme")
KAVELO_TEXT(Transl, C06045168, "Der Posten Gehalt bleibt beim Einrichten in der 1. Position")
KAVELO_TEXT(Transl, C0113401, "Der Posten Gehalt lässt sich beim Einrichten nicht verschieben")
KAVELO_TEXT(Transl, C09311936, "Die Daten können somit fehlerhaft sein")
KAVELO_TEXT(Transl, C05701528,
            "Die Habenszinssatzeingabe ist falsch. Es muss eine Zahl mit maximal 3 Nackommastellen sein")
KAVELO_TEXT(Transl, C05582873,
            "Die Kontostandeingabe ist falsch. Es muss eine Zahl mit maximal 2 Nackommastellen sein")
KAVELO_TEXT(Transl, C01351044,
            "Die Sollzinssatzeingabe ist falsch. Es muss eine Zahl mit maximal 3 Nackommastellen sein")
KAVELO_TEXT(Transl, C0699998,
            "Dieser Vorgang kann über das Formular Summendaten überpüfen unter Reiter Sonderfunktionen wiederholt werden")
KAVELO_TEXT(Transl, C08663083,
            "Dieser Vorgang kann über das Formular Summendaten überpüfen unter Reiter Sonderfunktionen wiederholt werden")
KAVELO_TEXT(Transl, k_txt_erklaerung_summen_muessen_gleich_sein,
            "Diese beiden Summen müssen nomalerweise gleich sein. Eine Differenz bedeutet, dass evtl. eine Buchung "
            "falsch gebucht wurde")
KAVELO_TEXT(Transl, C08025988, "Es konnten nicht alle Daten übernommen werden")
KAVELO_TEXT(Transl, C02776317, "Es trat ein Fehler auf.")
KAVELO_TEXT(Transl, C01552804, "Es werden die Daten an die Version 3.0 angepaßt!")
KAVELO_TEXT(Transl, C05405523,
            "Es werden neue Daten hinzugefügt, um in KAVELO 3.0 zukünftig Wertsteigerungen zu berechnen. Das kann "
            "einige Minuten dauern, da alle Datensätze angepaßt werden")
KAVELO_TEXT(Transl, C04639338, "fehler, nicht übernehme item")
KAVELO_TEXT(Transl, C0336153, "Fehlerprotokoll bei Fehler abspeichern")
KAVELO_TEXT(Transl, C01600782, "fehler, nicht item nehmen")
} // namespace Transl
