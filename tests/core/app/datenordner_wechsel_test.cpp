// Changing the data folder: what counts as data, the move of the years into an empty folder and
// the switch to the data found in a folder.
#include "core/app/datenordner_wechsel.h"

#include "../settings/einstellungen_umgebung.h"
#include "core/base/dateizugriff.h"
#include "core/base/programm_sperre.h"
#include "core/app/app_texte.h"
#include "core/app/programm_ende.h"
#include "core/base/meldungen.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/einrichtungs_zeilen.h"
#include "core/model/erstes_jahr.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "support/qstring_drucken.h"

#include <cerrno>
#include <unistd.h>

namespace {

namespace F = Felder_dim;
namespace K = Konstanten_definitionen;
namespace W = datenordner_wechsel;

class Datenordner : public Einstellungen_umgebung {
protected:
    void SetUp() override {
        Einstellungen_umgebung::SetUp();
        F::checke_inf_pfad();
        F::aktuelles_jahr = QStringLiteral("2004");
        F::e_landes_waehrung = QStringLiteral("EUR");
        while (F::inf_daten.size() < F::k_anzahl_inf_zeilen)
            F::inf_daten.append(QString());
        a = tmp.path() + QStringLiteral("/a/");
        b = tmp.path() + QStringLiteral("/b/");
        QDir().mkpath(a);
        QDir().mkpath(b);
    }
    void TearDown() override {
        dateizugriff::zuruecksetzen();
        Einstellungen_umgebung::TearDown();
    }
    // A saved first year in the folder, with one more account named after the folder.
    std::unique_ptr<KAVELO_daten> jahr_in(const QString& ordner, const QString& konto) {
        auto j = std::make_unique<KAVELO_daten>();
        erstes_jahr::vorbereiten(*j, QStringLiteral("2004"), ordner);
        QStringList konten{einrichtungs_zeilen::standard_konten().value(0)};
        konten << konto + QChar(9) + QStringLiteral("10.00") + QChar(9) + QStringLiteral("1");
        erstes_jahr::erstes_einrichten(*j, einrichtungs_zeilen::standard_haushaltsposten(), konten);
        j->daten_version = K::k_daten_version;
        j->speichern(QString());
        return j;
    }
    void arbeitsjahr_in_a() {
        F::haushalts_daten.clear();
        F::haushalts_daten.push_back(jahr_in(a, QStringLiteral("Konto A")));
        F::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        F::haushalts_daten[1]->gueltiges_jahr = -2003;
        W::ordner_setzen(a);
    }
    static QString pfad_zeile() { return F::inf_daten[K::k_pfad]; }

