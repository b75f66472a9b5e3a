// The entry form: field 13, the split record the form gives, the storing roads (standing
// order, change, new booking) and the choice rules.
#include "core/program/buchungs_formular.h"
#include "core/program/dauer_formular.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/aktien.h"
#include "core/model/jahr_fixture.h"

namespace {

namespace BF = Buchungs_formular;
namespace KD = Konstanten_definitionen;
using F = zerlegter_datensatz;

// Follows an entry form from its raw texts to the stored year. The first tests check the
// repetition field and the split record without a year. The fixture then builds the year 2009 with
// 10.04.2009 as today, and speichern either refuses the form with message keys or stores it as a
// new booking, a change or a standing order. The tests read the outcome from index_feld,
// eingabenn, dauerauftraegen and the account and item sums, which have to agree after each step.
// The later tests cover the choice rules, the defaults and Dauer_formular, which stores standing
// orders from the same form fields.
TEST(BuchungsformularWiederholung, NurGanzeZahlenVonEinsBisNeuntausendneunhundertneunundneunzig)
{
    struct Fall {
        const char* text;
        bool monate;
        bool gueltig;
        const char* feld;
    };
    // The sign tells the unit, plus for monate and minus otherwise, and four digits follow: " 14 "
    // without monate is trimmed and becomes "-0014". Empty and "0" are valid but leave the field
    // empty, which means no repetition. A letter, a sign, a decimal point or a fifth digit makes
    // the entry invalid.
    const Fall faelle[] = {
        {"3", false, true, "-0003"}, {"3", true, true, "+0003"},  {" 14 ", false, true, "-0014"},
        {"9999", true, true, "+9999"}, {"", true, true, ""},     {"0", true, true, ""},
        {"12345", true, false, ""},  {"3x", true, false, ""},    {"-3", true, false, ""},
        {"2.5", true, false, ""},    {"10000", false, false, ""},
    };
    for (const Fall& f : faelle) {
        const BF::Wiederholung w = BF::wiederholungs_feld(QString::fromUtf8(f.text), f.monate);
        EXPECT_EQ(w.gueltig, f.gueltig) << f.text;
        EXPECT_EQ(w.feld, QString::fromUtf8(f.feld)) << f.text;
    }
}

TEST(BuchungsformularFelder, SchreibtDieFelderDesFormulars)
{
    BF::Felder f;
    f.datum = QStringLiteral("5.3.09");
    f.haushaltstyp = 4;
    f.untertyp = 6;
    f.quellkonto = 2;
    // Four control characters stand in this text, and each turns into one blank. The closing \r\n
    // therefore leaves two blanks at the end: the text is not trimmed here.
    f.text = QStringLiteral("Tank\x07stelle\tM\u00fcnchen \u20ac\u0151\r\n");
    f.betrag = QStringLiteral("12,50");
    f.waehrung = QStringLiteral("EUR");
    f.gutschrift = true;
    f.steuer = QStringLiteral("3");
    // The literal is split because a hex escape takes in all hex digits that follow; "\x087" would
    // be a single character.
    f.beleg_nr = QStringLiteral("B\x08" "7");
    f.zusatzfenster_offen = true;
    f.zusatz[0] = {true, QStringLiteral("1.10"), QStringLiteral("USD")};
    // An unticked line is skipped and leaves no gap: GBP moves up into betrag3 and waehrung3, and
    // betrag4 stays empty.
    f.zusatz[1] = {false, QStringLiteral("9"), QStringLiteral("CHF")};
    f.zusatz[2] = {true, QStringLiteral("2.20"), QStringLiteral("GBP")};
    f.autodaten = QStringLiteral("100.00\x07" "0\x07" "40.000\x07" "0\x07");
    const zerlegter_datensatz s = BF::datensatz_fuellen(f);
    EXPECT_TRUE(s.e_fehler.isEmpty());
    // The date goes into the record as typed; filling the record does not bring it into the long
    // form.
    EXPECT_EQ(s.feld(F::f_datum), QStringLiteral("5.3.09"));
    EXPECT_EQ(s.feld(F::f_buchungsnr), QStringLiteral("0"));
    EXPECT_EQ(s.feld(F::f_haushaltstyp), QStringLiteral("4"));
    EXPECT_EQ(s.feld(F::f_unter_typ), QStringLiteral("6"));
    EXPECT_EQ(s.feld(F::f_quellkonto), QStringLiteral("2"));
    EXPECT_EQ(s.feld(F::f_zielkonto), QStringLiteral("0"));
    // Separators become blanks; the text stays Unicode.
    EXPECT_EQ(s.feld(F::f_text), QStringLiteral("Tank stelle M\u00fcnchen \u20ac\u0151  "));
    EXPECT_EQ(s.feld(F::f_beleg_nr), QStringLiteral("B 7"));
    // The sign field is the reverse of the credit box: ticked gives "0", unticked gives "1".
    EXPECT_EQ(s.feld(F::f_vorzeichen), QStringLiteral("0"));
    EXPECT_EQ(s.feld(F::f_zinsbuchung), QStringLiteral("0"));
    EXPECT_EQ(s.feld(F::f_dauerauftrag), QStringLiteral("0"));
    EXPECT_EQ(s.feld(F::f_wiederholung), QString());
    EXPECT_EQ(s.feld(F::f_steuer_index), QStringLiteral("3"));
    EXPECT_EQ(s.feld(F::f_betrag2), QStringLiteral("1.10"));
    EXPECT_EQ(s.feld(F::f_waehrung2), QStringLiteral("USD"));
    EXPECT_EQ(s.feld(F::f_betrag3), QStringLiteral("2.20"));
    EXPECT_EQ(s.feld(F::f_waehrung3), QStringLiteral("GBP"));
    EXPECT_EQ(s.feld(F::f_betrag4), QString());
    EXPECT_EQ(s.feld(F::f_kauf_verkauf), QString());
    EXPECT_EQ(s.feld(F::f_autodaten), f.autodaten);

    // Without an item, fields 3 and 4 stay empty; a repetition makes a standing order.
    f.haushaltstyp = 0;
    f.zielkonto = 3;
    // The currency lines above are still filled in, but a closed extra window keeps them out of
    // the record, so betrag2 is empty below.
    f.zusatzfenster_offen = false;
    f.wiederholung_alle = QStringLiteral("3");
    f.monate = false;
    // A standing order has no booking number to carry; the same field takes the date of its last
    // execution instead of the "0" of a booking.
    f.letztes_ausfuehrungsdatum = QStringLiteral("1.12.09");
    const zerlegter_datensatz d = BF::datensatz_fuellen(f);
    EXPECT_EQ(d.feld(F::f_haushaltstyp), QString());
    EXPECT_EQ(d.feld(F::f_unter_typ), QString());
    EXPECT_EQ(d.feld(F::f_zielkonto), QStringLiteral("3"));
    EXPECT_EQ(d.feld(F::f_betrag2), QString());
    EXPECT_EQ(d.feld(F::f_buchungsnr), QStringLiteral("1.12.09"));
    EXPECT_EQ(d.feld(F::f_dauerauftrag), QStringLiteral("1"));
    EXPECT_EQ(d.feld(F::f_wiederholung), QStringLiteral("-0003"));

    f.wiederholung_alle = QStringLiteral("12345");
    EXPECT_EQ(BF::datensatz_fuellen(f).e_fehler, QStringList{QStringLiteral("M004")});
}

TEST(BuchungsformularFelder, KaufOderVerkaufNachSeiteUndGutschrift)
{
    struct Fall {
        int flag;
        bool gutschrift;
        const char* code;
    };
    // Bit 1 marks the source side and bit 2 the target side. The source gives "0" with credit and
    // "1" without, the target the reverse. With both bits set the source decides: flag 3 without
    // credit gives "1" as flag 1 does.
    for (const Fall& c : {Fall{1, true, "0"}, Fall{1, false, "1"}, Fall{3, false, "1"}, Fall{2, true, "1"},
                          Fall{2, false, "0"}}) {
        BF::Felder f;
        f.zusatzfenster_offen = true;
        f.aktiendaten_flag = c.flag;
        f.gutschrift = c.gutschrift;
        // The share text is handed through unchanged, even when it has the form of a message key.
        f.aktien_daten = QStringLiteral("M027");
        const zerlegter_datensatz s = BF::datensatz_fuellen(f);
        EXPECT_EQ(s.feld(F::f_kauf_verkauf), QString::fromLatin1(c.code)) << c.flag << c.gutschrift;
        EXPECT_EQ(s.feld(F::f_aktien), QStringLiteral("M027"));
    }
}

// One year with two items and two accounts, set up anew for each test. The forms book on the
// second item and the first account, so giro_heute and monat read exactly the sums that a stored
// form moves.
struct Formularspeichern : jahr_fixture::Test {
    KAVELO_daten* d = nullptr;
    bool vorjahr = false;
    int haus = 0, giro = 0, bank = 0;
    void SetUp() override
    {
        // The base fixture has to run first; the settings below are made on top of what it
        // prepares.
        jahr_fixture::Test::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20090410"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2009");
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        Konstanten_definitionen::Definitionen();
        Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(2, 2));
        d = Felder_dim::haushalts_daten[0].get();
        d->aktuelles_datum = 20090410;
        // 10.04.2009 is day 31 + 28 + 31 + 10 = 100 of the year. The date, the day numbers and the
        // month must describe the same day, since the day sums are read at this index.
        d->aktuelles_jul_datum = 100;
        d->letztes_jul_datum = 100;
        d->aktueller_monat = 4;
        d->grunddaten[2] = QStringLiteral("2009");
        // The list can hold empty places, so each pointer is tested before use; the accounts used
        // here stand at positions 1 and 2.
        for (auto& k : d->konton)
            if (k)
                k->kontohaus_art = 1;
        haus = d->haushaltn[2]->nr;
        giro = d->konton[1]->nr;
        bank = d->konton[2]->nr;
    }
    // Gives the smallest form that is stored without Shift: an item and a source account, no
    // target and no credit. The amount is therefore taken off the account: "5" moves it by -5.0.
    BF::Felder form(const char* datum, const char* betrag) const
    {
        BF::Felder f;
        f.datum = QString::fromLatin1(datum);
        f.haushaltstyp = haus;
        f.quellkonto = giro;
        f.text = QStringLiteral("Einkauf");
        f.betrag = QString::fromLatin1(betrag);
        f.waehrung = QStringLiteral("EUR");
        return f;
    }
    double giro_heute() const { return d->konton[1]->zinsen[0].zinssummen[100]; }
    double monat(int m) const { return d->haushaltn[2]->monats_summen[static_cast<std::size_t>(m)]; }
};

