// The window registry: slot numbering, the booking-detail follow-up, the list of listing
// windows and the update of open windows after a booking changed.
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/such_ergebnisse.h"
#include "core/base/felder_dim.h"
#include "jahr_fixture.h"

namespace {

namespace FB = Fensterbearbeitung;

// A detail window that records its state: 1 hidden, 2 shown, 0 closed.
struct Detail_fake final : FB::Postendetail {
    int* zustand;
    buchungs_zeiger* gezeigt;
    Detail_fake(int* z, buchungs_zeiger* g) : zustand(z), gezeigt(g) { *zustand = 1; }
    bool vorhanden() const override { return *zustand != 0; }
    void zeigen(const buchungs_zeiger& b) override
    {
        *zustand = 2;
        *gezeigt = b;
    }
    void verbergen() override { *zustand = 1; }
    void schliessen() override { *zustand = 0; }
};

struct Registry : jahr_fixture::Test {
    std::vector<std::unique_ptr<int>> zustaende;
    buchungs_zeiger gezeigt;
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        FB::postendetail_fabrik_setzen([this] {
            zustaende.push_back(std::make_unique<int>(0));
            return std::make_unique<Detail_fake>(zustaende.back().get(), &gezeigt);
        });
    }
    void TearDown() override
    {
        FB::postendetail_fabrik_setzen({});
        FB::auflistungs_fabrik_setzen({});
        FB::fenster_suche_setzen({});
    }
    // -1 absent, else the state of the slot's detail window.
    int zustand(int slot) { return FB::hat_postendetail(slot) ? *zustaende_von(slot) : -1; }
    int* zustaende_von(int slot)
    {
        // the detail windows are created in slot order in these tests
        for (auto& z : zustaende)
            if (*z != 0 && --slot < 0)
                return z.get();
        return nullptr;
    }
};

TEST_F(Registry, SlotNumberingFollowsTheWorkedExample)
{
    EXPECT_EQ(FB::fenster_typ.size(), 2);
    EXPECT_EQ(FB::melde_fenster_an("home"), 0);
    EXPECT_EQ(FB::melde_fenster_an("auli"), 2);
    EXPECT_EQ(FB::melde_fenster_an("auli"), 3);
    FB::melde_fenster_ab(2);
    EXPECT_EQ(FB::fenster_typ.size(), 4);
    EXPECT_EQ(FB::aktives_fenster, -1);
    EXPECT_EQ(FB::melde_fenster_an("auli"), 4);
    FB::melde_fenster_ab(3);
    EXPECT_EQ(FB::fenster_typ.size(), 5);
    FB::melde_fenster_ab(4);
    EXPECT_EQ(FB::fenster_typ.size(), 1);
    EXPECT_EQ(FB::fenster_typ[0], "home");
    EXPECT_EQ(FB::melde_fenster_an("edit"), 1);
    EXPECT_EQ(FB::aktives_fenster, 1);
    EXPECT_EQ(FB::fenster_postendaten.size(), FB::fenster_typ.size());
}

TEST_F(Registry, SignOffIgnoresUnknownFreeAndNeverSignedOnSlots)
{
    FB::melde_fenster_an("home");
    FB::melde_fenster_an("auli");  // 2
    FB::posten_anzeige_umschalten();  // slot 2 active: its detail shown
    const auto vorher = FB::fenster_typ;
    for (int slot : {FB::k_kein_fenster, 1, 7, -5}) {
        FB::melde_fenster_ab(slot);
        EXPECT_EQ(FB::fenster_typ, vorher) << slot;
        EXPECT_EQ(FB::aktives_fenster, 2) << slot;
    }
    EXPECT_TRUE(FB::hat_postendetail(2));
}

TEST_F(Registry, HomeSignsOnAgainKeepingItsSlot)
{
    FB::melde_fenster_an("home");
    auto b = neue_buchung();
    FB::daten_fuer_postendatenfenster(0, b, 1, 5);
    EXPECT_EQ(FB::melde_fenster_an("home"), 0);
    EXPECT_EQ(FB::fenster_daten[0], b);
    EXPECT_EQ(FB::fenster_doppelklick[0], "1");
    EXPECT_TRUE(FB::hat_postendetail(0));
}

