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
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace zufall::von_aussen {
namespace {

QString mitschrift_;
// The later year of a question over two years that an end signal closed in this start (0: none).
int fuer_niemand_gefragt_ = 0;

struct Gesehen {
    QString text;
    QString erklaerung;
    bool ok = false;
    bool nach_signal = false;
};

QString einzeilig(QString s) { return s.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\t'), QLatin1Char(' ')); }

// A message over opening balances names the accounts the later year lacks in a sentence of its
// own behind its list: cut off, the message reads as its list alone.
QString ohne_fehlende_konten(const QString& text) {
    const QString vorlage = QStringLiteral(" ") + allgemeine_text_definitionen::k_txt_vortrag_konten_fehlen().arg(
                                                      QStringLiteral("@J@"), QStringLiteral("@A@"), QStringLiteral("@L@"));
    const QString muster = QRegularExpression::escape(vorlage)
                               .replace(QRegularExpression::escape(QStringLiteral("@J@")), QStringLiteral("\\d+"))
                               .replace(QRegularExpression::escape(QStringLiteral("@A@")), QStringLiteral("\\d+"))
                               .replace(QRegularExpression::escape(QStringLiteral("@L@")), QStringLiteral(".*"));
    const QRegularExpressionMatch m =
        QRegularExpression(muster + QStringLiteral("$"), QRegularExpression::DotMatchesEverythingOption).match(text);
    return m.hasMatch() && m.capturedStart() > 0 ? text.left(m.capturedStart()) : text;
}

QList<Gesehen> lesen(const QString& datei) {
    QList<Gesehen> liste;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return liste;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const QStringList teile = QString::fromUtf8(zeile).split(QLatin1Char('\t'));
        if (teile.size() < 3) continue;
        liste.append({ohne_fehlende_konten(teile[1]), teile[2], teile[0].startsWith(QLatin1String("ok")), teile[0].endsWith(QLatin1String("+signal"))});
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

// The old year's standing orders neu lacks or holds otherwise, as the program names them; not
// those on an account or item neu lacks, which it never takes.
// (Leaving out those the run changed itself, where danach says so of the old year's order.)
QStringList auftragsunterschiede(const KAVELO_daten& alt, const KAVELO_daten& neu,
                                 const std::function<bool(const index_datum&)>& danach = {}) {
    QStringList liste;
    for (const KAVELO_daten::Auftragsunterschied& u : neu.auftrags_unterschiede(alt)) {
        if (!u.uebernehmbar() || (danach && danach(*u.alt))) continue;
        QString zeile = QStringLiteral("%1 %2 %3").arg(u.alt->e_text.text(), Dienstprogramme::betrag_systemform(u.alt->betraege[0]),
                                                       u.alt->waehrung[0]);
        if (u.hier) zeile += QStringLiteral(" (%1)").arg(allgemeine_text_definitionen::k_txt_auftrag_dort_anders());
        liste << zeile;
    }
    return liste;
}

// A year's file as it stood (its bytes in kopie), loaded under its own name apart.
std::unique_ptr<KAVELO_daten> kopie_laden(const QString& kopie, const QString& name) {
    QTemporaryDir abseits;
    QFile f(abseits.filePath(name));
    QFile k(kopie);
    if (!f.open(QIODevice::WriteOnly) || !k.open(QIODevice::ReadOnly)) return nullptr;
    f.write(k.readAll());
    f.close();
    return laden(f.fileName());
}

// What an order is, wherever it stands (its next date and number aside), and its kind (what a
// change there keeps: text, accounts, item, interval).
QString auftrag_art(const index_datum& a) {
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(a.e_text.text())
        .arg(a.q_konto)
        .arg(a.z_konto)
        .arg(a.haushaltstyp)
        .arg(static_cast<int>(a.dauerauftrags_wiederholung));
}
QString auftrag_inhalt(const index_datum& a) {
    return auftrag_art(a) + QStringLiteral("|%1|%2").arg(std::llround(a.betraege[0] * 100)).arg(a.waehrung[0]);
}
// As the question names it.
QString auftrag_genannt(const index_datum& a) {
    return QStringLiteral("%1 %2 %3").arg(a.e_text.text(), Dienstprogramme::betrag_systemform(a.betraege[0]), a.waehrung[0]);
}

// The orders a file of auftraege_festhalten holds, and (after a change of year) why the run's own
// actions may have changed them since (empty: no window that changes them was open).
struct Festgehalten {
    QStringList auftraege;
    QString bearbeitet;
    bool bekannt = false;
};
Festgehalten festgehalten_lesen(const QString& datei) {
    Festgehalten f;
    QFile d(datei);
    if (datei.isEmpty() || !d.open(QIODevice::ReadOnly)) return f;
    f.bekannt = true;
    for (const QString& z : QString::fromUtf8(d.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (z.startsWith(QStringLiteral("# ")))
            f.bearbeitet = z.mid(2);
        else
            f.auftraege << z;
    }
    return f;
}

// An order as the question names it, without what follows it in brackets: whether that says it
// stands changed there, or that an account or item it names is missing there.
struct Auftrag_zusatz {
    bool dort_anders = false;
    bool fehlt = false;
};
Auftrag_zusatz auftrag_zusatz_weg(QString& eintrag) {
    namespace T = allgemeine_text_definitionen;
    Auftrag_zusatz z;
    static const QRegularExpression zusatz(QStringLiteral("^(.* [A-Z]{3}) \\((.*)\\)$"));
    const QRegularExpressionMatch m = zusatz.match(eintrag);
    if (!m.hasMatch()) return z;
    for (const QString& teil : m.captured(2).split(QStringLiteral("; "))) {
        if (teil == T::k_txt_auftrag_dort_anders())
            z.dort_anders = true;
        else if (teile_der_vorlage(T::k_txt_auftrag_konto_fehlt_dort(), teil, 1).size() == 1 ||
                 teile_der_vorlage(T::k_txt_auftrag_posten_fehlt_dort(), teil, 1).size() == 1)
            z.fehlt = true;
        else
            return {};
    }
    eintrag = m.captured(1);
    return z;
}

// The entry stands in a message's list ("a, b, c").
bool in_liste(const QString& liste, const QString& eintrag) {
    return (QStringLiteral(", ") + liste + QStringLiteral(", ")).contains(QStringLiteral(", ") + eintrag + QStringLiteral(", "));
}

// The account of an entry "name amount currency" of a message about opening balances.
QString konto(const QString& eintrag) { return eintrag.section(QLatin1Char(' '), 0, -3); }

// The place of the last message an end signal closed (-1: none). A carry a notice named before it
// may have ended unsaved with a start the signal ended; the next start carries it again.
qsizetype letzte_fuer_niemand(const QList<Gesehen>& gesehen) {
    for (qsizetype i = gesehen.size() - 1; i >= 0; --i)
        if (gesehen[i].nach_signal) return i;
    return -1;
}

// The two sides against the questions and their answers (see pruefen in the header). gesehen:
// every message of the starts since the file came, in their order.
void zwei_pruefen(const QList<Gesehen>& gesehen, const Zwei& zwei, const KAVELO_daten& alt, const KAVELO_daten& neu,
                  const KAVELO_daten& fremd, int spaeteres, QStringList& falsch, bool* niemand_offen) {
    namespace T = allgemeine_text_definitionen;
    const QString jahr = QString::number(spaeteres), vorjahr = QString::number(spaeteres - 1);
    // The questions and notices over these two years, each entry with its last word: 1 taken by a
    // user, 0 declined by a user, -1 nobody's, 2 a notice that carried it.
    struct Eintrag {
        int antwort = 0;
        bool dort_anders = false;
        qsizetype stelle = 0; // the message's place
        bool fehlt = false;   // an account or item it names is missing there: never taken
    };
    std::map<QString, Eintrag> auftrag_wort, bestand_wort;
    std::map<QString, qsizetype> niemand_auftrag, niemand_bestand; // named in a question nobody answered, where
    // (An account asked about again may be named with another amount: by its name.)
    std::map<QString, Eintrag> konto_wort;
    const auto teile = [&](const QString& vorlage, const QString& text) {
        const QStringList t = teile_der_vorlage(vorlage, text, 3);
        return !t.isEmpty() && t[0] == jahr && t[1] == vorjahr ? t[2].split(QStringLiteral(", ")) : QStringList();
    };
    for (qsizetype i = 0; i < gesehen.size(); ++i) {
        const Gesehen& g = gesehen[i];
        const int antwort = g.nach_signal ? -1 : g.ok ? 1 : 0;
        for (QString e : teile(T::k_txt_auftraege_fehlen(), g.text)) {
            const Auftrag_zusatz z = auftrag_zusatz_weg(e);
            auftrag_wort[e] = {antwort, z.dort_anders, i, z.fehlt};
            if (antwort < 0 && !niemand_auftrag.count(e)) niemand_auftrag[e] = i;
        }
        for (const QString& e : teile(T::k_txt_vortrag_unsicher(), g.text)) {
            bestand_wort[e] = konto_wort[konto(e)] = {antwort, false, i};
            if (antwort < 0 && !niemand_bestand.count(konto(e))) niemand_bestand[konto(e)] = i;
        }
        for (const QString& e : teile(T::k_txt_vortrag_angeglichen(), g.text))
            bestand_wort[e] = konto_wort[konto(e)] = {2, false, i};
    }
    // Asked again after nobody's answer: a later message names it.
    bool offen = false;
    const auto nachfragen = [&](const std::map<QString, qsizetype>& niemand, const std::map<QString, Eintrag>& wort,
                                const std::function<bool(const QString&)>& erledigt, const QString& was) {
        for (const auto& [e, stelle] : niemand) {
            const auto w = wort.find(e);
            if (w != wort.end() && w->second.stelle > stelle) continue;
            if (erledigt(e)) continue;
            if (!zwei.nachfrage) {
                offen = true;
                continue;
            }
            falsch << QStringLiteral("ZWEI-NACHFRAGE: %1 %2 nannte eine Frage, die niemand beantwortete (ein Endesignal), und "
                                     "der nächste Start fragt nicht wieder")
                          .arg(was, e);
        }
    };

    // The orders: this side's old year as it stood, the later year as it came, and the working year now.
    const QString name_alt = QStringLiteral("KAVELO%1.kvd").arg(spaeteres - 1);
    std::unique_ptr<KAVELO_daten> hier_jahr, hier_auftraege_jahr;
    if (!zwei.hier.isEmpty()) hier_jahr = kopie_laden(zwei.hier, name_alt);
    if (!zwei.auftraege.isEmpty()) hier_auftraege_jahr = kopie_laden(zwei.auftraege, name_alt);
    std::map<QString, int> im_jahr;
    std::map<QString, int> arten_jetzt;
    for (const auto& a : neu.dauerauftraegen)
        if (a) {
            ++im_jahr[auftrag_inhalt(*a)];
            ++arten_jetzt[auftrag_art(*a)];
        }
    std::map<QString, int> erwartet; // the orders of either side, at most once each
    std::map<QString, const index_datum*> dort_art;
    for (const auto& a : fremd.dauerauftraegen)
        if (a) {
            erwartet[auftrag_inhalt(*a)] = 1;
            dort_art[auftrag_art(*a)] = a.get();
        }
    // Each entry named "(dort anders)" has an order of its kind there, changed.
    const auto hier_auftraege = hier_auftraege_jahr ? &hier_auftraege_jahr->dauerauftraegen : &alt.dauerauftraegen;
    for (const auto& [e, w] : auftrag_wort) {
        if (!w.dort_anders) continue;
        const auto a = std::find_if(hier_auftraege->begin(), hier_auftraege->end(),
                                    [&](const auto& h) { return h && auftrag_genannt(*h) == e; });
        if (a != hier_auftraege->end() && !dort_art.count(auftrag_art(**a)))
            falsch << QStringLiteral("ZWEI-AUFTRAG: die Frage nennt den Dauerauftrag %1 \"%2\", obwohl das Jahr %3 keinen "
                                     "seiner Art hielt")
                          .arg(e, T::k_txt_auftrag_dort_anders(), jahr);
    }
    // (At midnight the run's own actions come before the change: what they changed or deleted is
    // no longer this side's.)
    const Festgehalten wechsel = festgehalten_lesen(zwei.beim_wechsel);
    const bool wechsel_bekannt = wechsel.bekannt;
    const QStringList& beim_wechsel = wechsel.auftraege;
    // (And after the change: what stood in the later year once its questions were answered, where
    // the run's own actions may have changed or deleted it since, is no longer the merge's.)
    const Festgehalten nach = festgehalten_lesen(zwei.nach_wechsel);
    const auto danach_bearbeitet = [&](const QString& inhalt) {
        if (nach.bearbeitet.isEmpty() || !nach.auftraege.contains(inhalt)) return false;
        std::printf("ZUFALL-HINWEIS: der Dauerauftrag %s (%s) stand nach dem Jahreswechsel im Jahr %s; danach %s\n",
                    qPrintable(inhalt.section(QLatin1Char('|'), 0, 0)), qPrintable(inhalt.section(QLatin1Char('|'), 5, 5)),
                    qPrintable(jahr), qPrintable(nach.bearbeitet));
        return true;
    };
    if (hier_auftraege_jahr) {
        for (const auto& h : hier_auftraege_jahr->dauerauftraegen) {
            if (!h || !auftrag_des_laufs(h->e_text.text())) continue;
            const QString inhalt = auftrag_inhalt(*h);
            if (erwartet.count(inhalt)) continue;
            if (wechsel_bekannt && !beim_wechsel.contains(inhalt)) {
                std::printf("ZUFALL-HINWEIS: den Dauerauftrag %s änderte oder löschte der Lauf vor dem Jahreswechsel\n",
                            qPrintable(auftrag_genannt(*h)));
                continue;
            }
            const auto w = auftrag_wort.find(auftrag_genannt(*h));
            if (w == auftrag_wort.end()) {
                if (!im_jahr.count(inhalt) && !danach_bearbeitet(inhalt))
                    falsch << QStringLiteral("ZWEI-AUFTRAG: der Dauerauftrag %1 dieses Computers fehlt im Jahr %2, ohne dass "
                                             "eine Frage ihn nannte")
                                  .arg(auftrag_genannt(*h), jahr);
                continue;
            }
            if (w->second.fehlt) {
                if (im_jahr.count(inhalt))
                    falsch << QStringLiteral("ZWEI-AUFTRAG: der Dauerauftrag %1 steht im Jahr %2, obwohl die Meldung sagt, "
                                             "dort fehle sein Konto oder Posten")
                                  .arg(auftrag_genannt(*h), jahr);
                continue;
            }
            if (w->second.antwort == 1) {
                erwartet[inhalt] = 1;
                // Taken in place of the changed one there.
                if (w->second.dort_anders)
                    if (const auto d = dort_art.find(auftrag_art(*h)); d != dort_art.end()) erwartet.erase(auftrag_inhalt(*d->second));
            } else if (w->second.antwort < 0) {
                if (!im_jahr.count(inhalt) && !niemand_auftrag.count(auftrag_genannt(*h))) niemand_auftrag[auftrag_genannt(*h)] = w->second.stelle;
            }
        }
        nachfragen(niemand_auftrag, auftrag_wort, [&](const QString& e) {
            return std::any_of(neu.dauerauftraegen.begin(), neu.dauerauftraegen.end(),
                               [&](const auto& a) { return a && auftrag_genannt(*a) == e; });
        }, QStringLiteral("den Dauerauftrag"));
    }
    for (const auto& [inhalt, anzahl] : erwartet) {
        if (!auftrag_des_laufs(inhalt.section(QLatin1Char('|'), 0, 0))) continue;
        const int da = im_jahr.count(inhalt) ? im_jahr[inhalt] : 0;
        if (da != 1 && !(da == 0 && danach_bearbeitet(inhalt)))
            falsch << QStringLiteral("ZWEI-AUFTRAG: der Dauerauftrag %1 (%2) ist %3 im Jahr %4, obwohl niemand ihn "
                                     "aufzugeben wählte")
                          .arg(inhalt.section(QLatin1Char('|'), 0, 0), inhalt.section(QLatin1Char('|'), 5, 5))
                          .arg(da == 0 ? QStringLiteral("nicht") : QStringLiteral("%1-mal").arg(da))
                          .arg(jahr);
    }

    // The balances: this side's old year brought to its end (its orders due by 31.12. booked),
    // against the later year's opening as it came and as it is now.
    std::unique_ptr<KAVELO_daten> zu_ende;
    if (!zwei.hier_ende.isEmpty()) zu_ende = kopie_laden(zwei.hier_ende, name_alt);
    if (hier_jahr && zu_ende) {
        const std::map<int, Bestand> ende = bestaende(*zu_ende), kam = bestaende(fremd), jetzt = bestaende(neu);
        for (const auto& [nr, k] : kam) {
            const auto e = ende.find(nr);
            const auto j = jetzt.find(nr);
            if (e == ende.end() || !e->second.mit_ende || j == jetzt.end()) continue;
            const double unterschied = waehrungsverwaltung::runde(e->second.ende - k.anfang, 2);
            const QString genannt_als = QStringLiteral("%1 %2 %3").arg(k.name, Dienstprogramme::betrag_systemform(unterschied), k.waehrung);
            // The account's last entry in a message, by its name.
            const Eintrag* wort = nullptr;
            QString wie_genannt;
            for (const auto& [eintrag, w] : bestand_wort)
                if (eintrag.startsWith(k.name + QLatin1Char(' ')) && (!wort || w.stelle > wort->stelle)) {
                    wort = &w;
                    wie_genannt = eintrag;
                }
            std::printf("ZUFALL-HINWEIS: %s: Endbestand des Jahres %s zu seinem Ende %.2f, Anfangsbestand des Jahres %s, wie es kam, "
                        "%.2f, jetzt %.2f\n",
                        qPrintable(k.name), qPrintable(vorjahr), e->second.ende, qPrintable(jahr), k.anfang, j->second.anfang);
            double soll = k.anfang;
            if (std::abs(unterschied) < 0.005) {
                if (wort)
                    falsch << QStringLiteral("ZWEI-BESTAND: eine Meldung nennt %1, obwohl der Endbestand des Jahres %2, zu seinem "
                                             "Ende gebracht, dem Anfangsbestand des Jahres %3 gleicht")
                                  .arg(wie_genannt, vorjahr, jahr);
            } else if (!wort) {
                falsch << QStringLiteral("ZWEI-BESTAND: das Konto %1 weicht um %2 ab (das Jahr %3 zu seinem Ende gebracht), ohne "
                                         "dass eine Meldung es nennt")
                              .arg(k.name, Dienstprogramme::betrag_systemform(unterschied), vorjahr);
            } else {
                if (wie_genannt != genannt_als)
                    falsch << QStringLiteral("ZWEI-BESTAND: eine Meldung nennt %1, der Unterschied zum Jahr %2, zu seinem Ende "
                                             "gebracht, ist %3")
                                  .arg(wie_genannt, vorjahr, genannt_als);
                if (wort->antwort >= 1) soll = e->second.ende;
            }
            const bool vielleicht_ungespeichert = wort && wort->antwort == 2 && wort->stelle < letzte_fuer_niemand(gesehen);
            if (std::abs(j->second.anfang - soll) >= 0.005 &&
                !(vielleicht_ungespeichert && std::abs(j->second.anfang - k.anfang) < 0.005))
                falsch << QStringLiteral("ZWEI-BESTAND: der Anfangsbestand des Kontos %1 im Jahr %2 ist %3, nach den Buchungen "
                                         "und der Antwort %4 (kam mit %5, Endbestand des Jahres %6 zu seinem Ende: %7)")
                              .arg(k.name, jahr, Dienstprogramme::betrag_systemform(j->second.anfang),
                                   Dienstprogramme::betrag_systemform(soll), Dienstprogramme::betrag_systemform(k.anfang), vorjahr,
                                   Dienstprogramme::betrag_systemform(e->second.ende));
        }
    }
    // (Also at midnight, where this side's old year before the change is not known.)
    nachfragen(niemand_bestand, konto_wort, [](const QString&) { return false; }, QStringLiteral("den Bestand des Kontos"));

    // No year's day moved back.
    if (neu.letztes_datum < fremd.letztes_datum)
        falsch << QStringLiteral("ZWEI-TAG: der Tag des Jahres %1 ging von %2 (wie es kam) auf %3 zurück")
                      .arg(jahr)
                      .arg(fremd.letztes_datum)
                      .arg(neu.letztes_datum);
    if (hier_jahr && alt.letztes_datum < hier_jahr->letztes_datum)
        falsch << QStringLiteral("ZWEI-TAG: der Tag des Jahres %1 ging von %2 auf %3 zurück")
                      .arg(vorjahr)
                      .arg(hier_jahr->letztes_datum)
                      .arg(alt.letztes_datum);
    if (niemand_offen) *niemand_offen = offen;
}

// Each account the messages about the opening balances of the year spaeteres against the year
// before name, by its name, with its last word there: 1 taken by a user, 0 declined by a user, -1
// nobody's, 2 carried by a notice.
std::map<QString, int> bestand_letztes_wort(const QList<Gesehen>& gesehen, int spaeteres) {
    namespace T = allgemeine_text_definitionen;
    std::map<QString, int> wort;
    const auto konten = [&](const QString& vorlage, const QString& text) {
        QStringList namen;
        const QStringList t = teile_der_vorlage(vorlage, text, 3);
        if (t.isEmpty() || t[0].toInt() != spaeteres || t[1].toInt() != spaeteres - 1) return namen;
        for (const QString& e : t[2].split(QStringLiteral(", "))) namen << konto(e);
        return namen;
    };
    for (const Gesehen& g : gesehen) {
        for (const QString& k : konten(T::k_txt_vortrag_unsicher(), g.text)) wort[k] = g.nach_signal ? -1 : g.ok ? 1 : 0;
        for (const QString& k : konten(T::k_txt_vortrag_angeglichen(), g.text)) wort[k] = 2;
    }
    return wort;
}

} // namespace

int niemand_bestand_pruefen(const QString& meldungen, const QString& datei, const QString& kopie) {
    const QString name_der_datei = QFileInfo(datei).fileName();
    const int spaeteres = name_der_datei.mid(6, 4).toInt();
    QStringList niemand;
    for (const auto& [k, wort] : bestand_letztes_wort(lesen(meldungen), spaeteres))
        if (wort < 0) niemand << k;
    if (niemand.isEmpty()) return 0;
    const auto neu = laden(datei);
    const auto fremd = kopie_laden(kopie, name_der_datei);
    if (!neu || !fremd) {
        std::printf("ZUFALL-HINWEIS: nach der Frage, die niemand beantwortete, lädt %s oder die Datei des anderen Computers "
                    "nicht: die Anfangsbestände nicht geprüft\n",
                    qPrintable(name_der_datei));
        std::fflush(stdout);
        return 0;
    }
    const std::map<int, Bestand> kam = bestaende(*fremd);
    int fehler = 0;
    for (const auto& [nr, b] : bestaende(*neu)) {
        const auto k = kam.find(nr);
        if (!niemand.contains(b.name) || k == kam.end() || std::abs(b.anfang - k->second.anfang) < 0.005) continue;
        ++fehler;
        std::printf("ZUFALL-ZWEI-BESTAND: das Konto %s hält in %s den Anfangsbestand %s statt %s, wie der andere Computer ihn "
                    "schrieb, obwohl niemand die Frage nach dem Unterschied beantwortete (ein Endesignal)\n",
                    qPrintable(b.name), qPrintable(name_der_datei), qPrintable(Dienstprogramme::betrag_systemform(b.anfang)),
                    qPrintable(Dienstprogramme::betrag_systemform(k->second.anfang)));
    }
    std::printf("ZUFALL-HINWEIS: nach der Frage, die niemand beantwortete, die Anfangsbestände von %s geprüft: %s\n",
                qPrintable(name_der_datei), qPrintable(niemand.join(QStringLiteral(", "))));
    std::fflush(stdout);
    return fehler;
}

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
    namespace T = allgemeine_text_definitionen;
    if (nach_signal)
        for (const QString& vorlage : {T::k_txt_auftraege_fehlen(), T::k_txt_vortrag_unsicher()})
            if (const QStringList t = teile_der_vorlage(vorlage, text, 3); t.size() == 3 && t[0].toInt() == t[1].toInt() + 1)
                fuer_niemand_gefragt_ = std::max(fuer_niemand_gefragt_, t[0].toInt());
    if (mitschrift_.isEmpty()) return;
    QFile f(mitschrift_);
    if (!f.open(QIODevice::Append)) return;
    f.write((QString::fromLatin1(ok ? "ok" : "nein") + QLatin1String(nach_signal ? "+signal" : "") + QLatin1Char('\t') + einzeilig(text) + QLatin1Char('\t') +
             einzeilig(erklaerung) + QLatin1Char('\n'))
                .toUtf8());
}

int pruefen(const QString& meldungen, Datei art, const QString& datei, const QString& kopie, const QString& datenordner,
            int arbeitsjahr, bool hauptfenster, bool ueberschrieben, const Zwei* zwei, bool* niemand) {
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
        // (A start that refused its own year's file first ends there, before the later file.)
        if (std::any_of(gesehen.begin(), gesehen.end(), [&](const Gesehen& g) {
                return g.text.endsWith(App_texte::k_txt_programm_wird_beendet()) && !g.text.contains(name_der_datei);
            }))
            break;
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
            qsizetype stelle = 0; // the message's place
        };
        // (Only those over these two years: a start may meet an older pair first.)
        QList<Genannt> bestand, auftraege;
        const auto ueber_diese = [&](const QString& vorlage, const QString& text) {
            const QStringList t = teile_der_vorlage(vorlage, text, 3);
            return !t.isEmpty() && t[0] == QString::number(spaeteres) && t[1] == QString::number(spaeteres - 1) ? t[2] : QString();
        };
        for (qsizetype i = 0; i < gesehen.size(); ++i) {
            const Gesehen& g = gesehen[i];
            if (const QString l = ueber_diese(T::k_txt_vortrag_angeglichen(), g.text); !l.isEmpty()) bestand.append({l, false, true, i});
            if (const QString l = ueber_diese(T::k_txt_vortrag_unsicher(), g.text); !l.isEmpty()) bestand.append({l, true, g.ok, i});
            if (const QString l = ueber_diese(T::k_txt_auftraege_fehlen(), g.text); !l.isEmpty()) auftraege.append({l, true, g.ok, i});
        }
        // What differs afterwards was asked about with that amount and not taken; what was not
        // taken still differs so. The last answer counts: a later start asks again what an
        // earlier one left (or its end signal answered for nobody).
        const auto abgleichen = [&](const QList<Genannt>& genannt, const QStringList& danach, const QString& was,
                                    const QString& ja, const QString& nein) {
            const auto zuletzt = [&](const QString& e) {
                const auto g = std::find_if(genannt.rbegin(), genannt.rend(), [&](const Genannt& n) { return in_liste(n.liste, e); });
                return g == genannt.rend() ? nullptr : &*g;
            };
            for (const QString& e : danach) {
                const auto g = std::find_if(genannt.begin(), genannt.end(), [&](const Genannt& n) { return in_liste(n.liste, e); });
                const Genannt* letzt = zuletzt(e);
                const bool abgelehnt = letzt && letzt->frage && !letzt->ja;
                if (!abgelehnt && !(g != genannt.end() && !g->frage && g->stelle < letzte_fuer_niemand(gesehen)))
                    falsch << QStringLiteral("%1 %2 zwischen den Jahren %3 und %4, %5")
                                  .arg(was, e)
                                  .arg(spaeteres - 1)
                                  .arg(spaeteres)
                                  .arg(!letzt         ? QStringLiteral("ohne dass eine Meldung es nennt")
                                       : letzt->frage     ? QStringLiteral("obwohl die Frage danach mit \"%1\" beantwortet wurde").arg(ja)
                                                          : QStringLiteral("obwohl eine Meldung sagt, es sei übertragen"));
            }
            if (nein.isEmpty()) return;
            // The last question naming an entry decides (nobody's answer leaves it to be asked again).
            for (auto n = genannt.begin(); n != genannt.end(); ++n)
                if (n->frage && !n->ja)
                    for (const QString& e : n->liste.split(QStringLiteral(", ")))
                        if (!danach.contains(e) && std::none_of(n + 1, genannt.end(), [&](const Genannt& spaeter) {
                                return spaeter.frage && in_liste(spaeter.liste, e);
                            }))
                            falsch << QStringLiteral("%1 %2 ist nach \"%3\" nicht mehr so im Jahr %4").arg(was, e, nein).arg(spaeteres);
        };
        abgleichen(bestand, bestandsunterschiede(*alt, *neu), QStringLiteral("der Unterschied der Bestände"),
                   T::k_txt_vortrag_uebertragen(), T::k_txt_vortrag_nicht_uebertragen());
        // (Orders not taken may leave the old year's file with its next write as the previous year.)
        // (After a change at midnight whose later year a window that changes orders met: an order
        // of the old year the change did not meet so, or that stood so in the later year after it,
        // the run's own actions changed.)
        const Festgehalten beim = zwei ? festgehalten_lesen(zwei->beim_wechsel) : Festgehalten{};
        const Festgehalten nach = zwei ? festgehalten_lesen(zwei->nach_wechsel) : Festgehalten{};
        const auto danach = [&](const index_datum& a) {
            const QString inhalt = auftrag_inhalt(a);
            if (nach.bearbeitet.isEmpty() || !(nach.auftraege.contains(inhalt) || (beim.bekannt && !beim.auftraege.contains(inhalt))))
                return false;
            std::printf("ZUFALL-HINWEIS: der Unterschied des Dauerauftrags %s zwischen den Jahren %d und %d kam nach dem "
                        "Jahreswechsel; danach %s\n",
                        qPrintable(auftrag_genannt(a)), spaeteres - 1, spaeteres, qPrintable(nach.bearbeitet));
            return true;
        };
        abgleichen(auftraege, auftragsunterschiede(*alt, *neu, danach), QStringLiteral("der Dauerauftrag"),
                   T::k_txt_auftraege_uebernehmen(), QString());
        std::printf("ZUFALL-HINWEIS: die Datei des anderen Computers: %lld ihrer Buchungen im Arbeitsjahr, %lld Meldungen über "
                    "Bestände, %lld über Daueraufträge\n",
                    static_cast<long long>(zufall::buchungs_schluessel(*fremd).size() - fehlen.size()),
                    static_cast<long long>(bestand.size()), static_cast<long long>(auftraege.size()));
        if (zwei) zwei_pruefen(gesehen, *zwei, *alt, *neu, *fremd, spaeteres, falsch, niemand);
        break;
    }
    }
    std::printf("ZUFALL-HINWEIS: nach der Datei %s von außen (%s) geprüft: %lld Meldungen, Arbeitsjahr %d\n",
                qPrintable(name_der_datei), qPrintable(name(art)), static_cast<long long>(gesehen.size()), arbeitsjahr);
    for (const QString& f : falsch.mid(0, 10))
        std::printf("ZUFALL-%s\n", qPrintable(f.startsWith(QStringLiteral("ZWEI-")) ? f : QStringLiteral("SPAETER: ") + f));
    std::fflush(stdout);
    return falsch.isEmpty() ? 0 : 1;
}

