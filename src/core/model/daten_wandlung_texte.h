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
} // namespace KAVELO_daten_texte
