// The real program, started as src/main.cpp starts it on a HOME of its own with a settings
// file and a year file, driven at random from a seed (--saat N or KAVELO_SAAT) for a number of
// actions (--aktionen N or KAVELO_AKTIONEN); then the quit road with "Speichern". Every start of
// the program is a process of its own that ends as main() ends (the application object
// destroyed); after each end the year files are loaded again: no message of damage, every
// booking the run saw saved is there with a known currency, item and account, and the process
// ended normally. Each start ends through the user's end road after its share of the actions
// (--je-start N, 150); a program that ends earlier is started again on its files.
// Beside the random actions each start may be of a kind of its own, drawn by weight (--help
// lists them): an end signal, a start over a damaged copy of the working year, a start with
// another clock, a change of the data folder, the end with a window open. After every end: the
// status 0, the lock files gone, a refused year and its backup as they were, no main window
// over a year that did not load, no booking in another year's file, the settings' data folder
// one whose year loads (or the one before).
// Exit code 0: all well; 1: a year file damaged, a saved booking lost or another check failed;
// 2: the program did not start or end; 3: the program crashed. A crash or a hang ends with the
// log of the last actions. KAVELO_ZUFALL_MITSCHREIBEN=1 prints every action as it comes.
#include "core/app/app_texte.h"
#include "core/app/programm_ende.h"
#include "core/app/programmzustand.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/startvermerk.h"
#include "core/base/transl.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/buchungssatz_felder.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/konto_haushaltsdaten.h"
#include "core/base/zeichensaetze.h"
#include "core/model/waehrungs_daten.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "core/program/hauptfenster_timer.h"
#include "core/settings/verschluesselung.h"
#include "support/jahresdatei_bytes.h"
#include "support/meldungen_fake.h"
#include "support/menue_leiste.h"
#include "support/programm_weg.h"
#include "support/schluesselbund_fake.h"
#include "support/start_dateien.h"
#include "ui/programm/about_window.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "core/model/summen_nachrechnung.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/fenster/qt_uebersetzung.h"
#include "zufall/zufall_abbruch.h"
#include "zufall/zufall_jahr_von_aussen.h"
#include "zufall/zufall_mitnahme.h"
#include "zufall/zufall_sperre_voll.h"
#include "zufall/zufalls_treiber.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace KD = Konstanten_definitionen;

// No other program runs on the run's files: a start told so was refused by its own lock.
bool laeuft_schon_gemeldet = false;
// The start refused for a lock it cannot write, with the reason in words.
bool sperre_fehlt_gemeldet = false;

// The program's message boxes; the file choosers answer at once: a name in the run's own
// HOME, or cancelled.
struct Laufmeldungen final : meldungen::Dienst {
    zufall::Treiber& treiber;
    QString heim;
    anwendung::Meldungen_qt echt;
    // Year files whose damage must not make the load partial.
    QSet<QString> ganz_zu_laden;
    // Year files refused whose backup the user had loaded in their place.
    QSet<QString> sicherung_genommen;
    // Year files of the older form without check lines that the program read with its notice.
    QSet<QString> ohne_pruefzeile;
    Laufmeldungen(zufall::Treiber& t, QString h) : treiber(t), heim(std::move(h)) {
        meldungen::installieren(this);
    }
    ~Laufmeldungen() override { meldungen::installieren(nullptr); }

    meldungen::Antwort zeige(const meldungen::Dialog& d) override {
        QString zeile = QStringLiteral("\"%1\"").arg(d.text);
        if (!d.erklaerung.isEmpty()) zeile += QStringLiteral(" (%1)").arg(d.erklaerung);
        zufall::meldung_festhalten(zeile);
        treiber.meldung_gesehen(d.text, d.erklaerung);
        if (d.text == App_texte::k_txt_laeuft_schon()) laeuft_schon_gemeldet = true;
        if (d.text == App_texte::k_txt_sperre_fehlt() && !d.erklaerung.isEmpty()) sperre_fehlt_gemeldet = true;
        // The program's report of an error it did not handle is a failure wherever it comes.
        if (d.text == Transl::C01570471() || d.text == Transl::C04903197())
            treiber.fehlschlagen(QStringLiteral("ZUFALL-INTERNER-FEHLER: das Programm meldet einen inneren Fehler: ") +
                                 zeile);
        if (const QStringList t = zufall::teile_der_vorlage(KAVELO_daten_texte::k_txt_teilweise_geladen(), d.text, 4); !t.isEmpty()) {
            if (ganz_zu_laden.contains(QFileInfo(t[0]).absoluteFilePath()))
                treiber.fehlschlagen(QStringLiteral("ZUFALL-TEILWEISE: %1 lädt nur teilweise, obwohl der Schaden nur "
                                                    "eine Zeile entfernte und die Prüfzeilen stimmen")
                                         .arg(t[0]));
            treiber.teilweise_geladen_gesehen(t[0]);
        }
        treiber.vor_der_meldung(d.text, !d.knopf_abbruch.isEmpty());
        const meldungen::Antwort antwort = echt.zeige(d);
        if (const QStringList t = zufall::teile_der_vorlage(KAVELO_daten_texte::k_txt_aussen_geaendert_frage(), d.text, 1);
            t.size() == 1)
            treiber.aussen_frage_gesehen(t[0], antwort == meldungen::Antwort::Ok);
        // The question names the year and its file.
        if (const QStringList t = zufall::teile_der_vorlage(KAVELO_daten_texte::k_txt_teilweise_speichern_frage(), d.text, 2);
            t.size() == 2)
            treiber.speicher_frage_gesehen(t[1], d.erklaerung, antwort == meldungen::Antwort::Ok);
        if (d.text == Programm_ende::speicher_frage().text && antwort == meldungen::Antwort::Alternativ)
            treiber.verworfen_gesehen();
        if (d.text == App_texte::k_txt_im_ende_nicht_gespeichert() ||
            d.erklaerung.endsWith(App_texte::k_txt_programm_wird_beendet()))
            treiber.verwerfen_gesagt();
        // Yes: the answer that takes what the question names, the first button or "Übertragen" as the third.
        const bool ja = d.knopf_alternativ == allgemeine_text_definitionen::k_txt_vortrag_uebertragen()
                            ? antwort == meldungen::Antwort::Alternativ
                            : antwort == meldungen::Antwort::Ok;
        zufall::von_aussen::meldung(d.text, d.erklaerung, ja, treiber.gesendetes_signal() != 0);
        if (const QStringList t = zufall::teile_der_vorlage(App_texte::k_txt_spaeteres_jahr_abgelehnt(), d.text, 1);
            t.size() == 1 && antwort == meldungen::Antwort::Ok && treiber.gesendetes_signal() == 0) {
            QFile f(zufall::daneben_weiter_pfad(QString::fromLocal8Bit(qgetenv("HOME"))));
            if (f.open(QIODevice::WriteOnly | QIODevice::Append))
                f.write((QFileInfo(t[0]).absoluteFilePath() + QLatin1Char('\n')).toUtf8());
        }
        if (const QStringList t = zufall::teile_der_vorlage(KAVELO_daten_texte::k_txt_ohne_pruefzeile_auffaellig(), d.text, 1);
            t.size() == 1)
            ohne_pruefzeile << QFileInfo(t[0]).absoluteFilePath();
        if (const QStringList t = zufall::teile_der_vorlage(KAVELO_daten_texte::k_txt_datei_nicht_geladen(), d.text, 1);
            t.size() == 1 && antwort == meldungen::Antwort::Ok && d.knopf_ok == KAVELO_daten_texte::k_txt_sicherung_laden())
            sicherung_genommen << QFileInfo(t[0]).absoluteFilePath();
        const QString knopf = antwort == meldungen::Antwort::Ok          ? d.knopf_ok
                              : antwort == meldungen::Antwort::Abbruch   ? d.knopf_abbruch
                                                                         : d.knopf_alternativ;
        const QString name = antwort == meldungen::Antwort::Ok        ? QStringLiteral("OK")
                             : antwort == meldungen::Antwort::Abbruch ? QStringLiteral("Abbruch")
                                                                      : QStringLiteral("der dritte Knopf");
        zufall::meldung_festhalten(QStringLiteral("  beantwortet: %1").arg(knopf.isEmpty() ? name : knopf));
        return antwort;
    }
    QString datei_sichern(const QString& titel, const QString& vorschlag) override {
        const QString name = QFileInfo(vorschlag).fileName();
        const QString antwort =
            treiber.zufall(3) == 0 || name.isEmpty() ? QString() : ordner("Dokumente") + name;
        zufall::protokoll(QStringLiteral("-- Datei sichern \"%1\": \"%2\"").arg(titel, antwort));
        return antwort;
    }
    QString ordner_waehlen(const QString& titel, const QString&) override {
        QString antwort = treiber.ordner_antwort_nehmen();
        if (antwort.isEmpty()) antwort = treiber.zufall(2) == 0 ? QString() : ordner("Gewaehlt");
        zufall::protokoll(QStringLiteral("-- Ordner wählen \"%1\": \"%2\"").arg(titel, antwort));
        return antwort;
    }
    void beep() override { zufall::protokoll(QStringLiteral("-- Piep")); }
    // An end signal closes what stands, as the program's own service does.
    bool fuer_niemand_schliessen() override {
        const bool stand = echt.fuer_niemand_schliessen();
        zufall::protokoll(QStringLiteral("-- für niemanden geschlossen: %1").arg(stand ? QStringLiteral("ja") : QStringLiteral("nichts stand")));
        return stand;
    }

    QString ordner(const char* name) const {
        const QString pfad = heim + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/');
        QDir().mkpath(pfad);
        return pfad;
    }
};

// The item sums and account balances of a year made here, whose bookings went in as loaded ones:
// those its bookings add up to, as in a year the program booked.
void summen_aus_buchungen(KAVELO_daten& d) {
    const std::unique_ptr<KAVELO_daten> kopie = summen_nachrechnung::kopie(d);
    summen_nachrechnung::angleichen(*kopie, d, summen_nachrechnung::Teil::alles, true);
}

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
                                                         1 + i % 2, 2 + i % 3, 1.25 + 17.5 * i, texte[i % 4]),
                                  Einsortierung::geladen);
    }
    // A monthly standing order from 1 January: the start books it up to today.
    auto auftrag = start_dateien::buchung(d, jahr * 10000 + 101, 1, 2, 640.0, QStringLiteral("Monatsmiete"));
    auftrag->dauerauftrags_wiederholung = 1;
    d.uebernehme_dauerauftrag(auftrag);
    summen_aus_buchungen(d);
    zufall::abbruch::eigene_texte_setzen();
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

QByteArray lies(const QString& pfad);
bool schreibe(const QString& pfad, const QByteArray& bytes);
QString einstellungsdatei();

// A good file of the year after the working year in the data folder, as a year made on another
// computer on its first day leaves it (a later day would lie ahead of the clock's midnight):
// two accounts, two items and three bookings of its first days; the settings stay as they are.
void naechstes_jahr_anlegen(const QString& ordner, int jahr, QStringList& buchungen) {
    const QByteArray einstellungen = lies(einstellungsdatei());
    {
        Meldungen_fake meldungen;
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("%1%2").arg(jahr).arg(QStringLiteral("0101")));
        start_dateien::einstellungen_schreiben(ordner);
        KAVELO_daten& d = start_dateien::arbeitsjahr_anlegen(3);
        for (int i = 0; i < 3; ++i)
            d.sortiere_daten_satz_ein(start_dateien::buchung(d, jahr * 10000 + 101 + i % 2, 1 + i % 2, 2 + i % 2,
                                                             11.5 + i, QStringLiteral("Neujahr %1").arg(i)),
                                      Einsortierung::geladen);
        summen_aus_buchungen(d);
        d.erstelle_dateinamen(QString::number(jahr), QString());
        d.speicher_flag = true;
        d.speichern();
        buchungen = zufall::buchungs_schluessel(d);
        programmzustand::zuruecksetzen();
        Felder_dim::datumf.reset();
    }
    schreibe(einstellungsdatei(), einstellungen);
}

// A year file loaded as a start of the program loads it, with the clock on the day uhr
// (YYYYMMDD), and handed to tat; the settings stay as they are. False where it does not load,
// else what tat says.
bool mit_geladenem_jahr(const QString& pfad, const QString& uhr, const std::function<bool(KAVELO_daten&)>& tat) {
    const QByteArray einstellungen = lies(einstellungsdatei());
    bool gut = false;
    {
        Meldungen_fake meldungen;
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(uhr);
        start_dateien::einstellungen_schreiben(QFileInfo(pfad).absolutePath() + QLatin1Char('/'));
        {
            // (In the year list's first place, as the program holds its working year.)
            Felder_dim::haushalts_daten.clear();
            Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
            KAVELO_daten& jahr = *Felder_dim::haushalts_daten.front();
            jahr.datei_name = pfad.chopped(4);
            gut = jahr.laden() && !jahr.laden_fehlgeschlagen && tat(jahr);
        }
        programmzustand::zuruecksetzen();
        Felder_dim::datumf.reset();
    }
    schreibe(einstellungsdatei(), einstellungen);
    return gut;
}

// A year file changed as another start of the program changes it: loaded, changed, saved, with
// the clock on the day uhr (YYYYMMDD); the settings stay as they are. False where it does not
// load or save.
bool jahr_aendern(const QString& pfad, const QString& uhr, const std::function<void(KAVELO_daten&)>& aenderung) {
    return mit_geladenem_jahr(pfad, uhr, [&](KAVELO_daten& jahr) {
        if (jahr.konton.size() <= 2 || jahr.haushaltn.size() <= 2) return false;
        // The day the year reached stays its day.
        jahr.aktuelles_datum = std::max(jahr.aktuelles_datum, jahr.letztes_datum);
        aenderung(jahr);
        jahr.speicher_flag = true;
        jahr.dauer_speicher_flag = true;
        try {
            jahr.speichern();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    });
}

// The last day a year file was worked in (the day it reached); invalid where it does not load.
QDate erreichter_tag(const QString& pfad, const QString& uhr) {
    QDate tag;
    mit_geladenem_jahr(pfad, uhr, [&](KAVELO_daten& jahr) {
        tag = QDate::fromString(QString::number(jahr.letztes_datum), QStringLiteral("yyyyMMdd"));
        return true;
    });
    return tag;
}

// A monthly standing order of the year's first account and second item.
void auftrag_anlegen(KAVELO_daten& jahr, int datum, double betrag, const QString& text) {
    auto auftrag = start_dateien::buchung(jahr, datum, 1, 2, betrag, text);
    auftrag->dauerauftrags_wiederholung = 1;
    jahr.uebernehme_dauerauftrag(auftrag);
}

struct Stand;
Stand stand_lesen(const QString& heim);
void stand_schreiben(const QString& heim, const Stand& stand);

// A later year made from the same old year by another computer: a start of the program under a
// HOME and settings of its own over a copy of the data folder as it stands, its clock on the new
// year's first day (the start's own year change), the bookings of the days given typed in its
// booking form, then Ctrl+Q and "Speichern". Its output goes to the file protokoll.
struct Fremdes_jahr {
    QByteArray bytes;      // its file of the year after jahr (empty: none)
    QStringList buchungen; // the bookings that file held at its last save
    int status = 0;        // the start's exit status (a signal: 128 + its number)
};

// (uhr: its clock, a day of the new year; vorher: called on its copy of the data folder before
// it starts, as the other user's own changes.)
Fremdes_jahr fremdes_jahr_machen(const char* programm, const QString& daten, int jahr, int einstellungsjahr,
                                 const QStringList& tage, const Stand& hier, const QByteArray& saat,
                                 const QString& protokoll, const QString& uhr,
                                 const std::function<void(const QString&)>& vorher);

// What one start of the program leaves for the next and for the run: the actions it did, the
// saves it saw and the bookings each year file held at its last save. Kept in a file below the
// run's HOME, written at every save seen, so that it also survives a crash.
struct Stand {
    int aktionen = 0;
    int speicherungen = 0;
    std::map<QString, QStringList> gespeichert;
    std::map<QString, int> arten; // the kinds of action done, by name
    bool hauptfenster = false;    // a main window was shown
    QStringList passwoerter;      // the data passwords seen set, the last first
    // The standing orders typed in the run's starts, followed to their bookings in the later ones.
    std::vector<zufall::Treiber::Gefolgter_auftrag> auftraege;
};

// A followed order as one line of the stand: its fields apart by tabs (its text holds none).
QByteArray auftrag_zeile(const zufall::Treiber::Gefolgter_auftrag& a) {
    return QStringList{a.text, QString::number(a.tag), QString::number(a.cent), QString::number(a.intervall), a.waehrung,
                       a.gutschrift ? QStringLiteral("1") : QStringLiteral("0")}
        .join(QLatin1Char('\t'))
        .toUtf8();
}

std::optional<zufall::Treiber::Gefolgter_auftrag> auftrag_aus_zeile(const QString& zeile) {
    const QStringList f = zeile.split(QLatin1Char('\t'));
    if (f.size() != 6 || f[0].isEmpty() || f[1].toInt() <= 0 || f[3].toInt() == 0) return std::nullopt;
    return zufall::Treiber::Gefolgter_auftrag{.text = f[0], .tag = f[1].toInt(), .cent = f[2].toLongLong(),
                                              .intervall = f[3].toInt(), .waehrung = f[4], .gutschrift = f[5] == QStringLiteral("1")};
}

QString stand_pfad(const QString& heim) {
    return heim + QStringLiteral("/zufall-stand.txt");
}

QString ende_pfad(const QString& heim) {
    return heim + QStringLiteral("/zufall-ende.txt");
}

// The leak check's own crash at a start's exit (its tracer thread faults now and then on a busy
// machine): no finding about the program, whose start ended well before it.
bool nur_leckpruefung_gescheitert(const QByteArray& fehlerausgabe, const QByteArray& eigenes_ende) {
    return eigenes_ende.trimmed() == "0" && fehlerausgabe.contains("LeakSanitizer has encountered a fatal error") &&
           !fehlerausgabe.contains("ERROR: LeakSanitizer") && !fehlerausgabe.contains("ERROR: AddressSanitizer") &&
           !fehlerausgabe.contains("runtime error:");
}

void stand_schreiben(const QString& heim, const Stand& stand) {
    QByteArray text;
    text += "aktionen " + QByteArray::number(stand.aktionen) + '\n';
    text += "speicherungen " + QByteArray::number(stand.speicherungen) + '\n';
    text += "hauptfenster " + QByteArray::number(stand.hauptfenster ? 1 : 0) + '\n';
    for (const auto& [art, anzahl] : stand.arten)
        text += "art " + art.toUtf8() + ' ' + QByteArray::number(anzahl) + '\n';
    for (const QString& p : stand.passwoerter)
        text += "passwort " + p.toUtf8() + '\n';
    for (const auto& a : stand.auftraege)
        text += "auftrag " + auftrag_zeile(a) + '\n';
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
        else if (art == "hauptfenster")
            stand.hauptfenster = wert.toInt() != 0;
        else if (art == "art")
            stand.arten[wert.section(QLatin1Char(' '), 0, 0)] = wert.section(QLatin1Char(' '), 1, 1).toInt();
        else if (art == "passwort")
            stand.passwoerter << wert;
        else if (art == "auftrag") {
            if (const auto a = auftrag_aus_zeile(wert)) stand.auftraege.push_back(*a);
        }
        else if (art == "datei")
            buchungen = &stand.gespeichert[wert];
        else if (art == "b" && buchungen)
            *buchungen << wert;
    }
    return stand;
}

// One start of the program as a process of its own, waited for: its error output (alles: its
// standard output too) into the file ausgabe, under the HOME heim (empty: this one). The wait
// status, -1 when no process could be made.
int prozess_laufen(const char* programm, std::vector<QByteArray>& args, const QByteArray& ausgabe, bool alles,
                   const QByteArray& heim) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t kind = ::fork();
    if (kind < 0) return -1;
    if (kind == 0) {
        if (!heim.isEmpty()) ::setenv("HOME", heim.constData(), 1);
        if (const int fd = ::open(ausgabe.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644); fd >= 0) {
            if (alles) ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
        }
        std::vector<char*> zeiger;
        for (QByteArray& a : args)
            zeiger.push_back(a.data());
        zeiger.push_back(nullptr);
        ::execv(programm, zeiger.data());
        std::_Exit(127);
    }
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

Fremdes_jahr fremdes_jahr_machen(const char* programm, const QString& daten, int jahr, int einstellungsjahr,
                                 const QStringList& tage, const Stand& hier, const QByteArray& saat,
                                 const QString& protokoll, const QString& uhr,
                                 const std::function<void(const QString&)>& vorher) {
    Fremdes_jahr ergebnis;
    QTemporaryDir anderes;
    const QString heim = QString::fromLocal8Bit(qgetenv("HOME"));
    const QString ordner = anderes.path() + QStringLiteral("/Daten/");
    QDir().mkpath(ordner);
    for (const QString& name : QDir(daten).entryList(QDir::Files | QDir::Hidden))
        if (name != QStringLiteral("kavelo.lock")) QFile::copy(daten + name, ordner + name);
    // What the run's damages left in those files is known there too.
    const QString schaeden = anderes.path() + QStringLiteral("/zufall-kopien/");
    QDir().mkpath(schaeden);
    const QString kopien = heim + QStringLiteral("/zufall-kopien/");
    for (const QString& name : QDir(kopien).entryList({QStringLiteral("schaden-*")}, QDir::Files))
        QFile::copy(kopien + name, schaeden + name);
    if (vorher) vorher(ordner);
    // Its own settings: these with its own data folder.
    const QString eigene = einstellungsdatei();
    const QString fremde = anderes.path() + eigene.mid(heim.size());
    QDir().mkpath(QFileInfo(fremde).absolutePath());
    QString text = QString::fromUtf8(lies(eigene));
    text.replace(QRegularExpression(QStringLiteral("PFAD:[^\r\n\t]*")), QStringLiteral("PFAD:") + ordner);
    schreibe(fremde, text.toUtf8());
    // The household's data passwords, which its start window asks for.
    Stand stand;
    stand.passwoerter = hier.passwoerter;
    stand_schreiben(anderes.path(), stand);
    std::vector<QByteArray> args = {programm, "--programmlauf", "--saat", saat, "--aktionen", "40", "--takt", "5", "--art",
                                    "fremd", "--fremde-tage", tage.join(QLatin1Char(',')).toLatin1(), "--uhr", uhr.toLatin1(),
                                    "--erwartetes-jahr", QByteArray::number(jahr), "--einstellungsjahr",
                                    QByteArray::number(einstellungsjahr)};
    const int status = prozess_laufen(programm, args, QFile::encodeName(protokoll), true, QFile::encodeName(anderes.path()));
    if (status < 0) {
        ergebnis.status = 2;
        return ergebnis;
    }
    ergebnis.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    const QString datei = QFileInfo(ordner + QStringLiteral("KAVELO%1.kvd").arg(jahr + 1)).absoluteFilePath();
    ergebnis.bytes = lies(datei);
    const Stand danach = stand_lesen(anderes.path());
    if (const auto it = danach.gespeichert.find(datei); it != danach.gespeichert.end()) ergebnis.buchungen = it->second;
    return ergebnis;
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

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// A file as the run left it: its bytes, or none.
struct Datei_stand {
    bool da = false;
    QByteArray bytes;
    static Datei_stand von(const QString& pfad) { return {QFileInfo(pfad).isFile(), lies(pfad)}; }
    void zurueck(const QString& pfad) const {
        if (QFileInfo(pfad).isDir()) QDir(pfad).removeRecursively();
        if (da)
            schreibe(pfad, bytes);
        else
            QFile::remove(pfad);
    }
};

// The file and the copy of what it held ("-": no file) are the same.
bool wie_die_kopie(const QString& pfad, const QString& kopie) {
    if (kopie == QStringLiteral("-")) return !QFileInfo::exists(pfad);
    return QFileInfo(pfad).isFile() && lies(pfad) == lies(kopie);
}

QString einstellungsdatei() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') +
           Konstanten_definitionen::k_dateiname_prefs;
}

// The working year and the data folder (ending with '/') the settings file names.
struct Einstellungen_stand {
    int jahr = 0;
    QString ordner;
};

Einstellungen_stand einstellungen_lesen() {
    const QString text = QString::fromUtf8(lies(einstellungsdatei()));
    Einstellungen_stand e;
    e.jahr = QRegularExpression(QStringLiteral("JAHR:(\\d{4})")).match(text).captured(1).toInt();
    e.ordner = QRegularExpression(QStringLiteral("PFAD:([^\r\n\t]*)")).match(text).captured(1);
    if (!e.ordner.isEmpty() && !e.ordner.endsWith(QLatin1Char('/'))) e.ordner += QLatin1Char('/');
    return e;
}

QString jahresdatei(const QString& ordner, int jahr) {
    return ordner + QStringLiteral("KAVELO%1.kvd").arg(jahr);
}

