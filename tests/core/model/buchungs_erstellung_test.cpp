// The booking builder: error lists, normalised fields, the share step, record copies and car data.
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_auto.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "jahr_fixture.h"

#include <cmath>
#include "support/steuerzeichen.h"

namespace {

using F = zerlegter_datensatz;
// Closes each part of a packed text, while T separates the outer sections of a share entry. The
// two levels must stay distinct, because count, price and currency travel together inside one T
// section.
const QChar B(7);
using steuerzeichen::T;

// Puts the separator after every part, the last one included, so an empty final part still shows
// up: {"5", ""} gives 5, separator, separator. Expected texts built here therefore also check the
// closing separator.
QString teile(std::initializer_list<const char*> t, QChar trenner = B)
{
    QString s;
    for (const char* x : t)
        s += QString::fromUtf8(x) + trenner;
    return s;
}

// Keeps the typed fields in z and the built booking in b for the whole test. Nothing is reset
// between two builds, so a second baue() sees the fields as the first one left them, and values in
// b can come from an earlier build.
struct Builder : jahr_fixture::Test {
    zerlegter_datensatz z;
    index_datum b;
    QString datum; // typed date; field 1 is rewritten as eight digits by every build
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        // The default locale holds for the whole process, so it is set before each test instead of
        // relying on what the machine or an earlier test left behind.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Felder_dim::datumf = std::make_unique<Datum>();
        // This is the day a build falls back on when no date was typed: with datum empty, the
        // booking date comes out as 20090315.
        Felder_dim::datumf->init(QStringLiteral("20090315"));
    }
    // Returns the first entry of the error list, or an empty string on success. With ohne set to
    // true the target check is skipped, so M006 no longer appears.
    QString baue(bool ohne = false)
    {
        // Restores the typed date before each build; otherwise a second build would read the
        // normalised output of the first instead of the test's input.
        z.setze(F::f_datum, datum);
        return daten_wandlung::erstelle_neues_indexdatum(z, b, ohne);
    }
    std::string fehler() const { return zeilen(z.e_fehler); }
};

// Fixes the order of the checks as well as the codes: the target is reported before the amount,
// and the return value is just the first line of the list.
TEST_F(Builder, LeererSatzMeldetZielUndBetrag)
{
    EXPECT_EQ(baue().toStdString(), "M006");
    EXPECT_EQ(fehler(), "M006\nM002");
    EXPECT_EQ(baue(true).toStdString(), "M002");
    EXPECT_EQ(fehler(), "M002"); // a second call starts from an empty list
}

TEST_F(Builder, QuelleUndBetragGenuegenMitAusgeschalteterPruefung)
{
    z.setze(F::f_quellkonto, QStringLiteral("3"));
    z.setze(F::f_betrag, QStringLiteral("10"));
    // User 0 is not kept: the finished booking carries user 1.
    z.setze(F::f_nutzer, QStringLiteral("0"));
    EXPECT_EQ(baue(true), QString());
    EXPECT_EQ(b.datum, 20090315);
    EXPECT_EQ(z.feld(F::f_datum), QStringLiteral("20090315"));
    EXPECT_EQ(b.betraege[0], 10.0);
    EXPECT_EQ(z.feld(F::f_betrag), QStringLiteral("10.00"));
    EXPECT_EQ(b.datensatz_nummer, 0);
    EXPECT_EQ(b.nutzer, 1);
    EXPECT_EQ(b.q_konto, 3);
    EXPECT_EQ(b.z_konto, 0);
    EXPECT_EQ(b.vorzeichen, 0);
    EXPECT_FALSE(b.dauer_auftrags_flag);
    EXPECT_EQ(z.feld(F::f_betrag2), QStringLiteral("0"));
    EXPECT_EQ(z.feld(F::f_anzahl), QString()); // empty share fields stay empty
}

