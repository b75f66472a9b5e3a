// The year data file: save with backup, load, round trips, failures, line ends and encodings.
#include "support/testumgebung.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/transl.h"
#include "core/model/daten_wandlung_zustand.h"
#include "jahr_fixture.h"
#include "support/fortschritt_fake.h"
#include "support/jahresdatei_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

namespace KD = Konstanten_definitionen;
using jahresdatei_bytes::ohne_pruefzeilen;
using jahresdatei_bytes::versiegelt;

// A file that cannot be opened yields the marker "<fehlt>" instead of empty bytes, so a missing
// file and an empty one stay distinguishable when results are compared.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<fehlt>");
    return f.readAll();
}

// ASSERT_TRUE returns from the enclosing function and therefore needs a void one; after a failed
// open the calling test still goes on. The QFile closes at the end of the scope, so the bytes are
// on disk before the caller loads them.
void schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Builds a booking with four parallel amount and currency slots. Only the first amount is set, yet
// all four need a currency text, so both lists stay equally long.
buchungs_zeiger buchung(int datum, std::int64_t nummer, const QString& text, double betrag) {
    auto b = neue_buchung();
    b->datum = datum;
    b->datensatz_nummer = nummer;
    b->haushaltstyp = 2;
    b->q_konto = 1;
    b->e_text = text;
    b->betraege = {betrag, 0.0, 0.0, 0.0};
    b->waehrung = QStringList(4, QStringLiteral("EUR"));
    b->vorzeichen = 1;
    return b;
}

// Each test gets its own folder, which QTemporaryDir deletes afterwards, so files of one test
// cannot be found by the next. Settings, currencies and shares live in program-wide state instead,
// which is why SetUp has to put them back to known values.
struct Jahresdatei : jahr_fixture::Test {
    QTemporaryDir ordner;

