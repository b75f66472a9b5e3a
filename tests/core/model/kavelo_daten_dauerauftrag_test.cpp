// Standing orders: order of the list and execution of due dates.
#include "buchungs_fixture.h"
#include "core/model/sema.h"

#include <stdexcept>

namespace {

using namespace buchungs_fixture;

struct Dauerauftrag : buchungs_fixture::Test {
    static buchungs_zeiger auftrag(int datum, int wiederholung, int ende = 0)
    {
        auto a = buchung(datum, giro, 0, miete, 10.0);
        a->dauerauftrags_wiederholung = wiederholung;
        a->datensatz_nummer = ende;
        return a;
    }
    // Dates of the bookings made, in order.
    static std::vector<int> gebucht()
    {
        std::vector<int> daten;
        for (const auto& b : d().index_feld)
            daten.push_back(b->datum);
        return daten;
    }
    static int naechstes() { return d().dauerauftraegen.front() ? d().dauerauftraegen.front()->datum : 0; }
};

TEST_F(Dauerauftrag, EinordnenUndNummern)
{
    auto a = auftrag(20240501, 1);
    auto b = auftrag(20240401, 1);
    auto c = auftrag(20240501, 1);
    c->record_nr = 7;
    d().uebernehme_dauerauftrag(a);
    d().uebernehme_dauerauftrag(b);
    d().uebernehme_dauerauftrag(c);
    EXPECT_EQ(d().dauerauftraegen, (std::vector<buchungs_zeiger>{b, c, a}));
    EXPECT_EQ(a->record_nr, 1);
    EXPECT_EQ(b->record_nr, 2);
    EXPECT_EQ(c->record_nr, 7);
    EXPECT_EQ(d().dauer_auftrags_nr, 2);
    EXPECT_EQ(d().anzahl_dauerauftraege, 3);
    EXPECT_TRUE(a->dauer_auftrags_flag);
    EXPECT_TRUE(d().dauer_speicher_flag);
    EXPECT_TRUE(d().speicher_flag);
}

TEST_F(Dauerauftrag, MonatlichUeberVerpassteTermine)
{
    d().uebernehme_dauerauftrag(auftrag(20240115, 1));
    d().dauersuch(20240420);
    EXPECT_EQ(gebucht(), (std::vector<int>{20240115, 20240215, 20240315, 20240415}));
    EXPECT_EQ(naechstes(), 20240515);
    EXPECT_EQ(posten_jahr(miete), -40.0);
    for (const auto& b : d().index_feld) {
        EXPECT_FALSE(b->dauer_auftrags_flag);
        EXPECT_GE(b->datensatz_nummer, 99991333);
    }
}

TEST_F(Dauerauftrag, TagEinunddreissigUndMonatsende)
{
    d().uebernehme_dauerauftrag(auftrag(20240131, 1));
    d().dauersuch(20240429);
    EXPECT_EQ(gebucht(), (std::vector<int>{20240131, 20240229, 20240331}));
    EXPECT_EQ(naechstes(), 20240431);
    d().dauersuch(20240430);  // the last day of April makes day 31 due
    EXPECT_EQ(gebucht().back(), 20240430);
    EXPECT_EQ(naechstes(), 20240531);
    d().dauersuch(20240531);
    EXPECT_EQ(gebucht().back(), 20240531);
}

TEST_F(Dauerauftrag, FebruarNachDemJahrDesAuftrags)
{
    // A planning copy of 2025 while the date object's year has a 29 February.
    auto kopie = jahr(2025);
    kopie->kontovorschau_flag = true;
    kopie->uebernehme_dauerauftrag(auftrag(20250131, 1));
    kopie->dauersuch(20250228);
    ASSERT_EQ(kopie->anzahl_eingaben, 2);
    EXPECT_EQ(kopie->eingabenn[1]->datum, 20250228);
    EXPECT_EQ(kopie->dauerauftraegen.front()->datum, 20250331);

    // And the other way round: 28 February of a leap year leaves the 29th for its day.
    KD::k_monats_tage[2] = 28;
    d().uebernehme_dauerauftrag(auftrag(20240229, 0));
    d().dauersuch(20240228);
    EXPECT_TRUE(gebucht().empty());
    d().dauersuch(20240229);
    EXPECT_EQ(gebucht(), (std::vector<int>{20240229}));
}

TEST_F(Dauerauftrag, TageUndAktuellesDatum)
{
    d().uebernehme_dauerauftrag(auftrag(20240220, -14));
    d().aktuelles_datum = 20240305;
    d().dauersuch(0);
    EXPECT_EQ(gebucht(), (std::vector<int>{20240220, 20240305}));
    EXPECT_EQ(naechstes(), 20240319);
}

TEST_F(Dauerauftrag, EnddatumUndEinmaligeAuftraege)
{
    d().uebernehme_dauerauftrag(auftrag(20240215, 1, 20240315));
    d().uebernehme_dauerauftrag(auftrag(20240301, 0));
    d().uebernehme_dauerauftrag(auftrag(20240310, 1, 20240301));  // dated after its end: not booked
    d().dauersuch(20241231);
    EXPECT_EQ(gebucht(), (std::vector<int>{20240215, 20240301, 20240315}));
    EXPECT_EQ(d().anzahl_dauerauftraege, 0);
    EXPECT_TRUE(d().dauerauftraegen.empty());
    d().uebernehme_dauerauftrag(auftrag(20250101, 1));
    EXPECT_EQ(d().dauerauftraegen.size(), 1u);
    EXPECT_EQ(d().anzahl_dauerauftraege, 1);
}

TEST_F(Dauerauftrag, LeererPlatzHaeltKeineAuftraegeAuf)
{
    // The last order runs out; orders entered later and a copy of the year still run.
    d().uebernehme_dauerauftrag(auftrag(20240301, 0));
    d().dauersuch(20240301);
    EXPECT_TRUE(d().dauerauftraegen.empty());
    d().uebernehme_dauerauftrag(auftrag(20240310, 0));
    d().uebernehme_dauerauftrag(auftrag(20240305, 0));

    // An empty place left in a list by older data copies as nothing.
    d().dauerauftraegen.insert(d().dauerauftraegen.begin(), nullptr);
    auto kopie = std::make_unique<KAVELO_daten>();
    Felder_dim::klasse.hole_daten(d(), *kopie, 8);
    ASSERT_EQ(kopie->dauerauftraegen.size(), 2u);
    EXPECT_EQ(kopie->dauerauftraegen[0]->datum, 20240305);
    EXPECT_EQ(kopie->dauerauftraegen[1]->datum, 20240310);

    // A new order puts the list right again, and the run books every due order.
    d().uebernehme_dauerauftrag(auftrag(20240307, 0));
    EXPECT_EQ(d().dauerauftraegen.size(), 3u);
    d().dauersuch(20240320);
    EXPECT_EQ(gebucht(), (std::vector<int>{20240301, 20240305, 20240307, 20240310}));
    EXPECT_TRUE(d().dauerauftraegen.empty());
    EXPECT_EQ(d().anzahl_dauerauftraege, 0);
}

TEST_F(Dauerauftrag, GleichesDatumZuletztEingeordnetZuerst)
{
    auto a = auftrag(20240301, 0);
    auto b = auftrag(20240301, 0);
    b->betraege[0] = 20.0;
    d().uebernehme_dauerauftrag(a);
    d().uebernehme_dauerauftrag(b);
    d().dauersuch(20240301);
    ASSERT_EQ(d().index_feld.size(), 2u);
    EXPECT_EQ(d().eingabenn[0]->betraege[0], 20.0);
}

TEST_F(Dauerauftrag, SperreKopienUndLeereListe)
{
    d().uebernehme_dauerauftrag(auftrag(20240115, 1));
    d().dauer_berechnungs_sperr_flag = true;
    d().konton[giro]->zinsen[0].zinssummen[75] = 5.0;
    d().dauersuch(20240320);
    EXPECT_TRUE(gebucht().empty());
    EXPECT_EQ(naechstes(), 20240415);
    EXPECT_EQ(d().bilanzsumme, 5.0);  // the balance sum is recomputed all the same
    d().dauer_berechnungs_sperr_flag = false;

    d().kontovorschau_flag = true;
    d().dauersuch(20240415);
    EXPECT_TRUE(gebucht().empty());
    ASSERT_EQ(d().anzahl_eingaben, 1);
    EXPECT_EQ(d().eingabenn[0]->datensatz_nummer, 0);  // mode 3: recorded, not numbered

    d().dauerauftraegen.clear();
    d().bilanzsumme = 1.0;
    d().dauersuch(20241231);
    EXPECT_EQ(d().bilanzsumme, 1.0);
}

TEST_F(Dauerauftrag, FehlerHaeltDieLaeufeAn)
{
    auto a = auftrag(20240115, 1);
    d().uebernehme_dauerauftrag(a);
    // Without a working year in the year list no booking number can be given, after the sums
    // have moved: the booking is taken back whole, and the order stays due as it was.
    std::unique_ptr<KAVELO_daten> allein = std::move(Felder_dim::haushalts_daten[0]);
    Felder_dim::haushalts_daten.clear();
    const double giro_vorher = allein->konton[giro]->zinsen[0].zinssummen[75];
    allein->dauersuch(20240420);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_TRUE(meldungen.dialoge[0].text.startsWith("Fehler bei der automatischen Bearbeitung"));
    EXPECT_TRUE(allein->dauerauftrag_fehler_flag);
    EXPECT_EQ(allein->haushaltn[miete]->monats_summen[0], 0.0);
    EXPECT_EQ(allein->haushaltn[0]->monats_summen[0], 0.0);
    EXPECT_EQ(allein->konton[giro]->zinsen[0].zinssummen[75], giro_vorher);
    EXPECT_EQ(allein->konton[giro]->summe_jahres_lastschriften, 0.0);
    EXPECT_EQ(allein->bilanzsumme, 0.0);
    EXPECT_TRUE(allein->index_feld.empty());
    ASSERT_EQ(allein->dauerauftraegen.size(), 1u);
    EXPECT_EQ(allein->dauerauftraegen.front(), a);
    EXPECT_EQ(a->datum, 20240115);
    EXPECT_EQ(allein->anzahl_dauerauftraege, 1);
    EXPECT_FALSE(allein->dauersuch_laeuft);
    allein->dauersuch(20240420);
    EXPECT_EQ(meldungen.dialoge.size(), 1);

    allein->dauerauftrag_fehler_flag = false;
    allein->dauersuch_laeuft = true;
    allein->dauersuch(20240420);
    EXPECT_EQ(meldungen.dialoge.size(), 1);
}

// Fails the first message it is to show, records the others.
struct Werfende_meldungen final : meldungen::Dienst {
    QStringList texte;
    meldungen::Antwort zeige(const meldungen::Dialog& dialog) override
    {
        texte << dialog.text;
        if (texte.size() == 1)
            throw std::runtime_error("message failed");
        return meldungen::Antwort::Ok;
    }
    QString datei_sichern(const QString&, const QString&) override { return QString(); }
    QString ordner_waehlen(const QString&, const QString&) override { return QString(); }
    void beep() override {}
};

TEST_F(Dauerauftrag, AuftragOhneBuchungKommtUnveraendertZurueck)
{
    auto a = auftrag(20240115, 1);
    a->q_konto = 999;  // refused before anything is booked, and the refusal fails
    d().uebernehme_dauerauftrag(a);
    Werfende_meldungen werfend;
    meldungen::installieren(&werfend);
    d().dauersuch(20240420);
    meldungen::installieren(&meldungen);
    ASSERT_EQ(werfend.texte.size(), 2);
    EXPECT_TRUE(werfend.texte[1].startsWith("Fehler bei der automatischen Bearbeitung"));
    EXPECT_TRUE(d().dauerauftrag_fehler_flag);
    EXPECT_EQ(d().dauerauftraegen, (std::vector<buchungs_zeiger>{a}));
    EXPECT_EQ(a->datum, 20240115);
    EXPECT_TRUE(a->dauer_auftrags_flag);
    EXPECT_EQ(d().anzahl_dauerauftraege, 1);
    EXPECT_EQ(posten_jahr(miete), 0.0);
}

// The year's end books each due day of an order once: where the year after it still holds the
// same order at a day of this year (a change of year carries orders on unbooked, and a kill can
// leave both files so), that year books the rest; this year only the days before it. Another
// order, or one the later year holds past this year, is booked here to the end.
TEST_F(Dauerauftrag, JahresendeUeberlaesstDemFolgejahrSeineTage)
{
    struct Fall {
        const char* name;
        bool folgejahr;
        int dort;        // the later year's next date of the same order (0: it holds another one)
        std::vector<int> gebucht;
        int danach;      // this year's order afterwards
        std::vector<int> schon = {};  // the order's days booked here already (by the later year)
    };
    const Fall faelle[] = {
        {"ohne Folgejahr", false, 0, {20240915, 20241001, 20241015, 20241115, 20241215}, 20250115},
        {"dort am selben Tag", true, 20240915, {20241001}, 20240915},
        {"dort ab November", true, 20241115, {20240915, 20241001, 20241015}, 20241115},
        {"dort im neuen Jahr", true, 20250115, {20240915, 20241001, 20241015, 20241115, 20241215}, 20250115},
        {"dort ein anderer", true, 0, {20240915, 20241001, 20241015, 20241115, 20241215}, 20250115},
        // The later year booked September and October here; this year's order still stood before them.
        {"schon gebucht", true, 20250115, {20240915, 20241001, 20241015, 20241115, 20241215}, 20250115,
         {20240915, 20241015}},
        {"alles schon gebucht", true, 20250115, {20240915, 20241001, 20241015, 20241115, 20241215}, 20250115,
         {20240915, 20241015, 20241115, 20241215}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        d().index_feld.clear();
        d().dauerauftraegen.clear();
        d().anzahl_dauerauftraege = 0;
        for (const int tag : fall.schon) {
            auto b = auftrag(tag, 0);
            b->dauerauftrags_wiederholung = 0;
            d().index_feld.push_back(b);
        }
        d().uebernehme_dauerauftrag(auftrag(20240915, 1));
        auto strom = auftrag(20241001, 3);
        strom->e_text = QStringLiteral("Strom");
        d().uebernehme_dauerauftrag(strom);
        KAVELO_daten spaeter;
        spaeter.gueltiges_jahr = 2025;
        auto dort = auftrag(fall.dort ? fall.dort : 20240915, 1);
        if (!fall.dort)
            dort->betraege[0] = 11.0;
        spaeter.dauerauftraegen.push_back(dort);
        d().auftraege_zum_jahresende_buchen(fall.folgejahr ? &spaeter : nullptr);
        std::vector<int> daten = gebucht();
        std::sort(daten.begin(), daten.end());
        EXPECT_EQ(daten, fall.gebucht);
        std::vector<int> liste;
        for (const auto& a : d().dauerauftraegen)
            liste.push_back(a->datum);
        EXPECT_EQ(liste, (std::vector<int>{std::min(fall.danach, 20250101), std::max(fall.danach, 20250101)}));
        EXPECT_EQ(d().anzahl_dauerauftraege, 2);
    }
}

} // namespace
