// Damaged, partial, changed and left-over year files: what loads, what is refused, what a
// save may replace, and what it asks first.
#include "support/testumgebung.h"
#include "core/base/programm_sperre.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/dateizugriff.h"
#include "core/base/dateizugriff_texte.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/daten_wandlung_zustand.h"
#include "core/model/kavelo_daten_intern.h"
#include "core/model/summen_probe.h"
#include "core/model/summen_nachrechnung.h"
#include "core/model/sema.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "jahr_fixture.h"
#include "support/jahresdatei_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using meldungen::Antwort;
namespace DT = KAVELO_daten_texte;

const QString k_golden = testumgebung::daten(u"/jahresdateien/KAVELO2023.kvd");

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<fehlt>");
    return f.readAll();
}

void schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QList<QByteArray> zeilen_von(const QByteArray& bytes) {
    QList<QByteArray> z = bytes.split('\r');
    z.removeLast();
    return z;
}

QByteArray zusammen(const QList<QByteArray>& z) {
    QByteArray b;
    for (const QByteArray& zeile : z)
        b += zeile + '\r';
    return b;
}

struct Schaden : jahr_fixture::Test {
    QTemporaryDir ordner;

    void SetUp() override {
        jahr_fixture::Test::SetUp();
        waehrungsverwaltung::zuruecksetzen();
        aktienverwaltung::zuruecksetzen();
        daten_wandlung::zustand_zuruecksetzen();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20240315"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2024");
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        Felder_dim::e_ex_eurowaehrung = QStringLiteral(" DM ");
        ASSERT_TRUE(ordner.isValid());
    }
    void TearDown() override {
        waehrungsverwaltung::zuruecksetzen();
        aktienverwaltung::zuruecksetzen();
        dateizugriff::zuruecksetzen();
    }

    QString basis() const { return ordner.filePath(QStringLiteral("KAVELO2023")); }
    QString kvd() const { return basis() + QStringLiteral(".kvd"); }
    QString kvb() const { return basis() + QStringLiteral(".kvb"); }

    std::unique_ptr<KAVELO_daten> jahr() const {
        auto d = std::make_unique<KAVELO_daten>();
        d->datei_name = basis();
        return d;
    }
    QStringList dateien() const { return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

// Each variant is one fault of the golden file; lines are counted in the checked file (the
// older form lacks the leading check line, so its numbers are one less).
struct Variante {
    const char* name;
    std::function<QList<QByteArray>(QList<QByteArray>)> schaden;
    // The older form without check lines: refused, partial at this line, or loads (the fault
    // cannot be seen without the check line).
    enum class Alt { Abgelehnt, Teilweise, Laedt } alt;
    int zeile_alt = 0;
    // Further lines not read there: bookings naming an account or item the damaged line defined.
    std::vector<qsizetype> verweise_alt = {};
    // The damaged line's booking is taken all the same (from the fields that stand whole).
    bool genommen_alt = false;
};

QByteArray kippe(QByteArray zeile, const QByteArray& von, const QByteArray& nach) {
    const qsizetype p = zeile.indexOf(von);
    EXPECT_GE(p, 0) << von.toStdString();
    return zeile.replace(p, von.size(), nach);
}

std::vector<Variante> varianten() {
    using A = Variante::Alt;
    // Golden lines: 1 check, 2 G, 3-4 W, 5-8 H, 9-10 E, 11-12 K, 13 X, 14 A, 15-16 B, 17 sum.
    return {
        {"an einem Zeilenende abgeschnitten", [](auto z) { return z.mid(0, 15); }, A::Laedt},
        {"Buchungszeile geloescht", [](auto z) { z.removeAt(14); return z; }, A::Laedt},
        {"Buchungszeilen verbunden", [](auto z) { z[14] += z[15]; z.removeAt(15); return z; }, A::Teilweise, 14, {},
         true},
        {"Kontozeile verbunden", [](auto z) { z[10] += z[11]; z.removeAt(11); return z; }, A::Teilweise, 10, {13, 14}},
        {"Nullbytes in einer Kontozeile",
         [](auto z) { z[11].replace(40, 64, QByteArray(64, '\0')); return z; }, A::Teilweise, 11},
        {"Bit im Buchstaben einer Buchung", [](auto z) { z[15][0] = 'C'; return z; }, A::Teilweise, 15},
        {"Bit im Datum einer Buchung", [](auto z) { z[15] = kippe(z[15], "20230210", "20220210"); return z; },
         A::Teilweise, 15},
        {"Bit in einem Betrag", [](auto z) { z[14] = kippe(z[14], "\t+2432\t", "\t+2t32\t"); return z; },
         A::Teilweise, 14},
        {"Grunddatenzeile fehlt (G zu F)", [](auto z) { z[1][0] = 'F'; return z; }, A::Abgelehnt},
        {"falsches Jahr", [](auto z) { z[1] = kippe(z[1], "\t2023\t", "\t2022\t"); return z; }, A::Abgelehnt},
        {"riesiges Jahr", [](auto z) { z[1] = kippe(z[1], "\t2023\t", "\t2147483647\t"); return z; }, A::Abgelehnt},
        // The CRC of the closing line holds, its count does not: found after the last line.
        {"Anzahl der Pruefzeile", [](auto z) { z.last() = kippe(z.last(), "\tB=2\t", "\tB=3\t"); return z; },
         A::Laedt},
    };
}

TEST_F(Schaden, BeschaedigteVariantenWerdenAbgelehntUndNieUeberschrieben) {
    const QByteArray golden = lies(k_golden);
    const QByteArray sicherung = golden;
    for (const Variante& v : varianten()) {
        SCOPED_TRACE(v.name);
        const QByteArray bytes = zusammen(v.schaden(zeilen_von(golden)));
        schreibe(kvd(), bytes);
        schreibe(kvb(), sicherung);
        meldungen.dialoge.clear();
        meldungen.antworten = {Antwort::Abbruch}; // the backup is offered and not taken
        auto d = jahr();
        EXPECT_FALSE(d->laden());
        EXPECT_TRUE(d->laden_fehlgeschlagen);
        ASSERT_EQ(meldungen.dialoge.size(), 1);
        EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_datei_nicht_geladen().arg(kvd()));
        EXPECT_EQ(meldungen.dialoge[0].knopf_ok, DT::k_txt_sicherung_laden());
        EXPECT_TRUE(meldungen.dialoge[0].erklaerung.contains(kvb()));
        d->speicher_flag = true;
        EXPECT_THROW(d->speichern(), KAVELO_daten::Speicherfehler);
        EXPECT_TRUE(lies(kvd()) == bytes);
        EXPECT_TRUE(lies(kvb()) == sicherung);
    }
}

TEST_F(Schaden, AeltereDateienOhnePruefzeileMeldenNichtGeleseneZeilen) {
    const QByteArray golden = lies(k_golden);
    for (const Variante& v : varianten()) {
        SCOPED_TRACE(v.name);
        // The same fault in the older form: without the check lines.
        const QByteArray bytes = jahresdatei_bytes::ohne_pruefzeilen(zusammen(v.schaden(zeilen_von(golden))));
        schreibe(kvd(), bytes);
        schreibe(kvb(), golden);
        meldungen.dialoge.clear();
        // The message of a partial load, then the question before the save: declined.
        meldungen.antworten = {Antwort::Ok, Antwort::Abbruch};
        if (v.alt == Variante::Alt::Abgelehnt) meldungen.antworten = {Antwort::Abbruch};
        auto d = jahr();
        const bool geladen = d->laden();
        switch (v.alt) {
        case Variante::Alt::Laedt:
            EXPECT_TRUE(geladen);
            EXPECT_TRUE(d->nicht_gelesene_zeilen.empty());
            continue;
        case Variante::Alt::Abgelehnt:
            EXPECT_FALSE(geladen);
            EXPECT_TRUE(d->laden_fehlgeschlagen);
            ASSERT_EQ(meldungen.dialoge.size(), 1);
            EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_datei_nicht_geladen().arg(kvd()));
            break;
        case Variante::Alt::Teilweise:
            EXPECT_TRUE(geladen);
        {
            std::vector<qsizetype> zeilen{v.zeile_alt};
            zeilen.insert(zeilen.end(), v.verweise_alt.begin(), v.verweise_alt.end());
            EXPECT_EQ(d->nicht_gelesene_zeilen, zeilen);
            std::vector<qsizetype> behalten = v.verweise_alt;
            if (v.genommen_alt) behalten.insert(behalten.begin(), v.zeile_alt);
            EXPECT_EQ(d->datei_stand.behaltene_zeilen, behalten);
            ASSERT_EQ(meldungen.dialoge.size(), 1);
            // Without a check line the loader says what it saw and that the file is kept; the
            // bookings naming the damaged line's account are kept.
            EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_ohne_pruefzeile_auffaellig().arg(kvd()));
            EXPECT_TRUE(meldungen.dialoge[0].erklaerung.contains(
                kavelo_daten_intern::teilweise_gelesene_zeilen(zeilen, behalten)))
                << meldungen.dialoge[0].erklaerung.toStdString();
        }
            break;
        }
        d->speicher_flag = true;
        EXPECT_THROW(d->speichern(), KAVELO_daten::Speicherfehler);
        if (v.alt == Variante::Alt::Teilweise) {
            ASSERT_EQ(meldungen.dialoge.size(), 2);
            EXPECT_EQ(meldungen.dialoge[1].knopf_ok, DT::k_txt_speichern());
        }
        EXPECT_TRUE(lies(kvd()) == bytes);
        EXPECT_TRUE(lies(kvb()) == golden);
    }
}

