/*
 * Defines five fixed German captions for checking an account's bookings, from the window title and
 * the account heading to ticking all bookings and taking over the ticked ones.
 */
#pragma once
// Texts of the booking review, keyed "Konto_ueberpruefungstexte." + name.
#include "core/base/texte.h"

namespace Konto_ueberpruefungstexte {
KAVELO_TEXT(Konto_ueberpruefungstexte, k_txt_auswahl, "Auswahl")
KAVELO_TEXT(Konto_ueberpruefungstexte, k_txt_kontoueberpruefung_titel, "KAVELO: Überprüfung von Kontobuchungen")
KAVELO_TEXT(Konto_ueberpruefungstexte, k_txt_ueberpruefung_fuer_konto, "Überprüfung für Konto :")
KAVELO_TEXT(Konto_ueberpruefungstexte, k_txt_alle_ankreuzen, "Alle Buchungen ankreuzen")
KAVELO_TEXT(Konto_ueberpruefungstexte, k_txt_angekreuzte_Buchungen_uebernehmen, "Angekreuzte Buchungen übernehmen")
} // namespace Konto_ueberpruefungstexte
