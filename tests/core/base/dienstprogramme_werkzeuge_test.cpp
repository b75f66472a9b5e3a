// String, integer and file routines, the column fitting of printed texts.
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/app/programmzustand.h"
#include "core/base/transl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Every test gets its own temporary directory, removed with the fixture, and a reset program
// state, so the protocol in Felder_dim starts without lines from another test.
struct Werkzeuge : ::testing::Test {
    QTemporaryDir ordner;
    void SetUp() override { programmzustand::zuruecksetzen(); }
    QString pfad(const QString& name) const { return ordner.filePath(name); }
    // ASSERT_TRUE leaves only this helper, not the calling test, which runs on with the failure
    // recorded. The file is closed when f goes out of scope, so the content is on hand for the
    // code under test.
    static void schreibe(const QString& p, const QByteArray& inhalt) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    static QByteArray lies(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    // Hidden files are listed too, so a temporary file left beside the target would show up.
    // Sorting by name gives the comparisons a fixed order.
    QStringList dateien() const { return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

TEST(Stringfunktionen, MidStrUeberschreibtOhneDieLaengeZuAendern) {
    struct Fall {
        const char* einfuegung;
        int position, anzahl;
        const char* erwartet;
    };
    // Positions count from 1. A count of 0 or less means the whole insertion, a positive one
    // limits it: "XY" at 3 with count 1 changes only the "c". What would run past the end is
    // dropped, so "XYZ" at 6 leaves just the "X", and position 7 changes nothing.
    const Fall faelle[] = {
        {"XY", 3, 0, "abXYef"}, {"XY", 3, 1, "abXdef"}, {"XYZ", 6, 0, "abcdeX"},
        {"XY", 7, 0, "abcdef"}, {"XY", 1, -5, "XYcdef"}, {"", 2, 0, "abcdef"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Stringfunktionen::Mid_str(QStringLiteral("abcdef"), QString::fromUtf8(f.einfuegung), f.position,
                                            f.anzahl),
                  QString::fromUtf8(f.erwartet))
            << f.einfuegung << " @" << f.position << " n" << f.anzahl;
}

// The umlauts take two bytes each in UTF-8. Counting bytes would shift the position or change the
// length, and padded columns would no longer line up.
TEST(Stringfunktionen, MidStrZaehltZeichenNichtBytes) {
    EXPECT_EQ(Stringfunktionen::Mid_str(QStringLiteral("Müller    "), QStringLiteral("ä"), 2, 0),
              QStringLiteral("Mäller    "));
    EXPECT_EQ(Stringfunktionen::Mid_str(QStringLiteral("    "), QStringLiteral("Öl"), 1, 0), QStringLiteral("Öl  "));
}

TEST(Stringfunktionen, StrinSpaceMinMax) {
    EXPECT_EQ(Stringfunktionen::Strin(3, QStringLiteral("ab")), QStringLiteral("ababab"));
    EXPECT_EQ(Stringfunktionen::Strin(0, QStringLiteral("ab")), QString());
    // A negative count is treated like zero and gives an empty string.
    EXPECT_EQ(Stringfunktionen::Strin(-2, QStringLiteral("ab")), QString());
    EXPECT_EQ(Stringfunktionen::Space(0), QString());
    EXPECT_EQ(Stringfunktionen::Space(3), QStringLiteral("   "));
    EXPECT_EQ(BasicFunktionen::MinInt(3, -2), -2);
    EXPECT_EQ(BasicFunktionen::MinInt(-2, 3), -2);
    EXPECT_EQ(BasicFunktionen::MaxInt(3, -2), 3);
    EXPECT_EQ(BasicFunktionen::MaxInt(-2, 3), 3);
}

TEST(Werkzeugtexte, EntferneTrenner) {
    EXPECT_EQ(Dienstprogramme::entferne_trenner(QStringLiteral("1 234 567"), QStringLiteral(" ")),
              QStringLiteral("1234567"));
    // An empty separator leaves the text as it is.
    EXPECT_EQ(Dienstprogramme::entferne_trenner(QStringLiteral("1 234"), QString()), QStringLiteral("1 234"));
    EXPECT_EQ(Dienstprogramme::entferne_trenner(QString(), QStringLiteral(" ")), QString());
    // The comparison is case-sensitive: the small "x" goes, the capital "X" stays. A longer
    // separator, as in the next check, is removed as a whole.
    EXPECT_EQ(Dienstprogramme::entferne_trenner(QStringLiteral("AxbX"), QStringLiteral("x")), QStringLiteral("AbX"));
    EXPECT_EQ(Dienstprogramme::entferne_trenner(QStringLiteral("a--b--c"), QStringLiteral("--")),
              QStringLiteral("abc"));
}

TEST_F(Werkzeuge, UmbenennenVerschiebtDieDatei) {
    schreibe(pfad("a.kvd"), "alt");
    EXPECT_TRUE(Dienstprogramme::nenne_datei_um(pfad("a.kvd"), pfad("a.kvb")));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("a.kvb")});
    EXPECT_EQ(lies(pfad("a.kvb")), QByteArray("alt"));
    EXPECT_TRUE(Felder_dim::e_protokoll.isEmpty());
}

// A missing source counts as done for both routines: they return true, create nothing and add no
// line to the protocol. Callers therefore need not test for existence first.
TEST_F(Werkzeuge, FehlendeDateiIstKeinFehler) {
    EXPECT_TRUE(Dienstprogramme::nenne_datei_um(pfad("fehlt"), pfad("neu")));
    EXPECT_TRUE(Dienstprogramme::loesche_datei(pfad("fehlt")));
    EXPECT_TRUE(dateien().isEmpty());
    EXPECT_TRUE(Felder_dim::e_protokoll.isEmpty());
}

// An existing target is never overwritten. The call returns false, both files keep their content,
// and the message is appended after "vorher" instead of replacing it.
TEST_F(Werkzeuge, UmbenennenUeberEinZielMeldetFehlerUndLaesstBeideStehen) {
    Felder_dim::e_protokoll = QStringList{QStringLiteral("vorher")};
    schreibe(pfad("a"), "alt");
    schreibe(pfad("b"), "ziel");
    EXPECT_FALSE(Dienstprogramme::nenne_datei_um(pfad("a"), pfad("b")));
    EXPECT_EQ(lies(pfad("a")), QByteArray("alt"));
    EXPECT_EQ(lies(pfad("b")), QByteArray("ziel"));
    EXPECT_EQ(Felder_dim::e_protokoll, (QStringList{QStringLiteral("vorher"), Transl::C093899()}));
}

TEST_F(Werkzeuge, LoeschenEntferntDieDateiOderMeldetDenFehler) {
    schreibe(pfad("weg"), "x");
    EXPECT_TRUE(Dienstprogramme::loesche_datei(pfad("weg")));
    EXPECT_FALSE(QFile::exists(pfad("weg")));
    EXPECT_TRUE(Felder_dim::e_protokoll.isEmpty());

    // A directory that still holds another one cannot be removed by a plain delete whatever rights
    // the user has, which makes the failure repeatable.
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("voll/innen")));
    EXPECT_FALSE(Dienstprogramme::loesche_datei(pfad("voll")));
    EXPECT_TRUE(QFileInfo::exists(pfad("voll")));
    EXPECT_EQ(Felder_dim::e_protokoll, QStringList{QStringLiteral("loeschen fehlgeschlagen")});
}

