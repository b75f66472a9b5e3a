// The real program, started as src/main.cpp starts it on a HOME of its own with a settings
// file and a year file, driven at random from a seed (--saat N or KAVELO_SAAT) for a number of
// actions (--aktionen N or KAVELO_AKTIONEN); then the quit road with "Speichern". Every start of
// the program is a process of its own that ends as main() ends (the application object
// destroyed); after each end the year files are loaded again: no message of damage, every
// booking the run saw saved is there with a known currency, item and account, and the process
// ended normally. Each start ends through the user's end road after its share of the actions
// (--je-start N, 150); a program that ends earlier is started again on its files.
// Exit code 0: all well; 1: a year file damaged or a saved booking lost; 2: the program did not
// start or end; 3: the program crashed. A crash or a hang ends with the log of the last actions.
// KAVELO_ZUFALL_MITSCHREIBEN=1 prints every action as it comes.
#include "core/app/programm_ende.h"
#include "core/app/programmzustand.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/konto_haushaltsdaten.h"
#include "core/model/waehrungs_daten.h"
#include "core/settings/verschluesselung.h"
#include "support/meldungen_fake.h"
#include "support/menue_leiste.h"
#include "support/programm_weg.h"
#include "support/schluesselbund_fake.h"
#include "support/start_dateien.h"
#include "ui/programm/about_window.h"
#include "ui/app/app.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/fenster/qt_uebersetzung.h"
#include "zufall/zufalls_treiber.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace KD = Konstanten_definitionen;

// The program's message boxes; the file choosers answer at once: a name in the run's own
// HOME, or cancelled.
struct Laufmeldungen final : meldungen::Dienst {
    zufall::Treiber& treiber;
    QString heim;
    anwendung::Meldungen_qt echt;
    Laufmeldungen(zufall::Treiber& t, QString h) : treiber(t), heim(std::move(h)) {
        meldungen::installieren(this);
    }
    ~Laufmeldungen() override { meldungen::installieren(nullptr); }

    meldungen::Antwort zeige(const meldungen::Dialog& d) override {
        zufall::protokoll(QStringLiteral("-- Meldung \"%1\"").arg(d.text.left(120)));
        return echt.zeige(d);
    }
    QString datei_sichern(const QString& titel, const QString& vorschlag) override {
        const QString name = QFileInfo(vorschlag).fileName();
        const QString antwort =
            treiber.zufall(3) == 0 || name.isEmpty() ? QString() : ordner("Dokumente") + name;
        zufall::protokoll(QStringLiteral("-- Datei sichern \"%1\": \"%2\"").arg(titel, antwort));
        return antwort;
    }
    QString ordner_waehlen(const QString& titel, const QString&) override {
        const QString antwort = treiber.zufall(2) == 0 ? QString() : ordner("Gewaehlt");
        zufall::protokoll(QStringLiteral("-- Ordner wählen \"%1\": \"%2\"").arg(titel, antwort));
        return antwort;
    }
    void beep() override { zufall::protokoll(QStringLiteral("-- Piep")); }

    QString ordner(const char* name) const {
        const QString pfad = heim + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/');
        QDir().mkpath(pfad);
        return pfad;
    }
};

