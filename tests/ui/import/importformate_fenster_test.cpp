// The import choice window, the field assignment window and the format editor, offscreen.
#include "support/fenster_frist.h"
#include "support/testumgebung.h"
#include "core/base/felder_dim.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/import/importformate.h"
#include "core/model/fensterbearbeitung.h"
#include "ui/household/hauptfenster_fixture.h"
#include "ui/import/im_exportauswahl.h"
#include "ui/import/importformat_festlegen.h"
#include "ui/import/neues_importformat.h"
#include "support/zeitgeber.h"
#include "support/dateidialog.h"
#include "support/menue_leiste.h"
#include "support/tasten.h"
#include "core/import/import_lauf.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/import/import_dialoge_qt.h"
#include "ui/import/import_zuordnung.h"

#include <QStringEncoder>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QMenu>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QTableView>
#include <QTest>
#include <QFontMetrics>
#include <QStyle>
#include <QTemporaryDir>
#include <QStandardPaths>

#include "support/zu_enge_texte.h"
#include "support/zeilen_tinte.h"

namespace {

using texte_pruefung::zu_enge_texte;
namespace KD = Konstanten_definitionen;

QString fixture(const char* name)
{
    return testumgebung::daten(u"/importdateien/") + QString::fromLatin1(name);
}

struct Importfenster : hauptfenster_fixture::Test {
    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        Felder_dim::e_datums_format = QStringLiteral("0.1.2");
        KD::datum_trenner = QStringLiteral(".");
        KD::import_beschreibung = {QString()};
        KD::import_formate(true);
        d().speicher_flag = false;
    }
    void TearDown() override
    {
        importformat_festlegen::datei_waehlen = {};
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<im_exportauswahl*>(w) || dynamic_cast<importformat_festlegen*>(w) ||
                dynamic_cast<neues_importformat*>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fensterbearbeitung::import_fomat_fenster_flag = true;
        hauptfenster_fixture::Test::TearDown();
    }
    // The assignment window of the free format, with the file read and shown.
    importformat_festlegen* zuordnung_mit(const char* datei, int konto_zeile = 0)
    {
        importformat_festlegen::datei_waehlen = [datei](QWidget*) { return fixture(datei); };
        QPointer<im_exportauswahl> wahl = im_exportauswahl::instanz();
        EXPECT_EQ(wahl->Importformate->currentIndex(), 0);
        EXPECT_TRUE(wahl->importieren->isEnabled());
        wahl->konten->setCurrentIndex(konto_zeile);
        wahl->importieren->click();
        importformat_festlegen* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* z = dynamic_cast<importformat_festlegen*>(w))
                f = z;
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(zeitgeber_abwarten(f));
        }
        // The choice window closes itself once it has handed the start on.
        EXPECT_TRUE(QTest::qWaitFor([&wahl] { return wahl.isNull() || !wahl->isVisible(); }));
        return f;
    }
    // The assignment window of the free format on the file at pfad, shown with its rows; nullptr
    // when it did not come or its work did not end.
    importformat_festlegen* gezeigte_zuordnung(const QString& pfad)
    {
        importformat_festlegen::datei_waehlen = [pfad](QWidget*) { return pfad; };
        QPointer<im_exportauswahl> wahl = im_exportauswahl::instanz();
        wahl->importieren->click();
        importformat_festlegen* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* z = dynamic_cast<importformat_festlegen*>(w); z && z->isVisible())
                f = z;
        if (!f || !zeitgeber_abwarten(f) || !fenster_frist::belichtet(f))
            return nullptr;
        QApplication::processEvents();
        return f;
    }
};

