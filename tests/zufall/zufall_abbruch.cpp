#include "zufall/zufall_abbruch.h"

#include "core/base/dateizugriff.h"
#include "core/model/kavelo_daten.h"
#include "support/meldungen_fake.h"
#include "zufall/zufalls_treiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <csignal>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace zufall::abbruch {
namespace {

int nach_ = 0;
bool nur_jahresdateien_ = false; // only the renames onto year files counted
bool nur_arbeitsjahr_ = false;    // only the renames onto the working year's own file
int gezaehlt_ = 0;
bool zaehlen_ = false;
QString ordner_;
QString arbeitsjahr_;
std::function<void()> vorher_;

constexpr const char* k_getoetet = "getoetet";
constexpr const char* k_im_speicher = "im-speicher.txt";

void nach_der_aenderung(const char* ziel, bool umbenannt) {
    if (!zaehlen_) return;
    if (nur_jahresdateien_ && !(umbenannt && QFile::decodeName(ziel).endsWith(QLatin1String(".kvd")))) return;
    if (nur_arbeitsjahr_ && !(umbenannt && QFileInfo(QFile::decodeName(ziel)).fileName() == QFileInfo(arbeitsjahr_).fileName()))
        return;
    if (++gezaehlt_ != nach_) return;
    const QString zeile = QStringLiteral("ZUFALL-ABBRUCH: SIGKILL nach der Dateiänderung %1 (%2)")
                              .arg(gezaehlt_)
                              .arg(QFile::decodeName(ziel));
    protokoll(zeile);
    QFile notiz(ordner_ + QLatin1String(k_getoetet));
    if (notiz.open(QIODevice::WriteOnly)) notiz.write(zeile.toUtf8());
    notiz.close();
    if (vorher_) vorher_();
    std::printf("%s\n", qPrintable(zeile));
    std::fflush(stdout);
    ::kill(::getpid(), SIGKILL);
}

QByteArrayList saetze(const QString& pfad) {
    QFile f(pfad);
    QByteArrayList liste;
    if (!f.open(QIODevice::ReadOnly)) return liste;
    for (QByteArray z : f.readAll().split('\r')) {
        if (z.startsWith('\n')) z.remove(0, 1);
        liste << z;
    }
    return liste;
}

// A year file as the program loads it, its messages caught.
struct Jahr {
    bool geladen = false;
    QStringList buchungen;
    QStringList auftraege; // repeated standing orders, without their next date
    bool einstellungen = false;
};

Jahr laden(const QString& pfad) {
    Jahr j;
    if (!QFileInfo(pfad).isFile()) return j;
    for (const QByteArray& z : saetze(pfad))
        if (z.startsWith("I\t")) j.einstellungen = true;
    meldungen::Dienst& programm_dienst = meldungen::dienst();
    {
        KAVELO_daten jahr;
        jahr.datei_name = pfad.chopped(4);
        {
            Meldungen_fake meldungen;
            j.geladen = jahr.laden() && !jahr.laden_fehlgeschlagen;
        }
        j.buchungen = buchungs_schluessel(jahr);
        for (const auto& d : jahr.dauerauftraegen)
            if (d && d->dauerauftrags_wiederholung != 0)
                j.auftraege << buchungs_schluessel_von(*d).section(QLatin1Char(' '), 1);
    }
    meldungen::installieren(&programm_dienst);
    return j;
}

} // namespace

void einrichten(int nach, bool nur_jahresdateien, bool nur_arbeitsjahr, const QString& ordner,
                const QString& arbeitsjahr, std::function<void()> vorher) {
    nach_ = nach;
    nur_jahresdateien_ = nur_jahresdateien;
    nur_arbeitsjahr_ = nur_arbeitsjahr;
    ordner_ = ordner;
    arbeitsjahr_ = arbeitsjahr;
    vorher_ = std::move(vorher);
    QDir().mkpath(ordner_);
    auto& e = dateizugriff::eingriffe();
    e.umbenennen = [umbenennen = e.umbenennen](const char* von, const char* nach) {
        const int r = umbenennen(von, nach);
        if (r == 0) nach_der_aenderung(nach, true);
        return r;
    };
    e.verknuepfen = [verknuepfen = e.verknuepfen](const char* von, const char* nach) {
        const int r = verknuepfen(von, nach);
        if (r == 0) nach_der_aenderung(nach, false);
        return r;
    };
}

bool eingerichtet() { return nach_ > 0; }

void scharf(const QString& wo, const KAVELO_daten* im_speicher) {
    if (nach_ <= 0 || zaehlen_) return;
    // What the working year holds in memory: a booking or order in its file and here too must stay.
    if (im_speicher) {
        QFile f(ordner_ + QLatin1String(k_im_speicher));
        if (f.open(QIODevice::WriteOnly)) {
            for (const QString& b : buchungs_schluessel(*im_speicher))
                f.write(("B\t" + b + QLatin1Char('\n')).toUtf8());
            for (const auto& d : im_speicher->dauerauftraegen)
                if (d && d->dauerauftrags_wiederholung != 0)
                    f.write(("D\t" + buchungs_schluessel_von(*d).section(QLatin1Char(' '), 1) + QLatin1Char('\n')).toUtf8());
        }
    }
    // The working year's file and the next year's, where one stands.
    const QFileInfo alt(arbeitsjahr_);
    const int jahr = alt.fileName().mid(6, 4).toInt();
    for (const QString& name : {alt.fileName(), QStringLiteral("KAVELO%1.kvd").arg(jahr + 1)}) {
        QFile::remove(ordner_ + name);
        if (QFileInfo(alt.dir().filePath(name)).isFile()) QFile::copy(alt.dir().filePath(name), ordner_ + name);
    }
    zaehlen_ = true;
    protokoll(QStringLiteral("-- Abbruch %1 nach der Dateiänderung %2 scharf").arg(wo).arg(nach_));
}