TEST_F(Formularspeichern, NachDatumDauerauftragOderNeueBuchung)
{
    // One day after today is enough to make a standing order; the booking index and the account
    // stay untouched until it is due.
    BF::Ergebnis spaeter = BF::speichern(*d, form("11.04.2009", "5"), false, vorjahr, nullptr);
    EXPECT_EQ(spaeter.ablage, BF::Ablage::dauerauftrag);
    EXPECT_TRUE(spaeter.buchung->dauer_auftrags_flag);
    EXPECT_EQ(d->dauerauftraegen.size(), 1u);
    // The list of a year without bookings already has one row, so size 1 means that nothing was
    // added.
    EXPECT_EQ(d->eingabenn.size(), 1u);
    EXPECT_TRUE(d->index_feld.empty());
    EXPECT_DOUBLE_EQ(giro_heute(), 0.0);

    BF::Felder w = form("10.04.2009", "5");
    // The date is today, which alone would give a booking; the repetition turns the form into a
    // standing order.
    w.wiederholung_alle = QStringLiteral("1");
    EXPECT_EQ(BF::speichern(*d, w, false, vorjahr, nullptr).ablage, BF::Ablage::dauerauftrag);
    EXPECT_EQ(d->dauerauftraegen.size(), 2u);

    BF::Ergebnis heute = BF::speichern(*d, form("10.04.2009", "5"), false, vorjahr, nullptr);
    EXPECT_EQ(heute.ablage, BF::Ablage::neue_buchung);
    ASSERT_EQ(d->eingabenn.size(), 2u);
    // The list and the result share one record, and the new booking stands in front of the row
    // that was there before.
    EXPECT_EQ(d->eingabenn[0], heute.buchung);
    EXPECT_EQ(d->index_feld.size(), 1u);
    // Three forms of 5 were stored, but only the last one is a booking, so the account moves once.
    EXPECT_DOUBLE_EQ(giro_heute(), -5.0);
}

