// The evaluation's exports, its reports and their file.
#include "core/planning/haushalts_auswertung_ausgabe.h"

#include "core/model/buchungs_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace buchungs_fixture;
namespace HA = haushalts_auswertung;

struct Ausgabe : buchungs_fixture::Test {
    QStringList monate_vorher;
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        monate_vorher = KD::monate;
        KD::monate = {QStringLiteral("aktueller Monat"), QStringLiteral("Januar"), QStringLiteral("Februar"),
                      QStringLiteral("März")};
        for (int m = 4; m <= 12; ++m)
            KD::monate << QStringLiteral("M%1").arg(m);
        waehrung(0).anzeige_text = QStringLiteral("EUR");
        d().b_typ_in(KD::k_haus, 0, 0, QStringLiteral("Summe Ausgaben"));
        d().b_typ_in(KD::k_haus, 1, 0, QStringLiteral("Summe Zufluss"));
    }
    void TearDown() override
    {
        KD::monate = monate_vorher;
        buchungs_fixture::Test::TearDown();
    }
    static void setze(int posten, int position, double wert) { d().monat_in_bin(KD::k_haus, posten, position, QString(), wert); }
    static HA::Bericht bericht(int zeilen, int monate)
    {
        HA::Bericht b;
        b.maximaler_monat = monate;
        b.jahr = 2005;
        b.koepfe = {QStringLiteral("Monat"), QStringLiteral("Ist"), QStringLiteral("Soll"), QStringLiteral("Differenz")};
        b.zeilen_pro_seite = zeilen;
        b.komma = QLatin1Char(',');
        return b;
    }
    // One income item (Gehalt) and one expense item (Lebensmittel) beside the totals.
    static void nur_lebensmittel()
    {
        d().haushaltn.resize(4);
        d().b_typ_in(KD::k_haus, miete, 0, QStringLiteral("Lebensmittel"));
        setze(miete, 1, -312.40);
        setze(miete, 2, -287.15);
        setze(miete, 0, -599.55);
        setze(miete, 14, -300.0);
        setze(miete, 15, -320.0);
        setze(miete, 13, -620.0);
    }
};

TEST_F(Ausgabe, BerichtDesBeispiels)
{
    nur_lebensmittel();
    const QStringList e = HA::asc_ausgabe_gesamt(d(), bericht(14, 2));
    const QString s18(18, QLatin1Char(' '));
    const QString s36(36, QLatin1Char(' '));
    const QStringList seite1{
        s18 + QStringLiteral("Auswertung der Haushaltssummen für das Jahr 2005"),
        QString(),
        QStringLiteral("Monat                      Ist               Soll              Differenz"),
        QString(),
        s36 + QStringLiteral("Lebensmittel"),
        QStringLiteral("Januar                    312,40 EUR        300,00 EUR         12,40 EUR"),
        QStringLiteral("Februar                   287,15 EUR        320,00 EUR        -32,85 EUR"),
        QStringLiteral("Total                     599,55 EUR        620,00 EUR        -20,45 EUR"),
        QString(), QString(), QString(), QString(), QString(),
        s36 + QStringLiteral("Seite 1"),
    };
    ASSERT_GE(e.size(), 17);
    EXPECT_EQ(e.mid(0, 14), seite1);
    // Page 2: title, blank, headings, then the expense total.
    EXPECT_EQ(e.mid(14, 3), seite1.mid(0, 3));
    EXPECT_EQ(e[17], s36 + d().b_typ_out(KD::k_haus, 0, 0));
    // Every page is full and ends in its footer; month lines are 72 wide.
    EXPECT_EQ(e.size() % 14, 0);
    for (qsizetype i = 13; i < e.size(); i += 14)
        EXPECT_TRUE(e[i].startsWith(s36 + QStringLiteral("Seite "))) << i;
    for (int i : {5, 6, 7})
        EXPECT_EQ(e[i].size(), 72);
    EXPECT_EQ(e.filter(QStringLiteral("Seite ")).size(), e.size() / 14);
    // Income heading, Gehalt's block, then the income total at the end.
    EXPECT_TRUE(e.contains(s36 + QStringLiteral("Einnahmen")));
    EXPECT_LT(e.indexOf(s36 + QStringLiteral("Gehalt")), e.indexOf(s36 + d().b_typ_out(KD::k_haus, 1, 0)));
}

