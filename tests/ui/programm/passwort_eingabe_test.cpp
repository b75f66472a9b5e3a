// The data password window on the pending state of the preferences window; the keychain
// change it chooses waits for the take-over.
#include "ui/programm/passwort_eingabe.h"

#include "core/app/programm_ende.h"
#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/waehrungs_daten.h"
#include "core/settings/verschluesselung.h"
#include "support/fenster_frist.h"
#include "support/meldungen_fake.h"
#include "support/schluesselbund_fake.h"
#include "ui/programm/einstellungen.h"
#include "ui/fenster/tab_folge.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace F = Felder_dim;
namespace V = Verschluesselung;

// Fixture for the password window. The message and keychain fakes are members, so they exist
// before SetUp runs and outlive the windows that TearDown closes. `e` is a QPointer because the
// preferences window may delete itself during a test; it then reads as null instead of dangling.
struct Passwortfenster : testing::Test {
    Meldungen_fake meldungen;
    Schluesselbund_fake bund;
    QTemporaryDir heim;
    QByteArray altes_heim;
    QPointer<Einstellungen> e;

    void SetUp() override {
        altes_heim = qgetenv("HOME");
        // HOME points into the temporary folder before the first window is built, so nothing that
        // looks up the home folder reaches the real one. The old value is kept for TearDown.
        qputenv("HOME", heim.path().toLocal8Bit());
        programmzustand::zuruecksetzen();
        // An empty callback, so that a requested program end cannot stop the test process.
        Programm_ende::ende_setzen([] {});
        // The preferences reach the password window through this function. Without it the click in
        // oeffnen() would have nothing to open; TearDown takes it back.
        Einstellungen::passwort_fenster_setzen(&passwort_eingabe::oeffnen);
        F::datumf = std::make_unique<Datum>();
        F::datumf->init();
        Konstanten_definitionen::Definitionen();
        // The list gets its full number of rows first, because the rows are addressed by index: 1
        // and 2 here, and 17 is read after the take-over.
        F::inf_daten = QStringList(F::k_anzahl_inf_zeilen, QString());
        F::inf_daten[1] = QStringLiteral("PFAD:") + heim.path() + QStringLiteral("/");
        F::inf_daten[2] = QStringLiteral("DRUCKEREINSTELLUNGEN:x");
        F::grunddatei_pfad = heim.path() + QStringLiteral("/");
        auto euro = std::make_unique<waehrungs_daten>();
        euro->wkn = QStringLiteral("EUR");
        euro->landeswaehrung = 1;
        F::waehrungen.push_back(std::move(euro));
    }
    void TearDown() override {
        // Closing only posts the deletion, so the pointers in this list stay valid through the
        // loop. The events sent below then delete the windows while the callbacks and the program
        // state they may use are still in place.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Einstellungen::passwort_fenster_setzen({});
        Programm_ende::ende_setzen({});
        programmzustand::zuruecksetzen();
        qputenv("HOME", altes_heim);
    }

    // The preferences with a stored value, and the password window opened from its box.
    passwort_eingabe* oeffnen(const QString& wert) {
        // Value and flag belong together: the flag is derived from the same value, and both are
        // set before the preferences window is first fetched.
        F::passwort_ergebnis = wert;
        F::passwort_aktiv_flag = V::checke_pw_aktiv(wert);
        // A preferences window that is still open is used again, so its pending value survives a
        // second opening within one test.
        if (!e) e = Einstellungen::instanz();
        e->show();
        // The click also flips the check mark of the box. A window that ends without a change has
        // to put it back, which several tests check.
        e->passwort->click();
        return passwort_eingabe::instanz(e);
    }
    // Types into a field and waits for its check.
    static void tippen(QLineEdit* feld, QTimer* pruefung, const QString& text) {
        // The selection makes the typed keys replace the old text. For an empty text no key is
        // sent at all, so the Backspace below deletes the selection instead.
        feld->selectAll();
        QTest::keyClicks(feld, text);
        if (text.isEmpty()) QTest::keyClick(feld, Qt::Key_Backspace);
        // The check runs from a timer after the last key, so the event loop has to turn until it
        // has fired. A failed ASSERT here leaves just this helper; the calling test goes on with
        // the failure recorded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pruefung->isActive(); }, 2000));
    }
    static void neu(passwort_eingabe* w, const QString& eins, const QString& zwei) {
        // The order matters: the repetition field is disabled until the check of the first one has
        // passed, and a disabled field takes no keys.
        tippen(w->neues_pw_1, w->pruefe_neues_pw, eins);
        tippen(w->neues_pw_wiederholung, w->pruefe_pw_wiederholung, zwei);
    }
};