// The assignment window's table of a file's columns gives its texts the room it has: each shows
// whole or its first eight characters, with its heading whole, at the default list font and the
// largest.
TEST_F(Importfenster, TheFieldTableGivesItsTextsTheRoomItHas)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("auszug.csv"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Buchungstag;Empf\xe4nger;Verwendungszweck;Betrag\r\n"
                "01.02.2024;Gewerkschaft ver.di;Mitgliedsbeitrag Februar 2024, Ortsverein Mitte;-21,50\r\n"
                "03.02.2024;Stadtwerke;Abschlag Strom und Gas;-112,00\r\n");
    datei.close();
    for (const int groesse : {10, 14}) {
        SCOPED_TRACE(groesse);
        Felder_dim::anzeige_text_groesse = groesse;
        importformat_festlegen* f = gezeigte_zuordnung(pfad);
        ASSERT_NE(f, nullptr);
        const QTableView* t = f->anzeige;
        const QAbstractItemModel* m = t->model();
        ASSERT_EQ(m->columnCount(), 4);
        const int rand = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
        const QFontMetrics fm(t->font());
        // Every text whole where the table has room for them all, otherwise its first characters.
        int summe = 0;
        int ganz = 0;
        for (int c = 0; c < m->columnCount(); ++c) {
            summe += t->columnWidth(c);
            // Its heading whole too.
            const QString kopf = m->headerData(c, Qt::Horizontal).toString();
            int noetig = t->horizontalHeader()->fontMetrics().horizontalAdvance(kopf) +
                         2 * t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, t->horizontalHeader());
            for (int r = 0; r < m->rowCount(); ++r)
                noetig = std::max(noetig, fm.horizontalAdvance(m->index(r, c).data().toString()) + rand);
            ganz += noetig;
        }
        const bool platz = ganz <= t->viewport()->width();
        for (int c = 0; c < m->columnCount(); ++c)
            for (int r = 0; r < m->rowCount(); ++r) {
                const QString text = m->index(r, c).data().toString();
                const QString gezeigt = platz || text.size() <= 8 ? text : text.left(8) + QStringLiteral("…");
                EXPECT_GE(t->columnWidth(c), fm.horizontalAdvance(gezeigt) + rand)
                    << text.toStdString() << " (" << ganz << " in " << t->viewport()->width() << ")";
            }
        EXPECT_LE(summe, t->viewport()->width());
        QStringList koepfe;
        for (const QString& k : zu_enge_texte(f))
            if (k.startsWith(QLatin1String("QHeaderView")))
                koepfe << k;
        EXPECT_EQ(koepfe, QStringList());
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The import's open dialog starts in the Documents folder, not in the program's working folder;
// cancelled, it closes the assignment window.
// The assignment window's rows hold their texts at every list font, its size set after the rows
// were built: a capital umlaut keeps its dots.
TEST_F(Importfenster, TheFieldTableRowsHoldTheDotsOfCapitalUmlautsAtEveryListFont)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("auszug.csv"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Buchung;Auftraggeber/Empf\xe4nger;Betrag\r\n"
                "22.12.2026;TRATTORIA DA LUIGI M\xdcNCHEN;-48,90\r\n"
                "21.12.2026;\xc4RZTEKAMMER \xdc" "BERLINGEN;144,79\r\n"
                "20.12.2026;G\xe4rtnerei J\xe4ger, Pfingstrosen;-19,99\r\n");
    datei.close();
    const QString font_vorher = Felder_dim::anzeige_font;
    // The last a font whose line is higher than the window's own, where one is installed.
    for (const char* font : {"system", "Monaco", "Noto Sans Mono"})
        for (const int groesse : {10, 14}) {
            SCOPED_TRACE(testing::Message() << font << " " << groesse);
            Felder_dim::anzeige_font = QString::fromLatin1(font);
            Felder_dim::anzeige_text_groesse = groesse;
            importformat_festlegen* f = gezeigte_zuordnung(pfad);
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(f->anzeige->font().pixelSize(), groesse);
            ASSERT_GE(f->anzeige->model()->rowCount(), 3);
            EXPECT_EQ(zeilen_tinte::beschnitten(f->anzeige, 1), QStringList());
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    Felder_dim::anzeige_font = font_vorher;
}

TEST_F(Importfenster, TheImportsFileDialogStartsInTheDocumentsFolder)
{
    QTemporaryDir heim;
    const QByteArray altes_heim = qgetenv("HOME");
    qputenv("HOME", heim.path().toLocal8Bit());
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(dokumente.startsWith(heim.path()));
    ASSERT_TRUE(QDir().mkpath(dokumente));
    importformat_festlegen::datei_waehlen = &importformat_festlegen::datei_dialog;
    QPointer<im_exportauswahl> wahl = im_exportauswahl::instanz();
    EXPECT_EQ(dateidialog::startordner([&] { QTest::mouseClick(wahl->importieren, Qt::LeftButton); }),
              QDir::cleanPath(dokumente));
    qputenv("HOME", altes_heim);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<importformat_festlegen*>(w) && w->isVisible());
}

// The import's open dialog offers the program's text files, then every file.
TEST_F(Importfenster, TheImportsFileDialogOffersTextFilesAndEveryFile)
{
    importformat_festlegen::datei_waehlen = &importformat_festlegen::datei_dialog;
    QPointer<im_exportauswahl> wahl = im_exportauswahl::instanz();
    EXPECT_EQ(dateidialog::filter([&] { QTest::mouseClick(wahl->importieren, Qt::LeftButton); }),
              QStringList({"text (*.1st *.nfo *.readme *readme *.asc *.csv *.txt *.text *qif *ofx)", "* (*)"}));
}

// The assignment window closed by Ctrl+W before its first step asks for no file: a file chooser
// over a window on its way out ran its own loop, in which the window went, and came back into
// it (a double free).
TEST_F(Importfenster, AWindowClosedBeforeItsFirstStepAsksForNoFile)
{
    int gefragt = 0;
    importformat_festlegen::datei_waehlen = [&gefragt](QWidget*) {
        ++gefragt;
        // As the file chooser does: a loop of its own.
        QEventLoop schleife;
        QTimer::singleShot(0, &schleife, &QEventLoop::quit);
        schleife.exec();
        return QString();
    };
    QPointer<im_exportauswahl> wahl = im_exportauswahl::instanz();
    QTest::mouseClick(wahl->importieren, Qt::LeftButton);
    QPointer<importformat_festlegen> f;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* z = dynamic_cast<importformat_festlegen*>(w); z && z->isVisible())
            f = z;
    ASSERT_FALSE(f.isNull());
    // The key comes in the main loop, as from the screen, once its step is due (as on a busy
    // machine): the loop then meets the step before it takes the window away.
    QEventLoop schleife;
    QTimer::singleShot(0, &schleife, [&] {
        const bool steht_an = f->Timer3->isActive();
        while (f->Timer3->remainingTime() > 0) {
        }
        QTest::keyClick(f->anzeige, Qt::Key_W, Qt::ControlModifier);
        schleife.quit();
        EXPECT_TRUE(steht_an) << "der erste Schritt stand nicht an";
    });
    schleife.exec();
    EXPECT_TRUE(QTest::qWaitFor([&f] { return f.isNull(); }));
    EXPECT_EQ(gefragt, 0);
}

