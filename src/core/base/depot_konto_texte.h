/*
 * Binds German wording to identifiers, one KAVELO_TEXT entry for each label or message, so that
 * code names a text by its identifier and the wording can be changed in one place. An entry gives
 * the namespace name, the identifier and the literal, and the first argument is the same as the
 * namespace block around it in every entry. No entry refers to another, so their order carries no
 * meaning. Umlauts and typographic quotation marks stand directly in the literals, so the file has
 * to be saved in the encoding the compiler reads, or they reach the screen garbled.
 */
#pragma once
// Texts of the securities side: the share and price entry window, the portfolio overview,
// the share fields of the booking and account windows, the import field names and the
// error-list windows.
#include "core/base/texte.h"

namespace Depot_konto_texte {
// The last two messages carry numbered markers to be filled before display; the number, not the
// place in the sentence, ties a value to its marker. In k_txt_verkauf_ueber_bestand %1 is the
// quantity to sell, %2 the security, %3 the day and %4 the quantity held, so 50 against 30 reads
// "Verkauf von 50 Stück ... nur 30 Stück davon". In k_txt_buchung_nach_jahreswechsel_verworfen %1
// is the new working year and %2 the booking's year. Its two literals are joined without a blank,
// so the one after "das" has to stay. Identifiers are case-sensitive: k_txt_Kaufpreis is written
// with a capital K.
KAVELO_TEXT(Depot_konto_texte, k_txt_aktueller_kurs, "aktueller Kurs")
KAVELO_TEXT(Depot_konto_texte, k_txt_stopp_kurs, "Stoppkurs")
KAVELO_TEXT(Depot_konto_texte, k_txt_depot_uebersicht, "Depotübersicht")
KAVELO_TEXT(Depot_konto_texte, k_txt_waehle_depot, "Wähle Depot")
KAVELO_TEXT(Depot_konto_texte, k_txt_kaufdatum, "Kaufdatum")
KAVELO_TEXT(Depot_konto_texte, k_txt_kaufkurs, "Kaufkurs")
KAVELO_TEXT(Depot_konto_texte, k_txt_preis, "Preis")
KAVELO_TEXT(Depot_konto_texte, k_txt_anzahl, "Anzahl")
KAVELO_TEXT(Depot_konto_texte, k_txt_kaufen, "Kaufen")
KAVELO_TEXT(Depot_konto_texte, k_txt_investmentkonto, "Investmentkonto")
KAVELO_TEXT(Depot_konto_texte, k_txt_wkn, "WKN")
KAVELO_TEXT(Depot_konto_texte, k_txt_wertpapier, "Wertpapier")
KAVELO_TEXT(Depot_konto_texte, k_txt_Wert, "Wert")
KAVELO_TEXT(Depot_konto_texte, k_txt_Kaufpreis, "Kaufpreis")
KAVELO_TEXT(Depot_konto_texte, k_txt_Differenz, "Differenz")
KAVELO_TEXT(Depot_konto_texte, k_txt_Gewinn_Verlust, "Gewinn/Verlust")
KAVELO_TEXT(Depot_konto_texte, k_txt_k_v, "K/V")
KAVELO_TEXT(Depot_konto_texte, k_txt_kurs, "Kurs")
KAVELO_TEXT(Depot_konto_texte, k_txt_titel_depot_fenster, "KAVELO: Depotübersicht")
KAVELO_TEXT(Depot_konto_texte, k_txt_veraenderung, "Veränderung")
KAVELO_TEXT(Depot_konto_texte, k_txt_Verkaufskurs, "Verkaufskurs")
KAVELO_TEXT(Depot_konto_texte, k_txt_verrechnungskonto, "Verrechnungskonto")
KAVELO_TEXT(Depot_konto_texte, k_txt_speichern_von, "Speichern von :")
KAVELO_TEXT(Depot_konto_texte, k_txt_buchungs_daten, "Buchungsdaten")
KAVELO_TEXT(Depot_konto_texte, k_txt_zusatzdaten, "Zusätzliche Daten")
KAVELO_TEXT(Depot_konto_texte, k_txt_watchlist, "Watchlist")
KAVELO_TEXT(Depot_konto_texte, k_txt_buchungen, "Buchungen")
KAVELO_TEXT(Depot_konto_texte, k_txt_kaufen_verkaufen, "Kaufen/Verkaufen")
KAVELO_TEXT(Depot_konto_texte, k_txt_kauf, "Kauf")
KAVELO_TEXT(Depot_konto_texte, k_txt_verkauf, "Verkauf")
KAVELO_TEXT(Depot_konto_texte, k_txt_aktien_daten, "Aktiendaten")
KAVELO_TEXT(Depot_konto_texte, k_txt_aktie, "Aktie")
KAVELO_TEXT(Depot_konto_texte, k_txt_aktienname, "Aktienname")
KAVELO_TEXT(Depot_konto_texte, k_txt_aktiendateneingabe, "Aktiendateneingabe")
KAVELO_TEXT(Depot_konto_texte, k_txt_haushalts_und_kontodaten, "Konto- und Haushaltsdaten")
KAVELO_TEXT(Depot_konto_texte, k_txt_aktiendaten_zum_buchen, "Aktiendaten zum Buchen")
KAVELO_TEXT(Depot_konto_texte, k_txt_isin_wkn, "ISIN/WKN")
KAVELO_TEXT(Depot_konto_texte, k_txt_isin, "ISIN")
KAVELO_TEXT(Depot_konto_texte, k_txt_neue_aktie, "Neue Aktie")
KAVELO_TEXT(Depot_konto_texte, k_txt_anzahl_wertpapiere, "Anzahl Wertpapiere")
KAVELO_TEXT(Depot_konto_texte, k_txt_kurswaehrung, "Kurswaehrung")
KAVELO_TEXT(Depot_konto_texte, k_txt_symbol, "Symbol")
KAVELO_TEXT(Depot_konto_texte, k_txt_wkn_symbol, "WKN-SYM")
KAVELO_TEXT(Depot_konto_texte, k_txt_aktien_kurse_importieren, "Aktienkurse importieren")
KAVELO_TEXT(Depot_konto_texte, k_txt_title_anzeige_gefundener_fehler, "KAVELO: Anzeige gefundener Fehler")
KAVELO_TEXT(Depot_konto_texte, k_txt_italic_bedeutet_fehler_in_den_daten,
            "Kursive Schrift bedautet Fehler in den Daten gefunden")
KAVELO_TEXT(Depot_konto_texte, k_txt_bold_bedeutet_unbekannte_aktien_daten_gefunden,
            "Fette Schrift bedeutet eine unbekannte Aktie wurde in den Daten gefunden")
KAVELO_TEXT(Depot_konto_texte, k_txt_buchungskurse_korrigieren, "Buchungskurse korrigieren")
KAVELO_TEXT(Depot_konto_texte, k_txt_title_aktiendaten_und_kurseingabe, "KAVELO: Aktiendaten- und -kurseingabe")
KAVELO_TEXT(Depot_konto_texte, k_txt_kein_depot_eingerichtet,
            "Um dieses Funktion zu nutzen muss erst ein Depot im Konteneinrichtungsdialog eingerichtet werden")
KAVELO_TEXT(Depot_konto_texte, k_txt_aktie_im_depot,
            "Dieses Wertpapier ist im Depot vorhanden. Sein Verkaufskurs wird auf der Seite Depotübersicht eingegeben.")
// A sale beyond the holding.
KAVELO_TEXT(Depot_konto_texte, k_txt_verkauf_ueber_bestand,
            "Verkauf von %1 Stück „%2“ abgelehnt: im Depot sind am %3 nur %4 Stück davon.")
// A booking held in the form whose year the bookings page no longer lists after a change of
// working year.
KAVELO_TEXT(Depot_konto_texte, k_txt_buchung_nach_jahreswechsel_verworfen,
            "Das Arbeitsjahr ist jetzt %1. Die Buchung im Formular aus dem Jahr %2 wurde nicht geändert; das "
            "Formular ist leer.")
} // namespace Depot_konto_texte
