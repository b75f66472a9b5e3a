#pragma once
// The main window on the small working year of buchungs_fixture, its entry panel open: typing
// into the panel, storing, reading the lists.
#include "core/model/buchungs_fixture.h"
#include "core/program/hauptfenster_timer.h"
#include "ui/household/haushalts_window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace panel_fixture {

using namespace buchungs_fixture;

struct Test : buchungs_fixture::Test {
    QTemporaryDir ordner;
    Haushalts_window* w = nullptr;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        ASSERT_TRUE(ordner.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        d().erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
        KD::Definitionen();
        KD::anzeige_waehrung = QStringLiteral("EUR");
        d().anzeige_monat = 3;
        Haushalts_window::als_hauptfenster_einrichten();
        d().oeffne_fenster(QString(), 0);
        w = Haushalts_window::instanz();
        ASSERT_NE(w, nullptr);
        d().uebernehme_datensatz(buchung(20240305, giro, 0, miete, 500), 0);
        w->show();
        w->eingabe_oeffnen_schliessen->setChecked(true);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Hauptfenster_verbindung::fabrik_setzen({});
        delete w;
        Hauptfenster_timer::pruef_datum.clear();
        buchungs_fixture::Test::TearDown();
    }
    static QString zelle(QTreeWidget* l, int zeile, int spalte)
    {
        QTreeWidgetItem* z = l->topLevelItem(zeile);
        return z ? z->text(spalte).trimmed() : QStringLiteral("<keine Zeile>");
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
        QTest::qWait(40);
    }
};

} // namespace panel_fixture
