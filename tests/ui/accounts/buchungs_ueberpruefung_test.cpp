// The booking review over the fixture's working year: an account reviewed, two bookings
// ticked and taken over, one changed in the edit form, the window closed; the year file holds
// the marks and the change, and the sums equal a recomputation.
#include "ui/accounts/buchungs_ueberpruefung.h"

#include "core/accounts/buchungs_aenderung.h"
#include "core/accounts/summen_neuberechnung.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/such_ergebnisse.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "core/program/dienstprogramme_speichern.h"
#include "support/fenster_frist.h"
#include "support/kopf_ziehen.h"
#include "support/listen_linien_pruefung.h"
#include "support/menue_leiste.h"
#include "support/tasten.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"
#include "support/voreinstellungen_waehlen.h"
#include "support/zeitgeber.h"
#include "support/zu_enge_texte.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/formular/waehrungs_betraege.h"
#include "ui/listings/dauerauftrags_auflistung1.h"
#include "ui/household/hauptfenster_fixture.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QStyle>
#include <QTest>

namespace {

using namespace buchungs_fixture;

// Fixture with three bookings that touch Giro: 12.50 out, 100.00 in from Kasse and 30.00 out. The
// review shows Giro's balance without the unticked rows, so most expected values are giro_stand
// with some of these amounts taken back. A test opens the window through a helper, acts on u, and
// compares the window with the stored data.
struct Pruefung : hauptfenster_fixture::Test {
    // Becomes null by itself once the window is deleted. TearDown() and the closing tests rely on
    // that.
    QPointer<buchungs_ueberpruefung> u;
    // The tests read marks and edit flags through these handles after the window has acted on the
    // bookings.
    buchungs_zeiger miete1, umbuchung, miete2;
    // Giro's balance with the three bookings included, before a window is opened.
    double giro_stand = 0.0;

    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        Felder_dim::aktuelles_jahr = QStringLiteral("2024");
        Felder_dim::erstes_datum = QStringLiteral("20240101");
        Felder_dim::Eingabe_flag = true;
        // One empty entry for each of eleven windows' stored positions; the position test fills
        // entry 4.
        Felder_dim::fenster_grunddaten = QStringList(11, QString());
        // The arguments are date, source, target, item and amount. A 0 means none, so the transfer
        // has no item and the two expenses have no target account.
        miete1 = buchung(20240105, giro, 0, miete, 12.50);
        umbuchung = buchung(20240201, kasse, giro, 0, 100.0);
        miete2 = buchung(20240301, giro, 0, miete, 30.0);
        for (const auto& b : {miete1, umbuchung, miete2})
            EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
        // Read only after the three bookings are stored, as it is the reference for the expected
        // sums.
        giro_stand = d().monat_out_bin(KD::k_konto, giro, KD::k_pos_kontostand, QString());
        // Cleared after the set-up bookings, so that a true value later comes from what the test
        // does.
        d().speicher_flag = false;
    }
    void TearDown() override
    {
        // Null if the test has already closed and deleted the window itself.
        if (u)
            u->close();
        // Deletes the closed window before the base tear-down runs, not at some later time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hauptfenster_fixture::Test::TearDown();
    }
    void oeffnen()
    {
        u = buchungs_ueberpruefung::instanz();
        ASSERT_TRUE(u);
        u->show();
        // Choosing the account fills the list. It is searched by the account's number, not by its
        // position in the pop-up.
        u->Konto->setCurrentIndex(u->Konto->findData(nr(giro)));
    }
    // The review opened on Kasse, the second account, chosen by keys in the account pop-up.
    void kasse_pruefen()
    {
        u = buchungs_ueberpruefung::instanz();
        ASSERT_TRUE(u);
        u->show();
        u->Konto->setFocus();
        QTest::keyClick(u->Konto, Qt::Key_Down);
        QTest::keyClick(u->Konto, Qt::Key_Down);
        // Confirms where the two key presses ended, since a test on the wrong account would
        // compare the wrong rows.
        ASSERT_EQ(u->Konto->currentData().toInt(), nr(kasse));
    }
    // Sets the state on the item directly, without a mouse event. Use haken_klicken() where the
    // click itself is part of the test.
    void ankreuzen(int zeile)
    {
        u->anzeige->topLevelItem(zeile)->setCheckState(0, Qt::Checked);
    }
    // The row's check box clicked, as a user ticks it.
    void haken_klicken(int zeile)
    {
        QTreeWidget* l = u->anzeige;
        const QRect r = l->visualItemRect(l->topLevelItem(zeile));
        // The check box starts behind the focus margin plus one pixel. With a margin of 2 and an
        // indicator 16 wide, the click lands 3 + 8 = 11 pixels from the row's left edge.
        const int rand = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
        const int haken = l->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, l);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.left() + rand + haken / 2, r.center().y()));
        QApplication::processEvents();
    }
    // The row clicked, as a user chooses it.
    void zeile_klicken(int zeile)
    {
        // The middle of the row is well away from the check box at its left edge, so the click
        // selects the row and does not tick it.
        const QPoint p = u->anzeige->visualItemRect(u->anzeige->topLevelItem(zeile)).center();
        QTest::mouseClick(u->anzeige->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    // Keeps the text up to two digits after the first dot, so "1234.56 EUR" is cut after 4 + 3 = 7
    // characters and gives 1234.56. The text must contain a dot: without one, indexOf() gives -1
    // and only the first two characters remain.
    static double zahl(const QString& t) { return t.left(t.indexOf(QLatin1Char('.')) + 3).toDouble(); }
};

// The grid lines chosen in the preferences are those of the next review's list.
TEST_F(Pruefung, DieListeZeigtDieLinienDerVoreinstellungen)
{
    for (const listen_linien_pruefung::Wahl& f : listen_linien_pruefung::k_wahlen) {
        // The choice is made while no review is open, so the window opened next has to read it
        // from the settings.
        voreinstellungen_waehlen::waehlen(f.zeile);
        oeffnen();
        ASSERT_EQ(u->anzeige->topLevelItemCount(), 3);
        QApplication::processEvents();
        EXPECT_TRUE(listen_linien_pruefung::zeigt(u->anzeige, f.wagrecht, f.senkrecht)) << f.zeile;
        u->close();
        // The closed window has to be gone before the next round, which is meant to look at a
        // newly opened one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Widths the user gives the columns by their headings' edges stay through the ticks (at the
// largest list font, where the text column gives way); a new size of the window fits them anew.
TEST_F(Pruefung, GezogeneSpaltenbreitenBleibenBeimAnkreuzen)
{
    // Set before opening, so the list is laid out with this size from the start.
    Felder_dim::anzeige_text_groesse = 14;
    oeffnen();
    ASSERT_TRUE(fenster_frist::belichtet(u));
    QApplication::processEvents();
    QHeaderView* kopf = u->anzeige->header();
    // The widths are taken before the drag, because the later checks are relative to them: column
    // 1 loses 20 pixels and column 5 gains 20.
    const int posten = kopf->sectionSize(1);
    const int text = kopf->sectionSize(5);
    ASSERT_EQ(kopf_ziehen::ziehen(kopf, 1, -20), posten - 20);
    ASSERT_EQ(kopf_ziehen::ziehen(kopf, 5, 20), text + 20);
    haken_klicken(0);
    haken_klicken(1);
    // Shows that both clicks really hit their check boxes. Unticked, the balance is giro_stand +
    // 12.50 - 100 + 30; the two ticks take the first two terms away. Without this, unchanged
    // widths would prove nothing.
    EXPECT_DOUBLE_EQ(zahl(u->Betragsanzeige->text()), giro_stand + 30.0);
    EXPECT_EQ(kopf->sectionSize(1), posten - 20);
    EXPECT_EQ(kopf->sectionSize(5), text + 20);
    u->resize(u->size() + QSize(40, 0));
    QApplication::processEvents();
    // Only a difference is asked for, as the new width depends on the layout.
    EXPECT_NE(kopf->sectionSize(5), text + 20);
}

// At the largest list font a long booking text makes the columns give way below their headings:
// each heading is drawn whole or shortened with the ellipsis, never cut by its section.
TEST_F(Pruefung, BeiSchrift14SindDieKoepfeGanzOderGekuerzt)
{
    // The long text makes the text column demand space, and its characters outside Latin-1 need
    // fromUtf8().
    auto lang = buchung(20240310, giro, 0, miete, 45.0);
    lang->e_text = QString::fromUtf8("Łódź ☕ Miete Nebenkostenabrechnung Hausverwaltung Sommer");
    ASSERT_TRUE(d().uebernehme_datensatz(lang, Buchungsmodus::neu));
    voreinstellungen_waehlen::waehlen(0, QStringLiteral("system"), QStringLiteral("14"));
    oeffnen();
    ASSERT_TRUE(fenster_frist::belichtet(u));
    QApplication::processEvents();
    ASSERT_EQ(u->anzeige->font().pixelSize(), 14);
    QHeaderView* kopf = u->anzeige->header();
    // The fault's conditions: a heading is narrower than its text.
    bool enger = false;
    // Hidden columns are skipped, because their width says nothing about a heading. One visible
    // column narrower than its heading needs is enough.
    for (int i = 0; i < kopf->count(); ++i)
        enger = enger || (!kopf->isSectionHidden(i) && kopf->sectionSize(i) < listen_spalten::noetige_breite(u->anzeige, i, false));
    // If the columns had room for their headings, the drawing checks below would pass without
    // testing anything.
    ASSERT_TRUE(enger);
    // Both helpers return the texts they object to, so comparing with an empty list prints the
    // offending ones on failure.
    EXPECT_EQ(texte_pruefung::gezeichnete_koepfe(kopf), QStringList());
    EXPECT_EQ(texte_pruefung::zerschnittene_zellen(u), QStringList());
}

// A list font chosen in the preferences reaches the lists already open: the review's, the main
// window's booking list and the standing-order listing's, their dates and amounts whole at it.
TEST_F(Pruefung, OffeneListenFolgenDerSchriftDerVoreinstellungen)
{
    // Stored through uebernehme_dauerauftrag(), so that the standing-order listing has a row to
    // measure.
    auto auftrag = buchung(20240320, giro, kasse, miete, 39.99);
    auftrag->e_text = QStringLiteral("Internet");
    auftrag->dauerauftrags_wiederholung = 1;
    d().uebernehme_dauerauftrag(auftrag);
    oeffnen();
    w->show();
    QPointer<dauerauftrags_auflistung1> dauer = dauerauftrags_auflistung1::Men_aufli_dauer();
    ASSERT_TRUE(dauer);
    QApplication::processEvents();
    // The font must not be 14 beforehand, or the later check would pass without a change.
    ASSERT_NE(u->anzeige->font().pixelSize(), 14);
    voreinstellungen_waehlen::waehlen(0, QStringLiteral("system"), QStringLiteral("14"));
    QApplication::processEvents();
    for (QTreeWidget* l : {u->anzeige, w->anzeige, dauer->anzeige}) {
        SCOPED_TRACE(l->window()->windowTitle().toStdString());
        EXPECT_EQ(l->font().pixelSize(), 14);
        ASSERT_GT(l->topLevelItemCount(), 0);
        // The amount column is found by its heading, because the three lists need not have it at
        // the same position. If no heading matches, the counter ends at columnCount() and the
        // assertion stops the test.
        int betrag = 0;
        while (betrag < l->columnCount() && l->headerItem()->text(betrag) != KD::k_txt_betrag())
            ++betrag;
        ASSERT_LT(betrag, l->columnCount());
        // Compares the column width with the width the first row's cell needs, for the first
        // column and the amount.
        for (int c : {0, betrag})
            EXPECT_GE(l->columnWidth(c), listen_spalten::zellen_breite(l, l->model()->index(0, c)))
                << l->headerItem()->text(c).toStdString();
    }
    // TearDown() closes only the review, so the listing is closed here.
    dauer->close();
}

// Follows one review from opening to the saved file. The steps build on each other: ticks, taking
// over, changing the remaining booking, closing, then saving and recomputing.
TEST_F(Pruefung, AnkreuzenUebernehmenAendernUndSchliessen)
{
    // Remembered before opening, so that the end of the test can show that the window gave its
    // result slot back.
    const int genutzte_slots = Buchungs_bearbeitung::anzahl_genutzter_ergebnisse;
    oeffnen();
    // While the review is open it holds the two input flags at false, pauses automatic saving once
    // and enters "bupr" in the window list. The checks after closing expect the reverse of each.
    EXPECT_FALSE(Felder_dim::Eingabe_flag);
    EXPECT_FALSE(Felder_dim::eingabe_sperre_flag);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 1);
    EXPECT_TRUE(Fensterbearbeitung::fenster_typ.contains(QStringLiteral("bupr")));
    ASSERT_EQ(u->anzeige->topLevelItemCount(), 3);
    // The unticked bookings are taken out of the balance: expenses are added back and the incoming
    // 100.00 is subtracted.
    EXPECT_DOUBLE_EQ(zahl(u->Betragsanzeige->text()), giro_stand + 12.50 - 100.0 + 30.0);

    // Two ticks bring their amounts back into the running balance.
    ankreuzen(0);
    ankreuzen(1);
    // With rows 0 and 1 ticked, only the 30.00 of row 2 is still taken out.
    EXPECT_DOUBLE_EQ(zahl(u->Betragsanzeige->text()), giro_stand + 30.0);
    // Taking over writes the marks into the bookings and removes the ticked rows from the list.
    QTest::mouseClick(u->AngekreuzteBuchungen_weg, Qt::LeftButton);
    EXPECT_EQ(miete1->kontroll_flag, 1);    // reconciled on the source side
    EXPECT_EQ(umbuchung->kontroll_flag, 2); // on the target side
    EXPECT_TRUE(d().speicher_flag);
    ASSERT_EQ(u->anzeige->topLevelItemCount(), 1);
    // The same value as before, since removing reconciled rows must not move the balance.
    EXPECT_DOUBLE_EQ(zahl(u->Betragsanzeige->text()), giro_stand + 30.0);

    // The remaining booking loaded, changed and stored: same number, same row, new amount.
    const qint64 nummer = miete2->datensatz_nummer;
    // Making the row current loads its booking into the form and sets edit_flag on it, which marks
    // it as held.
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(0));
    ASSERT_TRUE(miete2->edit_flag);
    EXPECT_EQ(u->Betragseingabe->text(), "30.00");
    u->Betragseingabe->setText(QStringLiteral("35.00"));
    QTest::mouseClick(u->buchen, Qt::LeftButton);
    // The results are read only after this wait, as storing may still have timers to run.
    ASSERT_TRUE(zeitgeber_abwarten(u));
    EXPECT_TRUE(meldungen.dialoge.empty()) << (meldungen.dialoge.empty() ? std::string() : meldungen.dialoge.front().text.toStdString());
    ASSERT_EQ(u->anzeige->topLevelItemCount(), 1);
    EXPECT_TRUE(u->anzeige->topLevelItem(0)->text(6).contains(QLatin1String("35.00")));
    // The account has now paid 35.00 where it paid 30.00, so its balance is giro_stand - 5. The
    // row is still unticked, so its 35.00 is added back, which gives giro_stand + 30.
    EXPECT_DOUBLE_EQ(zahl(u->Betragsanzeige->text()), giro_stand - 5.0 + 35.0);
    // Looked up by date and number, so the check does not depend on whether the change kept the
    // old object.
    const auto gespeichert = Buchungs_bearbeitung::buchungs_nummer_suchen(20240301, nummer);
    ASSERT_TRUE(gespeichert);
    EXPECT_DOUBLE_EQ(gespeichert->betraege[0], 35.0);
    EXPECT_FALSE(gespeichert->edit_flag);
    EXPECT_TRUE(u->Betragseingabe->text().isEmpty());

    u->close();
    // Delivers the deferred deletion, after which the QPointer is null and what the window held
    // can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(u);
    // Everything the window held is given back.
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
    EXPECT_TRUE(Felder_dim::eingabe_sperre_flag);
    EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 0);
    EXPECT_EQ(d().timer_stopps, 0);
    EXPECT_FALSE(Fensterbearbeitung::fenster_typ.contains(QStringLiteral("bupr")));
    EXPECT_EQ(Buchungs_bearbeitung::anzahl_genutzter_ergebnisse, genutzte_slots);

    // The year file holds both marks and the change; the sums equal a recomputation.
    const QString basis = ordner.path() + QStringLiteral("/pruefung");
    d().speichern(basis);
    KAVELO_daten geladen;
    ASSERT_TRUE(geladen.laden(basis));
    ASSERT_EQ(geladen.index_feld.size(), 3u);
    // Keyed by date, so the order in the file does not matter. The three dates differ, so no entry
    // overwrites another.
    std::map<int, std::pair<int, double>> nach_datum;
    for (const auto& b : geladen.index_feld)
        nach_datum[b->datum] = {b->kontroll_flag, b->betraege[0]};
    EXPECT_EQ(nach_datum[20240105].first, 1);
    EXPECT_EQ(nach_datum[20240201].first, 2);
    EXPECT_DOUBLE_EQ(nach_datum[20240301].second, 35.0);
    // Works the sums out afresh from the bookings, so a mistake in the step-by-step updates above
    // shows up as a difference.
    Summen_neuberechnung neu;
    const KAVELO_daten& kopie = neu.kopie(d());
    const auto& neu_giro = kopie.konton[giro]->zinsen[0].zinssummen;
    const auto& giro_jetzt = d().konton[giro]->zinsen[0].zinssummen;
    // The daily balances up to today.
    ASSERT_EQ(neu_giro.size(), giro_jetzt.size());
    // Includes today's index; the days after it are not compared. The tolerance of 0.005 is half a
    // cent.
    for (std::size_t tag = 0; tag <= static_cast<std::size_t>(d().aktuelles_jul_datum); ++tag)
        ASSERT_NEAR(neu_giro[tag], giro_jetzt[tag], 0.005) << tag;
    const auto& neu_miete = kopie.haushaltn[miete]->monats_summen;
    for (std::size_t m = 0; m < neu_miete.size(); ++m)
        ASSERT_NEAR(neu_miete[m], d().haushaltn[miete]->monats_summen[m], 0.005) << m;
}

