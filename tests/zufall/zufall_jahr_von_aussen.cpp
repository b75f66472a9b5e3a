#include "zufall/zufall_jahr_von_aussen.h"

#include "core/app/app_texte.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/startvermerk.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"
#include "core/model/konto_haushaltsdaten.h"
#include "core/model/waehrungsverwaltung.h"
#include "support/meldungen_fake.h"
#include "zufall/zufalls_treiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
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

// Each account's opening and closing balance (share accounts left out: their value is their
// holdings), by number.
struct Bestand {
    QString name;
    QString waehrung;
    double anfang = 0.0;
    double ende = 0.0;
    bool mit_ende = false;
};

std::map<int, Bestand> bestaende(const KAVELO_daten& jahr) {
    namespace KD = Konstanten_definitionen;
    std::map<int, Bestand> liste;
    for (std::size_t n = 1; n < jahr.konton.size(); ++n) {
        const auto& k = jahr.konton[n];
        if (!k || k->zinsen.empty() || k->kontohaus_art >= KD::k_typ_invest_konto || k->zinsen.front().zinssummen.empty())
            continue;
        const auto& summen = k->zinsen.front().zinssummen;
        liste[k->nr] = {k->namen.value(0), k->waehrung, summen[0], summen.size() > 360 ? summen[360] : 0.0, summen.size() > 360};
    }
    return liste;
}

// The accounts whose opening balance in neu differs from their closing balance in alt, each as the
// program names them: "name amount currency".
QStringList bestandsunterschiede(const KAVELO_daten& alt, const KAVELO_daten& neu) {
    const std::map<int, Bestand> vorher = bestaende(alt);
    QStringList liste;
    for (const auto& [nr, b] : bestaende(neu)) {
        const auto a = vorher.find(nr);
        if (a == vorher.end() || !a->second.mit_ende) continue;
        const double betrag = waehrungsverwaltung::runde(a->second.ende - b.anfang, 2);
        if (std::abs(betrag) >= 0.005)
            liste << QStringLiteral("%1 %2 %3").arg(b.name, Dienstprogramme::betrag_systemform(betrag), b.waehrung);
    }
    return liste;
}

// The old year's standing orders neu lacks or holds otherwise, as the program names them.
QStringList auftragsunterschiede(const KAVELO_daten& alt, const KAVELO_daten& neu) {
    QStringList liste;
    for (const KAVELO_daten::Auftragsunterschied& u : neu.auftrags_unterschiede(alt)) {
        QString zeile = QStringLiteral("%1 %2 %3").arg(u.alt->e_text.text(), Dienstprogramme::betrag_systemform(u.alt->betraege[0]),
                                                       u.alt->waehrung[0]);
        if (u.hier) zeile += QStringLiteral(" (%1)").arg(allgemeine_text_definitionen::k_txt_auftrag_dort_anders());
        liste << zeile;
    }
    return liste;
}

// The entry stands in a message's list ("a, b, c").
bool in_liste(const QString& liste, const QString& eintrag) {
    return (QStringLiteral(", ") + liste + QStringLiteral(", ")).contains(QStringLiteral(", ") + eintrag + QStringLiteral(", "));
}

} // namespace