TEST_F(Passwortfenster, IsBuiltAsTheWindowOfTheDataPassword) {
    // Held in a QPointer, because the end of the test expects the window to be deleted.
    QPointer<passwort_eingabe> w = oeffnen(V::passwort_inaktiv_schalten());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("KAVELO : Passwort ändern"));
    EXPECT_EQ(w->size(), QSize(432, 219));
    // Equal minimum and maximum mean that the window cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_TRUE(w->isModal());
    for (QLineEdit* f : {w->pw_eingabe, w->neues_pw_1, w->neues_pw_wiederholung}) {
        EXPECT_EQ(f->echoMode(), QLineEdit::Password);
        EXPECT_EQ(f->maxLength(), 16);
    }
    EXPECT_EQ(w->StaticText1->text(), QStringLiteral("Gebe altes Passwort ein :"));
    EXPECT_EQ(w->pw_inaktiv->text(), QStringLiteral("Kein Passwort"));
    EXPECT_EQ(w->pw_aktiv->text(), QStringLiteral("Passwort aktiv"));
    EXPECT_TRUE(w->abbruch->isDefault());
    // Switched off: only a new password can be typed.
    EXPECT_FALSE(w->pw_eingabe->isEnabled());
    EXPECT_TRUE(w->neues_pw_1->isEnabled());
    EXPECT_FALSE(w->neues_pw_wiederholung->isEnabled());
    EXPECT_TRUE(w->Schluesselbund->isVisible());
    EXPECT_FALSE(w->Schluesselbund->isEnabled());
    EXPECT_EQ(w->Schluesselbund->text(), QString::fromUtf8("Passwort im Schlüsselbund speichern"));
    // A second click reaches the same window; Escape presses nothing, Return cancels.
    e->passwort->click();
    EXPECT_EQ(passwort_eingabe::instanz(e), w.data());
    // Qt's dialogs close on Escape by default, so the window staying open has to be checked.
    // Return in a field, by contrast, triggers the default button, which is `abbruch`.
    QTest::keyClick(w->neues_pw_1, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w->neues_pw_1, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    // The click that opened the window had checked the box; cancelling unchecks it again, as no
    // password was set.
    EXPECT_FALSE(e->passwort->isChecked());
}

TEST_F(Passwortfenster, SwitchingOnWithTheKeychainWaitsForTheTakeOver) {
    passwort_eingabe* w = oeffnen(V::passwort_inaktiv_schalten());
    // Five characters are the least for a new password: "abcd" leaves the repetition closed,
    // "abcde" opens it further down.
    tippen(w->neues_pw_1, w->pruefe_neues_pw, QStringLiteral("abcd"));
    EXPECT_FALSE(w->neues_pw_wiederholung->isEnabled());
    // 19 characters are typed and the field takes 16, so the final "234" is dropped.
    tippen(w->neues_pw_1, w->pruefe_neues_pw, QStringLiteral("abcde12345678901234"));
    EXPECT_EQ(w->neues_pw_1->text(), QStringLiteral("abcde12345678901")); // 16 at most
    tippen(w->neues_pw_1, w->pruefe_neues_pw, QStringLiteral("abcde"));
    EXPECT_TRUE(w->neues_pw_wiederholung->isEnabled());
    // Same length as "abcde" but a different last character: the button depends on the content of
    // the repetition, not on its length.
    tippen(w->neues_pw_wiederholung, w->pruefe_pw_wiederholung, QStringLiteral("abcdx"));
    EXPECT_FALSE(w->pw_aktiv->isEnabled());
    tippen(w->neues_pw_wiederholung, w->pruefe_pw_wiederholung, QStringLiteral("abcde"));
    EXPECT_TRUE(w->pw_aktiv->isEnabled());
    EXPECT_TRUE(w->Schluesselbund->isEnabled());
    w->Schluesselbund->click();
    w->pw_aktiv->click();

    EXPECT_TRUE(e->passwort_aktiv_flag_neu);
    EXPECT_TRUE(e->passwort->isChecked());
    EXPECT_TRUE(V::checke_pw_aktiv(e->neues_passwort_ergebnis));
    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("abcde"), e->neues_passwort_ergebnis));
    EXPECT_TRUE(bund.eintraege.isEmpty()); // not before the take-over

    // Copied before the take-over, so that the settings row can be compared with exactly the value
    // that was pending.
    const QString wert = e->neues_passwort_ergebnis;
    e->bearbeite_eingabe();
    EXPECT_EQ(bund.eintraege.value(QStringLiteral("ZaderirI")), QStringLiteral("abcde"));
    // The take-over does three things: it writes the keychain entry, stores the value behind its
    // "ABFRAGE:" prefix in row 17 and raises the global flag. The plain password must not remain
    // in the global field afterwards.
    EXPECT_EQ(F::inf_daten[17], QStringLiteral("ABFRAGE:") + wert);
    EXPECT_TRUE(F::passwort_aktiv_flag);
    EXPECT_TRUE(F::e_key_chainpassword.isEmpty());
}

