// A household year as a bank statement fills it: 8 accounts (one in USD), 60 household items
// with sub-items, bookings whose texts carry payee, IBAN, BIC and memo (about 140 characters).
// Every booking goes through the booking engine and the year is saved by the program itself.
// Cases: load of 100,000 and 5,000 bookings and of 20 years of 5,000 (time, resident and peak
// bytes a booking), text and amount search over the loaded 100,000, save of 100,000, and a
// plain C++ reader of the same file for comparison. The loads run twice: inside this process
// (after its own heap was filled and trimmed) and in a fresh process of their own, as at the
// program's start (kavelo_ladeprobe). BM_Laden_gegen_Boden sets that load against its floors
// (kavelo_boden: the same file split without checks and without Qt; with --streng every field
// read and the texts left in the file's buffer) and gathers the load's figures: the ratios of
// the whole processes, the heap a booking, one search, the million's peak.
#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "core/listings/auflistung.h"
#include "core/listings/unterposten_summen.h"
#include "einfacher_leser.h"
#include "prozess_status.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace KD = Konstanten_definitionen;
namespace BB = Buchungs_bearbeitung;
using einfacher_leser::Einfache_buchung;
using einfacher_leser::einfach_lesen;

// The files cover the years k_arbeitsjahr - k_jahre + 1 to k_arbeitsjahr, here 2005 to 2024.
// Twenty small years hold as many bookings as the large one (20 * 5,000 = 100,000), so their
// figures per booking can be compared.
constexpr int k_arbeitsjahr = 2024;
constexpr int k_gross = 100000;
constexpr int k_klein = 5000;
constexpr int k_million = 1000000;
constexpr int k_jahre = 20;

// --- Memory of the process ---

long status_kib(const char* feld) { return prozess_status::kib(feld); }

// The status fields are in KiB, while all figures of this process are kept in bytes.
long resident_bytes() { return status_kib("VmRSS") * 1024; }
long peak_bytes() { return status_kib("VmHWM") * 1024; }

