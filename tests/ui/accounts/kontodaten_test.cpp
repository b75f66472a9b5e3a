// The account data window from the menu over a working year with its main window: a new
// account typed and stored, dragged, its currency changed, the window closed; and a window
// of its own over a private copy.
#include "ui/accounts/kontodaten.h"
#include "ui/accounts/waehrungs_umstellung_konto.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/kontodaten_texte.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/aktien.h"
#include "core/model/kavelo_daten.h"
#include "core/program/hauptfenster_timer.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/household/haushalts_window.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/haushaltsposteneingabe.h"
#include "support/tasten.h"
#include "support/zeilen_ablegen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace buchungs_fixture;

QStringList spalte0(const QTreeWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        t << l->topLevelItem(i)->text(0);
    return t;
}

struct Kontofenster : buchungs_fixture::Test {
    QTemporaryDir ordner;
    Haushalts_window* haupt = nullptr;
    QPointer<Kontodaten> k;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        ASSERT_TRUE(ordner.isValid());
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        d().erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
        KD::Definitionen();
        KD::anzeige_waehrung = QStringLiteral("EUR");
        d().anzeige_monat = 3;
        Haushalts_window::als_hauptfenster_einrichten();
        d().oeffne_fenster(QString(), 0);
        haupt = Haushalts_window::instanz();
        Felder_dim::Eingabe_flag = true;
    }
    void TearDown() override
    {
        if (k)
            k->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Hauptfenster_verbindung::fabrik_setzen({});
        delete haupt;
        Hauptfenster_timer::pruef_datum.clear();
        buchungs_fixture::Test::TearDown();
    }
    // "Konten einrichten" from the program's menu.
    void aus_dem_menue(Menu& menue)
    {
        App::handler_binden(menue);
        menue.freigaben_setzen();
        menue.eintrag(QStringLiteral("MenEin_Kpost"))->trigger();
        k = Kontodaten::instanz();
    }
    void waehle(int zeile) { k->kontoauswahl->setCurrentItem(k->kontoauswahl->topLevelItem(zeile)); }
    // The booking entry window from the program's menu (Ctrl+E's item), the one open if there is.
    QPointer<Haushalts_eingabe> eingabefenster(Menu& menue)
    {
        if (Haushalts_eingabe::offene_instanz())
            return Haushalts_eingabe::offene_instanz();
        menue.freigaben_setzen();
        menue.eintrag(QStringLiteral("MenKonto_ein"))->trigger();
        QApplication::processEvents();
        return Haushalts_eingabe::offene_instanz();
    }
    // A booking of 12.03.2024 from the account to the item, typed into the open entry window and
    // taken with OK; the window stays open.
    void buchen(Haushalts_eingabe& f, const QString& konto, const QString& posten, const QString& text,
                const QString& betrag)
    {
        const auto zeile = [](QTreeWidget* l, const QString& name) {
            for (int i = 0; i < l->topLevelItemCount(); ++i)
                if (l->topLevelItem(i)->text(0).endsWith(name))
                    return i;
            return -1;
        };
        ASSERT_GE(zeile(f.Quellkonto, konto), 0) << konto.toStdString();
        ASSERT_GE(zeile(f.Haushaltstyp, posten), 0) << posten.toStdString();
        tasten::tippen(f.Datumeingabe, QStringLiteral("12.03.2024"));
        tasten::tippen(f.Texteingabe, text);
        tasten::tippen(f.Betragseingabe, betrag);
        Haushalts_eingabe::waehlen(f.Quellkonto, zeile(f.Quellkonto, konto));
        Haushalts_eingabe::waehlen(f.Haushaltstyp, zeile(f.Haushaltstyp, posten));
        const std::size_t vorher = d().eingabenn.size();
        QTest::mouseClick(f.Eingabe_ok, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d().eingabenn.size() > vorher; }, 5000));
    }
    // The number an amount cell shows.
    static double zahl(QString t)
    {
        t.remove(QRegularExpression(QStringLiteral("[^0-9.,-]")));
        return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    static void tippe(QLineEdit* f, const QString& text)
    {
        f->clear();
        QTest::keyClicks(f, text);
    }
};

