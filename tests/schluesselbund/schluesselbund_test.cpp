// The data password's keychain item in a Secret Service of its own (run by
// support/mit_schluesselbund.sh); the tests skip when no keychain answers.
#include "core/app/programmzustand.h"
#include "core/app/schluesselbund_item.h"
#include "core/base/felder_dim.h"
#include "core/base/schluesselbund.h"
#include "support/meldungen_fake.h"
#include "ui/fenster/schluesselbund_qt.h"

#include <gtest/gtest.h>
#include <qt6keychain/keychain.h>

namespace {

using schluesselbund::Status;

const QString k_dienst = QStringLiteral("KAVELO-Test-Schluesselbund");

// SetUp and TearDown bracket each case with deletes of both items, so no case depends on what
// another left behind.
struct Schluesselbund : testing::Test {
    anwendung::Schluesselbund_qt bund;
    Meldungen_fake meldungen;

    void SetUp() override {
        programmzustand::zuruecksetzen();
        // GTEST_SKIP returns from SetUp at once, so bund is not installed and the test body does
        // not run; TearDown still does.
        if (bund.finden(k_dienst).status == Status::Kein_dienst) GTEST_SKIP() << "no Secret Service answers";
        schluesselbund::installieren(&bund);
        bund.loeschen(k_dienst);
        bund.loeschen(Felder_dim::k_schluesselbund_dienstname);
    }
    void TearDown() override {
        bund.loeschen(k_dienst);
        bund.loeschen(Felder_dim::k_schluesselbund_dienstname);
        // bund is a member of the fixture and dies with it, so the installed pointer must be taken
        // back before that.
        schluesselbund::installieren(nullptr);
    }
};

TEST_F(Schluesselbund, StoresFindsReplacesAndDeletesAnItem) {
    EXPECT_EQ(bund.finden(k_dienst).status, Status::Kein_eintrag);
    EXPECT_EQ(bund.speichern(k_dienst, QStringLiteral("geheim1")).status, Status::Ok);
    auto antwort = bund.finden(k_dienst);
    EXPECT_EQ(antwort.status, Status::Ok);
    EXPECT_EQ(antwort.passwort, QStringLiteral("geheim1"));

    // Storing under the same name again replaces the value; the umlauts show that text beyond
    // ASCII comes back unchanged.
    EXPECT_EQ(bund.speichern(k_dienst, QString::fromUtf8("Grüße-2")).status, Status::Ok);
    EXPECT_EQ(bund.finden(k_dienst).passwort, QString::fromUtf8("Grüße-2"));

    EXPECT_EQ(bund.loeschen(k_dienst).status, Status::Ok);
    EXPECT_EQ(bund.finden(k_dienst).status, Status::Kein_eintrag);
    // Deleting an absent item may be answered in more than one way; only Status::Fehler fails
    // here.
    EXPECT_NE(bund.loeschen(k_dienst).status, Status::Fehler);
}

TEST_F(Schluesselbund, ThePasswordQuestionFindsWhatTheTakeOverStored) {
    // A leftover value is planted so that the empty field below proves the check cleared it. True
    // means that a keychain answered, not that it held a password.
    Felder_dim::e_key_chainpassword = QStringLiteral("von vorher");
    EXPECT_TRUE(Felder_dim::checke_auf_key_chain_item());
    EXPECT_EQ(Felder_dim::schluesselbund_item, QStringLiteral("ZaderirI"));
    EXPECT_TRUE(Felder_dim::e_key_chainpassword.isEmpty());

    // With true the password goes into the keychain; only the next check reads it back into
    // e_key_chainpassword.
    schluesselbund::ausfuehren({true, QStringLiteral("geheim1")});
    EXPECT_TRUE(Felder_dim::e_key_chainpassword.isEmpty()); // not kept in memory
    EXPECT_TRUE(Felder_dim::checke_auf_key_chain_item());
    EXPECT_EQ(Felder_dim::e_key_chainpassword, QStringLiteral("geheim1"));

    // With false the item is deleted, so the next check still returns true but empties the
    // "geheim1" read before.
    schluesselbund::ausfuehren({false, QString()});
    EXPECT_TRUE(Felder_dim::checke_auf_key_chain_item());
    EXPECT_TRUE(Felder_dim::e_key_chainpassword.isEmpty());
    // Deleting an item that is not there is no error.
    schluesselbund::ausfuehren({false, QString()});
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

// Every refusal of the keychain library is told in German, whatever its own text says.
TEST(SchluesselbundTexte, RefusalsAreToldInGerman) {
    // Needs no fixture, as the texts depend on the error code alone; both kinds of denied access
    // share one text.
    EXPECT_EQ(anwendung::schluesselbund_fehlertext(QKeychain::AccessDenied),
              QStringLiteral("Der Schlüsselbund hat den Zugriff verweigert."));
    EXPECT_EQ(anwendung::schluesselbund_fehlertext(QKeychain::AccessDeniedByUser),
              QStringLiteral("Der Schlüsselbund hat den Zugriff verweigert."));
    EXPECT_EQ(anwendung::schluesselbund_fehlertext(QKeychain::CouldNotDeleteEntry),
              QStringLiteral("Der Schlüsselbund konnte den Eintrag nicht löschen."));
    EXPECT_EQ(anwendung::schluesselbund_fehlertext(QKeychain::OtherError),
              QStringLiteral("Der Schlüsselbund meldet einen Fehler."));
}

} // namespace
