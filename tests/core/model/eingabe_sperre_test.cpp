// The input lock counts its holders; only the last release frees the entry panel.
#include "core/model/eingabe_sperre.h"
#include "core/base/felder_dim.h"
#include "core/app/programmzustand.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/kavelo_daten.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Records what the year asks of its main window's entry panel.
struct Fenster_fake final : Hauptfenster_verbindung {
    // All three flags start in the unlocked state, so a false after locking proves that the
    // matching call arrived.
    bool offen = true;
    bool dreieck_sichtbar = true;
    bool knopf_aktiv = true;
    void setze_speicher(KAVELO_daten*) override {}
    void posten_ins_fenster(const QString&) override {}
    void alles_loeschen() override {}
    void posten_im_fenster_aendern(int, int, bool) override {}
    void zeigen() override {}
    void verbergen() override {}
    void schliessen() override {}
    void neu_zeichnen() override {}
    bool eingabe_offen() const override { return offen; }
    // Nothing in the fake sets this back to true, since the interface calls recorded here have no
    // counterpart for unfolding.
    void eingabe_zuklappen() override { offen = false; }
    void eingabe_dreieck_sichtbar(bool s) override { dreieck_sichtbar = s; }
    void eingabe_knopf_aktiv(bool a) override { knopf_aktiv = a; }
    void aendere_haushaltssummen_anzeige(int, bool) override {}
};

// The year only borrows the window through a raw pointer, so the fixture holds the window as a
// member.
struct Eingabesperre : ::testing::Test {
    Fenster_fake fenster;
    void SetUp() override {
        programmzustand::zuruecksetzen();
        auto jahr = std::make_unique<KAVELO_daten>();
        jahr->haupt_window = &fenster;
        jahr->fenster_flag = true;
        Felder_dim::haushalts_daten.push_back(std::move(jahr));
    }
    // The global list would outlive the fixture and keep a year whose haupt_window points to a
    // destroyed window, so it is emptied while the window still exists.
    void TearDown() override { Felder_dim::haushalts_daten.clear(); }
};

TEST_F(Eingabesperre, ZweiFensterHaltenDieSperreBisZumLetzten) {
    // The flag reads the other way round from its name: true means that entry is free, false that
    // it is locked.
    EXPECT_TRUE(Felder_dim::eingabe_sperre_flag);
    // std::optional lets the test end each holder's life at a chosen point with reset(), in an
    // order that nested scopes could not give.
    std::optional<Dienstprogramme::Eingabe_sperre> aenderung(std::in_place);
    EXPECT_FALSE(Felder_dim::eingabe_sperre_flag);
    EXPECT_FALSE(fenster.offen);
    EXPECT_FALSE(fenster.dreieck_sichtbar);
    EXPECT_FALSE(fenster.knopf_aktiv);

    std::optional<Dienstprogramme::Eingabe_sperre> pruefung(std::in_place);
    EXPECT_EQ(Felder_dim::eingabe_sperrfenster_anzahl, 2);

    // The first holder leaves first. The count drops from 2 to 1, so the window must not be told
    // anything yet.
    aenderung.reset();
    EXPECT_FALSE(Felder_dim::eingabe_sperre_flag);
    EXPECT_EQ(Felder_dim::eingabe_sperrfenster_anzahl, 1);
    EXPECT_FALSE(fenster.knopf_aktiv);

    pruefung.reset();
    EXPECT_TRUE(Felder_dim::eingabe_sperre_flag);
    EXPECT_EQ(Felder_dim::eingabe_sperrfenster_anzahl, 0);
    EXPECT_TRUE(fenster.dreieck_sichtbar);
    EXPECT_TRUE(fenster.knopf_aktiv);
    EXPECT_FALSE(fenster.offen); // the triangle stays closed
}

TEST_F(Eingabesperre, EinHalterGibtNurEinmalFrei) {
    Dienstprogramme::Eingabe_sperre andere;
    {
        Dienstprogramme::Eingabe_sperre eigene;
        eigene.freigeben();
        // With andere the count is 2, and the first release makes it 1. If the second one counted
        // too, it would reach 0 and free the panel while andere still holds it.
        eigene.freigeben();
        EXPECT_FALSE(eigene.haelt());
    } // destroyed after freigeben: no further release
    EXPECT_EQ(Felder_dim::eingabe_sperrfenster_anzahl, 1);
    EXPECT_FALSE(Felder_dim::eingabe_sperre_flag);
}

TEST_F(Eingabesperre, ZuOftFreigegebenBleibtBeiNull) {
    Dienstprogramme::eingabe_sperre_flag_loeschen();
    Dienstprogramme::eingabe_sperre_flag_loeschen();
    EXPECT_EQ(Felder_dim::eingabe_sperrfenster_anzahl, 0);
    EXPECT_TRUE(Felder_dim::eingabe_sperre_flag);
    // A negative count is treated as 0 before adding: the result is 1, not -2. Otherwise the next
    // release could not bring it back to 0 properly.
    Felder_dim::eingabe_sperrfenster_anzahl = -3;
    Dienstprogramme::eingabe_sperre_flag_setzen();
    EXPECT_EQ(Felder_dim::eingabe_sperrfenster_anzahl, 1);
}

TEST_F(Eingabesperre, OhneArbeitsjahr) {
    Felder_dim::haushalts_daten.clear();
    // Locking must work with an empty list, when there is no window to notify; the destructor then
    // releases the lock under the same condition.
    Dienstprogramme::Eingabe_sperre sperre;
    EXPECT_FALSE(Felder_dim::eingabe_sperre_flag);
}

} // namespace
