// Year change of accounts and household items, the previous year, the currency change and
// the data-set copier.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/sema.h"
#include "jahr_fixture.h"
#include "support/waehrungs_fixture.h"

namespace {

namespace KD = Konstanten_definitionen;

// Builds the year 2010 with five household items and five accounts, dated 2 January. The fixtures
// for the previous year and for the copier derive from it and run its SetUp first, then add their
// own data.
struct Wechsel : jahr_fixture::Test {
    std::unique_ptr<KAVELO_daten> d;
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20100102"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2010");
        Konstanten_definitionen::Definitionen();
        d = jahr_fixture::neues_jahr(5, 5);
        d->aktuelles_jul_datum = 2; // the copy was already dated to today
        d->aktueller_monat = 1;
    }
    // Takes a position, not a record number. The records are held by pointer, so a reference stays
    // valid when others are removed and this one moves up, but not when the record itself is
    // removed.
    Konto_haushaltsdaten& konto(int p) { return *d->konton[static_cast<std::size_t>(p)]; }
    Konto_haushaltsdaten& haus(int p) { return *d->haushaltn[static_cast<std::size_t>(p)]; }
};

TEST_F(Wechsel, KontenStartenMitDemSchlussstand)
{
    // Both negative marks lead to removal. Of five accounts three remain, and with the blank
    // record 0 the list has 4 entries while typanz_konto is 3.
    konto(4).anzeige_position = -1;
    konto(5).anzeige_position = -2;
    Konto_haushaltsdaten& k = konto(2);
    k.zinsen.push_back(k.zinsen[0]);
    k.zinsen[1].zinssummen[360] = 7.0;
    // Taken only after the push_back, which may move the elements of zinsen and would leave an
    // earlier reference dangling.
    zinsdaten& z = k.zinsen[0];
    z.zinssummen.assign(361, 0.0);
    // Today is day 2 and holds 100.0, the year's end holds 812.40. The different values show which
    // day is carried into the new year.
    z.zinssummen[2] = 100.0;
    z.zinssummen[360] = 812.40;
    z.zinssummen.push_back(5.0); // more than 361 entries end with exactly 361
    for (std::size_t f = 1; f <= 12; ++f)
        k.monats_summen[f] = 9.0;
    z.negative_zinssummen.assign(13, -1.0);
    z.positive_zinssummen.assign(13, 1.0);
    z.ak_negativ_zinsen = -2.0;
    z.ak_positiv_zinsen = 2.0;
    z.berechnete_habens_zinsen = 3.0;
    z.positive_gesamt_zinsen = 44.0;
    k.summe_jahres_gutschriften = 10.0;
    k.summe_jahres_lastschriften = -10.0;
    k.summe_aller_gutschriften = 100.0;
    k.summe_aller_lastschriften = -100.0;
    k.monats_summen[0] = 55.0;
    auto bestand = std::make_shared<depot_aktie>();
    // The holding follows the same rule as the balance: not the 20 of day 100 but the 12 of day
    // 360 fills all 361 days.
    bestand->anzahl[100] = 20;
    bestand->anzahl[360] = 12;
    k.aktien_daten.push_back(bestand);

    d->richte_konten_fuer_neues_jahr_ein();

    EXPECT_EQ(d->konton.size(), 4u);
    EXPECT_EQ(d->typanz_konto, 3);
    EXPECT_EQ(k.zinsen[0].zinssummen, std::vector<double>(361, 812.40));
    EXPECT_EQ(k.zinsen[1].zinssummen, std::vector<double>(361, 7.0));
    EXPECT_EQ(k.monats_summen[1], 812.40); // January and the previous year: day 360, not today
    EXPECT_EQ(k.zinsen[0].vorjahres_kontostand, 812.40);
    for (std::size_t f = 2; f <= 12; ++f)
        EXPECT_EQ(k.monats_summen[f], 0.0) << f;
    EXPECT_EQ(k.monats_summen[0], 55.0);
    EXPECT_EQ(k.zinsen[0].negative_zinssummen, std::vector<double>(13, 0.0));
    EXPECT_EQ(k.zinsen[0].positive_zinssummen, std::vector<double>(13, 0.0));
    EXPECT_EQ(k.zinsen[0].ak_negativ_zinsen + k.zinsen[0].ak_positiv_zinsen, 0.0);
    // The calculated and the total interest keep their values; the month tables of positive and
    // negative interest were emptied.
    EXPECT_EQ(k.zinsen[0].berechnete_habens_zinsen, 3.0);
    EXPECT_EQ(k.zinsen[0].positive_gesamt_zinsen, 44.0);
    EXPECT_EQ(k.summe_jahres_gutschriften + k.summe_jahres_lastschriften, 0.0);
    EXPECT_EQ(k.summe_aller_gutschriften, 100.0);
    EXPECT_EQ(k.summe_aller_lastschriften, -100.0);
    EXPECT_EQ(k.pruef_vorjahr, 1);
    EXPECT_EQ(bestand->anzahl, std::vector<double>(361, 12.0));

    // A year that has nothing but the blank record 0: it stays even when it is marked as deleted,
    // so the list never becomes empty here.
    auto leer = std::make_unique<KAVELO_daten>();
    leer->konton[0] = std::make_unique<Konto_haushaltsdaten>();
    leer->konton[0]->anzeige_position = -1;
    leer->richte_konten_fuer_neues_jahr_ein();
    EXPECT_EQ(leer->konton.size(), 1u);
    EXPECT_EQ(leer->typanz_konto, 0);
}

