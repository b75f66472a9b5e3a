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
// Caption before a year choice.
KAVELO_TEXT(Auflistungs_texte, k_txt_im_jahr, "im Jahr ")
// Heading of an item's own sums.
KAVELO_TEXT(Auflistungs_texte, k_txt_Postensummen, "Postensummen")

} // namespace Auflistungs_texte
