/*
 * Keeps one provider function and calls it afresh on each request, caching no menu bar.
 */
#include "ui/fenster/fenster_menue.h"

namespace {
Fenster_menue* (*menue_geber)() = nullptr;
}

Fenster_menue* Fenster_menue::aktuell() {
    return menue_geber ? menue_geber() : nullptr;
}

void Fenster_menue::geber_setzen(Fenster_menue* (*geber)()) {
    menue_geber = geber;
}
