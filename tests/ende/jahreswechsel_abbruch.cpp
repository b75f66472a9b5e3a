// The real program, started and ended as src/main.cpp does, on a HOME of its own with the
// household of one year (2026): a booking and a monthly standing order. The change into 2027
// runs on the roads given after --wege (all when none is given): at the start (the clock on
// 05.01.2027), at midnight (the clock from 31.12.2026 into 2027), at midnight over a 2027 file
// that the program's own year change made from the same 2026 elsewhere (with a booking of 2027
// made there) and that comes into the data folder while the program runs, and at midnight after
// a folder change on 31.12.2026 to a second folder holding the household's 2026. The program is
// killed (SIGKILL, as a crash or a power cut ends it) before each file change of its run in turn
// (each rename or second name the safe writer makes), and once after the last. A start after
// each kill, in a process of its own, works in 2027 with the standing order; after its end
// (Ctrl+Q, saved) the folder the settings name holds the order (and the booking made elsewhere)
// in the 2027 file and the booking in the 2026 file, the settings name 2027, and the other
// folder still holds its booking and its order. The household's renamed booking texts, tax
// category and record format of its own are offered by every start after a kill and are in the
// 2027 file its quit writes. Exit code 0: every check held; 1: a check
// failed; 2: a program did not start or end.
#include "core/app/app_texte.h"
#include "core/base/dateizugriff.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/model/kavelo_daten.h"
#include "core/program/hauptfenster_timer.h"
#include "core/settings/einstellungen_datei.h"
#include "support/echter_lauf.h"
#include "support/menue_leiste.h"
#include "support/schluesselbund_fake.h"
#include "support/start_dateien.h"
#include "ui/app/app.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/fenster/qt_uebersetzung.h"
#include "ui/household/haushalts_window.h"
#include "ui/programm/einstellungen.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace {

int fehler = 0;

