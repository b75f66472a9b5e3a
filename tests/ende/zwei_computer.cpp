// Two computers of one household over one data folder. The real program, started and ended as
// src/main.cpp does, each computer on a HOME (settings folder) and data folder of its own; a sync
// copies the files between them. Both begin with the same 2026: a booking and the monthly rent
// order, due on 28.12.2026, last run on 20.12.2026. Computer B's start on 05.01.2027 makes 2027
// by the program's own year change (which books the December rent), does one thing of its own
// there and books 12,34; its 2027 then meets computer A's 2026 on one of three roads: at A's
// start, at A's midnight change (the file comes in while A runs) and at A's change of data folder
// to the folder holding it; or A's start takes it and A then moves its data folder into an empty
// one (Ctrl+, › "Datenverzeichnis"). A did something of its own in 2026 or its clock is behind, and
// answers the merge's questions with either button or not at all (an end signal while the
// question stands, then the next start). After each row a start in the folder the settings name
// checks: every standing order either side made and nobody chose to drop is in the working year
// once with its own next date, Giro's balance equals the sum of the bookings both sides hold, the
// December rent was booked once, no year file's day moved back, an account A added that 2027
// lacks was named once and stays in 2026 alone, and the settings A left name 2027 (and the folder
// A moved to) once every question was answered.
// Exit code 0: every check held; 1: a check failed; 2: a program did not start or end.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/model/buchungsmodus.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/kavelo_daten.h"
#include "core/program/hauptfenster_timer.h"
#include "core/settings/einstellungen_datei.h"
#include "support/echter_lauf.h"
#include "support/menue_leiste.h"
#include "support/schluesselbund_fake.h"
#include "support/start_dateien.h"
#include "support/tasten.h"
#include "ui/app/app.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/fenster/qt_uebersetzung.h"
#include "ui/household/haushalts_window.h"
#include "ui/programm/einstellungen.h"
#include "ui/programm/start_window.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <unistd.h>

