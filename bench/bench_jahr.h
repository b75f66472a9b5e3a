#pragma once
// The head of a synthetic working year for the year-file benchmarks: 2024, today 15 November,
// euro, the current data version; items and accounts come from each benchmark.
#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_daten.h"

#include <QLocale>
#include <QString>

#include <memory>

namespace bench_jahr {

// Program state for a benchmark: today (YYYYMMDD), euro the home and display currency.
inline void umgebung_vorbereiten(const QString& heute)
{
    programmzustand::zuruecksetzen();
    QLocale::setDefault(QLocale::c());
    Konstanten_definitionen::Definitionen();
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(heute);
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    Konstanten_definitionen::anzeige_waehrung = QStringLiteral("EUR");
    auto eur = std::make_unique<waehrungs_daten>();
    eur->wkn = QStringLiteral("EUR");
    eur->landeswaehrung = 1;
    eur->aktueller_umrechnungskurs = 1.0;
    Felder_dim::waehrungen.push_back(std::move(eur));
}

inline void kopf_setzen(KAVELO_daten& d, int jahr, const QString& basis)
{
    d.gueltiges_jahr = jahr;
    d.min_datum = jahr * 10000;
    d.max_datum = d.min_datum + 1231;
    d.aktuelles_datum = jahr * 10000 + 1115;
    d.aktueller_monat = 11;
    d.aktuelles_jul_datum = 315;
    d.haushalts_waehrung = QStringLiteral("EUR");
    d.daten_version = Konstanten_definitionen::k_daten_version;
    d.datei_name = basis;
    d.typanz_haus = -1;
}

inline constexpr int k_auto = 2;  // list position of the car item of buchungsjahr

// A year of 40 items (the first a car with a fuel sub-item), 8 balance accounts and n
// bookings, every hundredth a fill-up of the car; item sums and month balances filled.
inline std::unique_ptr<KAVELO_daten> buchungsjahr(int j, int n)
{
    auto d = std::make_unique<KAVELO_daten>();
    kopf_setzen(*d, j, QString());
    d->neues_daten_item(Konstanten_definitionen::k_haus);
    d->haus_nummer = 0;
    d->neues_daten_item(Konstanten_definitionen::k_haus);
    d->haushaltn[1]->einnahme_posten = 1;
    for (int i = 0; i < 40; ++i) {
        const int p = d->neues_daten_item(Konstanten_definitionen::k_haus);
        d->b_typ_in(Konstanten_definitionen::k_haus, p, 0, QStringLiteral("Posten %1").arg(i));
        for (int m = 0; m <= 25; ++m)
            d->monat_in_bin(Konstanten_definitionen::k_haus, p, m, QString(), -10.0 * (m + i));
    }
    d->haushaltn[k_auto]->kontohaus_art = 1;
    d->b_typ_in(4, k_auto, 0, QStringLiteral("Benzin"));
    d->konton[0] = std::make_unique<Konto_haushaltsdaten>();
    d->konto_nummer = 1;
    for (int i = 0; i < 8; ++i) {
        const int p = d->neues_daten_item(Konstanten_definitionen::k_konto);
        d->konton[static_cast<std::size_t>(p)]->waehrung = QStringLiteral("EUR");
        d->konton[static_cast<std::size_t>(p)]->bilanz_konto = 1;
        d->b_typ_in(Konstanten_definitionen::k_konto, p, 0, QStringLiteral("Konto %1").arg(i));
    }
    double km = 10000.0 * (j - 2000);
    for (int i = 0; i < n; ++i) {
        const int tag = i * 360 / n;
        auto b = neue_buchung();
        b->datum = j * 10000 + (tag / 30 + 1) * 100 + tag % 30 + 1;
        b->q_konto = d->konton[static_cast<std::size_t>(1 + i % 8)]->nr;
        const bool tanken = i % 100 == 0;
        b->haushaltstyp = d->haushaltn[static_cast<std::size_t>(tanken ? k_auto : 3 + i % 38)]->nr;
        b->unter_typ = tanken ? 4 : 2;
        b->betraege[0] = 1.0 + i % 500;
        b->waehrung[0] = QStringLiteral("EUR");
        b->vorzeichen = 1;
        if (tanken) {
            km += 450.0;
            b->e_auto_daten = QStringLiteral("%1\a0\a30\a0\a").arg(km);
        }
        d->index_feld.push_back(std::move(b));
    }
    return d;
}

} // namespace bench_jahr
