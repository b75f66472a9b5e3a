/*
 * Defines the German wording for recalculating sums and balances, for restoring or finally
 * removing deleted accounts and budget items, and for checks of special characters, car data and
 * entries from another year. It holds no logic: each KAVELO_TEXT names the group, the constant and
 * the text, and the group given is the enclosing namespace. Two longer entries at the end are full
 * sentences for the user rather than captions.
 */
#pragma once
// Texts of the sum data window.
#include "core/base/texte.h"

namespace summendaten_aenderung_texte {

// Keep the markers inside the texts when changing the wording. The doubled && in
// k_txt_geloeschte_posten_bearbeiten shows as a single & on a Qt control, where a lone & would
// mark the next character as the shortcut key. The %1 in k_txt_entfernen_trotz_verweisen is the
// place for the count: with 3 the question begins "3 Buchungen, Daueraufträge oder andere
// Einträge". Without the marker the number would have nowhere to go. The colon of
// k_txt_erstes_datum belongs to the text itself, so a window showing it need not add one.
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_zinsbuchung, "Zinsbuchung")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_titel_summen_daten_aenderung, "KAVELO : Änderung von Summendaten")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_aufdatierung_ab_Datum, "Aufdatierung ab Datum")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_haushaltssummen_neu_berechnen, "Haushaltssummen neu berechnen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_kontostaende_neu_berechnen, "Kontostände neu berechnen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_um_Summe, "um Summe")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_auswahl_der_zu_bearbeitenden_posten,
            "Wähle zu bearbeitenden Haushaltsposten aus")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_checke_summen, "Überpüfe Postensummen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_geloeschte_konten, "Gelöschte Konten")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_geloeschte_posten, "Gelöschte Haushaltsposten")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_konto_entfernen, "Konto endgültig entfernen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_posten_endgueltig_entfernen, "Haushaltsposten endgültig entfernen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_erstes_datum, "Erstes Datum der Benutzung :")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_geloeschte_posten_bearbeiten, "Gelöschte Posten && Konten bearbeiten")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_umlaute_checken, "Sonderzeichen überprüfen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_umlaute_aendern, "Änderungen übernehmen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_umlaute_suchen, "Falsche Sonderzeichen suchen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_aktueller_tachostand, "Tachostand aktuell")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_gesamtverbrauch, "Gesamtverbrauch")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_Tachostand_vorjahr, "Tachostand Vorjahr")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_Verbrauchsstand_vorjahr, "Stand Verbrauch Vorjahr")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_autodaten_uebernehmen, "Übernehme Autodaten")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_auf_vorjahresbuchungen_pruefen, "Auf Vorjahresbuchungen prüfen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_gefundene_vorjahresbuchungen_uebertragen,
            "Gefundene Vorjahresbuchungen übertragen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_datenbank_pruefen, "Datenbank prüfen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_sonderfunktionen, "Sonderfunktionen")
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_Daten_aus_anderem_Jahr_gefunden, "Daten aus anderem Jahr gefunden")

// Question before a record that others still name is purged; %1 the count.
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_entfernen_trotz_verweisen,
            "%1 Buchungen, Daueraufträge oder andere Einträge nennen diesen Eintrag noch. Trotzdem endgültig entfernen?")
// After accounts were made live again: what their deletion reset.
KAVELO_TEXT(summendaten_aenderung_texte, k_txt_kontodaten_neu_eingeben,
            "Bitte Zinsübernahmeperiode und Bilanzierung der wiederhergestellten Konten neu eingeben.")

} // namespace summendaten_aenderung_texte
