#pragma once
// Messages of the household plan's files and take-over.
#include "core/base/texte.h"

namespace Haushaltsplan_texte {
KAVELO_TEXT(Haushaltsplan_texte, k_txt_plan_naechstes_jahr_gespeichert,
            "Der Plan für das nächste Jahr wurde als Plandatei gespeichert und wird beim Jahreswechsel übernommen:")
KAVELO_TEXT(Haushaltsplan_texte, k_txt_plan_nicht_gespeichert, "Der Plan konnte nicht gespeichert werden:")
} // namespace Haushaltsplan_texte
