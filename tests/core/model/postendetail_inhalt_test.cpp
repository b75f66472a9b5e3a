// What the booking detail shows: display texts from the booking's own year, amount rows,
// check marks, the interest mark and the car-data line.
#include "buchungs_fixture.h"
#include "core/model/postendetail_inhalt.h"

namespace {

using namespace buchungs_fixture;
using Z = zerlegter_datensatz;
namespace PF = Postendetail_format;

struct Postendetail : buchungs_fixture::Test {
    // Fetches the sign from the same function as the program, so the expected texts hold whatever
    // sign a currency has.
    static QString sym(const char* code) { return waehrungsverwaltung::e_waehrung(QString::fromLatin1(code)); }
};

TEST_F(Postendetail, AHouseholdBookingInItsOwnYear)
{
    // The arguments are date, source account, target account, item and amount. A 0 for the target
    // shows as k.A., and the expense of 500 gets a minus sign.
    auto b = buchung(20240305, giro, 0, miete, 500);
    b->e_text = QStringLiteral("März");
    // 1 marks the source side only, so the target side must stay unchecked.
    b->kontroll_flag = 1;
    const Postendetail_inhalt i = PF::inhalt_der_buchung(b.get());
    EXPECT_EQ(i.datum, "05.03.2024");
    EXPECT_EQ(i.haushaltstyp, "Miete");
    EXPECT_EQ(i.quellkonto, "Giro");
    EXPECT_EQ(i.zielkonto, "k.A.");
    EXPECT_EQ(i.text, "März");
    EXPECT_EQ(i.betraege, QStringList({"-500,00 " + sym("EUR")}));
    EXPECT_FALSE(i.zinsbuchung);
    EXPECT_TRUE(i.kontrolliert_quelle);
    EXPECT_FALSE(i.kontrolliert_ziel);
    EXPECT_EQ(i.autodaten, "");

    // A transfer has no item; a credit has no sign.
    auto u = buchung(20240306, giro, kasse, 0, 12.5);
    // The sign comes from this field and not from the amount, which is stored positive in both
    // bookings.
    u->vorzeichen = 0;
    u->zinsbuchungsflag = 1;
    const Postendetail_inhalt t = PF::inhalt_der_buchung(u.get());
    EXPECT_EQ(t.haushaltstyp, "k.A.");
    EXPECT_EQ(t.untertyp, "k.A.");
    EXPECT_EQ(t.zielkonto, "Kasse");
    EXPECT_EQ(t.betraege, QStringList({"12,50 " + sym("EUR")}));
    EXPECT_TRUE(t.zinsbuchung);
}

TEST_F(Postendetail, NoBookingOrAYearThatIsNotLoadedShowsNothing)
{
    // No set for 2019 is loaded, so the names behind the account and item numbers cannot be looked
    // up. The result is the same as for a null pointer.
    auto fremd = buchung(20190305, giro, 0, miete, 500);
    for (const index_datum* b : {static_cast<const index_datum*>(nullptr), static_cast<const index_datum*>(fremd.get())}) {
        const Postendetail_inhalt i = PF::inhalt_der_buchung(b);
        EXPECT_EQ(i.datum, "");
        EXPECT_EQ(i.quellkonto, "");
        // The row of the first amount remains even with nothing to show: an empty amount, a blank
        // and the sign for an empty code.
        EXPECT_EQ(i.betraege, QStringList({" " + sym("")}));
        EXPECT_FALSE(i.zinsbuchung || i.kontrolliert_quelle || i.kontrolliert_ziel);
    }
}

TEST_F(Postendetail, TheFirstLoadedSetOfTheYearGivesTheNames)
{
    // A second set for 2024 goes behind the first and gives the same account number another name.
    // A search that ran on to the last match would show Anderes Giro.
    auto zweites = jahr(2024);
    zweites->b_typ_in(KD::k_konto, giro, 0, QStringLiteral("Anderes Giro"));
    Felder_dim::haushalts_daten.push_back(std::move(zweites));
    auto b = buchung(20240305, giro, 0, miete, 1);
    EXPECT_EQ(PF::jahr_der_buchung(*b), Felder_dim::haushalts_daten[0].get());
    EXPECT_EQ(PF::inhalt_der_buchung(b.get()).quellkonto, "Giro");
}

TEST_F(Postendetail, FurtherAmountsThatAreZeroAreLeftOut)
{
    Z z;
    z.setze(Z::f_betrag, QStringLiteral("10,00"));
    z.setze(Z::f_waehrung, QStringLiteral("EUR"));
    z.setze(Z::f_betrag2, QStringLiteral("12,50"));
    z.setze(Z::f_waehrung2, QStringLiteral("USD"));
    // A zero with a minus sign counts as zero too. The fourth amount still appears after it, so a
    // zero leaves out its own row and does not end the list.
    z.setze(Z::f_betrag3, QStringLiteral("-0,00"));
    z.setze(Z::f_waehrung3, QStringLiteral("CHF"));
    z.setze(Z::f_betrag4, QStringLiteral("15,00"));
    z.setze(Z::f_waehrung4, QStringLiteral("CHF"));
    EXPECT_EQ(PF::betrags_zeilen(z),
              QStringList({"10,00 " + sym("EUR"), "12,50 " + sym("USD"), "15,00 " + sym("CHF")}));
    Z leer;
    leer.setze(Z::f_betrag, QStringLiteral("0,00"));
    // The rule for zeros starts with the second amount; the first keeps its row even at 0,00.
    EXPECT_EQ(PF::betrags_zeilen(leer).size(), 1);

    // From a stored booking in two currencies, with the sign on both.
    auto b = buchung(20240305, dollar, 0, miete, 100, QStringLiteral("USD"));
    // Slot 1 is the second amount. It is stored without a sign and takes the minus of the booking,
    // like the first.
    b->betraege[1] = 80;
    b->waehrung[1] = QStringLiteral("EUR");
    EXPECT_EQ(PF::inhalt_der_buchung(b.get()).betraege,
              QStringList({"-100,00 " + sym("USD"), "-80,00 " + sym("EUR")}));
}

TEST_F(Postendetail, CheckAndInterestMarks)
{
    // The values add up: 1 is the source, 2 the target and 3 both. -1 needs its own case, because
    // a bare bit test on it would find both marks set.
    const struct {
        const char* wert;
        bool quelle, ziel;
    } faelle[] = {{"0", false, false}, {"1", true, false}, {"2", false, true},
                  {"3", true, true},   {"-1", false, false}, {"", false, false}};
    for (const auto& f : faelle) {
        EXPECT_EQ(PF::quelle_kontrolliert(QString::fromLatin1(f.wert)), f.quelle) << f.wert;
        EXPECT_EQ(PF::ziel_kontrolliert(QString::fromLatin1(f.wert)), f.ziel) << f.wert;
    }
    // Only the exact text 1 marks interest. A 2, or a 1 with a blank before it, does not, so the
    // field is compared as text and not read as a number.
    for (const char* zins : {"0", "2", "", " 1"}) {
        Z z;
        z.setze(Z::f_zinsbuchung, QString::fromLatin1(zins));
        EXPECT_FALSE(PF::inhalt(z).zinsbuchung) << zins;
    }
}

// Character 7 ends each part: distance, its unit, fuel, its unit. Unit 0 gives Km or Ltr. and 1
// gives Mls or Gls. The numbers appear as stored, with a point, and a text that stops before the
// fuel gives no line at all.
TEST_F(Postendetail, CarDataLineAsStored)
{
    const QChar s(7);
    const struct {
        QString text;
        const char* zeile;
    } faelle[] = {
        {"45231" + QString(s) + "0" + s + "42.5" + s + "0" + s, "45231 Km; 42.5 Ltr."},
        {"28104.5" + QString(s) + "1" + s + "11.25" + s + "1" + s, "28104.5 Mls; 11.25 Gls."},
        {"1" + QString(s) + "0" + s, ""},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PF::autodaten_zeile(f.text), QString::fromUtf8(f.zeile)) << f.zeile;

    // A fuel booking shows the line and its car data at the end of its text.
    auto b = buchung(20240305, giro, 0, auto_item, 50);
    b->e_text = QStringLiteral("Tanken");
    b->e_auto_daten = faelle[0].text;
    const Postendetail_inhalt i = PF::inhalt_der_buchung(b.get());
    EXPECT_EQ(i.autodaten, "45231 Km; 42.5 Ltr.");
    EXPECT_TRUE(i.text.startsWith("Tanken")) << i.text.toStdString();
    // Tanken has 6 letters, so a longer text means that something was added after it.
    EXPECT_GT(i.text.size(), 6);
}

} // namespace