TEST_F(Wechsel, HaushaltspostenStartenLeer)
{
    // Positions 0 to 6; the last two deleted, and a deleted mark on the fixed entry 0.
    haus(5).anzeige_position = -1;
    haus(6).anzeige_position = -1;
    haus(0).anzeige_position = -1;
    haus(0).monats_summen.assign(27, 3.0);
    haus(0).untertypsummen.assign(8, std::vector<double>(13, 4.0));
    haus(3).monats_summen.assign(27, 3.0);
    haus(3).untertypsummen.assign(8, std::vector<double>(13, 4.0));
    haus(3).km_gesamt = 48310;
    haus(3).liter_gesamt = 2905.5;
    const QString plan = haus(3).planungs_summen = QStringLiteral("plan");

    d->richte_haushalt_fuer_neues_jahr_ein();

    EXPECT_EQ(d->haushaltn.size(), 5u);
    // typanz_haus is the last position, not the number of entries: seven entries less two leave
    // positions 0 to 4.
    EXPECT_EQ(d->typanz_haus, 4);
    EXPECT_EQ(haus(0).monats_summen, std::vector<double>(27, 0.0));
    EXPECT_EQ(haus(0).untertypsummen[0][5], 4.0); // fixed entries keep their sub-items
    // An ordinary item loses its month sums and its sub-items alike, unlike the fixed entry above.
    EXPECT_EQ(haus(3).monats_summen, std::vector<double>(27, 0.0));
    EXPECT_EQ(haus(3).untertypsummen, std::vector<std::vector<double>>(8, std::vector<double>(13, 0.0)));
    // The mileage and the litres run on over the years. The new year only notes where they stood
    // at its start, so the totals themselves are not reset.
    EXPECT_EQ(haus(3).km_vorjahr, 48310);
    EXPECT_EQ(haus(3).liter_vorjahr, 2905.5);
    EXPECT_EQ(haus(3).km_gesamt, 48310);
    EXPECT_EQ(haus(3).planungs_summen, plan);

    // With only the two fixed entries nothing can be removed, and the last position is 1.
    auto nur_wurzeln = jahr_fixture::neues_jahr(0, 0);
    nur_wurzeln->richte_haushalt_fuer_neues_jahr_ein();
    EXPECT_EQ(nur_wurzeln->typanz_haus, 1);
}

TEST_F(Wechsel, NummernFolgenDenAufgerueckten)
{
    // A removed record in the middle: the records behind it move up, and so must the index.
    const int posten4 = d->index_zu_nr(KD::k_haus, 4);
    const int konto4 = d->index_zu_nr(KD::k_konto, 4);
    haus(3).anzeige_position = -1;
    konto(2).anzeige_position = -1;
    d->richte_haushalt_fuer_neues_jahr_ein();
    d->richte_konten_fuer_neues_jahr_ein();
    EXPECT_EQ(d->index_zu_nr(KD::k_haus, 3), posten4);
    EXPECT_EQ(d->nr_zu_index(KD::k_haus, posten4), 3);
    // The position stored in the record is renumbered too; it must agree with the place in the
    // list.
    EXPECT_EQ(haus(3).anzeige_position, 3);
    EXPECT_EQ(d->index_zu_nr(KD::k_konto, 3), konto4);
    EXPECT_EQ(d->nr_zu_index(KD::k_konto, konto4), 3);
    EXPECT_EQ(d->index_zu_nr(KD::k_haus, 6), 0);  // past the end
}

