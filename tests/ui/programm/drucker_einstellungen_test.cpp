// The printer settings window: margins, font, size and the page setup kept as text.
#include "ui/programm/drucker_einstellungen.h"

#include "core/app/programmzustand.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/listings/listbox_ausgabe.h"
#include "core/settings/druckereinstellungen.h"
#include "core/settings/einstellungen_datei.h"
#include "support/meldungen_fake.h"
#include "ui/fenster/seiten_einrichtung.h"
#include "ui/listings/listen_druck.h"
#include "ui/listings/pdf_seite.h"

#include "support/zu_enge_texte.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace F = Felder_dim;
namespace K = Konstanten_definitionen;
namespace S = seiten_einrichtung;

struct Druckereinstellungen : testing::Test {
    Meldungen_fake meldungen;
    QTemporaryDir heim;
    QByteArray altes_heim;
    QPointer<Drucker_einstellungen> w;

    void SetUp() override {
        altes_heim = qgetenv("HOME");
        // Set before the settings path is looked up below, so that the file lands in the temporary
        // directory and not in the user's home.
        qputenv("HOME", heim.path().toLocal8Bit());
        programmzustand::zuruecksetzen();
        // The German locale gives the margin fields their decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        F::checke_inf_pfad();
        K::definiere_fehler();
        // Left, right, top and bottom in points, 72 to the inch.
        K::raender_definitionen = {42, 14, 28, 28};
        K::textgroesse = 11;
        // A name no installed font has, to see the pop-up fall back to "System".
        K::text_font = QStringLiteral("gibt es nicht");
        K::macos_x_printflag = false;
        K::ps = S::als_text(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    }
    // The font chosen in the window and OK pressed: refused with its message, the window stays,
    // nothing set or written; then the first font is taken.
    void schrift_abgelehnt(const QString& fremd);
    // The window goes first; then the replaced page setup dialog, the locale and the home
    // directory are put back, since all of them are global and would reach the next test.
    void TearDown() override {
        if (w) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        S::dialog_setzen({});
        QLocale::setDefault(QLocale::c());
        programmzustand::zuruecksetzen();
        qputenv("HOME", altes_heim);
    }
    Drucker_einstellungen* oeffnen() {
        w = Drucker_einstellungen::instanz();
        w->show();
        return w;
    }
    // Does not close anything itself. It delivers the pending deletion and checks that a window
    // closed before has really gone, so the next oeffnen() gets a new one.
    void schliessen() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(w);
    }
};

