// The matching rules carried by a search description.
#include "core/model/such_ergebnisse.h"

#include <gtest/gtest.h>

namespace {

TEST(Suchbeschreibung, BetragAnJedemVorkommen)
{
    const QString lf(QChar(10));
    // 12.50 occurs first inside 112.50, then again at the start of a line.
    EXPECT_TRUE(such_ergebnisse::betrag_passt("03.02.2009" + lf + "112.50" + lf + "12.50" + lf, "12.50"));
    // The only 12.50 here is the tail of 112.50, so the digit in front rules it out. The search
    // has to go on after such a hit, or the case above would fail as well.
    EXPECT_FALSE(such_ergebnisse::betrag_passt("03.02.2009" + lf + "112.50" + lf, "12.50"));
    EXPECT_TRUE(such_ergebnisse::betrag_passt("x" + lf + "-12.50" + lf, "12.50"));
    EXPECT_TRUE(such_ergebnisse::betrag_passt("12.50", "12.50"));
    // An empty amount matches nothing, although an empty string is contained in every text.
    EXPECT_FALSE(such_ergebnisse::betrag_passt("12.50", ""));
}

TEST(Suchbeschreibung, BetragInJederAnzeigeformHinterDenVorzeichenmarken)
{
    const QString lf(QChar(10));
    // Debit and credit with the sign display on, and the plain debit form.
    EXPECT_TRUE(such_ergebnisse::betrag_passt("x" + lf + QString::fromUtf8("-/+5.00 €") + lf, "5.00"));
    EXPECT_TRUE(such_ergebnisse::betrag_passt("x" + lf + QString::fromUtf8("+/-5.00 €") + lf, "5.00"));
    EXPECT_TRUE(such_ergebnisse::betrag_passt("x" + lf + QString::fromUtf8("-5.00 €") + lf, "5.00"));
    // A plus sign of other text does not begin an amount.
    EXPECT_FALSE(such_ergebnisse::betrag_passt("x" + lf + "1/+5.00" + lf, "5.00"));
    // A lone plus is not one of the accepted marks, even at the very start of the text. The
    // accepted ones are -/+, +/- and a single minus.
    EXPECT_FALSE(such_ergebnisse::betrag_passt("+5.00", "5.00"));
}

TEST(Suchbeschreibung, TextUndBetragVerknuepft)
{
    const QString lf(QChar(10));
    // This display satisfies the text MIETE, in other letter case, but not the amount 12.50. With
    // link 1 both must match, so it fails; with link 0 one match is enough.
    const QString anzeige = "Miete" + lf + "500.00" + lf;
    such_ergebnisse s;
    s.such_typ = QStringLiteral("MIETE");
    s.such_betrag = QStringLiteral("12.50");
    s.verknuepfungs_art = 1;
    EXPECT_FALSE(s.text_suche_passt(anzeige));
    s.verknuepfungs_art = 0;
    EXPECT_TRUE(s.text_suche_passt(anzeige));
    s.such_typ.clear();
    s.such_betrag.clear();
    // With both criteria empty nothing is found, even under link 0.
    EXPECT_FALSE(s.text_suche_passt(anzeige));
}

TEST(Suchbeschreibung, Kontrollfilter)
{
    such_ergebnisse s;
    EXPECT_FALSE(s.kontrollfilter_laesst_aus(3, true));
    s.kontroll_flag = true;
    EXPECT_TRUE(s.kontrollfilter_laesst_aus(2, true));
    // Once the flag is set, kind 2 leaves out entries whose state is true and kind 1 those whose
    // state is false.
    EXPECT_FALSE(s.kontrollfilter_laesst_aus(2, false));
    EXPECT_TRUE(s.kontrollfilter_laesst_aus(1, false));
    EXPECT_FALSE(s.kontrollfilter_laesst_aus(1, true));
}

TEST(Suchbeschreibung, LeerenLaesstNurDasSchlusselement)
{
    such_ergebnisse s;
    EXPECT_TRUE(s.gefundene_daten.empty());
    s.gefundene_daten = {neue_buchung(), neue_buchung(), nullptr};
    s.ergebnisse_leeren();
    // Clearing leaves one null element, while a new object starts with none, so a size of 1 can
    // also mean no results.
    ASSERT_EQ(s.gefundene_daten.size(), 1u);
    EXPECT_EQ(s.gefundene_daten[0], nullptr);
}

} // namespace
