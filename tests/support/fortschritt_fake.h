#pragma once
// Records every call to the progress displays as one text each.
#include "core/base/fortschritt.h"

#include <QString>
#include <QStringList>

#include <functional>

struct Fortschritt_fake final : fortschritt::Dienst {
    QStringList aufrufe;
    std::function<void()> beim_zeigen;    // runs while the save progress window opens
    std::function<void()> beim_maximum;   // runs when the bar's maximum is set

    Fortschritt_fake() { fortschritt::installieren(this); }
    ~Fortschritt_fake() override { fortschritt::installieren(nullptr); }

    void speicher_anzeige_zeigen() override
    {
        aufrufe << QStringLiteral("zeigen");
        if (beim_zeigen)
            beim_zeigen();
    }
    void speicher_anzeige_maximum(int m) override
    {
        aufrufe << QStringLiteral("maximum %1").arg(m);
        if (beim_maximum)
            beim_maximum();
    }
    void speicher_anzeige_wert(int w) override { aufrufe << QStringLiteral("wert %1").arg(w); }
    void speicher_anzeige_text(const QString& t) override { aufrufe << QStringLiteral("text ") + t; }
    void speicher_anzeige_schliessen() override { aufrufe << QStringLiteral("schliessen"); }
    void warte_zeiger(bool an) override { aufrufe << (an ? QStringLiteral("warten") : QStringLiteral("pfeil")); }
};
