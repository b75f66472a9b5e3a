// The rebuild of the credit and debit sums over all years.
#include "core/base/datum.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/model/daten_wandlung_kontodaten.h"
#include "jahr_fixture.h"
#include "support/waehrungs_fixture.h"

#include <QTemporaryDir>

namespace {

namespace KD = Konstanten_definitionen;

// Records what the run does to the display. The flags tell its two endings apart: a completed run
// closes the display, an aborted one only releases closing and leaves it open with its message.
struct Anzeige_fake : Umwandlungs_anzeige {
    QString t = QStringLiteral("Start der der Aenderungen") + KD::k_txt_zeilenumbruch;
    bool freigegeben = false;
    bool geschlossen = false;
    QString text() const override { return t; }
    void setze_text(const QString& x) override { t = x; }
    void schliessen_freigeben() override { freigegeben = true; }
    void schliessen() override { geschlossen = true; }
};

// The working year 2009 lies in slot 0 in memory, 2008 only as a file in a temporary folder.
// Account 1 pays 100 in 2008 and 30 in 2009 to account 7; the 4.0 in 2009 is interest.
struct Umwandlung : jahr_fixture::Test {
    QTemporaryDir ordner;
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20090410"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2009");
        Konstanten_definitionen::Definitionen();
        // Must be set before basis() is used below, as the file path is built from it.
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
        Felder_dim::w_erstes_jahr = 2008;
        Felder_dim::haushalts_daten.push_back(jahr(2009));
        Felder_dim::haushalts_daten[0]->aktuelles_datum = 20090410;
        // Days count in 30-day months: 10 April is 3 * 30 + 10 = 100, and the last day of a year
        // is 360.
        Felder_dim::haushalts_daten[0]->aktuelles_jul_datum = 100;
        Felder_dim::haushalts_daten[0]->aktueller_monat = 4;
        buche(*Felder_dim::haushalts_daten[0], 20090301, 30.0, 0, 900000000001);
        buche(*Felder_dim::haushalts_daten[0], 20090302, 4.0, 1, 900000000002);

        auto alt = jahr(2008);
        buche(*alt, 20080301, 100.0, 0, 800000000001);
        alt->speicher_flag = true;
        alt->speichern(basis(2008));
    }
    static std::unique_ptr<KAVELO_daten> jahr(int j)
    {
        auto d = jahr_fixture::neues_jahr(1, 3, j);
        d->aktuelles_datum = j * 10000 + 1231;
        d->aktuelles_jul_datum = 360;
        d->aktueller_monat = 12;
        for (auto& k : d->konton)
            if (k)
                k->kontohaus_art = 1;
        d->konton[3]->nr = 7; // the table goes by number, not by position
        // Comes after the account at place 3 got its number 7, because the bookings name their
        // accounts by number.
        d->index_erstellen(KD::k_konto);
        d->grunddaten = QStringList(18, QString());
        d->grunddaten[2] = QString::number(j);
        return d;
    }
    // A transfer from account 1 to the account numbered 7 (interest: on account 1 alone).
    static void buche(KAVELO_daten& d, int datum, double betrag, int zins, std::int64_t nr)
    {
        auto b = neue_buchung();
        b->datum = datum;
        b->q_konto = d.konton[1]->nr;
        b->z_konto = zins ? 0 : 7;
        b->vorzeichen = 1;
        b->zinsbuchungsflag = zins;
        b->betraege[0] = betrag;
        b->waehrung[0] = QStringLiteral("EUR");
        b->datensatz_nummer = nr;
        b->e_text = QStringLiteral("Buchung");
        d.sortiere_daten_satz_ein(b, Einsortierung::geladen);
    }
    QString basis(int j) const { return Felder_dim::grunddatei_pfad + QStringLiteral("KAVELO") + QString::number(j); }
    std::unique_ptr<KAVELO_daten> gelesen(int j) const
    {
        // A fresh object read from disk, so the checks see what was saved and not what is in
        // memory. EXPECT is used because ASSERT needs a function that returns void.
        auto d = std::make_unique<KAVELO_daten>();
        EXPECT_TRUE(d->laden(basis(j)));
        return d;
    }
    static std::vector<double> summen(const KAVELO_daten& d, int position)
    {
        // Takes the place in konton, not the account number: account 7 is at place 3. The result
        // is credits and debits of the year, then credits and debits of all years.
        const Konto_haushaltsdaten& k = *d.konton[static_cast<std::size_t>(position)];
        return {k.summe_jahres_gutschriften, k.summe_jahres_lastschriften, k.summe_aller_gutschriften,
                k.summe_aller_lastschriften};
    }
};