// Settings and a year file of the calendar year as the first start and some weeks of work
// leave them: two accounts and a depot with one share, three items, bookings up to today and a
// monthly standing order. The year file's path.
QString jahr_anlegen(const QString& ordner, QStringList& buchungen) {
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init();
    const int jahr = Felder_dim::datumf->jahr();
    start_dateien::einstellungen_schreiben(ordner);
    KAVELO_daten& d = start_dateien::arbeitsjahr_anlegen(3);
    d.b_typ_in(KD::k_haus, 4, 0, QStringLiteral("Auto"));
    // A depot and a share with this year's prices, so that the run can book shares.
    const int depot = d.neues_daten_item(KD::k_konto);
    d.konton[static_cast<std::size_t>(depot)]->waehrung = QStringLiteral("EUR");
    d.konton[static_cast<std::size_t>(depot)]->kontohaus_art = KD::k_typ_depot_konto;
    d.konton[static_cast<std::size_t>(depot)]->bilanz_konto = 1;
    d.b_typ_in(KD::k_konto, depot, 0, QStringLiteral("Depot"));
    auto aktie = std::make_unique<Aktien>();
    aktie->aktien_nr = 1;
    aktie->name = QStringLiteral("Zufall AG");
    aktie->wkn = QStringLiteral("ZUF001");
    aktie->waehrung = QStringLiteral("EUR");
    aktie->aktueller_kurs = 20.0;
    aktie->erstes_einrichtungsdatum = jahr * 10000 + 101;
    kurs_daten_neu kurse;
    kurse.jahr = jahr;
    kurse.waehrung = QStringLiteral("EUR");
    std::fill(kurse.kurse.begin(), kurse.kurse.end(), 20.0);
    aktie->kurs.push_back(kurse);
    aktienverwaltung::uebernehme_aktie(std::move(aktie));
    const QDate heute = Felder_dim::datumf->aktuelles_datum;
    const QString texte[] = {QStringLiteral("Miete"), QString::fromUtf8("Bäcker"), QStringLiteral("Tanken"),
                             QStringLiteral("Markt")};
    for (int i = 0; i < 12; ++i) {
        const QDate tag(jahr, 1 + (i * (heute.month() - 1)) / 12, 1 + (i * 7) % 28);
        d.sortiere_daten_satz_ein(start_dateien::buchung(d,
                                                         tag.year() * 10000 + tag.month() * 100 + tag.day(),
                                                         1 + i % 2, 2 + i % 3, 1.25 + 17.5 * i, texte[i % 4]), Einsortierung::geladen);
    }
    // A monthly standing order from 1 January: the start books it up to today.
    auto auftrag = start_dateien::buchung(d, jahr * 10000 + 101, 1, 2, 640.0, QStringLiteral("Monatsmiete"));
    auftrag->dauerauftrags_wiederholung = 1;
    d.uebernehme_dauerauftrag(auftrag);
    d.erstelle_dateinamen(QString::number(jahr), QString());
    d.speicher_flag = true;
    d.speichern();
    buchungen = zufall::buchungs_schluessel(d);
    const QString pfad = d.datei_name + QStringLiteral(".kvd");
    // What the program knows at its start comes from these two files only.
    programmzustand::zuruecksetzen();
    Felder_dim::datumf.reset();
    return pfad;
}

// What one start of the program leaves for the next and for the run: the actions it did, the
// saves it saw and the bookings each year file held at its last save. Kept in a file below the
// run's HOME, written at every save seen, so that it also survives a crash.
struct Stand {
    int aktionen = 0;
    int speicherungen = 0;
    std::map<QString, QStringList> gespeichert;
};

QString stand_pfad(const QString& heim) {
    return heim + QStringLiteral("/zufall-stand.txt");
}

void stand_schreiben(const QString& heim, const Stand& stand) {
    QByteArray text;
    text += "aktionen " + QByteArray::number(stand.aktionen) + '\n';
    text += "speicherungen " + QByteArray::number(stand.speicherungen) + '\n';
    for (const auto& [pfad, buchungen] : stand.gespeichert) {
        text += "datei " + pfad.toUtf8() + '\n';
        for (const QString& b : buchungen)
            text += "b " + b.toUtf8() + '\n';
    }
    QFile datei(stand_pfad(heim) + QStringLiteral(".neu"));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(text) != text.size() || !datei.flush()) return;
    datei.close();
    ::rename(QFile::encodeName(datei.fileName()).constData(),
             QFile::encodeName(stand_pfad(heim)).constData());
}

Stand stand_lesen(const QString& heim) {
    Stand stand;
    QFile datei(stand_pfad(heim));
    if (!datei.open(QIODevice::ReadOnly)) return stand;
    QStringList* buchungen = nullptr;
    for (const QByteArray& zeile : datei.readAll().split('\n')) {
        const int leer = zeile.indexOf(' ');
        if (leer < 0) continue;
        const QByteArray art = zeile.left(leer);
        const QString wert = QString::fromUtf8(zeile.mid(leer + 1));
        if (art == "aktionen")
            stand.aktionen = wert.toInt();
        else if (art == "speicherungen")
            stand.speicherungen = wert.toInt();
        else if (art == "datei")
            buchungen = &stand.gespeichert[wert];
        else if (art == "b" && buchungen)
            *buchungen << wert;
    }
    return stand;
}

