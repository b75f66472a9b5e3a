// The printer settings text in its XML and its numeric form.
#include "core/settings/druckereinstellungen.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace F = Felder_dim;
namespace K = Konstanten_definitionen;

namespace {

class Druckereinstellungen : public ::testing::Test {
protected:
    void SetUp() override { programmzustand::zuruecksetzen(); }
    void TearDown() override { programmzustand::zuruecksetzen(); }
};

TEST_F(Druckereinstellungen, XmlFormRoundTrip) {
    K::macos_x_printflag = true;
    K::text_font = QStringLiteral("Monaco");
    K::textgroesse = 10;
    K::ps = QStringLiteral("a\r\nb");
    const QString text = F::uebernehme_druckereinstellungen();
    EXPECT_EQ(text, QStringLiteral("Monaco,10") + QChar(0) + QStringLiteral("a\t") + QChar(8) + QStringLiteral("b"));

    K::text_font = QStringLiteral("Geneva");
    K::textgroesse = 3;
    K::ps.clear();
    K::raender_definitionen = {1, 2, 3, 4};
    F::werte_druckereinstellungen_aus(text);
    EXPECT_EQ(K::text_font, "Monaco");
    EXPECT_EQ(K::textgroesse, 10);
    EXPECT_EQ(K::ps, QStringLiteral("a\r\nb"));
    EXPECT_EQ(K::raender_definitionen, (std::array<int, 4>{1, 2, 3, 4})); // not part of the XML form
}

TEST_F(Druckereinstellungen, XmlFormEdgeCases) {
    K::macos_x_printflag = true;
    // A TAB or chr(8) of the setup text itself comes back as CR or LF.
    K::ps = QStringLiteral("x\ty") + QChar(8);
    F::werte_druckereinstellungen_aus(F::uebernehme_druckereinstellungen());
    EXPECT_EQ(K::ps, QStringLiteral("x\ry\n"));

    // Without chr(0) the setup stays; an empty font field leaves the font.
    K::ps = QStringLiteral("alt");
    K::text_font = QStringLiteral("Monaco");
    F::werte_druckereinstellungen_aus(QStringLiteral(",14 und mehr"));
    EXPECT_EQ(K::ps, "alt");
    EXPECT_EQ(K::text_font, "Monaco");
    EXPECT_EQ(K::textgroesse, 14);

    // The setup ends at the next chr(0).
    F::werte_druckereinstellungen_aus(QStringLiteral("Chicago,9") + QChar(0) + QStringLiteral("neu") + QChar(0) +
                                      QStringLiteral("rest"));
    EXPECT_EQ(K::ps, "neu");
    EXPECT_EQ(K::text_font, "Chicago");
}

TEST_F(Druckereinstellungen, NumericFormRoundTripAlsoForOddLengths) {
    K::macos_x_printflag = false;
    for (const QString& einrichtung : {QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("A4;hoch;ä")}) {
        K::raender_definitionen = {42, 14, 28, 28};
        K::textgroesse = 9;
        K::text_font = QStringLiteral("Monaco");
        K::ps = einrichtung;
        const QString text = F::uebernehme_druckereinstellungen();
        EXPECT_TRUE(text.startsWith(QStringLiteral("42,14,28,28,9,Monaco,%1,").arg(einrichtung.toUtf8().size())));
        EXPECT_TRUE(text.endsWith(QLatin1Char(',')));

        K::raender_definitionen = {0, 0, 0, 0};
        K::textgroesse = 0;
        K::text_font.clear();
        K::ps.clear();
        F::werte_druckereinstellungen_aus(text);
        EXPECT_EQ(K::raender_definitionen, (std::array<int, 4>{42, 14, 28, 28}));
        EXPECT_EQ(K::textgroesse, 9);
        EXPECT_EQ(K::text_font, "Monaco");
        EXPECT_EQ(K::ps, einrichtung);
        EXPECT_EQ(F::uebernehme_druckereinstellungen(), text);
    }
}

TEST_F(Druckereinstellungen, NumericFormWithoutSetupValues) {
    K::macos_x_printflag = false;
    K::ps.clear();
    K::raender_definitionen = {42, 14, 28, 28};
    K::textgroesse = 8;
    K::text_font = QStringLiteral("Monaco");
    EXPECT_EQ(F::uebernehme_druckereinstellungen(), "42,14,28,28,8,Monaco,0,");

    // Missing numbers give 0, a missing font an empty font; the setup stays.
    K::ps = QStringLiteral("alt");
    F::werte_druckereinstellungen_aus(QStringLiteral("5,x"));
    EXPECT_EQ(K::raender_definitionen, (std::array<int, 4>{5, 0, 0, 0}));
    EXPECT_EQ(K::textgroesse, 0);
    EXPECT_EQ(K::text_font, "");
    EXPECT_EQ(K::ps, "alt");

    // Values that do not hold the whole setup text do not replace it.
    F::werte_druckereinstellungen_aus(QStringLiteral("1,2,3,4,5,Monaco,9,25185,"));
    EXPECT_EQ(K::ps, "alt");
}

TEST_F(Druckereinstellungen, SetupValuesStayInsideTheirBlock) {
    QString text = QStringLiteral("1,2,3,4,5,Monaco,255,");
    for (int i = 0; i < 400; ++i) text += QStringLiteral("%1,").arg(i % 2 ? -2 : 16706);
    const QByteArray block = F::druck_einrichtungs_block(text);
    ASSERT_EQ(block.size(), 256);
    EXPECT_EQ(static_cast<unsigned char>(block[0]), 255);
    EXPECT_EQ(qFromLittleEndian<qint16>(block.constData() + 1), 16706);
    EXPECT_EQ(qFromLittleEndian<qint16>(block.constData() + 3), -2);
    EXPECT_EQ(qFromLittleEndian<qint16>(block.constData() + 253), 16706); // value 127, the last that fits

    K::macos_x_printflag = false;
    F::werte_druckereinstellungen_aus(text);
    EXPECT_EQ(K::text_font, "Monaco");

    // The values stop at the first empty field.
    const QByteArray kurz = F::druck_einrichtungs_block(QStringLiteral("1,2,3,4,5,M,4,258,,771,"));
    EXPECT_EQ(qFromLittleEndian<qint16>(kurz.constData() + 1), 258);
    EXPECT_EQ(qFromLittleEndian<qint16>(kurz.constData() + 3), 0);
}

} // namespace