    void SetUp() override {
        jahr_fixture::Test::SetUp();
        waehrungsverwaltung::zuruecksetzen();
        aktienverwaltung::zuruecksetzen();
        daten_wandlung::zustand_zuruecksetzen();
        // Fixes "today" at 15 March 2024. A set for 2024 is therefore the current year in these
        // tests and one for 2023 a past year, and saving and loading treat the two differently.
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20240315"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2024");
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        Felder_dim::e_ex_eurowaehrung = QStringLiteral(" DM ");
        // Both markers take the same hexadecimal digit, and toUpper then changes the whole text: i
        // = 10 gives "A;STEUER A".
        for (int i = 1; i < 16; ++i)
            Felder_dim::steuer_texte[i] = QStringLiteral("%1;Steuer %1").arg(i, 0, 16).toUpper();
        ASSERT_TRUE(ordner.isValid());
    }
    // The currency and share lists outlive the fixture, so whatever a test put or loaded into them
    // is dropped here.
    void TearDown() override {
        waehrungsverwaltung::zuruecksetzen();
        aktienverwaltung::zuruecksetzen();
    }

    // The path carries no ending: the data file is this name plus ".kvd", the backup the same name
    // plus ".kvb".
    QString basis(int jahr) const { return ordner.filePath(QStringLiteral("KAVELO%1").arg(jahr)); }

    // A year with every kind of line: currencies, items, external accounts, accounts, a
    // holding, a share, standing orders and bookings with special characters.
    std::unique_ptr<KAVELO_daten> volles_jahr(int jahr) {
        // The two household items stand at index 2 and 3, behind the sum items 0 and 1. The two
        // accounts stand at 1 and 2, so the account list holds three entries.
        auto d = jahr_fixture::neues_jahr(2, 2, jahr);
        d->datei_name = basis(jahr);
        d->aktuelles_datum = jahr * 10000 + 315;
        d->aktueller_monat = 3;
        // Day numbers count months of 30 days: 15 March is 2 * 30 + 15 = 75. Keep it in step with
        // the date and the month set above.
        d->aktuelles_jul_datum = 75;
        d->daten_version = 103;
        d->haushaltn[2]->namen[0] = QString::fromUtf8("Lebensmittel & Getränke");
        d->haushaltn[2]->monats_summen[3] = 123.45;
        d->haushaltn[3]->namen[0] = QStringLiteral("Auto");
        // The plan line is kept as raw text with its tabs and its character 7 separators, so the
        // round trip also has to preserve control characters inside a field.
        d->haushaltn[3]->planungs_summen = QStringLiteral("P\t4\t2\tAuto\tEUR\t0\t") + QChar(7);
        // An account keeps eight name texts.
        d->konton[1]->namen = QStringList{"Girokonto", "Hausbank", "", "", "", "", "", "DE00"};
        d->konton[2]->namen = QStringList(8, QString());
        d->konton[2]->namen[0] = QStringLiteral("Depot");

        d->konton[2]->kontohaus_art = KD::k_typ_depot_konto;
        // Daily values are indexed by day number. With 30-day months the last day is 360, so 361
        // entries are needed, index 0 included.
        d->konton[1]->zinsen[0].zinssummen.assign(361, 500.0);
        d->konton[1]->zinsen[0].zinssatz[0] = 1.25;
        d->ext_konto.append(QStringLiteral("E00010001Hausbank"));
        d->ext_konto.append(QStringLiteral("EFFFF0002Alt"));

        auto bestand = std::make_shared<depot_aktie>();
        // The holding refers to its account by the account's own number, not by its index in the
        // list.
        bestand->gehoert_zu_depot = d->konton[2]->nr;
        bestand->aktien_nr = 1;
        bestand->gesamt_anzahl = 10;
        bestand->anzahl.assign(361, 10.0);
        d->aktien_depot_daten.push_back(bestand);

        // The order is due on 1 April of the given year. Later tests search the file for this
        // date, 20230401 in the 2023 set.
        auto dauer = buchung(jahr * 10000 + 401, 20240401, QStringLiteral("Miete"), 500.0);
        dauer->dauer_auftrags_flag = true;
        dauer->dauerauftrags_wiederholung = 1;
        d->dauerauftraegen.push_back(dauer);

        // The number is composed of year, day of the year and a running number: for 2024 it is
        // 2024005 * 100000 + 1 = 202400500001. That exceeds 32 bits, so the LL suffix is needed to
        // keep the product from overflowing.
        d->sortiere_daten_satz_ein(buchung(jahr * 10000 + 105, (jahr * 1000LL + 5) * 100000 + 1,
                                           QString::fromUtf8("Bäcker Müller"), 4.5), Einsortierung::geladen);
        // The day inside this number is the calendar day, 31 + 10 = 41 for 10 February, not the 40
        // that months of 30 days would give. The text mixes low and high quotes with a euro sign,
        // which lie outside Latin-1 but exist in MacRoman.
        d->sortiere_daten_satz_ein(buchung(jahr * 10000 + 210, (jahr * 1000LL + 41) * 100000 + 2,
                                           QString::fromUtf8("Tankstelle ‚Süd‘ 12€"), 55.0), Einsortierung::geladen);
        // Without a change flag speichern writes nothing, so a set made here is marked as changed
        // and can be saved at once.
        d->speicher_flag = true;
        return d;
    }

    // Fills the program-wide lists, which belong to no single year. Tests that need currencies or
    // shares call it before they save.
    static void waehrungen_und_aktien(int jahr) {
        auto euro = std::make_unique<waehrungs_daten>();
        euro->wkn = QStringLiteral("EUR");
        euro->anzeige_text = QString::fromUtf8("€");
        euro->landeswaehrung = 1;
        euro->aktueller_umrechnungskurs = 1.0;
        kurs_daten k;
        k.jahr = jahr;
        euro->kurs.push_back(k);
        Felder_dim::waehrungen.push_back(std::move(euro));
        auto dollar = std::make_unique<waehrungs_daten>();
        dollar->wkn = QStringLiteral("USD");
        dollar->anzeige_text = QStringLiteral("$");
        dollar->aktueller_umrechnungskurs = 1.08;
        // The euro already holds its own copy of k, so filling the rates now reaches only the
        // dollar.
        k.kurse.assign(361, 1.08);
        dollar->kurs.push_back(k);
        Felder_dim::waehrungen.push_back(std::move(dollar));

        auto aktie = std::make_unique<Aktien>();
        aktie->aktien_nr = 1;
        aktie->name = QStringLiteral("Muster AG");
        aktie->waehrung = QStringLiteral("EUR");
        aktie->aktueller_kurs = 20.5;
        kurs_daten_neu p;
        p.jahr = jahr;
        p.waehrung = QStringLiteral("EUR");
        p.kurse.assign(361, 20.5);
        aktie->kurs.push_back(p);
        Felder_dim::aktien_daten.push_back(std::move(aktie));
    }

    // A fresh set of the same year as the start-up would make it, filled from the file.
    std::unique_ptr<KAVELO_daten> geladen(const KAVELO_daten& vorbild, bool erwartet = true) {
        // Only the file name and the date fields are taken over from the model. Accounts, items
        // and bookings found in the result must therefore come from the file. The set is returned
        // after a failed load too, so a caller can look at its flags.
        auto d = std::make_unique<KAVELO_daten>();
        d->datei_name = vorbild.datei_name;
        d->aktuelles_datum = vorbild.aktuelles_datum;
        d->aktueller_monat = vorbild.aktueller_monat;
        d->aktuelles_jul_datum = vorbild.aktuelles_jul_datum;
        EXPECT_EQ(d->laden(), erwartet);
        return d;
    }
};