TEST_F(Kontofenster, VomMenueNeuesKontoSpeichernZiehenWaehrungWechselnSchliessen)
{
    Menu menue;
    QAction* eintrag = menue.eintrag(QStringLiteral("MenEin_Kpost"));
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    App::handler_binden(menue);
    menue.freigaben_setzen();
    ASSERT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    k = Kontodaten::instanz();
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(Kontodaten::instanz(), k.data());
    EXPECT_EQ(k->size(), QSize(790, 557));
    EXPECT_FALSE(Felder_dim::Eingabe_flag);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 1);
    EXPECT_EQ(spalte0(k->kontoauswahl), (QStringList{"Giro", "Kasse", "Dollar", "Depot"}));

    // The interest tab stays locked for "Kasse".
    k->Allgemein->setCurrentIndex(1);
    EXPECT_EQ(k->Allgemein->currentIndex(), 0);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, Kontodaten_texte::k_txt_anderen_reiter_gesperrt_kontodaten());

    // A new savings account with bank data, interest and an opening balance.
    tippe(k->Konto_namen, QStringLiteral("Sparbuch"));
    EXPECT_FALSE(k->eingabe_ende->isEnabled());
    k->kontoart->setCurrentIndex(3);
    EXPECT_TRUE(k->gutzins_flag[0]->isChecked());
    EXPECT_FALSE(k->gutzins_flag[0]->isEnabled());
    tippe(k->kontostand, QStringLiteral("250,5"));
    tippe(k->bankfelder[5], QStringLiteral("DE12 3456"));
    k->Allgemein->setCurrentIndex(1);
    EXPECT_EQ(k->Allgemein->currentIndex(), 1);
    k->Zinsperiode->setCurrentIndex(4);
    EXPECT_FALSE(k->perioden_zins_uebernahme->isEnabled());
    tippe(k->Zinssatz[0], QStringLiteral("1,25"));
    QTest::mouseClick(k->eingabe_ok, Qt::LeftButton);
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(spalte0(k->kontoauswahl), (QStringList{"Giro", "Kasse", "Dollar", "Depot", "Sparbuch"}));
    EXPECT_TRUE(k->Konto_namen->text().isEmpty());
    EXPECT_TRUE(k->eingabe_ende->isEnabled());
    const Konto_haushaltsdaten& neu = *d().konton[5];
    EXPECT_EQ(neu.kontohaus_art, 3);
    EXPECT_EQ(neu.monats_summen[0], 250.5);
    EXPECT_EQ(neu.zinsen.front().zins_periode, 360);
    EXPECT_EQ(neu.zinsen.front().zinssatz[0], 1.25);
    EXPECT_EQ(neu.zinsen.front().zins_flag[0], 1);
    EXPECT_EQ(neu.zinsen.front().zinssummen[0], 250.5);

    // Dragged to the top: the data move and the list shows the new order, the account chosen.
    zeile_ablegen(k->kontoauswahl, 4, 0);
    EXPECT_EQ(spalte0(k->kontoauswahl), (QStringList{"Sparbuch", "Giro", "Kasse", "Dollar", "Depot"}));
    EXPECT_EQ(k->Konto_namen->text(), QStringLiteral("Sparbuch"));
    EXPECT_EQ(k->Anzeigeposition->text(), QStringLiteral("1"));
    // The next selection is taken, not swallowed.
    waehle(1);
    EXPECT_EQ(k->Konto_namen->text(), QStringLiteral("Giro"));
    EXPECT_TRUE(k->konto_loeschen->isEnabled());
    waehle(0);
    EXPECT_EQ(k->Konto_namen->text(), QStringLiteral("Sparbuch"));
    EXPECT_EQ(k->Zinsperiode->currentIndex(), 4);

    // Its currency changed: the question answered "Ja" converts it.
    int fragen = 0;
    k->waehrungsfrage = [&](QWidget*) { return ++fragen, true; };
    k->waehrung->setCurrentIndex(k->waehrung->findData(QStringLiteral("USD")));
    QTest::mouseClick(k->eingabe_ok, Qt::LeftButton);
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(d().konton[1]->waehrung, QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(d().konton[1]->monats_summen[0], 313.13);  // 250.50 at 1.25, rounded

    k->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Kontodaten::offen());
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 0);
    EXPECT_EQ(spalte0(haupt->konten_ListBox).first(), QStringLiteral("Sparbuch"));

    d().speichern();
    QFile datei(d().datei_name + QStringLiteral(".kvd"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_TRUE(inhalt.contains("Sparbuch"));
    EXPECT_TRUE(inhalt.contains("DE12 3456"));
    EXPECT_TRUE(inhalt.contains("USD"));
}

TEST_F(Kontofenster, HaushaltspostenMitVorzeichen)
{
    Menu menue;
    aus_dem_menue(menue);
    ASSERT_TRUE(k);
    QStringList zeilen;
    for (int i = 0; i < k->Haushaltstyp->count(); ++i)
        zeilen << k->Haushaltstyp->itemText(i);
    EXPECT_EQ(zeilen, (QStringList{"kein Typ", "-Miete", "+Gehalt", "-Auto"}));
}

// The item editor and the account window lock booking input like the booking entry windows,
// counted: closing one holder releases nothing another still holds.
TEST_F(Kontofenster, EineBuchungseingabeGibtDieSperreDerEditorenNichtFrei)
{
    Menu menue;
    App::handler_binden(menue);
    QAction* posten = menue.eintrag(QStringLiteral("Menhaushapostein"));
    QAction* konten = menue.eintrag(QStringLiteral("MenEin_Kpost"));
    QAction* buchen = menue.eintrag(QStringLiteral("MenKonto_ein"));
    const auto buchungsfenster_auf_und_zu = [&] {
        menue.freigaben_setzen();
        ASSERT_TRUE(buchen->isEnabled());
        buchen->trigger();
        QApplication::processEvents();
        Haushalts_eingabe* fenster = Haushalts_eingabe::offene_instanz();
        ASSERT_NE(fenster, nullptr);
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(Haushalts_eingabe::offene_instanz(), nullptr);
        menue.freigaben_setzen();
    };

    menue.freigaben_setzen();
    posten->trigger();
    ASSERT_TRUE(Haushaltsposteneingabe::offen());
    buchungsfenster_auf_und_zu();
    EXPECT_FALSE(posten->isEnabled());
    EXPECT_FALSE(konten->isEnabled());
    Haushaltsposteneingabe::instanz()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menue.freigaben_setzen();
    EXPECT_TRUE(posten->isEnabled());
    EXPECT_TRUE(konten->isEnabled());

    konten->trigger();
    k = Kontodaten::instanz();
    ASSERT_TRUE(k);
    buchungsfenster_auf_und_zu();
    EXPECT_FALSE(posten->isEnabled());
    EXPECT_FALSE(konten->isEnabled());
    k->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menue.freigaben_setzen();
    EXPECT_TRUE(posten->isEnabled());
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
}

TEST_F(Kontofenster, EigenesFensterUeberEinerKopieNimmtKeineSperre)
{
    auto kopie = jahr_fixture::neues_jahr(2, 1, 2024);
    kopie->b_typ_in(KD::k_konto, 1, 0, QStringLiteral("Plan"));
    bool geschlossen = false;
    {
        Kontodaten fenster(*kopie);
        QObject::connect(&fenster, &Kontodaten::geschlossen, [&](bool) { geschlossen = true; });
        EXPECT_TRUE(Felder_dim::Eingabe_flag);
        EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 0);
        EXPECT_EQ(spalte0(fenster.kontoauswahl), QStringList{"Plan"});
        fenster.kontoauswahl->setCurrentItem(fenster.kontoauswahl->topLevelItem(0));
        fenster.bankfelder[0]->setText(QStringLiteral("Inhaber"));
        // A currency change of the copy's account is asked in this window and goes to the copy.
        fenster.waehrungsfrage = [](QWidget*) { return true; };
        fenster.waehrung->setCurrentIndex(fenster.waehrung->findData(QStringLiteral("USD")));
        fenster.eingabe_ende->setEnabled(true);
        fenster.Konto_namen->setText(QStringLiteral("Plan"));
        fenster.eingabe_ok_Action();
        fenster.close();
    }
    EXPECT_TRUE(geschlossen);
    EXPECT_EQ(kopie->konton[1]->waehrung, QStringLiteral("USD"));
    EXPECT_EQ(kopie->b_typ_out(KD::k_konto, 1, 1), QStringLiteral("Inhaber"));
    EXPECT_EQ(d().konton[1]->waehrung, QStringLiteral("EUR"));
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 0);
}