TEST_F(Druckereinstellungen, OpensFilledFromThePrintSettings) {
    oeffnen();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Druckereinstellungen"));
    // Wider only where the font pop-up's names need it.
    EXPECT_GE(w->width(), 377);
    EXPECT_EQ(w->height(), 227);
    EXPECT_EQ(texte_pruefung::zu_enge_texte(w), QStringList());
    EXPECT_EQ(Drucker_einstellungen::instanz(), w.data());
    EXPECT_EQ(w->GroupBox1->title(), QString::fromUtf8("Ränder"));
    // Points turned into centimetres: 42 / 72 * 2.54 is 1.48, 14 gives 0.49 and 28 gives 0.99.
    const char* erwartet[] = {"1,48", "0,49", "0,99", "0,99"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(w->Raender[i]->text(), QString::fromLatin1(erwartet[i]));
        EXPECT_EQ(w->cm_in[i]->currentText(), QStringLiteral("cm"));
    }
    EXPECT_EQ(w->schrift_groesse->currentText(), QStringLiteral("12"));
    EXPECT_EQ(w->font_wahl->currentText(), QStringLiteral("System"));
    EXPECT_TRUE(w->ok->isDefault());
    EXPECT_TRUE(w->update_flag);

    // OK without changes stores the same dots and writes line 2 of the settings file.
    w->ok->click();
    schliessen();
    // The fields show rounded centimetres, yet opening and pressing OK must not let the margins
    // drift by a point.
    EXPECT_EQ(K::raender_definitionen, (std::array<int, 4>{42, 14, 28, 28}));
    EXPECT_EQ(K::textgroesse, 12);
    EXPECT_EQ(K::text_font, QStringLiteral("System"));
    EXPECT_EQ(F::inf_daten[2],
              QStringLiteral("DRUCKEREINSTELLUNGEN:") + F::uebernehme_druckereinstellungen());
    EXPECT_FALSE(F::inf_speicher_flag);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

// A size that is not offered takes the next larger entry, so 5 becomes 6 and 11 becomes 12. Above
// the largest entry the last one is taken, so 30 becomes 24.
TEST_F(Druckereinstellungen, SizesSelectTheNextEntry) {
    for (auto [groesse, zeile] : {std::pair{5, "6"}, std::pair{11, "12"}, std::pair{30, "24"}}) {
        K::textgroesse = groesse;
        oeffnen();
        EXPECT_EQ(w->schrift_groesse->currentText(), QString::fromLatin1(zeile)) << groesse;
        // The size is read when a window is made, so each round needs the old window gone.
        w->close();
        schliessen();
    }
}

TEST_F(Druckereinstellungen, UnitsConvertTheFieldAndTypedMarginsAreStored) {
    oeffnen();
    w->Raender[0]->setText(QStringLiteral("1,00"));
    // Changing the unit converts the text in the field: 1,00 cm is 0.3937 inch, shown as 0,39.
    // Going back starts from that rounded text, 0.39 * 2.54 = 0.9906, so 0,99 appears and not
    // 1,00.
    w->cm_in[0]->setCurrentIndex(1);
    EXPECT_EQ(w->Raender[0]->text(), QStringLiteral("0,39"));
    w->cm_in[0]->setCurrentIndex(0);
    EXPECT_EQ(w->Raender[0]->text(), QStringLiteral("0,99"));

    w->Raender[0]->setText(QStringLiteral("1,5"));
    // The point is accepted as well as the comma; both spellings of 1.5 must store the same
    // margin.
    w->Raender[1]->setText(QStringLiteral("1.5"));
    // The unit is set before the number is typed; the other way round the 1 would be converted.
    w->cm_in[2]->setCurrentIndex(1);
    w->Raender[2]->setText(QStringLiteral("1"));
    w->ok->click();
    schliessen();
    // The expected numbers fit inches rounded to two places: 1.5 cm is 0.59 inch, times 72 is
    // 42.48, stored as 42. Rounding only at the end would give 43. One inch gives 72, and the
    // untouched field keeps its 28.
    EXPECT_EQ(K::raender_definitionen, (std::array<int, 4>{42, 42, 72, 28}));
}

TEST_F(Druckereinstellungen, ARefusedMarginChangesNoMarginAndKeepsTheWindow) {
    for (const char* falsch : {"-1", "1,234", ""}) {
        oeffnen();
        // The first margin is valid and changed, the third is wrong. If the window stored field by
        // field, the 2 would already be in the settings when the error is found.
        w->Raender[0]->setText(QStringLiteral("2"));
        w->Raender[2]->setText(QString::fromLatin1(falsch));
        // The fake collects messages over all rounds, so only the increase is checked.
        const int vorher = static_cast<int>(meldungen.dialoge.size());
        w->ok->click();
        EXPECT_TRUE(w->isVisible()) << falsch;
        ASSERT_EQ(meldungen.dialoge.size(), vorher + 1) << falsch;
        EXPECT_EQ(meldungen.dialoge.last().text, QStringLiteral("Falscher Betrag !"));
        EXPECT_EQ(K::raender_definitionen, (std::array<int, 4>{42, 14, 28, 28})) << falsch;
        EXPECT_TRUE(F::inf_daten[2].isEmpty());
        w->Abbruch->click();
        schliessen();
    }
    EXPECT_EQ(K::raender_definitionen, (std::array<int, 4>{42, 14, 28, 28}));
}

// Margins typed into the fields, or a page setup, that leave the A4 paper no room for a list are
// refused with their message; the window stays and nothing is taken. Large margins that leave
// room are taken, and a list printed with them has its rows on every page.
TEST_F(Druckereinstellungen, MarginsBeyondThePaperAreRefusedAndPrintsKeepTheirRows) {
    struct Fall {
        const char* name;
        std::array<const char*, 4> raender; // left, right, top, bottom in cm
        // QMarginsF counts left, top, right, bottom, unlike the order of the array above.
        QMarginsF seite;                    // the page setup's own margins in points
    };
    // A4 is 21.0 by 29.7 cm. Side margins of 10 and 9,5 leave 1.5 cm, less than an inch; 14 and
    // 14,5 leave 1.2 cm of height. In the last case the 20 cm at the top would still leave room,
    // but the page's own 240 points at the bottom use it up.
    const Fall faelle[] = {
        {"top 99 cm", {"1", "1", "99", "1"}, {}},
        {"left 30 cm", {"30", "1", "1", "1"}, {}},
        {"left and right leave less than an inch", {"10", "9,5", "1", "1"}, {}},
        {"top and bottom leave no lines", {"1", "1", "14", "14,5"}, {}},
        {"the page setup's margins take the paper", {"1", "1", "20", "1"}, QMarginsF(0, 0, 0, 240)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        S::dialog_setzen([&f](QPageLayout& layout) {
            // The unit comes first, because setMargins() reads its numbers in the layout's current
            // unit.
            layout.setUnits(QPageLayout::Point);
            layout.setMargins(f.seite);
            return true;
        });
        oeffnen();
        for (std::size_t i = 0; i < 4; ++i) {
            // Click, select all and type, so the text passes through the field's key handling,
            // which setText() would skip.
            QTest::mouseClick(w->Raender[i], Qt::LeftButton);
            QTest::keyClick(w->Raender[i], Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w->Raender[i], QString::fromLatin1(f.raender[i]));
        }
        if (!f.seite.isNull())
            QTest::mouseClick(w->seiten_format, Qt::LeftButton);
        // Cleared after the page setup, so that the one message counted below belongs to the OK
        // click.
        meldungen.dialoge.clear();
        QTest::mouseClick(w->ok, Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
        ASSERT_EQ(meldungen.dialoge.size(), 1);
        EXPECT_EQ(meldungen.dialoge.front().text, QString::fromUtf8("Die Ränder lassen auf dem Papier keinen Platz zum Drucken."));
        EXPECT_EQ(K::raender_definitionen, (std::array<int, 4>{42, 14, 28, 28}));
        EXPECT_TRUE(F::inf_daten[2].isEmpty());
        QTest::mouseClick(w->Abbruch, Qt::LeftButton);
        schliessen();
    }
    // The last replacement refers to an entry of the table above, so it is taken out before the
    // window is used again.
    S::dialog_setzen({});

    // 25 cm at the top of A4 leaves room for a few rows a page.
    oeffnen();
    QTest::mouseClick(w->Raender[2], Qt::LeftButton);
    QTest::keyClick(w->Raender[2], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->Raender[2], QStringLiteral("25"));
    meldungen.dialoge.clear();
    QTest::mouseClick(w->ok, Qt::LeftButton);
    schliessen();
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    // 25 cm is 9.84 inches, times 72 is 708.48, stored as 708.
    EXPECT_EQ(K::raender_definitionen[2], 708);

    // Each row below gets an amount of its own, from -1.00 to -12.00 EUR, by which it can be found
    // in the printed text. The search compares whole texts, so -1.00 does not match -11.00.
    Listbox_inhalt liste{{"Datum", "Haushaltsposten", "Unterposten", "Quellkonto", "Zielkonto", "Text", "Betrag", ""}, {}};
    for (int i = 0; i < 12; ++i)
        liste.zeilen.push_back({"01.03.2024", "Miete", "k.A.", "Giro", "k.A.", "Zeile", QString("-%1.00 EUR").arg(i + 1), "1"});
    listen_druck::einrichten();
    const QString pdf = heim.filePath(QStringLiteral("raender.pdf"));
    listen_druck::pdf_ziel_setzen(pdf);
    EXPECT_TRUE(listbox_ausgabe().drucken_von_daten(liste, QStringLiteral("Buchungen")));
    // Target and print service are global and are put back, so that later listings do not go into
    // this file.
    listen_druck::pdf_ziel_setzen(QString());
    listbox_ausgabe::drucker_dienst_setzen({});
    const QStringList gedruckt = pdf_seite::texte(pdf);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(gedruckt.contains(QString("-%1.00 EUR").arg(i + 1))) << gedruckt.join(QLatin1Char('|')).toStdString();
    // Each page holds its title, its column heads and more than one row.
    const int seiten = static_cast<int>(gedruckt.count(QStringLiteral("Buchungen")));
    EXPECT_GE(seiten, 2);
    // Twelve rows on at most six pages are at least two a page on average.
    EXPECT_LE(seiten, 6);
}

TEST_F(Druckereinstellungen, ThePageSetupIsKeptAsTextAndCancelPutsItBack) {
    const QString alt = K::ps;
    // Stands in for the system's page setup dialog; returning true means the user accepted it.
    S::dialog_setzen([](QPageLayout& layout) {
        layout.setOrientation(QPageLayout::Landscape);
        layout.setPageSize(QPageSize(QPageSize::A5));
        return true;
    });
    oeffnen();
    w->Raender[3]->setText(QStringLiteral("2"));
    w->seiten_format->click();
    const QPageLayout neu = S::aus_text(K::ps);
    EXPECT_EQ(neu.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(neu.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(S::als_text(neu), K::ps);
    EXPECT_EQ(K::raender_definitionen[3], 57); // taken over with the page setup
    EXPECT_TRUE(w->isVisible());
    w->Abbruch->click();
    schliessen();
    // Cancel takes back the page setup but not the margins, which were stored when the page setup
    // was opened.
    EXPECT_EQ(K::ps, alt);
    EXPECT_EQ(K::raender_definitionen[3], 57);
    EXPECT_TRUE(F::inf_daten[2].isEmpty());

    // The printer settings line keeps the setup text, and reading it gives it back.
    K::ps = S::als_text(neu);
    const QString zeile = F::uebernehme_druckereinstellungen();
    // Emptied so that the orientation checked next can only come from the line that is read.
    K::ps.clear();
    F::werte_druckereinstellungen_aus(zeile);
    EXPECT_EQ(S::aus_text(K::ps).orientation(), QPageLayout::Landscape);
    // A text that is not a stored layout gives plain A4 instead of an error.
    EXPECT_EQ(S::aus_text(QStringLiteral("<?xml version=...")).pageSize().id(), QPageSize::A4);
}

TEST_F(Druckereinstellungen, WithPageSetupMarginsTheFieldsAreOff) {
    K::macos_x_printflag = true;
    // The order is left 20, top 30, right 5, bottom 5.
    K::ps = S::als_text(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 30, 5, 5),
                                    QPageLayout::Point));
    oeffnen();
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("Benutze Knopf Seitenformat"));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(w->Raender[i]->isEnabled());
        EXPECT_FALSE(w->cm_in[i]->isEnabled());
        EXPECT_TRUE(w->Raender[i]->text().isEmpty());
    }
    // The empty fields do not stop OK here, although an empty margin is refused when the fields
    // are in use.
    w->ok->click();
    schliessen();
    // The left margin is used for both sides and the top margin for top and bottom; the two fives
    // do not appear.
    EXPECT_EQ(K::raender_definitionen, (std::array<int, 4>{20, 20, 30, 30}));
}

TEST_F(Druckereinstellungen, CtrlWClosesWithoutTakingOver) {
    oeffnen();
    w->Raender[0]->setText(QStringLiteral("5"));
    // Escape does not close this window; Ctrl+W does, and it drops the typed margin.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    schliessen();
    EXPECT_EQ(K::raender_definitionen[0], 42);
}

} // namespace

