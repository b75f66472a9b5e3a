#pragma once
// The general texts that many windows and routines share: buttons, labels, headings,
// default item names, period and unit words, window titles and messages.
#include "core/base/texte.h"

namespace allgemeine_text_definitionen {

// Buttons and actions
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_ok, "Ok")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_abbruch, "Abbruch")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_weiter, "weiter")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_ja, "Ja")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_nein, "Nein")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_verwerfen, "Verwerfen")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_bearbeitungsende, "Bearbeitungsende")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_buchen, "Buchen")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_loeschen, "Löschen")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_loeschen2, "Loeschen")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_Schließen, "Schließen")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_aenderungen_uebernehmen, "Änderungen übernehmen")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_Pfad_waehlen, "Pfad wählen")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_jahreswechsel_starten, "Starte Jahreswechsel")

// Items, accounts and bookings
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_konto, "Konto")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_kasse, "Kasse")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_haushaltsposten, "Haushaltsposten")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_kein_typ, "kein Typ")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_allgemein, "Allgemein")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_Rueckbuchung, "Rückbuchung")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_einnahmen, "Einnahmen")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_ausgaben, "Ausgaben")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_waehrung, "Währung")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_geloescht, "gelöscht")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_eigene_definition, "Eigene Definition")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_vordefinierte_posten_auswahl, "Vordefinierte Postenauswahl")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_beleg_nr, "Beleg Nr.:")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_steuerkategorie, "Für Steuer")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_fuer_steuerprogramm, "Für Steuerprogramm")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_uebergabe_an, "Übergabe an :")

// Sums, plan and listings
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_gesamtsumme, "Gesamtsumme")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_bilanzsumme, "Bilanzsumme")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_total, "Total")
KAVELO_TEXT(allgemeine_text_definitionen, K_txt_ist, "Ist")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_soll, "Soll")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_monatssoll, "Monatssoll")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_jahressoll, "Jahressoll")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_seite, "Seite")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_Haushaltsdaten_Stand, "Haushaltsdaten Stand :")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_kontostaende_vom, "Kontostände vom :")

// Years, periods and date parts
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_jahr, "Jahr")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_monat, "Monat")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_aktuelles_jahr, "aktuelles Jahr")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_aktuellen_jahr, "aktuellen Jahr")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_vorjahr, "Vorjahr")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_jahreswechsel, "Jahreswechsel")
KAVELO_TEXT(allgemeine_text_definitionen, K_txt_unbefristet, "unbefristet")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_monat_e, "Monat(e)")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_tage, "Tag(e)")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_tag_kurz, "T")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_tage_kurz, "TT")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_monate_kurz, "MM")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_jahre_kurz, "JJJJ")

// Car fuel log
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_fahrstrecke, "Tachometerstand")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_getankt, "Tankmenge")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_Tachostand_in_Km, "Tachostand in KM")
KAVELO_TEXT(allgemeine_text_definitionen, K_txt_Tachostand_in_meilen, "Tachostand in Meilen (US)")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_Liter, "Liter")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_US_gallonen, "Gallonen (US)")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_Tachometer_stand, "Tachometerstand")

// Window titles
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_titel_datenaenderung, "KAVELO : Datenänderung")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_titel_anzeige_postendaten, " KAVELO : Anzeige Postendaten")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_title_steuerlistung,
            "KAVELO : Auflistung steuerrelevanter Buchungen")

// Messages
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_fehler_beim_Laden_von_Haushaltsdaten,
            "Fehler beim Laden von Haushaltsdaten")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_fehler_beim_laden_der_Daten,
            "Fehler Beim Laden der Daten. Abbruch")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_zu_viele_falsche_eingaben,
            "Zu viele falsche eingaben !! Programmabbruch")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_noch_nicht_alles_gespeichert,
            "Es sind noch nicht alle geänderten Daten gespeichert")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_es_sind_daten_geaendert_worden,
            "Geänderte Daten gehen bei Programmende verloren, wenn sie nicht gespeichert werden !! ")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_aendere_version,
            "Bitte warten, ändere Daten auf neue Version.")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_falscher_pfad, "Falscher Pfad !\rDatei nicht  gefunden !")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_vorjahresdaten_gefunden,
            "Habe Daten aus dem Vorjahr gefunden ! Jahreswechsel durchführen oder weiter ?")
// The running program's change of year could not load the new year's file; %1 the new year,
// %2 the file, %3 the year the program stays on.
// A year taken from the data folder got the old year's later bookings carried into its opening
// balances; %1 the year, %2 the old year, %3 the accounts with their amounts.
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_vortrag_angeglichen,
            "Die Anfangsbestände des Jahres %1 wichen von den Endbeständen des Jahres %2 ab, wie dessen Datei sie "
            "enthält. Der Unterschied wurde in die Anfangsbestände übertragen: %3.")
// The same where the year's file already carries later bookings of the old year in: %1 the
// year, %2 the old year, %3 the accounts with their amounts.
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_vortrag_unsicher,
            "Die Anfangsbestände des Jahres %1 weichen von den Endbeständen des Jahres %2 ab, wie dessen Datei sie "
            "enthält: %3.")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_vortrag_unsicher_erklaerung,
            "In die Anfangsbestände wurden schon nachträgliche Buchungen des Jahres %1 übertragen, wohl auf einem "
            "anderen Computer. Ob dieselben Buchungen in beiden Jahren stehen, lässt sich nicht erkennen. Wird der "
            "Unterschied nicht übertragen, bleibt das Jahr %2, wie seine Datei es enthält.")
