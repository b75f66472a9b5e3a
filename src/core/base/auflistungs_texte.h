/*
 * Supplies the wording of the listing window as named texts, from headings and period words to
 * column titles and car units. Blanks at the edges belong to the wording, because some texts are
 * pieces to be joined with a name or a date: "im Jahr " and "von " end with one, while the
 * headings for the household sums and the planning sums do not. Whoever edits or joins a text must
 * check its edges, or words run together or stand too far apart.
 */
#pragma once
// Texts of the listing window.
#include "core/base/texte.h"

namespace Auflistungs_texte {

// Units of the car data.
KAVELO_TEXT(Auflistungs_texte, k_txt_km, "Km")
KAVELO_TEXT(Auflistungs_texte, k_txt_mls, "Mls.")
KAVELO_TEXT(Auflistungs_texte, k_txt_ltr, "Ltr.")
KAVELO_TEXT(Auflistungs_texte, k_txt_gls, " Gls.")
// Row of the kind-of-entry pop-up while a fuel sub-item is chosen.
KAVELO_TEXT(Auflistungs_texte, k_txt_autodaten, "Autodaten")
// Caption over the check marks of the booking review.
KAVELO_TEXT(Auflistungs_texte, k_txt_kontrolliert, "kontrolliert")

// Headings of the listings.
KAVELO_TEXT(Auflistungs_texte, k_txt_auflistung_aller_posten, "Auflistung aller Buchungsposten ")
KAVELO_TEXT(Auflistungs_texte, k_txt_auflistung_des_kontos, "Auflistung der Buchungen des Konto ")
KAVELO_TEXT(Auflistungs_texte, k_txt_auflistung_Kontosummen, "Auflistung aller Kontosummen ")
KAVELO_TEXT(Auflistungs_texte, k_txt_auflistung_des_Haushaltsposten, "Auflistung der Buchungen des Haushaltsposten ")
KAVELO_TEXT(Auflistungs_texte, k_txt_auflistung_haushaltssummen, "Auflistung der Summen aller Haushaltsposten")
KAVELO_TEXT(Auflistungs_texte, k_txt_auflistung_unterposten_summen, "Auflistung aller Unterpostensummen von ")
KAVELO_TEXT(Auflistungs_texte, k_txt_auflistung_aller_haushaltsposten, "Auflistung der Buchung aller Haushaltsposten ")
KAVELO_TEXT(Auflistungs_texte, k_txt_auflistung_planungssummen, "Auflistung der Planungssummen für Haushaltsposten")
KAVELO_TEXT(Auflistungs_texte, k_txt_auflistung_auto_daten_fuer, "Auflistung der Autokosten für : ")
KAVELO_TEXT(Auflistungs_texte, k_txt_auflistung_bilanzsummen, "Auflistung der Bilanzsummen ")
// Period texts.
KAVELO_TEXT(Auflistungs_texte, k_txt_im_jahr, "im Jahr ")
KAVELO_TEXT(Auflistungs_texte, k_txt_von, "von ")
KAVELO_TEXT(Auflistungs_texte, k_txt_bis, "bis ")
KAVELO_TEXT(Auflistungs_texte, k_txt_am, "am ")
// Controls of the listing window.
KAVELO_TEXT(Auflistungs_texte, k_txt_fuer_monat, "für Monat :")
KAVELO_TEXT(Auflistungs_texte, k_txt_gesamtes_Jahr, "gesamtes Jahr")
inline QString k_txt_in_Waehrung()
{
    // Written out by hand because the name and the key differ: the function is spelled with "ae",
    // the key with "ä". Both spellings must stay as they are, since a key changed to match the
    // function name would be a different key for the lookup. The text is looked up at each call
    // and no copy is kept here, so a caller that stores the returned string keeps that wording
    // even if the translations change later.
    return ::texte::lookup(QStringLiteral("Auflistungs_texte.k_txt_in_Währung"), QStringLiteral("in Währung:"));
}
// Some names below differ from their neighbours only in small details, and C++ tells them apart by
// case: the two average cost columns begin with a capital K, the other texts with a small one.
// Similar wordings are separate texts too, such as "Unterpostensummen" and "Alle
// Unterpostensummen", or "Posten nach Datum" and "alle Posten nach Datum", so a change to one
// leaves the other as it was.
KAVELO_TEXT(Auflistungs_texte, k_txt_Auflistungsende, "Auflistungsende")
KAVELO_TEXT(Auflistungs_texte, k_txt_Auflistung_ausfuehren, "Auflistung ausführen")
KAVELO_TEXT(Auflistungs_texte, k_txt_auflistungsart, "Auflistungsart")
KAVELO_TEXT(Auflistungs_texte, k_txt_kontostand, "Kontostand")
KAVELO_TEXT(Auflistungs_texte, k_txt_titel_haushaltsauswertung, "KAVELO : Ergebnis der Auswertung der fixe Kosten")
KAVELO_TEXT(Auflistungs_texte, k_txt_Auflistung_fuer, "Auflistung für : ")
KAVELO_TEXT(Auflistungs_texte, k_txt_Zeitraum_der_Auflistung, "Zeitraum der Auflistung")
KAVELO_TEXT(Auflistungs_texte, k_txt_titel_auflistungsfenster, "KAVELO :  Auflistungsfenster")
KAVELO_TEXT(Auflistungs_texte, k_txt_konto_w, "Konto")
KAVELO_TEXT(Auflistungs_texte, k_txt_haushalt_w, "Haushalt")
KAVELO_TEXT(Auflistungs_texte, k_txt_alle_waehrungen, "alle Währungen")
// Kinds of listing.
KAVELO_TEXT(Auflistungs_texte, k_txt_Posten_nach_Datum, "Posten nach Datum")
KAVELO_TEXT(Auflistungs_texte, k_txt_eines_Posten, "eines Posten")
KAVELO_TEXT(Auflistungs_texte, k_txt_Unterpostensummen, "Unterpostensummen")
KAVELO_TEXT(Auflistungs_texte, k_txt_Postensummen, "Postensummen")
KAVELO_TEXT(Auflistungs_texte, k_txt_alle_Posten_nach_Datum, "alle Posten nach Datum")
KAVELO_TEXT(Auflistungs_texte, k_txt_eines_Kontos, "eines Kontos")
KAVELO_TEXT(Auflistungs_texte, k_txt_planungssummen, "Planungssummen")
KAVELO_TEXT(Auflistungs_texte, k_txt_alle_unterpostensummen, "Alle Unterpostensummen")
// Columns of the sums tables.
KAVELO_TEXT(Auflistungs_texte, k_txt_posten, "Posten")
KAVELO_TEXT(Auflistungs_texte, k_txt_periodensumme, "Periodensumme")
KAVELO_TEXT(Auflistungs_texte, k_txt_jahressumme, "Jahressumme")
KAVELO_TEXT(Auflistungs_texte, k_txt_waehrung_kurz, "Wä.")
// Car costs.
KAVELO_TEXT(Auflistungs_texte, k_txt_verbrauch, "Verbrauch")
KAVELO_TEXT(Auflistungs_texte, k_txt_meilen, "Meilen")
KAVELO_TEXT(Auflistungs_texte, k_txt_gallonen, "Gallonen")
KAVELO_TEXT(Auflistungs_texte, k_txt_fahrtstrecke, "Gef. Strecke")
KAVELO_TEXT(Auflistungs_texte, k_txt_durchschnitts_verbrauch, "Ø-Verbrauch")
KAVELO_TEXT(Auflistungs_texte, K_txt_durchschnitt_kosten_kraftstoff, "Krstkosten")
KAVELO_TEXT(Auflistungs_texte, K_txt_durchschnitt_gesamtkosten, "Gesamtkosten")
KAVELO_TEXT(Auflistungs_texte, k_txt_teil_jahr, "Teil des Jahres")
KAVELO_TEXT(Auflistungs_texte, k_txt_gesamter_zeitraum, "Gesamten Zeitraum")
KAVELO_TEXT(Auflistungs_texte, k_txt_summen_im_monat, "Summen im Monat")

} // namespace Auflistungs_texte
