// The year data set as a whole: a new instance, file names, list counts and the selector codes.
#include "core/base/felder_dim.h"
#include "jahr_fixture.h"

namespace {

namespace KD = Konstanten_definitionen;
using Jahresdaten = jahr_fixture::Test;

TEST_F(Jahresdaten, NeueInstanz)
{
    KAVELO_daten d;
    EXPECT_EQ(d.anzahl_posten(KD::k_haus), -1);
    EXPECT_EQ(d.anzahl_posten(KD::k_konto), 0);
    EXPECT_EQ(d.anzahl_posten(10), 0);
    EXPECT_EQ(d.anzahl_posten(100), -1);
    EXPECT_EQ(d.anzahl_posten(KD::k_ext_konto), 0);
    EXPECT_EQ(d.grunddaten.size(), 18);
    EXPECT_EQ(d.monats_index.size(), 13u);
    EXPECT_EQ(d.haus_index, std::vector<int>{0});
    EXPECT_EQ(d.eingabenn.size(), 1u);
    EXPECT_EQ(d.eingabenn[0], nullptr);
    EXPECT_EQ(d.gueltiges_jahr, 0);
    EXPECT_FALSE(d.laden_fehlgeschlagen);
    EXPECT_EQ(d.beschaeftigt, 0);
}

TEST_F(Jahresdaten, GueltigeItemsZaehlenKeineExternenKonten)
{
    auto d = jahr_fixture::neues_jahr(3, 2);
    d->ext_konto = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    d->typanz_ext_konto = 2;
    EXPECT_EQ(d->anzahl_gueltiger_items(KD::k_haus), 4);
    EXPECT_EQ(d->anzahl_gueltiger_items(KD::k_konto), 2);
    EXPECT_EQ(d->anzahl_gueltiger_items(KD::k_ext_konto), 0);
    EXPECT_EQ(d->anzahl_gueltiger_items(7), 0);
}

TEST_F(Jahresdaten, Dateinamen)
{
    Felder_dim::inf_daten = QStringList(Felder_dim::k_anzahl_inf_zeilen, QString());
    Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:/daten/ord:ner/");
    KAVELO_daten d;
    d.erstelle_dateinamen(QStringLiteral("2009"), QString());
    EXPECT_EQ(d.datei_name, QStringLiteral("/daten/ord:ner/KAVELO2009"));
    EXPECT_EQ(d.name_dauerauftragsdatei, QStringLiteral("/daten/ord:ner/kavdauer.dat"));
    EXPECT_EQ(d.temp_datei, QStringLiteral("/daten/ord:ner/Kavelotemp"));

    d.erstelle_dateinamen(QStringLiteral("2010"), QStringLiteral("/neu/"));
    EXPECT_EQ(d.datei_name, QStringLiteral("/neu/KAVELO2010"));
}

TEST_F(Jahresdaten, GewaehltePosten)
{
    KAVELO_daten d;
    d.init_gewaehlte_posten(2);
    EXPECT_EQ(d.gewaehlte_posten, QStringList(3, QString()));
    d.init_gewaehlte_posten(-1);
    EXPECT_TRUE(d.gewaehlte_posten.isEmpty());
}

TEST_F(Jahresdaten, SelektorLesenNeueInstanz)
{
    const KAVELO_daten d;
    const std::pair<int, const char*> faelle[] = {{-6, "-1"},  {-7, "0"},    {-8, "0"},    {-10, "0"},
                                                  {-100, "-1"}, {-1100, "0"}, {-1006, "0"}, {-20, "0"}};
    for (const auto& [code, erwartet] : faelle)
        EXPECT_EQ(d.item(code, 0), QString::fromLatin1(erwartet)) << code;
    EXPECT_EQ(d.item(KD::k_konto, 0), QString());
    EXPECT_EQ(d.item(KD::k_haus, 0), QString());
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(d.item(10, 0), QString());
    EXPECT_EQ(texte(), zeilen(QStringList{QStringLiteral("fehler, nicht item nehmen")}));
}

TEST_F(Jahresdaten, SelektorSchreiben)
{
    KAVELO_daten d;
    d.uebernehme_item(-100, -1, QString());
    EXPECT_EQ(d.item(-100, 0), QStringLiteral("0"));
    d.uebernehme_item(-7, -1, QString());
    EXPECT_TRUE(d.konton.empty());
    d.uebernehme_item(-8, 2, QString());
    EXPECT_EQ(d.ext_konto, QStringList(3, QString()));
    d.uebernehme_item(KD::k_ext_konto, 2, QStringLiteral("X\tY"));
    EXPECT_EQ(d.item(KD::k_ext_konto, 2), QStringLiteral("X\tY"));
    d.uebernehme_item(-1100, 4, QString());
    EXPECT_EQ(d.anzahl_dauerauftraege, 4);

    d.speicher_flag = false;
    d.uebernehme_item(-1006, 9, QString());
    EXPECT_EQ(d.typanz_haus, 0);
    EXPECT_TRUE(d.speicher_flag);

    d.uebernehme_item(KD::k_konto, 0, QString());
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    d.uebernehme_item(KD::k_konto, 1, QString());
    EXPECT_EQ(texte(), zeilen(QStringList{QStringLiteral("fehler, nicht übernehme item")}));
}

TEST_F(Jahresdaten, SelektorAusserhalbDerListe)
{
    KAVELO_daten d;
    EXPECT_THROW(d.item(KD::k_ext_konto, 1), std::out_of_range);
    d.speicher_flag = false;
    EXPECT_THROW(d.uebernehme_item(20, 5, QStringLiteral("x")), std::out_of_range);
    EXPECT_FALSE(d.speicher_flag);
}

TEST_F(Jahresdaten, DauerauftragNachNummer)
{
    KAVELO_daten d;
    EXPECT_EQ(d.suche_dauerauftrag_nach_nr(1), -1);
    d.dauerauftraegen.push_back(nullptr);
    for (int nr : {3, 5, 5}) {
        auto a = neue_buchung();
        a->record_nr = nr;
        d.dauerauftraegen.push_back(a);
    }
    EXPECT_EQ(d.suche_dauerauftrag_nach_nr(5), 2);
    EXPECT_EQ(d.suche_dauerauftrag_nach_nr(3), 1);
    EXPECT_EQ(d.suche_dauerauftrag_nach_nr(0), -1);
}

TEST_F(Jahresdaten, NeueBuchungHatVierLeereBetraege)
{
    const index_datum b;
    EXPECT_EQ(b.betraege, (std::array<double, 4>{}));
    EXPECT_EQ(b.waehrung, QStringList(4, QString()));
    EXPECT_EQ(b.datensatz_nummer, 0);
    EXPECT_FALSE(b.edit_flag);
}

} // namespace
