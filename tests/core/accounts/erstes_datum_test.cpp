// The first date of the data: taken from a typed date into the fields and the settings line,
// written and read back.
#include "core/accounts/erstes_datum.h"
#include "core/settings/einstellungen_umgebung.h"
#include "core/settings/verschluesselung.h"

namespace {

namespace F = Felder_dim;

struct Erstes_datum : Einstellungen_umgebung {
    // Builds a settings line as it is stored: the key stays readable and only the hex digits
    // behind the colon are encrypted.
    static QString zeile(const QString& hex) { return QStringLiteral("ERSTES_DATUM:") + Verschluesselung::verschluesseln(hex); }
};

TEST_F(Erstes_datum, FuenfzehnterJanuarWirdZuAchtHexZiffernUndZurueckgelesen)
{
    // The same line stands at two places on purpose, so that the test shows which of them is
    // updated.
    F::inf_daten = QStringList(36, QString());
    F::inf_daten[22] = zeile(QStringLiteral("0131CA71"));
    F::inf_daten[30] = zeile(QStringLiteral("0131CA71"));
    const QString eingabe = F::datumf->datum_zu_textdatum(20010115);
    EXPECT_EQ(Summendaten::uebernehme_neues_erstes_datum(eingabe).toStdString(), "");
    EXPECT_EQ(F::w_erstes_datum, 20010115);
    EXPECT_EQ(F::w_erstes_jahr, 2001);
    EXPECT_EQ(F::erstes_datum.toStdString(), "20010115");
    // The date is kept as the number yyyymmdd in eight hex digits with a leading zero: 20010115 is
    // 0x1315483. The old value 0131CA71 is 20040305 in the same way.
    EXPECT_EQ(F::e_first_date.toStdString(), "01315483");
    EXPECT_TRUE(F::inf_speicher_flag);
    EXPECT_EQ(F::inf_daten[22], zeile(QStringLiteral("0131CA71")));  // only the last line changes
    EXPECT_EQ(F::inf_daten[30], zeile(QStringLiteral("01315483")));
    EXPECT_EQ(Summendaten::erstes_datum_text(), eingabe);

    F::inf_speicher_flag = false;
    // Neither day 32 nor month 13 exists. The call answers M001 and leaves the date taken over
    // before and the cleared save flag alone.
    EXPECT_EQ(Summendaten::uebernehme_neues_erstes_datum(QStringLiteral("32.13.2001")).toStdString(), "M001");
    EXPECT_EQ(F::w_erstes_datum, 20010115);
    EXPECT_FALSE(F::inf_speicher_flag);
}

TEST_F(Erstes_datum, OhneZeileSchreibtSieDerEinstellungsschreiber)
{
    einstellungs_datei();
    // No line for the date exists here, so the take-over has none to replace and the writer has to
    // produce it.
    F::inf_daten = QStringList(36, QString());
    ASSERT_EQ(Summendaten::uebernehme_neues_erstes_datum(F::datumf->datum_zu_textdatum(20010115)).toStdString(), "");
    F::speichere_inf_daten();
    // The written lines are copied before the reset clears the fields. What is read back
    // afterwards can then only come from these lines.
    const QStringList geschrieben = F::inf_daten;
    alles_zuruecksetzen();
    F::inf_daten = geschrieben;
    F::werte_inf_daten_aus();
    EXPECT_EQ(F::e_first_date.toStdString(), "01315483");
    EXPECT_EQ(F::w_erstes_datum, 20010115);
}

} // namespace
