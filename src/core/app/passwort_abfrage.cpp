#include "core/app/passwort_abfrage.h"

#include "core/settings/einstellungen_datei.h"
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
        // A value of the older form is replaced by the new form at the next save.
        if (Verschluesselung::ist_alte_form(gespeicherter_wert))
            Felder_dim::passwort_wert_ersetzen(Verschluesselung::erneuerter_wert(eingabe, gespeicherter_wert));
        return Ergebnis::Richtig;
    }
    ++zaehler_;
    return zaehler_ > k_erlaubte_fehlversuche ? Ergebnis::Zu_viele : Ergebnis::Falsch;
}