TEST_F(Kontofenster, LeererNameEinesGeladenenKontosWirdAbgelehnt)
{
    k = Kontodaten::instanz();
    waehle(0);
    k->Konto_namen->clear();
    EXPECT_TRUE(k->eingabe_ende->isEnabled());
    QTest::mouseClick(k->eingabe_ende, Qt::LeftButton);
    EXPECT_TRUE(Kontodaten::offen());
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, Kontodaten_texte::k_txt_kontoname_fehlt());
    EXPECT_EQ(d().b_typ_out(KD::k_konto, 1, 0), QStringLiteral("Giro"));
}

TEST_F(Kontofenster, KontoartZinsperiodeUndDatumsfelder)
{
    k = Kontodaten::instanz();
    k->kontoart->setCurrentIndex(3);  // Sparkonto
    EXPECT_TRUE(k->gutzins_flag[0]->isChecked());
    EXPECT_FALSE(k->gutzins_flag[0]->isEnabled());
    k->kontoart->setCurrentIndex(4);  // Bausparkonto
    EXPECT_FALSE(k->gutzins_flag[0]->isChecked());
    EXPECT_TRUE(k->gutzins_flag[0]->isEnabled());
    k->gutzins_flag[0]->setChecked(true);
    k->kontoart->setCurrentIndex(6);  // Zählkonto: the box stays, the tab is locked
    EXPECT_TRUE(k->gutzins_flag[0]->isChecked());
    EXPECT_TRUE(k->tabpanel_flag);
    k->kontoart->setCurrentIndex(7);
    EXPECT_EQ(k->Allgemein->tabText(1), QStringLiteral("Investmentkonto"));
    EXPECT_EQ(k->PagePanel_zinsen->currentIndex(), 1);
    k->kontoart->setCurrentIndex(1);
    EXPECT_EQ(k->Allgemein->tabText(1), QStringLiteral("Zinsdaten"));
    EXPECT_EQ(k->PagePanel_zinsen->currentIndex(), 0);

    // "täglich" turns "mit Zinsperiode" into "nur am Jahresende".
    k->perioden_zins_uebernahme->setChecked(true);
    k->Zinsperiode->setCurrentIndex(4);
    EXPECT_FALSE(k->perioden_zins_uebernahme->isEnabled());
    EXPECT_TRUE(k->keine_zins_uebernahme->isChecked());
    k->Zinsperiode->setCurrentIndex(2);
    EXPECT_TRUE(k->perioden_zins_uebernahme->isEnabled());
    EXPECT_FALSE(k->perioden_zins_uebernahme->isChecked());

    // A date that does not exist is reported once on leaving the field.
    k->show();
    k->Allgemein->setCurrentIndex(1);
    QApplication::setActiveWindow(k);
    k->zinsdatum->setFocus();
    k->zinsdatum->setText(QStringLiteral("31.02.2024"));
    k->next_zinstermin->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    k->next_zinstermin->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    k->zinsdatum->setText(QStringLiteral("28.02.2024"));
    EXPECT_FALSE(k->fehler_counter);
}

