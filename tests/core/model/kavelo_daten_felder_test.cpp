// The four field accessors of items, sub-item rows and accounts.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "jahr_fixture.h"

namespace {

namespace KD = Konstanten_definitionen;

// The raw pointers lead into the year owned by d and are set again for each test. They hold only
// as long as d keeps its items, accounts and interest rows in place.
struct Felder : jahr_fixture::Test {
    std::unique_ptr<KAVELO_daten> d;
    Konto_haushaltsdaten* haus = nullptr;   // position 2
    Konto_haushaltsdaten* konto = nullptr;  // position 1
    zinsdaten* zins = nullptr;

    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        // German writes a decimal comma. With it as the default, the expected texts with a point
        // show that reading and writing fields does not follow the locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20090315"));
        d = jahr_fixture::neues_jahr(1, 1);
        haus = d->haushaltn[2].get();
        konto = d->konton[1].get();
        zins = &konto->zinsen[0];
        // Each day's balance equals its slot number, so a value read back tells directly which day
        // was used.
        for (int tag = 0; tag <= 360; ++tag)
            zins->zinssummen[static_cast<std::size_t>(tag)] = tag;
        // Slot 100 is today for the account balances: month ends after it are read at this day.
        d->aktuelles_jul_datum = 100;
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(Felder, TextformenDesTextlesers)
{
    // Each row prepares a field and names the text expected for it. All rows work on the same
    // year, so what one sets stays for those after it: position 1783 has to be read as "0" before
    // the row that sets einnahme_posten to 1. Among the edge cases, -0.001 rounds to "0.00"
    // without a minus sign.
    struct Fall {
        int typ, position;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // item and the account as arguments.
        void (*setzen)(Konto_haushaltsdaten& h, Konto_haushaltsdaten& k);
        const char* text;
    };
    const Fall faelle[] = {
        {KD::k_haus, 3, [](auto& h, auto&) { h.monats_summen[3] = 1234.5; }, "1234.50"},
        {KD::k_haus, 3, [](auto& h, auto&) { h.monats_summen[3] = -0.5; }, "-0.50"},
        {KD::k_haus, 3, [](auto& h, auto&) { h.monats_summen[3] = -0.001; }, "0.00"},
        {KD::k_haus, 0, [](auto&, auto&) {}, "0.00"},
        {KD::k_konto, 780, [](auto&, auto& k) { k.zinsen[0].zinssatz[0] = 4.25; }, "4.250"},
        {KD::k_haus, 10198, [](auto& h, auto&) { h.km_gesamt = 12345.6; }, "12345.600000"},
        {KD::k_haus, -6, [](auto& h, auto&) { h.nr = 17; }, "17"},
        {KD::k_haus, 1783, [](auto&, auto&) {}, "0"},
        {KD::k_haus, 1783, [](auto& h, auto&) { h.einnahme_posten = 1; }, "1"},
        {KD::k_konto, 730, [](auto&, auto& k) { k.zinsen[0].zins_datum = 20061231; }, "31.12.2006"},
        {KD::k_konto, 730, [](auto&, auto& k) { k.zinsen[0].zins_datum = 19800000; }, ""},
        {KD::k_konto, 726, [](auto&, auto& k) { k.waehrung = QStringLiteral("CHF"); }, "CHF"},
        {KD::k_konto, 825, [](auto&, auto& k) { k.summe_aller_gutschriften = 3.456; }, "3.46"},
        {KD::k_konto, 770, [](auto&, auto&) {}, ""},
        {KD::k_konto, 772, [](auto&, auto&) {}, ""},
        {KD::k_konto, 10045, [](auto&, auto&) {}, ""},
        {KD::k_konto, 500, [](auto&, auto&) {}, ""},
        {KD::k_haus, 500, [](auto&, auto&) {}, ""},
        {KD::k_haus, -1, [](auto&, auto&) {}, ""},
        {2, 12, [](auto& h, auto&) { h.untertypsummen[0][12] = 7.0; }, "7.00"},
    };
    for (const Fall& f : faelle) {
        f.setzen(*haus, *konto);
        // Type 2 also goes to the item at position 2, but reads its first row of sub-item sums.
        const int nummer = f.typ == KD::k_konto ? 1 : 2;
        EXPECT_EQ(d->monat_out(f.typ, nummer, f.position, QString()), QString::fromUtf8(f.text))
            << f.typ << " " << f.position;
    }
    // Positions without a text, such as 500 or -1, count as empty fields and not as access errors,
    // so no message appears.
    EXPECT_EQ(texte(), "");
}

TEST_F(Felder, ZugriffsfehlerNennenPositionUndNummer)
{
    // At position 1783 the numbers -1 and 4 give an empty text in silence, unlike number 99 at
    // position 0 below, which is reported.
    EXPECT_EQ(d->monat_out(KD::k_haus, -1, 1783, QString()), QString());
    EXPECT_EQ(d->monat_out(KD::k_haus, 4, 1783, QString()), QString());
    EXPECT_EQ(texte(), "");

    EXPECT_EQ(d->monat_out(KD::k_haus, 99, 0, QString()), QString());
    EXPECT_EQ(d->monat_out(KD::k_ext_konto, 3, -6, QString()), QString());
    // The number reader falls back to 0.0 where the text reader gives an empty text. A caller can
    // tell this from a real zero only by the message.
    EXPECT_EQ(d->monat_out_bin(KD::k_haus, 99, 5, QString()), 0.0);
    EXPECT_EQ(d->monat_out_bin(KD::k_ext_konto, 4, 3, QString()), 0.0);
    EXPECT_EQ(d->monat_out_bin(10, 2, 0, QString()), 0.0);
    EXPECT_EQ(d->monat_out_bin(KD::k_haus, 2, 30, QString()), 0.0);  // beyond a new item's values
    // The message ends with the position and then the item number, so "0 99" is position 0 of item
    // 99.
    const QString lesen = QStringLiteral("Zugriff auf nicht vorhandenes Item in monat_out oder Überschreitung der Grenzen!! ");
    const QString bin = QStringLiteral("Zugriff auf nicht vorhandenes Item in monat_out_bin oder Überschreitung der Grenzen!! ");
    EXPECT_EQ(texte(), zeilen(QStringList{lesen + "0 99", lesen + "-6 3", bin + "5 99", bin + "3 4", bin + "0 2", bin + "30 2"}));
}

TEST_F(Felder, KontostandZumMonatsende)
{
    // Months count 30 days: January ends at slot 30, February at 30 + 28 = 58 and March at 90.
    // April would end at 120, which lies after today and so gives slot 100. Position 0 also gives
    // today's balance, and 10045 names slot 45 directly as 10000 + 45.
    const std::pair<int, double> faelle[] = {{0, 100}, {1, 30}, {2, 58}, {3, 90}, {4, 100}, {12, 100}, {10045, 45}};
    for (const auto& [position, tag] : faelle)
        EXPECT_EQ(d->monat_out_bin(KD::k_konto, 1, position, QString()), tag) << position;
    EXPECT_EQ(d->monat_out(KD::k_konto, 1, 3, QString()), QStringLiteral("90.00"));

    // With today at the year's end, December is no longer cut short and reaches slot 360.
    d->aktuelles_jul_datum = 360;
    EXPECT_EQ(d->monat_out_bin(KD::k_konto, 1, 12, QString()), 360.0);
}

// February's end follows the data set's own year, whatever today's year is.
TEST_F(Felder, FebruarNachDemJahrDerDaten)
{
    // The shared month table and the year of the data contradict each other on purpose. For 2008
    // the end is 30 + 29 = 59 although the table says 28; for 2009 it is 58 although the table
    // says 29.
    KD::k_monats_tage[2] = 28;
    d->gueltiges_jahr = 2008;
    EXPECT_EQ(d->monat_out_bin(KD::k_konto, 1, 2, QString()), 59.0);
    KD::k_monats_tage[2] = 29;
    d->gueltiges_jahr = 2009;
    EXPECT_EQ(d->monat_out_bin(KD::k_konto, 1, 2, QString()), 58.0);
}

TEST_F(Felder, KontostandSchreibenTrifftDieMonatswerte)
{
    // Reading and writing the same account position reach different fields: the writer fills
    // monats_summen, while the reader takes a day balance.
    d->monat_in_bin(KD::k_konto, 1, 5, QString(), 100.0);
    EXPECT_EQ(konto->monats_summen[5], 100.0);
    // The 100 comes from zinssummen[100], not from the value just written: the end of May, slot
    // 150, lies after today.
    EXPECT_EQ(d->monat_out_bin(KD::k_konto, 1, 5, QString()), 100.0);  // day 100 read back
    d->monat_in(KD::k_konto, 1, 12, QString(), QStringLiteral("7.5"));
    EXPECT_EQ(konto->monats_summen[12], 7.5);
}

TEST_F(Felder, ZinsbereicheUndEinzelfelder)
{
    // Pairs a position with the field it must reach. The rows take the first, second and last
    // entry of the two 13-value ranges, 13 to 25 and 26 to 38, where an offset wrong by one would
    // land in the neighbouring range.
    struct Fall {
        int position;
        double* feld;
    };
    const Fall faelle[] = {
        {13, &zins->negative_zinssummen[0]}, {14, &zins->negative_zinssummen[1]},
        {25, &zins->negative_zinssummen[12]}, {26, &zins->positive_zinssummen[0]},
        {27, &zins->positive_zinssummen[1]}, {38, &zins->positive_zinssummen[12]},
        {43, &zins->zinsstufen_summen[1]}, {44, &zins->zinsstufen_summen[2]},
        {45, &zins->vorjahres_kontostand}, {49, &zins->positive_gesamt_zinsen},
        {800, &zins->zinssatz[2]}, {10001, &zins->zinssummen[1]},
    };
    // The value grows with each row, so an earlier row's value cannot pass for the present one.
    // The quarter is exact in binary and would be lost if the field were handled as a whole
    // number.
    double wert = 1.25;
    for (const Fall& f : faelle) {
        d->monat_in_bin(KD::k_konto, 1, f.position, QString(), wert);
        // Checking the field itself as well as the reader catches a writer and a reader that agree
        // on the same wrong field.
        EXPECT_EQ(*f.feld, wert) << f.position;
        EXPECT_EQ(d->monat_out_bin(KD::k_konto, 1, f.position, QString()), wert) << f.position;
        wert += 1.0;
    }
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(Felder, GanzzahlenUndWaehrungsposition)
{
    // Whole-number fields cut the fraction off and do not round: 3.9 becomes 3, through the number
    // writer and the text writer alike.
    d->monat_in_bin(KD::k_konto, 1, KD::k_pos_kto_zinsperiode, QString(), 3.9);
    EXPECT_EQ(zins->zins_periode, 3);
    d->monat_in(KD::k_konto, 1, KD::k_pos_kto_uebernahmeperiode, QString(), QStringLiteral("3.9"));
    EXPECT_EQ(zins->zins_uebernahme_periode, 3);
    // The two fields have similar names; this position belongs to zins_uebernahme_periode and must
    // leave the other at 0.
    EXPECT_EQ(zins->uebernahme_periode, 0);
    d->monat_in_bin(KD::k_konto, 1, KD::k_pos_ktohaus_anz_pos, QString(), -1.0);
    EXPECT_EQ(konto->anzeige_position, -1);
    // A date of eight digits fits a double exactly, so it passes through the number writer without
    // loss.
    d->monat_in_bin(KD::k_konto, 1, KD::k_pos_kto_zinsdatum, QString(), 20090401.0);
    EXPECT_EQ(zins->zins_datum, 20090401);

    d->speicher_flag = false;
    // A currency has no number form: the writer reports this and keeps "EUR", yet it still marks
    // the year for saving.
    d->monat_in_bin(KD::k_konto, 1, KD::k_pos_kto_waehrung, QString(), 1.0);
    EXPECT_EQ(konto->waehrung, QStringLiteral("EUR"));
    EXPECT_TRUE(d->speicher_flag);
    EXPECT_EQ(d->monat_out_bin(KD::k_konto, 1, KD::k_pos_kto_waehrung, QString()), 0.0);
    EXPECT_EQ(texte(), zeilen(QStringList{QStringLiteral("keine währung in bin in möglich"), QStringLiteral("Währung nicht binär")}));

    // Only the text form can change the currency.
    d->monat_in(KD::k_konto, 1, KD::k_pos_kto_waehrung, QString(), QStringLiteral("USD"));
    EXPECT_EQ(konto->waehrung, QStringLiteral("USD"));
}

TEST_F(Felder, PositionenOhneFeldMarkierenDenSatz)
{
    // The interest date belongs to accounts, so for an item it is as much without a field as 50 or
    // -1. Both writers accept such a position silently and mark the year for saving, although no
    // value is stored.
    for (int position : {50, -1, KD::k_pos_kto_zinsdatum}) {
        d->speicher_flag = false;
        d->monat_in(KD::k_haus, 2, position, QString(), QStringLiteral("5"));
        EXPECT_TRUE(d->speicher_flag) << position;
        d->speicher_flag = false;
        d->monat_in_bin(KD::k_haus, 2, position, QString(), 5.0);
        EXPECT_TRUE(d->speicher_flag) << position;
    }
    // The writable day slots begin at 10001, so 10000 must not reach slot 0, which keeps its 0.0.
    d->monat_in(KD::k_konto, 1, 10000, QString(), QStringLiteral("5"));
    d->monat_in(KD::k_konto, 1, KD::k_pos_einnahmen, QString(), QStringLiteral("5"));
    d->monat_in(KD::k_konto, 1, KD::k_pos_kto_anzahl_zinsdatensaetze, QString(), QStringLiteral("5"));
    EXPECT_EQ(zins->zinssummen[0], 0.0);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(Felder, TextschreiberLiestZahlen)
{
    // The number at the start of the text counts and the rest is ignored, so "7x" gives 7. A text
    // without a number writes 0 and does not keep the old value: "abc" replaces the -3.25 of the
    // row before.
    const std::pair<const char*, double> faelle[] = {
        {"12.5", 12.5}, {"-3.25", -3.25}, {"abc", 0.0}, {"7x", 7.0}, {".5", 0.5}, {"", 0.0}};
    for (const auto& [text, wert] : faelle) {
        d->monat_in(KD::k_haus, 2, 3, QString(), QString::fromLatin1(text));
        EXPECT_EQ(haus->monats_summen[3], wert) << text;
    }
    // Giving a currency does not round the amount to cents.
    d->monat_in(KD::k_haus, 2, 3, QStringLiteral("eur"), QStringLiteral("12.345"));
    EXPECT_EQ(haus->monats_summen[3], 12.345);
    // Types 2 and 3 lead to the sub-item rows 0 and 1, that is, the type minus 2.
    d->monat_in(2, 2, 5, QString(), QStringLiteral("4"));
    EXPECT_EQ(haus->untertypsummen[0][5], 4.0);
    d->monat_in_bin(3, 2, 12, QString(), 6.0);
    EXPECT_EQ(haus->untertypsummen[1][12], 6.0);
}

TEST_F(Felder, GetippteDaten)
{
    // An empty return means the date was accepted. It may be typed as year, month, day without
    // separators or in the German form with points; both end up as the same eight-digit number.
    EXPECT_EQ(d->monat_in(KD::k_konto, 1, KD::k_pos_kto_zinsdatum, QString(), QStringLiteral("20090131")), QString());
    EXPECT_EQ(zins->zins_datum, 20090131);
    EXPECT_EQ(d->monat_in(KD::k_konto, 1, KD::k_pos_kto_zinsdatum, QString(), QStringLiteral("28.02.2009")), QString());
    EXPECT_EQ(zins->zins_datum, 20090228);
    // Interest dates may carry day 31 in any month.
    EXPECT_EQ(d->monat_in(KD::k_konto, 1, KD::k_pos_kto_zinsdatum, QString(), QStringLiteral("31.04.2009")), QString());
    EXPECT_EQ(zins->zins_datum, 20090431);

    // A rejected date leaves the field as it was.
    d->speicher_flag = false;
    // Day 32 is refused even for interest dates. The caller learns of it through the returned
    // code, not through a message or an exception.
    EXPECT_EQ(d->monat_in(KD::k_konto, 1, KD::k_pos_kto_zinsdatum, QString(), QStringLiteral("32.01.2009")),
              QStringLiteral("M001"));
    EXPECT_EQ(zins->zins_datum, 20090431);
    // The set-up date follows the calendar, so 31 April, accepted above as an interest date, is
    // refused here.
    EXPECT_EQ(d->monat_in(KD::k_konto, 1, KD::k_pos_kto_erstes_einrichtungs_datum, QString(),
                          QStringLiteral("31.04.2009")),
              QStringLiteral("M001"));
    // Neither refusal may mark the year for saving, since nothing was changed.
    EXPECT_FALSE(d->speicher_flag);
}

TEST_F(Felder, TextschreiberGibtFehlerWeiter)
{
    d->speicher_flag = false;
    // The text writer leaves a failed access to its caller: it throws, shows no message and does
    // not mark the year. Code that calls it has to catch Feldzugriffsfehler.
    EXPECT_THROW(d->monat_in(KD::k_ext_konto, 2, 0, QString(), QStringLiteral("1")), Feldzugriffsfehler);
    EXPECT_THROW(d->monat_in(KD::k_haus, 9, 0, QString(), QStringLiteral("1")), Feldzugriffsfehler);
    EXPECT_FALSE(d->speicher_flag);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(Felder, ZahlschreiberFaengtFehler)
{
    d->speicher_flag = false;
    // The last day slot is 10000 + 360, so 10361 is the first position past the end.
    d->monat_in_bin(KD::k_konto, 1, 10361, QString(), 1.0);
    d->monat_in_bin(KD::k_haus, 99, 0, QString(), 1.0);
    d->monat_in_bin(KD::k_ext_konto, 2, 0, QString(), 1.0);
    // Unlike a position without a field, a failed access leaves the mark for saving unset.
    EXPECT_FALSE(d->speicher_flag);
    const QString t = QStringLiteral("Zugriff auf nicht vorhandenes Item in monat_in_bin oder Überschreitung der Grenzen!! ");
    // One message for each failed call, in the order of the calls, so a failure does not keep the
    // next one from being reported.
    EXPECT_EQ(texte(), zeilen(QStringList{t + "10361 1", t + "0 99", t + "0 2"}));
}

TEST_F(Felder, EigeneWaehrungBleibtUngerundet)
{
    // Rounding to cents could not return 1.005, so the equality shows that the raw value comes
    // back.
    haus->monats_summen[0] = 1.005;
    EXPECT_EQ(d->monat_out_bin(KD::k_haus, 2, 0, QStringLiteral("EUR")), 1.005);
    EXPECT_EQ(d->monat_out_bin(KD::k_haus, 2, KD::k_pos_haus_km_stand_gesamt, QStringLiteral("USD")), 0.0);
    konto->summe_aller_lastschriften = 2.5;
    // Naming another currency converts nothing here: the 2.5 of an account kept in EUR is returned
    // as it stands.
    EXPECT_EQ(d->monat_out_bin(KD::k_konto, 1, 826, QStringLiteral("USD")), 2.5);
    // The currency is given in small letters here, and the amount is still stored with all its
    // decimals.
    d->monat_in_bin(KD::k_konto, 1, 0, QStringLiteral("eur"), 12.345);
    EXPECT_EQ(konto->monats_summen[0], 12.345);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

} // namespace