#include "support/fremde_schrift.h"
#include "support/tasten.h"

namespace {

// A font whose name the settings file cannot keep is refused at OK with a message, the window
// stays open and nothing is stored; another font then goes through.
TEST_F(Druckereinstellungen, AFontTheSettingsFileCannotNameIsRefusedAndTheWindowStays) {
    // A letter the settings file's character set lacks, and a comma, which separates the fields
    // of the printer line.
    for (const QString& name : {QString::fromUtf8("Łódź Sans Mono 1"), QStringLiteral("Komma, Sans Mono")}) {
        SCOPED_TRACE(name.toStdString());
        const QString fremd = fremde_schrift::anmelden(name);
        // The helper gives an empty name when the base font is missing; the test is then skipped,
        // as there is no font to refuse.
        if (fremd.isEmpty()) GTEST_SKIP() << "no DejaVu Sans Mono on this system";
        meldungen.dialoge.clear();
        schrift_abgelehnt(fremd);
    }
}

void Druckereinstellungen::schrift_abgelehnt(const QString& fremd) {
    const QString vorher = K::text_font;
    oeffnen();
    const int zeile = w->font_wahl->findText(fremd);
    ASSERT_GE(zeile, 0);
    tasten::zeile_waehlen(w->font_wahl, zeile);
    ASSERT_EQ(w->font_wahl->currentText(), fremd);
    const QString zeile2 = F::inf_daten.value(2);
    QTest::mouseClick(w->ok, Qt::LeftButton);
    // Had OK closed the window, its deletion would be pending and would happen here, so the check
    // on the next line really proves that it stayed open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_TRUE(meldungen.dialoge[0].text.startsWith(
        QStringLiteral("Die Schrift \"%1\" kann nicht gewählt werden").arg(fremd)));
    EXPECT_EQ(K::text_font, vorher);
    EXPECT_EQ(F::inf_daten.value(2), zeile2);

    // Row 0 is "System", a name the file can keep, so the same window now goes through with OK.
    tasten::zeile_waehlen(w->font_wahl, 0);
    QTest::mouseClick(w->ok, Qt::LeftButton);
    schliessen();
    EXPECT_EQ(K::text_font, QStringLiteral("System"));
}

} // namespace
