// The entry panel's further currencies: the companion window opens for a posting in another
// currency and for a share booking, its rows and share page are stored with the booking and
// come back from the year file, and it closes with the form and with the panel.
#include "ui/household/hauptfenster_fixture.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/model/zerlegter_datensatz.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/household/haushalts_window.h"
#include "ui/formular/waehrungs_betraege.h"
#include "support/menue_leiste.h"
#include "support/zeitgeber.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

using namespace buchungs_fixture;
using F = zerlegter_datensatz;

struct Zusatzwaehrung : hauptfenster_fixture::Test {
    void SetUp() override
    {
        Fensterbearbeitung::aktien_quelle_einrichten();
        hauptfenster_fixture::Test::SetUp();
        if (HasFatalFailure()) return;
        w->show();
        w->eingabe_oeffnen_schliessen->setChecked(true);
        QApplication::processEvents();
    }
    // The focus entering or leaving a field, as a click elsewhere gives it.
    static void fokus(QWidget* feld, QEvent::Type art)
    {
        QFocusEvent e(art, Qt::MouseFocusReason);
        QApplication::sendEvent(feld, &e);
    }
    void TearDown() override
    {
        hauptfenster_fixture::Test::TearDown();
        waehrungs_betraege::aktien_quelle = {};
    }
    static bool zelle_startet(QTreeWidget* l, int zeile, int spalte, const char* anfang)
    {
        QTreeWidgetItem* z = l->topLevelItem(zeile);
        return z && z->text(spalte).trimmed().startsWith(QLatin1String(anfang));
    }
    static void tippen(QLineEdit* feld, const QString& text)
    {
        feld->clear();
        QTest::keyClicks(feld, text);
    }
    // The form with the date, the amount and the choices of item, source and target row.
    void formular(const char* betrag, int posten, int quelle, int ziel)
    {
        tippen(w->Datumeingabe, QStringLiteral("12.03.2024"));
        w->haushaltstyp->setCurrentIndex(posten);
        w->quellkonto->setCurrentIndex(quelle);
        w->zielkonto->setCurrentIndex(ziel);
        zeitgeber_abwarten(w);
        tippen(w->Betragseingabe, QString::fromLatin1(betrag));
        fokus(w->Betragseingabe, QEvent::FocusOut);
        zeitgeber_abwarten(w);
    }
    void buchen()
    {
        QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
        zeitgeber_abwarten(w);
    }
    std::unique_ptr<KAVELO_daten> gespeichert_und_geladen()
    {
        const QString basis = ordner.path() + QStringLiteral("/test");
        d().speicher_flag = true;
        d().speichern(basis);
        auto geladen = std::make_unique<KAVELO_daten>();
        EXPECT_TRUE(geladen->laden(basis));
        return geladen;
    }
};

