#pragma once
// The start password: counts wrong entries; the sixth wrong entry ends the program.
#include <QString>

class Passwort_abfrage {
public:
    static constexpr int k_erlaubte_fehlversuche = 5;
    enum class Ergebnis { Richtig, Falsch, Zu_viele };

    // Switches the question on: the count starts at 0. kopie is the stored value the working
    // year's file holds; it checks an entry that the settings' value does not take. A settings
    // value that cannot be checked (damaged, or empty beside a copy that asks) is said at once.
    void einschalten(const QString& gespeicherter_wert = QString(), const QString& kopie = QString());
    // Checks an entry against the stored password value, then against the copy (which then
    // becomes the settings' value). Where neither can check it, an entry of 5 characters or
    // more is taken and becomes the password again. A right entry for a value of the older
    // form puts the new form of the value into the settings.
    Ergebnis pruefe(const QString& eingabe, const QString& gespeicherter_wert);

    // What the user can do once too many entries were refused: without a copy that could check
    // them, how to start without the password; empty otherwise.
    QString hinweis_nach_zu_vielen() const;

    bool aktiv() const { return aktiv_; }
    int zaehler() const { return zaehler_; }

private:
    bool aktiv_ = false;
    int zaehler_ = 0;
    QString kopie_;
};

// The stored password value in the base-data line of the working year's file (or of its
// backup), or the empty text when neither can be read.
QString passwort_kopie_der_jahresdatei();
// The settings lost their value (it is empty) while the working year's file holds one that
// asks for the password.
bool passwort_nur_in_der_jahresdatei();
