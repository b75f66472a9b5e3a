#pragma once
// A small year for the model tests: two household roots, user items and accounts as the
// first-run setup makes them.
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"
#include "support/meldungen_fake.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <memory>

namespace jahr_fixture {

namespace KD = Konstanten_definitionen;

// Roots at 0 and 1 (number 0), then 'haus' user items (numbers 1..) and 'konten' accounts
// (numbers 1..) behind a blank record.
inline std::unique_ptr<KAVELO_daten> neues_jahr(int haus, int konten, int jahr = 2009)
{
    auto d = std::make_unique<KAVELO_daten>();
    d->gueltiges_jahr = jahr;
    d->min_datum = jahr * 10000;
    d->max_datum = jahr * 10000 + 1231;
    d->haushalts_waehrung = QStringLiteral("EUR");
    d->typanz_haus = -1;
    d->neues_daten_item(KD::k_haus);
    d->haus_nummer = 0;
    d->neues_daten_item(KD::k_haus);
    d->haushaltn[1]->einnahme_posten = 1;
    for (int i = 0; i < haus; ++i)
        d->neues_daten_item(KD::k_haus);
    d->konton[0] = std::make_unique<Konto_haushaltsdaten>();
    d->konto_nummer = 1;
    for (int i = 0; i < konten; ++i) {
        const int p = d->neues_daten_item(KD::k_konto);
        d->konton[static_cast<std::size_t>(p)]->waehrung = QStringLiteral("EUR");
    }
    d->speicher_flag = false;
    return d;
}

struct Test : ::testing::Test {
    Meldungen_fake meldungen;
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        QLocale::setDefault(QLocale::c());
    }
    // The texts of the messages shown so far, one a line.
    std::string texte() const
    {
        QStringList t;
        for (const auto& d : meldungen.dialoge)
            t << d.text;
        return t.join(QLatin1Char('\n')).toStdString();
    }
    static std::string zeilen(const QStringList& t) { return t.join(QLatin1Char('\n')).toStdString(); }
};

} // namespace jahr_fixture