namespace {

namespace KD = Konstanten_definitionen;
namespace T = allgemeine_text_definitionen;

int fehler = 0;

void melden(const QString& zeile)
{
    std::printf("ZWEI: %s\n", qPrintable(zeile));
    std::fflush(stdout);
}

void pruefen(bool gut, const QString& was)
{
    if (!gut) {
        ++fehler;
        melden(QStringLiteral("FEHLER: ") + was);
    }
}

// The roads on which B's 2027 meets A's 2026.
enum class Weg { Start, Mitternacht, Ordner, Umzug };
// What one side did: A in its 2026, B in its 2027, or A's clock behind B's day.
enum class Tat {
    Nichts,
    Zeitschrift_bei_a,  // A: a new monthly order "Zeitschrift" 9,90 from 15.01.2027
    Sparrate_bei_b,     // B: a new monthly order "Sparrate" 100,00 from 05.02.2027
    Beide_neu,          // both: A's "Zeitschrift" and B's "Sparrate", each its side's second order
    Miete_bei_b_anders, // B: the rent order changed to 550,00
    Miete_bei_b_weg,    // B: the rent order deleted
    Nachtrag_bei_a,     // A: a late booking "Nachzahlung" 7,00 dated 30.12.2026
    Uhr_bei_a_zurueck,  // A's clock on 02.01.2027, B's year reached 05.01.2027
    Sparbuch_bei_a,     // A: a new account "Sparbuch", 250,00 booked onto it from an item
};
// How A answers the merge's question: its button that takes over (the orders, the difference),
// the one that leaves the later year as it is, or nobody.
enum class Antwort { Ok, Abbruch, Niemand };

struct Zeile {
    Weg weg;
    Tat tat;
    Antwort antwort;
};

const std::map<Weg, const char*> k_wege = {{Weg::Start, "start"}, {Weg::Mitternacht, "mitternacht"}, {Weg::Ordner, "ordner"}, {Weg::Umzug, "umzug"}};
const std::map<Tat, const char*> k_taten = {
    {Tat::Nichts, "nichts"},
    {Tat::Zeitschrift_bei_a, "zeitschrift-bei-a"},
    {Tat::Sparrate_bei_b, "sparrate-bei-b"},
    {Tat::Beide_neu, "beide-neu"},
    {Tat::Miete_bei_b_anders, "miete-bei-b-anders"},
    {Tat::Miete_bei_b_weg, "miete-bei-b-weg"},
    {Tat::Nachtrag_bei_a, "nachtrag-bei-a"},
    {Tat::Uhr_bei_a_zurueck, "uhr-bei-a-zurueck"},
    {Tat::Sparbuch_bei_a, "sparbuch-bei-a"},
};
const std::map<Antwort, const char*> k_antworten = {
    {Antwort::Ok, "knopf-ok"}, {Antwort::Abbruch, "knopf-abbruch"}, {Antwort::Niemand, "niemand"}};

template <typename E>
E aus_text(const std::map<E, const char*>& namen, const char* text)
{
    for (const auto& [wert, name] : namen)
        if (qstrcmp(name, text) == 0)
            return wert;
    melden(QStringLiteral("unbekannt: %1").arg(QLatin1String(text)));
    std::_Exit(2);
}

// Does the thing asks a question of the merge (and which button keeps what).
bool mit_frage(Tat tat)
{
    return tat == Tat::Zeitschrift_bei_a || tat == Tat::Beide_neu || tat == Tat::Miete_bei_b_anders ||
           tat == Tat::Miete_bei_b_weg || tat == Tat::Nachtrag_bei_a;
}
// The year B made for the thing done.
Tat jahr_von_b(Tat tat)
{
    switch (tat) {
    case Tat::Sparrate_bei_b:
    case Tat::Beide_neu:
        return Tat::Sparrate_bei_b;
    case Tat::Miete_bei_b_anders:
    case Tat::Miete_bei_b_weg:
        return tat;
    default:
        return Tat::Nichts;
    }
}

constexpr const char* k_rente = "Miete Dauerauftrag";
constexpr double k_miete = 500.0;
constexpr double k_probe = 12.0;
constexpr double k_neujahr = 12.34;
constexpr double k_nachtrag = 7.0;
constexpr double k_sparbuch = 250.0;
constexpr int k_b_tag = 20270105;

QString heim(const QString& wurzel, char computer) { return wurzel + QStringLiteral("/%1").arg(QLatin1Char(computer)); }
// The folder the settings name; A's own folder for the road of the folder change.
QString daten(const QString& h) { return h + QStringLiteral("/Daten/"); }
QString eigen(const QString& h) { return h + QStringLiteral("/Eigen/"); }
// The empty folder A moves into on the road of the move.
QString neu(const QString& h) { return h + QStringLiteral("/Neu/"); }
// The folder A's household stands in after its run.
QString endordner(Weg weg, const QString& h) { return weg == Weg::Umzug ? neu(h) : daten(h); }
QString jahresdatei(const QString& ordner, int jahr) { return ordner + QStringLiteral("KAVELO%1.kvd").arg(jahr); }

// ---- The runs of the program ---------------------------------------------------------------

// How this run answers the merge's questions; what it was asked.
Antwort antwort = Antwort::Ok;
QStringList fragen;

// The button of the merge's question with one of the texts, as its answer (none: not such a question).
std::optional<meldungen::Antwort> knopf(const meldungen::Dialog& d, const QStringList& texte)
{
    for (const auto& [text, antwort] : {std::pair{d.knopf_ok, meldungen::Antwort::Ok}, std::pair{d.knopf_abbruch, meldungen::Antwort::Abbruch},
                                        std::pair{d.knopf_alternativ, meldungen::Antwort::Alternativ}})
        if (!text.isEmpty() && texte.contains(text))
            return antwort;
    return std::nullopt;
}
const QStringList k_nehmen = {T::k_txt_auftraege_uebernehmen(), T::k_txt_vortrag_uebertragen()};
const QStringList k_lassen = {T::k_txt_auftraege_nicht_uebernehmen(), T::k_txt_vortrag_nicht_uebertragen()};

// The program's messages are written down; the merge's questions answered as the row says, every
// other one with its default button.
struct Mitschrift final : meldungen::Dienst {
    Mitschrift() { meldungen::installieren(this); }
    ~Mitschrift() override { meldungen::installieren(nullptr); }
    meldungen::Antwort zeige(const meldungen::Dialog& d) override
    {
        melden(QStringLiteral("Meldung \"%1\"").arg(d.text));
        const auto nehmen = knopf(d, k_nehmen), lassen = knopf(d, k_lassen);
        if (!nehmen || !lassen)
            return meldungen::Antwort::Ok;
        fragen << d.text;
        switch (antwort) {
        case Antwort::Ok:
            return *nehmen;
        case Antwort::Abbruch:
            return *lassen;
        case Antwort::Niemand:
            break;
        }
        // The desktop ends the program while the question stands (a logout); the box's own loop
        // runs until the signal has closed it, or the program ends.
        melden(QStringLiteral("SIGTERM bei der Frage"));
        ::kill(::getpid(), SIGTERM);
        QEventLoop schleife;
        QTimer warten;
        QObject::connect(&warten, &QTimer::timeout, &schleife, [&schleife] {
            if (meldungen::antwortet_niemand())
                schleife.quit();
        });
        warten.start(10);
        schleife.exec();
        return meldungen::Antwort::Ok;
    }
    bool fuer_niemand_schliessen() override { return anwendung::Meldungen_qt().fuer_niemand_schliessen(); }
    QString datei_sichern(const QString&, const QString&) override { return {}; }
    QString ordner_waehlen(const QString&, const QString&) override { return ordner; }
    void beep() override {}
    QString ordner;
};

using echter_lauf::hauptfenster;
using echter_lauf::sobald;

KAVELO_daten* arbeitsjahr()
{
    const auto& jahre = Felder_dim::haushalts_daten;
    return jahre.empty() ? nullptr : jahre.front().get();
}

void strg_q() { menue_leiste::kuerzel(hauptfenster()->haus_ListBox, Qt::Key_Q); }

// The program as main() runs it; vorher sets up the run before the loop.
int als_programm(int argc, char** argv, Mitschrift& mitschrift, const std::function<void(App&)>& vorher)
{
    App::setOrganizationName(QStringLiteral("KAVELO"));
    App::setOrganizationDomain(QStringLiteral("kavelo.de"));
    App::setApplicationName(QStringLiteral("KAVELO"));
    App app(argc, argv);
    anwendung::lade_qt_uebersetzung(app);
    meldungen::installieren(&mitschrift);
    Schluesselbund_fake schluesselbund;
    // The start window's loading step runs at once rather than after its pause.
    sobald([] { return start_window::offen() && start_window::instanz()->start->isActive(); },
           [] { start_window::instanz()->start->start(0); });
    vorher(app);
    QTimer::singleShot(60000, &app, [] {
        melden(QStringLiteral("das Programm kommt nicht zum Ende"));
        std::_Exit(2);
    });
    const int code = app.starten();
    pruefen(code == 0, QStringLiteral("Rückgabewert %1").arg(code));
    melden(QStringLiteral("FRAGEN %1").arg(fragen.size()));
    return fehler ? 1 : 0;
}

QString tag(int datum) { return QString::number(datum); }

buchungs_zeiger auftrag_mit(const KAVELO_daten& jahr, const QString& text)
{
    for (const auto& a : jahr.dauerauftraegen)
        if (a && a->e_text == text)
            return a;
    return {};
}

// A booking typed into the main window's entry panel on the first item, taken with OK.
void buchen(const QString& datum, const QString& text, const QString& betrag)
{
    Haushalts_window* w = hauptfenster();
    const int zeilen = w->anzeige->topLevelItemCount();
    if (!w->Eingabe_ok->isVisible())
        QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClicks(w->Datumeingabe, datum);
    tasten::zeichen_tippen(w->Texteingabe, text);
    QTest::keyClicks(w->Betragseingabe, betrag);
    w->haushaltstyp->setCurrentIndex(1);
    QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
    pruefen(QTest::qWaitFor([w, zeilen] { return w->anzeige->topLevelItemCount() > zeilen; }, 10000),
            QStringLiteral("die Buchung %1 kommt nicht in die Liste").arg(text));
}

// Computer B: the start's year change on 05.01.2027, its own thing in 2027, a booking, Ctrl+Q.
int computer_b(int argc, char** argv, Tat tat)
{
    Mitschrift m;
    return als_programm(argc, argv, m, [tat](App&) {
        Hauptfenster_timer::pruef_datum = tag(k_b_tag);
        sobald([] { return hauptfenster() != nullptr; }, [tat] {
            KAVELO_daten& neu = *arbeitsjahr();
            pruefen(neu.gueltiges_jahr == 2027, QStringLiteral("B arbeitet in %1").arg(neu.gueltiges_jahr));
            const buchungs_zeiger miete = auftrag_mit(neu, QLatin1String(k_rente));
            pruefen(bool(miete), QStringLiteral("B hat den Mietauftrag nicht"));
            if (tat == Tat::Sparrate_bei_b) {
                start_dateien::monatlicher_auftrag(neu, 20270205, 1, 3, 100.0, QStringLiteral("Sparrate"));
            } else if (miete && tat == Tat::Miete_bei_b_anders) {
                buchungs_zeiger anders = daten_wandlung::index_datum_uebergeben(miete.get());
                anders->betraege[0] = 550.0;
                neu.entferne_dauerauftrag(*miete);
                neu.uebernehme_dauerauftrag(anders);
            } else if (miete && tat == Tat::Miete_bei_b_weg) {
                neu.entferne_dauerauftrag(*miete);
            }
            neu.speicher_flag = true;
            buchen(QStringLiteral("05.01.2027"), QStringLiteral("Neujahrsbrot"), QStringLiteral("12,34"));
            strg_q();
        });
    });
}

// A's clock on its road: the start and the folder change on one day, midnight from 31.12.2026.
QString uhr_von_a(const Zeile& z)
{
    switch (z.weg) {
    case Weg::Start:
    case Weg::Umzug:
        return z.tat == Tat::Uhr_bei_a_zurueck ? QStringLiteral("20270102") : tag(k_b_tag);
    case Weg::Mitternacht:
        return QStringLiteral("20261231");
    case Weg::Ordner:
        return QStringLiteral("20261229");
    }
    return {};
}

// Computer A on its road; b_2027: where B's year waits until it comes in (midnight's road).
int computer_a(int argc, char** argv, const Zeile& z, const QString& b_2027, const QString& ziel)
{
    antwort = z.antwort;
    Mitschrift m;
    m.ordner = ziel;
    return als_programm(argc, argv, m, [z, b_2027, ziel](App&) {
        Hauptfenster_timer::pruef_datum = uhr_von_a(z);
        // Once the year stands in 2027 and no question is left: Ctrl+Q, "Speichern".
        const auto zum_ende = [] {
            sobald([] { return hauptfenster() && arbeitsjahr() && arbeitsjahr()->gueltiges_jahr == 2027; }, strg_q);
        };
        sobald([] { return hauptfenster() != nullptr; }, [z, b_2027, ziel, zum_ende] {
            if (z.weg == Weg::Start) {
                zum_ende();
                return;
            }
            if (z.weg == Weg::Umzug) {
                // The start took 2027 and its questions are answered: the folder moves, then Ctrl+Q.
                sobald([] { return arbeitsjahr() && arbeitsjahr()->gueltiges_jahr == 2027; }, [ziel, zum_ende] {
                    const QString gewaehlt =
                        echter_lauf::ordner_waehlen_und_nehmen(*echter_lauf::einstellungen_oeffnen(hauptfenster()));
                    pruefen(gewaehlt == ziel, QStringLiteral("der Ordner ist nicht gewählt"));
                    sobald([] { return Einstellungen::offen() == nullptr; }, zum_ende);
                });
                return;
            }
            pruefen(arbeitsjahr()->gueltiges_jahr == 2026, QStringLiteral("A arbeitet vor dem Treffen in %1").arg(arbeitsjahr()->gueltiges_jahr));
            if (z.weg == Weg::Mitternacht) {
                // B's 2027 comes in while A runs; then the clock goes over midnight.
                pruefen(QFile::copy(b_2027, jahresdatei(ziel, 2027)), QStringLiteral("Bs Jahr kommt nicht in den Ordner"));
                Hauptfenster_timer::pruef_datum = z.tat == Tat::Uhr_bei_a_zurueck ? QStringLiteral("20270102") : QStringLiteral("20270101");
                hauptfenster()->datum_ueberpruefung_qt->start(20);
                zum_ende();
                return;
            }
            const QString gewaehlt = echter_lauf::ordner_waehlen_und_nehmen(*echter_lauf::einstellungen_oeffnen(hauptfenster()));
            pruefen(gewaehlt == ziel, QStringLiteral("der Ordner ist nicht gewählt"));
            sobald([] { return Einstellungen::offen() == nullptr; }, zum_ende);
        });
    });
}

// What the working year must hold after the row: each order's amount and next date.
struct Auftrag_soll {
    double betrag;
    int naechster;
};
std::map<QString, Auftrag_soll> auftraege_soll(const Zeile& z)
{
    const bool genommen = z.antwort != Antwort::Abbruch;
    std::map<QString, Auftrag_soll> soll;
    if (z.tat != Tat::Miete_bei_b_weg || genommen)
        soll[QLatin1String(k_rente)] = {z.tat == Tat::Miete_bei_b_anders && !genommen ? 550.0 : k_miete, 20270128};
    if (z.tat == Tat::Sparrate_bei_b || z.tat == Tat::Beide_neu)
        soll[QStringLiteral("Sparrate")] = {100.0, 20270205};
    if ((z.tat == Tat::Zeitschrift_bei_a || z.tat == Tat::Beide_neu) && genommen)
        soll[QStringLiteral("Zeitschrift")] = {9.90, 20270115};
    return soll;
}

double giro_soll(const Zeile& z)
{
    double giro = -(k_probe + k_miete + k_neujahr);
    if (z.tat == Tat::Nachtrag_bei_a && z.antwort != Antwort::Abbruch)
        giro -= k_nachtrag;
    return giro;
}

// The start after the row, in the folder the settings name: repeated questions answered with
// their first button; the working year checked; then Ctrl+Q.
int pruefstart(int argc, char** argv, const Zeile& z)
{
    antwort = Antwort::Ok;
    Mitschrift m;
    return als_programm(argc, argv, m, [z](App&) {
        Hauptfenster_timer::pruef_datum = z.tat == Tat::Uhr_bei_a_zurueck ? QStringLiteral("20270102") : tag(k_b_tag);
        sobald([] { return hauptfenster() != nullptr; }, [z] {
            const QString zeile = QStringLiteral("%1 %2 %3").arg(QLatin1String(k_wege.at(z.weg)), QLatin1String(k_taten.at(z.tat)),
                                                                 QLatin1String(k_antworten.at(z.antwort)));
            KAVELO_daten& jahr = *arbeitsjahr();
            pruefen(jahr.gueltiges_jahr == 2027, zeile + QStringLiteral(": der Start arbeitet in %1").arg(jahr.gueltiges_jahr));
            // A question nobody answered is asked again; an answered one is not.
            const bool wieder = z.antwort == Antwort::Niemand && mit_frage(z.tat);
            pruefen(fragen.isEmpty() != wieder,
                    zeile + QStringLiteral(": der nächste Start fragt %1-mal: %2").arg(fragen.size()).arg(fragen.join(u'|')));
            const auto soll = auftraege_soll(z);
            std::map<QString, int> gezaehlt;
            for (const auto& a : jahr.dauerauftraegen) {
                if (!a)
                    continue;
                ++gezaehlt[a->e_text];
                const auto s = soll.find(a->e_text);
                if (s == soll.end()) {
                    pruefen(false, zeile + QStringLiteral(": der Auftrag %1 gehört nicht ins Jahr").arg(a->e_text));
                    continue;
                }
                pruefen(std::abs(a->betraege[0] - s->second.betrag) < 0.005 && a->datum == s->second.naechster,
                        zeile + QStringLiteral(": %1 steht mit %2 zum %3 statt %4 zum %5")
                                    .arg(a->e_text)
                                    .arg(a->betraege[0])
                                    .arg(a->datum)
                                    .arg(s->second.betrag)
                                    .arg(s->second.naechster));
            }
            for (const auto& [text, s] : soll)
                pruefen(gezaehlt[text] == 1, zeile + QStringLiteral(": der Auftrag %1 steht %2-mal im Jahr").arg(text).arg(gezaehlt[text]));
            const double giro = jahr.monat_out_bin(KD::k_konto, 1, KD::k_pos_kontostand, QString());
            pruefen(std::abs(giro - giro_soll(z)) < 0.005,
                    zeile + QStringLiteral(": Giro %1 statt %2").arg(giro, 0, 'f', 2).arg(giro_soll(z), 0, 'f', 2));
            pruefen(jahr.aktuelles_datum >= k_b_tag,
                    zeile + QStringLiteral(": das Jahr steht am %1, vor Bs Tag %2").arg(jahr.aktuelles_datum).arg(k_b_tag));
            strg_q();
        });
    });
}

// ---- The driver ------------------------------------------------------------------------------

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        pruefen(false, QStringLiteral("%1 kann nicht geschrieben werden").arg(pfad));
}