int einstellungsjahr_pruefen(int einstellungsjahr, int arbeitsjahr, bool alles_gespeichert) {
    QString falsch;
    if (fuer_niemand_gefragt_ > 0 && einstellungsjahr >= fuer_niemand_gefragt_)
        falsch = QStringLiteral("eine Frage über die Jahre %1 und %2 beantwortete niemand (ein Endesignal), und die "
                                "Einstellungen nennen das Jahr %3: der nächste Start fragt nicht wieder")
                     .arg(fuer_niemand_gefragt_ - 1)
                     .arg(fuer_niemand_gefragt_)
                     .arg(einstellungsjahr);
    else if (fuer_niemand_gefragt_ == 0 && alles_gespeichert && arbeitsjahr > 1900 && einstellungsjahr != arbeitsjahr)
        falsch = QStringLiteral("alles gespeichert, jede Frage von jemandem beantwortet, und die Einstellungen nennen das "
                                "Jahr %1 statt des Arbeitsjahres %2")
                     .arg(einstellungsjahr)
                     .arg(arbeitsjahr);
    if (falsch.isEmpty()) return 0;
    std::printf("ZUFALL-EINSTELLUNGSJAHR: %s\n", qPrintable(falsch));
    std::fflush(stdout);
    return 1;
}

void auftraege_festhalten(const KAVELO_daten& jahr, const QString& datei) {
    QByteArray zeilen;
    for (const auto& a : jahr.dauerauftraegen)
        if (a) zeilen += auftrag_inhalt(*a).toUtf8() + '\n';
    QFile f(datei);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(zeilen);
}

void auftraege_festhalten(const QString& jahresdatei, const QString& datei) {
    if (const auto jahr = kopie_laden(jahresdatei, QFileInfo(jahresdatei).fileName())) auftraege_festhalten(*jahr, datei);
}

void nach_dem_wechsel_bearbeitet(const QString& datei, const QString& warum) {
    QFile f(datei);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write("# " + warum.toUtf8() + '\n');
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