// The previous file takes the place of the old backup, so "version 0" is gone and "version 1" is
// the backup. The listing shows that nothing else remains in the folder.
TEST_F(Werkzeuge, SicherSpeichernMachtDieAlteDateiZurSicherung) {
    schreibe(pfad("j.kvd"), "version 1");
    schreibe(pfad("j.kvb"), "version 0");
    QString grund;
    ASSERT_TRUE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "version 2", pfad("j.kvb"), &grund)) << qPrintable(grund);
    EXPECT_EQ(lies(pfad("j.kvd")), QByteArray("version 2"));
    EXPECT_EQ(lies(pfad("j.kvb")), QByteArray("version 1"));
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("j.kvb"), QStringLiteral("j.kvd")}));
}

TEST_F(Werkzeuge, SicherSpeichernOhneAlteDateiOderOhneSicherung) {
    // With no old file there is nothing to back up, and no empty backup may appear.
    ASSERT_TRUE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "neu", pfad("j.kvb")));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("j.kvd")});

    // Without a backup path the old content is simply replaced.
    ASSERT_TRUE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "neuer"));
    EXPECT_EQ(lies(pfad("j.kvd")), QByteArray("neuer"));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("j.kvd")});
}

TEST_F(Werkzeuge, SicherSpeichernFehlschlagLaesstDateiUndSicherungStehen) {
    schreibe(pfad("j.kvd"), "version 1");
    QString grund;
    // The new data could be written, but the backup cannot because its folder is missing. The
    // whole save must then fail with "version 1" still in place, or the old content would be lost
    // without a backup.
    EXPECT_FALSE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "version 2", pfad("fehlt/j.kvb"), &grund));
    EXPECT_FALSE(grund.isEmpty());
    EXPECT_EQ(lies(pfad("j.kvd")), QByteArray("version 1"));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("j.kvd")});

    EXPECT_FALSE(Dienstprogramme::sicher_speichern(pfad("fehlt/x.txt"), "x"));
}

