// Share bookings whose price currency differs from the booking currency: count times price is
// converted into the booking currency at the booking date's rate before it is compared.
#include "buchungs_fixture.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_indexdatum.h"

#include <algorithm>
#include "support/steuerzeichen.h"

namespace {

using F = zerlegter_datensatz;
const QChar B(7);
using steuerzeichen::T;

// USD costs 1.25 per euro until day number 99 of 2024 and 1.6 from day 100 (10 April) on;
// today is 15 March, so today's rate is 1.25.
struct AktienschrittKursWaehrung : buchungs_fixture::Test {
    zerlegter_datensatz z;
    index_datum b;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        auto& kurse = waehrung(1).kurs[0].kurse;
        std::fill(kurse.begin(), kurse.begin() + 100, 1.25);
        std::fill(kurse.begin() + 100, kurse.end(), 1.6);
    }
    // A booking in 'waehrung' on 10 April 2024 of a known share 12 at 'kurs' in 'kurs_waehrung'.
    QString baue(const char* betrag, const char* art, const char* anzahl, const char* kurs,
                 const char* kurs_waehrung = "USD", const char* waehrung = "EUR")
    {
        z = zerlegter_datensatz();
        b = index_datum();
        z.setze(F::f_datum, QStringLiteral("10.04.2024"));
        z.setze(F::f_quellkonto, QString::number(nr(buchungs_fixture::giro)));
        z.setze(F::f_zielkonto, QString::number(nr(buchungs_fixture::depot)));
        z.setze(F::f_betrag, QString::fromUtf8(betrag));
        z.setze(F::f_waehrung, QString::fromUtf8(waehrung));
        z.setze(F::f_kauf_verkauf, QString::fromUtf8(art));
        z.setze(F::f_aktien, QStringLiteral("12") + T + QString::fromUtf8(anzahl) + B + QString::fromUtf8(kurs) + B +
                                 QString::fromUtf8(kurs_waehrung) + B + T + QStringLiteral("Name") + T + T + T + T);
        return daten_wandlung::erstelle_neues_indexdatum(z, b, false);
    }
};

TEST_F(AktienschrittKursWaehrung, ProduktWirdInDieBuchungswaehrungUmgerechnet)
{
    struct Fall {
        const char* betrag;
        const char* art;
        const char* anzahl;
        const char* kurs;
        const char* fehler;
    };
    // 10 x 16.00 USD = 160.00 USD = 100.00 EUR at 1.6 (today's 1.25 would give 128.00);
    // 3 x 10.01 USD = 30.03 USD = 18.76875 EUR, rounded to 18.77.
    const Fall faelle[] = {
        {"100.00", "0", "10.0000", "16.00", ""},     {"99.99", "0", "10.0000", "16.00", "M021"},
        {"100.00", "1", "10.0000", "16.00", ""},     {"100.01", "1", "10.0000", "16.00", "M021"},
        {"18.77", "0", "3.0000", "10.01", ""},       {"18.76", "0", "3.0000", "10.01", "M021"},
        {"18.77", "1", "3.0000", "10.01", ""},       {"18.78", "1", "3.0000", "10.01", "M021"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(baue(f.betrag, f.art, f.anzahl, f.kurs).toStdString(), f.fehler)
            << f.betrag << " " << f.art << " " << f.anzahl << " x " << f.kurs;
    }

    // The wrong amount still gets its share-data text, with the price in its own currency.
    EXPECT_EQ(baue("99.99", "0", "10.0000", "16.00").toStdString(), "M021");
    EXPECT_EQ(z.e_fehler, QStringList{QStringLiteral("M021")});
    EXPECT_EQ(b.e_aktien_daten, QStringLiteral("12") + B + QStringLiteral("10.0000") + B + QStringLiteral("16.00") +
                                    B + QStringLiteral("USD") + B + QStringLiteral("0") + B + B);
    EXPECT_EQ(Konstanten_definitionen::fehler_text[21],
              QStringLiteral("Das Produkt aus Kurs und Anzahl ergibt einen anderen Wert als der eingegebene Kaufpreis"));
}

TEST_F(AktienschrittKursWaehrung, UmrechnungInEineFremdeBuchungswaehrung)
{
    // 10 x 8.00 EUR = 80.00 EUR = 128.00 USD at 1.6 on a USD booking.
    EXPECT_EQ(baue("128.00", "0", "10.0000", "8.00", "EUR", "USD"), QString());
    EXPECT_EQ(baue("127.99", "0", "10.0000", "8.00", "EUR", "USD").toStdString(), "M021");
    EXPECT_EQ(baue("128.01", "1", "10.0000", "8.00", "EUR", "USD").toStdString(), "M021");
}

} // namespace
