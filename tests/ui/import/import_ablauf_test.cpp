// A bank statement from the import choice window to the saved year: a stored format, the file
// read and checked by the import run, the records completed, booked or discarded in the review
// window, and the year file holding exactly what was booked.
#include "core/app/programm_ende.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/import/import_lauf.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/kavelo_daten.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/import/im_exportauswahl.h"
#include "ui/import/import_dialoge_qt.h"
#include "ui/import/import_zuordnung.h"
#include "support/fenster_frist.h"
#include "support/zeitgeber.h"
#include "ui/import/import_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

using namespace buchungs_fixture;

// Opens a year in a temporary folder, sets up one stored format and installs the Qt import
// dialogs. Format list, date format and dialogs are static and shared, so SetUp sets them for each
// test.
struct Importablauf : buchungs_fixture::Test {
    QTemporaryDir ordner;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        KD::anzeige_waehrung = QStringLiteral("EUR");
        Felder_dim::e_datums_format = QStringLiteral("0.1.2");
        KD::datum_trenner = QStringLiteral(".");
        import_fixture::jahr_im_ordner_oeffnen(*this, ordner);
        KD::import_beschreibung = {QString()};
        KD::import_formate(true);
        // A stored format: date, item, text, amount, currency, ";" and CR LF, dates d.m.y.
        KD::import_beschreibung << QStringLiteral("Testbank\t-1:0\t5:59:0;1;5;6;7:13,10\t46:0.1.2");
        import_dialoge_qt::installieren();
    }
    void TearDown() override
    {
        if (ImportZuordnung* w = ImportZuordnung::offene_instanz()) {
            // A test that stopped early may leave the review window open. Its records are dropped
            // before close(), so there is nothing unbooked left to ask about.
            w->importierte_daten.reset();
            w->close();
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<im_exportauswahl*>(w))
                w->close();
        QApplication::processEvents();
        // processEvents() does not reliably carry out deleteLater() when no event loop is running,
        // so the deferred deletes are sent explicitly. The windows are then gone before the base
        // fixture removes the data.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        import_dialoge_qt::entfernen();
        buchungs_fixture::Test::TearDown();
    }
    // Takes raw bytes, not a QString, so that byte 0x8A reaches the disk unchanged and the import
    // itself has to turn it into "ä". The file is closed when `f` leaves scope, before the caller
    // uses the path, and a second call overwrites the first statement.
    QString statement(const QByteArray& bytes)
    {
        const QString pfad = ordner.filePath(QStringLiteral("auszug.csv"));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return pfad;
    }
    static QStringList texte(const ImportZuordnung* w)
    {
        QStringList t;
        // Column 5 holds the text. The rows are read in model order, so the tests can see which
        // record moves up when one is booked or deleted.
        for (int i = 0; i < w->anzeige->model()->rowCount(); ++i)
            t << w->anzeige->model()->index(i, 5).data().toString();
        return t;
    }
    void metadaten_und_buchungen_sichtbar(int groesse);
    static void waehlen(ImportZuordnung* w, int zeile)
    {
        // A click on the row's text, as the user picks it.
        const QModelIndex z = w->anzeige->model()->index(zeile, 5);
        // A row outside the viewport has no place to click on, so it is scrolled into view before
        // its rectangle is taken.
        w->anzeige->scrollTo(z);
        QTest::mouseClick(w->anzeige->viewport(), Qt::LeftButton, {}, w->anzeige->visualRect(z).center());
        EXPECT_TRUE(zeitgeber_abwarten(w));
    }
};