// Clearing the form has to cut its link to the loaded booking; otherwise the next "Buchen" would
// change that booking and not add one.
TEST_F(Pruefung, FormularLoeschenGibtDieBuchungFreiUndBuchenFuegtEineHinzu)
{
    oeffnen();
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(2));
    ASSERT_TRUE(miete2->edit_flag);
    QTest::mouseClick(u->Formular_loeschen, Qt::LeftButton);
    EXPECT_FALSE(miete2->edit_flag);
    // The three checks cover the flag on the booking, the form's own pointer and the data's note
    // of a booking being edited.
    EXPECT_FALSE(u->gewaehlter_datensatzn);
    EXPECT_FALSE(d().in_bearbeitung);

    // "Buchen" on the cleared form adds a booking; the loaded one stays as it was.
    u->Datumeingabe->setText(QStringLiteral("10.03.2024"));
    u->Betragseingabe->setText(QStringLiteral("7.00"));
    u->haushaltsposten->setCurrentIndex(u->haushaltsposten->findData(haus_nr(miete)));
    QTest::mouseClick(u->buchen, Qt::LeftButton);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    EXPECT_TRUE(meldungen.dialoge.empty()) << (meldungen.dialoge.empty() ? std::string() : meldungen.dialoge.front().text.toStdString());
    // Four bookings in the year, with miete2 still at 30.00, show that an entry was added and none
    // replaced.
    EXPECT_EQ(d().index_feld.size(), 4u);
    EXPECT_DOUBLE_EQ(miete2->betraege[0], 30.0);
    ASSERT_EQ(u->anzeige->topLevelItemCount(), 4);
    // Rows and found bookings have to stay the same length, since a row is matched to its booking
    // by position.
    EXPECT_EQ(u->suchergebnis()->gefundene_daten.size(), 4u);
    EXPECT_TRUE(u->anzeige->topLevelItem(3)->text(6).contains(QLatin1String("7.00")));
}