TEST_F(Formularspeichern, OhneZielNurMitShiftOderZinsbuchung)
{
    BF::Felder f = form("10.04.2009", "5");
    // Without an item and without a target the amount has nowhere to go, which gives "M006". The
    // third argument of speichern (Shift) lifts this check, and so does an interest booking.
    f.haushaltstyp = 0;
    BF::Ergebnis r = BF::speichern(*d, f, false, vorjahr, nullptr);
    EXPECT_EQ(r.ablage, BF::Ablage::keine);
    EXPECT_EQ(r.satz.e_fehler, QStringList{QStringLiteral("M006")});
    EXPECT_TRUE(d->index_feld.empty());
    EXPECT_EQ(BF::speichern(*d, f, true, vorjahr, nullptr).ablage, BF::Ablage::neue_buchung);
    f.zinsbuchung = true;
    EXPECT_EQ(BF::speichern(*d, f, false, vorjahr, nullptr).ablage, BF::Ablage::neue_buchung);
}

TEST_F(Formularspeichern, AlleFehlerZusammenUndNichtsGespeichert)
{
    BF::Felder f = form("31.02.2009", "1,2,3");
    f.wiederholung_alle = QStringLiteral("3x");
    BF::Ergebnis r = BF::speichern(*d, f, false, vorjahr, nullptr);
    EXPECT_EQ(r.ablage, BF::Ablage::keine);
    // The checks do not stop at the first error. The repetition is read while the record is
    // filled, so its "M004" stands before "M001" for the day that does not exist and "M002" for
    // the amount with two commas.
    EXPECT_EQ(r.satz.e_fehler, (QStringList{QStringLiteral("M004"), QStringLiteral("M001"), QStringLiteral("M002")}));
    EXPECT_TRUE(d->index_feld.empty());
    EXPECT_TRUE(d->dauerauftraegen.empty());
    EXPECT_EQ(d->eingabenn.size(), 1u);
}