// Starts a new peak at the current resident size.
void peak_zuruecksetzen() {
    // Linux sets VmHWM back to the present resident size when 5 is written here. The stream is
    // flushed when it goes out of scope, so the reset has been issued by the time the function
    // returns.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

long heap_bytes() { return static_cast<long>(prozess_status::heap_bytes()); }

// A baseline of the process's memory and the growth since then. beginnen() must run before the
// getters, or they report the whole process instead of the growth.
struct Speicherstand {
    long vorher = 0;
    long heap_vorher = 0;
    void beginnen() {
        // Free pages left over from earlier work go back to the system before the baseline is
        // read. Otherwise a load could reuse them and its growth would look too small.
        malloc_trim(0);
        peak_zuruecksetzen();
        vorher = resident_bytes();
        heap_vorher = heap_bytes();
    }
    long resident() const { return resident_bytes() - vorher; }
    long peak() const { return peak_bytes() - vorher; }
    long heap() const { return heap_bytes() - heap_vorher; }
    // Resident once the allocator has given back what the load freed.
    long resident_getrimmt() const {
        // This changes the process even though the method is const: resident() gives a lower
        // figure afterwards, so it has to be read first.
        malloc_trim(0);
        return resident_bytes() - vorher;
    }
};

// --- A deterministic household ---

class Zufall {
public:
    // A linear congruential generator whose unsigned arithmetic wraps at 2^32 by definition. The
    // low 8 bits are dropped because they repeat after short periods, which leaves values from 0
    // to 16777215.
    std::uint32_t naechste() {
        zustand_ = zustand_ * 1664525u + 1013904223u;
        return zustand_ >> 8;
    }
    // Gives 0 to n - 1; n must be greater than 0, since it is the divisor.
    int bis(int n) { return static_cast<int>(naechste() % static_cast<std::uint32_t>(n)); }

private:
    // The fixed start value gives each new generator the same sequence, so every generated year
    // draws from the same numbers.
    std::uint32_t zustand_ = 12345u;
};

// The lengths of this and the next three tables are written as plain numbers in buchungstext (24,
// 8, 6 and 8). Whoever shortens a table must lower its number there, or the index runs past the
// end.
const char* const k_empfaenger[] = {
    "Stadtwerke Musterstadt GmbH", "REWE Markt GmbH", "Bäckerei Müller", "Drogerie Großmann KG",
    "Deutsche Bahn AG", "Allianz Versicherungs-AG", "Vodafone GmbH", "Hausverwaltung Schäfer",
    "Aral Tankstelle", "Zahnarztpraxis Dr. Weiß", "Amazon EU S.a.r.l.", "Buchhandlung Löwe",
    "Finanzamt Musterstadt", "Kita Sonnenschein e.V.", "Fitnessstudio Kraftwerk", "Apotheke am Markt",
    "IKEA Deutschland", "Rundfunk ARD ZDF", "Sparkasse Musterstadt", "Arbeitgeber Technik AG",
    "Gemeindekasse Musterdorf", "Elektro Köhler OHG", "Tierarzt Dr. Brandt", "Bioladen Grünkern"};
const char* const k_bic[] = {"COBADEFFXXX", "DEUTDEDBXXX", "INGDDEFFXXX", "BYLADEM1001",
                             "GENODEF1S04", "SSKMDEMMXXX", "HYVEDEMMXXX", "PBNKDEFFXXX"};
const char* const k_art[] = {"SEPA-Lastschrift", "Kartenzahlung", "Dauerauftrag", "Überweisung",
                             "Gutschrift", "Abbuchung"};
const char* const k_zweck[] = {"Abschlag Strom Gas", "Einkauf Filiale", "Monatsbeitrag",
                               "Rechnung", "Miete inkl. Nebenkosten", "Beitrag Versicherung",
                               "Lohn Gehalt", "Erstattung"};
// erzeuge_jahr indexes these names with i % 16, so their number must not fall below 16.
const char* const k_posten[] = {"Lebensmittel", "Miete", "Strom und Gas", "Versicherungen",
                                "Auto", "Telefon und Internet", "Kleidung", "Gesundheit",
                                "Freizeit", "Urlaub", "Kinder", "Haushalt", "Bücher",
                                "Geschenke", "Steuern", "Spenden"};
// The order matters to erzeuge_jahr: the entry at index 7 becomes the account in USD.
const char* const k_konten[] = {"Girokonto", "Tagesgeld", "Kreditkarte", "Bargeld",
                                "Sparbuch", "Bausparvertrag", "Gemeinschaftskonto", "Dollarkonto"};

QString buchungstext(Zufall& z, int datum, int laufend) {
    char iban[40];
    // Two digits from 10 to 98, eight digits and ten zero-padded digits after DE make the 22
    // characters of a German IBAN, which fit the buffer with room to spare. The check digits are
    // random and not calculated.
    std::snprintf(iban, sizeof iban, "DE%02d%08u%010u", 10 + z.bis(89), 10000000u + z.naechste() % 89999999u,
                  z.naechste() % 1000000000u);
    char text[400];
    const int empfaenger = z.bis(24);
    // The date 20240715 appears as 07/2024. The customer number depends on the payee alone, so
    // payee 3 has 1000000 + 3 * 3571 = 1010713 in all its bookings. The running number is cut to
    // six digits, which keeps the field's width steady even in the million-booking year.
    std::snprintf(text, sizeof text, "%s %s IBAN %s BIC %s %s %02d/%04d Kd-Nr %07d Beleg %06d Ref %08X",
                  k_art[z.bis(6)], k_empfaenger[empfaenger], iban, k_bic[z.bis(8)], k_zweck[z.bis(8)],
                  datum / 100 % 100, datum / 10000, 1000000 + empfaenger * 3571, laufend % 1000000,
                  z.naechste());
    // The tables hold umlauts as UTF-8, so the bytes must be decoded as such.
    return QString::fromUtf8(text);
}

// Puts the program-wide state in order for a given day, written as a number such as 20241231. It
// runs when Dateien is constructed and again before each year is generated, so that a year does
// not start from what the previous one left behind.
void programm_vorbereiten(int heute) {
    programmzustand::zuruecksetzen();
    waehrungsverwaltung::zuruecksetzen();
    aktienverwaltung::zuruecksetzen();
    BB::zuruecksetzen();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    KD::Definitionen();
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QString::number(heute));
    Felder_dim::aktuelles_jahr = QString::number(heute / 10000);
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    KD::anzeige_waehrung = QStringLiteral("EUR");
    const struct {
        const char* code;
        const char* symbol;
        double kurs;
    } waehrungen[] = {{"EUR", "€", 1.0}, {"USD", "$", 1.08}, {"CHF", "CHF", 0.95}, {"GBP", "£", 0.86}};
    for (const auto& w : waehrungen) {
        auto neu = std::make_unique<waehrungs_daten>();
        neu->wkn = QString::fromUtf8(w.code);
        neu->anzeige_text = QString::fromUtf8(w.symbol);
        neu->landeswaehrung = neu->wkn == QLatin1String("EUR") ? 1 : 0;
        neu->aktueller_umrechnungskurs = w.kurs;
        neu->erstes_einrichtungsdatum = 20000101;
        // Rates are entered for k_jahre + 1 years, 2004 to 2024 for a day in 2024, which covers
        // every year that is generated.
        for (int j = heute / 10000 - k_jahre; j <= heute / 10000; ++j) {
            kurs_daten k;
            k.jahr = j;
            // One rate fills the whole year, so the conversion does not depend on the booking's
            // date.
            std::fill(k.kurse.begin(), k.kurse.end(), w.kurs);
            neu->kurs.push_back(k);
        }
        Felder_dim::waehrungen.push_back(std::move(neu));
    }
}