// Source and target 3 are the same account, which gives M005. With target 0 the interest flag
// alone makes the record acceptable, although the target check is switched on.
TEST_F(Builder, KontenPruefung)
{
    z.setze(F::f_betrag, QStringLiteral("1"));
    z.setze(F::f_quellkonto, QStringLiteral("3"));
    z.setze(F::f_zielkonto, QStringLiteral("3"));
    EXPECT_EQ(baue().toStdString(), "M005");
    z.setze(F::f_zielkonto, QStringLiteral("0"));
    z.setze(F::f_zinsbuchung, QStringLiteral("1"));
    EXPECT_EQ(baue(), QString()); // an interest booking needs neither item nor target
    EXPECT_EQ(b.zinsbuchungsflag, 1);
}

// Item 4 with sub-item 2 stands in for the accounts here; neither source nor target is set, and
// the record still passes the full check.
TEST_F(Builder, DauerauftragNimmtTag31UndLetzteAusfuehrung)
{
    z.setze(F::f_betrag, QStringLiteral("1"));
    z.setze(F::f_haushaltstyp, QStringLiteral("4"));
    z.setze(F::f_unter_typ, QStringLiteral("2"));
    // April has 30 days, so this date fails as a normal booking. As a standing order it is
    // accepted and stored unchanged as 20090431, which means b.datum need not be a real calendar
    // day when dauer_auftrags_flag is set.
    datum = QStringLiteral("31.04.2009");
    z.setze(F::f_wiederholung, QStringLiteral("-0014"));
    z.setze(F::f_dauerauftrag, QStringLiteral("0"));
    EXPECT_EQ(baue().toStdString(), "M001");

    z.setze(F::f_dauerauftrag, QStringLiteral("1"));
    EXPECT_EQ(baue(), QString());
    EXPECT_EQ(b.datum, 20090431);
    EXPECT_TRUE(b.dauer_auftrags_flag);
    EXPECT_EQ(b.datensatz_nummer, 0);
    EXPECT_EQ(b.dauerauftrags_wiederholung, -14);
    EXPECT_EQ(b.haushaltstyp, 4);
    EXPECT_EQ(b.unter_typ, 2);

    // For a standing order this field takes the last execution as a date and ends up in
    // datensatz_nummer as 20090630. Day 31 gets no special treatment here: 31.06.2009 is refused
    // with M001, unlike the 31 April in the date field.
    z.setze(F::f_buchungsnr, QStringLiteral("30.06.2009"));
    EXPECT_EQ(baue(), QString());
    EXPECT_EQ(b.datensatz_nummer, 20090630);
    z.setze(F::f_buchungsnr, QStringLiteral("31.06.2009"));
    EXPECT_EQ(baue().toStdString(), "M001");
}

TEST_F(Builder, BetragsFelder)
{
    struct Fall {
        int feld;
        const char* eingabe;
        const char* ergebnis; // normalised field, or the error
    };
    // A comma is the decimal sign and a dot before it groups thousands, so 1.234,56 becomes
    // 1234.56; a lone dot, as in 7.1, is read as the decimal sign. 1,234 is refused rather than
    // rounded or taken as 1234. Amounts come out with two decimals, the count with four.
    const Fall faelle[] = {
        {F::f_betrag, "12,5", "12.50"},   {F::f_betrag, "-3", "-3.00"},    {F::f_betrag, "1.234,56", "1234.56"},
        {F::f_betrag, "1.234.56", "M002"},
        {F::f_betrag, "1,234", "M002"},   {F::f_betrag, "1-2", "M002"},    {F::f_betrag2, "7.1", "7.10"},
        {F::f_betrag4, "x", "M002"},      {F::f_anzahl, "1,5", "1.5000"},  {F::f_kurs, "1.23456", "M002"},
    };
    for (const Fall& f : faelle) {
        // Each row starts from a fresh record, so a bad field from the row before cannot cause the
        // next error. Only z is replaced; b is carried through all rows.
        z = zerlegter_datensatz();
        z.setze(F::f_quellkonto, QStringLiteral("1"));
        z.setze(F::f_betrag, QStringLiteral("1"));
        z.setze(F::f_zielkonto, QStringLiteral("2"));
        // Set after the defaults so that rows testing f_betrag overwrite the amount 1 with their
        // own input.
        z.setze(f.feld, QString::fromUtf8(f.eingabe));
        const QString r = baue();
        // A leading M marks an expected error code; everything else is compared with the field as
        // the build rewrote it.
        if (QByteArray(f.ergebnis).startsWith('M'))
            EXPECT_EQ(r.toStdString(), f.ergebnis) << f.feld << " " << f.eingabe;
        else
            EXPECT_EQ(z.feld(f.feld).toStdString(), f.ergebnis) << f.feld << " " << f.eingabe;
    }
    // The last four rows leave f_betrag at 1, so the amount must be 1.0 even though the final
    // build ended with M002 for the price.
    EXPECT_EQ(b.betraege[0], 1.0);
}