// A booking, a standing order or a change whose currency is empty is refused with "Währung
// nicht gefunden !"; the year keeps what it held, and the changed booking its currency.
TEST_F(Formularspeichern, OhneWaehrungWirdNichtsGespeichert)
{
    const BF::Ergebnis alt = BF::speichern(*d, form("10.04.2009", "5"), false, vorjahr, nullptr);
    ASSERT_EQ(alt.ablage, BF::Ablage::neue_buchung);
    const buchungs_zeiger gespeichert = alt.buchung;
    // The two dates lead to a booking and to a standing order, and each is tried as a new form and
    // as a change, so the four cases cover all storing roads.
    for (const char* datum : {"10.04.2009", "11.04.2009"}) {
        for (const buchungs_zeiger& aenderung : {buchungs_zeiger(), gespeichert}) {
            SCOPED_TRACE(std::string(datum) + (aenderung ? " Änderung" : " neu"));
            BF::Felder f = form(datum, "7");
            // A blank counts as no currency, just as an empty text does.
            f.waehrung = QStringLiteral(" ");
            const BF::Ergebnis r = BF::speichern(*d, f, false, vorjahr, aenderung);
            EXPECT_EQ(r.ablage, BF::Ablage::keine);
            EXPECT_EQ(r.satz.e_fehler, QStringList{QStringLiteral("M023")});
            EXPECT_EQ(Konstanten_definitionen::fehler_meldung(r.satz.e_fehler.value(0)),
                      QStringLiteral("Währung nicht gefunden !"));
            EXPECT_EQ(d->index_feld.size(), 1u);
            EXPECT_TRUE(d->dauerauftraegen.empty());
            // Still the -5.0 of the first booking: a refused change must not have taken the old
            // amount out of the sums before the check failed.
            EXPECT_DOUBLE_EQ(giro_heute(), -5.0);
            EXPECT_EQ(gespeichert->waehrung[0], QStringLiteral("EUR"));
        }
    }
}

TEST_F(Formularspeichern, AenderungBehaeltNummerUndLoeschenStelltSummenWiederHer)
{
    BF::Ergebnis neu = BF::speichern(*d, form("05.03.2009", "10"), false, vorjahr, nullptr);
    ASSERT_EQ(neu.ablage, BF::Ablage::neue_buchung);
    const qint64 nummer = neu.buchung->datensatz_nummer;

    // Same date: the number stays and the list row holds the index's record.
    buchungs_zeiger alt = d->eingabenn[0];
    // The flag marks a booking that is open in a form. The stored change must come back without
    // it, or the booking would count as being edited from then on.
    alt->edit_flag = true;
    BF::Ergebnis erste = BF::speichern(*d, form("05.03.2009", "25"), false, vorjahr, alt);
    ASSERT_EQ(erste.ablage, BF::Ablage::aenderung);
    ASSERT_EQ(d->index_feld.size(), 1u);
    // One booking and the row that was there before: the change takes the place of the old row and
    // adds none.
    ASSERT_EQ(d->eingabenn.size(), 2u);
    EXPECT_EQ(d->eingabenn[0]->datensatz_nummer, nummer);
    EXPECT_EQ(d->eingabenn[0], d->index_feld[0]);
    EXPECT_FALSE(d->index_feld[0]->edit_flag);
    EXPECT_DOUBLE_EQ(d->index_feld[0]->betraege[0], 25.0);
    // The old amount is taken back before the new one is booked: 0 - 10 + 10 - 25 = -25, not -35.
    EXPECT_DOUBLE_EQ(giro_heute(), -25.0);
    EXPECT_DOUBLE_EQ(monat(3), -25.0);

    // A second change, to another day of the year: still one booking, found again.
    BF::Ergebnis zweite = BF::speichern(*d, form("06.04.2009", "7"), false, vorjahr, d->eingabenn[0]);
    // The booking to change is taken from the list again. This works only because the first change
    // left the index's own record there; a stale row would not be found.
    ASSERT_EQ(zweite.ablage, BF::Ablage::aenderung);
    ASSERT_EQ(d->index_feld.size(), 1u);
    ASSERT_EQ(d->eingabenn.size(), 2u);
    EXPECT_EQ(d->eingabenn[0], d->index_feld[0]);
    EXPECT_EQ(d->index_feld[0]->datum, 20090406);
    EXPECT_DOUBLE_EQ(giro_heute(), -7.0);
    // The amount leaves the month of the old date and goes to the month of the new one: March
    // returns to 0 and April gets -7.
    EXPECT_DOUBLE_EQ(monat(3), 0.0);
    EXPECT_DOUBLE_EQ(monat(4), -7.0);

    // Deleting it restores every sum.
    EXPECT_TRUE(BF::buchung_loeschen(*d, d->eingabenn[0]));
    EXPECT_TRUE(d->index_feld.empty());
    EXPECT_EQ(d->eingabenn.size(), 1u);
    EXPECT_DOUBLE_EQ(giro_heute(), 0.0);
    EXPECT_DOUBLE_EQ(monat(4), 0.0);
    EXPECT_DOUBLE_EQ(monat(0), 0.0);
}

