// Constant tables filled at start: months, weekdays, margins, tax categories, euro rates.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/base/texte.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace K = Konstanten_definitionen;

namespace {

// The constant tables and the default locale are process-wide, so each test starts from a reset
// state and leaves one behind. The German locale is set because Definitionen() takes the date
// separator from the default locale: the same call gives "." here and "/" under a US locale.
class KonstantenDefinitionen : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        programmzustand::zuruecksetzen();
    }
    void TearDown() override {
        programmzustand::zuruecksetzen();
        QLocale::setDefault(QLocale::system());
    }
};

TEST_F(KonstantenDefinitionen, AbgeleiteteFeldnummern) {
    EXPECT_EQ(K::k_pos_ktohaus_anz_pos, -2);
    EXPECT_EQ(K::k_pos_ktohaus_interne_nummer, -6);
    EXPECT_EQ(K::k_pos_haus_erstes_einrichtungs_datum, 1784);
    // The interest rate fields lie one after another, each k_len_betrag wide. Two widths after the
    // first therefore lands on the third, and a changed width moves both sides together.
    EXPECT_EQ(K::k_pos_kto_zinssatz1 + 2 * K::k_len_betrag, K::k_pos_kto_zinssatz3);
}

TEST_F(KonstantenDefinitionen, MonateUndWochentageNachNummer) {
    K::Definitionen();
    // Slot 0 holds the text for the current month, so month numbers 1 to 12 index the list
    // directly and it has 13 entries.
    const QStringList monate = {"aktueller Monat", "Januar",    "Februar", QString::fromUtf8("März"),
                                "April",           "Mai",       "Juni",    "Juli",
                                "August",          "September", "Oktober", "November",
                                "Dezember"};
    EXPECT_EQ(K::monate, monate);
    // Slot 0 stays empty and the week starts on Sunday: 1 is Sunday, 7 is Saturday. Code that
    // counts from Monday has to convert its number first.
    const QStringList wochentage = {"",         "Sonntag",    "Montag",  "Dienstag",
                                    "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    EXPECT_EQ(K::wochentage, wochentage);

    const std::array<int, 13> tage = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 0; m <= 12; ++m) {
        // February is left out because its length depends on the year the date object was last set
        // to. DatumsobjektSetztFebruarUndFindetWochentage checks that slot with known dates.
        if (m != 2) {
            EXPECT_EQ(K::k_monats_tage[m], tage[m]) << m;
        }
    }
}

TEST_F(KonstantenDefinitionen, ZweitesDatumsobjektLerntDenTrenner) {
    K::Definitionen();
    ASSERT_NE(K::datumfunc, nullptr);
    EXPECT_EQ(K::datum_trenner, QStringLiteral("."));

    // The reset drops the first date object, and the new locale must be in place before
    // Definitionen() runs again. The separator then follows the US locale and does not keep the
    // German point.
    programmzustand::zuruecksetzen();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    K::Definitionen();
    EXPECT_EQ(K::datum_trenner, QStringLiteral("/"));
}

TEST_F(KonstantenDefinitionen, DatumsobjektSetztFebruarUndFindetWochentage) {
    K::Definitionen();
    struct Fall {
        const char* heute;
        int februar;
        const char* wochentag;
    };
    // The years cover the branches of the Gregorian leap rule: 2004 divides by 4 and has 29 days
    // in February, 2005 does not and has 28, 2000 divides by 400 and has 29, and 2100 divides by
    // 100 but not by 400 and has 28.
    const Fall faelle[] = {
        {"20040307", 29, "Sonntag"}, {"20040306", 29, "Samstag"}, {"20050307", 28, "Montag"},
        {"20000101", 29, "Samstag"}, {"21000101", 28, "Freitag"},
    };
    for (const auto& f : faelle) {
        // The date is passed as yyyymmdd. The month table is shared and keeps the value of the
        // previous case, so both calls have to run before February is read.
        K::datumfunc->init(QString::fromLatin1(f.heute));
        K::datumfunc->aktuelles_jahr();
        EXPECT_EQ(K::k_monats_tage[2], f.februar) << f.heute;
        EXPECT_EQ(K::k_monats_tage[0], 0);
        // Just the start of the text is compared, which leaves open what follows the weekday name.
        EXPECT_TRUE(K::datumfunc->aktueller_tag().startsWith(QString::fromLatin1(f.wochentag))) << f.heute;
    }
}