TEST_F(Builder, AutodatenMitFehlerBleibenUnangetastet)
{
    z.setze(F::f_quellkonto, QStringLiteral("1"));
    z.setze(F::f_zielkonto, QStringLiteral("2"));
    z.setze(F::f_betrag, QStringLiteral("1"));
    // Marker values that a failed build must leave alone; without them an overwritten field could
    // not be told from an untouched one.
    b.e_auto_daten = QStringLiteral("alt");
    b.z_km = 5.0;
    // The distance part holds an error code instead of a number. The build answers with M031 and
    // changes neither the text nor the kilometres.
    z.setze(F::f_autodaten, teile({"M002", "0", "45.670", "0"}));
    EXPECT_EQ(baue().toStdString(), "M031");
    EXPECT_EQ(b.e_auto_daten, QStringLiteral("alt"));
    EXPECT_EQ(b.z_km, 5.0);

    // Unit 1 means miles and gallons, while the booking stores metric values: 100 x 1.60934 =
    // 160.934 km and 10 x 3.7854118 = 37.854118 litres.
    z.setze(F::f_autodaten, teile({"100.00", "1", "10.000", "1"}));
    EXPECT_EQ(baue(), QString());
    EXPECT_NEAR(b.z_km, 160.934, 1e-9);
    EXPECT_NEAR(b.z_liter, 37.854118, 1e-9);
}

// ---- share data ----

struct Aktien : Builder {
    // The accounts and currency are valid from the start, so an error in these tests comes from
    // the share step or from what the test itself changes. The base set-up has to run first, then
    // the share list is emptied.
    void SetUp() override
    {
        Builder::SetUp();
        aktienverwaltung::zuruecksetzen();
        z.setze(F::f_quellkonto, QStringLiteral("1"));
        z.setze(F::f_zielkonto, QStringLiteral("2"));
        z.setze(F::f_waehrung, QStringLiteral("EUR"));
    }
    // Writes the packed share entry with a default value of 10 x 45.50 = 455.00. Call it again
    // before each build, because a build leaves only the share number in f_aktien.
    void kauf(const char* betrag, const char* art, const char* anzahl = "10.0000", const char* kurs = "45.50")
    {
        z.setze(F::f_betrag, QString::fromUtf8(betrag));
        z.setze(F::f_kauf_verkauf, QString::fromUtf8(art));
        z.setze(F::f_aktien, QStringLiteral("12") + T + QString::fromUtf8(anzahl) + B + QString::fromUtf8(kurs) + B +
                                 QStringLiteral("EUR") + B + T + QStringLiteral("Name") + T + T + T + T);
    }
};

// Without a share entry the text already stored in f_aktien_text is handed on to the booking.
TEST_F(Aktien, KeinAktienfeldBehaeltGespeichertenText)
{
    z.setze(F::f_betrag, QStringLiteral("1"));
    z.setze(F::f_aktien_text, QStringLiteral("gespeichert"));
    EXPECT_EQ(baue(), QString());
    EXPECT_EQ(b.e_aktien_daten, QStringLiteral("gespeichert"));

    // An entry that is itself an error code is reported as that code and ends the share step
    // early, so the stored text survives.
    z.setze(F::f_aktien, QStringLiteral("M026"));
    EXPECT_EQ(baue().toStdString(), "M026");
    EXPECT_EQ(fehler(), "M026"); // no M022 for the empty kind
    EXPECT_EQ(b.e_aktien_daten, QStringLiteral("gespeichert"));
}

