#include "zufall/zufall_jahr_von_aussen.h"

#include "core/app/app_texte.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/startvermerk.h"
#include "core/model/kavelo_daten.h"
#include "support/meldungen_fake.h"
#include "zufall/zufalls_treiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace zufall::von_aussen {
namespace {

QString mitschrift_;

struct Gesehen {
    QString text;
    QString erklaerung;
    bool ok = false;
    bool nach_signal = false;
};

QString einzeilig(QString s) { return s.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\t'), QLatin1Char(' ')); }

QList<Gesehen> lesen(const QString& datei) {
    QList<Gesehen> liste;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return liste;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const QStringList teile = QString::fromUtf8(zeile).split(QLatin1Char('\t'));
        if (teile.size() < 3) continue;
        liste.append({teile[1], teile[2], teile[0].startsWith(QLatin1String("ok")), teile[0].endsWith(QLatin1String("+signal"))});
    }
    return liste;
}

// A year file as the program loads it, its messages caught.
std::unique_ptr<KAVELO_daten> laden(const QString& pfad) {
    auto jahr = std::make_unique<KAVELO_daten>();
    meldungen::Dienst& programm_dienst = meldungen::dienst();
    bool gut = false;
    {
        Meldungen_fake meldungen;
        jahr->datei_name = pfad.chopped(4);
        gut = QFileInfo(pfad).isFile() && jahr->laden() && !jahr->laden_fehlgeschlagen;
    }
    meldungen::installieren(&programm_dienst);
    return gut ? std::move(jahr) : nullptr;
}

} // namespace

QString name(Datei d) {
    switch (d) {
    case Datei::Ganz: return QStringLiteral("ganz");
    case Datei::Leer: return QStringLiteral("leer");
    case Datei::Kurz: return QStringLiteral("kürzer als eine Jahresdatei");
    case Datei::Abgeschnitten: return QStringLiteral("abgeschnitten");
    case Datei::Beschaedigt: return QStringLiteral("beschädigt");
    }
    return {};
}

void meldungen_mitschreiben(const QString& datei) { mitschrift_ = datei; }

void meldung(const QString& text, const QString& erklaerung, bool ok, bool nach_signal) {
    if (mitschrift_.isEmpty()) return;
    QFile f(mitschrift_);
    if (!f.open(QIODevice::Append)) return;
    f.write((QString::fromLatin1(ok ? "ok" : "nein") + QLatin1String(nach_signal ? "+signal" : "") + QLatin1Char('\t') + einzeilig(text) + QLatin1Char('\t') +
             einzeilig(erklaerung) + QLatin1Char('\n'))
                .toUtf8());
}