// The data folder, the second folder a folder change goes to, and where the 2027 file made
// elsewhere waits until it comes into the data folder: all in the run's own HOME.
QString heim_ordner(const char* name) { return QDir::homePath() + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/'); }
QString datenordner() { return heim_ordner("Daten"); }
QString zweiter_ordner() { return heim_ordner("Daten2"); }
QString vorrat() { return heim_ordner("anderswo") + QStringLiteral("KAVELO2027.kvd"); }

void melden(const QString& zeile)
{
    std::printf("JAHRESWECHSEL: %s\n", qPrintable(zeile));
    std::fflush(stdout);
}

void pruefen(bool gut, const QString& was)
{
    if (!gut) {
        ++fehler;
        melden(QStringLiteral("FEHLER: ") + was);
    }
}

// The program's messages are written down and answered with their default button.
struct Mitschrift final : meldungen::Dienst {
    Mitschrift() { meldungen::installieren(this); }
    ~Mitschrift() override { meldungen::installieren(nullptr); }
    meldungen::Antwort zeige(const meldungen::Dialog& d) override
    {
        melden(QStringLiteral("Meldung \"%1\"").arg(d.text));
        return meldungen::Antwort::Ok;
    }
    bool fuer_niemand_schliessen() override { return anwendung::Meldungen_qt().fuer_niemand_schliessen(); }
    QString datei_sichern(const QString&, const QString&) override { return {}; }
    QString ordner_waehlen(const QString&, const QString&) override { return zweiter_ordner(); }
    void beep() override {}
};

constexpr const char* k_abbruch = "--abbruch";
constexpr const char* k_pruefen = "--pruefen";
constexpr const char* k_start = "start";
constexpr const char* k_mitternacht = "mitternacht";
constexpr const char* k_ueber = "ueber";
constexpr const char* k_ordner = "ordner";
constexpr const char* k_anderswo = "anderswo";
constexpr const char* k_wege = "--wege";
constexpr int k_altes_jahr = 2026;
constexpr int k_neues_jahr = 2027;

// The user's own texts of the settings block: booking texts (Eingaben › Texte), a tax category
// and a record format.
const QStringList& eigene_texte()
{
    static const QStringList texte{QString::fromUtf8("Łódź ☕ Miete"), QString::fromUtf8("Straßenbahn")};
    return texte;
}
const QString& eigene_steuer()
{
    static const QString steuer = QString::fromUtf8("1;Łódź ☕ Fortbildung");
    return steuer;
}
const QString& eigenes_format()
{
    static const QString format = QString::fromUtf8("Łódź Bank\t0:0\t2:9:0;6:13\t046:0.1.2");
    return format;
}

// The file changes counted so far, and the one before which the program is killed (0: none).
bool zaehlen = false;
int aenderungen = 0;
int abbruch_vor = 0;

void vor_der_aenderung(const char* ziel)
{
    if (!zaehlen)
        return;
    ++aenderungen;
    if (aenderungen == abbruch_vor) {
        melden(QStringLiteral("SIGKILL vor der Dateiänderung %1 (%2)").arg(aenderungen).arg(QFile::decodeName(ziel)));
        ::kill(::getpid(), SIGKILL);
    }
}

void aenderungen_zaehlen()
{
    auto& e = dateizugriff::eingriffe();
    e.umbenennen = [umbenennen = e.umbenennen](const char* von, const char* nach) {
        vor_der_aenderung(nach);
        return umbenennen(von, nach);
    };
    e.verknuepfen = [verknuepfen = e.verknuepfen](const char* von, const char* nach) {
        vor_der_aenderung(nach);
        return verknuepfen(von, nach);
    };
}

using echter_lauf::hauptfenster;
using echter_lauf::sobald;

int arbeitsjahr()
{
    const auto& jahre = Felder_dim::haushalts_daten;
    return jahre.empty() || !jahre.front() ? 0 : jahre.front()->gueltiges_jahr;
}

// The program as main() runs it; vorher sets up the run before the loop.
int als_programm(int argc, char** argv, const std::function<void(App&)>& vorher)
{
    App::setOrganizationName(QStringLiteral("KAVELO"));
    App::setOrganizationDomain(QStringLiteral("kavelo.de"));
    App::setApplicationName(QStringLiteral("KAVELO"));
    App app(argc, argv);
    anwendung::lade_qt_uebersetzung(app);
    Mitschrift meldungsdienst;
    Schluesselbund_fake schluesselbund;
    vorher(app);
    QTimer::singleShot(60000, &app, [] {
        melden(QStringLiteral("das Programm kommt nicht zum Ende"));
        std::_Exit(2);
    });
    const int code = app.starten();
    pruefen(code == 0, QStringLiteral("Rückgabewert %1").arg(code));
    return fehler ? 1 : 0;
}

// A run that is killed before its file change abbruch_vor; one that gets past the change's last
// write ends there at once, as a kill then would, and says how many changes it saw.
int abbruch(int argc, char** argv, const QString& weg, int vor)
{
    abbruch_vor = vor;
    return als_programm(argc, argv, [weg](App&) {
        aenderungen_zaehlen();
        const auto fertig = [] {
            melden(QStringLiteral("FERTIG nach %1 Dateiänderungen").arg(aenderungen));
            std::_Exit(0);
        };
        if (weg == QLatin1String(k_start)) {
            Hauptfenster_timer::pruef_datum = QStringLiteral("%1").arg(k_neues_jahr * 10000 + 105);
            zaehlen = true;
            sobald([] { return hauptfenster() != nullptr; }, fertig);
            return;
        }
        // The run elsewhere: the start's year change, a booking of the new year, Ctrl+Q.
        if (weg == QLatin1String(k_anderswo)) {
            Hauptfenster_timer::pruef_datum = QStringLiteral("%1").arg(k_neues_jahr * 10000 + 105);
            sobald([] { return hauptfenster() != nullptr; }, [] {
                KAVELO_daten& neu = *Felder_dim::haushalts_daten.front();
                neu.sortiere_daten_satz_ein(
                    start_dateien::buchung(neu, k_neues_jahr * 10000 + 103, 1, 2, 4.0, QStringLiteral("Neujahrsbrot")),
                    Einsortierung::geaendert);
                neu.speicher_flag = true;
                menue_leiste::kuerzel(hauptfenster()->haus_ListBox, Qt::Key_Q);
            });
            return;
        }
        // The clock runs over midnight; the date check's minute made short.
        const auto mitternacht = [fertig] {
            zaehlen = true;
            Hauptfenster_timer::pruef_datum = QStringLiteral("%1").arg(k_neues_jahr * 10000 + 101);
            static_cast<Haushalts_window*>(menue_leiste::offenes_fenster<Haushalts_window>())->datum_ueberpruefung_qt->start(20);
            sobald([] { return arbeitsjahr() == k_neues_jahr; }, fertig);
        };
        Hauptfenster_timer::pruef_datum = QStringLiteral("%1").arg(k_altes_jahr * 10000 + 1231);
        sobald([] { return hauptfenster() != nullptr; }, [weg, mitternacht] {
            pruefen(arbeitsjahr() == k_altes_jahr, QStringLiteral("der Start vor Mitternacht arbeitet nicht im alten Jahr"));
            if (weg == QLatin1String(k_ueber)) {
                // The 2027 file made elsewhere comes into the data folder while the program runs.
                pruefen(QFile::copy(vorrat(), datenordner() + QStringLiteral("KAVELO%1.kvd").arg(k_neues_jahr)),
                        QStringLiteral("die Datei von anderswo kommt nicht in den Datenordner"));
            } else if (weg == QLatin1String(k_ordner)) {
                // A change not yet saved, so that the folder change writes the old folder's year first.
                Felder_dim::haushalts_daten.front()->speicher_flag = true;
                zaehlen = true;
                // "Datei", "Einstellungen"; the folder chosen with its button, "Ja" at the found-data
                // question, Ok.
                const QString gewaehlt =
                    echter_lauf::ordner_waehlen_und_nehmen(*echter_lauf::einstellungen_oeffnen(hauptfenster()));
                pruefen(gewaehlt == zweiter_ordner(), QStringLiteral("der Ordner ist nicht gewählt"));
                pruefen(Felder_dim::grunddatei_pfad == zweiter_ordner() && arbeitsjahr() == k_altes_jahr,
                        QStringLiteral("der Ordnerwechsel arbeitet nicht in %1 im alten Jahr").arg(zweiter_ordner()));
                sobald([] { return Einstellungen::offen() == nullptr; }, mitternacht);
                return;
            }
            mitternacht();
        });
    });
}

// The start after a kill: the new year with the standing order, then Ctrl+Q.
int pruefstart(int argc, char** argv)
{
    return als_programm(argc, argv, [](App&) {
        Hauptfenster_timer::pruef_datum = QStringLiteral("%1").arg(k_neues_jahr * 10000 + 105);
        sobald([] { return hauptfenster() != nullptr; }, [] {
            pruefen(arbeitsjahr() == k_neues_jahr, QStringLiteral("der Start arbeitet in %1").arg(arbeitsjahr()));
            bool auftrag = false;
            for (const auto& d : Felder_dim::haushalts_daten.front()->dauerauftraegen)
                auftrag = auftrag || (d && d->e_text == QStringLiteral("Zeitung"));
            pruefen(auftrag, QStringLiteral("der Dauerauftrag fehlt im Arbeitsjahr"));
            pruefen(Felder_dim::vorgefertigte_eingabe_texte == eigene_texte(),
                    QStringLiteral("die Buchungstexte sind \"%1\"").arg(Felder_dim::vorgefertigte_eingabe_texte.join(u'|')));
            pruefen(Felder_dim::steuer_texte.value(1) == eigene_steuer(),
                    QStringLiteral("die Steuerkategorie ist \"%1\"").arg(Felder_dim::steuer_texte.value(1)));
            pruefen(Konstanten_definitionen::import_beschreibung.contains(eigenes_format()),
                    QStringLiteral("das eigene Satzformat fehlt"));
            menue_leiste::kuerzel(hauptfenster()->haus_ListBox, Qt::Key_Q);
        });
    });
}

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        pruefen(false, QStringLiteral("%1 kann nicht geschrieben werden").arg(pfad));
}

