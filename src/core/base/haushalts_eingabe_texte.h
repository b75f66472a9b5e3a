/*
 * Declares the German wording of the household forms as one flat list of named texts, with no
 * logic of its own. It covers window titles, field labels, button captions and the messages that
 * refuse an input, for bookings, standing orders, planning sums and evaluations. Every entry has
 * the same shape: the enclosing namespace, the name and the wording. The name is part of the key,
 * so renaming an entry changes its key as well as the identifier used in code, while changing the
 * wording leaves both alone.
 */
#pragma once
// Texts of the household entry forms, keyed "Haushalts_eingabe_texte." + name.
#include "core/base/texte.h"

namespace Haushalts_eingabe_texte {
// The first argument repeats the namespace because a macro cannot see which one encloses it; the
// two must stay equal for the key to match. Names count letter by letter, including the few that
// begin with K_txt or fehler_txt. Some texts end in a blank, such as "Auswertung der
// Haushaltssummen für das Jahr ", and that blank belongs to the string: without it, anything
// appended would stick to the last word. Long texts may be split into adjacent literals, which the
// compiler joins without adding a blank, so the first piece of the Benzin message carries its own.
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_steuer, "Steuern")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_konten_richtig, "Stimmt die Eingabe der Konten ?")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_titel_konten_richtig, "KAVELO : Konten korrekt ?")
KAVELO_TEXT(Haushalts_eingabe_texte, k_titel_haushaltseingabe, "KAVELO : Buchungseingabe für Haushalt und Konten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_posten_aus, "Posten aus")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_kein_loeschen_form_daten,
            "Kein Löschen von Datum, Quellkonto und Haushaltstyp nach Eingabe")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_Gutschrift_fuer_Quellkonto, "Gutschrift für Quellkonto")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_Zinsbuchung_fuer_Quellkonto, "Zinsbuchung für Quellkonto")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_letztes_ausfuehrungsdatum, "Letztes Ausführungsdatum :")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_wiederholung_alle, "Wiederholung alle :")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_titel_haushaltsposten_ein, "KAVELO : Eingabe der Haushaltsposten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_fenster_titel_vordef_texte, "KAVELO : Texte bearbeiten")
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
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_fixkosten, "Fixe Kosten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_variable_kosten, "variable Kosten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_summe, "Summe")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_berechnung_fuer, "Berechnung für :")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_naechstes_jahr, "nächstes Jahr")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_gesamtausgaben, "Gesamtausgaben :")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_gesamteinnahmen, "Gesamteinnahmen :")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_planungssummen_fuer, "Planungssummen für:")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_daten_laden, "Daten laden")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_Planungsdaten_in_aktuelle_daten_uebernehmen,
            "Planungsdaten in aktuelle Daten übernehmen")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_laden_und_speichern, "laden & speichern")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_daten_loeschen, "Daten löschen")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_buchungen_erst_nach_berechnung,
            "Bearbeiten von Buchungen ist erst nach berechnen möglich")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_dauerauftraege_nicht_bearbeibbar,
            "Daueraufträge sind nur vor einer Berechnung bearbeitbar")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_planungssummeneingabe, "KAVELO : Eingabe der Planungssummen")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_kein_loeschen, "Kein Löschen")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_variablen_und_fixen_Kosten, "variablen und fixen Kosten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_fixe_kosten_berechnen, "KAVELO : Fixe Kosten berechnen")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_restjahr, "Für das restliche Jahr")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_ab_datum, "Ab Datum :")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_haushaltsauswertung, "KAVELO : Haushaltsauswertung")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_ausgewaehlter_haushaltsposten_exportieren,
            "des ausgewählten Haushaltsposten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_alle_haushaltsposten_exportieren, "aller Haushaltsposten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_haushaltsauswertung_fuer_jahr,
            "Auswertung der Haushaltssummen für das Jahr ")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_haushaltsauswertung_fuer_posten, "Haushaltsauswertung für Posten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_auswertung_einahme_ausgaben, "Gegenüberstellung Einnahmen und Ausgaben ")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_Eingaben_von_Buchungsdaten, "Eingeben von Buchungsdaten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_wahl_konten_haushaltsposten, "Wahl der Konten und Haushaltsposten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_Eingaben_fuer_Dauerauftraege, "Eingaben für Daueraufträge ")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_titel_eingabe_dauerauftraege, "KAVELO : Eingabe von Daueraufträgen")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_soll_ist_vergleich, "Soll/ist Vergleich")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_einnahmen_und_ausgaben, "Einnahmen und Ausgaben")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_speichern_als_w, "Speichern als")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_Eingabe_planungsummen_gesamtsumme_variable_kosten,
            "Eingabe Planungsummen Gesamtsumme variable Kosten")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_titel_aendern_eines_dauerauftrags, "KAVELO: Ändern eines Dauerauftrages")
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_titel_haushaltsposten_aenderung_auflistung,
            "KAVELO : Änderung eines Posten aus der Auflistung")
// A planned booking dated before the first day of the plan.
KAVELO_TEXT(Haushalts_eingabe_texte, k_txt_datum_vor_planbeginn,
            "Das Datum liegt vor dem Beginn der Planung. Bitte ein Datum im Planungszeitraum eingeben.")
} // namespace Haushalts_eingabe_texte
