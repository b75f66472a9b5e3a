// The import review window on the booking fixture's year 2024 (today 15 March) with a
// hand-built run: listing every record and its errors, completing and booking records, a
// standing order for a later date, discarding, the credit rule that keeps the file's sign,
// sub-items by code, the car-data row, the currency timer, and the questions before unbooked
// records are dropped.
#include "ui/import/import_zuordnung.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/import/formatzuordnung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/model/eingabe_sitzung.h"
#include "core/model/kavelo_daten.h"
#include "ui/formular/waehrungs_betraege.h"
#include "support/fenster_frist.h"
#include "support/zeitgeber.h"
#include "ui/import/import_fixture.h"

#include "support/zu_enge_texte.h"
#include "support/zeilen_tinte.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

using namespace buchungs_fixture;
using F = zerlegter_datensatz;

struct Importpruefung : buchungs_fixture::Test {
    QTemporaryDir ordner;
    std::vector<int> laeufe;  // format index of each driver run

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        KD::anzeige_waehrung = QStringLiteral("EUR");
        import_fixture::jahr_im_ordner_oeffnen(*this, ordner);
        // Miete's own sub-item 3 ("Reifen", code 6); codes 4 and 5 have no name.
        d().b_typ_in(6, miete, 0, QStringLiteral("Reifen"));
        ImportZuordnung::import_lauf = [this](int format, const QString&) {
            laeufe.push_back(format);
            return lauf();
        };
    }
    void TearDown() override
    {
        if (ImportZuordnung* w = ImportZuordnung::offene_instanz()) {
            w->importierte_daten.reset();
            w->close();
        }
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImportZuordnung::import_lauf = {};
        buchungs_fixture::Test::TearDown();
    }
    static QString textdatum(const char* datum) { return Felder_dim::datumf->hex_zu_textdatum(QString::fromLatin1(datum)); }
    static zerlegter_datensatz satz(int zeile, const char* datum, const char* text, const char* betrag, int posten,
                                    int untertyp, const char* vorzeichen, const char* waehrung = "EUR")
    {
        zerlegter_datensatz s;
        s.zeile = zeile;
        s.setze(F::f_datum, datum[0] ? textdatum(datum) : QString());
        s.setze(F::f_text, QString::fromUtf8(text));
        s.setze(F::f_betrag, QString::fromLatin1(betrag));
        s.setze(F::f_waehrung, QString::fromLatin1(waehrung));
        s.setze(F::f_vorzeichen, QString::fromLatin1(vorzeichen));
        if (posten) {
            s.setze(F::f_haushaltstyp, QString::number(haus_nr(posten)));
            s.haus_indizes = {haus_nr(posten), untertyp};
        }
        return s;
    }
    // Five records from lines 2 to 6 of a file; the third was refused by the checks.
    static Import_daten lauf()
    {
        Import_daten l;
        l.daten.push_back(satz(2, "20240310", "Miete März", "-450.00", miete, 2, "1"));
        l.daten.push_back(satz(3, "20240312", "Reifenwechsel", "-80.00", miete, 6, "1"));
        auto kaputt = satz(4, "", "Unlesbar", "M002", 0, 0, "1");
        kaputt.e_fehler = {QStringLiteral("M001"), QStringLiteral("M002")};
        l.daten.push_back(kaputt);
        l.daten.push_back(satz(5, "20240320", "Versicherung", "-60.00", miete, 2, "1"));
        l.daten.push_back(satz(6, "20240314", "Gehalt März", "2500.00", gehalt, 2, "0"));
        return l;
    }
    // Road of the import choice window with account row 1 (Giro), the run listed.
    ImportZuordnung* oeffnen(int konto_zeile = 1)
    {
        ImportZuordnung::import_starten(1, konto_zeile);
        ImportZuordnung* w = ImportZuordnung::offene_instanz();
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(zeitgeber_abwarten(w));
        }
        return w;
    }
    static void waehlen(ImportZuordnung* w, int zeile)
    {
        // A click on the row's text, as the user picks it.
        const QModelIndex z = w->anzeige->model()->index(zeile, 5);
        w->anzeige->scrollTo(z);
        QTest::mouseClick(w->anzeige->viewport(), Qt::LeftButton, {}, w->anzeige->visualRect(z).center());
        EXPECT_TRUE(zeitgeber_abwarten(w));
    }
    static QStringList spalte(const ImportZuordnung* w, int s)
    {
        QStringList t;
        for (int i = 0; i < w->anzeige->model()->rowCount(); ++i)
            t << w->anzeige->model()->index(i, s).data().toString();
        return t;
    }
    static int code(const ImportZuordnung* w) { return w->untertyp->currentData().toInt(); }
};