TEST_F(Zusatzwaehrung, EineBuchungVomDollarkontoMitIhremEuroBetrag)
{
    // Rent paid from the dollar account: the booking takes the account's currency, the
    // household sums are in euro.
    formular("100", 1, 2, 0);
    EXPECT_EQ(w->waehrung, "USD");
    EXPECT_EQ(w->Waehrungswahl->currentData().toString(), "USD");
    waehrungs_betraege* z = w->waehrungs_betrag_fenster;
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->isVisible());
    EXPECT_EQ(z->anzeige_modus(), 1);
    EXPECT_EQ(z->Betrag[0]->text(), "80.00");
    EXPECT_EQ(z->Waehrungs_anzeige[0]->text(), waehrungsverwaltung::e_waehrung(QStringLiteral("EUR")));
    EXPECT_TRUE(z->Betrag[0]->isEnabled());
    EXPECT_TRUE(z->Betrag[1]->text().isEmpty());
    EXPECT_EQ(w->zweites_waehrungsflag, 1);

    // A wrong amount while typing: no message, the rows stay; leaving the field says it once.
    tippen(w->Betragseingabe, QStringLiteral("1,2,3"));
    zeitgeber_abwarten(w);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(z->Betrag[0]->text(), "80.00");
    EXPECT_EQ(w->waehrungs_betrag_fenster, z);
    fokus(w->Betragseingabe, QEvent::FocusOut);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge.front().text, "Falscher Betrag !");
    meldungen.dialoge.clear();

    // The euro amount typed over: it stays through a new amount and is stored.
    tippen(w->Betragseingabe, QStringLiteral("100"));
    zeitgeber_abwarten(w);
    ASSERT_EQ(w->waehrungs_betrag_fenster, z);
    fokus(z->Betrag[0], QEvent::FocusIn);
    tippen(z->Betrag[0], QStringLiteral("81.50"));
    fokus(z->Betrag[0], QEvent::FocusOut);
    EXPECT_TRUE(z->berechnen[0]->isChecked());
    tippen(w->Betragseingabe, QStringLiteral("101"));
    fokus(w->Betragseingabe, QEvent::FocusOut);
    zeitgeber_abwarten(w);
    EXPECT_EQ(z->Betrag[0]->text(), "81.50");
    w->Texteingabe->setText(QStringLiteral("Miete USA"));
    buchen();
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    EXPECT_FALSE(w->waehrungs_betrag_fenster);  // the cleared form closed it
    EXPECT_EQ(w->zweites_waehrungsflag, 0);
    EXPECT_TRUE(zelle_startet(w->haus_ListBox, 0, 2, "-81.50"));  // the year's household sum in euro

    auto geladen = gespeichert_und_geladen();
    ASSERT_EQ(geladen->index_feld.size(), 1u);
    const F s = geladen->zerlege_datensatz(*geladen->index_feld[0], 0);
    EXPECT_EQ(s.feld(F::f_betrag), "101.00");
    EXPECT_EQ(s.feld(F::f_waehrung), "USD");
    EXPECT_EQ(s.feld(F::f_betrag2), "81.50");
    EXPECT_EQ(s.feld(F::f_betrag2 + 1), "EUR");
    EXPECT_TRUE(s.feld(F::f_betrag2 + 3).isEmpty());
    EXPECT_TRUE(s.feld(F::f_aktien).isEmpty());

    // Loaded again for change: the companion window shows the stored euro amount, ticked.
    ASSERT_EQ(d().index_feld.size(), 1u);
    w->hole_naechsten_posten(d().index_feld[0]);
    zeitgeber_abwarten(w);
    z = w->waehrungs_betrag_fenster;
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->isVisible());
    EXPECT_EQ(z->Betrag[0]->text(), "81.50");
    EXPECT_TRUE(z->berechnen[0]->isChecked());
    EXPECT_EQ(w->zweites_waehrungsflag, 1);
}

TEST_F(Zusatzwaehrung, EinWertpapierkaufInsDepot)
{
    aktien_fixture::neue_aktie(7, QStringLiteral("Muster AG"), QStringLiteral("DE0001234567"));
    formular("20", 0, 0, 4);
    EXPECT_EQ(w->aktiendaten_flag, 2);
    waehrungs_betraege* z = w->waehrungs_betrag_fenster;
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->anzeige_modus(), 0);
    // Shares are only chosen from the list here.
    EXPECT_FALSE(z->eingabe_aktien_name->isEnabled());
    const int zeile = z->aktien_auswahl->findData(QStringLiteral("7"));
    ASSERT_GT(zeile, 0);
    z->aktien_auswahl->setCurrentIndex(zeile);
    EXPECT_EQ(z->eingabe_aktien_name->text(), "Muster AG");
    tippen(z->eingabe_anzahl, QStringLiteral("2"));
    tippen(z->eingabe_kurs, QStringLiteral("10"));
    buchen();
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    EXPECT_FALSE(w->waehrungs_betrag_fenster);

    auto geladen = gespeichert_und_geladen();
    ASSERT_EQ(geladen->index_feld.size(), 1u);
    const index_datum& b = *geladen->index_feld[0];
    EXPECT_EQ(b.z_konto, nr(depot));
    const QStringList teile = b.e_aktien_daten.text().split(QChar(7));
    ASSERT_GE(teile.size(), 3);
    EXPECT_TRUE(teile[0].startsWith(QStringLiteral("7"))) << b.e_aktien_daten.text().toStdString();
    EXPECT_TRUE(b.e_aktien_daten.text().contains(QStringLiteral("10.00"))) << b.e_aktien_daten.text().toStdString();

    // Loaded again for change: the share page shows the share, the count and the price.
    ASSERT_EQ(d().index_feld.size(), 1u);
    w->hole_naechsten_posten(d().index_feld[0]);
    zeitgeber_abwarten(w);
    z = w->waehrungs_betrag_fenster;
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->aktien_auswahl->currentData().toString(), "7");
    EXPECT_EQ(z->eingabe_aktien_name->text(), "Muster AG");
    EXPECT_EQ(z->eingabe_anzahl->text().toDouble(), 2.0);
    EXPECT_EQ(z->eingabe_kurs->text().toDouble(), 10.0);
}

