// The safe save through the file-system seam: failed syncs and writes, the backup's mode,
// the folder sync, German error texts, CRC-32 and the stamp of a file.
#include "core/base/dateiabbild.h"
#include "core/base/dateizugriff.h"
#include "core/base/dateizugriff_texte.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/programm_sperre.h"
#include "core/app/programmzustand.h"
#include "support/meldungen_fake.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Dateizugriff : ::testing::Test {
    QTemporaryDir ordner;
    void SetUp() override { programmzustand::zuruecksetzen(); }
    void TearDown() override { dateizugriff::zuruecksetzen(); }
    QString pfad(const QString& name) const { return ordner.filePath(name); }
    static void schreibe(const QString& p, const QByteArray& inhalt) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    static QByteArray lies(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    QStringList dateien() const { return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    static unsigned modus(const QString& p) {
        struct stat s {};
        ::stat(QFile::encodeName(p).constData(), &s);
        return s.st_mode & 0777;
    }
};

TEST_F(Dateizugriff, FehlschlagendeSyncUndSchreibvorgaengeLassenAllesStehen) {
    struct Fall {
        const char* name;
        int fehler;
        bool beim_sync;
        const char* text_anfang;
    };
    const Fall faelle[] = {
        {"EIO beim Sync", EIO, true, "Ein- und Ausgabefehler"},
        {"voller Datenträger beim Sync", ENOSPC, true, "Kein Platz auf dem Datenträger"},
        {"voller Datenträger beim Schreiben", ENOSPC, false, "Kein Platz auf dem Datenträger"},
        {"Kontingent erschöpft", EDQUOT, false, "Kein Platz auf dem Datenträger"},
    };
    for (const Fall& f : faelle) {
        schreibe(pfad("j.kvd"), "version 1");
        schreibe(pfad("j.kvb"), "version 0");
        const int nr = f.fehler;
        if (f.beim_sync)
            dateizugriff::eingriffe().datei_sync = [nr](int) { errno = nr; return -1; };
        else
            dateizugriff::eingriffe().schreiben = [nr](int, const char*, unsigned long) { errno = nr; return -1L; };
        QString grund;
        bool ersetzt = true;
        EXPECT_FALSE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "version 2", pfad("j.kvb"), &grund, &ersetzt))
            << f.name;
        EXPECT_FALSE(ersetzt) << f.name;
        EXPECT_TRUE(grund.startsWith(QString::fromUtf8(f.text_anfang))) << f.name << ": " << qPrintable(grund);
        EXPECT_EQ(lies(pfad("j.kvd")), QByteArray("version 1")) << f.name;
        EXPECT_EQ(lies(pfad("j.kvb")), QByteArray("version 0")) << f.name;
        EXPECT_EQ(dateien(), (QStringList{QStringLiteral("j.kvb"), QStringLiteral("j.kvd")})) << f.name;
        dateizugriff::zuruecksetzen();
    }
}

TEST_F(Dateizugriff, OrdnerWirdNachDenUmbenennungenSynchronisiert) {
    int ordner_syncs = 0;
    int datei_syncs = 0;
    dateizugriff::eingriffe().ordner_sync = [&](int) { ++ordner_syncs; return 0; };
    dateizugriff::eingriffe().datei_sync = [&](int) { ++datei_syncs; return 0; };
    ASSERT_TRUE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "eins", pfad("j.kvb")));
    ASSERT_TRUE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "zwei", pfad("j.kvb")));
    EXPECT_EQ(ordner_syncs, 2);
    EXPECT_EQ(datei_syncs, 2);

    // A failed folder sync after the new file stands is no failed save: it says the file is
    // written and that its folder entry may not be durable yet.
    Meldungen_fake meldungen;
    dateizugriff::eingriffe().ordner_sync = [](int) { errno = EIO; return -1; };
    bool ersetzt = false;
    QString grund;
    EXPECT_TRUE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "drei", pfad("j.kvb"), &grund, &ersetzt));
    EXPECT_TRUE(ersetzt);
    EXPECT_TRUE(grund.isEmpty());
    EXPECT_EQ(lies(pfad("j.kvd")), QByteArray("drei"));
    EXPECT_EQ(lies(pfad("j.kvb")), QByteArray("zwei"));
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("j.kvb"), QStringLiteral("j.kvd")}));
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, dateizugriff_texte::k_txt_datei_gespeichert().arg(pfad("j.kvd")) +
                                             QLatin1Char(' ') + dateizugriff_texte::k_txt_ordner_nicht_dauerhaft());
    EXPECT_TRUE(meldungen.dialoge[0].erklaerung.startsWith(QStringLiteral("Ein- und Ausgabefehler")));
}

