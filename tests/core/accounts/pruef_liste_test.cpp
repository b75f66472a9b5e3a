// The booking review's list of one account: row amount and side, the row tag, the running
// balance under listing, ticking, rewriting and taking out rows, and the take-over of ticks.
#include "core/accounts/pruef_liste.h"
#include "core/accounts/such_beschreibung.h"

#include "core/base/felder_dim.h"
#include "core/model/jahr_fixture.h"
#include "core/model/such_ergebnisse.h"

namespace {

namespace BU = Buchungs_ueberpruefung;
using Z = zerlegter_datensatz;

// A booking of 'betrag' (display text) from account q to account z.
buchungs_zeiger buchung(qint64 nr, int datum, int q, int z, const char* betrag,
                                     const char* waehrung = "EUR")
{
    auto b = neue_buchung();
    b->datensatz_nummer = nr;
    b->datum = datum;
    b->q_konto = q;
    b->z_konto = z;
    b->e_text = QString::fromLatin1(betrag) + u'|' + QString::fromLatin1(waehrung);
    return b;
}

// The display split of the bookings above: the amount and currency kept in e_text.
zerlegter_datensatz anzeige(const index_datum& b)
{
    zerlegter_datensatz s;
    const QStringList t = b.e_text.split(u'|');
    s.datensatz_zerlegt[Z::f_datum] = QString::number(b.datum);
    s.datensatz_zerlegt[Z::f_quellkonto] = QStringLiteral("Giro");
    s.datensatz_zerlegt[Z::f_zielkonto] = QStringLiteral("Giro");  // same names: the side needs the number
    s.datensatz_zerlegt[Z::f_betrag] = t.value(0);
    s.datensatz_zerlegt[Z::f_waehrung] = t.value(1);
    return s;
}

TEST(PruefListe, ZeilenBetragUndSeiteFolgenDerKontonummer)
{
    struct Fall {
        int konto;
        int typ;
        double betrag;
        int seite;
    };
    const auto b = buchung(1, 20080312, 3, 5, "-/+12.50 \u20ac");
    // From the source, from the target, from a counting account as target.
    for (const Fall& f : {Fall{3, 1, -12.50, 0}, Fall{5, 1, 12.50, 1}, Fall{5, 6, -12.50, 1}}) {
        const BU::Betrag_seite r = BU::zeilen_betrag(anzeige(*b), *b, {f.konto, QStringLiteral("EUR"), f.typ});
        EXPECT_DOUBLE_EQ(r.betrag, f.betrag) << f.konto << ' ' << f.typ;
        EXPECT_EQ(r.seite, f.seite) << f.konto << ' ' << f.typ;
    }
}

TEST(PruefListe, EinWeitererBetragInDerKontowaehrungGiltVorDerUmrechnung)
{
    const auto b = buchung(1, 20080312, 3, 5, "-20.00 USD", "USD");
    zerlegter_datensatz s = anzeige(*b);
    s.datensatz_zerlegt[Z::f_betrag2] = QStringLiteral("-19.00");
    s.datensatz_zerlegt[Z::f_waehrung2] = QStringLiteral("CHF");
    s.datensatz_zerlegt[Z::f_betrag3] = QStringLiteral("-18.40");
    s.datensatz_zerlegt[Z::f_waehrung3] = QStringLiteral("EUR");
    EXPECT_DOUBLE_EQ(BU::zeilen_betrag(s, *b, {3, QStringLiteral("EUR"), 1}).betrag, -18.40);
    EXPECT_DOUBLE_EQ(BU::zeilen_betrag(s, *b, {5, QStringLiteral("EUR"), 1}).betrag, 18.40);
}

TEST(PruefListe, TagHinUndZurueck)
{
    const BU::Zeilen_tag t{-12.5, QStringLiteral("EUR"), 0, 123456789012LL, 20080312, false};
    const QString text = BU::tag_schreiben(t);
    EXPECT_EQ(text, QStringLiteral("-12.50;EUR;0;123456789012,20080312\tF"));
    const BU::Zeilen_tag z = BU::tag_lesen(text);
    EXPECT_DOUBLE_EQ(z.betrag, -12.5);
    EXPECT_EQ(z.waehrung, t.waehrung);
    EXPECT_EQ(z.seite, 0);
    EXPECT_EQ(z.nummer, t.nummer);
    EXPECT_EQ(z.datum, t.datum);
    EXPECT_FALSE(z.gezaehlt);
    EXPECT_TRUE(BU::tag_lesen(QStringLiteral("1.00;EUR;1;7,20080101\tT")).gezaehlt);
}

struct PruefListeStand : jahr_fixture::Test {
    BU::Liste liste{anzeige};
    BU::Gefunden gefunden;
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        // Balance 1000.00; one booking leaving the account, one arriving; the closing empty entry.
        gefunden = {buchung(11, 20240105, 3, 0, "-/+12.50 \u20ac"), buchung(12, 20240106, 7, 3, "-/+100.00 \u20ac"),
                    nullptr};
        liste.beginnen({3, QStringLiteral("EUR"), 1}, 1000.0);
        liste.anzeigen(gefunden);
    }
};

