// The account planning window on a fixture year: taking accounts over, a planned booking and
// standing order, a forecast into the next year, the sums and a working year left as it was.
#include "ui/accounts/kontoplanung.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "support/fenster_frist.h"
#include "support/programm_menue.h"
#include "support/menue_leiste.h"
#include "support/testumgebung.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"
#include "support/zeitgeber.h"
#include "support/zu_enge_texte.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/accounts/kontodaten.h"
#include "core/listings/listbox_ausgabe.h"
#include "ui/listings/listen_druck.h"
#include "ui/listings/pdf_seite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

using namespace buchungs_fixture;

struct Planungsfenster : buchungs_fixture::Test {
    QTemporaryDir ordner;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::initiere_datum();
        Felder_dim::datumf->init(QStringLiteral("20241215"));
        // The working year brought up to today, as its date check does.
        d().aktuelles_datum_festlegen(QStringLiteral("20241215"), false);
        d().hole_grunddaten(d().uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
        auto a = buchung(20241220, giro, kasse, 0, 100.0);
        a->dauerauftrags_wiederholung = 1;
        d().uebernehme_dauerauftrag(a);
    }
    QByteArray gespeichert(const QString& name)
    {
        d().speicher_flag = true;
        const QString pfad = ordner.filePath(name);
        d().speichern(pfad);
        QFile f(pfad + QStringLiteral(".kvd"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void ankreuzen(QTreeWidget* l, const QString& name)
    {
        for (int r = 0; r < l->topLevelItemCount(); ++r)
            if (l->topLevelItem(r)->text(0) == name)
                l->topLevelItem(r)->setCheckState(0, Qt::Checked);
    }
    static void konto_waehlen(QComboBox* box, int konto) { box->setCurrentIndex(box->findData(nr(konto))); }
    // The accounts ticked and taken over, and their sums listed on the listing page.
    static bool summen_auflisten(Kontoplanung* f, const QStringList& konten)
    {
        for (const QString& k : konten)
            ankreuzen(f->Kontenanzeige[0], k);
        if (!zeitgeber_abwarten(f))
            return false;
        f->uebernehme_konto->click();
        f->TabPanel1->setCurrentIndex(3);
        f->waehlen[1]->click();
        f->summen_list_ausfuehren->click();
        return f->daten_verfuegbar_flag;
    }
};

// The clock in the year before the working year: the forecast starts on the working year's own
// date, its years are the working year and the next, and a booking of the working year up to
// that date is booked at once.
TEST_F(Planungsfenster, WithTheClockBeforeTheWorkingYearTheForecastStartsInTheWorkingYear)
{
    uhr_vor_dem_arbeitsjahr::einrichten(jahr(2023), ordner.path() + QLatin1Char('/'));
    QPointer<Kontoplanung> f = Kontoplanung::neues_fenster();
    ASSERT_TRUE(f);
    f->show();
    EXPECT_EQ(f->aktuelles_datum->text(), QStringLiteral("15.12.2024"));
    ASSERT_EQ(f->jahr[0]->count(), 1);
    EXPECT_EQ(f->jahr[0]->currentText(), QStringLiteral("2024"));
    ankreuzen(f->Kontenanzeige[0], QStringLiteral("Giro"));
    ankreuzen(f->Kontenanzeige[0], QStringLiteral("Kasse"));
    ASSERT_TRUE(zeitgeber_abwarten(f));
    f->uebernehme_konto->click();

    f->TabPanel1->setCurrentIndex(2);
    ASSERT_EQ(f->TabPanel1->currentIndex(), 2);
    QTest::keyClicks(f->Datumeingabe[0], QStringLiteral("14.12.2024"));
    QTest::keyClicks(f->Betragseingabe[0], QStringLiteral("10"));
    konto_waehlen(f->Quellkonto[0], giro);
    konto_waehlen(f->Zielkonto[0], kasse);
    f->buchen[0]->click();
    ASSERT_EQ(f->buchungen_und_dauerauftraege[0]->topLevelItemCount(), 1);
    EXPECT_EQ(f->buchungen_und_dauerauftraege[1]->topLevelItemCount(), 1);  // no order made of it

    f->TabPanel1->setCurrentIndex(0);
    f->Kontenanzeige[0]->topLevelItem(1)->setSelected(true);  // Kasse
    f->ziel_datum->setText(QStringLiteral("10.1.2025"));
    f->berechnen->click();
    ASSERT_TRUE(zeitgeber_abwarten(f, 20000));
    EXPECT_EQ(f->plan().anzahl_kopien(), 2);
    ASSERT_EQ(f->jahr[0]->count(), 2);
    EXPECT_EQ(f->jahr[0]->itemText(0), QStringLiteral("2024"));
    EXPECT_EQ(f->jahr[0]->itemText(1), QStringLiteral("2025"));
    EXPECT_EQ(f->aktuelles_datum->text(), QStringLiteral("10.01.2025"));
    // Kasse: 10 booked on 14 December and the order of 100 on 20 December.
    ASSERT_EQ(f->kontostaende->topLevelItemCount(), 1);
    EXPECT_EQ(f->kontostaende->topLevelItem(0)->text(0), QStringLiteral("Januar"));
    EXPECT_TRUE(f->kontostaende->topLevelItem(0)->text(1).startsWith(QStringLiteral("110.00")))
        << f->kontostaende->topLevelItem(0)->text(1).toStdString();
    Felder_dim::haushalts_daten.resize(1);
}

TEST_F(Planungsfenster, UebernehmenPlanenRechnenSummenLaesstDasArbeitsjahr)
{
    const QByteArray vorher = gespeichert(QStringLiteral("vorher"));
    ASSERT_FALSE(vorher.isEmpty());
    const QStringList rahmen = Felder_dim::fenster_grunddaten;

    QPointer<Kontoplanung> f = Kontoplanung::neues_fenster();
    ASSERT_TRUE(f);
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("KAVELO : Kontoplanung"));
    EXPECT_EQ(f->TabPanel1->currentIndex(), 0);
    EXPECT_FALSE(f->berechnen->isEnabled());
    EXPECT_FALSE(f->ziel_datum->isEnabled());
    EXPECT_FALSE(f->uebernehme_konto->isEnabled());
    EXPECT_FALSE(f->kontodaten_bearbeiten->isVisible());
    EXPECT_FALSE(f->buchung_loeschen[0]->isEnabled());
    EXPECT_EQ(f->Datumeingabe[0]->maxLength(), 10);
    EXPECT_EQ(f->Texteingabe[1]->maxLength(), 54);
    EXPECT_EQ(f->Betragseingabe[1]->maxLength(), 15);
    QTreeWidget* konten = f->Kontenanzeige[0];
    ASSERT_EQ(konten->topLevelItemCount(), 3);  // no depot account
    EXPECT_EQ(konten->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(f->buchungen_und_dauerauftraege[1]->topLevelItemCount(), 1);

    // Before the takeover only the first page shows.
    f->TabPanel1->setCurrentIndex(3);
    EXPECT_EQ(f->TabPanel1->currentIndex(), 0);

    ankreuzen(konten, QStringLiteral("Giro"));
    ankreuzen(konten, QStringLiteral("Kasse"));
    ASSERT_TRUE(zeitgeber_abwarten(f));
    ASSERT_TRUE(f->uebernehme_konto->isEnabled());
    f->uebernehme_konto->click();
    EXPECT_TRUE(f->uebernehme_konto->isHidden());
    EXPECT_TRUE(f->berechnen->isEnabled());
    EXPECT_TRUE(f->kontodaten_bearbeiten->isVisible());
    ASSERT_EQ(konten->topLevelItemCount(), 2);
    EXPECT_FALSE(konten->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ(f->Quellkonto[0]->count(), 2);
    EXPECT_EQ(f->Zielkonto[1]->count(), 3);
    EXPECT_EQ(f->Zielkonto[1]->itemText(0), QStringLiteral("kein Typ"));

    // A planned standing order and a planned booking.
    f->TabPanel1->setCurrentIndex(1);
    ASSERT_EQ(f->TabPanel1->currentIndex(), 1);
    QTest::keyClicks(f->Datumeingabe[1], QStringLiteral("5.1.2025"));
    QTest::keyClicks(f->Texteingabe[1], QStringLiteral("Sparen"));
    QTest::keyClicks(f->Betragseingabe[1], QStringLiteral("50"));
    konto_waehlen(f->Quellkonto[1], giro);
    konto_waehlen(f->Zielkonto[1], kasse);
    QTest::keyClicks(f->wiederholung_alle, QStringLiteral("1"));
    f->buchen[1]->click();
    ASSERT_EQ(f->buchungen_und_dauerauftraege[1]->topLevelItemCount(), 2);
    EXPECT_EQ(f->buchungen_und_dauerauftraege[1]->topLevelItem(1)->text(5), QStringLiteral("Sparen"));
    EXPECT_TRUE(f->Datumeingabe[1]->text().isEmpty());

    f->TabPanel1->setCurrentIndex(2);
    QTest::keyClicks(f->Datumeingabe[0], QStringLiteral("15.12.2024"));
    QTest::keyClicks(f->Betragseingabe[0], QStringLiteral("10"));
    konto_waehlen(f->Quellkonto[0], giro);
    konto_waehlen(f->Zielkonto[0], kasse);
    f->buchen[0]->click();
    ASSERT_EQ(f->buchungen_und_dauerauftraege[0]->topLevelItemCount(), 1);
    EXPECT_TRUE(f->daten_verfuegbar_flag);
    // The booked row loads back into its form; "Formular löschen" empties it.
    f->buchungen_und_dauerauftraege[0]->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(f->Betragseingabe[0]->text(), QStringLiteral("10.00"));
    EXPECT_TRUE(f->buchung_loeschen[0]->isEnabled());
    f->Formular_loeschen[0]->click();
    EXPECT_TRUE(f->Betragseingabe[0]->text().isEmpty());
    EXPECT_FALSE(f->buchung_loeschen[0]->isEnabled());

    // The forecast into the next year.
    f->TabPanel1->setCurrentIndex(0);
    konten->topLevelItem(1)->setSelected(true);  // Kasse
    f->ziel_datum->setText(QStringLiteral("10.1.2025"));
    f->berechnen->click();
    EXPECT_FALSE(f->berechnen->isEnabled());
    f->TabPanel1->setCurrentIndex(3);
    EXPECT_EQ(f->TabPanel1->currentIndex(), 0);  // not during a run
    ASSERT_TRUE(zeitgeber_abwarten(f, 20000));
    EXPECT_TRUE(f->berechnen->isEnabled());
    EXPECT_EQ(f->plan().anzahl_kopien(), 2);
    EXPECT_EQ(f->jahr[0]->count(), 2);
    EXPECT_EQ(f->jahr[0]->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(f->jahr_von_bis[1]->count(), 2);
    EXPECT_EQ(f->aktuelles_datum->text(), Felder_dim::datumf->datum_zu_textdatum(20250110));
    // Kasse: 10 booked, 100 on 20 December, 50 on 5 January.
    ASSERT_EQ(f->kontostaende->topLevelItemCount(), 1);
    EXPECT_EQ(f->kontostaende->topLevelItem(0)->text(0), QStringLiteral("Januar"));
    EXPECT_TRUE(f->kontostaende->topLevelItem(0)->text(1).startsWith(QStringLiteral("160.00")));

    // Bookings of the earlier plan year are shown, not changed.
    EXPECT_EQ(f->jahr[1]->currentIndex(), 1);
    f->jahr[1]->setCurrentIndex(0);
    ASSERT_EQ(f->buchungen_und_dauerauftraege[0]->topLevelItemCount(), 2);  // planned, and the order of 20 December
    EXPECT_FALSE(f->buchen[0]->isEnabled());
    f->buchungen_und_dauerauftraege[0]->topLevelItem(0)->setSelected(true);
    EXPECT_FALSE(f->buchung_loeschen[0]->isEnabled());
    f->jahr[1]->setCurrentIndex(1);
    EXPECT_TRUE(f->buchen[0]->isEnabled());

    // The sums of both accounts over both years.
    f->TabPanel1->setCurrentIndex(3);
    ASSERT_EQ(f->TabPanel1->currentIndex(), 3);
    f->waehlen[1]->click();
    f->jahr_von_bis[0]->setCurrentIndex(0);
    f->jahr_von_bis[1]->setCurrentIndex(1);
    f->summen_list_ausfuehren->click();
    ASSERT_EQ(f->summen_list->topLevelItemCount(), 6);
    EXPECT_EQ(f->summen_list->topLevelItem(0)->text(0), QStringLiteral("2024"));
    EXPECT_TRUE(f->summen_list->topLevelItem(0)->font(0).bold());
    EXPECT_EQ(f->summen_list->topLevelItem(2)->text(0), QStringLiteral("Kasse"));
    EXPECT_EQ(f->summen_list->topLevelItem(2)->text(13), QStringLiteral("110.00"));
    EXPECT_EQ(f->summen_list->headerItem()->text(2), QStringLiteral("Januar"));
    EXPECT_TRUE(f->daten_verfuegbar_flag);
    // Exported: 14 fields a line, each followed by a tab; the hidden last column left out.
    const QString export_pfad = ordner.filePath(QStringLiteral("export.txt"));
    meldungen.dateinamen.push_back(export_pfad);
    f->_sub_men_export_Action(0);
    const QList<QByteArray> export_zeilen = testumgebung::inhalt(export_pfad).split('\r');
    ASSERT_GE(export_zeilen.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(export_zeilen[i].count('\t'), 14) << i;
    // Printed into a PDF file in place of the printer dialog.
    const QString pdf = ordner.filePath(QStringLiteral("summen.pdf"));
    listen_druck::einrichten();
    listen_druck::pdf_ziel_setzen(pdf);
    f->_DateiDrucken_Action();
    listen_druck::pdf_ziel_setzen(QString());
    listbox_ausgabe::drucker_dienst_setzen({});
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_FALSE(Felder_dim::fenster_grunddaten.value(3).isEmpty());
    // The stored frame is a setting that the year file carries; the year itself is unchanged.
    Felder_dim::fenster_grunddaten = rahmen;
    EXPECT_EQ(gespeichert(QStringLiteral("nachher")), vorher);
}

// At the largest list font the planned standing orders show their texts whole beside whole
// dates and amounts. In this font the list lacks a few pixels for every column's heading: the
// booked text takes them from the account columns' headings, as when the list is fitted anew,
// not only the room left after the row came.
TEST_F(Planungsfenster, DerTextEinesGeplantenDauerauftragsBleibtBeiSchrift14Lesbar)
{
    Felder_dim::anzeige_font = QStringLiteral("DejaVu Sans Mono");
    Felder_dim::anzeige_text_groesse = Felder_dim::auswahl_text_groesse = 14;
    QPointer<Kontoplanung> f = Kontoplanung::neues_fenster();
    f->show();
    ASSERT_TRUE(fenster_frist::belichtet(f));
    ankreuzen(f->Kontenanzeige[0], QStringLiteral("Giro"));
    ASSERT_TRUE(zeitgeber_abwarten(f));
    f->uebernehme_konto->click();
    f->TabPanel1->setCurrentIndex(1);
    ASSERT_EQ(f->TabPanel1->currentIndex(), 1);
    QTest::keyClicks(f->Datumeingabe[1], QStringLiteral("20.7.2025"));
    QTest::keyClicks(f->Texteingabe[1], QStringLiteral("Strom"));
    QTest::keyClicks(f->Betragseingabe[1], QStringLiteral("60"));
    konto_waehlen(f->Quellkonto[1], giro);
    QTest::keyClicks(f->wiederholung_alle, QStringLiteral("1"));
    f->buchen[1]->click();
    QTreeWidget* l = f->buchungen_und_dauerauftraege[1];
    const int rand = 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
    // The list refills and fits its columns in the events after the booking: waited for, with
    // the window's timers, rather than for one turn of the event loop.
    ASSERT_TRUE(zeitgeber_abwarten(f));
    (void)QTest::qWaitFor([&] {
        return l->topLevelItemCount() == 2
            && l->columnWidth(5) >= l->fontMetrics().horizontalAdvance(QStringLiteral("Strom")) + rand
            && texte_pruefung::zerschnittene_zellen(f).isEmpty();
    }, fenster_frist::ms);
    ASSERT_EQ(l->topLevelItemCount(), 2);
    ASSERT_EQ(l->topLevelItem(1)->text(5), QStringLiteral("Strom"));
    EXPECT_GE(l->columnWidth(5), l->fontMetrics().horizontalAdvance(QStringLiteral("Strom")) + rand);
    EXPECT_EQ(texte_pruefung::zerschnittene_zellen(f), QStringList());
}

TEST_F(Planungsfenster, KontodatenFensterAufDerKopieSchliesstMitDemPlan)
{
    QPointer<Kontoplanung> f = Kontoplanung::neues_fenster();
    f->show();
    ankreuzen(f->Kontenanzeige[0], QStringLiteral("Giro"));
    ASSERT_TRUE(zeitgeber_abwarten(f));
    f->uebernehme_konto->click();
    f->kontodaten_bearbeiten->click();
    QPointer<Kontodaten> k = f->konto_fenster;
    ASSERT_TRUE(k);
    EXPECT_EQ(&k->speicher(), &f->plan().aktiv());
    EXPECT_TRUE(k->konto_loeschen->isHidden());
    EXPECT_FALSE(f->berechnen->isEnabled());
    EXPECT_FALSE(f->kontodaten_bearbeiten->isEnabled());
    k->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f->berechnen->isEnabled());
    EXPECT_TRUE(f->kontodaten_bearbeiten->isEnabled());

    // A planning window closing first takes its account data window with it.
    f->kontodaten_bearbeiten->click();
    k = f->konto_fenster;
    ASSERT_TRUE(k);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(k.isNull());
}

TEST_F(Planungsfenster, AuswahlUndSchliessenWaehrendDesLaufs)
{
    const QByteArray vorher = gespeichert(QStringLiteral("vorher"));
    const QStringList rahmen = Felder_dim::fenster_grunddaten;
    QPointer<Kontoplanung> f = Kontoplanung::neues_fenster();
    f->show();
    QTreeWidget* konten = f->Kontenanzeige[0];
    konten->topLevelItem(0)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(zeitgeber_abwarten(f));
    EXPECT_TRUE(f->uebernehme_konto->isEnabled());
    konten->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(zeitgeber_abwarten(f));
    EXPECT_FALSE(f->uebernehme_konto->isEnabled());
    f->waehlen[0]->click();
    ASSERT_TRUE(zeitgeber_abwarten(f));
    EXPECT_TRUE(f->uebernehme_konto->isEnabled());
    EXPECT_EQ(f->waehlen[0]->text(), QStringLiteral("Alle Konten abwählen"));
    f->uebernehme_konto->click();
    ASSERT_EQ(konten->topLevelItemCount(), 3);

    // A target before the computed-to date is refused; a run closed halfway stops.
    f->ziel_datum->setText(QStringLiteral("1.12.2024"));
    f->berechnen->click();
    EXPECT_FALSE(f->plan().sperr_flag);
    f->ziel_datum->setText(QStringLiteral("31.12.2026"));
    f->berechnen->click();
    ASSERT_TRUE(f->plan().sperr_flag);
    EXPECT_FALSE(f->kontodaten_bearbeiten->isEnabled());
    QTest::qWait(20);
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    QTest::qWait(5);
    Felder_dim::fenster_grunddaten = rahmen;
    EXPECT_EQ(gespeichert(QStringLiteral("nachher")), vorher);
}

TEST_F(Planungsfenster, ZweiFensterHabenEigeneKopien)
{
    QPointer<Kontoplanung> a = Kontoplanung::neues_fenster();
    QPointer<Kontoplanung> b = Kontoplanung::neues_fenster();
    ASSERT_TRUE(a && b);
    EXPECT_NE(&a->plan().aktiv(), &b->plan().aktiv());
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Kontenanzeige[0]->topLevelItemCount(), 3);

    // Larger by 100 x 80: the lists follow their edges, the buttons at the foot move down.
    b->show();
    const QRect konten = b->Kontenanzeige[0]->geometry();
    const QRect summen = b->summen_list->geometry();
    const QRect knopf = b->uebernehme_konto->geometry();
    const QRect datum = b->Datumeingabe[0]->geometry();
    const QRect jahr = b->jahr[1]->geometry();
    b->resize(b->width() + 100, b->height() + 80);
    QApplication::processEvents();
    EXPECT_EQ(b->Kontenanzeige[0]->geometry(), konten.adjusted(0, 0, 0, 80));
    EXPECT_EQ(b->summen_list->geometry(), summen.adjusted(0, 0, 100, 80));
    EXPECT_EQ(b->uebernehme_konto->geometry(), knopf.translated(0, 80));
    EXPECT_EQ(b->jahr[1]->geometry(), jahr.translated(0, 80));
    EXPECT_EQ(b->Datumeingabe[0]->geometry(), datum);
    b->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One account forecast into the next year's February: Ctrl+P prints every month of the sums
// list, the second half of the first year too, and no month past the plan's end.
TEST_F(Planungsfenster, ThePrintedSumsOfOneAccountHoldEveryMonthTheListShows)
{
    Programm_menue leiste(false);
    QPointer<Kontoplanung> f = Kontoplanung::neues_fenster();
    ASSERT_TRUE(f);
    f->show();
    ankreuzen(f->Kontenanzeige[0], QStringLiteral("Giro"));
    ASSERT_TRUE(zeitgeber_abwarten(f));
    f->uebernehme_konto->click();
    f->Kontenanzeige[0]->topLevelItem(0)->setSelected(true);
    f->ziel_datum->setText(QStringLiteral("28.02.2025"));
    f->berechnen->click();
    ASSERT_TRUE(zeitgeber_abwarten(f, 20000));
    f->TabPanel1->setCurrentIndex(3);
    ASSERT_EQ(f->TabPanel1->currentIndex(), 3);
    f->waehlen[1]->click();
    f->jahr_von_bis[0]->setCurrentIndex(0);
    f->jahr_von_bis[1]->setCurrentIndex(1);
    f->summen_list_ausfuehren->click();
    QTreeWidget* l = f->summen_list;
    ASSERT_EQ(l->topLevelItemCount(), 3);  // Giro, 2024, 2025
    ASSERT_FALSE(l->topLevelItem(1)->text(13).isEmpty());
    ASSERT_FALSE(l->topLevelItem(2)->text(3).isEmpty());
    ASSERT_TRUE(l->topLevelItem(2)->text(4).isEmpty());

    // the program's first print font and margins on A4: half a year a line
    KD::textgroesse = 8;
    KD::text_font = QStringLiteral("Monaco");
    KD::raender_definitionen = {42, 14, 28, 28};
    const QString pdf = ordner.filePath(QStringLiteral("summen.pdf"));
    listen_druck::einrichten();
    listen_druck::pdf_ziel_setzen(pdf);
    menue_leiste::kuerzel(l, Qt::Key_P);
    listen_druck::pdf_ziel_setzen(QString());
    listbox_ausgabe::drucker_dienst_setzen({});
    QStringList gedruckt;
    for (const QString& t : pdf_seite::texte(pdf))
        gedruckt << t.trimmed();
    ASSERT_EQ(gedruckt.count(QStringLiteral("Konten Jahr")), 2) << gedruckt.join('|').toStdString();  // two passes
    QStringList fehlt;
    for (int c = 2; c <= 13; ++c)
        if (!gedruckt.contains(l->headerItem()->text(c)))
            fehlt << l->headerItem()->text(c);
    // every value, printed with its decimal comma, as often as the list holds it
    std::map<QString, int> werte;
    for (int r = 1; r < 3; ++r)
        for (int c = 2; c <= 13; ++c)
            if (const QString w = l->topLevelItem(r)->text(c).trimmed(); !w.isEmpty())
                ++werte[QString(w).replace(QLatin1Char('.'), QLatin1Char(','))];
    for (const auto& [w, anzahl] : werte)
        if (gedruckt.count(w) != anzahl)
            fehlt << QStringLiteral("%1 (%2 of %3)").arg(w).arg(gedruckt.count(w)).arg(anzahl);
    EXPECT_EQ(fehlt, QStringList()) << gedruckt.join('|').toStdString();
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Two plans, the one without sums in front: print, export and Ctrl+P of the other one's own
// bar serve that plan's sums.
TEST_F(Planungsfenster, ItsOwnBarAndShortcutServeThePlanTheyWereUsedIn)
{
    Programm_menue leiste(false);
    QPointer<Kontoplanung> vorne = Kontoplanung::neues_fenster();
    QPointer<Kontoplanung> f = Kontoplanung::neues_fenster();
    ASSERT_TRUE(vorne && f);
    vorne->show();
    f->show();
    ASSERT_TRUE(summen_auflisten(f, {QStringLiteral("Kasse")}));
    ASSERT_TRUE(menue_leiste::nach_vorne(vorne));

    {
        menue_leiste::Druck_mitschrift druck;
        ASSERT_TRUE(menue_leiste::waehlen(f, {"Datei", "Drucken"}));
        EXPECT_EQ(druck.drucke, 1);
        EXPECT_TRUE(druck.texte.contains(QStringLiteral("Kasse"))) << druck.texte.join('|').toStdString();
    }
    const QString export_pfad = ordner.filePath(QStringLiteral("plan.txt"));
    meldungen.dateinamen = {export_pfad};
    ASSERT_TRUE(menue_leiste::waehlen(f, {"Datei", "Daten exportieren", "Daten exportieren"}));
    EXPECT_TRUE(testumgebung::inhalt(export_pfad).contains("Kasse"));

    // Ctrl+P in the sums list, with no menu opened since the sums were made.
    {
        menue_leiste::Druck_mitschrift druck;
        menue_leiste::kuerzel(f->summen_list, Qt::Key_P);
        EXPECT_EQ(druck.drucke, 1);
        EXPECT_TRUE(druck.texte.contains(QStringLiteral("Kasse")));
    }
    vorne->close();
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

namespace {

// Texts wider than their places, as a wider system font makes them: the fitting at the first show
// widens their controls, and the window resized there and back keeps the fitted places.
TEST_F(Planungsfenster, ItsFittedControlsKeepTheirPlacesAsTheWindowIsResized)
{
    QPointer<Kontoplanung> f = Kontoplanung::neues_fenster();
    const QRect ungepasst = f->waehlen[0]->geometry();
    for (QAbstractButton* k : {static_cast<QAbstractButton*>(f->waehlen[0]),
                               static_cast<QAbstractButton*>(f->summen_list_ausfuehren)})
        k->setText(k->text() + QStringLiteral(" und noch viel mehr Text"));
    f->show();
    ASSERT_TRUE(fenster_frist::belichtet(f));
    QApplication::processEvents();
    EXPECT_GT(f->waehlen[0]->width(), ungepasst.width());
    std::vector<std::pair<QWidget*, QRect>> eingepasst;
    for (QWidget* k : {static_cast<QWidget*>(f->waehlen[0]), static_cast<QWidget*>(f->summen_list_ausfuehren),
                       static_cast<QWidget*>(f->uebernehme_konto), static_cast<QWidget*>(f->StaticText1[0])})
        eingepasst.emplace_back(k, k->geometry());
    const QSize anfang = f->size();
    for (const QSize s : {anfang + QSize(120, 90), anfang}) {
        f->resize(s);
        QApplication::processEvents();
    }
    for (const auto& [k, r] : eingepasst) {
        EXPECT_EQ(k->geometry(), r) << k->metaObject()->className();
        EXPECT_LE(fenster_einpassen::noetige_breite(k), k->width()) << k->metaObject()->className();
    }
    f->close();
}

} // namespace

namespace {

// The sums table's name and currency columns stand at the list's left edge, whole.
QStringList feste_spalten_weg(QTreeWidget* l)
{
    QStringList funde;
    for (int c = 0; c < 2; ++c) {
        const QRect r = l->visualRect(l->model()->index(2, c));
        if (r.left() < 0 || l->header()->offset() != 0)
            funde << QStringLiteral("Spalte %1 bei x %2, verschoben %3").arg(c).arg(r.left()).arg(l->header()->offset());
    }
    return funde;
}

TEST_F(Planungsfenster, TheSumsTablesFixedColumnsStayInViewAndItsCurrenciesWhole)
{
    Programm_menue leiste(false);
    QPointer<Kontoplanung> f = Kontoplanung::neues_fenster();
    ASSERT_TRUE(f);
    f->show();
    ASSERT_TRUE(fenster_frist::belichtet(f));
    ASSERT_TRUE(summen_auflisten(f, {QStringLiteral("Kasse"), QStringLiteral("Dollar")}));
    QTreeWidget* l = f->summen_list;
    ASSERT_GE(l->topLevelItemCount(), 3);
    QApplication::processEvents();
    EXPECT_EQ(texte_pruefung::zerschnittene_zellen(f), QStringList());

    // A click on a month cell, then End.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(2, 5)).center());
    QTest::keyClick(l, Qt::Key_End);
    QApplication::processEvents();
    EXPECT_EQ(feste_spalten_weg(l), QStringList()) << "End";
    // A sideways wheel or swipe.
    const QPoint p = l->viewport()->rect().center();
    QWheelEvent rad(p, l->viewport()->mapToGlobal(p), QPoint(), QPoint(-1200, 0), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(l->viewport(), &rad);
    QApplication::processEvents();
    EXPECT_EQ(feste_spalten_weg(l), QStringList()) << "Rad";
    // The window's bar at its end.
    if (f->ScrollBar1->isVisible()) {
        f->ScrollBar1->setValue(f->ScrollBar1->maximum());
        QTest::keyClick(f->ScrollBar1, Qt::Key_End);
        QApplication::processEvents();
        EXPECT_EQ(feste_spalten_weg(l), QStringList()) << "Leiste";
    }
    f->close();
}

} // namespace
