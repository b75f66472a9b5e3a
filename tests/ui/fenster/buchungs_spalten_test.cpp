// The booking columns that the main window, the import review, the change window, the booking
// review and the standing-order listing share: a column added to them shows its field under its
// heading in every one of these lists, and the amount stays under its own heading, whole.
#include "ui/household/hauptfenster_fixture.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "support/buchungslisten.h"
#include "support/zeitgeber.h"
#include "support/zu_enge_texte.h"
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/import/import_zuordnung.h"
#include "ui/listings/dauerauftrags_auflistung1.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTreeView>

#include <functional>
#include <optional>

namespace {

using namespace buchungs_fixture;
using Z = zerlegter_datensatz;

struct Buchungsspalten : hauptfenster_fixture::Test {
    // Held in an optional so that the column can be added at a chosen moment and released in
    // TearDown, rather than living exactly as long as the fixture.
    std::optional<listen_spalten::Buchungsspalte_dazu> beleg;

    // The receipt number before the amount, in every booking list built from now on.
    void vor_dem_fenster() override
    {
        beleg.emplace(listen_spalten::Spalte{.name = QStringLiteral("beleg"), .kopf = QStringLiteral("Beleg"),
                                             .feld = Z::f_beleg_nr},
                      QStringLiteral("betrag"));
    }
    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        Felder_dim::aktuelles_jahr = QStringLiteral("2024");
        Felder_dim::erstes_datum = QStringLiteral("20240101");
        Felder_dim::Eingabe_flag = true;
        // Eleven empty entries, so that the indexes 0 to 10 exist.
        Felder_dim::fenster_grunddaten = QStringList(11, QString());
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
    }
    void TearDown() override
    {
        if (ImportZuordnung* z = ImportZuordnung::offene_instanz())
            z->importierte_daten.reset();
        // import_lauf is static and would carry the test's own import function into the next test.
        ImportZuordnung::import_lauf = {};
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* l = dynamic_cast<dauerauftrags_auflistung1*>(t))
                l->bearbeitungs_flag = false;
        // The main window is left to the base class, and a window with a parent is left to that
        // parent.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w && !t->parentWidget())
                t->close();
        QApplication::processEvents();
        // processEvents does not by itself carry out deferred deletions posted at this level, so
        // they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hauptfenster_fixture::Test::TearDown();
        // Released only after the base class has finished, so that the column is still registered
        // while the main window is taken down.
        beleg.reset();
    }
};

// The list's column of that heading, -1 for none.
int spalte(const QTreeView* l, const QString& kopf)
{
    // The heading must match exactly, and the first match wins. The test checks for -1 before it
    // uses the result as an index.
    for (int c = 0; c < l->model()->columnCount(); ++c)
        if (l->model()->headerData(c, Qt::Horizontal).toString() == kopf)
            return c;
    return -1;
}

TEST_F(Buchungsspalten, AColumnAddedToTheSharedColumnsShowsItsFieldUnderItsHeadingInEveryBookingList)
{
    // The amount is long on purpose: "-1234567.50" needs a wide column, so a width belonging to a
    // neighbouring column would cut it.
    buchungs_zeiger b = buchung(20240305, giro, 0, miete, 1234567.5);
    b->belgeg_nr = QStringLiteral("4711");
    ASSERT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    // The same values once more as a standing order, since that listing does not show ordinary
    // bookings.
    buchungs_zeiger a = buchung(20240320, giro, 0, miete, 1234567.5);
    a->belgeg_nr = QStringLiteral("4711");
    a->dauerauftrags_wiederholung = 1;
    d().uebernehme_dauerauftrag(a);

    const struct {
        const char* liste;
        // Functions rather than finished lists: each window is opened only when the loop reaches
        // it.
        std::function<QTreeView*()> oeffnen;
    } listen[] = {
        {"Hauptfenster", [&]() -> QTreeView* { return w->anzeige; }},
        {"Importpruefung",
         []() -> QTreeView* {
             // Replaces the reading of a file with one ready record that carries the same receipt
             // number and amount as the booking.
             ImportZuordnung::import_lauf = [](int, const QString&) {
                 Import_daten l;
                 zerlegter_datensatz s;
                 s.zeile = 2;
                 s.setze(Z::f_datum, Felder_dim::datumf->hex_zu_textdatum(QStringLiteral("20240305")));
                 s.setze(Z::f_text, QStringLiteral("Miete"));
                 s.setze(Z::f_betrag, QStringLiteral("-1234567.50"));
                 s.setze(Z::f_waehrung, QStringLiteral("EUR"));
                 s.setze(Z::f_vorzeichen, QStringLiteral("1"));
                 s.setze(Z::f_beleg_nr, QStringLiteral("4711"));
                 l.daten.push_back(s);
                 return l;
             };
             ImportZuordnung::import_starten(1, 1);
             ImportZuordnung* f = ImportZuordnung::offene_instanz();
             if (!f)
                 return nullptr;
             // The window's timers have to run out before its list is read.
             zeitgeber_abwarten(f);
             return f->anzeige;
         }},
        {"Aenderungsfenster", []() -> QTreeView* { return buchungslisten::aenderungsfenster(); }},
        {"Buchungspruefung", []() -> QTreeView* { return buchungslisten::buchungspruefung(nr(giro)); }},
        {"Dauerauftragsliste", []() -> QTreeView* { return buchungslisten::dauerauftragsliste(); }},
    };
    for (const auto& l : listen) {
        QTreeView* liste = l.oeffnen();
        // A list that could not be opened ends the test here, with its name in the message, before
        // the pointer is used.
        ASSERT_NE(liste, nullptr) << l.liste;
        QWidget* fenster = liste->window();
        fenster->show();
        // The window is shown and its events are handled first, so that the column widths checked
        // below are those of a laid-out list.
        QApplication::processEvents();
        const QAbstractItemModel* m = liste->model();
        ASSERT_GE(m->rowCount(), 1) << l.liste;
        const int beleg_spalte = spalte(liste, QStringLiteral("Beleg"));
        const int betrag = spalte(liste, Konstanten_definitionen::k_txt_betrag());
        ASSERT_GE(beleg_spalte, 0) << l.liste;
        ASSERT_GE(betrag, 0) << l.liste;
        // The record is looked for in the last row, so rows above it do not matter.
        const int z = m->rowCount() - 1;
        EXPECT_EQ(m->index(z, beleg_spalte).data().toString().trimmed(), QStringLiteral("4711")) << l.liste;
        // Only the start is compared, so a list may add something after the amount.
        EXPECT_TRUE(m->index(z, betrag).data().toString().trimmed().startsWith(QStringLiteral("-1234567.50")))
            << l.liste << ": " << m->index(z, betrag).data().toString().toStdString();
        for (const int c : {beleg_spalte, betrag}) {
            EXPECT_FALSE(liste->isColumnHidden(c)) << l.liste << " " << c;
            EXPECT_GT(liste->columnWidth(c), 0) << l.liste << " " << c;
        }
        // Compared with an empty list instead of tested for emptiness, so a failure prints the
        // cells that were cut.
        EXPECT_EQ(texte_pruefung::zerschnittene_zellen(fenster), QStringList()) << l.liste;
    }
}

} // namespace
