// The link of a year to its household main window, through a recording fake.
#include "core/base/felder_dim.h"
#include "core/model/hauptfenster_verbindung.h"
#include "jahr_fixture.h"

namespace {

namespace KD = Konstanten_definitionen;

// Turns the commands it receives into short strings in aufrufe, in order of arrival, so a test
// compares a whole call sequence with one list. setze_speicher and eingabe_offen leave no string:
// the pointer is checked on its own, and offen is set by the test to steer the code under test.
struct Fenster_fake final : Hauptfenster_verbindung {
    QStringList aufrufe;
    KAVELO_daten* speicher = nullptr;
    bool offen = false;

    void setze_speicher(KAVELO_daten* s) override { speicher = s; }
    void posten_ins_fenster(const QString& text) override { aufrufe << "fuellen:" + text; }
    void alles_loeschen() override { aufrufe << "loeschen"; }
    void posten_im_fenster_aendern(int art, int nr, bool flag) override
    {
        aufrufe << QStringLiteral("zeile:%1:%2:%3").arg(art).arg(nr).arg(flag);
    }
    void zeigen() override { aufrufe << "zeigen"; }
    void verbergen() override { aufrufe << "verbergen"; }
    void schliessen() override { aufrufe << "schliessen"; }
    void neu_zeichnen() override { aufrufe << "zeichnen"; }
    bool eingabe_offen() const override { return offen; }
    void eingabe_zuklappen() override
    {
        offen = false;
        aufrufe << "zuklappen";
    }
    void eingabe_dreieck_sichtbar(bool s) override { aufrufe << QStringLiteral("dreieck:%1").arg(s); }
    void eingabe_knopf_aktiv(bool a) override { aufrufe << QStringLiteral("knopf:%1").arg(a); }
    void aendere_haushaltssummen_anzeige(int art, bool neu) override
    {
        aufrufe << QStringLiteral("anzeige:%1:%2").arg(art).arg(neu);
    }
};

// The fake is a member and the factory hands out its bare address, so the receiver must not delete
// it. It is declared before d and therefore destroyed after it.
struct Fenster : jahr_fixture::Test {
    Fenster_fake fenster;
    int erzeugt = 0;
    std::unique_ptr<KAVELO_daten> d = jahr_fixture::neues_jahr(1, 1);
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        Hauptfenster_verbindung::fabrik_setzen([this](KAVELO_daten&) {
            ++erzeugt;
            return &fenster;
        });
    }
    // The factory outlives the fixture and has captured its this pointer; left in place, it would
    // hand out the address of a destroyed fake.
    void TearDown() override { Hauptfenster_verbindung::fabrik_setzen({}); }
};

TEST_F(Fenster, OhneFensterNurBilanzsumme)
{
    d->konton[1]->bilanz_konto = 1;
    d->konton[1]->zinsen[0].zinssummen[0] = 12.0;
    d->initiere_fenster_neu();
    // The sum is worked out even without a window: account 1 is marked for the balance and brings
    // in its 12.0.
    EXPECT_EQ(d->bilanzsumme, 12.0);
    d->posten_ins_fenster(QString());
    d->posten_im_fenster_aendern(100, 0, false);
    d->eingabe_hauptwindow_steuern(false);
    d->window_close();
    EXPECT_TRUE(fenster.aufrufe.isEmpty());
}

TEST_F(Fenster, ErzeugenEinmalUndZeigen)
{
    d->oeffne_fenster(QString(), 0);
    d->oeffne_fenster(QString(), 0);
    d->oeffne_fenster(QString(), 2);
    d->oeffne_fenster(QString(), 1);
    EXPECT_EQ(erzeugt, 1);
    EXPECT_EQ(fenster.speicher, d.get());
    EXPECT_TRUE(d->fenster_flag);
    // Four openings in three modes give one fill and one show, and the factory runs once.
    EXPECT_EQ(zeilen(fenster.aufrufe), zeilen({"fuellen:", "zeigen"}));
}

TEST_F(Fenster, NeuFuellenUndSchliessen)
{
    d->oeffne_fenster(QString(), 0);
    fenster.aufrufe.clear();
    d->initiere_fenster_neu();
    // The order is part of the check: rows are cleared before they are filled again, and the
    // repaint comes last.
    EXPECT_EQ(zeilen(fenster.aufrufe), zeilen({"zeile:100:0:0", "loeschen", "fuellen:", "zeichnen"}));
    fenster.aufrufe.clear();
    d->window_close();
    EXPECT_FALSE(d->fenster_flag);
    // After window_close these calls no longer reach the fake, nor do they create a window anew.
    d->posten_ins_fenster(QString());
    d->posten_im_fenster_aendern(KD::k_haus, 2, false);
    EXPECT_EQ(zeilen(fenster.aufrufe), zeilen({"schliessen"}));
}

TEST_F(Fenster, EingabebereichSperrenUndFreigeben)
{
    d->oeffne_fenster(QString(), 0);
    fenster.offen = true;
    fenster.aufrufe.clear();
    d->eingabe_hauptwindow_steuern(false);
    d->eingabe_hauptwindow_steuern(true);
    // Folding and repainting come first and happen because the area was open. Unlocking does not
    // unfold it again, so offen stays false.
    EXPECT_EQ(zeilen(fenster.aufrufe), zeilen({"zuklappen", "zeichnen", "dreieck:0", "knopf:0", "dreieck:1", "knopf:1"}));
    EXPECT_FALSE(fenster.offen);

    fenster.aufrufe.clear();
    // With the area already folded, the same call only switches the triangle and the button.
    d->eingabe_hauptwindow_steuern(false);
    EXPECT_EQ(zeilen(fenster.aufrufe), zeilen({"dreieck:0", "knopf:0"}));
}

TEST_F(Fenster, VerbergenUndAnzeigeart)
{
    d->oeffne_fenster(QString(), 0);
    fenster.aufrufe.clear();
    d->schliesse_fenster(1);
    fenster.offen = true;
    d->schliesse_fenster(1);
    d->schliesse_fenster(0);
    Felder_dim::wanzeige_art = 2;
    d->aendere_anzeige();
    EXPECT_EQ(zeilen(fenster.aufrufe), zeilen({"verbergen", "zuklappen", "verbergen", "anzeige:2:1"}));
    // Hiding keeps fenster_flag set, whereas window_close clears it.
    EXPECT_TRUE(d->fenster_flag);
}

} // namespace