TEST_F(Importpruefung, CompletesBooksDiscardsAndSavesExactlyTheBookedRecords)
{
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "KAVELO: Bearbeitung importierter Daten");
    EXPECT_FALSE(Felder_dim::Eingabe_flag);
    EXPECT_EQ(laeufe, std::vector<int>({1}));
    // Every record is listed, row n is record n, the refused one among them and marked.
    EXPECT_EQ(spalte(w, 5), QStringList({"Miete März", "Reifenwechsel", "Unlesbar", "Versicherung", "Gehalt März"}));
    EXPECT_EQ(w->anzeige->model()->index(2, 0).data().toString(), "");
    EXPECT_EQ(w->anzeige->model()->index(2, 5).data(Qt::ToolTipRole).toString(),
              "Zeile 4: Eingegebenes Datum hat falsches Format.; Falscher Betrag !");
    EXPECT_TRUE(w->anzeige->model()->index(0, 5).data(Qt::ToolTipRole).toString().isEmpty());
    // The refused row is red in every column; the amount stands right, under its heading.
    const QAbstractItemModel* m = w->anzeige->model();
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(m->index(2, s).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red)) << s;
        EXPECT_FALSE(m->index(0, s).data(Qt::ForegroundRole).isValid()) << s;
    }
    EXPECT_EQ(m->index(0, 6).data().toString(), "-450.00 EUR");
    EXPECT_EQ(m->index(0, 6).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(m->headerData(6, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    QStringList koepfe;
    for (int s = 0; s < m->columnCount(); ++s)
        koepfe << m->headerData(s, Qt::Horizontal).toString();
    EXPECT_EQ(koepfe, QStringList({"Datum", "Haushaltsposten", "Unterposten", "Quellkonto", "Zielkonto", "Text", "Betrag", ""}));
    // The run's errors are shown once, by file line.
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, "Beim Import wurden Fehler gefunden.");
    EXPECT_EQ(meldungen.dialoge[0].erklaerung, "Zeile 4: Eingegebenes Datum hat falsches Format.; Falscher Betrag !");
    EXPECT_EQ(w->importkonto->currentIndex(), 1);
    EXPECT_EQ(w->Quellkonto->currentData().toInt(), nr(giro));
    EXPECT_FALSE(w->buchen->isEnabled());
    EXPECT_EQ(w->datensatz_gewaehlt_nr, -1);

    // Record 0 into the form, completed and booked.
    waehlen(w, 0);
    EXPECT_EQ(w->Datumeingabe->text(), textdatum("20240310"));
    EXPECT_EQ(w->Betragseingabe->text(), "450.00");
    EXPECT_EQ(w->haushaltsposten->currentData().toInt(), haus_nr(miete));
    EXPECT_EQ(code(w), 2);
    EXPECT_FALSE(w->Gutschrift->isChecked());
    EXPECT_TRUE(w->buchen->isEnabled());
    w->Texteingabe->setText(QStringLiteral("Miete März Wohnung"));
    w->Belegnr->setText(QStringLiteral("B-17"));
    w->buchen->click();
    EXPECT_EQ(spalte(w, 5), QStringList({"Reifenwechsel", "Unlesbar", "Versicherung", "Gehalt März"}));
    ASSERT_EQ(w->importierte_daten->daten.size(), 4u);
    EXPECT_EQ(w->importierte_daten->daten[0].zeile, 3);
    EXPECT_FALSE(w->buchen->isEnabled());
    EXPECT_TRUE(w->Belegnr->text().isEmpty());
    ASSERT_EQ(d().index_feld.size(), 1u);
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), -450.0);

    // The refused record is discarded; nothing is booked.
    waehlen(w, 1);
    w->buchung_loeschen->click();
    EXPECT_EQ(spalte(w, 5), QStringList({"Reifenwechsel", "Versicherung", "Gehalt März"}));
    EXPECT_EQ(d().index_feld.size(), 1u);
    EXPECT_FALSE(w->buchung_loeschen->isEnabled());
    // The list's menu item acts on the record in the form only: with none, nothing goes.
    w->anzeige_ContextualMenuAction();
    EXPECT_EQ(w->anzeige->model()->rowCount(), 3);

    // Dated after today: a standing order.
    waehlen(w, 1);
    w->buchen->click();
    EXPECT_EQ(spalte(w, 5), QStringList({"Reifenwechsel", "Gehalt März"}));
    EXPECT_EQ(d().dauerauftraegen.size(), 1u);
    EXPECT_EQ(d().index_feld.size(), 1u);

    const QString datei = ordner.path() + QStringLiteral("/gebucht");
    d().speichern(datei);
    KAVELO_daten zurueck;
    zurueck.gueltiges_jahr = 2024;
    ASSERT_TRUE(zurueck.laden(datei));
    ASSERT_EQ(zurueck.index_feld.size(), 1u);
    EXPECT_EQ(zurueck.index_feld[0]->e_text, "Miete März Wohnung");
    EXPECT_EQ(zurueck.index_feld[0]->belgeg_nr, "B-17");
    EXPECT_DOUBLE_EQ(zurueck.index_feld[0]->betraege[0], 450.0);
    EXPECT_EQ(zurueck.index_feld[0]->datum, 20240310);
    ASSERT_EQ(zurueck.dauerauftraegen.size(), 1u);
    EXPECT_EQ(zurueck.dauerauftraegen[0]->e_text, "Versicherung");
    EXPECT_EQ(zurueck.dauerauftraegen[0]->datum, 20240320);

    // Closing with unbooked records asks; declined, the window stays.
    meldungen.antworten.push_back(meldungen::Antwort::Abbruch);
    w->Eingabeende->click();
    EXPECT_EQ(ImportZuordnung::offene_instanz(), w);
    EXPECT_EQ(meldungen.dialoge.back().erklaerung, "2 importierte Datensätze sind noch nicht gebucht.");
    w->Eingabeende->click();
    QApplication::processEvents();
    EXPECT_EQ(ImportZuordnung::offene_instanz(), nullptr);
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
}

