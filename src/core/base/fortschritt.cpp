/*
 * Forwards progress calls from core to the installed Dienst, or to a silent default, so aktiv is
 * never null. Each guard pairs an opening call with a closing one. Both ends read aktiv afresh, so
 * a swap during a guard's life sends the closing call to the new service.
 */
#include "core/base/fortschritt.h"

#include "core/base/felder_dim.h"

namespace fortschritt {
namespace {

class Ohne_anzeige final : public Dienst {
public:
    void speicher_anzeige_zeigen() override {}
    void speicher_anzeige_maximum(int) override {}
    void speicher_anzeige_wert(int) override {}
    void speicher_anzeige_text(const QString&) override {}
    void speicher_anzeige_schliessen() override {}
    void warte_zeiger(bool) override {}
};

Ohne_anzeige standard;
Dienst* aktiv = &standard;

} // namespace

Dienst& dienst() { return *aktiv; }
// Null brings the silent default back. Ownership stays with the caller, so an installed object
// must outlive its use here.
void installieren(Dienst* d) { aktiv = d ? d : &standard; }

Speicher_anzeige::Speicher_anzeige()
{
    Felder_dim::speicher_status_anzeige_flag = true;
    try {
        aktiv->speicher_anzeige_zeigen();
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the flag has to be cleared
        // here.
        Felder_dim::speicher_status_anzeige_flag = false;
        throw;
    }
}

Speicher_anzeige::~Speicher_anzeige()
{
    aktiv->speicher_anzeige_schliessen();
    Felder_dim::speicher_status_anzeige_flag = false;
}

Warte_zeiger::Warte_zeiger() { aktiv->warte_zeiger(true); }
Warte_zeiger::~Warte_zeiger() { aktiv->warte_zeiger(false); }

} // namespace fortschritt