// Why a booking of a loaded year is not whole: its currency, item or account unknown; empty when whole.
QString buchung_unvollstaendig(const KAVELO_daten& jahr, const index_datum& b) {
    namespace KD = Konstanten_definitionen;
    const QString& waehrung = b.waehrung[0];
    if (waehrung.isEmpty()) return QStringLiteral("ohne Währung");
    if (std::none_of(Felder_dim::waehrungen.begin(), Felder_dim::waehrungen.end(),
                     [&](const auto& w) { return w && w->wkn == waehrung; }))
        return QStringLiteral("unbekannte Währung \"%1\"").arg(waehrung);
    if (b.haushaltstyp != 0 && jahr.nr_zu_index(KD::k_haus, b.haushaltstyp) == 0)
        return QStringLiteral("unbekannter Posten %1").arg(b.haushaltstyp);
    for (int konto : {b.q_konto, b.z_konto})
        if (konto != 0 && jahr.nr_zu_index(KD::k_konto, konto) == 0)
            return QStringLiteral("unbekanntes Konto %1").arg(konto);
    return QString();
}

// Each year file below the run's HOME loads without a message, holds every booking that it held
// at the last save the run saw (a file that the program moved to another data folder there), and
// each of its bookings has a known currency, item and account. The count of faults.
int dateien_pruefen(const QString& heim, const std::map<QString, QStringList>& gespeichert) {
    QStringList pfade;
    QDirIterator it(heim, {QStringLiteral("*.kvd")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pfade << QFileInfo(it.next()).absoluteFilePath();
    pfade.sort();
    std::map<QString, QStringList> erwartet;
    int fehler = 0;
    for (const auto& [pfad, buchungen] : gespeichert) {
        QString datei = QFileInfo::exists(pfad) ? pfad : QString();
        for (const QString& p : pfade)
            if (datei.isEmpty() && QFileInfo(p).fileName() == QFileInfo(pfad).fileName() &&
                !gespeichert.count(p))
                datei = p;
        if (datei.isEmpty()) {
            ++fehler;
            std::printf("ZUFALL-VERLOREN: %lld Buchungen, die Datei %s fehlt\n",
                        static_cast<long long>(buchungen.size()), qPrintable(pfad));
        } else {
            erwartet[datei] = buchungen;
        }
    }
    meldungen::Dienst& programm_dienst = meldungen::dienst();
    for (const QString& pfad : pfade) {
        KAVELO_daten jahr;
        jahr.datei_name = pfad.chopped(4);
        bool geladen = false;
        QList<meldungen::Dialog> dialoge;
        {
            Meldungen_fake meldungen;
            geladen = jahr.laden();
            dialoge = meldungen.dialoge;
        }
        // The program's messages again once the load is done.
        meldungen::installieren(&programm_dienst);
        if (!geladen || jahr.laden_fehlgeschlagen || !dialoge.isEmpty()) {
            ++fehler;
            std::printf("ZUFALL-BESCHAEDIGT: %s%s\n", qPrintable(pfad), geladen ? "" : " (nicht geladen)");
            for (const auto& d : dialoge)
                std::printf("  Meldung: %s %s\n", qPrintable(d.text), qPrintable(d.erklaerung));
        }
        int unvollstaendig = 0;
        for (const auto& b : jahr.index_feld) {
            if (!b) continue;
            const QString grund = buchung_unvollstaendig(jahr, *b);
            if (grund.isEmpty()) continue;
            if (++unvollstaendig <= 10)
                std::printf("ZUFALL-BUCHUNG-UNVOLLSTAENDIG: %s in %s: %s\n",
                            qPrintable(zufall::buchungs_schluessel_von(*b)),
                            qPrintable(QFileInfo(pfad).fileName()), qPrintable(grund));
        }
        fehler += unvollstaendig;
        const auto g = erwartet.find(pfad);
        if (g == erwartet.end()) continue;
        QStringList in_datei = zufall::buchungs_schluessel(jahr);
        QStringList verloren;
        for (const QString& b : g->second)
            if (!in_datei.removeOne(b)) verloren << b;
        std::printf("ZUFALL-DATEI: %s: %lld Buchungen gespeichert gesehen, %lld fehlen, %lld weitere\n",
                    qPrintable(QFileInfo(pfad).fileName()), static_cast<long long>(g->second.size()),
                    static_cast<long long>(verloren.size()), static_cast<long long>(in_datei.size()));
        if (!verloren.isEmpty()) {
            ++fehler;
            std::printf("ZUFALL-VERLOREN: %lld Buchungen in %s\n", static_cast<long long>(verloren.size()),
                        qPrintable(pfad));
            for (const QString& b : verloren.mid(0, 10))
                std::printf("  fehlt: %s\n", qPrintable(b));
        }
    }
    return fehler;
}

long long zahl(int argc, char** argv, const char* schalter, const char* umgebung, long long vorgabe) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], schalter) == 0) return std::atoll(argv[i + 1]);
    if (const char* wert = std::getenv(umgebung); wert && *wert) return std::atoll(wert);
    return vorgabe;
}

