#include "core/model/aktien.h"
#include "core/model/waehrungs_daten.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/program/hauptfenster_timer.h"
#include "core/program/jahreswechsel.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/jahr_fixture.h"
#include "core/base/dateizugriff.h"
#include "core/settings/einstellungen_datei.h"
#include "support/start_dateien.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>

namespace {

namespace KD = Konstanten_definitionen;

class Jahreswechsel_test : public jahr_fixture::Test {
protected:
    QTemporaryDir ordner;
    QString pfad;

    void SetUp() override {
        jahr_fixture::Test::SetUp();
        pfad = ordner.path() + QLatin1Char('/');
        Felder_dim::grunddatei_pfad = pfad;
        Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:") + pfad;
        Felder_dim::inf_daten[0] = QStringLiteral("JAHR:2009");
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20100115"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2010");
        Felder_dim::programm_start = true;

        auto alt = jahr_fixture::neues_jahr(2, 2, 2009);
        alt->erstelle_dateinamen(QStringLiteral("2009"), QString());
        alt->monat_in_bin(KD::k_konto, 1, KD::k_pos_kontostand, QString(), 250.0);
        alt->konton[1]->zinsen.at(0).zinssummen.assign(361, 250.0);
        Felder_dim::haushalts_daten.push_back(std::move(alt));
        auto reserviert = std::make_unique<KAVELO_daten>();
        reserviert->gueltiges_jahr = -2008;
        Felder_dim::haushalts_daten.push_back(std::move(reserviert));
    }

    // A year file of 2010 in the data folder, as if the year had been worked in before.
    static void datei_2010(int haus, int konten) {
        auto spaeter = jahr_fixture::neues_jahr(haus, konten, 2010);
        spaeter->erstelle_dateinamen(QStringLiteral("2010"), QString());
        spaeter->speicher_flag = true;
        spaeter->speichern();
    }

    static waehrungs_daten& waehrung(const QString& code, int art, double kurs, int geloescht = 0) {
        auto w = std::make_unique<waehrungs_daten>();
        w->wkn = code;
        w->landeswaehrung = art;
        w->aktueller_umrechnungskurs = kurs;
        w->geloescht = geloescht;
        Felder_dim::waehrungen.push_back(std::move(w));
        return *Felder_dim::waehrungen.back();
    }

    static Aktien& aktie(int nr, const QList<std::pair<int, double>>& jahre, int geloescht = 0) {
        auto a = std::make_unique<Aktien>();
        a->aktien_nr = nr;
        a->waehrung = QStringLiteral("EUR");
        a->aktueller_kurs = 1.0;
        a->geloescht = geloescht;
        for (const auto& [jahr, preis] : jahre) {
            kurs_daten_neu k;
            k.jahr = jahr;
            k.waehrung = QStringLiteral("EUR");
            k.kurse.assign(kurs_daten_neu::k_anzahl_kurse, preis);
            a->kurs.push_back(std::move(k));
        }
        Felder_dim::aktien_daten.push_back(std::move(a));
        return *Felder_dim::aktien_daten.back();
    }
};