TEST_F(Importfenster, FreeFormatRoadFromChoiceToTakeOver)
{
    importformat_festlegen* f = zuordnung_mit("auszug_1252.csv", 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->schalter, 0);
    EXPECT_EQ(f->konto, 1);
    EXPECT_EQ(f->computer_auswahl->currentText(), QStringLiteral("PC"));
    EXPECT_EQ(f->trenner[0]->currentText(), QStringLiteral(" ; "));
    EXPECT_EQ(f->trenner[1]->currentText(), QStringLiteral("C/R NL"));
    ASSERT_EQ(f->spalten_zahl, 4);
    const auto* modell = f->anzeige->model();
    EXPECT_EQ(modell->index(1, 1).data().toString(), QStringLiteral("Miete; Februar"));
    EXPECT_EQ(modell->index(0, 3).data().toString(), QStringLiteral("Währung"));
    EXPECT_EQ(f->ueberschriften(), QStringList(4, QStringLiteral("Wähle aus")));

    std::optional<Formatzuordnung::Ergebnis> ergebnis;
    QObject::connect(f, &importformat_festlegen::uebernommen,
                     [&ergebnis](const Formatzuordnung::Ergebnis& e) { ergebnis = e; });
    f->weiter->click();  // nothing assigned: refused, the window stays
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, ImportZuordnung_texte::k_txt_waehle_importfeld());
    EXPECT_FALSE(ergebnis);

    f->spalte_zuordnen(0, QStringLiteral("Datum"));
    f->spalte_zuordnen(1, QStringLiteral("Datum"));  // offered once only: not taken again
    f->spalte_zuordnen(1, QStringLiteral("Text"));
    f->spalte_zuordnen(2, QStringLiteral("Betrag/Kurs"));
    EXPECT_EQ(f->ueberschriften(), (QStringList{"Datum", "Text", "Betrag/Kurs", "Wähle aus"}));
    QPointer<importformat_festlegen> offen(f);
    f->weiter->click();
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis->format_index, 0);
    EXPECT_EQ(ergebnis->konto, 1);
    EXPECT_EQ(ergebnis->beschreibung,
              QStringLiteral("Eigenes Ex/Importformat\t-1:1\t4:59:0;5;6;-1:13,10\t46:0.1.2"));
    EXPECT_EQ(KD::import_beschreibung[0], ergebnis->beschreibung);
    EXPECT_TRUE(ergebnis->text.contains(QStringLiteral("Bäckerei Müller")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen.isNull());
}

TEST_F(Importfenster, AKeptFormatNeedsANameAndJoinsTheCatalogue)
{
    importformat_festlegen* f = zuordnung_mit("kasse_mac.txt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->computer_auswahl->currentText(), QStringLiteral("Mac"));
    EXPECT_EQ(f->anzeige->model()->index(1, 1).data().toString(), QStringLiteral("Öl & Gas"));
    f->spalte_zuordnen(0, QStringLiteral("Datum"));
    f->spalte_zuordnen(2, QStringLiteral("Betrag/Kurs"));
    f->merken->setChecked(true);
    f->name->setText(QStringLiteral("\t "));
    f->weiter->click();
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, ImportZuordnung_texte::k_txt_name_fehlt());
    EXPECT_EQ(KD::import_beschreibung.size(), 7);

    f->name->setText(QStringLiteral("Kasse\r"));
    f->weiter->click();
    ASSERT_EQ(KD::import_beschreibung.size(), 8);
    EXPECT_EQ(KD::import_beschreibung[7], QStringLiteral("Kasse\t-1:0\t3:9:0;-1;6:13\t46:0.1.2"));
    EXPECT_TRUE(d().speicher_flag);
}

TEST_F(Importfenster, SeparatorChangesRedrawAndKeepAssignedHeadings)
{
    importformat_festlegen* f = zuordnung_mit("auszug_bom.csv");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->anzeige->model()->index(0, 0).data().toString(), QStringLiteral("Buchungstag"));
    f->spalte_zuordnen(0, QStringLiteral("Datum"));
    f->trenner[0]->setCurrentIndex(0);  // TAB: one column, its assigned heading stays
    EXPECT_EQ(f->spalten_zahl, 1);
    EXPECT_EQ(f->ueberschriften(), QStringList{QStringLiteral("Datum")});
    f->trenner[0]->setCurrentIndex(5);
    EXPECT_EQ(f->spalten_zahl, 4);
    EXPECT_EQ(f->ueberschriften(), (QStringList{"Datum", "Wähle aus", "Wähle aus", "Wähle aus"}));
}