// Below the accounts of both texts above, where the year holds a depot.
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_vortrag_ohne_depots,
            "Depotkonten sind nicht dabei: Ihr Wert ergibt sich aus den Wertpapieren im Depot.")
// Accounts of the old year with a closing balance the year lacks: after the texts above, or on
// their own where no balance differs (the notice). %1 the year, %2 the old year, %3 the accounts
// with their closing balances.
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_vortrag_konten_fehlen,
            "Im Jahr %1 fehlen Konten, die im Jahr %2 einen Endbestand haben: %3.")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_vortrag_konten_fehlen_erklaerung,
            "Die fehlenden Konten wurden wohl im Jahr %2 angelegt, nachdem das Jahr %1 auf einem anderen Computer "
            "entstand. Ihre Bestände werden nicht übertragen, weil es im Jahr %1 kein Konto für sie gibt, und "
            "bleiben nur im Jahr %2.")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_vortrag_uebertragen, "Übertragen")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_vortrag_nicht_uebertragen, "Nicht übertragen")
// A working year taken from the data folder lacks standing orders of the old year: %1 the
// year, %2 the old year, %3 the orders with their amounts.
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_auftraege_fehlen,
            "Im Jahr %1 fehlen Daueraufträge des Jahres %2, wie dessen Datei sie enthält, oder sie stehen dort "
            "anders: %3.")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_auftraege_fehlen_erklaerung,
            "Sie wurden wohl im Jahr %2 angelegt oder geändert, nachdem das Jahr %1 auf einem anderen Computer "
            "entstand; dort können sie auch mit Absicht gelöscht oder geändert worden sein. Werden sie übernommen, "
            "gelten sie im Jahr %1 so, wie das Jahr %2 sie enthält. Werden sie nicht übernommen, bleibt das Jahr %1, "
            "wie seine Datei es enthält.")
// After an order of the list above: it stands changed in the year.
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_auftrag_dort_anders, "dort anders")
// After an order of the list above that cannot be taken: %1 the name of the account or item
// (as the old year holds it) the year lacks.
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_auftrag_konto_fehlt_dort, "Konto „%1“ fehlt dort")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_auftrag_posten_fehlt_dort, "Posten „%1“ fehlt dort")
// Below the list where some of its orders cannot be taken (%1 the year, %2 the old year); the
// second where none can (the notice).
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_auftraege_ohne_konto_erklaerung,
            "Daueraufträge, deren Konto oder Posten im Jahr %1 fehlt, werden nicht übernommen: Sie würden auf "
            "etwas buchen, das es dort nicht gibt, und bleiben nur im Jahr %2.")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_auftraege_nicht_uebernehmbar_erklaerung,
            "Sie wurden wohl im Jahr %2 angelegt oder geändert, nachdem das Jahr %1 auf einem anderen Computer "
            "entstand. Sie können nicht übernommen werden, weil ihr Konto oder Posten im Jahr %1 fehlt: Sie würden "
            "auf etwas buchen, das es dort nicht gibt, und bleiben nur im Jahr %2.")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_auftraege_uebernehmen, "Übernehmen")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_auftraege_nicht_uebernehmen, "Nicht übernehmen")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_jahreswechsel_abgelehnt,
            "Der Jahreswechsel nach %1 wurde nicht durchgeführt: Die Jahresdatei \"%2\" wurde nicht geladen und "
            "bleibt unverändert. Das Programm arbeitet weiter im Jahr %3. Bitte die Datei prüfen; beim nächsten "
            "Programmstart wird der Jahreswechsel wieder versucht.")
// Below the message of a save that failed inside a change of year: %1 the new year, %2 the year
// the running program stays on.
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_jahreswechsel_nicht_gespeichert_weiter,
            "Der Jahreswechsel nach %1 wurde nicht durchgeführt, weil die Daten nicht gespeichert werden konnten. "
            "Das Programm arbeitet weiter im Jahr %2; beim nächsten Programmstart wird der Jahreswechsel wieder "
            "versucht.")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_jahreswechsel_nicht_gespeichert_ende,
            "Der Jahreswechsel nach %1 wurde nicht durchgeführt, weil die Daten nicht gespeichert werden konnten. "
            "Die Jahresdateien bleiben, wie sie waren. Das Programm wird beendet.")
// A window open over a change of working year: %1 the window's title, %2 the new working year.
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_jahreswechsel_eingaben_verworfen,
            "Das Jahr %2 ist jetzt das Arbeitsjahr. Die nicht übernommenen Eingaben im Fenster \"%1\" wurden "
            "verworfen; das Fenster zeigt jetzt das Jahr %2.")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_jahreswechsel_fenster_geschlossen,
            "Das Jahr %2 ist jetzt das Arbeitsjahr. Das Fenster \"%1\" wurde geschlossen; seine nicht "
            "übernommenen Eingaben wurden verworfen.")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_erst_bearbeitung_beenden,
            "Erst Bearbeitung der gewählten Posten beenden")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_zinsberechnung_beendet,
            " Zinsberechnung für dieses Konto wurde beendet")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_waehrung_korrigiert,
            "Die Haushaltswährung wurde korrigiert. Bitte mittels KAVELO Summendaten Haushaltsdaten Funktion "
            "Haushaltssummen neu berechnen die Daten überprüfen !")
KAVELO_TEXT(allgemeine_text_definitionen, k_txt_benutze_seitenformat, "Benutze Knopf Seitenformat")

} // namespace allgemeine_text_definitionen
