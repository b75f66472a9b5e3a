// The booking detail window: one booking read-only, replaced by the next, and opened from
// the main window's booking list through the window registry; a paste into its text area from
// every clipboard another program leaves.
#include "core/model/fensterbearbeitung.h"
#include "core/model/waehrungsverwaltung.h"
#include "support/ablage_besitzer.h"
#include "support/ablage_inhalt.h"
#include "support/fenster_frist.h"
#include "support/menue_leiste.h"
#include "support/programm_menue.h"
#include "ui/fenster/qt_uebersetzung.h"
#include "ui/household/anzeige_postendaten.h"
#include "ui/household/hauptfenster_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

using namespace buchungs_fixture;

QStringList zeilen(QTreeWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        t << l->topLevelItem(i)->text(0);
    return t;
}

QString sym(const char* code) { return waehrungsverwaltung::e_waehrung(QString::fromLatin1(code)); }

struct Detailfenster : buchungs_fixture::Test {
    void TearDown() override
    {
        Fensterbearbeitung::postendetail_fabrik_setzen({});
        Fensterbearbeitung::zuruecksetzen();
        buchungs_fixture::Test::TearDown();
    }
};

TEST_F(Detailfenster, ShowsOneBookingAndTheNextReplacesEverything)
{
    auto tanken = buchung(20240305, dollar, 0, auto_item, 40, QStringLiteral("USD"));
    tanken->e_text = QStringLiteral("Tanken");
    tanken->unter_typ = 5;  // entry 2 of the item: "Benzin"
    tanken->e_auto_daten = QString("45231\a0\a42.5\a0\a");
    tanken->betraege[2] = 32;
    tanken->waehrung[2] = QStringLiteral("EUR");
    tanken->kontroll_flag = 3;
    tanken->zinsbuchungsflag = 1;
    Anzeige_Postendaten f;
    EXPECT_EQ(f.windowTitle(), " KAVELO : Anzeige Postendaten");
    EXPECT_EQ(f.size(), QSize(253, 344));
    EXPECT_EQ(f.Betrag->headerItem()->text(0), "Betrag  Währung");
    f.zeige_datensatz(tanken);
    EXPECT_EQ(f.Datum->text(), "05.03.2024");
    EXPECT_EQ(f.haushaltstyp->text(), "Auto");
    EXPECT_EQ(f.untertyp->text(), "Benzin");
    EXPECT_EQ(f.quellkonto->text(), "Dollar");
    EXPECT_EQ(f.zielkonto->text(), "k.A.");
    EXPECT_TRUE(f.text_anzeige->toPlainText().startsWith("Tanken"));
    EXPECT_EQ(zeilen(f.Betrag), QStringList({"-40,00 " + sym("USD"), "-32,00 " + sym("EUR")}));
    EXPECT_TRUE(f.kontrolliert_q_konto->isChecked());
    EXPECT_TRUE(f.kontrolliert_z_konto->isChecked());
    EXPECT_FALSE(f.kontrolliert_q_konto->isEnabled());
    EXPECT_TRUE(f.Zinsbuchung->isChecked());
    EXPECT_EQ(f.autodaten->text(), "45231 Km; 42.5 Ltr.");

    QTest::keyClicks(f.text_anzeige, "getippt");
    auto miete_b = buchung(20240306, giro, kasse, miete, 20);
    f.zeige_datensatz(miete_b);
    EXPECT_EQ(f.text_anzeige->toPlainText(), "");
    EXPECT_EQ(f.zielkonto->text(), "Kasse");
    EXPECT_EQ(zeilen(f.Betrag), QStringList({"-20,00 " + sym("EUR")}));
    EXPECT_FALSE(f.kontrolliert_q_konto->isChecked() || f.kontrolliert_z_konto->isChecked() ||
                 f.Zinsbuchung->isChecked());
    EXPECT_EQ(f.autodaten->text(), "");

    f.zeige_datensatz(nullptr);
    EXPECT_EQ(f.Datum->text(), "");
    EXPECT_EQ(f.quellkonto->text(), "");
    EXPECT_EQ(zeilen(f.Betrag), QStringList({" " + sym("")}));
}

TEST_F(Detailfenster, CtrlWClosesAndTheRegistryMakesANewOne)
{
    auto* f = new Anzeige_Postendaten();
    Postendetail_fenster griff(f);
    griff.zeigen(nullptr);
    EXPECT_TRUE(f->isVisible());
    QTest::keyClick(f, Qt::Key_W);
    EXPECT_TRUE(griff.vorhanden());
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(griff.vorhanden());
    griff.zeigen(nullptr);  // a closed window is never used again
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(griff.fenster(), nullptr);
}

