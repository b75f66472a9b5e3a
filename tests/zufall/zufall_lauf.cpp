// The real program, started as src/main.cpp starts it on a HOME of its own with a settings
// file and a year file, driven at random from a seed (--saat N or KAVELO_SAAT) for a number of
// actions (--aktionen N or KAVELO_AKTIONEN); then the quit road with "Speichern", and the year
// files the run left are loaded again: no message of damage, every booking the run saw saved
// is there. A program that ends earlier is checked so and started again. Exit code 0: all well; 1: a year
// file damaged or a saved booking lost; 2: the program did not start or end. A crash or a hang ends the
// process with the log of the last actions. KAVELO_ZUFALL_MITSCHREIBEN=1 prints every action as it comes.
#include "core/app/programmzustand.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"
#include "core/settings/verschluesselung.h"
#include "support/meldungen_fake.h"
#include "support/menue_leiste.h"
#include "support/programm_weg.h"
#include "support/schluesselbund_fake.h"
#include "support/start_dateien.h"
#include "ui/app/about_window.h"
#include "ui/app/app.h"
#include "ui/app/meldungen_qt.h"
#include "ui/app/qt_uebersetzung.h"
#include "zufall/zufalls_treiber.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    QString ordner_waehlen(const QString& titel) override {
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
// leave them: two accounts, three items, bookings up to today and a monthly standing order.
// The year file's path.
QString jahr_anlegen(const QString& ordner, QStringList& buchungen) {
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init();
    const int jahr = Felder_dim::datumf->jahr();
    start_dateien::einstellungen_schreiben(ordner);
    KAVELO_daten& d = start_dateien::arbeitsjahr_anlegen(3);
    d.b_typ_in(KD::k_haus, 4, 0, QStringLiteral("Auto"));
    const QDate heute = Felder_dim::datumf->aktuelles_datum;
    const QString texte[] = {QStringLiteral("Miete"), QString::fromUtf8("Bäcker"), QStringLiteral("Tanken"),
                             QStringLiteral("Markt")};
    for (int i = 0; i < 12; ++i) {
        const QDate tag(jahr, 1 + (i * (heute.month() - 1)) / 12, 1 + (i * 7) % 28);
        d.sortiere_daten_satz_ein(start_dateien::buchung(d,
                                                         tag.year() * 10000 + tag.month() * 100 + tag.day(),
                                                         1 + i % 2, 2 + i % 3, 1.25 + 17.5 * i, texte[i % 4]),
                                  0);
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

// Each year file below the run's HOME loads without a message, and holds every booking that
// it held at the last save the run saw (a file that the program moved to another data folder
// there). The count of faults.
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

} // namespace

int main(int argc, char** argv) {
    zufall::Vorgaben vorgaben;
    vorgaben.saat = static_cast<std::uint64_t>(zahl(argc, argv, "--saat", "KAVELO_SAAT", 52));
    vorgaben.aktionen = static_cast<int>(zahl(argc, argv, "--aktionen", "KAVELO_AKTIONEN", 300));
    vorgaben.takt_ms = static_cast<int>(zahl(argc, argv, "--takt", "KAVELO_TAKT", vorgaben.takt_ms));
    std::printf("ZUFALL: Saat %llu, %d Aktionen (wiederholen: --saat %llu --aktionen %d)\n",
                static_cast<unsigned long long>(vorgaben.saat), vorgaben.aktionen,
                static_cast<unsigned long long>(vorgaben.saat), vorgaben.aktionen);
    std::fflush(stdout);

    // A HOME of the run's own: settings, year files, lock and chosen files stay below it.
    QTemporaryDir heim_ordner;
    if (!heim_ordner.isValid()) return 2;
    // Removed at the very end, after the program's static locks in it are given back.
    heim_ordner.setAutoRemove(false);
    static QString heim_weg;
    heim_weg = heim_ordner.path();
    std::atexit([] { QDir(heim_weg).removeRecursively(); });
    const QString heim = heim_ordner.path();
    qputenv("HOME", heim.toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    zufall::absturz_melden_einrichten();

    App::setOrganizationName(QStringLiteral("KAVELO"));
    App::setOrganizationDomain(QStringLiteral("kavelo.de"));
    App::setApplicationName(QStringLiteral("KAVELO"));
    // File choosers of Qt's own, which the driver can cancel.
    App::setAttribute(Qt::AA_DontUseNativeDialogs);
    App app(argc, argv);
    anwendung::lade_qt_uebersetzung(app);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Verschluesselung::aufwand_setzen({1, 8 * 1024});

    zufall::Treiber treiber(vorgaben);
    Laufmeldungen meldungsdienst(treiber, heim);
    Schluesselbund_fake schluesselbund;
    // Prints are caught as text, addresses are not opened.
    menue_leiste::Druck_mitschrift druck;
    AboutWindow::url_oeffner_setzen([](const QUrl& url) {
        zufall::protokoll(QStringLiteral("-- Adresse nicht geöffnet: ") + url.toString());
    });

    const QString ordner = heim + QStringLiteral("/Daten/");
    QDir().mkpath(ordner);
    QStringList buchungen;
    const QString jahresdatei = jahr_anlegen(ordner, buchungen);
    treiber.ausgangsstand(jahresdatei, buchungen);

    // A program that ends before the run is over (its main window closed, "Programmende")
    // leaves its files to the check and is started again on them.
    treiber.starten();
    int code = app.starten();
    int starts = 1;
    int fehler = 0;
    for (;;) {
        const bool fertig = treiber.ende_erreicht();
        std::printf("ZUFALL-PROGRAMMENDE: nach %d Aktionen mit %d%s\n", treiber.aktionen(), code,
                    fertig ? "" : ", vor dem Ende des Laufs");
        fehler += dateien_pruefen(heim, treiber.gespeichert());
        if (fertig || fehler > 0 || code != 0) break;
        zufall::protokoll(QStringLiteral("-- das Programm startet wieder"));
        // The process would end here. The windows are hidden first, so that focus and
        // activation leave them while they are whole, then they go with the program's state.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        programm_weg::weg();
        ++starts;
        QTimer::singleShot(0, &app, [] { App::Event_Open(); });
        code = app.exec();
    }
    treiber.anhalten();
    std::printf("ZUFALL-AKTIONEN: %d in %d Programmstarts, Speicherungen gesehen: %d\n", treiber.aktionen(),
                starts, treiber.speicherungen());
    if (fehler > 0 || code != 0) zufall::protokoll_ausgeben();
    std::printf("ZUFALL-ERGEBNIS: %s\n", fehler > 0 || code != 0 ? "FEHLER" : "gut");
    std::fflush(stdout);
    return fehler > 0 ? 1 : code != 0 ? 2 : 0;
}
