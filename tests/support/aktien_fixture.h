#pragma once
// The currency fixture (today 15 March 2024, day number 75, home EUR, working year 2024)
// with an empty share table and helpers to put shares and price years into it.
#include "core/model/aktienverwaltung.h"
#include "support/waehrungs_fixture.h"

#include <algorithm>

namespace aktien_fixture {

inline kurs_daten_neu preisjahr(int jahr, const QString& waehrung, double preis)
{
    kurs_daten_neu k;
    k.jahr = jahr;
    k.waehrung = waehrung;
    std::fill(k.kurse.begin(), k.kurse.end(), preis);
    return k;
}

inline Aktien& neue_aktie(int nr, const QString& name, const QString& isin = QString(),
                          const QString& wkn = QString(), const QString& symbol = QString())
{
    auto a = std::make_unique<Aktien>();
    a->aktien_nr = nr;
    a->name = name;
    a->isin = isin;
    a->wkn = wkn;
    a->Symbol = symbol;
    Felder_dim::aktien_daten.push_back(std::move(a));
    return *Felder_dim::aktien_daten.back();
}

struct Test : waehrungs_fixture::Test {
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        aktienverwaltung::zuruecksetzen();
    }
    void TearDown() override
    {
        aktienverwaltung::zuruecksetzen();
        waehrungs_fixture::Test::TearDown();
    }
    static Aktien& aktie(int position) { return *Felder_dim::aktien_daten.at(static_cast<std::size_t>(position)); }
};

} // namespace aktien_fixture