TEST_F(Passwortfenster, CancelledPreferencesLeaveTheKeychainAsItWas) {
    bund.eintraege.insert(QStringLiteral("ZaderirI"), QStringLiteral("geheim1"));
    // The second argument marks the password as kept in the keychain. That mark makes the window
    // check its box and fetch the entry.
    passwort_eingabe* w = oeffnen(V::passwort_aktiv_schalten(QStringLiteral("geheim1"), true));
    // The keychain's password stands in the field and is checked by itself.
    EXPECT_TRUE(w->Schluesselbund->isChecked());
    EXPECT_TRUE(w->schluesselbund_alt_flag);
    // No key is typed here. "Kein Passwort" opens once the timer has checked the password fetched
    // from the keychain.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->pw_inaktiv->isEnabled(); }, 2000));
    w->pw_inaktiv->click();
    EXPECT_FALSE(e->passwort_aktiv_flag_neu);
    EXPECT_FALSE(e->passwort->isChecked());
    EXPECT_EQ(e->neues_passwort_ergebnis.size(), 8); // the flag number alone
    EXPECT_FALSE(V::checke_pw_aktiv(e->neues_passwort_ergebnis));
    // Switching off was pending in the preferences alone. Cancelling them drops it, so the entry
    // must still be there.
    e->abbruch->click();
    EXPECT_EQ(bund.eintraege.value(QStringLiteral("ZaderirI")), QStringLiteral("geheim1"));
}