TEST_F(Ausgabe, BerichtOhnePaginierungMitEinemEinnahmePosten)
{
    // A lone household item that is income: the expense total opens the report, the income
    // section and total follow. With page division off no footer comes.
    d().haushaltn.resize(3);
    d().haushaltn[miete]->einnahme_posten = 1;
    const QStringList e = HA::asc_ausgabe_gesamt(d(), bericht(0, 12));
    EXPECT_TRUE(e.filter(QStringLiteral("Seite")).isEmpty());
    const QString s36(36, QLatin1Char(' '));
    // 3 head lines, the expense total (12 months + 3), the heading, two blocks of 15.
    ASSERT_EQ(e.size(), 3 + 15 + 1 + 15 + 15);
    EXPECT_EQ(e[3], s36 + QStringLiteral("Summe Ausgaben"));
    EXPECT_EQ(e[18], s36 + QStringLiteral("Einnahmen"));
    EXPECT_EQ(e[20], s36 + QStringLiteral("Miete"));
    EXPECT_EQ(e[35], s36 + QStringLiteral("Summe Zufluss"));
}

TEST_F(Ausgabe, EinzelExportUndPostenBericht)
{
    Listbox_inhalt l;
    l.koepfe = {QStringLiteral("Monat"), QStringLiteral("Ist"), QStringLiteral("Soll"), QStringLiteral("Differenz")};
    for (int r = 0; r < 14; ++r)
        l.zeilen.push_back({QStringLiteral("R%1").arg(r), QStringLiteral("1.00"), QStringLiteral(".50"),
                            QStringLiteral("-.50")});
    l.zeilen[12] = QStringList(4, QString());
    l.zeilen[13][0] = QStringLiteral("Total");
    const QStringList eins = HA::einzel_posten_export(QStringLiteral("Miete"), l, 1);
    EXPECT_EQ(eins, (QStringList{QStringLiteral("Miete"), QStringLiteral("Monat\tIst\tSoll\tDifferenz"),
                                 QStringLiteral("R0\t1.00\t.50\t-.50"), QStringLiteral("Total\t1.00\t.50\t-.50")}));
    EXPECT_EQ(HA::einzel_posten_export(QStringLiteral("Miete"), l, 12).size(), 15);

    const QStringList b = HA::asc_ausgabe_posten(HA::titel_posten(QStringLiteral("Miete"), 2024), l, 2, QString());
    ASSERT_EQ(b.size(), 6);
    EXPECT_EQ(b[0], QStringLiteral("         Haushaltsauswertung für Posten Miete im Jahr 2024"));
    EXPECT_TRUE(b[1].isEmpty());
    EXPECT_EQ(b[2], QStringLiteral("Monat                      Ist               Soll              Differenz"));
    EXPECT_EQ(b[3], QStringLiteral("R0                          1.00 EUR           .50 EUR          -.50 EUR"));
    EXPECT_TRUE(b[5].startsWith(QStringLiteral("Total ")));
    EXPECT_EQ(HA::titel_ein_aus(2024), QStringLiteral("         Gegenüberstellung Einnahmen und Ausgaben im Jahr 2024"));
}

TEST_F(Ausgabe, DateiNurNachWahl)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("export.asc"));
    EXPECT_FALSE(HA::speichere_daten({QStringLiteral("x")}, QStringLiteral("export.asc")));  // cancelled
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_TRUE(meldungen.dialoge.empty());
    meldungen.dateinamen.push_back(pfad);
    ASSERT_TRUE(HA::speichere_daten({QStringLiteral("März\t.00"), QString()}, QStringLiteral("export.asc")));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("M\x8arz\t.00\n\n"));
    // A folder that cannot take the file: reported, nothing claimed.
    meldungen.dateinamen.push_back(ordner.filePath(QStringLiteral("fehlt/export.asc")));
    EXPECT_FALSE(HA::speichere_daten({QStringLiteral("x")}, QStringLiteral("export.asc")));
    EXPECT_EQ(meldungen.dialoge.size(), 1);
}

} // namespace