// Deleting a ticked booking has to correct the balance as well as remove the row, because a ticked
// amount is counted in it.
TEST_F(Pruefung, EinAngekreuzterGeloeschterPostenNimmtSeinenBetragMit)
{
    oeffnen();
    ankreuzen(0);
    const double vorher = u->z_konto_stand();
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(0));
    QTest::mouseClick(u->buchung_loeschen, Qt::LeftButton);
    // The ticked expense had lowered the balance by 12.50, so deleting it raises the balance by
    // the same amount.
    EXPECT_DOUBLE_EQ(u->z_konto_stand(), vorher + 12.50);
    ASSERT_EQ(u->anzeige->topLevelItemCount(), 2);
    EXPECT_EQ(u->suchergebnis()->gefundene_daten.size(), 2u);
    // The transfer has moved up to position 0 in the found bookings, just as its row has in the
    // list.
    EXPECT_EQ(u->suchergebnis()->gefundene_daten[0]->datensatz_nummer, umbuchung->datensatz_nummer);
    EXPECT_EQ(d().index_feld.size(), 2u);
}

// The position is read when the window is made, so this test calls instanz() itself and needs no
// account.
TEST_F(Pruefung, PositionWirdGelesenUndNurNachBewegungGespeichert)
{
    Felder_dim::max_x_pos = 5000;
    Felder_dim::max_y_pos = 5000;
    Felder_dim::fenster_grunddaten[4] = QStringLiteral("300;10;450;400");
    u = buchungs_ueberpruefung::instanz();
    ASSERT_TRUE(u);
    // The stored text holds x, y, width and height. The y of 10 comes out as 25, and the other
    // three values are used as they stand.
    EXPECT_EQ(u->geometry(), QRect(300, 25, 450, 400));
    u->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The text still has y = 10. Writing the geometry back without a move would have turned it
    // into 25, and further at the next opening.
    EXPECT_EQ(Felder_dim::fenster_grunddaten[4], QStringLiteral("300;10;450;400"));
}