TEST_F(Jahreswechsel_test, BautDasNeueJahrUndSpeichertBeide) {
    waehrung(QStringLiteral("EUR"), 1, 1.0);
    waehrung(QStringLiteral("USD"), 0, 1.25);
    waehrung(QStringLiteral("XXX"), 0, 2.0, 1);
    // 12,50 typed for one day of December: the last days keep the earlier 12,00.
    Aktien& getippt = aktie(1, {{2009, 12.0}, {2008, 10.0}});
    getippt.kurs[0].kurse[358] = 12.5;
    getippt.aktueller_kurs = 12.5;
    aktie(2, {});                  // no price table at all
    aktie(3, {{2007, 7.0}}).aktueller_kurs = 0.0;  // only an older table, no current price
    aktie(4, {{2009, 3.0}}, 1);    // deleted
    QStringList status;

    EXPECT_EQ(Felder_dim::jahres_wechsel([&](const QString& s) { status << s; }),
              Felder_dim::Jahreswechsel::Aufgebaut);

    ASSERT_EQ(Felder_dim::haushalts_daten.size(), 3u);
    KAVELO_daten& neu = *Felder_dim::haushalts_daten[0];
    KAVELO_daten& alt = *Felder_dim::haushalts_daten[1];
    EXPECT_EQ(neu.gueltiges_jahr, 2010);
    EXPECT_EQ(neu.min_datum, 20100000);
    EXPECT_EQ(neu.max_datum, 20101231);
    EXPECT_EQ(neu.naechste_buchungsnr, 0);
    // Dated today within its own range, as a year loaded at the start.
    EXPECT_EQ(neu.aktuelles_datum, 20100115);
    EXPECT_EQ(neu.aktuelles_jul_datum, 15);
    EXPECT_EQ(neu.aktueller_monat, 1);
    EXPECT_EQ(neu.letztes_jul_datum, 15);
    EXPECT_EQ(neu.monat_out_bin(KD::k_konto, 1, 1, QString()), 250.0);
    EXPECT_EQ(neu.voriges_jahr, &alt);
    EXPECT_TRUE(neu.voriges_jahr_geladen);
    EXPECT_EQ(alt.gueltiges_jahr, 2009);
    EXPECT_EQ(alt.aktueller_monat, 12);
    EXPECT_EQ(Felder_dim::haushalts_daten[2]->gueltiges_jahr, -2008);
    EXPECT_EQ(neu.monat_out_bin(KD::k_konto, 1, KD::k_pos_kto_stand_vorjahr, QString()), 250.0);
    EXPECT_EQ(neu.konton[1]->zinsen.at(0).zinssummen.at(200), 250.0);
    EXPECT_EQ(Felder_dim::inf_daten[0], QStringLiteral("JAHR:2010"));
    EXPECT_TRUE(Felder_dim::inf_speicher_flag);
    EXPECT_EQ(status, QStringList{QStringLiteral("Jahreswechsel")});

    EXPECT_TRUE(QFile::exists(pfad + QStringLiteral("KAVELO2009.kvd")));
    EXPECT_TRUE(QFile::exists(pfad + QStringLiteral("KAVELO2010.kvd")));
    EXPECT_FALSE(neu.speicher_flag);
    EXPECT_FALSE(alt.speicher_flag);

    // Currencies: the deleted foreign one is gone, USD has a 2010 table at its rate.
    ASSERT_EQ(Felder_dim::waehrungen.size(), 2u);
    const waehrungs_daten& usd = *Felder_dim::waehrungen[1];
    ASSERT_FALSE(usd.kurs.empty());
    EXPECT_EQ(usd.kurs.front().jahr, 2010);
    EXPECT_EQ(usd.kurs.front().kurse.at(200), 1.25);
    EXPECT_TRUE(Felder_dim::waehrungen[0]->kurs.empty());

    // Shares: the deleted one is gone; each other has a 2010 table with its current price (the
    // last day of an older table without one), and the old tables stay as they were.
    ASSERT_EQ(Felder_dim::aktien_daten.size(), 3u);
    const double erwartet[] = {12.5, 1.0, 7.0};
    for (std::size_t i = 0; i < 3; ++i) {
        const Aktien& a = *Felder_dim::aktien_daten[i];
        ASSERT_FALSE(a.kurs.empty()) << i;
        EXPECT_EQ(a.kurs.front().jahr, 2010) << i;
        EXPECT_EQ(a.aktueller_kurs, erwartet[i]) << i;
        EXPECT_EQ(a.kurs.front().kurse.at(1), erwartet[i]) << i;
        EXPECT_EQ(a.kurs.front().kurse.at(360), erwartet[i]) << i;
    }
    EXPECT_EQ(Felder_dim::aktien_daten[0]->kurs.at(1).kurse.at(360), 12.0);
}

