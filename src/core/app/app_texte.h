#pragma once
// Texts of the application shell: the start window, the progress, error-list and text
// display windows, the about box, and the shell's own messages.
#include "core/base/einstellungs_dialog_texte.h"
#include "core/base/depot_konto_texte.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/info_und_waehrungsrechner_texte.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/base/texte.h"

#include <QString>

namespace start_window_texte {
KAVELO_TEXT(start_window_texte, k_txt_kavelo_fuer, "KAVELO für Linux")
KAVELO_TEXT(start_window_texte, k_txt_bearbeite_dauerauftraege, "Bearbeite Daueraufträge")
KAVELO_TEXT(start_window_texte, k_txt_Ein_Programm, "Ein Programm von Kavelo Software")
KAVELO_TEXT(start_window_texte, k_txt_aktuelle_version_unter, "Die aktuellste Version gibt es unter :")
KAVELO_TEXT(start_window_texte, k_txt_lade_init, "Initialisiere und Lade Daten")
KAVELO_TEXT(start_window_texte, k_txt_finanzprogramm_fuer_privatleute, "Ein Finanzprogramm für den Privatmann")
KAVELO_TEXT(start_window_texte, k_txt_kontakt_dp, "Kontakt :")
KAVELO_TEXT(start_window_texte, K_txt_mailto, "info@kavelo.de")
KAVELO_TEXT(start_window_texte, k_txt_autor, "Kavelo Software\rPostfach 1 00 00\r10000 Berlin")
KAVELO_TEXT(start_window_texte, k_txt_copyright, "© Kavelo Software. Alle Rechte vorbehalten.")
KAVELO_TEXT(start_window_texte, k_txt_passwortabfrage, "Gebe Passwort ein")
KAVELO_TEXT(start_window_texte, k_txt_passwortwert_beschaedigt,
            "Der gespeicherte Wert des Datenpassworts in den Einstellungen ist beschädigt.")
KAVELO_TEXT(start_window_texte, k_txt_passwortkopie_beschaedigt,
            "Der in der Jahresdatei gespeicherte Wert des Datenpassworts ist beschädigt; in den Einstellungen ist kein "
            "Datenpasswort gesetzt.")
KAVELO_TEXT(start_window_texte, k_txt_passwort_ungewiss_neu_setzen,
            "Ob ein Datenpasswort gesetzt ist, lässt sich nicht feststellen: Das eingegebene Datenpasswort (mindestens "
            "5 Zeichen) wird als Passwort gespeichert.")
KAVELO_TEXT(start_window_texte, k_txt_passwort_mit_kopie,
            "Das eingegebene Passwort wird mit der Kopie in der Jahresdatei geprüft und der Wert danach erneuert.")
KAVELO_TEXT(start_window_texte, k_txt_passwort_neu_setzen,
            "Eine lesbare Kopie gibt es nicht: Das eingegebene Datenpasswort (mindestens 5 Zeichen) wird wieder als "
            "Passwort gespeichert.")
KAVELO_TEXT(start_window_texte, k_txt_passwort_ohne_kopie_abgelehnt,
            "Wird das richtige Passwort abgelehnt, kann sein gespeicherter Wert beschädigt sein; eine Kopie in der "
            "Jahresdatei gibt es nicht. Nach dem Leeren der Zeile \"ABFRAGE:\" in der Einstellungsdatei \"%1\" startet "
            "das Programm ohne Passwort, das danach in den Voreinstellungen neu gesetzt werden kann.")
KAVELO_TEXT(start_window_texte, k_txt_passwort_im_schluesselbund_speichern, "Passwort im Schlüsselbund speichern")
KAVELO_TEXT(start_window_texte, k_txt_title_Startwindow, "KAVELO : Startwindow")
} // namespace start_window_texte