TEST_F(Importpruefung, ATypedAmountReplacesTheImportedOneOnAClick)
{
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    waehlen(w, 0);
    ASSERT_EQ(w->Betragseingabe->text(), "450.00");
    w->activateWindow();
    ASSERT_TRUE(fenster_frist::aktiv(w));
    // A click at the end of the shown amount selects it all, so the typed one replaces it.
    QLineEdit* f = w->Betragseingabe;
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() - 4, f->height() / 2));
    QApplication::processEvents();
    QTest::keyClicks(f, "400");
    EXPECT_EQ(f->text(), "400");
}

TEST_F(Importpruefung, WithoutSourceAccountTheRecordStays)
{
    ImportZuordnung* w = oeffnen(0);
    ASSERT_NE(w, nullptr);
    waehlen(w, 0);
    EXPECT_EQ(w->Quellkonto->currentIndex(), 0);
    const qsizetype vorher = meldungen.dialoge.size();
    w->buchen->click();
    ASSERT_EQ(meldungen.dialoge.size(), vorher + 1);
    EXPECT_EQ(meldungen.dialoge.back().text, "Fehler im Buchungsdatensatz. Quellkonto fehlt. Keine Datenübernahme");
    EXPECT_EQ(w->anzeige->model()->rowCount(), 5);
    EXPECT_EQ(w->importierte_daten->daten.size(), 5u);
    EXPECT_EQ(w->datensatz_gewaehlt_nr, 0);
    EXPECT_TRUE(d().index_feld.empty());
    // Chosen now, the booking goes through.
    w->Quellkonto->setCurrentIndex(w->Quellkonto->findData(nr(kasse)));
    w->buchen->click();
    EXPECT_EQ(w->anzeige->model()->rowCount(), 4);
    ASSERT_EQ(d().index_feld.size(), 1u);
    EXPECT_EQ(d().index_feld[0]->q_konto, nr(kasse));
}

