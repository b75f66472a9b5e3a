// A booking of the main window's list taken back into the entry panel, changed, stored,
// loaded again and deleted; the account question before storing; the source account that
// must stay chosen.
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "core/program/hauptfenster_timer.h"
#include "ui/household/haushalts_window.h"
#include "ui/household/konto_ueberpruefungs_abfrage.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace buchungs_fixture;

struct Aendern : buchungs_fixture::Test {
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
        Felder_dim::k_flag_kontoabfrage = false;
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
        for (auto [feld, wert] : {std::pair{w->Datumeingabe, datum}, {w->Texteingabe, text}, {w->Betragseingabe, betrag}}) {
            feld->clear();
            QTest::keyClicks(feld, QString::fromUtf8(wert));
        }
    }
    void buchen()
    {
        QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
        QTest::qWait(40);
    }
    void doppelklick(int zeile)
    {
        QTreeWidgetItem* z = w->anzeige->topLevelItem(zeile);
        ASSERT_NE(z, nullptr);
        w->anzeige->setCurrentItem(z);
        const QPoint p = w->anzeige->visualItemRect(z).center();
        // A double click as the platform delivers it: press and release, then the second press.
        QTest::mouseClick(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        QTest::mousePress(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    Konto_ueberpruefungs_abfrage* abfrage() const { return w->findChild<Konto_ueberpruefungs_abfrage*>(); }
    std::string texte() const
    {
        QStringList t;
        for (const auto& m : meldungen.dialoge)
            t << m.text;
        return t.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(Aendern, DoubleClickLoadsChangeStoreLoadAgainAndDelete)
{
    tippen("12.03.2024", "Tanken", "40");
    w->haushaltstyp->setCurrentIndex(3);  // "Auto", its sub-item "Benzin" opens the car page
    w->untertyp->setCurrentIndex(2);
    w->quellkonto->setCurrentIndex(1);
    w->zielkonto->setCurrentIndex(0);
    w->gefahrene_strecke->setText(QStringLiteral("1234"));
    w->getankte_liter->setText(QStringLiteral("30"));
    w->Zinsbuchung->setChecked(true);
    buchen();
    const int zeile = w->anzeige->topLevelItemCount() - 1;
    ASSERT_EQ(zeile, 1);
    const qint64 nummer = d().eingabenn[1]->datensatz_nummer;
    EXPECT_TRUE(w->Texteingabe->text().isEmpty());

    doppelklick(zeile);
    EXPECT_TRUE(w->aenderungs_flag);
    EXPECT_TRUE(w->Loesche_posten->isEnabled());
    EXPECT_EQ(w->index_editierter_posten, zeile);
    EXPECT_TRUE(d().eingabenn[1]->edit_flag);
    EXPECT_TRUE(d().in_bearbeitung);
    EXPECT_EQ(w->Datumeingabe->text(), "12.03.2024");
    EXPECT_EQ(w->Texteingabe->text(), "Tanken");
    EXPECT_EQ(w->Betragseingabe->text(), "40.00");
    EXPECT_EQ(w->haushaltstyp->currentIndex(), 3);
    EXPECT_EQ(w->untertyp->currentText(), "Benzin");
    EXPECT_EQ(w->eingabe_panels->currentIndex(), 3);
    EXPECT_EQ(w->quellkonto->currentIndex(), 1);
    EXPECT_EQ(w->zielkonto->currentIndex(), 0);
    EXPECT_TRUE(w->Zinsbuchung->isChecked());
    EXPECT_EQ(w->getankte_liter->text().toDouble(), 30.0);

    // A second double click on the loaded booking loads it again, it is not refused.
    doppelklick(zeile);
    EXPECT_TRUE(w->aenderungs_flag);
    EXPECT_EQ(texte(), "");

    w->Betragseingabe->setText(QStringLiteral("45"));
    buchen();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 2);
    EXPECT_TRUE(zelle(w->anzeige, zeile, 6).startsWith("-45.00"));
    EXPECT_EQ(d().eingabenn[1]->datensatz_nummer, nummer);
    EXPECT_FALSE(d().eingabenn[1]->edit_flag);
    EXPECT_FALSE(w->aenderungs_flag);
    EXPECT_FALSE(w->Loesche_posten->isEnabled());
    EXPECT_TRUE(zelle(w->konten_ListBox, 1, 1).startsWith("-45.00"));

    doppelklick(zeile);
    EXPECT_EQ(w->Betragseingabe->text(), "45.00");
    QTest::mouseClick(w->Loesche_posten, Qt::LeftButton);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 1);
    EXPECT_EQ(d().index_feld.size(), 1u);
    EXPECT_TRUE(zelle(w->konten_ListBox, 1, 1).startsWith("0.00"));
    EXPECT_FALSE(w->aenderungs_flag);
    EXPECT_FALSE(w->Loesche_posten->isEnabled());
    EXPECT_FALSE(d().in_bearbeitung);
}

TEST_F(Aendern, ABookingHeldElsewhereIsRefused)
{
    d().eingabenn[0]->edit_flag = true;
    doppelklick(0);
    EXPECT_EQ(texte(), "Posten wird schon bearbeitet ! Erst die Bearbeitung beenden !");
    EXPECT_FALSE(w->aenderungs_flag);
    EXPECT_FALSE(w->alter_datensatz);
    EXPECT_FALSE(w->Loesche_posten->isEnabled());
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 1);
}

TEST_F(Aendern, TheAccountQuestionStoresOnlyWhenConfirmed)
{
    Felder_dim::k_flag_kontoabfrage = true;
    tippen("12.03.2024", "Bargeld", "50");
    w->haushaltstyp->setCurrentIndex(0);
    w->quellkonto->setCurrentIndex(0);
    w->zielkonto->setCurrentIndex(2);

    // Escape closes the question; nothing is stored and the entry stays.
    buchen();
    Konto_ueberpruefungs_abfrage* a = abfrage();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), "ZaderirI : Konten korrekt ?");
    EXPECT_EQ(a->StaticText1(0)->text(), "Stimmt die Eingabe der Konten ?");
    EXPECT_EQ(a->konto(0)->currentIndex(), 0);
    EXPECT_EQ(a->konto(1)->currentIndex(), 2);
    EXPECT_EQ(a->konto(1)->itemText(0), "kein Typ");
    QTest::keyClick(a, Qt::Key_Escape);
    QTest::qWait(40);
    EXPECT_EQ(abfrage(), nullptr);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 1);
    EXPECT_EQ(w->Texteingabe->text(), "Bargeld");

    // Equal accounts are refused and the question stays; Return then stores the accounts
    // chosen in it.
    buchen();
    a = abfrage();
    ASSERT_NE(a, nullptr);
    a->konto(1)->setCurrentIndex(1);
    QTest::keyClick(a, Qt::Key_Return);
    QTest::qWait(40);
    EXPECT_EQ(texte(), "Quellkonto und Zielkonto müssen verschieden sein");
    ASSERT_EQ(abfrage(), a);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 1);
    a->konto(1)->setCurrentIndex(3);
    QTest::keyClick(a, Qt::Key_Return);
    QTest::qWait(40);
    EXPECT_EQ(abfrage(), nullptr);
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 2);
    EXPECT_EQ(d().eingabenn[1]->q_konto, nr(giro));
    EXPECT_EQ(d().eingabenn[1]->z_konto, nr(dollar));
}

TEST_F(Aendern, AnEmptySourceAccountTakesTheSecondRowOrTheOnlyOne)
{
    w->quellkonto->setCurrentIndex(-1);
    EXPECT_EQ(w->quellkonto->currentIndex(), 1);
    EXPECT_EQ(meldungen.dialoge.size(), 1);

    // With a single account the only row is taken, once.
    w->kein_update_flag = true;
    w->quellkonto->clear();
    w->quellkonto->addItem(QStringLiteral("Giro"), nr(giro));
    w->kein_update_flag = false;
    w->quellkonto->setCurrentIndex(-1);
    EXPECT_EQ(w->quellkonto->currentIndex(), 0);
    EXPECT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_EQ(meldungen.dialoge.back().text, "Es muß ein Quellkonto eingegeben werden. Nur das Zielkonto ist optional !");
}

} // namespace