// After the year end the previous year's interest is booked on its last days: the working year's
// interest page counts it in the sum of all years only, the previous year in its own year.
TEST_F(Kontofenster, TheInterestPageShowsTheInterestOfItsOwnYear)
{
    Felder_dim::haushalts_daten.push_back(jahr(2023));
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten.back();
    d().voriges_jahr = &vorjahr;
    d().voriges_jahr_geladen = true;
    for (KAVELO_daten* j : {&d(), &vorjahr})
        j->konton[giro]->kontohaus_art = 1;  // Girokonto, with interest
    const auto zinsen = [](int datum, double betrag) {
        auto b = buchung(datum, giro, 0, gehalt, betrag);
        b->vorzeichen = 0;
        b->zinsbuchungsflag = 1;
        b->e_text = QStringLiteral("Habenszinsen");
        return b;
    };
    ASSERT_TRUE(d().uebernehme_datensatz(zinsen(20231230, 95.31), Buchungsmodus::neu));
    ASSERT_TRUE(d().uebernehme_datensatz(zinsen(20240131, 1.12), Buchungsmodus::neu));

    k = Kontodaten::instanz();
    k->show();
    waehle(0);
    k->Allgemein->setCurrentIndex(1);
    ASSERT_EQ(k->Allgemein->currentIndex(), 1);
    EXPECT_EQ(k->jahres_habenzinsen->text(), QStringLiteral("1.12"));
    EXPECT_EQ(d().monat_out_bin(KD::k_konto, giro, KD::k_pos_kto_gesamt_gutzinsen, QString()), 96.43);
    EXPECT_EQ(vorjahr.monat_out_bin(KD::k_konto, giro, KD::k_pos_kto_gutzinsen_jahr, QString()), 95.31);
    EXPECT_EQ(vorjahr.monat_out_bin(KD::k_konto, giro, KD::k_pos_kto_gutzinsen_jahr + 12, QString()), 95.31);
}

