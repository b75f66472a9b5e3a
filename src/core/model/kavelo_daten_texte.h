#pragma once
// Texts of the data-file module and of the year data file.
#include "core/base/texte.h"

namespace daten_wandlungstexte {
KAVELO_TEXT(daten_wandlungstexte, k_txt_waehrungsdaten, "Währungsdaten")
KAVELO_TEXT(daten_wandlungstexte, k_txt_waehrungscode, "Währungskennzeichnung")
KAVELO_TEXT(daten_wandlungstexte, k_txt_waehrungsanzeigetext, "Anzeigetext der Währung")
KAVELO_TEXT(daten_wandlungstexte, k_txt_staat, "Staat")
KAVELO_TEXT(daten_wandlungstexte, k_txt_datei_nicht_gefunden, "Datei nicht gefunden")
} // namespace daten_wandlungstexte

namespace KAVELO_daten_texte {
KAVELO_TEXT(KAVELO_daten_texte, k_txt_probleme_grunddaten,
            "Probleme beim Laden der Grunddaten! Bitte Einstellungen neu speichern")
// A change refused because the year's file was not loaded completely; %1 is the file.
KAVELO_TEXT(KAVELO_daten_texte, k_txt_aenderung_abgelehnt,
            "Die Datei %1 wurde nicht vollständig geladen. Änderungen an diesem Jahr werden nicht angenommen, "
            "damit die Datei erhalten bleibt.")
// A save refused because the year was not loaded completely.
KAVELO_TEXT(KAVELO_daten_texte, k_txt_unvollstaendig_geladen,
            "Die Daten dieses Jahres wurden nicht vollständig geladen und werden nicht gespeichert.")
// The year file's check lines and damaged, partial or changed files.
KAVELO_TEXT(KAVELO_daten_texte, k_txt_pruefzeile_fehlt,
            "Die Prüfzeile am Ende der Datei fehlt: die Datei ist unvollständig.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_pruefsumme_falsch,
            "Die Prüfsumme stimmt nicht: die Datei ist beschädigt oder wurde von außen verändert.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_nullbytes, "Die Datei beginnt mit Nullbytes (etwa nach einem Stromausfall).")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_ordner_statt_datei, "An der Stelle der Datei steht ein Ordner.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_keine_grunddaten, "Die Grunddatenzeile (G) fehlt.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_falsches_jahr, "Die Datei enthält das Jahr %1, ihr Name nennt das Jahr %2.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_endet_mitten_in_zeile, "Die Datei endet mitten in einer Zeile.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_datei_nicht_geladen, "Die Jahresdatei \"%1\" ist beschädigt und wurde nicht geladen.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_sicherung_laden_frage, "Soll die Sicherungskopie \"%1\" geladen werden?")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_sicherung_laden, "Sicherung laden")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_jahr_gespeichert, "Das Jahr %1 ist in \"%2\" gespeichert.")
// A save that replaced the year file but could not make its backup, behind k_txt_jahr_gespeichert:
// why (a sentence), and where the previous file lies instead.
KAVELO_TEXT(KAVELO_daten_texte, k_txt_sicherung_nicht_angelegt, "Die Sicherungskopie konnte nicht angelegt werden: %1")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_vorige_fassung_liegt,
            "Die vorige Fassung der Jahresdatei liegt unverändert als \"%1\".")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_abgelehnt_bleibt,
            "Die beschädigte Datei bleibt beim nächsten Speichern unverändert als \"%1\" erhalten.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_abbrechen, "Abbrechen")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_zeile, "Zeile %1: %2")
// Parts of the year file named in the save progress window while they are written.
KAVELO_TEXT(KAVELO_daten_texte, k_txt_externe_konten, "externe Konten")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_interne_konten, "interne Konten")
// %2 the lines a save drops, %3 those it writes again whole, %4 those it writes in part.
KAVELO_TEXT(KAVELO_daten_texte, k_txt_teilweise_geladen,
            "Die Jahresdatei \"%1\" wurde nur teilweise geladen: %2 Zeile(n) konnten nicht gelesen werden, %3 "
            "Zeile(n) wurden gemeldet, aber übernommen, %4 Zeile(n) wurden nur zum Teil übernommen.")
// What a save over a partly read file does with its lines not read: %1 lists them.
KAVELO_TEXT(KAVELO_daten_texte, k_txt_teilweise_entfallen,
            "Nicht gelesen: Zeile %1. Diese Zeilen fehlen nach dem Speichern in der Jahresdatei.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_teilweise_behalten,
            "Gemeldet, aber übernommen: Zeile %1. Diese Buchungen und Daueraufträge werden beim Speichern so "
            "geschrieben, wie sie gelesen werden konnten.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_teilweise_nur_buchungen,
            "Teilweise übernommen: Zeile %1. Von diesen Zeilen werden nur die Buchungen geschrieben; ihre "
            "Daueraufträge fehlen nach dem Speichern in der Jahresdatei.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_teilweise_abgeschnitten,
            "Teilweise übernommen: Zeile %1. In diesen Zeilen ist eine Buchung oder ein Dauerauftrag abgeschnitten "
            "und läuft in den nächsten Satz über; geschrieben werden nur die vollständigen Sätze der Zeile, der "
            "abgeschnittene fehlt nach dem Speichern in der Jahresdatei.")
