/*
 * Holds the German sentences that tell the user how a file operation ended, mostly why it failed,
 * each declared by KAVELO_TEXT under its own name. fehlertext() in dateizugriff.cpp maps an errno
 * to one of them, calls it like a function and fills the placeholders with arg(). There "%1" takes
 * the path of the file, except in the texts for a write-protected and a missing folder, where it
 * takes the folder. k_txt_anderer_fehler alone has a second placeholder, and
 * k_txt_ordner_nicht_dauerhaft has none. A changed text must keep its placeholders, or the path or
 * number disappears from the message.
 */
#pragma once
// Texts of failed file operations.
#include "core/base/texte.h"

namespace dateizugriff_texte {
// Several errors can share one sentence: fehlertext() picks this one for ENOSPC, EDQUOT and EFBIG,
// so a full disk, an exhausted quota and a file above the size limit read the same to the user. A
// write that takes zero bytes leads here too, because schreibe_alles() reports it as ENOSPC. The
// escaped quotes enclose the path, so for "/a/b.kvd" the message begins: Kein Platz auf dem
// Datenträger: "/a/b.kvd". The first argument is the name of the enclosing namespace in every
// entry.
KAVELO_TEXT(dateizugriff_texte, k_txt_kein_platz, "Kein Platz auf dem Datenträger: \"%1\" konnte nicht geschrieben werden.")
KAVELO_TEXT(dateizugriff_texte, k_txt_schreibgeschuetzt, "Der Ordner \"%1\" ist schreibgeschützt.")
KAVELO_TEXT(dateizugriff_texte, k_txt_ordner_fehlt, "Der Ordner \"%1\" existiert nicht.")
KAVELO_TEXT(dateizugriff_texte, k_txt_ein_ausgabefehler,
            "Ein- und Ausgabefehler des Datenträgers: \"%1\" konnte nicht sicher geschrieben werden.")
KAVELO_TEXT(dateizugriff_texte, k_txt_datei_schreibgeschuetzt, "Die Datei \"%1\" ist schreibgeschützt.")
// The file "%1" could not be written, and why.
KAVELO_TEXT(dateizugriff_texte, k_txt_name_vergeben,
            "\"%1\" konnte nicht geschrieben werden: Unter diesem Namen steht schon eine andere Datei oder ein Ordner.")
KAVELO_TEXT(dateizugriff_texte, k_txt_ist_ordner,
            "\"%1\" konnte nicht geschrieben werden: Unter diesem Namen steht ein Ordner.")
KAVELO_TEXT(dateizugriff_texte, k_txt_name_zu_lang,
            "\"%1\" konnte nicht geschrieben werden: Der Name oder der Pfad ist zu lang.")
KAVELO_TEXT(dateizugriff_texte, k_txt_zu_viele_verknuepfungen,
            "\"%1\" konnte nicht geschrieben werden: Der Pfad führt über zu viele Verknüpfungen.")
KAVELO_TEXT(dateizugriff_texte, k_txt_anderer_datentraeger,
            "\"%1\" konnte nicht geschrieben werden: Eine Datei kann nicht auf einen anderen Datenträger umbenannt "
            "werden.")
KAVELO_TEXT(dateizugriff_texte, k_txt_zu_viele_eintraege,
            "\"%1\" konnte nicht geschrieben werden: Der Ordner oder die Datei hat zu viele Einträge.")
KAVELO_TEXT(dateizugriff_texte, k_txt_belegt,
            "\"%1\" konnte nicht geschrieben werden: Die Datei oder der Ordner wird gerade anderweitig benutzt.")
KAVELO_TEXT(dateizugriff_texte, k_txt_zu_viele_offen,
            "\"%1\" konnte nicht geschrieben werden: Es sind zu viele Dateien geöffnet.")
KAVELO_TEXT(dateizugriff_texte, k_txt_kein_speicher,
            "\"%1\" konnte nicht geschrieben werden: Es ist nicht genug Arbeitsspeicher frei.")
KAVELO_TEXT(dateizugriff_texte, k_txt_name_ungueltig,
            "\"%1\" konnte nicht geschrieben werden: Der Name ist auf diesem Datenträger nicht erlaubt.")
KAVELO_TEXT(dateizugriff_texte, k_txt_nicht_unterstuetzt,
            "\"%1\" konnte nicht geschrieben werden: Der Datenträger unterstützt diesen Vorgang nicht.")
KAVELO_TEXT(dateizugriff_texte, k_txt_voruebergehend,
            "\"%1\" konnte nicht geschrieben werden: Die Datei ist vorübergehend gesperrt oder der Vorgang wurde "
            "unterbrochen. Bitte versuchen Sie es noch einmal.")
KAVELO_TEXT(dateizugriff_texte, k_txt_nicht_sperrbar,
            "\"%1\" konnte nicht geschrieben werden: Auf diesem Datenträger können Dateien nicht gesperrt werden.")
KAVELO_TEXT(dateizugriff_texte, k_txt_netz_weg,
            "\"%1\" konnte nicht geschrieben werden: Der Netzwerkordner ist nicht mehr erreichbar.")
KAVELO_TEXT(dateizugriff_texte, k_txt_datentraeger_weg,
            "\"%1\" konnte nicht geschrieben werden: Der Datenträger ist nicht mehr verfügbar.")
KAVELO_TEXT(dateizugriff_texte, k_txt_zu_gross,
            "\"%1\" konnte nicht geschrieben werden: Die Datei ist für diesen Datenträger zu groß.")
KAVELO_TEXT(dateizugriff_texte, k_txt_interner_fehler,
            "\"%1\" konnte nicht geschrieben werden: Das Betriebssystem hat den Zugriff des Programms "
            "zurückgewiesen (interner Fehler).")
// A reason the program does not know by name: %2 the system's number of it.
KAVELO_TEXT(dateizugriff_texte, k_txt_anderer_fehler,
            "\"%1\" konnte nicht geschrieben werden: Das Betriebssystem meldet einen unbekannten Fehler "
            "(Nummer %2).")
// Only the folder's sync failed after the file was written.
KAVELO_TEXT(dateizugriff_texte, k_txt_datei_gespeichert, "\"%1\" ist gespeichert.")
KAVELO_TEXT(dateizugriff_texte, k_txt_ordner_nicht_dauerhaft,
            "Der Ordnereintrag ist vielleicht noch nicht dauerhaft auf dem Datenträger; bei einem Stromausfall kann "
            "die vorige Fassung wieder erscheinen.")
} // namespace dateizugriff_texte
