#pragma once
// Texts of the import choice window, the format editor, the field assignment window and the
// import booking window.
#include "core/base/texte.h"

namespace ImportZuordnung_texte {
KAVELO_TEXT(ImportZuordnung_texte, k_txt_Importdatei_waehlen, "Importdatei wählen")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_bearbeite_importierte_daten, "KAVELO: Bearbeitung importierter Daten")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_freies_format, "Eigenes Ex/Importformat")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_titel_im_exportauswahl, "KAVELO : Importauswahl")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_importkonto, "Konto für Import")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_importieren, "Importieren")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_rauf, "auf")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_runter, "ab")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_titel_importformat, "KAVELO : Formate für Im/Export festlegen")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_format_auswaehlen, "Format auswählen")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_neues_importformat_uebernehmen_Name_dp, "Neues Format übernehmen unter Namen:")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_datensatztrenner, "Datensatztrenner")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_trenner_zwischen_datensatzpositionen, "Trenner zwischen den Datensatzpositionen")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_Zeichensatz_fuer_Computer, "Zeichensatz für Computer")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_dateninhalte, "Dateninhalte")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_n_links, "<<")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_n_rechts, ">>")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_waehle, "Wähle aus")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_waehle_importfeld, "Wähle mindesten Datum und Betrag als Importfelder")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_titel_importformat_uebernehmen, "KAVELO : Importformat für Datei festlegen")
KAVELO_TEXT(ImportZuordnung_texte, K_txt_Waehrungen, "Währungen")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_import_fuer, "Import für")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_zeige_alle_importfelder, "Zeige alle Importfelder")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_datumsformat, "Datumsformat")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_datumstrenner, "Datumstrenner")
// Shown when a column heading of the field assignment list is pressed.
KAVELO_TEXT(ImportZuordnung_texte, k_txt_rechtsklick_im_header,
            "Um Importfeld auszuwählen in der Spalte unter dem Header Rechtsklicken")
// Refusals of the format windows.
KAVELO_TEXT(ImportZuordnung_texte, k_txt_name_fehlt, "Bitte einen Namen für das neue Format eingeben.")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_ofx_qif_nicht_gelesen,
            "OFX- und QIF-Dateien werden nicht gelesen. Bitte ein anderes Format wählen.")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_datei_nicht_lesbar, "Die Datei konnte nicht gelesen werden: ")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_keine_gewoehnliche_datei,
            "Nur gewöhnliche Dateien können importiert werden (keine Pipe, kein Gerät, kein Ordner): ")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_datei_zu_gross, "Die Datei ist größer als 50 MB und wird nicht gelesen: ")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_format_nicht_vorhanden,
            "Dieses Importformat gibt es nicht mehr. Bitte ein anderes Format wählen.")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_kein_format, "Das Format ist leer; es wurde nichts exportiert.")
// The review of an import run: records the checks refused, and unbooked records at stake.
KAVELO_TEXT(ImportZuordnung_texte, k_txt_importfehler, "Beim Import wurden Fehler gefunden.")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_weitere_fehler, "… und %1 weitere Zeilen mit Fehlern")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_ungebuchte_verwerfen, "Noch nicht gebuchte Datensätze verwerfen?")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_ungebuchte_anzahl, "%1 importierte Datensätze sind noch nicht gebucht.")
// The review's form: an amount the field cannot hold, a sign the chosen item would turn.
KAVELO_TEXT(ImportZuordnung_texte, k_txt_betrag_zu_lang,
            "Zeile %1: Der Betrag %2 hat mehr als %3 Zeichen und passt nicht in das Betragsfeld; er wird nicht übernommen.")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_gutschrift, "Gutschrift (Eingang)")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_lastschrift, "Belastung (Ausgang)")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_richtung_gedreht,
            "Zeile %1: Der Betrag %2 ist in der Datei eine %3, der gewählte Posten und Unterposten buchen ihn als %4.")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_richtung_waehlen,
            "Bitte einen passenden Posten oder Unterposten wählen (etwa „Rückbuchung“) oder das Kästchen „Gutschrift für Quellkonto“ bewusst umstellen.")
// A record whose quote does not close.
// A file of a UTF-8 format whose bytes are not UTF-8: read as Windows ANSI, once a run.
KAVELO_TEXT(ImportZuordnung_texte, k_txt_kein_utf8_als_ansi,
            "Die Datei ist kein gültiges UTF-8, wie das Format es erwartet. Sie wurde als Windows-Text (ANSI) gelesen; bitte Umlaute und Sonderzeichen der Buchungen prüfen.")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_offenes_anfuehrungszeichen,
            "Anführungszeichen wird nicht geschlossen; die Zeile wurde nicht gelesen.")
// A record whose kind of entry leaves the direction of its unsigned amount open.
KAVELO_TEXT(ImportZuordnung_texte, k_txt_buchungsart_fehlt,
            "Buchungsart fehlt; ob der Betrag ein Eingang oder eine Belastung ist, bleibt offen.")
KAVELO_TEXT(ImportZuordnung_texte, k_txt_buchungsart_unbekannt,
            "Buchungsart „%1“ ist unbekannt; ob der Betrag ein Eingang oder eine Belastung ist, bleibt offen.")
} // namespace ImportZuordnung_texte