// Saves, loads into a fresh set and saves again. Equal bytes at the end show that loading lost
// nothing the writer puts out, including details that the single checks in between do not look at.
TEST_F(Jahresdatei, RundreiseGibtDieselbenBytesUndSicherung) {
    waehrungen_und_aktien(2024);
    auto d = volles_jahr(2024);
    // An ordinary booking wrongly marked as a standing order: saving clears the mark in memory,
    // while the real standing order still has it after loading.
    d->index_feld[0]->dauer_auftrags_flag = true;
    d->speichern();
    const QByteArray erste = lies(basis(2024) + ".kvd");
    EXPECT_FALSE(d->index_feld[0]->dauer_auftrags_flag);
    // A first save has no earlier file to keep, so no backup appears. It takes the second save
    // below to create one.
    EXPECT_FALSE(QFile::exists(basis(2024) + ".kvb"));
    EXPECT_FALSE(d->speicher_flag);
    EXPECT_TRUE(Felder_dim::e_protokoll.isEmpty());

    // MacRoman with CR line ends, no LF.
    EXPECT_FALSE(erste.contains('\n'));
    // The literal is split because "c" is a hexadecimal digit: written in one piece, the escape
    // would read \x8Ac instead of the byte 8A followed by "cker".
    EXPECT_TRUE(erste.contains("B\x8A"
                               "cker M\x9F"
                               "ller"));
    // The file of the current year opens with a check line and the settings line, and a sum line
    // follows further down.
    EXPECT_TRUE(erste.startsWith("T\tPRUEFUNG\t1\rI\t\x08"));
    EXPECT_TRUE(erste.contains("\rT\tSUMME\t"));
    EXPECT_TRUE(erste.endsWith('\r'));

    auto zweites = geladen(*d);
    EXPECT_TRUE(zweites->speicher_flag); // the current year counts as changed after loading
    ASSERT_EQ(zweites->haushaltn.size(), d->haushaltn.size());
    EXPECT_EQ(zweites->haushaltn[2]->namen[0], QString::fromUtf8("Lebensmittel & Getränke"));
    EXPECT_EQ(zweites->haushaltn[1]->einnahme_posten, 1);
    ASSERT_EQ(zweites->konton.size(), 3u);
    EXPECT_EQ(zweites->konton[1]->namen[0], QStringLiteral("Girokonto"));
    // The loaded list has one entry ahead of the two that were appended, so these stand at 1 and
    // 2. Short texts come back padded with "0" to the fixed record length: "EFFFF0002Alt"
    // continues with "000".
    ASSERT_EQ(zweites->ext_konto.size(), 3);
    EXPECT_EQ(zweites->ext_konto[1].size(), KD::k_daten_satz_laenge_haus);
    EXPECT_TRUE(zweites->ext_konto[2].startsWith(QStringLiteral("EFFFF0002Alt000")));
    ASSERT_EQ(zweites->aktien_depot_daten.size(), 1u);
    ASSERT_EQ(zweites->dauerauftraegen.size(), 1u);
    EXPECT_EQ(zweites->dauerauftraegen[0]->record_nr, 1);
    EXPECT_TRUE(zweites->dauerauftraegen[0]->dauer_auftrags_flag);
    ASSERT_EQ(zweites->index_feld.size(), 2u);
    EXPECT_EQ(zweites->index_feld[0]->e_text, QString::fromUtf8("Bäcker Müller"));
    EXPECT_EQ(zweites->index_feld[1]->e_text, QString::fromUtf8("Tankstelle ‚Süd‘ 12€"));
    EXPECT_EQ(zweites->index_feld[1]->datensatz_nummer, d->index_feld[1]->datensatz_nummer);
    // Entry 0 holds the number of bookings, and entry m the position of the first booking from
    // month m on. With one booking in January and one in February this gives 0 and 1, and 2, the
    // end of the list, from March to December.
    EXPECT_EQ(zweites->monats_index, (std::vector<int>{2, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(zweites->gueltiges_jahr, 2024);
    // The lists were still filled when the file was read. Unchanged sizes show that loading did
    // not add the same currencies and the same share a second time.
    EXPECT_EQ(Felder_dim::waehrungen.size(), 2u);
    EXPECT_EQ(Felder_dim::aktien_daten.size(), 1u);

    // No flag has to be set first, because loading the current year already marked the set as
    // changed.
    zweites->speichern();
    const QByteArray zweite = lies(basis(2024) + ".kvd");
    EXPECT_EQ(zweite.size(), erste.size());
    // Compared inside EXPECT_TRUE, a mismatch does not print both files; the size check before it
    // supplies the numbers.
    EXPECT_TRUE(zweite == erste);
    EXPECT_TRUE(lies(basis(2024) + ".kvb") == erste);
}

// Compares the written bytes with a stored file, so a change of the format shows up even if writer
// and reader still agree with each other. Afterwards the stored file itself is loaded and must be
// written back byte for byte.
TEST_F(Jahresdatei, GoldeneDateiEinesVergangenenJahres) {
    waehrungen_und_aktien(2023);
    auto d = volles_jahr(2023);
    // A past year stands at its last day, as loading leaves it.
    d->aktuelles_datum = 20231231;
    // 31 December is day 360, the last one in a year of twelve months with 30 days.
    d->aktuelles_jul_datum = 360;
    d->aktueller_monat = 12;
    d->speichern();
    const QString golden = testumgebung::daten(u"/jahresdateien/KAVELO2023.kvd");
    const QByteArray erwartet = lies(golden);
    EXPECT_EQ(lies(basis(2023) + ".kvd"), erwartet);

    // No settings block and no standing orders in a past year's file.
    EXPECT_TRUE(ohne_pruefzeilen(erwartet).startsWith("G\t"));
    // The set in memory does have a standing order from volles_jahr, so the writer must have left
    // it out.
    EXPECT_FALSE(erwartet.contains("\rD\t"));

    // QFile::copy does not overwrite an existing file, so the one just saved has to go first.
    QFile::remove(basis(2023) + ".kvd");
    ASSERT_TRUE(QFile::copy(golden, basis(2023) + ".kvd"));
    auto zweites = geladen(*d);
    EXPECT_FALSE(zweites->speicher_flag);
    EXPECT_TRUE(zweites->dauerauftraegen.empty());
    // Unlike the current year, a past year counts as unchanged after loading. Without setting the
    // flag by hand nothing would be written, and the comparison below would only see the copied
    // file again.
    zweites->speicher_flag = true;
    zweites->speichern();
    EXPECT_EQ(lies(basis(2023) + ".kvd"), erwartet);
}

// Each of the two flags is enough to cause a save, and a successful save clears it. With neither
// set no file appears, but messages left over from an earlier run are still removed.
TEST_F(Jahresdatei, OhneAenderungWirdNichtsGeschrieben) {
    auto d = volles_jahr(2024);
    d->speicher_flag = false;
    Felder_dim::e_protokoll << QStringLiteral("alt");
    d->speichern();
    EXPECT_FALSE(QFile::exists(basis(2024) + ".kvd"));
    EXPECT_TRUE(Felder_dim::e_protokoll.isEmpty());
    d->dauer_speicher_flag = true;
    d->speichern();
    EXPECT_TRUE(QFile::exists(basis(2024) + ".kvd"));
    EXPECT_FALSE(d->dauer_speicher_flag);
}

TEST_F(Jahresdatei, FehlerBeimSchreibenLaesstDieAlteDateiHeil) {
    auto d = volles_jahr(2024);
    d->speichern();
    const QByteArray alt = lies(basis(2024) + ".kvd");
    d->speichern(); // nothing changed: nothing written
    // The second real save turns the first file into the backup. Its content is the same, so alt
    // still describes the main file afterwards.
    d->speicher_flag = true;
    d->speichern();
    const QByteArray sicherung = lies(basis(2024) + ".kvb");

    // An account without interest data makes its line writer fail halfway through the text.
    d->haushaltn[2]->namen[0] = QStringLiteral("neu");
    d->konton[2]->zinsen.clear();
    d->speicher_flag = true;
    EXPECT_THROW(d->speichern(), KAVELO_daten::Speicherfehler);
    // The flag survives the failure, so the changes still count as unsaved and a later save will
    // try again.
    EXPECT_TRUE(d->speicher_flag);
    EXPECT_FALSE(Felder_dim::e_protokoll.isEmpty());
    EXPECT_EQ(lies(basis(2024) + ".kvd"), alt);
    EXPECT_EQ(lies(basis(2024) + ".kvb"), sicherung);
    // The result is not needed: the check inside geladen confirms that the old file can still be
    // read.
    geladen(*d);

    // A folder that cannot take the file: the error reaches the caller, flags stay set.
    auto e = volles_jahr(2024);
    e->datei_name = ordner.filePath(QStringLiteral("fehlt/KAVELO2024"));
    EXPECT_THROW(e->speichern(), KAVELO_daten::Speicherfehler);
    EXPECT_TRUE(e->speicher_flag);
}

TEST_F(Jahresdatei, GesperrteDateienWerdenVorDemSpeichernEntsperrt) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files anyway";
    auto d = volles_jahr(2024);
    // Two saves are needed before both the data file and its backup exist and can be locked.
    d->speichern();
    d->speicher_flag = true;
    d->speichern();
    for (const char* endung : {".kvd", ".kvb"})
        QFile::setPermissions(basis(2024) + endung, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    d->speicher_flag = true;
    EXPECT_NO_THROW(d->speichern());
    EXPECT_FALSE(d->speicher_flag);
}

TEST_F(Jahresdatei, FehlgeschlagenesLadenWirdNieGespeichert) {
    // Fewer than two household items: the income mark after the last line fails.
    schreibe(basis(2024) + ".kvd", "G\t0\t2024\t\rH\t0\t0\t\r");
    // The set already has full content and then fails to load from the damaged file. This is the
    // dangerous case, because saving it would replace the file with a mixture of old and new data.
    auto d = volles_jahr(2024);
    EXPECT_FALSE(d->laden());
    EXPECT_TRUE(d->laden_fehlgeschlagen);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, Transl::k_txt_fehler_beim_laden_der_daten_in_der_datenbank());
    EXPECT_FALSE(Felder_dim::lade_flag);
    ASSERT_FALSE(Felder_dim::e_protokoll.isEmpty());
    EXPECT_TRUE(Felder_dim::e_protokoll.back().contains(QStringLiteral("nach der letzten Zeile")));
    // Even with the change flag set, a set whose loading failed refuses to save by throwing, and
    // the damaged file keeps its bytes.
    d->speicher_flag = true;
    EXPECT_THROW(d->speichern(), KAVELO_daten::Speicherfehler);
    EXPECT_EQ(lies(basis(2024) + ".kvd"), QByteArray("G\t0\t2024\t\rH\t0\t0\t\r"));

    // A missing file is not a failed load: laden returns false but leaves laden_fehlgeschlagen
    // unset, and it clears the change flag. The name that was tried is kept in lade_datei.
    auto fehlt = std::make_unique<KAVELO_daten>();
    fehlt->datei_name = basis(1999);
    fehlt->speicher_flag = true;
    EXPECT_FALSE(fehlt->laden());
    EXPECT_FALSE(fehlt->laden_fehlgeschlagen);
    EXPECT_FALSE(fehlt->speicher_flag);
    EXPECT_EQ(fehlt->lade_datei, basis(1999));
}

TEST_F(Jahresdatei, ZeilenendenCrLfUndLf) {
    auto d = volles_jahr(2024);
    d->speichern();
    const QByteArray cr = lies(basis(2024) + ".kvd");
    QByteArray crlf = cr;
    crlf.replace("\r", "\r\n");
    QByteArray lf = cr;
    lf.replace("\r", "\n");
    // An editor's line ends: all lines, or one more line end behind the check line.
    for (const QByteArray& anders : {crlf, lf, cr + "\r\n", cr + "\r", crlf + "\r\n", lf + "\n\n"}) {
        // All variants share one loop body, so a failure shows the last twelve bytes in hex; there
        // the kinds of line end can be told apart.
        SCOPED_TRACE(anders.right(12).toHex().toStdString());
        schreibe(basis(2024) + ".kvd", anders);
        auto z = geladen(*d);
        EXPECT_FALSE(z->laden_fehlgeschlagen);
        // The check lines were written for the text with CR ends. That nothing is reported for any
        // variant shows that a changed kind of line end does not count as damage.
        EXPECT_TRUE(Felder_dim::e_protokoll.isEmpty());
        EXPECT_EQ(z->haushaltn.size(), d->haushaltn.size());
        EXPECT_EQ(z->konton.size(), d->konton.size());
        EXPECT_EQ(z->index_feld.size(), 2u);
        EXPECT_EQ(z->dauerauftraegen.size(), 1u);
    }
}

TEST_F(Jahresdatei, Kodierungszeile) {
    auto d = volles_jahr(2023);
    d->speichern();
    // Files led by an encoding line come from elsewhere: no check lines.
    const QByteArray mac = ohne_pruefzeilen(lies(basis(2023) + ".kvd"));
    const QString text = QString::fromUtf8("Bäcker Müller");
    struct Fall {
        QByteArray kopf;
        QByteArray bytes;
    };
    // An unknown encoding name is read as UTF-8, while an empty one is read as MacRoman, just like
    // a file without such a line.
    const Fall faelle[] = {
        {"C\tUTF8\r", text.toUtf8()},
        {"C\tWindowsANSI\r", "B\xE4"
                             "cker M\xFC"
                             "ller"},
        {"C\tMacRoman\r", "B\x8A"
                          "cker M\x9F"
                          "ller"},
        {"C\tunbekannt\r", text.toUtf8()},
        {"C\t\r", "B\x8A"
                  "cker M\x9F"
                  "ller"},
    };
    for (const Fall& f : faelle) {
        QByteArray datei = f.kopf + mac;
        // Only the booking text is swapped for the bytes of the case. The other texts keep their
        // MacRoman bytes, so under a different encoding line nothing but the booking text can be
        // checked.
        datei.replace("B\x8A"
                      "cker M\x9F"
                      "ller",
                      f.bytes);
        schreibe(basis(2023) + ".kvd", datei);
        auto z = geladen(*d);
        ASSERT_EQ(z->index_feld.size(), 2u);
        EXPECT_EQ(z->index_feld[0]->e_text, text) << f.kopf.toStdString();
    }
    // Without an encoding line UTF-8 bytes are taken for MacRoman; in files of an older data
    // version only booking texts are repaired, in current ones texts stay as read.
    QByteArray utf = mac;
    utf.replace("B\x8A"
                "cker M\x9F"
                "ller",
                text.toUtf8());
    utf.replace("Getr\x8A"
                "nke",
                QString::fromUtf8("Getränke").toUtf8());
    schreibe(basis(2023) + ".kvd", utf);
    auto z = geladen(*d);
    // The UTF-8 bytes of "ä" are C3 A4, which MacRoman shows as "√§"; "ü" is C3 BC and turns into
    // "√º".
    EXPECT_EQ(z->haushaltn[2]->namen[0], QString::fromUtf8("Lebensmittel & Getr\u221A\u00A7nke"));
    EXPECT_EQ(z->index_feld[0]->e_text, QString::fromUtf8("B\u221A\u00A7cker M\u221A\u00BAller"));

    // QByteArray::replace does nothing if the pattern is absent. Without this check the file could
    // keep version 103, and the second half would not test an older file at all.
    ASSERT_TRUE(utf.contains("\t0\tEUR\t103\tMAC\t"));
    utf.replace("\t0\tEUR\t103\tMAC\t", "\t0\tEUR\t102\tMAC\t");
    schreibe(basis(2023) + ".kvd", utf);
    z = geladen(*d);
    EXPECT_EQ(z->haushaltn[2]->namen[0], QString::fromUtf8("Lebensmittel & Getr\u221A\u00A7nke"));
    EXPECT_EQ(z->index_feld[0]->e_text, text);
}

TEST_F(Jahresdatei, GetippteSonderzeichenBleibenStehen) {
    // Texts a user typed with "√" and "‚" come back as typed from a current file.
    auto d = volles_jahr(2023);
    // The text ends in "√§", exactly what a misread "ä" looks like. A repair applied to a current
    // file would turn it into a letter the user never typed.
    const QString getippt = QString::fromUtf8("Wurzel √ü und ‚Zitat‘ √§");
    d->index_feld[0]->e_text = getippt;
    d->speichern();
    auto z = geladen(*d);
    ASSERT_EQ(z->index_feld.size(), 2u);
    EXPECT_EQ(z->index_feld[0]->e_text, getippt);
}

TEST_F(Jahresdatei, DauerauftraegeDesArbeitsjahres) {
    // A past year saved as the working year keeps its standing orders.
    Felder_dim::haushalts_daten.push_back(volles_jahr(2023));
    KAVELO_daten& arbeitsjahr = *Felder_dim::haushalts_daten.front();
    arbeitsjahr.speichern();
    EXPECT_TRUE(lies(basis(2023) + ".kvd").contains("\rD\t20230401\t"));

    // This set is not in the list, so it is saved like an ordinary past year, without its standing
    // orders.
    auto anderes = volles_jahr(2022);
    anderes->speichern();
    EXPECT_FALSE(lies(basis(2022) + ".kvd").contains("\rD\t"));
    Felder_dim::haushalts_daten.clear();
}

TEST_F(Jahresdatei, AbgeschnittenerDauerauftragWirdGemeldetUndNichtGenommen) {
    // A standing-order line cut off behind its text: reported, and no order without its amount
    // and currency, which would book such bookings.
    Felder_dim::haushalts_daten.push_back(volles_jahr(2023));
    KAVELO_daten& d = *Felder_dim::haushalts_daten.front();
    d.speichern();
    QByteArray datei = ohne_pruefzeilen(lies(basis(2023) + ".kvd"));
    // A missing line would make indexOf return -1 and the start 0, which the next check catches.
    const qsizetype anfang = datei.indexOf("\rD\t") + 1;
    ASSERT_GT(anfang, 0);
    // The 6 skips the leading tab and the five letters of "Miete", so the position is that of the
    // tab behind the text. Removal starts there and stops before the CR, which keeps the following
    // line intact.
    const qsizetype text = datei.indexOf("\tMiete\t", anfang) + 6;
    ASSERT_GT(text, anfang);
    datei.remove(text, datei.indexOf('\r', anfang) - text);
    // The altered bytes pass through versiegelt before they are written, so the load reports the
    // cut line itself and not a check line that no longer fits.
    schreibe(basis(2023) + ".kvd", versiegelt(datei));
    auto z = geladen(d);
    EXPECT_TRUE(z->dauerauftraegen.empty());
    EXPECT_EQ(z->nicht_gelesene_zeilen.size(), 1u);
    // One unreadable line does not spoil the load as a whole: laden still returns true, and both
    // bookings are there.
    EXPECT_EQ(z->index_feld.size(), 2u);
    Felder_dim::haushalts_daten.clear();
}

TEST_F(Jahresdatei, BuchungenOhneNummerUndAusserDerReihe) {
    // New booking numbers count on the working year's counter.
    Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(0, 0, 2024));
    auto d = volles_jahr(2023);
    d->speichern();
    QByteArray datei = lies(basis(2023) + ".kvd");
    // The added line has booking number 0 and the date 1 January, but stands at the end of the
    // file, behind later bookings.
    datei = ohne_pruefzeilen(datei) + "B\t20230101\t0\t2\t0\t1\t0\tfrueh\t+"
                                      "2100\tEUR\t1\t0\t0\t0\t0\t0\t0\t0\t\t\t\t0\t\t0\t\t0\t\t1\t\t\x01\r";
    schreibe(basis(2023) + ".kvd", versiegelt(datei));
    auto z = geladen(*d);
    ASSERT_EQ(z->index_feld.size(), 3u);
    // Loading sorts by date, so the last line of the file comes first, ahead of 5 January. Its
    // number 0 has been replaced by a new one, and the count in monats_index[0] has risen to 3.
    EXPECT_EQ(z->index_feld[0]->e_text, QStringLiteral("frueh"));
    EXPECT_GE(z->index_feld[0]->datensatz_nummer, 99991333);
    EXPECT_TRUE(z->index_feld[0]->daten_gueltig);
    EXPECT_EQ(z->monats_index[0], 3);
    EXPECT_EQ(z->index_feld[1]->e_text, QString::fromUtf8("Bäcker Müller"));
    Felder_dim::haushalts_daten.clear();
}

TEST_F(Jahresdatei, EinstellungszeileNurWennGewuenscht) {
    auto d = volles_jahr(2024);
    d->speichern();
    // The value is set after saving, so the file cannot have supplied it. Finding it unchanged
    // after the load shows that the settings line of the file did not replace it.
    Felder_dim::inf_daten[5] = QStringLiteral("AUTOSPEICHERN:77");
    Felder_dim::inf_daten_vorhanden_flag = true;
    Felder_dim::inf_daten_laden_flag = true;
    Felder_dim::keine_inf_daten_flag = false;
    geladen(*d);
    EXPECT_EQ(Felder_dim::inf_daten[5], QStringLiteral("AUTOSPEICHERN:77"));
    EXPECT_TRUE(Felder_dim::inf_daten_laden_flag);

    // With this flag set, the same load clears inf_daten_laden_flag.
    Felder_dim::keine_inf_daten_flag = true;
    geladen(*d);
    EXPECT_FALSE(Felder_dim::inf_daten_laden_flag);
}

TEST_F(Jahresdatei, HaushaltswaehrungDesLaufendenJahresWirdKorrigiert) {
    waehrungen_und_aktien(2024);
    auto d = volles_jahr(2024);
    d->speichern();
    QByteArray datei = lies(basis(2024) + ".kvd");
    // Only the household currency in the base data line changes. Should the pattern ever stop
    // matching, the check for the dialog below fails, because nothing would need correcting.
    datei.replace("\t0\tEUR\t103\tMAC\t", "\t0\tUSD\t103\tMAC\t");
    schreibe(basis(2024) + ".kvd", versiegelt(datei));
    auto z = geladen(*d);
    EXPECT_EQ(z->haushalts_waehrung, QStringLiteral("EUR"));
    // The raw base data have to follow the corrected currency, not just the field derived from
    // them.
    EXPECT_EQ(z->grunddaten.value(8), QStringLiteral("EUR"));
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, allgemeine_text_definitionen::k_txt_waehrung_korrigiert());

    // A past year is taken as it is.
    auto alt = volles_jahr(2023);
    alt->haushalts_waehrung = QStringLiteral("USD");
    alt->speichern();
    EXPECT_EQ(geladen(*alt)->haushalts_waehrung, QStringLiteral("USD"));
    // Still the one dialog from the current year: loading the past year with its dollar currency
    // reported nothing.
    EXPECT_EQ(meldungen.dialoge.size(), 1);
}

