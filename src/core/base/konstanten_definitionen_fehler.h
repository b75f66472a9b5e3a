#pragma once
// Error numbers ("M000"-"M032") and their messages. A routine returns an error number
// in place of its value; fehler_meldung() turns a number into its message.
#include "core/base/texte.h"

#include <QString>

namespace Konstanten_definitionen {

// --- Error numbers (1, 8, 11, 14-16, 24, 25, 28 and 30 have no getter) ---
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_unbekannt, "M000")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_betrag, "M002")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_anzeigepos, "M003")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_nur_zahlen, "M004")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_gleiche_konten, "M005")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_kein_zielkto_haushaltstyp, "M006")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_keine_datei, "M007")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_posten_nicht_gefunden, "M009")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_kein_vorjahr_gefunden, "M010")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_falsche_buchungsdaten, "M012")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_kein_quellkonto, "M013")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_nur_vorjahr, "M016")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_mindestens_3_buchstaben, "M017")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_mindestens_1_Buchstabe, "M018")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_doppelte_waehrung, "M019")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_aktuellen_kurs_eingeben, "M020")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_produkt_aus_kurs_und_anzahl_falsch, "M021")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_kauf_verkauf_muss_gewaehlt_werden, "M022")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_waehrung_nicht_gefunden, "M023")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_isin_falsch, "M026")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_keine_isin_wkn, "M027")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_nicht_genug_aktiendaten, "M029")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_fehler_bei_eingabe_von_Kraftzeugdaten, "M031")
KAVELO_TEXT(Konstanten_definitionen, fehler_nr_posten_in_bearbeitung, "M032")

// An entry of an error list: an error number (at most four characters, or "M" and a digit
// first) or a message of its own.
bool ist_fehler_nummer(const QString& eintrag);
// The message of an error list's entry: its number's, or the entry itself.
QString fehler_oder_text(const QString& eintrag);

// --- Messages, in the order of their numbers M000-M032 ---
KAVELO_TEXT(Konstanten_definitionen, unbekannter_fehler, "Unbekannter Fehler")
KAVELO_TEXT(Konstanten_definitionen, falsches_datum, "Eingegebenes Datum hat falsches Format.")
KAVELO_TEXT(Konstanten_definitionen, falscher_betrag, "Falscher Betrag !")
KAVELO_TEXT(Konstanten_definitionen, anzeigeposition_zu_gross, "Wert für Anzeigeposition ist zu groß")
KAVELO_TEXT(Konstanten_definitionen, nur_zahlen, "Es dürfen hier nur Zahlen eingegeben werden")
KAVELO_TEXT(Konstanten_definitionen, gleiche_konten, "Quellkonto und Zielkonto müssen verschieden sein")
KAVELO_TEXT(Konstanten_definitionen, kein_zielkto_haushaltstyp,
            "Zum Buchen muß ein Haushaltstyp und oder ein Zielkonto eingegeben werden.")
KAVELO_TEXT(Konstanten_definitionen, keine_datei, "Kann Datendatei nicht finden. Abbruch!")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_datum_in_der_zukunft,
            "Bei Änderungen kann das Buchungsdatum nicht in der Zukunft liegen")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_posten_nicht_gefunden,
            "Posten ist im vorigen Jahr nicht vorhanden. Bitte neu eingeben.")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_kein_vorjahr_gefunden,
            "Keine Datei mit den Daten des gesuchten Jahres gefunden !")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_falsches_zinsdatum,
            "Falsches Zinsberechnungsdatum. Das Datum liegt mehr als 1 Jahr zurück. Aendere Zinsdaberechnugsdatum fuer Konto : ")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_falsche_buchung,
            "Fehler im Buchungsdatensatz. Quellkonto fehlt. Keine Datenübernahme")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_kein_quellkonto,
            "Es muß ein Quellkonto eingegeben werden. Nur das Zielkonto ist optional !")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_import_format_nicht_aenderbar,
            "Dieses Importformat ist nicht änderbar. Zum Abspeichern muß der Name geändert werden !")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_gutschrift_nicht_fuer_ausgabenposten,
            "Gutschrift ist für Ausgabenposten nicht erlaubt")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_kann_nur_daten_aus_dem_Vorjahr_bearbeiten,
            "Eine Eingabe in der Vergangenheit kann nur für das letzte Jahr erfolgen")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_waehrungskennzeichnung_3_buchstaben,
            "Die Währungskennzeichnung muß 3 Buchstaben nach internationaler Norm umfassen !")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_waehrungsanzeiger_mindestens_1_Buchstaben,
            "Der Anzeigetext für die Waehrung muß mindestens 1 Buchstaben umfaasen")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_doppelte_waehrung,
            "Anzeigetext dieser Währung ist schon vorhanden. Wähle anderen Text")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_aktuellen_kurs_eingeben,
            "Es muß ein aktueller Kurs eingegeben werden !")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_produkt_aus_kurs_und_anzahl_falsch,
            "Das Produkt aus Kurs und Anzahl ergibt einen anderen Wert als der eingegebene Kaufpreis")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_kauf_verkauf_muss_gewaehlt_werden,
            "Es muss Kaufen oder Verkaufen angeklickt werden")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_waehrung_nicht_gefunden, "Währung nicht gefunden !")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_zinsberechnung_abgebrochen,
            "ZInsberechnung wurde für dieses Konto abgebrochen. Checke Zinsdaten für Konto : ")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_falsches_qif_format,
            "Falsches Format für diese Importdatei. Kann dieses Format nicht bearbeiten. Bearbeitung beendet.")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_isin_falsch,
            "Die eingegebene ISIN entspricht nicht den vorgaben.")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_keine_isin_wkn,
            "Es muss mindestens ein Wert aus ISIN, WKN oder Symbol und der Aktienname eingegeben werden")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_aktie_nicht_im_datenbestand,
            "Aktie ist noch nicht im Datenbestand")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_nicht_genug_aktiendaten,
            "Zur Klassifizierung der Aktie sind ISIN, WKN oder Symbol und Name nötig !")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_fehler_bei_dauerauftrag,
            "Fehler bei der automatischen Bearbeitung von Daueraufträgen. Dauerauftragsbearbeitung abgebrochen ! Checke Daueraufträge nach Fehlern.")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_fehler_bei_eingabe_von_Kraftzeugdaten,
            "Falsche Eingaben bei der Eingabe von Daten zum Kraftfahrzeug. Es muss ein KM-Stand und die Literanzahl eingeben werden!")
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_posten_wird_bearbeitet,
            "Posten wird schon bearbeitet ! Erst die Bearbeitung beenden !")

// Shown directly by the share entry; no number of its own.
KAVELO_TEXT(Konstanten_definitionen, fehler_txt_aktienname_und_wkn_auszufuellen,
            "Aktienname und ISIN müssen ausgefüllt sein")

// Fills fehler_text 0-32 from the messages above; runs once at start.
void definiere_fehler();

// The message of an error number: the entry of fehler_text whose index the three digits
// after "M" give. A text that is no error number, or a number outside the table, gives
// the message of "M000".
QString fehler_meldung(const QString& fehler_nr);

} // namespace Konstanten_definitionen