TEST_F(Wechsel, WaehrungDesHaushalts)
{
    // Same currency: every value stays.
    haus(3).monats_summen[4] = 12.345;
    haus(3).untertypsummen[2][4] = 1.5;
    d->aendere_waehrung(KD::k_haus, 0, QStringLiteral("EUR"));
    // The value has three decimals, so a conversion that rounded to cents would show up even at an
    // unchanged currency.
    EXPECT_EQ(haus(3).monats_summen[4], 12.345);
    EXPECT_EQ(haus(3).untertypsummen[2][4], 1.5);
    EXPECT_EQ(d->haushalts_waehrung, QStringLiteral("EUR"));
}

TEST_F(Wechsel, WaehrungEinesKontos)
{
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    waehrungs_fixture::neue_waehrung(QStringLiteral("EUR"), QStringLiteral("€"), 1, 1.0);
    // The rate is in units per euro: 10 EUR become 10 * 2.0 = 20 USD, and a booking of 10 USD on a
    // euro account counts 10 / 2.0 = 5.
    waehrungs_fixture::neue_waehrung(QStringLiteral("USD"), QStringLiteral("$"), 0, 2.0);
    Konto_haushaltsdaten& k = konto(1);
    k.zinsen[0].zinssummen.assign(361, 10.0);
    k.zinsen[0].zinsstufen_summen[0] = 100.0;
    k.zinsen[0].positive_gesamt_zinsen = 1.25;
    k.summe_aller_gutschriften = 50.0;
    d->aendere_waehrung(KD::k_konto, 1, QStringLiteral("USD"));
    EXPECT_EQ(k.waehrung, QStringLiteral("USD"));
    EXPECT_EQ(k.zinsen[0].zinssummen, std::vector<double>(361, 20.0));
    // Month sum 0 is not set by the test; after the change it equals the converted balance of 20.
    EXPECT_EQ(k.monats_summen[0], 20.0);
    EXPECT_EQ(k.zinsen[0].zinsstufen_summen[0], 200.0);
    EXPECT_EQ(k.zinsen[0].positive_gesamt_zinsen, 2.5);
    EXPECT_EQ(k.summe_aller_gutschriften, 50.0); // the credit and debit sums keep their values

    // A booking in a foreign currency is converted into the account's currency.
    d->zinsdaten_uebernahme(2, 10.0, 20100102, QStringLiteral("USD"), 0);
    // Account 2 was not changed and is still kept in euros; 2 January is index 2 of its day table.
    EXPECT_EQ(konto(2).zinsen[0].zinssummen[2], 5.0);
}

// ---- previous year ----

struct Vorjahr : Wechsel {
    KAVELO_daten* arbeit = nullptr;
    void SetUp() override
    {
        Wechsel::SetUp();
        Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(1, 1, 2010));
        Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(1, 1, 2009));
        arbeit = Felder_dim::haushalts_daten[0].get();
    }
};

TEST_F(Vorjahr, GeladenesJahrWirdVerbunden)
{
    // An empty name loads nothing and only tells whether a previous year is already linked: false
    // here, true after the link has been made.
    EXPECT_FALSE(arbeit->voriges_jahr_laden(QString()));
    EXPECT_TRUE(arbeit->voriges_jahr_laden(QStringLiteral("2009")));
    EXPECT_EQ(arbeit->voriges_jahr, Felder_dim::haushalts_daten[1].get());
    EXPECT_TRUE(arbeit->voriges_jahr_geladen);
    // The loaded 2009 is linked as it stands; no second copy enters the list.
    EXPECT_EQ(Felder_dim::haushalts_daten.size(), 2u);
    EXPECT_TRUE(arbeit->voriges_jahr_laden(QString()));

    auto anderes = jahr_fixture::neues_jahr(1, 1, 2010);
    // A year that cannot be had leaves the object unchanged, with neither flag nor pointer set.
    EXPECT_FALSE(anderes->voriges_jahr_laden(QStringLiteral("1990")));
    EXPECT_FALSE(anderes->voriges_jahr_geladen);
    EXPECT_EQ(anderes->voriges_jahr, nullptr);
}