int zeilen(const QByteArray& datei, const char* art, const char* text)
{
    int n = 0;
    for (const QByteArray& z : datei.split('\r'))
        if (z.startsWith(art) && z.contains(text))
            ++n;
    return n;
}

bool hat_zeile(const QByteArray& datei, const char* art, const char* text) { return zeilen(datei, art, text) > 0; }

struct Kind {
    int status = -1;  // -1: ended by a signal or not at all
    bool getoetet = false;
    bool fertig = false;
};

Kind kind_starten(const char* programm, const QStringList& argumente)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromLocal8Bit(programm), argumente);
    Kind k;
    if (!p.waitForFinished(90000)) {
        p.kill();
        p.waitForFinished();
    } else if (p.exitStatus() == QProcess::NormalExit) {
        k.status = p.exitCode();
    } else {
        k.getoetet = true;
    }
    const QByteArray ausgabe = p.readAll();
    std::fputs(ausgabe.constData(), stdout);
    k.fertig = ausgabe.contains("JAHRESWECHSEL: FERTIG");
    return k;
}


// The folder of the settings' PFAD line (empty: none).
QString pfad_in(const QByteArray& einstellungen)
{
    for (const QByteArray& z : einstellungen.split('\r')) {
        const QByteArray zeile = z.trimmed();
        if (zeile.startsWith("PFAD:"))
            return QString::fromUtf8(zeile.mid(5));
    }
    return {};
}