// What the run's damages left undefined (kept below zufall-kopien as each damage's bytes before
// and after): the currency codes that the damaged bytes' bookings name but no currency line
// defines, the household's own excepted (the load puts its line back), and the items ("H…") and
// accounts ("K…") whose line a damage changed or removed. The program keeps such a booking as it
// is and names its line at every load.
struct Schadensreste {
    QSet<QString> codes;
    QSet<QString> nummern;
};

Schadensreste reste_der_schaeden(const QString& heim) {
    Schadensreste reste;
    QDirIterator it(heim + QStringLiteral("/zufall-kopien"), {QStringLiteral("*.vorher")}, QDir::Files);
    while (it.hasNext()) {
        const QString vorher = it.next();
        const QByteArray nachher_bytes = lies(vorher.chopped(7) + QStringLiteral(".nachher"));
        const QByteArrayList nachher = nachher_bytes.split('\r');
        const zeichensaetze::Dateikodierung kodierung = zeichensaetze::jahresdatei_kodierung(nachher_bytes);
        const QSet<QByteArray> heile(nachher.begin(), nachher.end());
        QSet<QByteArray> definiert;
        QSet<QByteArray> genannt;
        for (const QByteArray& zeile : nachher) {
            const QList<QByteArray> f = zeile.split('\t');
            if (f.size() > 1 && f[0] == "W") definiert << f[1];
            if (f.size() > 8 && f[0] == "G") definiert << f[8];
            if (f.size() > 9 && (f[0] == "B" || f[0] == "D")) genannt << f[9];
        }
        // As the damage left them, as the program reads them in the file's character set, and
        // as it writes them again.
        for (const QByteArray& c : genannt)
            if (!c.isEmpty() && !definiert.contains(c))
                reste.codes << QString::fromLatin1(c) << zufall::wie_in_der_datei(QString::fromLatin1(c))
                            << zeichensaetze::dekodiere(kodierung, c)
                            << zufall::wie_in_der_datei(zeichensaetze::dekodiere(kodierung, c));
        for (const QByteArray& zeile : lies(vorher).split('\r')) {
            const QList<QByteArray> f = zeile.split('\t');
            if (f.size() > 2 && (f[0] == "H" || f[0] == "K") && !heile.contains(zeile))
                reste.nummern << QString::fromLatin1(f[0]) + QString::number(f[2].toInt());
        }
    }
    return reste;
}

// A booking that is not whole only by what the damages left undefined (a standing order: by its
// currency; the load checks only the currency of an order). A code the load's report of codes
// without a currency line names (gemeldet) leaves it whole.
bool aus_der_beschaedigung(const KAVELO_daten& jahr, const index_datum& b, const Schadensreste& reste,
                           const QString& gemeldet, bool auftrag = false) {
    namespace KD = Konstanten_definitionen;
    bool unbekannt = false;
    const QString code = b.waehrung[0];
    if (!code.isEmpty() && std::none_of(Felder_dim::waehrungen.begin(), Felder_dim::waehrungen.end(),
                                        [&](const auto& w) { return w && w->wkn == code; })) {
        if (!reste.codes.contains(code)) return false;
        unbekannt = !gemeldet.contains(QStringLiteral("(%1)").arg(code));
    }
    if (auftrag) return unbekannt;
    const auto nummer = [&](char art, int n) {
        const bool fehlt = n != 0 && jahr.nr_zu_index(art == 'H' ? KD::k_haus : KD::k_konto, n) == 0;
        if (fehlt) unbekannt = true;
        return !fehlt || reste.nummern.contains(QLatin1Char(art) + QString::number(std::abs(n)));
    };
    return nummer('H', b.haushaltstyp) && nummer('K', b.q_konto) && nummer('K', b.z_konto) && unbekannt;
}

// A year file as the oracle loads it: with the messages the load gave, and how many bookings
// and standing orders are not whole only by the damages. Loaded cleanly: no message but the
// part-load note that names exactly their lines.
struct Ladebefund {
    bool geladen = false;
    QList<meldungen::Dialog> dialoge;
    std::size_t geduldet = 0;
    bool sauber = false;
};

// The home currency a year file's record of basic data names (empty: none found).
QString haushaltswaehrung_der_datei(const QString& pfad) {
    for (const QByteArray& zeile : lies(pfad).left(256 * 1024).split('\r')) {
        const QByteArrayList felder = zeile.trimmed().split('\t');
        if (felder.value(0) == "G") return QString::fromUtf8(felder.value(8));
    }
    return {};
}

Ladebefund lade(KAVELO_daten& jahr, const QString& pfad, const Schadensreste& reste) {
    Ladebefund befund;
    meldungen::Dienst& programm_dienst = meldungen::dienst();
    jahr.datei_name = pfad.chopped(4);
    // A first start not finished (its setup ended, no settings written) leaves the home currency
    // it was choosing: the next start over the file takes the file's own.
    const QString heim_vorher = Felder_dim::e_landes_waehrung;
    if (const QString eigene = haushaltswaehrung_der_datei(pfad); Felder_dim::neuer_start && !eigene.isEmpty())
        Felder_dim::e_landes_waehrung = eigene;
    {
        Meldungen_fake meldungen;
        befund.geladen = jahr.laden() && !jahr.laden_fehlgeschlagen;
        befund.dialoge = meldungen.dialoge;
    }
    Felder_dim::e_landes_waehrung = heim_vorher;
    // The program's messages again once the load is done.
    meldungen::installieren(&programm_dienst);
    // The report of codes no currency line defines, in a file the program wrote: apart.
    QString gemeldet;
    befund.dialoge.removeIf([&](const meldungen::Dialog& d) {
        if (d.text != KAVELO_daten_texte::k_txt_codes_ohne_waehrung().arg(pfad)) return false;
        gemeldet += d.erklaerung;
        return true;
    });
    befund.geduldet = static_cast<std::size_t>(std::count_if(
        jahr.index_feld.begin(), jahr.index_feld.end(),
        [&](const auto& b) { return b && aus_der_beschaedigung(jahr, *b, reste, gemeldet); }));
    const auto auftraege = static_cast<std::size_t>(std::count_if(
        jahr.dauerauftraegen.begin(), jahr.dauerauftraegen.end(),
        [&](const auto& b) { return b && aus_der_beschaedigung(jahr, *b, reste, gemeldet, true); }));
    const auto& d = befund.dialoge;
    const std::size_t zeilen = befund.geduldet + auftraege;
    befund.sauber = befund.geladen &&
                    (d.isEmpty() || (zeilen > 0 && d.size() == 1 && jahr.nicht_gelesene_zeilen.size() == zeilen &&
                                     d[0].text == KAVELO_daten_texte::k_txt_teilweise_geladen().arg(pfad).arg(0).arg(zeilen).arg(0)));
    befund.geduldet = zeilen;
    return befund;
}

// The year file loads without a message but the one about what the damages left.
bool jahr_laedt(const QString& pfad, const Schadensreste& reste) {
    if (!QFileInfo(pfad).isFile()) return false;
    KAVELO_daten jahr;
    return lade(jahr, pfad, reste).sauber;
}

// Each year file below the run's HOME loads without a message, holds every booking that it held
// at the last save the run saw (a file that the program moved to another data folder there),
// only bookings of its own year, and each of its bookings has a known currency, item and
// account; a file damaged on purpose that still holds what it was given is left out (geschuetzt:
// file and copy of those bytes). The count of faults.
int dateien_pruefen(const QString& heim, const std::map<QString, QStringList>& gespeichert,
                    const QList<std::pair<QString, QString>>& geschuetzt,
                    const std::function<bool(const QString&)>& selbst_geschrieben = {}) {
    // Every damaged state the run made of a file (copies of its bytes): a year file that holds
    // one of them byte for byte was not written by the program, wherever the program copied it.
    QSet<QByteArray> schaeden;
    for (QDirIterator k(heim + QStringLiteral("/zufall-kopien"), {QStringLiteral("*.kopie"), QStringLiteral("*.nachher")},
                        QDir::Files);
         k.hasNext();)
        schaeden << lies(k.next());
    QStringList pfade;
    QDirIterator it(heim, {QStringLiteral("*.kvd")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = QFileInfo(it.next()).absoluteFilePath();
        // A file of 50 bytes or less that no save of the run wrote holds no year: the program
        // counts it as missing.
        if (QFileInfo(pfad).size() <= 50 && !gespeichert.count(pfad)) continue;
        if (const auto g = gespeichert.find(pfad);
            (g == gespeichert.end() || g->second.isEmpty()) && schaeden.contains(lies(pfad)) && !jahr_laedt(pfad, {}))
            continue;
        // (Also the copy a folder change made of such a file, under the same name.)
        if (std::none_of(geschuetzt.begin(), geschuetzt.end(), [&](const auto& g) {
                return (QFileInfo(g.first).absoluteFilePath() == pfad ||
                        QFileInfo(g.first).fileName() == QFileInfo(pfad).fileName()) &&
                       wie_die_kopie(pfad, g.second);
            }))
            pfade << pfad;
    }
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
    const Schadensreste reste = reste_der_schaeden(heim);
    for (const QString& pfad : pfade) {
        KAVELO_daten jahr;
        const Ladebefund befund = lade(jahr, pfad, reste);
        if (befund.geduldet > 0)
            std::printf("ZUFALL-HINWEIS: %s: %zu Buchungen oder Daueraufträge mit einer Währung, einem Posten oder Konto aus der "
                        "Beschädigung\n",
                        qPrintable(QFileInfo(pfad).fileName()), befund.geduldet);
        if (!befund.sauber) {
            ++fehler;
            std::printf("ZUFALL-BESCHAEDIGT: %s%s\n", qPrintable(pfad), befund.geladen ? "" : " (nicht geladen)");
            for (const auto& d : befund.dialoge)
                std::printf("  Meldung: %s %s\n", qPrintable(d.text), qPrintable(d.erklaerung));
        } else if (!befund.dialoge.isEmpty() && selbst_geschrieben && selbst_geschrieben(pfad)) {
            // What the program wrote itself loads whole, also after a damaged load or a purge.
            ++fehler;
            std::printf("ZUFALL-TEILWEISE: %s, zuletzt vom Programm geschrieben, lädt nur teilweise\n", qPrintable(pfad));
            for (const auto& d : befund.dialoge)
                std::printf("  Meldung: %s %s\n", qPrintable(d.text), qPrintable(d.erklaerung));
        }
        int unvollstaendig = 0;
        for (const auto& b : jahr.index_feld) {
            if (!b) continue;
            const QString grund = buchung_unvollstaendig(jahr, *b);
            if (grund.isEmpty() || aus_der_beschaedigung(jahr, *b, reste, QString())) continue;
            if (++unvollstaendig <= 10)
                std::printf("ZUFALL-BUCHUNG-UNVOLLSTAENDIG: %s in %s: %s\n",
                            qPrintable(zufall::buchungs_schluessel_von(*b)),
                            qPrintable(QFileInfo(pfad).fileName()), qPrintable(grund));
        }
        fehler += unvollstaendig;
        // A booking belongs to the file of its date's year (standing orders are kept apart).
        const int dateijahr =
            QRegularExpression(QStringLiteral("KAVELO(\\d{4})\\.kvd$")).match(pfad).captured(1).toInt();
        int fremde = 0;
        for (const auto& b : jahr.index_feld) {
            if (!b || dateijahr == 0 || b->datum / 10000 == dateijahr) continue;
            if (++fremde <= 10)
                std::printf("ZUFALL-FALSCHES-JAHR: %s in %s\n",
                            qPrintable(zufall::buchungs_schluessel_von(*b)),
                            qPrintable(QFileInfo(pfad).fileName()));
        }
        fehler += fremde;
        const auto g = erwartet.find(pfad);
        if (g == erwartet.end()) continue;
        QStringList in_datei = zufall::buchungs_schluessel(jahr);
        QStringList verloren;
        // (A booking the run took back is no loss where the file lacks it.)
        const QStringList zurueckgenommen = [&] {
            QFile datei(zufall::zurueckgenommen_pfad(heim));
            return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                                   : QStringList();
        }();
        for (const QString& b : g->second)
            if (!in_datei.removeOne(b) && !zurueckgenommen.contains(b)) verloren << b;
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

QString text(int argc, char** argv, const char* schalter) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], schalter) == 0) return QString::fromLocal8Bit(argv[i + 1]);
    return QString();
}