TEST_F(Importablauf, ChoiceToStoredFormatToBookedYearFile)
{
    // Today is 15 March 2024: the 20th is a standing order; line 2 has no readable amount.
    const QString pfad = statement("10.03.2024;Miete;Miete M\x8Arz;-450,00;EUR\r\n"
                                   "12.03.2024;Miete;Kaputt;12x;EUR\r\n"
                                   "20.03.2024;Miete;Versicherung;-60,00;EUR\r\n");
    // Stands in for the file dialog. The path is captured by value, because the function object
    // outlives this scope.
    Importverarbeitung::importdatei_waehlen = [pfad] { return pfad; };

    // "Daten importieren" from the menu the program binds.
    Menu menue;
    App::handler_binden(menue);
    QAction* eintrag = menue.eintrag(QStringLiteral("MenDatenImport"));
    ASSERT_NE(eintrag, nullptr);
    // The entry's enabled state is set by this call, and a disabled action would ignore trigger().
    menue.freigaben_setzen();
    ASSERT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    im_exportauswahl* offen = nullptr;
    // The menu gives no pointer to the window it opens, so it is searched for among the top-level
    // windows; the visible test passes over one that is already closed.
    for (QWidget* f : QApplication::topLevelWidgets())
        if (auto* a = dynamic_cast<im_exportauswahl*>(f); a && a->isVisible())
            offen = a;
    ASSERT_NE(offen, nullptr);
    QPointer<im_exportauswahl> wahl = offen;
    const int zeile = wahl->Importformate->findText(QStringLiteral("Testbank"));
    // findText() returns -1 for a missing format, so this stops the test before a wrong one is
    // chosen.
    ASSERT_GT(zeile, 0);
    wahl->Importformate->setCurrentIndex(zeile);
    wahl->konten->setCurrentIndex(wahl->konten->findData(QString::number(nr(giro))));
    ASSERT_TRUE(wahl->importieren->isEnabled());
    wahl->importieren->click();

    ImportZuordnung* w = ImportZuordnung::offene_instanz();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(zeitgeber_abwarten(w));
    // The line with the unreadable amount is not dropped but listed with the others. Its tooltip
    // starts with the line number and marks it as refused; a good record has none.
    EXPECT_EQ(texte(w), QStringList({QStringLiteral("Miete März"), "Kaputt", "Versicherung"}));
    EXPECT_TRUE(w->anzeige->model()->index(1, 5).data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Zeile 2: ")));
    EXPECT_TRUE(w->anzeige->model()->index(0, 5).data(Qt::ToolTipRole).toString().isEmpty());

    waehlen(w, 0);
    // Selecting the record fills in the household item from the "Miete" of the statement and the
    // account from the import choice.
    EXPECT_EQ(w->haushaltsposten->currentData().toInt(), haus_nr(miete));
    EXPECT_EQ(w->Quellkonto->currentData().toInt(), nr(giro));
    w->buchen->click();
    EXPECT_EQ(texte(w), QStringList({"Kaputt", "Versicherung"}));

    // Row 0 again, but another record: the booked one has left the list and "Kaputt" has moved up.
    waehlen(w, 0);
    w->buchung_loeschen->click();
    EXPECT_EQ(texte(w), QStringList({"Versicherung"}));

    // Quitting with a record not booked asks first; declined, the program and the record stay.
    const qsizetype vorher = meldungen.dialoge.size();
    // The answer is queued beforehand, since the question is asked and answered inside
    // programm_ende().
    meldungen.antworten.push_back(meldungen::Antwort::Abbruch);
    Programm_ende::programm_ende();
    ASSERT_EQ(meldungen.dialoge.size(), vorher + 1);
    EXPECT_EQ(meldungen.dialoge.back().text, QStringLiteral("Noch nicht gebuchte Datensätze verwerfen?"));
    EXPECT_TRUE(Programm_ende::prog_ende_flag);
    EXPECT_EQ(ImportZuordnung::offene_instanz(), w);

    waehlen(w, 0);
    w->buchen->click();
    EXPECT_EQ(w->anzeige->model()->rowCount(), 0);

    const QString datei = ordner.filePath(QStringLiteral("gebucht"));
    d().speichern(datei);
    // Read into a fresh object, so the checks see what is in the file and not what is still in
    // memory.
    KAVELO_daten zurueck;
    zurueck.gueltiges_jahr = 2024;
    ASSERT_TRUE(zurueck.laden(datei));
    ASSERT_EQ(zurueck.index_feld.size(), 1u);
    EXPECT_EQ(zurueck.index_feld[0]->e_text, QStringLiteral("Miete März"));
    EXPECT_EQ(zurueck.index_feld[0]->datum, 20240310);
    EXPECT_EQ(zurueck.index_feld[0]->q_konto, nr(giro));
    // The statement has -450,00; the record stores the amount as a positive 450 with the giro
    // account as its source.
    EXPECT_DOUBLE_EQ(zurueck.index_feld[0]->betraege[0], 450.0);
    // 20 March is after today, the 15th, so this record is kept as a standing order and not among
    // the bookings.
    ASSERT_EQ(zurueck.dauerauftraegen.size(), 1u);
    EXPECT_EQ(zurueck.dauerauftraegen[0]->e_text, QStringLiteral("Versicherung"));
    EXPECT_EQ(zurueck.dauerauftraegen[0]->datum, 20240320);
    // Only the rent counts for March; with the standing order included it would be -510.
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), -450.0);

    w->Eingabeende->click();
    QApplication::processEvents();
    EXPECT_EQ(ImportZuordnung::offene_instanz(), nullptr);
}

