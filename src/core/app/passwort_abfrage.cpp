#include "core/app/passwort_abfrage.h"

#include "core/settings/verschluesselung.h"

void Passwort_abfrage::einschalten()
{
    aktiv_ = true;
    zaehler_ = 0;
}

Passwort_abfrage::Ergebnis Passwort_abfrage::pruefe(const QString& eingabe, const QString& gespeicherter_wert)
{
    if (Verschluesselung::ueberpruefe_passwort(eingabe, gespeicherter_wert)) {
        aktiv_ = false;
        return Ergebnis::Richtig;
    }
    ++zaehler_;
    return zaehler_ > k_erlaubte_fehlversuche ? Ergebnis::Zu_viele : Ergebnis::Falsch;
}
