// The field assignment window of the rate import hands its format to the currency window.
#include "support/testumgebung.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "ui/household/waehrungs_eingabe.h"
#include "ui/import/importformat_festlegen.h"
#include "support/waehrungs_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Takes a rate file through the field assignment window and checks what arrives in the currency
// window. The fixture hides the currency window first, so a test that finds it visible knows the
// import brought it up. fenster_mit stands in for the file dialog and waits for the window to
// settle; a test then either assigns columns and clicks weiter, or checks the message or the
// return to the currency window. The file chooser is static state, so TearDown clears it for the
// next test.
class Kursimport : public waehrungs_fixture::Test {
protected:
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        Konstanten_definitionen::Definitionen();
        Konstanten_definitionen::import_formate(true);
        // A fixed day, 15 March 2024, instead of the clock's.
        Felder_dim::datumf->init(QStringLiteral("20240315"));
        Felder_dim::e_datums_format = QStringLiteral("0.1.2");
        drei_waehrungen();
        arbeitsjahr().voriges_jahr_geladen = true;
        waehrung_fenster = waehrungs_eingabe::instanz();
        waehrung_fenster->hide();
    }
    void TearDown() override
    {
        importformat_festlegen::datei_waehlen = {};
        // Windows that called deleteLater are destroyed here, before the fixture takes down what
        // they may still use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The QPointer is null if the window has already gone, and deleting null does nothing.
        delete waehrung_fenster;
        waehrungs_fixture::Test::TearDown();
    }
    // Returns null if the window deleted itself while waiting, so a caller that goes on to use the
    // result relies on the file having been accepted.
    importformat_festlegen* fenster_mit(const QString& pfad)
    {
        // The path is captured by value because the function outlives this call.
        importformat_festlegen::datei_waehlen = [pfad](QWidget*) { return pfad; };
        QPointer<importformat_festlegen> f = importformat_festlegen::neues_fenster();
        f->schalter = 1;
        // A window that closes itself on the way is gone before its timers are.
        EXPECT_TRUE(QTest::qWaitFor([&f] {
            if (!f || !f->isVisible())
                return true;
            for (const QTimer* t : f->findChildren<QTimer*>())
                if (t->isActive())
                    return false;
            return true;
        }));
        return f;
    }
    QPointer<waehrungs_eingabe> waehrung_fenster;
};

TEST_F(Kursimport, RatesGoToTheCurrencyWindow)
{
    importformat_festlegen* f = fenster_mit(testumgebung::daten(u"/importdateien/kurse.csv"));
    EXPECT_FALSE(f->merken->isEnabled());
    f->spalte_zuordnen(0, QStringLiteral("Datum"));
    // The refused name must leave column 1 free for the next assignment.
    f->spalte_zuordnen(1, QStringLiteral("Text"));  // not offered for rates
    f->spalte_zuordnen(1, QStringLiteral("Währung"));
    f->spalte_zuordnen(2, QStringLiteral("Kurs"));
    // Counted before the click, to show that a rate format is not added to the catalogue.
    const qsizetype katalog = Konstanten_definitionen::import_beschreibung.size();
    f->weiter->click();
    EXPECT_EQ(Konstanten_definitionen::import_beschreibung.size(), katalog);
    ASSERT_TRUE(waehrung_fenster);
    EXPECT_TRUE(waehrung_fenster->isVisible());
    EXPECT_TRUE(waehrung_fenster->import_flag);
    EXPECT_TRUE(waehrung_fenster->mit_waehrungs_flag);
    EXPECT_EQ(waehrung_fenster->anzeige->rowCount(), 2);
}

TEST_F(Kursimport, ACancelledFileDialogBringsTheCurrencyWindowBack)
{
    QPointer<importformat_festlegen> f = fenster_mit(QString());
    // A closed window may still await its deferred deletion; only once that has run does f become
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(waehrung_fenster->isVisible());
}

TEST_F(Kursimport, AnUnreadableFileIsNamed)
{
    fenster_mit(QStringLiteral("/gibt/es/nicht.csv"));
    // ASSERT, because the next check indexes the first message.
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text,
              ImportZuordnung_texte::k_txt_datei_nicht_lesbar() + QStringLiteral("/gibt/es/nicht.csv"));
    EXPECT_TRUE(waehrung_fenster->isVisible());
}

// A Windows file: its text reaches the currency window decoded once.
TEST_F(Kursimport, AWindowsFilesLettersArriveOnce)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("kurse_pc.csv"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // In Windows-1252 the byte E4 is "ä" and 80 is "€"; E4 followed by "h" is not valid UTF-8.
    datei.write("Datum;W\xE4hrung;Kurs\r\n01.03.2024;\x80;1,2\r\n");
    datei.close();
    importformat_festlegen* f = fenster_mit(pfad);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->computer_auswahl->currentText(), QStringLiteral("PC"));
    f->spalte_zuordnen(0, QStringLiteral("Datum"));
    f->spalte_zuordnen(1, QStringLiteral("Währung"));
    f->spalte_zuordnen(2, QStringLiteral("Kurs"));
    f->weiter->click();
    ASSERT_TRUE(waehrung_fenster);
    // The heading line counts as row 0, so the one rate stands in row 1.
    ASSERT_EQ(waehrung_fenster->anzeige->rowCount(), 2);
    EXPECT_EQ(waehrung_fenster->anzeige->item(0, 1)->text(), QStringLiteral("Währung"));
    EXPECT_EQ(waehrung_fenster->anzeige->item(1, 1)->text(), QStringLiteral("€"));
}

TEST_F(Kursimport, APipeIsRefusedWithAMessage)
{
    // A pipe no one writes to would hold the program in open or read for ever.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("kurse.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
    // A blocking open would hang in this call, where the wait's timeout could not end it.
    fenster_mit(pfad);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, ImportZuordnung_texte::k_txt_keine_gewoehnliche_datei() + pfad);
    EXPECT_TRUE(waehrung_fenster->isVisible());
}

} // namespace