TEST_F(Formularspeichern, AenderungInDieZukunftWirdDauerauftrag)
{
    BF::speichern(*d, form("05.03.2009", "10"), false, vorjahr, nullptr);
    BF::Ergebnis r = BF::speichern(*d, form("01.05.2009", "10"), false, vorjahr, d->eingabenn[0]);
    EXPECT_EQ(r.ablage, BF::Ablage::dauerauftrag);
    // The result tells the caller that the old booking has gone over to the standing orders, so it
    // is missing from both the index and the list afterwards.
    EXPECT_TRUE(r.alter_nach_dauerauftrag);
    EXPECT_TRUE(d->index_feld.empty());
    EXPECT_EQ(d->eingabenn.size(), 1u);
    EXPECT_EQ(d->dauerauftraegen.size(), 1u);
    // The 10 booked in March is taken back, and the new order books nothing before 01.05.2009.
    EXPECT_DOUBLE_EQ(giro_heute(), 0.0);
}

TEST_F(Formularspeichern, AenderungEinerNichtMehrGespeichertenBuchungSpeichertNichts)
{
    auto fremd = neue_buchung();
    fremd->datum = 20090305;
    // The date fits the year, but no record in the index has this number. The change is refused
    // with "M009" rather than stored as a new booking.
    fremd->datensatz_nummer = 123456789;
    BF::Ergebnis r = BF::speichern(*d, form("05.03.2009", "10"), false, vorjahr, fremd);
    EXPECT_EQ(r.ablage, BF::Ablage::keine);
    EXPECT_EQ(r.satz.e_fehler, QStringList{QStringLiteral("M009")});
    EXPECT_TRUE(d->index_feld.empty());
}

TEST_F(Formularspeichern, NeueAktieErstNachBestandenerJahrespruefung)
{
    // The share list is global, so it is emptied before the test to make the counts below hold,
    // and again at the end for the tests that follow.
    aktienverwaltung::zuruecksetzen();
    const QChar T(9), B(7);
    // 2007 lies before the previous year, so the year check refuses the form with "M016".
    BF::Felder f = form("05.03.2007", "20");
    f.haushaltstyp = 0;
    f.zielkonto = bank;
    f.zusatzfenster_offen = true;
    f.aktiendaten_flag = 2;
    // Tabs separate the fields and character 7 the values within the second one. The leading -1
    // goes with a share that is not in the list yet; storing this text adds one.
    f.aktien_daten = QStringLiteral("-1") + T + QStringLiteral("2.0000") + B + QStringLiteral("10.00") + B +
                     QStringLiteral("EUR") + B + T + QStringLiteral("Neue AG") + T + QStringLiteral("DE0001234567") +
                     T + QStringLiteral("123456") + T + QStringLiteral("NAG") + T;
    BF::Ergebnis r = BF::speichern(*d, f, false, vorjahr, nullptr);
    EXPECT_EQ(r.ablage, BF::Ablage::keine);
    EXPECT_EQ(r.satz.e_fehler, QStringList{QStringLiteral("M016")});
    // The share may be created only after the year check has passed. Otherwise a refused booking
    // would leave a share behind that nothing uses.
    EXPECT_TRUE(Felder_dim::aktien_daten.empty());

    f.datum = QStringLiteral("05.03.2009");
    r = BF::speichern(*d, f, false, vorjahr, nullptr);
    EXPECT_EQ(r.ablage, BF::Ablage::neue_buchung);
    EXPECT_EQ(Felder_dim::aktien_daten.size(), 1u);
    aktienverwaltung::zuruecksetzen();
}

TEST_F(Formularspeichern, ListeNachAenderungNachNummer)
{
    auto eintrag = [](qint64 n) {
        auto b = neue_buchung();
        b->datensatz_nummer = n;
        return b;
    };
    const auto a = eintrag(5), b = eintrag(7), c = eintrag(9);
    // The last row is empty, as in the list of a year, so the search by number has to pass over
    // null pointers.
    d->eingabenn = {a, b, c, nullptr};
    // A number that is not in the list changes nothing, although no new record is given.
    BF::geaenderte_daten_uebernehmen(*d, nullptr, 99);
    EXPECT_EQ(d->eingabenn.size(), 4u);
    // Without a new record the row with this number is removed; with one, as below, it is replaced
    // in its place and the order stays.
    BF::geaenderte_daten_uebernehmen(*d, nullptr, 7);
    EXPECT_EQ(d->eingabenn, (std::vector<buchungs_zeiger>{a, c, nullptr}));
    const auto neu = eintrag(9);
    BF::geaenderte_daten_uebernehmen(*d, neu, 9);
    EXPECT_EQ(d->eingabenn[1], neu);
}