TEST_F(Umwandlung, SummenUeberAlleJahreZweimalGleich)
{
    KAVELO_daten& arbeit = *Felder_dim::haushalts_daten[0];
    // The second run finds the sums of the first in place and must give the same values; adding to
    // them would turn -130 into -260.
    for (int lauf = 0; lauf < 2; ++lauf) {
        Anzeige_fake anzeige;
        daten_wandlung::aenderung_kontodaten(anzeige);
        EXPECT_TRUE(anzeige.geschlossen);
        EXPECT_FALSE(anzeige.freigegeben);
        EXPECT_TRUE(anzeige.t.contains(QStringLiteral("Bearbeite Daten des Jahres 2008")));
        EXPECT_TRUE(anzeige.t.contains(QStringLiteral("Bearbeite Daten des Jahres 2009")));

        auto alt = gelesen(2008);
        // The transfer is a debit of -100 at account 1 and a credit of 100 at account 7; 2008 is
        // the first year, so both pairs agree.
        EXPECT_EQ(summen(*alt, 1), (std::vector<double>{0, -100, 0, -100})) << lauf;
        EXPECT_EQ(summen(*alt, 3), (std::vector<double>{100, 0, 100, 0})) << lauf;
        EXPECT_EQ(alt->daten_version, KD::k_daten_version);
        EXPECT_EQ(alt->index_feld.at(0)->datensatz_nummer, 800000000001);
        // The interest booking enters no sum.
        EXPECT_EQ(summen(arbeit, 1), (std::vector<double>{0, -30, 0, -130})) << lauf;
        // 2009 adds its 30 to the 100 carried over from 2008: 130 over all years.
        EXPECT_EQ(summen(arbeit, 3), (std::vector<double>{30, 0, 130, 0})) << lauf;
        EXPECT_EQ(arbeit.index_feld.at(0)->datensatz_nummer, 900000000001);
        EXPECT_EQ(arbeit.index_feld.at(1)->datensatz_nummer, 900000000002);
        EXPECT_EQ(arbeit.index_feld.size(), 2u);
        EXPECT_EQ(arbeit.naechste_buchungsnr, 0);
        EXPECT_TRUE(arbeit.speicher_flag);
        EXPECT_EQ(arbeit.daten_version, KD::k_daten_version);
    }
}

TEST_F(Umwandlung, EinJahrBleibtImSpeicherNurEinmal)
{
    // A dollar booking of 2008: its rate of the year makes the run load 2008 while it rewrites it.
    waehrungs_fixture::neue_waehrung(QStringLiteral("EUR"), QStringLiteral("€"), 1, 1.0, {2009, 2008});
    waehrungs_fixture::neue_waehrung(QStringLiteral("USD"), QStringLiteral("$"), 0, 1.25, {2009, 2008});
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    {
        auto alt = gelesen(2008);
        // Changes the currency in the saved file, so the run has to convert: 100 USD at the rate
        // 1.25 is 100 / 1.25 = 80 EUR, the sum expected below.
        alt->index_feld.at(0)->waehrung[0] = QStringLiteral("USD");
        alt->speicher_flag = true;
        alt->speichern(basis(2008));
    }
    Anzeige_fake anzeige;
    daten_wandlung::aenderung_kontodaten(anzeige);
    const std::vector<double> erwartet = summen(*gelesen(2008), 3);
    EXPECT_EQ(erwartet[0], 80.0);

    int versionen = 0;
    // A copy of 2008 may stay in memory or not, but at most one, and it must hold the same sums as
    // the file.
    for (const auto& j : Felder_dim::haushalts_daten) {
        if (!j || j->gueltiges_jahr != 2008)
            continue;
        ++versionen;
        EXPECT_EQ(summen(*j, 3), erwartet);
    }
    EXPECT_LE(versionen, 1);

    // A later change of 2008 and its save keep the run's sums.
    const int slot = Dienstprogramme::lade_neue_haushaltsdaten(true, 2008);
    // Slot 0 is the working year, so a loaded 2008 has to come after it.
    ASSERT_GT(slot, 0);
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten[static_cast<std::size_t>(slot)];
    EXPECT_EQ(summen(vorjahr, 3), erwartet);
    vorjahr.speicher_flag = true;
    vorjahr.speichern(QString());
    // If the slot held a copy from before the run, this save would put its old sums back into the
    // file.
    EXPECT_EQ(summen(*gelesen(2008), 3), erwartet);
}

TEST_F(Umwandlung, FehlendeDateiSetztSummenZurueck)
{
    // No file exists for 2007. The run notes that, reports the sums as reset and goes on with 2008
    // and 2009, so it still closes the display.
    Felder_dim::w_erstes_jahr = 2007;
    Anzeige_fake anzeige;
    daten_wandlung::aenderung_kontodaten(anzeige);
    const QString zu = KD::k_txt_zeilenumbruch;
    // endsWith fixes the order of the years and that no message follows the last one.
    EXPECT_TRUE(anzeige.t.endsWith(QStringLiteral("Bearbeite Daten des Jahres 2007") + zu +
                                   QStringLiteral("Datei nicht gefunden Summenwerden zurückgesetzt") + zu +
                                   QStringLiteral("Bearbeite Daten des Jahres 2008") + zu +
                                   QStringLiteral("Bearbeite Daten des Jahres 2009") + zu));
    EXPECT_TRUE(anzeige.geschlossen);
}

TEST_F(Umwandlung, StartjahrZuFrueh)
{
    Felder_dim::w_erstes_jahr = 0;
    // Cleared first, so that the last check can tell whether the aborted run marked the year as
    // changed.
    Felder_dim::haushalts_daten[0]->speicher_flag = false;
    Anzeige_fake anzeige;
    daten_wandlung::aenderung_kontodaten(anzeige);
    EXPECT_FALSE(anzeige.geschlossen);
    EXPECT_TRUE(anzeige.freigegeben);
    const QString zu = KD::k_txt_zeilenumbruch;
    EXPECT_TRUE(anzeige.t.endsWith(
        zu + zu + QStringLiteral("Das Startjahr war zu gering. Umwandlung abgebrochen !") + zu +
        QStringLiteral("Berechnung konnte aufgrund einer fehlenden Datei nicht durchgängig durchgeführt werden.") + zu +
        QStringLiteral("Die Daten können somit fehlerhaft sein") + zu +
        QStringLiteral("Dieser Vorgang kann über das Formular Summendaten überpüfen unter Reiter Sonderfunktionen "
                       "wiederholt werden")));
    EXPECT_FALSE(Felder_dim::haushalts_daten[0]->speicher_flag);
}

} // namespace