TEST_F(Aktien, ProduktPruefung)
{
    struct Fall {
        const char* betrag;
        const char* art;
        const char* fehler;
    };
    // Against 455.00 a purchase (0) must cost at least that much and a sale (1) may bring at most
    // that much; equality passes both ways. The amount -5 passes as a purchase although it is
    // below 455, so the comparison does not apply to it. An empty kind gives M022.
    const Fall faelle[] = {
        {"460.00", "0", ""},     {"450.00", "0", "M021"}, {"455.00", "0", ""},
        {"460.00", "1", "M021"}, {"450.00", "1", ""},     {"455.00", "1", ""},
        {"0", "1", ""},          {"-5", "0", ""},         {"460", "", "M022"},
    };
    for (const Fall& f : faelle) {
        kauf(f.betrag, f.art);
        EXPECT_EQ(baue().toStdString(), f.fehler) << f.betrag << " " << f.art;
    }
    kauf("460.00", "0");
    baue();
    // The text keeps count and price as they were entered, here 45.50, whereas the single field
    // f_kurs is normalised to 45.5000.
    EXPECT_EQ(b.e_aktien_daten, teile({"12", "10.0000", "45.50", "EUR", "0", ""}));
    EXPECT_EQ(z.feld(F::f_aktien), QStringLiteral("12"));
    EXPECT_EQ(z.feld(F::f_anzahl), QStringLiteral("10.0000"));
    EXPECT_EQ(z.feld(F::f_kurs), QStringLiteral("45.5000"));

    // Compared in cents: 100 x 1.10 is exactly 110.00.
    kauf("110.00", "0", "100.0000", "1.10");
    // In binary floating point 100 * 1.1 lands slightly above 110, so a plain comparison of
    // doubles would refuse this purchase.
    EXPECT_EQ(baue(), QString());
    kauf("110.00", "1", "100.0000", "1.10");
    EXPECT_EQ(baue(), QString());
    // Count 0: a purchase always passes, a sale with an amount always fails.
    kauf("10.00", "0", "0");
    EXPECT_EQ(baue(), QString());
    kauf("10.00", "1", "0");
    EXPECT_EQ(baue().toStdString(), "M021");
    // The M021 text is still written.
    EXPECT_EQ(b.e_aktien_daten, teile({"12", "0", "45.50", "EUR", "1", ""}));
    // Price 0 and no price on record for the share: nothing to compare against; the text keeps 0.
    kauf("1000.00", "1", "10.0000", "0");
    EXPECT_EQ(baue(), QString());
    EXPECT_EQ(b.e_aktien_daten, teile({"12", "10.0000", "0", "EUR", "1", ""}));
    // With a price on record that price is compared.
    const int index = aktienverwaltung::neue_aktie_einrichten(20090101, QStringLiteral("X"), QStringLiteral("DE0000000012"),
                                                              QString(), QString(), 45.5, QStringLiteral("EUR"));
    // Must hold before the index is used below; a negative value would become a huge array
    // position.
    ASSERT_GE(index, 0);
    const QString nr = QString::number(Felder_dim::aktien_daten[static_cast<std::size_t>(index)]->aktien_nr);
    kauf("460.00", "1", "10.0000", "0");
    // Replaces the entry that kauf just wrote for share 12, since the recorded price belongs to
    // the new number. The entered price 0 gives way to 45.5, so 460.00 exceeds 10 x 45.5 = 455.00
    // and the sale fails.
    z.setze(F::f_aktien, nr + T + QStringLiteral("10.0000") + B + QStringLiteral("0") + B + QStringLiteral("EUR") + B +
                             T + QStringLiteral("X") + T + T + T + T);
    EXPECT_EQ(baue().toStdString(), "M021");
    z.setze(F::f_betrag, QStringLiteral("455.00"));
    z.setze(F::f_aktien, nr + T + QStringLiteral("10.0000") + B + QStringLiteral("0") + B + QStringLiteral("EUR") + B +
                             T + QStringLiteral("X") + T + T + T + T);
    EXPECT_EQ(baue(), QString());
}

