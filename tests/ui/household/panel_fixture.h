#pragma once
// The main window on the small working year of buchungs_fixture, its entry panel open: typing
// into the panel, storing, reading the lists.
#include "ui/household/hauptfenster_fixture.h"
#include "support/zeitgeber.h"

#include <QApplication>
#include <QTest>

namespace panel_fixture {

using namespace buchungs_fixture;

struct Test : hauptfenster_fixture::Test {
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        hauptfenster_fixture::Test::SetUp();
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, giro, 0, miete, 500), Buchungsmodus::neu));
        w->show();
        w->eingabe_oeffnen_schliessen->setChecked(true);
        QApplication::processEvents();
    }
    void tippen(const char* datum, const char* text, const char* betrag)
    {
        for (auto [feld, wert] : {std::pair{w->Datumeingabe, datum}, {w->Betragseingabe, betrag}}) {
            feld->clear();
            QTest::keyClicks(feld, QString::fromUtf8(wert));
        }
        // The text as pasted, so that a tab stays in it.
        w->Texteingabe->setText(QString::fromUtf8(text));
    }
    void buchen()
    {
        QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
        zeitgeber_abwarten(w);
    }
};

} // namespace panel_fixture
