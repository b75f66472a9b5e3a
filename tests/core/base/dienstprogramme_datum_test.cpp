#include "core/base/dienstprogramme_datum.h"
#include "core/model/dienstprogramme_buchungsnummer.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"
#include "support/meldungen_fake.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Clean program state with the date object on 5 March 2004 under a German locale.
class DatumsrechnungBasis : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = QLocale();
        Felder_dim::haushalts_daten.clear();
        Felder_dim::zuruecksetzen();
        Konstanten_definitionen::zuruecksetzen();
        Konstanten_definitionen::Definitionen();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20040305"));
    }
    void TearDown() override {
        Felder_dim::haushalts_daten.clear();
        Felder_dim::zuruecksetzen();
        Konstanten_definitionen::zuruecksetzen();
        QLocale::setDefault(vorher_);
    }

private:
    QLocale vorher_;
};

// ---------- Leap years and moving dates ----------

TEST(Datumsrechnung, Schaltjahr) {
    for (int j : {2000, 2004, 2400})
        EXPECT_EQ(Datum::schaltjahr(j), 29) << j;
    for (int j : {1900, 2005, 2100})
        EXPECT_EQ(Datum::schaltjahr(j), 28) << j;
}

struct Schritt {
    int datum, a, b, ergebnis;
};

TEST(Datumsrechnung, NeuesDatumNachMonatenOderTagen) {
    const Schritt faelle[] = {
        {20040131, 1, 0, 20040231},   // the day stays beyond the month's end
        {20041115, 3, 0, 20050215},  {20040115, 12, 0, 20050115}, {20041215, 13, 0, 20060115},
        {20040115, 5, 6, 20040715},   // b overrides a
        {20040115, 0, -6, 20040715},  // months are taken as forward steps
        {20040115, -20, 0, 20040204}, // a negative a counts days forward
        {20040220, -9, 0, 20040229},  {20050220, -9, 0, 20050301}, {20041225, -10, 0, 20050104},
        {20040231, -1, 0, 20040303},  // a day beyond the month is carried on
        {20040000, 1, 0, 20040100},   // period start
        {18991215, 0, 0, 0},          // not after 19000000
        {0, 1, 0, 0},
    };
    for (const Schritt& f : faelle)
        EXPECT_EQ(Datum::berechne_neues_datum(f.datum, f.a, f.b), f.ergebnis)
            << f.datum << " a=" << f.a << " b=" << f.b;
}

TEST(Datumsrechnung, NeuesDatumMitTagen) {
    const Schritt faelle[] = {
        {20040301, -1, 0, 20040229}, {20050301, -1, 0, 20050228}, {20040101, -1, 0, 20031231},
        {20041231, 1, 0, 20050101},  {20040131, 30, 0, 20040301}, {20040231, 1, 0, 20040303},
        {20040305, 0, 0, 20040305},  {20040305, -366, 0, 20030305}, {20040305, 365, 0, 20050305},
        {19000101, -1, 0, 0},
    };
    for (const Schritt& f : faelle)
        EXPECT_EQ(Datum::berechne_neues_datum_mit_tagen(f.datum, f.a), f.ergebnis) << f.datum << " " << f.a;
}

TEST(Datumsrechnung, UngueltigeMonateEndenOhneSchleife) {
    // Month 13 and month 0 carry into a real month instead of running forever.
    EXPECT_EQ(Datum::berechne_neues_datum_mit_tagen(20041305, 1), 20050106);
    EXPECT_EQ(Datum::berechne_neues_datum_mit_tagen(20040005, -5), 20031231);
}

// ---------- Day numbers ----------

