// The stored data-password value and the preference cipher.
#include "core/settings/verschluesselung.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace V = Verschluesselung;

namespace {

bool nur_hex(const QString& text) {
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]*$"));
    return hex.match(text).hasMatch();
}

TEST(Praeferenzchiffre, IsReversibleDeterministicAndLongerThanEight) {
    for (const QString& klar : {QString(), QStringLiteral("0131CA71"), QStringLiteral("20040305"),
                                QString::fromUtf8("Währung € und mehr: 1;2;3")}) {
        const QString geheim = V::verschluesseln(klar);
        EXPECT_GT(geheim.size(), 8) << klar.toStdString();
        EXPECT_TRUE(nur_hex(geheim));
        EXPECT_EQ(V::verschluesseln(klar), geheim);
        EXPECT_EQ(V::entschluesseln(geheim), klar);
    }
    EXPECT_NE(V::verschluesseln(QStringLiteral("0131CA71")), V::verschluesseln(QStringLiteral("0131CA72")));
    EXPECT_FALSE(V::verschluesseln(QStringLiteral("0131CA71")).contains(QStringLiteral("0131CA71")));
}

TEST(Praeferenzchiffre, TextsOfAnotherFormDecipherToNothing) {
    for (const char* text : {"", "0131CA71", "nicht hexadezimal!!", "00080000", "0009ABCDEF0123456789"})
        EXPECT_EQ(V::entschluesseln(QString::fromLatin1(text)), QString()) << text;
}

TEST(Passwortwert, SwitchedOnAndOff) {
    const QString an = V::passwort_aktiv_schalten(QStringLiteral("Geheim"), false);
    const QString bund = V::passwort_aktiv_schalten(QStringLiteral("Geheim"), true);
    const QString aus = V::passwort_inaktiv_schalten(QStringLiteral("qelvornu"));
    for (const QString& wert : {an, bund, aus}) {
        EXPECT_EQ(wert.size(), 40);
        EXPECT_TRUE(nur_hex(wert));
    }
    EXPECT_TRUE(V::checke_pw_aktiv(an));
    EXPECT_TRUE(V::checke_pw_aktiv(bund));
    EXPECT_FALSE(V::checke_pw_aktiv(aus));
    EXPECT_FALSE(V::checke_pw_aktiv(QString()));
    EXPECT_FALSE(V::checke_pw_aktiv(QStringLiteral("X1234567")));

    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), an));
    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), bund));
    EXPECT_FALSE(V::ueberpruefe_passwort(QStringLiteral("geheim"), an));
    EXPECT_FALSE(V::ueberpruefe_passwort(QStringLiteral("Geheim!"), an));
    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("qelvornu"), aus));

    // Two values of one password differ, and both accept it.
    const QString zweites = V::passwort_aktiv_schalten(QStringLiteral("Geheim"), false);
    EXPECT_NE(zweites, an);
    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), zweites));
}

TEST(Passwortwert, ShortTextsAndSalts) {
    const QString kurz = V::passwort_inaktiv_schalten(QStringLiteral("abcd"));
    EXPECT_EQ(kurz.size(), 8);
    EXPECT_FALSE(V::checke_pw_aktiv(kurz));
    EXPECT_FALSE(V::ueberpruefe_passwort(QStringLiteral("abcd"), kurz));
    EXPECT_EQ(V::passwort_berechnen(QStringLiteral("abcd"), 5), QString());

    const QString mit_300 = V::passwort_berechnen(QStringLiteral("abcde"), 300);
    EXPECT_EQ(mit_300, V::passwort_berechnen(QStringLiteral("abcde"), 255));
    EXPECT_TRUE(mit_300.startsWith(QStringLiteral("FF")));
    EXPECT_EQ(mit_300.size(), 32);
    EXPECT_NE(V::passwort_berechnen(QStringLiteral("abcde"), 1), V::passwort_berechnen(QStringLiteral("abcde"), 2));
    const QString zufall = V::passwort_berechnen(QStringLiteral("abcde"), 0);
    const int salt = zufall.left(2).toInt(nullptr, 16);
    EXPECT_GE(salt, 1);
    EXPECT_LE(salt, 255);
    EXPECT_EQ(zufall, V::passwort_berechnen(QStringLiteral("abcde"), salt));
}

TEST(Passwortwert, FlagNumbers) {
    for (int i = 0; i < 200; ++i) {
        const QString aus = V::passwort_aktiv_zahl(false, true);
        const QString an = V::passwort_aktiv_zahl(true, i % 2 == 0);
        ASSERT_EQ(aus.size(), 8);
        ASSERT_EQ(an.size(), 8);
        bool ok = false;
        const qint64 n_aus = aus.toLongLong(&ok, 16);
        ASSERT_TRUE(ok);
        EXPECT_EQ(n_aus % V::k_modulus, 0);
        const qint64 n_an = an.toLongLong(&ok, 16);
        EXPECT_NE(n_an % V::k_modulus, 0);
        EXPECT_LT(n_an, qint64(1) << 31);
    }
}

} // namespace