// A year of n bookings through the booking engine, saved as base + ".kvd".
void erzeuge_jahr(const QString& basis, int jahr, int n) {
    // The reference stays valid when the pointer is later moved into the year list, because the
    // object itself does not move on the heap.
    auto eigen = std::make_unique<KAVELO_daten>();
    KAVELO_daten& d = *eigen;
    d.gueltiges_jahr = jahr;
    d.min_datum = jahr * 10000;
    d.max_datum = jahr * 10000 + 1231;
    d.aktuelles_datum = jahr * 10000 + 1231;
    d.aktueller_monat = 12;
    d.aktuelles_jul_datum = 360;
    d.letztes_jul_datum = 360;
    d.haushalts_waehrung = QStringLiteral("EUR");
    d.daten_version = KD::k_daten_version;
    d.datei_name = basis;
    // Counting starts before the first item, so the next two calls create items 0 and 1, and the
    // named items follow from index 2.
    d.typanz_haus = -1;
    d.neues_daten_item(KD::k_haus);
    d.haus_nummer = 0;
    d.neues_daten_item(KD::k_haus);
    d.haushaltn[1]->einnahme_posten = 1;
    // Sub-types 2 and 3 are named once under item 0, while 4 to 6 get names for each item below.
    // Together they are the range 2 to 6 from which the expenses draw.
    d.b_typ_in(2, 0, 0, QStringLiteral("Allgemein"));
    d.b_typ_in(3, 0, 0, QStringLiteral("Sonstiges"));
    // These 60 items take the indexes 2 to 61, which the bookings below reach with 2 + z.bis(60).
    // Both numbers have to change together.
    for (int i = 0; i < 60; ++i) {
        const int p = d.neues_daten_item(KD::k_haus);
        // The 16 names repeat, so from i = 16 on the number is appended to keep them distinct: the
        // seventeenth item is "Lebensmittel 16".
        d.b_typ_in(KD::k_haus, p, 0, QString::fromUtf8(k_posten[i % 16]) + (i >= 16 ? QStringLiteral(" %1").arg(i) : QString()));
        for (int u = 4; u < 7; ++u)
            d.b_typ_in(u, p, 0, QStringLiteral("Unterposten %1.%2").arg(i).arg(u));
        d.haushaltn[static_cast<std::size_t>(p)]->waehrung = QStringLiteral("EUR");
        // Income items arise at i = 11, 23, 35, 47 and 59, that is at the indexes 13, 25, 37, 49
        // and 61. The income bookings below calculate exactly these indexes.
        if (i % 12 == 11) d.haushaltn[static_cast<std::size_t>(p)]->einnahme_posten = 1;
    }
    // Slot 0 is filled with an empty account, so the eight real accounts have the indexes 1 to 8.
    d.konton[0] = std::make_unique<Konto_haushaltsdaten>();
    d.konto_nummer = 1;
    for (int i = 0; i < 8; ++i) {
        const int p = d.neues_daten_item(KD::k_konto);
        auto& k = *d.konton[static_cast<std::size_t>(p)];
        k.waehrung = i == 7 ? QStringLiteral("USD") : QStringLiteral("EUR");
        k.kontohaus_art = 1;
        k.anzeige_position = p;
        d.b_typ_in(KD::k_konto, p, 0, QString::fromUtf8(k_konten[i]));
    }
    d.konton[1]->bilanz_konto = 1;

    // The year belongs to the program-wide list while it is booked and saved, and is taken out
    // again at the end.
    auto& liste = Felder_dim::haushalts_daten;
    liste.insert(liste.begin(), std::move(eigen));
    Zufall z;
    // Bookings store the nr of an account or item and not its index, hence the lookup here and for
    // haushaltstyp below.
    const auto konto_nr = [&d](int p) { return d.konton[static_cast<std::size_t>(p)]->nr; };
    for (int i = 0; i < n; ++i) {
        // Spreads the bookings in ascending order over twelve months of 30 days. With n = 5000,
        // booking 2500 falls on day 180, which gives month 7, day 1. For a million bookings i *
        // 360 stays below 360 million and fits an int; from about 5.9 million on it would not.
        const int tag = i * 360 / n;
        const int datum = jahr * 10000 + (tag / 30 + 1) * 100 + tag % 30 + 1;
        auto b = neue_buchung();
        b->datum = datum;
        b->e_text = buchungstext(z, datum, i);
        // Amounts run from 0.01 to 400.00.
        b->betraege[0] = (1 + z.bis(40000)) / 100.0;
        b->waehrung[0] = QStringLiteral("EUR");
        b->nutzer = 1;
        b->vorzeichen = 1;
        // One draw from 0 to 99 decides the kind: 70 percent expenses, 10 income, 15 transfers and
        // 5 expenses in dollars. The limits are cumulative, so the order of the branches matters.
        const int art = z.bis(100);
        if (art < 70) {  // expense from giro, card or cash
            b->q_konto = konto_nr(1 + z.bis(4));
            b->haushaltstyp = d.haushaltn[static_cast<std::size_t>(2 + z.bis(60))]->nr;
            b->unter_typ = 2 + z.bis(5);
        } else if (art < 80) {  // income to giro
            b->q_konto = konto_nr(1);
            // Hits only the five income items: 2 + 11 + 12 * 3 = 49, for example. vorzeichen is 0
            // for income and stays 1 for the other kinds.
            b->haushaltstyp = d.haushaltn[static_cast<std::size_t>(2 + 11 + 12 * z.bis(5))]->nr;
            b->unter_typ = 2;
            b->vorzeichen = 0;
        } else if (art < 95) {  // transfer
            // Sources are the accounts 1 to 3 and targets 4 to 6, so no transfer has the same
            // account on both sides. Item and sub-type are left as neue_buchung set them.
            b->q_konto = konto_nr(1 + z.bis(3));
            b->z_konto = konto_nr(4 + z.bis(3));
        } else {  // expense in dollars
            b->q_konto = konto_nr(8);
            b->haushaltstyp = d.haushaltn[static_cast<std::size_t>(2 + z.bis(60))]->nr;
            b->unter_typ = 2;
            // Replaces the EUR set for every booking above, so that the currency matches the
            // dollar account.
            b->waehrung[0] = QStringLiteral("USD");
        }
        // About one booking in ten gets a tax index from 1 to 9 and one in eight a receipt number.
        // The draws happen for every booking, whatever its kind.
        if (z.bis(10) == 0) b->steuer_index = QString::number(1 + z.bis(9), 16);
        if (z.bis(8) == 0) b->belgeg_nr = QStringLiteral("R%1").arg(i);
        // The result is discarded here. A booking that did not get into the year shows up later,
        // when the load cases compare the number of bookings with n.
        static_cast<void>(d.uebernehme_datensatz(b, Buchungsmodus::neu));
    }
    d.eingabenn.assign(1, nullptr);
    d.speicher_flag = true;
    // Without an argument the year is saved under datei_name, which was set to basis at the start.
    d.speichern();
    // Destroys the year, so d and konto_nr must not be used after this.
    liste.erase(liste.begin());
}

