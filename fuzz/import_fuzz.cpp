// Fuzzing the import of bank statements. The first byte chooses one of a few formats (field
// and record separators, character set, credit and kind columns); the rest is the file.
// Oracle: no crash; every record carries a line of the file; no field holds a control
// character; an amount is empty, an error number or a normalised amount whose sign agrees
// with the record's sign field, which is "0" or "1".
#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/meldungen.h"
#include "core/base/zeichensaetze.h"
#include "core/import/import_lauf.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Z = zerlegter_datensatz;

// Answers every dialog with cancel and every request for a path with an empty one, so a run never
// waits for a user.
struct Still final : meldungen::Dienst {
    meldungen::Antwort zeige(const meldungen::Dialog&) override { return meldungen::Antwort::Abbruch; }
    QString datei_sichern(const QString&, const QString&) override { return QString(); }
    QString ordner_waehlen(const QString&) override { return QString(); }
    void beep() override {}
};

// Date, text, amount, currency; with a kind column; with a credit column; several amounts.
const char* const k_formate[] = {
    "F\t-1:1\t4:59:0;5;6;7:13,10\t46:0.1.2",
    "F\t-1:0\t4:9:0;5;6;7:13\t46:0.1.2",
    "F\t-1:3\t5:44:0;5;6;7;14:10\t45:2.1.0",
    "F\t-1:1\t3:59:0;6;13:13,10\t46:0.1.2",
    "F\t-1:2\t7:58:0;5;6;7;9;12;13:13\t47:1.0.2",
    "F\t-1:1\t6:59:0;5;6;15;16;14:13,10\t46:0.1.2",
};
constexpr int k_anzahl_formate = static_cast<int>(sizeof k_formate / sizeof *k_formate);

// Position of the first format of this fuzzer in the program's list of import descriptions; set
// once by zustand.
int erster_index = 0;

// Builds the smallest program state an import runs in: date, home currency and one year. It runs
// once at the start, not for each input.
void zustand()
{
    programmzustand::zuruecksetzen();
    waehrungsverwaltung::zuruecksetzen();
    Konstanten_definitionen::definiere_fehler();
    Konstanten_definitionen::Euro_umrechnung();
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20240315"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2024");
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    auto w = std::make_unique<waehrungs_daten>();
    w->wkn = QStringLiteral("EUR");
    w->anzeige_text = QStringLiteral("€");
    w->landeswaehrung = 1;
    w->aktueller_umrechnungskurs = 1.0;
    Felder_dim::waehrungen.push_back(std::move(w));
    auto d = std::make_unique<KAVELO_daten>();
    d->gueltiges_jahr = 2024;
    d->aktuelles_jul_datum = 75;
    Felder_dim::haushalts_daten.push_back(std::move(d));
    Konstanten_definitionen::import_formate(true);
    // The program's own formats are loaded first, and the size at that moment is where the added
    // ones begin: entry 2 of k_formate is found at erster_index + 2.
    erster_index = static_cast<int>(Konstanten_definitionen::import_beschreibung.size());
    for (const char* f : k_formate)
        Konstanten_definitionen::import_beschreibung << QString::fromUtf8(f);
}

// Prints the broken rule and the record, then aborts, which the fuzzer takes as a crash and keeps
// the input for.
[[noreturn]] void melde(const char* was, const QByteArray& eingabe, const Z& satz)
{
    std::fprintf(stderr, "Orakel verletzt: %s (Zeile %d)\n", was, satz.zeile);
    for (int f = 1; f < satz.datensatz_zerlegt.size(); ++f)
        if (!satz.feld(f).isEmpty())
            std::fprintf(stderr, "  %d=%s\n", f, qPrintable(satz.feld(f).left(200)));
    // In hexadecimal, since the input may hold any byte, and cut to 400 bytes. The byte that chose
    // the format is not part of it.
    std::fprintf(stderr, "  Eingabe: %s\n", eingabe.left(400).toHex().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Installed before the state is built, so that no message can reach a real dialog.
    meldungen::installieren(new Still);
    zustand();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge)
{
    // Without a first byte there is no format to choose.
    if (laenge == 0)
        return 0;
    // The remainder maps every byte to a valid entry: with six formats, byte 8 chooses entry 2.
    const int format = static_cast<int>(daten[0]) % k_anzahl_formate;
    // An input of one byte gives an empty file, which is still imported.
    const QByteArray eingabe(reinterpret_cast<const char*>(daten + 1), static_cast<qsizetype>(laenge - 1));
    const Import_daten lauf =
        Importverarbeitung::importieren(erster_index + format, zeichensaetze::von_macroman(eingabe));

    // Static, so the expression is built once and not for each input. It accepts 12.50 and -0.99,
    // but neither 12,50 nor 12.5.
    static const QRegularExpression betrag(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    // An upper bound, not the exact count: CR and LF each count, so two lines parted by CR LF give
    // 3. That way no kind of line end leads to a false report.
    const int zeilen = static_cast<int>(eingabe.count('\n') + eingabe.count('\r')) + 1;
    for (const Z& satz : lauf.daten) {
        if (satz.zeile < 1 || satz.zeile > zeilen)
            melde("Zeile ausserhalb der Datei", eingabe, satz);
        // Goes through all fields, the one at index 0 included; tab and line ends count as control
        // characters here.
        for (const QString& feld : satz.datensatz_zerlegt)
            for (QChar c : feld)
                if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                    melde("Steuerzeichen in einem Feld", eingabe, satz);
        const QString b = satz.feld(Z::f_betrag);
        // An empty amount or an error number has no sign to compare, so the checks below do not
        // apply to it.
        if (b.isEmpty() || b.startsWith(QLatin1Char('M')))
            continue;
        if (!betrag.match(b).hasMatch())
            melde("Betrag nicht normalisiert", eingabe, satz);
        const QString v = satz.feld(Z::f_vorzeichen);
        // The rule holds in one direction only: -5.00 needs a 1, while 5.00 may carry 0 or 1.
        if (b.startsWith(QLatin1Char('-')) && v != QLatin1String("1"))
            melde("negativer Betrag ohne Lastschrift", eingabe, satz);
        if (v != QLatin1String("0") && v != QLatin1String("1"))
            melde("Vorzeichenfeld weder 0 noch 1", eingabe, satz);
    }
    return 0;
}
