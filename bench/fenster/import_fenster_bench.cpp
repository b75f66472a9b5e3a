// The memory of an import run with its review list: a bank statement of 8 MiB (about 100,000
// records) read from disk, checked and listed in the review window offscreen; the peak
// resident size above the size before the run, per byte of the file. Also the time from the
// run's end to the list's first paint (the window's 100 ms listing delay included), and the
// slowest paint of a scroll to the end, back to the start and page by page through the middle.
#include "../import_bench.h"

#include "ui/import/import_zuordnung.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Counts the paints of a widget.
struct Zeichnungszaehler : QObject {
    int zeichnungen = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++zeichnungen;
        return QObject::eventFilter(o, e);
    }
};

// Milliseconds until the viewport painted once more after schritt, events run meanwhile.
template <class Schritt>
double bis_gezeichnet(QWidget* viewport, Zeichnungszaehler& zaehler, Schritt&& schritt)
{
    const int vorher = zaehler.zeichnungen;
    QElapsedTimer uhr;
    uhr.start();
    schritt();
    viewport->update();
    while (zaehler.zeichnungen == vorher && uhr.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

void BM_Importspeicher_mit_Pruefliste_je_Dateibyte(benchmark::State& state)
{
    const import_bench::Auszug auszug;
    if (auszug.groesse == 0) {
        state.SkipWithError("file not written");
        return;
    }
    ImportZuordnung::import_lauf = [](int format, const QString&) { return Importverarbeitung::importieren(format); };
    double verhaeltnis = 0;
    double erste_zeichnung = 0;
    double blaettern = 0;
    int zeilen = 0;
    for (auto _ : state) {
        ImportZuordnung* w = nullptr;
        Zeichnungszaehler zaehler;
        verhaeltnis = auszug.speicher_je_dateibyte([&] {
            ImportZuordnung::import_starten(auszug.index, 1);
            w = ImportZuordnung::offene_instanz();
            if (!w)
                return;
            w->anzeige->viewport()->installEventFilter(&zaehler);
            QElapsedTimer uhr;
            uhr.start();
            // The first paint that shows rows.
            while ((w->anzeige->model()->rowCount() == 0 || zaehler.zeichnungen == 0) && uhr.elapsed() < 60000) {
                if (w->anzeige->model()->rowCount() == 0)
                    zaehler.zeichnungen = 0;
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            erste_zeichnung = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        });
        zeilen = w ? w->anzeige->model()->rowCount() : 0;
        if (w) {
            QWidget* v = w->anzeige->viewport();
            QScrollBar* s = w->anzeige->verticalScrollBar();
            blaettern = std::max(blaettern, bis_gezeichnet(v, zaehler, [&] { w->anzeige->scrollToBottom(); }));
            blaettern = std::max(blaettern, bis_gezeichnet(v, zaehler, [&] { w->anzeige->scrollToTop(); }));
            s->setValue(s->maximum() / 2);
            for (int i = 0; i < 20; ++i)
                blaettern = std::max(blaettern, bis_gezeichnet(v, zaehler, [&] {
                    s->triggerAction(QAbstractSlider::SliderPageStepAdd);
                }));
            w->anzeige->viewport()->removeEventFilter(&zaehler);
            w->importierte_daten.reset();
            w->close();
        }
    }
    if (zeilen == 0)
        state.SkipWithError("no rows");
    state.counters["Speicher_je_Dateibyte"] = verhaeltnis;
    state.counters["Zeilen"] = zeilen;
    state.counters["Erste_Zeichnung_ms"] = erste_zeichnung;
    state.counters["Blaettern_max_ms"] = blaettern;
    ImportZuordnung::import_lauf = {};
    Importverarbeitung::importdatei_waehlen = {};
}

} // namespace

BENCHMARK(BM_Importspeicher_mit_Pruefliste_je_Dateibyte)->Unit(benchmark::kMillisecond)->Iterations(1);