// The clock in the year before the working year: the interest page counts the interest from the
// last interest date in the previous year, at that year's balances, up to the working year's own
// current date (15 March), not up to the clock's.
TEST_F(Kontofenster, WithTheClockBeforeTheWorkingYearTheInterestRunsToTheWorkingYearsDate)
{
    Felder_dim::datumf->init(QStringLiteral("20231215"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    Felder_dim::haushalts_daten.push_back(jahr(2023));
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten.back();
    d().voriges_jahr = &vorjahr;
    d().voriges_jahr_geladen = true;
    for (auto [j, stand] : {std::pair{&d(), 2000.0}, std::pair{&vorjahr, 1000.0}}) {
        Konto_haushaltsdaten& g = *j->konton[giro];
        g.kontohaus_art = 1;
        zinsdaten& z = g.zinsen[0];
        z.zins_periode = 360;
        z.zinssatz[0] = 3.6;
        z.zins_flag[0] = 1;
        std::fill(z.zinssummen.begin(), z.zinssummen.end(), stand);
    }
    d().konton[giro]->zinsen[0].voriges_zinsdatum = 20231215;

    k = Kontodaten::instanz();
    k->show();
    waehle(0);
    QTest::mouseClick(k->Allgemein->tabBar(), Qt::LeftButton, {}, k->Allgemein->tabBar()->tabRect(1).center());
    ASSERT_EQ(k->Allgemein->currentIndex(), 1);
    // 15 days at 1000 and 75 days at 2000, at 3.6 % a year of 360 days.
    EXPECT_EQ(k->gutzinsen->text(), QStringLiteral("16.50"));
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
}

// The clock in the year before the working year: a fund account typed with a new share, then one
// whose share is already known by its ISIN. The holdings are first bought on the working year's
// own day and the typed price is that day's, in the working year's prices.
TEST_F(Kontofenster, WithTheClockBeforeTheWorkingYearAFundAccountsShareAndHoldingAreOfTheWorkingYear)
{
    Felder_dim::datumf->init(QStringLiteral("20231228"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    auto& bekannt = aktien_fixture::neue_aktie(7, QStringLiteral("Welt"), QStringLiteral("IE00B4L5Y983"));
    bekannt.kurs.push_back(aktien_fixture::preisjahr(2024, QStringLiteral("EUR"), 10.0));
    k = Kontodaten::instanz();
    k->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(k));
    const auto fondskonto = [this](const QString& name, const QString& aktie, const QString& isin) {
        tippe(k->Konto_namen, name);
        k->kontoart->setCurrentIndex(7);
        QTabBar* reiter = k->Allgemein->tabBar();
        QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(1).center());
        ASSERT_EQ(k->Allgemein->tabText(1), QStringLiteral("Investmentkonto"));
        ASSERT_EQ(k->aktienwahl->currentIndex(), 0);
        tippe(k->ausgabe_aufschlag, QStringLiteral("3,5"));
        tippe(k->aktien_ein[0], aktie);
        tippe(k->aktien_ein[1], isin);
        tippe(k->aktien_ein[3], QStringLiteral("12,50"));
        QTest::mouseClick(k->eingabe_ok, Qt::LeftButton);
        ASSERT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    };
    fondskonto(QStringLiteral("Fonds"), QStringLiteral("Europa"), QStringLiteral("LU0000000001"));
    ASSERT_EQ(d().aktien_depot_daten.size(), 1u);
    EXPECT_EQ(d().aktien_depot_daten.back()->datum_des_ersten_kaufs, 20240315);
    const Aktien& europa = *Felder_dim::aktien_daten.back();
    EXPECT_EQ(europa.name, QStringLiteral("Europa"));
    EXPECT_EQ(europa.erstes_einrichtungsdatum, 20240315);

    fondskonto(QStringLiteral("Weltfonds"), QStringLiteral("Welt"), QStringLiteral("IE00B4L5Y983"));
    ASSERT_EQ(d().aktien_depot_daten.size(), 2u);
    EXPECT_EQ(d().aktien_depot_daten.back()->datum_des_ersten_kaufs, 20240315);
    EXPECT_EQ(d().aktien_depot_daten.back()->aktien_nr, 7);
    ASSERT_EQ(bekannt.kurs.size(), 1u);
    EXPECT_EQ(bekannt.kurs[0].jahr, 2024);
    EXPECT_EQ(bekannt.kurs[0].kurse[75], 12.5);
}

TEST_F(Kontofenster, WaehrungsfrageAntworten)
{
    Waehrungs_umstellung_konto ja;
    QTimer::singleShot(0, &ja, [&] { ja.ja->click(); });
    ja.exec();
    EXPECT_TRUE(ja.umrechnungs_flag);
    Waehrungs_umstellung_konto nein;
    QTimer::singleShot(0, &nein, [&] { nein.nein->click(); });
    nein.exec();
    EXPECT_FALSE(nein.umrechnungs_flag);
    // The close box and Return answer no.
    Waehrungs_umstellung_konto zu;
    QTimer::singleShot(0, &zu, [&] { zu.close(); });
    zu.exec();
    EXPECT_FALSE(zu.umrechnungs_flag);
    Waehrungs_umstellung_konto taste;
    QTimer::singleShot(0, &taste, [&] { QTest::keyClick(&taste, Qt::Key_Return); });
    taste.exec();
    EXPECT_FALSE(taste.umrechnungs_flag);
    EXPECT_EQ(taste.windowTitle(), QStringLiteral("KAVELO : Währungsumrechnung ?"));
}

// Bookings from the entry window while the account or item editor stands open: an item or an
// account stored there has its row in the main window, in the order of a move made before; each
// row shows its own account.
TEST_F(Kontofenster, BuchungenBeiOffenemEditorTreffenDieRichtigeZeile)
{
    Menu menue;
    aus_dem_menue(menue);
    ASSERT_TRUE(k);
    tippe(k->Konto_namen, QStringLiteral("12"));
    ASSERT_FALSE(k->bilanziert->isChecked());
    QTest::keyClick(k->Konto_namen, Qt::Key_Return);
    ASSERT_EQ(spalte0(k->kontoauswahl), (QStringList{"Giro", "Kasse", "Dollar", "Depot", "12"}));
    zeile_ablegen(k->kontoauswahl, 3, 0);  // Depot first: Giro is position 2, where Kasse stood
    ASSERT_EQ(spalte0(k->kontoauswahl), (QStringList{"Depot", "Giro", "Kasse", "Dollar", "12"}));
    ASSERT_TRUE(Kontodaten::offen());

    menue.freigaben_setzen();
    menue.eintrag(QStringLiteral("Menhaushapostein"))->trigger();
    QPointer<Haushaltsposteneingabe> posten = Haushaltsposteneingabe::instanz();
    ASSERT_TRUE(posten);
    QTest::keyClicks(posten->Name, QStringLiteral("Urlaub"));
    QTest::mouseClick(posten->eingabe_ok, Qt::LeftButton);

    QPointer<Haushalts_eingabe> f = eingabefenster(menue);
    ASSERT_TRUE(f);
    const auto hauptzeilen = [&](QTreeWidget* l) {
        QStringList t;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            t << l->topLevelItem(i)->text(0) + QLatin1Char('|') + l->topLevelItem(i)->text(1).trimmed();
        return t;
    };
    buchen(*f, QStringLiteral("12"), QStringLiteral("Urlaub"), QStringLiteral("Test"), QStringLiteral("5"));
    buchen(*f, QStringLiteral("Giro"), QStringLiteral("Miete"), QStringLiteral("Test"), QStringLiteral("7"));
    EXPECT_TRUE(meldungen.dialoge.empty()) << meldungen.dialoge.front().text.toStdString();
    EXPECT_EQ(hauptzeilen(haupt->konten_ListBox),
              (QStringList{"Depot|0.00 €", "Giro|-7.00 €", "Kasse|0.00 €", "Dollar|0.00 $", "12|-5.00 €"}));
    EXPECT_EQ(hauptzeilen(haupt->haus_ListBox).first(), QStringLiteral("Miete|-7.00 €"));
    EXPECT_EQ(hauptzeilen(haupt->haus_ListBox).last(), QStringLiteral("Urlaub|-5.00 €"));

    f->close();
    posten->close();
    k->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hauptzeilen(haupt->konten_ListBox),
              (QStringList{"Depot|0.00 €", "Giro|-7.00 €", "Kasse|0.00 €", "Dollar|0.00 $", "12|-5.00 €"}));
    EXPECT_EQ(hauptzeilen(haupt->haus_ListBox).last(), QStringLiteral("Urlaub|-5.00 €"));
}

// A new account with an opening balance in the balance sum, stored with the editor left open,
// then a booking from it: the main window's balance sum and its rows agree at each step.
TEST_F(Kontofenster, TheBalanceSumAgreesWithTheRowsWhileTheEditorStaysOpen)
{
    // The rows of the accounts in the balance, and the balance sum shown.
    const auto zeilen_und_summe = [&] {
        double zeilen = 0.0;
        for (int i = 0; i < haupt->konten_ListBox->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* z = haupt->konten_ListBox->topLevelItem(i);
            const int p = d().nr_zu_index(KD::k_konto, z->data(0, Qt::UserRole).toInt());
            if (p > 0 && d().konton[static_cast<std::size_t>(p)]->bilanz_konto > 0)
                zeilen += zahl(z->text(1));
        }
        return std::pair{zeilen, zahl(haupt->bilanzsumme->topLevelItem(0)->text(1))};
    };
    const auto zeilen_texte = [&] { return spalte0(haupt->konten_ListBox); };
    ASSERT_TRUE(d().uebernehme_datensatz(buchung(20240301, giro, 0, miete, 30.0), Buchungsmodus::neu));
    Menu menue;
    aus_dem_menue(menue);
    ASSERT_TRUE(k);
    tippe(k->Konto_namen, QStringLiteral("Urlaub"));
    tippe(k->kontostand, QStringLiteral("50,00"));
    QTest::mouseClick(k->bilanziert, Qt::LeftButton);
    ASSERT_TRUE(k->bilanziert->isChecked());
    QTest::keyClick(k->Konto_namen, Qt::Key_Return);
    ASSERT_TRUE(Kontodaten::offen());
    ASSERT_TRUE(spalte0(k->kontoauswahl).contains(QStringLiteral("Urlaub")));
    auto [zeilen, summe] = zeilen_und_summe();
    EXPECT_DOUBLE_EQ(summe, zeilen) << zeilen_texte().join('|').toStdString();
    EXPECT_DOUBLE_EQ(summe, 20.0);

    QPointer<Haushalts_eingabe> f = eingabefenster(menue);
    ASSERT_TRUE(f);
    buchen(*f, QStringLiteral("Urlaub"), QStringLiteral("Miete"), QStringLiteral("Ausflug"), QStringLiteral("10"));
    std::tie(zeilen, summe) = zeilen_und_summe();
    EXPECT_DOUBLE_EQ(summe, zeilen) << zeilen_texte().join('|').toStdString();
    EXPECT_DOUBLE_EQ(summe, 10.0);

    f->close();
    k->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::tie(zeilen, summe) = zeilen_und_summe();
    EXPECT_DOUBLE_EQ(summe, zeilen);
    EXPECT_DOUBLE_EQ(summe, 10.0);
}

} // namespace