TEST_F(Vorjahr, VorschauKopieBekommtEigenesLeeresVorjahr)
{
    auto kopie = jahr_fixture::neues_jahr(1, 1, 2010);
    kopie->kontovorschau_flag = true;
    EXPECT_TRUE(kopie->voriges_jahr_laden(QStringLiteral("2009")));
    KAVELO_daten* leer = kopie->voriges_jahr;
    ASSERT_NE(leer, nullptr);
    // The preview must not be linked to the loaded 2009, or work done through its previous year
    // would change real data.
    EXPECT_NE(leer, Felder_dim::haushalts_daten[1].get());
    // Not even the fixed household entries are present, so code that walks through this year must
    // cope with an empty list.
    EXPECT_TRUE(leer->haushaltn.empty());
    // Later requests keep the same empty year and still say it is there.
    EXPECT_TRUE(kopie->voriges_jahr_laden(QStringLiteral("2009")));
    EXPECT_EQ(kopie->voriges_jahr, leer);
}

TEST_F(Vorjahr, InsAlteJahrUebernehmen)
{
    KAVELO_daten& v = *Felder_dim::haushalts_daten[1];
    // The transfer needs this link, since arbeit starts without a previous year.
    arbeit->voriges_jahr_laden(QStringLiteral("2009"));
    arbeit->konton[1]->namen[0] = QStringLiteral("Neu");
    arbeit->grunddaten = QStringList(18, QString());
    // The base data of the newer year say 2010. The old year must not take that over, so its year
    // and date bounds are checked at the end.
    arbeit->grunddaten[2] = QStringLiteral("2010");
    v.fenster_flag = true;
    // One holding on each side: the result of 2 shows that the transfer adds to the old list and
    // does not replace it.
    v.aktien_depot_daten.push_back(std::make_shared<depot_aktie>());
    arbeit->aktien_depot_daten.push_back(std::make_shared<depot_aktie>());
    arbeit->in_altes_jahr_uebernehmen();
    EXPECT_EQ(v.konton[1]->namen[0], QStringLiteral("Neu"));
    // Equal content in separate objects, so later changes in one year do not show up in the other.
    EXPECT_NE(v.konton[1].get(), arbeit->konton[1].get());
    EXPECT_EQ(v.aktien_depot_daten.size(), 2u);
    EXPECT_FALSE(v.fenster_flag);
    EXPECT_EQ(v.gueltiges_jahr, 2009); // keeps its own year
    EXPECT_EQ(v.min_datum, 20090000);
}