// The files a folder holds, every one removed; the lock left to its program.
void leeren(const QString& ordner)
{
    QDir daten(ordner);
    for (const QString& datei : daten.entryList(QDir::Files | QDir::Hidden))
        if (datei != QStringLiteral("kavelo.lock"))
            daten.remove(datei);
}

} // namespace

int main(int argc, char** argv)
{
    const auto modus = [argc, argv](const char* m) { return argc > 1 && qstrcmp(argv[1], m) == 0; };
    if (modus(k_abbruch) && argc > 3)
        return abbruch(argc, argv, QString::fromLatin1(argv[2]), std::atoi(argv[3]));
    if (modus(k_pruefen))
        return pruefstart(argc, argv);
    QList<const char*> wege;
    for (const char* weg : {k_start, k_mitternacht, k_ueber, k_ordner})
        for (int i = 2; modus(k_wege) && i < argc; ++i)
            if (qstrcmp(argv[i], weg) == 0)
                wege << weg;
    if (!modus(k_wege))
        wege = {k_start, k_mitternacht, k_ueber, k_ordner};

    // A HOME of the run's own.
    QTemporaryDir heim;
    if (!heim.isValid())
        return 2;
    qputenv("HOME", heim.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    QCoreApplication::setOrganizationName(QStringLiteral("KAVELO"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kavelo.de"));
    QCoreApplication::setApplicationName(QStringLiteral("KAVELO"));
    QCoreApplication anwendung(argc, argv);

    // The household as the last run on 31.12.2026 left it.
    const QString ordner = datenordner();
    for (const QString& o : {ordner, zweiter_ordner(), QFileInfo(vorrat()).path()})
        QDir().mkpath(o);
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QString::number(k_altes_jahr * 10000 + 1231));
    start_dateien::einstellungen_schreiben(ordner);
    Felder_dim::vorgefertigte_eingabe_texte = eigene_texte();
    Felder_dim::steuer_texte[1] = eigene_steuer();
    Konstanten_definitionen::import_beschreibung << eigenes_format();
    KAVELO_daten& jahr = start_dateien::arbeitsjahr_anlegen();
    jahr.erstelle_dateinamen(QString::number(k_altes_jahr), QString());
    jahr.sortiere_daten_satz_ein(start_dateien::buchung(jahr, k_altes_jahr * 10000 + 301, 1, 2, 12.0, QStringLiteral("Probe")),
                                 Einsortierung::geladen);
    start_dateien::monatlicher_auftrag(jahr, k_altes_jahr * 10000 + 1215, 1, 3, 9.5, QStringLiteral("Zeitung"));
    jahr.speicher_flag = true;
    jahr.speichern();
    const auto alte_datei = [](const QString& o) { return o + QStringLiteral("KAVELO%1.kvd").arg(k_altes_jahr); };
    const auto neue_datei = [](const QString& o) { return o + QStringLiteral("KAVELO%1.kvd").arg(k_neues_jahr); };
    const QByteArray jahr_vorher = lies(alte_datei(ordner));
    const QString einstellungsdatei = Felder_dim::checke_inf_pfad();
    const QByteArray einstellungen_vorher = lies(einstellungsdatei);
    // The block's lines with the user's own texts.
    const auto hat_block = [](const QByteArray& datei) {
        return hat_zeile(datei, "P\t", eigene_texte().front().toUtf8().constData()) &&
               hat_zeile(datei, "S\t", eigene_steuer().toUtf8().constData()) &&
               hat_zeile(datei, "F\t", "Łódź Bank");
    };
    if (!hat_zeile(jahr_vorher, "D\t", "Zeitung") || !hat_zeile(jahr_vorher, "B\t", "Probe") ||
        !hat_block(jahr_vorher) || einstellungen_vorher.isEmpty()) {
        melden(QStringLiteral("der Haushalt lässt sich nicht anlegen"));
        return 2;
    }
    // The household as it was: the year file and the settings, nothing else.
    const auto wie_vorher = [&] {
        leeren(ordner);
        leeren(zweiter_ordner());
        schreiben(alte_datei(ordner), jahr_vorher);
        schreiben(einstellungsdatei, einstellungen_vorher);
    };
    // The 2027 file the program's own year change makes from the same 2026, as a run over a copy
    // of the data folder elsewhere makes it, with a booking of 2027 made there.
    if (wege.contains(k_ueber)) {
        wie_vorher();
        const Kind anderswo = kind_starten(argv[0], {QString::fromLatin1(k_abbruch), QString::fromLatin1(k_anderswo),
                                                     QStringLiteral("0")});
        const QByteArray gemacht = lies(neue_datei(ordner));
        if (anderswo.status != 0 || !hat_zeile(gemacht, "D\t", "Zeitung") || !hat_zeile(gemacht, "B\t", "Neujahrsbrot")) {
            melden(QStringLiteral("das Jahr 2027 lässt sich anderswo nicht machen"));
            return 2;
        }
        schreiben(vorrat(), gemacht);
    }

    for (const char* weg : wege) {
        for (int vor = 1;; ++vor) {
            const QString wie = QStringLiteral("%1, Abbruch vor der Dateiänderung %2").arg(QLatin1String(weg)).arg(vor);
            melden(wie);
            wie_vorher();
            // The folder the folder change goes to holds the household's 2026.
            if (qstrcmp(weg, k_ordner) == 0)
                schreiben(alte_datei(zweiter_ordner()), jahr_vorher);

            const Kind lauf = kind_starten(argv[0], {QString::fromLatin1(k_abbruch), QString::fromLatin1(weg),
                                                     QString::number(vor)});
            if (!lauf.getoetet && !(lauf.fertig && lauf.status == 0)) {
                pruefen(false, wie + QStringLiteral(": der Lauf endet mit %1").arg(lauf.status));
                break;
            }
            const Kind start = kind_starten(argv[0], {QString::fromLatin1(k_pruefen)});
            pruefen(start.status == 0, wie + QStringLiteral(": der nächste Start endet mit %1").arg(start.status));
            // The folder the next start worked in, and the other one.
            const QByteArray einstellungen = lies(einstellungsdatei);
            const QString hier = pfad_in(einstellungen);
            pruefen(hat_zeile(einstellungen, "JAHR:", "2027") && (hier == ordner || hier == zweiter_ordner()),
                    wie + QStringLiteral(": die Einstellungen nennen nicht einen der Datenordner und 2027"));
            pruefen(hat_zeile(lies(neue_datei(hier)), "D\t", "Zeitung"),
                    wie + QStringLiteral(": der Dauerauftrag fehlt in %1").arg(neue_datei(hier)));
            pruefen(hat_block(lies(neue_datei(hier))),
                    wie + QStringLiteral(": die eigenen Texte fehlen in %1").arg(neue_datei(hier)));
            pruefen(hat_zeile(lies(alte_datei(hier)), "B\t", "Probe"),
                    wie + QStringLiteral(": die Buchung fehlt in %1").arg(alte_datei(hier)));
            // The order's one due day of the old year, 15 December, booked once.
            const int gebucht = zeilen(lies(alte_datei(hier)), "B\t20261215\t", "Zeitung");
            pruefen(gebucht == 1, wie + QStringLiteral(": der Dauerauftrag ist am 15.12. in %1 %2-mal gebucht")
                                            .arg(alte_datei(hier))
                                            .arg(gebucht));
            // The booking made elsewhere stays in the 2027 file it came with.
            if (qstrcmp(weg, k_ueber) == 0)
                pruefen(hat_zeile(lies(neue_datei(hier)), "B\t", "Neujahrsbrot"),
                        wie + QStringLiteral(": die Buchung von anderswo fehlt in %1").arg(neue_datei(hier)));
            // The folder left behind keeps its household whole.
            if (qstrcmp(weg, k_ordner) == 0) {
                const QString dort = hier == ordner ? zweiter_ordner() : ordner;
                pruefen(hat_zeile(lies(alte_datei(dort)), "B\t", "Probe"),
                        wie + QStringLiteral(": die Buchung fehlt in %1").arg(alte_datei(dort)));
                pruefen(hat_zeile(lies(alte_datei(dort)), "D\t", "Zeitung") ||
                            hat_zeile(lies(neue_datei(dort)), "D\t", "Zeitung"),
                        wie + QStringLiteral(": der Dauerauftrag fehlt in %1").arg(dort));
            }
            if (lauf.fertig || vor > 40)
                break;
        }
    }
    melden(fehler ? QStringLiteral("ERGEBNIS: FEHLER") : QStringLiteral("ERGEBNIS: gut"));
    return fehler ? 1 : 0;
}