struct DetailImHauptfenster : hauptfenster_fixture::Test {
    void SetUp() override
    {
        Fensterbearbeitung::zuruecksetzen();
        Anzeige_Postendaten::als_postendetail_einrichten();
        hauptfenster_fixture::Test::SetUp();
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, giro, 0, miete, 500), Buchungsmodus::neu));
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240306, kasse, 0, gehalt, 70), Buchungsmodus::neu));
    }
    void TearDown() override
    {
        hauptfenster_fixture::Test::TearDown();
        Fensterbearbeitung::postendetail_fabrik_setzen({});
        Fensterbearbeitung::zuruecksetzen();
    }
    static Anzeige_Postendaten* detail()
    {
        auto* griff = dynamic_cast<Postendetail_fenster*>(Fensterbearbeitung::fenster_postendaten[0].get());
        return griff && griff->vorhanden() ? griff->fenster() : nullptr;
    }
    void waehle(int zeile) { w->anzeige->setCurrentItem(w->anzeige->topLevelItem(zeile)); }
};

TEST_F(DetailImHauptfenster, PostendetailAnzeigenShowsTheSelectedBookingAndFollowsTheSelection)
{
    waehle(0);
    EXPECT_EQ(detail(), nullptr);  // a selection alone opens nothing
    w->anzeige_ContextualMenuAction(QStringLiteral("det"));
    Anzeige_Postendaten* f = detail();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Datum->text(), "05.03.2024");
    EXPECT_EQ(f->haushaltstyp->text(), "Miete");

    waehle(1);
    EXPECT_EQ(f->Datum->text(), "06.03.2024");
    EXPECT_EQ(f->quellkonto->text(), "Kasse");

    // "Schließen" hides it and clears the marks: the selection no longer brings it back.
    QTest::mouseClick(f->schliessen, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Fensterbearbeitung::fenster_doppelklick[0], "");
    waehle(0);
    EXPECT_FALSE(f->isVisible());

    // The menu item shows the same window again with the booking last reported.
    Fensterbearbeitung::posten_anzeige_umschalten();
    EXPECT_EQ(detail(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Datum->text(), "05.03.2024");

    // Closed by Ctrl+W it is gone; with the menu item still on, the detail command shows a new
    // window in its place.
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(detail(), nullptr);
    w->anzeige_ContextualMenuAction(QStringLiteral("det"));
    ASSERT_NE(detail(), nullptr);
    EXPECT_TRUE(detail()->isVisible());
    EXPECT_EQ(detail()->Datum->text(), "05.03.2024");

    // And with the menu item off again, too.
    QTest::keyClick(detail(), Qt::Key_W, Qt::ControlModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(detail(), nullptr);
    Fensterbearbeitung::posten_anzeige_umschalten();
    w->anzeige_ContextualMenuAction(QStringLiteral("det"));
    ASSERT_NE(detail(), nullptr);
    EXPECT_TRUE(detail()->isVisible());
    EXPECT_EQ(detail()->Datum->text(), "05.03.2024");
}

// Under a real X server: the detail opened by Ctrl+2 over the selected booking, its text area
// clicked into; the clipboard (and the selection) taken by another program.
struct Postendetail_ablage : DetailImHauptfenster {
    // The program's menu bar, with its Ctrl+2, before the main window is built.
    Programm_menue leiste;
    Anzeige_Postendaten* f = nullptr;
    Ablage_besitzer besitzer;

    void SetUp() override
    {
        DetailImHauptfenster::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "die Ablage anderer Programme nur unter einem X-Server";
        ASSERT_TRUE(QFileInfo(Ablage_besitzer::programm()).isExecutable()) << Ablage_besitzer::programm().toStdString();
        ASSERT_TRUE(anwendung::lade_qt_uebersetzung(*QCoreApplication::instance()));
        ASSERT_TRUE(menue_leiste::nach_vorne(w));
        waehle(0);
        menue_leiste::kuerzel(w->anzeige, Qt::Key_2);
        f = detail();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(fenster_frist::belichtet(f));
        QTest::mouseClick(f->text_anzeige->viewport(), Qt::LeftButton);
        ASSERT_EQ(f->focusWidget(), f->text_anzeige);
    }

    QPoint mitte() const { return f->text_anzeige->viewport()->rect().center(); }

    // A right click into the area and "Einfügen" clicked in the menu that opens, once
    // bei_offenem_menue has run; where the item is disabled, the menu is closed by Escape.
    // Whether the item was enabled.
    bool per_kontextmenue(const std::function<void()>& bei_offenem_menue = {})
    {
        bool frei = false;
        QTimer::singleShot(0, f, [&] {
            QMenu* m = nullptr;
            if (!QTest::qWaitFor([&] { return (m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) && m->isVisible(); },
                                 fenster_frist::ms))
                return;
            if (bei_offenem_menue)
                bei_offenem_menue();
            QAction* einfuegen = nullptr;
            for (QAction* a : m->actions())
                if (QString(a->text()).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) == QStringLiteral("Einfügen"))
                    einfuegen = a;
            frei = einfuegen && einfuegen->isEnabled();
            if (frei)
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(einfuegen).center());
            else
                QTest::keyClick(m, Qt::Key_Escape);
        });
        QWidget* v = f->text_anzeige->viewport();
        QTest::mouseClick(f->windowHandle(), Qt::RightButton, {}, v->mapTo(f, mitte()));
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, fenster_frist::ms));
        return frei;
    }
};