// The lines of a year file of one kind (its first field).
QList<QList<QByteArray>> zeilen(const QByteArray& datei, const char* art)
{
    QList<QList<QByteArray>> gefunden;
    for (const QByteArray& z : datei.split('\r')) {
        const QByteArray zeile = z.startsWith('\n') ? z.mid(1) : z;
        const QList<QByteArray> felder = zeile.split('\t');
        if (felder.value(0) == art)
            gefunden << felder;
    }
    return gefunden;
}

// The day a year file has reached (its G line).
int tag_der_datei(const QByteArray& datei)
{
    const auto g = zeilen(datei, "G");
    return g.isEmpty() ? 0 : g.front().value(1).toInt(nullptr, 16);
}

// The lines of a settings file that begin with anfang, for a message.
QByteArray zeilen_mit(const QByteArray& datei, const QByteArray& anfang)
{
    QByteArrayList gefunden;
    for (const QByteArray& z : datei.split('\r'))
        if (z.trimmed().startsWith(anfang))
            gefunden << z.trimmed();
    return gefunden.join(' ');
}

int buchungen_mit(const QByteArray& datei, const QByteArray& text)
{
    int n = 0;
    for (const QByteArray& z : datei.split('\r'))
        n += (z.startsWith("B\t") || z.startsWith("\nB\t")) && z.contains(text);
    return n;
}