bool schalter_da(int argc, char** argv, const char* schalter) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], schalter) == 0) return true;
    return false;
}

void programm_namen_setzen() {
    App::setOrganizationName(QStringLiteral("KAVELO"));
    App::setOrganizationDomain(QStringLiteral("kavelo.de"));
    App::setApplicationName(QStringLiteral("KAVELO"));
}

// One start of the program in this process, on the files below HOME, as src/main.cpp runs it:
// the application object goes last, when this function returns.
int programmlauf(int argc, char** argv, const zufall::Vorgaben& vorgaben) {
    const QString heim = QString::fromLocal8Bit(qgetenv("HOME"));
    zufall::absturz_melden_einrichten();
    programm_namen_setzen();
    // File choosers of Qt's own, which the driver can cancel.
    App::setAttribute(Qt::AA_DontUseNativeDialogs);
    App app(argc, argv);
    anwendung::lade_qt_uebersetzung(app);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Verschluesselung::aufwand_setzen({1, 8 * 1024});

    int fehler = 0;
    int code = 0;
    {
        zufall::Treiber treiber(vorgaben);
        Laufmeldungen meldungsdienst(treiber, heim);
        Schluesselbund_fake schluesselbund;
        // Prints are caught as text, addresses are not opened.
        menue_leiste::Druck_mitschrift druck;
        AboutWindow::url_oeffner_setzen([](const QUrl& url) {
            zufall::protokoll(QStringLiteral("-- Adresse nicht geöffnet: ") + url.toString());
        });
        Stand stand = stand_lesen(heim);
        const int speicherungen_vorher = stand.speicherungen;
        for (const auto& [pfad, buchungen] : stand.gespeichert)
            treiber.ausgangsstand(pfad, buchungen);
        const auto stand_festhalten = [&] {
            stand.aktionen = treiber.aktionen();
            stand.speicherungen = speicherungen_vorher + treiber.speicherungen();
            stand.gespeichert = treiber.gespeichert();
            stand_schreiben(heim, stand);
        };
        treiber.bei_speicherung(stand_festhalten);

        treiber.starten();
        code = app.starten();
        // A save on the way out is seen here, also when the program ended at once.
        treiber.speicherstaende_pruefen();
        treiber.anhalten();
        stand_festhalten();
        const QWidget* offen = QApplication::activePopupWidget();
        std::printf("ZUFALL-PROGRAMMENDE: nach %d Aktionen mit %d%s%s\n", treiber.aktionen(), code,
                    treiber.ende_erreicht() ? "" : ", vor dem Ende des Laufs",
                    offen ? qPrintable(QStringLiteral(", offen: %1 \"%2\"")
                                           .arg(QString::fromLatin1(offen->metaObject()->className()),
                                                qobject_cast<const QMenu*>(offen)
                                                    ? qobject_cast<const QMenu*>(offen)->title()
                                                    : offen->windowTitle()))
                          : "");
        fehler = dateien_pruefen(heim, treiber.gespeichert());
        if (fehler > 0 || code != 0) zufall::protokoll_ausgeben();
        std::fflush(stdout);
    }
    // What is left of the end (the windows, the menus, the application object) must not hang.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(60));
        std::fprintf(stderr, "\nZUFALL-HAENGER: das Programm endet nicht nach seiner Schleife\n");
        zufall::protokoll_ausgeben();
        std::_Exit(2);
    }).detach();
    return fehler > 0 ? 1 : code != 0 ? 2 : 0;
}

} // namespace