TEST_F(Jahreswechsel_test, LaeuftNurWennDasKalenderjahrSpaeterIst) {
    for (const char* jahr : {"2009", "2008"}) {
        Felder_dim::aktuelles_jahr = QString::fromLatin1(jahr);
        EXPECT_EQ(Felder_dim::jahres_wechsel(), Felder_dim::Jahreswechsel::Nicht_noetig) << jahr;
        EXPECT_EQ(Felder_dim::haushalts_daten.size(), 2u);
        EXPECT_EQ(Felder_dim::haushalts_daten[0]->gueltiges_jahr, 2009);
    }
    EXPECT_FALSE(QFile::exists(pfad + QStringLiteral("KAVELO2009.kvd")));
}

TEST_F(Jahreswechsel_test, VorhandeneDateiDesNeuenJahresWirdGeladenNichtUeberschrieben) {
    datei_2010(5, 1);
    QFile datei(pfad + QStringLiteral("KAVELO2010.kvd"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();

    EXPECT_EQ(Felder_dim::jahres_wechsel(), Felder_dim::Jahreswechsel::Geladen);

    ASSERT_EQ(Felder_dim::haushalts_daten.size(), 3u);
    EXPECT_EQ(Felder_dim::haushalts_daten[0]->gueltiges_jahr, 2010);
    EXPECT_EQ(Felder_dim::haushalts_daten[0]->typanz_haus, 6);
    EXPECT_EQ(Felder_dim::haushalts_daten[0]->voriges_jahr, Felder_dim::haushalts_daten[1].get());
    EXPECT_EQ(Felder_dim::haushalts_daten[0]->aktuelles_datum, 20100115);
    EXPECT_EQ(Felder_dim::haushalts_daten[0]->aktuelles_jul_datum, 15);
    EXPECT_EQ(Felder_dim::haushalts_daten[0]->aktueller_monat, 1);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), vorher);
}

TEST_F(Jahreswechsel_test, ZweiJahreZurueckWirdNichtAlsVorjahrVerbunden) {
    Felder_dim::aktuelles_jahr = QStringLiteral("2011");
    Felder_dim::datumf->init(QStringLiteral("20110301"));
    EXPECT_EQ(Felder_dim::jahres_wechsel(), Felder_dim::Jahreswechsel::Aufgebaut);
    EXPECT_EQ(Felder_dim::haushalts_daten[0]->gueltiges_jahr, 2011);
    EXPECT_EQ(Felder_dim::haushalts_daten[1]->gueltiges_jahr, 2009);
    EXPECT_EQ(Felder_dim::haushalts_daten[0]->voriges_jahr, nullptr);
    EXPECT_FALSE(Felder_dim::haushalts_daten[0]->voriges_jahr_geladen);
}

} // namespace