TEST_F(Zusatzwaehrung, DasZusatzfensterSchliesstMitDemPanelUndWennEsNichtGebrauchtWird)
{
    formular("100", 1, 2, 0);
    ASSERT_TRUE(w->waehrungs_betrag_fenster);
    // Back to an account in euro: not needed any more, closed and dropped 10 ms later.
    w->quellkonto->setCurrentIndex(0);
    zeitgeber_abwarten(w);
    EXPECT_FALSE(w->waehrungs_betrag_fenster);

    formular("100", 1, 2, 0);
    ASSERT_TRUE(w->waehrungs_betrag_fenster);
    w->eingabe_zuklappen();
    zeitgeber_abwarten(w);
    EXPECT_FALSE(w->waehrungs_betrag_fenster);
}

// Ctrl+W in the companion closes only it; the panel shows it again when it comes to the front,
// and the euro amount typed into it is booked.
TEST_F(Zusatzwaehrung, DasMitStrgWGeschlosseneZusatzfensterKommtMitDemPanelZurueck)
{
    formular("100", 1, 2, 0);
    QPointer<waehrungs_betraege> z = w->waehrungs_betrag_fenster.data();
    ASSERT_TRUE(z && z->isVisible());
    ASSERT_TRUE(menue_leiste::nach_vorne(z));
    QTest::mouseClick(z->Betrag[0], Qt::LeftButton);
    tippen(z->Betrag[0], QStringLiteral("81.50"));
    QTest::keyClick(z->Betrag[0], Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(z->isVisible());
    EXPECT_TRUE(w->isVisible());

    // The main window in front again (its companion then comes to the front with it).
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([z] { return z && z->isVisible(); }, 2000));
    w->Texteingabe->setText(QStringLiteral("Miete USA"));
    buchen();
    auto geladen = gespeichert_und_geladen();
    ASSERT_EQ(geladen->index_feld.size(), 1u);
    const F s = geladen->zerlege_datensatz(*geladen->index_feld[0], 0);
    EXPECT_EQ(s.feld(F::f_betrag2), "81.50");
    EXPECT_EQ(s.feld(F::f_betrag2 + 1), "EUR");
}

TEST_F(Zusatzwaehrung, EineGespeicherteBuchungFuelltIhreZeilen)
{
    // Rent of 100 USD from the dollar account, stored with 81.50 EUR typed for the household.
    auto b = buchung(20240312, dollar, 0, miete, 100, QStringLiteral("USD"));
    b->betraege[1] = 81.5;
    b->waehrung[1] = QStringLiteral("EUR");
    const F s = d().zerlege_datensatz(*b, 0);
    // As loading leaves the form: the booking currency and the item's currency line.
    w->waehrung = QStringLiteral("USD");
    w->posten_waehrungen = {QStringLiteral("EUR"), QString(), QString()};
    w->waehrungs_fenster_laden(s, QStringLiteral("12.03.2024"));
    waehrungs_betraege* z = w->waehrungs_betrag_fenster;
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->isVisible());
    EXPECT_EQ(z->anzeige_modus(), 1);
    EXPECT_EQ(z->Betrag[0]->text(), "81.50");
    EXPECT_TRUE(z->berechnen[0]->isChecked());
    EXPECT_TRUE(z->Betrag[0]->isEnabled());
    EXPECT_EQ(w->zweites_waehrungsflag, 1);
}

} // namespace