// The files, each made once per run when a case first needs it.
// With KAVELO_BENCH_ORDNER set they are made in (and kept in) that folder.
struct Dateien {
    // Must stay declared before ordner, whose initializer asks it for its path: members are
    // initialized in the order of declaration. The folder is deleted with this object.
    QTemporaryDir temporaer;
    QString ordner = qEnvironmentVariableIsSet("KAVELO_BENCH_ORDNER") ? qEnvironmentVariable("KAVELO_BENCH_ORDNER")
                                                                       : temporaer.path();
    // Prepares the program state even if all files already exist in a kept folder and nothing has
    // to be generated.
    Dateien() { programm_vorbereiten(k_arbeitsjahr * 10000 + 1231); }
    // Returns the base name without ".kvd", the form that the load and save calls take. The
    // subfolder keeps apart the large, small and million years, which would otherwise all be named
    // KAVELO2024.
    QString jahr(const QString& unterordner, int jahr, int n) {
        QDir(ordner).mkpath(unterordner);
        const QString basis = QStringLiteral("%1/%2/KAVELO%3").arg(ordner, unterordner).arg(jahr);
        // Only the name is checked, not the content. After a change to the generator or the
        // counts, a kept folder must be emptied, or the cases go on using the old files.
        if (!QFileInfo::exists(basis + QStringLiteral(".kvd"))) {
            programm_vorbereiten(k_arbeitsjahr * 10000 + 1231);
            erzeuge_jahr(basis, jahr, n);
        }
        return basis;
    }
    QString gross() { return jahr(QStringLiteral("gross"), k_arbeitsjahr, k_gross); }
    QString klein() { return jahr(QStringLiteral("klein"), k_arbeitsjahr, k_klein); }
    QString million() { return jahr(QStringLiteral("million"), k_arbeitsjahr, k_million); }
    // The large year with its bookings in reverse date order and without check lines, as a
    // hand-edited file may come.
    QString unsortiert() {
        const QString quelle = gross();
        QDir(ordner).mkpath(QStringLiteral("unsortiert"));
        const QString basis = QStringLiteral("%1/unsortiert/KAVELO%2").arg(ordner).arg(k_arbeitsjahr);
        if (QFileInfo::exists(basis + QStringLiteral(".kvd")))
            return basis;
        // If a file cannot be opened, the name is returned all the same, and the load that follows
        // reports the failure.
        QFile ein(quelle + QStringLiteral(".kvd"));
        if (!ein.open(QIODevice::ReadOnly))
            return basis;
        QList<QByteArray> zeilen = ein.readAll().split('\r');
        QList<QByteArray> buchungen;
        QByteArray aus;
        for (const QByteArray& z : zeilen) {
            if (z.startsWith("B\t"))
                buchungen.prepend(z);
            else if (!z.isEmpty() && !z.startsWith("T\t"))
                aus += z + '\r';
        }
        // The bookings follow after all other lines, which keep the order they had in the source
        // file.
        for (const QByteArray& b : buchungen)
            aus += b + '\r';
        QFile raus(basis + QStringLiteral(".kvd"));
        if (raus.open(QIODevice::WriteOnly))
            raus.write(aus);
        return basis;
    }
    // The years come in ascending order, and callers that load them keep that order.
    std::vector<QString> jahre() {
        std::vector<QString> liste;
        for (int j = k_arbeitsjahr - k_jahre + 1; j <= k_arbeitsjahr; ++j)
            liste.push_back(jahr(QStringLiteral("jahre"), j, k_klein));
        return liste;
    }
};

// Constructed at the first call, so a run whose cases need no file creates none. All cases share
// the one object, and a temporary folder lives until the program ends.
Dateien& dateien() {
    static Dateien d;
    return d;
}

// QFileInfo gives 0 for a missing file, so the counter then reads 0.
double datei_groesse(const QString& basis) { return static_cast<double>(QFileInfo(basis + QStringLiteral(".kvd")).size()); }

