/*
 * Supplies the wording for accounts: window titles, tab names, field labels, account kinds,
 * interest settings, buttons and a few longer messages. Each text is a function without arguments
 * in Kontodaten_texte, nearly all of them made by KAVELO_TEXT and one written out by hand because
 * its key and its name are spelled differently. The functions hold no state and do not call each
 * other, so they can be used in any order. Names are case-sensitive and some differ in little more
 * than their capitals, so the exact spelling decides which text a window shows.
 */
#pragma once
// Texts of the account windows, also used by the setup, the item editor and the planning.
#include "core/base/texte.h"

namespace Kontodaten_texte {
// The texts from here on carry their own punctuation and spacing, so a caller that adds a colon or
// a blank has to look at the entry first: "Kontobesitzer :" brings its colon, "Kontoart" does not,
// and " Zinssätze " has a blank on both sides. The doubled ampersand in "Kontostände &&
// Allgemeines" is Qt's way to write one visible ampersand where a single one would mark a shortcut
// key, as on tabs and buttons. Where Qt shows text unchanged, such as a window title, both would
// appear.
KAVELO_TEXT(Kontodaten_texte, k_txt_titel_kontodaten, "KAVELO : Anzeigen und Eingaben für Konten")
KAVELO_TEXT(Kontodaten_texte, k_txt_kontovorschau_titel, "KAVELO : Kontoplanung")
KAVELO_TEXT(Kontodaten_texte, k_txt_kontostaende_allgemeines, "Kontostände && Allgemeines")
KAVELO_TEXT(Kontodaten_texte, k_txt_zinsdaten, "Zinsdaten")
KAVELO_TEXT(Kontodaten_texte, k_txt_Kontostaende_und_allgemeine_Daten, "Kontostände und allgemeine Daten")
KAVELO_TEXT(Kontodaten_texte, k_txt_weitere_Kontodaten, "weitere Kontodaten")
KAVELO_TEXT(Kontodaten_texte, k_txt_Zinsuebernahmeparameter, "Zinsübernahmeparameter")
KAVELO_TEXT(Kontodaten_texte, K_txt_zinsuebernahmeperiode, "Wähle Zinsübernahmeperiode")
KAVELO_TEXT(Kontodaten_texte, k_txt_Zinssaetze, " Zinssätze ")
KAVELO_TEXT(Kontodaten_texte, k_txt_investmentkonto_daten, "Investmentkonto Daten")
KAVELO_TEXT(Kontodaten_texte, k_txt_Gebe_Namen_ein, "Gebe Namen ein")
KAVELO_TEXT(Kontodaten_texte, k_txt_kontoart, "Kontoart")
KAVELO_TEXT(Kontodaten_texte, k_txt_konto_in_Bilanz, "Konto geht in die Bilanz ein")
KAVELO_TEXT(Kontodaten_texte, k_txt_Anzeigeposition, "Anzeigeposition")
KAVELO_TEXT(Kontodaten_texte, k_txt_aktueller_Kontostand, "aktueller Kontostand")
KAVELO_TEXT(Kontodaten_texte, k_txt_kontowaehrung, "Kontowährung")
KAVELO_TEXT(Kontodaten_texte, k_txt_bei_ersteinrichtung,
            "Achtung : Bei der 1. Einrichtung wird dieser Kontostand für alle Tage vorher eingetragen")
KAVELO_TEXT(Kontodaten_texte, k_txt_Kontobesitzer, "Kontobesitzer :")
KAVELO_TEXT(Kontodaten_texte, k_txt_Bankleitzahl, "Bankleitzahl :")
KAVELO_TEXT(Kontodaten_texte, k_txt_Kontonummer, "Kontonummer :")
KAVELO_TEXT(Kontodaten_texte, k_txt_BIC_SWIFT_dp, "BIC-Swift/Code :")
KAVELO_TEXT(Kontodaten_texte, k_txt_iban_dp, "iBan Code :")
KAVELO_TEXT(Kontodaten_texte, k_txt_Bankname, "Bankname :")
KAVELO_TEXT(Kontodaten_texte, k_txt_Sitz_der_Bank, "Sitz der Bank :")
KAVELO_TEXT(Kontodaten_texte, k_txt_Zinsperiode, "Zinsperiode")
KAVELO_TEXT(Kontodaten_texte, k_txt_zinsberechnung_ab, "Zinsberechnung ab")
KAVELO_TEXT(Kontodaten_texte, k_txt_naechster_zinsuebernahmetermin, "nächster Zinsübernahmetermin")
KAVELO_TEXT(Kontodaten_texte, k_txt_monate, "Monate")
KAVELO_TEXT(Kontodaten_texte, k_txt_zinssatz_1, "Zinssatz 1")
KAVELO_TEXT(Kontodaten_texte, k_txt_zinssatz_2, "Zinssatz 2")
KAVELO_TEXT(Kontodaten_texte, k_txt_zinssatz_3, "Zinssatz 3")
KAVELO_TEXT(Kontodaten_texte, k_txt_pr_ab_Betrag, "% ab Betrag")
KAVELO_TEXT(Kontodaten_texte, k_txt_Guthabenzinsen, "Guthabenzinsen")
KAVELO_TEXT(Kontodaten_texte, k_txt_per_sollzinsen, "Periodenzinsen: Sollzinsen")
KAVELO_TEXT(Kontodaten_texte, k_txt_Habenzinsen, "Habenzinsen")
KAVELO_TEXT(Kontodaten_texte, k_txt_ges_jahr_sollzinsen, "Gesamtjahr : Sollzinsen")
KAVELO_TEXT(Kontodaten_texte, k_txt_zinsuebernahme_nur_am_Jahresende, "nur am Jahresende")
KAVELO_TEXT(Kontodaten_texte, k_txt_zinsuebernahme_mit_zinsperiode, "mit Zinsperiode")
KAVELO_TEXT(Kontodaten_texte, k_txt_zinsuebernahme_alle, "alle")
KAVELO_TEXT(Kontodaten_texte, k_txt_fond, "Fond")
KAVELO_TEXT(Kontodaten_texte, K_txt_ausgabeaufschlag, "Ausgabeaufschlag")
KAVELO_TEXT(Kontodaten_texte, k_txt_einzahlungen, "Gesamte Einzahlungen")
KAVELO_TEXT(Kontodaten_texte, k_txt_aktueller_wert, "Aktueller Wert")
KAVELO_TEXT(Kontodaten_texte, k_txt_eingaben_uebernehmen, "Eingaben übernehmen")
KAVELO_TEXT(Kontodaten_texte, k_txt_Eingaben_verwerfen, "Eingaben verwerfen")
KAVELO_TEXT(Kontodaten_texte, k_txt_konto_loeschen, "Konto löschen")
KAVELO_TEXT(Kontodaten_texte, k_txt_girokonto, "Girokonto")
KAVELO_TEXT(Kontodaten_texte, k_txt_kreditkonto, "Kreditkonto")
KAVELO_TEXT(Kontodaten_texte, k_txt_Sparkonto, "Sparkonto")
KAVELO_TEXT(Kontodaten_texte, k_txt_Bausparkonto, "Bausparkonto")
KAVELO_TEXT(Kontodaten_texte, k_txt_Hypothek, "Hypothek")
KAVELO_TEXT(Kontodaten_texte, k_txt_zaehlkonto, "Zählkonto")
KAVELO_TEXT(Kontodaten_texte, k_txt_depot_ohne_konto, "Aktiendepot")
KAVELO_TEXT(Kontodaten_texte, k_txt_keine, "keine")
KAVELO_TEXT(Kontodaten_texte, k_txt_jaehrlich, "jährlich")
KAVELO_TEXT(Kontodaten_texte, k_txt_vierteljaehrlich, "vierteljährlich")
KAVELO_TEXT(Kontodaten_texte, k_txt_monatlich, "monatlich")
KAVELO_TEXT(Kontodaten_texte, k_txt_taeglich, "täglich")
KAVELO_TEXT(Kontodaten_texte, k_txt_anderen_reiter_gesperrt_kontodaten,
            "Die anderen Felder können nur bei gewählten Konto, das nicht Kasse oder Zählkonto ist angewählt werden")
KAVELO_TEXT(Kontodaten_texte, k_txt_kein_online_banking, "Online-Banking ist noch nicht implementiert")
// Two lines joined by a carriage return alone.
KAVELO_TEXT(Kontodaten_texte, k_txt_waehrungsumstellungs_frage,
            "Es wurde die Währung des Kontos\rgewechselt. Soll wirklich umgerechnet werden ?")
KAVELO_TEXT(Kontodaten_texte, k_txt_kontostaende_berechnen_bis, "Kontostände berechnen bis :")
KAVELO_TEXT(Kontodaten_texte, k_txt_kontostaende_sind_berechnet_bis, "Kontostände berechnet bis :")
KAVELO_TEXT(Kontodaten_texte, k_txt_berechnen, "Berechnen")
KAVELO_TEXT(Kontodaten_texte, k_txt_gewaehlte_konten_uebernehmen, "gewählte Konten übernehmen")
KAVELO_TEXT(Kontodaten_texte, k_txt_formular_loeschen, "Formular löschen")
KAVELO_TEXT(Kontodaten_texte, k_txt_uebersicht, "Übersicht")
KAVELO_TEXT(Kontodaten_texte, k_txt_kontodaten_bearbeiten, "Kontodaten bearbeiten")
KAVELO_TEXT(Kontodaten_texte, k_txt_liste_kontostand, "Listung eines Kontostandes")
KAVELO_TEXT(Kontodaten_texte, k_txt_jahre, "Jahre")
KAVELO_TEXT(Kontodaten_texte, k_txt_alle_konten_waehlen, "Alle Konten wählen")
KAVELO_TEXT(Kontodaten_texte, k_txt_konten_abwaehlen, "Alle Konten abwählen")
KAVELO_TEXT(Kontodaten_texte, k_txt_in_Waehrung, "in Währung :")
KAVELO_TEXT(Kontodaten_texte, k_txt_Allgemeine_Kontodaten, "Allgemeine Kontodaten")
KAVELO_TEXT(Kontodaten_texte, k_txt_Zinsberechnungsperiode, "Zinsberechnungsperiode")
// Its key keeps the letter ü of the constant's name.
inline QString k_txt_Zinsuebernahmeperiode()
{
    // KAVELO_TEXT takes a single name, which could not carry both spellings, "ue" for the function
    // and "ü" for the key. Writing the key with "ue" would ask for a different entry. The ü has to
    // stay one composed character, since QString compares code units and a u followed by a
    // combining mark would not be equal. Not to be confused with K_txt_zinsuebernahmeperiode
    // above, which holds the prompt "Wähle Zinsübernahmeperiode", while this one is the bare term.
    return ::texte::lookup(QStringLiteral("Kontodaten_texte.k_txt_Zinsübernahmeperiode"),
                           QStringLiteral("Zinsübernahmeperiode"));
}
// The bare word, for places where the surroundings already say which span is meant.
// k_txt_per_sollzinsen and k_txt_ges_jahr_sollzinsen put the period or the whole year in front of
// it. In the hint that follows, the backslashes only escape the quotes, so the user sees "-" in
// quotation marks; its example uses the German decimal comma, and the text ends with a blank.
KAVELO_TEXT(Kontodaten_texte, k_txt_Sollzinsen, "Sollzinsen")
KAVELO_TEXT(Kontodaten_texte, k_txt_Negative_Kontostaende_eintragen,
            "Negative Kontostände mit \"-\" eintragen z.B. -10,00 ")
// Storing a loaded account whose name was erased.
KAVELO_TEXT(Kontodaten_texte, k_txt_kontoname_fehlt,
            "Das Konto braucht einen Namen. Geben Sie einen Namen ein oder verwerfen Sie die Eingaben.")
// An existing account changed into an investment account: its fund can only be chosen at creation.
KAVELO_TEXT(Kontodaten_texte, k_txt_kein_investmentkonto_umwandeln,
            "Ein bestehendes Konto kann nicht zum Investmentkonto werden. Legen Sie ein neues Investmentkonto an.")
} // namespace Kontodaten_texte
