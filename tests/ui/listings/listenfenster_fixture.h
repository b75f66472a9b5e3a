/*
 * Opens listing windows by mode through the program's own factory and reads their result cells,
 * and on the way down deletes those windows and withdraws the factory before the booking data
 * goes.
 */
#pragma once
// The listing windows' fixture: the booking fixture's year 2024 with the sub-item
// "Nebenkosten" of Miete, result slots ready, the program's listing factory, a folder for files.
#include "ui/listings/auflistung.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"

#include <QTemporaryDir>

namespace listenfenster {

using namespace buchungs_fixture;

struct Listenfenster : buchungs_fixture::Test {
    QTemporaryDir ordner;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        KD::anzeige_waehrung = QStringLiteral("EUR");
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        // QTemporaryDir gives its path without a closing slash, so one is added.
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        d().b_typ_in(5, miete, 0, QStringLiteral("Nebenkosten"));
        Auflistung::fabrik_einrichten();
    }
    void TearDown() override
    {
        for (auto* f : Felder_dim::alle_auflistungs_fenster)
            if (auto* w = dynamic_cast<Auflistung*>(f))
                delete w;
        Fensterbearbeitung::auflistungs_fabrik_setzen({});
        buchungs_fixture::Test::TearDown();
    }
    // Stores a new Giro booking under a sub-item and returns the record. The text carries the
    // amount in its short form: 20.0 gives "Buchung 20".
    buchungs_zeiger buche(int datum, int posten, double betrag, int unter)
    {
        auto b = buchung(datum, giro, 0, posten, betrag);
        b->unter_typ = unter;
        b->e_text = QStringLiteral("Buchung %1").arg(betrag);
        EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
        return b;
    }
    // The mode travels through a global, so it must be set before the window opens. The new window
    // is taken from the end of the list; the result is null if that entry is of another type.
    static Auflistung* oeffnen(int modus)
    {
        Felder_dim::schalter_fuer_anzeige = modus;
        Fensterbearbeitung::oeffne_auflistungsfenster();
        return dynamic_cast<Auflistung*>(Felder_dim::alle_auflistungs_fenster.back());
    }
    static QString zelle(Auflistung* w, int r, int s) { return w->lauf.tabelle.zelle(r, s); }
};

} // namespace listenfenster