bool getoetet(const QString& ordner) { return QFileInfo(ordner + QLatin1String(k_getoetet)).isFile(); }

int pruefen(const QString& ordner, const QString& datenordner, int arbeitsjahr) {
    const QStringList vorher_dateien = QDir(ordner).entryList({QStringLiteral("KAVELO????.kvd")}, QDir::Files);
    if (!getoetet(ordner) || vorher_dateien.isEmpty()) return 0;
    Jahr vorher = laden(ordner + vorher_dateien.front());
    // Only what the file held and memory too (a change not saved may go, a booking deleted and not
    // saved may come back).
    if (QFile f(ordner + QLatin1String(k_im_speicher)); f.open(QIODevice::ReadOnly)) {
        QStringList b, d;
        for (const QByteArray& z : f.readAll().split('\n')) {
            const QString s = QString::fromUtf8(z);
            if (s.startsWith(QLatin1String("B\t"))) b << s.mid(2);
            if (s.startsWith(QLatin1String("D\t"))) d << s.mid(2);
        }
        const auto schnitt = [](const QStringList& a, QStringList rest) {
            QStringList beide;
            for (const QString& x : a)
                if (rest.removeOne(x)) beide << x;
            return beide;
        };
        vorher.buchungen = schnitt(vorher.buchungen, b);
        vorher.auftraege = schnitt(vorher.auftraege, d);
    }
    const int altes_jahr = vorher_dateien.front().mid(6, 4).toInt();
    const auto datei = [&](int jahr) {
        return QDir(datenordner).absoluteFilePath(QStringLiteral("KAVELO%1.kvd").arg(jahr));
    };
    // The start works in the folder's newest year beside the settings' year (a start that took it
    // may have ended before it wrote the settings).
    if (QFileInfo(datei(arbeitsjahr)).isFile())
        for (const QString& name : QDir(datenordner).entryList({QStringLiteral("KAVELO????.kvd")}, QDir::Files))
            arbeitsjahr = std::max(arbeitsjahr, name.mid(6, 4).toInt());
    // A next year's file that stood before is taken with its own standing orders.
    const bool neues_stand = arbeitsjahr > altes_jahr && vorher_dateien.contains(QFileInfo(datei(arbeitsjahr)).fileName());
    const Jahr auftraege_von = neues_stand ? laden(ordner + QFileInfo(datei(arbeitsjahr)).fileName()) : Jahr{};
    const QStringList& soll_auftraege = neues_stand ? auftraege_von.auftraege : vorher.auftraege;
    std::map<int, Jahr> jahre;
    const auto jahr_von = [&](int jahr) -> const Jahr& {
        auto it = jahre.find(jahr);
        if (it == jahre.end()) it = jahre.emplace(jahr, laden(datei(jahr))).first;
        return it->second;
    };
    QStringList falsch;
    const Jahr& arbeit = jahr_von(arbeitsjahr);
    if (!arbeit.geladen) falsch << QStringLiteral("das Arbeitsjahr %1 lädt nicht ganz").arg(arbeitsjahr);
    QStringList auftraege = arbeit.auftraege;
    for (const QString& a : soll_auftraege)
        if (!auftraege.removeOne(a)) falsch << QStringLiteral("der Dauerauftrag %1 fehlt im Jahr %2").arg(a).arg(arbeitsjahr);
    if (vorher.einstellungen && !arbeit.einstellungen)
        falsch << QStringLiteral("der Einstellungssatz fehlt im Jahr %1").arg(arbeitsjahr);
    std::map<int, QStringList> rest;
    for (const QString& b : vorher.buchungen) {
        const int jahr = b.left(4).toInt();
        if (!rest.count(jahr)) rest[jahr] = jahr_von(jahr).buchungen;
        if (!rest[jahr].removeOne(b)) falsch << QStringLiteral("die Buchung %1 fehlt in %2").arg(b, QFileInfo(datei(jahr)).fileName());
    }
    std::printf("ZUFALL-HINWEIS: nach dem Abbruch geprüft: %lld Buchungen, %lld Daueraufträge, Einstellungssatz %s, "
                "Arbeitsjahr %d\n",
                static_cast<long long>(vorher.buchungen.size()), static_cast<long long>(vorher.auftraege.size()),
                vorher.einstellungen ? "ja" : "nein", arbeitsjahr);
    for (const QString& f : falsch.mid(0, 10))
        std::printf("ZUFALL-ABBRUCH-VERLOREN: %s\n", qPrintable(f));
    std::fflush(stdout);
    return falsch.isEmpty() ? 0 : 1;
}

} // namespace zufall::abbruch
