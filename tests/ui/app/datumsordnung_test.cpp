// The date order of typed dates: without a locale (unset, C, POSIX) the program's own German
// order applies; a set locale keeps its own.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/buchungs_fixture.h"
#include "ui/household/haushalts_eingabe.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

namespace {

namespace KD = Konstanten_definitionen;

struct Ordnung {
    const char* name;
    QLocale ort;
    const char* getippt; // 12 March 2024 as the user types it
};
// GoogleTest finds this by the argument's type and prints the name instead of the struct's raw
// bytes.
void PrintTo(const Ordnung& o, std::ostream* os) { *os << o.name; }

struct Datumsordnung : buchungs_fixture::Test, ::testing::WithParamInterface<Ordnung> {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        // The default locale reaches only QLocale objects constructed after this call, so it is
        // set before the entry window is built.
        QLocale::setDefault(GetParam().ort);
        KD::Definitionen();
        Felder_dim::datumf->init(QStringLiteral("20240315"));
        KD::anzeige_waehrung = QStringLiteral("EUR");
        fenster_oeffnen();
        Felder_dim::fenster_grunddaten = QStringList(11, QString());
    }
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<Haushalts_eingabe*>(t))
                t->close();
        QApplication::processEvents();
        // processEvents() alone does not carry out deferred deletions, so they are sent explicitly
        // while the base fixture's data still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        buchungs_fixture::Test::TearDown();
    }
};

TEST_P(Datumsordnung, TheBookingEntryTakesTheDateInTheOrderInForce)
{
    Haushalts_eingabe::menue_buchungseingabe();
    QPointer<Haushalts_eingabe> f = Haushalts_eingabe::offene_instanz();
    ASSERT_TRUE(f);
    const std::size_t vorher = d().eingabenn.size();
    QTest::keyClicks(f->Datumeingabe, QString::fromLatin1(GetParam().getippt));
    QTest::keyClicks(f->Texteingabe, QStringLiteral("Brot"));
    QTest::keyClicks(f->Betragseingabe, QStringLiteral("12"));
    // The selection is the item's index less one.
    Haushalts_eingabe::waehlen(f->Haushaltstyp, buchungs_fixture::miete - 1);
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    // The wait ends on a new booking or on the error window, so a refused date fails at the next
    // check and not after five seconds. The window pointer is tested first, as it may have become
    // null.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d().eingabenn.size() > vorher || (f && f->fehlerfenster); }, 5000));
    EXPECT_FALSE(f->fehlerfenster);
    ASSERT_EQ(d().eingabenn.size(), vorher + 1);
    int datum = 0;
    // The booking is looked up by its text, since its place in the list is not assumed and slots
    // may be null. If none matches, datum stays 0 and the check fails.
    for (const auto& b : d().eingabenn)
        if (b && b->e_text.text() == QStringLiteral("Brot"))
            datum = b->datum;
    // Day and month are both at most 12, so a wrong order would still give a valid date:
    // 03/12/2024 read day first is 20241203. Only the stored number shows which order was used.
    EXPECT_EQ(datum, 20240312);
}

// The C locale must give the same result as the German one for the same typed text. The names
// become part of the test names, so they may hold only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Orte, Datumsordnung,
                         ::testing::Values(Ordnung{"OhneLocale", QLocale::c(), "12.03.2024"},
                                           Ordnung{"Deutsch", QLocale(QLocale::German, QLocale::Germany), "12.03.2024"},
                                           Ordnung{"US", QLocale(QLocale::English, QLocale::UnitedStates), "03/12/2024"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
