/*
 * Passes itself to the keychain service's install function for its lifetime; finden, speichern and
 * loeschen each take their status from antwort() and touch the map only when it is Ok.
 */
#pragma once
// A keychain in memory: items by service name; can be told to refuse or to be absent.
#include "core/base/schluesselbund.h"

#include <QMap>

struct Schluesselbund_fake final : schluesselbund::Dienst {
    QMap<QString, QString> eintraege;
    bool vorhanden = true;
    bool verweigern = false;
    int aufrufe = 0;

    Schluesselbund_fake() { schluesselbund::installieren(this); }
    // Installs nullptr, not an earlier service, so the lifetimes of two fakes must not overlap.
    ~Schluesselbund_fake() override { schluesselbund::installieren(nullptr); }

    schluesselbund::Antwort finden(const QString& dienstname) override {
        schluesselbund::Antwort a = antwort();
        if (a.status == schluesselbund::Status::Ok) {
            // Asked by key, so a stored empty password still counts as found.
            if (eintraege.contains(dienstname))
                a.passwort = eintraege.value(dienstname);
            else
                a.status = schluesselbund::Status::Kein_eintrag;
        }
        return a;
    }
    schluesselbund::Antwort speichern(const QString& dienstname, const QString& passwort) override {
        schluesselbund::Antwort a = antwort();
        // An existing password under the same name is replaced.
        if (a.status == schluesselbund::Status::Ok) eintraege.insert(dienstname, passwort);
        return a;
    }
    schluesselbund::Antwort loeschen(const QString& dienstname) override {
        schluesselbund::Antwort a = antwort();
        // Removing a name that has no entry also answers Ok.
        if (a.status == schluesselbund::Status::Ok) eintraege.remove(dienstname);
        return a;
    }

private:
    schluesselbund::Antwort antwort() {
        // Counts refused and absent calls too.
        ++aufrufe;
        schluesselbund::Antwort a;
        // Absence wins over verweigern: the answer keeps its default status, without error texts.
        if (!vorhanden) return a;
        a.status = verweigern ? schluesselbund::Status::Fehler : schluesselbund::Status::Ok;
        if (verweigern) {
            a.fehlertext = QStringLiteral("verweigert");
            a.details = QStringLiteral("Access denied by the keychain");
        }
        return a;
    }
};