// Ticks that have not been taken over yet exist only in the window, so the static call has to
// fetch them from the open review before unsaved changes are asked about.
TEST_F(Pruefung, DieBeendenFrageSiehtDieHakenEinesOffenenFensters)
{
    oeffnen();
    ankreuzen(1);
    // Cleared after the tick, so that the true value below can come only from taking it over.
    d().speicher_flag = false;
    buchungs_ueberpruefung::offene_haken_uebernehmen();
    // Giro is the target of this transfer, which gives mark 2; as the source it would give 1.
    EXPECT_EQ(umbuchung->kontroll_flag, 2);
    EXPECT_TRUE(d().speicher_flag);
}

// Changes made through Buchungs_aenderung, not through the form, have to reach the open list, its
// found bookings and the balance together.
TEST_F(Pruefung, EineAenderungAnderswoSchreibtDieZeileUndDenStand)
{
    oeffnen();
    ankreuzen(2);
    const double vorher = u->z_konto_stand();
    // Changed in another window: the row shows the new amount, its tick counts it anew.
    auto neu = neue_buchung(*miete2);
    neu->betraege[0] = 40.0;
    ASSERT_NE(Buchungs_aenderung::aenderung_bearbeiten(d(), miete2, neu).ablage, Buchungs_aenderung::Ablage::keine);
    ASSERT_EQ(u->anzeige->topLevelItemCount(), 3);
    EXPECT_TRUE(u->anzeige->topLevelItem(2)->text(6).contains(QLatin1String("40.00")));
    // The ticked row counted 30.00 as spent and now counts 40.00, so the balance falls by 10.
    EXPECT_DOUBLE_EQ(u->z_konto_stand(), vorher - 10.0);
    EXPECT_DOUBLE_EQ(zahl(u->Betragsanzeige->text()), vorher - 10.0);
    // Deleted there: row and found booking go together, the ticked amount leaves the balance.
    ASSERT_NE(Buchungs_aenderung::aenderung_bearbeiten(d(), u->suchergebnis()->gefundene_daten[2], nullptr).ablage,
              Buchungs_aenderung::Ablage::keine);
    EXPECT_EQ(u->anzeige->topLevelItemCount(), 2);
    EXPECT_EQ(u->suchergebnis()->gefundene_daten.size(), 2u);
    // The deleted 40.00 is no longer counted as spent and comes back in full.
    EXPECT_DOUBLE_EQ(u->z_konto_stand(), vorher - 10.0 + 40.0);
}

// With this later date the booking moves from the year's bookings to the standing orders, so it
// leaves the review too.
TEST_F(Pruefung, EineAenderungAufMorgenWirdDauerauftragUndVerlaesstDieListe)
{
    oeffnen();
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(2));
    ASSERT_TRUE(miete2->edit_flag);
    const double vorher = u->z_konto_stand();
    u->Datumeingabe->setText(Felder_dim::datumf->hex_zu_textdatum(QStringLiteral("20240316")));
    QTest::mouseClick(u->buchen, Qt::LeftButton);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    EXPECT_TRUE(meldungen.dialoge.empty());
    EXPECT_EQ(d().dauerauftraegen.size(), 1u);
    // One fewer than the three of the set-up, and one standing order in its place: the booking was
    // moved and not copied.
    EXPECT_EQ(d().index_feld.size(), 2u);
    EXPECT_EQ(u->anzeige->topLevelItemCount(), 2);
    EXPECT_EQ(u->suchergebnis()->gefundene_daten.size(), 2u);
    EXPECT_DOUBLE_EQ(u->z_konto_stand(), vorher);  // the row was not ticked
    // The account's real balance does change: the 30.00 is no longer booked, so it comes back.
    EXPECT_DOUBLE_EQ(d().monat_out_bin(KD::k_konto, giro, KD::k_pos_kontostand, QString()), giro_stand + 30.0);
}