TEST_F(DatumsrechnungBasis, Zinstage) {
    const std::pair<int, int> faelle[] = {{20040101, 1},  {20040130, 30}, {20040131, 30}, {20040201, 31},
                                          {20040228, 58}, {20040229, 59}, {20040301, 61}, {20041231, 360},
                                          {20040000, 1},  {20040231, 60}, {20041299, 360}, {20041305, 360}};
    for (const auto& [datum, tag] : faelle)
        EXPECT_EQ(Dienstprogramme::berechne_jul_zinsdatum(datum), tag) << datum;
    EXPECT_EQ(Dienstprogramme::berechne_jul_zinsdatum(0), 65); // today, 5 March
    EXPECT_EQ(Dienstprogramme::berechne_jul_zinsdatum(18991231), 65);
}

TEST_F(DatumsrechnungBasis, TageDesJahres) {
    const std::pair<int, int> faelle[] = {{20040301, 61},  {20050301, 60}, {20041231, 366}, {20051231, 365},
                                          {20040101, 1},   {20040231, 62}, {20050231, 62},  {20040431, 122},
                                          {20040300, 60}};
    for (const auto& [datum, tag] : faelle)
        EXPECT_EQ(Dienstprogramme::berechne_jul_datum(datum), tag) << datum;
    EXPECT_EQ(Dienstprogramme::berechne_jul_datum(0), 65);
}

TEST(Datumsrechnung, TagnummernOhneDatumsobjekt) {
    Felder_dim::haushalts_daten.clear();
    Felder_dim::zuruecksetzen();
    EXPECT_THROW(Dienstprogramme::berechne_jul_datum(0), std::logic_error);
    EXPECT_EQ(Dienstprogramme::berechne_jul_datum(20040301), 61);
}

// ---------- Date order of an import column ----------

class DatumsSpalte : public DatumsrechnungBasis {
protected:
    // One column of rows; the date stands in column 1.
    static QList<QStringList> spalte(std::initializer_list<const char*> daten) {
        QList<QStringList> zeilen;
        for (const char* d : daten)
            zeilen.append(QStringList{QStringLiteral("x"), QString::fromUtf8(d), QStringLiteral("12,50")});
        return zeilen;
    }
    QString ordnung(std::initializer_list<const char*> daten) {
        return Felder_dim::datumf->lege_datum_fest(spalte(daten), 1);
    }
    Meldungen_fake meldungen_;
};

TEST_F(DatumsSpalte, JahrUndTagGefunden) {
    EXPECT_EQ(ordnung({"24.12.2023", "03.01.2024"}), QStringLiteral("0.1.2"));
    EXPECT_EQ(ordnung({"12/24/2023"}), QStringLiteral("1/0/2"));
    EXPECT_EQ(ordnung({"2024-01-05", "2024-01-15"}), QStringLiteral("2-1-0"));
    EXPECT_EQ(ordnung({"Datum", "24.12.2023"}), QStringLiteral("0.1.2")); // heading passed over
    EXPECT_EQ(ordnung({"24.12.2023", "Summe"}), QStringLiteral("0.1.2")); // later text reads as 0
    EXPECT_TRUE(meldungen_.dialoge.isEmpty());
}

struct Vorgabe {
    QList<const char*> daten;
    const char* ergebnis;
};

TEST_F(DatumsSpalte, NichtEindeutigMeldungUndVorgabe) {
    const Vorgabe faelle[] = {
        {{"2024-01-05", "2024-02-11"}, "2-1-0"}, // year at 1
        {{"05.2024.01"}, "0.2.1"},                // year at 2
        {{"05.01.2024", "11.02.2024"}, "0.1.2"}, // year at 3
        {{"20.01.11"}, "0.1.2"},                  // day at 1
        {{"01/20/11"}, "1/0/2"},                  // day at 2
        {{"05.01.24", "11.02.24"}, "2.1.0"},      // a two-digit year counts as a day
        {{"1/2/3"}, "1/0/2"},                     // neither, "/"
        {{"1.2.3"}, "0.1.2"},                     // neither, another separator
        {{}, "012"},                              // empty list
        {{"20240105"}, "012"},                    // digits only: no separator
        {{" 5.1.2024"}, "0.1.2"},                 // a leading blank is no separator
        {{"Kontostand 5.1.2024"}, "012"},         // nor a letter: no date in the column
    };
    for (const Vorgabe& f : faelle) {
        meldungen_.dialoge.clear();
        QList<QStringList> zeilen;
        for (const char* d : f.daten)
            zeilen.append(QStringList{QStringLiteral("x"), QString::fromUtf8(d)});
        EXPECT_EQ(Felder_dim::datumf->lege_datum_fest(zeilen, 1), QString::fromUtf8(f.ergebnis))
            << (f.daten.isEmpty() ? "" : f.daten.first());
        ASSERT_EQ(meldungen_.dialoge.size(), 1);
        EXPECT_EQ(meldungen_.dialoge[0].text,
                  QStringLiteral("Datum konnte nicht analysiert werden. Bitte Format manuell eingeben"));
    }
}

