// The start-up check: the roads from the settings file and the data file to the start.
#include "core/app/programmstart.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/programm_sperre.h"
#include "core/settings/grunddaten_block.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/model/kavelo_daten.h"
#include "einstellungen_umgebung.h"
#include "support/testumgebung.h"

#include <QStandardPaths>

#include <deque>

namespace F = Felder_dim;
namespace K = Konstanten_definitionen;
namespace M = meldungen;

namespace {

// Answers the questions from a queue; an empty queue cancels, so no question loop runs on.
struct Antworten final : M::Dienst {
    // Used up from the front, one per question, so the order must match the order of the
    // dialogues.
    std::deque<M::Antwort> antworten;
    std::deque<QString> ordner;
    // Each dialogue shown, including those cancelled because the queue was empty, so its size
    // counts the questions.
    QList<M::Dialog> dialoge;
    M::Antwort zeige(const M::Dialog& d) override {
        dialoge.append(d);
        if (antworten.empty()) return M::Antwort::Abbruch;
        const M::Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
    QString datei_sichern(const QString&, const QString&) override { return QString(); }
    QStringList startordner; // where each folder choice started
    // An empty result stands for a cancelled choice and is also given when no folder is queued.
    QString ordner_waehlen(const QString&, const QString& start) override {
        startordner << start;
        if (ordner.empty()) return QString();
        const QString o = ordner.front();
        ordner.pop_front();
        return o;
    }
    void beep() override {}
};

// Gives each test an empty data folder and a message service with prepared answers. A test writes
// settings and data files, queues its answers, calls checke_datei() and then reads the flags and
// the recorded dialogues.
class Startpruefung : public Einstellungen_umgebung {
protected:
    void SetUp() override {
        Einstellungen_umgebung::SetUp();
        // Installed after the base fixture has set up its own service, so the questions reach
        // antworten_ and not fake_.
        M::installieren(&antworten_);
        // The slash at the end is part of the value: datei() joins folder and name without adding
        // one, and F::grunddatei_pfad is compared with it.
        daten_ = home_.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        QDir().mkpath(daten_);
    }
    void TearDown() override {
        // The service is a member of the fixture, so its pointer is taken out before the fixture
        // goes away.
        M::installieren(nullptr);
        Einstellungen_umgebung::TearDown();
    }

    void schreibe_einstellungen(const QString& jahr, const QString& ordner, int zeilen = 30) {
        QStringList z(zeilen);
        z[0] = QStringLiteral("JAHR:") + jahr;
        z[1] = QStringLiteral("PFAD:") + ordner;
        z[5] = QStringLiteral("AUTOSPEICHERN:10");
        z[10] = QStringLiteral("INFDATENVERSION:104");
        if (zeilen > 29) z[29] = QStringLiteral("ENDE:");
        schreibe(einstellungs_datei(), mac_zeilen(z));
        // einstellungs_datei() fills this path as a side effect. Cleared, it has to be found again
        // by the start-up check itself.
        F::inf_pfad.clear();
    }
    // A year data file with a block whose tax category 9 names the file.
    static void schreibe_datendatei(const QString& pfad, const QString& kennung) {
        // Kept and put back below, so a category 9 with the file's name in it can later come only
        // from reading that file.
        const QStringList steuer = F::steuer_texte;
        F::steuer_texte[9] = QStringLiteral("9;") + kennung;
        const QString text = daten_wandlung::wandele_inf_daten_out() + QStringLiteral("\rG\t7E\t") +
                             QString(60, QLatin1Char('0')) + QStringLiteral("\r");
        F::steuer_texte = steuer;
        F::inf_daten[9].clear();
        schreibe(pfad, QStringEncoder("macintosh").encode(text));
    }
    QString datei(const QString& ordner, const char* jahr) const {
        return ordner + QStringLiteral("KAVELO") + QLatin1String(jahr) + QStringLiteral(".kvd");
    }

