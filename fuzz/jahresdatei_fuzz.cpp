// Fuzzing the year-file reader. Oracle: no crash; an input that loads is saved, and that
// file loads cleanly again and saves to the same bytes.
#include "core/base/dateizugriff.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Every question is answered yes: the backup is never there, a partial load is saved.
struct Ja final : meldungen::Dienst {
    meldungen::Antwort zeige(const meldungen::Dialog&) override { return meldungen::Antwort::Ok; }
    QString datei_sichern(const QString&, const QString&) override { return QString(); }
    QString ordner_waehlen(const QString&, const QString&) override { return QString(); }
    void beep() override {}
};

QTemporaryDir* ordner = nullptr;
QStringList protokoll; // what the last load reported
Ja* antworten = nullptr;

void zustand() {
    programmzustand::zuruecksetzen();
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20240315"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2024");
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    Felder_dim::e_ex_eurowaehrung = QStringLiteral(" DM ");
    // The syncs are not under test here and cost most of the time of a run.
    dateizugriff::eingriffe().datei_sync = [](int) { return 0; };
    dateizugriff::eingriffe().ordner_sync = [](int) { return 0; };
}

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(bytes);
}

// Loads the year's file into a fresh set and saves it; false when the load fails or the
// save is refused.
bool runde(const QString& basis, bool* sauber) {
    zustand();
    // The set is loaded as the working year, as at the program's start.
    Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    KAVELO_daten* d = Felder_dim::haushalts_daten.front().get();
    d->datei_name = basis;
    const bool geladen = d->laden();
    protokoll = Felder_dim::e_protokoll;
    if (!geladen) return false;
    if (sauber) *sauber = d->nicht_gelesene_zeilen.empty();
    d->speicher_flag = true;
    try {
        d->speichern();
    } catch (const KAVELO_daten::Speicherfehler&) {
        return false;
    }
    return true;
}

void melde(const char* was, const QByteArray& eingabe, const QByteArray& a, const QByteArray& b) {
    std::fprintf(stderr, "Orakel verletzt: %s\n", was);
    for (const QString& zeile : protokoll)
        std::fprintf(stderr, "  %s\n", qPrintable(zeile.left(300)));
    schreibe(QStringLiteral("fuzz-eingabe.kvd"), eingabe);
    schreibe(QStringLiteral("fuzz-erste.kvd"), a);
    schreibe(QStringLiteral("fuzz-zweite.kvd"), b);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QStandardPaths::setTestModeEnabled(true);
    ordner = new QTemporaryDir;
    antworten = new Ja;
    meldungen::installieren(antworten);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(laenge));
    // The lowest bit of the first byte chooses a past year or the current one.
    const int jahr = !eingabe.isEmpty() && (eingabe[0] & 1) ? 2024 : 2023;
    const QString basis = ordner->filePath(QStringLiteral("KAVELO%1").arg(jahr));
    QFile::remove(basis + QStringLiteral(".kvb"));
    schreibe(basis + QStringLiteral(".kvd"), eingabe);
    if (!runde(basis, nullptr)) return 0;
    const QByteArray erste = lies(basis + QStringLiteral(".kvd"));
    bool sauber = false;
    if (!runde(basis, &sauber)) melde("eigene Datei laedt nicht", eingabe, erste, QByteArray());
    const QByteArray zweite = lies(basis + QStringLiteral(".kvd"));
    if (!sauber) melde("eigene Datei nur teilweise gelesen", eingabe, erste, zweite);
    if (erste != zweite) melde("zweite Runde gibt andere Bytes", eingabe, erste, zweite);
    return 0;
}