int main(int argc, char** argv) {
    zufall::Vorgaben vorgaben;
    vorgaben.saat = static_cast<std::uint64_t>(zahl(argc, argv, "--saat", "KAVELO_SAAT", 52));
    vorgaben.aktionen = static_cast<int>(zahl(argc, argv, "--aktionen", "KAVELO_AKTIONEN", 300));
    vorgaben.takt_ms = static_cast<int>(zahl(argc, argv, "--takt", "KAVELO_TAKT", vorgaben.takt_ms));
    if (schalter_da(argc, argv, "--programmlauf")) {
        const int ergebnis = programmlauf(argc, argv, vorgaben);
        // main()'s end behind the application object.
        Programm_ende::jahre_abgeben();
        return ergebnis;
    }
    const int je_start =
        static_cast<int>(std::max(1LL, zahl(argc, argv, "--je-start", "KAVELO_JE_START", 150)));

    std::printf("ZUFALL: Saat %llu, %d Aktionen (wiederholen: --saat %llu --aktionen %d)\n",
                static_cast<unsigned long long>(vorgaben.saat), vorgaben.aktionen,
                static_cast<unsigned long long>(vorgaben.saat), vorgaben.aktionen);
    std::fflush(stdout);

    // A HOME of the run's own: settings, year files, lock and chosen files stay below it.
    QTemporaryDir heim_ordner;
    if (!heim_ordner.isValid()) return 2;
    const QString heim = heim_ordner.path();
    qputenv("HOME", heim.toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    // Freed memory filled, so that a use after free shows at once.
    if (qEnvironmentVariableIsEmpty("MALLOC_PERTURB_")) qputenv("MALLOC_PERTURB_", "165");

    {
        QCoreApplication kern(argc, argv);
        programm_namen_setzen();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Meldungen_fake meldungen;
        const QString ordner = heim + QStringLiteral("/Daten/");
        QDir().mkpath(ordner);
        Stand stand;
        QStringList buchungen;
        const QString jahresdatei = QFileInfo(jahr_anlegen(ordner, buchungen)).absoluteFilePath();
        stand.gespeichert[jahresdatei] = buchungen;
        stand_schreiben(heim, stand);
    }

    // Each start a process of its own with a seed of its own, until the run's actions are done.
    int aktionen = 0;
    int starts = 0;
    int ergebnis = 0;
    Stand stand;
    while (ergebnis == 0 && starts < 500) {
        ++starts;
        const QByteArray saat = QByteArray::number(static_cast<unsigned long long>(
            vorgaben.saat * 1000003ULL + static_cast<unsigned long long>(starts)));
        // Each start ends through the user's end road after its share of the actions.
        const QByteArray rest = QByteArray::number(std::clamp(vorgaben.aktionen - aktionen, 1, je_start));
        const QByteArray takt = QByteArray::number(vorgaben.takt_ms);
        std::fflush(stdout);
        const pid_t kind = ::fork();
        if (kind < 0) return 2;
        if (kind == 0) {
            const char* args[] = {argv[0],          "--programmlauf", "--saat",
                                  saat.constData(), "--aktionen",     rest.constData(),
                                  "--takt",         takt.constData(), nullptr};
            ::execv(argv[0], const_cast<char* const*>(args));
            std::_Exit(127);
        }
        int status = 0;
        while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
        }
        stand = stand_lesen(heim);
        aktionen += stand.aktionen;
        if (WIFSIGNALED(status)) {
            std::printf("ZUFALL-ABSTURZ: der Programmstart %d endete mit dem Signal %d (nach %d Aktionen)\n",
                        starts, WTERMSIG(status), aktionen);
            ergebnis = 3;
        } else if (WEXITSTATUS(status) != 0) {
            std::printf("ZUFALL-FEHLER: der Programmstart %d endete mit %d\n", starts, WEXITSTATUS(status));
            ergebnis = WEXITSTATUS(status) == 1 ? 1 : 2;
        } else if (aktionen >= vorgaben.aktionen) {
            break;
        }
    }
    std::printf("ZUFALL-AKTIONEN: %d in %d Programmstarts, Speicherungen gesehen: %d\n", aktionen, starts,
                stand.speicherungen);
    std::printf("ZUFALL-ERGEBNIS: %s\n", ergebnis != 0 ? "FEHLER" : "gut");
    std::fflush(stdout);
    return ergebnis;
}