// Shift held during a change of unit converts the value; without Shift the number stays. The key
// is pressed and released separately so that it counts as held in between.
TEST_F(Pruefung, EinheitMitUmschaltUmrechnenUndLeeresFeldEinmalMelden)
{
    oeffnen();
    u->Streckenwahl->setCurrentIndex(0);
    u->gefahrene_strecke->setText(QStringLiteral("100"));
    QTest::keyPress(u, Qt::Key_Shift, Qt::ShiftModifier);
    u->Streckenwahl->setCurrentIndex(1);
    EXPECT_EQ(u->gefahrene_strecke->text(), "62.14");
    u->Streckenwahl->setCurrentIndex(0);
    // The way back starts from the rounded 62.14 and still shows 100.00 at two decimals.
    EXPECT_EQ(u->gefahrene_strecke->text(), "100.00");
    u->gefahrene_strecke->clear();
    u->Streckenwahl->setCurrentIndex(1);
    QTest::keyRelease(u, Qt::Key_Shift);
    // Exactly one message: putting the unit back to 0 is itself a change of selection and must not
    // report the empty field again.
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(u->Streckenwahl->currentIndex(), 0);
    // Without Shift the unit only relabels the value.
    u->gefahrene_strecke->setText(QStringLiteral("100"));
    u->Streckenwahl->setCurrentIndex(1);
    EXPECT_EQ(u->gefahrene_strecke->text(), "100");
}

// A plain W has to leave the window open; only together with Ctrl does it close.
TEST_F(Pruefung, StrgWSchliesst)
{
    oeffnen();
    QTest::keyClick(u, Qt::Key_W);
    EXPECT_TRUE(u);
    QTest::keyClick(u, Qt::Key_W, Qt::ControlModifier);
    // The window is deleted later, not inside the key event, so the pointer turns null only after
    // this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(u);
}

// A change replaces the contents but must not lose the booking's number or its reconciliation
// mark.
TEST_F(Pruefung, EineAenderungBisHeuteBehaeltNummerUndMarke)
{
    umbuchung->kontroll_flag = 1;  // reconciled on the source account's side
    oeffnen();
    // Mark 1 belongs to Kasse's side, so the transfer is still open in Giro's review and appears
    // there.
    ASSERT_EQ(u->anzeige->topLevelItemCount(), 3);
    const qint64 nummer = umbuchung->datensatz_nummer;
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(1));
    ASSERT_TRUE(umbuchung->edit_flag);
    u->Texteingabe->setText(QStringLiteral("Bargeld"));
    QTest::mouseClick(u->buchen, Qt::LeftButton);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    EXPECT_TRUE(meldungen.dialoge.empty());
    const auto gespeichert = Buchungs_bearbeitung::buchungs_nummer_suchen(20240201, nummer);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->e_text, "Bargeld");
    EXPECT_EQ(gespeichert->kontroll_flag, 1);
    // Trimmed because the cell text may carry blanks around the booking text.
    EXPECT_EQ(u->anzeige->topLevelItem(1)->text(5).trimmed(), "Bargeld");
}

// A transfer entered in euro from the dollar account needs a second amount for the source only, so
// just one row of the companion window is filled.
TEST_F(Pruefung, EinQuellkontoInDollarZeigtNurSeineZeile)
{
    oeffnen();
    u->Datumeingabe->setText(Felder_dim::datumf->hex_zu_textdatum(QStringLiteral("20240310")));
    u->Quellkonto->setCurrentIndex(u->Quellkonto->findData(nr(dollar)));
    u->Zielkonto->setCurrentIndex(u->Zielkonto->findData(nr(kasse)));
    u->Waehrungswahl->setCurrentIndex(u->Waehrungswahl->findData(QStringLiteral("EUR")));
    u->Betragseingabe->setText(QStringLiteral("100"));
    // The companion window is checked only once the timers have run.
    ASSERT_TRUE(zeitgeber_abwarten(u));
    ASSERT_TRUE(u->waehrungs_betrag_fenster);
    EXPECT_EQ(u->zweites_waehrungsflag, 2);
    EXPECT_EQ(u->waehrungs_betrag_fenster->anzeige_modus(), 1);
    // One dollar counts as 0.80 euro in these tests, so 100 euro are 100 / 0.80 = 125.00 dollars.
    EXPECT_EQ(u->waehrungs_betrag_fenster->Betrag[1]->text(), "125.00");
    EXPECT_TRUE(u->waehrungs_betrag_fenster->Betrag[0]->text().isEmpty());
    // Clearing the form closes the companion.
    QTest::mouseClick(u->Formular_loeschen, Qt::LeftButton);
    EXPECT_FALSE(u->waehrungs_betrag_fenster);
    EXPECT_EQ(u->zweites_waehrungsflag, 0);
}

