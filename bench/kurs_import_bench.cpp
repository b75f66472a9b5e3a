// Reading, reviewing and taking over a price file of 3,000 lines for 30 shares (100 days
// each) and its heading line, on the import driver's share-price road, into a working year
// whose shares hold this and last year's prices.
#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/zeichensaetze.h"
#include "core/finance/kurs_import_pruefung.h"
#include "core/import/formatzuordnung.h"
#include "core/import/import_lauf.h"
#include "core/import/importformate.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <QLocale>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

namespace KD = Konstanten_definitionen;
// Each pass puts shares, currency and working year back to the same start with the clock stopped,
// then times the import, the review and the take-over as one. The price text does not come from
// disk: the hook kursformat_festlegen hands it to the import together with the format description.
// Names and ISINs in the text are built by the same rule as those of the shares in vorbereiten, so
// the two must be changed together.
constexpr int k_aktien = 30;
constexpr int k_tage = 100;

QString kursdatei()
{
    QString text = QStringLiteral("Datum;Wertpapier;ISIN;Kurs;Waehrung\n");
    for (int a = 0; a < k_aktien; ++a)
        for (int t = 0; t < k_tage; ++t) {
            // Uses 28 days of each month, so each date exists: t = 30 gives 03.02.2024 and the
            // last, t = 99, gives 16.04.2024.
            const int monat = 1 + t / 28, tag = 1 + t % 28;
            // %3 occurs twice, and one arg() fills both name and ISIN. The price is written with a
            // point even under the German default locale, because only %L makes arg() use the
            // locale. For a = 2 and t = 30 the line reads 03.02.2024;Aktie 2;DE2;12.00;EUR.
            text += QStringLiteral("%1.%2.2024;Aktie %3;DE%3;%4;EUR\n")
                        .arg(tag, 2, 10, QLatin1Char('0'))
                        .arg(monat, 2, 10, QLatin1Char('0'))
                        .arg(a)
                        .arg(10.0 + t % 7, 0, 'f', 2);
        }
    return text;
}

// Runs before each pass, since a take-over into shares that already hold the imported prices would
// not be the same work.
void vorbereiten()
{
    programmzustand::zuruecksetzen();
    waehrungsverwaltung::zuruecksetzen();
    aktienverwaltung::zuruecksetzen();
    KD::definiere_fehler();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20240615"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2024");
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    // The prices' currency in the currency table: without it every row is refused.
    auto eur = std::make_unique<waehrungs_daten>();
    eur->wkn = QStringLiteral("EUR");
    eur->landeswaehrung = 1;
    eur->aktueller_umrechnungskurs = 1.0;
    for (int jahr : {2024, 2023}) {
        kurs_daten k;
        k.jahr = jahr;
        eur->kurs.push_back(k);
    }
    Felder_dim::waehrungen.push_back(std::move(eur));
    auto d = std::make_unique<KAVELO_daten>();
    d->gueltiges_jahr = 2024;
    d->aktuelles_jul_datum = 165;
    Felder_dim::haushalts_daten.push_back(std::move(d));
    for (int a = 0; a < k_aktien; ++a) {
        auto s = std::make_unique<Aktien>();
        s->aktien_nr = a + 1;
        s->name = QStringLiteral("Aktie %1").arg(a);
        s->isin = QStringLiteral("DE%1").arg(a);
        s->waehrung = QStringLiteral("EUR");
        for (int jahr : {2024, 2023}) {
            kurs_daten_neu k;
            k.jahr = jahr;
            k.waehrung = QStringLiteral("EUR");
            // All days start at 10.0, so the file's prices equal the stored ones where t % 7 is 0
            // and lie 1 to 6 above them on the other days.
            std::fill(k.kurse.begin(), k.kurse.end(), 10.0);
            s->kurs.push_back(k);
        }
        Felder_dim::aktien_daten.push_back(std::move(s));
    }
}

void BM_KursImport(benchmark::State& state)
{
    // The field assignment window's take-over: date, name, ISIN, price and currency.
    Formatzuordnung::Feldliste liste;
    // The codes stand in the order of the columns that kursdatei writes.
    liste.felder = {0, 23, 25, 27, 28};
    Formatzuordnung::Ergebnis uebernahme;
    uebernahme.schalter = Formatzuordnung::k_aktienkurse;
    uebernahme.beschreibung = Formatzuordnung::beschreibung(
        liste, zeichensaetze::k_computer_utf8, Importformate::trenner_code(QStringLiteral(";")),
        Importformate::trenner_code(QStringLiteral("\n")), QStringLiteral("46:0.1.2"));
    uebernahme.datums_trenner = QStringLiteral(".");
    uebernahme.text = kursdatei();
    // The hook refers to the local uebernahme and returns a copy of it on each call, so it must
    // not be called once this function has ended.
    Importverarbeitung::kursformat_festlegen = [&uebernahme] { return std::optional(uebernahme); };
    for (auto _ : state) {
        state.PauseTiming();
        vorbereiten();
        state.ResumeTiming();
        Import_daten lauf = Importverarbeitung::importieren(Importverarbeitung::k_kurs_import);
        const import_spalten::Spalten spalten = import_spalten::review_spalten(lauf);
        const auto zeilen = kurs_import_pruefung::belege_anzeige_mit_importdaten(lauf, spalten, -1);
        std::vector<kurs_import_pruefung::Auswahl> auswahl;
        auswahl.reserve(zeilen.size());
        // Turns the review rows into the selection without changes, as if a user had confirmed
        // them as shown: row number, cell texts and the hidden mark are carried over.
        for (std::size_t r = 0; r < zeilen.size(); ++r) {
            kurs_import_pruefung::Auswahl a{static_cast<int>(r), {}, zeilen[r].verborgen};
            for (const auto& z : zeilen[r].zellen)
                a.zellen << z.text;
            auswahl.push_back(std::move(a));
        }
        const auto e = kurs_import_pruefung::import_daten_uebernehmen(lauf, spalten, -1, auswahl, 20240625);
        benchmark::DoNotOptimize(e.gespeichert.size());
    }
    // Clears the global hook before the local object it refers to goes out of scope.
    Importverarbeitung::kursformat_festlegen = {};
}
BENCHMARK(BM_KursImport)->Unit(benchmark::kMillisecond);

} // namespace
