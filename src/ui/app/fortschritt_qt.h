#pragma once
// The progress displays for core: the save progress window and the busy pointer.
#include "core/base/fortschritt.h"

namespace anwendung {

class Fortschritt_qt final : public fortschritt::Dienst {
public:
    void speicher_anzeige_zeigen() override;
    void speicher_anzeige_maximum(int maximum) override;
    void speicher_anzeige_wert(int wert) override;
    void speicher_anzeige_text(const QString& teil) override;
    void speicher_anzeige_schliessen() override;
    void warte_zeiger(bool an) override;
};

} // namespace anwendung