// The copies a save makes have names of the program's own; one an earlier, interrupted save
// left is replaced, and a user's copy of any other name stays as it is.
TEST_F(Dateizugriff, DieKopienDesSpeicherns) {
    const QStringList eigene{QStringLiteral("j.kvd.backup"), QStringLiteral("j.kvd.201912"),
                             QStringLiteral("j.kvb.sicher"), QStringLiteral("j.kvd.Ab12Cd")};
    for (const QString& n : eigene) schreibe(pfad(n), "des Benutzers");
    schreibe(pfad("j.kvd"), "eins");
    schreibe(pfad("j.kvd.kavelo-neu"), "abgebrochen");
    schreibe(pfad("j.kvb.kavelo-alt"), "abgebrochen");
    int syncs = 0;
    QStringList beim_sync;
    dateizugriff::eingriffe().datei_sync = [&](int fd) {
        ++syncs;
        beim_sync = dateien();
        return ::fdatasync(fd);
    };
    ASSERT_TRUE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "zwei", pfad("j.kvb")));
    EXPECT_EQ(syncs, 1);
    EXPECT_TRUE(beim_sync.contains(QStringLiteral("j.kvd.kavelo-neu")));
    EXPECT_EQ(lies(pfad("j.kvd")), QByteArray("zwei"));
    EXPECT_EQ(lies(pfad("j.kvb")), QByteArray("eins"));
    QStringList erwartet = eigene;
    erwartet << QStringLiteral("j.kvb") << QStringLiteral("j.kvd");
    erwartet.sort();
    EXPECT_EQ(dateien(), erwartet);
    for (const QString& n : eigene) EXPECT_EQ(lies(pfad(n)), QByteArray("des Benutzers")) << qPrintable(n);

    // A seam that throws leaves no copy behind either.
    dateizugriff::eingriffe().datei_sync = [](int) -> int { throw std::runtime_error("Datenträger entfernt"); };
    EXPECT_THROW(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "drei", pfad("j.kvb")), std::runtime_error);
    EXPECT_EQ(dateien(), erwartet);
    EXPECT_EQ(lies(pfad("j.kvd")), QByteArray("zwei"));
}

TEST_F(Dateizugriff, SicherungBehaeltDenModusDerJahresdatei) {
    for (const unsigned m : {0600u, 0640u, 0644u}) {
        QFile::remove(pfad("j.kvb"));
        schreibe(pfad("j.kvd"), "alt");
        ASSERT_EQ(::chmod(QFile::encodeName(pfad("j.kvd")).constData(), m), 0);
        ASSERT_TRUE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "neu", pfad("j.kvb")));
        EXPECT_EQ(modus(pfad("j.kvb")), m);
        EXPECT_EQ(modus(pfad("j.kvd")), m);
        EXPECT_EQ(lies(pfad("j.kvb")), QByteArray("alt"));
    }
}

TEST_F(Dateizugriff, OhneHarteVerknuepfungWirdDieSicherungKopiert) {
    // A file system without hard links: the backup is a synced copy with the file's mode.
    dateizugriff::eingriffe().verknuepfen = [](const char*, const char*) { errno = EPERM; return -1; };
    schreibe(pfad("j.kvd"), "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("j.kvd")).constData(), 0640), 0);
    schreibe(pfad("j.kvb"), "uralt");
    ASSERT_TRUE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "neu", pfad("j.kvb")));
    EXPECT_EQ(lies(pfad("j.kvd")), QByteArray("neu"));
    EXPECT_EQ(lies(pfad("j.kvb")), QByteArray("alt"));
    EXPECT_EQ(modus(pfad("j.kvb")), 0640u);
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("j.kvb"), QStringLiteral("j.kvd")}));

    // The copy does not fit: nothing changes.
    dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long n) {
        if (n == 3) { errno = ENOSPC; return -1L; } // the copy of "neu"
        return static_cast<long>(n);
    };
    QString grund;
    EXPECT_FALSE(Dienstprogramme::sicher_speichern(pfad("j.kvd"), "neuer", pfad("j.kvb"), &grund));
    EXPECT_TRUE(grund.startsWith(QStringLiteral("Kein Platz auf dem Datenträger"))) << qPrintable(grund);
    EXPECT_EQ(lies(pfad("j.kvd")), QByteArray("neu"));
    EXPECT_EQ(lies(pfad("j.kvb")), QByteArray("alt"));
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("j.kvb"), QStringLiteral("j.kvd")}));
}