TEST_F(Importfenster, OfxAndQifRowsSayTheyAreNotRead)
{
    im_exportauswahl* wahl = im_exportauswahl::instanz();
    ASSERT_EQ(wahl->Importformate->count(), 9);
    EXPECT_EQ(wahl->grenze_nur_import_formate, 6);
    wahl->Importformate->setCurrentIndex(7);
    ASSERT_TRUE(wahl->importieren->isEnabled());
    wahl->importieren->click();
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, ImportZuordnung_texte::k_txt_ofx_qif_nicht_gelesen());
    EXPECT_TRUE(wahl->isVisible());
    // A stored format needs the import run, which is not installed here.
    wahl->Importformate->setCurrentIndex(1);
    EXPECT_FALSE(wahl->importieren->isEnabled());
    // The pop-up follows a changed catalogue.
    KD::import_beschreibung << QStringLiteral("eigen\t0:0\t1:9:0:13");
    Importformate::katalog_geaendert();
    EXPECT_EQ(wahl->Importformate->count(), 10);
    EXPECT_EQ(wahl->Importformate->itemText(7), QStringLiteral("eigen"));
}

TEST_F(Importfenster, EditorStoresDeletesAndCancelRestores)
{
    KD::import_beschreibung << QStringLiteral("alt\t0:0\t2:9:0;6:13\t046:0.1.2");
    const QStringList vorher = KD::import_beschreibung;
    neues_importformat* e = neues_importformat::instanz();
    EXPECT_FALSE(Fensterbearbeitung::import_fomat_fenster_flag);
    EXPECT_FALSE(e->importieren->isEnabled());
    EXPECT_FALSE(e->uebernehmen->isEnabled());
    ASSERT_EQ(e->import_format->count(), 8);

    e->import_format->setCurrentIndex(1);  // built-in: proposed under "- 1", stored as a new entry
    EXPECT_EQ(e->name->text(), QStringLiteral("Mac langes Format- 1"));
    EXPECT_TRUE(e->merken->isChecked());
    EXPECT_EQ(e->importformat->topLevelItemCount(), 9);
    EXPECT_EQ(e->trenner[1]->currentText(), QStringLiteral("C/R (MAC)"));
    e->Datums_trenner_wahl1->setCurrentIndex(1);  // a date change alone counts as an edit
    e->uebernehmen->click();
    ASSERT_EQ(KD::import_beschreibung.size(), 9);
    EXPECT_EQ(KD::import_beschreibung[8],
              QStringLiteral("Mac langes Format- 1\t0:0\t9:9:0;1;2;3;4;5;6;7;-1:13\t047:0.1.2"));
    EXPECT_TRUE(d().speicher_flag);

    e->import_format->setCurrentIndex(7);  // the user format "alt" is deleted
    e->loeschen->click();
    EXPECT_EQ(KD::import_beschreibung.size(), 8);
    EXPECT_FALSE(KD::import_beschreibung.contains(vorher[7]));
    EXPECT_TRUE(e->uebernehmen->isEnabled());

    // Meanwhile another window keeps a format: cancel undoes only this window's changes.
    KD::import_beschreibung << QStringLiteral("fremd\t-1:0\t1:9:0:13\t46:0.1.2");
    e->abbruch->click();
    EXPECT_EQ(KD::import_beschreibung, vorher + QStringList{QStringLiteral("fremd\t-1:0\t1:9:0:13\t46:0.1.2")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Fensterbearbeitung::import_fomat_fenster_flag);
}

TEST_F(Importfenster, EditorShowsAndKeepsAUtf8Format)
{
    // A format kept from a UTF-8 file: computer code 3.
    KD::import_beschreibung << QStringLiteral("Bank UTF\t0:3\t2:9:0;6:13\t046:0.1.2");
    neues_importformat* e = neues_importformat::instanz();
    e->import_format->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(e->import_format, Qt::Key_End);
    ASSERT_TRUE(e->import_format->currentText().startsWith(QStringLiteral("Bank UTF")));
    EXPECT_EQ(e->computer_auswahl->currentText(), QStringLiteral("UTF-8"));
    // A change of the date separator alone; the character set stays UTF-8.
    e->Datums_trenner_wahl1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(e->Datums_trenner_wahl1, Qt::Key_Down);
    QTest::mouseClick(e->uebernehmen, Qt::LeftButton);
    // Stored in its place.
    ASSERT_EQ(KD::import_beschreibung.size(), 8);
    EXPECT_NE(KD::import_beschreibung[7], QStringLiteral("Bank UTF\t0:3\t2:9:0;6:13\t046:0.1.2"));
    EXPECT_TRUE(KD::import_beschreibung[7].startsWith(QStringLiteral("Bank UTF\t0:3\t")))
        << KD::import_beschreibung[7].toStdString();
}

TEST_F(Importfenster, EditorColumnsByButtons)
{
    neues_importformat* e = neues_importformat::instanz();
    e->Import_felder_auswahl->setCurrentIndex(3);  // currencies: date, currency, price
    ASSERT_EQ(e->importdaten->zeilen(), (QStringList{"Datum", "Währung", "Kurs", "nicht belegt"}));
    for (int i = 0; i < 3; ++i) {  // the skipped-column row stays and may be placed often
        e->importdaten->setCurrentItem(e->importdaten->topLevelItem(3));
        e->links->click();
    }
    e->importdaten->setCurrentItem(e->importdaten->topLevelItem(0));
    e->links->click();
    EXPECT_EQ(e->importformat->zeilen(), (QStringList{"nicht belegt", "nicht belegt", "nicht belegt", "Datum"}));
    EXPECT_EQ(e->importdaten->zeilen(), (QStringList{"Währung", "Kurs", "nicht belegt"}));
    e->importformat->setCurrentItem(e->importformat->topLevelItem(3));
    e->up->click();
    EXPECT_EQ(e->importformat->zeilen()[2], QStringLiteral("Datum"));
    e->rechts->click();
    EXPECT_EQ(e->importdaten->zeilen().last(), QStringLiteral("Datum"));  // back below the skipped row
    e->spalte_verschieben(0, 1);
    EXPECT_EQ(e->importformat->zeilen().size(), 3);
    EXPECT_TRUE(e->importieren->isEnabled());
}

// The editor opened for an export, its columns Datum and Betrag/Kurs placed by the buttons, kept
// under a name that is still empty: refused with the question, the columns stay changed. Named,
// "Übernehmen" stores them; refused again and named, "weiter" exports with them.
TEST_F(Importfenster, AFormatRefusedForItsMissingNameIsStoredOnceNamed)
{
    auto kauf = buchung(20240410, buchungs_fixture::giro, 0, buchungs_fixture::miete, 455.0);
    kauf->e_text = QStringLiteral("Kauf Beispiel");
    d().eingabenn = {kauf, nullptr};
    const auto spalten_bauen = [](neues_importformat* e) {
        for (const char* feld : {"Datum", "Betrag/Kurs"}) {
            const int zeile = static_cast<int>(e->importdaten->zeilen().indexOf(QString::fromUtf8(feld)));
            ASSERT_GE(zeile, 0) << feld;
            QTreeWidgetItem* item = e->importdaten->topLevelItem(zeile);
            QTest::mouseClick(e->importdaten->viewport(), Qt::LeftButton, {},
                              e->importdaten->visualItemRect(item).center());
            QTest::mouseClick(e->links, Qt::LeftButton);
        }
        ASSERT_EQ(e->importformat->zeilen(), (QStringList{"Datum", "Betrag/Kurs"}));
        if (!e->merken->isChecked())
            QTest::mouseClick(e->merken, Qt::LeftButton);
        tasten::tippen(e->name, QString());
    };
    const qsizetype vorher = KD::import_beschreibung.size();

    w->_sub_men_export_Action(0);
    neues_importformat* e = neues_importformat::instanz();
    spalten_bauen(e);
    QTest::mouseClick(e->uebernehmen, Qt::LeftButton);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, ImportZuordnung_texte::k_txt_name_fehlt());
    EXPECT_EQ(KD::import_beschreibung.size(), vorher);
    tasten::tippen(e->name, QStringLiteral("Auszug"));
    QTest::mouseClick(e->uebernehmen, Qt::LeftButton);
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    ASSERT_EQ(KD::import_beschreibung.size(), vorher + 1);
    EXPECT_TRUE(KD::import_beschreibung.last().startsWith(QStringLiteral("Auszug\t"))) << KD::import_beschreibung.last().toStdString();

    spalten_bauen(e);
    QTest::mouseClick(e->uebernehmen, Qt::LeftButton);
    EXPECT_EQ(meldungen.dialoge.size(), 2);
    tasten::tippen(e->name, QStringLiteral("Auszug kurz"));
    const QString pfad = ordner.filePath(QStringLiteral("export.asc"));
    meldungen.dateinamen.push_back(pfad);
    QTest::mouseClick(e->importieren, Qt::LeftButton);
    ASSERT_EQ(KD::import_beschreibung.size(), vorher + 2);
    EXPECT_TRUE(KD::import_beschreibung.last().startsWith(QStringLiteral("Auszug kurz\t")));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_TRUE(inhalt.startsWith("10.04.2024\t")) << inhalt.toStdString();
    EXPECT_FALSE(inhalt.contains("Kauf")) << inhalt.toStdString();
}

