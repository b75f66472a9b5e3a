// Paged text and tab export of a list of 100,000 bookings.
#include "core/base/felder_dim.h"
#include "core/listings/listbox_ausgabe.h"

#include <benchmark/benchmark.h>

namespace {

// Each row has nine cells in the order of the nine headings. Only the number in the text changes,
// from 0 to 99999, so the rows are not all alike.
Listbox_inhalt grosse_liste()
{
    Listbox_inhalt l;
    l.koepfe = {"Datum", "Wiedhlg.", "Ende", "Haushaltsposten", "Unterposten", "Quellkonto", "Zielkonto", "Text", "Betrag"};
    l.zeilen.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        l.zeilen.push_back({"01.03.2024", "1M", "k.A.", "Lebensmittel", "Einkauf", "Girokonto", "k.A.",
                            QStringLiteral("Einkauf im Supermarkt Nr. %1").arg(i), "-/+12.50 EUR"});
    return l;
}

void BM_Seitentext(benchmark::State& state)
{
    const Listbox_inhalt liste = grosse_liste();
    // A static setting outside the object, so it is set once before the loop.
    Felder_dim::seiten_zeilen_fuer_datei = 60;
    for (auto _ : state) {
        // Each pass sets up a fresh object, so giving it the list counts towards the time.
        listbox_ausgabe a;
        a.anzeige = liste;
        a.ueberschrift = QStringLiteral("Daueraufträge");
        a.zeilen_pro_seite = 54;
        a.anzahl_spalten = 8;
        benchmark::DoNotOptimize(a.zeilen_text(-1));
    }
}
BENCHMARK(BM_Seitentext)->Unit(benchmark::kMillisecond);

void BM_Tabexport(benchmark::State& state)
{
    // The list is built before the loop, so its cost stays out of the time.
    const Listbox_inhalt liste = grosse_liste();
    for (auto _ : state)
        benchmark::DoNotOptimize(listbox_ausgabe::gesamt_export_daten(liste, 0));
}
BENCHMARK(BM_Tabexport)->Unit(benchmark::kMillisecond);

} // namespace