TEST_F(Passwortfenster, TheCurrentPasswordOpensTheWayToChangeOrSwitchOff) {
    passwort_eingabe* w = oeffnen(V::passwort_aktiv_schalten(QStringLiteral("geheim1"), false));
    EXPECT_TRUE(w->pw_eingabe->isEnabled());
    EXPECT_FALSE(w->neues_pw_1->isEnabled());
    // The right current password opens both ways at once: switching off and typing a new one.
    tippen(w->pw_eingabe, w->pruefe_altes_pw, QStringLiteral("geheim1"));
    EXPECT_TRUE(w->pw_inaktiv->isEnabled());
    EXPECT_TRUE(w->neues_pw_1->isEnabled());
    EXPECT_TRUE(w->Schluesselbund->isEnabled());
    // Down to 4 characters nothing changes; a wrong one of 5 or more closes the way again.
    tippen(w->pw_eingabe, w->pruefe_altes_pw, QStringLiteral("gehe"));
    EXPECT_TRUE(w->pw_inaktiv->isEnabled());
    // Differs from "geheim1" only in the case of its first letter, so the comparison has to
    // respect case. The keychain box stays enabled although the other controls close.
    tippen(w->pw_eingabe, w->pruefe_altes_pw, QStringLiteral("Geheim1"));
    EXPECT_FALSE(w->pw_inaktiv->isEnabled());
    EXPECT_FALSE(w->neues_pw_1->isEnabled());
    EXPECT_TRUE(w->Schluesselbund->isEnabled());
    tippen(w->pw_eingabe, w->pruefe_altes_pw, QStringLiteral("geheim1"));

    // Five mismatched repetitions are told, the sixth ends the window with nothing changed.
    const QString vorher = e->neues_passwort_ergebnis;
    // Equal entries first enable the button; then the first field alone is changed to "anderes"
    // while the repetition keeps "neues12". The button stays clickable, so the mismatch is found
    // at the click. Both fields are emptied after it, so the next round starts from nothing.
    for (int i = 0; i < 5; ++i) {
        neu(w, QStringLiteral("neues12"), QStringLiteral("neues12"));
        tippen(w->neues_pw_1, w->pruefe_neues_pw, QStringLiteral("anderes"));
        w->pw_aktiv->click();
        EXPECT_TRUE(w->neues_pw_1->text().isEmpty());
        EXPECT_TRUE(w->neues_pw_wiederholung->text().isEmpty());
    }
    // Exactly five also shows that the wrong current password typed above raised no message.
    ASSERT_EQ(meldungen.dialoge.size(), 5);
    EXPECT_EQ(meldungen.dialoge.last().text, QStringLiteral("Falsche Eingabe! Eingabe wiederholen"));
    // The sixth mismatch deletes the window, so `w` must not be used until it is assigned again
    // below.
    QPointer<passwort_eingabe> zu = w;
    neu(w, QStringLiteral("neues12"), QStringLiteral("neues12"));
    tippen(w->neues_pw_1, w->pruefe_neues_pw, QStringLiteral("anderes"));
    w->pw_aktiv->click();
    EXPECT_EQ(meldungen.dialoge.last().text, QStringLiteral("Zuviele falsche Eingaben !! Abbruch"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(zu);
    EXPECT_EQ(e->neues_passwort_ergebnis, vorher);
    EXPECT_TRUE(e->passwort->isChecked());

    // A new opening counts from 0 again, and a matching new password changes the value.
    w = oeffnen(F::passwort_ergebnis);
    // The count belongs to the window object, so a new window does not inherit the five earlier
    // mismatches.
    EXPECT_EQ(w->fehler_zaehler, 0);
    tippen(w->pw_eingabe, w->pruefe_altes_pw, QStringLiteral("geheim1"));
    neu(w, QStringLiteral("neues12"), QStringLiteral("neues12"));
    w->pw_aktiv->click();
    EXPECT_TRUE(V::ueberpruefe_passwort(QStringLiteral("neues12"), e->neues_passwort_ergebnis));
    EXPECT_FALSE(V::ueberpruefe_passwort(QStringLiteral("geheim1"), e->neues_passwort_ergebnis));
    e->bearbeite_eingabe();
    EXPECT_TRUE(bund.eintraege.isEmpty());
}

// Typed at once, without a pause, each field's Tab reaches the next field that its text opens.
TEST_F(Passwortfenster, TabReachesEachFieldThatTheTextBeforeOpens) {
    passwort_eingabe* w = oeffnen(V::passwort_aktiv_schalten(QStringLiteral("geheim1"), false));
    // Qt reports a focus widget only for an active window, so the test waits for activation before
    // it checks the focus.
    w->activateWindow();
    ASSERT_TRUE(fenster_frist::aktiv(w));
    tab_folge::setzen(w);
    QTest::mouseClick(w->pw_eingabe, Qt::LeftButton);
    // Pairs of the field typed into and the widget that Tab must reach from it.
    const std::pair<QLineEdit*, QWidget*> schritte[] = {
        {w->pw_eingabe, w->neues_pw_1},
        {w->neues_pw_1, w->neues_pw_wiederholung},
        {w->neues_pw_wiederholung, w->abbruch},
    };
    for (const auto& [feld, naechstes] : schritte) {
        ASSERT_EQ(QApplication::focusWidget(), feld);
        // "geheim1" fits all three steps: it is the current password, long enough as a new one,
        // and equal to its repetition. Tab follows without waiting for the timer, and Qt skips
        // disabled widgets, so the pending check must have been made before the focus moves on.
        QTest::keyClicks(feld, QStringLiteral("geheim1"));
        QTest::keyClick(feld, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), naechstes);
    }
    EXPECT_TRUE(w->pw_aktiv->isEnabled());
}

TEST_F(Passwortfenster, OnlyTheKeychainChoiceKeepsThePendingValue) {
    const QString wert = V::passwort_aktiv_schalten(QStringLiteral("geheim1"), false);
    passwort_eingabe* w = oeffnen(wert);
    tippen(w->pw_eingabe, w->pruefe_altes_pw, QStringLiteral("geheim1"));
    // The right current password alone changes nothing, so there is nothing to confirm yet.
    // Clicking the keychain box is a change and enables the button.
    EXPECT_FALSE(w->pw_aktiv->isEnabled());
    w->Schluesselbund->click();
    EXPECT_TRUE(w->pw_aktiv->isEnabled());
    w->pw_aktiv->click();
    // The value stays the same string; the keychain change travels separately in
    // `schluesselbund_auftrag` until bearbeite_eingabe() carries it out with the password typed
    // above.
    EXPECT_EQ(e->neues_passwort_ergebnis, wert);
    EXPECT_TRUE(e->passwort->isChecked());
    ASSERT_TRUE(e->schluesselbund_auftrag.has_value());
    EXPECT_TRUE(bund.eintraege.isEmpty());
    e->bearbeite_eingabe();
    EXPECT_EQ(bund.eintraege.value(QStringLiteral("ZaderirI")), QStringLiteral("geheim1"));
}

TEST_F(Passwortfenster, WithoutAKeychainTheBoxSaysSoAndNothingIsKept) {
    // Set before the window is built, since the window chooses the text of its box by whether a
    // keychain can be reached.
    bund.vorhanden = false;
    passwort_eingabe* w = oeffnen(V::passwort_inaktiv_schalten());
    EXPECT_FALSE(w->schluesselbund_erreichbar());
    EXPECT_EQ(w->Schluesselbund->text(), QString::fromUtf8("Kein Schlüsselbund des Systems erreichbar"));
    neu(w, QStringLiteral("abcde"), QStringLiteral("abcde"));
    EXPECT_TRUE(w->pw_aktiv->isEnabled());
    // With a keychain the same valid pair enables the box; here it stays disabled, so no keychain
    // order can arise, while switching on still works.
    EXPECT_FALSE(w->Schluesselbund->isEnabled());
    w->pw_aktiv->click();
    EXPECT_FALSE(e->schluesselbund_auftrag.has_value());
    EXPECT_TRUE(e->passwort_aktiv_flag_neu);
}

TEST_F(Passwortfenster, CtrlWClosesWithoutAChange) {
    QPointer<passwort_eingabe> w = oeffnen(V::passwort_inaktiv_schalten());
    // A valid pair is typed first, so that closing really has something to discard.
    neu(w, QStringLiteral("abcde"), QStringLiteral("abcde"));
    const QString vorher = e->neues_passwort_ergebnis;
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_EQ(e->neues_passwort_ergebnis, vorher);
    EXPECT_FALSE(e->passwort_aktiv_flag_neu);
}

} // namespace