TEST_F(Dateizugriff, FehlertexteSindDeutsch) {
    const QString datei = QStringLiteral("/daten/KAVELO2024.kvd");
    EXPECT_EQ(dateizugriff::fehlertext(EROFS, datei), QStringLiteral("Der Ordner \"/daten\" ist schreibgeschützt."));
    EXPECT_EQ(dateizugriff::fehlertext(EACCES, datei), QStringLiteral("Der Ordner \"/daten\" ist schreibgeschützt."));
    EXPECT_TRUE(dateizugriff::fehlertext(ENOSPC, datei).startsWith(QStringLiteral("Kein Platz auf dem Datenträger")));
    EXPECT_EQ(dateizugriff::fehlertext(ENOENT, datei), QStringLiteral("Der Ordner \"/daten\" existiert nicht."));

    // A folder that cannot take the file.
    QString grund;
    EXPECT_FALSE(Dienstprogramme::sicher_speichern(pfad("fehlt/j.kvd"), "x", QString(), &grund));
    EXPECT_EQ(grund, QStringLiteral("Der Ordner \"%1\" existiert nicht.").arg(pfad("fehlt")));
    if (::geteuid() != 0) {
        ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("nur_lesen")));
        ::chmod(QFile::encodeName(pfad("nur_lesen")).constData(), 0555);
        EXPECT_FALSE(Dienstprogramme::sicher_speichern(pfad("nur_lesen/j.kvd"), "x", QString(), &grund));
        EXPECT_EQ(grund, QStringLiteral("Der Ordner \"%1\" ist schreibgeschützt.").arg(pfad("nur_lesen")));
        ::chmod(QFile::encodeName(pfad("nur_lesen")).constData(), 0755);
    }
}