TEST_F(Importfenster, MainWindowExportWithAUserFormat)
{
    KD::import_beschreibung << QStringLiteral("Kurz\t0:0\t2:59:0;5:13,10\t046:0.1.2");
    auto kaese = buchung(20240410, buchungs_fixture::giro, 0, buchungs_fixture::miete, 12.5);
    kaese->e_text = QStringLiteral("Käse");
    d().eingabenn = {kaese, nullptr};
    ASSERT_TRUE(Fensterbearbeitung::import_fomat_fenster_flag);
    w->_sub_men_export_Action(0);
    neues_importformat* e = neues_importformat::instanz();
    EXPECT_EQ(e->gewaehltes_konto, -1);
    EXPECT_EQ(e->such_index, w->such_index);
    e->import_format->setCurrentIndex(7);
    const QString pfad = ordner.filePath(QStringLiteral("export.asc"));
    meldungen.dateinamen.push_back(pfad);
    e->importieren->click();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("10.04.2024;K\x8ase\r\n"));
}

} // namespace

namespace {

TEST_F(Importfenster, AssigningTheDatePresetsTheDateOrderFromTheColumn)
{
    Felder_dim::kavelo_30_flag = true;
    importformat_festlegen* f = zuordnung_mit("iso_daten.dat");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->trenner[0]->currentText(), QStringLiteral("TAB"));  // the most frequent separator
    EXPECT_EQ(f->Datums_wahl->currentData().toString(), QStringLiteral("46:0.1.2"));
    f->spalte_zuordnen(0, QStringLiteral("Datum"));
    EXPECT_EQ(f->Datums_wahl->currentData().toString(), QStringLiteral("45:2.1.0"));
    f->spalte_zuordnen(1, QStringLiteral("Betrag/Kurs"));
    std::optional<Formatzuordnung::Ergebnis> ergebnis;
    QObject::connect(f, &importformat_festlegen::uebernommen,
                     [&ergebnis](const Formatzuordnung::Ergebnis& e) { ergebnis = e; });
    f->weiter->click();
    ASSERT_TRUE(ergebnis);
    EXPECT_TRUE(ergebnis->beschreibung.endsWith(QStringLiteral("\t2:9:0;6:13\t45:2.1.0")));
    EXPECT_EQ(ergebnis->datums_trenner, QStringLiteral("-"));
}