TEST_F(Aktien, KlartextFormAusEinzelfeldern)
{
    z.setze(F::f_betrag, QStringLiteral("455"));
    // A bare number without T selects the plain form: count, price and currency are taken from
    // their own fields, and the text then carries the normalised 45.5000.
    z.setze(F::f_aktien, QStringLiteral("5"));
    z.setze(F::f_anzahl, QStringLiteral("10"));
    z.setze(F::f_kurs, QStringLiteral("45.5"));
    z.setze(F::f_kurs_waehrung, QStringLiteral("EUR"));
    z.setze(F::f_kauf_verkauf, QStringLiteral("1"));
    EXPECT_EQ(baue(), QString());
    EXPECT_EQ(b.e_aktien_daten, teile({"5", "10.0000", "45.5000", "EUR", "1", ""}));
    // A separator inside the symbol would add a part to the stored text and shift its layout, so
    // it is turned into a blank.
    z.setze(F::f_symbol, QStringLiteral("A") + B + QStringLiteral("B"));
    EXPECT_EQ(baue(), QString());
    EXPECT_EQ(b.e_aktien_daten, teile({"5", "10.0000", "45.5000", "EUR", "1", "A B"}));
    z.setze(F::f_symbol, QString());

    // A TAB form with an empty amount part empties count, price and currency.
    z.setze(F::f_aktien, QStringLiteral("5") + T + T + T + T + T + T);
    baue();
    EXPECT_EQ(b.e_aktien_daten, teile({"5", "", "", "", "1", ""}));
}

TEST_F(Aktien, NeueAktieNurBeiFehlerfreierBuchung)
{
    // Number -1 asks for a new share, described by the sections that follow. Its value of 2 x
    // 10.00 matches the amount 20, so the product check passes.
    const QString neu = QStringLiteral("-1") + T + QStringLiteral("2.0000") + B + QStringLiteral("10.00") + B +
                        QStringLiteral("EUR") + B + T + QStringLiteral("Neue AG") + T + QStringLiteral("DE0001234567") +
                        T + QStringLiteral("123456") + T + QStringLiteral("NAG") + T;
    z.setze(F::f_betrag, QStringLiteral("20"));
    z.setze(F::f_kauf_verkauf, QStringLiteral("0"));
    // A wrong date rejects the booking: no share is created.
    datum = QStringLiteral("32.01.2009");
    z.setze(F::f_aktien, neu);
    EXPECT_EQ(baue().toStdString(), "M001");
    EXPECT_TRUE(Felder_dim::aktien_daten.empty());
    EXPECT_EQ(z.feld(F::f_aktien), QStringLiteral("-1"));

    datum.clear();
    z.setze(F::f_aktien, neu);
    EXPECT_EQ(baue(), QString());
    ASSERT_EQ(Felder_dim::aktien_daten.size(), 1u);
    const QString nr = QString::number(Felder_dim::aktien_daten[0]->aktien_nr);
    // The assigned number replaces -1 both in the field and in the stored text.
    EXPECT_EQ(z.feld(F::f_aktien), nr);
    EXPECT_EQ(b.e_aktien_daten, nr + B + QStringLiteral("2.0000") + B + QStringLiteral("10.00") + B +
                                    QStringLiteral("EUR") + B + QStringLiteral("0") + B + QStringLiteral("NAG") + B);
    // The same entry again finds that share.
    z.setze(F::f_aktien, neu);
    EXPECT_EQ(baue(), QString());
    EXPECT_EQ(Felder_dim::aktien_daten.size(), 1u);

    // M021 keeps the negative number; the plain form without a name reports M027.
    z.setze(F::f_betrag, QStringLiteral("19.99"));
    z.setze(F::f_aktien, neu);
    EXPECT_EQ(baue().toStdString(), "M021");
    EXPECT_TRUE(b.e_aktien_daten.startsWith(QStringLiteral("-1") + B));
    // The record must be renewed before SetUp, which writes accounts and currency into z and also
    // empties the share list again.
    z = zerlegter_datensatz();
    Aktien::SetUp();
    z.setze(F::f_betrag, QStringLiteral("20"));
    z.setze(F::f_kauf_verkauf, QStringLiteral("0"));
    z.setze(F::f_aktien, QStringLiteral("-1"));
    EXPECT_EQ(baue().toStdString(), "M027");
    EXPECT_TRUE(Felder_dim::aktien_daten.empty());
}