// Every reason a save, a copy, a move or a lock can meet is said in words with the file's name
// (or its folder's), none as a bare number.
TEST_F(Dateizugriff, JederGrundWirdInWortenGesagt) {
    const QString datei = QStringLiteral("/daten/KAVELO2024.kvd");
    const int gruende[] = {ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, ENOENT, ENOTDIR, EIO, EEXIST, EISDIR,
                           ENOTEMPTY, ENAMETOOLONG, ELOOP, EXDEV, EMLINK, EBUSY, ETXTBSY, EMFILE, ENFILE, ENOMEM,
                           EINVAL, EILSEQ, ENOTSUP, EOPNOTSUPP, ENOSYS, EAGAIN, EWOULDBLOCK, EINTR, EDEADLK, ENOLCK,
                           ESTALE, ETIMEDOUT, ENOTCONN, ECONNRESET, EHOSTDOWN, ENETDOWN, ENXIO, ENODEV, ENOMEDIUM,
                           EOVERFLOW, EBADF, EFAULT, ESPIPE, EPIPE};
    const QRegularExpression zahl(QStringLiteral("\\d"));
    for (const int nr : gruende) {
        SCOPED_TRACE(nr);
        const QString text = dateizugriff::fehlertext(nr, datei);
        EXPECT_TRUE(text.contains(QStringLiteral("\"/daten/KAVELO2024.kvd\"")) || text.contains(QStringLiteral("\"/daten\"")))
            << text.toStdString();
        // No digit but those of the file's name.
        EXPECT_FALSE(QString(text).remove(QStringLiteral("KAVELO2024")).contains(zahl)) << text.toStdString();
    }
    EXPECT_EQ(dateizugriff::fehlertext(EISDIR, datei),
              QStringLiteral("\"/daten/KAVELO2024.kvd\" konnte nicht geschrieben werden: Unter diesem Namen steht ein "
                             "Ordner."));
    // A reason the program has no words for still names the file and says what the number is.
    EXPECT_EQ(dateizugriff::fehlertext(9999, datei),
              QStringLiteral("\"/daten/KAVELO2024.kvd\" konnte nicht geschrieben werden: Das Betriebssystem meldet "
                             "einen unbekannten Fehler (Nummer 9999)."));

    // The lock in a data folder whose name a file has taken.
    {
        QFile f(pfad("kein_ordner"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Programm_sperre sperre;
    EXPECT_EQ(sperre.nehmen(pfad("kein_ordner")), Programm_sperre::Ergebnis::Fehler);
    EXPECT_EQ(sperre.grund(), QStringLiteral("Der Ordner \"%1\" existiert nicht.").arg(pfad("kein_ordner")));

    // A year file whose name a folder has taken.
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("belegt/KAVELO2024.kvd/innen")));
    QString grund;
    EXPECT_FALSE(Dienstprogramme::sicher_speichern(pfad("belegt/KAVELO2024.kvd"), "x", QString(), &grund));
    EXPECT_TRUE(grund.startsWith(QStringLiteral("\"%1\" konnte nicht geschrieben werden: Unter diesem Namen steht")
                                     .arg(pfad("belegt/KAVELO2024.kvd"))))
        << grund.toStdString();
}

TEST_F(Dateizugriff, Crc32UndDateistand) {
    EXPECT_EQ(dateizugriff::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(dateizugriff::crc32("6789", dateizugriff::crc32("12345")), 0xCBF43926u);
    EXPECT_EQ(dateizugriff::crc32(QByteArrayView()), 0u);
    // A long block (the vector road) and odd pieces of it against the bitwise CRC-32.
    QByteArray lang(300001, Qt::Uninitialized);
    std::uint32_t zustand = 1;
    for (char& c : lang) c = static_cast<char>((zustand = zustand * 1103515245u + 12345u) >> 23);
    std::uint32_t bitweise = 0xFFFFFFFFu;
    for (const char c : lang) {
        bitweise ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k) bitweise = (bitweise >> 1) ^ (0xEDB88320u & (0u - (bitweise & 1u)));
    }
    EXPECT_EQ(dateizugriff::crc32(lang), ~bitweise);
    EXPECT_EQ(dateizugriff::crc32(QByteArrayView(lang).sliced(77), dateizugriff::crc32(QByteArrayView(lang).first(77))),
              ~bitweise);

    schreibe(pfad("a"), "inhalt");
    dateizugriff::Dateistand s = dateizugriff::stand_ohne_pruefsumme(pfad("a"));
    s.pruefsumme = dateizugriff::crc32("inhalt");
    EXPECT_TRUE(dateizugriff::unveraendert(pfad("a"), s));
    // Same size, other bytes, other time: changed; same bytes under another time: unchanged.
    schreibe(pfad("a"), "INHALT");
    {
        QFile f(pfad("a"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(s.zeit.addSecs(5), QFileDevice::FileModificationTime);
    }
    EXPECT_FALSE(dateizugriff::unveraendert(pfad("a"), s));
    schreibe(pfad("a"), "inhalt");
    {
        QFile f(pfad("a"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(s.zeit.addSecs(9), QFileDevice::FileModificationTime);
    }
    EXPECT_TRUE(dateizugriff::unveraendert(pfad("a"), s));
    schreibe(pfad("a"), "länger als vorher");
    EXPECT_FALSE(dateizugriff::unveraendert(pfad("a"), s));
    QFile::remove(pfad("a"));
    EXPECT_FALSE(dateizugriff::unveraendert(pfad("a"), s));
    EXPECT_FALSE(dateizugriff::stand_ohne_pruefsumme(ordner.path()).vorhanden);
}

// The file image of a load: the bytes of a mapped file; a file cut while it is mapped reads
// as zeros from its new end on, and the image says so; an empty file.
TEST(Dateiabbild, BildetDieBytesAbUndMerktEinAbschneiden) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("j.kvd"));
    QByteArray inhalt(3 * 65536 + 17, 'x');
    for (qsizetype i = 0; i < inhalt.size(); i += 97) inhalt[i] = '\r';
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    dateiabbild::Abbild abbild;
    ASSERT_EQ(abbild.lesen(datei), 0);
    EXPECT_EQ(abbild.bytes(), QByteArrayView(inhalt));
    EXPECT_FALSE(abbild.abgeschnitten());

    // Another program cuts the file: the bytes behind its new end read as zeros, no SIGBUS.
    ASSERT_EQ(::truncate(QFile::encodeName(pfad).constData(), 4096), 0);
    const QByteArrayView bytes = abbild.bytes();
    qsizetype nullen = 0;
    for (const char c : bytes.sliced(4096)) nullen += c == '\0';
    EXPECT_EQ(nullen, bytes.size() - 4096);
    EXPECT_TRUE(abbild.abgeschnitten());
    EXPECT_EQ(bytes.first(4096), QByteArrayView(inhalt).first(4096));
}

TEST(Dateiabbild, LiestEineLeereDatei) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("leer.kvd"));
    QFile(pfad).open(QIODevice::WriteOnly);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    dateiabbild::Abbild abbild;
    EXPECT_EQ(abbild.lesen(datei), 0);
    EXPECT_TRUE(abbild.bytes().isEmpty());
    EXPECT_FALSE(abbild.abgeschnitten());
}

} // namespace