int pruefen(const QString& meldungen, Datei art, const QString& datei, const QString& datenordner, int arbeitsjahr,
            bool hauptfenster, bool ueberschrieben) {
    namespace T = allgemeine_text_definitionen;
    const QList<Gesehen> gesehen = lesen(meldungen);
    const QString name_der_datei = QFileInfo(datei).fileName();
    const int spaeteres = name_der_datei.mid(6, 4).toInt();
    QStringList falsch;
    const auto gesagt = [&](const QString& vorlage, int plaetze, bool* ok = nullptr) {
        for (const Gesehen& g : gesehen)
            if (const QStringList t = teile_der_vorlage(vorlage, g.text, plaetze);
                !t.isEmpty() && t[0].contains(name_der_datei)) {
                if (ok) *ok = g.ok;
                return true;
            }
        return false;
    };
    bool weiter = false;
    const bool uebergangen = gesagt(App_texte::k_txt_leere_jahresdatei_uebergangen(), 2);
    const bool abgelehnt = gesagt(App_texte::k_txt_spaeteres_jahr_abgelehnt(), 1, &weiter);
    switch (art) {
    case Datei::Leer:
    case Datei::Kurz:
        // The year change at midnight wrote the year over it, asked: it loads whole now.
        if (ueberschrieben) {
            if (!laden(datei)) falsch << QStringLiteral("die Datei %1 ohne Jahr wurde überschrieben und lädt nicht").arg(name_der_datei);
            break;
        }
        if (!uebergangen) falsch << QStringLiteral("die Datei %1 ohne Jahr wurde nicht als übergangen gemeldet").arg(name_der_datei);
        if (!hauptfenster) falsch << QStringLiteral("der Start kam über der Datei %1 ohne Jahr nicht zum Hauptfenster").arg(name_der_datei);
        break;
    case Datei::Abgeschnitten:
    case Datei::Beschaedigt:
        if (!uebergangen && !abgelehnt)
            falsch << QStringLiteral("die abgelehnte Datei %1 wurde nicht gemeldet").arg(name_der_datei);
        if ((uebergangen || weiter) && !hauptfenster)
            falsch << QStringLiteral("der Start kam nach \"Weiterarbeiten\" über der Datei %1 nicht zum Hauptfenster").arg(name_der_datei);
        break;
    case Datei::Ganz:
        // The household's later year is the working year (a start that took it may have ended
        // before it wrote the settings).
        if (arbeitsjahr >= spaeteres || QFileInfo(datei).isFile()) {
            // The old year's closing balances against the later year's opening ones.
            const auto alt = laden(QStringLiteral("%1/KAVELO%2.kvd").arg(datenordner).arg(spaeteres - 1));
            const auto neu = laden(QStringLiteral("%1/KAVELO%2.kvd").arg(datenordner).arg(spaeteres));
            if (alt && neu)
                for (const KAVELO_daten::Vortrag& v : neu->vortrag_unterschiede(*alt)) {
                    bool genannt = false;
                    for (const Gesehen& g : gesehen)
                        if ((!teile_der_vorlage(T::k_txt_vortrag_angeglichen(), g.text, 3).isEmpty() ||
                             !teile_der_vorlage(T::k_txt_vortrag_unsicher(), g.text, 3).isEmpty()) &&
                            g.text.contains(v.konto))
                            genannt = true;
                    if (!genannt)
                        falsch << QStringLiteral("der Anfangsbestand des Kontos %1 im Jahr %2 weicht um %3 %4 vom Endbestand "
                                                 "des Jahres %5 ab, ohne Meldung")
                                      .arg(v.konto)
                                      .arg(spaeteres)
                                      .arg(v.betrag, 0, 'f', 2)
                                      .arg(v.waehrung)
                                      .arg(spaeteres - 1);
                }
        }
        break;
    }
    std::printf("ZUFALL-HINWEIS: nach der Datei %s von außen (%s) geprüft: %lld Meldungen, Arbeitsjahr %d\n",
                qPrintable(name_der_datei), qPrintable(name(art)), static_cast<long long>(gesehen.size()), arbeitsjahr);
    for (const QString& f : falsch.mid(0, 10))
        std::printf("ZUFALL-SPAETER: %s\n", qPrintable(f));
    std::fflush(stdout);
    return falsch.isEmpty() ? 0 : 1;
}

QStringList behaltene(const QString& datenordner) {
    QStringList liste;
    for (const char* endung : {startvermerk::k_endung_teilweise_geladen, startvermerk::k_endung_aussen_geaendert,
                               startvermerk::k_endung_dieser_lauf})
        for (const QString& name :
             QDir(datenordner).entryList({QStringLiteral("*") + QLatin1String(endung) + QStringLiteral("*")}, QDir::Files | QDir::Hidden))
            liste << QDir(datenordner).absoluteFilePath(name);
    liste.sort();
    return liste;
}

int behaltene_pruefen(const QString& vorher, const QString& meldungen, const QStringList& dateien) {
    const QList<Gesehen> gesehen = lesen(meldungen);
    const QList<Gesehen> im_start = lesen(vorher);
    int fehler = 0;
    for (const QString& datei : dateien) {
        const QString name = QFileInfo(datei).fileName();
        // A copy its own question named before the signal the user was told of.
        if (std::any_of(im_start.begin(), im_start.end(), [&](const Gesehen& g) {
                return !g.nach_signal && (g.text.contains(name) || g.erklaerung.contains(name));
            }))
            continue;
        const bool genannt = std::any_of(gesehen.begin(), gesehen.end(), [&](const Gesehen& g) {
            return g.text.contains(name) || g.erklaerung.contains(name);
        });
        if (genannt) continue;
        ++fehler;
        std::printf("ZUFALL-VERMERK: die Datei %s, beim Signal bei vollem Einstellungsordner daneben behalten, nennt der "
                    "nächste Start nicht (%lld Meldungen)\n",
                    qPrintable(datei), static_cast<long long>(gesehen.size()));
    }
    std::printf("ZUFALL-HINWEIS: nach dem vollen Einstellungsordner geprüft: %lld daneben behaltene Dateien\n",
                static_cast<long long>(dateien.size()));
    std::fflush(stdout);
    return fehler;
}

} // namespace zufall::von_aussen