TEST_F(Formularspeichern, UntertypenTragenIhrenCode)
{
    struct Fall {
        const char* eintrag;
        bool zeile;
        const char* name;
        int tag;
    };
    // An entry is a number in the first two characters and a name from the third on. "1Xyz" thus
    // gives tag 1 and the name "yz". A missing name, the number 0 or no leading digit gives no
    // row, and "12Xy" gives none either.
    for (const Fall& f : {Fall{"07Tanken", true, "Tanken", 7}, Fall{"12", false, "", 0}, Fall{"00X", false, "", 0},
                          Fall{"ABC", false, "", 0}, Fall{"12Xy", false, "", 0}, Fall{"1Xyz", true, "yz", 1}}) {
        const auto z = BF::untertyp_eintrag(QString::fromLatin1(f.eintrag), 2);
        ASSERT_EQ(z.has_value(), f.zeile) << f.eintrag;
        if (z) {
            EXPECT_EQ(z->name, QString::fromLatin1(f.name));
            EXPECT_EQ(z->tag, f.tag);
            // The code comes from the place of the entry, not from its tag: place 2 gives 2 + 3 =
            // 5.
            EXPECT_EQ(z->code, 5);
        }
    }
    // An empty middle entry leaves no gap in the rows, but the codes keep the entry numbers.
    QStringList& namen = d->haushaltn[2]->namen;
    // The list is filled up to seven entries first, so that places 1 to 3 can be assigned whatever
    // length the fixture gave it.
    while (namen.size() < 7)
        namen.append(QString());
    namen[1] = QStringLiteral("01Brot");
    namen[2] = QString();
    namen[3] = QStringLiteral("03Milch");
    const auto zeilen = BF::untertyp_zeilen(*d, 2);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0].code, 2);
    EXPECT_EQ(zeilen[1].code, 3);
    EXPECT_EQ(zeilen[2].name, QStringLiteral("Brot"));
    EXPECT_EQ(zeilen[2].code, 4);
    EXPECT_EQ(zeilen[3].name, QStringLiteral("Milch"));
    // Milch stands at place 3, so its code is 3 + 3 = 6, although the empty place 2 has no row and
    // Milch moves up to row 3.
    EXPECT_EQ(zeilen[3].code, 6);
    EXPECT_EQ(BF::untertyp_zeile_zu_code(zeilen, 6), 3);
    // Code 5 belongs to the empty entry; a code without a row falls back to the first row.
    EXPECT_EQ(BF::untertyp_zeile_zu_code(zeilen, 5), 0);

    BF::Felder f = form("05.03.2009", "10");
    f.untertyp = zeilen[3].code;
    BF::Ergebnis r = BF::speichern(*d, f, false, vorjahr, nullptr);
    ASSERT_EQ(r.ablage, BF::Ablage::neue_buchung);
    // The booking keeps the code 6, not the row or the tag, which are both 3 here.
    EXPECT_EQ(r.buchung->unter_typ, 6);
}

TEST(BuchungsformularAuswahl, GutschriftRegel)
{
    // With flag 0 the box follows the second argument, with flag 1 it is the reverse.
    EXPECT_TRUE(BF::gutschrift_nach_regel(0, true));
    EXPECT_FALSE(BF::gutschrift_nach_regel(0, false));
    EXPECT_FALSE(BF::gutschrift_nach_regel(1, true));
    EXPECT_TRUE(BF::gutschrift_nach_regel(1, false));
    // A click against the rule goes back; a flag other than 0 and 1 leaves the box free.
    EXPECT_FALSE(BF::gutschrift_von_hand(0, false, true));
    EXPECT_TRUE(BF::gutschrift_von_hand(1, false, false));
    EXPECT_TRUE(BF::gutschrift_von_hand(0, true, true));
    // Flag 2 has no rule, so the box keeps what the click gave it.
    EXPECT_TRUE(BF::gutschrift_von_hand(2, true, true));
    EXPECT_FALSE(BF::gutschrift_von_hand(2, false, false));
}

TEST(BuchungsformularAuswahl, KontoBitsJeSeite)
{
    // The second argument is the side's own bit, 1 for the source and 2 for the target, and comes
    // back where the account kind needs it. The bits of both sides can therefore be joined into
    // one flag, 1 + 2 = 3. Kind 8 sets only aktien, kind 7 sets both and kind 1 neither.
    EXPECT_EQ(BF::konto_bits(8, 2).aktien, 2);
    EXPECT_EQ(BF::konto_bits(8, 2).investment, 0);
    EXPECT_EQ(BF::konto_bits(7, 2).aktien, 2);
    EXPECT_EQ(BF::konto_bits(7, 2).investment, 2);
    EXPECT_EQ(BF::konto_bits(7, 1).investment, 1);
    EXPECT_EQ(BF::konto_bits(1, 1).aktien, 0);
}

TEST(BuchungsformularAuswahl, KraftstoffUndStreckeUmrechnen)
{
    EXPECT_EQ(BF::menge_umrechnen(QStringLiteral("10"), true), QStringLiteral("2.642"));
    // Converting there and back does not return the first value: 10 became 2.642 after rounding to
    // three places, and that is 10.001 again.
    EXPECT_EQ(BF::menge_umrechnen(QStringLiteral("2.642"), false), QStringLiteral("10.001"));
    EXPECT_EQ(BF::strecke_umrechnen(QStringLiteral("100"), true), QStringLiteral("62.14"));
    EXPECT_EQ(BF::strecke_umrechnen(QStringLiteral("62,14"), false), QStringLiteral("100.00"));
    // An error comes back in place of the number, so a caller has to look for the message key
    // before using the text.
    EXPECT_EQ(BF::menge_umrechnen(QString(), true), QStringLiteral("M002"));
    EXPECT_EQ(BF::strecke_umrechnen(QStringLiteral("1.2.3"), true), QStringLiteral("M002"));
}