// A booking whose account line stands behind it (a file written in another order) names a
// known account. One that names an account no line defines loads whole where no line was
// damaged (as the purge of a deleted account leaves it); beside a damaged item or account
// line, every booking and standing order naming a number no line defines is reported and kept,
// and the save the user allows writes them again with their numbers.
TEST_F(Schaden, BuchungMitUnbekanntemKontoWirdNurNebenEinerBeschaedigtenZeileGemeldet) {
    // Golden lines: 1 check, 2 G, 3-4 W, 5-8 H, 9-10 E, 11-12 K, 13 X, 14 A, 15-16 B, 17 sum.
    const QList<QByteArray> golden = zeilen_von(lies(k_golden));
    // The clock in the golden year, which is so the working year: its file carries the standing orders.
    Felder_dim::datumf->init(QStringLiteral("20230315"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    const auto laden = [&](const QList<QByteArray>& z) {
        schreibe(kvd(), jahresdatei_bytes::versiegelt(jahresdatei_bytes::ohne_pruefzeilen(zusammen(z))));
        meldungen.dialoge.clear();
        meldungen.antworten = {Antwort::Ok};
        auto d = jahr();
        EXPECT_TRUE(d->laden());
        return d;
    };
    QList<QByteArray> spaet = golden;
    spaet.move(10, 15);
    spaet.move(10, 15);
    auto d = laden(spaet);
    EXPECT_TRUE(d->nicht_gelesene_zeilen.empty());
    EXPECT_EQ(d->index_feld.size(), 2u);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());

    // A standing order on the giro account (1) before the bookings, which name it too.
    QList<QByteArray> mit_auftrag = golden;
    mit_auftrag.insert(14, "D" + golden[14].mid(1));
    struct Fall {
        const char* name;
        std::function<void(QList<QByteArray>&)> schaden;
        std::vector<qsizetype> nicht_gelesen, behalten; // lines as sealed
    };
    const Fall faelle[] = {
        {"Kontozeilen entfernt", [](auto& z) { z.removeAt(11), z.removeAt(10); }, {}, {}},
        {"Postenzeile entfernt", [](auto& z) { z.removeAt(7); }, {}, {}},
        {"Kontozeile halbiert", [](auto& z) { z[10] = z[10].first(z[10].size() / 2); }, {11, 15, 16, 17}, {15, 16, 17}},
        {"Postenzeile halbiert", [](auto& z) { z[7] = z[7].first(z[7].size() / 2); }, {8, 15, 16, 17}, {15, 16, 17}},
        {"Buchstabe der Kontozeile", [](auto& z) { z[10][0] = 'L'; }, {11, 15, 16, 17}, {15, 16, 17}},
        {"Kontozeile mit der naechsten verbunden", [](auto& z) { z[9] += z[10]; z.removeAt(10); },
         {10, 14, 15, 16}, {14, 15, 16}},
        // A damaged currency line is no item or account line: the bookings load whole.
        {"Kontozeilen entfernt, Waehrungszeile halbiert",
         [](auto& z) { z.removeAt(11), z.removeAt(10); z[3] = z[3].first(z[3].size() / 2); }, {4}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QList<QByteArray> z = mit_auftrag;
        f.schaden(z);
        auto e = laden(z);
        EXPECT_EQ(e->index_feld.size(), 2u);
        ASSERT_EQ(e->dauerauftraegen.size(), 1u);
        EXPECT_EQ(e->nicht_gelesene_zeilen, f.nicht_gelesen);
        EXPECT_EQ(e->datei_stand.behaltene_zeilen, f.behalten);
        ASSERT_EQ(meldungen.dialoge.size(), f.nicht_gelesen.empty() ? 0 : 1);
        if (f.nicht_gelesen.empty()) continue;
        // Counted apart: the lines a save drops, those it writes again.
        EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_teilweise_geladen()
                                                 .arg(kvd())
                                                 .arg(f.nicht_gelesen.size() - f.behalten.size())
                                                 .arg(f.behalten.size())
                                                 .arg(0));
        // The save writes the kept bookings and the order with their numbers; the file it
        // writes loads whole.
        meldungen.dialoge.clear();
        meldungen.antworten = {Antwort::Ok};
        e->speicher_flag = true;
        e->speichern();
        ASSERT_EQ(meldungen.dialoge.size(), 1);
        const QList<QByteArray> gespeichert = zeilen_von(lies(kvd()));
        for (const QByteArray& b : {golden[14], golden[15]})
            EXPECT_TRUE(gespeichert.contains(b)) << b.toStdString();
        EXPECT_TRUE(std::any_of(gespeichert.begin(), gespeichert.end(), [&](const QByteArray& zeile) {
            return zeile.startsWith("D\t") && zeile.split('\t').mid(3, 4) == golden[14].split('\t').mid(3, 4);
        }));
        meldungen.dialoge.clear();
        auto wieder = jahr();
        ASSERT_TRUE(wieder->laden());
        EXPECT_TRUE(wieder->nicht_gelesene_zeilen.empty());
        EXPECT_TRUE(meldungen.dialoge.isEmpty());
        EXPECT_EQ(wieder->index_feld.size(), 2u);
    }
}

// Of a year loaded in part, the lines a save drops and those it writes again, as the load's
// message and the save question name them. Booking and standing-order lines run together (their
// CR lost) are each taken where they stand whole, a cut-off one left out; a kept standing order is
// dropped by the save of a year whose file carries no standing orders (not the working year).
TEST_F(Schaden, DerSpeicherFrageNachEntfallenDieZeilenDieDasSpeichernAuslaesst) {
    // Golden lines: 1 check, 2 G, 3-4 W, 5-8 H, 9-10 E, 11-12 K, 13 X, 14 A, 15-16 B, 17 sum;
    // with a standing order on the giro account as line 15, the bookings at 16-17.
    const QList<QByteArray> golden = zeilen_von(lies(k_golden));
    QList<QByteArray> mit_auftrag = golden;
    mit_auftrag.insert(14, "D" + golden[14].mid(1));
    const auto zeilen_mit = [](const QList<QByteArray>& z, const char* art) {
        return std::count_if(z.begin(), z.end(), [art](const QByteArray& zeile) { return zeile.startsWith(art); });
    };
    struct Fall {
        const char* name;
        std::function<void(QList<QByteArray>&)> schaden;
        bool arbeitsjahr; // the clock in the file's year: its file carries the standing orders
        std::vector<qsizetype> nicht_gelesen, behalten; // behalten: as the texts name them
        qsizetype buchungen, auftraege;                 // taken at the load
        qsizetype gespeicherte_auftraege;
        std::vector<qsizetype> teilweise = {};          // of behalten: only the bookings written
        std::vector<qsizetype> abgeschnitten = {};      // of behalten: a cut-off record left out
        qsizetype erste_buchung = -1;                   // of the golden bookings written; -1: the last ones
    };
    const auto verbinde = [](QList<QByteArray>& z, qsizetype i, qsizetype n) {
        for (qsizetype k = 1; k < n; ++k)
            z[i] += z.takeAt(i + 1);
    };
    const Fall faelle[] = {
        {"Buchungen verbunden", [&](auto& z) { verbinde(z, 15, 2); }, true, {16}, {16}, 2, 1, 1},
        {"Dauerauftrag und Buchungen verbunden", [&](auto& z) { verbinde(z, 14, 3); }, true, {15}, {15}, 2, 1, 1},
        // The first booking is whole and taken, the cut second not: written in part.
        {"Buchungen verbunden, die zweite halbiert",
         [&](auto& z) { z[16] = z[16].first(z[16].size() / 2); verbinde(z, 15, 2); }, true, {16}, {16}, 1, 1, 1, {},
         {16}, 14},
        {"Buchung mit einem Rest verbunden", [](auto& z) { z[15] += "\x01K\t"; }, true, {16}, {}, 1, 1, 1},
        // A whole booking run on into a record start cut before its date's TAB: the booking is
        // taken, only the cut piece left out.
        {"Buchung mit einem angefangenen Satz ohne TAB", [](auto& z) { z[15] += "B\t20230210"; }, true, {16}, {16}, 2, 1,
         1, {}, {16}},
        {"Buchung mit einem angefangenen Satz ohne Datum", [](auto& z) { z[15] += "B\t2023"; }, true, {16}, {16}, 2, 1,
         1, {}, {16}},
        {"Dauerauftrag ohne Endemarke", [](auto& z) { z[14].chop(1); }, true, {15}, {15}, 2, 1, 1},
        {"Dauerauftrag ohne Endemarke, kein Arbeitsjahr", [](auto& z) { z[14].chop(1); }, false, {15}, {}, 2, 1, 0},
        {"Kontozeile halbiert, kein Arbeitsjahr", [](auto& z) { z[10] = z[10].first(z[10].size() / 2); }, false,
         {11, 15, 16, 17}, {16, 17}, 2, 1, 0},
        // The booking is written, the order not: the line is named as written in part.
        {"Dauerauftrag und Buchung verbunden, kein Arbeitsjahr", [&](auto& z) { verbinde(z, 14, 2); }, false, {15},
         {15}, 2, 1, 0, {15}},
        // A standing order cut behind a field (with or without its TAB) run on into a booking
        // cut short, or the file's end in it: a line of neither kind whole, the booking left out.
        {"Dauerauftrag abgeschnitten, mit dem Anfang einer Buchung verbunden",
         [&](auto& z) { z[14] = z[14].split('\t').mid(0, 12).join('\t') + z[15].first(30); z.removeAt(15); }, true,
         {15}, {}, 1, 0, 0},
        {"Dauerauftrag abgeschnitten, mit einer Buchung verbunden, die das Dateiende abschneidet",
         [&](auto& z) { z[14] = z[14].split('\t').mid(0, 26).join('\t') + '\t' + z[15].first(39); z.resize(15); },
         true, {15}, {}, 0, 0, 0},
        // A booking line whose letter was damaged: of no known kind, not read.
        {"Buchungszeile mit unbekannter Art", [](auto& z) { z[15][0] = 'Q'; }, true, {16}, {}, 1, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Felder_dim::datumf->init(f.arbeitsjahr ? QStringLiteral("20230315") : QStringLiteral("20240315"));
        Felder_dim::aktuelles_jahr = f.arbeitsjahr ? QStringLiteral("2023") : QStringLiteral("2024");
        QList<QByteArray> z = mit_auftrag;
        f.schaden(z);
        schreibe(kvd(), jahresdatei_bytes::versiegelt(jahresdatei_bytes::ohne_pruefzeilen(zusammen(z))));
        meldungen.dialoge.clear();
        meldungen.antworten = {Antwort::Ok};
        auto d = jahr();
        ASSERT_TRUE(d->laden());
        EXPECT_EQ(d->nicht_gelesene_zeilen, f.nicht_gelesen);
        EXPECT_EQ(static_cast<qsizetype>(d->index_feld.size()), f.buchungen);
        EXPECT_EQ(static_cast<qsizetype>(d->dauerauftraegen.size()), f.auftraege);
        const QString zeilen_text =
            kavelo_daten_intern::teilweise_gelesene_zeilen(f.nicht_gelesen, f.behalten, f.teilweise, f.abgeschnitten);
        ASSERT_EQ(meldungen.dialoge.size(), 1);
        EXPECT_EQ(meldungen.dialoge[0].erklaerung, zeilen_text + QLatin1Char(' ') + DT::k_txt_teilweise_erklaerung());
        // Each line counted once, as the save writes it: dropped, again whole, or in part.
        const qsizetype in_teilen = static_cast<qsizetype>(f.teilweise.size() + f.abgeschnitten.size());
        const qsizetype ganz = static_cast<qsizetype>(f.behalten.size()) - in_teilen;
        EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_teilweise_geladen()
                                                 .arg(kvd())
                                                 .arg(static_cast<qsizetype>(f.nicht_gelesen.size() - f.behalten.size()))
                                                 .arg(ganz)
                                                 .arg(in_teilen));

        meldungen.dialoge.clear();
        meldungen.antworten = {Antwort::Ok};
        d->speicher_flag = true;
        d->speichern();
        ASSERT_EQ(meldungen.dialoge.size(), 1);
        // No backup stands beside the year: the question names none, but the copy of the file
        // as it stood that the save keeps. A booking left out takes its amounts out of the sums
        // the save writes.
        ASSERT_FALSE(QFileInfo::exists(kvb()));
        const bool ohne_buchung = f.buchungen < 2 || !f.abgeschnitten.empty();
        const QString kopie = kvd() + QStringLiteral(".teilweise-geladen");
        EXPECT_EQ(meldungen.dialoge[0].erklaerung,
                  zeilen_text + (ohne_buchung ? QLatin1Char(' ') + DT::k_txt_teilweise_summen_neu() : QString()) +
                      QLatin1Char(' ') + DT::k_txt_teilweise_kopie_bleibt().arg(kopie));
        EXPECT_TRUE(lies(kopie) == jahresdatei_bytes::versiegelt(jahresdatei_bytes::ohne_pruefzeilen(zusammen(z))));
        QFile::remove(kopie);
        if (ohne_buchung) {
            EXPECT_EQ(summen_probe::abweichende_summen(*d), QStringList());
        }
        const QList<QByteArray> gespeichert = zeilen_von(lies(kvd()));
        // Each booking taken comes back as it stood, a line of its own.
        QList<QByteArray> buchungen;
        for (const QByteArray& zeile : gespeichert)
            if (zeile.startsWith("B\t")) buchungen << zeile;
        EXPECT_TRUE(buchungen == golden.mid(f.erste_buchung >= 0 ? f.erste_buchung : 16 - f.buchungen, f.buchungen));
        EXPECT_EQ(zeilen_mit(gespeichert, "D\t"), f.gespeicherte_auftraege);
        meldungen.dialoge.clear();
        auto wieder = jahr();
        ASSERT_TRUE(wieder->laden());
        EXPECT_TRUE(wieder->nicht_gelesene_zeilen.empty());
        EXPECT_TRUE(meldungen.dialoge.isEmpty());
    }

    // The working year at its load, written as the previous year a change of year makes of it:
    // the kept order is named as kept at the load, as dropped at the save that drops it.
    Felder_dim::datumf->init(QStringLiteral("20230315"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    QList<QByteArray> z = mit_auftrag;
    z[14].chop(1);
    schreibe(kvd(), jahresdatei_bytes::versiegelt(zusammen(z)));
    meldungen.dialoge.clear();
    meldungen.antworten = {Antwort::Ok, Antwort::Ok};
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    d->als_vorjahr = true;
    d->speicher_flag = true;
    d->speichern();
    ASSERT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_TRUE(meldungen.dialoge[0].erklaerung.startsWith(kavelo_daten_intern::teilweise_gelesene_zeilen({15}, {15})));
    EXPECT_TRUE(meldungen.dialoge[1].erklaerung.startsWith(kavelo_daten_intern::teilweise_gelesene_zeilen({15}, {})));
    EXPECT_EQ(zeilen_mit(zeilen_von(lies(kvd())), "D\t"), 0);
}

// A booking or standing-order line cut off behind one of its fields (with or without that
// field's TAB, or behind its end mark) and run on into the next record, its CR lost; in the
// checked and in the older form. The load names the line; "Speichern" writes every record of the
// file as it stood or not at all: both records of the line where it was named as kept, neither
// where it was named as not read, never one with a field of the other. The file written loads
// whole.
TEST_F(Schaden, EineAbgeschnitteneUndMitDerNaechstenVerbundeneZeileNimmtKeinFeldEinerAnderen) {
    // The working year, whose file carries the standing orders.
    Felder_dim::datumf->init(QStringLiteral("20230315"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    // Golden lines: 1 check, 2 G, 3-4 W, 5-8 H, 9-10 E, 11-12 K, 13 X, 14 A, 15-16 B, 17 sum; two
    // standing orders made of the bookings go in front of them, as the program writes them.
    QList<QByteArray> golden = zeilen_von(lies(k_golden));
    golden.insert(14, "D" + golden[15].mid(1));
    golden.insert(14, "D" + golden[14 + 1].mid(1));
    schreibe(kvd(), jahresdatei_bytes::versiegelt(zusammen(golden)));
    meldungen.antworten = {};
    {
        auto d = jahr();
        ASSERT_TRUE(d->laden());
        ASSERT_TRUE(d->nicht_gelesene_zeilen.empty());
        d->speicher_flag = true;
        d->speichern();
    }
    const QList<QByteArray> eigene = zeilen_von(lies(kvd()));
    const auto saetze_von = [](const QList<QByteArray>& z) {
        QList<QByteArray> s;
        for (const QByteArray& zeile : z)
            if (zeile.startsWith("B\t") || zeile.startsWith("D\t")) s << zeile;
        return s;
    };
    const QList<QByteArray> saetze = saetze_von(eigene);
    ASSERT_EQ(saetze.size(), 4);
    const qsizetype erster_satz = eigene.indexOf(saetze[0]);
    ASSERT_TRUE(saetze[0].startsWith("D\t") && saetze[1].startsWith("D\t") && saetze[2].startsWith("B\t"));
    // The line's bytes up to behind its n-th field: with that field's TAB or without; n beyond
    // the last field keeps its end mark.
    const auto bis = [](const QByteArray& zeile, int n, bool mit_tab) {
        if (n > buchungssatz::k_anzahl) return zeile;
        qsizetype p = 1;
        for (int i = 0; i < n; ++i)
            p = zeile.indexOf('\t', p + 1);
        return zeile.first(mit_tab ? p + 1 : p);
    };
    for (const bool geprueft : {true, false}) {
        for (const qsizetype erste : {qsizetype{0}, qsizetype{2}}) {
            for (int n = 1; n <= buchungssatz::k_anzahl + 1; ++n) {
                for (const bool mit_tab : {true, false}) {
                    if (n > buchungssatz::k_anzahl && !mit_tab) continue;
                    SCOPED_TRACE(QStringLiteral("%1, %2, hinter Feld %3 %4")
                                     .arg(geprueft ? "geprueft" : "aeltere Form", erste == 0 ? "Dauerauftrag" : "Buchung")
                                     .arg(n)
                                     .arg(mit_tab ? "mit Tab" : "ohne Tab")
                                     .toStdString());
                    QList<QByteArray> z = eigene;
                    const qsizetype i = erster_satz + erste;
                    z[i] = bis(z[i], n, mit_tab) + z[i + 1];
                    z.removeAt(i + 1);
                    // Lines counted as loaded: the older form lacks the check line in front.
                    const qsizetype zeile = geprueft ? i + 1 : i;
                    const QByteArray bytes = zusammen(z);
                    schreibe(kvd(), geprueft ? jahresdatei_bytes::versiegelt(bytes) : jahresdatei_bytes::ohne_pruefzeilen(bytes));
                    QFile::remove(kvb());
                    meldungen.dialoge.clear();
                    meldungen.antworten = {};
                    auto d = jahr();
                    ASSERT_TRUE(d->laden());
                    ASSERT_EQ(d->nicht_gelesene_zeilen, std::vector<qsizetype>{zeile});
                    // The second record is whole: taken always. The cut one only where it lost
                    // no more than its end mark; never where its last field ran on into the next
                    // record.
                    EXPECT_EQ(d->datei_stand.behaltene_zeilen, std::vector<qsizetype>{zeile});
                    d->speicher_flag = true;
                    d->speichern();
                    ASSERT_EQ(meldungen.dialoge.size(), 2);
                    EXPECT_EQ(meldungen.dialoge[1].knopf_ok, DT::k_txt_speichern());
                    const QList<QByteArray> gespeichert = saetze_von(zeilen_von(lies(kvd())));
                    // The cut record is taken only where it kept every field with its TAB, in
                    // both forms: ended by the next record rather than its own mark, a shorter
                    // one may have lost fields.
                    const bool erster = mit_tab && n >= buchungssatz::k_anzahl;
                    EXPECT_EQ(gespeichert.contains(saetze[erste]), erster);
                    // Every record as it stood, none made of both lines.
                    QList<QByteArray> erwartet = saetze;
                    if (!erster) erwartet.removeAt(erste);
                    EXPECT_EQ(gespeichert, erwartet);
                    // Named as kept only where both are written again, else as written in part.
                    const std::vector<qsizetype> nur{zeile};
                    const QString zeilen_text = erster ? kavelo_daten_intern::teilweise_gelesene_zeilen(nur, nur)
                                                       : kavelo_daten_intern::teilweise_gelesene_zeilen(nur, nur, {}, nur);
                    EXPECT_TRUE(meldungen.dialoge[0].erklaerung.contains(zeilen_text))
                        << meldungen.dialoge[0].erklaerung.toStdString();
                    EXPECT_TRUE(meldungen.dialoge[1].erklaerung.startsWith(zeilen_text))
                        << meldungen.dialoge[1].erklaerung.toStdString();
                    meldungen.dialoge.clear();
                    auto wieder = jahr();
                    ASSERT_TRUE(wieder->laden());
                    EXPECT_TRUE(wieder->nicht_gelesene_zeilen.empty());
                    EXPECT_TRUE(meldungen.dialoge.isEmpty());
                }
            }
        }
    }
}

// An item, sub-item or account field of a booking that holds no number in the writer's form
// ("0", or digits without a leading 0, a minus allowed, within an int): the line is not read,
// in the checked and in the older form, and the save the user allows writes no number the
// file did not hold. Numbers in that form load and come back as they stood.
TEST_F(Schaden, PostenUndKontofelderOhneZahlInDerFormDesSchreibersSindNichtGelesen) {
    const QList<QByteArray> golden = zeilen_von(lies(k_golden));
    const QByteArray erste = golden[14];
    const char* const falsch[] = {"x2", "\xC0\xAF" "2", "", "0x2", "2.5", " 2", "2 ", "2x", "02", "-0", "--2",
                                  "99999999999999999999", "2147483648", "-2147483648"};
    const char* const richtig[] = {"0", "-2", "2147483647", "-2147483647"};
    namespace B = buchungssatz;
    // The year file with the second booking's field changed, in the checked or the older form,
    // and no backup; the changed line.
    const auto mit_feld = [&](bool geprueft, int feld, const char* wert) {
        QList<QByteArray> z = golden;
        QList<QByteArray> felder = z[15].split('\t');
        felder[feld] = wert;
        z[15] = felder.join('\t');
        schreibe(kvd(), geprueft ? jahresdatei_bytes::versiegelt(zusammen(z))
                                 : jahresdatei_bytes::ohne_pruefzeilen(zusammen(z)));
        QFile::remove(kvb());
        meldungen.dialoge.clear();
        return z[15];
    };
    for (const bool geprueft : {true, false}) {
        for (const int feld : {B::haushaltstyp, B::unter_typ, B::q_konto, B::z_konto}) {
            for (const char* wert : falsch) {
                SCOPED_TRACE(QStringLiteral("%1, Feld %2, \"%3\"")
                                 .arg(geprueft ? "geprueft" : "aeltere Form")
                                 .arg(feld)
                                 .arg(QString::fromLatin1(wert))
                                 .toStdString());
                mit_feld(geprueft, feld, wert);
                meldungen.antworten = {Antwort::Ok, Antwort::Ok};
                auto d = jahr();
                ASSERT_TRUE(d->laden());
                EXPECT_EQ(d->nicht_gelesene_zeilen, std::vector<qsizetype>{geprueft ? 16 : 15});
                EXPECT_TRUE(d->datei_stand.behaltene_zeilen.empty());
                EXPECT_EQ(d->index_feld.size(), 1u);
                ASSERT_EQ(meldungen.dialoge.size(), 1);
                d->speicher_flag = true;
                d->speichern();
                ASSERT_EQ(meldungen.dialoge.size(), 2);
                EXPECT_EQ(meldungen.dialoge[1].knopf_ok, DT::k_txt_speichern());
                QList<QByteArray> buchungen;
                for (const QByteArray& zeile : zeilen_von(lies(kvd())))
                    if (zeile.startsWith("B\t")) buchungen << zeile;
                ASSERT_EQ(buchungen.size(), 1);
                EXPECT_TRUE(buchungen[0] == erste);
            }
            for (const char* wert : richtig) {
                SCOPED_TRACE(QStringLiteral("%1, Feld %2, \"%3\" gilt")
                                 .arg(geprueft ? "geprueft" : "aeltere Form")
                                 .arg(feld)
                                 .arg(QString::fromLatin1(wert))
                                 .toStdString());
                const QByteArray zeile = mit_feld(geprueft, feld, wert);
                auto d = jahr();
                ASSERT_TRUE(d->laden());
                EXPECT_TRUE(d->nicht_gelesene_zeilen.empty());
                ASSERT_EQ(d->index_feld.size(), 2u);
                d->speicher_flag = true;
                d->speichern();
                EXPECT_TRUE(zeilen_von(lies(kvd())).contains(zeile));
            }
        }
    }
    // A standing order the same.
    for (const int feld : {B::haushaltstyp, B::unter_typ, B::q_konto, B::z_konto}) {
        SCOPED_TRACE(feld);
        QList<QByteArray> z = golden;
        QList<QByteArray> felder = ("D" + golden[14].mid(1)).split('\t');
        felder[feld] = "x1";
        z.insert(14, felder.join('\t'));
        schreibe(kvd(), jahresdatei_bytes::versiegelt(zusammen(z)));
        meldungen.antworten = {Antwort::Ok};
        auto d = jahr();
        ASSERT_TRUE(d->laden());
        EXPECT_EQ(d->nicht_gelesene_zeilen, std::vector<qsizetype>{15});
        EXPECT_TRUE(d->dauerauftraegen.empty());
    }
}

TEST_F(Schaden, TeilweiseGeladenesJahrWirdNurMitZustimmungGespeichert) {
    QList<QByteArray> z = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(lies(k_golden)));
    z[13] = kippe(z[13], "\t+2432\t", "\t+2t32\t");
    const QByteArray bytes = zusammen(z);
    schreibe(kvd(), bytes);
    schreibe(kvb(), "alte Sicherung");
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    // An amount not in the writer's form is no amount the file held: the booking is not taken.
    EXPECT_EQ(d->index_feld.size(), 1u);
    d->speicher_flag = true;
    meldungen.antworten = {Antwort::Ok};
    d->speichern();
    // Saved over the file with the user's yes; the damaged file never becomes the backup.
    EXPECT_TRUE(lies(kvd()).startsWith(jahresdatei_pruefung::kopfzeile()));
    EXPECT_EQ(lies(kvb()), QByteArray("alte Sicherung"));
    EXPECT_TRUE(d->nicht_gelesene_zeilen.empty());
    // From now on the file is the program's own: the next save rotates it without asking.
    const QByteArray eigene = lies(kvd());
    const qsizetype fragen = meldungen.dialoge.size();
    d->speicher_flag = true;
    d->speichern();
    EXPECT_EQ(meldungen.dialoge.size(), fragen);
    EXPECT_TRUE(lies(kvb()) == eigene);
}

// A booking line cut off and sealed again: the line is reported as not read; the booking is
// taken only where the fields a booking needs stand whole, and the save the user allows then
// writes no booking with an empty currency or an amount the file did not hold.
TEST_F(Schaden, HalbierteBuchungszeileWirdNurMitIhrenGanzenFeldernGenommen) {
    const QList<QByteArray> golden = zeilen_von(lies(k_golden));
    const QByteArray erste = golden[14], zweite = golden[15];
    // The bytes of the second booking up to its n-th TAB behind the letter, then rest bytes.
    const auto bis = [&](int n, qsizetype rest) {
        qsizetype p = 1;
        for (int i = 0; i <= n; ++i)
            p = zweite.indexOf('\t', p) + 1;
        return zweite.first(p + rest);
    };
    struct Fall {
        const char* name;
        QByteArray zeile;
        bool aeltere_version; // data version 102: the line may carry fewer fields
        bool genommen;
    };
    const std::vector<Fall> faelle = {
        {"in der Mitte (im Text)", zweite.first(zweite.size() / 2), false, false},
        {"im Datum", bis(0, 4), false, false},
        {"nach dem Text", bis(7, 0), false, false},
        {"im Betrag", bis(7, 3), false, false},
        {"in der Waehrung", bis(8, 2), false, false},
        {"nach der Waehrung", bis(9, 0), false, false},
        {"in den Autodaten", bis(27, 0), false, false},
        {"vor der Endemarke", zweite.chopped(1), false, true},
        {"aeltere Version: in der Waehrung", bis(8, 2), true, false},
        {"aeltere Version: vor der Richtung", bis(9, 0), true, false},
        {"aeltere Version: nach der Richtung", bis(10, 1), true, true},
        {"aeltere Version: vor der Endemarke", zweite.chopped(1), true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QList<QByteArray> z = golden;
        z[15] = f.zeile;
        if (f.aeltere_version) z[1] = kippe(z[1], "\tEUR\t103\tMAC\t", "\tEUR\t102\tMAC\t");
        schreibe(kvd(), jahresdatei_bytes::versiegelt(zusammen(z)));
        schreibe(kvb(), "alte Sicherung");
        meldungen.dialoge.clear();
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        auto d = jahr();
        ASSERT_TRUE(d->laden());
        EXPECT_EQ(d->nicht_gelesene_zeilen, std::vector<qsizetype>{16});
        ASSERT_GE(meldungen.dialoge.size(), 1);
        EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_teilweise_geladen().arg(kvd()).arg(f.genommen ? 0 : 1).arg(f.genommen ? 1 : 0).arg(0));
        ASSERT_EQ(d->index_feld.size(), f.genommen ? 2u : 1u);
        if (f.genommen) {
            EXPECT_EQ(d->index_feld[1]->waehrung[0], QStringLiteral("EUR"));
            EXPECT_EQ(d->index_feld[1]->vorzeichen, 1);
        }
        // The user's yes to the save over the partly read file.
        d->speicher_flag = true;
        d->speichern();
        const QList<QByteArray> gespeichert = zeilen_von(lies(kvd()));
        QList<QByteArray> buchungen;
        for (const QByteArray& zeile : gespeichert)
            if (zeile.startsWith("B\t")) buchungen << zeile;
        ASSERT_EQ(buchungen.size(), f.genommen ? 2 : 1);
        EXPECT_TRUE(buchungen[0] == erste);
        for (qsizetype i = 0; i < buchungen.size(); ++i) {
            const QList<QByteArray> felder = buchungen[i].split('\t');
            ASSERT_GT(felder.size(), 10);
            EXPECT_EQ(felder[8], i == 0 ? QByteArray("+2432") : QByteArray("+23700"));
            EXPECT_EQ(felder[9], QByteArray("EUR"));
        }
        // Whole, the line comes back as it was written; of an older version, with the fields
        // it held and the rest as the writer gives them.
        if (f.genommen && !f.aeltere_version) {
            EXPECT_TRUE(buchungen[1] == zweite);
        }
        if (f.genommen && f.aeltere_version) {
            EXPECT_TRUE(buchungen[1].startsWith(bis(10, 0)));
        }
    }
}

// The window places alone are written only over the file this set loaded cleanly or wrote,
// only when they differ from it, and never along with changes the quit question is about; a
// mark whose save writes the file's own data (a load marks the current year) is no such change.
TEST_F(Schaden, DieFensterlagenAlleinSchreibenNurUeberDieEigeneDatei) {
    // The clock in the year whose file carries the places.
    Felder_dim::datumf->init(QStringLiteral("20230315"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    const QByteArray golden = lies(k_golden);
    schreibe(kvd(), golden);
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    d->speicher_flag = true;
    d->speichern();
    const QByteArray eigene = lies(kvd());
    EXPECT_FALSE(d->fensterlagen_speichern());
    EXPECT_TRUE(lies(kvd()) == eigene);

    Felder_dim::fenster_grunddaten[0] = QStringLiteral("140;90;634;500");
    EXPECT_TRUE(d->fensterlagen_speichern());
    EXPECT_TRUE(lies(kvd()).contains("140;90;634;500"));
    EXPECT_TRUE(lies(kvb()) == eigene);
    const QByteArray mit_lage = lies(kvd());
    Felder_dim::fenster_grunddaten[0] = QStringLiteral("145;92;634;500");
    d->speicher_flag = true;
    EXPECT_FALSE(d->speichern_aendert_daten());
    EXPECT_TRUE(d->speichern_aendert_datei());
    EXPECT_TRUE(d->fensterlagen_speichern());
    EXPECT_FALSE(d->speicher_flag);
    EXPECT_TRUE(lies(kvd()).contains("145;92;634;500"));
    EXPECT_TRUE(lies(kvb()) == mit_lage);

    // An account renamed: the places wait for the save the user decides on.
    const QByteArray vor_der_aenderung = lies(kvd());
    Felder_dim::fenster_grunddaten[0] = QStringLiteral("150;95;634;500");
    d->b_typ_in(Konstanten_definitionen::k_konto, 1, 0, QStringLiteral("Umbenannt"));
    ASSERT_TRUE(d->speicher_flag);
    EXPECT_TRUE(d->speichern_aendert_daten());
    EXPECT_FALSE(d->fensterlagen_speichern());
    EXPECT_TRUE(d->speicher_flag);
    EXPECT_EQ(Felder_dim::fenster_grunddaten.value(0), QStringLiteral("150;95;634;500"));
    EXPECT_TRUE(lies(kvd()) == vor_der_aenderung);

    // A partly read file of the older form keeps its bytes.
    QList<QByteArray> z = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(golden));
    z[13] = kippe(z[13], "\t+2432\t", "\t+2t32\t");
    const QByteArray teilweise = zusammen(z);
    schreibe(kvd(), teilweise);
    auto t = jahr();
    ASSERT_TRUE(t->laden());
    ASSERT_FALSE(t->nicht_gelesene_zeilen.empty());
    t->speicher_flag = false;
    Felder_dim::fenster_grunddaten[0] = QStringLiteral("150;95;634;500");
    const qsizetype fragen = meldungen.dialoge.size();
    EXPECT_FALSE(t->fensterlagen_speichern());
    EXPECT_EQ(meldungen.dialoge.size(), fragen);
    EXPECT_TRUE(lies(kvd()) == teilweise);
}

TEST_F(Schaden, SicherungWirdAngebotenUndGeladen) {
    const QByteArray golden = lies(k_golden);
    schreibe(kvb(), golden);
    struct Fall {
        const char* name;
        std::function<void()> anlegen;
    };
    const Fall faelle[] = {
        {"Nullbytes", [&] { schreibe(kvd(), QByteArray(golden.size(), '\0')); }},
        {"Ordner", [&] { ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("KAVELO2023.kvd"))); }},
        {"abgeschnitten", [&] { schreibe(kvd(), golden.left(golden.size() / 2)); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(ordner.path()).rmdir(QStringLiteral("KAVELO2023.kvd"));
        QFile::remove(kvd());
        f.anlegen();
        meldungen.dialoge.clear();
        meldungen.antworten = {Antwort::Ok};
        auto d = jahr();
        ASSERT_TRUE(d->laden());
        ASSERT_EQ(meldungen.dialoge.size(), 1);
        EXPECT_EQ(meldungen.dialoge[0].knopf_ok, DT::k_txt_sicherung_laden());
        EXPECT_FALSE(d->laden_fehlgeschlagen);
        EXPECT_EQ(d->gueltiges_jahr, 2023);
        EXPECT_EQ(d->index_feld.size(), 2u);
        EXPECT_TRUE(d->speicher_flag); // the damaged file is to be replaced
        if (QFileInfo(kvd()).isFile()) {
            d->speichern();
            // The damaged file is replaced without a question and never becomes the backup.
            EXPECT_EQ(meldungen.dialoge.size(), 1);
            EXPECT_TRUE(lies(kvd()) == golden);
            EXPECT_TRUE(lies(kvb()) == golden);
        }
    }

    // Declined: a failed load, and speichern refuses it whichever road calls it.
    QDir(ordner.path()).rmdir(QStringLiteral("KAVELO2023.kvd"));
    schreibe(kvd(), QByteArray(100, '\0'));
    meldungen.antworten = {Antwort::Abbruch};
    auto d = jahr();
    EXPECT_FALSE(d->laden());
    EXPECT_TRUE(d->laden_fehlgeschlagen);
    d->speicher_flag = true;
    EXPECT_THROW(d->speichern(), KAVELO_daten::Speicherfehler);
    EXPECT_EQ(lies(kvd()), QByteArray(100, '\0'));
    EXPECT_TRUE(lies(kvb()) == golden);
}

TEST_F(Schaden, VonAussenGeaenderteDateiWirdNurNachFrageUeberschrieben) {
    ASSERT_TRUE(QFile::copy(k_golden, kvd()));
    schreibe(kvb(), "alte Sicherung");
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    // A second writer changes the file while the program runs.
    const QByteArray fremd = jahresdatei_bytes::versiegelt(
        lies(kvd()).replace("Muster AG", "Fremde AG"));
    schreibe(kvd(), fremd);

    meldungen.antworten = {Antwort::Abbruch};
    d->speicher_flag = true;
    EXPECT_THROW(d->speichern(), KAVELO_daten::Speicherfehler);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_aussen_geaendert_frage().arg(kvd()));
    EXPECT_TRUE(d->speicher_flag);
    EXPECT_TRUE(lies(kvd()) == fremd);

    meldungen.antworten = {Antwort::Ok};
    d->speichern();
    EXPECT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_TRUE(lies(kvd()) == lies(k_golden));
    EXPECT_EQ(lies(kvb()), QByteArray("alte Sicherung"));

    // A file that appeared where this set loaded none is not replaced silently either.
    auto neu = jahr();
    neu->gueltiges_jahr = 2023;
    neu->speicher_flag = true;
    meldungen.antworten = {Antwort::Abbruch};
    EXPECT_THROW(neu->speichern(), KAVELO_daten::Speicherfehler);
    EXPECT_TRUE(lies(kvd()) == lies(k_golden));
}

TEST_F(Schaden, AenderungGleicherGroesseMitZurueckgesetzterZeitBringtDieFrage) {
    ASSERT_TRUE(QFile::copy(k_golden, kvd()));
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    const QDateTime zeit = QFileInfo(kvd()).lastModified();
    // A sync tool writes the same number of bytes and puts the old time back.
    const QByteArray fremd = jahresdatei_bytes::versiegelt(lies(kvd()).replace("Muster AG", "Fremde AG"));
    ASSERT_EQ(fremd.size(), lies(k_golden).size());
    schreibe(kvd(), fremd);
    {
        QFile f(kvd());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(kvd()).lastModified(), zeit);
    meldungen.antworten = {Antwort::Abbruch};
    d->speicher_flag = true;
    EXPECT_THROW(d->speichern(), KAVELO_daten::Speicherfehler);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_aussen_geaendert_frage().arg(kvd()));
    EXPECT_TRUE(lies(kvd()) == fremd);
}

TEST_F(Schaden, FehlgeschlageneSyncIstEinFehlgeschlagenesSpeichern) {
    ASSERT_TRUE(QFile::copy(k_golden, kvd()));
    schreibe(kvb(), "alte Sicherung");
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    d->speicher_flag = true;
    dateizugriff::eingriffe().datei_sync = [](int) { errno = EIO; return -1; };
    try {
        d->speichern();
        ADD_FAILURE() << "saved despite EIO";
    } catch (const KAVELO_daten::Speicherfehler& f) {
        EXPECT_TRUE(QString::fromStdString(f.what()).startsWith(QStringLiteral("Ein- und Ausgabefehler")));
    }
    EXPECT_TRUE(d->speicher_flag);
    EXPECT_TRUE(lies(kvd()) == lies(k_golden));
    EXPECT_EQ(lies(kvb()), QByteArray("alte Sicherung"));
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("KAVELO2023.kvb"), QStringLiteral("KAVELO2023.kvd")}));
    dateizugriff::zuruecksetzen();
    d->speichern();
    EXPECT_FALSE(d->speicher_flag);
    EXPECT_TRUE(lies(kvb()) == lies(k_golden));
}

