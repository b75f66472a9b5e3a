#pragma once
// Texts of the household entry forms, keyed "Haushalts_eingabe_texte." + name.
#include "core/base/texte.h"

namespace Haushalts_eingabe_texte {
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_steuer, "Steuern")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_konten_richtig, "Stimmt die Eingabe der Konten ?")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_titel_konten_richtig, "ZaderirI : Konten korrekt ?")
KAVELO_TEXT(Haushalts_eingabe_texte, k_titel_haushaltseingabe, "ZaderirI : Buchungseingabe für Haushalt und Konten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_posten_aus, "Posten aus")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_kein_loeschen_form_daten,
            "Kein Löschen von Datum, Quellkonto und Haushaltstyp nach Eingabe")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_Gutschrift_fuer_Quellkonto, "Gutschrift für Quellkonto")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_Zinsbuchung_fuer_Quellkonto, "Zinsbuchung für Quellkonto")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_letztes_ausfuehrungsdatum, "Letztes Ausführungsdatum :")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_wiederholung_alle, "Wiederholung alle :")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_titel_haushaltsposten_ein, "ZaderirI : Eingabe der Haushaltsposten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_fenster_titel_vordef_texte, "ZaderirI : Texte bearbeiten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_Posteneingaben, "Posteneingaben ")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_name, "Name :")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_haushaltspostenart, "Art des Haushaltsposten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_eingabeende, "Eingabeende")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_Ausgabenposten, "Ausgabenposten")
KAVELO_TEXT(Haushalts_eingabe_texte, K_txt_Einahmeposten, "Einnahmeposten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_autokostenposten, "Autokosten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_wartung, "Wartung")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_versicherung, "Versicherung")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_reparatur, "Reperaturen")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_fehler_keine_postenart_aenderung,
            "Eine Änderung eines Einnahmeposten in einen Haushaltsposten und umgekehrt ist nicht möglich")
KAVELO_TEXT(Haushalts_eingabe_texte, fehler_txt_keinen_unterposten_benzin_gefunden,
            "Zum Ändern auf einen Autokostenposten, muß ein Unterposten Benzin, Kraftstoff oder Diesel existieren. "
            "Bitte noch einrichten oder Abbruch.")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_vordefinierte_texte, "Vordefinierte Texte")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_text_loeschen, "Text löschen")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_menuetexte_bearbeiten, "Menütexte bearbeiten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_vorgabe_ohne_quellkonto,
            "Das Quellkonto dieses vorgefertigten Textes gibt es nicht mehr. Das Quellkonto bleibt unverändert.")
} // namespace Haushalts_eingabe_texte