// Files may not grow beyond a few bytes while it lives: writes then fail as on a full disk.
struct Dateigroesse_grenze {
    // The former limits are kept for the destructor, since the limit applies to the whole process
    // and would otherwise hit later tests.
    rlimit vorher{};
    void (*signal_vorher)(int) = nullptr;
    explicit Dateigroesse_grenze(rlim_t grenze) {
        getrlimit(RLIMIT_FSIZE, &vorher);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write return an error that the code can handle. This has to happen before the
        // limit is set.
        signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = vorher;
        // Only the soft limit is lowered. The hard limit stays, because a process without special
        // rights could not raise it again afterwards.
        neu.rlim_cur = grenze;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigroesse_grenze() {
        // The limit is lifted before the old signal handling returns, so there is no moment in
        // which a large write could end the process.
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signal_vorher);
    }
};

TEST_F(Werkzeuge, SchreibfehlerLassenDateiUndSicherungUnberuehrt) {
    const QByteArray gross(20000, 'g');
    schreibe(pfad("j.kvd"), "version 1");
    schreibe(pfad("j.kvb"), "version 0");
    // The large file must be written before the limit applies; its 20000 bytes would not fit into
    // 4096.
    schreibe(pfad("g.kvd"), gross);
    schreibe(pfad("g.kvb"), "sicherung");
    // Both flags start with the opposite of the expected result, so an assignment that never
    // happens cannot pass. They are checked after the block because the limit also affects test
    // output redirected to a file.
    bool neu_zu_gross = true;
    bool alte_bleibt_sicherung = false;
    QString grund;
    {
        Dateigroesse_grenze grenze(4096);
        // The new data do not fit: reported in German as a full disk.
        neu_zu_gross = Dienstprogramme::sicher_speichern(pfad("j.kvd"), gross, pfad("j.kvb"), &grund);
        // The new data fit; the old file becomes the backup by a second name, without a copy.
        alte_bleibt_sicherung = Dienstprogramme::sicher_speichern(pfad("g.kvd"), "klein", pfad("g.kvb"));
    }
    EXPECT_FALSE(neu_zu_gross);
    EXPECT_TRUE(grund.startsWith(QStringLiteral("Kein Platz auf dem Datenträger"))) << qPrintable(grund);
    EXPECT_TRUE(alte_bleibt_sicherung);
    EXPECT_EQ(lies(pfad("j.kvd")), QByteArray("version 1"));
    EXPECT_EQ(lies(pfad("j.kvb")), QByteArray("version 0"));
    EXPECT_EQ(lies(pfad("g.kvd")), QByteArray("klein"));
    // All 20000 bytes are in the backup although a copy could not have been written under the
    // limit, which proves the second name. A change to copying would fail here.
    EXPECT_EQ(lies(pfad("g.kvb")), gross);
    // The failed save of j.kvd leaves no partly written file behind either.
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("g.kvb"), QStringLiteral("g.kvd"), QStringLiteral("j.kvb"),
                                      QStringLiteral("j.kvd")}));
}

} // namespace