namespace {

TEST_F(Jahreswechsel_test, PlandateiDesNeuenJahresWirdUebernommen) {
    // One plan line of the current layout for the expense item at list position 2, named by
    // its internal number: 100.00 in every month of the first series, written negative.
    const QString tab = QStringLiteral("\t");
    const QString reihe = QStringList(13, QStringLiteral("-26400")).join(tab) + tab;
    const QString leer = QStringList(13, QStringLiteral("0")).join(tab) + tab;
    const int nr = Felder_dim::haushalts_daten[0]->haushaltn[2]->nr;
    const QString zeile =
        QStringLiteral("P\t0\t%1\tName\tEUR\t0\t").arg(nr) + QChar(7) + reihe + QChar(7) + leer + QChar(7);
    QFile plan(pfad + QStringLiteral("KAVELO2010.kpl"));
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.write(zeile.toLatin1() + "\r" + "kurz\r");
    plan.close();

    ASSERT_EQ(Felder_dim::jahres_wechsel(), Felder_dim::Jahreswechsel::Aufgebaut);
    const KAVELO_daten& neu = *Felder_dim::haushalts_daten[0];
    EXPECT_DOUBLE_EQ(neu.haushaltn[2]->monats_summen[14], -100.0);
    EXPECT_EQ(neu.haushaltn[2]->planungs_summen, zeile);
}

// In March, on both roads of the change: the plan file of the new year is taken over and field
// 13 holds the plan of January to March, in memory and in the saved year.
TEST_F(Jahreswechsel_test, PlandateiZaehltBisZumAktuellenMonat) {
    Felder_dim::datumf->init(QStringLiteral("20100315"));
    const QString tab = QStringLiteral("\t");
    const QString reihe = QStringLiteral("-24B000") + tab + QStringList(12, QStringLiteral("-26400")).join(tab) + tab;
    const QString leer = QStringList(13, QStringLiteral("0")).join(tab) + tab;
    const QString zeile = QStringLiteral("P\t0\t1\tName\tEUR\t0\t") + QChar(7) + reihe + QChar(7) + leer + QChar(7);
    for (const bool vorhanden : {false, true}) {
        SCOPED_TRACE(vorhanden ? "Geladen" : "Aufgebaut");
        QFile::remove(pfad + QStringLiteral("KAVELO2010.kvd"));
        if (vorhanden)
            datei_2010(2, 2);
        QFile plan(pfad + QStringLiteral("KAVELO2010.kpl"));
        ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
        plan.write(zeile.toLatin1() + "\r");
        plan.close();

        ASSERT_EQ(Felder_dim::jahres_wechsel(),
                  vorhanden ? Felder_dim::Jahreswechsel::Geladen : Felder_dim::Jahreswechsel::Aufgebaut);
        KAVELO_daten& neu = *Felder_dim::haushalts_daten[0];
        EXPECT_DOUBLE_EQ(neu.haushaltn[2]->monats_summen[14], -100.0);
        EXPECT_DOUBLE_EQ(neu.haushaltn[2]->monats_summen[13], -300.0);
        neu.speicher_flag = true;
        neu.speichern();
        KAVELO_daten gelesen;
        gelesen.erstelle_dateinamen(QStringLiteral("2010"), QString());
        ASSERT_TRUE(gelesen.laden());
        EXPECT_DOUBLE_EQ(gelesen.haushaltn[2]->monats_summen[13], -300.0);

        // Back to the old year as the working year for the second road.
        Felder_dim::haushalts_daten.erase(Felder_dim::haushalts_daten.begin());
    }
}

TEST_F(Jahreswechsel_test, AltesJahrBehaeltSeineGeloeschteWaehrung) {
    waehrung(QStringLiteral("EUR"), 1, 1.0);
    waehrung(QStringLiteral("XYZ"), 0, 2.0, 1);
    ASSERT_EQ(Felder_dim::jahres_wechsel(), Felder_dim::Jahreswechsel::Aufgebaut);
    QFile alt(pfad + QStringLiteral("KAVELO2009.kvd"));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(alt.readAll().contains("XYZ"));
    QFile neu(pfad + QStringLiteral("KAVELO2010.kvd"));
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    EXPECT_FALSE(neu.readAll().contains("XYZ"));
}

} // namespace

