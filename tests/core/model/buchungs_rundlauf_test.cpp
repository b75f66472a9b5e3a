// Both halves of the booking engine together: a typed booking is built, applied, saved,
// loaded and taken back, and every balance and sum is where it was.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "jahr_fixture.h"

#include <QTemporaryDir>

namespace {

namespace KD = Konstanten_definitionen;
using F = zerlegter_datensatz;

struct Rundlauf : jahr_fixture::Test {
    QTemporaryDir ordner;
    KAVELO_daten* d = nullptr;
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20090410"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2009");
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        Konstanten_definitionen::Definitionen();
        Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(2, 2));
        d = Felder_dim::haushalts_daten[0].get();
        d->aktuelles_datum = 20090410;
        d->aktuelles_jul_datum = 100;
        d->letztes_jul_datum = 100;
        d->aktueller_monat = 4;
        d->grunddaten[2] = QStringLiteral("2009");
        for (auto& k : d->konton)
            if (k)
                k->kontohaus_art = 1;
        d->konton[1]->zinsen[0].zinssummen.assign(361, 500.0);
        d->konton[1]->summe_jahres_gutschriften = 500.0;
        d->konton[1]->summe_aller_gutschriften = 800.0;
    }
    QString basis(const char* name) const { return ordner.path() + QLatin1Char('/') + QLatin1String(name); }
    std::unique_ptr<KAVELO_daten> gelesen(const char* name) const
    {
        auto j = std::make_unique<KAVELO_daten>();
        EXPECT_TRUE(j->laden(basis(name)));
        j->aktuelles_datum_festlegen(QString(), false); // as the start does after loading
        return j;
    }
};

TEST_F(Rundlauf, ErfasstGebuchtGespeichertGeladenZurueckgenommen)
{
    d->speicher_flag = true;
    d->speichern(basis("vorher"));

    zerlegter_datensatz z;
    z.setze(F::f_datum, QStringLiteral("05.03.2009"));
    z.setze(F::f_haushaltstyp, QString::number(d->haushaltn[2]->nr));
    z.setze(F::f_unter_typ, QStringLiteral("2"));
    z.setze(F::f_quellkonto, QString::number(d->konton[1]->nr));
    z.setze(F::f_zielkonto, QString::number(d->konton[2]->nr));
    z.setze(F::f_text, QStringLiteral("Einkauf"));
    z.setze(F::f_betrag, QStringLiteral("12,34"));
    z.setze(F::f_waehrung, QStringLiteral("EUR"));
    z.setze(F::f_vorzeichen, QStringLiteral("1"));
    auto b = neue_buchung();
    ASSERT_EQ(daten_wandlung::erstelle_neues_indexdatum(z, *b, false), QString());
    EXPECT_TRUE(d->uebernehme_datensatz(b, Buchungsmodus::neu));

    ASSERT_EQ(d->index_feld.size(), 1u);
    EXPECT_GE(b->datensatz_nummer, 99991333);
    EXPECT_DOUBLE_EQ(d->konton[1]->zinsen[0].zinssummen[65], 500.0 - 12.34);
    EXPECT_DOUBLE_EQ(d->konton[2]->zinsen[0].zinssummen[65], 12.34);
    EXPECT_DOUBLE_EQ(d->konton[1]->summe_jahres_lastschriften, -12.34);
    d->speichern(basis("nachher"));

    auto jahr = gelesen("nachher");
    ASSERT_EQ(jahr->index_feld.size(), 1u);
    const buchungs_zeiger geladen = jahr->index_feld[0];
    EXPECT_EQ(geladen->datensatz_nummer, b->datensatz_nummer);
    EXPECT_EQ(geladen->betraege[0], 12.34);
    EXPECT_TRUE(jahr->uebernehme_datensatz(geladen, Buchungsmodus::zuruecknehmen));

    auto vorher = gelesen("vorher");
    ASSERT_EQ(jahr->konton.size(), vorher->konton.size());
    for (std::size_t i = 1; i < jahr->konton.size(); ++i) {
        // Days after the horizon are carried forward from the current day, as saving does.
        jahr->datiere_tages_kontostand_auf(static_cast<int>(i), -1, 360);
        vorher->datiere_tages_kontostand_auf(static_cast<int>(i), -1, 360);
        const Konto_haushaltsdaten& k = *jahr->konton[i];
        const Konto_haushaltsdaten& v = *vorher->konton[i];
        EXPECT_EQ(k.zinsen[0].zinssummen, v.zinsen[0].zinssummen) << i;
        for (std::size_t m = 0; m <= 12; ++m)
            EXPECT_DOUBLE_EQ(k.monats_summen[m], v.monats_summen[m]) << i << " " << m;
        // Taking back removes a credit from the credits and a debit from the debits.
        EXPECT_DOUBLE_EQ(k.summe_jahres_gutschriften, v.summe_jahres_gutschriften) << i;
        EXPECT_DOUBLE_EQ(k.summe_jahres_lastschriften, v.summe_jahres_lastschriften) << i;
        EXPECT_DOUBLE_EQ(k.summe_aller_gutschriften, v.summe_aller_gutschriften) << i;
        EXPECT_DOUBLE_EQ(k.summe_aller_lastschriften, v.summe_aller_lastschriften) << i;
    }
    ASSERT_EQ(jahr->haushaltn.size(), vorher->haushaltn.size());
    for (std::size_t i = 0; i < jahr->haushaltn.size(); ++i) {
        const Konto_haushaltsdaten& k = *jahr->haushaltn[i];
        const Konto_haushaltsdaten& v = *vorher->haushaltn[i];
        for (std::size_t m = 0; m <= 12; ++m)
            EXPECT_NEAR(k.monats_summen[m], v.monats_summen[m], 1e-9) << i << " " << m;
        ASSERT_EQ(k.untertypsummen.size(), v.untertypsummen.size()) << i;
        for (std::size_t t = 0; t < k.untertypsummen.size(); ++t)
            for (std::size_t m = 0; m <= 12 && m < k.untertypsummen[t].size(); ++m)
                EXPECT_NEAR(k.untertypsummen[t][m], v.untertypsummen[t][m], 1e-9) << i << " " << t << " " << m;
    }
}

} // namespace