struct Kind {
    int status = -1;  // -1: ended by a signal or not at all
    QByteArray ausgabe;
};

Kind kind_starten(const char* programm, const QString& heim_ordner, const QStringList& argumente)
{
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("HOME"), heim_ordner);
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromLocal8Bit(programm), argumente);
    Kind k;
    if (!p.waitForFinished(90000)) {
        p.kill();
        p.waitForFinished();
    } else if (p.exitStatus() == QProcess::NormalExit) {
        k.status = p.exitCode();
    }
    k.ausgabe = p.readAll();
    std::fputs(k.ausgabe.constData(), stdout);
    return k;
}

int gefragt(const Kind& k)
{
    const int i = k.ausgabe.lastIndexOf("ZWEI: FRAGEN ");
    return i < 0 ? -1 : k.ausgabe.mid(i + 13, 4).trimmed().toInt();
}

// The settings and the 2026 file as the household left them on 20.12.2026, in each variant of
// A's 2026; made once in this process, on a HOME of its own.
struct Haushalt {
    QByteArray einstellungen;  // naming the folder daten(heim) of that HOME
    QString einstellungen_relativ;
    QByteArray jahr_2026, mit_zeitschrift, mit_nachtrag, mit_sparbuch;
};

Haushalt haushalt_anlegen(const QString& h)
{
    qputenv("HOME", h.toLocal8Bit());
    Haushalt haus;
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20261220"));
    start_dateien::einstellungen_schreiben(daten(h));
    const auto buchen_in = [](KAVELO_daten& jahr, int datum, int konto, double betrag, const QString& text) {
        pruefen(bool(jahr.uebernehme_datensatz(start_dateien::buchung(jahr, datum, konto, 2, betrag, text), Buchungsmodus::neu)),
                QStringLiteral("die Buchung %1").arg(text));
    };
    // The household's 2026 (the list's only year), made afresh over the file an earlier one wrote.
    const auto anlegen = [&buchen_in, &h]() -> KAVELO_daten& {
        Felder_dim::haushalts_daten.clear();
        QFile::remove(jahresdatei(daten(h), 2026));
        KAVELO_daten& jahr = start_dateien::arbeitsjahr_anlegen();
        jahr.erstelle_dateinamen(QStringLiteral("2026"), QString());
        buchen_in(jahr, 20260301, 1, k_probe, QStringLiteral("Probe"));
        start_dateien::monatlicher_auftrag(jahr, 20261228, 1, 2, k_miete, QLatin1String(k_rente));
        return jahr;
    };
    const auto gespeichert = [&h](KAVELO_daten& jahr) {
        jahr.speicher_flag = true;
        jahr.speichern();
        return lies(jahresdatei(daten(h), 2026));
    };
    KAVELO_daten& jahr = anlegen();
    haus.jahr_2026 = gespeichert(jahr);
    start_dateien::monatlicher_auftrag(jahr, 20270115, 1, 3, 9.90, QStringLiteral("Zeitschrift"));
    haus.mit_zeitschrift = gespeichert(jahr);
    jahr.entferne_dauerauftrag(*auftrag_mit(jahr, QStringLiteral("Zeitschrift")));
    buchen_in(jahr, 20261230, 1, k_nachtrag, QStringLiteral("Nachzahlung"));
    haus.mit_nachtrag = gespeichert(jahr);
    KAVELO_daten& mit_konto = anlegen();
    const int sparbuch = mit_konto.neues_daten_item(KD::k_konto);
    mit_konto.konton[static_cast<std::size_t>(sparbuch)]->waehrung = QStringLiteral("EUR");
    mit_konto.b_typ_in(KD::k_konto, sparbuch, 0, QStringLiteral("Sparbuch"));
    buchen_in(mit_konto, 20261215, sparbuch, k_sparbuch, QStringLiteral("Sparen"));
    haus.mit_sparbuch = gespeichert(mit_konto);
    const QString datei = Felder_dim::checke_inf_pfad();
    haus.einstellungen = lies(datei);
    haus.einstellungen_relativ = QDir(h).relativeFilePath(datei);
    return haus;
}

