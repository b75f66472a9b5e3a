/*
 * Exercises the account form through the values it takes in and gives out: input comes from an
 * emptied form or from a stored account, is altered, and goes to uebernehme_item. That call checks
 * the texts, writes the account into the year and reports failure by an error code or a message.
 * The tests then read the year directly, and several load the account again to check the way back
 * to the form. The year lives in the global Felder_dim::haushalts_daten and is rebuilt before each
 * test. Helpers for period rows, takeover codes and account types are checked from tables.
 */
#include "core/accounts/kontoformular.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/kontodaten_texte.h"
#include "core/model/aktien.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/jahr_fixture.h"
#include "support/qstring_drucken.h"
#include "support/waehrungs_fixture.h"

#include <gtest/gtest.h>

namespace {
namespace KD = Konstanten_definitionen;
namespace KF = Kontoformular;
using KF::Uebernahme;

// Year 2024 with three household items and two accounts (EUR), today 15 March 2024.
struct Kontoformular_test : waehrungs_fixture::Test {
    // Non-owning view of the year held in Felder_dim. A repeated SetUp() replaces that year, so
    // references into the old one must be taken again.
    KAVELO_daten* d = nullptr;
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        drei_waehrungen();
        Felder_dim::haushalts_daten.front() = jahr_fixture::neues_jahr(3, 2, 2024);
        d = Felder_dim::haushalts_daten.front().get();
        // Days are counted in months of 30: 2 * 30 + 15 = 75 is 15 March.
        d->aktuelles_jul_datum = 75;
        d->b_typ_in(KD::k_konto, 1, 0, QStringLiteral("Kasse"));
        d->b_typ_in(KD::k_konto, 2, 0, QStringLiteral("Giro"));
        // Cleared last, so that a flag found set later comes from the call being tested and not
        // from this preparation.
        d->speicher_flag = false;
    }
    // Positions start at 1 for the accounts: 1 is Kasse, 2 is Giro, and an account created by a
    // test lands at 3.
    Konto_haushaltsdaten& konto(int p) { return *d->konton[static_cast<std::size_t>(p)]; }
    // A new current account named "Neu" with the given balance.
    static KF::Werte neues_girokonto(KF::Formular& f, const QString& stand)
    {
        KF::Werte w = f.loesche_formular();
        w.name = QStringLiteral("Neu");
        w.kontoart = 1;
        w.kontostand = stand;
        return w;
    }
    // Passed as the currency callback wherever no question is expected. Being called is itself the
    // failure; the returned false only satisfies the signature.
    static bool nie_gefragt() { ADD_FAILURE() << "currency question asked"; return false; }
};

TEST_F(Kontoformular_test, BetraegeUndErsterFehler)
{
    // One input row: balance, first rate and first limit as typed, then the expected error code
    // and the normalised texts in entries 4 and 18.
    struct Fall {
        const char* stand;
        const char* satz;
        const char* grenze;
        const char* fehler;
        const char* element4;
        const char* element18;
    };
    // The balance is normalised to two decimals and the rate to three, so "-12,5" becomes "-12.50"
    // and "3,25" becomes "3.250". A dot before a decimal comma is grouping, but "1.234.56" is
    // refused. Too many decimals are an error, not rounded: "3,1234" fails as a rate, "100,125" as
    // a limit. Checking stops at the first error, yet entries read before it stay filled: the bad
    // limit leaves "1.00" and "3.000" behind.
    const Fall faelle[] = {
        {"-12,5", "3,125", "", "", "-12.50", "3.125"},
        {"", "3,25", "", "", "", "3.250"},
        {"1.234,56", "", "", "", "1234.56", ""},
        {"1.234.56", "", "", "M002", "", ""},
        {"1", "3,1234", "", "M002", "1.00", ""},
        {"1", "3", "100,125", "M002", "1.00", "3.000"},
        {"12a", "", "", "M002", "", ""},
    };
    for (const Fall& f : faelle) {
        // A new form for each row, so that an entry filled by one row cannot make the next one
        // pass.
        KF::Formular form(*d);
        KF::Werte w = neues_girokonto(form, QString::fromUtf8(f.stand));
        w.zinssatz[0] = QString::fromUtf8(f.satz);
        w.zinsbetrag[0] = QString::fromUtf8(f.grenze);
        EXPECT_EQ(form.hole_neue_texte(w), QString::fromUtf8(f.fehler)) << f.stand << ' ' << f.satz;
        EXPECT_EQ(form.eingabe[4], QString::fromUtf8(f.element4)) << f.stand;
        EXPECT_EQ(form.eingabe[18], QString::fromUtf8(f.element18)) << f.satz;
    }

    // A bad balance and a bad date: the balance is reported, the date not read.
    KF::Formular form(*d);
    KF::Werte w = neues_girokonto(form, QStringLiteral("x"));
    w.uebernahme = Uebernahme::mit_zinsperiode;
    w.zinsdatum = QStringLiteral("31.02.2024");
    EXPECT_EQ(form.hole_neue_texte(w), QStringLiteral("M002"));
    EXPECT_EQ(form.eingabe[28], QString());
    // With the balance out of the way the same call gets as far as 31 February and reports the
    // date instead.
    w.kontostand.clear();
    EXPECT_EQ(form.hole_neue_texte(w), QStringLiteral("M001"));
    // At the year end the date field is not looked at.
    w.uebernahme = Uebernahme::jahresende;
    EXPECT_EQ(form.hole_neue_texte(w), QString());
    // The impossible date is still in the values; the year-end choice fills the entry itself with
    // 30 December, the last day of a year of twelve 30-day months.
    EXPECT_EQ(form.eingabe[28], QStringLiteral("20241230"));
}

