// The plan sums of the household plan on its copy: stored plan, fixed costs of a year,
// typed costs, plan files and the take-over into the working year.
#include "core/planning/haushaltsplan.h"

#include "core/base/dateizugriff.h"
#include "core/base/dateizugriff_texte.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/transl.h"
#include "core/import/import_daten.h"
#include "core/listings/dienstprogramme_export.h"
#include "core/settings/einstellungen_datei.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/waehrungsverwaltung.h"
#include "support/testumgebung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

namespace {

using namespace buchungs_fixture;

struct Plansummen : buchungs_fixture::Test {
    Haushaltsplan plan;
    QTemporaryDir ordner;
    QString alter_ordner;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        Felder_dim::datumf->init(QStringLiteral("20240515"));
        d().hole_grunddaten(d().uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
        d().speicher_flag = false;
        alter_ordner = Felder_dim::grunddatei_pfad;
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        Felder_dim::grunddatei_pfad = alter_ordner;
        buchungs_fixture::Test::TearDown();
    }
    static void auftrag(int datum, int posten, double betrag, int wiederholung, int ende = 0)
    {
        auto a = buchung(datum, giro, 0, posten, betrag);
        a->dauerauftrags_wiederholung = wiederholung;
        a->datensatz_nummer = ende;
        d().uebernehme_dauerauftrag(a);
        d().speicher_flag = d().dauer_speicher_flag = false;
    }
    double t(int art, int posten, int monat) { return plan.plan_summen(1, art, posten, monat); }
};

TEST_F(Plansummen, NaechstesJahrZaehltNurDessenAuftraege)
{
    auftrag(20240601, miete, 100.0, 1);
    auftrag(20240601, auto_item, 10.0, 1, 20250531);  // ends in May of the plan year
    auftrag(20240601, gehalt, 2000.0, 1);
    plan.initialisiere(d());
    plan.berechnung_beginnen(true);
    EXPECT_EQ(t(0, miete, 0), 1200.0);
    EXPECT_EQ(t(0, miete, 12), 100.0);
    EXPECT_EQ(t(0, auto_item, 5), 10.0);
    EXPECT_EQ(t(0, auto_item, 6), 0.0);
    EXPECT_EQ(t(0, auto_item, 0), 50.0);
    EXPECT_EQ(t(2, 0, 0), 1250.0);  // expenses
    EXPECT_EQ(t(2, 1, 0), 24000.0);  // income, as a magnitude
    EXPECT_TRUE(plan.daten_geaendert_flag);
}

TEST_F(Plansummen, GeloeschterPostenVerschiebtKeinenPlan)
{
    auftrag(20240601, auto_item, 10.0, 1);
    plan.initialisiere(d());
    const auto stelle = [&](int posten) { return plan.speicher().nr_zu_index(KD::k_haus, haus_nr(posten)); };
    ASSERT_EQ(plan.anzahl_haushaltsposten, 4);
    ASSERT_EQ(stelle(miete), 2);
    // Deleted ahead of the others: the year change drops it and the others move up.
    plan.speicher().haushaltn[2]->anzeige_position = -1;
    ASSERT_TRUE(plan.neue_summen_berechnen(stelle(gehalt), 2, QStringLiteral("70")));
    ASSERT_TRUE(plan.neue_summen_berechnen(stelle(miete), 2, QStringLiteral("5")));
    plan.berechnung_beginnen(true);
    ASSERT_EQ(plan.anzahl_haushaltsposten, 3);
    const int g = stelle(gehalt);
    const int a = stelle(auto_item);
    ASSERT_EQ(g, 2);
    ASSERT_EQ(plan.posten_nummer(g), haus_nr(gehalt));
    ASSERT_EQ(plan.posten_nummer(a), haus_nr(auto_item));
    EXPECT_EQ(plan.plan_summen(1, 1, g, 2), 70.0);  // Gehalt's plan moved with it
    EXPECT_EQ(plan.plan_summen(1, 0, g, Plan_summen::k_flag), 1.0);
    EXPECT_EQ(plan.plan_summen(1, 0, a, 1), 10.0);  // Auto's orders
    EXPECT_EQ(plan.plan_summen(1, 1, a, 2), 0.0);
    EXPECT_EQ(plan.plan_summen(1, 2, 1, 0), 70.0);
    const std::vector<QString> zeilen = plan.erzeuge_plansummen_daten();
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(plan_zeile::lies(zeilen[static_cast<std::size_t>(g)], QString(), QString()).nummer, haus_nr(gehalt));
}

TEST_F(Plansummen, GespeicherterPlanBeideEbenenUndVerwerfen)
{
    plan.initialisiere(d());
    ASSERT_TRUE(plan.neue_summen_berechnen(miete, 3, QStringLiteral("10")));
    const std::vector<QString> zeilen = plan.erzeuge_plansummen_daten();
    ASSERT_EQ(zeilen.size(), 5u);
    d().plandaten_in(miete, zeilen[miete]);
    // Another item's stored line naming Miete does not land on Auto.
    d().plandaten_in(auto_item, zeilen[miete]);

    Haushaltsplan zweiter;
    zweiter.initialisiere(d());
    EXPECT_EQ(zweiter.plan_summen(0, 1, miete, 3), 10.0);
    EXPECT_EQ(zweiter.plan_summen(1, 1, miete, 0), 10.0);
    EXPECT_EQ(zweiter.plan_summen(1, 1, auto_item, 3), 0.0);
    EXPECT_EQ(zweiter.plan_summen(1, 2, 0, 3), 10.0);
    ASSERT_TRUE(zweiter.neue_summen_berechnen(miete, 3, QStringLiteral("25,00")));
    EXPECT_EQ(zweiter.plan_summen(1, 1, miete, 0), 25.0);
    EXPECT_EQ(zweiter.plan_summen(1, 2, 0, 0), 25.0);
    EXPECT_FALSE(zweiter.neue_summen_berechnen(miete, 3, QStringLiteral("1.2.3")));
    EXPECT_FALSE(zweiter.neue_summen_berechnen(miete, 3, QStringLiteral("abc")));
    zweiter.plan_summen.neue_eingaben_verwerfen();
    EXPECT_EQ(zweiter.plan_summen(1, 1, miete, 3), 10.0);
}

TEST_F(Plansummen, PlandateiHinUndZurueck)
{
    plan.initialisiere(d());
    plan.neue_summen_berechnen(miete, 0, QStringLiteral("120"));
    plan.neue_summen_berechnen(gehalt, 7, QStringLiteral("33.33"));
    plan.plan_summen(1, 0, auto_item, 2) = 4.5;
    plan.plan_summen.summen_neu_berechnen(1);
    const QString a = ordner.filePath(QStringLiteral("a.kpl"));
    const QString b = ordner.filePath(QStringLiteral("b.kpl"));
    ASSERT_TRUE(plan.speichere_plan(a).isEmpty());

    Haushaltsplan zweiter;
    zweiter.initialisiere(d());
    ASSERT_TRUE(zweiter.lade_plan(a).isEmpty());
    for (int p = 0; p <= 4; ++p)
        for (int m = 0; m <= 12; ++m)
            for (int art = 0; art < 3; ++art)
                EXPECT_NEAR(zweiter.plan_summen(1, art, p, m), plan.plan_summen(1, art, p, m), 1e-9) << p << m;
    EXPECT_EQ(zweiter.plan_summen(0, 1, miete, 1), 0.0);  // the accepted plan stays
    ASSERT_TRUE(zweiter.speichere_plan(b).isEmpty());
    EXPECT_EQ(testumgebung::inhalt(a), testumgebung::inhalt(b));
    EXPECT_TRUE(testumgebung::inhalt(a).contains("\t-2A00\t"));  // 10.00 a month, as an expense

    QFile leer(ordner.filePath(QStringLiteral("leer.kpl")));
    ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
    leer.write("kurz\r");
    leer.close();
    EXPECT_FALSE(zweiter.lade_plan(leer.fileName()).isEmpty());
    EXPECT_TRUE(zweiter.lade_plan(ordner.filePath(QStringLiteral("fehlt.kpl"))).isEmpty());  // vanished: nothing
}

TEST_F(Plansummen, LadenRechnetInDieAnzeigewaehrungUm)
{
    plan.initialisiere(d());
    plan.neue_summen_berechnen(miete, 1, QStringLiteral("100"));
    const QString a = ordner.filePath(QStringLiteral("a.kpl"));
    ASSERT_TRUE(plan.speichere_plan(a).isEmpty());
    Haushaltsplan zweiter;
    zweiter.initialisiere(d());
    zweiter.aendere_waehrung(QStringLiteral("USD"));
    ASSERT_TRUE(zweiter.lade_plan(a).isEmpty());
    EXPECT_EQ(zweiter.gewaehlte_waehrung, QStringLiteral("USD"));
    EXPECT_EQ(zweiter.plan_summen(1, 1, miete, 1),
              waehrungsverwaltung::waehrungs_umrechnung_double_neu(100.0, QStringLiteral("EUR"), QStringLiteral("USD"), QString()));
}

TEST_F(Plansummen, UebernahmeDiesesUndNaechstesJahr)
{
    auftrag(20240601, miete, 100.0, 1);
    plan.initialisiere(d());
    plan.berechnung_beginnen(false);
    plan.neue_summen_berechnen(miete, 12, QStringLiteral("5"));
    EXPECT_TRUE(plan.planungssummen_uebernehmen(d(), false).isEmpty());
    EXPECT_EQ(d().monat_out_bin(KD::k_haus, miete, 13 + 12, QString()), -105.0);
    EXPECT_EQ(d().monat_out_bin(KD::k_haus, miete, 13 + 6, QString()), -100.0);
    double bis_jetzt = 0.0;
    for (int m = 1; m <= d().aktueller_monat; ++m)
        bis_jetzt += d().monat_out_bin(KD::k_haus, miete, 13 + m, QString());
    EXPECT_EQ(d().monat_out_bin(KD::k_haus, miete, 13, QString()), bis_jetzt);
    EXPECT_FALSE(d().plandaten_out(miete).isEmpty());
    EXPECT_TRUE(d().speicher_flag);

    Haushaltsplan naechstes;
    auftrag(20240601, gehalt, 50.0, 1);
    d().speicher_flag = false;
    naechstes.initialisiere(d());
    naechstes.berechnung_beginnen(true);
    const QString vorher = d().plandaten_out(miete);
    bool fehler = true;
    EXPECT_FALSE(naechstes.planungssummen_uebernehmen(d(), true, &fehler).isEmpty());
    EXPECT_FALSE(fehler);
    EXPECT_EQ(d().plandaten_out(miete), vorher);
    EXPECT_EQ(d().monat_out_bin(KD::k_haus, miete, 13 + 12, QString()), -105.0);
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_TRUE(testumgebung::inhalt(ordner.filePath(QStringLiteral("KAVELO2025.kpl"))).contains("\t+23200\t"));
}

// Only the folder's final sync fails after a file was written: the plan, and with it the
// other files written the same way (the settings, an export, the error protocol), stand in
// place, which is said with the warning that the folder entry may not be durable yet; none of
// them is reported as a failed write.
TEST_F(Plansummen, EinFehlerBeimLetztenSyncDesOrdnersIstKeinFehlgeschlagenesSchreiben)
{
    struct Fall {
        const char* was;
        QString datei;
        std::function<bool()> schreiben;  // true when the writer took it as written
    };
    plan.initialisiere(d());
    Felder_dim::inf_pfad = ordner.path() + QLatin1Char('/');
    const QString einstellungen = Felder_dim::inf_pfad + Konstanten_definitionen::k_dateiname_prefs;
    const QString plan_datei = ordner.filePath(QStringLiteral("KAVELO2024.kpl"));
    const QString export_datei = ordner.filePath(QStringLiteral("export.asc"));
    const QString protokoll = ordner.filePath(QStringLiteral("kavelo_fehler.txt"));
    const Fall faelle[] = {
        {"Einstellungen", einstellungen,
         [] {
             Felder_dim::inf_speicher_flag = true;
             Felder_dim::speichere_inf_daten();
             return !Felder_dim::inf_speicher_flag;
         }},
        {"Plan", plan_datei, [&] { return plan.speichere_plan(plan_datei).isEmpty(); }},
        {"Export", export_datei,
         [&] {
             meldungen.dateinamen.push_back(export_datei);
             return Dienstprogramme::export_datei_schreiben({QStringList{QStringLiteral("eine Zeile")}, {}, 0},
                                                            Import_daten());
         }},
        {"Protokoll", protokoll,
         [&] {
             meldungen.dateinamen.push_back(protokoll);
             Felder_dim::e_protokoll = QStringList{QStringLiteral("Schritt 1")};
             Dienstprogramme::fehler_datei_speichern(QStringLiteral("NilObjectException"), {});
             return Felder_dim::e_protokoll.isEmpty() && meldungen.dialoge.last().text == Transl::C07606661();
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        meldungen.dialoge.clear();
        dateizugriff::eingriffe().ordner_sync = [](int) {
            errno = EIO;
            return -1;
        };
        EXPECT_TRUE(f.schreiben());
        dateizugriff::zuruecksetzen();
        QFile datei(f.datei);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_FALSE(datei.readAll().isEmpty());
        const QString gesagt = dateizugriff_texte::k_txt_datei_gespeichert().arg(f.datei) + QLatin1Char(' ') +
                               dateizugriff_texte::k_txt_ordner_nicht_dauerhaft();
        int warnungen = 0;
        for (const auto& dialog : meldungen.dialoge) {
            warnungen += dialog.text == gesagt;
            EXPECT_FALSE(dialog.text.contains(QStringLiteral("nicht geschrieben"))) << dialog.text.toStdString();
            EXPECT_FALSE(dialog.text.startsWith(Transl::C04644599())) << dialog.text.toStdString();
        }
        EXPECT_EQ(warnungen, 1);
        EXPECT_FALSE(QFile::exists(f.datei + QStringLiteral(".kavelo-neu")));
    }
}

} // namespace