// The files a user keeps beside the year: copies of every name form, a year of the same name
// with another ending, another year's copy of the program's own form.
const QStringList k_eigene_kopien{QStringLiteral("KAVELO2023.kvd.backup"), QStringLiteral("KAVELO2023.kvd.201912"),
                                  QStringLiteral("KAVELO2023.kvd.kopie1"), QStringLiteral("KAVELO2023.kvd.aB3xY9"),
                                  QStringLiteral("KAVELO2023.kvb.sicher"), QStringLiteral("KAVELO2023.kvb.Qw12eR"),
                                  QStringLiteral("KAVELO2023.kvd.vor-umstellung.backup"),
                                  QStringLiteral("KAVELO2023.kvd.kurz"), QStringLiteral("notiz.kvd.kavelo-neu")};

TEST_F(Schaden, ResteAbgebrochenerSpeichervorgaengeVerschwindenUnterDerSperre) {
    ASSERT_TRUE(QFile::copy(k_golden, kvd()));
    const QStringList reste{QStringLiteral("KAVELO2023.kvd.kavelo-neu"), QStringLiteral("KAVELO2023.kvb.kavelo-alt"),
                            QStringLiteral("KAVELO2023.kvb.vor-umstellung.kavelo-neu")};
    // A valid year, newer than the backup: of the user's, never made the backup.
    const QByteArray fremdes_jahr = jahresdatei_bytes::versiegelt(lies(k_golden).replace("Muster AG", "Fremde AG"));
    schreibe(kvb(), "Sicherung");
    for (const QString& n : reste)
        schreibe(ordner.filePath(n), "Kopie");
    for (const QString& n : k_eigene_kopien)
        schreibe(ordner.filePath(n), fremdes_jahr);
    // Without the data folder's lock nothing is removed.
    ASSERT_TRUE(jahr()->laden());
    for (const QString& n : reste)
        EXPECT_TRUE(QFile::exists(ordner.filePath(n))) << qPrintable(n);
    {
        Programm_sperre sperre;
        ASSERT_EQ(sperre.nehmen(ordner.path()), Programm_sperre::Ergebnis::Genommen);
        ASSERT_TRUE(jahr()->laden());
        for (const QString& n : reste)
            EXPECT_FALSE(QFile::exists(ordner.filePath(n))) << qPrintable(n);
        for (const QString& n : k_eigene_kopien)
            EXPECT_TRUE(lies(ordner.filePath(n)) == fremdes_jahr) << qPrintable(n);
        EXPECT_EQ(lies(kvb()), QByteArray("Sicherung"));
    }
    EXPECT_FALSE(Programm_sperre::haelt(ordner.path()));
}