// A field chosen from the menu of a column's heading, opened by a right click.
void im_kopfmenue_waehlen(importformat_festlegen* f, int spalte, const QString& feld)
{
    bool gewaehlt = false;
    QTimer::singleShot(0, f, [&gewaehlt, feld] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue)
            return;
        for (QAction* a : menue->actions())
            if (a->text() == feld)
                menue->setActiveAction(a);
        gewaehlt = menue->activeAction() && menue->activeAction()->text() == feld;
        QTest::keyClick(menue, gewaehlt ? Qt::Key_Return : Qt::Key_Escape);
    });
    // The context menu event the platform sends after the right button's press.
    QHeaderView* kopf = f->anzeige->horizontalHeader();
    const QPoint ort(kopf->sectionViewportPosition(spalte) + 5, kopf->height() / 2);
    QTest::mousePress(kopf->viewport(), Qt::RightButton, {}, ort);
    QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, ort, kopf->viewport()->mapToGlobal(ort));
    QApplication::sendEvent(kopf->viewport(), &rechtsklick);
    QTest::mouseRelease(kopf->viewport(), Qt::RightButton, {}, ort);
    EXPECT_TRUE(gewaehlt) << feld.toStdString();
}

// A card file with two-digit years: the date column assigned through its heading's menu
// keeps the order chosen, which reads it, without a message.
TEST_F(Importfenster, TwoDigitYearsKeepTheOrderThatReadsThemWithoutAMessage)
{
    Felder_dim::kavelo_30_flag = true;
    importformat_festlegen* f = zuordnung_mit("karte_kurze_jahre.csv");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Datums_wahl->currentData().toString(), QStringLiteral("46:0.1.2"));
    ASSERT_TRUE(menue_leiste::nach_vorne(f));
    im_kopfmenue_waehlen(f, 0, QStringLiteral("Datum"));
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_EQ(f->Datums_wahl->currentData().toString(), QStringLiteral("46:0.1.2"));
    im_kopfmenue_waehlen(f, 1, QStringLiteral("Text"));
    im_kopfmenue_waehlen(f, 2, QStringLiteral("Betrag/Kurs"));
    ASSERT_EQ(f->ueberschriften(), (QStringList{"Datum", "Text", "Betrag/Kurs"}));
    std::optional<Formatzuordnung::Ergebnis> ergebnis;
    QObject::connect(f, &importformat_festlegen::uebernommen,
                     [&ergebnis](const Formatzuordnung::Ergebnis& e) { ergebnis = e; });
    f->weiter->click();
    ASSERT_TRUE(ergebnis);
    EXPECT_TRUE(ergebnis->beschreibung.endsWith(QStringLiteral("\t46:0.1.2"))) << ergebnis->beschreibung.toStdString();
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(Importfenster, CtrlWClosesEachWindowAndAHeaderPressExplains)
{
    importformat_festlegen* f = zuordnung_mit("kasse_mac.txt");
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->anzeige->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(f->anzeige->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, ImportZuordnung_texte::k_txt_rechtsklick_im_header());
    EXPECT_EQ(f->anzeige->model()->index(0, 1).data().toString(), QStringLiteral("Bäcker"));  // not sorted

    const std::vector<QPointer<QWidget>> fenster{f, im_exportauswahl::instanz(), neues_importformat::instanz()};
    for (const QPointer<QWidget>& w : fenster) {
        ASSERT_TRUE(w);
        QTest::keyClick(w, Qt::Key_W);
        EXPECT_TRUE(w->isVisible());
        QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(w && w->isVisible());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Fensterbearbeitung::import_fomat_fenster_flag);
}

// UTF-8 chosen by keys for a file that is no UTF-8: one message, the texts shown as Windows ANSI.
TEST_F(Importfenster, ChoosingUtfEightForAWindowsFileSaysItIsReadAsAnsi)
{
    importformat_festlegen* f = zuordnung_mit("auszug_1252.csv", 1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->computer_auswahl->currentText(), QStringLiteral("PC"));
    ASSERT_TRUE(meldungen.dialoge.empty());
    ASSERT_TRUE(menue_leiste::nach_vorne(f));
    QTest::mouseClick(f->anzeige->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    f->computer_auswahl->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f->computer_auswahl, Qt::Key_Down);
    ASSERT_EQ(f->computer_auswahl->currentText(), QStringLiteral("UTF-8"));
    ASSERT_EQ(meldungen.dialoge.size(), 1u);
    EXPECT_EQ(meldungen.dialoge[0].text, ImportZuordnung_texte::k_txt_kein_utf8_als_ansi());
    EXPECT_EQ(f->anzeige->model()->index(1, 1).data().toString(), QStringLiteral("Miete; Februar"));
    bool baecker = false;
    for (int r = 0; r < f->anzeige->model()->rowCount(); ++r)
        baecker = baecker || f->anzeige->model()->index(r, 1).data().toString().startsWith(QStringLiteral("Bäckerei Müller"));
    EXPECT_TRUE(baecker);
    // Back to PC: nothing more said.
    QTest::keyClick(f->computer_auswahl, Qt::Key_Up);
    EXPECT_EQ(f->computer_auswahl->currentText(), QStringLiteral("PC"));
    EXPECT_EQ(meldungen.dialoge.size(), 1u);
}

