// The stored data-password value and the preference cipher.
#include "core/settings/verschluesselung.h"

#include "support/alter_passwortwert.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace V = Verschluesselung;

namespace {

// Checks the preference cipher and the stored password value. A password value is eight
// hexadecimal flag digits, followed when switched on by an Argon2 hash text or, in the older form,
// by 32 hexadecimal digits. The tests build values with the switching functions and hand them to
// the functions that read the flag, judge the state, check a password or renew the value. The
// Argon2 cost is a setting shared by the whole module, so a test that changes it has to put it
// back.
bool nur_hex(const QString& text) {
    // The star also matches an empty text, so in the cipher test it is the length check that rules
    // out an empty result.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]*$"));
    return hex.match(text).hasMatch();
}

TEST(Praeferenzchiffre, IsReversibleDeterministicAndLongerThanEight) {
    for (const QString& klar : {QString(), QStringLiteral("0131CA71"), QStringLiteral("20040305"),
                                QString::fromUtf8("Währung € und mehr: 1;2;3")}) {
        const QString geheim = V::verschluesseln(klar);
        EXPECT_GT(geheim.size(), 8) << klar.toStdString();
        EXPECT_TRUE(nur_hex(geheim));
        // Enciphering the same text again must give the same digits, so the cipher may hold no
        // random part.
        EXPECT_EQ(V::verschluesseln(klar), geheim);
        EXPECT_EQ(V::entschluesseln(geheim), klar);
    }
    EXPECT_NE(V::verschluesseln(QStringLiteral("0131CA71")), V::verschluesseln(QStringLiteral("0131CA72")));
    EXPECT_FALSE(V::verschluesseln(QStringLiteral("0131CA71")).contains(QStringLiteral("0131CA71")));
}

TEST(Praeferenzchiffre, TextsOfAnotherFormDecipherToNothing) {
    // Eight valid hexadecimal digits are refused too, since an enciphered text is longer. A
    // refusal gives the empty text, which is also what an enciphered empty text deciphers to, so
    // the result alone does not tell the two apart.
    for (const char* text : {"", "0131CA71", "nicht hexadezimal!!", "00080000", "0009ABCDEF0123456789"})
        EXPECT_EQ(V::entschluesseln(QString::fromLatin1(text)), QString()) << text;
}

TEST(Passwortwert, SwitchedOnAndOff) {
    const QString an = V::passwort_aktiv_schalten(QStringLiteral("Geheim"), false);
    const QString bund = V::passwort_aktiv_schalten(QStringLiteral("Geheim"), true);
    for (const QString& wert : {an, bund}) {
        EXPECT_TRUE(nur_hex(wert.left(8)));
        EXPECT_TRUE(wert.mid(8).startsWith(QStringLiteral("$argon2id$v=19$"))) << wert.toStdString();
        EXPECT_TRUE(V::checke_pw_aktiv(wert));
        EXPECT_FALSE(V::ist_alte_form(wert));
    }
    // An empty value counts as switched off, unlike the unreadable flag below.
    EXPECT_FALSE(V::checke_pw_aktiv(QString()));
    // A flag that cannot be read is taken as switched on.
    EXPECT_TRUE(V::checke_pw_aktiv(QStringLiteral("X1234567")));
    EXPECT_EQ(V::zustand(QStringLiteral("X1234567")), V::Wertzustand::Beschaedigt);
    EXPECT_EQ(V::zustand(an), V::Wertzustand::An);
    // 30 characters keep the whole flag and the 15 characters of "$argon2id$v=19$", so a good
    // beginning alone is not enough for the state An.
    EXPECT_EQ(V::zustand(an.left(30)), V::Wertzustand::Beschaedigt);
    // A switched-off value is the flag alone; hash text behind it makes the value damaged.
    EXPECT_EQ(V::zustand(V::passwort_inaktiv_schalten() + QStringLiteral("$argon2id$")), V::Wertzustand::Beschaedigt);

    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), an));
    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), bund));
    for (const char* falsch : {"geheim", "Geheim!", "Gehei", "", "Gehe"})
        EXPECT_FALSE(V::ueberpruefe_passwort(QString::fromLatin1(falsch), an)) << falsch;

    // Two values of one password differ, and both accept it.
    const QString zweites = V::passwort_aktiv_schalten(QStringLiteral("Geheim"), false);
    // Leaving out the eight flag digits makes sure that the hash parts themselves differ, not just
    // the flags.
    EXPECT_NE(zweites.mid(8), an.mid(8));
    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), zweites));

    // A value cut short or tampered with accepts nothing.
    EXPECT_FALSE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), an.left(an.size() - 3)));
    QString geaendert = an;
    // The choice between A and B guarantees a real change whatever stood there. The last character
    // is left alone because in unpadded Base64 it can carry unused bits.
    geaendert[geaendert.size() - 2] = geaendert.at(geaendert.size() - 2) == u'A' ? u'B' : u'A';
    EXPECT_FALSE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), geaendert));
}

