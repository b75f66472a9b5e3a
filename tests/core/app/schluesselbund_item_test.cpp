// The keychain item of the data password against a keychain in memory.
#include "core/app/schluesselbund_item.h"

#include "core/app/programmzustand.h"
#include "core/base/felder_dim.h"
#include "support/meldungen_fake.h"
#include "support/schluesselbund_fake.h"

#include <gtest/gtest.h>

namespace {

namespace F = Felder_dim;

// Both fakes are created anew for each test, whereas the program's state is global and therefore
// has to be reset in SetUp.
struct Schluesselbunditem : testing::Test {
    Meldungen_fake meldungen;
    Schluesselbund_fake bund;
    void SetUp() override { programmzustand::zuruecksetzen(); }
};

// The answer says whether a keychain could be asked, not whether a password was found: a missing
// entry and a refused access both return true and empty the password. With no keychain the answer
// is false and the earlier password stays.
TEST_F(Schluesselbunditem, TheLookupSetsThePasswordItKnows) {
    struct Fall {
        bool vorhanden;
        bool verweigern;
        bool eintrag;
        bool antwort;
        const char* danach;
    };
    for (const Fall& f : {Fall{true, false, true, true, "geheim1"}, Fall{true, false, false, true, ""},
                          Fall{true, true, true, true, ""}, Fall{false, false, true, false, "von vorher"}}) {
        bund.vorhanden = f.vorhanden;
        bund.verweigern = f.verweigern;
        bund.eintraege.clear();
        if (f.eintrag) bund.eintraege.insert(QStringLiteral("ZaderirI"), QStringLiteral("geheim1"));
        // A recognisable old value tells a password that was cleared from one that was left
        // untouched.
        F::e_key_chainpassword = QStringLiteral("von vorher");
        EXPECT_EQ(F::checke_auf_key_chain_item(), f.antwort);
        EXPECT_EQ(F::e_key_chainpassword, QString::fromLatin1(f.danach));
        EXPECT_EQ(F::schluesselbund_item, QStringLiteral("ZaderirI"));
    }
    // The lookup opens no dialog in any of the four cases, not even when access is refused.
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(Schluesselbunditem, ARefusalIsToldAndTheRunKnowsNoPasswordAfterwards) {
    bund.verweigern = true;
    F::e_key_chainpassword = QStringLiteral("alt");
    // The first member chooses the action: true stores the password given, false removes the
    // entry.
    schluesselbund::ausfuehren({true, QStringLiteral("geheim1")});
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge.last().text, QStringLiteral("Kein Zugriff auf den Eintrag im Schlüsselbund: verweigert"));
    // The keychain's own (English) message only stands below the German ones.
    EXPECT_EQ(meldungen.dialoge.last().erklaerung,
              QStringLiteral("Das Passwort wurde nicht im Schlüsselbund gespeichert und muss beim Start eingegeben "
                             "werden.\nAccess denied by the keychain"));
    // After the refusal neither the old "alt" nor the new "geheim1" may remain in memory.
    EXPECT_TRUE(F::e_key_chainpassword.isEmpty());
    EXPECT_TRUE(bund.eintraege.isEmpty());

    bund.verweigern = false;
    // The same order succeeds once access is granted, so the earlier refusal leaves nothing behind
    // that blocks it.
    schluesselbund::ausfuehren({true, QStringLiteral("geheim1")});
    EXPECT_EQ(bund.eintraege.value(QStringLiteral("ZaderirI")), QStringLiteral("geheim1"));
    schluesselbund::ausfuehren({false, QString()});
    EXPECT_TRUE(bund.eintraege.isEmpty());
    // Still the one dialog of the refusal: storing and removing without an error stay silent.
    EXPECT_EQ(meldungen.dialoge.size(), 1);
}

TEST_F(Schluesselbunditem, APasswordThatIsNotKeptIsSaid) {
    // No keychain answers: the user must not believe the password was kept.
    bund.vorhanden = false;
    schluesselbund::ausfuehren({true, QStringLiteral("geheim1")});
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Kein Schlüsselbund des Systems erreichbar"));
    // Removing without a keychain is not reported, because no password is lost by it.
    schluesselbund::ausfuehren({false, QString()});
    EXPECT_EQ(meldungen.dialoge.size(), 1);

    // A NUL would cut the password the keychain gives back.
    bund.vorhanden = true;
    // The count is taken before the order, so that the comparison below proves the password was
    // turned down before the keychain was called.
    const int aufrufe = bund.aufrufe;
    schluesselbund::ausfuehren({true, QStringLiteral("geh") + QChar(0) + QStringLiteral("eim1")});
    ASSERT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_EQ(meldungen.dialoge[1].text,
              QStringLiteral("Ein Passwort mit einem Nullzeichen kann nicht im Schlüsselbund gespeichert werden."));
    EXPECT_EQ(bund.aufrufe, aufrufe);
    EXPECT_TRUE(bund.eintraege.isEmpty());
}

} // namespace