TEST_F(Jahresdatei, VorlageWirdAufsLaufendeJahrGesetzt) {
    auto d = volles_jahr(2020);
    d->datei_name = ordner.filePath(QStringLiteral("KAVELOXXXX"));
    d->speichern();
    // This set gets only a file name, no dates, so the date values checked below come from loading
    // and not from the test. The content was saved for 2020, yet the year becomes 2024 and the
    // last date today.
    auto v = std::make_unique<KAVELO_daten>();
    v->datei_name = d->datei_name;
    ASSERT_TRUE(v->laden());
    EXPECT_EQ(v->gueltiges_jahr, 2024);
    EXPECT_EQ(v->letztes_datum, 20240315);
    EXPECT_EQ(v->max_datum, 20241231);
}

TEST_F(Jahresdatei, AktienkurseNehmenDasJahrDerDatei) {
    waehrungen_und_aktien(2020);
    auto d = volles_jahr(2023);
    d->aktuelles_datum = 20231231;
    // The share prices must carry the file's year when they are saved, otherwise the text replaced
    // below would not be found.
    Felder_dim::aktien_daten.front()->kurs.front().jahr = 2023;
    d->speichern();
    QByteArray datei = lies(basis(2023) + ".kvd");
    // "\x08" stands in a literal of its own because the digits of the year would otherwise become
    // part of the escape. The price "+21432" is 20.50: two decimals, hexadecimal 14 = 20 and
    // hexadecimal 32 = 50.
    datei.replace("\x08"
                  "2023\tEUR\t+21432",
                  "\x08"
                  "2020\tEUR\t+21432");
    schreibe(basis(2023) + ".kvd", versiegelt(datei));
    // Removes the share held in memory, so the one checked below, with its year, was created from
    // the file.
    aktienverwaltung::zuruecksetzen();
    geladen(*d);
    ASSERT_EQ(Felder_dim::aktien_daten.size(), 1u);
    ASSERT_EQ(Felder_dim::aktien_daten[0]->kurs.size(), 1u);
    EXPECT_EQ(Felder_dim::aktien_daten[0]->kurs[0].jahr, 2023);
    EXPECT_TRUE(Felder_dim::kavelo_30_flag);
}