// UTF-8 without a byte order mark is read as UTF-8 and shown so; the pop-up offers it beside
// Mac and PC, and the format built says so.
TEST_F(Importfenster, UtfEightWithoutAMarkIsDetectedAndCanBeChosen)
{
    importformat_festlegen* f = zuordnung_mit("auszug_utf8.csv", 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->computer_auswahl->count(), 3);
    EXPECT_EQ(f->computer_auswahl->currentText(), QStringLiteral("UTF-8"));
    const auto* modell = f->anzeige->model();
    EXPECT_EQ(modell->index(2, 1).data().toString(), QStringLiteral("Bäckerei Müller"));
    f->computer_auswahl->setCurrentIndex(1);
    EXPECT_EQ(modell->index(2, 1).data().toString(), QStringLiteral("BÃ¤ckerei MÃ¼ller"));
    f->computer_auswahl->setCurrentIndex(2);
    EXPECT_EQ(modell->index(2, 1).data().toString(), QStringLiteral("Bäckerei Müller"));

    // A balance line above the dates spoils neither the date order nor its separator.
    Felder_dim::kavelo_30_flag = true;
    f->spalte_zuordnen(0, QStringLiteral("Datum"));
    EXPECT_EQ(f->Datums_wahl->currentData().toString(), QStringLiteral("46:0.1.2"));
    // A column without dates: said, and the date format stays as the user chose it.
    f->spalte_zuordnen(0, KD::k_txt_nicht_belegt());
    f->Datums_wahl->setFocus();
    QTest::keyClick(f->Datums_wahl, Qt::Key_Down);
    const QString gewaehlt = f->Datums_wahl->currentData().toString();
    ASSERT_NE(gewaehlt, QStringLiteral("46:0.1.2"));
    f->spalte_zuordnen(1, QStringLiteral("Datum"));
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge.back().text,
              QStringLiteral("Datum konnte nicht analysiert werden. Bitte Format manuell eingeben"));
    EXPECT_EQ(f->Datums_wahl->currentData().toString(), gewaehlt);
    f->spalte_zuordnen(1, KD::k_txt_nicht_belegt());

    f->spalte_zuordnen(0, QStringLiteral("Datum"));
    f->spalte_zuordnen(1, QStringLiteral("Text"));
    f->spalte_zuordnen(2, QStringLiteral("Betrag/Kurs"));
    std::optional<Formatzuordnung::Ergebnis> ergebnis;
    QObject::connect(f, &importformat_festlegen::uebernommen,
                     [&ergebnis](const Formatzuordnung::Ergebnis& e) { ergebnis = e; });
    f->weiter->click();
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis->beschreibung, QStringLiteral("Eigenes Ex/Importformat\t-1:3\t4:59:0;5;6;-1:13,10\t46:0.1.2"));
    EXPECT_TRUE(ergebnis->text.contains(QStringLiteral("Bäckerei Müller")));
}

// The import choice keeps the format chosen, not its row, when the catalogue changes.
TEST_F(Importfenster, TheChoiceFollowsTheFormatNotItsRow)
{
    const QString alpha = QStringLiteral("Alpha\t-1:0\t2:9:0;6:13\t46:0.1.2");
    const QString beta = QStringLiteral("Beta\t-1:0\t3:9:0;5;6:13\t46:0.1.2");
    KD::import_beschreibung << alpha << beta;
    std::vector<int> gestartet;
    im_exportauswahl::buchungs_import = [&gestartet](int n, int) { gestartet.push_back(n); };
    QPointer<im_exportauswahl> wahl = im_exportauswahl::instanz();
    const int zeile = wahl->Importformate->findText(QStringLiteral("Beta"));
    ASSERT_GT(zeile, 0);
    wahl->Importformate->setCurrentIndex(zeile);
    // Alpha is deleted elsewhere: Beta stays chosen.
    KD::import_beschreibung.removeAll(alpha);
    Importformate::katalog_geaendert();
    EXPECT_EQ(wahl->Importformate->currentText(), QStringLiteral("Beta"));
    // More formats before it: still Beta, and Beta is what runs.
    KD::import_beschreibung.insert(1, QStringLiteral("Gamma\t-1:0\t2:9:0;6:13\t46:0.1.2"));
    Importformate::katalog_geaendert();
    EXPECT_EQ(wahl->Importformate->currentText(), QStringLiteral("Beta"));
    wahl->importieren->click();
    ASSERT_EQ(gestartet.size(), 1u);
    EXPECT_EQ(KD::import_beschreibung.value(gestartet[0]), beta);
    // The chosen format itself deleted: the free format, never another one.
    if (wahl) {
        const int z = wahl->Importformate->findText(QStringLiteral("Beta"));
        wahl->Importformate->setCurrentIndex(z);
        KD::import_beschreibung.removeAll(beta);
        Importformate::katalog_geaendert();
        EXPECT_EQ(wahl->Importformate->currentIndex(), 0);
    }
    im_exportauswahl::buchungs_import = {};
}

} // namespace


