// Without a Secret Service (run with a D-Bus address that leads nowhere, so that no real
// keychain is reached) the keychain is absent, and the password question and the take-over
// go on without it; keeping a password there says that nothing was kept.
#include "core/app/app_texte.h"
#include "core/app/programmzustand.h"
#include "core/app/schluesselbund_item.h"
#include "core/base/felder_dim.h"
#include "core/base/schluesselbund.h"
#include "support/meldungen_fake.h"
#include "ui/fenster/schluesselbund_qt.h"

#include <gtest/gtest.h>

namespace {

TEST(OhneSchluesselbund, NoKeychainAnswersAndNothingIsStored) {
    if (qgetenv("DBUS_SESSION_BUS_ADDRESS") != "unix:path=/nonexistent/kavelo-bus")
        GTEST_SKIP() << "runs only with the D-Bus address that leads nowhere";
    programmzustand::zuruecksetzen();
    Meldungen_fake meldungen;
    anwendung::Schluesselbund_qt bund;
    schluesselbund::installieren(&bund);
    EXPECT_EQ(bund.finden(Felder_dim::k_schluesselbund_dienstname).status,
              schluesselbund::Status::Kein_dienst);
    EXPECT_EQ(bund.speichern(Felder_dim::k_schluesselbund_dienstname, QStringLiteral("geheim1")).status,
              schluesselbund::Status::Kein_dienst);
    EXPECT_FALSE(Felder_dim::checke_auf_key_chain_item());
    EXPECT_TRUE(Felder_dim::e_key_chainpassword.isEmpty());
    schluesselbund::ausfuehren({true, QStringLiteral("geheim1")});
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, passwort_fenster_text::k_txt_kein_schluesselbund());
    EXPECT_EQ(meldungen.dialoge[0].erklaerung, passwort_fenster_text::k_txt_nicht_im_schluesselbund());
    schluesselbund::ausfuehren({false, QString()});
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    schluesselbund::installieren(nullptr);
}

} // namespace