namespace {

// A new password pasted with a NUL in it is refused with a message: the keychain would give it
// back empty.
TEST_F(Passwortfenster, ANewPasswordWithANulIsRefused) {
    passwort_eingabe* w = oeffnen(V::passwort_aktiv_schalten(QStringLiteral("geheim1"), false));
    tippen(w->pw_eingabe, w->pruefe_altes_pw, QStringLiteral("geheim1"));
    // Eight characters with the NUL in fourth place, so the text passes the minimum length and the
    // refusal can come from the NUL alone.
    const QString mit_nul = QStringLiteral("neu") + QChar(0) + QStringLiteral("es12");
    for (QLineEdit* feld : {w->neues_pw_1, w->neues_pw_wiederholung}) {
        feld->setFocus();
        feld->selectAll();
        // insert() skips the key events but still changes the text, so the check timers start as
        // they do after typing. The wait covers both timers, because the second field opens only
        // after the first check.
        feld->insert(mit_nul);  // as a paste brings it
        (void)QTest::qWaitFor([w] { return !w->pruefe_neues_pw->isActive() && !w->pruefe_pw_wiederholung->isActive(); }, 2000);
    }
    // Makes sure the field really kept the NUL; had it been filtered out, the refusal below would
    // prove nothing.
    ASSERT_EQ(w->neues_pw_1->text(), mit_nul);
    const QString vorher = e->neues_passwort_ergebnis;
    QTest::mouseClick(w->pw_aktiv, Qt::LeftButton);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_TRUE(meldungen.dialoge.last().text.contains(QStringLiteral("Nullzeichen")));
    EXPECT_EQ(e->neues_passwort_ergebnis, vorher);
    EXPECT_TRUE(w->neues_pw_1->text().isEmpty());
}

} // namespace