QString name(Datei d) {
    switch (d) {
    case Datei::Ganz: return QStringLiteral("ganz");
    case Datei::Leer: return QStringLiteral("leer");
    case Datei::Kurz: return QStringLiteral("kürzer als eine Jahresdatei");
    case Datei::Abgeschnitten: return QStringLiteral("abgeschnitten");
    case Datei::Beschaedigt: return QStringLiteral("beschädigt");
    case Datei::Fremd: return QStringLiteral("vom Jahreswechsel eines anderen Computers");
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

int pruefen(const QString& meldungen, Datei art, const QString& datei, const QString& kopie, const QString& datenordner,
            int arbeitsjahr, bool hauptfenster, bool ueberschrieben) {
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
    case Datei::Fremd: {
        // (The start's own year is checked as it starts: the folder's newest year, said.)
        const auto alt = laden(QStringLiteral("%1/KAVELO%2.kvd").arg(datenordner).arg(spaeteres - 1));
        const auto neu = laden(QStringLiteral("%1/KAVELO%2.kvd").arg(datenordner).arg(spaeteres));
        QTemporaryDir abseits;
        const QString wie_gekommen = abseits.filePath(name_der_datei);
        QFile f(wie_gekommen);
        if (f.open(QIODevice::WriteOnly)) {
            QFile k(kopie);
            if (k.open(QIODevice::ReadOnly)) f.write(k.readAll());
        }
        f.close();
        const auto fremd = laden(wie_gekommen);
        if (!alt || !neu || !fremd) {
            falsch << QStringLiteral("das Jahr %1, %2 oder die Datei des anderen Computers lädt nicht")
                          .arg(spaeteres - 1)
                          .arg(spaeteres);
            break;
        }
        // The other computer's bookings are in the working year.
        QStringList im_jahr = zufall::buchungs_schluessel(*neu);
        QStringList fehlen;
        for (const QString& b : zufall::buchungs_schluessel(*fremd))
            if (!im_jahr.removeOne(b)) fehlen << b;
        if (!fehlen.isEmpty())
            falsch << QStringLiteral("%1 Buchungen des anderen Computers fehlen im Jahr %2, etwa %3")
                          .arg(fehlen.size())
                          .arg(spaeteres)
                          .arg(fehlen.front());
        // The questions and notices over the balances and orders: their lists and answers.
        struct Genannt {
            QString liste;
            bool frage = false;
            bool ja = false;
        };
        // (Only those over these two years: a start may meet an older pair first.)
        QList<Genannt> bestand, auftraege;
        const auto ueber_diese = [&](const QString& vorlage, const QString& text) {
            const QStringList t = teile_der_vorlage(vorlage, text, 3);
            return !t.isEmpty() && t[0] == QString::number(spaeteres) && t[1] == QString::number(spaeteres - 1) ? t[2] : QString();
        };
        for (const Gesehen& g : gesehen) {
            if (const QString l = ueber_diese(T::k_txt_vortrag_angeglichen(), g.text); !l.isEmpty()) bestand.append({l, false, true});
            if (const QString l = ueber_diese(T::k_txt_vortrag_unsicher(), g.text); !l.isEmpty()) bestand.append({l, true, g.ok});
            if (const QString l = ueber_diese(T::k_txt_auftraege_fehlen(), g.text); !l.isEmpty()) auftraege.append({l, true, g.ok});
        }
        // What differs afterwards was asked about with that amount and not taken; what was not
        // taken still differs so.
        const auto abgleichen = [&](const QList<Genannt>& genannt, const QStringList& danach, const QString& was,
                                    const QString& ja, const QString& nein) {
            for (const QString& e : danach) {
                const auto g = std::find_if(genannt.begin(), genannt.end(), [&](const Genannt& n) { return in_liste(n.liste, e); });
                const bool abgelehnt = std::any_of(genannt.begin(), genannt.end(),
                                                   [&](const Genannt& n) { return n.frage && !n.ja && in_liste(n.liste, e); });
                if (!abgelehnt)
                    falsch << QStringLiteral("%1 %2 zwischen den Jahren %3 und %4, %5")
                                  .arg(was, e)
                                  .arg(spaeteres - 1)
                                  .arg(spaeteres)
                                  .arg(g == genannt.end() ? QStringLiteral("ohne dass eine Meldung es nennt")
                                       : g->frage         ? QStringLiteral("obwohl die Frage danach mit \"%1\" beantwortet wurde").arg(ja)
                                                          : QStringLiteral("obwohl eine Meldung sagt, es sei übertragen"));
            }
            if (nein.isEmpty()) return;
            for (const Genannt& n : genannt)
                if (n.frage && !n.ja)
                    for (const QString& e : n.liste.split(QStringLiteral(", ")))
                        if (!danach.contains(e))
                            falsch << QStringLiteral("%1 %2 ist nach \"%3\" nicht mehr so im Jahr %4").arg(was, e, nein).arg(spaeteres);
        };
        abgleichen(bestand, bestandsunterschiede(*alt, *neu), QStringLiteral("der Unterschied der Bestände"),
                   T::k_txt_vortrag_uebertragen(), T::k_txt_vortrag_nicht_uebertragen());
        // (Orders not taken may leave the old year's file with its next write as the previous year.)
        abgleichen(auftraege, auftragsunterschiede(*alt, *neu), QStringLiteral("der Dauerauftrag"),
                   T::k_txt_auftraege_uebernehmen(), QString());
        std::printf("ZUFALL-HINWEIS: die Datei des anderen Computers: %lld ihrer Buchungen im Arbeitsjahr, %lld Meldungen über "
                    "Bestände, %lld über Daueraufträge\n",
                    static_cast<long long>(zufall::buchungs_schluessel(*fremd).size() - fehlen.size()),
                    static_cast<long long>(bestand.size()), static_cast<long long>(auftraege.size()));
        break;
    }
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