TEST_F(Registry, DetailTransitionsOfOneSlot)
{
    FB::melde_fenster_an("home");
    // check off, no window: a double click creates and shows it and sets the mark
    auto b = neue_buchung();
    b->datensatz_nummer = 42;
    FB::daten_fuer_postendatenfenster(0, b, 1, 3);
    ASSERT_TRUE(FB::hat_postendetail(0));
    EXPECT_EQ(*zustaende.back(), 2);
    EXPECT_EQ(gezeigt, b);
    EXPECT_EQ(FB::fenster_liste[0], "3");
    // mark set: a selection change refills, clearing it blanks and stays shown
    FB::daten_fuer_postendatenfenster(0, nullptr, 2, 0);
    EXPECT_EQ(*zustaende.back(), 2);
    EXPECT_EQ(gezeigt, nullptr);
    // deactivation hides, activation with the mark shows again
    FB::checke_posten_fenster(0, 3);
    EXPECT_EQ(*zustaende.back(), 1);
    FB::checke_posten_fenster(0, 0);
    EXPECT_EQ(*zustaende.back(), 2);
    // the close button clears every mark and the check; then -1 with check off closes
    FB::posten_fenster_geschlossen();
    EXPECT_EQ(FB::fenster_doppelklick[0], "");
    FB::checke_posten_fenster(0, -1);
    EXPECT_EQ(*zustaende.back(), 0);
    EXPECT_FALSE(FB::hat_postendetail(0));
    // a closed window counts as absent: the check mark creates a new one
    FB::aktives_fenster = 0;
    FB::posten_anzeige_umschalten();
    EXPECT_TRUE(FB::posten_anzeige_haken);
    EXPECT_TRUE(FB::hat_postendetail(0));
    EXPECT_EQ(zustaende.size(), 2u);
    EXPECT_EQ(*zustaende.back(), 2);
    // check on: closing the window hides instead of closing
    FB::checke_posten_fenster(0, -1);
    EXPECT_EQ(*zustaende.back(), 1);
}

TEST_F(Registry, CheckOnDoubleClickWithoutWindowOnlySetsTheMark)
{
    FB::melde_fenster_an("home");
    FB::posten_anzeige_haken = true;
    FB::daten_fuer_postendatenfenster(0, nullptr, 1, 0);
    EXPECT_FALSE(FB::hat_postendetail(0));
    EXPECT_EQ(FB::fenster_doppelklick[0], "1");
    // selection changes never create one
    FB::daten_fuer_postendatenfenster(0, nullptr, 2, 0);
    EXPECT_FALSE(FB::hat_postendetail(0));
}

TEST_F(Registry, OtherTypesNeverShowDetail)
{
    FB::melde_fenster_an("home");
    const int s = FB::melde_fenster_an("edit");
    ASSERT_TRUE(FB::hat_postendetail(s));  // created hidden at sign-on
    FB::posten_anzeige_haken = true;
    FB::checke_posten_fenster(s, 4);
    FB::daten_fuer_postendatenfenster(s, nullptr, 1, 0);
    EXPECT_EQ(*zustaende.back(), 1);
    EXPECT_EQ(FB::fenster_doppelklick[s], "");
}

TEST_F(Registry, ListingWindowDeactivationMakesHomeActive)
{
    FB::melde_fenster_an("home");
    const int s = FB::melde_fenster_an("auli");
    FB::fenster_aktiviert(s);
    EXPECT_EQ(FB::aktives_fenster, s);
    FB::fenster_deaktiviert(s);
    EXPECT_EQ(FB::aktives_fenster, 0);
}

struct Auflistung_fake final : FB::Auflistungs_fenster {
    int nr = -1, jahr = 0, typ = 0, gemacht = 0;
    bool gezeigt = false;
    int nummer() const override { return nr; }
    void setze_nummer(int n) override { nr = n; }
    int gewaehltes_jahr() const override { return jahr; }
    int typ_der_auflistung() const override { return typ; }
    void mache_auflistung() override { ++gemacht; }
    void zeigen() override { gezeigt = true; }
};