// A two-digit year that counts as a day: the order chosen so far tells it from the day where
// it reads the column, as does the one order that reads it; otherwise the message stays.
TEST_F(DatumsSpalte, ZweistelligeJahreOhneMeldungWoEineFolgeSieLiest) {
    const struct {
        QList<const char*> daten;
        const char* vorgabe;
        const char* ergebnis;
        bool meldung;
    } faelle[] = {
        {{"15.12.26", "03.12.26", "28.11.26"}, "0.1.2", "0.1.2", false},
        {{"26-12-15", "26-11-03"}, "2.1.0", "2-1-0", false},
        {{"5.12.26", "15.12.26"}, "", "0.1.2", false},     // the year alone has two digits everywhere
        {{"15.12.26", "03.12.26"}, "", "2.1.0", true},     // year or day: not told
        {{"15.12.26", "03.12.26"}, "1.0.2", "2.1.0", true}, // the order chosen does not read it
        {{"05.01.24", "11.02.24"}, "0.1.2", "2.1.0", true}, // no day above 12: day or month
    };
    for (const auto& f : faelle) {
        meldungen_.dialoge.clear();
        QList<QStringList> zeilen;
        for (const char* d : f.daten)
            zeilen.append(QStringList{QStringLiteral("x"), QString::fromUtf8(d)});
        bool erkannt = false;
        EXPECT_EQ(Felder_dim::datumf->lege_datum_fest(zeilen, 1, &erkannt, QString::fromLatin1(f.vorgabe)),
                  QString::fromLatin1(f.ergebnis))
            << f.daten.first() << " " << f.vorgabe;
        EXPECT_EQ(erkannt, !f.meldung) << f.daten.first() << " " << f.vorgabe;
        EXPECT_EQ(meldungen_.dialoge.size(), f.meldung ? 1 : 0) << f.daten.first() << " " << f.vorgabe;
    }
    // The form so taken is read as the dates it writes.
    EXPECT_EQ(Felder_dim::datumf->checke_datum(QString(), QStringLiteral("15.12.26")), QStringLiteral("15.12.2026"));
}

TEST_F(DatumsSpalte, KurzeZeilenZaehlenAlsLeer) {
    const QList<QStringList> zeilen = {QStringList{QStringLiteral("nur eine Spalte")},
                                       QStringList{QStringLiteral("x"), QStringLiteral("31.12.2023")}};
    EXPECT_EQ(Felder_dim::datumf->lege_datum_fest(zeilen, 1), QStringLiteral("0.1.2"));
    EXPECT_EQ(Felder_dim::datumf->lege_datum_fest(zeilen, 7), QStringLiteral("012"));
}

// ---------- Booking numbers ----------

class Buchungsnummern : public DatumsrechnungBasis {
protected:
    void SetUp() override {
        DatumsrechnungBasis::SetUp();
        Felder_dim::haushalts_daten.push_back(jahr(2004));
        Felder_dim::haushalts_daten.push_back(jahr(-2003));
    }
    static std::unique_ptr<KAVELO_daten> jahr(int gueltiges_jahr, int zaehler = 0) {
        auto d = std::make_unique<KAVELO_daten>();
        d->gueltiges_jahr = gueltiges_jahr;
        d->naechste_buchungsnr = zaehler;
        return d;
    }
    static KAVELO_daten& slot(std::size_t i) { return *Felder_dim::haushalts_daten.at(i); }
};