namespace {

// A new item taken over with the item editor left open, then a booking on it: the main window's
// item rows add up to its expenses at each step, and the item has its row.
TEST_F(Kontofenster, TheItemRowsAgreeWithTheExpensesWhileTheItemEditorStaysOpen)
{
    // The sum of the expense rows, the expenses shown and the rows' names.
    const auto zeilen_und_ausgaben = [&] {
        double zeilen = 0.0;
        QStringList namen;
        for (int i = 0; i < haupt->haus_ListBox->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* z = haupt->haus_ListBox->topLevelItem(i);
            namen << z->text(0);
            const int p = d().nr_zu_index(KD::k_haus, z->data(0, Qt::UserRole).toInt());
            if (p > 1 && d().haushaltn[static_cast<std::size_t>(p)]->einnahme_posten == 0)
                zeilen += zahl(z->text(1));
        }
        const double ausgaben = zahl(haupt->ausein_listbox->topLevelItem(0)->text(1));  // item 0: the expenses
        return std::tuple{zeilen, ausgaben, namen};
    };
    ASSERT_TRUE(d().uebernehme_datensatz(buchung(20240301, giro, 0, miete, 30.0), Buchungsmodus::neu));
    Menu menue;
    App::handler_binden(menue);
    menue.freigaben_setzen();
    menue.eintrag(QStringLiteral("Menhaushapostein"))->trigger();
    QPointer<Haushaltsposteneingabe> posten = Haushaltsposteneingabe::instanz();
    ASSERT_TRUE(posten);
    QTest::keyClicks(posten->Name, QStringLiteral("Geschenke"));
    QTest::mouseClick(posten->eingabe_ok, Qt::LeftButton);
    ASSERT_TRUE(Haushaltsposteneingabe::offen());
    auto [zeilen, ausgaben, namen] = zeilen_und_ausgaben();
    EXPECT_TRUE(namen.contains(QStringLiteral("Geschenke"))) << namen.join('|').toStdString();
    EXPECT_DOUBLE_EQ(ausgaben, -30.0);
    EXPECT_DOUBLE_EQ(zeilen, ausgaben);

    QPointer<Haushalts_eingabe> f = eingabefenster(menue);
    ASSERT_TRUE(f);
    buchen(*f, QStringLiteral("Giro"), QStringLiteral("Geschenke"), QStringLiteral("Blumen"), QStringLiteral("20"));
    std::tie(zeilen, ausgaben, namen) = zeilen_und_ausgaben();
    EXPECT_DOUBLE_EQ(ausgaben, -50.0);
    EXPECT_DOUBLE_EQ(zeilen, ausgaben) << namen.join('|').toStdString();

    f->close();
    posten->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::tie(zeilen, ausgaben, namen) = zeilen_und_ausgaben();
    EXPECT_DOUBLE_EQ(zeilen, ausgaben);
    EXPECT_DOUBLE_EQ(ausgaben, -50.0);
}

} // namespace