TEST_F(Kontoformular_test, DatenWerdenGeprueftGespeichert)
{
    KF::Formular form(*d);
    KF::Werte w = neues_girokonto(form, QString());
    // Row 3 is stored as 12 periods a year. Taking over with the period turns it into code -1,
    // meaning one month, with the minus sign marking the tie to the period.
    w.zinsperiode = 3;
    w.uebernahme = Uebernahme::mit_zinsperiode;
    w.zinsdatum = QStringLiteral("15");  // the 15th of this month
    ASSERT_TRUE(form.uebernehme_item(w, nie_gefragt).ok());
    const zinsdaten& z = konto(3).zinsen.front();
    EXPECT_EQ(z.zins_uebernahme_datum, 20240315);
    EXPECT_EQ(z.zins_datum, 20240315);
    EXPECT_EQ(z.voriges_zinsdatum, 20240315);  // empty: today
    EXPECT_EQ(z.zins_uebernahme_periode, -1);
    EXPECT_EQ(z.zins_periode, 12);
}

// Covers the conversion between the pop-up rows, the stored period and the stored takeover code,
// in both directions.
TEST_F(Kontoformular_test, UebernahmeCodes)
{
    struct Fall {
        Uebernahme wahl;
        int zeile;
        const char* monate;
        const char* code;
    };
    // The result string carries either the code or an error number, so callers must tell "M004"
    // from a number. Year end gives "0" without a period row or with row 0, otherwise "12". With
    // the period, rows 1 to 3 give minus the months in a period: -12, -3, -1. Free months are
    // trimmed and must be whole numbers; 999 passes, while 0 and 1000 are refused.
    const Fall faelle[] = {
        {Uebernahme::jahresende, 0, "", "0"},      {Uebernahme::jahresende, -1, "", "0"},
        {Uebernahme::jahresende, 2, "", "12"},     {Uebernahme::jahresende, 4, "", "12"},
        {Uebernahme::mit_zinsperiode, 0, "", "0"}, {Uebernahme::mit_zinsperiode, 1, "", "-12"},
        {Uebernahme::mit_zinsperiode, 2, "", "-3"}, {Uebernahme::mit_zinsperiode, 3, "", "-1"},
        {Uebernahme::mit_zinsperiode, 4, "", "0"}, {Uebernahme::mit_zinsperiode, -1, "", ""},
        {Uebernahme::alle, 2, "6", "6"},           {Uebernahme::alle, 0, " 999 ", "999"},
        {Uebernahme::alle, 2, "", "M004"},         {Uebernahme::alle, 2, "0", "M004"},
        {Uebernahme::alle, 2, "1000", "M004"},     {Uebernahme::alle, 2, "-5", "M004"},
        {Uebernahme::alle, 2, "abc", "M004"},      {Uebernahme::alle, 2, "2,5", "M004"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(KF::uebernahme_code(f.wahl, f.zeile, QString::fromUtf8(f.monate)), QString::fromUtf8(f.code))
            << static_cast<int>(f.wahl) << ' ' << f.zeile << ' ' << f.monate;

    // Stored code and period row to what the page shows: a negative code that is not the
    // period's own (the first-run setup's posting periods) is its month count.
    struct Anzeige {
        int code, zeile;
        Uebernahme wahl;
        const char* monate;
    };
    // The way back is not a plain inverse. Code -1 belongs to row 3, so there it shows as the
    // period's own; with row 4 or row 1 it shows as a free count of "1". Row 0 accepts -1 as the
    // period's own although it would itself produce 0. Code 0 with row 4 shows as year end, even
    // though taking over with that period also yields 0.
    const Anzeige anzeigen[] = {
        {0, 4, Uebernahme::jahresende, ""},       {6, 2, Uebernahme::alle, "6"},
        {-3, 2, Uebernahme::mit_zinsperiode, ""}, {-1, 3, Uebernahme::mit_zinsperiode, ""},
        {-12, 1, Uebernahme::mit_zinsperiode, ""}, {-1, 0, Uebernahme::mit_zinsperiode, ""},
        {-1, 4, Uebernahme::alle, "1"},           {-3, 4, Uebernahme::alle, "3"},
        {-12, 4, Uebernahme::alle, "12"},         {-1, 1, Uebernahme::alle, "1"},
    };
    for (const Anzeige& a : anzeigen) {
        const KF::Uebernahme_anzeige u = KF::uebernahme_anzeige(a.code, a.zeile);
        EXPECT_EQ(u.wahl, a.wahl) << a.code << ' ' << a.zeile;
        EXPECT_EQ(u.alle_monate, QString::fromUtf8(a.monate)) << a.code << ' ' << a.zeile;
    }

    // A daily period falls back from "mit Zinsperiode" to "nur am Jahresende".
    EXPECT_FALSE(KF::mit_zinsperiode_erlaubt(4));
    // Only the choice that depends on the period is replaced. A free month count stays valid for a
    // daily period, and row 3 keeps its choice.
    EXPECT_EQ(KF::nach_periodenwechsel(Uebernahme::mit_zinsperiode, 4), Uebernahme::jahresende);
    EXPECT_EQ(KF::nach_periodenwechsel(Uebernahme::mit_zinsperiode, 3), Uebernahme::mit_zinsperiode);
    EXPECT_EQ(KF::nach_periodenwechsel(Uebernahme::alle, 4), Uebernahme::alle);

    // Rows 0 to 4 must survive the trip to the stored period and back. An unknown period such as 7
    // has no row and gives -1, which in turn maps to -1 and not to a usable period.
    for (int zeile = 0; zeile < 5; ++zeile)
        EXPECT_EQ(KF::zinsperiode_zeile(KF::zinsperiode_aus_zeile(zeile)), zeile);
    EXPECT_EQ(KF::zinsperiode_zeile(7), -1);
    EXPECT_EQ(KF::zinsperiode_aus_zeile(-1), -1);
}

TEST_F(Kontoformular_test, Kontoartregeln)
{
    // The two flag columns have three states, because a rule may set a flag, clear it or leave the
    // user's value alone.
    struct Fall {
        int zeile;
        int an;    // -1 unchanged
        int frei;  // -1 unchanged
        bool gesperrt;
        int seite;
    };
    // Rows 0 to 5 decide both flags: row 3 switches the first on but keeps it locked, row 4
    // switches it off and frees it. Rows 6 to 8 leave both untouched. Rows 0, 6 and 8 lock the
    // interest tab, and row 7, the investment account, turns to page 1. Without a selection (-1)
    // nothing changes and nothing is locked.
    const Fall faelle[] = {{0, 0, 0, true, 0},   {1, 0, 0, false, 0},  {2, 0, 0, false, 0},
                           {3, 1, 0, false, 0},  {4, 0, 1, false, 0},  {5, 0, 0, false, 0},
                           {6, -1, -1, true, 0}, {7, -1, -1, false, 1}, {8, -1, -1, true, 0},
                           {-1, -1, -1, false, 0}};
    for (const Fall& f : faelle) {
        const KF::Kontoart_regel r = KF::kontoart_regel(f.zeile);
        // An empty optional means unchanged and is folded to -1 so that it can be compared with
        // the table.
        EXPECT_EQ(r.gutzins_flag1_an.has_value() ? int(*r.gutzins_flag1_an) : -1, f.an) << f.zeile;
        EXPECT_EQ(r.gutzins_flag1_frei.has_value() ? int(*r.gutzins_flag1_frei) : -1, f.frei) << f.zeile;
        EXPECT_EQ(r.zinsreiter_gesperrt, f.gesperrt) << f.zeile;
        EXPECT_EQ(r.seite, f.seite) << f.zeile;
    }
    EXPECT_EQ(KF::kontoart_texte().size(), 9);
    EXPECT_EQ(KF::kontoart_texte().at(7), QStringLiteral("Investmentkonto"));
}

TEST_F(Kontoformular_test, NeuesKontoMitAnfangsbestand)
{
    // Late in the year the opening balance fills the days up to 360. With today at day 10 it runs
    // to day 72 only, and day 73 stays zero.
    for (const auto& [tag, bis] : {std::pair{300, 360}, std::pair{10, 72}}) {
        // Rebuilds the year for the second pass; otherwise the account from the first pass would
        // still be there and the new one would not be number 3.
        SetUp();
        d->aktuelles_jul_datum = tag;
        KF::Formular form(*d);
        KF::Werte w = neues_girokonto(form, QStringLiteral("100"));
        w.waehrung = QStringLiteral("USD");
        w.bank[5] = QStringLiteral("DE00 1234");
        ASSERT_TRUE(form.uebernehme_item(w, nie_gefragt).ok());
        ASSERT_EQ(d->typanz_konto, 3);
        const Konto_haushaltsdaten& k = konto(3);
        EXPECT_EQ(d->b_typ_out(KD::k_konto, 3, 0), QStringLiteral("Neu"));
        // The bank texts sit one field higher in the account than in the form, since field 0 holds
        // the name: bank[5] is read back from field 6.
        EXPECT_EQ(d->b_typ_out(KD::k_konto, 3, 6), QStringLiteral("DE00 1234"));
        EXPECT_EQ(k.kontohaus_art, 1);
        EXPECT_EQ(k.waehrung, QStringLiteral("USD"));  // as typed, not converted
        EXPECT_EQ(k.monats_summen[0], 100.0);
        EXPECT_EQ(k.zinsen.size(), 1u);
        const auto& tage = k.zinsen.front().zinssummen;
        EXPECT_EQ(tage[0], 100.0);
        EXPECT_EQ(tage[static_cast<std::size_t>(bis)], 100.0) << tag;
        // Day 360 is the last index, so looking one day further is only valid for the shorter run.
        if (bis < 360) {
            EXPECT_EQ(tage[static_cast<std::size_t>(bis + 1)], 0.0);
        }
        EXPECT_TRUE(d->speicher_flag);
        EXPECT_EQ(form.index_zeiger_alt, 0);  // the form is empty again
        EXPECT_TRUE(form.daten_geaendert);
    }
}

TEST_F(Kontoformular_test, LeererNameUndFehlerSpeichernNichts)
{
    KF::Formular form(*d);
    KF::Werte w = neues_girokonto(form, QStringLiteral("x"));
    // The texts are checked before an account is created, so a refused balance leaves no half-made
    // third account behind.
    EXPECT_EQ(form.uebernehme_item(w, nie_gefragt).fehler_nr, QStringLiteral("M002"));
    EXPECT_EQ(d->typanz_konto, 2);
    EXPECT_EQ(form.index_zeiger_alt, 0);

    // On an empty form a missing name means there is nothing to store. The call succeeds even
    // though the balance is still "x", so the name is looked at before the amounts.
    w.name.clear();
    EXPECT_TRUE(form.uebernehme_item(w, nie_gefragt).ok());
    EXPECT_EQ(d->typanz_konto, 2);

    // A loaded account whose name was erased is refused with a message.
    KF::Werte geladen = form.waehle(2);
    geladen.name.clear();
    // A second change beside the erased name: it must not reach the account either, which shows
    // that the refusal comes before any field is written.
    geladen.bank[0] = QStringLiteral("Inhaber");
    const KF::Ergebnis e = form.uebernehme_item(geladen, nie_gefragt);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.meldung, Kontodaten_texte::k_txt_kontoname_fehlt());
    EXPECT_EQ(d->b_typ_out(KD::k_konto, 2, 0), QStringLiteral("Giro"));
    EXPECT_EQ(d->b_typ_out(KD::k_konto, 2, 1), QString());
    // The account stays selected after the refusal, so a corrected name goes to the same account.
    EXPECT_EQ(form.index_zeiger_alt, 2);
}

// Guards the rule that only changed fields are written. What the form shows is lossy for some
// stored values, so writing everything back would damage an account when only its IBAN was edited.
TEST_F(Kontoformular_test, NurDieIbanGeaendertLaesstZinsfelderStehen)
{
    // As the first-run setup writes them: a daily period with a negative takeover code,
    // a rate of two decimals; and a period the pop-up has no row for.
    for (const int periode : {360, 7}) {
        SetUp();
        zinsdaten& z = konto(2).zinsen.front();
        konto(2).kontohaus_art = 4;
        z.zins_periode = periode;
        z.zins_uebernahme_periode = -3;
        z.zinssatz[0] = 3.75;
        z.zins_flag[0] = 1;
        z.zins_uebernahme_datum = 20241230;
        z.zins_datum = 20241230;
        z.voriges_zinsdatum = 20240101;
        // Has more decimals than the form's balance text, so a write-back would leave 12.35 or
        // 12.34 in place of 12.345.
        konto(2).monats_summen[0] = 12.345;
        // A copy, not a reference, since the comparison below needs the state from before storing.
        const zinsdaten vorher = z;

        KF::Formular form(*d);
        KF::Werte w = form.waehle(2);
        // Period 7 shows as no row at all. Storing that row would replace the 7 by -1.
        EXPECT_EQ(w.zinsperiode, periode == 360 ? 4 : -1);
        EXPECT_EQ(w.uebernahme, Uebernahme::alle);
        // The stored -3 shows as a free count of "3". Converted again it would become +3, so the
        // code may be written only if the user changed the choice or the count.
        EXPECT_EQ(w.alle_monate, QStringLiteral("3"));
        EXPECT_TRUE(w.gutzins[0]);
        w.bank[5] = QStringLiteral("DE89 3704");
        d->speicher_flag = false;
        ASSERT_TRUE(form.uebernehme_item(w, nie_gefragt).ok()) << periode;
        const zinsdaten& n = konto(2).zinsen.front();
        EXPECT_EQ(n.zins_periode, vorher.zins_periode);
        EXPECT_EQ(n.zins_uebernahme_periode, -3);
        EXPECT_EQ(n.zinssatz, vorher.zinssatz);
        EXPECT_EQ(n.zins_flag, vorher.zins_flag);
        EXPECT_EQ(n.zins_uebernahme_datum, 20241230);
        EXPECT_EQ(n.zins_datum, 20241230);
        EXPECT_EQ(n.voriges_zinsdatum, 20240101);
        EXPECT_EQ(konto(2).monats_summen[0], 12.345);
        EXPECT_EQ(d->b_typ_out(KD::k_konto, 2, 6), QStringLiteral("DE89 3704"));
    }
}

TEST_F(Kontoformular_test, GeaenderteZinsfelderWerdenGeschrieben)
{
    KF::Formular form(*d);
    KF::Werte w = form.waehle(2);
    // Row 2 is stored as 4 periods a year, and the free count "6" as the positive code 6.
    w.zinsperiode = 2;
    w.zinssatz[1] = QStringLiteral("1,5");
    w.uebernahme = Uebernahme::alle;
    w.alle_monate = QStringLiteral("6");
    ASSERT_TRUE(form.uebernehme_item(w, nie_gefragt).ok());
    const zinsdaten& z = konto(2).zinsen.front();
    EXPECT_EQ(z.zins_periode, 4);
    EXPECT_EQ(z.zinssatz[1], 1.5);
    EXPECT_EQ(z.zins_uebernahme_periode, 6);

    // Loading again proves that the stored numbers lead back to the same row, choice and month
    // text.
    w = form.waehle(2);
    EXPECT_EQ(w.zinsperiode, 2);
    EXPECT_EQ(w.uebernahme, Uebernahme::alle);
    EXPECT_EQ(w.alle_monate, QStringLiteral("6"));
    w.alle_monate = QStringLiteral("abc");
    EXPECT_EQ(form.uebernehme_item(w, nie_gefragt).fehler_nr, QStringLiteral("M004"));
    // The refused text leaves the earlier code in place.
    EXPECT_EQ(konto(2).zinsen.front().zins_uebernahme_periode, 6);
}

TEST_F(Kontoformular_test, UnterpostenMitLueckeTragenIhrenCode)
{
    // Household item at position 3 uses its entries 1 and 3, not 2.
    d->b_typ_in(KD::k_haus, 3, 0, QStringLiteral("Zinsen"));
    // Entry 0 is the item's own name. The blank entry 2 keeps its slot, so "03Spar" remains entry
    // 3 although it is only the second one filled.
    d->haushaltn[3]->namen = QStringList{QStringLiteral("Zinsen"), QStringLiteral("01Giro"), QStringLiteral("  "),
                                         QStringLiteral("03Spar"), QString(), QString(), QString()};
    KF::Formular form(*d);
    KF::Werte w = form.waehle(2);
    w.haushaltstyp = 2;  // row 2: position 3
    w.untertyp = 6;      // entry 3
    ASSERT_TRUE(form.uebernehme_item(w, nie_gefragt).ok());
    const zinsdaten& z = konto(2).zinsen.front();
    // The item is stored by its number, neither by the pop-up row nor by its position.
    EXPECT_EQ(z.haushaltstyp, d->index_zu_nr(KD::k_haus, 3));
    // If the code were counted over filled entries only, the gap would make it point at another
    // entry.
    EXPECT_EQ(z.untertyp, 6);

    w = form.waehle(2);
    EXPECT_EQ(w.haushaltstyp, 2);
    EXPECT_EQ(w.untertyp, 6);
    EXPECT_EQ(KF::haushaltstyp_texte(*d).at(2), QStringLiteral("-Zinsen"));
}

TEST_F(Kontoformular_test, Waehrungsfrage)
{
    konto(2).monats_summen[0] = 10.0;
    konto(2).zinsen.front().zinssummen.assign(361, 10.0);
    // The refusal runs first because it leaves the balance alone; the accepted conversion changes
    // it.
    for (const bool ja : {false, true}) {
        konto(2).waehrung = QStringLiteral("EUR");
        konto(2).monats_summen[0] = 10.0;
        KF::Formular form(*d);
        KF::Werte w = form.waehle(2);
        w.waehrung = QStringLiteral("USD");
        w.bank[0] = QStringLiteral("Inhaber");
        int gefragt = 0;
        // The callback counts its calls as well as answering, so a question asked twice would show
        // up.
        ASSERT_TRUE(form.uebernehme_item(w, [&] { ++gefragt; return ja; }).ok());
        EXPECT_EQ(gefragt, 1);
        EXPECT_EQ(konto(2).waehrung, ja ? QStringLiteral("USD") : QStringLiteral("EUR"));
        // The fixture's rate turns 10.00 EUR into 12.50 USD. After a refusal both currency and
        // amount stay as they were.
        EXPECT_EQ(konto(2).monats_summen[0], ja ? 12.5 : 10.0);
        // Refusing the conversion drops only the currency change; the other edits are still
        // stored.
        EXPECT_EQ(d->b_typ_out(KD::k_konto, 2, 1), QStringLiteral("Inhaber"));
        // The pending currency is cleared after either answer, so it cannot leak into the next
        // store.
        EXPECT_TRUE(form.neue_waehrung.isEmpty());
    }
    // No currency code behind the pop-up row: nothing asked.
    KF::Formular form(*d);
    KF::Werte w = form.waehle(2);
    w.waehrung.clear();
    ASSERT_TRUE(form.uebernehme_item(w, nie_gefragt).ok());
}

TEST_F(Kontoformular_test, InvestmentkontoUndNeueAktie)
{
    KF::Formular form(*d);
    KF::Werte w = form.loesche_formular();
    w.name = QStringLiteral("Fonds");
    w.kontoart = 7;
    w.ausgabe_aufschlag = QStringLiteral("5");
    // No existing share is chosen, so the typed share fields below are used to create one.
    w.aktie = -1;
    w.aktien_ein = {QStringLiteral("Welt"), QString(), QString(), QStringLiteral("12,50"), QString()};
    // The second share field is still empty, which gives its own error code.
    EXPECT_EQ(form.uebernehme_item(w, nie_gefragt).fehler_nr, QStringLiteral("M027"));
    // The surcharge is typed in percent and kept as a factor, 1 + 5 / 100 = 1.0500. It is already
    // converted when the share check fails, but neither account nor share has been created.
    EXPECT_EQ(form.eingabe[13], QStringLiteral("1.0500"));
    EXPECT_EQ(d->typanz_konto, 2);
    EXPECT_TRUE(Felder_dim::aktien_daten.empty());

    // A missing amount wins over the second share field, which is still empty; the same holds for
    // a missing surcharge below.
    w.aktien_ein[3].clear();
    EXPECT_EQ(form.uebernehme_item(w, nie_gefragt).fehler_nr, QStringLiteral("M002"));
    w.aktien_ein[3] = QStringLiteral("12,50");
    w.ausgabe_aufschlag.clear();
    EXPECT_EQ(form.uebernehme_item(w, nie_gefragt).fehler_nr, QStringLiteral("M002"));

    w.ausgabe_aufschlag = QStringLiteral("3,5");
    w.aktien_ein[1] = QStringLiteral("IE00B4L5Y983");
    ASSERT_TRUE(form.uebernehme_item(w, nie_gefragt).ok());
    EXPECT_TRUE(form.neues_aktien_flag);
    ASSERT_EQ(Felder_dim::aktien_daten.size(), 1u);
    const int nr = Felder_dim::aktien_daten.front()->aktien_nr;
    const Konto_haushaltsdaten& k = konto(3);
    EXPECT_EQ(k.aktien_nr, nr);
    EXPECT_DOUBLE_EQ(k.m_ausgabe_aufschlag, 1.035);
    ASSERT_EQ(k.aktien_daten.size(), 1u);
    ASSERT_EQ(d->aktien_depot_daten.size(), 1u);
    // The account and the year's depot list must hold the same entry, not two copies that could
    // drift apart.
    EXPECT_EQ(k.aktien_daten.front(), d->aktien_depot_daten.front());
    // The link goes by the account's number, which does not depend on its place in the list.
    EXPECT_EQ(k.aktien_daten.front()->gehoert_zu_depot, k.nr);
    EXPECT_EQ(k.aktien_daten.front()->aktien_nr, nr);
    EXPECT_EQ(k.aktien_daten.front()->datum_des_ersten_kaufs, 20240315);

    // Loaded again: the surcharge in percent, the fund chosen; storing unchanged adds nothing.
    KF::Werte g = form.waehle(3);
    // Loading turns to the page that kontoart_regel gives for account type 7.
    EXPECT_EQ(form.pagepanel_schalter, 1);
    EXPECT_EQ(g.ausgabe_aufschlag, QStringLiteral("3.50"));
    EXPECT_EQ(g.aktie, nr);
    ASSERT_TRUE(form.uebernehme_item(g, nie_gefragt).ok());
    // 1.035 is shown as "3.50" and must come back as the same factor. The depot list must not grow
    // either, because the share is already linked.
    EXPECT_DOUBLE_EQ(konto(3).m_ausgabe_aufschlag, 1.035);
    EXPECT_EQ(d->aktien_depot_daten.size(), 1u);
}

TEST_F(Kontoformular_test, NeuesDepotHatZweiZinsdatensaetze)
{
    KF::Formular form(*d);
    KF::Werte w = form.loesche_formular();
    w.name = QStringLiteral("Depot");
    w.kontoart = 8;
    ASSERT_TRUE(form.uebernehme_item(w, nie_gefragt).ok());
    ASSERT_EQ(konto(3).zinsen.size(), 2u);
    // Day 0 for the carried-over balance plus 360 days; the second record needs its full size from
    // the start because days are accessed by index.
    EXPECT_EQ(konto(3).zinsen[1].zinssummen.size(), 361u);
    EXPECT_EQ(konto(3).zinsen[1].positive_zinssummen.size(), 13u);

    // An existing account made a depot gets its second record; made an investment account it is refused.
    w = form.waehle(2);
    w.kontoart = 8;
    ASSERT_TRUE(form.uebernehme_item(w, nie_gefragt).ok());
    EXPECT_EQ(konto(2).kontohaus_art, 8);
    EXPECT_EQ(konto(2).zinsen.size(), 2u);
    // Unlike the change to a depot, this one is refused with a message, and the account keeps its
    // old type 0.
    w = form.waehle(1);
    w.kontoart = 7;
    EXPECT_EQ(form.uebernehme_item(w, nie_gefragt).meldung, Kontodaten_texte::k_txt_kein_investmentkonto_umwandeln());
    EXPECT_EQ(konto(1).kontohaus_art, 0);
}

TEST_F(Kontoformular_test, AnzeigepositionUndZiehen)
{
    KF::Formular form(*d);
    KF::Werte w = neues_girokonto(form, QString());
    // Inserting at position 1 pushes the others back: Neu, Kasse, Giro.
    w.anzeigeposition = QStringLiteral("1");
    ASSERT_TRUE(form.uebernehme_item(w, nie_gefragt).ok());
    EXPECT_EQ(d->b_typ_out(KD::k_konto, 1, 0), QStringLiteral("Neu"));
    EXPECT_EQ(d->b_typ_out(KD::k_konto, 3, 0), QStringLiteral("Giro"));

    // The form's account dragged: only its position follows.
    form.waehle(3);
    // An empty result tells the caller that no other account was loaded, so the values on screen
    // stay. The order is now Giro, Neu, Kasse.
    EXPECT_FALSE(form.verschiebe(3, 1).has_value());
    EXPECT_EQ(form.index_zeiger_alt, 1);
    EXPECT_EQ(d->b_typ_out(KD::k_konto, 1, 0), QStringLiteral("Giro"));
    // Another account dragged: it becomes the form's account.
    const auto neu = form.verschiebe(3, 9);
    ASSERT_TRUE(neu.has_value());
    EXPECT_EQ(neu->name, QStringLiteral("Kasse"));
    EXPECT_EQ(form.index_zeiger_alt, 3);
    EXPECT_EQ(neu->anzeigeposition, QStringLiteral("3"));
    // Storing it unchanged moves nothing.
    ASSERT_TRUE(form.uebernehme_item(*neu, nie_gefragt).ok());
    EXPECT_EQ(d->b_typ_out(KD::k_konto, 3, 0), QStringLiteral("Kasse"));
}

TEST_F(Kontoformular_test, LoeschenMitUndOhneVerwendung)
{
    auto auftrag = neue_buchung();
    // Usage is recorded by the account's number, so that is what the standing order must carry.
    auftrag->q_konto = konto(1).nr;
    auftrag->dauer_auftrags_flag = true;
    d->dauerauftraegen.push_back(auftrag);

    KF::Formular form(*d);
    form.waehle(2);
    form.konto_loeschen();
    EXPECT_EQ(d->typanz_konto, 1);
    // The list keeps its entry 0, so two entries mean that one account is left.
    EXPECT_EQ(d->konton.size(), 2u);  // removed
    EXPECT_EQ(form.index_zeiger_alt, 0);

    form.waehle(1);
    form.konto_loeschen();
    EXPECT_EQ(d->typanz_konto, 0);
    // typanz_konto counts only the accounts in use, so it drops to 0 while the entry remains for
    // the standing order. A negative display position marks it as deleted.
    ASSERT_EQ(d->konton.size(), 2u);  // kept as deleted: a standing order names it
    EXPECT_LT(konto(1).anzeige_position, 0);
}

} // namespace