TEST_F(Importpruefung, SubItemsByCodeAndTheFilesSignUnderTheCreditRule)
{
    ImportZuordnung::import_lauf = [](int, const QString&) {
        Import_daten l;
        l.daten.push_back(satz(2, "20240312", "Reifen", "-80.00", miete, 6, "1"));
        l.daten.push_back(satz(3, "20240313", "Erstattung", "20.00", miete, 2, "0"));
        l.daten.push_back(satz(4, "20240314", "Rückzahlung", "-100.00", gehalt, 2, "1"));
        l.daten.push_back(satz(5, "20240314", "Unbekannt", "-5.00", miete, 15, "1"));
        return l;
    };
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    // Miete's rows: Allgemein, Rückbuchung, Reifen.
    EXPECT_EQ((std::vector<int>(w->untertypen.begin(), w->untertypen.begin() + 4)), (std::vector<int>{2, 3, 0, 0}));
    struct Fall {
        int zeile, code;
        bool gutschrift;
    };
    const std::vector<Fall> faelle{{0, 6, false}, {1, 3, true}, {2, 3, false}, {3, 2, false}};
    for (const Fall& f : faelle) {
        waehlen(w, f.zeile);
        EXPECT_EQ(code(w), f.code) << f.zeile;
        EXPECT_EQ(w->Gutschrift->isChecked(), f.gutschrift) << f.zeile;
    }
    waehlen(w, 0);
    EXPECT_EQ(w->untertypen[2], 6);
    EXPECT_EQ(w->untertyp->currentIndex(), 2);
    w->buchen->click();
    // The income item's debit, booked before the sub-item timer has run.
    w->anzeige->setCurrentIndex(w->anzeige->model()->index(1, 0));
    w->buchen->click();
    ASSERT_EQ(d().index_feld.size(), 2u);
    for (const auto& b : d().index_feld) {
        if (b->e_text == QStringLiteral("Reifen")) {
            EXPECT_EQ(b->unter_typ, 6);
            EXPECT_EQ(b->vorzeichen, 1);
        } else {
            EXPECT_EQ(b->e_text, "Rückzahlung");
            EXPECT_EQ(b->unter_typ, 3);
            EXPECT_EQ(b->vorzeichen, 1);
        }
    }
}

TEST_F(Importpruefung, FuelOfACarItemShowsTheCarDataRow)
{
    ImportZuordnung::import_lauf = [](int, const QString&) {
        Import_daten l;
        l.daten.push_back(satz(2, "20240312", "Tankstelle", "-60.00", auto_item, 5, "1"));
        return l;
    };
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    // No label without its field.
    EXPECT_TRUE(w->gefahrene_strecke->isHidden());
    EXPECT_TRUE(w->StaticText11->isHidden());
    waehlen(w, 0);
    EXPECT_EQ(w->untertyp->currentText(), "Benzin");
    EXPECT_TRUE(w->autodaten_flag);
    EXPECT_FALSE(w->gefahrene_strecke->isHidden());
    EXPECT_TRUE(w->getankte_liter->isEnabled());
    EXPECT_FALSE(w->StaticText12->isHidden());
    EXPECT_FALSE(w->StaticText11->isHidden());
    w->gefahrene_strecke->setText(QStringLiteral("12500"));
    w->getankte_liter->setText(QStringLiteral("40"));
    w->buchen->click();
    ASSERT_EQ(d().index_feld.size(), 1u);
    EXPECT_FALSE(d().index_feld[0]->e_auto_daten.isEmpty());
    // Another sub-item hides the row again.
    EXPECT_TRUE(w->gefahrene_strecke->isHidden());
}