// Behind the lines of a save over a partly read year whose stored sums count more than its bookings.
KAVELO_TEXT(KAVELO_daten_texte, k_txt_teilweise_summen_neu,
            "Die Summen der Posten und die Kontostände werden dabei aus den gelesenen Buchungen neu berechnet.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_teilweise_kopie_bleibt,
            "Die Jahresdatei, wie sie jetzt ist, mit den Zeilen, die nicht gelesen werden konnten, bleibt unverändert "
            "als \"%1\" daneben erhalten.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_teilweise_erklaerung,
            "Das Jahr wird nur nach Ihrer Zustimmung über diese Datei gespeichert.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_teilweise_speichern_frage,
            "Das Jahr %1 wurde aus \"%2\" nur teilweise geladen. Trotzdem speichern?")
// Behind the questions before a year file is saved over, where a backup stands beside it.
KAVELO_TEXT(KAVELO_daten_texte, k_txt_teilweise_speichern_erklaerung, "Die Sicherungskopie (.kvb) bleibt unverändert.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_speichern, "Speichern")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_aussen_geaendert_frage,
            "Die Jahresdatei \"%1\" wurde außerhalb des Programms geändert. Soll sie überschrieben werden?")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_aussen_geaendert_erklaerung,
            "Beim Überschreiben gehen die Änderungen von außen verloren.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_ueberschreiben, "Überschreiben")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_nicht_gespeichert, "Das Jahr %1 wurde nicht gespeichert; \"%2\" bleibt unverändert.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_ohne_pruefzeile_auffaellig,
            "Die Jahresdatei \"%1\" hat noch keine Prüfzeile und ist vermutlich beschädigt.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_ohne_pruefzeile_erklaerung,
            "Beim ersten Speichern bleibt die Datei unverändert als \"%1\" erhalten; die Sicherungskopie (.kvb) bleibt ebenfalls unverändert.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_weniger_posten, "%1 Zeilen mit Haushaltsposten, die Grunddaten nennen mindestens %2.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_weniger_konten, "%1 Zeilen mit Konten, die Grunddaten nennen mindestens %2.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_doppelte_zeilen, "Doppelt vorhanden: Zeile %1.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_ausser_datumsfolge, "Buchung mit früherem Datum als eine vorige: Zeile %1.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_summen_abweichend,
            "Gespeicherte Summen passen nicht zu ihren Buchungen: %1. Prüfen lassen sie sich unter \"Kavelo-Summendaten ändern\".")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_landeswaehrung_unlesbar,
            "Die Landeswährung \"%1\" der Währungszeilen ist kein lesbarer Währungscode; die Haushaltssummen bleiben in %2.")
// A file the program wrote whose records name a currency no line defines (kept at a save over a
// partly read file): %1 lists them as k_txt_satz_ohne_waehrung gives each, %2 and %3 the menu
// items that change them.
KAVELO_TEXT(KAVELO_daten_texte, k_txt_codes_ohne_waehrung,
            "In der Jahresdatei \"%1\" nennen Buchungen oder Daueraufträge eine Währung, die nicht angelegt ist.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_codes_ohne_waehrung_erklaerung,
            "%1. Sie behalten ihre Währung. Wählen Sie für jede unter \"%2\" oder \"%3\" eine angelegte "
            "Währung; dann entfällt diese Meldung.")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_satz_ohne_waehrung, "%1 \"%2\" (%3)")
// Why a line was not taken.
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_unbekannte_art, "unbekannte Zeilenart")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_nullbytes, "Nullbytes in der Zeile")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_felder, "falsche Anzahl Felder oder zusammengefügte Zeilen")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_datum, "unlesbares Datum")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_betrag, "unlesbarer Betrag")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_nummer, "unlesbare Nummer von Posten, Unterposten oder Konto")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_nicht_eingefuegt, "Buchung nicht übernommen")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_unbekannte_waehrung, "unbekannte Währung \"%1\"")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_waehrungscode, "unlesbarer Währungscode \"%1\"")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_landeswaehrung_beschaedigt,
            "Landeswährung mit beschädigtem Code \"%1\", als %2 der Grunddaten gelesen")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_unbekannter_posten, "unbekannter Posten %1")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_unbekanntes_konto, "unbekanntes Konto %1")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_zweite_grunddaten, "zweite Grunddatenzeile")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_einstellungen_spaet, "Einstellungszeile hinter den Grunddaten")
KAVELO_TEXT(KAVELO_daten_texte, k_txt_grund_leser, "Zeile nicht lesbar (%1)")
} // namespace KAVELO_daten_texte
