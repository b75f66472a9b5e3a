/*
 * Builds the global state that currency tests run against. SetUp resets that state and then fills
 * it with the euro setup, the date, the home currency code and one year record. The free functions
 * append further currencies and years to the lists in Felder_dim, and the static accessors read
 * them back by position, so the order of the calls decides what a test finds. TearDown resets the
 * same state for the next test.
 */
#pragma once
// A currency table for tests: home EUR, today 15 March 2024 (day number 75), a working
// year 2024 and, on request, its previous year 2023; German date order.
#include "core/model/waehrungsverwaltung.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"
#include "support/meldungen_fake.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <memory>

namespace waehrungs_fixture {

inline waehrungs_daten& neue_waehrung(const QString& code, const QString& symbol, int art, double kurs,
                                      const QList<int>& jahre = {})
{
    auto w = std::make_unique<waehrungs_daten>();
    w->wkn = code;
    w->anzeige_text = symbol;
    w->landeswaehrung = art;
    w->aktueller_umrechnungskurs = kurs;
    w->erstes_einrichtungsdatum = 20200101;
    // Only the year is set per entry, so the rate fields keep the defaults of kurs_daten; without
    // years, kurs gets no entry.
    for (int jahr : jahre) {
        kurs_daten k;
        k.jahr = jahr;
        w->kurs.push_back(k);
    }
    Felder_dim::waehrungen.push_back(std::move(w));
    // The object lives on the heap, so the reference stays good while the list grows, but not once
    // its entry is removed.
    return *Felder_dim::waehrungen.back();
}

inline KAVELO_daten& neues_jahr(int jahr)
{
    auto d = std::make_unique<KAVELO_daten>();
    d->gueltiges_jahr = jahr;
    // 31 + 29 + 15 = 75, as 2024 is a leap year; a 2023 record gets the same number.
    d->aktuelles_jul_datum = 75;
    Felder_dim::haushalts_daten.push_back(std::move(d));
    return *Felder_dim::haushalts_daten.back();
}

struct Test : ::testing::Test {
    Meldungen_fake meldungen;

    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        waehrungsverwaltung::zuruecksetzen();
        // Reaches only QLocale objects default-constructed from here on.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Konstanten_definitionen::Euro_umrechnung();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20240315"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2024");
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        neues_jahr(2024);
    }
    void TearDown() override
    {
        waehrungsverwaltung::zuruecksetzen();
        programmzustand::zuruecksetzen();
        QLocale::setDefault(QLocale::c());
    }

    // Relies on SetUp's 2024 record being first; years a test adds go behind it.
    static KAVELO_daten& arbeitsjahr() { return *Felder_dim::haushalts_daten.front(); }
    // at() throws on an index outside the list, a negative one included, since the cast makes it
    // huge.
    static waehrungs_daten& waehrung(int i) { return *Felder_dim::waehrungen.at(static_cast<std::size_t>(i)); }
    // Home EUR, USD and CHF with rate years 2024 and 2023.
    static void drei_waehrungen()
    {
        // Starting from an empty list, waehrung(0) is EUR, 1 USD and 2 CHF.
        neue_waehrung(QStringLiteral("EUR"), QStringLiteral("€"), 1, 1.0, {2024});
        neue_waehrung(QStringLiteral("USD"), QStringLiteral("$"), 0, 1.25, {2024, 2023});
        neue_waehrung(QStringLiteral("CHF"), QStringLiteral("CHF"), 0, 1.5, {2024, 2023});
    }
};

} // namespace waehrungs_fixture