TEST_F(Formularspeichern, VorgabeTexteNachNummern)
{
    const QChar t(8);
    // Character 8 separates the parts: text, source account, item, sub-item tag and target
    // account. Accounts and items are given by number, since rows can differ from year to year.
    const BF::Vorgabe v = BF::vorgabe_lesen(QStringLiteral("Miete") + t + QString::number(bank) + t +
                                            QString::number(haus) + t + QStringLiteral("3") + t +
                                            QString::number(giro));
    EXPECT_EQ(v.text, QStringLiteral("Miete"));
    const BF::Vorgabe_zeilen z = BF::vorgabe_zeilen(*d, v);
    EXPECT_EQ(z.quellkonto_zeile, 1);
    EXPECT_EQ(z.haushaltstyp_zeile, 1);
    EXPECT_EQ(z.untertyp_tag, 3);
    // Both accounts land in row 1 for different reasons. The source list starts with the first
    // account, so bank, the second, is row 1; the target list has a row for no account in front,
    // so giro, the first, is row 1.
    EXPECT_EQ(z.zielkonto_zeile, 1);
    // Accounts that no longer exist: the first source account, no target.
    const BF::Vorgabe_zeilen weg = BF::vorgabe_zeilen(*d, BF::vorgabe_lesen(QStringLiteral("X") + t + "999" + t + "-1" +
                                                                          t + "0" + t + "999"));
    EXPECT_EQ(weg.quellkonto_zeile, 0);
    EXPECT_EQ(weg.haushaltstyp_zeile, 0);
    EXPECT_EQ(weg.zielkonto_zeile, 0);
}

TEST_F(Formularspeichern, DauerauftragFeldliste)
{
    const struct {
        const char* alle;
        bool monate, gutschrift;
        // Unlike in the booking form, a form without a repetition keeps a full field here: empty
        // with monate gives "+0000" and "0" without it gives "-0000". The record is a standing
        // order in each case.
        const char* feld13;
        const char* feld10;
    } faelle[] = {{"3", true, false, "+0003", "1"},
                  {"10", false, false, "-0010", "1"},
                  {"", true, true, "+0000", "0"},
                  {"0", false, false, "-0000", "1"},
                  {"9999", true, false, "+9999", "1"}};
    for (const auto& f : faelle) {
        BF::Felder form_ = form("01.05.2009", "5");
        form_.wiederholung_alle = QString::fromLatin1(f.alle);
        form_.monate = f.monate;
        form_.gutschrift = f.gutschrift;
        form_.letztes_ausfuehrungsdatum = QStringLiteral("31.12.2009");
        const zerlegter_datensatz s = Dauer_formular::datensatz_fuellen(form_);
        EXPECT_TRUE(s.e_fehler.isEmpty()) << f.alle;
        EXPECT_EQ(s.feld(F::f_wiederholung), QString::fromLatin1(f.feld13)) << f.alle;
        EXPECT_EQ(s.feld(F::f_vorzeichen), QString::fromLatin1(f.feld10)) << f.alle;
        EXPECT_EQ(s.feld(F::f_dauerauftrag), QStringLiteral("1"));
        EXPECT_EQ(s.feld(F::f_buchungsnr), QStringLiteral("31.12.2009"));
    }
    for (const char* falsch : {"12345", "-3", "2,5"}) {
        BF::Felder form_ = form("01.05.2009", "5");
        form_.wiederholung_alle = QString::fromLatin1(falsch);
        // A text that is not a whole number of up to four digits is refused as in the booking
        // form, and speichern then returns no order.
        EXPECT_EQ(Dauer_formular::datensatz_fuellen(form_).e_fehler, QStringList{"M004"}) << falsch;
        bool vj = false;
        EXPECT_FALSE(Dauer_formular::speichern(*d, form_, false, vj, nullptr, -1).auftrag) << falsch;
    }
    EXPECT_TRUE(d->dauerauftraegen.empty());
}