// ---- record copies ----

TEST(Buchungskopie, KopieTeiltNichtsUndLaesstEditFlag)
{
    index_datum q;
    q.betraege = {10, 20, 30, 40};
    q.waehrung = QStringList{"EUR", "USD", "", "CHF"};
    q.datensatz_nummer = 2009123400001;
    q.e_text = QStringLiteral("Text");
    q.e_auto_daten = QStringLiteral("auto");
    q.z_km = 12.5;
    q.z_liter = 3.25;
    q.edit_flag = true;
    // The caller owns the returned copy. The edit flag stays behind, although the source has it
    // set.
    auto k = daten_wandlung::index_datum_uebergeben(&q);
    ASSERT_TRUE(k);
    EXPECT_FALSE(k->edit_flag);
    // Changing the source afterwards shows that neither the amounts nor the currency list are
    // shared with the copy.
    q.betraege[1] = 99;
    q.waehrung[0] = QStringLiteral("XXX");
    EXPECT_EQ(k->betraege, (std::array<double, 4>{10, 20, 30, 40}));
    EXPECT_EQ(k->waehrung.at(0), QStringLiteral("EUR"));
    EXPECT_EQ(k->datensatz_nummer, 2009123400001);
    EXPECT_EQ(daten_wandlung::index_datum_uebergeben(nullptr), nullptr);

    index_datum ziel;
    // The flag is true here and false in k, so finding it still true proves that the transfer
    // leaves it out.
    ziel.edit_flag = true;
    index_datum* vorher = &ziel;
    daten_wandlung::uebergebe_daten_werte_index_datum(&ziel, k.get());
    EXPECT_EQ(vorher, &ziel);
    EXPECT_TRUE(ziel.edit_flag);
    EXPECT_EQ(ziel.e_text, QStringLiteral("Text"));
    EXPECT_EQ(ziel.e_auto_daten, QStringLiteral("auto"));
    EXPECT_EQ(ziel.z_km, 12.5);
    EXPECT_EQ(ziel.z_liter, 3.25);
    // A null pointer on either side makes the transfer do nothing.
    daten_wandlung::uebergebe_daten_werte_index_datum(&ziel, nullptr);
    daten_wandlung::uebergebe_daten_werte_index_datum(nullptr, k.get());
    EXPECT_EQ(ziel.e_text, QStringLiteral("Text"));
}

// ---- car data ----