// A bank's file with long metadata lines above its bookings (read as refused records): the
// review shows date, text and amount of every booking inside its list before anything is booked.
void Importablauf::metadaten_und_buchungen_sichtbar(int groesse)
{
    // Fourteen metadata lines, one heading line and six bookings make the 21 rows expected below.
    QByteArray datei;
    for (int i = 0; i < 14; ++i)
        datei += "In der CSV-Datei finden Sie alle bereits gebuchten Ums\x8Atze, die vorgemerkten Ums\x8Atze "
                 "werden nicht aufgenommen, auch wenn sie im Internetbanking angezeigt werden (Zeile " +
                 QByteArray::number(i + 1) + ");;;;\r\n";
    datei += "Buchungstag;Kategorie;Verwendungszweck;M002;W\x8Ahrung\r\n";
    for (int i = 0; i < 6; ++i)
        datei += "1" + QByteArray::number(i) + ".03.2024;Miete;Stadtwerke Abschlag M\x8Arz;-1.249,00;EUR\r\n";
    const QString pfad = statement(datei);
    Importverarbeitung::importdatei_waehlen = [pfad] { return pfad; };
    // Both sizes are set before the windows are opened, so that they are built with them.
    Felder_dim::auswahl_text_groesse = Felder_dim::anzeige_text_groesse = groesse;
    Menu menue;
    App::handler_binden(menue);
    menue.freigaben_setzen();
    menue.eintrag(QStringLiteral("MenDatenImport"))->trigger();
    im_exportauswahl* wahl = nullptr;
    for (QWidget* f : QApplication::topLevelWidgets())
        if (auto* a = dynamic_cast<im_exportauswahl*>(f); a && a->isVisible())
            wahl = a;
    ASSERT_NE(wahl, nullptr);
    wahl->Importformate->setCurrentIndex(wahl->Importformate->findText(QStringLiteral("Testbank")));
    wahl->konten->setCurrentIndex(wahl->konten->findData(QString::number(nr(giro))));
    wahl->importieren->click();
    ImportZuordnung* w = ImportZuordnung::offene_instanz();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(zeitgeber_abwarten(w));
    // The column positions mean something only once the window has been laid out on screen.
    ASSERT_TRUE(fenster_frist::belichtet(w));
    QApplication::processEvents();
    const QTreeView* l = w->anzeige;
    const QAbstractItemModel* m = l->model();
    ASSERT_EQ(m->rowCount(), 21);
    const QFontMetrics fm(l->font());
    int buchungen = 0;
    for (int z = 0; z < m->rowCount(); ++z) {
        // A tooltip marks a refused record, so the metadata and heading rows are skipped here.
        if (!m->index(z, 0).data(Qt::ToolTipRole).toString().isEmpty())
            continue;
        ++buchungen;
        for (const int c : {0, 5, 6}) {
            const QModelIndex i = m->index(z, c);
            const QRect r = l->visualRect(i);
            // Nothing is scrolled before this check, so a column that could only be reached by
            // scrolling sideways fails it.
            EXPECT_TRUE(r.left() >= 0 && r.right() < l->viewport()->width())
                << z << "," << c << " " << i.data().toString().toStdString() << ": " << r.left() << ".." << r.right()
                << " in " << l->viewport()->width();
            // Date and amount whole, the text at least its first eight characters.
            const QString text = i.data().toString().trimmed();
            // For column 5 "Stadtwer…" has to fit; date and amount must fit in full, because a
            // shortened amount could be misread.
            EXPECT_GE(r.width(), fm.horizontalAdvance(c == 5 ? text.left(8) + QStringLiteral("…") : text))
                << text.toStdString();
        }
    }
    // Without this count the loop would pass without checking anything if every row were refused.
    EXPECT_EQ(buchungen, 6);
}

TEST_F(Importablauf, TheReviewShowsEveryBookingBesideLongMetadataLines) { metadaten_und_buchungen_sichtbar(10); }
// Larger letters need wider columns in the same list, so the same statement is checked again at
// size 14.
TEST_F(Importablauf, TheReviewShowsEveryBookingBesideLongMetadataLinesAtListFont14)
{
    metadaten_und_buchungen_sichtbar(14);
}

} // namespace
