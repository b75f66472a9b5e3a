#pragma once
// The short names the booking form windows give the program's texts, constants, the form core
// and the layout's control maker.
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/program/buchungs_formular.h"
#include "ui/fenster/fenster_layout.h"

namespace KD = Konstanten_definitionen;
namespace AT = allgemeine_text_definitionen;
namespace HT = Haushalts_eingabe_texte;
namespace BF = Buchungs_formular;
using fenster_layout::control;