namespace {

// An account and an item deleted while a standing order still names them stay in the new year,
// deleted, so that what the order books there finds them and the year loads whole; a deleted
// account and item that nothing names go.
TEST_F(Jahreswechsel_test, ADeletedAccountOrItemAStandingOrderNamesStaysDeleted) {
    waehrung(QStringLiteral("EUR"), 1, 1.0);
    KAVELO_daten& alt = *Felder_dim::haushalts_daten[0];
    const int konto = alt.neues_daten_item(KD::k_konto);
    const int posten = alt.neues_daten_item(KD::k_haus);
    const int konto_nr = alt.konton[static_cast<std::size_t>(konto)]->nr;
    const int posten_nr = alt.haushaltn[static_cast<std::size_t>(posten)]->nr;
    const int leer_konto_nr = alt.konton[2]->nr, leer_posten_nr = alt.haushaltn[3]->nr;
    auto auftrag = neue_buchung();
    auftrag->datum = 20090301;
    auftrag->q_konto = konto_nr;
    auftrag->haushaltstyp = posten_nr;
    auftrag->waehrung[0] = QStringLiteral("EUR");
    auftrag->betraege[0] = 10.0;
    auftrag->vorzeichen = 1;
    auftrag->dauerauftrags_wiederholung = 1;
    alt.uebernehme_dauerauftrag(auftrag);
    for (const auto& [typ, nr] : {std::pair{KD::k_konto, konto_nr}, std::pair{KD::k_haus, posten_nr},
                                  std::pair{KD::k_konto, leer_konto_nr}, std::pair{KD::k_haus, leer_posten_nr}})
        alt.item_loeschen(typ, alt.nr_zu_index(typ, nr));

    ASSERT_EQ(Felder_dim::jahres_wechsel({}), Felder_dim::Jahreswechsel::Aufgebaut);
    KAVELO_daten& neu = *Felder_dim::haushalts_daten[0];
    ASSERT_EQ(neu.dauerauftraegen.size(), 1u);
    for (const auto& [typ, nr, bleibt] : {std::tuple{KD::k_konto, konto_nr, true}, std::tuple{KD::k_haus, posten_nr, true},
                                          std::tuple{KD::k_konto, leer_konto_nr, false},
                                          std::tuple{KD::k_haus, leer_posten_nr, false}}) {
        SCOPED_TRACE(nr);
        const int stelle = neu.nr_zu_index(typ, nr);
        EXPECT_EQ(stelle > 0, bleibt);
        if (stelle > 0) {
            const auto& liste = typ == KD::k_konto ? neu.konton : neu.haushaltn;
            EXPECT_LT(liste[static_cast<std::size_t>(stelle)]->anzeige_position, 0);
            EXPECT_GT(stelle, typ == KD::k_konto ? neu.typanz_konto : neu.typanz_haus);
        }
    }
    EXPECT_EQ(neu.typanz_konto, 1);
    EXPECT_EQ(neu.typanz_haus, 2);

    // What the order books in the new year is read back whole.
    auto gebucht = neue_buchung(*neu.dauerauftraegen.front());
    gebucht->datum = 20100301;
    gebucht->dauerauftrags_wiederholung = 0;
    neu.sortiere_daten_satz_ein(gebucht, Einsortierung::geladen);
    neu.speicher_flag = true;
    neu.speichern();
    KAVELO_daten wieder;
    wieder.erstelle_dateinamen(QStringLiteral("2010"), QString());
    ASSERT_TRUE(wieder.laden());
    EXPECT_TRUE(wieder.nicht_gelesene_zeilen.empty());
    EXPECT_GT(wieder.nr_zu_index(KD::k_konto, konto_nr), 0);
}

} // namespace

namespace {

bool hat_zeile(const QString& pfad, const char* art, const char* text) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& z : f.readAll().split('\r'))
        if (z.startsWith(art) && z.contains(text)) return true;
    return false;
}