// A save killed at each call of its safe write, before and after the call: the next load
// under the folder's lock finds the file whole, old or new, the backup the version before it,
// none of the save's own copies, and every file of the user's as it was. Also for a file of
// the older form, whose first save keeps it as the copy before the conversion, and for a year
// file that is a link into a sync folder, whose new bytes lie beside the link's target.
TEST_F(Schaden, EinAbbruchAnJederStelleDesSpeichernsHinterlaesstNurWasDerNaechsteStartAufraeumt) {
    const QByteArray aeltere = jahresdatei_bytes::versiegelt(lies(k_golden).replace("Muster AG", "Alte AG"));
    const QByteArray fremdes_jahr = jahresdatei_bytes::versiegelt(lies(k_golden).replace("Muster AG", "Fremde AG"));
    const QString vor_umstellung = kvd() + QStringLiteral(".vor-umstellung");
    const auto alter = [](const QString& p, int sekunden) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(-sekunden), QFileDevice::FileModificationTime);
    };
    QTemporaryDir sync;
    ASSERT_TRUE(sync.isValid());
    const QString ziel = sync.filePath(QFileInfo(kvd()).fileName());
    const auto im_sync = [&sync] { return QDir(sync.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
    for (const auto& [aelter, verknuepft] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        const QByteArray alt = aelter ? jahresdatei_bytes::ohne_pruefzeilen(lies(k_golden)) : lies(k_golden);
        // The copies of the save's own: the new bytes, and the old file's second name beside
        // the backup or beside the copy before the conversion.
        const QString zweiter = QFileInfo(aelter ? vor_umstellung : kvb()).fileName() + QStringLiteral(".kavelo-alt");
        QStringList eigene{QStringLiteral("KAVELO2023.kvb"), QStringLiteral("KAVELO2023.kvd"), zweiter};
        if (aelter) eigene << QFileInfo(vor_umstellung).fileName();
        QStringList eigene_im_sync{QFileInfo(ziel).fileName()};
        (verknuepft ? eigene_im_sync : eigene) << QStringLiteral("KAVELO2023.kvd.kavelo-neu");
        int punkte = 0;
        for (int stelle = 1;; ++stelle) {
            bool fertig = false;
            for (const bool danach : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1%2, Aufruf %3 %4")
                                 .arg(aelter ? "aelter" : "geprueft", verknuepft ? ", verknuepft" : "")
                                 .arg(stelle)
                                 .arg(danach ? "danach" : "davor")
                                 .toStdString());
                for (const QString& n : dateien()) QFile::remove(ordner.filePath(n));
                for (const QString& n : im_sync()) QFile::remove(sync.filePath(n));
                if (verknuepft) {
                    ASSERT_TRUE(QFile::link(ziel, kvd()));
                    for (const QString& n : k_eigene_kopien) schreibe(sync.filePath(n), fremdes_jahr);
                }
                schreibe(kvd(), alt);
                schreibe(kvb(), aeltere);
                alter(kvb(), 3600);
                alter(kvd(), 1800);
                for (const QString& n : k_eigene_kopien) schreibe(ordner.filePath(n), fremdes_jahr);

                const pid_t kind = ::fork();
                ASSERT_GE(kind, 0);
                if (kind == 0) {
                    // The kill: the process ends at the chosen call, before or after it.
                    int aufrufe = 0;
                    const auto an = [&](auto& eingriff) {
                        eingriff = [&aufrufe, stelle, danach, echt = eingriff](auto... a) {
                            if (++aufrufe == stelle && !danach) ::_exit(3);
                            const auto r = echt(a...);
                            if (aufrufe == stelle) ::_exit(3);
                            return r;
                        };
                    };
                    auto& e = dateizugriff::eingriffe();
                    an(e.schreiben);
                    an(e.datei_sync);
                    an(e.ordner_sync);
                    an(e.verknuepfen);
                    an(e.umbenennen);
                    auto d = jahr();
                    if (!d->laden()) ::_exit(1);
                    d->haushaltn[2]->namen[0] += QStringLiteral(" neu");
                    d->speicher_flag = true;
                    try {
                        d->speichern();
                    } catch (...) {
                        ::_exit(1);
                    }
                    ::_exit(0);
                }
                int status = 0;
                ASSERT_EQ(::waitpid(kind, &status, 0), kind);
                ASSERT_TRUE(WIFEXITED(status));
                if (WEXITSTATUS(status) == 0) {
                    fertig = true;
                    break;
                }
                ASSERT_EQ(WEXITSTATUS(status), 3);
                ++punkte;
                for (const QString& n : dateien())
                    EXPECT_TRUE(eigene.contains(n) || k_eigene_kopien.contains(n)) << qPrintable(n);
                for (const QString& n : im_sync())
                    EXPECT_TRUE(eigene_im_sync.contains(n) || k_eigene_kopien.contains(n)) << qPrintable(n);

                Programm_sperre sperre;
                ASSERT_EQ(sperre.nehmen(ordner.path()), Programm_sperre::Ergebnis::Genommen);
                ASSERT_TRUE(jahr()->laden());
                const bool neu = lies(kvd()).contains(" neu");
                EXPECT_TRUE(neu || lies(kvd()) == alt);
                QStringList erwartet = k_eigene_kopien;
                erwartet << QStringLiteral("KAVELO2023.kvb") << QStringLiteral("KAVELO2023.kvd")
                         << QStringLiteral("kavelo.lock");
                if (aelter) {
                    // The backup stays; the old file is kept beside it once the new one stands.
                    EXPECT_TRUE(lies(kvb()) == aeltere);
                    EXPECT_TRUE(lies(vor_umstellung) == (neu ? alt : QByteArray("<fehlt>")));
                    if (neu) erwartet << QFileInfo(vor_umstellung).fileName();
                } else {
                    EXPECT_TRUE(lies(kvb()) == (neu ? alt : aeltere));
                }
                erwartet.sort();
                EXPECT_EQ(dateien(), erwartet);
                for (const QString& n : k_eigene_kopien)
                    EXPECT_TRUE(lies(ordner.filePath(n)) == fremdes_jahr) << qPrintable(n);
                if (!verknuepft) continue;
                EXPECT_TRUE(QFileInfo(kvd()).isSymLink());
                QStringList im_sync_erwartet = k_eigene_kopien;
                im_sync_erwartet << QFileInfo(ziel).fileName();
                im_sync_erwartet.sort();
                EXPECT_EQ(im_sync(), im_sync_erwartet);
                for (const QString& n : k_eigene_kopien)
                    EXPECT_TRUE(lies(sync.filePath(n)) == fremdes_jahr) << qPrintable(n);
            }
            if (fertig) break;
        }
        // Every call of the save: write, sync, link, two renames, folder sync.
        EXPECT_GE(punkte, 12) << (aelter ? "aelter" : "geprueft") << (verknuepft ? ", verknuepft" : "");
    }
}

