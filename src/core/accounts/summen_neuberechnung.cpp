/*
 * Keeps one recomputation of a year, built on first need, and corrects the year's household sums
 * from it; later changes to the year go unnoticed until verwerfen or a new build.
 */
#include "core/accounts/summen_neuberechnung.h"

#include "core/model/kavelo_daten.h"
#include "core/model/summen_nachrechnung.h"

Summen_neuberechnung::Summen_neuberechnung() = default;
// Defined here because deleting through the unique_ptr needs the complete KAVELO_daten.
Summen_neuberechnung::~Summen_neuberechnung() = default;

const KAVELO_daten& Summen_neuberechnung::kopie(const KAVELO_daten& speicher)
{
    if (!speicher1_)
        haushaltsdaten_neu_berechnen(speicher);
    return *speicher1_;
}

void Summen_neuberechnung::verwerfen()
{
    speicher1_.reset();
}

void Summen_neuberechnung::haushaltsdaten_neu_berechnen(const KAVELO_daten& speicher)
{
    speicher1_ = summen_nachrechnung::kopie(speicher);
}

bool Summen_neuberechnung::haushaltssummen_uebernehmen(KAVELO_daten& speicher)
{
    return summen_nachrechnung::angleichen(kopie(speicher), speicher, summen_nachrechnung::Teil::haushalt, true);
}