// Every pair of values after a switch given more than once.
QList<std::pair<QString, QString>> paare(int argc, char** argv, const char* schalter) {
    QList<std::pair<QString, QString>> liste;
    for (int i = 1; i + 2 < argc; ++i)
        if (std::strcmp(argv[i], schalter) == 0)
            liste.append({QString::fromLocal8Bit(argv[i + 1]), QString::fromLocal8Bit(argv[i + 2])});
    return liste;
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

// What the end left unsaved: changed settings, or a loaded year whose save would write other
// data than its file holds. A year marked by a step that writes the same bytes again (a
// renumbering, the day's balances) is rightly left as it is, by a signal as by the quit road;
// the window places and the day go at the end without a question.
QStringList ungespeicherte_daten() {
    QStringList was;
    if (Felder_dim::inf_speicher_flag) was << QStringLiteral("die Einstellungen");
    for (const auto& jahr : Felder_dim::haushalts_daten)
        if (jahr && jahr->gueltiges_jahr > 1900 && !jahr->laden_fehlgeschlagen &&
            (jahr->speicher_flag || jahr->dauer_speicher_flag) && jahr->speichern_aendert_daten())
            was << QStringLiteral("das Jahr %1").arg(jahr->gueltiges_jahr);
    return was;
}

// The kind "ordner" over a later year the start took (--spaeter-umzug): whether the settings were
// held at the year before when the move began, and that the settings it wrote with the new folder
// name the working year once every question of the road was answered by someone and the move left
// nothing unsaved. True when the hooks are set (none of another road stood).
bool spaeter_umzug_pruefen(int argc, char** argv, const zufall::Vorgaben& vorgaben, zufall::Treiber& treiber) {
    if (!schalter_da(argc, argv, "--spaeter-umzug") || zufall::vor_dem_ordnerwechsel || zufall::nach_dem_ordnerwechsel)
        return false;
    zufall::vor_dem_ordnerwechsel = [] {
        const QString gehalten = Felder_dim::inf_jahr_gehalten > 0
                                     ? QStringLiteral("halten die Einstellungen das Jahr %1").arg(Felder_dim::inf_jahr_gehalten)
                                     : QStringLiteral("hält nichts die Einstellungen beim Jahr davor");
        std::printf("ZUFALL-HINWEIS: vor dem Umzug %s\n", qPrintable(gehalten));
        std::fflush(stdout);
    };
    zufall::nach_dem_ordnerwechsel = [&treiber, ziel = vorgaben.ordner_ziel] {
        const Einstellungen_stand e = einstellungen_lesen();
        const auto& jahre = Felder_dim::haushalts_daten;
        const KAVELO_daten* jahr = jahre.empty() ? nullptr : jahre.front().get();
        if (QFileInfo(e.ordner) != QFileInfo(ziel) || !jahr || jahr->laden_fehlgeschlagen) return;
        const bool alles_gespeichert = treiber.gesendetes_signal() == 0 && ungespeicherte_daten().isEmpty();
        if (zufall::von_aussen::einstellungsjahr_pruefen(e.jahr, jahr->gueltiges_jahr, alles_gespeichert) != 0)
            treiber.fehlschlagen(QStringLiteral("ZUFALL-EINSTELLUNGSJAHR: die Einstellungen nach dem Umzug nach %1 (oben)").arg(ziel));
    };
    return true;
}

// One start of the program in this process, on the files below HOME, as src/main.cpp runs it:
// the application object goes last, when this function returns.
int programmlauf(int argc, char** argv, const zufall::Vorgaben& vorgaben) {
    const QString heim = QString::fromLocal8Bit(qgetenv("HOME"));
    // The clock of this start, when the run gives one.
    Hauptfenster_timer::pruef_datum = text(argc, argv, "--uhr");
    // Files damaged on purpose for this start (refused at the start, or the year of a folder to
    // change to): file and a copy of what it holds.
    const auto kaputt = paare(argc, argv, "--geschuetzt");
    const auto ordner_kaputt = paare(argc, argv, "--ordner-geschuetzt");
    // Files of the next year planted before a midnight that the program must refuse.
    const auto unberuehrt = paare(argc, argv, "--unberuehrt");
    zufall::absturz_melden_einrichten();
    programm_namen_setzen();
    // The kind "sperrevoll": the data folder full, a crash's lock in it.
    if (schalter_da(argc, argv, "--sperre-voll")) {
        QString warum;
        const bool voll = zufall::sperre_voll::einrichten(einstellungen_lesen().ordner, warum);
        std::printf("ZUFALL-HINWEIS: %s\n", voll ? "der Datenordner voll, eine verlassene Sperre darin"
                                                   : qPrintable(QStringLiteral("kein eigener Datenträger: ") + warum));
        std::fflush(stdout);
    }
    // File choosers of Qt's own, which the driver can cancel.
    App::setAttribute(Qt::AA_DontUseNativeDialogs);
    App app(argc, argv);
    anwendung::lade_qt_uebersetzung(app);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Verschluesselung::aufwand_setzen({1, 8 * 1024});

    int fehler = 0;
    int code = 0;
    const Einstellungen_stand vorher = einstellungen_lesen();
    {
        zufall::Treiber treiber(vorgaben);
        Laufmeldungen meldungsdienst(treiber, heim);
        for (const auto& [pfad, _] : paare(argc, argv, "--ganz"))
            meldungsdienst.ganz_zu_laden << QFileInfo(pfad).absoluteFilePath();
        if (!kaputt.isEmpty() && kaputt[0].second != QStringLiteral("-"))
            treiber.beschaedigt_geladen(QFileInfo(kaputt[0].first).absoluteFilePath(), kaputt[0].second,
                                        static_cast<int>(zahl(argc, argv, "--saetze", "", 0)),
                                        text(argc, argv, "--vorher"));
        Schluesselbund_fake schluesselbund;
        // Prints are caught as text, addresses are not opened.
        menue_leiste::Druck_mitschrift druck;
        AboutWindow::url_oeffner_setzen([](const QUrl& url) {
            zufall::protokoll(QStringLiteral("-- Adresse nicht geöffnet: ") + url.toString());
        });
        Stand stand = stand_lesen(heim);
        // The kinds are counted per start.
        stand.arten.clear();
        stand.hauptfenster = false;
        const int speicherungen_vorher = stand.speicherungen;
        for (const auto& [pfad, buchungen] : stand.gespeichert)
            treiber.ausgangsstand(pfad, buchungen);
        treiber.passwoerter_setzen(stand.passwoerter);
        treiber.gefolgte_auftraege_setzen(stand.auftraege);
        // Years from outside (another computer's, a later one planted) or damaged ones: what the
        // followed orders booked there is no longer theirs alone.
        for (const char* schalter : {"--geschuetzt", "--ordner-geschuetzt", "--ziel-geschuetzt", "--neues-jahr", "--ganz",
                                     "--unberuehrt", "--spaeter-wann", "--abbruch-ordnerweg"})
            if (schalter_da(argc, argv, schalter)) {
                treiber.auftraegen_nicht_folgen(QStringLiteral("der Start hat %1").arg(QString::fromLatin1(schalter)));
                break;
            }
        const auto stand_festhalten = [&] {
            stand.aktionen = treiber.aktionen();
            for (const auto& [art, anzahl] : treiber.arten())
                stand.arten[art] = anzahl;
            stand.hauptfenster = treiber.hauptfenster_gesehen();
            stand.speicherungen = speicherungen_vorher + treiber.speicherungen();
            stand.gespeichert = treiber.gespeichert();
            stand.passwoerter = treiber.passwoerter();
            stand.auftraege = treiber.gefolgte_auftraege();
            stand_schreiben(heim, stand);
        };
        treiber.bei_speicherung(stand_festhalten);
        // The kind "abbruch": killed after a file change of the year change.
        if (const int nach = static_cast<int>(zahl(argc, argv, "--abbruch", "", 0)); nach > 0) {
            zufall::abbruch::einrichten(nach, schalter_da(argc, argv, "--abbruch-jahresdateien"),
                                        schalter_da(argc, argv, "--abbruch-arbeitsjahr"),
                                        schalter_da(argc, argv, "--abbruch-einstellungen"), text(argc, argv, "--abbruch-ordner"),
                                        text(argc, argv, "--abbruch-jahr"),
                                        stand_festhalten);
            const QString wo = text(argc, argv, "--abbruch-wo");
            // At a change of folder: counted from its Ok, or kept beside before a midnight.
            if (const QString ziel = text(argc, argv, "--ordner"); !ziel.isEmpty()) {
                zufall::vor_dem_ordnerwechsel = [ziel, zaehlen = wo == QStringLiteral("ordner")] {
                    zufall::abbruch::ordner_vorher(ziel, zaehlen);
                };
                zufall::nach_dem_ordnerwechsel = [] { zufall::abbruch::ordner_nachher(); };
            }
            if (wo == QStringLiteral("start"))
                zufall::abbruch::scharf(QStringLiteral("am Start"), nullptr);
            else if (wo == QStringLiteral("mitternacht"))
                zufall::beim_uhrsprung = [] {
                    const auto& jahre = Felder_dim::haushalts_daten;
                    zufall::abbruch::scharf(QStringLiteral("an Mitternacht"), jahre.empty() ? nullptr : jahre.front().get());
                };
        }

        // The kind "spaeter": the later year's file comes before the first booking typed or after it.
        if (const QString wann = text(argc, argv, "--spaeter-wann"); !wann.isEmpty())
            zufall::bei_jedem_schritt = [&treiber, vorher = wann == QStringLiteral("vorher")] {
                if (vorher || treiber.getippte_buchungen() > 0) treiber.neues_jahr_pflanzen();
            };
        zufall::von_aussen::meldungen_mitschreiben(text(argc, argv, "--meldungen-mitschreiben"));
        // (At midnight over another computer's year: the old year's orders as the change met them.)
        if (const QString beim_wechsel = text(argc, argv, "--auftraege-beim-wechsel"); !beim_wechsel.isEmpty())
            Arbeitsjahr_wechsel::anmelden([beim_wechsel] {
                const auto& jahre = Felder_dim::haushalts_daten;
                if (jahre.size() > 1 && jahre[0] && jahre[1] && jahre[1]->gueltiges_jahr == jahre[0]->gueltiges_jahr - 1 &&
                    !QFileInfo::exists(beim_wechsel))
                    zufall::von_aussen::auftraege_festhalten(*jahre[1], beim_wechsel);
            });
        // (And the later year's orders once its questions are answered, then the first window that
        // may change them.)
        if (const QString nach = text(argc, argv, "--auftraege-nach-wechsel"); !nach.isEmpty()) {
            const int jahr_danach = text(argc, argv, "--auftraege-nach-wechsel-jahr").toInt();
            zufall::bei_jedem_schritt = [&treiber, nach, jahr_danach, vorher = std::move(zufall::bei_jedem_schritt),
                                         festgehalten = false, bearbeitet = false]() mutable {
                if (vorher) vorher();
                const auto& jahre = Felder_dim::haushalts_daten;
                if (!festgehalten) {
                    if (!treiber.mitternacht_geprueft() || jahre.empty() || !jahre[0] || jahre[0]->gueltiges_jahr != jahr_danach ||
                        QApplication::activeModalWidget())
                        return;
                    zufall::von_aussen::auftraege_festhalten(*jahre[0], nach);
                    festgehalten = true;
                }
                if (bearbeitet) return;
                if (const QString warum = treiber.auftragsfenster_offen(); !warum.isEmpty()) {
                    zufall::von_aussen::nach_dem_wechsel_bearbeitet(nach, warum);
                    bearbeitet = true;
                }
            };
        }
        // The kind "ordner" over a working year read in part: its files before and after the move.
        zufall::mitnahme::Teilweise teilweise;
        const auto ordner_teilweise = paare(argc, argv, "--ordner-teilweise");
        const bool teilweise_haken = !ordner_teilweise.isEmpty() && !zufall::vor_dem_ordnerwechsel;
        if (teilweise_haken) {
            const QString mitschrift = text(argc, argv, "--meldungen-mitschreiben");
            if (mitschrift.isEmpty()) zufall::von_aussen::meldungen_mitschreiben(ordner_teilweise[0].second);
            teilweise.alt = ordner_teilweise[0].first;
            teilweise.meldungen = mitschrift.isEmpty() ? ordner_teilweise[0].second : mitschrift;
            teilweise.neu = QDir(text(argc, argv, "--ordner")).absoluteFilePath(QFileInfo(teilweise.alt).fileName());
            zufall::vor_dem_ordnerwechsel = [&teilweise] {
                const auto& jahre = Felder_dim::haushalts_daten;
                const KAVELO_daten* j = jahre.empty() ? nullptr : jahre.front().get();
                zufall::mitnahme::teilweise_vorher(teilweise, j && !j->nicht_gelesene_zeilen.empty());
            };
            zufall::nach_dem_ordnerwechsel = [&teilweise, &treiber] {
                if (zufall::mitnahme::teilweise_pruefen(teilweise, Felder_dim::grunddatei_pfad) != 0)
                    treiber.fehlschlagen(QStringLiteral("ZUFALL-MITNAHME: der Umzug über dem nur teilweise gelesenen Jahr (oben)"));
            };
        }
        const bool spaeter_umzug = spaeter_umzug_pruefen(argc, argv, vorgaben, treiber);

        // After the program's own handler of "Speichern", which has saved by then.
        if (QAction* speichern = App::menue_leiste()->eintrag(QStringLiteral("MenDatSpeichern")))
            QObject::connect(speichern, &QAction::triggered, &app,
                             [&treiber] { treiber.speichern_gewaehlt(!ungespeicherte_daten().isEmpty()); });
        treiber.starten();
        code = app.starten();
        if (teilweise_haken || spaeter_umzug) {
            zufall::vor_dem_ordnerwechsel = nullptr;
            zufall::nach_dem_ordnerwechsel = nullptr;
        }
        // The full folder is also the program's own (the settings named no other): its per-user
        // lock cannot be written either, and the start ends before its loop, having said why.
        if (code == 1 && sperre_fehlt_gemeldet && schalter_da(argc, argv, "--sperre-voll")) {
            std::printf("ZUFALL-HINWEIS: der Start endete vor seiner Schleife, weil die Sperre des Programms "
                        "im vollen Ordner nicht geschrieben werden kann (mit dem Grund gemeldet)\n");
            code = 0;
        }
        // A start that ended before its midnight leaves the new year's file as if it had come.
        treiber.neues_jahr_pflanzen();
        // What the program left unsaved, taken before this run loads any file: a load fills the
        // lists all years share (the shares, the home currency) of the years still held.
        const QStringList ungespeichert = ungespeicherte_daten();
        // A save on the way out is seen here, also when the program ended at once.
        treiber.speicherstaende_pruefen();
        treiber.gefolgte_auftraege_pruefen();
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
        // The refused file of a folder change stays as it was after any number of changes; a file
        // that stood in a move's target too, unless its data were taken.
        const auto ziel_geschuetzt = treiber.ordner_daten_genommen() ? QList<std::pair<QString, QString>>()
                                                                     : paare(argc, argv, "--ziel-geschuetzt");
        // (A backup loaded in place of the refused file makes the folder the program's.)
        const auto abgelehnt_im_ziel = treiber.im_ziel_gearbeitet() ? QList<std::pair<QString, QString>>() : ordner_kaputt;
        // A later year's file without a year, which the program passes over (or writes over, asked).
        const auto daneben = paare(argc, argv, "--daneben");
        // The damaged year of the folder changed to, worked in but not saved over, is the damage's.
        QList<std::pair<QString, QString>> geschuetzt = kaputt + unberuehrt + daneben + ordner_kaputt + ziel_geschuetzt;
        // A damaged file that another program wrote over afterwards, the damage carried into its
        // bytes, and that the program has left as it was since (its saves declined, a folder
        // changed away from it): still the damage's.
        for (const auto& [pfad, kopie] : kaputt) {
            const QByteArray fremd = treiber.von_aussen_unveraendert(QFileInfo(pfad).absoluteFilePath());
            if (fremd.isEmpty() || kopie == QStringLiteral("-") || jahr_laedt(pfad, reste_der_schaeden(heim)) ||
                !schreibe(kopie + QStringLiteral(".von-aussen"), fremd))
                continue;
            geschuetzt.append({pfad, kopie + QStringLiteral(".von-aussen")});
            std::printf("ZUFALL-HINWEIS: %s hält, was ein anderes Programm über die Beschädigung schrieb: übergangen\n",
                        qPrintable(QFileInfo(pfad).fileName()));
        }
        const Einstellungen_stand nachher = einstellungen_lesen();
        // (No folder before and after, as a first start that ended without settings leaves it: none changed.)
        const bool ordner_gewechselt = !(nachher.ordner.isEmpty() && vorher.ordner.isEmpty()) &&
                                       QFileInfo(nachher.ordner) != QFileInfo(vorher.ordner);
        fehler = dateien_pruefen(heim, treiber.gespeichert(), geschuetzt,
                                 [&](const QString& pfad) { return treiber.selbst_geschrieben(pfad); });
        fehler += zufall::mitnahme::teilweise_am_ende(teilweise, nachher.ordner);
        if (laeuft_schon_gemeldet) {
            ++fehler;
            std::printf("ZUFALL-SPERRE: der Start meldet ein laufendes Programm, obwohl keins läuft\n");
        }
        // An end signal: everything saved without a question, the status 0.
        // (A signal while the start still ran: what the start booked comes again at the next. A
        // signal whose save failed left the program running: its later end was the user's, who
        // drops what is unsaved only by the quit question's "Programmende".)
        // A signal after "Programmende" finds the end decided: nothing to save.
        const bool ueberstanden = treiber.signal_ueberstanden();
        // While every write fails, a signal's end whose years all reached their files goes on
        // without the settings, whose failure was said: only their window places and the like go.
        QStringList verloren = ungespeichert;
        if (treiber.schreiben_gesperrt())
            verloren.removeAll(QStringLiteral("die Einstellungen"));
        if (treiber.gesendetes_signal() != 0 &&
            (code != 0 || (!verloren.isEmpty() && !treiber.signal_im_start() &&
                           !(ueberstanden && treiber.verworfen()) && !treiber.zuletzt_verworfen()))) {
            ++fehler;
            std::printf("ZUFALL-SIGNAL: nach dem Signal %d%s endete das Programm mit %d%s\n",
                        treiber.gesendetes_signal(),
                        ueberstanden ? ", dessen Speichern scheiterte," : "", code,
                        verloren.isEmpty()
                            ? ""
                            : qPrintable(QStringLiteral(", Ungespeichertes verloren%1: ")
                                             .arg(ueberstanden ? QStringLiteral(" ohne \"Programmende\"") : QString()) +
                                         verloren.join(QStringLiteral(", "))));
        }
        // "Speichern" chosen after "Programmende" (a window still open) saves, or says why not.
        if (treiber.speichern_verloren() && !ungespeichert.isEmpty()) {
            ++fehler;
            std::printf("ZUFALL-VERLOREN: \"Speichern\" nach \"Programmende\" gewählt, das Programm endete mit %d, "
                        "ohne zu sagen, dass es nicht speicherte: %s\n",
                        code, qPrintable(ungespeichert.join(QStringLiteral(", "))));
        }
        // A year refused at the start, and its backup, stay as they were.
        if (!treiber.hauptfenster_gesehen())
            for (const auto& [pfad, kopie] : kaputt)
                if (!wie_die_kopie(pfad, kopie)) {
                    ++fehler;
                    const auto groesse = [](const QString& p) {
                        return QFileInfo(p).isFile() ? QStringLiteral("%1 Bytes").arg(QFileInfo(p).size())
                                                     : QStringLiteral("keine Datei");
                    };
                    std::printf("ZUFALL-ABGELEHNT-VERAENDERT: %s ist nach dem abgelehnten Start nicht mehr, "
                                "wie es war (vorher %s, jetzt %s%s)\n",
                                qPrintable(pfad), qPrintable(kopie == QStringLiteral("-") ? QStringLiteral("keine Datei") : groesse(kopie)),
                                qPrintable(groesse(pfad)),
                                kaputt.size() > 1 && pfad != kaputt[0].first && QFileInfo(pfad).isFile() &&
                                        lies(pfad) == lies(kaputt[0].second)
                                    ? ", wie die Jahresdatei vor dem Start"
                                    : "");
                }
        // A new year's file refused over midnight stays as it was.
        for (const auto& [pfad, kopie] : unberuehrt)
            if (!wie_die_kopie(pfad, kopie)) {
                ++fehler;
                std::printf("ZUFALL-ABGELEHNT-VERAENDERT: %s ist nach dem abgelehnten Jahreswechsel nicht mehr, "
                            "wie es war\n",
                            qPrintable(pfad));
            }
        // The settings name a data folder whose year loads, or the one before; the refused year
        // of a folder not changed to stays as it was.
        // (A year the program said it read only in part, and left as the damage made it, is worked in.)
        const QString ziel_jahr = jahresdatei(nachher.ordner, nachher.jahr);
        const bool ziel_teilweise =
            (treiber.teilweise_gesehen(ziel_jahr) ||
             meldungsdienst.ohne_pruefzeile.contains(QFileInfo(ziel_jahr).absoluteFilePath())) &&
            std::any_of(ordner_kaputt.begin(), ordner_kaputt.end(), [&](const auto& g) {
                return QFileInfo(g.first) == QFileInfo(ziel_jahr) && wie_die_kopie(ziel_jahr, g.second);
            });
        // (Nor one refused whose backup the program took in its place: the next start offers it.)
        const QString ziel_sicherung = ziel_jahr.chopped(4) + QStringLiteral(".kvb");
        const bool sicherung_genommen = meldungsdienst.sicherung_genommen.contains(QFileInfo(ziel_jahr).absoluteFilePath()) &&
                                        QFileInfo(ziel_sicherung).isFile();
        if (ordner_gewechselt && !ziel_teilweise && !sicherung_genommen &&
            !jahr_laedt(ziel_jahr, reste_der_schaeden(heim))) {
            ++fehler;
            std::printf("ZUFALL-ORDNER: die Einstellungen nennen den Ordner %s (vorher %s), dessen Jahr %d "
                        "nicht lädt\n",
                        qPrintable(nachher.ordner), qPrintable(vorher.ordner), nachher.jahr);
        }
        for (const auto& [pfad, kopie] : abgelehnt_im_ziel)
            if (!wie_die_kopie(pfad, kopie)) {
                ++fehler;
                std::printf("ZUFALL-ABGELEHNT-VERAENDERT: %s im abgelehnten Ordner ist nicht mehr, wie es war\n",
                            qPrintable(pfad));
            }
        for (const auto& [pfad, kopie] : ziel_geschuetzt)
            if (!wie_die_kopie(pfad, kopie)) {
                ++fehler;
                std::printf("ZUFALL-ABGELEHNT-VERAENDERT: %s stand vor dem Umzug im neuen Datenordner und ist nicht mehr, "
                            "wie es war\n",
                            qPrintable(pfad));
            }
        // The working year's file in its own form: as many standing orders as the year holds and
        // its settings record, also in every write the end signal's road made of it.
        if (const KAVELO_daten* jahr = Felder_dim::haushalts_daten.empty() ? nullptr : Felder_dim::haushalts_daten.front().get();
            jahr && jahr->gueltiges_jahr == nachher.jahr && !jahr->laden_fehlgeschlagen && !jahr->datei_name.isEmpty() &&
            !jahr->speicher_flag && !jahr->dauer_speicher_flag) {
            const QString pfad = QFileInfo(jahr->datei_name + QStringLiteral(".kvd")).absoluteFilePath();
            const int auftraege = static_cast<int>(std::count_if(jahr->dauerauftraegen.begin(), jahr->dauerauftraegen.end(),
                                                                 [](const auto& d) { return d != nullptr; }));
            QList<zufall::Treiber::Form> formen = treiber.formen_nach_signal();
            zufall::Treiber::Form ende{pfad};
            for (QByteArray z : lies(pfad).split('\r')) {
                if (z.startsWith('\n')) z.remove(0, 1);
                if (z.startsWith("D\t")) ++ende.auftraege;
                if (z.startsWith("I\t")) ende.einstellungen = true;
            }
            if (QFileInfo(pfad).isFile() && treiber.selbst_geschrieben(pfad)) formen << ende;
            for (const auto& f : formen)
                if (f.pfad == pfad && (f.auftraege != auftraege || !f.einstellungen)) {
                    ++fehler;
                    QStringList falsch;
                    if (f.auftraege != auftraege)
                        falsch << QStringLiteral("mit %1 statt %2 Daueraufträgen").arg(f.auftraege).arg(auftraege);
                    if (!f.einstellungen) falsch << QStringLiteral("ohne ihren Einstellungssatz (I)");
                    std::printf("ZUFALL-JAHRESFORM: %s, die Datei des Arbeitsjahres %d, wurde%s %s geschrieben\n",
                                qPrintable(pfad), nachher.jahr,
                                &f == &formen.back() && treiber.selbst_geschrieben(pfad) ? " zuletzt" : " nach dem Signal",
                                qPrintable(falsch.join(QStringLiteral(" und "))));
                    break;
                }
        }
        // The settings' year against the working year and the questions of a road into a later
        // year: held at the year before while one of them was nobody's, else the working year once
        // a start's end without a signal saved everything.
        {
            const KAVELO_daten* jahr = Felder_dim::haushalts_daten.empty() ? nullptr : Felder_dim::haushalts_daten.front().get();
            const bool alles_gespeichert = code == 0 && jahr && !jahr->laden_fehlgeschlagen && treiber.hauptfenster_gesehen() &&
                                           treiber.gesendetes_signal() == 0 && !treiber.schreiben_gesperrt() &&
                                           ungespeichert.isEmpty();
            fehler += zufall::von_aussen::einstellungsjahr_pruefen(nachher.jahr, jahr ? jahr->gueltiges_jahr : 0, alles_gespeichert);
        }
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

QString nach_text(int n) { return QStringLiteral("%1.").arg(n); }

// The kinds of action beside the random ones, each drawn for a start by its weight.
struct Art {
    const char* name;
    int gewicht;
    const char* was;
};

std::vector<Art> arten_vorgabe() {
    return {
        {"gewoehnlich", 40,
         "nur die zufälligen Aktionen und der Weg \"Beenden\"; ein Viertel davon über einen Tageswechsel auf "
         "einen Tag mit Buchungen (gezählt als mitternacht)"},
        {"signal", 12,
         "ein Endesignal (SIGTERM, SIGHUP, SIGINT) zu einem zufälligen Zeitpunkt, auch bei offener Frage zum "
         "Beenden, manchmal ein zweites kurz danach; erwartet: gespeichert ohne Frage, Status 0 (ein "
         "Speichern, "
         "das scheitert: das Programm bleibt)"},
        {"kaputt", 12,
         "ein Start über einer beschädigten Jahresdatei (abgeschnitten, Nullbytes, Bytes geändert, Zeile "
         "halbiert, geleert, eine Zeile mit einem anderen Jahr), mit und ohne Sicherung, die Fragen zufällig "
         "beantwortet"},
        {"uhr", 12,
         "ein Start mit der Uhr Tage vor dem 1. Januar des Arbeitsjahres, an einem anderen Tag in ihm oder "
         "im "
         "nächsten Jahr (Jahreswechsel)"},
        {"ordner", 12,
         "ein Wechsel des Datenordners in den Einstellungen zu einem Ordner mit einem guten Jahr, einem "
         "abgelehnten Jahr, keinem Jahr oder ohne Schreibrecht"},
        {"mitternacht", 20,
         "das Programm läuft über Mitternacht (Jahreswechsel ohne, mit guter, beschädigter oder leerer Datei "
         "des neuen Jahres) oder über einen Tageswechsel, durch die echte Datumsprüfung und das automatische "
         "Speichern (eine Minute kurz), der Tageswechsel meist auf einen Tag mit Buchungen; geprüft: Arbeitsjahr, "
         "heutiger Tag, das Datum und die Zeilen im Hauptfenster, die "
         "Ablehnung, die Dateien; meist steht ein Fenster des Programms (manchmal mit Dialog) über den Sprung "
         "offen, danach seine Haupttat (Posten, Buchung, Kauf) im Arbeitsjahr und seiner Datei, nicht in der "
         "des alten Jahres, oder es schliesst unberührt, ohne Datei zu ändern oder Ungespeichertes zu lassen"},
        {"sperre", 8,
         "wie mitternacht, der Jahreswechsel mit vollem oder schreibgeschütztem Datenordner (jedes Schreiben "
         "scheitert vom Sprung der Uhr an einige Sekunden lang); erwartet: die Meldung des Speicherns, das "
         "Programm bleibt im alten Jahr"},
        {"abbruch", 32,
         "ein Jahreswechsel (am Start, an Mitternacht, über einer vorhandenen Datei des neuen Jahres, an "
         "Mitternacht nach einem Ordnerwechsel) oder ein Ordnerwechsel in den Einstellungen nach einer Buchung, mit "
         "SIGKILL nach einer gezogenen Dateiänderung (zwei Drittel in einem Jahreswechsel, der das neue Jahr "
         "aufbaut, nach der ersten Schreibung des alten Jahres, ein Teil davon nach einer Schreibung des alten "
         "Jahres oder der Einstellungen); der nächste Start "
         "ohne Aktionen, danach geprüft: jeder "
         "Dauerauftrag und der Einstellungssatz im Arbeitsjahr, jede Buchung von vorher in ihrem Jahr, der Start "
         "im Ordner und Jahr der Einstellungen, die es gibt, die Jahresdateien des alten Ordners ganz"},
        {"spaeter", 8,
         "eine Datei des nächsten Jahres kommt von außen in den Datenordner (ganz, leer, kürzer als eine "
         "Jahresdatei, abgeschnitten, beschädigt, oder vom Jahreswechsel eines anderen Computers über demselben "
         "alten Jahr, mit Buchungen von dort), vor oder nach einer Buchung ins alte Jahr oder an Mitternacht; "
         "der nächste Start ohne Aktionen, geprüft: sein Jahr und seine Meldung, kein Aussperren, die "
         "Anfangsbestände gegen die Endbestände des alten Jahres oder jedes abweichende Konto mit Betrag genannt "
         "und die Antwort befolgt, ebenso die Daueraufträge, die Buchungen des anderen Computers im Arbeitsjahr; "
         "beim anderen Computer: auf jeder Seite ein neuer Dauerauftrag, dort einer geändert und einer gelöscht, "
         "hier einer vor dem Jahresende fällig, den dort der Jahreswechsel schon buchte, sein Tag manchmal nach "
         "der Uhr des Starts danach, die Fragen auch für niemanden (Endesignal) und der nächste Start danach"},
        {"erststart", 6,
         "ein erster Start ohne Einstellungsdatei: in den Einstellungen der Datenordner des Haushalts über "
         "seinen Knopf, \"Ja\" zu den gefundenen gültigen Daten, dann das Hauptfenster unberührt über "
         "Mitternacht (Jahreswechsel); geprüft wie in mitternacht: das Datum im Hauptfenster folgt, die "
         "fälligen Daueraufträge gebucht; die Hälfte in einen leeren Ordner durch die Einrichtung, über ein "
         "Monatsende, dann eine Buchung im Hauptfenster mit dem Tag \"1\": am Ersten des neuen Monats"},
        {"sperrevoll", 16,
         "ein Start über der Sperre eines abgestürzten Programms in einem vollen Datenordner (ein eigener "
         "kleiner Datenträger dieses Starts); erwartet: nicht \"läuft bereits\", der Start geht nicht ohne "
         "seine Sperre weiter"},
        {"ende", 12,
         "das Programmende (Strg+Q, Schliessfeld, Signal) mit offenem Rechner, Währungsrechner, "
         "Aktienfenster "
         "oder einem Formular mit getippter Eingabe"},
    };
}

void schwerpunkte_ausgeben();

void hilfe_ausgeben(const std::vector<Art>& arten) {
    std::printf("Aufruf: kavelo_zufall [Optionen]\n"
                "Treibt das echte Programm zufällig unter einem Fenstermanager "
                "(tests/support/mit_fenstermanager.sh).\n\n"
                "Optionen (Vorgabe in Klammern):\n"
                "  --saat N          Saat der Zufallszahlen (52; oder KAVELO_SAAT)\n"
                "  --aktionen N      Aktionen des Laufs (300; oder KAVELO_AKTIONEN)\n"
                "  --je-start N      Aktionen je Programmstart (150; oder KAVELO_JE_START)\n"
                "  --takt MS         Pause zwischen zwei Aktionen in ms (5; oder KAVELO_TAKT)\n"
                "  --ohne ART[,ART]  schaltet Arten ab (mehrfach möglich)\n"
                "  --gewicht ART=N   setzt das Gewicht einer Art (mehrfach möglich)\n"
                "  --schaden NAME=N  Gewicht eines Schadens der Art kaputt (die anderen dann 1; mehrfach möglich):\n"
                "                    abgeschnitten, nullbytes, bytes, halbiert, geleert, jahr, zeile, weiterlaufend\n"
                "  --kaputt-signal P P %% der beschädigten Starts mit Endesignal (50)\n"
                "  --ohne-sicherung P P %% der beschädigten Starts ohne Sicherungskopie (33)\n"
                "  --voller-vermerk P P %% der Starts mit Endesignal bei vollem Einstellungsordner (50)\n"
                "  --ordner-abgelehnt jeder Ordnerwechsel zu einem Jahr, hinter dem Kopf abgeschnitten\n"
                "  --signal-aussen   jedes Endesignal der Art signal bei der Frage über die von außen\n"
                "                    geschriebene Jahresdatei\n"
                "  --schnitt-spaet   jede Zeile, die in die nächste läuft, erst hinter den letzten Feldern ihres Satzes\n"
                "                    abgeschnitten\n"
                "  --einfuegen-ohne-text jedes Einfügen öfter in einen Textbereich, aus einer Zwischenablage ohne\n"
                "                    Text (leer, nichts, ein Bild, ihr Besitzer beendet)\n"
                "  --schnitt-ende    jede Zeile, die in die nächste läuft, ist die vorletzte Buchungszeile, und das\n"
                "                    Dateiende schneidet die letzte hinter ihrem Datum ab\n"
                "  --mitten-beenden  öfter ein Text, den ein Raster oder Formular ablehnt, mitten in der Eingabe,\n"
                "                    und das Fenster gleich beendet (Endeknopf, Strg+W, Schliessfeld, Strg+Q)\n"
                "  --speichern-nach-ende die meisten Enden mit Ungespeichertem über einem anderen Fenster als dem\n"
                "                    Hauptfenster (Buchungsformular, Rechner): Strg+Q dort, \"Programmende\", gleich\n"
                "                    danach Strg+S im noch offenen Fenster, manchmal mit scheiterndem Schreiben und\n"
                "                    einem Signal, während seine Meldung steht\n"
                "  --abbruch-altes-jahr die meisten Abbrüche der Art abbruch gleich nach der ersten Schreibung des\n"
                "                    alten Jahres in einem Jahreswechsel, der das neue Jahr aufbaut\n"
                "  --abbruch-ordnerwechsel die meisten Abbrüche der Art abbruch an einem Ordnerwechsel in den\n"
                "                    Einstellungen oder an Mitternacht nach einem\n"
                "  --erststart-einrichtung jeder erste Start der Art erststart in einen leeren Ordner, durch die\n"
                "                    Einrichtung, dann über ein Monatsende und eine Buchung mit dem Tag \"1\"\n"
                "  --ordner-mitnahme jeder Ordnerwechsel der Art ordner in einen leeren Ordner, mit einer Kopie\n"
                "                    .beim-ende-gespeichert neben dem Jahr, die der Umzug mitnimmt\n"
                "  --ordner-teilweise jeder Ordnerwechsel der Art ordner in einen leeren Ordner über einem nur teilweise\n"
                "                    gelesenen Arbeitsjahr: die Frage vor dem Speichern, \"Speichern\", \"Abbrechen\" oder ein\n"
                "                    Endesignal, während sie steht; geprüft: die Dateien in beiden Ordnern\n"
                "  --spaeter-umzug   jeder Ordnerwechsel der Art ordner über einem späteren Jahr: dessen ganze Datei\n"
                "                    vor dem Start neben dem Jahr der Einstellungen, der Start nimmt es, und gleich\n"
                "                    danach der Umzug in einen leeren Ordner; geprüft: die Einstellungen nach ihm\n"
                "                    nennen das Arbeitsjahr\n"
                "  --spaeter-ganz    die meisten Dateien der Art spaeter ganz, während das Programm läuft\n"
                "  --spaeter-ohne-jahr die meisten Dateien der Art spaeter leer oder zu kurz, während das\n"
                "                    Programm läuft\n"
                "  --spaeter-fremd   die meisten Dateien der Art spaeter vom Jahreswechsel eines anderen Computers\n"
                "                    über demselben alten Jahr, mit einer Buchung von dort auch ins alte Jahr\n"
                "  --spaeter-mitternacht die meisten Dateien der Art spaeter kommen an Mitternacht (der Jahreswechsel\n"
                "                    lädt sie)\n"
                "  --zwei-niemand    die meisten Fragen über das Jahr eines anderen Computers (fehlende Daueraufträge,\n"
                "                    abweichende Anfangsbestände) mit einem Endesignal, während sie stehen; der nächste\n"
                "                    Start wird danach geprüft\n"
                "  --zwei-uhr-zurueck die meisten Starts, die das Jahr eines anderen Computers antreffen, mit der Uhr vor\n"
                "                    dessen eigenem Tag\n"
                "  --tag-mit-buchung die meisten Sprünge der Uhr der Art mitternacht auf einen Tag des Jahres mit\n"
                "                    Buchungen\n"
                "  --verweis-zeile   die meisten Schäden der Art kaputt halbieren im Arbeitsjahr unter neuen Prüfzeilen\n"
                "                    eine Posten- oder Kontozeile, die eine Buchung oder ein Dauerauftrag nennt\n"
                "  --kaputt-frage    jeder Schaden eines Starts der Art kaputt mit Endesignal lässt das Jahr unter neuen\n"
                "                    Prüfzeilen nur teilweise lesen (eine Zeile läuft in die nächste, oder eine Posten-\n"
                "                    oder Kontozeile halbiert), und das Signal kommt, während die Frage vor dem\n"
                "                    Speichern über dem Jahr steht (vorher eine Änderung, dann Strg+S)\n"
                "  --nachtfenster NAME das Fenster, das in der Art mitternacht über den Sprung der Uhr offen steht\n"
                "                    (posten, konto, depot, buchung, aktien, plan, dauer, vorschau, steuer, import;\n"
                "                    aus: keins; sonst nach Gewicht gezogen, in 7 von 10 Starts); mit einem Namen\n"
                "                    geht jeder Jahreswechsel der Art mitternacht durch; NAME:zu schliesst es\n"
                "                    nach dem Sprung unberührt\n"
                "  --schwerpunkte P  P %% der gezogenen Starts nehmen einen Schwerpunkt (Vorgabe: 75 in einem Lauf\n"
                "                    ohne weitere Optionen als --saat, --aktionen, --je-start, --takt, sonst 0)\n"
                "  --schwerpunkt NAME nur dieser Schwerpunkt, in jedem gezogenen Start, der ihn nehmen kann (mit\n"
                "                    --schwerpunkte P: in P %% der gezogenen Starts); die übrigen nach Gewicht\n"
                "  --help            diese Hilfe\n\n"
                "Arten (je Programmstart nach Gewicht gezogen, ausser einem Start mit Schwerpunkt):\n");
    for (const Art& a : arten)
        std::printf("  %-12s %3d  %s\n", a.name, a.gewicht, a.was);
    schwerpunkte_ausgeben();
    std::printf(
        "\nUmgebung: KAVELO_ZUFALL_MITSCHREIBEN=1 gibt jede Aktion aus.\n"
        "Ende: ZUFALL-ERGEBNIS: gut (Status 0), sonst die Meldung ZUFALL-... und die letzten Aktionen.\n");
}

// The damages by name, in the order of beschaedigen()'s cases.
constexpr const char* schaden_namen[] = {"abgeschnitten", "nullbytes", "bytes", "halbiert",
                                         "geleert",       "jahr",      "zeile", "weiterlaufend"};
constexpr int schaden_arten = static_cast<int>(std::size(schaden_namen));

// What a mutant's runs steer towards (all unset: every draw as usual). The damages' weights
// (--schaden NAME=N, the others 1 each once one is given), the share of damaged starts with an
// end signal and of those without a backup in percent (--kaputt-signal, --ohne-sicherung), every
// folder change to a refused year cut behind its head (--ordner-abgelehnt), every end signal over
// the file written from outside (--signal-aussen), every line run on into the next cut behind its
// record's last fields (--schnitt-spaet), every such line the last but one, run on into the last
// one that the file's end cuts (--schnitt-ende), pastes more often into a text area from a
// clipboard without text (--einfuegen-ohne-text), edits ended in the middle (--mitten-beenden),
// most ends past "Programmende" with Ctrl+S in a window still open (--speichern-nach-ende),
// most damages an item's or account's line that bookings name, halved in the working year's file
// (--verweis-zeile), the damage of every damaged start with an end signal one that leaves the year
// read in part under new check lines, and the signal while its save's question stands (--kaputt-frage).
struct Steuerung {
    std::vector<int> schaden;
    int kaputt_signal = -1;
    int ohne_sicherung = -1;
    // (Only a focal variant's:) the damage of the kind kaputt in the working year's own file, never
    // the next year's; the later file of the kind spaeter cut or damaged behind its year, while the
    // program runs, so that the next start refuses it beside the settings' year.
    bool im_arbeitsjahr = false;
    bool spaeter_abgelehnt = false;
    bool ordner_abgelehnt = false;
    bool signal_aussen = false;
    bool schnitt_spaet = false;
    bool schnitt_ende = false;
    bool einfuegen_ohne_text = false;
    bool mitten_beenden = false;
    bool speichern_nach_ende = false;
    bool verweis_zeile = false;
    bool kaputt_frage = false;
    int voller_vermerk = -1; // the starts with an end signal under a full settings folder, in percent
    bool erststart_daten = false; // a focal variant's: its first start through "gültige Daten gefunden"
    // A focal variant's: the moves over a year read in part with an end signal at their question,
    // in percent.
    int umzug_signal = -1;
    int abbruch_altes_jahr_weg = -1; // a focal variant's: that kill at the start (0) or at midnight (1)
};
Steuerung steuerung;

// A focal variant's damage: a booking's line of the working year run on into the next, no end signal.
void weiterlaufende_zeile(Steuerung& s, int) {
    s.schaden.assign(schaden_arten, 0);
    s.schaden[schaden_arten - 1] = 1;
    s.kaputt_signal = 0;
    s.im_arbeitsjahr = true;
}

// A focal variant: a kind and the steering of its own for one start (the switches taken as
// given for it, the window over midnight, the run's steering changed), drawn in turn for a
// share of the starts of a run given no steering, so that the default mix reaches the
// situations that only a sub-variant of a kind brings.
struct Schwerpunkt {
    const char* name;
    const char* art;
    std::vector<const char*> schalter{};
    std::vector<const char*> nachtfenster{}; // one after the other, by the times drawn
    void (*steuern)(Steuerung&, int mal) = nullptr; // mal: the times drawn before
    bool mit_signal = false;                         // needs the kind signal on
    bool gewiss = false; // its steered sub-variant every time, no end signal at a question
    // The actions of its start (the run's rest at most): enough to reach its situation, which
    // the driver awaits past them (a midnight, a change of folder, a kill).
    int aktionen = 60;
    // First in each run's first turn: its situation needs the year the run's first start made
    // (the household's own texts, which a year from another computer or a new setup lacks).
    bool zuerst = false;
    const char* was = "";
};

// A focal start's share of the actions: its own count, the run's rest at most (the value
// behind "--aktionen" among the start's arguments).
void schwerpunkt_aktionen_setzen(std::vector<QByteArray>& args, const Schwerpunkt& s) {
    const auto wert = std::find(args.begin(), args.end(), QByteArrayLiteral("--aktionen"));
    if (wert == args.end() || std::next(wert) == args.end()) return;
    QByteArray& rest = *std::next(wert);
    rest = QByteArray::number(std::clamp(s.aktionen, 1, std::max(1, rest.toInt())));
}

// A focal variant sure of its kill in a change of folder (the kind abbruch): each in the change
// itself, just after its first write of the working year's file or of the settings, or at its
// end: the settings name the new folder only once the old year is in the old one, and every
// booking typed before the change is there.
bool ordnerwechsel_gewiss(const Schwerpunkt* s) {
    return s && s->gewiss && std::any_of(s->schalter.begin(), s->schalter.end(), [](const char* x) {
               return std::strcmp(x, "--abbruch-ordnerwechsel") == 0;
           });
}

// In the order of a run's first turn (the weakest reached by the usual weights first).
const std::vector<Schwerpunkt>& schwerpunkte() {
    static const std::vector<Schwerpunkt> liste = {
        {.name = "zwei-mitternacht", .art = "spaeter", .schalter = {"--spaeter-fremd", "--spaeter-mitternacht"},
         .aktionen = 100, .was = "das Jahr eines anderen Computers kommt an Mitternacht"},
        {.name = "kaputt-frage", .art = "kaputt",
         .steuern = [](Steuerung& s, int) { s.kaputt_frage = true; s.kaputt_signal = 100; }, .mit_signal = true,
         .aktionen = 80, .was = "ein nur teilweise gelesenes Jahr, geändert, Strg+S, ein Endesignal bei der Frage vor dem Speichern"},
        {.name = "nacht-plan", .art = "mitternacht", .nachtfenster = {"plan"}, .gewiss = true,
         .was = "das Planungsfenster offen über den Jahreswechsel, allein neben dem Hauptfenster geöffnet, eine "
                "getippte, nicht übernommene Summe darin bis zur Datumsprüfung (deren Frage über eine von außen "
                "geänderte Jahresdatei: \"Überschreiben\")"},
        {.name = "mitnahme", .art = "ordner", .schalter = {"--ordner-mitnahme"}, .gewiss = true,
         .was = "ein Umzug in einen leeren Ordner mit der Kopie .beim-ende-gespeichert neben dem Jahr"},
        // (Its start ends at the refusal, after a few actions.)
        {.name = "kaputt-abgelehnt", .art = "kaputt",
         .steuern =
             [](Steuerung& s, int) {
                 s.schaden.assign(schaden_arten, 0);
                 s.schaden[0] = s.schaden[1] = 1;
                 s.ohne_sicherung = 100;
                 s.kaputt_signal = 0;
                 s.im_arbeitsjahr = true;
             },
         .gewiss = true,
         .was = "das Arbeitsjahr abgeschnitten oder mit Nullbytes, ohne Sicherung: der Start lehnt es ab und endet"},
        // (The file comes before or after a booking; the next start, which refuses it, does no actions.)
        {.name = "spaeter-abgelehnt", .art = "spaeter", .steuern = [](Steuerung& s, int) { s.spaeter_abgelehnt = true; },
         .gewiss = true, .aktionen = 100,
         .was = "ein späteres Jahr abgeschnitten oder beschädigt, während das Programm läuft: der nächste Start lehnt es "
                "ab und arbeitet im Jahr der Einstellungen weiter"},
        {.name = "spaeter-umzug", .art = "ordner", .schalter = {"--spaeter-umzug"}, .gewiss = true,
         .was = "ein späteres Jahr ganz neben dem der Einstellungen, das der Start nimmt (seine Fragen beantwortet), "
                "gleich danach ein Umzug in einen leeren Ordner"},
        {.name = "umzug-teilweise", .art = "ordner", .schalter = {"--ordner-teilweise"},
         .steuern = [](Steuerung& s, int) { s.umzug_signal = 100; }, .gewiss = true,
         .was = "ein Umzug in einen leeren Ordner über einem nur teilweise gelesenen Arbeitsjahr, ein Endesignal bei "
                "seiner Frage"},
        {.name = "abbruch-altes-jahr", .art = "abbruch", .schalter = {"--abbruch-altes-jahr"},
         .steuern = [](Steuerung& s, int mal) { s.abbruch_altes_jahr_weg = mal % 2; }, .gewiss = true, .zuerst = true,
         .was = "SIGKILL gleich nach der ersten Schreibung des alten Jahres, im Jahreswechsel am Start (in jedem Lauf "
                "vorweg), dann an Mitternacht"},
        // (Its change of folder early in the start, after a booking; killed after its first write of
        // the working year's file or of the settings, or at its end.)
        {.name = "abbruch-ordner", .art = "abbruch", .schalter = {"--abbruch-ordnerwechsel"}, .gewiss = true,
         .was = "SIGKILL in einem Ordnerwechsel nach einer Buchung, gleich nach seiner ersten Schreibung des "
                "Arbeitsjahres oder der Einstellungen"},
        {.name = "tag-mit-buchung", .art = "mitternacht", .schalter = {"--tag-mit-buchung"}, .nachtfenster = {"aus"},
         .gewiss = true,
         .was = "ein Tageswechsel vom Ende eines Monats ab dem Tag, den das Jahr erreichte, in den nächsten, auf "
                "einen Tag mit Buchungen, wo ein Posten Summen des Monats hat, die kein dann fälliger Dauerauftrag "
                "bucht (sonst wartet er auf ein solches Jahr), das Hauptfenster dabei allein, ohne Endesignal; seine "
                "Zeilen gleich nach der Datumsprüfung geprüft"},
        {.name = "erststart", .art = "erststart", .steuern = [](Steuerung& s, int) { s.erststart_daten = true; },
         .gewiss = true, .was = "ein erster Start über \"gültige Daten gefunden\""},
        {.name = "erststart-einrichtung", .art = "erststart", .schalter = {"--erststart-einrichtung"}, .gewiss = true,
         .was = "ein erster Start in einen leeren Ordner durch die Einrichtung"},
        {.name = "zwei-niemand", .art = "spaeter", .schalter = {"--spaeter-fremd", "--zwei-niemand", "--spaeter-mitternacht"},
         .aktionen = 100,
         .was = "das Jahr eines anderen Computers kommt an Mitternacht (wo seine Fragen stehen, während das Programm "
                "läuft), ein Endesignal bei einer Frage"},
        {.name = "sperre", .art = "sperre", .was = "der Jahreswechsel über einem vollen oder schreibgeschützten Ordner"},
        {.name = "signal-aussen", .art = "signal",
         .steuern = [](Steuerung& s, int) { s.signal_aussen = true; }, .mit_signal = true, .gewiss = true, .aktionen = 80,
         .was = "früh im Start (nach einer Buchung, wo nichts ungespeichert ist) die Jahresdatei von außen "
                "geändert, Strg+S, ein Endesignal bei der Frage über sie"},
        // (Its file comes while the program runs, so that the next start brings the old year to its
        // end before it compares the balances: on that year's last day an order falls due that no
        // date check booked.)
        {.name = "zwei-uhr", .art = "spaeter", .schalter = {"--spaeter-fremd", "--zwei-uhr-zurueck"}, .gewiss = true,
         .aktionen = 100,
         .was = "das Jahr eines anderen Computers kommt, während das Programm läuft; ein Dauerauftrag des alten Jahres "
                "an dessen letztem Tag fällig, noch nicht gebucht; der Start danach mit der Uhr vor dem Tag des späteren Jahres"},
        {.name = "ende-einfuegen", .art = "gewoehnlich",
         .steuern = [](Steuerung& s, int) { s.speichern_nach_ende = true; s.einfuegen_ohne_text = true; },
         .gewiss = true, .aktionen = 80,
         .was = "Einfügen ohne Text; am Ende jedes Mal (nach einer Buchung im Hauptfenster, wo nichts "
                "ungespeichert ist) Strg+Q, \"Programmende\", Strg+S"},
        {.name = "kaputt-zeile", .art = "kaputt",
         .steuern = weiterlaufende_zeile,
         .gewiss = true,
         .was = "eine Zeile des Arbeitsjahres, die in die nächste läuft, ohne Endesignal"},
        {.name = "spaeter-datei", .art = "spaeter", .schalter = {"--spaeter-ganz", "--spaeter-ohne-jahr"},
         .aktionen = 100, .was = "ein späteres Jahr ganz, leer oder zu kurz, während das Programm läuft"},
        {.name = "kaputt-verweis", .art = "kaputt",
         .steuern =
             [](Steuerung& s, int) {
                 s.verweis_zeile = true;
                 s.kaputt_signal = 0;
                 s.ohne_sicherung = 100;
                 s.schaden.assign(schaden_arten, 1);
                 s.schaden[0] = s.schaden[1] = 4;
             },
         .was = "eine Posten- oder Kontozeile, die Buchungen nennen, halbiert, oder abgeschnitten, ohne Sicherung"},
        {.name = "kaputt-zeilenende", .art = "kaputt",
         .steuern =
             [](Steuerung& s, int mal) {
                 weiterlaufende_zeile(s, mal);
                 s.schnitt_spaet = s.schnitt_ende = true;
             },
         .gewiss = true,
         .was = "die vorletzte Buchungszeile des Arbeitsjahres, hinter ihren letzten Feldern abgeschnitten, läuft in die "
                "letzte, die das Dateiende abschneidet, ohne Endesignal"},
        // (The file comes before or after a booking; the next start does no actions.)
        {.name = "spaeter-ohne-jahr", .art = "spaeter", .schalter = {"--spaeter-ohne-jahr"}, .gewiss = true, .aktionen = 100,
         .was = "ein späteres Jahr leer oder zu kurz, während das Programm läuft"},
        // (As signal-aussen: early in the start, after a booking of its own that the file written
        // from outside lacks, so that the save's road shows in the year file and beside it.)
        {.name = "vermerk-aussen", .art = "signal",
         .steuern =
             [](Steuerung& s, int) {
                 s.signal_aussen = true;
                 s.voller_vermerk = 100;
             },
         .mit_signal = true, .gewiss = true, .aktionen = 80,
         .was = "früh im Start (nach einer eigenen Buchung) die Jahresdatei von außen geändert, Strg+S, ein "
                "Endesignal bei der Frage über sie, bei vollem Einstellungsordner: der Vermerk neben dem Jahr"},
        // (Its change of folder early in the start, the found data taken.)
        {.name = "ordner-abgelehnt", .art = "ordner", .steuern = [](Steuerung& s, int) { s.ordner_abgelehnt = true; },
         .gewiss = true, .was = "ein Ordnerwechsel zu einem Jahr, hinter dem Kopf abgeschnitten, ohne Sicherung"},
        {.name = "nacht-posten", .art = "mitternacht", .nachtfenster = {"posten"}, .gewiss = true,
         .was = "der Haushaltsposteneditor offen über den Jahreswechsel"},
        {.name = "nacht-posten-zu", .art = "mitternacht", .nachtfenster = {"posten:zu"}, .gewiss = true,
         .was = "der Haushaltsposteneditor offen über den Jahreswechsel, danach unberührt geschlossen"},
    };
    return liste;
}

void schwerpunkte_ausgeben() {
    std::printf("\nSchwerpunkte (in der Vorgabemischung nehmen drei von vier gezogenen Starts den, der am\n"
                "längsten wartet und den der Start nehmen kann, mit seinen Schaltern nur für diesen Start\n"
                "und mit den Aktionen, die er braucht (die Zahl vor der Art; --je-start gilt für die anderen);\n"
                "die anderen gehen nach Gewicht; die erste Runde eines Laufs beginnt je Saat um ein Viertel\n"
                "der Liste versetzt, nach denen, die das Jahr des ersten Starts brauchen; ist seine Art ab,\n"
                "ist auch der Schwerpunkt ab):\n");
    for (const Schwerpunkt& s : schwerpunkte())
        std::printf("  %-21s %3d %-11s %s\n", s.name, s.aktionen, s.art, s.was);
}

int schaden_ziehen(const std::function<qsizetype(qsizetype)>& z) {
    if (steuerung.schaden.empty()) return static_cast<int>(z(schaden_arten));
    int summe = 0;
    for (int g : steuerung.schaden)
        summe += g;
    int wurf = static_cast<int>(z(std::max(1, summe)));
    for (int i = 0; i < schaden_arten; ++i) {
        if (wurf < steuerung.schaden[static_cast<std::size_t>(i)]) return i;
        wurf -= steuerung.schaden[static_cast<std::size_t>(i)];
    }
    return 0;
}

// A share in percent: the run's own when steered, else the usual one in n.
bool anteil(const std::function<int(int)>& z, int prozent, int n) {
    return prozent >= 0 ? z(100) < prozent : z(n) == 0;
}

// After a start with the settings folder full: a copy of the run's work beside the year
// (.beim-ende-gespeichert) is the road of a save that could note nowhere what it kept, while the
// data folder, writable, had room for the note beside the year. The count of such copies.
int daneben_statt_vermerk(const QStringList& neu, const QString& daten) {
    if (!QFileInfo(daten).isWritable()) return 0;
    int fehler = 0;
    for (const QString& d : neu) {
        if (!QFileInfo(d).fileName().contains(QLatin1String(startvermerk::k_endung_dieser_lauf))) continue;
        ++fehler;
        std::printf("ZUFALL-VERMERK: %s: beim Signal bei vollem Einstellungsordner liess das Speichern die Jahresdatei "
                    "stehen und legte die Arbeit des Laufs daneben, als sei nirgends Platz für einen Vermerk, obwohl "
                    "der Datenordner %s beschreibbar war\n",
                    qPrintable(d), qPrintable(daten));
    }
    std::fflush(stdout);
    return fehler;
}

// The damages of a year file's bytes; the name of the one done.
// (teilweise: a damage that leaves the year read in part under new check lines.)
QString beschaedigen(QByteArray& bytes, int jahr, std::mt19937_64& zufall, bool teilweise = false) {
    const auto z = [&](qsizetype n) {
        return n <= 1 ? qsizetype(0) : static_cast<qsizetype>(zufall() % static_cast<std::uint64_t>(n));
    };
    const bool versiegeln = teilweise || z(2) == 0;
    int art = schaden_ziehen(z);
    if (steuerung.verweis_zeile && z(4) != 0) art = 6;
    if (teilweise) art = z(2) == 0 ? 6 : 7;
    switch (art) {
    case 7: {
        // A booking's or standing order's line cut after one of its fields and its CR, so that
        // it runs on into the next line (a sync tool, another writer's crash, an editor), the
        // check lines made anew or left out (the older form).
        QByteArrayList zeilen = jahresdatei_bytes::ohne_pruefzeilen(bytes).split('\r');
        QList<qsizetype> wahl;
        for (qsizetype i = 0; i + 1 < zeilen.size(); ++i)
            if ((zeilen[i].startsWith("B\t") || zeilen[i].startsWith("D\t")) &&
                (zeilen[i + 1].startsWith("B\t") || zeilen[i + 1].startsWith("D\t")))
                wahl << i;
        if (wahl.isEmpty()) {
            bytes.truncate(bytes.size() / 2);
            return QStringLiteral("ohne Buchungszeilen, halbiert");
        }
        // (One in four, or steered: the last two records, the file's end cutting into the last one,
        // so that neither piece of the line is whole.)
        const bool am_ende = steuerung.schnitt_ende || z(4) == 0;
        const qsizetype i = am_ende ? wahl.back() : wahl[z(wahl.size())];
        const QList<QByteArray> felder = zeilen[i].split('\t');
        // (Steered: only the record's last field or two and its end mark cut.)
        const qsizetype bis = steuerung.schnitt_spaet && felder.size() > 4 ? felder.size() - 2 - z(2)
                                                                          : 1 + z(std::max<qsizetype>(1, felder.size() - 1));
        QByteArray kopf = felder.mid(0, bis).join('\t');
        if (z(2) == 0) kopf += '\t';
        QByteArray naechste = zeilen[i + 1];
        if (am_ende) {
            // Behind its kind, date, number and their TABs (the record stays to be known), short of
            // its end mark; nothing behind it but the line end.
            const qsizetype kopf_der_naechsten = std::max<qsizetype>(11, naechste.indexOf('\t', 11) + 1);
            naechste.truncate(kopf_der_naechsten + z(std::max<qsizetype>(1, naechste.size() - kopf_der_naechsten - 1)));
            zeilen.resize(i + 2);
            zeilen.append(QByteArray());
        }
        zeilen[i] = kopf + naechste;
        zeilen.removeAt(i + 1);
        bytes = zeilen.join('\r');
        if (versiegeln) bytes = jahresdatei_bytes::versiegelt(bytes);
        return QStringLiteral("Zeile %1 nach %2 Feldern abgeschnitten, läuft in die nächste%3%4")
            .arg(i)
            .arg(bis)
            .arg(am_ende ? QStringLiteral(", die das Dateiende nach %1 Bytes abschneidet").arg(naechste.size())
                         : QString())
            .arg(versiegeln ? QStringLiteral(", neu versiegelt") : QStringLiteral(", ohne Prüfzeilen"));
    }
    case 0:
        bytes.truncate(z(bytes.size()));
        return QStringLiteral("abgeschnitten auf %1 Bytes").arg(bytes.size());
    case 1: {
        if (z(4) == 0) {
            bytes.fill('\0');
            return QStringLiteral("nur Nullbytes");
        }
        const qsizetype lang = 1 + z(64);
        const qsizetype ab = z(bytes.size());
        for (qsizetype i = ab; i < std::min(bytes.size(), ab + lang); ++i)
            bytes[i] = '\0';
        return QStringLiteral("Nullbytes ab %1").arg(ab);
    }
    case 2: {
        const int n = 1 + static_cast<int>(z(8));
        for (int i = 0; i < n && !bytes.isEmpty(); ++i) {
            const qsizetype stelle = z(bytes.size());
            bytes[stelle] = static_cast<char>(bytes[stelle] ^ static_cast<char>(1 + z(255)));
        }
        if (versiegeln) bytes = jahresdatei_bytes::versiegelt(bytes);
        return QStringLiteral("%1 Bytes geändert%2")
            .arg(n)
            .arg(versiegeln ? QStringLiteral(", neu versiegelt") : QString());
    }
    case 3: {
        QByteArrayList zeilen = bytes.split('\r');
        const qsizetype i = z(zeilen.size());
        zeilen[i].truncate(zeilen[i].size() / 2);
        bytes = zeilen.join('\r');
        if (versiegeln) bytes = jahresdatei_bytes::versiegelt(bytes);
        return QStringLiteral("Zeile %1 halbiert%2")
            .arg(i)
            .arg(versiegeln ? QStringLiteral(", neu versiegelt") : QString());
    }
    case 4:
        bytes.clear();
        return QStringLiteral("geleert");
    case 6: {
        // An item's or account's line removed, the check lines made anew: as a file whose
        // line another program left out; the bookings naming it stay.
        QByteArrayList zeilen = jahresdatei_bytes::ohne_pruefzeilen(bytes).split('\r');
        // (Steered: only lines whose item or account a booking or standing order names.)
        QSet<QByteArray> genannt;
        if (steuerung.verweis_zeile)
            for (const QByteArray& zeile : zeilen) {
                const QList<QByteArray> f = zeile.split('\t');
                if (f.size() <= buchungssatz::z_konto || (f[0] != "B" && f[0] != "D")) continue;
                const auto nummer = [&](int feld) { return QByteArray::number(std::abs(f[feld].toLongLong())); };
                genannt << "H" + nummer(buchungssatz::haushaltstyp) << "K" + nummer(buchungssatz::q_konto)
                        << "K" + nummer(buchungssatz::z_konto);
            }
        QList<qsizetype> wahl, genannte;
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const QList<QByteArray> f = zeilen[i].split('\t');
            if (f.size() > 2 && (f[0] == "H" || f[0] == "K") && f[2].toInt() > 0) {
                wahl << i;
                if (genannt.contains(f[0] + QByteArray::number(f[2].toInt()))) genannte << i;
            }
        }
        if (!genannte.isEmpty()) wahl = genannte;
        if (wahl.isEmpty()) {
            bytes.truncate(bytes.size() / 2);
            return QStringLiteral("ohne Posten und Konten, halbiert");
        }
        const qsizetype i = wahl[z(wahl.size())];
        const QList<QByteArray> f = zeilen[i].split('\t');
        // Or the line halved under new check lines: it is not read, and with it every booking
        // that names its item or account.
        const bool halbiert = steuerung.verweis_zeile || teilweise || z(2) == 0;
        if (halbiert)
            zeilen[i].truncate(zeilen[i].size() / 2);
        else
            zeilen.removeAt(i);
        bytes = jahresdatei_bytes::versiegelt(zeilen.join('\r'));
        return QStringLiteral("Zeile %1 (%2 %3) %4, neu versiegelt")
            .arg(i)
            .arg(QString::fromLatin1(f[0]), QString::fromLatin1(f[2]),
                 halbiert ? QStringLiteral("halbiert") : QStringLiteral("entfernt"));
    }
    default: {
        QByteArray ohne = jahresdatei_bytes::ohne_pruefzeilen(bytes);
        const qsizetype g = ohne.startsWith("G\t") ? 0 : ohne.indexOf("\rG\t");
        const QByteArray j = "\t" + QByteArray::number(jahr) + "\t";
        const qsizetype feld = g < 0 ? -1 : ohne.indexOf(j, g);
        if (feld < 0) {
            bytes.truncate(bytes.size() / 2);
            return QStringLiteral("ohne Jahreszeile, halbiert");
        }
        const int anderes = jahr + (z(2) == 0 ? -1 - static_cast<int>(z(3)) : 1 + static_cast<int>(z(3)));
        ohne.replace(feld, j.size(), "\t" + QByteArray::number(anderes) + "\t");
        bytes = versiegeln ? jahresdatei_bytes::versiegelt(ohne) : ohne;
        return QStringLiteral("nennt das Jahr %1%2")
            .arg(anderes)
            .arg(versiegeln ? QStringLiteral(", versiegelt") : QString());
    }
    }
}

QString datum_text(int jahr, int monat, int tag) {
    return QStringLiteral("%1%2%3")
        .arg(jahr)
        .arg(monat, 2, 10, QLatin1Char('0'))
        .arg(tag, 2, 10, QLatin1Char('0'));
}

// This side's old year (its file) as a start leaves it that typed a monthly order due on the year's
// last day (after or on the day the year reached) and ended before a date check booked it: only
// bringing the year to its end books that day. (Its text names the later year, as the other orders
// of two computers do.) What was done, for the start's line; empty where the year does not load or
// save.
QString jahresende_auftrag(const QString& pfad) {
    const int jahr = QFileInfo(pfad).completeBaseName().right(4).toInt();
    const QString text = QStringLiteral("Zufall Jahresende %1").arg(jahr + 1);
    if (!jahr_aendern(pfad, datum_text(jahr, 12, 1), [&](KAVELO_daten& j) { auftrag_anlegen(j, jahr * 10000 + 1231, 66.66, text); }))
        return QString();
    return QStringLiteral(", der Dauerauftrag \"%1\" hier am 31.12.%2 fällig, noch nicht gebucht").arg(text).arg(jahr);
}

// The day a focal change of day onto bookings starts from, so that the main window's rows wait
// for their refill: the last day of a month, from the month of the day the year file reached on
// (before December), whose month sum of an item no standing order due on the next day books.
// (A booking typed ahead is a standing order, one on the first item in the main window; the
// date check books the orders due and fills their rows itself; the month sums of the other
// items' rows move to the new month with the refill only.) Invalid where there is none.
QDate monatsende_fuer_tageswechsel(const QString& arbeitsjahr, int jahr) {
    namespace KD = Konstanten_definitionen;
    const QDate erreicht = erreichter_tag(arbeitsjahr, datum_text(jahr, 12, 1));
    if (!erreicht.isValid() || erreicht.year() != jahr || erreicht.month() == 12) return QDate();
    const auto zahl = [](const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); };
    QDate ende;
    mit_geladenem_jahr(arbeitsjahr, QString::number(zahl(erreicht)), [&](KAVELO_daten& j) {
        for (int m = erreicht.month(); m <= 11 && !ende.isValid(); ++m) {
            const QDate tag = QDate(jahr, m, 1).addMonths(1).addDays(-1);
            // (The orders the start on that day books.)
            j.dauersuch(zahl(tag));
            std::set<int> gebucht;
            for (const auto& a : j.dauerauftraegen)
                if (a && a->datum <= zahl(tag.addDays(1)) && a->haushaltstyp > 0)
                    gebucht.insert(j.nr_zu_index(KD::k_haus, a->haushaltstyp));
            for (int i = 3; i < static_cast<int>(j.haushaltn.size()) && !ende.isValid(); ++i)
                if (j.haushaltn[static_cast<std::size_t>(i)] && !gebucht.count(i) &&
                    j.monat_out_bin(KD::k_haus, i, m, QString()) != 0.0)
                    ende = tag;
        }
        return true;
    });
    return ende;
}

// Whether the focal change of day onto bookings can take its road in the working year (else it
// waits for a start in a year that allows it).
bool tageswechsel_moeglich(const Schwerpunkt& s, const QString& arbeitsjahr, int jahr) {
    return std::strcmp(s.name, "tag-mit-buchung") != 0 || monatsende_fuer_tageswechsel(arbeitsjahr, jahr).isValid();
}

void ordner_entfernen(const QString& ordner) {
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    ::chmod(QFile::encodeName(ordner).constData(), 0755);
    while (it.hasNext()) {
        const QString p = it.next();
        if (QFileInfo(p).isDir()) ::chmod(QFile::encodeName(p).constData(), 0755);
    }
    QDir(ordner).removeRecursively();
}

// The whole file of the year after jahr, made apart, laid into ordner; its bookings are expected
// in it.
void naechstes_jahr_legen(const QString& heim, const QString& ordner, int jahr, Stand& stand) {
    QTemporaryDir abseits;
    QStringList buchungen;
    naechstes_jahr_anlegen(abseits.path() + QLatin1Char('/'), jahr + 1, buchungen);
    const QString spaeter = QFileInfo(jahresdatei(ordner, jahr + 1)).absoluteFilePath();
    schreibe(spaeter, lies(jahresdatei(abseits.path() + QLatin1Char('/'), jahr + 1)));
    stand.gespeichert[spaeter] = buchungen;
    stand_schreiben(heim, stand);
}

// The kind "ordner" over a later year (--spaeter-umzug): the next year's whole file laid beside
// the settings' year jahr in daten before the start, which takes it and holds the settings at jahr
// until its questions are answered and a save ends the hold; the start's first action moves the
// data folder into the empty folder ziel. What the start is told, for its line.
QString spaeter_umzug_legen(const QString& heim, const QString& daten, int jahr, const QString& ziel, Stand& stand) {
    naechstes_jahr_legen(heim, daten, jahr, stand);
    QDir().mkpath(ziel);
    return QStringLiteral("%1 leer, gleich nach dem Start, der das spätere Jahr %2 neben dem der Einstellungen nimmt")
        .arg(ziel)
        .arg(jahr + 1);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Art> arten = arten_vorgabe();
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--ohne") == 0)
            for (const QString& name :
                 QString::fromLocal8Bit(argv[i + 1]).split(QLatin1Char(','), Qt::SkipEmptyParts))
                for (Art& a : arten)
                    if (name.trimmed() == QLatin1String(a.name)) a.gewicht = 0;
        if (std::strcmp(argv[i], "--gewicht") == 0) {
            const QStringList teile = QString::fromLocal8Bit(argv[i + 1]).split(QLatin1Char('='));
            for (Art& a : arten)
                if (teile.size() == 2 && teile[0] == QLatin1String(a.name))
                    a.gewicht = std::max(0, teile[1].toInt());
        }
    }
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--ohne") != 0 && std::strcmp(argv[i], "--gewicht") != 0) continue;
        for (const QString& teil :
             QString::fromLocal8Bit(argv[i + 1]).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString name = teil.section(QLatin1Char('='), 0, 0).trimmed();
            if (std::none_of(arten.begin(), arten.end(),
                             [&](const Art& a) { return name == QLatin1String(a.name); })) {
                std::printf("ZUFALL-FEHLER: unbekannte Art \"%s\" (--help nennt die Arten)\n",
                            qPrintable(name));
                return 2;
            }
        }
    }
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--schaden") != 0) continue;
        const QStringList teile = QString::fromLocal8Bit(argv[i + 1]).split(QLatin1Char('='));
        const auto name = std::find_if(std::begin(schaden_namen), std::end(schaden_namen),
                                       [&](const char* n) { return teile[0] == QLatin1String(n); });
        if (teile.size() != 2 || name == std::end(schaden_namen)) {
            std::printf("ZUFALL-FEHLER: unbekannter Schaden \"%s\" (--help nennt die Schäden)\n", argv[i + 1]);
            return 2;
        }
        if (steuerung.schaden.empty()) steuerung.schaden.assign(schaden_arten, 1);
        steuerung.schaden[static_cast<std::size_t>(name - std::begin(schaden_namen))] = std::max(0, teile[1].toInt());
    }
    steuerung.kaputt_signal = static_cast<int>(zahl(argc, argv, "--kaputt-signal", "", -1));
    steuerung.ohne_sicherung = static_cast<int>(zahl(argc, argv, "--ohne-sicherung", "", -1));
    steuerung.ordner_abgelehnt = schalter_da(argc, argv, "--ordner-abgelehnt");
    steuerung.signal_aussen = schalter_da(argc, argv, "--signal-aussen");
    steuerung.schnitt_spaet = schalter_da(argc, argv, "--schnitt-spaet");
    steuerung.schnitt_ende = schalter_da(argc, argv, "--schnitt-ende");
    steuerung.einfuegen_ohne_text = schalter_da(argc, argv, "--einfuegen-ohne-text");
    steuerung.mitten_beenden = schalter_da(argc, argv, "--mitten-beenden");
    steuerung.speichern_nach_ende = schalter_da(argc, argv, "--speichern-nach-ende");
    steuerung.verweis_zeile = schalter_da(argc, argv, "--verweis-zeile");
    steuerung.kaputt_frage = schalter_da(argc, argv, "--kaputt-frage");
    steuerung.voller_vermerk = static_cast<int>(zahl(argc, argv, "--voller-vermerk", "", -1));
    if (schalter_da(argc, argv, "--help") || schalter_da(argc, argv, "-h")) {
        hilfe_ausgeben(arten);
        return 0;
    }
    // Qt's X platform aborts without a screen: said in one line instead.
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        (plattform.isEmpty() || plattform.startsWith("xcb") || plattform.startsWith("wayland"))) {
        std::printf("ZUFALL-FEHLER: kein Bildschirm (DISPLAY leer); der Lauf braucht einen Fenstermanager: "
                    "tests/support/mit_fenstermanager.sh %s ...\n",
                    argv[0]);
        return 2;
    }
    zufall::Vorgaben vorgaben;
    vorgaben.saat = static_cast<std::uint64_t>(zahl(argc, argv, "--saat", "KAVELO_SAAT", 52));
    vorgaben.aktionen = static_cast<int>(zahl(argc, argv, "--aktionen", "KAVELO_AKTIONEN", 300));
    vorgaben.takt_ms = static_cast<int>(zahl(argc, argv, "--takt", "KAVELO_TAKT", vorgaben.takt_ms));
    if (schalter_da(argc, argv, "--programmlauf")) {
        vorgaben.art = text(argc, argv, "--art");
        vorgaben.ordner_ziel = text(argc, argv, "--ordner");
        vorgaben.ende_mit_signal = !schalter_da(argc, argv, "--ende-ohne-signal");
        vorgaben.uhr_danach = text(argc, argv, "--uhr-danach");
        vorgaben.mitternacht = text(argc, argv, "--mitternacht");
        vorgaben.sperre = text(argc, argv, "--sperre");
        for (const auto& [ziel, quelle] : paare(argc, argv, "--neues-jahr")) {
            vorgaben.neues_jahr_ziel = ziel;
            vorgaben.neues_jahr_quelle = quelle;
        }
        vorgaben.signal_bei_frage = static_cast<int>(zahl(argc, argv, "--signal-bei-frage", "", 0));
        vorgaben.signal_aussen = schalter_da(argc, argv, "--signal-aussen");
        vorgaben.signal_bei_uebernahme = schalter_da(argc, argv, "--signal-bei-uebernahme");
        vorgaben.signal_teilweise = schalter_da(argc, argv, "--signal-teilweise");
        vorgaben.einfuegen_ohne_text = schalter_da(argc, argv, "--einfuegen-ohne-text");
        vorgaben.mitten_beenden = schalter_da(argc, argv, "--mitten-beenden");
        vorgaben.speichern_nach_ende = schalter_da(argc, argv, "--speichern-nach-ende");
        vorgaben.gewiss = schalter_da(argc, argv, "--gewiss");
        vorgaben.nachtfenster = text(argc, argv, "--nachtfenster");
        vorgaben.fremde_tage = text(argc, argv, "--fremde-tage").split(QLatin1Char(','), Qt::SkipEmptyParts);
        vorgaben.erwartetes_jahr = static_cast<int>(zahl(argc, argv, "--erwartetes-jahr", "", 0));
        vorgaben.einstellungsjahr = static_cast<int>(zahl(argc, argv, "--einstellungsjahr", "", 0));
        vorgaben.start = static_cast<int>(zahl(argc, argv, "--start", "", 0));
        vorgaben.abbruch_ordner = static_cast<int>(zahl(argc, argv, "--abbruch-ordnerweg", "", 0));
        vorgaben.erwarteter_ordner = text(argc, argv, "--erwarteter-ordner");
        const int ergebnis = programmlauf(argc, argv, vorgaben);
        // main()'s end behind the application object.
        Programm_ende::jahre_abgeben();
        // The start's own outcome, apart from what the sanitizer's leak check at the exit adds.
        schreibe(ende_pfad(QString::fromLocal8Bit(qgetenv("HOME"))), QByteArray::number(ergebnis));
        return ergebnis;
    }
    const int je_start =
        static_cast<int>(std::max(1LL, zahl(argc, argv, "--je-start", "KAVELO_JE_START", 150)));

    std::string ohne;
    for (const Art& a : arten)
        if (a.gewicht == 0) ohne += std::string(ohne.empty() ? "" : ",") + a.name;
    std::printf("ZUFALL: Saat %llu, %d Aktionen (wiederholen: --saat %llu --aktionen %d --je-start %d%s%s)\n",
                static_cast<unsigned long long>(vorgaben.saat), vorgaben.aktionen,
                static_cast<unsigned long long>(vorgaben.saat), vorgaben.aktionen, je_start,
                ohne.empty() ? "" : " --ohne ", ohne.c_str());
    std::fflush(stdout);

    // A HOME of the run's own: settings, year files, lock and chosen files stay below it.
    QTemporaryDir heim_ordner;
    if (!heim_ordner.isValid()) return 2;
    const QString heim = heim_ordner.path();
    // KAVELO_ZUFALL_BEHALTEN=1 keeps the run's HOME for a look afterwards.
    if (qEnvironmentVariableIntValue("KAVELO_ZUFALL_BEHALTEN") != 0) {
        heim_ordner.setAutoRemove(false);
        std::printf("ZUFALL-HEIM: %s\n", qPrintable(heim));
    }
    qputenv("HOME", heim.toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    // Freed memory filled, so that a use after free shows at once.
    if (qEnvironmentVariableIsEmpty("MALLOC_PERTURB_")) qputenv("MALLOC_PERTURB_", "165");

    QCoreApplication kern(argc, argv);
    programm_namen_setzen();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Meldungen_fake meldungen;
        const QString ordner = heim + QStringLiteral("/Daten/");
        QDir().mkpath(ordner);
        Stand stand;
        QStringList buchungen;
        const QString jahresdatei = QFileInfo(jahr_anlegen(ordner, buchungen)).absoluteFilePath();
        stand.gespeichert[jahresdatei] = buchungen;
        // Its monthly order, made before the first start: followed as a typed one is.
        if (const int jahr = QFileInfo(jahresdatei).completeBaseName().right(4).toInt(); jahr > 1900)
            stand.auftraege.push_back({.text = QStringLiteral("Monatsmiete"), .tag = jahr * 10000 + 101, .cent = 64000,
                                       .intervall = 1, .waehrung = QStringLiteral("EUR"), .gutschrift = false});
        stand_schreiben(heim, stand);
    }
    const QString kopien = heim + QStringLiteral("/zufall-kopien/");
    QDir().mkpath(kopien);
    std::mt19937_64 zufall(vorgaben.saat * 7919ULL + 17ULL);
    const auto z = [&](int n) {
        return n <= 1 ? 0 : static_cast<int>(zufall() % static_cast<std::uint64_t>(n));
    };
    const int uhrjahr = QDate::currentDate().year();
    std::map<QString, int> gezaehlt;
    for (const Art& a : arten)
        gezaehlt[QString::fromLatin1(a.name)] = 0;

    // Each start a process of its own with a seed of its own, until the run's actions are done.
    int aktionen = 0;
    int starts = 0;
    int ergebnis = 0;
    Stand stand;
    const int hoechstens_starts = std::max(500, vorgaben.aktionen / 10);
    const bool signal_erlaubt = std::any_of(arten.begin(), arten.end(), [](const Art& a) {
        return std::strcmp(a.name, "signal") == 0 && a.gewicht > 0;
    });
    // The folder of a start killed in its year change: the next start is checked after it.
    QString abbruch_offen;
    // The clock of the killed start (at midnight: the new year's first day): the next start's.
    QString abbruch_uhr;
    // The new folder of a change of folder killed: kept until the next start is checked.
    QString abbruch_ziel;
    // The file changes a change of folder made to its end, as the last one not killed earlier
    // counted them (0: none seen yet).
    int ordner_aenderungen = 0;
    // The locks a killed start left: the next start takes over the one of its folder; another
    // folder's stays until a start there.
    QSet<QByteArray> tote_sperren;
    // The later year's file of the kind "spaeter" and the start after it, which is checked.
    struct Spaeter {
        zufall::von_aussen::Datei art = zufall::von_aussen::Datei::Ganz;
        QString datei;
        QString kopie;
        QString meldungen;
        // Another computer's year: the clock of the start that meets it, whether an end signal
        // comes while its question stands there, and the check after a question nobody answered.
        QString uhr{};
        bool niemand = false;
        bool nachfrage = false;
        QString hier_vorher{}; // this side's old year before the start that met it at midnight
        QString beim_wechsel{}; // and its orders as that midnight's change met them
        QString nach_wechsel{}; // and the later year's orders after that change's questions
        QString hier{};        // and before the start that met it otherwise
        // A sure focal variant's: an order of this side's old year due on its last day, typed after
        // the start that saw the file came (no date check booked it), before the start that meets it.
        bool jahresende = false;
    };
    std::optional<Spaeter> spaeter_offen;
    // The copies a signal's save kept beside under a full settings folder, and the messages of
    // the start after it, which must name them.
    struct Vermerk {
        QStringList dateien;
        QString im_start; // the messages of the signal's start
        QString danach;   // and of the next
        int aufgeschoben = 0; // starts that ended before they named the notes
        QString ordner;       // the data folder the copies lie in
    };
    // The program's notes still name a copy: the start ended before it took them (at a question
    // that comes first), or it works in another folder now; a later start there names them.
    const auto vermerk_steht = [&](const Vermerk& v) {
        const QString im_einstellungsordner = QFileInfo(einstellungsdatei()).absolutePath() + QStringLiteral("/naechster_start");
        const QString im_datenordner = QDir(v.ordner).filePath(QStringLiteral(".kavelo-naechster-start"));
        for (const QString& f : {im_einstellungsordner, im_datenordner}) {
            if (!QFileInfo(f).isFile()) continue;
            const QByteArray b = lies(f);
            for (const QString& d : v.dateien)
                if (b.contains(QFileInfo(d).fileName().toUtf8().toPercentEncoding())) return true;
        }
        return false;
    };
    std::optional<Vermerk> vermerk_offen;
    // The focal variants: in a run given no option beyond seed, actions, actions per start and
    // pause, three of every four starts drawn take the one waiting longest that the start can
    // take (--schwerpunkte P: P % of them, 0: none, in any run); the rest go by the weights.
    // Each takes only the actions its situation needs, so that a run of 2,000 actions meets
    // most variants once and still has its ordinary starts of the full share (each start costs
    // its time: more of them make the run longer).
    // A run's first turn begins at a fourth of the list per seed, so that four seeds in a row
    // share the list out.
    // --schwerpunkt NAME: that variant alone, in the share given or in every start drawn that can
    // take it (the others go by the weights).
    const QString nur_schwerpunkt = text(argc, argv, "--schwerpunkt");
    const int schwerpunkt_anteil = [&] {
        if (const QString p = text(argc, argv, "--schwerpunkte"); !p.isEmpty()) return std::clamp(p.toInt(), 0, 100);
        if (!nur_schwerpunkt.isEmpty()) return 100;
        for (int i = 1; i < argc; ++i) {
            const std::string_view a = argv[i];
            if (a == "--saat" || a == "--aktionen" || a == "--je-start" || a == "--takt")
                ++i;
            else
                return 0;
        }
        return 75;
    }();
    const int schwerpunkt_zahl = static_cast<int>(schwerpunkte().size());
    std::vector<int> schwerpunkt_zuletzt(static_cast<std::size_t>(schwerpunkt_zahl));
    std::vector<int> schwerpunkt_mal(static_cast<std::size_t>(schwerpunkt_zahl), 0);
    {
        const int versatz = static_cast<int>(vorgaben.saat % 4) * schwerpunkt_zahl / 4;
        for (int i = 0; i < schwerpunkt_zahl; ++i)
            schwerpunkt_zuletzt[static_cast<std::size_t>(i)] =
                schwerpunkte()[static_cast<std::size_t>(i)].zuerst
                    ? -2 * schwerpunkt_zahl
                    : (i - versatz + schwerpunkt_zahl) % schwerpunkt_zahl - schwerpunkt_zahl;
    }
    int gezogene_starts = 0;
    // A focal variant steers its own start only.
    const Steuerung steuerung_des_laufs = steuerung;
    while (ergebnis == 0 && starts < hoechstens_starts) {
        ++starts;
        steuerung = steuerung_des_laufs;
        const QString abbruch_pruefen = std::exchange(abbruch_offen, QString());
        std::optional<Spaeter> spaeter_pruefen = std::exchange(spaeter_offen, std::nullopt);
        const auto vermerk_pruefen = std::exchange(vermerk_offen, std::nullopt);
        // (A start after one that ended before it named the notes goes on to its main window.)
        const bool nur_starten = !abbruch_pruefen.isEmpty() || spaeter_pruefen.has_value() ||
                                 (vermerk_pruefen.has_value() && vermerk_pruefen->aufgeschoben == 0);
        const QByteArray saat = QByteArray::number(static_cast<unsigned long long>(
            vorgaben.saat * 1000003ULL + static_cast<unsigned long long>(starts)));
        // Each start ends through the user's end road after its share of the actions.
        const QByteArray rest = !nur_starten
                                    ? QByteArray::number(std::clamp(vorgaben.aktionen - aktionen, 1, je_start))
                                    : QByteArray("0");
        const QByteArray takt = QByteArray::number(vorgaben.takt_ms);
        std::vector<QByteArray> args = {argv[0], "--programmlauf", "--saat", saat, "--aktionen",
                                        rest,    "--takt",         takt};
        const auto arg = [&](const QString& a) { args.push_back(a.toLocal8Bit()); };
        // A damaged year file and its backup handed to the start with a copy of their bytes
        // ("-": no file), which they must still hold where the year was refused.
        const auto schuetzen = [&](const QString& schalter, const QString& jahr, const QString& sicherung) {
            for (const QString& pfad : {jahr, sicherung}) {
                const QString kopie =
                    QFileInfo(pfad).isFile()
                        ? kopien + QStringLiteral("%1-%2.kopie").arg(starts).arg(QFileInfo(pfad).fileName())
                        : QStringLiteral("-");
                if (kopie != QStringLiteral("-")) schreibe(kopie, lies(pfad));
                arg(schalter);
                arg(QFileInfo(pfad).absoluteFilePath());
                arg(kopie);
            }
        };

        // The bookings and standing orders a year held before its damage: each is read or named
        // as not read (vorher: the damage's bytes before).
        const auto saetze_nennen = [&](const QByteArray& heil, const QString& vorher) {
            int saetze = 0;
            for (QByteArray zeile : heil.split('\r')) {
                if (zeile.startsWith('\n')) zeile.remove(0, 1);
                if (zeile.startsWith("B\t") || zeile.startsWith("D\t")) ++saetze;
            }
            arg(QStringLiteral("--saetze"));
            arg(QString::number(saetze));
            arg(QStringLiteral("--vorher"));
            arg(vorher);
        };

        // Every damage's bytes before and after, for what it left undefined.
        int schaeden = 0;
        const auto beschaedigt = [&](const QByteArray& vorher, const QByteArray& nachher) {
            const QString name = kopien + QStringLiteral("schaden-%1-%2").arg(starts).arg(++schaeden);
            schreibe(name + QStringLiteral(".vorher"), vorher);
            schreibe(name + QStringLiteral(".nachher"), nachher);
            return name + QStringLiteral(".vorher");
        };

        // The start's kind.
        int summe = 0;
        for (const Art& a : arten)
            summe += a.gewicht;
        int wurf = z(std::max(1, summe));
        QString art = QStringLiteral("gewoehnlich");
        for (const Art& a : arten) {
            if (wurf < a.gewicht) {
                art = QString::fromLatin1(a.name);
                break;
            }
            wurf -= a.gewicht;
        }
        // After a kill the start only starts and ends.
        if (nur_starten) art = QStringLiteral("gewoehnlich");
        // A fourth of the ordinary starts stay open over a change of day onto a day with bookings
        // (the new day's balances in the main window), where the kind mitternacht is on.
        bool tag_gewoehnlich =
            art == QStringLiteral("gewoehnlich") && !nur_starten &&
            (text(argc, argv, "--nachtfenster").isEmpty() || text(argc, argv, "--nachtfenster") == QStringLiteral("aus")) &&
            std::any_of(arten.begin(), arten.end(),
                        [](const Art& a) { return a.gewicht > 0 && a.name == std::string_view("mitternacht"); }) &&
            z(4) == 0;
        if (tag_gewoehnlich) art = QStringLiteral("mitternacht");
        const Einstellungen_stand einstellungen = einstellungen_lesen();
        int w = einstellungen.jahr > 1900 ? einstellungen.jahr : uhrjahr;
        // A later year's file beside the settings' year is the one the program works in (a start
        // that took it may have ended before it wrote the settings).
        // (A later file that is no year of the household stays aside.)
        const bool ohne_jahr_daneben = spaeter_pruefen && !zufall::von_aussen::mit_jahr(spaeter_pruefen->art) &&
                                       wie_die_kopie(spaeter_pruefen->datei, spaeter_pruefen->kopie);
        if (QFileInfo(jahresdatei(einstellungen.ordner, w)).isFile() && !ohne_jahr_daneben)
            for (const QString& name : QDir(einstellungen.ordner).entryList({QStringLiteral("KAVELO????.kvd")}, QDir::Files))
                // (A file of 50 bytes or less holds no year: the program passes it over, as missing.)
                if (QFileInfo(einstellungen.ordner + name).size() > 50) w = std::max(w, name.mid(6, 4).toInt());
        const QString daten = einstellungen.ordner;
        const QString arbeitsjahr = jahresdatei(daten, w);
        // The start's focal variant, if it is one's turn: the one waiting longest that it can take.
        const Schwerpunkt* schwerpunkt = nullptr;
        if (!nur_starten && schwerpunkt_anteil > 0) {
            ++gezogene_starts;
            if ((gezogene_starts * schwerpunkt_anteil) / 100 != ((gezogene_starts - 1) * schwerpunkt_anteil) / 100) {
                int wahl = -1;
                for (int i = 0; i < schwerpunkt_zahl; ++i) {
                    const Schwerpunkt& s = schwerpunkte()[static_cast<std::size_t>(i)];
                    const bool art_an = std::any_of(arten.begin(), arten.end(), [&](const Art& a) {
                        return a.gewicht > 0 && std::strcmp(a.name, s.art) == 0;
                    });
                    const bool mit_jahr = std::strcmp(s.art, "signal") == 0 || std::strcmp(s.art, "gewoehnlich") == 0 ||
                                          QFileInfo(arbeitsjahr).isFile();
                    const bool spaeter_frei = std::strcmp(s.art, "spaeter") != 0 || !QFileInfo::exists(jahresdatei(daten, w + 1));
                    if (!art_an || !mit_jahr || !spaeter_frei || (s.mit_signal && !signal_erlaubt)) continue;
                    if (!tageswechsel_moeglich(s, arbeitsjahr, w)) continue;
                    if (!nur_schwerpunkt.isEmpty() && nur_schwerpunkt != QLatin1String(s.name)) continue;
                    if (wahl < 0 || schwerpunkt_zuletzt[static_cast<std::size_t>(i)] < schwerpunkt_zuletzt[static_cast<std::size_t>(wahl)])
                        wahl = i;
                }
                if (wahl >= 0) {
                    schwerpunkt = &schwerpunkte()[static_cast<std::size_t>(wahl)];
                    schwerpunkt_zuletzt[static_cast<std::size_t>(wahl)] = starts;
                    const int mal = schwerpunkt_mal[static_cast<std::size_t>(wahl)]++;
                    if (schwerpunkt->steuern) schwerpunkt->steuern(steuerung, mal);
                    art = QString::fromLatin1(schwerpunkt->art);
                    tag_gewoehnlich = false;
                    schwerpunkt_aktionen_setzen(args, *schwerpunkt);
                }
            }
        }
        // A switch of the run, or of the start's focal variant.
        const auto schalter_an = [&](const char* schalter) {
            return schalter_da(argc, argv, schalter) ||
                   (schwerpunkt && std::any_of(schwerpunkt->schalter.begin(), schwerpunkt->schalter.end(),
                                               [&](const char* s) { return std::strcmp(s, schalter) == 0; }));
        };
        // The window over midnight: the run's, or the focal variant's.
        const QString nachtfenster =
            schwerpunkt && !schwerpunkt->nachtfenster.empty()
                ? QString::fromLatin1(schwerpunkt->nachtfenster[static_cast<std::size_t>(schwerpunkt_mal[static_cast<std::size_t>(schwerpunkt - schwerpunkte().data())] - 1) %
                                                                 schwerpunkt->nachtfenster.size()])
                : text(argc, argv, "--nachtfenster");
        stand = stand_lesen(heim);
        QString wie;
        // What a start over a damaged year put back afterwards.
        std::vector<std::pair<QString, Datei_stand>> zurueck;
        std::map<QString, QStringList> stand_zurueck;
        // The damaged year of a folder changed to: file, damaged bytes, the year they were made of.
        struct Ziel_zurueck {
            QString pfad;
            QByteArray beschaedigt, heil;
        };
        std::optional<Ziel_zurueck> ziel_zurueck;
        QString ordner_ziel;
        QString mitnahme; // the run's work laid beside the year before a move
        bool teilweise_niemand = false; // an end signal at the first question of a move over a year read in part
        std::optional<std::pair<QString, QByteArray>> spaeter_im_ziel; // a later year in the folder moved to
        QString uhr;
        bool mit_signal = false;
        // The kind "abbruch": at the start (the clock in the next year) or at midnight (without or
        // over a file of the next year); killed after its n-th file change.
        int abbruch_weg = -1;
        QString abbruch_wie;
        QString abbruch_ordner;
        if (art == QStringLiteral("abbruch") && QFileInfo(arbeitsjahr).isFile()) {
            // Steered (--abbruch-altes-jahr): most of them (its focal variant: all) killed just after
            // the first write of the old year itself, in a change that builds the new year.
            const bool altes_jahr_gelenkt =
                schalter_an("--abbruch-altes-jahr") && (z(4) != 0 || (schwerpunkt && schwerpunkt->gewiss));
            // Unsteered, two thirds of them where a change's order matters: after the first write of
            // the old year's own file (the old year before the new one), a third of those after any
            // write of it or of the settings.
            const bool altes_jahr = altes_jahr_gelenkt || (!schalter_an("--abbruch-ordnerwechsel") &&
                                                           !schalter_an("--abbruch-altes-jahr") && z(3) != 0);
            const bool mit_einstellungen = altes_jahr && !altes_jahr_gelenkt && z(3) == 0;
            // Steered (--abbruch-ordnerwechsel): 3 of 4 at a change of folder.
            const bool ordner_gewiss = ordnerwechsel_gewiss(schwerpunkt);
            const bool ordnerwechsel = !altes_jahr && schalter_an("--abbruch-ordnerwechsel") && (z(4) != 0 || ordner_gewiss);
            // At midnight over an existing next year's file a fourth of them; a sixth at a change of
            // the data folder (3), or after one at midnight (4).
            const int altes_jahr_weg = altes_jahr_gelenkt ? steuerung.abbruch_altes_jahr_weg : -1;
            abbruch_weg = altes_jahr ? (altes_jahr_weg >= 0 ? altes_jahr_weg : z(2)) : ordner_gewiss ? 3 : ordnerwechsel ? 3 + z(2) : z(4) == 0 ? 2 : z(3) == 0 ? 3 + z(2) : z(2);
            abbruch_ordner = kopien + QStringLiteral("abbruch-%1/").arg(starts);
            // Half of them counting every file change, half only the renames onto year files; at a
            // change of folder every one of it, or its end (after its last).
            const bool nur_jahresdateien = !altes_jahr && abbruch_weg != 3 && z(2) == 0;
            const int nach = altes_jahr ? (mit_einstellungen ? 1 + z(4) : 1) : ordner_gewiss ? 1 : abbruch_weg == 3 ? 1 + z((ordner_aenderungen > 0 ? ordner_aenderungen : 5) + 1)
                             : nur_jahresdateien ? 1 + z(3) : 1 + z(8);
            arg(QStringLiteral("--abbruch"));
            arg(QString::number(nach));
            if (nur_jahresdateien) arg(QStringLiteral("--abbruch-jahresdateien"));
            if (altes_jahr || ordner_gewiss) arg(QStringLiteral("--abbruch-arbeitsjahr"));
            if (mit_einstellungen || ordner_gewiss) arg(QStringLiteral("--abbruch-einstellungen"));
            arg(QStringLiteral("--abbruch-ordner"));
            arg(abbruch_ordner);
            arg(QStringLiteral("--abbruch-jahr"));
            arg(QFileInfo(arbeitsjahr).absoluteFilePath());
            arg(QStringLiteral("--abbruch-wo"));
            arg(abbruch_weg == 0 ? QStringLiteral("start") : abbruch_weg == 3 ? QStringLiteral("ordner") : QStringLiteral("mitternacht"));
            abbruch_wie = QStringLiteral("SIGKILL nach der %1 %2 %3")
                      .arg(nach_text(nach), ordner_gewiss ? QStringLiteral("Schreibung des Arbeitsjahres oder der Einstellungen")
                                            : mit_einstellungen  ? QStringLiteral("Schreibung des alten Jahres oder der Einstellungen")
                                            : altes_jahr         ? QStringLiteral("Schreibung des alten Jahres")
                                            : nur_jahresdateien ? QStringLiteral("Jahresdatei")
                                                                : QStringLiteral("Dateiänderung"))
                      .arg(abbruch_weg == 0   ? QStringLiteral("des Jahreswechsels am Start")
                           : abbruch_weg == 3 ? QStringLiteral("des Ordnerwechsels (oder nach seinem Ende)")
                           : abbruch_weg == 4 ? QStringLiteral("des Jahreswechsels an Mitternacht nach einem Ordnerwechsel")
                                              : QStringLiteral("des Jahreswechsels an Mitternacht"));
            if (abbruch_weg == 0) uhr = datum_text(w + 1, 1, 1 + z(28));
            abbruch_uhr = abbruch_weg == 0 ? uhr : abbruch_weg == 3 ? QString() : datum_text(w + 1, 1, 1);
            if (abbruch_weg >= 3) {
                // The change of folder through the preferences, with a booking typed before it, to a
                // folder holding the household's working year (a fourth of those killed in the
                // change: and a later year, made on another computer, which the change takes).
                ordner_ziel = heim + QStringLiteral("/Ordner-%1/").arg(starts);
                QDir().mkpath(ordner_ziel);
                QFile::copy(arbeitsjahr, jahresdatei(ordner_ziel, w));
                wie = ordner_ziel + QStringLiteral(" mit dem Jahr %1").arg(w);
                if (abbruch_weg == 3 && z(4) == 0 && !ordner_gewiss) {
                    naechstes_jahr_legen(heim, ordner_ziel, w, stand);
                    wie += QStringLiteral(" und dem späteren Jahr %1").arg(w + 1);
                }
                arg(QStringLiteral("--art"));
                arg(QStringLiteral("ordner"));
                arg(QStringLiteral("--ordner"));
                arg(ordner_ziel);
                arg(QStringLiteral("--abbruch-ordnerweg"));
                arg(abbruch_weg == 3 ? QStringLiteral("1") : QStringLiteral("2"));
            }
        } else if (art == QStringLiteral("abbruch")) {
            art = QStringLiteral("gewoehnlich");
        }
        // The kind "spaeter": the next year's file made apart, then brought in during the start.
        int spaeter_wann = -1;
        if (art == QStringLiteral("spaeter") && QFileInfo(arbeitsjahr).isFile() && !QFileInfo::exists(jahresdatei(daten, w + 1))) {
            namespace VA = zufall::von_aussen;
            // Steered (--spaeter-ganz, --spaeter-ohne-jahr): 3 of 4 files of that kind, coming
            // while the program runs (the next start takes them, not a year change).
            const bool ganz = schalter_an("--spaeter-ganz"), ohne = schalter_an("--spaeter-ohne-jahr");
            // (--spaeter-fremd: 3 of 4 made by another computer, each with a booking of its own in
            // the old year, at any of the three times.)
            const bool fremd_gelenkt = schalter_an("--spaeter-fremd");
            // (A focal variant of another computer's year brings it every time, with its steering.)
            const bool zwei_sicher = schwerpunkt && std::any_of(schwerpunkt->schalter.begin(), schwerpunkt->schalter.end(),
                                                                [](const char* s) { return std::strcmp(s, "--spaeter-fremd") == 0; });
            // (A focal variant's file every time: steered by spaeter_abgelehnt, one of a year that
            // the next start refuses.)
            const bool abgelehnt = steuerung.spaeter_abgelehnt;
            const bool gelenkt = (ganz || ohne || abgelehnt) && ((schwerpunkt && schwerpunkt->gewiss) || z(4) != 0);
            // A fifth of them made by another computer's year change from the same old year.
            const bool fremd = fremd_gelenkt ? z(4) != 0 || zwei_sicher : !gelenkt && z(5) == 0;
            auto datei_art = fremd                        ? VA::Datei::Fremd
                             : !gelenkt                   ? static_cast<VA::Datei>(z(VA::k_dateiarten))
                             : abgelehnt                  ? (z(2) == 0 ? VA::Datei::Abgeschnitten : VA::Datei::Beschaedigt)
                             : ganz && (!ohne || z(2) == 0) ? VA::Datei::Ganz
                             : z(2) == 0                    ? VA::Datei::Leer
                                                            : VA::Datei::Kurz;
            // (--spaeter-mitternacht: 3 of 4 at midnight. A sure focal variant of another computer's
            // year without it: while the program runs, every time.)
            const bool zwei_gewiss = zwei_sicher && schwerpunkt->gewiss && !schalter_an("--spaeter-mitternacht");
            spaeter_wann = gelenkt || zwei_gewiss ? z(2)
                           : schalter_an("--spaeter-mitternacht") && (z(4) != 0 || zwei_sicher) ? 2
                                                                                               : z(3);
            const QString neu = QFileInfo(jahresdatei(daten, w + 1)).absoluteFilePath();
            QTemporaryDir abseits;
            QStringList buchungen;
            QByteArray bytes;
            QString was;
            QString zwei_uhr, zwei_text;
            if (datei_art == VA::Datei::Fremd) {
                // Its bookings: on its first day, now and then a second, and (steered: always) one
                // dated in the old year, which its year change carries into the opening balances.
                QStringList tage = {datum_text(w + 1, 1, 1)};
                const bool im_alten = fremd_gelenkt || z(2) == 0;
                if (im_alten) tage << datum_text(w, 12, 1 + z(28));
                if (z(2) == 0) tage << datum_text(w + 1, 1, 1);
                const QString protokoll = kopien + QStringLiteral("%1-fremd.txt").arg(starts);
                // The other computer's clock on a day of its own in January (the later year's day),
                // and the start that meets its year on an earlier one in a fourth of them (steered
                // by --zwei-uhr-zurueck: 3 of 4; its sure focal variant: every time).
                const bool uhr_zurueck = schalter_an("--zwei-uhr-zurueck") ? z(4) != 0 || zwei_gewiss : z(4) == 0;
                const int dort_tag = uhr_zurueck ? 3 + z(6) : 1 + z(2);
                zwei_uhr = datum_text(w + 1, 1, uhr_zurueck ? 1 + z(dort_tag - 1) : dort_tag + z(3));
                // The orders each side makes apart: this side's before the copy (one due before the
                // year's end after the day this side reached, where there is such a day).
                // (Their texts name the later year: each pair of years has orders of its own.)
                const auto auftragstext = [&](const QString& t) { return QStringLiteral("%1 %2").arg(t).arg(w + 1); };
                QString faellig;
                QDate hier_tag;
                const bool auftraege = jahr_aendern(arbeitsjahr, datum_text(w, 12, 1), [&](KAVELO_daten& j) {
                    // This side's clock in December from the day it reached on, the order due after it.
                    QDate erreicht = QDate::fromString(QString::number(j.letztes_datum), QStringLiteral("yyyyMMdd"));
                    if (!erreicht.isValid() || erreicht < QDate(w, 12, 1)) erreicht = QDate(w, 12, 1);
                    const QDate letzter(w, 12, 30);
                    QDate tag(w + 1, 1, 15);
                    if (erreicht < letzter.addDays(-1)) {
                        hier_tag = erreicht.addDays(z(static_cast<int>(erreicht.daysTo(letzter) - 1)));
                        tag = hier_tag.addDays(1 + z(static_cast<int>(hier_tag.daysTo(letzter))));
                    } else if (erreicht < QDate(w, 12, 31)) {
                        // (Reached on the 29th or 30th: due the day after.)
                        hier_tag = erreicht;
                        tag = erreicht.addDays(1);
                    }
                    faellig = tag.toString(QStringLiteral("dd.MM.yyyy"));
                    auftrag_anlegen(j, tag.year() * 10000 + tag.month() * 100 + tag.day(), 111.11, auftragstext(VA::k_auftrag_faellig));
                    auftrag_anlegen(j, (w + 1) * 10000 + 110, 22.22, auftragstext(VA::k_auftrag_geloescht));
                    auftrag_anlegen(j, (w + 1) * 10000 + 120, 33.33, auftragstext(VA::k_auftrag_geaendert));
                });
                if (hier_tag.isValid() && spaeter_wann < 2) uhr = datum_text(w, 12, hier_tag.day());
                // The other's: one deleted, one changed, one added.
                const auto dort = [&](const QString& ordner) {
                    if (!auftraege) return;
                    jahr_aendern(jahresdatei(ordner, w), datum_text(w, 12, 1), [&](KAVELO_daten& j) {
                        for (const auto& a : std::vector<buchungs_zeiger>(j.dauerauftraegen)) {
                            if (a && a->e_text.text() == auftragstext(VA::k_auftrag_geloescht)) j.entferne_dauerauftrag(*a);
                            if (a && a->e_text.text() == auftragstext(VA::k_auftrag_geaendert)) a->betraege[0] = 34.34;
                        }
                        auftrag_anlegen(j, (w + 1) * 10000 + 112, 44.44, auftragstext(VA::k_auftrag_dort));
                    });
                };
                const Fremdes_jahr f = fremdes_jahr_machen(argv[0], daten, w, einstellungen.jahr, tage, stand,
                                                           saat + "1", protokoll, datum_text(w + 1, 1, dort_tag), dort);
                // And this side's after it.
                if (auftraege)
                    jahr_aendern(arbeitsjahr, datum_text(w, 12, 1), [&](KAVELO_daten& j) {
                        auftrag_anlegen(j, (w + 1) * 10000 + 108, 55.55, auftragstext(VA::k_auftrag_hier));
                    });
                zwei_text = QStringLiteral(", sein Tag %1, der Start danach am %2").arg(datum_text(w + 1, 1, dort_tag), zwei_uhr);
                if (hier_tag.isValid() && spaeter_wann < 2) zwei_text += QStringLiteral(", hier die Uhr ") + uhr;
                if (auftraege) zwei_text += QStringLiteral(", Daueraufträge hier und dort, fällig hier am ") + faellig;
                if (f.status != 0) {
                    std::printf("ZUFALL-FREMD: der Start des anderen Computers (Jahreswechsel nach %d, Buchungen am %s) "
                                "endete mit %d:\n",
                                w + 1, qPrintable(tage.join(QStringLiteral(", "))), f.status);
                    std::fwrite(lies(protokoll).constData(), 1, static_cast<std::size_t>(lies(protokoll).size()), stdout);
                    ergebnis = f.status > 128 ? 3 : 1;
                    break;
                }
                if (f.bytes.isEmpty()) {
                    // No later year came of it: one made apart instead.
                    std::printf("ZUFALL-HINWEIS: der Start des anderen Computers schrieb kein Jahr %d (%s)\n", w + 1,
                                qPrintable(protokoll));
                    datei_art = VA::Datei::Ganz;
                } else {
                    bytes = f.bytes;
                    buchungen = f.buchungen;
                    was = QStringLiteral("%1 (Buchungen am %2%3)").arg(VA::name(datei_art), tage.join(QStringLiteral(", ")), zwei_text);
                }
            }
            if (bytes.isEmpty()) {
                naechstes_jahr_anlegen(abseits.path() + QLatin1Char('/'), w + 1, buchungen);
                bytes = lies(jahresdatei(abseits.path() + QLatin1Char('/'), w + 1));
                was = VA::name(datei_art);
            }
            switch (datei_art) {
            case VA::Datei::Ganz:
            case VA::Datei::Fremd:
                stand.gespeichert[neu] = buchungen;
                stand_schreiben(heim, stand);
                break;
            case VA::Datei::Leer: bytes.clear(); break;
            case VA::Datei::Kurz:
                bytes.truncate(z(51));
                was += QStringLiteral(" (%1 Bytes)").arg(bytes.size());
                break;
            case VA::Datei::Abgeschnitten:
                bytes.truncate(51 + z(static_cast<int>(bytes.size() / 2)));
                was += QStringLiteral(" auf %1 Bytes").arg(bytes.size());
                break;
            case VA::Datei::Beschaedigt: {
                const int ab = z(static_cast<int>(bytes.size()));
                for (qsizetype i = ab; i < std::min<qsizetype>(bytes.size(), ab + 1 + z(64)); ++i)
                    bytes[i] = '\0';
                was += QStringLiteral(", Nullbytes ab %1").arg(ab);
                break;
            }
            }
            const QString kopie = kopien + QStringLiteral("%1-spaeter-%2.kopie").arg(starts).arg(QFileInfo(neu).fileName());
            schreibe(kopie, bytes);
            arg(QStringLiteral("--neues-jahr"));
            arg(neu);
            arg(kopie);
            // (A file without a year the year change may write over, asked.)
            const bool ohne_jahr = datei_art == VA::Datei::Leer || datei_art == VA::Datei::Kurz;
            if (!VA::mit_jahr(datei_art)) {
                arg(ohne_jahr ? QStringLiteral("--daneben") : QStringLiteral("--unberuehrt"));
                arg(neu);
                arg(kopie);
            }
            spaeter_offen = Spaeter{.art = datei_art, .datei = neu, .kopie = kopie, .meldungen = kopien + QStringLiteral("%1-spaeter-meldungen.txt").arg(starts + 1)};
            if (datei_art == VA::Datei::Fremd) {
                spaeter_offen->uhr = zwei_uhr;
                spaeter_offen->jahresende = zwei_gewiss;
                // An end signal while the question over the two years stands in a fourth of them
                // (steered by --zwei-niemand: 3 of 4), where the questions come.
                spaeter_offen->niemand = schalter_an("--zwei-niemand") ? z(4) != 0 || zwei_sicher : z(4) == 0;
            }
            // The change at midnight takes the other computer's year: its questions are checked too.
            if (datei_art == VA::Datei::Fremd && spaeter_wann == 2) {
                arg(QStringLiteral("--meldungen-mitschreiben"));
                arg(spaeter_offen->meldungen);
                spaeter_offen->hier_vorher = kopien + QStringLiteral("%1-hier-%2.kopie").arg(starts).arg(QFileInfo(arbeitsjahr).fileName());
                schreibe(spaeter_offen->hier_vorher, lies(arbeitsjahr));
                spaeter_offen->beim_wechsel = kopien + QStringLiteral("%1-hier-auftraege-beim-wechsel.txt").arg(starts);
                arg(QStringLiteral("--auftraege-beim-wechsel"));
                arg(spaeter_offen->beim_wechsel);
                spaeter_offen->nach_wechsel = kopien + QStringLiteral("%1-auftraege-nach-wechsel.txt").arg(starts);
                arg(QStringLiteral("--auftraege-nach-wechsel"));
                arg(spaeter_offen->nach_wechsel);
                arg(QStringLiteral("--auftraege-nach-wechsel-jahr"));
                arg(QString::number(w + 1));
                if (spaeter_offen->niemand) {
                    arg(QStringLiteral("--signal-bei-uebernahme"));
                    was += QStringLiteral(", Signal bei der Frage über beide Jahre");
                }
                spaeter_offen->niemand = false;
            }
            if (spaeter_wann < 2) {
                arg(QStringLiteral("--spaeter-wann"));
                arg(spaeter_wann == 0 ? QStringLiteral("vorher") : QStringLiteral("nach"));
            }
            wie = QStringLiteral("die Datei %1 des nächsten Jahres %2 kommt %3")
                      .arg(QFileInfo(neu).fileName(), was,
                           spaeter_wann == 0   ? QStringLiteral("vor einer Buchung")
                           : spaeter_wann == 1 ? QStringLiteral("nach einer Buchung")
                                               : QStringLiteral("an Mitternacht"));
        } else if (art == QStringLiteral("spaeter")) {
            art = QStringLiteral("gewoehnlich");
        }
        // The start after it: the file stays aside where it is no year.
        // (Another computer's year: this side's old year as it stands before, its own clock, and the
        // end signal at the question; after a question nobody answered, the start that asks again.)
        if (spaeter_pruefen && spaeter_pruefen->art == zufall::von_aussen::Datei::Fremd) {
            const QString alt = jahresdatei(daten, QFileInfo(spaeter_pruefen->datei).fileName().mid(6, 4).toInt() - 1);
            const QString jahresende =
                spaeter_pruefen->jahresende && !spaeter_pruefen->nachfrage ? jahresende_auftrag(alt) : QString();
            if (!spaeter_pruefen->nachfrage && spaeter_pruefen->hier_vorher.isEmpty() && QFileInfo(alt).isFile()) {
                spaeter_pruefen->hier = kopien + QStringLiteral("%1-hier-%2.kopie").arg(starts).arg(QFileInfo(alt).fileName());
                schreibe(spaeter_pruefen->hier, lies(alt));
            }
            // A midnight whose change did not come in its start: this side's orders as that start left them.
            if (!spaeter_pruefen->beim_wechsel.isEmpty() && !QFileInfo::exists(spaeter_pruefen->beim_wechsel) && QFileInfo(alt).isFile())
                zufall::von_aussen::auftraege_festhalten(alt, spaeter_pruefen->beim_wechsel);
            if (!spaeter_pruefen->uhr.isEmpty()) uhr = spaeter_pruefen->uhr;
            if (spaeter_pruefen->niemand) arg(QStringLiteral("--signal-bei-uebernahme"));
            wie = QStringLiteral("nach der Datei des anderen Computers%1%2")
                      .arg(spaeter_pruefen->niemand ? QStringLiteral(", Signal bei der Frage über beide Jahre") : QString(),
                           spaeter_pruefen->nachfrage ? QStringLiteral(", nach einer Frage, die niemand beantwortete") : QString()) +
                  jahresende;
        }
        if (spaeter_pruefen) {
            arg(QStringLiteral("--meldungen-mitschreiben"));
            arg(spaeter_pruefen->meldungen);
            if (!zufall::von_aussen::mit_jahr(spaeter_pruefen->art) && wie_die_kopie(spaeter_pruefen->datei, spaeter_pruefen->kopie)) {
                arg(spaeter_pruefen->art == zufall::von_aussen::Datei::Leer || spaeter_pruefen->art == zufall::von_aussen::Datei::Kurz
                        ? QStringLiteral("--daneben")
                        : QStringLiteral("--unberuehrt"));
                arg(spaeter_pruefen->datei);
                arg(spaeter_pruefen->kopie);
            }
        }
        // Half of the first starts (steered: all) choose an empty folder and go through the setup,
        // the clock then over a month's end.
        const bool einrichtung = art == QStringLiteral("erststart") && ordner_ziel.isEmpty() && !steuerung.erststart_daten &&
                                 (schalter_an("--erststart-einrichtung") || z(2) == 0);
        // (Its settings as they stand before this start.)
        const QByteArray einrichtung_einstellungen = einrichtung ? lies(einstellungsdatei()) : QByteArray();
        if (art == QStringLiteral("kaputt") && QFileInfo(arbeitsjahr).isFile()) {
            // A fourth of them: a damaged file of the next year, with the clock in it.
            // (Steered by --verweis-zeile: the working year, whose file the start loads.)
            const bool naechstes = !steuerung.im_arbeitsjahr && z(4) == 0 && !steuerung.verweis_zeile;
            const int jahr = naechstes ? w + 1 : w;
            const QString ziel = jahresdatei(daten, jahr);
            const QString kvb = ziel.chopped(4) + QStringLiteral(".kvb");
            zurueck.push_back({ziel, Datei_stand::von(ziel)});
            zurueck.push_back({kvb, Datei_stand::von(kvb)});
            // The previous file that a failed backup left waiting under its second name becomes
            // the backup at the next save: the start's backup is only the one it is given.
            const QString zweit = Dienstprogramme::zweiter_name_von(kvb);
            zurueck.push_back({zweit, Datei_stand::von(zweit)});
            QFile::remove(zweit);
            const QByteArray heil = lies(QFileInfo(ziel).isFile() ? ziel : arbeitsjahr);
            QByteArray bytes = heil;
            // (Steered: the end signal drawn first, and its start's damage one that leaves a year
            // read in part.)
            std::optional<bool> signal_vorab;
            if (steuerung.kaputt_frage) signal_vorab = signal_erlaubt && anteil(z, steuerung.kaputt_signal, 2);
            const QString schaden = beschaedigen(bytes, jahr, zufall, signal_vorab.value_or(false));
            wie = QFileInfo(ziel).fileName() + QStringLiteral(" ") + schaden;
            const QString vorher = beschaedigt(heil, bytes);
            schreibe(ziel, bytes);
            const int sicherung = steuerung.ohne_sicherung >= 0 ? (z(100) < steuerung.ohne_sicherung ? 0 : 1 + z(2)) : z(3);
            if (sicherung == 0) {
                QFile::remove(kvb);
                wie += QStringLiteral(", ohne Sicherung");
            } else if (sicherung == 1 && QFileInfo(kvb).isFile()) {
                QByteArray b = lies(kvb);
                wie += QStringLiteral(", Sicherung ") + beschaedigen(b, jahr, zufall);
                beschaedigt(lies(kvb), b);
                schreibe(kvb, b);
            } else {
                wie += QFileInfo(kvb).isFile() ? QStringLiteral(", mit Sicherung")
                                               : QStringLiteral(", ohne Sicherung");
            }
            schuetzen(QStringLiteral("--geschuetzt"), ziel, kvb);
            saetze_nennen(heil, vorher);
            // A line removed from a file whose check lines hold: the load is whole.
            if (schaden.endsWith(QStringLiteral("entfernt, neu versiegelt"))) {
                arg(QStringLiteral("--ganz"));
                arg(QFileInfo(ziel).absoluteFilePath());
                arg(QStringLiteral("-"));
            }
            // What the year held before is expected again once it is back.
            const QString voll = QFileInfo(ziel).absoluteFilePath();
            if (auto it = stand.gespeichert.find(voll); it != stand.gespeichert.end()) {
                stand_zurueck[voll] = it->second;
                stand.gespeichert.erase(it);
                stand_schreiben(heim, stand);
            }
            if (naechstes) {
                uhr = datum_text(jahr, 1, 1 + z(28));
                ++gezaehlt[QStringLiteral("uhr")];
            }
            // Half of them with an end signal at a random action: a partly read year saved with
            // nobody to ask keeps its file beside it.
            if (signal_vorab ? *signal_vorab : signal_erlaubt && anteil(z, steuerung.kaputt_signal, 2)) {
                mit_signal = true;
                wie += QStringLiteral(", mit Signal");
            }
        } else if (art == QStringLiteral("uhr")) {
            const int wahl = z(3);
            uhr = wahl == 0   ? datum_text(w - 1, 12, 31 - z(20))
                  : wahl == 1 ? datum_text(w, 1 + z(12), 1 + z(28))
                              : datum_text(w + 1, 1 + z(2), 1 + z(28));
            wie = wahl == 0   ? QStringLiteral("vor dem Jahr")
                  : wahl == 1 ? QStringLiteral("im Jahr")
                              : QStringLiteral("im nächsten Jahr");
        } else if (art == QStringLiteral("ordner") && schalter_an("--spaeter-umzug") && QFileInfo(arbeitsjahr).isFile() &&
                   !QFileInfo::exists(jahresdatei(daten, w + 1))) {
            // Steered (--spaeter-umzug): every move over a later year the start takes; that year
            // is the one it works in.
            ordner_ziel = heim + QStringLiteral("/Ordner-%1/").arg(starts);
            wie = spaeter_umzug_legen(heim, daten, w, ordner_ziel, stand);
            ++w;
            arg(QStringLiteral("--ordner"));
            arg(ordner_ziel);
            arg(QStringLiteral("--spaeter-umzug"));
        } else if (art == QStringLiteral("ordner") && QFileInfo(arbeitsjahr).isFile()) {
            // The working year damaged as the kind kaputt does it, so that it is read in part; its
            // file and backup back after the start.
            const auto teilweise_legen = [&] {
                const QString kvb = arbeitsjahr.chopped(4) + QStringLiteral(".kvb");
                zurueck.push_back({arbeitsjahr, Datei_stand::von(arbeitsjahr)});
                zurueck.push_back({kvb, Datei_stand::von(kvb)});
                const QByteArray heil = lies(arbeitsjahr);
                QByteArray bytes = heil;
                // (A line that runs into the next: an item's or account's line halved leaves the
                // sums unlike the bookings after the save over it, a fault of its own.)
                QString schaden = beschaedigen(bytes, w, zufall, true);
                for (int i = 0; i < 8 && schaden.contains(QRegularExpression(QStringLiteral("\\([HK] "))); ++i) {
                    bytes = heil;
                    schaden = beschaedigen(bytes, w, zufall, true);
                }
                const QString vorher = beschaedigt(heil, bytes);
                schreibe(arbeitsjahr, bytes);
                schuetzen(QStringLiteral("--geschuetzt"), arbeitsjahr, kvb);
                saetze_nennen(heil, vorher);
                const QString voll = QFileInfo(arbeitsjahr).absoluteFilePath();
                if (auto it = stand.gespeichert.find(voll); it != stand.gespeichert.end()) {
                    stand_zurueck[voll] = it->second;
                    stand.gespeichert.erase(it);
                    stand_schreiben(heim, stand);
                }
                arg(QStringLiteral("--ordner-teilweise"));
                arg(voll);
                arg(kopien + QStringLiteral("%1-meldungen-umzug.txt").arg(starts));
                return schaden;
            };
            ordner_ziel = heim + QStringLiteral("/Ordner-%1/").arg(starts);
            QDir().mkpath(ordner_ziel);
            // A refused year in half of them: the refusal is what a folder change must keep.
            const bool mitnahme_gelenkt = schalter_an("--ordner-mitnahme");
            const bool teilweise_gelenkt = schalter_an("--ordner-teilweise");
            const int wahl = steuerung.ordner_abgelehnt                 ? 1
                             : mitnahme_gelenkt || teilweise_gelenkt ? 2
                             : z(3) == 0                              ? 1
                             : z(3) == 0                              ? 4
                                                                      : z(4);
            if (wahl == 0 || wahl == 4) {
                // A good year (taken, or else kept as it is), or only a backup of the household
                // (the move refuses a folder that holds one): the file stays as it was.
                const QString ziel =
                    wahl == 0 ? jahresdatei(ordner_ziel, w) : jahresdatei(ordner_ziel, w).chopped(4) + QStringLiteral(".kvb");
                wie = wahl == 0 ? QStringLiteral("mit gutem Jahr") : QStringLiteral("mit einer Sicherungskopie");
                QFile::copy(arbeitsjahr, ziel);
                const QString kopie = kopien + QStringLiteral("%1-ziel-%2.kopie").arg(starts).arg(QFileInfo(ziel).fileName());
                schreibe(kopie, lies(ziel));
                arg(QStringLiteral("--ziel-geschuetzt"));
                arg(QFileInfo(ziel).absoluteFilePath());
                arg(kopie);
            } else if (wahl == 1) {
                QByteArray bytes = lies(arbeitsjahr);
                // Half of them cut behind the head, whose year record the folder change's question
                // reads: the question comes, and the load must refuse the year.
                if (steuerung.ordner_abgelehnt || z(2) == 0) {
                    bytes.truncate(bytes.size() / 2 + z(static_cast<int>(bytes.size() / 3)));
                    wie = QStringLiteral("mit abgelehntem Jahr: hinter dem Kopf abgeschnitten auf %1 Bytes")
                              .arg(bytes.size());
                } else {
                    wie = QStringLiteral("mit abgelehntem Jahr: ") + beschaedigen(bytes, w, zufall);
                }
                beschaedigt(lies(arbeitsjahr), bytes);
                const QString ziel = jahresdatei(ordner_ziel, w);
                schreibe(ziel, bytes);
                ziel_zurueck = Ziel_zurueck{QFileInfo(ziel).absoluteFilePath(), bytes, lies(arbeitsjahr)};
                const QString kvb = ziel.chopped(4) + QStringLiteral(".kvb");
                // (Not in a focal variant: a backup the load offers, and takes, is no refused year.)
                if (z(2) == 0 && !(schwerpunkt && schwerpunkt->gewiss)) {
                    QByteArray b = lies(arbeitsjahr);
                    wie += QStringLiteral(", Sicherung ") + beschaedigen(b, w, zufall);
                    beschaedigt(lies(arbeitsjahr), b);
                    schreibe(kvb, b);
                }
                schuetzen(QStringLiteral("--ordner-geschuetzt"), ziel, kvb);
            } else if (wahl == 2) {
                wie = QStringLiteral("leer");
                // Half of them with a run's work kept beside the year, which the move takes along;
                // a sixth with a later year of the household there that does not load, about which
                // the move asks (refused, or made beside it).
                if (teilweise_gelenkt || (!mitnahme_gelenkt && z(4) == 0)) {
                    wie += QStringLiteral(", über dem nur teilweise gelesenen Arbeitsjahr: ") + teilweise_legen();
                    // A third of them with an end signal while the question before the save stands.
                    teilweise_niemand = signal_erlaubt && anteil(z, steuerung.umzug_signal, 3);
                } else if (mitnahme_gelenkt || z(2) == 0) {
                    mitnahme = zufall::mitnahme::legen(arbeitsjahr);
                    wie += QStringLiteral(", daneben ") + mitnahme;
                } else if (z(3) == 0) {
                    QByteArray bytes = lies(arbeitsjahr);
                    bytes.truncate(bytes.size() / 2);
                    spaeter_im_ziel = {jahresdatei(ordner_ziel, w + 1), bytes};
                    schreibe(spaeter_im_ziel->first, bytes);
                    QFile::remove(zufall::daneben_weiter_pfad(heim));
                    // (Not loaded, it stays as it was.)
                    const QString kopie =
                        kopien + QStringLiteral("%1-ziel-%2.kopie").arg(starts).arg(QFileInfo(spaeter_im_ziel->first).fileName());
                    schreibe(kopie, bytes);
                    arg(QStringLiteral("--ziel-geschuetzt"));
                    arg(QFileInfo(spaeter_im_ziel->first).absoluteFilePath());
                    arg(kopie);
                    wie = QStringLiteral("nur mit dem späteren Jahr %1, abgeschnitten").arg(w + 1);
                }
            } else {
                wie = QStringLiteral("ohne Schreibrecht");
                // Root writes everywhere: a folder in the year file's place keeps the year out.
                if (::geteuid() == 0) QDir().mkpath(jahresdatei(ordner_ziel, w));
                ::chmod(QFile::encodeName(ordner_ziel).constData(), 0555);
            }
            arg(QStringLiteral("--ordner"));
            arg(ordner_ziel);
            wie = ordner_ziel + QStringLiteral(" ") + wie;
        } else if ((art == QStringLiteral("mitternacht") || art == QStringLiteral("sperre") || art == QStringLiteral("erststart") || abbruch_weg == 1 ||
                    abbruch_weg == 2 || abbruch_weg == 4 || spaeter_wann == 2) &&
                   QFileInfo(arbeitsjahr).isFile()) {
            // (Half of them a change of day.)
            static constexpr int ohne_sperre[] = {0, 1, 2, 3, 6, 6, 6, 6};
            // A window asked for by name over midnight: a change of year that goes through.
            const QString& fenster = nachtfenster;
            const bool wechsel = !fenster.isEmpty() && fenster != QStringLiteral("aus");
            // Steered (--tag-mit-buchung): 3 of 4 a change of day onto a day with bookings.
            const bool tag_mit_buchung = art == QStringLiteral("mitternacht") && !wechsel &&
                                         schalter_an("--tag-mit-buchung") && (z(4) != 0 || (schwerpunkt && schwerpunkt->gewiss));
            // Unsteered too, 3 of 4 changes of day onto a day with bookings.
            const bool tag_gezogen = art == QStringLiteral("mitternacht") && !wechsel && (tag_gewoehnlich || z(4) != 0);
            const int wahl = spaeter_wann == 2                 ? 7
                             : einrichtung                      ? 6
                             : abbruch_weg == 4 || art == QStringLiteral("erststart") ? 0
                             : abbruch_weg > 0                  ? abbruch_weg - 1
                             : art == QStringLiteral("sperre") ? 4 + z(2)
                             : tag_mit_buchung || tag_gewoehnlich ? 6
                             : wechsel                          ? z(2)
                                                                : ohne_sperre[z(8)];
            const QString neu = jahresdatei(daten, w + 1);
            const QString neu_kvb = neu.chopped(4) + QStringLiteral(".kvb");
            uhr = datum_text(w, 12, 31);
            QString danach = datum_text(w + 1, 1, 1);
            QString erwartung = QStringLiteral("wechsel");
            if (wahl == 7) {
                // The kind "spaeter" at midnight: its file comes at the clock's jump.
                erwartung = QStringLiteral("offen");
            } else if (wahl == 0) {
                wie += (wie.isEmpty() ? QString() : QStringLiteral(", ")) +
                       (QFileInfo(neu).isFile() ? QStringLiteral("mit der Datei des neuen Jahres")
                                                : QStringLiteral("ohne Datei des neuen Jahres"));
            } else if (wahl == 1) {
                wie = QStringLiteral("mit guter Datei des neuen Jahres");
                if (!QFileInfo(neu).isFile()) {
                    // Made apart; it comes into the folder at the clock's jump.
                    QTemporaryDir abseits;
                    QStringList buchungen;
                    naechstes_jahr_anlegen(abseits.path() + QLatin1Char('/'), w + 1, buchungen);
                    if (!abbruch_ordner.isEmpty()) zufall::abbruch::neues_jahr_von_aussen(abbruch_ordner);
                    const QString kopie = kopien + QStringLiteral("%1-neu-%2.kopie").arg(starts).arg(QFileInfo(neu).fileName());
                    schreibe(kopie, lies(jahresdatei(abseits.path() + QLatin1Char('/'), w + 1)));
                    stand.gespeichert[QFileInfo(neu).absoluteFilePath()] = buchungen;
                    stand_schreiben(heim, stand);
                    arg(QStringLiteral("--neues-jahr"));
                    arg(QFileInfo(neu).absoluteFilePath());
                    arg(kopie);
                }
            } else if (wahl == 2 || wahl == 3) {
                // A file the program must refuse: cut before its check lines, bytes overwritten
                // without a new seal, or empty.
                zurueck.push_back({neu, Datei_stand::von(neu)});
                zurueck.push_back({neu_kvb, Datei_stand::von(neu_kvb)});
                QByteArray bytes = lies(QFileInfo(neu).isFile() ? neu : arbeitsjahr);
                if (wahl == 3) {
                    bytes.clear();
                    wie = QStringLiteral("mit leerer Datei des neuen Jahres");
                } else if (z(2) == 0) {
                    bytes.truncate(z(bytes.size() / 2));
                    wie = QStringLiteral("mit Datei des neuen Jahres, abgeschnitten auf %1 Bytes").arg(bytes.size());
                } else {
                    const int ab = z(static_cast<int>(bytes.size()));
                    for (qsizetype i = ab; i < std::min<qsizetype>(bytes.size(), ab + 1 + z(64)); ++i)
                        bytes[i] = '\0';
                    wie = QStringLiteral("mit Datei des neuen Jahres, Nullbytes ab %1").arg(ab);
                }
                const QString voll = QFileInfo(neu).absoluteFilePath();
                // Into the folder at the clock's jump when it is not there yet.
                if (QFileInfo(neu).isFile()) {
                    schreibe(neu, bytes);
                } else {
                    const QString abseits = kopien + QStringLiteral("%1-neu-%2.kopie").arg(starts).arg(QFileInfo(neu).fileName());
                    schreibe(abseits, bytes);
                    arg(QStringLiteral("--neues-jahr"));
                    arg(voll);
                    arg(abseits);
                }
                if (auto it = stand.gespeichert.find(voll); it != stand.gespeichert.end()) {
                    stand_zurueck[voll] = it->second;
                    stand.gespeichert.erase(it);
                    stand_schreiben(heim, stand);
                }
                const QString kopie = kopien + QStringLiteral("%1-%2.kopie").arg(starts).arg(QFileInfo(neu).fileName());
                schreibe(kopie, bytes);
                // A file of 50 bytes or less holds no year, unless a backup beside it does: the
                // change is the clock's, which asks before it writes over the file.
                const bool ohne_jahr = bytes.size() <= 50 && QFileInfo(neu_kvb).size() <= 50;
                arg(ohne_jahr ? QStringLiteral("--daneben") : QStringLiteral("--unberuehrt"));
                arg(voll);
                arg(kopie);
                erwartung = ohne_jahr ? QStringLiteral("offen") : QStringLiteral("abgelehnt");
            } else if (wahl == 4 || wahl == 5) {
                // Every write fails from the clock's jump on: the change is refused, said, and the
                // program stays on the old year; the new year's file stays as it was (or absent).
                wie = wahl == 4 ? QStringLiteral("voller Ordner") : QStringLiteral("schreibgeschützter Ordner");
                arg(QStringLiteral("--sperre"));
                arg(wahl == 4 ? QStringLiteral("voll") : QStringLiteral("lesen"));
                erwartung = QStringLiteral("abgelehnt");
                const QString kopie = QFileInfo(neu).isFile()
                                          ? kopien + QStringLiteral("%1-%2.kopie").arg(starts).arg(QFileInfo(neu).fileName())
                                          : QStringLiteral("-");
                if (kopie != QStringLiteral("-")) schreibe(kopie, lies(neu));
                arg(QStringLiteral("--unberuehrt"));
                arg(QFileInfo(neu).absoluteFilePath());
                arg(kopie);
            } else {
                // Another day of the year; the 30/360 calendar counts the 31st as the 30th.
                QDate tag = QDate(w, 1, 1).addDays(z(364));
                QString erreicht_text;
                if (tag_mit_buchung || tag_gezogen) {
                    // The day before one with a booking in the year's file, as last saved.
                    QList<QDate> tage;
                    const auto gespeichert = stand.gespeichert.find(QFileInfo(arbeitsjahr).absoluteFilePath());
                    for (const QString& b : gespeichert == stand.gespeichert.end() ? QStringList() : gespeichert->second) {
                        const QDate d = QDate::fromString(b.section(QLatin1Char(' '), 0, 0), QStringLiteral("yyyyMMdd"));
                        if (d.isValid() && d.year() == w && d > QDate(w, 1, 1) && d.day() != 31) tage << d.addDays(-1);
                    }
                    if (!tage.isEmpty()) tag = tage[z(static_cast<int>(tage.size()))];
                    // (A focal start: from the day the year reached on, before which a change of the
                    // clock's day moves nothing; a day with a saved booking after it where there is one.)
                    const QDate erreicht = tag_mit_buchung && schwerpunkt && schwerpunkt->gewiss
                                               ? erreichter_tag(arbeitsjahr, datum_text(w, 12, 1))
                                               : QDate();
                    if (erreicht.isValid())
                        erreicht_text = QStringLiteral(" (das Jahr erreichte den %1)").arg(erreicht.toString(QStringLiteral("dd.MM.")));
                    // (A focal start: from a month's end into the next month.)
                    const QDate monatsende =
                        erreicht.isValid() ? monatsende_fuer_tageswechsel(arbeitsjahr, w) : QDate();
                    if (erreicht.isValid() && erreicht.year() == w && tag < erreicht && erreicht < QDate(w, 12, 30)) {
                        QList<QDate> danach_tage;
                        for (const QDate& t : tage)
                            if (t >= erreicht) danach_tage << t;
                        tag = danach_tage.isEmpty() ? erreicht : danach_tage[z(static_cast<int>(danach_tage.size()))];
                    }
                    if (monatsende.isValid()) {
                        tag = monatsende;
                        erreicht_text += QStringLiteral(", in den nächsten Monat");
                    }
                }
                // (The setup road: the last day of a month before December.)
                if (einrichtung) tag = QDate(w, 1 + z(11), 1).addMonths(1).addDays(-1);
                if (tag.addDays(1).day() == 31) tag = tag.addDays(1);
                uhr = datum_text(w, tag.month(), tag.day());
                const QDate morgen = tag.addDays(1);
                danach = datum_text(morgen.year(), morgen.month(), morgen.day());
                wie = QStringLiteral("Tageswechsel") + erreicht_text;
                erwartung = QStringLiteral("tag");
            }
            // The automatic saving every minute from this start on.
            QString einstellungen_text = QString::fromUtf8(lies(einstellungsdatei()));
            einstellungen_text.replace(QRegularExpression(QStringLiteral("AUTOSPEICHERN:\\d*")),
                                       QStringLiteral("AUTOSPEICHERN:1"));
            schreibe(einstellungsdatei(), einstellungen_text.toUtf8());
            wie += QStringLiteral(", Uhr danach ") + danach;
            arg(QStringLiteral("--uhr-danach"));
            arg(danach);
            arg(QStringLiteral("--mitternacht"));
            arg(erwartung);
        } else if (art != QStringLiteral("signal") && art != QStringLiteral("ende") && art != QStringLiteral("sperrevoll") &&
                   abbruch_weg < 0 && spaeter_wann < 0) {
            art = QStringLiteral("gewoehnlich");
        }
        if (!abbruch_wie.isEmpty()) wie = abbruch_wie + (wie.isEmpty() ? QString() : QStringLiteral(", ") + wie);
        // A tenth of the other starts with a folder where the working year's backup goes: every
        // save writes the year but not its backup, and says so.
        if (zurueck.empty() && ordner_ziel.isEmpty() && QFileInfo(arbeitsjahr).isFile() && !nur_starten && spaeter_wann < 0 &&
            z(10) == 0) {
            const QString kvb = arbeitsjahr.chopped(4) + QStringLiteral(".kvb");
            zurueck.push_back({kvb, Datei_stand::von(kvb)});
            QFile::remove(kvb);
            QDir().mkpath(kvb);
            wie += (wie.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("ein Ordner statt der Sicherungskopie");
        }
        // After a kill the clock goes on from where it stood.
        if (!abbruch_pruefen.isEmpty()) uhr = abbruch_uhr;
        // A working year other than the clock's is worked in on a day of its own.
        if (uhr.isEmpty() && w != uhrjahr) {
            const QDate heute = QDate::currentDate();
            uhr = datum_text(w, heute.month(), std::min(heute.day(), 28));
        }
        if (art == QStringLiteral("sperrevoll")) {
            arg(QStringLiteral("--sperre-voll"));
            wie = QStringLiteral("voller Datenordner mit verlassener Sperre");
        }
        // A first start: no settings file; the preferences are given the data folder.
        QString einrichtung_ordner;
        if (art == QStringLiteral("erststart")) {
            if (ordner_ziel.isEmpty() && uhr.startsWith(QString::number(w))) {
                // The setup road: an empty folder of its own, the settings back after the start.
                if (einrichtung) {
                    einrichtung_ordner = heim + QStringLiteral("/Einrichtung-%1/").arg(starts);
                    QDir().mkpath(einrichtung_ordner);
                }
                QFile::remove(einstellungsdatei());
                arg(QStringLiteral("--ordner"));
                arg(einrichtung ? einrichtung_ordner : daten);
                // The main window untouched over midnight: no other window stands there.
                if (nachtfenster.isEmpty()) {
                    arg(QStringLiteral("--nachtfenster"));
                    arg(QStringLiteral("aus"));
                }
                wie = QStringLiteral("ohne Einstellungsdatei, Ordner ") +
                      (einrichtung ? einrichtung_ordner + QStringLiteral(" leer, Einrichtung") : daten) + QStringLiteral(", ") + wie;
            } else {
                art = QStringLiteral("mitternacht");
            }
        }
        // The kinds done inside the program are counted there.
        if (art == QStringLiteral("kaputt") || art == QStringLiteral("uhr") ||
            art == QStringLiteral("gewoehnlich") || art == QStringLiteral("mitternacht") ||
            art == QStringLiteral("sperre") || art == QStringLiteral("abbruch") || art == QStringLiteral("spaeter") ||
            art == QStringLiteral("erststart") || art == QStringLiteral("sperrevoll"))
            ++gezaehlt[art];
        if (art == QStringLiteral("signal") || art == QStringLiteral("ende") ||
            art == QStringLiteral("ordner") || art == QStringLiteral("erststart") || mit_signal) {
            arg(QStringLiteral("--art"));
            arg(mit_signal ? QStringLiteral("signal") : art);
            if (art == QStringLiteral("signal") && steuerung.signal_aussen) arg(QStringLiteral("--signal-aussen"));
            if (mit_signal && steuerung.kaputt_frage) arg(QStringLiteral("--signal-teilweise"));
        }
        // Half of the starts with an end signal with the settings folder full where the start note
        // goes (a folder on its name, which holds as root too): the note goes beside the year.
        QString voller_vermerk;
        QStringList behalten_vorher;
        if ((art == QStringLiteral("signal") || mit_signal) &&
            z(100) < (steuerung.voller_vermerk >= 0 ? steuerung.voller_vermerk : 50)) {
            voller_vermerk = QFileInfo(einstellungsdatei()).absolutePath() + QStringLiteral("/naechster_start");
            QDir().mkpath(voller_vermerk + QStringLiteral("/voll"));
            behalten_vorher = zufall::von_aussen::behaltene(daten);
            wie += (wie.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("Einstellungsordner voll");
            arg(QStringLiteral("--meldungen-mitschreiben"));
            arg(kopien + QStringLiteral("%1-meldungen.txt").arg(starts));
        }
        if (vermerk_pruefen) {
            arg(QStringLiteral("--meldungen-mitschreiben"));
            arg(vermerk_pruefen->danach);
        }
        if (steuerung.einfuegen_ohne_text) arg(QStringLiteral("--einfuegen-ohne-text"));
        if (steuerung.mitten_beenden) arg(QStringLiteral("--mitten-beenden"));
        if (steuerung.speichern_nach_ende) arg(QStringLiteral("--speichern-nach-ende"));
        if (schwerpunkt && schwerpunkt->gewiss) arg(QStringLiteral("--gewiss"));
        if (const QString& f = nachtfenster; !f.isEmpty()) {
            arg(QStringLiteral("--nachtfenster"));
            arg(f);
        }
        arg(QStringLiteral("--erwartetes-jahr"));
        arg(QString::number(w));
        // After a kill: the folder the settings name.
        if (!abbruch_pruefen.isEmpty()) {
            arg(QStringLiteral("--erwarteter-ordner"));
            arg(einstellungen.ordner);
        }
        arg(QStringLiteral("--einstellungsjahr"));
        // (A first start has no settings, nor their year.)
        arg(QString::number(QFileInfo::exists(einstellungsdatei()) ? einstellungen.jahr : 0));
        arg(QStringLiteral("--start"));
        arg(QString::number(starts));
        if (art == QStringLiteral("ende") && std::any_of(arten.begin(), arten.end(), [](const Art& a) {
                return std::strcmp(a.name, "signal") == 0 && a.gewicht == 0;
            }))
            arg(QStringLiteral("--ende-ohne-signal"));
        if (!uhr.isEmpty()) {
            arg(QStringLiteral("--uhr"));
            arg(uhr);
        }
        // A fourth of the starts of every kind but the end's: an end signal while the first,
        // second or third question or notice of the start stands.
        if (teilweise_niemand) {
            arg(QStringLiteral("--signal-bei-frage"));
            arg(QStringLiteral("-1"));
            wie += QStringLiteral(", Signal bei der ersten Frage");
        } else if (art != QStringLiteral("ende") && signal_erlaubt && !nur_starten && abbruch_weg < 0 && spaeter_wann < 0 &&
            !(steuerung.signal_aussen && art == QStringLiteral("signal")) && !(steuerung.kaputt_frage && mit_signal) &&
            z(4) == 0 && !(schwerpunkt && schwerpunkt->gewiss)) {
            // Or the first question with a cancel button after the start ("Trotzdem speichern?",
            // the file changed from outside, the quit question, ...).
            const int n = z(2) == 0 ? -1 : 1 + z(3);
            arg(QStringLiteral("--signal-bei-frage"));
            arg(QString::number(n));
            wie += (wie.isEmpty() ? QString() : QStringLiteral(", ")) +
                   (n < 0 ? QStringLiteral("Signal bei der ersten Frage") : QStringLiteral("Signal bei der %1. Meldung").arg(n));
        }
        const QString art_text =
            schwerpunkt ? art + QStringLiteral(" (Schwerpunkt %1)").arg(QLatin1String(schwerpunkt->name)) : art;
        std::printf("ZUFALL-START %d: %s%s%s%s\n", starts, qPrintable(art_text), wie.isEmpty() ? "" : ", ",
                    qPrintable(wie), uhr.isEmpty() ? "" : qPrintable(QStringLiteral(", Uhr ") + uhr));
        std::fflush(stdout);
        // The start's error output goes through a file, so that it can be read; then here.
        const QString fehlerausgabe = kopien + QStringLiteral("start-%1.fehler").arg(starts);
        const QByteArray fehlerausgabe_pfad = QFile::encodeName(fehlerausgabe);
        QFile::remove(ende_pfad(heim));
        int status = prozess_laufen(argv[0], args, fehlerausgabe_pfad, false, QByteArray());
        if (status < 0) return 2;
        const QByteArray fehlertext = lies(fehlerausgabe);
        std::fwrite(fehlertext.constData(), 1, static_cast<std::size_t>(fehlertext.size()), stderr);
        std::fflush(stderr);
        QFile::remove(fehlerausgabe);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 1 && nur_leckpruefung_gescheitert(fehlertext, lies(ende_pfad(heim)))) {
            std::printf("ZUFALL-HINWEIS: am Ende des Programmstarts %d scheiterte die Leckprüfung des Sanitizers selbst "
                        "(kein Befund über das Programm, dessen Start gut endete)\n",
                        starts);
            status = 0;
        }
        stand = stand_lesen(heim);
        aktionen += stand.aktionen;
        for (const auto& [name, anzahl] : stand.arten)
            gezaehlt[name] += anzahl;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && abbruch_weg >= 0 &&
            zufall::abbruch::getoetet(abbruch_ordner)) {
            abbruch_offen = abbruch_ordner;
            if (abbruch_weg >= 3) abbruch_ziel = ordner_ziel;
            ordner_aenderungen = std::max(ordner_aenderungen, zufall::abbruch::gelernte_aenderungen(abbruch_ordner));
            const Einstellungen_stand e = einstellungen_lesen();
            if (zufall::abbruch::nach_dem_kill(abbruch_ordner, e.ordner, e.jahr) != 0) ergebnis = 1;
            QDirIterator it(heim, {QStringLiteral("kavelo.lock")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                tote_sperren << lies(it.next());
        } else if (WIFSIGNALED(status)) {
            std::printf("ZUFALL-ABSTURZ: der Programmstart %d endete mit dem Signal %d (nach %d Aktionen)\n",
                        starts, WTERMSIG(status), aktionen);
            ergebnis = 3;
        } else if (WEXITSTATUS(status) != 0) {
            std::printf("ZUFALL-FEHLER: der Programmstart %d endete mit %d\n", starts, WEXITSTATUS(status));
            ergebnis = WEXITSTATUS(status) == 1 ? 1 : 2;
        }
        // No lock is left behind by a program that ended (a killed one leaves its own).
        if (ergebnis == 0 && abbruch_offen.isEmpty()) {
            QDirIterator it(heim, {QStringLiteral("kavelo.lock")}, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString sperre = it.next();
                if (tote_sperren.contains(lies(sperre))) continue;
                std::printf("ZUFALL-SPERRE: nach dem Programmende liegt noch %s\n", qPrintable(sperre));
                ergebnis = 1;
            }
        }
        // After the setup road the run goes on with its own settings and folder.
        if (!einrichtung_ordner.isEmpty()) {
            schreibe(einstellungsdatei(), einrichtung_einstellungen);
            ordner_entfernen(einrichtung_ordner);
            stand = stand_lesen(heim);
            for (auto it = stand.gespeichert.begin(); it != stand.gespeichert.end();)
                it = it->first.startsWith(QFileInfo(einrichtung_ordner).absoluteFilePath()) ? stand.gespeichert.erase(it)
                                                                                             : std::next(it);
            stand_schreiben(heim, stand);
        }
        // The damaged year back as it was before, with what it held then expected again; so too
        // the copy a folder change made of it in the folder the settings now name.
        {
            const QString ordner_nachher = einstellungen_lesen().ordner;
            const auto anzahl = zurueck.size();
            for (std::size_t i = 0; i < anzahl; ++i) {
                const QString kopie = QDir(ordner_nachher).filePath(QFileInfo(zurueck[i].first).fileName());
                if (QFileInfo(QFileInfo(zurueck[i].first).path()) != QFileInfo(ordner_nachher) &&
                    QFileInfo(kopie).isFile() && QFileInfo(zurueck[i].first).isFile() &&
                    lies(kopie) == lies(zurueck[i].first))
                    zurueck.push_back({kopie, zurueck[i].second});
            }
        }
        for (const auto& [pfad, datei] : zurueck)
            datei.zurueck(pfad);
        if (!zurueck.empty()) {
            stand = stand_lesen(heim);
            for (const auto& [pfad, datei] : zurueck) {
                const QString voll = QFileInfo(pfad).absoluteFilePath();
                if (const auto it = stand_zurueck.find(voll); it != stand_zurueck.end())
                    stand.gespeichert[voll] = it->second;
                else
                    stand.gespeichert.erase(voll);
            }
            stand_schreiben(heim, stand);
        }
        // A folder changed to whose year the program read only in part and left as the damage
        // made it: the year as it was before the damage, as a user who mended the file has it.
        if (ziel_zurueck && QFileInfo(einstellungen_lesen().ordner) == QFileInfo(ordner_ziel) &&
            QFileInfo(ziel_zurueck->pfad).isFile() && lies(ziel_zurueck->pfad) == ziel_zurueck->beschaedigt) {
            schreibe(ziel_zurueck->pfad, ziel_zurueck->heil);
            stand = stand_lesen(heim);
            stand.gespeichert.erase(ziel_zurueck->pfad);
            stand_schreiben(heim, stand);
        }
        if (spaeter_im_ziel) {
            // The user went on beside the refused later year: the years move there, beside it.
            const bool weiter = QString::fromUtf8(lies(zufall::daneben_weiter_pfad(heim)))
                                    .split(QLatin1Char('\n'))
                                    .contains(QFileInfo(spaeter_im_ziel->first).absoluteFilePath());
            if (zufall::mitnahme::spaeter_pruefen(spaeter_im_ziel->first, spaeter_im_ziel->second, ordner_ziel,
                                                  einstellungen_lesen().ordner, weiter) != 0)
                ergebnis = 1;
        }
        if (!mitnahme.isEmpty())
            if (zufall::mitnahme::pruefen(std::exchange(mitnahme, QString()), daten, ordner_ziel, einstellungen_lesen().ordner) != 0)
                ergebnis = 1;
        // A folder changed to is kept; one not taken goes (after a kill, once the next start is checked).
        const QString zu_pruefen = abbruch_ziel.isEmpty() && abbruch_offen.isEmpty() ? ordner_ziel
                                   : abbruch_offen.isEmpty()                         ? std::exchange(abbruch_ziel, QString())
                                                                                     : QString();
        if (!zu_pruefen.isEmpty() && QFileInfo(einstellungen_lesen().ordner) != QFileInfo(zu_pruefen)) {
            ordner_entfernen(zu_pruefen);
            stand = stand_lesen(heim);
            for (auto it = stand.gespeichert.begin(); it != stand.gespeichert.end();)
                it = it->first.startsWith(QFileInfo(zu_pruefen).absoluteFilePath())
                         ? stand.gespeichert.erase(it)
                         : std::next(it);
            stand_schreiben(heim, stand);
        }
        // The room back; the copies kept beside in this start are named by the next.
        if (!voller_vermerk.isEmpty()) {
            QDir(voller_vermerk).removeRecursively();
            QStringList neu;
            for (const QString& d : zufall::von_aussen::behaltene(daten))
                if (!behalten_vorher.contains(d)) neu << d;
            if (ergebnis == 0 && daneben_statt_vermerk(neu, daten) != 0) ergebnis = 1;
            if (!neu.isEmpty())
                vermerk_offen = Vermerk{neu, kopien + QStringLiteral("%1-meldungen.txt").arg(starts),
                                        kopien + QStringLiteral("%1-meldungen.txt").arg(starts + 1), 0, daten};
        }
        const bool anderer_ordner = vermerk_pruefen && QFileInfo(einstellungen_lesen().ordner) != QFileInfo(vermerk_pruefen->ordner);
        if (ergebnis == 0 && vermerk_pruefen && anderer_ordner && vermerk_steht(*vermerk_pruefen)) {
            std::printf("ZUFALL-HINWEIS: die Vermerke bleiben bei ihrem Ordner %s; der Start arbeitet in einem anderen\n",
                        qPrintable(vermerk_pruefen->ordner));
        } else if (ergebnis == 0 && vermerk_pruefen && !vermerk_offen && vermerk_pruefen->aufgeschoben < 3 &&
                   vermerk_steht(*vermerk_pruefen)) {
            std::printf("ZUFALL-HINWEIS: der Start endete, bevor er die Vermerke nannte; der nächste nennt sie\n");
            vermerk_offen = Vermerk{vermerk_pruefen->dateien, vermerk_pruefen->im_start,
                                    kopien + QStringLiteral("%1-meldungen.txt").arg(starts + 1), vermerk_pruefen->aufgeschoben + 1,
                                    vermerk_pruefen->ordner};
        } else if (ergebnis == 0 && vermerk_pruefen &&
                   zufall::von_aussen::behaltene_pruefen(vermerk_pruefen->im_start, vermerk_pruefen->danach,
                                                         vermerk_pruefen->dateien) != 0) {
            ergebnis = 1;
        }
        // After the start that followed a kill: what the household held is in its working year.
        if (ergebnis == 0 && !abbruch_pruefen.isEmpty()) {
            const Einstellungen_stand nach = einstellungen_lesen();
            if (zufall::abbruch::pruefen(abbruch_pruefen, nach.ordner, nach.jahr, stand_lesen(heim).hauptfenster) != 0) ergebnis = 1;
        }
        // Another computer's year met at midnight: what this start's saves left of it where an end
        // signal closed the question over its opening balances, before the next start asks again.
        if (ergebnis == 0 && spaeter_offen && spaeter_offen->art == zufall::von_aussen::Datei::Fremd &&
            !spaeter_offen->hier_vorher.isEmpty() &&
            zufall::von_aussen::niemand_bestand_pruefen(spaeter_offen->meldungen, spaeter_offen->datei, spaeter_offen->kopie) != 0)
            ergebnis = 1;
        if (ergebnis == 0 && spaeter_pruefen) {
            const Einstellungen_stand nach = einstellungen_lesen();
            // This side's old year brought to its end apart, as its year change would.
            QString hier_ende;
            if (!spaeter_pruefen->hier.isEmpty()) {
                QTemporaryDir abseits;
                const int altes = QFileInfo(spaeter_pruefen->datei).fileName().mid(6, 4).toInt() - 1;
                const QString pfad = jahresdatei(abseits.path() + QLatin1Char('/'), altes);
                int gebucht = 0;
                if (schreibe(pfad, lies(spaeter_pruefen->hier)) &&
                    jahr_aendern(pfad, datum_text(altes, 12, 31), [&](KAVELO_daten& j) {
                        const auto vorher = std::count(j.index_feld.begin(), j.index_feld.end(), nullptr);
                        const auto alle = j.index_feld.size();
                        j.dauersuch(altes * 10000 + 1231);
                        gebucht = static_cast<int>((j.index_feld.size() - std::count(j.index_feld.begin(), j.index_feld.end(), nullptr)) -
                                                   (alle - vorher));
                    })) {
                    hier_ende = spaeter_pruefen->hier + QStringLiteral(".zum-ende");
                    schreibe(hier_ende, lies(pfad));
                }
                std::printf("ZUFALL-HINWEIS: das Jahr %d dieses Computers zu seinem Ende gebracht: %d Buchungen von Daueraufträgen\n",
                            altes, gebucht);
            }
            const zufall::von_aussen::Zwei zwei{
                .hier = spaeter_pruefen->hier,
                .hier_ende = hier_ende,
                .auftraege = spaeter_pruefen->hier_vorher.isEmpty() ? spaeter_pruefen->hier : spaeter_pruefen->hier_vorher,
                .beim_wechsel = spaeter_pruefen->beim_wechsel,
                .nach_wechsel = spaeter_pruefen->nach_wechsel,
                .nachfrage = spaeter_pruefen->nachfrage};
            bool niemand = false;
            if (zufall::von_aussen::pruefen(spaeter_pruefen->meldungen, spaeter_pruefen->art, spaeter_pruefen->datei,
                                            spaeter_pruefen->kopie, nach.ordner, nach.jahr, stand_lesen(heim).hauptfenster,
                                            !wie_die_kopie(spaeter_pruefen->datei, spaeter_pruefen->kopie),
                                            spaeter_pruefen->art == zufall::von_aussen::Datei::Fremd ? &zwei : nullptr,
                                            &niemand) != 0)
                ergebnis = 1;
            // A question nobody answered: the next start is checked after it, its messages added.
            if (ergebnis == 0 && niemand && !spaeter_pruefen->nachfrage) {
                spaeter_offen = *spaeter_pruefen;
                spaeter_offen->uhr.clear();
                spaeter_offen->niemand = false;
                spaeter_offen->nachfrage = true;
            }
            // A file that is no year goes again.
            if (!zufall::von_aussen::mit_jahr(spaeter_pruefen->art) && wie_die_kopie(spaeter_pruefen->datei, spaeter_pruefen->kopie)) {
                QFile::remove(spaeter_pruefen->datei);
                stand = stand_lesen(heim);
                stand.gespeichert.erase(spaeter_pruefen->datei);
                stand_schreiben(heim, stand);
            }
        }
        if (ergebnis == 0 && aktionen >= vorgaben.aktionen && abbruch_offen.isEmpty() && !spaeter_offen && !vermerk_offen) break;
    }
    QString zaehlung;
    for (const Art& a : arten)
        if (std::strcmp(a.name, "gewoehnlich") != 0)
            zaehlung += QStringLiteral("%1%2 %3")
                            .arg(zaehlung.isEmpty() ? QString() : QStringLiteral(", "), QLatin1String(a.name))
                            .arg(gezaehlt[QLatin1String(a.name)]);
    zaehlung += QStringLiteral(", gewoehnlich %1").arg(gezaehlt[QStringLiteral("gewoehnlich")]);
    // What the starts did beside their kinds (the date checks after the clock's jump, the passwords typed).
    for (const auto& [name, anzahl] : gezaehlt)
        if (std::none_of(arten.begin(), arten.end(), [&](const Art& a) { return name == QLatin1String(a.name); }))
            zaehlung += QStringLiteral(", %1 %2").arg(name).arg(anzahl);
    std::printf("ZUFALL-AKTIONEN: %d in %d Programmstarts, Speicherungen gesehen: %d\n", aktionen, starts,
                stand.speicherungen);
    std::printf("ZUFALL-ARTEN: %s\n", qPrintable(zaehlung));
    std::printf("ZUFALL-ERGEBNIS: %s\n", ergebnis != 0 ? "FEHLER" : "gut");
    std::fflush(stdout);
    return ergebnis;
}