TEST_F(Importpruefung, TimerFillsOnlyAnEmptyCurrencyAndShowsNoDialog)
{
    ImportZuordnung::import_lauf = [](int, const QString&) {
        Import_daten l;
        l.daten.push_back(satz(2, "20240312", "Dollar", "-100.00", miete, 2, "1", "USD"));
        l.daten.push_back(satz(3, "20240312", "Ohne", "-10.00", miete, 2, "1", " "));
        return l;
    };
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    waehlen(w, 0);
    EXPECT_EQ(w->waehrung, "USD");
    EXPECT_EQ(w->Waehrungswahl->currentData().toString(), "USD");
    const qsizetype vorher = meldungen.dialoge.size();
    w->Datumeingabe->setText(QStringLiteral("99.99.2024"));
    w->Timer1_Action();
    w->Timer1_Action();
    EXPECT_EQ(w->waehrung, "USD");
    EXPECT_EQ(w->Waehrungswahl->currentData().toString(), "USD");
    EXPECT_EQ(meldungen.dialoge.size(), vorher);
    // A record without currency takes the source account's.
    waehlen(w, 1);
    EXPECT_EQ(w->waehrung, "EUR");
    // The form's tax category and voucher number go with the form.
    w->steuer_pop_up->setCurrentIndex(1);
    w->Belegnr->setText(QStringLiteral("B-1"));
    w->Formular_loeschen->click();
    EXPECT_EQ(w->steuer_pop_up->currentIndex(), 0);
    EXPECT_TRUE(w->Belegnr->text().isEmpty());
    EXPECT_EQ(w->datensatz_gewaehlt_nr, -1);
    EXPECT_EQ(w->anzeige->model()->rowCount(), 2);
}

TEST_F(Importpruefung, ReplacingARunAsksFirstAndTheInputLockIsCounted)
{
    KD::import_beschreibung = {QString(), QStringLiteral("Bank A\t-1:0\t2:9:0;6:013"),
                               QStringLiteral("Bank B\t-1:1\t2:59:0;6:13,10")};
    Dienstprogramme::Eingabe_sitzung anderes_fenster;
    anderes_fenster.eingabe_nehmen();
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Importdatei_waehlen->count(), 5);
    EXPECT_EQ(w->Importdatei_waehlen->itemText(0), "Importdatei wählen");
    EXPECT_EQ(w->Importdatei_waehlen->itemText(2), "Bank B");
    waehlen(w, 0);
    w->buchen->click();
    ASSERT_EQ(w->anzeige->model()->rowCount(), 4);

    // The import-file pop-up: declined, the run and its rows stay; the pop-up is back on row 0.
    const int zeile = 2;
    meldungen.antworten.push_back(meldungen::Antwort::Abbruch);
    w->Importdatei_waehlen_Change(zeile);
    EXPECT_EQ(laeufe.size(), 1u);
    EXPECT_EQ(w->anzeige->model()->rowCount(), 4);
    EXPECT_EQ(w->Importdatei_waehlen->currentIndex(), 0);
    // OFX and QIF are not read: said, and nothing replaced.
    w->Importdatei_waehlen_Change(3);
    EXPECT_EQ(meldungen.dialoge.back().text, "OFX- und QIF-Dateien werden nicht gelesen. Bitte ein anderes Format wählen.");
    EXPECT_EQ(laeufe.size(), 1u);
    // Agreed: the new run replaces it, the form is empty.
    waehlen(w, 0);
    w->Importdatei_waehlen_Change(zeile);
    EXPECT_EQ(laeufe, std::vector<int>({1, 2}));
    EXPECT_EQ(w->anzeige->model()->rowCount(), 5);
    EXPECT_EQ(w->datensatz_gewaehlt_nr, -1);
    EXPECT_FALSE(w->buchen->isEnabled());
    // The import choice window's road asks the same; declined, the driver does not run.
    meldungen.antworten.push_back(meldungen::Antwort::Abbruch);
    ImportZuordnung::import_starten(1, 2);
    EXPECT_EQ(laeufe.size(), 2u);
    // The field assignment window's road: its format and its file, listed at once.
    Formatzuordnung::Ergebnis e;
    e.format_index = 0;
    e.konto = 2;
    e.text = QStringLiteral("Datei");
    ImportZuordnung::format_uebernehmen(e);
    EXPECT_EQ(laeufe, std::vector<int>({1, 2, 0}));
    EXPECT_EQ(w->import_auswahl, 0);
    EXPECT_EQ(w->import_konto, 2);
    EXPECT_EQ(w->anzeige->model()->rowCount(), 5);
    EXPECT_EQ(w->Quellkonto->currentData().toInt(), nr(kasse));

    w->importierte_daten.reset();
    w->close();
    QApplication::processEvents();
    // The other holder still locks booking input.
    EXPECT_FALSE(Felder_dim::Eingabe_flag);
    anderes_fenster.freigeben();
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
}