// Definitionen() copies the month names into the list. A translation must therefore be set before
// the call; changing it later reaches the getter but not the list, which still says "March".
TEST_F(KonstantenDefinitionen, NamenBleibenVomZeitpunktDerDefinition) {
    const QString schluessel = QStringLiteral("Konstanten_definitionen.k_txt_maerz");
    texte::setze_uebersetzung(schluessel, QStringLiteral("March"));
    K::Definitionen();
    EXPECT_EQ(K::monate[3], QStringLiteral("March"));
    texte::setze_uebersetzung(schluessel, QString());
    EXPECT_EQ(K::monate[3], QStringLiteral("March"));
}

TEST_F(KonstantenDefinitionen, DruckvorgabenNachDefinition) {
    K::Definitionen();
    // The order is left, right, top, bottom, the same as in the case table of
    // RaenderAusSeiteneinrichtung.
    EXPECT_EQ(K::raender_definitionen, (std::array<int, 4>{42, 14, 28, 28}));
    EXPECT_FALSE(K::macos_x_printflag);
    EXPECT_EQ(K::textgroesse, 8);
    EXPECT_EQ(K::text_font, QStringLiteral("Monaco"));
}

TEST_F(KonstantenDefinitionen, RaenderAusSeiteneinrichtung) {
    struct Fall {
        const char* text;
        double links, oben;
        std::array<int, 4> raender; // left, right, top, bottom
        bool xml;
    };
    // A text that opens with an XML declaration, in upper or lower case, takes its margins from
    // the two offsets. The sign is dropped, the value is rounded and used for both opposite sides:
    // -18 gives 18 left and right, 12.6 gives 13 top and bottom. Empty text, a list of numbers or
    // the bare words "xml version" bring the defaults 42, 14, 28, 28.
    const Fall faelle[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist/>", -18, -12, {18, 18, 12, 12}, true},
        {"<?XML VERSION=\"1.0\"?>", 18.4, 12.6, {18, 18, 13, 13}, true},
        {"", -18, -12, {42, 14, 28, 28}, false},
        {"1;2;3;4;5", -18, -12, {42, 14, 28, 28}, false},
        {"xml version", -18, -12, {42, 14, 28, 28}, false},
    };
    for (const auto& f : faelle) {
        // These values match no expected result, so a margin that the call failed to write would
        // show up.
        K::raender_definitionen = {1, 2, 3, 4};
        K::uebernehme_raender(QString::fromLatin1(f.text), f.links, f.oben);
        EXPECT_EQ(K::raender_definitionen, f.raender) << f.text;
        EXPECT_EQ(K::macos_x_printflag, f.xml) << f.text;
        // The named indexes are checked against the array order: the left margin is slot 0, the
        // lower margin slot 3.
        EXPECT_EQ(K::raender_definitionen[K::k_linker_rand], f.raender[0]);
        EXPECT_EQ(K::raender_definitionen[K::k_unterer_rand], f.raender[3]);
    }
}

TEST_F(KonstantenDefinitionen, SteuerkategorienOhneGrunddaten) {
    K::Definitionen();
    const auto& st = Felder_dim::steuer_texte;
    // The number before the semicolon is a single character, so the entries after 9 continue with
    // letters: slot 10 is "A;" and slot 15 is "F;". Slot 0 is empty, and a category without a text
    // keeps its key and semicolon.
    ASSERT_EQ(st.size(), 16);
    EXPECT_EQ(st[0], QString());
    EXPECT_EQ(st[1], QString::fromUtf8("1;Werbungskosten: Aufwendungen für Arbeitsmittel"));
    EXPECT_EQ(st[3], QString::fromUtf8("3;Werbungskosten: Beiträge zu Berufsverbänden"));
    EXPECT_EQ(st[8], QStringLiteral("8;Sonderausgaben: Haftpflichtversicherung"));
    EXPECT_EQ(st[9], QStringLiteral("9;"));
    EXPECT_EQ(st[10], QStringLiteral("A;"));
    EXPECT_EQ(st[15], QStringLiteral("F;"));
}