// Only the folder's final sync fails: the year is written and said so, with the warning that
// its folder entry may not be durable yet; it is no failed save.
TEST_F(Schaden, FehlgeschlageneOrdnerSyncNachDemErsetzenMeldetDasGeschriebeneJahr) {
    ASSERT_TRUE(QFile::copy(k_golden, kvd()));
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    d->haushaltn[2]->namen[0] += QStringLiteral(" neu");
    d->speicher_flag = true;
    meldungen.dialoge.clear();
    dateizugriff::eingriffe().ordner_sync = [](int) { errno = EIO; return -1; };
    EXPECT_NO_THROW(d->speichern());
    dateizugriff::zuruecksetzen();
    EXPECT_FALSE(d->speicher_flag);
    EXPECT_TRUE(lies(kvd()).contains(" neu"));
    EXPECT_TRUE(lies(kvb()) == lies(k_golden));
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_jahr_gespeichert().arg(QStringLiteral("2023"), kvd()) +
                                             QLatin1Char(' ') + dateizugriff_texte::k_txt_ordner_nicht_dauerhaft());
}

TEST_F(Schaden, AbbruchZwischenDenUmbenennungenBehaeltDieNeuereFassungAlsSicherung) {
    ASSERT_TRUE(QFile::copy(k_golden, kvd()));
    schreibe(kvb(), "alte Sicherung");
    const auto alter = [](const QString& p, int sekunden) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(-sekunden), QFileDevice::FileModificationTime);
    };
    alter(kvb(), 3600);
    alter(kvd(), 1800);
    const QByteArray dazwischen = lies(kvd());
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    d->haushaltn[2]->namen[0] += QStringLiteral(" neu");
    d->speicher_flag = true;
    // The save stops after the new file stands in place, before the old one becomes the backup.
    dateizugriff::eingriffe().umbenennen = [](const char* alt, const char* neu) {
        if (QByteArray(neu).endsWith(".kvb")) {
            errno = EIO;
            return -1;
        }
        return ::rename(alt, neu);
    };
    // The year is saved; that its backup is missing, why, and where the previous file lies, is kept.
    EXPECT_NO_THROW(d->speichern());
    dateizugriff::zuruecksetzen();
    EXPECT_FALSE(d->speicher_flag);
    ASSERT_TRUE(d->sicherung_fehlt.has_value());
    EXPECT_EQ(d->sicherung_fehlt->sicherung, kvb());
    EXPECT_EQ(d->sicherung_fehlt->alte_fassung, kvb() + QStringLiteral(".kavelo-alt"));
    EXPECT_FALSE(d->sicherung_fehlt->grund.isEmpty());
    const QByteArray neu = lies(kvd());
    EXPECT_TRUE(neu.contains(" neu"));
    EXPECT_EQ(lies(kvb()), QByteArray("alte Sicherung"));

    // The next load under the folder's lock takes the version in between as the backup.
    Programm_sperre sperre;
    ASSERT_EQ(sperre.nehmen(ordner.path()), Programm_sperre::Ergebnis::Genommen);
    ASSERT_TRUE(jahr()->laden());
    EXPECT_TRUE(lies(kvd()) == neu);
    EXPECT_TRUE(lies(kvb()) == dazwischen);
    // The backup without check lines that the save was to replace stays beside it.
    EXPECT_EQ(lies(kvb() + QStringLiteral(".vor-umstellung")), QByteArray("alte Sicherung"));
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("KAVELO2023.kvb"), QStringLiteral("KAVELO2023.kvb.vor-umstellung"),
                                      QStringLiteral("KAVELO2023.kvd"), QStringLiteral("kavelo.lock")}));
}