TEST_F(Importpruefung, AForeignAmountCarriesTheSourceAccountsCurrencyAndReturnBooks)
{
    ImportZuordnung::import_lauf = [](int, const QString&) {
        Import_daten l;
        l.daten.push_back(satz(2, "20240312", "Dollar", "-100.00", miete, 2, "1", "USD"));
        return l;
    };
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    // Return does nothing while there is nothing to book.
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_TRUE(d().index_feld.empty());
    waehlen(w, 0);
    // Giro and the household keep EUR: the companion shows the amount in it.
    ASSERT_NE(w->waehrungs_betrag_fenster, nullptr);
    EXPECT_EQ(w->zweites_waehrungsflag, 3);
    QTest::keyClick(w, Qt::Key_Return);
    ASSERT_EQ(d().index_feld.size(), 1u);
    const auto& b = d().index_feld[0];
    EXPECT_EQ(static_cast<QString>(b->waehrung[0]), "USD");
    EXPECT_DOUBLE_EQ(b->betraege[0], 100.0);
    EXPECT_EQ(static_cast<QString>(b->waehrung[1]), "EUR");
    EXPECT_DOUBLE_EQ(b->betraege[1], 80.0);
    // The emptied form in the account's currency needs no companion.
    EXPECT_EQ(w->waehrungs_betrag_fenster, nullptr);
    EXPECT_EQ(w->anzeige->model()->rowCount(), 0);
}

// A credit given an expense item by the user: the credit rule unticks the box, and the form
// refuses to book it the other way until a fitting sub-item is chosen or the sign is set by hand.
TEST_F(Importpruefung, AnImportedAmountIsNeverBookedAgainstItsFilesDirection)
{
    ImportZuordnung::import_lauf = [](int, const QString&) {
        Import_daten l;
        l.daten.push_back(satz(7, "20240312", "Erstattung Stadtwerke", "100.00", 0, 0, "0"));
        l.daten.push_back(satz(8, "20240313", "Umbuchung", "30.00", 0, 0, "0"));
        return l;
    };
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    waehlen(w, 0);
    EXPECT_TRUE(w->Gutschrift->isChecked());
    w->haushaltsposten->setCurrentIndex(w->haushaltsposten->findData(haus_nr(miete)));
    EXPECT_FALSE(w->Gutschrift->isChecked());
    // Ticking it by hand breaks the rule: beep, and it stays unticked.
    QTest::mouseClick(w->Gutschrift, Qt::LeftButton, {}, QPoint(5, w->Gutschrift->height() / 2));
    EXPECT_FALSE(w->Gutschrift->isChecked());
    const qsizetype vorher = meldungen.dialoge.size();
    w->buchen->click();
    EXPECT_TRUE(d().index_feld.empty());
    ASSERT_EQ(meldungen.dialoge.size(), vorher + 1);
    EXPECT_EQ(meldungen.dialoge.back().text,
              "Zeile 7: Der Betrag 100.00 ist in der Datei eine Gutschrift (Eingang), der gewählte Posten und "
              "Unterposten buchen ihn als Belastung (Ausgang).");
    EXPECT_EQ(w->anzeige->model()->rowCount(), 2);
    // The reversal sub-item takes a credit: booked as the file has it.
    w->untertyp->setCurrentIndex(w->untertyp->findData(3));
    EXPECT_TRUE(w->Gutschrift->isChecked());
    w->buchen->click();
    ASSERT_EQ(d().index_feld.size(), 1u);
    EXPECT_EQ(d().index_feld[0]->vorzeichen, 0);
    EXPECT_EQ(d().index_feld[0]->unter_typ, 3);
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), 100.0);

    // Without an item the box is free: unticked by hand, the sign is changed on purpose.
    waehlen(w, 0);
    EXPECT_TRUE(w->Gutschrift->isChecked());
    w->Zielkonto->setCurrentIndex(w->Zielkonto->findData(nr(kasse)));
    QTest::mouseClick(w->Gutschrift, Qt::LeftButton, {}, QPoint(5, w->Gutschrift->height() / 2));
    EXPECT_FALSE(w->Gutschrift->isChecked());
    w->buchen->click();
    ASSERT_EQ(d().index_feld.size(), 2u);
    EXPECT_EQ(w->anzeige->model()->rowCount(), 0);
}