// The review of the dollar account: a new entry after "Formular löschen" and another after a
// booking are in dollars, so only the euro item gets a row, and the year file holds that one.
TEST_F(Pruefung, NeueEingabenImDollarkontoNachDemLoeschenTragenNurDieEurozeile)
{
    u = buchungs_ueberpruefung::instanz();
    ASSERT_TRUE(u);
    u->show();
    tasten::zeile_waehlen(u->Konto, u->Konto->findData(nr(dollar)));
    ASSERT_EQ(u->Konto->currentData().toInt(), nr(dollar));
    QTest::mouseClick(u->Formular_loeschen, Qt::LeftButton);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    // Amount typed in dollars and the euro value expected for it: 20 x 0.80 = 16.00 and 7 x 0.80 =
    // 5.60.
    const std::pair<const char*, const char*> eingaben[] = {{"20", "16.00"}, {"7", "5.60"}};
    for (const auto& [betrag, euro] : eingaben) {
        SCOPED_TRACE(betrag);
        // In the first round this checks the form after clearing, in the second the form after a
        // booking.
        EXPECT_EQ(u->Waehrungswahl->currentData().toString(), "USD");
        tasten::tippen(u->Datumeingabe, QStringLiteral("10.03.2024"));
        tasten::zeile_waehlen(u->haushaltsposten, u->haushaltsposten->findData(haus_nr(miete)));
        tasten::tippen(u->Betragseingabe, QString::fromLatin1(betrag));
        ASSERT_TRUE(zeitgeber_abwarten(u));
        ASSERT_TRUE(u->waehrungs_betrag_fenster);
        const zusatz_betraege::Zeilen z = u->waehrungs_betrag_fenster->zeilen();
        // Row 0 belongs to the booking item and row 1 to the account. The account is in dollars
        // itself, so its row has to stay empty.
        EXPECT_EQ(z[0].code, "EUR");
        EXPECT_EQ(z[0].betrag, QString::fromLatin1(euro));
        EXPECT_TRUE(z[1].code.isEmpty()) << "a row for the dollar account: " << z[1].betrag.toStdString();
        // The review has to be in front again before the click, because the companion window may
        // have come forward.
        ASSERT_TRUE(menue_leiste::nach_vorne(u));
        QTest::mouseClick(u->buchen, Qt::LeftButton);
        ASSERT_TRUE(zeitgeber_abwarten(u));
        EXPECT_TRUE(meldungen.dialoge.empty());
    }

    const QString basis = ordner.path() + QStringLiteral("/dollar");
    d().speichern(basis);
    KAVELO_daten geladen;
    ASSERT_TRUE(geladen.laden(basis));
    // Maps the main amount, as text, to the further amounts that were stored with it.
    std::map<QString, QStringList> weitere;
    using F = zerlegter_datensatz;
    for (const auto& b : geladen.index_feld) {
        const F s = geladen.zerlege_datensatz(*b, 0);
        // Skips the euro bookings of the set-up.
        if (s.feld(F::f_waehrung).trimmed() != QLatin1String("USD"))
            continue;
        // The further amounts that name their currency.
        QStringList w;
        // The further amounts are three pairs of fields, amount then currency, so the step is 2
        // and i + 1 is the currency of i.
        for (int i = F::f_betrag2; i < F::f_betrag2 + 6; i += 2)
            if (!s.feld(i + 1).trimmed().isEmpty())
                w << s.feld(i) + QLatin1Char(' ') + s.feld(i + 1).trimmed();
        weitere[s.feld(F::f_betrag)] = w;
    }
    EXPECT_EQ(weitere[QStringLiteral("20.00")], QStringList{"16.00 EUR"});
    EXPECT_EQ(weitere[QStringLiteral("7.00")], QStringList{"5.60 EUR"});
    // operator[] above would have added a missing key, but with an empty list that fails its own
    // check. The size therefore shows that there is no further dollar booking.
    EXPECT_EQ(weitere.size(), 2u);
}

// Dollars chosen for a loaded booking in euro and for a new entry on the cleared form: the
// reviewed euro account (and the loaded booking's item) get their euro rows.
TEST_F(Pruefung, DollarFuerEineGeladeneUndEineNeueBuchungGibtDenEuroseitenIhreZeilen)
{
    oeffnen();
    // Looked up once and used for both halves of the test.
    const int usd = u->Waehrungswahl->findData(QStringLiteral("USD"));
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(2));
    ASSERT_TRUE(miete2->edit_flag);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    tasten::zeile_waehlen(u->Waehrungswahl, usd);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    ASSERT_TRUE(u->waehrungs_betrag_fenster) << "loaded booking: no rows for item and account";
    zusatz_betraege::Zeilen z = u->waehrungs_betrag_fenster->zeilen();
    EXPECT_EQ(z[0].code, "EUR");
    // The loaded 30.00 is now read as dollars: 30 x 0.80 = 24.00 euro for the item.
    EXPECT_EQ(z[0].betrag, "24.00");
    EXPECT_EQ(z[1].code, "EUR");

    // The companion took the front; the user clicks back into the review.
    ASSERT_TRUE(menue_leiste::nach_vorne(u));
    QTest::mouseClick(u->Formular_loeschen, Qt::LeftButton);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    // Clearing goes back to the currency of the reviewed account, so the dollars have to be chosen
    // again for the new entry.
    EXPECT_EQ(u->Waehrungswahl->currentData().toString(), "EUR");
    u->Datumeingabe->setText(QStringLiteral("10.03.2024"));
    u->Zielkonto->setCurrentIndex(u->Zielkonto->findData(nr(dollar)));
    u->Betragseingabe->setText(QStringLiteral("100"));
    tasten::zeile_waehlen(u->Waehrungswahl, usd);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    ASSERT_TRUE(u->waehrungs_betrag_fenster) << "cleared form: no row for the reviewed account";
    z = u->waehrungs_betrag_fenster->zeilen();
    // No item is chosen this time, so row 0 stays empty and only the reviewed account gets a row.
    EXPECT_TRUE(z[0].code.isEmpty());
    EXPECT_EQ(z[1].code, "EUR");
    EXPECT_EQ(z[1].betrag, "80.00");
    EXPECT_TRUE(z[1].aktiv);
}

// The form remembers the row of the loaded booking. When an earlier row goes away, that position
// has to move along, or the change would be written to the wrong row.
TEST_F(Pruefung, ZeilenDieAnderswoGehenVerschiebenDieGeladeneBuchung)
{
    oeffnen();
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(2));
    ASSERT_TRUE(miete2->edit_flag);
    // A booking listed before it is deleted in another window.
    ASSERT_NE(Buchungs_aenderung::aenderung_bearbeiten(d(), miete1, nullptr).ablage, Buchungs_aenderung::Ablage::keine);
    ASSERT_EQ(u->anzeige->topLevelItemCount(), 2);
    u->Betragseingabe->setText(QStringLiteral("31.00"));
    QTest::mouseClick(u->buchen, Qt::LeftButton);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    ASSERT_EQ(u->anzeige->topLevelItemCount(), 2);
    // The transfer in row 0 keeps its 100.00, which shows that the change did not land one row
    // off.
    EXPECT_TRUE(u->anzeige->topLevelItem(0)->text(6).contains(QLatin1String("100.00")));
    EXPECT_TRUE(u->anzeige->topLevelItem(1)->text(6).contains(QLatin1String("31.00")));
}

// The loaded booking belongs to the old account's list, so a change of account has to release it
// before the list is filled again.
TEST_F(Pruefung, EinAndererKontoLaesstDieGeladeneBuchungLos)
{
    oeffnen();
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(2));
    ASSERT_TRUE(miete2->edit_flag);
    u->Konto->setCurrentIndex(u->Konto->findData(nr(kasse)));
    EXPECT_FALSE(miete2->edit_flag);
    EXPECT_FALSE(u->gewaehlter_datensatzn);
    // Of the three bookings only the transfer touches Kasse.
    EXPECT_EQ(u->anzeige->topLevelItemCount(), 1);
}