namespace aendere_daten_texte {
KAVELO_TEXT(aendere_daten_texte, k_txt_title_jahreswechsel, "KAVELO :  Jahreswechsel")
KAVELO_TEXT(aendere_daten_texte, k_txt_bitte_warten_jahrewechsel, "Bitte warten; bearbeite den Jahreswechsel !")
} // namespace aendere_daten_texte


namespace passwort_fenster_text {
KAVELO_TEXT(passwort_fenster_text, k_txt_passwort, "Passwort :")
KAVELO_TEXT(passwort_fenster_text, k_txt_wiederhole_passwort, "Wiederhole Eingabe :")
KAVELO_TEXT(passwort_fenster_text, k_txt_altes_passwort, "Gebe altes Passwort ein :")
KAVELO_TEXT(passwort_fenster_text, k_txt_neues_passwort, "Gebe neues Passwort ein :")
KAVELO_TEXT(passwort_fenster_text, k_txt_passwort_aendern, "KAVELO : Passwort ändern")
KAVELO_TEXT(passwort_fenster_text, k_txt_pw_aktiv, "Passwort aktiv")
KAVELO_TEXT(passwort_fenster_text, k_txt_pw_inaktiv, "Kein Passwort")
KAVELO_TEXT(passwort_fenster_text, k_txt_falsche_eingabe_wiederholen, "Falsche Eingabe! Eingabe wiederholen")
KAVELO_TEXT(passwort_fenster_text, k_txt_passwort_mit_nullzeichen,
            "Das Passwort enthält ein Nullzeichen, das der Schlüsselbund nicht aufbewahren kann. Bitte ein Passwort "
            "ohne dieses Zeichen eingeben.")
KAVELO_TEXT(passwort_fenster_text, k_txt_zuviele_falsche_eingaben_abbruch, "Zuviele falsche Eingaben !! Abbruch")
// The keychain refused an item; why follows.
KAVELO_TEXT(passwort_fenster_text, k_txt_kein_zugriff_auf_eintrag, "Kein Zugriff auf den Eintrag im Schlüsselbund: ")
KAVELO_TEXT(passwort_fenster_text, k_txt_schluesselbund_verweigert, "Der Schlüsselbund hat den Zugriff verweigert.")
KAVELO_TEXT(passwort_fenster_text, k_txt_schluesselbund_nicht_geloescht,
            "Der Schlüsselbund konnte den Eintrag nicht löschen.")
KAVELO_TEXT(passwort_fenster_text, k_txt_schluesselbund_fehler, "Der Schlüsselbund meldet einen Fehler.")
// Caption of the keychain check box when no keychain answers.
KAVELO_TEXT(passwort_fenster_text, k_txt_kein_schluesselbund, "Kein Schlüsselbund des Systems erreichbar")
KAVELO_TEXT(passwort_fenster_text, k_txt_nicht_im_schluesselbund,
            "Das Passwort wurde nicht im Schlüsselbund gespeichert und muss beim Start eingegeben werden.")
KAVELO_TEXT(passwort_fenster_text, k_txt_nullzeichen_nicht_im_schluesselbund,
            "Ein Passwort mit einem Nullzeichen kann nicht im Schlüsselbund gespeichert werden.")
} // namespace passwort_fenster_text