// Amounts as the checks leave them, zero-padded from fixed-width exports: the form shows them
// without the leading zeros and books them whole; one that cannot fit is refused by its line.
TEST_F(Importpruefung, LongAmountsAreNormalisedOrRefusedNeverCut)
{
    ImportZuordnung::import_lauf = [](int, const QString&) {
        Import_daten l;
        l.daten.push_back(satz(3, "20240312", "Null-Auffuellung", "-00000000000012.34", miete, 2, "1"));
        l.daten.push_back(satz(4, "20240312", "Kleinbetrag", "0000000000000000.05", miete, 2, "1"));
        l.daten.push_back(satz(5, "20240312", "Riesig", "-1234567890123456.78", miete, 2, "1"));
        return l;
    };
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    waehlen(w, 0);
    EXPECT_EQ(w->Betragseingabe->text(), "12.34");
    w->buchen->click();
    waehlen(w, 0);
    EXPECT_EQ(w->Betragseingabe->text(), "0.05");
    w->buchen->click();
    ASSERT_EQ(d().index_feld.size(), 2u);
    EXPECT_DOUBLE_EQ(d().index_feld[0]->betraege[0] + d().index_feld[1]->betraege[0], 12.39);
    EXPECT_NEAR(posten_monat(miete, 3), -12.39, 1e-9);

    const qsizetype vorher = meldungen.dialoge.size();
    waehlen(w, 0);
    ASSERT_EQ(meldungen.dialoge.size(), vorher + 1);
    EXPECT_EQ(meldungen.dialoge.back().text,
              "Zeile 5: Der Betrag 1234567890123456.78 hat mehr als 15 Zeichen und passt nicht in das Betragsfeld; "
              "er wird nicht übernommen.");
    EXPECT_TRUE(w->Betragseingabe->text().isEmpty());
    w->buchen->click();
    EXPECT_EQ(d().index_feld.size(), 2u);
    // It can be discarded.
    w->buchung_loeschen->click();
    EXPECT_EQ(w->anzeige->model()->rowCount(), 0);
}

// The rows hold their texts whole: a capital umlaut keeps its dots, a descender its tail.
TEST_F(Importpruefung, TheRowsHoldTheDotsOfCapitalUmlauts)
{
    ImportZuordnung::import_lauf = [](int, const QString&) {
        Import_daten l;
        l.daten.push_back(satz(2, "20240310", "TRATTORIA DA LUIGI MÜNCHEN", "-48.90", miete, 2, "1"));
        l.daten.push_back(satz(3, "20240311", "ÖKOSTROM ÄRZTEKAMMER", "-12.00", miete, 2, "1"));
        l.daten.push_back(satz(4, "20240312", "Bäckerei Müller, Brötchen", "-4.80", miete, 2, "1"));
        return l;
    };
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(fenster_frist::belichtet(w));
    ASSERT_EQ(w->anzeige->model()->rowCount(), 3);
    EXPECT_EQ(zeilen_tinte::beschnitten(w->anzeige, 5), QStringList());
}