    QTemporaryDir tmp;
    QString a, b;
};

TEST_F(Datenordner, ValidDataAreAReadableYearRecordWithADataVersion) {
    EXPECT_EQ(W::datendatei(a), a + QStringLiteral("KAVELO2004.kvd"));
    EXPECT_FALSE(W::gueltige_daten(W::datendatei(a))); // missing
    const auto schreibe = [](const QString& pfad, const QByteArray& bytes) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    schreibe(W::datendatei(a), QByteArray("G\t1\t2004"));
    EXPECT_FALSE(W::gueltige_daten(W::datendatei(a))); // too short
    schreibe(W::datendatei(a), QByteArray(200, 'x'));
    EXPECT_FALSE(W::gueltige_daten(W::datendatei(a))); // no year record
    schreibe(W::datendatei(a),
             "T\tPRUEFUNG\t1\rG\t1\t2004\t3\t2\t3\t3\t0\tEUR\tx\tMAC\r" + QByteArray(100, 'H'));
    EXPECT_FALSE(W::gueltige_daten(W::datendatei(a))); // no data version
    jahr_in(b, QStringLiteral("B"));
    EXPECT_TRUE(W::gueltige_daten(W::datendatei(b)));
    // Only the current year's file counts.
    QFile::rename(W::datendatei(b), b + QStringLiteral("KAVELO2003.kvd"));
    EXPECT_FALSE(W::gueltige_daten(W::datendatei(b)));
}

TEST_F(Datenordner, AFolderWithoutDataReceivesTheLoadedYears) {
    arbeitsjahr_in_a();
    EXPECT_TRUE(W::jahre_umziehen(b));
    EXPECT_TRUE(QFile::exists(b + QStringLiteral("KAVELO2004.kvd")));
    EXPECT_TRUE(W::gueltige_daten(W::datendatei(b)));
    EXPECT_EQ(pfad_zeile(), QStringLiteral("PFAD:") + b);
    EXPECT_EQ(F::grunddatei_pfad, b);
    EXPECT_EQ(F::haushalts_daten.front()->datei_name, b + QStringLiteral("KAVELO2004"));
}

TEST_F(Datenordner, AFailedWriteIntoTheNewFolderKeepsTheOldOne) {
    arbeitsjahr_in_a();
    dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) -> long {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_FALSE(W::jahre_umziehen(b));
    // The message names the file and why.
    ASSERT_EQ(fake_->dialoge.size(), 1);
    EXPECT_EQ(fake_->dialoge[0].text, App_texte::k_txt_ordner_nicht_beschrieben().arg(b, a));
    EXPECT_TRUE(fake_->dialoge[0].erklaerung.startsWith(
        QStringLiteral("Kein Platz auf dem Datenträger: \"%1").arg(b + QStringLiteral("KAVELO2004.kvd"))))
        << fake_->dialoge[0].erklaerung.toStdString();
    EXPECT_EQ(pfad_zeile(), QStringLiteral("PFAD:") + a);
    EXPECT_EQ(F::grunddatei_pfad, a);
    EXPECT_EQ(F::haushalts_daten.front()->datei_name, a + QStringLiteral("KAVELO2004"));
    EXPECT_FALSE(QFile::exists(b + QStringLiteral("KAVELO2004.kvd")));
}

TEST_F(Datenordner, AFileThatCannotBeCarriedIntoTheNewFolderIsNamedWithItsReasonInWords) {
    arbeitsjahr_in_a();
    {
        QFile f(a + QStringLiteral("KAVELO2002.kvb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MITNAHME");
    }
    // The network folder goes while the backup is carried over.
    dateizugriff::eingriffe().schreiben = [](int fd, const char* daten, unsigned long n) -> long {
        if (QByteArrayView(daten, static_cast<qsizetype>(n)).startsWith("MITNAHME")) {
            errno = ESTALE;
            return -1;
        }
        return ::write(fd, daten, n);
    };
    EXPECT_FALSE(W::jahre_umziehen(b));
    ASSERT_EQ(fake_->dialoge.size(), 1);
    EXPECT_EQ(fake_->dialoge[0].text, App_texte::k_txt_ordner_nicht_beschrieben().arg(b, a));
    const QString ziel = b + QStringLiteral("KAVELO2002.kvb");
    EXPECT_EQ(fake_->dialoge[0].erklaerung,
              App_texte::k_txt_datei_nicht_kopiert().arg(a + QStringLiteral("KAVELO2002.kvb"), ziel,
                                                         dateizugriff::fehlertext(ESTALE, ziel)));
    EXPECT_TRUE(fake_->dialoge[0].erklaerung.contains(QStringLiteral("Netzwerkordner ist nicht mehr erreichbar")));
    EXPECT_EQ(F::grunddatei_pfad, a);
    EXPECT_FALSE(QFile::exists(ziel));
    EXPECT_FALSE(QFile::exists(b + QStringLiteral("KAVELO2004.kvd")));
}

TEST_F(Datenordner, SwitchingSavesTheChangedYearsFirstAndLoadsTheFoundOne) {
    jahr_in(b, QStringLiteral("Konto B"));
    arbeitsjahr_in_a();
    KAVELO_daten* arbeitsjahr = F::haushalts_daten.front().get();
    arbeitsjahr->b_typ_in(K::k_konto, 2, 0, QStringLiteral("Konto A neu"));
    arbeitsjahr->speicher_flag = true;
    auto vorjahr = std::make_unique<KAVELO_daten>();
    arbeitsjahr->voriges_jahr = vorjahr.get();

    // A failed save switches nothing.
    dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) -> long { return -1; };
    EXPECT_FALSE(W::umladen(b));
    EXPECT_FALSE(fake_->dialoge.isEmpty());
    EXPECT_EQ(pfad_zeile(), QStringLiteral("PFAD:") + a);
    EXPECT_EQ(F::haushalts_daten.size(), 2u);
    EXPECT_EQ(arbeitsjahr->b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto A neu"));
    EXPECT_TRUE(arbeitsjahr->speicher_flag);
    dateizugriff::zuruecksetzen();

    // The windows of the old years close once the change is saved; one that stays open
    // switches nothing.
    int geschlossen = 0;
    const auto fenster = [&](bool zu) {
        return [&, zu] {
            ++geschlossen;
            KAVELO_daten alt;
            alt.erstelle_dateinamen(QStringLiteral("2004"), a);
            alt.gueltiges_jahr = 2004;
            EXPECT_TRUE(alt.laden(QString()) && alt.b_typ_out(K::k_konto, 2, 0) == QStringLiteral("Konto A neu"));
            return zu;
        };
    };
    EXPECT_FALSE(W::umladen(b, fenster(false)));
    EXPECT_EQ(pfad_zeile(), QStringLiteral("PFAD:") + a);
    EXPECT_EQ(F::haushalts_daten.size(), 2u);
    EXPECT_TRUE(W::umladen(b, fenster(true)));
    EXPECT_EQ(geschlossen, 2);
    EXPECT_EQ(pfad_zeile(), QStringLiteral("PFAD:") + b);
    ASSERT_EQ(F::haushalts_daten.size(), 2u);
    // The found year was read into a set of its own, beside the old one.
    arbeitsjahr = F::haushalts_daten.front().get();
    EXPECT_EQ(arbeitsjahr->b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto B"));
    EXPECT_EQ(arbeitsjahr->voriges_jahr, nullptr);
    EXPECT_EQ(F::haushalts_daten[1]->gueltiges_jahr, -2003);
    EXPECT_TRUE(daten_wandlung::umlade_flag);
    // The change was saved into the old folder before the switch.
    KAVELO_daten alt;
    alt.erstelle_dateinamen(QStringLiteral("2004"), a);
    alt.gueltiges_jahr = 2004;
    ASSERT_TRUE(alt.laden(QString()));
    EXPECT_EQ(alt.b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto A neu"));
}

// One program per data folder: a change takes the new folder's lock before it reads or writes
// there and gives up the old one; a folder another program holds is refused, nothing changed.
// The start's road "Programmstart" puts the data into the program's own folder, where the
// program's lock already lies: the data folder's lock is that one, at this start and the next.
TEST_F(Datenordner, TheProgramsOwnFolderAsDataFolderIsLockedByTheProgramsLock) {
    const QString eigen = F::mit_trenner(Programm_sperre::standard_ordner());
    Programm_sperre programm;
    ASSERT_EQ(programm.nehmen(), Programm_sperre::Ergebnis::Genommen);
    ASSERT_EQ(W::sperre().nehmen(a), Programm_sperre::Ergebnis::Genommen);
    EXPECT_EQ(W::sperre().nehmen(eigen), Programm_sperre::Ergebnis::Genommen);
    EXPECT_FALSE(W::sperre().ist_ordner(a));
    Programm_sperre frei;
    EXPECT_EQ(frei.nehmen(a), Programm_sperre::Ergebnis::Genommen);
    EXPECT_TRUE(W::sperre_nehmen(eigen));
    W::sperre().freigeben();
}

TEST_F(Datenordner, AChangeMovesTheLockAndAFolderInUseIsRefused) {
    jahr_in(b, QStringLiteral("Konto B"));
    const QString c = tmp.path() + QStringLiteral("/c/");
    for (const bool umladen : {true, false}) {
        SCOPED_TRACE(umladen);
        const QString ziel = umladen ? b : c;
        arbeitsjahr_in_a();
        ASSERT_EQ(W::sperre().nehmen(a), Programm_sperre::Ergebnis::Genommen);
        const auto wechseln = [&] { return umladen ? W::umladen(ziel) : W::jahre_umziehen(ziel); };
        {
            Programm_sperre anderes_programm;
            ASSERT_EQ(anderes_programm.nehmen(ziel), Programm_sperre::Ergebnis::Genommen);
            fake_->dialoge.clear();
            EXPECT_FALSE(wechseln());
            ASSERT_EQ(fake_->dialoge.size(), 1);
            EXPECT_EQ(fake_->dialoge.front().text, App_texte::k_txt_ordner_gesperrt().arg(ziel));
            EXPECT_EQ(F::grunddatei_pfad, a);
            EXPECT_EQ(F::haushalts_daten.front()->b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto A"));
            EXPECT_TRUE(W::sperre().ist_ordner(a));
            EXPECT_FALSE(QFile::exists(c + QStringLiteral("KAVELO2004.kvd")));
        }
        EXPECT_TRUE(wechseln());
        EXPECT_EQ(F::grunddatei_pfad, ziel);
        EXPECT_TRUE(W::sperre().ist_ordner(ziel));
        Programm_sperre neu, alt;
        EXPECT_EQ(neu.nehmen(ziel), Programm_sperre::Ergebnis::Laeuft_schon);
        EXPECT_EQ(alt.nehmen(a), Programm_sperre::Ergebnis::Genommen);
        alt.freigeben();
        // A failed move into another folder keeps the lock where the program goes on.
        if (!umladen) {
            const QString d = tmp.path() + QStringLiteral("/d/");
            dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) -> long { return -1; };
            EXPECT_FALSE(W::jahre_umziehen(d));
            dateizugriff::zuruecksetzen();
            EXPECT_TRUE(W::sperre().ist_ordner(ziel));
            Programm_sperre frei;
            EXPECT_EQ(frei.nehmen(d), Programm_sperre::Ergebnis::Genommen);
        }
        W::sperre().freigeben();
    }
}

// The new folder's year is refused: the old year was never read again, so it stays whole in the
// program even when its file goes while the refusal is shown, and its next save writes it anew.
TEST_F(Datenordner, ARefusedChangeKeepsTheOldYearWholeEvenWhenItsFileGoes) {
    jahr_in(b, QStringLiteral("Konto B"));
    const QString datei_b = b + QStringLiteral("KAVELO2004.kvd");
    QFile f(datei_b);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray gut = f.readAll();
    ASSERT_TRUE(f.resize(gut.size() * 6 / 10));
    f.close();
    arbeitsjahr_in_a();
    const QString datei_a = a + QStringLiteral("KAVELO2004.kvd");
    int beendet = 0;
    Programm_ende::ende_setzen([&] { ++beendet; });
    // The old year's file goes while the refusal of the new one is shown.
    struct Datei_weg final : meldungen::Dienst {
        Meldungen_fake& innen;
        QString datei;
        Datei_weg(Meldungen_fake& f, const QString& d) : innen(f), datei(d) { meldungen::installieren(this); }
        ~Datei_weg() override { meldungen::installieren(&innen); }
        meldungen::Antwort zeige(const meldungen::Dialog& d) override {
            QFile::remove(datei);
            return innen.zeige(d);
        }
        QString datei_sichern(const QString& t, const QString& v) override { return innen.datei_sichern(t, v); }
        QString ordner_waehlen(const QString& t, const QString& s) override { return innen.ordner_waehlen(t, s); }
        void beep() override { innen.beep(); }
    } weg(*fake_, datei_a);

    KAVELO_daten* vorher = F::haushalts_daten.front().get();
    EXPECT_FALSE(W::umladen(b));
    EXPECT_EQ(beendet, 0);
    Programm_ende::ende_setzen({});
    ASSERT_FALSE(fake_->dialoge.isEmpty());
    EXPECT_EQ(fake_->dialoge.last().text, App_texte::k_txt_ordnerwechsel_jahr_abgelehnt().arg(datei_b, a));
    EXPECT_EQ(F::haushalts_daten.front().get(), vorher);
    EXPECT_FALSE(F::haushalts_daten.front()->laden_fehlgeschlagen);
    EXPECT_EQ(F::haushalts_daten.front()->b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto A"));
    EXPECT_EQ(F::grunddatei_pfad, a);
    EXPECT_FALSE(QFile::exists(datei_a));
    F::haushalts_daten.front()->speicher_flag = true;
    F::haushalts_daten.front()->speichern(QString());
    EXPECT_TRUE(W::gueltige_daten(datei_a));
    QFile nachher(datei_b);
    ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(nachher.readAll(), gut.left(gut.size() * 6 / 10));
}

} // namespace
