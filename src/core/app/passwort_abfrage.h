#pragma once
// The start password: counts wrong entries; the sixth wrong entry ends the program.
#include <QString>

class Passwort_abfrage {
public:
    static constexpr int k_erlaubte_fehlversuche = 5;
    enum class Ergebnis { Richtig, Falsch, Zu_viele };

    // Switches the question on: the count starts at 0.
    void einschalten();
    // Checks an entry against the stored password value. A right entry for a value of the
    // older form puts the new form of the value into the settings.
    Ergebnis pruefe(const QString& eingabe, const QString& gespeicherter_wert);

    bool aktiv() const { return aktiv_; }
    int zaehler() const { return zaehler_; }

private:
    bool aktiv_ = false;
    int zaehler_ = 0;
};
