// Error numbers to messages, the error dialog, and the error protocol file.
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/base/transl.h"
#include "support/meldungen_fake.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <variant>

namespace {

// Each test starts from a reset program state and a table of 33 made-up texts, "Text 0" to "Text
// 32", so a message in a dialog shows which index was used. The fake counts beeps, collects the
// dialogs and hands out the file names queued in dateinamen.
struct Fehlerdialog : ::testing::Test {
    Meldungen_fake fake;
    QTemporaryDir ordner;
    void SetUp() override {
        programmzustand::zuruecksetzen();
        Konstanten_definitionen::fehler_text.clear();
        // The table is cleared first because the texts are appended: entry i has to stand at
        // position i, so that "M031" leads to "Text 31".
        for (int i = 0; i <= 32; ++i) Konstanten_definitionen::fehler_text.append(QStringLiteral("Text %1").arg(i));
    }
    static QByteArray lies(const QString& p) {
        QFile f(p);
        // The marker keeps a file that was never written apart from one that was written empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
};

TEST_F(Fehlerdialog, IndexEinerFehlernummer) {
    struct Fall {
        const char* nummer;
        int index;
    };
    // The index comes from the last three characters, read up to the first non-digit: "M012A"
    // gives "12A" and so 12. The first letter counts too: "m005" is accepted, but "X002" gives 0
    // although its digits are in range. A negative number such as "-01" also ends at entry 0.
    const Fall faelle[] = {
        {"M002", 2},  {"M000", 0}, {"M032", 32}, {"m005", 5},   {"X002", 0}, {"", 0},
        {"M1", 0},    // last three characters "M1" read as 0
        {"M012A", 12}, // last three "12A": leading digits 12
        {"M033", 0},  {"M099", 0}, {"M999", 0},  // beyond the table: entry 0
        {"M-01", 0},  {"M", 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Dienstprogramme::fehler_index(QString::fromUtf8(f.nummer)), f.index) << f.nummer;
    EXPECT_EQ(Dienstprogramme::fehler_nachricht(QStringLiteral("M099")), QStringLiteral("Text 0"));
}

TEST_F(Fehlerdialog, FehlerPieptUndZeigtDieMeldung) {
    Dienstprogramme::fehler(QStringLiteral("M002"));
    EXPECT_EQ(fake.beeps, 1);
    ASSERT_EQ(fake.dialoge.size(), 1);
    EXPECT_EQ(fake.dialoge[0].text, QStringLiteral("Text 2"));
}

// This variant beeps but shows nothing; the finished dialog is returned and showing it is left to
// the caller. The two empty labels mean that only the Ok button is set.
TEST_F(Fehlerdialog, FehlerWithinBereitetNurVor) {
    const meldungen::Dialog d = Dienstprogramme::fehler_within_dialog(QStringLiteral("M031"));
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(fake.dialoge.isEmpty());
    EXPECT_EQ(d.art, meldungen::Dialog::Art::Warnung);
    EXPECT_EQ(d.text, QStringLiteral("Text 31"));
    EXPECT_EQ(d.knopf_ok, QStringLiteral("Ok"));
    EXPECT_TRUE(d.knopf_abbruch.isEmpty());
    EXPECT_TRUE(d.knopf_alternativ.isEmpty());
}

// The exception type alone decides the name, and two types may share one, as the empty optional
// and the empty function do. A std::runtime_error gives an empty name, so a general match on
// std::exception would break this mapping.
TEST_F(Fehlerdialog, AusnahmeArten) {
    using Dienstprogramme::ausnahme_art;
    EXPECT_EQ(ausnahme_art(std::make_exception_ptr(std::out_of_range("i"))), QStringLiteral("OutOfBoundsException"));
    EXPECT_EQ(ausnahme_art(std::make_exception_ptr(std::bad_alloc())), QStringLiteral("OutOfMemoryException"));
    EXPECT_EQ(ausnahme_art(std::make_exception_ptr(std::bad_cast())), QStringLiteral("IllegalCastException"));
    EXPECT_EQ(ausnahme_art(std::make_exception_ptr(std::bad_variant_access())), QStringLiteral("TypeMismatchException"));
    EXPECT_EQ(ausnahme_art(std::make_exception_ptr(std::bad_optional_access())), QStringLiteral("NilObjectException"));
    EXPECT_EQ(ausnahme_art(std::make_exception_ptr(std::bad_function_call())), QStringLiteral("NilObjectException"));
    EXPECT_EQ(ausnahme_art(std::make_exception_ptr(std::invalid_argument("x"))),
              QStringLiteral("UnsupportedFormatException"));
    EXPECT_EQ(ausnahme_art(std::make_exception_ptr(std::runtime_error("x"))), QString());
    // A thrown value need not be a class: an int, like the null exception_ptr below, must give an
    // empty name and not throw out of the function.
    EXPECT_EQ(ausnahme_art(std::make_exception_ptr(42)), QString());
    EXPECT_EQ(ausnahme_art(nullptr), QString());
}

// Frame texts depend on platform and build, so just the number of entries and their not being
// empty can be checked.
TEST_F(Fehlerdialog, AufruflisteKommtVonBacktrace) {
    const QStringList liste = Dienstprogramme::aufrufliste();
    EXPECT_GE(liste.size(), 2);
    for (const QString& z : liste) EXPECT_FALSE(z.isEmpty());
}

TEST_F(Fehlerdialog, ProtokollDateiMitAufrufen) {
    const QString pfad = ordner.filePath(QStringLiteral("kavelo_fehler.txt"));
    fake.dateinamen.push_back(pfad);
    Dienstprogramme::fehler_datei_speichern(QStringLiteral("NilObjectException"),
                                            {QStringLiteral("eins"), QStringLiteral("zwei")});

    // Lines are separated by a single carriage return, with none after the last line. The calls
    // stand between an opening and a closing line.
    EXPECT_EQ(lies(pfad), QByteArray("Fehler ist : NilObjectException\rAufrufe ;\reins\rzwei\rAufrufe ende"));
    ASSERT_EQ(fake.dialoge.size(), 2);
    EXPECT_EQ(fake.dialoge[0].text, Transl::C01570471());
    EXPECT_EQ(fake.dialoge[1].text, Transl::C07606661());
    // Once the file is written the collected protocol is emptied, so the next error does not
    // repeat these lines.
    EXPECT_TRUE(Felder_dim::e_protokoll.isEmpty());
}

// Lines already collected come before the error line. With an empty call list the block of calls
// is left out and the bare exception name is written once more as the last line.
TEST_F(Fehlerdialog, ProtokollDateiOhneAufrufeEndetMitDemNamen) {
    // A text for a person to read: UTF-8.
    Felder_dim::e_protokoll = QStringList{QStringLiteral("Schritt 1"), QString::fromUtf8("Prüfung 5 €")};
    const QString pfad = ordner.filePath(QStringLiteral("f.txt"));
    fake.dateinamen.push_back(pfad);
    Dienstprogramme::fehler_datei_speichern(QStringLiteral("OutOfBoundsException"), {});
    // The literal is split after \xbc because a hex escape takes every hex digit that follows, and
    // the "f" of "fung" would be read as part of it.
    EXPECT_EQ(lies(pfad),
              QByteArray("Schritt 1\rPr\xc3\xbc" "fung 5 \xe2\x82\xac\rFehler ist : OutOfBoundsException\rOutOfBoundsException"));
}

// No file name is queued here, so the choice of a file counts as cancelled: one dialog appears and
// no closing message follows.
TEST_F(Fehlerdialog, AbbruchBehaeltDasProtokollFuerDenNaechstenFehler) {
    Dienstprogramme::fehler_datei_speichern(QString(), {QStringLiteral("a")});
    // The error line stays in the protocol even with an empty name, but the call "a" is not kept.
    EXPECT_EQ(Felder_dim::e_protokoll, QStringList{QStringLiteral("Fehler ist : ")});
    ASSERT_EQ(fake.dialoge.size(), 1);

    const QString pfad = ordner.filePath(QStringLiteral("f.txt"));
    fake.dateinamen.push_back(pfad);
    Dienstprogramme::fehler_datei_speichern(QStringLiteral("SOAPException"), {QStringLiteral("b")});
    // The line left from the cancelled attempt comes first, then the new error with its own calls.
    // Only this successful write empties the protocol.
    EXPECT_EQ(lies(pfad), QByteArray("Fehler ist : \rFehler ist : SOAPException\rAufrufe ;\rb\rAufrufe ende"));
    EXPECT_TRUE(Felder_dim::e_protokoll.isEmpty());
}

// The folder "fehlt" is never created, so opening the file fails. The error line must survive
// this, just as after a cancelled choice, so that a later save can still write it.
TEST_F(Fehlerdialog, NichtSchreibbareDateiBehaeltDasProtokoll) {
    fake.dateinamen.push_back(ordner.filePath(QStringLiteral("fehlt/f.txt")));
    Dienstprogramme::fehler_datei_speichern(QStringLiteral("KeyNotFoundException"), {});
    EXPECT_EQ(Felder_dim::e_protokoll, QStringList{QStringLiteral("Fehler ist : KeyNotFoundException")});
    // The failure is said with its reason; no closing message.
    ASSERT_EQ(fake.dialoge.size(), 2);
    EXPECT_EQ(fake.dialoge[1].text, Transl::k_txt_fehlerdatei_nicht_gespeichert());
    // The reason names the missing folder, not the whole file path.
    EXPECT_EQ(fake.dialoge[1].erklaerung,
              QStringLiteral("Der Ordner \"%1\" existiert nicht.").arg(ordner.filePath(QStringLiteral("fehlt"))));
}

} // namespace