// A booking whose edit_flag is already set elsewhere must be refused, and the refusal must leave
// the form, its row and a following deletion with the booking loaded before.
TEST_F(Pruefung, EineAnderswoGehalteneBuchungLaedtNichtsUndVerschiebtNichts)
{
    oeffnen();
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(2));
    ASSERT_TRUE(miete2->edit_flag);
    // Held by another window: "M032", the form and its row stay those of the loaded booking.
    umbuchung->edit_flag = true;
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(1));
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(u->gewaehlter_datensatzn, miete2);
    // The index stays at 2 although row 1 was made current, and the deletion below relies on it.
    EXPECT_EQ(u->anzeige_index, 2);
    QTest::mouseClick(u->buchung_loeschen, Qt::LeftButton);
    ASSERT_EQ(u->anzeige->topLevelItemCount(), 2);
    // The transfer is still in the list, so the deletion took the loaded booking and not the
    // refused one.
    EXPECT_EQ(u->suchergebnis()->gefundene_daten[1], umbuchung);
    umbuchung->edit_flag = false;
    // A booking without car data empties the car fields the form held.
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(0));
    ASSERT_EQ(u->gewaehlter_datensatzn, miete1);
    // Typed only into the form and never booked, so that there is something for the next loaded
    // booking to clear.
    u->gefahrene_strecke->setText(QStringLiteral("12345"));
    u->getankte_liter->setText(QStringLiteral("40"));
    u->anzeige->setCurrentItem(u->anzeige->topLevelItem(1));
    ASSERT_EQ(u->gewaehlter_datensatzn, umbuchung);
    // Loading another booking releases the one held before.
    EXPECT_FALSE(miete1->edit_flag);
    EXPECT_TRUE(u->gefahrene_strecke->text().isEmpty());
    EXPECT_TRUE(u->getankte_liter->text().isEmpty());
}