namespace {

// The main window with the program's menu bar on it.
struct Importfenster_leiste : Importfenster {
    Menu menue;
    void SetUp() override
    {
        App::menue_leiste_setzen(&menue);
        KD::export_menue_anzeige = [this](const QStringList& namen) { menue.export_eintraege_setzen(namen); };
        Importfenster::SetUp();
    }
    void TearDown() override
    {
        if (ImportZuordnung* z = ImportZuordnung::offene_instanz())
            z->close();
        import_dialoge_qt::entfernen();
        Importfenster::TearDown();
        KD::export_menue_anzeige = {};
        App::menue_leiste_setzen(nullptr);
    }
    // The stored format's import from the choice window with account row 1 (Giro); the texts
    // the review window lists.
    QStringList importieren(const QString& format, const QString& pfad)
    {
        import_dialoge_qt::installieren();
        Importverarbeitung::importdatei_waehlen = [pfad] { return pfad; };
        QPointer<im_exportauswahl> wahl = im_exportauswahl::instanz();
        const int zeile = wahl->Importformate->findText(format, Qt::MatchStartsWith);
        EXPECT_GT(zeile, 0);
        wahl->Importformate->setCurrentIndex(zeile);
        wahl->konten->setCurrentIndex(1);
        QTest::mouseClick(wahl->importieren, Qt::LeftButton);
        ImportZuordnung* z = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&z] { return (z = ImportZuordnung::offene_instanz()) != nullptr; }, 5000));
        if (!z)
            return {};
        EXPECT_TRUE(zeitgeber_abwarten(z));
        QStringList texte;
        for (int i = 0; i < z->anzeige->model()->rowCount(); ++i)
            texte << z->anzeige->model()->index(i, 5).data().toString();
        z->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return texte;
    }
};

// A format kept from a UTF-8 bank file, an export through it from the main window's own menu
// bar, and the export imported again: the same texts. A file of that format whose bytes are
// not UTF-8 is read as Windows ANSI, and the user is told so once.
TEST_F(Importfenster_leiste, AFormatKeptFromAUtf8FileExportsAndReadsItsOwnTextsBack)
{
    importformat_festlegen* f = zuordnung_mit("auszug_utf8.csv", 1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->computer_auswahl->currentText(), QStringLiteral("UTF-8"));
    f->spalte_zuordnen(0, QStringLiteral("Datum"));
    f->spalte_zuordnen(1, QStringLiteral("Text"));
    f->spalte_zuordnen(2, QStringLiteral("Betrag/Kurs"));
    QTest::mouseClick(f->merken, Qt::LeftButton);
    ASSERT_TRUE(f->merken->isChecked());
    f->name->clear();
    QTest::keyClicks(f->name, QStringLiteral("Bank"));
    QTest::mouseClick(f->weiter, Qt::LeftButton);
    ASSERT_EQ(KD::import_beschreibung.size(), 8);
    ASSERT_TRUE(KD::import_beschreibung[7].startsWith(QStringLiteral("Bank\t-1:3\t")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QStringList texte{QString::fromUtf8("Bäckerei Müller"), QString::fromUtf8("Café „Zürich“ 5€")};
    // Two bookings of the month shown, entered in this run.
    for (int i = 0; i < 2; ++i) {
        auto b = buchung(20240305 + i, buchungs_fixture::giro, 0, buchungs_fixture::miete, 3.5 + i);
        b->e_text = texte[i];
        EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    }
    ASSERT_TRUE(menue_leiste::nach_vorne(w));
    const QString pfad = ordner.filePath(QStringLiteral("export.csv"));
    meldungen.dateinamen.push_back(pfad);
    ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Daten exportieren", "Bank"}));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray bytes = datei.readAll();
    datei.close();
    EXPECT_TRUE(bytes.contains(texte[0].toUtf8()) && bytes.contains(texte[1].toUtf8())) << bytes.toStdString();

    EXPECT_TRUE(bytes.contains(";-3,50\r\n")) << bytes.toStdString();
    // What the run said, apart from the review window's question when it closes unbooked.
    const auto gesagt = [this] {
        QStringList t;
        for (const auto& m : meldungen.dialoge)
            if (!m.text.contains(QStringLiteral("verwerfen")))
                t << m.text;
        meldungen.dialoge.clear();
        return t;
    };
    meldungen.dialoge.clear();
    EXPECT_EQ(importieren(QStringLiteral("Bank"), pfad), texte);
    EXPECT_EQ(gesagt(), QStringList{});

    // The same file in Windows ANSI.
    const QString ansi_pfad = ordner.filePath(QStringLiteral("ansi.csv"));
    QFile ansi(ansi_pfad);
    ASSERT_TRUE(ansi.open(QIODevice::WriteOnly));
    QStringEncoder windows("windows-1252");
    ansi.write(windows.encode(QString::fromUtf8(bytes)));
    ansi.close();
    EXPECT_EQ(importieren(QStringLiteral("Bank"), ansi_pfad), texte);
    EXPECT_EQ(gesagt(), QStringList{ImportZuordnung_texte::k_txt_kein_utf8_als_ansi()});
}

} // namespace