// A standing order books on its source account when it is due: one without a source account
// of the year ("M012", as the booking engine refuses such a booking) is stored by no road, also
// with Shift, which skips only the item and target check; the source account alone with Shift
// is an order as a Shift booking is.
TEST_F(Formularspeichern, EinAuftragOhneQuellkontoWirdAufJedemWegAbgelehnt)
{
    // 0 is a form without a source account, 99 a number that the year does not have; both must end
    // in the same message.
    for (const int quelle : {0, 99}) {
        for (const bool shift : {false, true}) {
            SCOPED_TRACE(testing::Message() << "Quellkonto " << quelle << (shift ? ", Shift" : ""));
            BF::Felder spaeter = form("11.04.2009", "5");   // after today: kept as an order
            BF::Felder monatlich = form("10.04.2009", "5");
            monatlich.wiederholung_alle = QStringLiteral("1");
            for (BF::Felder* f : {&spaeter, &monatlich}) {
                f->quellkonto = quelle;
                // With Shift the item is removed as well, so the form would fail the item and
                // target check if Shift did not skip it. "M012" as the only error shows that the
                // source check still runs.
                if (shift) f->haushaltstyp = 0;
                const BF::Ergebnis r = BF::speichern(*d, *f, shift, vorjahr, nullptr);
                EXPECT_EQ(r.ablage, BF::Ablage::keine);
                EXPECT_EQ(r.satz.e_fehler, QStringList{QStringLiteral("M012")});
                const Dauer_formular::Ergebnis w = Dauer_formular::speichern(*d, *f, shift, vorjahr, nullptr, -1);
                EXPECT_FALSE(w.auftrag);
                EXPECT_EQ(w.satz.e_fehler, QStringList{QStringLiteral("M012")});
            }
        }
    }
    EXPECT_TRUE(d->dauerauftraegen.empty());

    BF::Felder nur_quelle = form("11.04.2009", "5");
    nur_quelle.haushaltstyp = 0;
    EXPECT_EQ(BF::speichern(*d, nur_quelle, true, vorjahr, nullptr).ablage, BF::Ablage::dauerauftrag);
    // The same form is stored once by each road, which gives the two orders counted below.
    EXPECT_TRUE(Dauer_formular::speichern(*d, nur_quelle, true, vorjahr, nullptr, -1).auftrag);
    EXPECT_EQ(d->dauerauftraegen.size(), 2u);
}

TEST_F(Formularspeichern, DauerauftragErsetztGenauDenGeladenen)
{
    const auto neu = [&](const char* datum) {
        BF::Felder f = form(datum, "5");
        f.wiederholung_alle = QStringLiteral("1");
        const Dauer_formular::Ergebnis r = Dauer_formular::speichern(*d, f, false, vorjahr, nullptr, -1);
        EXPECT_TRUE(r.satz.e_fehler.isEmpty()) << datum;
        return r.auftrag;
    };
    // The orders are kept by date, so b with 07.05. stands in row 1 between a and c.
    const auto a = neu("05.05.2009"), b = neu("07.05.2009"), c = neu("09.05.2009");
    ASSERT_TRUE(a && b && c);
    ASSERT_EQ(d->dauerauftraegen[1], b);
    // This is the row at the time of loading. The order added next has an earlier date and moves b
    // to row 2, so the remembered row then points to a.
    const int zeiger = 1;
    // The number is noted now, because the change below replaces b with a new record that gets a
    // number of its own.
    const int nr_b = b->record_nr;
    // another order comes in front of the loaded one meanwhile
    const auto x = neu("01.05.2009");
    ASSERT_EQ(d->dauerauftraegen[2], b);

    BF::Felder geaendert = form("08.05.2009", "7");
    geaendert.wiederholung_alle = QStringLiteral("2");
    // The loaded order is found by its record, not by the outdated row: going by row 1 would
    // replace a and leave b standing.
    const Dauer_formular::Ergebnis r = Dauer_formular::speichern(*d, geaendert, false, vorjahr, b.get(), zeiger);
    ASSERT_TRUE(r.auftrag);
    ASSERT_EQ(d->dauerauftraegen.size(), 4u);
    EXPECT_EQ(d->dauerauftraegen[0], x);
    EXPECT_EQ(d->dauerauftraegen[1], a);
    // 08.05. still lies between 05.05. and 09.05., so the changed order takes the row that b had.
    EXPECT_EQ(d->dauerauftraegen[2], r.auftrag);
    EXPECT_EQ(d->dauerauftraegen[3], c);
    EXPECT_NE(r.auftrag->record_nr, nr_b);
    EXPECT_EQ(r.auftrag->dauerauftrags_wiederholung, 2);

    // the loaded order is gone: change and delete are refused, nothing is added
    const Dauer_formular::Ergebnis weg = Dauer_formular::speichern(*d, geaendert, false, vorjahr, b.get(), zeiger);
    EXPECT_FALSE(weg.auftrag);
    // The refusal comes with a message, so that the user learns why nothing was stored.
    EXPECT_FALSE(weg.meldung.isEmpty());
    EXPECT_FALSE(Dauer_formular::loeschen(*d, b.get(), zeiger));
    EXPECT_EQ(d->dauerauftraegen.size(), 4u);

    // The flag is cleared first, so that it can only be the deletion that sets it again.
    d->speicher_flag = false;
    // Row 0 is outdated too, since x stands there now; a is still the order that goes, and the
    // changed order moves up from row 2 to row 1.
    EXPECT_TRUE(Dauer_formular::loeschen(*d, a.get(), 0));
    EXPECT_TRUE(d->speicher_flag);
    ASSERT_EQ(d->dauerauftraegen.size(), 3u);
    EXPECT_EQ(d->dauerauftraegen[1], r.auftrag);
}

} // namespace
