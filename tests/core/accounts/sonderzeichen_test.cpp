// Wrongly decoded special characters in booking texts: search, merge, replace.
#include "core/accounts/sonderzeichen.h"
#include "core/model/buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;

struct Sonderzeichen_suche : buchungs_fixture::Test {
    static void texte(std::initializer_list<const char*> t)
    {
        int tag = 1;
        for (const char* text : t) {
            // Dates run from 20240101 upwards, one day per text, so the order in index_feld is
            // that of the list and text(i) reads the i-th literal.
            auto b = buchung(20240100 + tag++, giro, 0, miete, 1.0);
            b->e_text = QString::fromUtf8(text);
            d().index_feld.push_back(b);
        }
    }
    static std::string text(int i) { return d().index_feld[static_cast<std::size_t>(i)]->e_text.text().toStdString(); }
};

TEST_F(Sonderzeichen_suche, GleicheWoerterWerdenEineZeileMitAllenStellen)
{
    texte({"Gr√º√üe  an M√ºller Gr√º√üe", "ohne", "gr√º√üe", "Zahlung ‚Ä¢ M√ºller ł€"});
    Sonderzeichen s;
    s.falsche_umlaute_suchen(d());
    EXPECT_EQ(s.e_umlaute.join(QLatin1Char('|')).toStdString(), "Gr√º√üe|M√ºller|gr√º√üe|‚Ä¢");
    // Positions are zero-based places in index_feld, one per occurrence: the first word stands
    // twice in text 0 and gives "0;0", the second stands in texts 0 and 3.
    EXPECT_EQ(s.positionen_text(0).toStdString(), "0;0");
    EXPECT_EQ(s.positionen_text(1).toStdString(), "0;3");
    EXPECT_EQ(s.positionen_text(2).toStdString(), "2");

    d().speicher_flag = false;
    // The replacements are matched by row. Row 2 keeps its old word here, so text 2 must come out
    // unchanged.
    QStringList ersatz = s.e_umlaute;
    ersatz[0] = QStringLiteral("Grüße");
    ersatz[1] = QStringLiteral("Mül\tler\r");  // separators never reach a text
    ersatz[3] = QStringLiteral("•");
    s.umlaute_ersetzen(d(), ersatz);
    EXPECT_EQ(text(0), "Grüße  an Müller Grüße");
    EXPECT_EQ(text(3), "Zahlung • Müller ł€");
    EXPECT_EQ(text(2), "gr√º√üe");
    EXPECT_TRUE(d().speicher_flag);
    EXPECT_EQ(s.e_umlaute.join(QLatin1Char('|')).toStdString(), "gr√º√üe");  // searched again
}

TEST_F(Sonderzeichen_suche, UnveraenderteZeileLaesstDenTextUndDasJahrUnveraendert)
{
    texte({"M√ºller"});
    Sonderzeichen s;
    s.falsche_umlaute_suchen(d());
    // Cleared first, so that the check below shows whether handing back the unchanged list marks
    // the year as changed. The row also stays in the list, as its word is still in the text.
    d().speicher_flag = false;
    s.umlaute_ersetzen(d(), s.e_umlaute);
    EXPECT_EQ(text(0), "M√ºller");
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_EQ(s.e_umlaute.size(), 1);
}

} // namespace