TEST_F(Schaden, ResteVorDerErsetzungOderAelterAlsDieSicherungWerdenNichtZurSicherung) {
    const QString zweiter = kvb() + QStringLiteral(".kavelo-alt");
    for (const bool vor_der_ersetzung : {true, false}) {
        SCOPED_TRACE(vor_der_ersetzung ? "vor der Ersetzung" : "aelter als die Sicherung");
        for (const QString& n : dateien()) QFile::remove(ordner.filePath(n));
        ASSERT_TRUE(QFile::copy(k_golden, kvd()));
        schreibe(kvb(), "Sicherung");
        if (vor_der_ersetzung) {
            // A kill before the replacement: the second name is the data file itself.
            ASSERT_EQ(::link(QFile::encodeName(kvd()).constData(), QFile::encodeName(zweiter).constData()), 0);
        } else {
            // A checked copy that is older than the backup.
            schreibe(zweiter, jahresdatei_bytes::versiegelt(lies(k_golden).replace("Muster AG", "Fremde AG")));
            QFile f(zweiter);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }
        Programm_sperre sperre;
        ASSERT_EQ(sperre.nehmen(ordner.path()), Programm_sperre::Ergebnis::Genommen);
        ASSERT_TRUE(jahr()->laden());
        EXPECT_EQ(lies(kvb()), QByteArray("Sicherung"));
        EXPECT_EQ(dateien(), (QStringList{QStringLiteral("KAVELO2023.kvb"), QStringLiteral("KAVELO2023.kvd"),
                                          QStringLiteral("kavelo.lock")}));
    }
}

// The previous version on its way to the backup stays when it cannot take the backup's place:
// a folder stands there.
TEST_F(Schaden, DieVorigeFassungBleibtWennAnDerStelleDerSicherungEinOrdnerSteht) {
    ASSERT_TRUE(QFile::copy(k_golden, kvd()));
    ASSERT_TRUE(QDir().mkpath(kvb()));
    const QString zweiter = kvb() + QStringLiteral(".kavelo-alt");
    const QByteArray vorige = jahresdatei_bytes::versiegelt(lies(k_golden).replace("Muster AG", "Fremde AG"));
    schreibe(zweiter, vorige);
    Programm_sperre sperre;
    ASSERT_EQ(sperre.nehmen(ordner.path()), Programm_sperre::Ergebnis::Genommen);
    ASSERT_TRUE(jahr()->laden());
    EXPECT_TRUE(lies(zweiter) == vorige);
    EXPECT_TRUE(QFileInfo(kvb()).isDir());
}

TEST_F(Schaden, AeltereDateiWirdBeimErstenSpeichernUnveraendertAufbewahrt) {
    const QByteArray golden = lies(k_golden);
    // The older form with a booking line doubled: it loads, and the loader says what it sees.
    QList<QByteArray> z = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(golden));
    z.insert(14, z[13]);
    const QByteArray alt = zusammen(z);
    schreibe(kvd(), alt);
    schreibe(kvb(), golden);
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_ohne_pruefzeile_auffaellig().arg(kvd()));
    EXPECT_TRUE(meldungen.dialoge[0].erklaerung.contains(DT::k_txt_doppelte_zeilen().arg(15)));
    EXPECT_TRUE(meldungen.dialoge[0].erklaerung.contains(kvd() + QStringLiteral(".vor-umstellung")));

    d->speicher_flag = true;
    d->speichern();
    const QString kopie = kvd() + QStringLiteral(".vor-umstellung");
    EXPECT_TRUE(lies(kopie) == alt);
    EXPECT_TRUE(lies(kvb()) == golden);
    EXPECT_TRUE(lies(kvd()).startsWith(jahresdatei_pruefung::kopfzeile()));

    // Once only: the next save rotates as always.
    const QByteArray erste = lies(kvd());
    d->speicher_flag = true;
    d->speichern();
    EXPECT_TRUE(lies(kopie) == alt);
    EXPECT_TRUE(lies(kvb()) == erste);
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("KAVELO2023.kvb"), QStringLiteral("KAVELO2023.kvd"),
                                      QStringLiteral("KAVELO2023.kvd.vor-umstellung")}));
}

TEST_F(Schaden, AeltereDateiZeigtFehlendePostenUndKontenGegenDieGrunddaten) {
    QList<QByteArray> z = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(lies(k_golden)));
    // Without check line: lines 4-7 H, 10-11 K; one of each goes.
    ASSERT_TRUE(z[9].startsWith('K'));
    z.removeAt(9);
    ASSERT_TRUE(z[6].startsWith('H'));
    z.removeAt(6);
    schreibe(kvd(), zusammen(z));
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_ohne_pruefzeile_auffaellig().arg(kvd()));
    EXPECT_TRUE(meldungen.dialoge[0].erklaerung.contains(DT::k_txt_weniger_posten().arg(3).arg(4)))
        << qPrintable(meldungen.dialoge[0].erklaerung);
    EXPECT_TRUE(meldungen.dialoge[0].erklaerung.contains(DT::k_txt_weniger_konten().arg(1).arg(2)));
}

TEST_F(Schaden, ZweiteRundeGibtDieselbenBytes) {
    // A share line before the G line keeps its daily prices; the second round changes nothing.
    QList<QByteArray> z = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(lies(k_golden)));
    const QByteArray aktie = z.takeAt(12);
    z.insert(0, aktie);
    schreibe(kvd(), zusammen(z));
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    ASSERT_EQ(Felder_dim::aktien_daten.size(), 1u);
    d->speicher_flag = true;
    d->speichern();
    const QByteArray erste = lies(kvd());
    EXPECT_TRUE(erste == lies(k_golden));
    auto e = jahr();
    ASSERT_TRUE(e->laden());
    e->speicher_flag = true;
    e->speichern();
    EXPECT_TRUE(lies(kvd()) == erste);

    // An item name ending in separators is trimmed once, not once more on the second save.
    e->haushaltn[2]->namen[0] = QStringLiteral("Lebensmittel \x01\t");
    e->speicher_flag = true;
    e->speichern();
    const QByteArray dritte = lies(kvd());
    auto f = jahr();
    ASSERT_TRUE(f->laden());
    EXPECT_EQ(f->haushaltn[2]->namen[0], QStringLiteral("Lebensmittel"));
    f->speicher_flag = true;
    f->speichern();
    EXPECT_TRUE(lies(kvd()) == dritte);
}

TEST_F(Schaden, UnlesbareLandeswaehrungAendertDieHaushaltssummenNicht) {
    // An older-form year of today whose euro W line has a damaged code: the household currency
    // stays the euro of its G line, and no load converts its sums, the first or a later one.
    Konstanten_definitionen::Euro_umrechnung();
    const QString pfad = ordner.filePath(QStringLiteral("KAVELO2024"));
    QList<QByteArray> z = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(lies(k_golden)));
    z[0].replace("\t2023\t", "\t2024\t");
    ASSERT_TRUE(z[1].startsWith("W\tEUR\t"));
    z[1].replace(0, 5, "W\tEU\xA0\xB1\xC2");
    // Its bookings would name the lost code and be left out with their amounts: the stored sums
    // alone are what a conversion would change.
    z.erase(std::remove_if(z.begin(), z.end(), [](const QByteArray& l) { return l.startsWith("B\t"); }), z.end());
    const auto lebensmittel = [](const QByteArray& l) { return l.startsWith("H\t2\t1\t"); };
    const auto posten_vorher = std::find_if(z.begin(), z.end(), lebensmittel);
    ASSERT_NE(posten_vorher, z.end());
    // The item's fields from its name on: the name and its sums by month.
    const QByteArray summen = posten_vorher->mid(posten_vorher->indexOf("Lebensmittel"));
    ASSERT_TRUE(summen.contains("+27B2D"));
    schreibe(pfad + QStringLiteral(".kvd"), zusammen(z));
    QByteArray runden[3];
    for (QByteArray& bytes : runden) {
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        waehrungsverwaltung::zuruecksetzen();
        auto d = std::make_unique<KAVELO_daten>();
        d->datei_name = pfad;
        ASSERT_TRUE(d->laden()) << Felder_dim::e_protokoll.join(QStringLiteral("\n")).toStdString();
        EXPECT_EQ(d->haushalts_waehrung, "EUR");
        for (const meldungen::Dialog& m : meldungen.dialoge)
            EXPECT_NE(m.text, allgemeine_text_definitionen::k_txt_waehrung_korrigiert());
        // The load of the older form says what it found; the saved file is of the checked form.
        if (&bytes == &runden[0]) {
            ASSERT_FALSE(meldungen.dialoge.isEmpty());
            EXPECT_TRUE(meldungen.dialoge.back().erklaerung.contains(QStringLiteral("kein lesbarer Währungscode")));
        }
        meldungen.dialoge.clear();
        d->speicher_flag = true;
        d->speichern();
        bytes = lies(pfad + QStringLiteral(".kvd"));
        const QList<QByteArray> gespeichert = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(bytes));
        const auto g = std::find_if(gespeichert.begin(), gespeichert.end(),
                                    [](const QByteArray& l) { return l.startsWith("G\t"); });
        ASSERT_NE(g, gespeichert.end());
        EXPECT_EQ(g->split('\t').value(8), "EUR");
        const auto posten = std::find_if(gespeichert.begin(), gespeichert.end(), lebensmittel);
        ASSERT_NE(posten, gespeichert.end());
        EXPECT_TRUE(posten->endsWith(summen)) << posten->toStdString();
    }
    EXPECT_TRUE(runden[1] == runden[2]);
}

TEST_F(Schaden, GenerationDesKalenderjahresBleibtBeimZweitenSpeichern) {
    // Calendar-year G lines that end before field 17 or carry another mark there: the data
    // generation they give is the one the saved file gives again.
    struct Fall {
        const char* version;
        const char* feld_17; // nullptr: the line ends after field 16
        bool generation_3;
    };
    const QString pfad = ordner.filePath(QStringLiteral("KAVELO2024"));
    const QList<QByteArray> golden = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(lies(k_golden)));
    for (const Fall& f : {Fall{"0", nullptr, false}, Fall{"102", nullptr, false}, Fall{"50", "200", false},
                          Fall{"103", nullptr, true}, Fall{"102", "300", true}}) {
        SCOPED_TRACE(std::string(f.version) + "/" + (f.feld_17 ? f.feld_17 : "-"));
        QByteArray g = QByteArray("G\t0\t2024\t0\t0\t0\t0\t0\tEUR\t") + f.version + "\tMAC\t\t\t\t\t\t0\t";
        if (f.feld_17) g += QByteArray(f.feld_17) + '\t';
        // Currencies, items, account texts and accounts of the golden file; no share lines.
        schreibe(pfad + QStringLiteral(".kvd"), g + '\r' + zusammen(golden.mid(1, 10)));
        QFile::remove(pfad + QStringLiteral(".kvb"));
        QByteArray runden[2];
        for (QByteArray& bytes : runden) {
            Felder_dim::kavelo_30_flag = false;
            auto d = std::make_unique<KAVELO_daten>();
            d->datei_name = pfad;
            ASSERT_TRUE(d->laden()) << Felder_dim::e_protokoll.join(QStringLiteral("\n")).toStdString();
            EXPECT_EQ(Felder_dim::kavelo_30_flag, f.generation_3);
            d->speicher_flag = true;
            d->speichern();
            bytes = lies(pfad + QStringLiteral(".kvd"));
        }
        EXPECT_TRUE(runden[0] == runden[1]) << runden[0].toStdString() << "\n" << runden[1].toStdString();
    }
}

} // namespace