TEST_F(Jahresdatei, SpeicherfortschrittBeiOffenemFenster) {
    Fortschritt_fake anzeige;
    auto d = volles_jahr(2024);
    Felder_dim::aktuelles_jahr = QStringLiteral("2024");
    // Progress is shown only while this program-wide flag is set, so it is cleared again right
    // after the save.
    Felder_dim::speicher_status_anzeige_flag = true;
    d->speichern();
    Felder_dim::speicher_status_anzeige_flag = false;
    ASSERT_FALSE(anzeige.aufrufe.isEmpty());
    EXPECT_EQ(anzeige.aufrufe.front(), QStringLiteral("maximum 1000"));
    EXPECT_TRUE(anzeige.aufrufe.back().startsWith(QStringLiteral("wert ")));
    // Five characters are skipped because "wert " is that long; what remains is the progress
    // value, which must not pass the announced maximum.
    EXPECT_LE(anzeige.aufrufe.back().mid(5).toInt(), 1000);
    // The window names each part before it is written.
    EXPECT_EQ(anzeige.aufrufe.filter(QRegularExpression(QStringLiteral("^text "))),
              (QStringList{QStringLiteral("text Haushaltsdaten"), QStringLiteral("text externe Konten"),
                           QStringLiteral("text interne Konten"), QStringLiteral("text Aktiendaten"),
                           QString::fromUtf8("text Daueraufträge"), QStringLiteral("text Buchungen")}));
}

} // namespace
