// What every window does as a window, driven by keys and clicks: closing while another window
// holds the focus, Ctrl+W wherever the focus is, Return for the default button, the close
// box, the floating calculators' place in front, and the menu bar of every window.
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "support/menue_leiste.h"
#include "support/programm_menue.h"
#include "support/tasten.h"
#include "ui/household/hauptfenster_fixture.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/tools/rechner.h"
#include "ui/tools/waehrungs_rechner.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

using menue_leiste::offenes_fenster;

struct Fensterschale : hauptfenster_fixture::Test {
    // Before the main window is built: it shows the bar.
    std::unique_ptr<Programm_menue> leiste = std::make_unique<Programm_menue>();

    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        Felder_dim::neuer_start = false;
        Felder_dim::Eingabe_flag = true;
        Felder_dim::eingabe_sperre_flag = true;
        w->show();
        ASSERT_TRUE(menue_leiste::nach_vorne(w));
        // The panel closed: the booking items open their windows.
        if (w->eingabe_von_haushaltsdaten->isVisible())
            QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    }
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w && !qobject_cast<QMenu*>(t))
                t->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hauptfenster_fixture::Test::TearDown();
        leiste.reset();
    }
    // Until a window that was asked to go has gone (its deferred deletion ran).
    static bool weg(const QPointer<QWidget>& p)
    {
        return QTest::qWaitFor([p] { return p.isNull(); }, 3000);
    }
};

TEST_F(Fensterschale, TheEntryWindowClosedAfterTheCalculatorGoesWithoutHarm)
{
    for (Qt::Key rechner : {Qt::Key_7, Qt::Key_3}) {
        SCOPED_TRACE(rechner == Qt::Key_7 ? "Ctrl+7" : "Ctrl+3");
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_E);
        QPointer<QWidget> eingabe = offenes_fenster<Haushalts_eingabe>();
        ASSERT_FALSE(eingabe.isNull());
        ASSERT_TRUE(menue_leiste::nach_vorne(eingabe));
        auto* f = static_cast<Haushalts_eingabe*>(eingabe.data());
        tasten::tippen(f->Betragseingabe, QStringLiteral("12,34"));
        QTest::keyClick(f->Betragseingabe, rechner, Qt::ControlModifier);
        ASSERT_NE(offenes_fenster<Rechner>() ? offenes_fenster<Rechner>() : offenes_fenster<waehrungs_rechner>(),
                  nullptr);
        // The click into the window brings it to the front first.
        ASSERT_TRUE(menue_leiste::nach_vorne(eingabe));
        QTest::mouseClick(f->EingabeEnde, Qt::LeftButton);
        // Under a window manager the closed window stays the active one and its amount field
        // keeps the focus until the desktop says otherwise; offscreen this is set back.
        if (eingabe && QApplication::activeWindow() != eingabe) {
            QApplication::setActiveWindow(eingabe);
            f->Betragseingabe->setFocus();
        }
        ASSERT_TRUE(weg(eingabe));
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
    }
}

} // namespace