namespace {

// The year 2023 as the booking engine books it, saved, in the older form without check lines:
// items Lebensmittel (expense) and Gehalt (income), accounts Giro and Kasse.
QList<QByteArray> gebuchtes_aelteres_jahr(const QString& basis) {
    namespace KD = Konstanten_definitionen;
    auto eigen = jahr_fixture::neues_jahr(2, 2, 2023);
    KAVELO_daten& d = *eigen;
    d.datei_name = basis;
    d.aktuelles_datum = 20231231;
    d.aktuelles_jul_datum = 360;
    d.aktueller_monat = 12;
    d.daten_version = KD::k_daten_version;
    KD::k_monats_tage = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    d.b_typ_in(KD::k_haus, 2, 0, QStringLiteral("Lebensmittel"));
    d.b_typ_in(KD::k_haus, 3, 0, QStringLiteral("Gehalt"));
    d.haushaltn[3]->einnahme_posten = 1;
    d.b_typ_in(KD::k_konto, 1, 0, QStringLiteral("Giro"));
    d.b_typ_in(KD::k_konto, 2, 0, QStringLiteral("Kasse"));
    for (int p = 1; p <= 2; ++p)
        d.konton[static_cast<std::size_t>(p)]->anzeige_position = p;
    auto& liste = Felder_dim::haushalts_daten;
    liste.insert(liste.begin(), std::move(eigen));
    struct Satz {
        int datum, quelle, ziel, posten, unter_typ, vorzeichen;
        double betrag;
    };
    // Food from cash and from the giro, the salary, a transfer to the cash box.
    for (const Satz& s : {Satz{20230105, 2, 0, 2, 2, 1, 12.34}, Satz{20230201, 1, 0, 3, 2, 0, 2500.0},
                          Satz{20230303, 1, 2, 0, 2, 1, 200.0}, Satz{20230315, 1, 0, 2, 3, 1, 45.6}}) {
        auto b = neue_buchung();
        b->datum = s.datum;
        b->q_konto = d.konton[static_cast<std::size_t>(s.quelle)]->nr;
        b->z_konto = s.ziel ? d.konton[static_cast<std::size_t>(s.ziel)]->nr : 0;
        b->haushaltstyp = s.posten ? d.haushaltn[static_cast<std::size_t>(s.posten)]->nr : 0;
        b->unter_typ = s.unter_typ;
        b->vorzeichen = s.vorzeichen;
        b->betraege[0] = s.betrag;
        b->waehrung[0] = QStringLiteral("EUR");
        b->nutzer = 1;
        b->e_text = QStringLiteral("Buchung %1").arg(s.datum);
        EXPECT_TRUE(d.uebernehme_datensatz(b, Buchungsmodus::neu));
    }
    d.eingabenn.assign(1, nullptr);
    d.speicher_flag = true;
    d.speichern();
    liste.erase(liste.begin());
    return zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(lies(basis + QStringLiteral(".kvd"))));
}

qsizetype zeile_mit(const QList<QByteArray>& z, const QByteArray& anfang) {
    for (qsizetype i = 0; i < z.size(); ++i)
        if (z[i].startsWith(anfang)) return i;
    ADD_FAILURE() << anfang.toStdString();
    return 0;
}

TEST_F(Schaden, AeltereDateiMeldetBuchungenAusserDerDatumsfolge) {
    const QList<QByteArray> sauber = gebuchtes_aelteres_jahr(basis());
    // The clean older file loads without a word.
    schreibe(kvd(), zusammen(sauber));
    ASSERT_TRUE(jahr()->laden());
    EXPECT_TRUE(meldungen.dialoge.empty()) << texte();
    // The January and February bookings swapped: the January one stands behind a later one.
    QList<QByteArray> z = sauber;
    const qsizetype januar = zeile_mit(z, "B\t20230105");
    ASSERT_TRUE(z[januar + 1].startsWith("B\t20230201"));
    z.swapItemsAt(januar, januar + 1);
    schreibe(kvd(), zusammen(z));
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    EXPECT_EQ(d->index_feld.size(), 4u);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_ohne_pruefzeile_auffaellig().arg(kvd()));
    // Line numbers count from 1.
    EXPECT_TRUE(meldungen.dialoge[0].erklaerung.contains(DT::k_txt_ausser_datumsfolge().arg(januar + 2)))
        << qPrintable(meldungen.dialoge[0].erklaerung);
}

TEST_F(Schaden, AeltereDateiMeldetSummenDieNichtZuIhrenBuchungenPassen) {
    const QList<QByteArray> sauber = gebuchtes_aelteres_jahr(basis());
    struct Fall {
        const char* name;
        std::function<void(QList<QByteArray>&)> schaden;
        const char* abweichend;
    };
    const Fall faelle[] = {
        {"Buchungszeile geloescht", [](auto& z) { z.removeAt(zeile_mit(z, "B\t20230315")); },
         "Ausgaben, Lebensmittel, Giro"},
        {"Umbuchung geloescht", [](auto& z) { z.removeAt(zeile_mit(z, "B\t20230303")); }, "Giro, Kasse"},
        // 12.34 becomes 12.35.
        {"Betrag geaendert",
         [](auto& z) {
             const qsizetype i = zeile_mit(z, "B\t20230105");
             z[i] = kippe(z[i], "\t+2C22\t", "\t+2C23\t");
         },
         "Ausgaben, Lebensmittel, Kasse"},
        // An account number below the lowest int: the check sizes it without overflow (the
        // sanitizer build stopped here); the booking is not read, so its item's and the cash
        // box's sums no longer match.
        {"Konto einer Buchung beschaedigt",
         [](auto& z) {
             const qsizetype i = zeile_mit(z, "B\t20230105");
             QList<QByteArray> felder = z[i].split('\t');
             ASSERT_GT(felder.size(), 6);
             felder[5] = "-2147483649";
             z[i] = felder.join('\t');
         },
         "Ausgaben, Lebensmittel, Kasse"},
        // The salary's year sum (2500.00) in the item line.
        {"Summe eines Postens geaendert",
         [](auto& z) {
             const qsizetype i = zeile_mit(z, "H\t") + 3;
             ASSERT_TRUE(z[i].contains("Gehalt"));
             z[i] = kippe(z[i], "+29C400", "+29C500");
         },
         "Gehalt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QList<QByteArray> z = sauber;
        f.schaden(z);
        schreibe(kvd(), zusammen(z));
        meldungen.dialoge.clear();
        auto d = jahr();
        ASSERT_TRUE(d->laden());
        ASSERT_EQ(meldungen.dialoge.size(), 1) << texte();
        EXPECT_EQ(meldungen.dialoge[0].text, DT::k_txt_ohne_pruefzeile_auffaellig().arg(kvd()));
        EXPECT_TRUE(meldungen.dialoge[0].erklaerung.contains(
            DT::k_txt_summen_abweichend().arg(QString::fromUtf8(f.abweichend))))
            << qPrintable(meldungen.dialoge[0].erklaerung);
    }
    // Item and account numbers beyond an int are no numbers the writer gives: the booking is not
    // taken with a number stopped at the int's ends, which a save would write.
    QList<QByteArray> z = sauber;
    const qsizetype i = zeile_mit(z, "B\t20230105");
    QList<QByteArray> felder = z[i].split('\t');
    ASSERT_GT(felder.size(), 6);
    felder[3] = "-99999999999";
    felder[5] = "-2147483649";
    z[i] = felder.join('\t');
    schreibe(kvd(), zusammen(z));
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    EXPECT_EQ(d->nicht_gelesene_zeilen, std::vector<qsizetype>{i + 1});
    EXPECT_TRUE(std::none_of(d->index_feld.begin(), d->index_feld.end(),
                             [](const auto& b) { return b && b->datum == 20230105; }));
}

TEST_F(Schaden, BuchungenAusserDerReiheWerdenStabilNachDatumGeordnet) {
    // Bookings out of date order (a hand-edited file): they load sorted by date, and those of
    // one date keep the order of the file, as one insertion after another would give.
    const QList<QByteArray> golden = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(lies(k_golden)));
    const QByteArray vorlage = golden[13];
    ASSERT_TRUE(vorlage.startsWith("B\t20230105\t202300500001\t"));
    QList<QByteArray> z = golden.mid(0, 13);
    const std::pair<const char*, const char*> buchungen[] = {{"20230310", "202300500011"}, {"20230105", "202300500012"},
                                                             {"20230310", "202300500013"}, {"20230201", "202300500014"}};
    for (const auto& [datum, nummer] : buchungen)
        z.append(QByteArray(vorlage).replace("20230105\t202300500001", QByteArray(datum) + '\t' + nummer));
    schreibe(kvd(), zusammen(z));
    auto d = jahr();
    ASSERT_TRUE(d->laden());
    std::vector<qint64> nummern;
    for (const auto& b : d->index_feld)
        nummern.push_back(b->datensatz_nummer);
    EXPECT_EQ(nummern, (std::vector<qint64>{202300500012, 202300500014, 202300500011, 202300500013}));
    ASSERT_EQ(d->monats_index.size(), 13u);
    EXPECT_EQ(d->monats_index[0], 4);
    EXPECT_EQ(d->monats_index[2], 1);  // bookings before February
    EXPECT_EQ(d->monats_index[3], 2);  // before March
}

} // namespace

namespace {

// One round as at a start: a fresh currency table, the year loaded and saved.
struct Runde {
    std::vector<qsizetype> nicht_gelesen;
    QByteArray bytes;
    QString landeswaehrung;
    QString protokoll; // what the load reported
    QString haushalt;  // the household currency
};

Runde lade_und_speichere(const QString& basis) {
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    waehrungsverwaltung::zuruecksetzen();
    Felder_dim::e_protokoll.clear();
    Runde r;
    auto d = std::make_unique<KAVELO_daten>();
    d->datei_name = basis;
    EXPECT_TRUE(d->laden()) << Felder_dim::e_protokoll.join(QStringLiteral("\n")).toStdString();
    r.nicht_gelesen = d->nicht_gelesene_zeilen;
    r.landeswaehrung = Felder_dim::e_landes_waehrung;
    r.haushalt = d->haushalts_waehrung;
    r.protokoll = Felder_dim::e_protokoll.join(QLatin1Char('\n'));
    d->speicher_flag = true;
    d->speichern();
    r.bytes = lies(basis + QStringLiteral(".kvd"));
    return r;
}

// The fields of a saved booking line from its text on: amount and currency among them.
QByteArray buchung_ab(const QByteArray& bytes, const QByteArray& text) {
    for (const QByteArray& z : zeilen_von(bytes))
        if (z.startsWith("B\t") && z.contains(text)) return z.mid(z.indexOf(text));
    return "<fehlt>";
}

TEST_F(Schaden, BuchungOhneLesbarenWaehrungscodeWirdNichtGenommen) {
    // An older file whose booking's currency field holds no code (a digit, an amount, marks):
    // the line is reported and its booking not taken, as one with an unreadable amount; the
    // file saved from it loads whole and saves the same, the other booking as it was.
    for (const QByteArray& code : {QByteArray("0"), QByteArray("+21432"), QByteArray("EUR   ' ]")}) {
        SCOPED_TRACE(code.toStdString());
        QList<QByteArray> z = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(lies(k_golden)));
        ASSERT_TRUE(z[14].startsWith("B\t20230210\t"));
        z[14] = kippe(z[14], "\t+23700\tEUR\t", "\t+23700\t" + code + "\t");
        const QByteArray baecker = z[13].mid(z[13].indexOf("cker"));
        schreibe(kvd(), zusammen(z));
        const Runde erste = lade_und_speichere(basis());
        EXPECT_EQ(erste.nicht_gelesen, std::vector<qsizetype>{15});
        EXPECT_TRUE(erste.protokoll.contains(DT::k_txt_grund_waehrungscode().arg(QString::fromLatin1(code))))
            << erste.protokoll.toStdString();
        EXPECT_TRUE(buchung_ab(erste.bytes, "cker") == baecker);
        EXPECT_TRUE(buchung_ab(erste.bytes, "Tankstelle") == "<fehlt>");
        const Runde zweite = lade_und_speichere(basis());
        EXPECT_TRUE(zweite.nicht_gelesen.empty());
        EXPECT_TRUE(zweite.bytes == erste.bytes);
    }
}

