#include "core/foundation/programmzustand.h"

#include "core/foundation/felder_dim.h"
#include "core/foundation/konstanten_definitionen.h"
#include "core/foundation/texte.h"

namespace programmzustand {

void zuruecksetzen() {
    Felder_dim::zuruecksetzen();
    Konstanten_definitionen::zuruecksetzen();
    texte::alle_uebersetzungen_loeschen();
}

} // namespace programmzustand
