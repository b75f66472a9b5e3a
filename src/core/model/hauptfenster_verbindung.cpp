/*
 * Keeps the installed window creator in a function-local static, built on first use; erzeugen
 * returns null while none is installed.
 */
#include "core/model/hauptfenster_verbindung.h"

#include <utility>

Hauptfenster_verbindung::Fabrik& Hauptfenster_verbindung::fabrik()
{
    static Fabrik f;
    return f;
}

void Hauptfenster_verbindung::fabrik_setzen(Fabrik f)
{
    fabrik() = std::move(f);
}

Hauptfenster_verbindung* Hauptfenster_verbindung::erzeugen(KAVELO_daten& speicher)
{
    return fabrik() ? fabrik()(speicher) : nullptr;
}