// Uses real clicks, because a click moves the highlight before the window can refuse the booking,
// and the highlight then has to return.
TEST_F(Pruefung, EineAbgelehnteZeileBleibtNichtMarkiertUndLoeschenTrifftDieGeladene)
{
    oeffnen();
    const auto klick = [this](int zeile) {
        const QPoint p = u->anzeige->visualItemRect(u->anzeige->topLevelItem(zeile)).center();
        QTest::mouseClick(u->anzeige->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    };
    klick(2);
    ASSERT_EQ(u->gewaehlter_datensatzn, miete2);
    umbuchung->edit_flag = true;
    klick(1);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    // The highlight stays on the booking the form holds.
    ASSERT_EQ(u->anzeige->selectedItems().size(), 1);
    // The highlight is back on row 2, so what the user sees marked is what a deletion would hit.
    EXPECT_EQ(u->anzeige->indexOfTopLevelItem(u->anzeige->selectedItems().front()), 2);
    EXPECT_EQ(u->Texteingabe->text(), miete2->e_text);
    // Releases the booking again, so it is not left marked as held when the window closes.
    umbuchung->edit_flag = false;
}

// The credit box follows the item and its subtype: the income item ticks it, subtype row 1 unticks
// it, and row 0 ticks it again.
TEST_F(Pruefung, DieGutschriftFolgtDerZeileRueckbuchung)
{
    oeffnen();
    u->haushaltsposten->setCurrentIndex(u->haushaltsposten->findData(haus_nr(gehalt)));
    EXPECT_TRUE(u->Gutschrift->isChecked());
    u->untertyp->setCurrentIndex(1);
    EXPECT_FALSE(u->Gutschrift->isChecked());
    u->untertyp->setCurrentIndex(0);
    EXPECT_TRUE(u->Gutschrift->isChecked());
    QTest::mouseClick(u->Formular_loeschen, Qt::LeftButton);
    // Clearing resets the box and puts the account under review back as the source.
    EXPECT_FALSE(u->Gutschrift->isChecked());
    EXPECT_EQ(u->Quellkonto->currentData().toInt(), nr(giro));
}

// A booking of the previous year switches the form to that year's accounts and items. Clearing has
// to switch back before it chooses the source, because the numbers belong to their own year.
TEST_F(Pruefung, FormularLoeschenNachEinerVorjahresbuchungWaehltDasGepruefteKonto)
{
    // With the first date in 2023 the review lists the previous year's bookings as well.
    Felder_dim::erstes_datum = QStringLiteral("20230101");
    std::unique_ptr<KAVELO_daten> alt = jahr(2023);
    const auto alte_kasse = buchung(20231120, kasse, 0, miete, 20.0);
    // buchung() fills in numbers without knowing about the other year, so account and item are set
    // to the numbers that year itself uses.
    alte_kasse->q_konto = alt->konton[kasse]->nr;
    alte_kasse->haushaltstyp = alt->haushaltn[miete]->nr;
    EXPECT_TRUE(alt->uebernehme_datensatz(alte_kasse, Buchungsmodus::neu));
    // Ownership passes to the list of years, and alt is empty afterwards. This has to happen
    // before the review is opened.
    Felder_dim::haushalts_daten.push_back(std::move(alt));

    kasse_pruefen();
    ASSERT_EQ(u->anzeige->topLevelItemCount(), 2);

    // The 2023 row clicked: the form holds that year's lists.
    int vorjahres_zeile = -1;
    for (int i = 0; i < u->anzeige->topLevelItemCount(); ++i) {
        // The row is identified by the booking number in its tag, so the test does not depend on
        // the order of the list.
        const qint64 n = Buchungs_ueberpruefung::tag_lesen(u->anzeige->topLevelItem(i)->data(0, Qt::UserRole).toString()).nummer;
        if (n == alte_kasse->datensatz_nummer)
            vorjahres_zeile = i;
    }
    ASSERT_GE(vorjahres_zeile, 0);
    zeile_klicken(vorjahres_zeile);
    ASSERT_EQ(u->gewaehlter_datensatzn, alte_kasse);
    ASSERT_TRUE(u->vorjahres_flag);
    EXPECT_EQ(u->Datumeingabe->text(), QStringLiteral("20.11.2023"));

    // "Formular löschen": back to this year's lists, the source is the account under review.
    QTest::mouseClick(u->Formular_loeschen, Qt::LeftButton);
    EXPECT_FALSE(u->vorjahres_flag);
    // The number of Kasse in the working year, not the one from 2023.
    EXPECT_EQ(u->Quellkonto->currentData().toInt(), nr(kasse));
    EXPECT_TRUE(meldungen.dialoge.empty());
}

// The clock in the year before the working year: the review lists the year before the working
// year from its file; a booking of it is shown with that year's lists, changed, ticked and
// added to there, and its file holds it all.
TEST_F(Pruefung, WithTheClockBeforeTheWorkingYearThePreviousYearIsReviewedInItsOwnFile)
{
    {
        auto alt = jahr(2023);
        // Renamed in 2023 only, so the name shown later tells which year's account list the form
        // is using.
        alt->b_typ_in(KD::k_konto, kasse, 0, QStringLiteral("Alte Kasse"));
        auto b = buchung(20231120, kasse, 0, miete, 20.0);
        b->q_konto = alt->konton[kasse]->nr;
        b->haushaltstyp = alt->haushaltn[miete]->nr;
        ASSERT_TRUE(alt->uebernehme_datensatz(b, Buchungsmodus::neu));
        // Only the file outlives this block, so the review has to load the year from there.
        uhr_vor_dem_arbeitsjahr::speichern(*alt);
    }
    // Set before the review is opened, as the window then works with this date.
    uhr_vor_dem_arbeitsjahr::stellen(2024);

    kasse_pruefen();
    const auto daten = [this] {
        QStringList t;
        for (int i = 0; i < u->anzeige->topLevelItemCount(); ++i)
            t << u->anzeige->topLevelItem(i)->text(0).trimmed();
        return t;
    };
    ASSERT_EQ(daten(), (QStringList{"20.11.2023", "01.02.2024"}));
    // Position 1 in the list of years is the year before the working year.
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten.at(1);
    ASSERT_EQ(vorjahr.gueltiges_jahr, 2023);

    // The 2023 row clicked: that year's lists; a changed amount goes into that year.
    zeile_klicken(0);
    ASSERT_TRUE(u->vorjahres_flag);
    EXPECT_EQ(u->Datumeingabe->text(), QStringLiteral("20.11.2023"));
    EXPECT_EQ(u->Quellkonto->currentText(), QStringLiteral("Alte Kasse"));
    tasten::tippen(u->Betragseingabe, QStringLiteral("25"));
    QTest::mouseClick(u->buchen, Qt::LeftButton);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    for (const auto& m : meldungen.dialoge)
        ADD_FAILURE() << m.text.toStdString();
    // Still one booking, so the change replaced it and did not add a second.
    ASSERT_EQ(vorjahr.index_feld.size(), 1u);
    EXPECT_DOUBLE_EQ(vorjahr.index_feld[0]->betraege[0], 25.0);
    // The November expense is at index 11 and counts as negative.
    EXPECT_DOUBLE_EQ(vorjahr.haushaltn[miete]->monats_summen[11], -25.0);
    // The working year keeps its three bookings, so nothing was stored in the wrong year.
    EXPECT_EQ(d().index_feld.size(), 3u);
    EXPECT_FALSE(u->vorjahres_flag);
    ASSERT_EQ(daten(), (QStringList{"20.11.2023", "01.02.2024"}));
    EXPECT_TRUE(u->anzeige->topLevelItem(0)->text(6).contains(QLatin1String("25.00")));

    // A new booking dated in that year goes there too and joins the list.
    tasten::tippen(u->Datumeingabe, QStringLiteral("13.12.2023"));
    tasten::tippen(u->Betragseingabe, QStringLiteral("4"));
    u->haushaltsposten->setCurrentIndex(u->haushaltsposten->findData(haus_nr(miete)));
    QTest::mouseClick(u->buchen, Qt::LeftButton);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    for (const auto& m : meldungen.dialoge)
        ADD_FAILURE() << m.text.toStdString();
    ASSERT_EQ(vorjahr.index_feld.size(), 2u);
    EXPECT_EQ(d().index_feld.size(), 3u);
    // The new booking joins at the end of the list, not in order of date.
    EXPECT_EQ(daten(), (QStringList{"20.11.2023", "01.02.2024", "13.12.2023"}));

    // Ticked and taken over: the reconciliation mark is that year's.
    haken_klicken(0);
    QTest::mouseClick(u->AngekreuzteBuchungen_weg, Qt::LeftButton);
    // The ticked November booking is gone, and the two that remain are now in order of date.
    EXPECT_EQ(daten(), (QStringList{"13.12.2023", "01.02.2024"}));
    // Closed before saving, because an open review pauses automatic saving.
    u->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(Dienstprogramme::automatisches_speichern().isEmpty());
    ASSERT_TRUE(QFile::exists(Felder_dim::grunddatei_pfad + QStringLiteral("KAVELO2023.kvd")));
    const auto zurueck = uhr_vor_dem_arbeitsjahr::zuruecklesen(2023);
    ASSERT_TRUE(zurueck);
    std::map<int, std::pair<int, double>> nach_datum;
    for (const auto& b : zurueck->index_feld)
        nach_datum[b->datum] = {b->kontroll_flag, b->betraege[0]};
    // Comparing the whole map also rules out extra bookings: November has mark 1 and the changed
    // 25.00, December has no mark and 4.00.
    EXPECT_EQ(nach_datum, (std::map<int, std::pair<int, double>>{{20231120, {1, 25.0}}, {20231213, {0, 4.0}}}));
}

// The same clock without a file of the year before the working year: the review lists the
// working year alone, a booking dated in that year is refused, and no file is made for it.
TEST_F(Pruefung, WithTheClockBeforeTheWorkingYearAndNoFileOfTheYearBeforeItIsNotBookedInto)
{
    // No file for 2023 is written here, which is the one difference in the starting point from the
    // test before.
    uhr_vor_dem_arbeitsjahr::stellen(2024);
    oeffnen();
    EXPECT_EQ(u->anzeige->topLevelItemCount(), 3);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());

    tasten::tippen(u->Datumeingabe, QStringLiteral("13.12.2023"));
    tasten::tippen(u->Betragseingabe, QStringLiteral("4"));
    u->haushaltsposten->setCurrentIndex(u->haushaltsposten->findData(haus_nr(miete)));
    QTest::mouseClick(u->buchen, Qt::LeftButton);
    ASSERT_TRUE(zeitgeber_abwarten(u));
    // The refusal appears in the form's own error window and not as a message dialog.
    ASSERT_TRUE(u->fehlerfenster);
    const QString text = static_cast<Fehleranzeige_basis*>(u->fehlerfenster.data())->text();
    EXPECT_TRUE(text.contains(KD::fehler_txt_kein_vorjahr_gefunden())) << text.toStdString();
    EXPECT_EQ(u->anzeige->topLevelItemCount(), 3);
    // The refused entry was not put into the working year instead.
    EXPECT_EQ(d().index_feld.size(), 3u);
    u->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Dienstprogramme::automatisches_speichern().isEmpty());
    // The entry for the year before is there but carries a negative year, where the loaded year in
    // the previous test has 2023.
    EXPECT_EQ(Felder_dim::haushalts_daten.at(1)->gueltiges_jahr, -2023);
    // Saving must not create a file for a year that was not loaded.
    EXPECT_FALSE(QFile::exists(Felder_dim::grunddatei_pfad + QStringLiteral("KAVELO2023.kvd")));
}

} // namespace