// Ctrl+V, Shift+Insert, the middle button (the selection) and the context menu's "Einfügen"
// insert the text of a clipboard whose owner stays, and nothing from one that holds no text;
// an owner gone leaves a clipboard without formats, from which nothing is inserted and the
// program lives on. The booking text field of the main window takes the same.
TEST_F(Postendetail_ablage, EveryPasteInsertsTheClipboardsTextOnlyAndNoClipboardEndsTheProgram)
{
    enum class Besitz { geht, bleibt, geht_bei_offenem_menue };
    struct Fall {
        const char* art;
        Besitz besitz;
    };
    const Fall faelle[] = {
        {"text", Besitz::geht},   {"text", Besitz::bleibt},   {"text", Besitz::geht_bei_offenem_menue},
        {"rich", Besitz::geht},   {"rich", Besitz::bleibt},   {"lang", Besitz::geht},
        {"lang", Besitz::bleibt}, {"leer", Besitz::bleibt},   {"nichts", Besitz::bleibt},
        {"bild", Besitz::geht},   {"bild", Besitz::bleibt},
    };
    QPlainTextEdit* bereich = f->text_anzeige;
    for (const Fall& fall : faelle) {
        const QString art = QString::fromLatin1(fall.art);
        const bool bleibt = fall.besitz != Besitz::geht;
        SCOPED_TRACE(fall.art + std::string(bleibt ? ", Besitzer bleibt" : ", Besitzer fort"));
        ASSERT_TRUE(besitzer.nehmen(art, bleibt));
        if (fall.besitz == Besitz::geht_bei_offenem_menue) {
            bereich->clear();
            EXPECT_TRUE(per_kontextmenue([this] { ASSERT_TRUE(besitzer.enden()); }));
            EXPECT_EQ(bereich->toPlainText(), QString());
            continue;
        }
        const QString erwartet = bleibt ? ablage_inhalt::klartext(art) : QString();
        const std::pair<const char*, std::function<void()>> wege[] = {
            {"Strg+V", [&] { QTest::keyClick(bereich, Qt::Key_V, Qt::ControlModifier); }},
            {"Umschalt+Einfg", [&] { QTest::keyClick(bereich, Qt::Key_Insert, Qt::ShiftModifier); }},
            {"mittlere Taste", [&] { QTest::mouseClick(bereich->viewport(), Qt::MiddleButton, {}, mitte()); }},
            {"Kontextmenü", [&] { EXPECT_EQ(per_kontextmenue(), !erwartet.isEmpty()); }},
        };
        for (const auto& [weg, einfuegen] : wege) {
            SCOPED_TRACE(weg);
            bereich->clear();
            einfuegen();
            QApplication::processEvents();
            const QString drin = bereich->toPlainText();
            EXPECT_EQ(drin.size(), erwartet.size());
            EXPECT_TRUE(drin == erwartet) << drin.left(80).toStdString();
        }
        // A line edit: the same by Ctrl+V and the middle button, a long text up to its length.
        QLineEdit* zeile = w->Texteingabe;
        const QString erwartet_zeile = erwartet.left(zeile->maxLength());
        zeile->clear();
        QTest::keyClick(zeile, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(zeile->text().size(), erwartet_zeile.size());
        EXPECT_TRUE(zeile->text() == erwartet_zeile) << zeile->text().left(80).toStdString();
        zeile->clear();
        QTest::mouseClick(zeile, Qt::MiddleButton, {}, zeile->rect().center());
        EXPECT_EQ(zeile->text().size(), erwartet_zeile.size());
        EXPECT_TRUE(zeile->text() == erwartet_zeile) << zeile->text().left(80).toStdString();
    }
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(w->isVisible());
}

} // namespace