TEST(Passwortwert, SwitchedOffHoldsNoHash) {
    for (const char* text : {"qelvornu", "abcd", ""}) {
        const QString aus = V::passwort_inaktiv_schalten(QString::fromLatin1(text));
        EXPECT_EQ(aus.size(), 8) << text;
        EXPECT_FALSE(V::checke_pw_aktiv(aus));
        EXPECT_FALSE(V::ueberpruefe_passwort(QStringLiteral("qelvornu"), aus));
    }
    // Four characters are too short for a hash. The switching function then returns an empty
    // value, not a bare flag, and checke_pw_aktiv reads that as switched off.
    EXPECT_EQ(V::passwort_berechnen(QStringLiteral("abcd")), QString());
    EXPECT_EQ(V::passwort_aktiv_schalten(QStringLiteral("abcd"), false), QString());
}

TEST(Passwortwert, NewValuesUseTheStandardCost) {
    const V::Aufwand test = V::aufwand();
    V::aufwand_setzen(V::k_aufwand_standard);
    const QString wert = V::passwort_berechnen(QStringLiteral("Geheim"));
    // Put back before the checks, so that the check below really runs under the other cost and
    // later tests keep theirs.
    V::aufwand_setzen(test);
    EXPECT_TRUE(wert.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=3,p=1$"))) << wert.toStdString();
    // The cost travels inside the value: a cheaper setting still checks it.
    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), QStringLiteral("00001234") + wert));
}

TEST(Passwortwert, OlderFormVerifiesAndIsRenewed) {
    const QString flag = V::passwort_aktiv_zahl(true, false);
    const QString alt = alter_passwortwert(flag, QStringLiteral("Geheim"), 0x3C);
    // 8 flag digits and 32 digest digits.
    ASSERT_EQ(alt.size(), 40);
    EXPECT_TRUE(V::ist_alte_form(alt));
    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), alt));
    EXPECT_FALSE(V::ueberpruefe_passwort(QStringLiteral("geheim"), alt));

    // With a wrong password the stored value comes back unchanged, so a failed attempt cannot
    // replace it.
    EXPECT_EQ(V::erneuerter_wert(QStringLiteral("falsch"), alt), alt);
    const QString neu = V::erneuerter_wert(QStringLiteral("Geheim"), alt);
    EXPECT_TRUE(neu.startsWith(flag + QStringLiteral("$argon2id$")));
    EXPECT_FALSE(V::ist_alte_form(neu));
    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), neu));
    // Two hashes of one password differ, so equality here shows that a value of the new form is
    // passed through and not hashed again.
    EXPECT_EQ(V::erneuerter_wert(QStringLiteral("Geheim"), neu), neu);

    // 40 characters that are no hexadecimal digest are no value of the older form.
    EXPECT_FALSE(V::ist_alte_form(flag + QString(32, QLatin1Char('x'))));
    EXPECT_FALSE(V::ueberpruefe_passwort(QStringLiteral("Geheim"), flag + QString(32, QLatin1Char('x'))));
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
        // An unreadable text would give 0, which is a multiple of k_modulus, so the next check
        // catches that case as well.
        const qint64 n_an = an.toLongLong(&ok, 16);
        EXPECT_NE(n_an % V::k_modulus, 0);
        EXPECT_LT(n_an, qint64(1) << 31);
    }
}

} // namespace