// After every file change of the change, the files a start works from hold the standing order
// (in the newest year file, which the start takes), the old year's booking and the settings;
// a backup that cannot be made is said after the last write, never between two of them.
TEST_F(Jahreswechsel_test, JedeDateiaenderungLaesstAuftragBuchungUndEinstellungenDemNaechstenStart) {
    waehrung(QStringLiteral("EUR"), 1, 1.0);
    Felder_dim::inf_pfad = pfad + QStringLiteral("einstellungen/");
    const QString einstellungsdatei = Felder_dim::inf_pfad + KD::k_dateiname_prefs;
    KAVELO_daten& alt = *Felder_dim::haushalts_daten[0];
    alt.sortiere_daten_satz_ein(start_dateien::buchung(alt, 20090301, 1, 2, 12.0, QStringLiteral("Probe")),
                                Einsortierung::geladen);
    auto auftrag = start_dateien::buchung(alt, 20091215, 1, 2, 9.5, QStringLiteral("Zeitung"));
    auftrag->dauerauftrags_wiederholung = 1;
    alt.uebernehme_dauerauftrag(auftrag);
    alt.speicher_flag = true;
    alt.speichern();
    Felder_dim::speichere_inf_daten();
    ASSERT_TRUE(hat_zeile(pfad + QStringLiteral("KAVELO2009.kvd"), "D\t", "Zeitung"));
    ASSERT_TRUE(QFile::exists(einstellungsdatei));

    QStringList folge;
    const auto pruefe = [&](const QString& nach) {
        SCOPED_TRACE(nach.toStdString());
        const int jahr = Felder_dim::neuestes_datenjahr(pfad);
        EXPECT_TRUE(hat_zeile(pfad + QStringLiteral("KAVELO%1.kvd").arg(jahr), "D\t", "Zeitung")) << jahr;
        EXPECT_TRUE(hat_zeile(pfad + QStringLiteral("KAVELO2009.kvd"), "B\t", "Probe"));
        EXPECT_TRUE(QFile::exists(einstellungsdatei));
    };
    struct Zurueck {
        ~Zurueck() { dateizugriff::zuruecksetzen(); }
    } zurueck;
    dateizugriff::eingriffe().umbenennen = [&](const char* von, const char* nach) {
        const QString ziel = QFile::decodeName(nach);
        // The backup cannot be made: the year is saved all the same, and that is said.
        if (ziel.endsWith(QStringLiteral(".kvb"))) {
            errno = EACCES;
            return -1;
        }
        const int r = std::rename(von, nach);
        folge << QStringLiteral("Datei ") + QFileInfo(ziel).fileName();
        pruefe(folge.last());
        return r;
    };
    Meldungen_mit_eingriff mitschrift(meldungen, [&](const meldungen::Dialog& d) {
        folge << QStringLiteral("Meldung ") + d.text + QLatin1Char(' ') + d.erklaerung;
        return std::optional<meldungen::Antwort>();
    });

    ASSERT_EQ(Felder_dim::jahres_wechsel(), Felder_dim::Jahreswechsel::Aufgebaut);

    qsizetype letzte_datei = -1, erste_meldung = -1;
    for (qsizetype i = 0; i < folge.size(); ++i) {
        if (folge[i].startsWith(QLatin1String("Datei "))) letzte_datei = i;
        if (erste_meldung < 0 && folge[i].startsWith(QLatin1String("Meldung "))) erste_meldung = i;
    }
    EXPECT_GT(erste_meldung, letzte_datei) << zeilen(folge);
    EXPECT_TRUE(folge.filter(QStringLiteral("Sicherungskopie")).size() == 1) << zeilen(folge);
    // In the end as before: the new year carries the order, the previous year holds it no more.
    EXPECT_TRUE(hat_zeile(pfad + QStringLiteral("KAVELO2010.kvd"), "D\t", "Zeitung"));
    EXPECT_FALSE(hat_zeile(pfad + QStringLiteral("KAVELO2009.kvd"), "D\t", "Zeitung"));
    EXPECT_TRUE(hat_zeile(einstellungsdatei, "JAHR", "2010"));
    EXPECT_FALSE(Felder_dim::inf_speicher_flag);
}

} // namespace

namespace {

// The new year's file holds no year (a sync's placeholder): its write asks before it goes over
// it. While that question stands, the automatic save's countdown comes due, as the box's own
// loop runs its timers: it saves nothing, so the question is asked once and "Abbrechen" leaves
// the file as it was.
TEST_F(Jahreswechsel_test, TheAutomaticSaveWaitsWhileTheChangesQuestionStands) {
    const QString platzhalter = pfad + QStringLiteral("KAVELO2010.kvd");
    const QByteArray bytes("X\tkein Jahr\r");
    {
        QFile f(platzhalter);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    Felder_dim::programm_start = false;
    Felder_dim::speicher_intervall = 1;
    Felder_dim::speicher_intervall_zaehler = 1;
    Felder_dim::auto_speicher_flag = true;
    const QString frage = KAVELO_daten_texte::k_txt_aussen_geaendert_frage().arg(platzhalter);
    int fragen = 0;
    Meldungen_mit_eingriff eingriff(meldungen, [&](const meldungen::Dialog& d) -> std::optional<meldungen::Antwort> {
        if (d.text != frage) return std::nullopt;
        ++fragen;
        Hauptfenster_timer::Speicher_countdown countdown;
        countdown.schritt();
        return meldungen::Antwort::Abbruch;
    });
    Felder_dim::jahres_wechsel({});
    EXPECT_EQ(fragen, 1);
    QFile f(platzhalter);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    Felder_dim::speicher_intervall = 0;
    Felder_dim::auto_speicher_flag = false;
}

} // namespace