    Antworten antworten_;
    QString daten_;
};

// With an empty Preferences folder the check prepares year and folder itself: the year comes from
// the fixture's date, the folder is the standard one below the temporary home. True leads to the
// first start, without any question.
TEST_F(Startpruefung, NoSettingsAndNoOldPreferencesPrepareAFirstStart) {
    EXPECT_TRUE(F::checke_datei());
    EXPECT_TRUE(F::neuer_start);
    EXPECT_TRUE(F::keine_inf_daten_flag);
    EXPECT_FALSE(F::wandel_daten_flag);
    EXPECT_EQ(F::inf_daten[0], "JAHR:2004");
    EXPECT_EQ(F::inf_daten[1], QStringLiteral("PFAD:") + F::standard_datenordner());
    EXPECT_TRUE(F::standard_datenordner().startsWith(home_.path()));
    EXPECT_TRUE(F::standard_datenordner().endsWith(QStringLiteral("/Kavelo/")));
    EXPECT_EQ(F::erstes_datum, "20040305");
    EXPECT_EQ(F::falscher_windows_inf_pfad, "");
    EXPECT_TRUE(antworten_.dialoge.isEmpty());
}

// Both files are there, so the check returns false and asks nothing. The autosave of 10 comes from
// the settings file, category 9 from the block of the data file.
TEST_F(Startpruefung, SettingsAndDataFileGiveANormalStart) {
    schreibe_einstellungen(QStringLiteral("2004"), daten_);
    schreibe_datendatei(datei(daten_, "2004"), QStringLiteral("dieses Jahr"));
    EXPECT_FALSE(F::checke_datei());
    EXPECT_FALSE(F::neuer_start);
    EXPECT_FALSE(F::keine_inf_daten_flag);
    EXPECT_FALSE(F::wandel_daten_flag);
    EXPECT_EQ(K::grunddatei_name, datei(daten_, "2004"));
    EXPECT_EQ(F::grunddatei_pfad, daten_);
    EXPECT_EQ(F::speicher_intervall, 10);
    EXPECT_EQ(F::steuer_texte[9], "9;dieses Jahr");
    EXPECT_TRUE(F::inf_daten_vorhanden_flag);
    EXPECT_EQ(F::falscher_windows_inf_pfad, "");
    EXPECT_TRUE(antworten_.dialoge.isEmpty());
    EXPECT_FALSE(F::lade_timer_aus);
}

// A newer version's file with lines behind the table: the known lines give a normal start,
// the others are kept for the next write.
TEST_F(Startpruefung, SettingsFileOfMoreThan36LinesStartsOnItsKnownLines) {
    // The table has 36 lines, 0 to 35. The 37th is empty here, so the list of further lines holds
    // one empty string and is not itself empty.
    schreibe_einstellungen(QStringLiteral("2004"), daten_, 37);
    schreibe_datendatei(datei(daten_, "2004"), QStringLiteral("dieses Jahr"));
    EXPECT_FALSE(F::checke_datei());
    EXPECT_FALSE(F::neuer_start);
    EXPECT_FALSE(F::keine_inf_daten_flag);
    EXPECT_EQ(F::grunddatei_pfad, daten_);
    EXPECT_EQ(F::speicher_intervall, 10);
    EXPECT_EQ(F::inf_weitere_zeilen, QStringList{QString()});
    EXPECT_TRUE(antworten_.dialoge.isEmpty());
}

TEST_F(Startpruefung, OnlyOldPreferencesStopTheStart) {
    // Called for its side effect: it fills F::inf_pfad, which the next line needs.
    einstellungs_datei();
    schreibe(F::inf_pfad + QStringLiteral("KAVELO"), QByteArray("2003\r") + daten_.toUtf8() + "\r\r;;\r\r");
    // False here does not mean a normal start; wandel_daten_flag tells the two apart.
    EXPECT_FALSE(F::checke_datei());
    EXPECT_TRUE(F::wandel_daten_flag);
    EXPECT_FALSE(F::neuer_start);
    EXPECT_FALSE(F::keine_inf_daten_flag);
}

// The folder has no file for 2004 but one for 2003. Accepting the offer makes the previous year
// the one worked on, with its file name and tax texts loaded, and holds back the load timer.
TEST_F(Startpruefung, PreviousYearsFileIsOffered) {
    schreibe_einstellungen(QStringLiteral("2004"), daten_);
    schreibe_datendatei(datei(daten_, "2003"), QStringLiteral("Vorjahr"));
    antworten_.antworten = {M::Antwort::Ok};
    EXPECT_FALSE(F::checke_datei());
    ASSERT_EQ(antworten_.dialoge.size(), 1);
    EXPECT_EQ(antworten_.dialoge[0].text, allgemeine_text_definitionen::k_txt_vorjahresdaten_gefunden());
    EXPECT_EQ(antworten_.dialoge[0].knopf_ok, "Starte Jahreswechsel");
    EXPECT_EQ(antworten_.dialoge[0].knopf_abbruch, "weiter");
    EXPECT_TRUE(F::lade_timer_aus);
    EXPECT_EQ(K::grunddatei_name, datei(daten_, "2003"));
    EXPECT_EQ(F::bearbeitetes_jahr, "2003");
    EXPECT_EQ(F::steuer_texte[9], "9;Vorjahr");
}

// Goes through both questions: the previous year is declined, the first chosen folder holds no
// data, so the folder question returns, and the second folder has the file for 2004. That folder
// must then also stand in the settings file on disk.
TEST_F(Startpruefung, ChosenFolderWithTheDataIsWrittenToTheSettings) {
    schreibe_einstellungen(QStringLiteral("2004"), daten_);
    schreibe_datendatei(datei(daten_, "2003"), QStringLiteral("Vorjahr"));
    const QString leer = home_.filePath(QStringLiteral("leer"));
    const QString neu = home_.filePath(QStringLiteral("neu"));
    QDir().mkpath(leer);
    schreibe_datendatei(datei(neu + QLatin1Char('/'), "2004"), QStringLiteral("neuer Ordner"));
    // Abbruch answers the first dialogue and means "weiter" there. The two Ok belong to the folder
    // question, each taking one folder from the queue.
    antworten_.antworten = {M::Antwort::Abbruch, M::Antwort::Ok, M::Antwort::Ok};
    antworten_.ordner = {leer, neu};

    EXPECT_FALSE(F::checke_datei());
    ASSERT_EQ(antworten_.dialoge.size(), 3); // previous year, "weiter"; folder question twice
    const M::Dialog& frage = antworten_.dialoge[1];
    EXPECT_EQ(frage.text, QStringLiteral("Falscher Pfad !\rDatei nicht  gefunden !"));
    EXPECT_EQ(frage.knopf_ok, QString::fromUtf8("Pfad wählen"));
    EXPECT_EQ(frage.knopf_abbruch, "Programmende");
    EXPECT_EQ(frage.knopf_alternativ, "Programmstart :");
    EXPECT_EQ(frage.art, M::Dialog::Art::Warnung);
    // The choice starts at the folder of the settings, then at the one chosen before.
    EXPECT_EQ(antworten_.startordner, (QStringList{daten_, leer + QLatin1Char('/')}));

    EXPECT_EQ(K::grunddatei_name, datei(neu + QLatin1Char('/'), "2004"));
    EXPECT_EQ(F::grunddatei_pfad, neu + QLatin1Char('/'));
    EXPECT_EQ(F::steuer_texte[9], "9;neuer Ordner");
    EXPECT_FALSE(F::neuer_start);
    const QStringList geschrieben = als_zeilen(lies(F::inf_pfad + K::k_dateiname_prefs));
    // Stops the test before index 1 is read from a list that is too short.
    ASSERT_GT(geschrieben.size(), 1);
    EXPECT_EQ(geschrieben[1], QStringLiteral("PFAD:") + neu + QLatin1Char('/'));
}

// The third button of the folder question leaves the search and prepares a first start. Unlike a
// start without settings, keine_inf_daten_flag stays false, since a settings file was read.
TEST_F(Startpruefung, ProgramStartButtonLeadsToTheFirstStartRoad) {
    schreibe_einstellungen(QStringLiteral("2004"), daten_);
    antworten_.antworten = {M::Antwort::Alternativ};
    EXPECT_TRUE(F::checke_datei());
    ASSERT_EQ(antworten_.dialoge.size(), 1); // no previous year's file: the folder question only
    EXPECT_TRUE(F::neuer_start);
    EXPECT_FALSE(F::keine_inf_daten_flag);
    EXPECT_FALSE(F::programm_ende_verlangt);
    EXPECT_EQ(F::inf_daten[0], "JAHR:2004");
    EXPECT_EQ(F::erstes_datum, "20040305");
    EXPECT_TRUE(F::grunddatei_pfad.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(F::grunddatei_pfad.startsWith(home_.path()));
    // The folder in use and the PFAD line must agree, or the next write of the settings would name
    // another folder.
    EXPECT_EQ(F::inf_daten[1], QStringLiteral("PFAD:") + F::grunddatei_pfad);
}

// On the folder question Abbruch is the "Programmende" button. The result is true as for a first
// start, so programm_ende_verlangt is what tells the caller to quit.
TEST_F(Startpruefung, QuitButtonAsksTheShellToEndTheProgram) {
    schreibe_einstellungen(QStringLiteral("2004"), daten_);
    antworten_.antworten = {M::Antwort::Abbruch};
    EXPECT_TRUE(F::checke_datei());
    EXPECT_TRUE(F::programm_ende_verlangt);
    EXPECT_TRUE(F::lade_timer_aus);
}

// Two checks judge the same size differently. At 50 bytes the year's own file is still read
// without a question, while a previous year's file of that size is not offered.
TEST_F(Startpruefung, FiftyByteFiles) {
    // The basic-data reader does not count a 50-byte file as missing ...
    schreibe_einstellungen(QStringLiteral("2004"), daten_);
    schreibe(datei(daten_, "2004"), QByteArray(50, 'x'));
    EXPECT_FALSE(F::checke_datei());
    EXPECT_TRUE(antworten_.dialoge.isEmpty());

    // ... while the missing-file check does not accept one as found.
    QFile::remove(datei(daten_, "2004"));
    schreibe(datei(daten_, "2003"), QByteArray(50, 'x'));
    // The second check must not see the state of the first. The date object is created anew after
    // the reset, so the year is 2004 again.
    F::zuruecksetzen();
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20040305"));
    // No answer is queued, so the folder question is cancelled. It is the only dialogue; an offer
    // of the 2003 file would have come before it.
    EXPECT_TRUE(F::checke_datei());
    ASSERT_EQ(antworten_.dialoge.size(), 1);
    EXPECT_EQ(antworten_.dialoge[0].knopf_alternativ, "Programmstart :");
}

// Calls the missing-file check directly. Although a file for 2003 lies in the folder, no change of
// year is offered when there are no settings. The cancelled question gives true and leaves
// schreiben false, so nothing is to be written.
TEST_F(Startpruefung, WithoutSettingsTheMissingFileCheckAsksOnlyForTheFolder) {
    F::keine_inf_daten_flag = true;
    F::grunddatei_pfad = daten_;
    schreibe_datendatei(datei(daten_, "2003"), QStringLiteral("Vorjahr"));
    bool schreiben = false;
    EXPECT_TRUE(Dienstprogramme::checke_daten_datei(schreiben));
    ASSERT_EQ(antworten_.dialoge.size(), 1);
    EXPECT_EQ(antworten_.dialoge[0].knopf_ok, QString::fromUtf8("Pfad wählen"));
    EXPECT_FALSE(schreiben);
}

// The year goes into a file name, so a text other than four digits yields an empty name. The check
// then treats the data file as missing and asks for the folder.
TEST_F(Startpruefung, YearThatIsNoFourDigitNumberNamesNoFile) {
    schreibe_einstellungen(QStringLiteral("../../etc/x"), daten_);
    // Built from the text, the name would reach this file.
    QDir().mkpath(daten_ + QStringLiteral("KAVELO.."));
    schreibe(daten_ + QStringLiteral("etc/x.kvd"), QByteArray(100, 'x'));
    // Makes sure the trap works: "KAVELO.." is a real folder, the next ".." leads back out of it,
    // and the path ends at etc/x.kvd. Otherwise the empty name below would prove little.
    ASSERT_TRUE(QFileInfo::exists(daten_ + QStringLiteral("KAVELO../../etc/x.kvd")));
    antworten_.antworten = {M::Antwort::Abbruch};
    EXPECT_TRUE(F::checke_datei());
    EXPECT_EQ(K::grunddatei_name, "");
    EXPECT_TRUE(F::programm_ende_verlangt);
    EXPECT_EQ(F::datendatei_name(daten_, QStringLiteral("2004"), QStringLiteral(".kvd")), datei(daten_, "2004"));
    // A folder without a slash at its end gets one; an empty folder gives an empty name, not a
    // path relative to the current folder.
    EXPECT_EQ(F::datendatei_name(QStringLiteral("/d"), QStringLiteral("2004"), QStringLiteral(".dat")),
              "/d/KAVELO2004.dat");
    EXPECT_EQ(F::datendatei_name(QString(), QStringLiteral("2004"), QStringLiteral(".kvd")), "");
}

// A save killed after it wrote its new bytes, of a file that is a link into another folder,
// left its copy beside the link's target. The start (the settings' check, then the year's load
// under the data folder's lock) removes it there, and one left beside the link before the file
// became a link; every file of the user's beside either stays as it was.
struct Verknuepfte_datei {
    const char* name;
    bool jahresdatei;         // else the settings file
    const char* zielordner;   // below the home folder
    QByteArray kopie;         // what the killed save's copy holds
};

// GoogleTest finds this by its name and prints the case as its short name in messages, not as raw
// bytes.
void PrintTo(const Verknuepfte_datei& fall, std::ostream* aus) { *aus << fall.name; }

class Verknuepfte_dateien : public Startpruefung, public testing::WithParamInterface<Verknuepfte_datei> {};

// Turns the year file or the settings file into a link, leaves copies of a killed save beside link
// and target, and runs the two steps of the start. Both copies must be gone, the user's files
// unchanged and the link still a link.
TEST_P(Verknuepfte_dateien, AKilledSavesCopyBesideTheLinksTargetGoesAtTheStart) {
    const Verknuepfte_datei& fall = GetParam();
    schreibe_einstellungen(QStringLiteral("2023"), daten_);
    const QString jahr = datei(daten_, "2023");
    ASSERT_TRUE(QFile::copy(testumgebung::daten(u"/jahresdateien/KAVELO2023.kvd"), jahr));
    // The settings file and the year file are both written in either case, as the start needs the
    // two; only the one under test becomes a link.
    const QString pfad = fall.jahresdatei ? jahr : einstellungs_datei();
    const QString ordner = home_.filePath(QLatin1String(fall.zielordner));
    const QString ziel = ordner + QLatin1Char('/') + QFileInfo(pfad).fileName();
    ASSERT_TRUE(QDir().mkpath(ordner));
    // The file is moved first and the link then takes its old name, so the program still finds it
    // under the usual path.
    ASSERT_TRUE(QFile::rename(pfad, ziel));
    ASSERT_TRUE(QFile::link(ziel, pfad));

    const QStringList reste{ziel + QStringLiteral(".kavelo-neu"), pfad + QStringLiteral(".kavelo-neu")};
    for (const QString& r : reste) schreibe(r, fall.kopie);
    // The user's own copies beside the target and the link; a backup's second name beside the
    // target is none of this program's, which keeps the backup beside the link.
    QStringList eigene{ziel + QStringLiteral(".backup"), ziel + QStringLiteral(".kopie1"),
                       ziel + QStringLiteral(".kavelo-neu.alt"), pfad + QStringLiteral(".backup")};
    // Added only for the year file, since the name is that of a year's backup.
    if (fall.jahresdatei) eigene << ordner + QStringLiteral("/KAVELO2023.kvb.kavelo-alt");
    for (const QString& e : eigene) schreibe(e, "eigene Kopie");

    EXPECT_FALSE(F::checke_datei());
    // Must live until the end of the load, which runs under the lock of the data folder.
    Programm_sperre sperre;
    ASSERT_EQ(sperre.nehmen(daten_), Programm_sperre::Ergebnis::Genommen);
    // The load fills the front entry of this list, whose year is read below, so one is added
    // before the call.
    F::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    programmstart::arbeitsjahr_laden();
    EXPECT_EQ(F::haushalts_daten.front()->gueltiges_jahr, 2023);
    EXPECT_TRUE(antworten_.dialoge.isEmpty());

    for (const QString& r : reste) EXPECT_FALSE(QFileInfo::exists(r)) << qPrintable(r);
    for (const QString& e : eigene) EXPECT_EQ(lies(e), "eigene Kopie") << qPrintable(e);
    // Cleaning up must not replace the link by a plain file, or the target folder would no longer
    // receive the later saves.
    EXPECT_TRUE(QFileInfo(pfad).isSymLink());
}

// One case per file, each with copy contents that suit it. The last argument names the tests after
// the case, so the names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Startpruefung, Verknuepfte_dateien,
    testing::Values(Verknuepfte_datei{"Jahresdatei", true, "Sync", "T\tPRUEFUNG\t1\rganzes Jahr"},
                    Verknuepfte_datei{"Einstellungen", false, "dotfiles", "ABFRAGE:hash des Passworts\r"}),
    [](const testing::TestParamInfo<Verknuepfte_datei>& i) { return std::string(i.param.name); });

} // namespace