TEST_F(Schaden, BeschaedigterCodeDerLandeswaehrungWirdZurWaehrungDerGrunddaten) {
    // An older file whose home-currency line has a damaged code, so that the euro of its G line
    // and bookings has no line: that line is reported and written again as the euro's; the saved
    // file loads whole, saves the same bytes, and the bookings keep amounts and currency.
    struct Fall {
        const char* name;
        QByteArray code;
        bool verbunden; // the bookings' lines run together: only kept records name the euro
    };
    for (const Fall& f : {Fall{"drei Buchstaben", "EUS", false}, Fall{"Steuerzeichen", "EU\x7fR", false},
                          Fall{"lang", "EUCRC=BF4F76DBR", false}, Fall{"nur behaltene Buchungen", "EUS", true}}) {
        for (const int jahr : {2023, 2024}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(jahr));
            QByteArray golden = jahresdatei_bytes::ohne_pruefzeilen(lies(k_golden));
            if (jahr == 2024) golden.replace("2023", "2024");
            QList<QByteArray> z = zeilen_von(golden);
            ASSERT_TRUE(z[1].startsWith("W\tEUR\t"));
            z[1].replace(2, 3, f.code);
            if (f.verbunden) {
                z[13] += z[14];
                z.removeAt(14);
            }
            const QByteArray baecker = z[13].mid(z[13].indexOf("\t+2432\t"), 12);
            const QString pfad = ordner.filePath(QStringLiteral("KAVELO%1").arg(jahr));
            schreibe(pfad + QStringLiteral(".kvd"), zusammen(z));
            meldungen.dialoge.clear();
            const Runde erste = lade_und_speichere(pfad);
            // Line 2 is the home currency's; joined booking lines are line 14.
            const std::vector<qsizetype> nicht_gelesen = f.verbunden ? std::vector<qsizetype>{2, 14} : std::vector<qsizetype>{2};
            EXPECT_EQ(erste.nicht_gelesen, nicht_gelesen);
            EXPECT_TRUE(erste.protokoll.contains(DT::k_txt_zeile().arg(2).arg(
                DT::k_txt_grund_landeswaehrung_beschaedigt().arg(QString::fromLatin1(f.code), QStringLiteral("EUR")))))
                << erste.protokoll.toStdString();
            for (const meldungen::Dialog& m : meldungen.dialoge)
                EXPECT_NE(m.text, allgemeine_text_definitionen::k_txt_waehrung_korrigiert());
            EXPECT_EQ(erste.landeswaehrung, "EUR");
            EXPECT_EQ(erste.haushalt, "EUR");
            const QList<QByteArray> gespeichert = zeilen_von(erste.bytes);
            EXPECT_EQ(std::count_if(gespeichert.begin(), gespeichert.end(),
                                    [](const QByteArray& l) { return l.startsWith("W\tEUR\t\xDB\t\t1\t"); }),
                      1);
            EXPECT_TRUE(buchung_ab(erste.bytes, "\t+2432\t").startsWith(baecker));
            const Runde zweite = lade_und_speichere(pfad);
            EXPECT_TRUE(zweite.nicht_gelesen.empty());
            EXPECT_EQ(zweite.landeswaehrung, "EUR");
            EXPECT_TRUE(zweite.bytes == erste.bytes);
        }
    }
}

TEST_F(Schaden, VerloreneZeileDerLandeswaehrungKommtAuchBeiBeschaedigterHaushaltswaehrungWieder) {
    // An older file that lost its euro line and whose G line's currency field is damaged (read
    // as the former national currency): the program's home currency, which its bookings name,
    // gets its line back; the saved file loads whole and saves the same, the household currency
    // and the bookings as the file gave them.
    QList<QByteArray> z = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(lies(k_golden)));
    ASSERT_TRUE(z[1].startsWith("W\tEUR\t"));
    z.removeAt(1);
    z[0] = kippe(z[0], "\tEUR\t", "\tE\t");
    const QByteArray baecker = z[12].mid(z[12].indexOf("cker"));
    schreibe(kvd(), zusammen(z));
    const Runde erste = lade_und_speichere(basis());
    EXPECT_TRUE(erste.nicht_gelesen.empty());
    EXPECT_EQ(erste.haushalt, Felder_dim::e_ex_eurowaehrung);
    const QList<QByteArray> gespeichert = zeilen_von(erste.bytes);
    EXPECT_EQ(std::count_if(gespeichert.begin(), gespeichert.end(),
                            [](const QByteArray& l) { return l.startsWith("W\tEUR\t\xDB\t\t1\t"); }),
              1);
    EXPECT_TRUE(buchung_ab(erste.bytes, "cker") == baecker);
    const Runde zweite = lade_und_speichere(basis());
    EXPECT_TRUE(zweite.nicht_gelesen.empty());
    EXPECT_TRUE(zweite.bytes == erste.bytes);
}

} // namespace

// A year whose account or item line was lost at a load in part, its bookings on them kept: the
// replay that rebuilds the sums (the sum data window's recount, the save over the year) still
// counts each kept booking where it can, a lost source account's booking on its item, a lost
// item's booking on its accounts; one it can count nowhere it refuses, as before. The fixture is
// the golden year saved with the sums its bookings make: two bookings from account 1 on item 2.
TEST_F(Schaden, DieNachrechnungZaehltBuchungenAufEinemVerlorenenKontoOderPosten) {
    namespace KD = Konstanten_definitionen;
    Felder_dim::datumf->init(QStringLiteral("20230315"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    schreibe(kvd(), lies(k_golden));
    {
        auto d = jahr();
        ASSERT_TRUE(d->laden());
        summen_nachrechnung::angleichen(*summen_nachrechnung::kopie(*d), *d, summen_nachrechnung::Teil::alles, true);
        d->speichern();
        ASSERT_EQ(summen_probe::abweichende_summen(*d), QStringList());
    }
    const QList<QByteArray> sauber = zeilen_von(jahresdatei_bytes::ohne_pruefzeilen(lies(kvd())));
    const auto zeile_von = [&sauber](const char* art, int nummer) {
        for (qsizetype i = 0; i < sauber.size(); ++i) {
            const QList<QByteArray> f = sauber[i].split('\t');
            if (f.size() > 2 && f[0] == art && f[2].toInt() == nummer) return i;
        }
        return qsizetype(-1);
    };
    const qsizetype konto_zeile = zeile_von("K", 1), posten_zeile = zeile_von("H", 2);
    ASSERT_GE(konto_zeile, 0);
    ASSERT_GE(posten_zeile, 0);
    std::vector<qsizetype> buchungs_zeilen;
    for (qsizetype i = 0; i < sauber.size(); ++i)
        if (sauber[i].startsWith("B\t")) buchungs_zeilen.push_back(i);
    ASSERT_EQ(buchungs_zeilen.size(), 2u);
    // An item's month sums; an account's month balances and its credits and debits of the year.
    const auto summen = [](const KAVELO_daten& d, int typ, int nummer) {
        const auto i = static_cast<std::size_t>(d.nr_zu_index(typ, nummer));
        if (i == 0) return std::vector<double>();
        if (typ == KD::k_haus) return d.haushaltn[i]->monats_summen;
        std::vector<double> v = d.konton[i]->monats_summen;
        v.insert(v.end(), {d.konton[i]->summe_jahres_gutschriften, d.konton[i]->summe_jahres_lastschriften});
        return v;
    };

    const struct Fall {
        const char* name;
        bool konto_weg, posten_weg;
        bool gezaehlt; // the replay counts the booking (a lost source account with no target and
                       // no item counts nowhere)
    } faelle[] = {
        {"Konto verloren", true, false, true},
        {"Posten verloren", false, true, true},
        {"Konto und Posten verloren", true, true, false},
    };
    for (const Fall& f : faelle) {
        // The second booking's line also not read: the save rebuilds the sums.
        for (const bool buchung_weg : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (buchung_weg ? ", zweite Buchungszeile nicht gelesen" : ""));
            QList<QByteArray> z = sauber;
            if (f.konto_weg) z[konto_zeile] = z[konto_zeile].first(z[konto_zeile].size() / 2);
            if (f.posten_weg) z[posten_zeile] = z[posten_zeile].first(z[posten_zeile].size() / 2);
            if (buchung_weg) z[buchungs_zeilen[1]][0] = 'Q';
            schreibe(kvd(), jahresdatei_bytes::versiegelt(zusammen(z)));
            meldungen.antworten = {Antwort::Ok};
            auto d = jahr();
            ASSERT_TRUE(d->laden());
            ASSERT_EQ(d->index_feld.size(), buchung_weg ? 1u : 2u);
            ASSERT_FALSE(d->nicht_gelesene_zeilen.empty());

            // The replay over the year as loaded: what the item and the account still there
            // hold, it makes again.
            const auto kopie = summen_nachrechnung::kopie(*d);
            if (!buchung_weg) {
                EXPECT_EQ(summen(*kopie, KD::k_haus, 2), summen(*d, KD::k_haus, 2));
                EXPECT_EQ(summen(*kopie, KD::k_konto, 1), summen(*d, KD::k_konto, 1));
            }
            const Buchungsergebnis noch_einmal = kopie->uebernehme_datensatz(
                daten_wandlung::index_datum_uebergeben(d->index_feld[0]), Buchungsmodus::in_plankopie);
            EXPECT_EQ(noch_einmal.angewandt, f.gezaehlt);
            EXPECT_EQ(noch_einmal.fehler, f.gezaehlt ? QString() : KD::fehler_nr_falsche_buchungsdaten());
            // A forecast or plan copy books as the year itself would: one without its source
            // account is refused there (the date check refuses such a standing order).
            if (f.konto_weg) {
                KAVELO_daten vorschau;
                vorschau.kontovorschau_flag = true;
                vorschau.keine_fehler_anzeige_flag = true;
                Felder_dim::klasse.hole_daten(*d, vorschau, 39);
                vorschau.gueltiges_jahr = d->gueltiges_jahr;
                vorschau.min_datum = d->min_datum;
                vorschau.max_datum = d->max_datum;
                const Buchungsergebnis dort = vorschau.uebernehme_datensatz(
                    daten_wandlung::index_datum_uebergeben(d->index_feld[0]), Buchungsmodus::in_plankopie);
                EXPECT_FALSE(dort.angewandt);
                EXPECT_EQ(dort.fehler, KD::fehler_nr_falsche_buchungsdaten());
            }

            // Saved over with the user's yes: the kept booking is written as it stood, the
            // sums the save rebuilt are those of the bookings the file holds.
            d->speicher_flag = true;
            meldungen.antworten = {Antwort::Ok};
            d->speichern();
            EXPECT_TRUE(zeilen_von(lies(kvd())).contains(sauber[buchungs_zeilen[0]]));
            QFile::remove(kvd() + QStringLiteral(".teilweise-geladen"));
            auto wieder = jahr();
            ASSERT_TRUE(wieder->laden());
            EXPECT_TRUE(wieder->nicht_gelesene_zeilen.empty());
            EXPECT_EQ(wieder->index_feld.size(), d->index_feld.size());
            if (!f.posten_weg) {
                EXPECT_EQ(summen(*wieder, KD::k_haus, 2).at(0), buchung_weg ? -4.5 : -59.5);
            }
            if (!f.konto_weg) {
                EXPECT_EQ(summen(*wieder, KD::k_konto, 1).back(), buchung_weg ? -4.5 : -59.5);
            }
            if (buchung_weg) {
                EXPECT_EQ(summen_probe::abweichende_summen(*wieder), QStringList());
            }
        }
    }
}