TEST_F(Buchungsnummern, NummerAusTagDesJahresUndZaehler) {
    slot(0).naechste_buchungsnr = 16;
    EXPECT_EQ(Dienstprogramme::Berechne_neue_buchungs_nr(20040305), Q_INT64_C(200406500017));
    EXPECT_EQ(slot(0).naechste_buchungsnr, 17);
    slot(0).naechste_buchungsnr = 123455;
    EXPECT_EQ(Dienstprogramme::Berechne_neue_buchungs_nr(20040305), Q_INT64_C(200406523456));
    EXPECT_EQ(slot(0).naechste_buchungsnr, 123456);
    // A later date always gives a larger number, also a standing-order day beyond its month.
    const qint64 februar = Dienstprogramme::Berechne_neue_buchungs_nr(20040229);
    const qint64 ueber = Dienstprogramme::Berechne_neue_buchungs_nr(20040231);
    const qint64 maerz = Dienstprogramme::Berechne_neue_buchungs_nr(20040303);
    EXPECT_LT(februar / 100000, ueber / 100000);
    EXPECT_LT(ueber / 100000, maerz / 100000);
}

TEST_F(Buchungsnummern, OhneDatumHeute) {
    slot(0).naechste_buchungsnr = 4;
    EXPECT_EQ(Dienstprogramme::Berechne_neue_buchungs_nr(0), Q_INT64_C(200406500005));
    EXPECT_EQ(Dienstprogramme::Berechne_neue_buchungs_nr(19000000), Q_INT64_C(200406500006));
}

TEST_F(Buchungsnummern, WelcherZaehler) {
    slot(0).naechste_buchungsnr = 10;
    // Only reserved: the working year counts.
    EXPECT_EQ(Dienstprogramme::Berechne_neue_buchungs_nr(20031231), Q_INT64_C(200336500011));
    EXPECT_EQ(slot(1).naechste_buchungsnr, 0);

    // Loaded: its own counter.
    slot(1).gueltiges_jahr = 2003;
    slot(1).naechste_buchungsnr = 41;
    EXPECT_EQ(Dienstprogramme::Berechne_neue_buchungs_nr(20031231), Q_INT64_C(200336500042));
    EXPECT_EQ(slot(0).naechste_buchungsnr, 11);

    // Not loaded: the working year, and nothing is added to the list.
    EXPECT_EQ(Dienstprogramme::Berechne_neue_buchungs_nr(20010601), Q_INT64_C(200115200012));
    EXPECT_EQ(Felder_dim::haushalts_daten.size(), 2u);

    // Today's year always takes the working year, even when another slot holds it.
    Felder_dim::haushalts_daten.push_back(jahr(2004, 500));
    EXPECT_EQ(Dienstprogramme::Berechne_neue_buchungs_nr(20040305), Q_INT64_C(200406500013));
    EXPECT_EQ(slot(2).naechste_buchungsnr, 500);
}

TEST_F(Buchungsnummern, ZaehlerLaeuftUeberDieFuenfStellen) {
    slot(0).naechste_buchungsnr = 99999;
    EXPECT_EQ(Dienstprogramme::Berechne_neue_buchungs_nr(20040101), Q_INT64_C(200400100000));
    EXPECT_EQ(slot(0).naechste_buchungsnr, 100000);
    slot(0).naechste_buchungsnr = std::numeric_limits<int>::max();
    EXPECT_EQ(Dienstprogramme::Berechne_neue_buchungs_nr(20040101), Q_INT64_C(200400100000));
    EXPECT_EQ(slot(0).naechste_buchungsnr, 0);
}

TEST_F(Buchungsnummern, OhneArbeitsjahrKeinAbsturz) {
    Felder_dim::haushalts_daten.clear();
    EXPECT_THROW(Dienstprogramme::Berechne_neue_buchungs_nr(20040305), std::logic_error);
}

} // namespace