TEST_F(Importpruefung, HeadingsStayWholeAndTheAmountInViewAsTheWindowResizes)
{
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(fenster_frist::belichtet(w));
    const QSize anfang = w->size();
    for (const QSize s : {anfang, anfang + QSize(200, 0), anfang, anfang + QSize(60, 40)}) {
        w->resize(s);
        QApplication::processEvents();
        SCOPED_TRACE(testing::Message() << s.width() << "x" << s.height());
        EXPECT_EQ(texte_pruefung::zu_enge_texte(w), QStringList());
        QHeaderView* kopf = w->anzeige->header();
        EXPECT_LE(kopf->sectionPosition(6) + kopf->sectionSize(6), w->anzeige->viewport()->width());
    }
}

// The clock stands in the year before the working year (the program warned at the start): a
// row of that year is the previous year's and goes into its file, which the start reserved the
// place for; that year carries no settings block, which stays with the working year.
TEST_F(Importpruefung, WithTheClockBeforeTheWorkingYearARowOfThePreviousYearIsBookedIntoIt)
{
    {
        auto vorjahr = jahr(2023);
        vorjahr->erstelle_dateinamen(QStringLiteral("2023"), Felder_dim::grunddatei_pfad);
        vorjahr->speicher_flag = true;
        vorjahr->speichern();
    }
    Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
    Felder_dim::datumf->init(QStringLiteral("20231215"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    Felder_dim::erstes_datum = QStringLiteral("20230101");
    d().naechste_buchungsnr = 500;
    // The start keeps the previous year's place reserved for the year before the working year.
    Felder_dim::haushalts_daten.resize(1);
    Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    Dienstprogramme::slot_reservieren(1, 2023);
    ImportZuordnung::import_lauf = [](int, const QString&) {
        Import_daten l;
        l.daten.push_back(satz(2, "20231213", "Café Landtmann", "-42.60", miete, 2, "1"));
        l.daten.push_back(satz(3, "20240110", "Miete Januar", "-450.00", miete, 2, "1"));
        return l;
    };
    ImportZuordnung* w = oeffnen();
    ASSERT_NE(w, nullptr);
    const qsizetype vorher = meldungen.dialoge.size();
    for (int i = 0; i < 2; ++i) {
        waehlen(w, 0);
        w->buchen->click();
    }
    for (qsizetype i = vorher; i < meldungen.dialoge.size(); ++i)
        ADD_FAILURE() << meldungen.dialoge[i].text.toStdString();
    EXPECT_EQ(w->anzeige->model()->rowCount(), 0);
    ASSERT_EQ(d().index_feld.size(), 1u);
    EXPECT_EQ(d().index_feld[0]->e_text, "Miete Januar");
    ASSERT_EQ(Felder_dim::haushalts_daten.at(1)->gueltiges_jahr, 2023);
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten.at(1);
    ASSERT_EQ(vorjahr.index_feld.size(), 1u);
    EXPECT_EQ(vorjahr.index_feld[0]->e_text, QString::fromUtf8("Café Landtmann"));
    // Numbered by that year's own counter (day 347 of 2023), the working year's counts on.
    EXPECT_EQ(vorjahr.index_feld[0]->datensatz_nummer, Q_INT64_C(202334700001));
    EXPECT_EQ(d().naechste_buchungsnr, 501);
    EXPECT_DOUBLE_EQ(vorjahr.haushaltn[miete]->monats_summen[12], -42.6);

    EXPECT_TRUE(Dienstprogramme::automatisches_speichern().isEmpty());
    KAVELO_daten zurueck;
    zurueck.erstelle_dateinamen(QStringLiteral("2023"), Felder_dim::grunddatei_pfad);
    ASSERT_TRUE(zurueck.laden(QString()));
    ASSERT_EQ(zurueck.index_feld.size(), 1u);
    EXPECT_EQ(zurueck.index_feld[0]->datum, 20231213);
    QFile datei(Felder_dim::grunddatei_pfad + QStringLiteral("KAVELO2023.kvd"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    for (const QByteArray& zeile : datei.readAll().split('\r'))
        EXPECT_FALSE(zeile.startsWith("I\t") || zeile.startsWith("F\t"));
}

} // namespace