// The shell's own texts.
namespace App_texte {
// The maker's web page and contact address behind the link labels.
inline const QString k_web_adresse = QStringLiteral("www.kavelo.de");
inline const QString k_web_url = QStringLiteral("https://www.kavelo.de");
inline const QString k_mail_url = QStringLiteral("mailto:info@kavelo.de");

KAVELO_TEXT(App_texte, k_txt_altes_datenformat,
            "Dieses Datenformat von KAVELO wird nicht mehr unterstützt. Bitte kontaktieren Sie den Author.")
KAVELO_TEXT(App_texte, k_txt_hinweis_zeile, "Kavelo Software · Haushaltsbuch für Linux")
KAVELO_TEXT(App_texte, k_txt_minuten_falsch,
            "Automatisch speichern: bitte eine Minutenzahl von 1 bis 99 eingeben.")
KAVELO_TEXT(App_texte, k_txt_zeilen_falsch,
            "Zeilen pro Seite: bitte eine ganze Zahl von 0 bis 999 eingeben.")
KAVELO_TEXT(App_texte, k_txt_waehrungscode_fehlt,
            "Eigene Währung: bitte eine Währungskennzeichnung und einen Anzeigetext eingeben.")
KAVELO_TEXT(App_texte, k_txt_ordnerwechsel_abgebrochen,
            "Die Daten konnten vor dem Wechsel des Datenordners nicht gespeichert werden. Der Datenordner "
            "bleibt %1.")
// Below the words of a save the user declined before a folder change; %1 the folder that stays.
KAVELO_TEXT(App_texte, k_txt_ordnerwechsel_nicht_gespeichert,
            "Ohne das Speichern wird der Datenordner nicht gewechselt; er bleibt \"%1\".")
KAVELO_TEXT(App_texte, k_txt_ordnerwechsel_fenster_offen,
            "Der Datenordner kann nicht gewechselt werden, solange ein Eingabefenster geöffnet ist. Bitte "
            "schließen Sie zuerst alle Eingabefenster. Der Datenordner bleibt %1.")
KAVELO_TEXT(App_texte, k_txt_ordner_gesperrt,
            "Im Datenordner %1 arbeitet gerade ein anderes KAVELO. Ein zweites Programm darf nicht mit denselben "
            "Daten arbeiten; der Datenordner wird nicht gewechselt.")
KAVELO_TEXT(App_texte, k_txt_einstellungen_nicht_uebernommen,
            "Es gelten die Einstellungen der Daten im neuen Datenordner. Ihre übrigen Änderungen in den "
            "Voreinstellungen wurden nicht übernommen.")
KAVELO_TEXT(App_texte, k_txt_ordner_umgezogen, "Die Daten des Haushalts stehen jetzt in \"%1\": %2.")
KAVELO_TEXT(App_texte, k_txt_ordner_umgezogen_erklaerung,
            "Der bisherige Ordner \"%1\" behält seine Dateien im Stand vor dem Wechsel; was von jetzt an gespeichert "
            "wird, geht nur in den neuen Ordner.")
// A file the move into a new data folder could not take along: %1 the file, %2 where to, %3 why.
KAVELO_TEXT(App_texte, k_txt_datei_nicht_kopiert, "Die Datei \"%1\" konnte nicht nach \"%2\" kopiert werden: %3")
KAVELO_TEXT(App_texte, k_txt_mitnahme_nicht_lesbar, "\"%1\" konnte nicht gelesen werden.")
KAVELO_TEXT(App_texte, k_txt_ordner_nicht_beschrieben,
            "Die Daten konnten nicht in den neuen Datenordner %1 geschrieben werden. Der Datenordner bleibt "
            "%2.")
KAVELO_TEXT(App_texte, k_txt_jahr_hat_schon_daten,
            "Dieses Jahr enthält schon Haushaltsposten, Konten oder Buchungen. Die Einrichtung legt nur ein "
            "leeres Jahr an.")
KAVELO_TEXT(App_texte, k_txt_datenordner_nicht_angelegt, "Der Datenordner %1 konnte nicht angelegt werden.")
KAVELO_TEXT(App_texte, k_txt_jahr_nicht_gespeichert, "Die Daten des Jahres konnten nicht gespeichert werden: %1")
KAVELO_TEXT(App_texte, k_txt_laeuft_schon,
            "KAVELO läuft bereits. Ein zweites Programm darf nicht mit denselben Daten arbeiten. Das Programm "
            "wird beendet.")
KAVELO_TEXT(App_texte, k_txt_sperre_fehlt,
            "Der Datenordner kann nicht für dieses Programm reserviert werden. Das Programm wird beendet.")
KAVELO_TEXT(App_texte, k_txt_jahr_in_der_zukunft,
            "Das bearbeitete Jahr liegt nach dem Jahr des Systemdatums. Es wird kein Jahreswechsel durchgeführt. "
            "Bitte das Datum des Computers prüfen.")
// The data folder holds a later year than the one the program was to work in: %1 that year,
// %2 the year passed over.
KAVELO_TEXT(App_texte, k_txt_neueres_jahr_im_ordner,
            "Der Datenordner enthält schon Daten des Jahres %1. Es wird das Jahr %1 bearbeitet, nicht das Jahr "
            "%2.")
// After it, where that later year does not follow directly on the year passed over: %1 that
// year, %2 the year passed over.
KAVELO_TEXT(App_texte, k_txt_neueres_jahr_nicht_verglichen,
            "Es wird nicht mit dem Jahr %2 verglichen, weil es nicht direkt darauf folgt: Buchungen und "
            "Daueraufträge, die auf diesem Computer im Jahr %2 nach dem Jahreswechsel des anderen Computers "
            "hinzukamen, fehlen im Jahr %1 und müssen dort von Hand nachgetragen werden. Das Jahr %2 bleibt, wie "
            "seine Datei es enthält.")
// Files of later years that hold no year (empty or too short); %1 the files, %2 the year worked in.
KAVELO_TEXT(App_texte, k_txt_leere_jahresdatei_uebergangen,
            "Die Datei %1 enthält kein Jahr (sie ist leer oder zu kurz für eine Jahresdatei) und wurde "
            "übergangen. Sie bleibt unverändert; es wird das Jahr %2 bearbeitet.")
// A later year's file was refused; %1 the file, then its backup, %2 the year the program can go on in.
KAVELO_TEXT(App_texte, k_txt_spaeteres_jahr_abgelehnt,
            "Die Jahresdatei \"%1\" wurde nicht geladen und bleibt unverändert.")
KAVELO_TEXT(App_texte, k_txt_spaeteres_jahr_was_tun,
            "Sie können die Datei durch ihre Sicherungskopie ersetzen und das Programm neu starten, oder im "
            "Jahr %1 weiterarbeiten; die Datei bleibt dann unverändert daneben liegen.")
KAVELO_TEXT(App_texte, k_txt_spaeteres_jahr_ohne_sicherung_was_tun,
            "Sie können im Jahr %1 weiterarbeiten; die Datei bleibt dann unverändert daneben liegen.")
KAVELO_TEXT(App_texte, k_txt_im_jahr_weiterarbeiten, "Im Jahr %1 weiterarbeiten")
KAVELO_TEXT(App_texte, k_txt_speichern_fehlgeschlagen,
            "Es konnten nicht alle Daten gespeichert werden. Das Programm wird nicht beendet.")
KAVELO_TEXT(App_texte, k_txt_sicherung_jetzt_da, "Die Sicherungskopie \"%1\" ist jetzt vorhanden.")
KAVELO_TEXT(App_texte, k_txt_programm_wird_beendet, "Das Programm wird beendet.")
// "Speichern" asked for after "Programmende" failed: the end goes on.
KAVELO_TEXT(App_texte, k_txt_im_ende_nicht_gespeichert,
            "Es konnten nicht alle Daten gespeichert werden. Das Programm wird beendet.")
KAVELO_TEXT(App_texte, k_txt_programm_wird_nicht_beendet, "Das Programm wird nicht beendet.")
// The next start's notes of the last end, which had nobody to ask or to tell.
KAVELO_TEXT(App_texte, k_txt_beim_ende_gespeichert_ohne_sicherung,
            "Beim letzten Programmende wurde das Jahr %1 in \"%2\" gespeichert; seine Sicherungskopie "
            "konnte dabei nicht angelegt werden.")
KAVELO_TEXT(App_texte, k_txt_sicherung_beim_naechsten_speichern,
            "Das nächste Speichern versucht erneut, die Sicherungskopie anzulegen.")
KAVELO_TEXT(App_texte, k_txt_beim_ende_teilweise_gespeichert,
            "Beim letzten Programmende wurde das nur teilweise geladene Jahr %1 ohne Rückfrage in \"%2\" "
            "gespeichert, mit allem, was gebucht war.")
KAVELO_TEXT(App_texte, k_txt_teilweise_kopie_liegt,
            "Die Jahresdatei, wie sie vorher war, mit den Zeilen, die nicht gelesen werden konnten, liegt "
            "unverändert als \"%1\" daneben.")
KAVELO_TEXT(App_texte, k_txt_beim_ende_aussen_geaendert_gespeichert,
            "Beim letzten Programmende wurde das Jahr %1 ohne Rückfrage in \"%2\" gespeichert, mit allem, was "
            "gebucht war, obwohl die Datei außerhalb des Programms geändert worden war.")
KAVELO_TEXT(App_texte, k_txt_aussen_kopie_liegt,
            "Die Jahresdatei, wie sie außerhalb des Programms geändert wurde, liegt unverändert als \"%1\" "
            "daneben.")
// A save of the last end that had nobody to ask and could note nowhere what it would keep
// beside the year: %1 the year file, unchanged, %2 the file that holds the run's work.
KAVELO_TEXT(App_texte, k_txt_beim_ende_daneben_gespeichert,
            "Beim letzten Programmende wurde die Jahresdatei \"%1\" nicht ersetzt: Sie war nur teilweise geladen "
            "oder außerhalb des Programms geändert, niemand konnte gefragt werden, und kein Vermerk darüber "
            "konnte geschrieben werden. Sie bleibt unverändert; alles, was gebucht war, liegt als \"%2\" "
            "daneben.")
KAVELO_TEXT(App_texte, k_txt_daneben_gespeichert_was_tun,
            "Um mit dieser Fassung weiterzuarbeiten, das Programm beenden und sie an die Stelle der Jahresdatei "
            "setzen. Diese Meldung erscheint bei jedem Start, solange die Datei dort liegt.")
KAVELO_TEXT(App_texte, k_txt_nicht_alles_gespeichert,
            "Es konnten nicht alle Daten gespeichert werden. Die Änderungen bleiben erhalten; bitte erneut "
            "speichern.")
// The working year's file was refused at the start; %1 is the file, then its backup.
KAVELO_TEXT(App_texte, k_txt_jahr_nicht_geladen_ende,
            "Die Jahresdatei \"%1\" wurde nicht geladen und bleibt unverändert. Das Programm wird beendet.")
KAVELO_TEXT(App_texte, k_txt_sicherung_bleibt, "Die Sicherungskopie \"%1\" bleibt ebenfalls unverändert.")
KAVELO_TEXT(App_texte, k_txt_keine_sicherung, "Eine Sicherungskopie \"%1\" gibt es nicht.")
// The year file of a new data folder was refused; %1 is the file, %2 the data folder that stays.
KAVELO_TEXT(App_texte, k_txt_ordnerwechsel_jahr_abgelehnt,
            "Die Jahresdatei \"%1\" wurde nicht geladen und bleibt unverändert. Der Datenordner bleibt \"%2\".")
// A move of the years into a folder that already holds one of the household's files; %1 is the
// file, %2 the data folder that stays.
KAVELO_TEXT(App_texte, k_txt_ordner_datei_vorhanden,
            "Im neuen Datenordner gibt es schon die Datei \"%1\". Die Daten werden nicht dorthin umgezogen, "
            "die Datei bleibt unverändert. Der Datenordner bleibt \"%2\".")
KAVELO_TEXT(App_texte, k_txt_ordner_datei_vorhanden_erklaerung,
            "Bitte wählen Sie einen leeren Ordner, oder benennen Sie die Datei zuerst um oder verschieben Sie sie.")
} // namespace App_texte