double sekunden_seit(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// --- Cases ---

struct Messung {
    // Holds the largest value of each figure over all iterations. The start at 0 means that a
    // negative growth is reported as 0.
    long resident = 0;
    long getrimmt = 0;
    long heap = 0;
    long peak = 0;
    void nehmen(const Speicherstand& stand) {
        resident = std::max(resident, stand.resident());
        peak = std::max(peak, stand.peak());
        heap = std::max(heap, stand.heap());
        // Has to come last, because it trims the heap and would lower the resident size read
        // before it.
        getrimmt = std::max(getrimmt, stand.resident_getrimmt());
    }
};

// Turns the bytes into figures per booking, so n must not be 0. A peak of 52,428,800 bytes over
// 100,000 bookings gives 524.288 bytes each and 50 MiB in all.
void zaehler_speicher(benchmark::State& state, const Messung& m, int n) {
    state.counters["buchungen"] = n;
    state.counters["B_resident_getrimmt_je_buchung"] = static_cast<double>(m.getrimmt) / n;
    state.counters["B_heap_je_buchung"] = static_cast<double>(m.heap) / n;
    const long resident = m.resident;
    const long peak = m.peak;
    state.counters["B_resident_je_buchung"] = static_cast<double>(resident) / n;
    state.counters["B_peak_je_buchung"] = static_cast<double>(peak) / n;
    state.counters["MiB_peak"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

void laden(benchmark::State& state, const QString& basis, int n, bool mit_einfachem_leser) {
    Messung messung;
    // Start values far above any real time, so the first measurement always replaces them.
    double beste_zeit = 1e9;
    double beste_einfach = 1e9;
    for (auto _ : state) {
        state.PauseTiming();
        Speicherstand stand;
        stand.beginnen();
        auto d = std::make_unique<KAVELO_daten>();
        d->datei_name = basis;
        // A clock of its own beside the benchmark's timer, because the comparison below needs the
        // best single load and not the average.
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        const bool ok = d->laden();
        state.PauseTiming();
        beste_zeit = std::min(beste_zeit, sekunden_seit(start));
        // index_feld is expected to hold one entry per booking. The comparison catches a load that
        // reports success but loses or doubles bookings.
        if (!ok || static_cast<int>(d->index_feld.size()) != n) state.SkipWithError("laden fehlgeschlagen");
        // The memory is read while the year is still alive. Only then is it released, so that the
        // plain reader does not run beside it.
        messung.nehmen(stand);
        d.reset();
        if (mit_einfachem_leser) {
            // Gives the plain reader a trimmed heap, the same start that the program's own load
            // had.
            malloc_trim(0);
            std::vector<Einfache_buchung> buchungen;
            std::vector<double> salden;
            const auto anfang = std::chrono::steady_clock::now();
            einfach_lesen((basis + QStringLiteral(".kvd")).toStdString(), buchungen, salden);
            beste_einfach = std::min(beste_einfach, sekunden_seit(anfang));
        }
        // Pairs with the pause above: the timer has to be running again when the loop goes into
        // its next round.
        state.ResumeTiming();
    }
    zaehler_speicher(state, messung, n);
    state.counters["datei_B_je_buchung"] = datei_groesse(basis) / n;
    state.counters["B_datensatz"] = static_cast<double>(sizeof(index_datum));
    if (mit_einfachem_leser) {
        state.counters["ms_einfacher_leser"] = beste_einfach * 1000.0;
        // Compares best with best: 150 ms against 50 ms gives 3.
        state.counters["faktor_zum_einfachen_leser"] = beste_zeit / beste_einfach;
    }
}

void BM_Laden_100000(benchmark::State& state) {
    // The file name is an argument, so a file that has to be made first is made before the loop in
    // laden() starts timing.
    laden(state, dateien().gross(), k_gross, true);
}

void BM_Laden_unsortiert_100000(benchmark::State& state) {
    laden(state, dateien().unsortiert(), k_gross, false);
}

void BM_Laden_5000(benchmark::State& state) {
    laden(state, dateien().klein(), k_klein, false);
}

void BM_Laden_20_Jahre_je_5000(benchmark::State& state) {
    const std::vector<QString> jahre = dateien().jahre();
    Messung messung;
    for (auto _ : state) {
        state.PauseTiming();
        Speicherstand stand;
        stand.beginnen();
        // Keeps all twenty years alive until the memory has been read, so the figures cover the
        // whole set and not a single year.
        std::vector<std::unique_ptr<KAVELO_daten>> geladen;
        state.ResumeTiming();
        for (const QString& basis : jahre) {
            geladen.push_back(std::make_unique<KAVELO_daten>());
            if (!geladen.back()->laden(basis)) state.SkipWithError("laden fehlgeschlagen");
        }
        state.PauseTiming();
        messung.nehmen(stand);
        // Destroying the years happens while the timer stands and does not count as loading.
        geladen.clear();
        state.ResumeTiming();
    }
    zaehler_speicher(state, messung, k_klein * k_jahre);
}

void BM_Einfacher_Leser_100000(benchmark::State& state) {
    const std::string pfad = (dateien().gross() + QStringLiteral(".kvd")).toStdString();
    Messung messung;
    for (auto _ : state) {
        state.PauseTiming();
        Speicherstand stand;
        stand.beginnen();
        std::vector<Einfache_buchung> buchungen;
        std::vector<double> salden;
        state.ResumeTiming();
        const std::size_t n = einfach_lesen(pfad, buchungen, salden);
        state.PauseTiming();
        // The reader returns its number of bookings. Without this check a file read only in part
        // would look like a fast run.
        if (n != static_cast<std::size_t>(k_gross)) state.SkipWithError("einfach lesen fehlgeschlagen");
        messung.nehmen(stand);
        // The records are destroyed before the timer runs again.
        buchungen = {};
        state.ResumeTiming();
    }
    zaehler_speicher(state, messung, k_gross);
}

// --- Loads in a process of their own, as at the program's start ---

// One run of the load probe: the time of its loads, its own wall time and its memory.
struct Probe {
    // ok stays false if the program could not be run to a proper end. Fields that its output does
    // not name remain 0.
    double ms = 0.0;       // the loads, timed inside the process
    double wand_ms = 0.0;  // start to end of the process
    long hwm_kib = 0;
    long rss_kib = 0;
    long rss_vorher_kib = 0;
    long heap_kib = 0;
    long buchungen = 0;
    bool ok = false;
};

// One run of a program that prints the load probe's line (the probe itself or the floor).
Probe probe_von(const QString& programm, const QStringList& argumente) {
    Probe p;
    QProcess prozess;
    const auto start = std::chrono::steady_clock::now();
    prozess.start(programm, argumente);
    // A program that fails to start, takes longer than two minutes or ends with an exit code other
    // than 0 gives a result with ok = false.
    if (!prozess.waitForFinished(120000) || prozess.exitCode() != 0) return p;
    // Taken before the output is evaluated, so the parsing here does not count towards the
    // process's time.
    p.wand_ms = sekunden_seit(start) * 1000.0;
    const QString zeile = QString::fromLocal8Bit(prozess.readAllStandardOutput()).trimmed();
    // The line consists of name=value pairs separated by single spaces, such as "ms=12.5
    // buchungen=5000". Unknown names are skipped, so the probe may print more than is read here.
    for (const QString& feld : zeile.split(QLatin1Char(' '))) {
        const QString name = feld.section(QLatin1Char('='), 0, 0);
        const QString wert = feld.section(QLatin1Char('='), 1);
        if (name == QLatin1String("ms")) p.ms = wert.toDouble();
        else if (name == QLatin1String("buchungen")) p.buchungen = wert.toLong();
        else if (name == QLatin1String("hwm_kib")) p.hwm_kib = wert.toLong();
        else if (name == QLatin1String("rss_kib")) p.rss_kib = wert.toLong();
        else if (name == QLatin1String("rss_vorher_kib")) p.rss_vorher_kib = wert.toLong();
        else if (name == QLatin1String("heap_kib")) p.heap_kib = wert.toLong();
    }
    // Says only that the process ended properly. Whether the load was complete is for the callers
    // to check with buchungen.
    p.ok = true;
    return p;
}

// KAVELO_LADEPROBE must be a string literal defined by the build, since QStringLiteral accepts
// nothing else. The same holds for KAVELO_BODEN.
Probe probe(const QStringList& argumente) { return probe_von(QStringLiteral(KAVELO_LADEPROBE), argumente); }

QStringList basisnamen(const std::vector<QString>& jahre) {
    // The first argument is the probe's mode and the base names follow. frisch_laden relies on
    // this when it takes the first base name from position 1.
    QStringList liste{QStringLiteral("laden")};
    for (const QString& j : jahre) liste << j;
    return liste;
}

// Each iteration starts the probe once for the loads, once empty (the process start alone)
// and, for the large year, once for the plain reader. Time: the loads inside the process;
// counters: the best time over the process start, the peak over that of the empty process.
void frisch_laden(benchmark::State& state, const QStringList& argumente, long n, bool mit_einfachem_leser) {
    double beste_ueber_start = 1e9;
    double bestes_laden = 1e9;
    double bester_leser = 1e9;
    long spitze_kib = 0;
    long resident_kib = 0;
    for (auto _ : state) {
        const Probe leer = probe({QStringLiteral("leer")});
        const Probe p = probe(argumente);
        // The number of bookings is compared as well, because a properly ended process alone does
        // not prove a complete load. On failure the function returns without setting counters.
        if (!leer.ok || !p.ok || p.buchungen != n) {
            state.SkipWithError("Ladeprobe fehlgeschlagen");
            return;
        }
        // The reported time comes from here and not from the library's clock, which would include
        // both process starts. It is given in seconds.
        state.SetIterationTime(p.ms / 1000.0);
        bestes_laden = std::min(bestes_laden, p.ms);
        // Takes off the bare process start: 180 ms for the load less 30 ms for the empty process
        // leaves 150 ms.
        beste_ueber_start = std::min(beste_ueber_start, p.wand_ms - leer.wand_ms);
        spitze_kib = std::max(spitze_kib, p.hwm_kib - leer.hwm_kib);
        // Unlike the peak, this is measured against the same process just before its loads and not
        // against the empty one.
        resident_kib = std::max(resident_kib, p.rss_kib - p.rss_vorher_kib);
        if (mit_einfachem_leser) {
            // The plain reader gets the full file name, while the program's load takes the base
            // name. If it fails, only its comparison is missing.
            const Probe e = probe({QStringLiteral("einfach"), argumente.at(1) + QStringLiteral(".kvd")});
            if (e.ok) bester_leser = std::min(bester_leser, e.ms);
        }
    }
    state.counters["buchungen"] = static_cast<double>(n);
    state.counters["ms_bestes_laden"] = bestes_laden;
    state.counters["ms_ueber_prozessstart"] = beste_ueber_start;
    state.counters["MiB_peak"] = static_cast<double>(spitze_kib) / 1024.0;
    state.counters["B_resident_je_buchung"] = static_cast<double>(resident_kib) * 1024.0 / static_cast<double>(n);
    // A value still at 1e9 means that no run of the reader succeeded; the two counters are then
    // left out.
    if (mit_einfachem_leser && bester_leser < 1e9) {
        state.counters["ms_einfacher_leser"] = bester_leser;
        state.counters["faktor_zum_einfachen_leser"] = bestes_laden / bester_leser;
    }
}

void BM_Frischer_Start_Laden_100000(benchmark::State& state) {
    frisch_laden(state, basisnamen({dateien().gross()}), k_gross, true);
}

// A year of a million bookings loaded, booked once and saved in a process of its own: the
// peak memory over that of the empty process.
void BM_Frischer_Start_Laden_Buchen_Speichern_1000000(benchmark::State& state) {
    const QString basis = dateien().million();
    // Saving goes to a second name, so the generated file stays unchanged for the next iteration.
    // The saved copy is removed after each run, whether or not the run succeeded.
    const QString ziel = basis + QStringLiteral("-gespeichert");
    long spitze_kib = 0;
    double bestes_ms = 1e12;
    for (auto _ : state) {
        const Probe leer = probe({QStringLiteral("leer")});
        const Probe p = probe({QStringLiteral("buchen"), basis, ziel});
        QFile::remove(ziel + QStringLiteral(".kvd"));
        // One more than the file holds, because the probe adds a booking of its own.
        if (!leer.ok || !p.ok || p.buchungen != k_million + 1) {
            state.SkipWithError("Ladeprobe fehlgeschlagen");
            return;
        }
        state.SetIterationTime(p.ms / 1000.0);
        bestes_ms = std::min(bestes_ms, p.ms);
        spitze_kib = std::max(spitze_kib, p.hwm_kib - leer.hwm_kib);
    }
    state.counters["buchungen"] = static_cast<double>(k_million);
    state.counters["ms_bestes"] = bestes_ms;
    state.counters["MiB_peak"] = static_cast<double>(spitze_kib) / 1024.0;
    // The same peak in units of 1,000,000 bytes: 512,000 KiB are 500 MiB but 524.288 MB.
    state.counters["MB_peak"] = static_cast<double>(spitze_kib) * 1024.0 / 1e6;
}

// Declared ahead because its definition needs geladenes_grosses_jahr, which comes further down.
double eine_textsuche_ms();

// The load against its floors, each in a process of its own on the same 100,000-booking file,
// taking turns: the best whole processes (start to exit) and their ratios (the floor that
// copies its texts; the strict one that reads every field and keeps its texts in the file's
// buffer); the heap a booking; one text search over the loaded year; the peak of the
// million-booking year loaded, booked once and saved.
void BM_Laden_gegen_Boden(benchmark::State& state) {
    const QString basis = dateien().gross();
    const QString datei = basis + QStringLiteral(".kvd");
    double laden_ms = 1e9, boden_ms = 1e9, streng_ms = 1e9, leer_ms = 1e9;
    long heap_kib = 0, boden_heap_kib = 0, streng_heap_kib = 0;
    for (auto _ : state) {
        // All four processes run in each iteration, so a slow phase of the machine affects them
        // alike and distorts the ratios less.
        const Probe leer = probe({QStringLiteral("leer")});
        const Probe boden = probe_von(QStringLiteral(KAVELO_BODEN), {datei});
        const Probe streng = probe_von(QStringLiteral(KAVELO_BODEN), {QStringLiteral("--streng"), datei});
        const Probe p = probe({QStringLiteral("laden"), basis});
        // The load and both floors must each have counted all 100,000 bookings, or the ratios
        // would compare unequal work.
        if (!leer.ok || !boden.ok || !streng.ok || !p.ok || p.buchungen != k_gross || boden.buchungen != k_gross ||
            streng.buchungen != k_gross) {
            state.SkipWithError("Ladeprobe fehlgeschlagen");
            return;
        }
        // Here the whole process counts, start included, whereas frisch_laden reports only the
        // loads timed inside it.
        state.SetIterationTime(p.wand_ms / 1000.0);
        leer_ms = std::min(leer_ms, leer.wand_ms);
        boden_ms = std::min(boden_ms, boden.wand_ms);
        streng_ms = std::min(streng_ms, streng.wand_ms);
        laden_ms = std::min(laden_ms, p.wand_ms);
        heap_kib = std::max(heap_kib, p.heap_kib);
        boden_heap_kib = std::max(boden_heap_kib, boden.heap_kib);
        streng_heap_kib = std::max(streng_heap_kib, streng.heap_kib);
    }
    state.counters["ms_prozess_laden"] = laden_ms;
    state.counters["ms_prozess_boden"] = boden_ms;
    state.counters["ms_prozess_strenger_boden"] = streng_ms;
    state.counters["ms_prozess_leer"] = leer_ms;
    // Both times contain a process start: 90 ms against 60 ms gives 1.5.
    state.counters["faktor_prozess_zum_boden"] = laden_ms / boden_ms;
    state.counters["faktor_prozess_zum_strengen_boden"] = laden_ms / streng_ms;
    state.counters["B_heap_je_buchung"] = static_cast<double>(heap_kib) * 1024.0 / k_gross;
    state.counters["B_heap_je_buchung_boden"] = static_cast<double>(boden_heap_kib) * 1024.0 / k_gross;
    state.counters["B_heap_je_buchung_strenger_boden"] = static_cast<double>(streng_heap_kib) * 1024.0 / k_gross;
    // Runs in this process and not in a probe. It leaves the large year loaded in the year list,
    // where the later search, save and listing cases find it.
    state.counters["ms_eine_suche"] = eine_textsuche_ms();
    const QString million = dateien().million();
    const QString ziel = million + QStringLiteral("-gespeichert");
    const Probe leer = probe({QStringLiteral("leer")});
    const Probe m = probe({QStringLiteral("buchen"), million, ziel});
    QFile::remove(ziel + QStringLiteral(".kvd"));
    // The million-booking year runs once, after the loop. If it fails, only this counter is
    // missing and the results above remain.
    if (m.ok && leer.ok)
        state.counters["MB_peak_1000000"] = static_cast<double>(m.hwm_kib - leer.hwm_kib) * 1024.0 / 1e6;
}

void BM_Frischer_Start_Laden_5000(benchmark::State& state) {
    frisch_laden(state, basisnamen({dateien().klein()}), k_klein, false);
}

void BM_Frischer_Start_Laden_20_Jahre_je_5000(benchmark::State& state) {
    frisch_laden(state, basisnamen(dateien().jahre()), static_cast<long>(k_klein) * k_jahre, false);
}

// The 100,000-booking year as the working year in the year list.
KAVELO_daten& geladenes_grosses_jahr() {
    auto& liste = Felder_dim::haushalts_daten;
    // Reuses the year from an earlier case if it is the first in the list. The number of bookings
    // is checked too, because the small file of the same year would otherwise pass for the large
    // one.
    if (liste.empty() || !liste.front() || liste.front()->gueltiges_jahr != k_arbeitsjahr ||
        liste.front()->index_feld.size() != static_cast<std::size_t>(k_gross)) {
        auto d = std::make_unique<KAVELO_daten>();
        // May first generate the file, which puts a year into this same list and takes it out
        // again. That is finished before the list is cleared and refilled.
        d->datei_name = dateien().gross();
        d->laden();
        liste.clear();
        liste.push_back(std::move(d));
    }
    // The reference holds only until the list is next cleared or its first year replaced.
    return *liste.front();
}

void suchen(benchmark::State& state, const QString& text, const QString& betrag, int verknuepfung) {
    geladenes_grosses_jahr();
    // The result slot is registered for this case and must be given back at the end. r refers to
    // it, so the hits are read before that.
    const int slot = BB::fuer_ergebnis_anmelden();
    such_ergebnisse& r = *BB::ergebnis(slot);
    r.such_art = -1000;
    r.such_typ = text;
    r.such_betrag = betrag;
    r.verknuepfungs_art = verknuepfung;
    r.start_jahr = r.end_jahr = k_arbeitsjahr;
    // The bounds 20240000 and 20241232 lie just outside the real days of the year. January 1 and
    // December 31 are therefore included whether or not a bound itself counts.
    r.start_datum = QString::number(k_arbeitsjahr * 10000);
    r.end_datum = QString::number(k_arbeitsjahr * 10000 + 1232);
    for (auto _ : state) {
        BB::daten_suche(slot);
        benchmark::DoNotOptimize(r.gefundene_daten.data());
    }
    // One entry of the result list is not counted as a hit, so a size of 101 is shown as 100.
    state.counters["treffer"] = static_cast<double>(r.gefundene_daten.size() - 1);
    BB::fuer_ergebnis_abmelden(slot);
}

// The best of five text searches over the loaded 100,000-booking year, in ms.
double eine_textsuche_ms() {
    geladenes_grosses_jahr();
    const int slot = BB::fuer_ergebnis_anmelden();
    such_ergebnisse& r = *BB::ergebnis(slot);
    r.such_art = -1000;
    // The same text and linking as in BM_Textsuche_100000, so the two figures describe the same
    // search.
    r.such_typ = QStringLiteral("stadtwerke");
    r.verknuepfungs_art = 0;
    r.start_jahr = r.end_jahr = k_arbeitsjahr;
    r.start_datum = QString::number(k_arbeitsjahr * 10000);
    r.end_datum = QString::number(k_arbeitsjahr * 10000 + 1232);
    // The shortest of the five runs is the one least disturbed by other work on the machine, and a
    // slow first run does not count.
    double beste = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        BB::daten_suche(slot);
        beste = std::min(beste, sekunden_seit(start) * 1000.0);
    }
    BB::fuer_ergebnis_abmelden(slot);
    return beste;
}

void BM_Textsuche_100000(benchmark::State& state) {
    suchen(state, QStringLiteral("stadtwerke"), QString(), 0);
}

void BM_Betragssuche_100000(benchmark::State& state) {
    // Lies within the generated range of 0.01 to 400.00, so hits are possible.
    suchen(state, QString(), QStringLiteral("49.90"), 0);
}

void BM_Text_und_Betrag_100000(benchmark::State& state) {
    // The text is the start of every generated IBAN whose check digits are 50 to 59, so it fits
    // many bookings, while the amount fits few.
    suchen(state, QStringLiteral("DE5"), QStringLiteral("12.50"), 1);
}

void BM_Speichern_100000(benchmark::State& state) {
    KAVELO_daten& d = geladenes_grosses_jahr();
    QTemporaryDir ordner;
    // Saves into a folder of its own under the usual file name, so the generated source file is
    // not overwritten. The folder disappears with the function.
    const QString basis = ordner.filePath(QStringLiteral("KAVELO%1").arg(k_arbeitsjahr));
    for (auto _ : state) {
        // Set again before each save, as erzeuge_jahr does before its own.
        d.speicher_flag = true;
        d.speichern(basis);
    }
    state.counters["buchungen"] = k_gross;
}

} // namespace

// A listing of every household booking of the 100,000-booking year: search and rows.
void BM_Auflistung_Buchungszeilen_100000(benchmark::State& state) {
    geladenes_grosses_jahr();
    Auflistungen::Auflistungs_lauf lauf;
    Auflistungen::Auswahl a;
    a.art = 0;
    a.zeitraum.gewaehltes_jahr = k_arbeitsjahr;
    a.zeitraum.jahr = k_arbeitsjahr + 1;
    // Runs once before the loop to take over the selection. An empty text means success; the loop
    // then repeats only the building of the listing.
    if (!lauf.auflistung_ausfuehren(a).isEmpty()) state.SkipWithError("Auflistung fehlgeschlagen");
    for (auto _ : state) {
        lauf.mache_auflistung();
        benchmark::DoNotOptimize(&lauf.tabelle);
    }
    state.counters["zeilen"] = lauf.tabelle.zeilen();
}

// The sub-item sums of every item over 20 years.
void BM_Unterpostensummen_20_Jahre(benchmark::State& state) {
    // Must come before the list is cleared and filled, since making missing files also works on
    // the year list.
    const std::vector<QString> jahre = dateien().jahre();
    auto& liste = Felder_dim::haushalts_daten;
    // Also drops the large year that earlier cases share; geladenes_grosses_jahr loads it again
    // when needed.
    liste.clear();
    for (const QString& basis : jahre) {
        liste.push_back(std::make_unique<KAVELO_daten>());
        if (!liste.back()->laden(basis)) state.SkipWithError("laden fehlgeschlagen");
    }
    Auflistungen::Unterposten_auftrag u;
    u.alle_posten = true;
    // Both ends are included: 2005 to 2024 are the twenty years loaded above. The call in the loop
    // returns an empty text on success.
    u.start_jahr = k_arbeitsjahr - k_jahre + 1;
    u.end_jahr = k_arbeitsjahr;
    u.ein_jahr_flag = false;
    Auflistungen::Auflistungs_tabelle t;
    for (auto _ : state) {
        if (!Auflistungen::unterposten_summen_list(u, t).isEmpty()) state.SkipWithError("Jahr fehlt");
        benchmark::DoNotOptimize(&t);
    }
    state.counters["zeilen"] = t.zeilen();
    // Frees the twenty years, so they do not add to the memory of whatever runs next.
    liste.clear();
}

// The cases run in the order of registration. UseManualTime belongs to those that call
// SetIterationTime; without it the library would report its own clock.
BENCHMARK(BM_Laden_gegen_Boden)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Laden_100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Einfacher_Leser_100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Laden_unsortiert_100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Laden_5000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Laden_20_Jahre_je_5000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Frischer_Start_Laden_100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
// Only two iterations, as each one loads and saves a million bookings.
BENCHMARK(BM_Frischer_Start_Laden_Buchen_Speichern_1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Frischer_Start_Laden_5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Frischer_Start_Laden_20_Jahre_je_5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
// From here to the listing the cases share one loaded year, so it is not read from disk again for
// each.
BENCHMARK(BM_Textsuche_100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Betragssuche_100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Text_und_Betrag_100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Speichern_100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Auflistung_Buchungszeilen_100000)->Unit(benchmark::kMillisecond)->Iterations(5);
// Stands last because it empties the year list; placed earlier, it would force the next case to
// load the large year again.
BENCHMARK(BM_Unterpostensummen_20_Jahre)->Unit(benchmark::kMillisecond)->Iterations(5);