TEST_F(Registry, ListingWindowsAreNumberedAndClosedByNumber)
{
    std::vector<std::unique_ptr<Auflistung_fake>> fenster;
    FB::auflistungs_fabrik_setzen([&] {
        fenster.push_back(std::make_unique<Auflistung_fake>());
        return fenster.back().get();
    });
    FB::oeffne_auflistungsfenster();
    EXPECT_EQ(fenster[0]->nr, 0);
    EXPECT_TRUE(fenster[0]->gezeigt);
    EXPECT_EQ(Felder_dim::anzahl_auflistungs_fenster, 1);
    FB::oeffne_auflistungsfenster();
    EXPECT_EQ(Felder_dim::anzahl_auflistungs_fenster, 2);
    FB::schliesse_auflistungs_fenster(7);
    EXPECT_EQ(Felder_dim::anzahl_auflistungs_fenster, 2);
    FB::schliesse_auflistungs_fenster(0);
    EXPECT_EQ(Felder_dim::anzahl_auflistungs_fenster, 1);
    ASSERT_EQ(Felder_dim::alle_auflistungs_fenster.size(), 1u);
    EXPECT_EQ(Felder_dim::alle_auflistungs_fenster[0]->nummer(), 1);
}

// The booking review or the booking change window with rows that mirror the found bookings.
struct Gefunden_fake final : FB::Gefundene_buchungen_fenster {
    int slot = 0;
    std::vector<qint64> zeilen;
    double summe = 0;  // running sum of the rows, as the booking review keeps it
    int such_slot() const override { return slot; }
    such_ergebnisse* suchergebnis() override { return Buchungs_bearbeitung::ergebnis(slot); }
    void zeile_neu_schreiben(int i) override
    {
        zeilen[static_cast<size_t>(i)] = suchergebnis()->gefundene_daten[static_cast<size_t>(i)]->datensatz_nummer;
    }
    void zeile_entfernen(int i) override
    {
        summe -= suchergebnis()->gefundene_daten[static_cast<size_t>(i)]->betraege[0];
        zeilen.erase(zeilen.begin() + i);
    }
};

buchungs_zeiger buchung(qint64 nr, double betrag)
{
    auto b = neue_buchung();
    b->datensatz_nummer = nr;
    b->betraege[0] = betrag;
    return b;
}

TEST_F(Registry, ChangedBookingReachesReviewAndChangeWindows)
{
    Buchungs_bearbeitung::init();
    Gefunden_fake bupr, edit;
    for (Gefunden_fake* w : {&bupr, &edit}) {
        w->slot = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
        auto* e = w->suchergebnis();
        ASSERT_NE(e, nullptr);
        e->gefundene_daten = {buchung(5, 1), buchung(7, 2), buchung(9, 4), nullptr};
        w->zeilen = {5, 7, 9};
        w->summe = 7;
    }
    FB::fenster_suche_setzen([&](const QString& typ) -> FB::Gefundene_buchungen_fenster* {
        return typ == "bupr" ? &bupr : &edit;
    });
    FB::melde_fenster_an("home");
    FB::melde_fenster_an("bupr");
    FB::melde_fenster_an("edit");

    // changed: both keep the row in place with the new booking
    auto neu = buchung(7, 3);
    FB::geaenderte_daten_auf_nutzung_pruefen(neu, *buchung(7, 2));
    for (Gefunden_fake* w : {&bupr, &edit}) {
        EXPECT_EQ(w->suchergebnis()->gefundene_daten[1], neu);
        EXPECT_EQ(w->zeilen, (std::vector<qint64>{5, 7, 9}));
    }
    // removed: row and found booking leave together in both windows
    FB::geaenderte_daten_auf_nutzung_pruefen(nullptr, *buchung(5, 1));
    for (Gefunden_fake* w : {&bupr, &edit}) {
        EXPECT_EQ(w->zeilen, (std::vector<qint64>{7, 9}));
        ASSERT_EQ(w->suchergebnis()->gefundene_daten.size(), 3u);
        EXPECT_EQ(w->suchergebnis()->gefundene_daten[0]->datensatz_nummer, 7);
        EXPECT_EQ(w->summe, 6);
    }
    // a later change below the removed one still addresses its own row
    FB::geaenderte_daten_auf_nutzung_pruefen(buchung(9, 8), *buchung(9, 4));
    EXPECT_EQ(bupr.suchergebnis()->gefundene_daten[1]->betraege[0], 8);
    // a booking neither lists: nothing
    FB::geaenderte_daten_auf_nutzung_pruefen(nullptr, *buchung(99, 0));
    EXPECT_EQ(edit.zeilen.size(), 2u);
}

TEST_F(Registry, ExportInOwnFormatIsOfferedAtStart) { EXPECT_TRUE(FB::import_fomat_fenster_flag); }

} // namespace