TEST_F(PruefListeStand, AnkreuzenNimmtDenBetragInDenStandZurueck)
{
    ASSERT_EQ(liste.anzahl(), 2);
    ASSERT_EQ(gefunden.size(), 2u);  // the closing empty entry left the found list
    EXPECT_DOUBLE_EQ(liste.kontostand(), 912.50);
    EXPECT_TRUE(liste.ankreuzen(gefunden, 0, true));
    EXPECT_DOUBLE_EQ(liste.kontostand(), 900.00);
    // A repeated event for the same state counts nothing twice.
    liste.ankreuzen(gefunden, 0, true);
    EXPECT_DOUBLE_EQ(liste.kontostand(), 900.00);
    liste.ankreuzen(gefunden, 0, false);
    EXPECT_DOUBLE_EQ(liste.kontostand(), 912.50);
    // Tick all adds only the rows not yet ticked.
    liste.ankreuzen(gefunden, 1, true);
    liste.alle_ankreuzen(gefunden);
    EXPECT_DOUBLE_EQ(liste.kontostand(), 1000.00);
    EXPECT_EQ(liste.kontostand_text().left(7), QStringLiteral("1000.00"));
}

TEST_F(PruefListeStand, ZeileEntfernenUndNeuSchreibenHaltenDenStand)
{
    liste.ankreuzen(gefunden, 0, true);
    liste.ankreuzen(gefunden, 1, true);
    ASSERT_DOUBLE_EQ(liste.kontostand(), 1000.00);
    // A ticked row rewritten with a new amount replaces its contribution.
    gefunden[1]->e_text = QStringLiteral("-/+80.00|EUR");
    ASSERT_TRUE(liste.zeile_schreiben(gefunden, nullptr, 1, 2));
    EXPECT_DOUBLE_EQ(liste.kontostand(), 980.00);
    // A ticked row whose booking no longer concerns the account is unticked and leaves the balance.
    gefunden[1]->z_konto = 4;
    liste.zeile_schreiben(gefunden, nullptr, 1, 0);
    EXPECT_FALSE(liste.zeilen()[1].angekreuzt);
    EXPECT_TRUE(liste.zeilen()[1].tag.endsWith(QStringLiteral("\tF")));
    EXPECT_DOUBLE_EQ(liste.kontostand(), 900.00);
    // A ticked row taken out takes its amount out; an unticked one changes nothing.
    ASSERT_TRUE(liste.zeile_schreiben(gefunden, nullptr, -1, 0));
    EXPECT_DOUBLE_EQ(liste.kontostand(), 912.50);
    ASSERT_TRUE(liste.zeile_schreiben(gefunden, nullptr, -1, 0));
    EXPECT_DOUBLE_EQ(liste.kontostand(), 912.50);
    EXPECT_EQ(liste.anzahl(), 0);
    EXPECT_FALSE(liste.zeile_schreiben(gefunden, nullptr, -1, 0));
}

TEST_F(PruefListeStand, UebernahmeMarkiertDieSeiteUndDasJahrDerBuchung)
{
    Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(0, 8, 2024));
    Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(0, 8, 2023));
    gefunden[0]->datum = 20231230;  // a booking of the previous year
    liste.ankreuzen(gefunden, 0, true);
    EXPECT_EQ(liste.uebernehmen(gefunden), 1);
    EXPECT_EQ(gefunden[0]->kontroll_flag, 1);
    EXPECT_EQ(gefunden[1]->kontroll_flag, 0);
    EXPECT_FALSE(Felder_dim::haushalts_daten[0]->speicher_flag);
    EXPECT_TRUE(Felder_dim::haushalts_daten[1]->speicher_flag);

    // The same transfer reviewed from its target: bit 2, both bits together 3.
    BU::Gefunden ziel{gefunden[1], gefunden[0]};
    gefunden[0]->z_konto = 7;
    BU::Liste von_ziel{anzeige};
    von_ziel.beginnen({7, QStringLiteral("EUR"), 1}, 0.0);
    von_ziel.anzeigen(ziel);
    von_ziel.alle_ankreuzen(ziel);
    // The found list changed under the rows: the booking is found by its number.
    std::swap(ziel[0], ziel[1]);
    EXPECT_EQ(von_ziel.uebernehmen(ziel), 2);
    EXPECT_EQ(gefunden[0]->kontroll_flag, 3);
    EXPECT_EQ(gefunden[1]->kontroll_flag, 1);  // the source side of that booking
    EXPECT_TRUE(Felder_dim::haushalts_daten[0]->speicher_flag);
}

TEST(SuchBeschreibung, PruefungUeberDasJahrUndDasVorjahr)
{
    such_ergebnisse s;
    EXPECT_TRUE(Such_beschreibung::pruefung(s, 2024, QStringLiteral("20190301")));
    EXPECT_EQ(s.start_jahr, 2023);
    EXPECT_EQ(s.end_jahr, 2024);
    EXPECT_EQ(s.start_datum, QStringLiteral("20230100"));
    EXPECT_EQ(s.end_datum, QStringLiteral("20241231"));
    EXPECT_TRUE(s.kontroll_flag);
    EXPECT_EQ(s.such_art, Konstanten_definitionen::k_konto);
    EXPECT_FALSE(Such_beschreibung::pruefung(s, 2024, QStringLiteral("20240101")));
    EXPECT_EQ(s.start_datum, QStringLiteral("20240100"));
    EXPECT_TRUE(Such_beschreibung::pruefung(s, 2024, QString()));
    Such_beschreibung::konto_setzen(s, 26);
    EXPECT_EQ(s.such_typ, QStringLiteral("001A"));
}

} // namespace
