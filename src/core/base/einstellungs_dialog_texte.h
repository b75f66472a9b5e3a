#pragma once
// Texts of the preferences window, the found-data question and the printer settings window,
// keyed "Einstellungs_dialog." + name.
#include "core/base/texte.h"

namespace Einstellungs_dialog {
// Preferences window.
KAVELO_TEXT(Einstellungs_dialog, k_titel_voreinstellungen, "KAVELO : Voreinstellungen")
KAVELO_TEXT(Einstellungs_dialog, k_txt_Allgemeine_Einstellungen, "Allgemeine Einstellungen")
KAVELO_TEXT(Einstellungs_dialog, k_txt_Weitere_Einstellungen, "Weitere Einstellungen")
KAVELO_TEXT(Einstellungs_dialog, k_txt_Datenverzeichnis, "Datenverzeichnis")
// A data folder whose path the settings file cannot keep as it is.
KAVELO_TEXT(Einstellungs_dialog, k_txt_ordner_nicht_speicherbar,
            "Der Ordner \"%1\" kann nicht als Datenordner gewählt werden.")
KAVELO_TEXT(Einstellungs_dialog, k_txt_ordner_nicht_speicherbar_erklaerung,
            "Sein Pfad enthält Zeichen, die die Einstellungsdatei nicht speichern kann: %1. Beim nächsten "
            "Start würde KAVELO den Ordner nicht wiederfinden. Bitte wählen Sie einen anderen Ordner oder "
            "geben Sie diesem einen Namen ohne diese Zeichen. Der Datenordner wurde nicht geändert.")
KAVELO_TEXT(Einstellungs_dialog, k_txt_zeilenumbruch, "ein Zeilenumbruch")
// A font whose name the settings file cannot keep.
KAVELO_TEXT(Einstellungs_dialog, k_txt_schrift_nicht_speicherbar,
            "Die Schrift \"%1\" kann nicht gewählt werden: Ihr Name enthält Zeichen, die die "
            "Einstellungsdatei nicht speichern kann (%2), und beim nächsten Start wäre sie nicht mehr "
            "eingestellt. Bitte wählen Sie eine andere Schrift.")
KAVELO_TEXT(Einstellungs_dialog, k_txt_Passwortabfrage_bei_Programmstart, "Passwortabfrage bei Programmstart")
KAVELO_TEXT(Einstellungs_dialog, k_txt_automatisch_speichern_alle, "Automatisch speichern alle")
KAVELO_TEXT(Einstellungs_dialog, k_txt_minuten, "Minuten")
KAVELO_TEXT(Einstellungs_dialog, k_txt_Anzeigeeinstellungen, "Anzeigeeinstellungen")
KAVELO_TEXT(Einstellungs_dialog, k_txt_Monats_Jahresist, "Monats-/Jahresist")
KAVELO_TEXT(Einstellungs_dialog, k_txt_Monatsist_soll, "Monatsist/-soll")
KAVELO_TEXT(Einstellungs_dialog, k_txt_Jahresist_soll, "Jahresist/-soll")
KAVELO_TEXT(Einstellungs_dialog, k_txt_anzeige_ueberschreitung, "Anzeige bei Überschreiten der Planungssummen")
KAVELO_TEXT(Einstellungs_dialog, k_txt_vorzeichen_fuer_Zielkonto_mitanzeigen, "Vorzeichen für Zielkonto mit anzeigen")
KAVELO_TEXT(Einstellungs_dialog, k_txt_Listboxanzeige, "Listboxanzeige")
KAVELO_TEXT(Einstellungs_dialog, k_txt_ohne_linien, "Ohne Linien")
KAVELO_TEXT(Einstellungs_dialog, k_txt_wagrechte_linien, "Waagrechte Linien")
KAVELO_TEXT(Einstellungs_dialog, k_txt_senkrechte_linien, "Senkrechte Linien")
KAVELO_TEXT(Einstellungs_dialog, k_txt_beide_linien, "Beide Linien")
KAVELO_TEXT(Einstellungs_dialog, k_txt_waehrungseinstellungen, "Währungseinstellungen")
KAVELO_TEXT(Einstellungs_dialog, k_txt_der_Landeswaehrung, "Ehemalig Landeswährung ist : ")
KAVELO_TEXT(Einstellungs_dialog, k_txt_auswahl_des_textfonts, "Textfontauswahl")
KAVELO_TEXT(Einstellungs_dialog, k_txt_anzeige_font, "Font für Anzeige")
KAVELO_TEXT(Einstellungs_dialog, k_txt_font_groesse, "Fontgröße")
KAVELO_TEXT(Einstellungs_dialog, k_txt_auswahl_font_groesse, "Fontgröße für Auswahlelemente")
KAVELO_TEXT(Einstellungs_dialog, k_txt_file_list_einstellungen, "Einstellungen Dateiausgabe bei Listungen")
KAVELO_TEXT(Einstellungs_dialog, k_txt_seitenweise_ausgabe, "Seitenweise Ausgabe in Datei")
KAVELO_TEXT(Einstellungs_dialog, k_txt_zeilenanzahl_pro_seite, "Zeilen pro Seite bei Ausgabe in Datei :")
KAVELO_TEXT(Einstellungs_dialog, k_txt_bei_buchungen_kontonachfragen, "Bei Buchungen immer nach dem Konto fragen")
KAVELO_TEXT(Einstellungs_dialog, k_txt_anzeige_autodaten_in_dp, "Anzeige der Autodaten in :")
KAVELO_TEXT(Einstellungs_dialog, k_txt_eingabe_autodaten_in_dp, "Eingabe der Autodaten in :")
KAVELO_TEXT(Einstellungs_dialog, k_txt_liter_km, "Km/Liter")
KAVELO_TEXT(Einstellungs_dialog, k_txt_meilen_gallonen, "Meilen/Gallonen")
KAVELO_TEXT(Einstellungs_dialog, k_txt_meilen_liter, "Meilen/Liter")
KAVELO_TEXT(Einstellungs_dialog, k_txt_km_Gallonen, "Km/Gallonen")
KAVELO_TEXT(Einstellungs_dialog, k_txt_steuerkategorien_eingeben, "Steuerkategorien eingeben")
KAVELO_TEXT(Einstellungs_dialog, k_txt_nr, "Nr.")
KAVELO_TEXT(Einstellungs_dialog, k_txt_steuerart, "Kategorie")

// The question whether data found in a newly chosen data folder are to be used.
KAVELO_TEXT(Einstellungs_dialog, K_txt_titel_daten_gefunden, "KAVELO : gültige Daten gefunden")
KAVELO_TEXT(Einstellungs_dialog, k_txt_abfrage_ob_daten_genutzt,
            "Es sind gültige Daten in diesem Pfad !\rSollen diese Daten jetzt genutzt werden ?")

// Printer settings window.
KAVELO_TEXT(Einstellungs_dialog, k_txt_raender, "Ränder")
KAVELO_TEXT(Einstellungs_dialog, k_txt_links, "links")
KAVELO_TEXT(Einstellungs_dialog, k_txt_rechts, "rechts")
KAVELO_TEXT(Einstellungs_dialog, k_txt_oben, "oben")
KAVELO_TEXT(Einstellungs_dialog, k_txt_unten, "unten")
KAVELO_TEXT(Einstellungs_dialog, k_txt_Schriftgroesse, "Schriftgröße")
KAVELO_TEXT(Einstellungs_dialog, k_txt_punkte, "Punkte")
KAVELO_TEXT(Einstellungs_dialog, K_txt_schrift, "Schrift")
KAVELO_TEXT(Einstellungs_dialog, k_txt_Seitenformat, "Seitenformat")
// Margins that leave the paper no room for a list page.
KAVELO_TEXT(Einstellungs_dialog, k_txt_raender_zu_gross, "Die Ränder lassen auf dem Papier keinen Platz zum Drucken.")
KAVELO_TEXT(Einstellungs_dialog, k_txt_raender_zu_gross_erklaerung,
            "Zwischen linkem und rechtem Rand müssen mindestens 2,54 cm (1 Zoll) frei bleiben, zwischen "
            "oberem und unterem Rand Platz für die Überschrift, die Spaltenköpfe und eine Zeile. Bitte "
            "wählen Sie kleinere Ränder.")
KAVELO_TEXT(Einstellungs_dialog, k_txt_raender_zu_gross_druck,
            "Es wurde nichts gedruckt. Bitte wählen Sie unter Datei › Druckereinstellungen kleinere Ränder "
            "oder ein größeres Papier.")

// Account currency-change window.
KAVELO_TEXT(Einstellungs_dialog, k_txt_titel_waehrungsaenderung, "KAVELO : Währungsumrechnung ?")
} // namespace Einstellungs_dialog