// The settings of the household for the HOME h, naming the folder ordner.
QByteArray einstellungen_fuer(const Haushalt& haus, const QString& vorlage_heim, const QString& ordner)
{
    QByteArray e = haus.einstellungen;
    e.replace(("PFAD:" + daten(vorlage_heim)).toUtf8(), ("PFAD:" + ordner).toUtf8());
    return e;
}

} // namespace

int main(int argc, char** argv)
{
    const auto modus = [argc, argv](const char* m) { return argc > 1 && qstrcmp(argv[1], m) == 0; };
    if (modus("--b") && argc > 2)
        return computer_b(argc, argv, aus_text(k_taten, argv[2]));
    const auto zeile_aus = [argv](int i) {
        return Zeile{aus_text(k_wege, argv[i]), aus_text(k_taten, argv[i + 1]), aus_text(k_antworten, argv[i + 2])};
    };
    if (modus("--a") && argc > 6)
        return computer_a(argc, argv, zeile_aus(2), QString::fromLocal8Bit(argv[5]), QString::fromLocal8Bit(argv[6]));
    if (modus("--pruefen") && argc > 4)
        return pruefstart(argc, argv, zeile_aus(2));

    // The roads of this run (all when none is given).
    QList<Weg> wege;
    for (int i = 2; modus("--wege") && i < argc; ++i)
        wege << aus_text(k_wege, argv[i]);
    if (wege.isEmpty())
        wege = {Weg::Start, Weg::Mitternacht, Weg::Ordner};

    QTemporaryDir wurzel;
    if (!wurzel.isValid())
        return 2;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    QCoreApplication::setOrganizationName(QStringLiteral("KAVELO"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kavelo.de"));
    QCoreApplication::setApplicationName(QStringLiteral("KAVELO"));
    const QString vorlage = heim(wurzel.path(), 'v');
    QDir().mkpath(daten(vorlage));
    QCoreApplication anwendung(argc, argv);
    const Haushalt haus = haushalt_anlegen(vorlage);
    if (haus.jahr_2026.isEmpty() || haus.einstellungen.isEmpty() || zeilen(haus.jahr_2026, "D").isEmpty()) {
        melden(QStringLiteral("der Haushalt lässt sich nicht anlegen"));
        return 2;
    }
    const QString a = heim(wurzel.path(), 'a'), b = heim(wurzel.path(), 'b');

    // B's 2027 for each thing B may do, made once.
    std::map<Tat, QByteArray> b_jahre;
    for (Tat tat : {Tat::Nichts, Tat::Sparrate_bei_b, Tat::Miete_bei_b_anders, Tat::Miete_bei_b_weg}) {
        QDir(b).removeRecursively();
        schreiben(jahresdatei(daten(b), 2026), haus.jahr_2026);
        schreiben(b + QLatin1Char('/') + haus.einstellungen_relativ, einstellungen_fuer(haus, vorlage, daten(b)));
        const Kind lauf = kind_starten(argv[0], b, {QStringLiteral("--b"), QLatin1String(k_taten.at(tat))});
        b_jahre[tat] = lies(jahresdatei(daten(b), 2027));
        if (lauf.status != 0 || b_jahre[tat].isEmpty() || buchungen_mit(b_jahre[tat], "Neujahrsbrot") != 1) {
            melden(QStringLiteral("Bs Jahr 2027 (%1) lässt sich nicht machen").arg(QLatin1String(k_taten.at(tat))));
            return 2;
        }
    }
    const QString b_vorrat = heim(wurzel.path(), 's') + QStringLiteral("/KAVELO2027.kvd");

    for (Weg weg : wege) {
        for (Tat tat : {Tat::Nichts, Tat::Zeitschrift_bei_a, Tat::Sparrate_bei_b, Tat::Beide_neu, Tat::Miete_bei_b_anders,
                        Tat::Miete_bei_b_weg, Tat::Nachtrag_bei_a, Tat::Uhr_bei_a_zurueck, Tat::Sparbuch_bei_a}) {
            for (Antwort antwort_a : {Antwort::Ok, Antwort::Abbruch, Antwort::Niemand}) {
                if (!mit_frage(tat) && antwort_a != Antwort::Ok)
                    continue;
                // An end signal at the start's question ends A before any move.
                if (weg == Weg::Umzug && antwort_a == Antwort::Niemand)
                    continue;
                const QStringList zeile{QLatin1String(k_wege.at(weg)), QLatin1String(k_taten.at(tat)),
                                        QLatin1String(k_antworten.at(antwort_a))};
                const QString name = zeile.join(u' ');
                melden(QStringLiteral("ZEILE %1").arg(name));
                const int fehler_vorher = fehler;

                // A's household: its 2026 as A left it; B's 2027 in the folder (or waiting).
                QDir(a).removeRecursively();
                const QByteArray a_2026 = tat == Tat::Zeitschrift_bei_a || tat == Tat::Beide_neu ? haus.mit_zeitschrift
                                          : tat == Tat::Nachtrag_bei_a  ? haus.mit_nachtrag
                                          : tat == Tat::Sparbuch_bei_a  ? haus.mit_sparbuch
                                                                        : haus.jahr_2026;
                const QByteArray b_2027 = b_jahre.at(jahr_von_b(tat));
                schreiben(jahresdatei(daten(a), 2026), a_2026);
                schreiben(b_vorrat, b_2027);
                if (weg == Weg::Ordner)
                    schreiben(jahresdatei(eigen(a), 2026), a_2026);
                if (weg != Weg::Mitternacht)
                    schreiben(jahresdatei(daten(a), 2027), b_2027);
                if (weg == Weg::Umzug)
                    QDir().mkpath(neu(a));
                schreiben(a + QLatin1Char('/') + haus.einstellungen_relativ,
                          einstellungen_fuer(haus, vorlage, weg == Weg::Ordner ? eigen(a) : daten(a)));

                QStringList argumente{QStringLiteral("--a")};
                argumente << zeile << b_vorrat << (weg == Weg::Umzug ? neu(a) : daten(a));
                const Kind lauf = kind_starten(argv[0], a, argumente);
                const bool niemand = antwort_a == Antwort::Niemand && mit_frage(tat);
                pruefen(niemand || lauf.status == 0, name + QStringLiteral(": As Lauf endet mit %1").arg(lauf.status));
                pruefen(gefragt(lauf) == (mit_frage(tat) ? 1 : 0) || (niemand && gefragt(lauf) >= 1),
                        name + QStringLiteral(": As Lauf fragt %1-mal").arg(gefragt(lauf)));
                // Every question answered: the settings name the working year and the folder it stands in.
                if (!niemand) {
                    const QByteArray einstellungen = lies(a + QLatin1Char('/') + haus.einstellungen_relativ);
                    pruefen(einstellungen.contains("JAHR:2027") && einstellungen.contains(("PFAD:" + endordner(weg, a)).toUtf8()),
                            name + QStringLiteral(": die Einstellungen nennen %1, %2")
                                       .arg(QString::fromLatin1(zeilen_mit(einstellungen, "JAHR:")),
                                            QString::fromLatin1(zeilen_mit(einstellungen, "PFAD:"))));
                }

                const Kind pruefung = kind_starten(argv[0], a, QStringList{QStringLiteral("--pruefen")} << zeile);
                pruefen(pruefung.status == 0, name + QStringLiteral(": der Prüfstart endet mit %1").arg(pruefung.status));
                // The question names only what differs: "(dort anders)" only for an order changed there.
                const QByteArray dort_anders = QStringLiteral("(%1)").arg(T::k_txt_auftrag_dort_anders()).toUtf8();
                const bool anders = lauf.ausgabe.contains(dort_anders) || pruefung.ausgabe.contains(dort_anders);
                pruefen(anders == (tat == Tat::Miete_bei_b_anders), name + QStringLiteral(": \"%1\" steht %2")
                                                                             .arg(QString::fromUtf8(dort_anders),
                                                                                  anders ? QStringLiteral("da") : QStringLiteral("nicht da")));

                // An account 2027 lacks is named once, in A's run, and stays in 2026 alone.
                const QByteArray fehlt = QStringLiteral("Meldung \"%1")
                                             .arg(T::k_txt_vortrag_konten_fehlen().arg(QStringLiteral("2027"), QStringLiteral("2026"),
                                                                                       QStringLiteral("Sparbuch ")))
                                             .chopped(1)
                                             .toUtf8();
                const int genannt = static_cast<int>(lauf.ausgabe.count(fehlt) + pruefung.ausgabe.count(fehlt));
                pruefen(genannt == (tat == Tat::Sparbuch_bei_a ? 1 : 0) && !pruefung.ausgabe.contains(fehlt),
                        name + QStringLiteral(": das fehlende Konto Sparbuch wird %1-mal genannt, im Prüfstart %2-mal")
                                   .arg(genannt)
                                   .arg(pruefung.ausgabe.count(fehlt)));

                // The files of the folder: the December rent booked once in 2026, no day moved back.
                const QByteArray ende_2026 = lies(jahresdatei(endordner(weg, a), 2026)),
                                 ende_2027 = lies(jahresdatei(endordner(weg, a), 2027));
                int miete_dezember = 0;
                for (const auto& f : zeilen(ende_2026, "B"))
                    miete_dezember += f.join('\t').contains(k_rente) && f.join('\t').contains("20261228");
                pruefen(miete_dezember == 1, name + QStringLiteral(": die Dezembermiete steht %1-mal in 2026").arg(miete_dezember));
                pruefen(!ende_2027.contains("Sparbuch") && ende_2026.contains("Sparbuch") == (tat == Tat::Sparbuch_bei_a),
                        name + QStringLiteral(": Sparbuch steht in 2027 oder fehlt in 2026"));
                pruefen(tag_der_datei(ende_2027) >= tag_der_datei(b_2027),
                        name + QStringLiteral(": der Tag von 2027 ging von %1 auf %2 zurück").arg(tag_der_datei(b_2027)).arg(tag_der_datei(ende_2027)));
                pruefen(tag_der_datei(ende_2026) >= tag_der_datei(a_2026),
                        name + QStringLiteral(": der Tag von 2026 ging von %1 auf %2 zurück").arg(tag_der_datei(a_2026)).arg(tag_der_datei(ende_2026)));
                melden(QStringLiteral("ERGEBNIS %1: %2").arg(name, fehler == fehler_vorher ? QStringLiteral("gut") : QStringLiteral("FEHLER")));
            }
        }
    }
    melden(fehler ? QStringLiteral("ERGEBNIS: FEHLER") : QStringLiteral("ERGEBNIS: gut"));
    return fehler ? 1 : 0;
}