// The standing orders of the year before that a later year, made on another computer, lacks:
// matched by what they are, whatever number each year gave them; taken with their own dates.
TEST_F(Vorjahr, AuftraegeDesVorjahrsNachIhremInhalt)
{
    // One standing order or booking as a table row. The account and item fields are positions in
    // the old year, which the lambda below turns into record numbers.
    struct Auftrag {
        const char* text;
        double betrag;
        int datum;
        int nr;
        int wiederholung = 1;
        int quelle = 1, ziel = 2, posten = 2; // positions in its year; 0 none
    };
    // alt and neu hold the orders of the two years before the comparison. genannt keeps the order
    // in which differences are reported, while danach is sorted before it is compared.
    struct Fall {
        const char* name;
        std::vector<Auftrag> alt, neu;
        std::vector<Auftrag> gebucht; // bookings of the later year
        QStringList genannt;          // "text", "text (anders)", "text (ohne Konto p)", "text (ohne Posten p)"
        QStringList danach;           // the later year's orders after taking them, any order: "text betrag datum"
    };
    // Rows shared by several cases. Their numbers matter: in the first case the old year uses 2
    // for "Zeitschrift" and the later one uses 2 for "Sparrate", so a match by number would pair
    // the wrong orders.
    const Auftrag handy{"Handyvertrag", 29.99, 20270128, 1};
    const Auftrag spar{"Sparrate", 1000.0, 20270205, 2};
    // A date alone is no difference: "Sparrate" of January and of February count as the same
    // order. "Wochenmarkt" with 45 against 40 is a change. If the later year has already booked
    // the old form, as with "Miete" at 500, its own 520 is the newer state and nothing is
    // reported. Two old orders with one text cannot be told apart from a single later one, so both
    // are reported as missing and all three remain.
    const Fall faelle[] = {
        {"hier neu, dort andere mit seiner Nummer",
         {{"Sparrate", 1000.0, 20270105, 1}, {"Zeitschrift", 9.9, 20270115, 2}, {"Handyvertrag", 29.99, 20270128, 3}},
         {handy, spar}, {}, {"Zeitschrift"},
         {"Handyvertrag 29.99 20270128", "Sparrate 1000 20270205", "Zeitschrift 9.9 20270115"}},
        {"dort neu", {{"Handyvertrag", 29.99, 20270128, 2}}, {handy, {"Kino", 12.0, 20270110, 2}}, {}, {},
         {"Handyvertrag 29.99 20270128", "Kino 12 20270110"}},
        {"hier geändert", {{"Wochenmarkt", 45.0, 20270105, 1}, {"Handyvertrag", 29.99, 20270128, 2}},
         {handy, {"Wochenmarkt", 40.0, 20270205, 2}}, {}, {"Wochenmarkt (anders)"},
         {"Handyvertrag 29.99 20270128", "Wochenmarkt 45 20270205"}},
        {"dort gelöscht", {handy, {"Miete", 500.0, 20270105, 2}}, {handy}, {}, {"Miete"},
         {"Miete 500 20270105", "Handyvertrag 29.99 20270128"}},
        {"hier gelöscht", {handy}, {handy, {"Miete", 500.0, 20270205, 2}}, {}, {},
         {"Handyvertrag 29.99 20270128", "Miete 500 20270205"}},
        {"dort ausgelaufen", {{"Einmalig", 100.0, 20270110, 1, 0}}, {}, {{"Einmalig", 100.0, 20270110, 0}}, {}, {}},
        {"dort gebucht, dann geändert", {{"Miete", 500.0, 20270105, 1}}, {{"Miete", 520.0, 20270205, 1}},
         {{"Miete", 500.0, 20270105, 0}}, {}, {"Miete 520 20270205"}},
        {"zwei der gleichen Art", {{"Spende", 10.0, 20270110, 1}, {"Spende", 20.0, 20270110, 2}},
         {{"Spende", 15.0, 20270210, 1}}, {}, {"Spende", "Spende"},
         {"Spende 10 20270110", "Spende 20 20270110", "Spende 15 20270210"}},
        // Account 3 and item 4 were added there after the later year was made: those orders
        // would book onto what the later year does not have.
        {"Konto oder Posten fehlt hier",
         {{"Sparbuch", 50.0, 20270110, 1, 1, 1, 3, 0},
          {"Abhebung", 80.0, 20270112, 2, 1, 3, 0, 2},
          {"Verein", 20.0, 20270115, 3, 1, 1, 0, 4},
          {"Zeitschrift", 9.9, 20270115, 4}},
         {}, {}, {"Sparbuch (ohne Konto 3)", "Abhebung (ohne Konto 3)", "Verein (ohne Posten 4)", "Zeitschrift"},
         {"Zeitschrift 9.9 20270115"}},
        {"hier geändert auf ein Konto, das hier fehlt", {{"Miete", 520.0, 20270105, 1, 1, 1, 3}},
         {{"Miete", 500.0, 20270205, 1, 1, 1, 3}}, {}, {"Miete (anders) (ohne Konto 3)"}, {"Miete 500 20270205"}},
    };
    // The old year has an account and two items more than the later one; both number them alike,
    // so that positions are given as the old year's.
    const auto jahr = [](int j, const std::vector<Auftrag>& auftraege, const std::vector<Auftrag>& gebucht,
                         const KAVELO_daten* alt) {
        auto d = alt ? jahr_fixture::neues_jahr(2, 2, j) : jahr_fixture::neues_jahr(4, 3, j);
        const KAVELO_daten& nummern = alt ? *alt : *d;
        // Position 0 stands for none and must yield 0; otherwise the number of the record at
        // position 0 would be used.
        const auto nr = [](const auto& liste, int p) { return p == 0 ? 0 : liste[static_cast<std::size_t>(p)]->nr; };
        // Builds what orders and bookings have in common. The record numbers come from nummern,
        // the old year for both sides, so an order may point to an account the later year does not
        // have.
        const auto satz = [&d, &nr, &nummern](const Auftrag& a) {
            auto b = neue_buchung();
            b->e_text = QString::fromUtf8(a.text);
            b->betraege[0] = a.betrag;
            b->waehrung[0] = QStringLiteral("EUR");
            b->datum = a.datum;
            b->q_konto = nr(nummern.konton, a.quelle);
            b->z_konto = nr(nummern.konton, a.ziel);
            b->haushaltstyp = nr(nummern.haushaltn, a.posten);
            b->vorzeichen = 1;
            return b;
        };
        for (const Auftrag& a : auftraege) {
            auto b = satz(a);
            b->record_nr = a.nr;
            b->dauerauftrags_wiederholung = a.wiederholung;
            b->dauer_auftrags_flag = true;
            d->dauerauftraegen.push_back(b);
            // Keeps the counter at the highest number in use, so that orders taken over later can
            // be given numbers beyond it.
            d->dauer_auftrags_nr = std::max(d->dauer_auftrags_nr, a.nr);
        }
        d->anzahl_dauerauftraege = static_cast<int>(auftraege.size());
        for (const Auftrag& a : gebucht)
            d->index_feld.push_back(satz(a));
        return d;
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto alt = jahr(2026, fall.alt, {}, nullptr);
        // The old year has to be built first, since its record numbers are used for the later one.
        auto neu = jahr(2027, fall.neu, fall.gebucht, alt.get());
        const auto unterschiede = neu->auftrags_unterschiede(*alt);
        const auto nennen = [&alt](const std::vector<KAVELO_daten::Auftragsunterschied>& liste, bool alle) {
            QStringList genannt;
            for (const auto& u : liste) {
                // With alle false the list keeps only the orders that cannot be taken over.
                if (!alle && u.uebernehmbar())
                    continue;
                QString zeile = u.alt->e_text.text() + (u.hier ? QStringLiteral(" (anders)") : QString());
                // The missing accounts are given as record numbers. Only the old year can turn
                // them back into positions, because the later year does not know them.
                for (const int k : u.fehlende_konten)
                    zeile += QStringLiteral(" (ohne Konto %1)").arg(alt->nr_zu_index(KD::k_konto, k));
                if (u.fehlender_posten != 0)
                    zeile += QStringLiteral(" (ohne Posten %1)").arg(alt->nr_zu_index(KD::k_haus, u.fehlender_posten));
                genannt << zeile;
            }
            return genannt;
        };
        EXPECT_EQ(nennen(unterschiede, true), fall.genannt);
        // A changed order takes the old year's amount but keeps the later year's date:
        // "Wochenmarkt" ends as 45 on 20270205, so the January booking is not due again. An order
        // that was missing comes with its own date.
        neu->auftraege_tragen(unterschiede);
        QStringList danach;
        std::vector<int> nummern;
        for (const auto& a : neu->dauerauftraegen) {
            danach << QStringLiteral("%1 %2 %3").arg(a->e_text.text()).arg(a->betraege[0]).arg(a->datum);
            nummern.push_back(a->record_nr);
        }
        QStringList erwartet = fall.danach;
        danach.sort();
        erwartet.sort();
        EXPECT_EQ(danach, erwartet);
        std::sort(nummern.begin(), nummern.end());
        // Sorting puts equal numbers side by side. In the first case "Zeitschrift" cannot keep its
        // number 2, which "Sparrate" already has in the later year.
        EXPECT_EQ(std::adjacent_find(nummern.begin(), nummern.end()), nummern.end()) << "eine Nummer zweimal";
        // Taken, the later year lacks only what it could not take.
        EXPECT_EQ(nennen(neu->auftrags_unterschiede(*alt), true), nennen(unterschiede, false));
    }
}