TEST(Autodaten_anzeige, UmrechnungenUndAnzeige)
{
    using namespace daten_wandlung;
    EXPECT_NEAR(rechne_km_meilen_um(100, 1), 160.934, 1e-9);
    EXPECT_NEAR(rechne_km_meilen_um(160.934, 0), 100, 1e-9);
    EXPECT_NEAR(rechne_liter_gallonen_um(10, 1), 37.854118, 1e-9);
    // Divides 235.2579 by its argument: 235.2579 / 8 = 29.4072375. The same call therefore
    // converts in both directions, and 0 yields infinity, not an error.
    EXPECT_NEAR(rechne_mpg_ltrper100_um(8), 29.4072375, 1e-9);
    EXPECT_NEAR(rechne_mpg_ltrper100_um(rechne_mpg_ltrper100_um(8)), 8, 1e-9);
    EXPECT_TRUE(std::isinf(rechne_mpg_ltrper100_um(0)));

    // The parts are distance, its unit, volume and its unit, with 0 for km and litres and 1 for
    // miles and gallons.
    const QString km = teile({"12345.60", "0", "45.670", "0"});
    const QString mi = teile({"100.00", "1", "10.000", "1"});
    EXPECT_EQ(km_liter_aus_autodaten(km, 0), QStringLiteral(", 12345.6 Km, 45.67 Ltr."));
    EXPECT_EQ(km_liter_aus_autodaten(km, 1), QStringLiteral(", 7671.2 Mls., 12.065  Gls."));
    EXPECT_EQ(km_liter_aus_autodaten(km, 100), QStringLiteral("12345.6\t0\t45.670\t0"));
    EXPECT_EQ(km_liter_aus_autodaten(mi, 0), QStringLiteral(", 160.9 Km, 37.85 Ltr."));
    EXPECT_EQ(km_liter_aus_autodaten(mi, 1), QStringLiteral(", 100.0 Mls., 10.000  Gls."));
    // Mode 100 returns metric numbers but keeps the unit flags of the entry, so a flag of 1 here
    // does not mean that 160.9 is in miles.
    EXPECT_EQ(km_liter_aus_autodaten(mi, 100), QStringLiteral("160.9\t1\t37.854\t1"));
    EXPECT_EQ(km_liter_aus_autodaten(QString(), 0), QStringLiteral(", 0.0 Km, 0.00 Ltr."));
    EXPECT_EQ(km_aus_autodaten(teile({"5", "2", "1", "2"})), 5.0); // unit 2 counts as km
}

TEST(Autodaten_anzeige, ZeileDerAutoliste)
{
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    index_datum b;
    b.datum = 20090412;
    b.e_auto_daten = teile({"100.00", "1", "10.000", "1"});
    b.betraege = {15.5, 0, 20, 0};
    b.waehrung = QStringList{"EUR", "USD", "", ""};
    auto_daten z = daten_wandlung::erstelle_autodaten(b);
    EXPECT_EQ(z.datum, 20090412);
    // The row takes the rounded display value, 160.9 rather than 160.934; likewise 12345.67 below
    // becomes 12345.7.
    EXPECT_DOUBLE_EQ(z.tacho_stand, 160.9);
    EXPECT_DOUBLE_EQ(z.gesamt_verbrauch, 37.854);
    EXPECT_EQ(z.tacho_flag, 1);
    EXPECT_EQ(z.verbrauch_flag, 1);
    EXPECT_EQ(z.betrag, 15.5);
    EXPECT_EQ(z.waehrung, QStringLiteral("EUR"));
    EXPECT_EQ(z.gefahrene_strecke + z.durchschnitts_verbrauch + z.gesamtsumme, 0.0);

    b.waehrung = QStringList{"EUR", "USD", "EUR", ""};
    // Two amounts are in the home currency, and the result is 20, neither the first match 15.5 nor
    // the sum 35.5.
    EXPECT_EQ(daten_wandlung::erstelle_autodaten(b).betrag, 20.0);
    b.waehrung = QStringList{"USD", "USD", "CHF", ""};
    z = daten_wandlung::erstelle_autodaten(b);
    EXPECT_EQ(z.betrag, 0.0);
    // When no amount is in the home currency, the currency is two quotation marks, not an empty
    // string.
    EXPECT_EQ(z.waehrung, QStringLiteral("\"\""));
    b.e_auto_daten = teile({"12345.67", "0", "45.670", "0"});
    EXPECT_DOUBLE_EQ(daten_wandlung::erstelle_autodaten(b).tacho_stand, 12345.7);
    // This setting is global and would otherwise reach the tests that run later.
    Felder_dim::e_landes_waehrung.clear();
}

} // namespace