TEST_F(KonstantenDefinitionen, EhemaligeEuroWaehrungen) {
    K::Definitionen();
    // Currency name, rate and country code are three separate lists joined by index alone. An
    // entry added to or moved in one list needs the same change in the other two; index 1, for
    // example, is DM, 1.95583 and D.
    ASSERT_EQ(Felder_dim::euro_waehrung.size(), 15);
    ASSERT_EQ(K::z_umrechnungskurs.size(), 15u);
    ASSERT_EQ(K::laenderkennung.size(), 15);

    EXPECT_EQ(Felder_dim::euro_waehrung[1], QStringLiteral(" DM "));
    EXPECT_DOUBLE_EQ(K::z_umrechnungskurs[1], 1.95583);
    EXPECT_EQ(K::laenderkennung[1], QStringLiteral(" D "));

    // Belgian and Luxembourg franc share one rate.
    EXPECT_EQ(K::z_umrechnungskurs[0], 40.3399);
    EXPECT_EQ(K::z_umrechnungskurs[6], 40.3399);
    EXPECT_EQ(Felder_dim::euro_waehrung[8], QString::fromUtf8(" ÖS "));
    EXPECT_EQ(K::laenderkennung[5], QStringLiteral(" I  "));
    EXPECT_EQ(K::laenderkennung[12], QStringLiteral(" SLO "));
    EXPECT_EQ(Felder_dim::euro_waehrung[14], QStringLiteral(" Skk"));
    EXPECT_EQ(K::z_umrechnungskurs[14], 30.126);
    // The blanks around a name belong to the stored text, so a lookup by name has to trim it and
    // ignore case, as done here.
    EXPECT_EQ(Felder_dim::euro_waehrung[1].trimmed().compare(QStringLiteral("dm"), Qt::CaseInsensitive), 0);
}

TEST_F(KonstantenDefinitionen, StandardWaehrungsliste) {
    K::Definitionen();
    // Each entry has the form code;symbol;country. Exactly two semicolons per entry are required,
    // since one more or less would shift the parts when the entry is split.
    ASSERT_EQ(K::def_waehrungen.size(), 15);
    EXPECT_EQ(K::def_waehrungen[0], QString::fromUtf8("EUR;€;Europa"));
    EXPECT_EQ(K::def_waehrungen[3], QString::fromUtf8("GBP;£;Grobritannien"));
    EXPECT_EQ(K::def_waehrungen[5], QString::fromUtf8("DKK;DKr;Dänemark"));
    EXPECT_EQ(K::def_waehrungen[14], QStringLiteral("CNY;Yua;China"));
    for (const auto& w : K::def_waehrungen)
        EXPECT_EQ(w.count(QLatin1Char(';')), 2) << w.toStdString();
}

// A second call has to replace the contents and not append to them; otherwise indexes would still
// look right while the lists grew.
TEST_F(KonstantenDefinitionen, ZweiterLaufVerlaengertKeineTabelle) {
    K::Definitionen();
    K::Definitionen();
    EXPECT_EQ(K::fehler_text.size(), 33);
    EXPECT_EQ(K::def_waehrungen.size(), 15);
    EXPECT_EQ(Felder_dim::euro_waehrung.size(), 15);
    EXPECT_EQ(K::z_umrechnungskurs.size(), 15u);
    EXPECT_EQ(K::monate.size(), 13);
    // The sizes would not reveal a text appended to an existing entry, so the word is also counted
    // inside one entry.
    EXPECT_EQ(Felder_dim::steuer_texte[1].count(QStringLiteral("Werbungskosten")), 1);
}

TEST_F(KonstantenDefinitionen, ZuruecksetzenGibtDenStartzustand) {
    K::Definitionen();
    // These two values are set by hand to show that the reset also clears state the test changed
    // outside Definitionen().
    K::grunddatei_name = QStringLiteral("/tmp/x");
    K::euro_flag = true;
    programmzustand::zuruecksetzen();

    // The reset does not empty all lists alike. Months and weekdays keep their 13 and 8 slots with
    // the month texts blank, fehler_text shrinks from 33 entries to 1, and the currency lists
    // become empty.
    EXPECT_EQ(K::monate.size(), 13);
    EXPECT_TRUE(K::monate[0].isEmpty());
    EXPECT_EQ(K::wochentage.size(), 8);
    EXPECT_EQ(K::fehler_text.size(), 1);
    EXPECT_EQ(K::import_beschreibung.size(), 1);
    EXPECT_EQ(K::import_texte.size(), 33);
    EXPECT_TRUE(K::def_waehrungen.isEmpty());
    EXPECT_TRUE(K::z_umrechnungskurs.empty());
    EXPECT_TRUE(K::laenderkennung.isEmpty());
    EXPECT_EQ(K::k_monats_tage[1], 0);
    EXPECT_EQ(K::raender_definitionen, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(K::datumfunc, nullptr);
    EXPECT_TRUE(K::grunddatei_name.isEmpty());
    EXPECT_FALSE(K::euro_flag);
}

} // namespace