// The old year's accounts a later year, made on another computer, lacks: named with their
// closing balance where that is not 0; share accounts never (their value is their holdings).
TEST_F(Vorjahr, VortragNenntDieKontenDieDemSpaeterenJahrFehlen)
{
    // One account of the old year. With dort set, the later year gets an account with the same
    // record number, and that number alone decides whether it counts as present.
    struct Konto {
        const char* name;
        double ende;
        bool dort = false; // the later year has it (by number)
        const char* waehrung = "EUR";
        int art = 0;
    };
    struct Fall {
        const char* name;
        std::vector<Konto> alt;
        int spaeteres_jahr = 2027;
        QStringList genannt; // "name betrag währung"
    };
    // A balance of 0.004 counts as 0 and is not reported, while a negative one such as -20 is. Two
    // years on, the same missing account gives no entry: the carry-over is only looked at between
    // neighbouring years.
    const Fall faelle[] = {
        {"hier angelegt und bebucht",
         {{"Giro", 100.0, true}, {"Sparbuch", 250.5}, {"Reisekasse", -20.0, false, "USD"}},
         2027,
         {"Sparbuch 250.5 EUR", "Reisekasse -20 USD"}},
        {"hier angelegt, Bestand 0", {{"Giro", 100.0, true}, {"Leer", 0.0}, {"Fast leer", 0.004}}, 2027, {}},
        {"Depotkonto", {{"Giro", 100.0, true}, {"Depot", 900.0, false, "EUR", KD::k_typ_invest_konto}}, 2027, {}},
        {"dort vorhanden", {{"Giro", 100.0, true}, {"Sparbuch", 250.0, true}}, 2027, {}},
        {"zwei Jahre weiter", {{"Giro", 100.0, true}, {"Sparbuch", 250.0}}, 2028, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto alt = jahr_fixture::neues_jahr(1, static_cast<int>(fall.alt.size()), 2026);
        auto neu = jahr_fixture::neues_jahr(1, 0, fall.spaeteres_jahr);
        for (std::size_t i = 0; i < fall.alt.size(); ++i) {
            const Konto& k = fall.alt[i];
            // Position 0 of the account list is the blank record, so row i of the table belongs to
            // position i + 1.
            Konto_haushaltsdaten& a = *alt->konton[i + 1];
            a.namen[0] = QString::fromUtf8(k.name);
            a.waehrung = QString::fromUtf8(k.waehrung);
            a.kontohaus_art = k.art;
            a.zinsen.front().zinssummen.assign(361, 0.0);
            // Only day 360 carries a value; a balance read from another day would be 0 and the
            // account would not be reported.
            a.zinsen.front().zinssummen[360] = k.ende;
            if (!k.dort)
                continue;
            // The later year numbers it as the old year does, whatever its place there.
            const int p = neu->neues_daten_item(KD::k_konto);
            neu->konton[static_cast<std::size_t>(p)]->nr = a.nr;
            // The number was written straight into the record, so the index is rebuilt for lookups
            // to find the account under it.
            neu->index_erstellen(KD::k_konto);
        }
        QStringList genannt;
        for (const auto& k : neu->vortrag_fehlende_konten(*alt))
            genannt << QStringLiteral("%1 %2 %3").arg(k.konto).arg(k.betrag).arg(k.waehrung);
        EXPECT_EQ(genannt, fall.genannt);
    }
}

// ---- copier ----

struct Kopierer : Wechsel {
    std::unique_ptr<KAVELO_daten> ziel = std::make_unique<KAVELO_daten>();
    void SetUp() override
    {
        Wechsel::SetUp();
        d->grunddaten = QStringList(18, QString());
        d->grunddaten[2] = QStringLiteral("2010");
        konto(3).kontohaus_art = KD::k_typ_depot_konto;
        d->ext_konto = QStringList{QString(), QStringLiteral("FFFF extern")};
        for (int i = 0; i < 3; ++i) {
            auto a = neue_buchung();
            a->datum = 20100110 + i;
            a->betraege = {1.0 + i, 0, 0, 0};
            // Set in the source only to show that the copied orders come out with the mark
            // cleared.
            a->edit_flag = true;
            d->dauerauftraegen.push_back(a);
        }
        d->anzahl_dauerauftraege = 3;
        auto b = std::make_shared<depot_aktie>();
        b->aktien_nr = 7;
        // The holding names its depot by record number, not by position. The depot account's own
        // list stays unfilled here; the copier has to make that link.
        b->gehoert_zu_depot = konto(3).nr;
        b->gesamt_anzahl = 12;
        b->anzahl[360] = 12;
        b->ausgabe_aufschlag = 5;
        b->neue_kurs_daten_flag = 1;
        d->aktien_depot_daten.push_back(b);
        d->index_feld.push_back(neue_buchung());
    }
};

TEST_F(Kopierer, Maske0NurFesteEintraegeUndGrunddaten)
{
    ziel->grunddaten[5] = QStringLiteral("alt");
    Felder_dim::klasse.hole_daten(*d, *ziel, 0);
    // Even with no bit set, the two fixed household entries, the blank account and the base data
    // are there, the entries as objects of their own.
    EXPECT_EQ(ziel->haushaltn.size(), 2u);
    EXPECT_NE(ziel->haushaltn[0].get(), d->haushaltn[0].get());
    EXPECT_EQ(ziel->konton.size(), 1u);
    EXPECT_TRUE(ziel->dauerauftraegen.empty());
    EXPECT_TRUE(ziel->index_feld.empty());
    EXPECT_EQ(ziel->grunddaten, d->grunddaten);
    // The year is taken from field 2 of the copied base data.
    EXPECT_EQ(ziel->gueltiges_jahr, 2010);
    EXPECT_TRUE(ziel->speicher_flag);
}

TEST_F(Kopierer, Maske47AllesAusserBuchungen)
{
    // 47 is 32 + 8 + 4 + 2 + 1. Bit 16 is missing, and the source's one booking stays behind.
    Felder_dim::klasse.hole_daten(*d, *ziel, 47);
    ASSERT_EQ(ziel->haushaltn.size(), d->haushaltn.size());
    ASSERT_EQ(ziel->konton.size(), d->konton.size());
    EXPECT_EQ(ziel->ext_konto, d->ext_konto);
    ASSERT_EQ(ziel->dauerauftraegen.size(), 3u);
    EXPECT_EQ(ziel->anzahl_dauerauftraege, 3);
    EXPECT_EQ(ziel->dauerauftraegen[2]->datum, 20100112);
    EXPECT_FALSE(ziel->dauerauftraegen[0]->edit_flag);
    EXPECT_TRUE(ziel->index_feld.empty());
    ASSERT_EQ(ziel->aktien_depot_daten.size(), 1u);
    const depot_aktie& b = *ziel->aktien_depot_daten[0];
    EXPECT_EQ(b.aktien_nr, 7);
    EXPECT_EQ(b.anzahl[360], 12);
    // A full copy: the issue surcharge and the new-price mark survive the change of year.
    EXPECT_EQ(b.ausgabe_aufschlag, 5.0);
    EXPECT_EQ(b.neue_kurs_daten_flag, 1);
    const int depot = ziel->nr_zu_index(KD::k_konto, konto(3).nr);
    // A number that is not found gives 0, which would lead to the blank record; the test has to
    // stop before using it.
    ASSERT_GT(depot, 0);
    ASSERT_EQ(ziel->konton[static_cast<std::size_t>(depot)]->aktien_daten.size(), 1u);
    // The depot account and the overall list share one object. With two copies, a change made
    // through one would not show in the other.
    EXPECT_EQ(ziel->konton[static_cast<std::size_t>(depot)]->aktien_daten[0], ziel->aktien_depot_daten[0]);

    // A change in the copy leaves the source alone, and the reverse.
    ziel->konton[1]->zinsen[0].zinssummen[5] = 99;
    ziel->haushaltn[3]->monats_summen[1] = 99;
    ziel->dauerauftraegen[0]->betraege[0] = 99;
    ziel->aktien_depot_daten[0]->anzahl[5] = 99;
    EXPECT_EQ(konto(1).zinsen[0].zinssummen[5], 0.0);
    EXPECT_EQ(haus(3).monats_summen[1], 0.0);
    EXPECT_EQ(d->dauerauftraegen[0]->betraege[0], 1.0);
    EXPECT_EQ(d->aktien_depot_daten[0]->anzahl[5], 0.0);
    konto(2).namen[0] = QStringLiteral("Quelle");
    EXPECT_NE(ziel->konton[2]->namen[0], QStringLiteral("Quelle"));
}

TEST_F(Kopierer, Maske72OhneDepotkonten)
{
    // 72 is 64 + 8. The orders come along through bit 8, which this mask has in common with 47 and
    // with 9.
    Felder_dim::klasse.hole_daten(*d, *ziel, 72);
    ASSERT_EQ(ziel->konton.size(), 5u); // blank record and four accounts, the depot left out
    std::vector<int> nummern;
    for (std::size_t i = 1; i < ziel->konton.size(); ++i)
        nummern.push_back(ziel->konton[i]->nr);
    // The accounts behind the depot move up one place but keep their numbers: position 3 now holds
    // the former account 4.
    EXPECT_EQ(nummern, (std::vector<int>{konto(1).nr, konto(2).nr, konto(4).nr, konto(5).nr}));
    EXPECT_EQ(ziel->haushaltn.size(), 2u);
    EXPECT_EQ(ziel->dauerauftraegen.size(), 3u);
}

TEST_F(Kopierer, Maske9UndAnhaengenderBestaende)
{
    // One holding and one order already in the target. After the copy there are 1 + 1 = 2 holdings
    // but 3 orders, so holdings are appended while orders are replaced.
    ziel->aktien_depot_daten.push_back(std::make_shared<depot_aktie>());
    ziel->dauerauftraegen.push_back(neue_buchung());
    d->grunddaten = QStringList(25, QStringLiteral("x"));
    d->grunddaten[2] = QStringLiteral("2010");
    Felder_dim::klasse.hole_daten(*d, *ziel, 9 | 32);
    EXPECT_EQ(ziel->haushaltn.size(), d->haushaltn.size());
    EXPECT_EQ(ziel->konton.size(), 1u);
    EXPECT_EQ(ziel->dauerauftraegen.size(), 3u);
    EXPECT_EQ(ziel->aktien_depot_daten.size(), 2u);
    // Of the 25 source fields the first 21 are kept, whereas a list of 18 is taken over at its own
    // length.
    EXPECT_EQ(ziel->grunddaten.size(), 21);
}

} // namespace
