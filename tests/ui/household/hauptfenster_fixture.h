#pragma once
// The main window opened on the booking fixture's working year 2024 (month shown: March),
// with its data folder in a temporary directory.
#include "core/model/buchungs_fixture.h"
#include "core/program/hauptfenster_timer.h"
#include "ui/household/haushalts_window.h"

#include <QTemporaryDir>

namespace hauptfenster_fixture {

struct Test : buchungs_fixture::Test {
    QTemporaryDir ordner;
    Haushalts_window* w = nullptr;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        ASSERT_TRUE(ordner.isValid());
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        d().erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
        Konstanten_definitionen::Definitionen();
        Konstanten_definitionen::anzeige_waehrung = QStringLiteral("EUR");
        d().anzeige_monat = 3;
        vor_dem_fenster();
        Haushalts_window::als_hauptfenster_einrichten();
        d().oeffne_fenster(QString(), 0);
        w = Haushalts_window::instanz();
        ASSERT_NE(w, nullptr);
    }
    // Settings the window is to be built with.
    virtual void vor_dem_fenster() {}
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
};

} // namespace hauptfenster_fixture
