#include "zufall/zufalls_treiber.h"
#include "zufall/zufall_abbruch.h"
#include "core/base/startvermerk.h"

#include "core/app/programm_ende.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dateizugriff.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/model/buchungssatz_felder.h"
#include "core/model/jahresdatei_pruefung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kavelo_daten_intern.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/summen_nachrechnung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/uebersicht_zellen.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/settings/einstellungen_datei.h"
#include "core/app/app_texte.h"
#include "support/jahresdatei_bytes.h"
#include "core/program/hauptfenster_timer.h"
#include "support/menue_leiste.h"
#include "ui/app/app.h"
#include "ui/programm/einstellungen.h"
#include "ui/app/menue.h"
#include "ui/programm/passwort_eingabe.h"
#include "ui/programm/start_window.h"
#include "ui/formular/waehrungs_betraege.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/dauer_eingabe.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/model/dienstprogramme_jahre.h"
#include "ui/household/haushalts_window.h"
#include "ui/accounts/edit_auswahl.h"
#include "core/model/such_ergebnisse.h"
#include "ui/portfolio/depot_uebersicht.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDate>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <set>
#include <typeinfo>
#include <cstring>
#include <execinfo.h>
#include <memory>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zufall {

std::function<void()> beim_uhrsprung;
std::function<void()> bei_jedem_schritt;
std::function<void()> vor_dem_ordnerwechsel;
std::function<void()> nach_dem_ordnerwechsel;

namespace {

// The log: the last lines in fixed buffers, readable from a signal handler.
constexpr int k_zeilen = 80;
constexpr int k_laenge = 300;
std::array<std::array<char, k_laenge>, k_zeilen> zeilen_puffer{};
std::atomic<int> zeilen_anzahl{0};
std::atomic<bool> haenger_gemeldet{false};
// The last messages the program showed, as the log keeps its lines.
constexpr int k_meldungen = 12;
std::array<std::array<char, k_laenge>, k_meldungen> meldungs_puffer{};
std::atomic<int> meldungs_anzahl{0};
// The driver's count of actions, for the crash report.
const std::atomic<int>* gezaehlte_aktionen = nullptr;

void schreibe(const char* text) {
    [[maybe_unused]] auto n = ::write(STDERR_FILENO, text, std::strlen(text));
}

void stapel_ausgeben() {
    schreibe("Stapel:\n");
    void* stapel[100];
    backtrace_symbols_fd(stapel, backtrace(stapel, 100), STDERR_FILENO);
}

// The hang's stack, printed by the program's thread itself, which then ends.
void bei_haenger(int) {
    stapel_ausgeben();
    std::abort();
}

void bei_absturz(int signal) {
    if (!haenger_gemeldet) {
        char kopf[64];
        std::snprintf(kopf, sizeof kopf, "\nZUFALL-ABSTURZ: Signal %d (nach %d Aktionen)\n", signal,
                      gezaehlte_aktionen ? gezaehlte_aktionen->load() : 0);
        schreibe(kopf);
        protokoll_ausgeben();
        stapel_ausgeben();
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

long long jetzt_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString ohne_kuerzelzeichen(QString text) {
    return text.remove(QLatin1Char('&'));
}

// A widget for the log: class, name and its text or title.
QString beschreibung(const QWidget* w) {
    if (!w) return QStringLiteral("(nichts)");
    QString text;
    if (const auto* k = qobject_cast<const QAbstractButton*>(w))
        text = ohne_kuerzelzeichen(k->text());
    else if (w->isWindow())
        text = w->windowTitle();
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) s += QLatin1Char('#') + w->objectName();
    if (!text.isEmpty()) s += QStringLiteral(" \"%1\"").arg(text.left(40));
    return s;
}

QString fenster_name(const QWidget* w) {
    return w ? QStringLiteral("[%1] ").arg(beschreibung(w->window())) : QString();
}

// A key pressed and released on a widget, as typing does; the release only when the widget
// still lives after what the press started (a modal dialog runs its loop inside the press).
void taste(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    const QPointer<QWidget> ziel(w);
    QTest::keyPress(w, k, m);
    if (ziel) QTest::keyRelease(ziel, k, m);
}

void zeichen(QWidget* w, QChar c) {
    const auto k = static_cast<Qt::Key>(c.toUpper().unicode());
    const QPointer<QWidget> ziel(w);
    QTest::sendKeyEvent(QTest::Press, w, k, QString(c), Qt::NoModifier);
    if (ziel) QTest::sendKeyEvent(QTest::Release, ziel, k, QString(c), Qt::NoModifier);
}

void klick(QWidget* w, QPoint p) {
    const QPointer<QWidget> ziel(w);
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    if (ziel) QTest::mouseRelease(ziel, Qt::LeftButton, {}, p);
}

// The steps begun so far, also those inside a dialog's loop that an action opened.
std::atomic<long long> schritte_begonnen{0};

// The second click of a double click only when the first ran no dialog's loop: a user's
// second click would have gone to that dialog.
void doppelklick(QWidget* w, QPoint p) {
    const QPointer<QWidget> ziel(w);
    const long long vorher = schritte_begonnen;
    klick(w, p);
    if (!ziel || schritte_begonnen != vorher) return;
    QTest::mousePress(ziel, Qt::LeftButton, {}, p);
    if (!ziel) return;
    QMouseEvent doppelt(QEvent::MouseButtonDblClick, QPointF(p), QPointF(ziel->mapToGlobal(p)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &doppelt);
    if (ziel) QTest::mouseRelease(ziel, Qt::LeftButton, {}, p);
}

// The widget that typing reaches in a window: its focus, else the window.
QWidget* tippziel(QWidget* fenster) {
    QWidget* f = QApplication::focusWidget();
    if (f && f->window() == fenster) return f;
    return fenster->focusWidget() ? fenster->focusWidget() : fenster;
}

bool ist_dateiwahl(const QWidget* w) {
    return qobject_cast<const QFileDialog*>(w) || w->inherits("QAbstractPrintDialog") ||
           w->inherits("QPageSetupDialog");
}

// The shown top-level windows a user can click, in a fixed order.
QList<QWidget*> sichtbare_fenster() {
    QList<QWidget*> liste;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType typ = w->windowType();
        if (w->isVisible() && typ != Qt::Popup && typ != Qt::ToolTip && !qobject_cast<QMenu*>(w)) liste << w;
    }
    std::sort(liste.begin(), liste.end(), [](QWidget* a, QWidget* b) {
        return beschreibung(a) + QString::number(a->x()) < beschreibung(b) + QString::number(b->x());
    });
    return liste;
}

// The first shown window other than haupt closed by its close box, as a user clears the way for
// what follows (wozu): whether there was one.
bool anderes_fenster_schliessen(const QWidget* haupt, int aktion, const QString& wozu) {
    for (QWidget* w : sichtbare_fenster())
        if (w != haupt) {
            protokoll(QStringLiteral("#%1 %2Schliessfeld (%3)").arg(aktion).arg(fenster_name(w), wozu));
            w->close();
            return true;
        }
    return false;
}

// The menu items of a window's own bar (the application's menus when it has none), with
// their submenus; the quit item only in the quit road.
QList<QAction*> menue_eintraege(QWidget* fenster) {
    QList<QMenu*> menues;
    if (QMenuBar* leiste = menue_leiste::leiste(fenster)) {
        for (QAction* a : leiste->actions())
            if (a->menu()) menues << a->menu();
    } else if (Menu* m = App::menue_leiste()) {
        for (QMenu* menue : m->menues())
            menues << menue;
    }
    QList<QAction*> eintraege;
    for (qsizetype i = 0; i < menues.size(); ++i)
        for (QAction* a : menues[i]->actions()) {
            if (a->menu())
                menues << a->menu();
            else if (!a->isSeparator() && a->objectName() != QStringLiteral("MenFileQuit"))
                eintraege << a;
        }
    return eintraege;
}

// The day the program counts as today, which the dates typed take their year from: the clock
// it was given, or the working year's first day while the clock lies before that year.
QDate programm_heute() {
    QDate heute = Felder_dim::datumf ? Felder_dim::datumf->aktuelles_datum : QDate();
    if (!heute.isValid()) heute = QDate::currentDate();
    const auto& jahre = Felder_dim::haushalts_daten;
    if (!jahre.empty() && jahre.front() && jahre.front()->gueltiges_jahr > heute.year())
        heute = QDate(jahre.front()->gueltiges_jahr, 1, 1);
    return heute;
}

// The texts of the bookings the run types, "%1" their number.
const std::array<QString, 3>& zufalls_buchungstexte() {
    static const std::array<QString, 3> texte{QStringLiteral("Zufall %1"), QString::fromUtf8("Bäckerei Größe %1"),
                                              QString::fromUtf8("Łódź Café %1")};
    return texte;
}

// Whether a text is one of those, numbered as the run numbers them.
bool zufalls_buchungstext(const QString& text) {
    return std::any_of(zufalls_buchungstexte().begin(), zufalls_buchungstexte().end(), [&](const QString& t) {
        const QString vor = t.section(QStringLiteral("%1"), 0, 0);
        return text.startsWith(vor) && text.size() > vor.size() &&
               std::all_of(text.begin() + vor.size(), text.end(), [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); });
    });
}

// A focal start of the kind "ordner" (or the change of folder of one of the kind "abbruch"), sure
// of its road: the change early, the data found taken.
bool ordner_gewiss(const Vorgaben& v) { return v.gewiss && v.art == QStringLiteral("ordner"); }

// The household window shown, if any.
QWidget* hauptfenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<Haushalts_window*>(w) && w->isVisible()) return w;
    return nullptr;
}

// The page of a tab widget that holds the widget brought to the front by a click on its tab.
void seite_zeigen(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        auto* stapel = qobject_cast<QStackedWidget*>(p->parentWidget());
        auto* reiter = stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
        if (!reiter) continue;
        const int i = reiter->indexOf(p);
        if (i >= 0 && reiter->currentIndex() != i) {
            QTabBar* leiste = reiter->tabBar();
            klick(leiste, leiste->tabRect(i).center());
        }
        return;
    }
}

const char* signal_name(int s) {
    return s == SIGTERM ? "SIGTERM" : s == SIGHUP ? "SIGHUP" : s == SIGINT ? "SIGINT" : "?";
}

QByteArray lies_datei(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The day a year file reached, as its G line holds it (0: none read).
int tag_der_jahresdatei(const QByteArray& bytes) {
    const QByteArray ohne = jahresdatei_bytes::ohne_pruefzeilen(bytes);
    const qsizetype zeile = ohne.indexOf("\rG\t");
    const qsizetype g = ohne.startsWith("G\t") ? 0 : zeile < 0 ? -1 : zeile + 1;
    return g < 0 ? 0 : ohne.mid(g + 2, ohne.indexOf('\t', g + 2) - g - 2).toInt(nullptr, 16);
}

QString zeitstempel_der_datei(const QString& pfad) {
    struct stat st = {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0) return QString();
    return QStringLiteral("%1:%2:%3.%4")
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec);
}

} // namespace

void protokoll(const QString& zeile) {
    static const bool mitschreiben = qEnvironmentVariableIntValue("KAVELO_ZUFALL_MITSCHREIBEN") != 0;
    if (mitschreiben) std::fprintf(stderr, "%s\n", qPrintable(zeile));
    const QByteArray b = zeile.toUtf8().left(k_laenge - 2);
    auto& puffer = zeilen_puffer[static_cast<std::size_t>(zeilen_anzahl % k_zeilen)];
    std::memcpy(puffer.data(), b.constData(), static_cast<std::size_t>(b.size()));
    puffer[static_cast<std::size_t>(b.size())] = '\n';
    puffer[static_cast<std::size_t>(b.size()) + 1] = '\0';
    ++zeilen_anzahl;
}

void protokoll_ausgeben() {
    const int n = zeilen_anzahl;
    schreibe("Die letzten Aktionen:\n");
    for (int i = std::max(0, n - k_zeilen); i < n; ++i)
        schreibe(zeilen_puffer[static_cast<std::size_t>(i % k_zeilen)].data());
    const int m = meldungs_anzahl;
    if (m == 0) return;
    schreibe("Die letzten Meldungen des Programms:\n");
    for (int i = std::max(0, m - k_meldungen); i < m; ++i)
        schreibe(meldungs_puffer[static_cast<std::size_t>(i % k_meldungen)].data());
}

void meldung_festhalten(const QString& zeile) {
    protokoll(QStringLiteral("-- ") + zeile);
    std::printf("ZUFALL-MELDUNG: %s\n", qPrintable(zeile));
    std::fflush(stdout);
    QByteArray b = zeile.toUtf8().left(k_laenge - 4);
    b.replace('\n', ' ');
    auto& puffer = meldungs_puffer[static_cast<std::size_t>(meldungs_anzahl % k_meldungen)];
    puffer[0] = ' ';
    puffer[1] = ' ';
    std::memcpy(puffer.data() + 2, b.constData(), static_cast<std::size_t>(b.size()));
    puffer[static_cast<std::size_t>(b.size()) + 2] = '\n';
    puffer[static_cast<std::size_t>(b.size()) + 3] = '\0';
    ++meldungs_anzahl;
}

void absturz_melden_einrichten() {
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(s, bei_absturz);
    std::signal(SIGUSR2, bei_haenger);
}

QStringList teile_der_vorlage(const QString& vorlage, const QString& text, int plaetze) {
    QString muster = QStringLiteral("^");
    qsizetype bis = 0;
    int gefunden = 0;
    QRegularExpressionMatchIterator platz = QRegularExpression(QStringLiteral("%\\d")).globalMatch(vorlage);
    while (platz.hasNext()) {
        const QRegularExpressionMatch m = platz.next();
        muster += QRegularExpression::escape(vorlage.mid(bis, m.capturedStart() - bis)) + QStringLiteral("(.*)");
        bis = m.capturedEnd();
        ++gefunden;
    }
    if (gefunden != plaetze) {
        std::printf("ZUFALL-INTERNER-FEHLER: die Vorlage \"%s\" hat %d Platz/Plätze, der Test liest %d\n",
                    qPrintable(vorlage), gefunden, plaetze);
        std::fflush(stdout);
        std::_Exit(1);
    }
    muster += QRegularExpression::escape(vorlage.mid(bis)) + QStringLiteral("$");
    const QRegularExpressionMatch m =
        QRegularExpression(muster, QRegularExpression::DotMatchesEverythingOption).match(text);
    return m.hasMatch() ? m.capturedTexts().mid(1) : QStringList();
}

QString wie_in_der_datei(QString text) {
    // The writer keeps the line's form: control characters a damage put into a field are
    // written as spaces.
    for (QChar& c : text)
        if (c.unicode() <= 10 || c.unicode() == 13) c = QLatin1Char(' ');
    return text;
}

QString buchungs_schluessel_von(const index_datum& b) {
    return QStringLiteral("%1 %2>%3 Posten %4 %5 Cent %6 \"%7\"")
        .arg(b.datum)
        .arg(b.q_konto)
        .arg(b.z_konto)
        .arg(b.haushaltstyp)
        .arg(qRound64(b.betraege[0] * 100.0))
        .arg(wie_in_der_datei(b.waehrung[0]), wie_in_der_datei(b.e_text.text()));
}

QStringList buchungs_schluessel(const KAVELO_daten& jahr) {
    QStringList liste;
    for (const auto& b : jahr.index_feld)
        if (b) liste << buchungs_schluessel_von(*b);
    liste.sort();
    return liste;
}

// Whether the year keeps a booking on a household item it lacks (its line lost at a load in
// part): the stored totals of expenses and income count it until a rebuild, the recount cannot
// (it does not know whether the item was one of income) and counts it on its accounts only, and
// the item's own sums went with its line.
bool bucht_auf_fehlenden_posten(const KAVELO_daten& jahr) {
    return std::any_of(jahr.index_feld.begin(), jahr.index_feld.end(), [&jahr](const auto& b) {
        return b && b->haushaltstyp > 0 && b->datum >= jahr.min_datum && b->datum <= jahr.max_datum &&
               jahr.nr_zu_index(Konstanten_definitionen::k_haus, b->haushaltstyp) == 0;
    });
}

// Each account's stored balances against those of the recount (its stored opening, day 0, plus
// its bookings, in the account's currency): the balance at the end of each day up to the year's
// day, where the program reads its month ends and today's balance from. Later days hold what the
// year had when it last reached them; the year's credits and debits also count the carried
// difference to the closing of the year before, which no booking holds; an investment or depot
// account's days are its holdings at their prices.
void kontostaende_gegen_buchungen(const KAVELO_daten& kopie, const KAVELO_daten& jahr,
                                  std::map<QString, Summenabweichung>& falsch) {
    namespace KD = Konstanten_definitionen;
    const int heute = std::clamp(jahr.aktuelles_jul_datum, 0, 360);
    const auto wert = [](const std::vector<double>& v, int j) {
        return j >= 0 && static_cast<std::size_t>(j) < v.size() ? v[static_cast<std::size_t>(j)] : 0.0;
    };
    for (std::size_t i = 1; i < std::min(kopie.konton.size(), jahr.konton.size()); ++i) {
        const auto& q = kopie.konton[i];
        const auto& z = jahr.konton[i];
        if (!q || !z || q->nr != z->nr || z->kontohaus_art >= KD::k_typ_invest_konto || q->zinsen.empty() ||
            z->zinsen.empty())
            continue;
        const auto& soll = q->zinsen.front().zinssummen;
        const auto& ist = z->zinsen.front().zinssummen;
        // The first day that differs (a booking moves every day after its own).
        for (int tag = 0; tag <= heute; ++tag)
            if (std::abs(wert(soll, tag) - wert(ist, tag)) >= 0.01 - 1e-9) {
                falsch[QStringLiteral("Konto \"%1\" Stand am Tag %2").arg(z->namen.value(0)).arg(tag)] = {
                    wert(ist, tag), wert(soll, tag)};
                break;
            }
    }
}

std::map<QString, Summenabweichung> summen_gegen_buchungen(const KAVELO_daten& jahr) {
    std::map<QString, Summenabweichung> falsch;
    std::unique_ptr<KAVELO_daten> kopie;
    try {
        kopie = summen_nachrechnung::kopie(jahr);
    } catch (const std::exception&) {
        falsch[QStringLiteral("die Buchungen lassen sich nicht nachrechnen")] = {};
        return falsch;
    }
    const auto reihe = [&](const QString& was, const std::vector<double>& soll, const std::vector<double>& ist) {
        for (std::size_t m = 0; m < 13; ++m) {
            const double a = m < soll.size() ? soll[m] : 0.0, b = m < ist.size() ? ist[m] : 0.0;
            if (std::abs(a - b) >= 0.01 - 1e-9) falsch[QStringLiteral("%1 Monat %2").arg(was).arg(m)] = {b, a};
        }
    };
    const bool ohne_gesamtsummen = bucht_auf_fehlenden_posten(jahr);
    for (std::size_t i = ohne_gesamtsummen ? 2 : 0; i < std::min(kopie->haushaltn.size(), jahr.haushaltn.size()); ++i) {
        const auto& q = kopie->haushaltn[i];
        const auto& z = jahr.haushaltn[i];
        if (!q || !z) continue;
        const QString name = i == 0   ? QStringLiteral("Gesamtausgaben")
                             : i == 1 ? QStringLiteral("Gesamteinnahmen")
                                      : QStringLiteral("Posten \"%1\"").arg(z->namen.value(0));
        reihe(name, q->monats_summen, z->monats_summen);
        for (std::size_t k = 0; i > 1 && k < q->untertypsummen.size(); ++k)
            reihe(QStringLiteral("%1 Unterposten %2").arg(name).arg(k), q->untertypsummen[k],
                  k < z->untertypsummen.size() ? z->untertypsummen[k] : std::vector<double>());
    }
    kontostaende_gegen_buchungen(*kopie, jahr, falsch);
    return falsch;
}

QString summen_text(const std::map<QString, Summenabweichung>& falsch) {
    QStringList teile;
    for (const auto& [was, a] : falsch) {
        if (teile.size() == 4) break;
        teile << QStringLiteral("%1: gespeichert %2, aus den Buchungen %3")
                     .arg(was)
                     .arg(a.gespeichert, 0, 'f', 2)
                     .arg(a.nachgerechnet, 0, 'f', 2);
    }
    return teile.join(QStringLiteral("; "));
}

Treiber::Treiber(const Vorgaben& vorgaben)
    : vorgaben_(vorgaben), zufall_(vorgaben.saat), programm_faden_(::pthread_self()) {
    gezaehlte_aktionen = &aktionen_;
    // The signal and the folder change come at a random action of the start.
    if (vorgaben_.art == QStringLiteral("signal") || vorgaben_.art == QStringLiteral("ordner"))
        sonder_bei_ = zufall(std::max(1, vorgaben_.aktionen));
    // (Of the kind "abbruch": early, before a random action ends the program, and before midnight.)
    if (vorgaben_.abbruch_ordner != 0) sonder_bei_ = zufall(std::max(1, std::min(vorgaben_.aktionen, 10)));
    // (A focal start's signal over the file written from outside: early, with time for a change.)
    if (vorgaben_.gewiss && vorgaben_.signal_aussen && vorgaben_.art == QStringLiteral("signal"))
        sonder_bei_ = zufall(std::max(1, std::min(vorgaben_.aktionen / 4, 10)));
    // (A focal start's change of folder: first, before a random action ends the program.)
    if (ordner_gewiss(vorgaben_)) sonder_bei_ = 0;
    // (A folder change over a later year the start takes beside the settings' year: at once, while
    // the settings are held at the year before and before a save ends the hold.)
    if (vorgaben_.art == QStringLiteral("ordner") && vorgaben_.einstellungsjahr > 1900 &&
        vorgaben_.erwartetes_jahr > vorgaben_.einstellungsjahr)
        sonder_bei_ = 0;
    if (!vorgaben_.uhr_danach.isEmpty()) mitternacht_bei_ = zufall(std::max(1, vorgaben_.aktionen));
    // (A focal start sure of the plan window over midnight: in the first half, with time to close
    // the other windows before it opens.)
    if (vorgaben_.gewiss && vorgaben_.nachtfenster == QStringLiteral("plan")) mitternacht_bei_ /= 2;
    waechter_ = std::thread([this] { waechter(); });
}

QString Treiber::ordner_antwort_nehmen() {
    return std::exchange(ordner_antwort_, QString());
}

namespace {
// The data folder the running program works in, with its separator.
QString datenordner() {
    QString o = Felder_dim::grunddatei_pfad;
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/'))) o += QLatin1Char('/');
    return QFileInfo(o).absoluteFilePath();
}

QString ohne_anfuehrung(QString t) {
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"'))) t = t.mid(1, t.size() - 2);
    return t;
}

const KAVELO_daten* arbeitsjahr() {
    const auto& jahre = Felder_dim::haushalts_daten;
    return jahre.empty() ? nullptr : jahre.front().get();
}
} // namespace

void Treiber::meldung_gesehen(const QString& text, const QString& erklaerung) {
    nachtfenster_meldung(text);
    if (!startjahr_geprueft_) startjahr_meldungen_ << text << erklaerung;
    // The refusal of a change of year, as the message or as what it says below a failed save.
    const QString abgelehnt = allgemeine_text_definitionen::k_txt_jahreswechsel_abgelehnt().section(QLatin1Char('%'), 0, 0);
    if (text.startsWith(abgelehnt) || erklaerung.startsWith(abgelehnt)) ablehnung_gemeldet_ = true;
    // After a signal only a message of a failed save may stand (the quit question is no such).
    // A standing order whose booking is refused moves on without it: one without a repetition goes.
    if (text == Konstanten_definitionen::fehler_txt_falsche_buchung()) ++abgelehnte_buchungen_;
    // An amount typed whole in a form the program reads, refused while its field still holds it.
    // (The first message of the typing's own action, before any further action.)
    if (std::exchange(getippt_.betrag_ganz, false) && text == Konstanten_definitionen::falscher_betrag() &&
        getippt_.aktion == aktionen_.load() && getippt_.betragsfeld && getippt_.betragsfeld->text() == getippt_.betrag)
        fehlschlagen(QStringLiteral("ZUFALL-EINGABE: der Betrag \"%1\", getippt in das Betragsfeld der "
                                    "Buchungseingabe, wurde abgelehnt: \"%2\"")
                         .arg(getippt_.betrag, text));
    if (signal_phase_ == 2 && text != Programm_ende::speicher_frage().text) {
        // A question after that message is one to the user the program stays for.
        if (meldung_nach_signal_) frage_nach_meldung_ = true;
        meldung_nach_signal_ = true;
    }
    namespace A = allgemeine_text_definitionen;
    namespace T = KAVELO_daten_texte;
    const QString meldung = text.left(160);
    // "... arbeitet weiter im Jahr N": the working year is N, today its last day once the clock
    // has left it, and the main window shows N.
    const auto weiter_im_jahr = [this, meldung](int jahr) {
        aussagen_ << Aussage{meldung, [jahr] {
                                 const KAVELO_daten* j = arbeitsjahr();
                                 QStringList falsch;
                                 if (!j || j->gueltiges_jahr != jahr)
                                     falsch << QStringLiteral("das Arbeitsjahr ist %1").arg(j ? j->gueltiges_jahr : 0);
                                 const QDate heute = Felder_dim::datumf ? Felder_dim::datumf->aktuelles_datum : QDate();
                                 if (Felder_dim::aktuelles_jahr.toInt() > jahr && heute != QDate(jahr, 12, 31))
                                     falsch << QStringLiteral("heute ist der %1").arg(heute.toString(QStringLiteral("dd.MM.yyyy")));
                                 if (Haushalts_window* h = Haushalts_window::instanz(); h && h->isVisible() &&
                                     !h->Haushaltsdatum->text().endsWith(QLatin1Char(' ') + QString::number(jahr)))
                                     falsch << QStringLiteral("das Hauptfenster zeigt \"%1\"").arg(h->Haushaltsdatum->text());
                                 return falsch.join(QStringLiteral(", "));
                             }};
    };
    for (const QString& t : {text, erklaerung}) {
        if (const QStringList p = teile_der_vorlage(A::k_txt_jahreswechsel_nicht_gespeichert_weiter(), t, 2); p.size() == 2)
            weiter_im_jahr(p[1].toInt());
        if (const QStringList p = teile_der_vorlage(A::k_txt_jahreswechsel_abgelehnt(), t, 3); p.size() == 3)
            weiter_im_jahr(p[2].toInt());
    }
    // "... bleibt unverändert": the file has not been written since the last step.
    if (const QStringList p = teile_der_vorlage(T::k_txt_nicht_gespeichert(), text, 2); p.size() == 2) {
        const QString pfad = QFileInfo(p[1]).absoluteFilePath();
        const auto it = datei_marken_.find(pfad);
        if (it != datei_marken_.end() && it->second != zeitstempel_der_datei(pfad))
            fehlschlagen(QStringLiteral("ZUFALL-AUSSAGE: \"%1\", aber die Datei wurde eben geschrieben").arg(meldung));
    }
    // The backup "bleibt unverändert" in the question before a save over a partly read year:
    // there is one, and the save leaves it as it is.
    if (const QStringList p = teile_der_vorlage(T::k_txt_teilweise_speichern_frage(), text, 2);
        p.size() == 2 && erklaerung.contains(T::k_txt_teilweise_speichern_erklaerung())) {
        const QString kvb = QFileInfo(p[1]).absoluteFilePath().chopped(4) + QStringLiteral(".kvb");
        const QString vorher = zeitstempel_der_datei(kvb);
        aussagen_ << Aussage{meldung, [kvb, vorher] {
                                 if (vorher.isEmpty()) return QStringLiteral("es gibt keine Sicherungskopie %1").arg(kvb);
                                 // (A folder move undone takes the backup it copied there out again.)
                                 if (!QFileInfo::exists(kvb) &&
                                     QDir(datenordner()).absolutePath() != QDir(QFileInfo(kvb).path()).absolutePath())
                                     return QString();
                                 return zeitstempel_der_datei(kvb) == vorher
                                            ? QString()
                                            : QStringLiteral("die Sicherungskopie %1 wurde geändert").arg(kvb);
                             }};
    }
    // "Der Datenordner bleibt X": the program and its settings name X.
    const auto ordner_bleibt = [this, meldung](const QString& ordner) {
        QString o = ohne_anfuehrung(ordner);
        if (!o.endsWith(QLatin1Char('/'))) o += QLatin1Char('/');
        const QString soll = QFileInfo(o).absoluteFilePath();
        aussagen_ << Aussage{meldung, [soll] {
                                 const QString ist = datenordner();
                                 QString einstellung = Felder_dim::inf_daten.size() > Konstanten_definitionen::k_pfad
                                                           ? Felder_dim::inf_daten[Konstanten_definitionen::k_pfad]
                                                           : QString();
                                 einstellung.remove(0, 5);
                                 if (!einstellung.endsWith(QLatin1Char('/'))) einstellung += QLatin1Char('/');
                                 if (ist != soll) return QStringLiteral("der Datenordner ist %1").arg(ist);
                                 if (QFileInfo(einstellung).absoluteFilePath() != soll)
                                     return QStringLiteral("die Einstellungen nennen %1").arg(einstellung);
                                 return QString();
                             }};
    };
    namespace AT = App_texte;
    for (const QString& vorlage : {AT::k_txt_ordnerwechsel_abgebrochen(), AT::k_txt_ordnerwechsel_fenster_offen()})
        if (const QStringList p = teile_der_vorlage(vorlage, text, 1); p.size() == 1) ordner_bleibt(p[0]);
    for (const QString& vorlage : {AT::k_txt_ordner_nicht_beschrieben(), AT::k_txt_ordnerwechsel_jahr_abgelehnt(),
                                   AT::k_txt_ordner_datei_vorhanden()})
        if (const QStringList p = teile_der_vorlage(vorlage, text, 2); p.size() == 2) ordner_bleibt(p[1]);
    // "... gespeichert": the file was written in this road, or by the program before.
    if (const QStringList p = teile_der_vorlage(T::k_txt_jahr_gespeichert(), text, 2); p.size() == 2) {
        const QString pfad = QFileInfo(p[1]).absoluteFilePath();
        const auto marke = datei_marken_.find(pfad);
        const QString jetzt = zeitstempel_der_datei(pfad);
        const bool geschrieben = !jetzt.isEmpty() && ((marke != datei_marken_.end() && marke->second != jetzt) ||
                                                      (geschrieben_.count(pfad) && geschrieben_[pfad] == jetzt));
        if (!geschrieben)
            fehlschlagen(QStringLiteral("ZUFALL-AUSSAGE: \"%1\", aber die Datei wurde nicht geschrieben").arg(meldung));
    }
    // "... bitte erneut speichern": something is still unsaved when it is said (the automatic
    // save may write it while the message stands).
    if (text == App_texte::k_txt_nicht_alles_gespeichert()) {
        const bool offen = Programm_ende::frage_noetig();
        aussagen_ << Aussage{meldung, [offen] {
                                 return offen || Programm_ende::frage_noetig() ? QString()
                                                                               : QStringLiteral("alles ist gespeichert");
                             }};
    }
    // A count of lines not read: the year loaded from that file has as many, each counted once,
    // those written again whole (%3) are the kept ones that are neither cut nor written in part,
    // and those written in part (%4) the kept ones that are.
    if (const QStringList p = teile_der_vorlage(T::k_txt_teilweise_geladen(), text, 4); p.size() == 4) {
        const QString pfad = QFileInfo(p[0]).absoluteFilePath();
        const int entfallen = p[1].toInt();
        const int ganz = p[2].toInt();
        const int teil = p[3].toInt();
        aussagen_ << Aussage{meldung, [pfad, entfallen, ganz, teil] {
                                 for (const auto& j : Felder_dim::haushalts_daten) {
                                     if (!j || j->datei_name.isEmpty()) continue;
                                     const QString d = QFileInfo(j->datei_name).absoluteFilePath();
                                     if ((d + QStringLiteral(".kvd") != pfad && d + QStringLiteral(".kvb") != pfad) ||
                                         j->laden_fehlgeschlagen || j->nicht_gelesene_zeilen.empty())
                                         continue;
                                     const auto z = kavelo_daten_intern::gelesene_zeilen(*j);
                                     std::set<qsizetype> in_teilen(z.teilweise.begin(), z.teilweise.end());
                                     in_teilen.insert(j->datei_stand.abgeschnittene_zeilen.begin(),
                                                      j->datei_stand.abgeschnittene_zeilen.end());
                                     int soll_ganz = 0;
                                     for (qsizetype zeile : z.behalten)
                                         soll_ganz += in_teilen.count(zeile) ? 0 : 1;
                                     const int soll_teil = static_cast<int>(z.behalten.size()) - soll_ganz;
                                     const int alle = static_cast<int>(j->nicht_gelesene_zeilen.size());
                                     if (entfallen + ganz + teil != alle || ganz != soll_ganz || teil != soll_teil)
                                         return QStringLiteral("das Jahr hat %1 nicht gelesene Zeilen, davon %2 ganz "
                                                               "und %3 in Teilen wieder geschrieben")
                                             .arg(alle)
                                             .arg(soll_ganz)
                                             .arg(soll_teil);
                                 }
                                 return QString();
                             }};
    }
}

void Treiber::aussagen_pruefen() {
    if (aussagen_.isEmpty() || QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        pruef_tiefe_ > 0 || Felder_dim::programm_start || start_window::offen())
        return;
    for (const Aussage& a : std::exchange(aussagen_, {}))
        if (const QString falsch = a.pruefen(); !falsch.isEmpty())
            fehlschlagen(QStringLiteral("ZUFALL-AUSSAGE: \"%1\", aber %2").arg(a.meldung, falsch));
}

void Treiber::vor_der_meldung(const QString& text, bool frage) {
    if (vorgaben_.signal_teilweise && signal_ == 0 && signal_phase_ == 0 &&
        teile_der_vorlage(KAVELO_daten_texte::k_txt_teilweise_speichern_frage(), text, 2).size() == 2) {
        ++arten_[QStringLiteral("signal_teilweise_frage")];
        protokoll(QStringLiteral("#%1 -- ein Signal, während \"%2\" steht").arg(aktionen_.load()).arg(text.left(80)));
        signal_senden();
        return;
    }
    if (vorgaben_.signal_bei_uebernahme && signal_ == 0 && signal_phase_ == 0 &&
        (teile_der_vorlage(allgemeine_text_definitionen::k_txt_auftraege_fehlen(), text, 3).size() == 3 ||
         teile_der_vorlage(allgemeine_text_definitionen::k_txt_vortrag_unsicher(), text, 3).size() == 3)) {
        ++arten_[QStringLiteral("signal_bei_uebernahme")];
        signal_im_start_ = Felder_dim::programm_start || start_window::offen();
        protokoll(QStringLiteral("#%1 -- ein Signal, während \"%2\" steht").arg(aktionen_.load()).arg(text.left(80)));
        signal_senden();
        return;
    }
    if (vorgaben_.signal_bei_frage == 0 || signal_ != 0 || signal_phase_ != 0) return;
    const bool im_start = Felder_dim::programm_start || start_window::offen();
    if (vorgaben_.signal_bei_frage > 0 ? ++meldungen_gezaehlt_ != vorgaben_.signal_bei_frage : !frage || im_start)
        return;
    ++arten_[QStringLiteral("signal_bei_frage")];
    signal_im_start_ = im_start;
    protokoll(QStringLiteral("#%1 -- ein Signal, während \"%2\" steht").arg(aktionen_.load()).arg(text.left(80)));
    signal_senden();
}

void Treiber::aussen_frage_gesehen(const QString& pfad, bool ja) {
    // Only a user's answer agrees: the end signal's answer is nobody's.
    if (ja && signal_phase_ != 2) aussen_erlaubt_[QFileInfo(pfad).absoluteFilePath()] = true;
    // The old year not overwritten by the date check after the clock's jump: it stays unsaved,
    // so that check refuses the change of year. The new year's file declined leaves the change
    // made, the new year unsaved.
    const QDate danach = QDate::fromString(vorgaben_.uhr_danach, QStringLiteral("yyyyMMdd"));
    const bool altes_jahr = danach.isValid() &&
                            QFileInfo(pfad).fileName().endsWith(QString::number(danach.year() - 1) + QStringLiteral(".kvd"));
    if (!ja && altes_jahr && signal_phase_ != 2 && mitternacht_phase_ == 2 && pruef_tiefe_ > 0 && pruefung_echt_)
        aussen_abgelehnt_ = true;
}

void Treiber::fehlschlagen(const QString& zeile) {
    std::printf("%s (nach %d Aktionen)\n", qPrintable(zeile), aktionen_.load());
    std::fflush(stdout);
    protokoll_ausgeben();
    stapel_ausgeben();
    // The kinds done so far still count.
    if (bei_speicherung_) bei_speicherung_();
    std::_Exit(1);
}

// A password as the start window takes it: typed into its field, then Return; the ones the run
// saw set first, then a new one (the program takes an entry of 5 characters where it cannot
// check it), one entry every 400 ms, never the sixth.
bool Treiber::passwort_beantworten() {
    start_window* s = start_window::instanz();
    QLineEdit* feld = s ? s->Passwort_eingabe : nullptr;
    if (!feld || !feld->isVisible() || !feld->isEnabled()) return false;
    if (jetzt_ms() - passwort_ms_ < 400) return true;
    passwort_ms_ = jetzt_ms();
    QStringList wahl = passwoerter_;
    if (!wahl.contains(QStringLiteral("Zufall-Passwort"))) wahl << QStringLiteral("Zufall-Passwort");
    // Every one refused: the start window stands, which the wait for it reports.
    if (passwort_versuche_ >= std::min<int>(static_cast<int>(wahl.size()), Passwort_abfrage::k_erlaubte_fehlversuche))
        return false;
    const QString pw = wahl[passwort_versuche_++];
    ++arten_[QStringLiteral("passwort")];
    protokoll(QStringLiteral("#%1 [Startfenster] Passwort \"%2\" und Return").arg(aktionen_.load()).arg(pw));
    const QPointer<QLineEdit> f(feld);
    klick(feld, feld->rect().center());
    taste(feld, Qt::Key_End);
    taste(feld, Qt::Key_Home, Qt::ShiftModifier);
    taste(feld, Qt::Key_Delete);
    for (QChar c : pw)
        if (f) zeichen(f, c);
    if (f) taste(f, Qt::Key_Return);
    // The one taken is the household's from now on.
    if (!passwoerter_.contains(pw)) passwoerter_.prepend(pw);
    return true;
}

void Treiber::passwort_merken() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* p = qobject_cast<passwort_eingabe*>(w);
        if (!p || !p->isVisible()) continue;
        const QString neu = p->neues_pw_1->text();
        if (neu.size() >= 5 && neu == p->neues_pw_wiederholung->text() && !passwoerter_.contains(neu)) {
            passwoerter_.prepend(neu);
            while (passwoerter_.size() > 3)
                passwoerter_.removeLast();
        }
    }
}

Treiber::~Treiber() {
    anhalten();
}

void Treiber::anhalten() {
    if (wacht_) nachtfenster_pruefen(true);
    ablage_besitzer_beenden();
    wacht_ = false;
    if (waechter_.joinable()) waechter_.join();
}

void Treiber::waechter() {
    while (wacht_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long long puls = puls_;
        if (puls != 0 && jetzt_ms() - puls > vorgaben_.haenger_s * 1000LL) {
            haenger_gemeldet = true;
            std::fprintf(stderr, "\nZUFALL-HAENGER: seit %d s kein neuer Schritt (nach %d Aktionen)\n",
                         vorgaben_.haenger_s, aktionen_.load());
            protokoll_ausgeben();
            ::pthread_kill(programm_faden_, SIGUSR2);
            std::this_thread::sleep_for(std::chrono::seconds(3));
            std::abort();
        }
    }
}

int Treiber::zufall(int n) {
    return n <= 1 ? 0 : static_cast<int>(zufall_() % static_cast<std::uint64_t>(n));
}

void Treiber::starten() {
    puls_ = jetzt_ms();
    QTimer::singleShot(vorgaben_.takt_ms, this, &Treiber::schritt);
}

void Treiber::ausgangsstand(const QString& pfad, const QStringList& buchungen) {
    const QString p = QFileInfo(pfad).absoluteFilePath();
    datei_marken_[p] = zeitstempel_der_datei(p);
    gespeichert_[p] = buchungen;
}

// A booking typed into the main window's entry panel (date, text, amount), the household's first
// item after "none" chosen by key, then its button; it stops where a step of its own or a modal
// window comes between.
void Treiber::hauptfenster_buchen(Haushalts_window* h, const QString& datum, const QString& text,
                                  const QString& betrag) {
    const QPointer<Haushalts_window> haupt(h);
    const long long vorher = schritte_begonnen;
    const auto weiter = [&] { return haupt && schritte_begonnen == vorher && !QApplication::activeModalWidget(); };
    for (auto [feld, wert] :
         {std::pair{h->Datumeingabe, datum}, {h->Texteingabe, text}, {h->Betragseingabe, betrag}}) {
        if (!weiter() || !feld->isVisible() || !feld->isEnabled()) return;
        klick(feld, feld->rect().center());
        taste(feld, Qt::Key_A, Qt::ControlModifier);
        for (QChar c : wert)
            if (weiter()) zeichen(feld, c);
    }
    if (!weiter()) return;
    if (h->haushaltstyp->currentIndex() == 0 && h->haushaltstyp->isEnabled()) {
        h->haushaltstyp->setFocus(Qt::TabFocusReason);
        taste(h->haushaltstyp, Qt::Key_Down);
    }
    if (weiter() && h->Eingabe_ok->isEnabled()) klick(h->Eingabe_ok, h->Eingabe_ok->rect().center());
}

bool Treiber::buchung_zuruecknehmen(Haushalts_window* h) {
    KAVELO_daten* jahr = h->speicher;
    QTreeWidget* liste = h->anzeige;
    // (Not while a check holds the year's bookings as they stood: the window over midnight, the
    // kill counted from the clock's jump.)
    if (!jahr || !liste || !liste->isVisible() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget() || nachtfenster_ || (abbruch::eingerichtet() && mitternacht_phase_ >= 2))
        return false;
    // The bookings the random typing made, none held for a change elsewhere, nor the one typed
    // and not yet seen.
    std::vector<int> zeilen;
    const int n = std::min(liste->topLevelItemCount(), static_cast<int>(jahr->eingabenn.size()) - 1);
    for (int r = 0; r < n; ++r)
        if (const auto& b = jahr->eingabenn[static_cast<std::size_t>(r)];
            b && !b->edit_flag && !b->dauer_auftrags_flag && zufalls_buchungstext(b->e_text.text()) &&
            !(getippt_.gebucht_ms != 0 && b->e_text.text() == getippt_.text))
            zeilen.push_back(r);
    if (zeilen.empty()) return false;
    const int r = zeilen[static_cast<std::size_t>(zufall(static_cast<int>(zeilen.size())))];
    const buchungs_zeiger b = jahr->eingabenn[static_cast<std::size_t>(r)];
    QTreeWidgetItem* zeile = liste->topLevelItem(r);
    liste->scrollToItem(zeile);
    const QRect ort = liste->visualItemRect(zeile);
    if (!ort.isValid()) return false;
    const QString alt = buchungs_schluessel_von(*b);
    // The main window clicked to the front first, as a user does.
    if (!h->isActiveWindow()) {
        protokoll(QStringLiteral("#%1 %2nach vorn").arg(aktionen_.load()).arg(fenster_name(h)));
        h->raise();
        h->activateWindow();
    }
    // The entry panel takes a booking only while no other entry window holds the data.
    const int weg = h->eingabe_oeffnen_schliessen->isHidden() || getippt_.gebucht_ms != 0 ? 0 : zufall(3);
    if (weg == 0) {
        zuruecknahme_vermerken(*b);
        protokoll(QStringLiteral("#%1 %2Kontextmenü der Zeile \"%3\": Löschen (%4)")
                      .arg(aktionen_.load())
                      .arg(fenster_name(h), zeile->text(0), alt));
        const long long vorher = schritte_begonnen;
        klick(liste->viewport(), ort.center());
        if (schritte_begonnen != vorher || QApplication::activeModalWidget()) return true;
        // The menu runs its own loop: its item is clicked there, as soon as it stands.
        const QPointer<Haushalts_window> haupt(h);
        QTimer::singleShot(0, this, [haupt] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!haupt || !menue || menue->parentWidget() != haupt) return;
            for (QAction* a : menue->actions())
                if (ohne_kuerzelzeichen(a->text()) == ohne_kuerzelzeichen(allgemeine_text_definitionen::k_txt_loeschen2()))
                    return klick(menue, menue->actionGeometry(a).center());
        });
        QContextMenuEvent menue(QContextMenuEvent::Mouse, ort.center(), liste->viewport()->mapToGlobal(ort.center()));
        QApplication::sendEvent(liste->viewport(), &menue);
        loeschung_zaehlen(*b);
        return true;
    }
    protokoll(QStringLiteral("#%1 %2Doppelklick auf die Zeile \"%3\" (%4)")
                  .arg(aktionen_.load())
                  .arg(fenster_name(h), zeile->text(0), alt));
    const long long vorher = schritte_begonnen;
    const QPointer<Haushalts_window> haupt(h);
    doppelklick(liste->viewport(), ort.center());
    // Refused (the reason stands) or held elsewhere: the user reads it.
    if (!haupt || schritte_begonnen != vorher || QApplication::activeModalWidget() || !h->aenderungs_flag ||
        h->alter_datensatz != b)
        return true;
    if (weg == 1) {
        loeschen_klicken(h->Loesche_posten, *b);
        return true;
    }
    aenderung_getippt(h->Betragseingabe, *b);
    hauptfenster_buchen(h, getippt_.datum, getippt_.text, getippt_.betrag);
    // Expected once every field holds what was typed (whichever click then books it).
    if (haupt && h->Datumeingabe->text() == getippt_.datum && h->Texteingabe->text() == getippt_.text &&
        h->Betragseingabe->text() == getippt_.betrag) {
        getippt_.betrag_ganz = true;
        getippt_.gebucht_ms = jetzt_ms();
    }
    return true;
}

// Counted as done once the booking has left its year.
void Treiber::loeschung_zaehlen(const index_datum& b) {
    const bool weg = std::none_of(Felder_dim::haushalts_daten.begin(), Felder_dim::haushalts_daten.end(), [&](const auto& j) {
        return j && std::any_of(j->index_feld.begin(), j->index_feld.end(), [&](const auto& x) { return x.get() == &b; });
    });
    ++arten_[weg ? QStringLiteral("buchung_geloescht") : QStringLiteral("buchung_nicht_geloescht")];
}

// A form's "Löschen" over the booking it holds.
void Treiber::loeschen_klicken(QPushButton* knopf, const index_datum& b) {
    if (!knopf->isVisible() || !knopf->isEnabled()) return;
    zuruecknahme_vermerken(b);
    protokoll(QStringLiteral("#%1 %2Löschen").arg(aktionen_.load()).arg(fenster_name(knopf)));
    klick(knopf, knopf->rect().center());
    loeschung_zaehlen(b);
}

bool Treiber::im_aenderungsfenster(edit_auswahl* w) {
    KAVELO_daten* jahr = w->speicher;
    if (!jahr || jahr->gueltiges_jahr != w->gewaehltes_jahr || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget() || nachtfenster_ || (abbruch::eingerichtet() && mitternacht_phase_ >= 2))
        return false;
    std::vector<buchungs_zeiger> frei;
    for (const auto& b : jahr->index_feld)
        if (b && !b->edit_flag && !b->dauer_auftrags_flag && zufalls_buchungstext(b->e_text.text()) &&
            !(getippt_.gebucht_ms != 0 && b->e_text.text() == getippt_.text))
            frei.push_back(b);
    if (frei.empty()) return false;
    const buchungs_zeiger b = frei[static_cast<std::size_t>(zufall(static_cast<int>(frei.size())))];
    const QPointer<edit_auswahl> e(w);
    const long long vorher = schritte_begonnen;
    const auto weiter = [&] { return e && schritte_begonnen == vorher && !QApplication::activeModalWidget(); };
    // Its month found: the household (or, for a transfer, its source account) and the month
    // chosen with the keys, then "Suchen".
    const int konto = b->haushaltstyp > 0 ? 0 : std::max(0, w->auswahl->findData(b->q_konto));
    protokoll(QStringLiteral("#%1 %2Suche nach %3 (Auswahl %4, Monat %5)")
                  .arg(aktionen_.load())
                  .arg(fenster_name(w), buchungs_schluessel_von(*b))
                  .arg(konto)
                  .arg(b->datum / 100 % 100));
    for (auto [box, zeile] : {std::pair{w->auswahl, konto}, {w->monat, b->datum / 100 % 100 - 1}}) {
        if (!weiter() || !box->isVisible() || !box->isEnabled()) return true;
        if (box->currentIndex() == zeile) continue;
        klick(box, box->rect().center());
        if (QWidget* p = QApplication::activePopupWidget()) taste(p, Qt::Key_Escape);
        if (!weiter()) return true;
        taste(box, Qt::Key_Home);
        for (int i = 0; i < zeile && weiter(); ++i) taste(box, Qt::Key_Down);
    }
    if (!weiter()) return true;
    if (w->Posten_suchen->isEnabled()) klick(w->Posten_suchen, w->Posten_suchen->rect().center());
    such_ergebnisse* s = w->suchergebnis();
    if (!weiter() || !s) return true;
    const auto& gefunden = s->gefundene_daten;
    const auto stelle = std::find(gefunden.begin(), gefunden.end(), b);
    const int nr = static_cast<int>(stelle - gefunden.begin());
    if (stelle == gefunden.end() || nr >= w->anzeige->topLevelItemCount()) {
        ++arten_[QStringLiteral("buchung_nicht_gefunden")];
        return true;
    }
    // A click on its row loads it into the form.
    if (zeile_klicken(w->anzeige, nr).isNull() || !weiter() || w->gewaehlter_datensatzn != b) return true;
    // (A change only once the typed booking before it was seen.)
    if (zufall(3) != 0 || getippt_.gebucht_ms != 0) {
        loeschen_klicken(w->buchung_loeschen, *b);
        return true;
    }
    aenderung_getippt(w->Betragseingabe, *b);
    for (auto [feld, wert] : {std::pair{w->Datumeingabe, getippt_.datum}, {w->Texteingabe, getippt_.text},
                              {w->Betragseingabe, getippt_.betrag}})
        if (!feld_ersetzen(feld, wert, weiter)) return true;
    getippt_.betrag_ganz = true;
    getippt_.gebucht_ms = jetzt_ms();
    if (w->buchen->isVisible() && w->buchen->isEnabled()) klick(w->buchen, w->buchen->rect().center());
    return true;
}

// A booking about to be taken back, noted at once beside the run's state (a kill right after
// the save that drops it must not count it as lost).
void Treiber::zuruecknahme_vermerken(const index_datum& b) {
    QFile datei(zurueckgenommen_pfad(QString::fromLocal8Bit(qgetenv("HOME"))));
    if (datei.open(QIODevice::Append)) datei.write((buchungs_schluessel_von(b) + QLatin1Char('\n')).toUtf8());
}

void Treiber::aenderung_getippt(QLineEdit* betragsfeld, const index_datum& b) {
    zuruecknahme_vermerken(b);
    const QDate war(b.datum / 10000, b.datum / 100 % 100, b.datum % 100);
    const QDate tag = zufall(3) == 0 ? QDate(war.year(), war.month(), 1 + zufall(28)) : war;
    ++getippte_buchungen_;
    const QString nummer = vorgaben_.start > 0 ? QStringLiteral("%1.%2").arg(vorgaben_.start).arg(getippte_buchungen_)
                                               : QString::number(getippte_buchungen_);
    const QString text = zufalls_buchungstexte()[static_cast<std::size_t>(zufall(3))].arg(nummer);
    const long long cent = 1 + zufall(2000000);
    // With the thousands mark where the amount has one.
    const QString betrag = QLocale(QLocale::German).toString(static_cast<double>(cent) / 100.0, 'f', 2);
    getippt_ = Getippt{.betragsfeld = betragsfeld,
                       .betrag = betrag,
                       .cent = cent,
                       .datum = tag.toString(QStringLiteral("dd.MM.yyyy")),
                       .tag = tag.year() * 10000 + tag.month() * 100 + tag.day(),
                       .text = text,
                       .aktion = aktionen_.load()};
    for (const auto& j : Felder_dim::haushalts_daten)
        if (j)
            for (const auto& x : j->index_feld)
                if (x && x->e_text.text() == text) getippt_.vorher.insert(x.get());
    protokoll(QStringLiteral("#%1 %2Änderung: %3, %4, \"%5\"")
                  .arg(aktionen_.load())
                  .arg(fenster_name(betragsfeld), getippt_.datum, betrag, text));
    ++arten_[QStringLiteral("buchung_geaendert")];
}

bool Treiber::sicher_aendern() {
    auto* h = dynamic_cast<Haushalts_window*>(hauptfenster());
    if (!h || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    if (QApplication::activeWindow() != h) {
        protokoll(QStringLiteral("#%1 %2nach vorn").arg(aktionen_.load()).arg(fenster_name(h)));
        h->raise();
        h->activateWindow();
        return true;
    }
    if (!h->Datumeingabe->isVisible()) {
        protokoll(QStringLiteral("#%1 %2Eingabe öffnen").arg(aktionen_.load()).arg(fenster_name(h)));
        klick(h->eingabe_oeffnen_schliessen, h->eingabe_oeffnen_schliessen->rect().center());
        return true;
    }
    ++sichere_buchungen_;
    // (The program's day, in the working year also where the clock is past it.)
    const int heute = Dienstprogramme::laufendes_datum();
    const QString tag = QDate(heute / 10000, heute / 100 % 100, heute % 100).toString(QStringLiteral("dd.MM.yyyy"));
    const QString betrag = QStringLiteral("%1,%2").arg(1 + zufall(500)).arg(zufall(100), 2, 10, QLatin1Char('0'));
    protokoll(QStringLiteral("#%1 %2Buchung %3, %4 im Hauptfenster (eine Änderung)").arg(aktionen_.load()).arg(fenster_name(h), tag, betrag));
    hauptfenster_buchen(h, tag, QStringLiteral("Sicher %1.%2").arg(vorgaben_.start).arg(sichere_buchungen_), betrag);
    return true;
}

void Treiber::schritt() {
    puls_ = jetzt_ms();
    ++schritte_begonnen;
    // The next step is a timer of its own: it also comes inside the loop of a dialog that
    // this step opens.
    QTimer::singleShot(vorgaben_.takt_ms, this, &Treiber::schritt);
    speicherstaende_pruefen();
    if (bei_jedem_schritt) bei_jedem_schritt();
    hauptfenster_pruefen();
    aussagen_pruefen();
    anzeige_pruefen();
    getippt_pruefen();
    auftraege_pruefen();
    gefolgte_auftraege_pruefen();
    // The question whether to take the data found in the folder of the kind "ordner": its "Ja" is noted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* frage = dynamic_cast<gueltige_daten_gefunden*>(w);
            frage && frage->isVisible() && !frage->property("zufall_gesehen").toBool()) {
            frage->setProperty("zufall_gesehen", true);
            auto* e = dynamic_cast<Einstellungen*>(frage->parentWidget());
            const bool ziel = !vorgaben_.ordner_ziel.isEmpty() && e &&
                              QFileInfo(Felder_dim::mit_trenner(e->Verzeichnis->text())) == QFileInfo(vorgaben_.ordner_ziel);
            if (ziel) connect(frage->PushButton2, &QPushButton::clicked, this, [this] { ordner_genommen_ = true; });
        }
    if (signal_phase_ != 0) {
        signal_handeln();
        return;
    }
    if (nach_ende_phase_ != 0 && nach_ende_handeln()) return;
    if (ende_phase_) {
        ende_handeln();
        return;
    }
    passwort_merken();
    if (start_window::offen() && !QApplication::activeModalWidget()) {
        if (passwort_beantworten()) return;
        if (++warte_schritte_ * vorgaben_.takt_ms > 30000) {
            std::fprintf(stderr, "ZUFALL-FEHLER: das Startfenster schliesst nicht (nach %d Aktionen)\n",
                         aktionen_.load());
            protokoll_ausgeben();
            std::_Exit(2);
        }
        return;
    }
    if (!fenster_da()) return;
    if (neues_fenster_abwarten()) return;
    if (vorgaben_.art == QStringLiteral("erststart") && erststart_handeln()) return;
    if (!vorgaben_.uhr_danach.isEmpty() && mitternacht_handeln()) return;
    if (vorgaben_.art == QStringLiteral("fremd") && fremd_handeln()) return;
    if (ordner_phase_ != 0) {
        ordner_handeln();
        return;
    }
    if (ende_art_phase_ != 0 ||
        (aktionen_ >= vorgaben_.aktionen && vorgaben_.art == QStringLiteral("ende"))) {
        if (ende_art_phase_ == 0) {
            ende_art_phase_ = 1;
            ende_art_ms_ = jetzt_ms();
            ende_beginn_ms_ = ende_art_ms_;
        }
        ende_art_handeln();
        return;
    }
    // (A focal start's change of folder too.)
    if (ordner_gewiss(vorgaben_) && sonder_bei_ >= 0 && aktionen_ > sonder_bei_) sonder_bei_ = aktionen_;
    // (The change of folder of the kind "abbruch" also once an action counted more than one.)
    if (aktionen_ == sonder_bei_ ||
        ((vorgaben_.abbruch_ordner != 0 || (vorgaben_.gewiss && vorgaben_.signal_aussen)) && sonder_bei_ >= 0 &&
         aktionen_ > sonder_bei_)) {
        sonder_bei_ = -1;
        if (vorgaben_.art == QStringLiteral("ordner")) {
            ordner_phase_ = 1;
            ordner_ms_ = jetzt_ms();
            ordner_handeln();
            return;
        }
        QWidget* f = QApplication::activeWindow();
        if (vorgaben_.signal_aussen || (vorgaben_.signal_teilweise && signal_ == 0)) {
            // In the main window, brought to the front as a user clicks it, once the working year
            // holds a change to save (only a save meets the file written from outside); with a
            // dialog or menu in front, or nothing to save, at a later action.
            QWidget* haupt = hauptfenster();
            const KAVELO_daten* jahr = arbeitsjahr();
            const bool frei = haupt && !QApplication::activeModalWidget() && !QApplication::activePopupWidget() &&
                              jahr && !jahr->laden_fehlgeschlagen;
            // (A focal start: a booking of its own in the year first, which the file written from
            // outside lacks, so that a save that puts the year elsewhere shows; a flag set by the
            // start alone, without a record the file lacks, does not do.)
            const bool gewiss_aussen = vorgaben_.gewiss && vorgaben_.signal_aussen;
            const QString eigene = QStringLiteral("Sicher %1.").arg(vorgaben_.start);
            const bool eigene_buchung = frei && std::any_of(jahr->index_feld.begin(), jahr->index_feld.end(), [&](const auto& b) {
                return b && b->e_text.text().startsWith(eigene);
            });
            if (!frei || !(jahr->speicher_flag || jahr->dauer_speicher_flag) || (gewiss_aussen && !eigene_buchung)) {
                if (aktionen_ + 1 < vorgaben_.aktionen) sonder_bei_ = aktionen_ + 1;
                // Nothing to save yet: now and then a booking typed in the booking form (opened
                // from the main window's menu first), as a user makes a change.
                if (frei && gewiss_aussen) {
                    ++aktionen_;
                    // (The main window takes no booking while another window holds the data: the
                    // others closed by their close boxes first, one at a time.)
                    if (anderes_fenster_schliessen(haupt, aktionen_.load(), QStringLiteral("für eine Buchung im Hauptfenster")))
                        return;
                    // (The window stores a booking a moment after its click: one typed and not yet
                    // stored is not typed over, for a few actions.)
                    static int gewartet = 0;
                    if (auto* h = dynamic_cast<Haushalts_window*>(haupt);
                        h && h->Texteingabe->text().startsWith(eigene) && ++gewartet % 8 != 0) {
                        protokoll(QStringLiteral("#%1 -- die Buchung im Hauptfenster ist noch nicht übernommen").arg(aktionen_.load()));
                        return;
                    }
                    if (sicher_aendern()) return;
                } else if (frei && zufall(3) == 0) {
                    Haushalts_eingabe* eingabe = nullptr;
                    for (QWidget* w : sichtbare_fenster())
                        if (auto* e = dynamic_cast<Haushalts_eingabe*>(w)) eingabe = e;
                    ++aktionen_;
                    if (eingabe) return buchung_tippen(eingabe);
                    if (eintrag_klicken(haupt, QStringLiteral("MenKonto_ein"))) return;
                }
                handeln();
                return;
            }
            if (f != haupt) {
                protokoll(QStringLiteral("#%1 %2nach vorn").arg(aktionen_.load()).arg(fenster_name(haupt)));
                haupt->raise();
                haupt->activateWindow();
                if (++aktionen_ < vorgaben_.aktionen) sonder_bei_ = aktionen_;
                return;
            }
            ++arten_[QStringLiteral("signal")];
            if (!vorgaben_.signal_aussen) {
                // Over a year read in part the save asks first, and the signal comes then; a year
                // read whole gets it at once.
                if (jahr->nicht_gelesene_zeilen.empty()) return signal_senden();
                protokoll(QStringLiteral("#%1 -- das Signal kommt bei der Frage vor dem Speichern").arg(aktionen_.load()));
                ++aktionen_;
                protokoll(QStringLiteral("#%1 %2Strg+S").arg(aktionen_.load()).arg(fenster_name(f)));
                taste(tippziel(f), Qt::Key_S, Qt::ControlModifier);
                return;
            }
            protokoll(QStringLiteral("#%1 -- das Signal kommt bei der Frage über die Datei von außen").arg(aktionen_.load()));
            vorgaben_.signal_bei_frage = -1;
            ++aktionen_;
            von_aussen_schreiben();
            protokoll(QStringLiteral("#%1 %2Strg+S").arg(aktionen_.load()).arg(fenster_name(f)));
            taste(tippziel(f), Qt::Key_S, Qt::ControlModifier);
            return;
        }
        ++arten_[QStringLiteral("signal")];
        // A third of the signals come while the quit question stands.
        if (f && menue_leiste::leiste(f) && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget() && Programm_ende::frage_noetig() && zufall(3) == 0) {
            protokoll(
                QStringLiteral("#%1 %2Strg+Q, dann ein Signal").arg(aktionen_.load()).arg(fenster_name(f)));
            signal_phase_ = 1;
            signal_ms_ = jetzt_ms();
            taste(tippziel(f), Qt::Key_Q, Qt::ControlModifier);
            return;
        }
        // Another third while the next question or notice stands, whichever it is.
        if (zufall(2) == 0) {
            protokoll(QStringLiteral("#%1 -- das Signal kommt bei der nächsten Frage").arg(aktionen_.load()));
            vorgaben_.signal_bei_frage = -1;
            ++aktionen_;
            // Half of them over the year file written from outside, saved at once: the question
            // whether to overwrite it.
            if (f && menue_leiste::leiste(f) && !QApplication::activeModalWidget() && zufall(2) == 0) {
                von_aussen_schreiben();
                protokoll(QStringLiteral("#%1 %2Strg+S").arg(aktionen_.load()).arg(fenster_name(f)));
                taste(tippziel(f), Qt::Key_S, Qt::ControlModifier);
                return;
            }
            handeln();
            return;
        }
        signal_senden();
        return;
    }
    // Over midnight the user goes on until the date check has run since the clock's jump.
    if (aktionen_ >= vorgaben_.aktionen && mitternacht_offen()) {
        ++aktionen_;
        // The date check stands still while an entry window is open: the user closes the
        // windows other than the main window by their close boxes, one now and then.
        auto* timer = qobject_cast<QTimer*>(datums_timer_.data());
        if (timer && !timer->isActive() && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget() && zufall(3) == 0 &&
            anderes_fenster_schliessen(hauptfenster(), aktionen_.load(), QStringLiteral("vor der Nacht")))
            return;
        handeln();
        return;
    }
    if (aktionen_ >= vorgaben_.aktionen) {
        sperre_aufheben();
        ende_phase_ = true;
        ende_beginn_ms_ = jetzt_ms();
        protokoll(QStringLiteral("-- %1 Aktionen: das Programm endet").arg(aktionen_.load()));
        if (vorgaben_.speichern_nach_ende && (vorgaben_.gewiss || zufall(4) != 0)) {
            nach_ende_phase_ = 1;
            nach_ende_ms_ = ende_beginn_ms_;
            nach_ende_handeln();
            return;
        }
        // Some ends come in the middle of an edit the window refuses, by Ctrl+Q in that window.
        if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget() &&
            zufall(100) < (vorgaben_.mitten_beenden ? 60 : 10))
            for (QWidget* w : sichtbare_fenster())
                if (w->isActiveWindow() && menue_leiste::leiste(w) && mitten_beenden(w, 3)) {
                    beenden_verlangt_ms_ = jetzt_ms();
                    ++beenden_versuche_;
                    return;
                }
        // Half of the ends come with a menu of the active window open, as a user leaves one open.
        if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget() && zufall(2) == 0) {
            menue_offen_beenden_ = true;
            // Saved first, as a user does before leaving: then nothing asks and the program ends
            // at once, with the menu still open.
            if (QWidget* f = QApplication::activeWindow();
                f && Programm_ende::frage_noetig() && zufall(2) == 0) {
                protokoll(QStringLiteral("Ende: %1Strg+S").arg(fenster_name(f)));
                taste(tippziel(f), Qt::Key_S, Qt::ControlModifier);
                return;
            }
            if (fenster_mit_menue_oeffnen()) return;
        }
        ende_handeln();
        return;
    }
    ++aktionen_;
    handeln();
}

bool Treiber::fenster_da() {
    if (!sichtbare_fenster().isEmpty() || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget()) {
        ohne_fenster_seit_ms_ = 0;
        return true;
    }
    if (ohne_fenster_seit_ms_ == 0) ohne_fenster_seit_ms_ = jetzt_ms();
    if (jetzt_ms() - ohne_fenster_seit_ms_ < 5000) return true;
    std::fprintf(stderr,
                 "ZUFALL-FEHLER: seit 5 s kein Fenster offen, das Programm läuft ohne (nach %d Aktionen)\n",
                 aktionen_.load());
    protokoll_ausgeben();
    std::_Exit(2);
}

bool Treiber::neues_fenster_abwarten() {
    const QList<QWidget*> sichtbar = sichtbare_fenster();
    QWidget* neu = nullptr;
    for (QWidget* w : sichtbar)
        if (std::none_of(bekannte_fenster_.begin(), bekannte_fenster_.end(),
                         [w](const QPointer<QWidget>& b) { return b == w; }))
            neu = w;
    // Also while no window is active yet (a question has just closed).
    const bool keins = !QApplication::activeWindow() && !sichtbar.isEmpty();
    if ((keins || (neu && QApplication::activeWindow() != neu)) && !QApplication::activePopupWidget()) {
        if (warten_seit_ms_ == 0) warten_seit_ms_ = jetzt_ms();
        if (jetzt_ms() - warten_seit_ms_ < 300) return true;
    }
    warten_seit_ms_ = 0;
    bekannte_fenster_.clear();
    for (QWidget* w : sichtbar)
        bekannte_fenster_ << w;
    return false;
}

// With the main window alone on screen for a while, a user meets the program as after its
// start: no input lock, automatic saving not paused, the date check running.
void Treiber::allein_pruefen() {
    QWidget* haupt = hauptfenster();
    const QList<QWidget*> offen = sichtbare_fenster();
    if (!haupt || offen.size() != 1 || offen.front() != haupt || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget() || Felder_dim::programm_start || ende_phase_ || signal_phase_ != 0 ||
        ordner_phase_ != 0) {
        allein_seit_ = 0;
        return;
    }
    auto* h = static_cast<Haushalts_window*>(haupt);
    // (The entry panel inside the main window holds the input lock while it is open.)
    if (h->eingabe_offen()) {
        allein_seit_ = 0;
        return;
    }
    if (++allein_seit_ < 20) return;
    QStringList gesperrt;
    if (!Felder_dim::Eingabe_flag) gesperrt << QStringLiteral("die Eingabesperre steht");
    if (Dienstprogramme::auto_speichern_pausen() > 0) gesperrt << QStringLiteral("das automatische Speichern ruht");
    if (h->datum_ueberpruefung_qt && !h->datum_ueberpruefung_qt->isActive())
        gesperrt << QStringLiteral("die Datumsprüfung steht");
    if (!gesperrt.isEmpty())
        fehlschlagen(QStringLiteral("ZUFALL-GESPERRT: nur das Hauptfenster ist offen, aber %1")
                         .arg(gesperrt.join(QStringLiteral(", "))));
}

void Treiber::handeln() {
    allein_pruefen();
    if (QWidget* p = QApplication::activePopupWidget()) {
        if (auto* m = qobject_cast<QMenu*>(p))
            im_menue(m);
        else
            im_popup(p);
        return;
    }
    if (QWidget* d = QApplication::activeModalWidget()) {
        im_dialog(d);
        return;
    }
    QWidget* f = QApplication::activeWindow();
    if (!f || !f->isVisible() || zufall(100) < 4)
        anderes_fenster();
    else
        im_fenster(f);
}

void Treiber::im_menue(QMenu* menue) {
    QList<QAction*> frei, alle;
    for (QAction* a : menue->actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        if (a->objectName() == QStringLiteral("MenFileQuit") && !ende_phase_) continue;
        alle << a;
        if (a->isEnabled()) frei << a;
    }
    const int w = zufall(100);
    if (w < 8) {
        // Keys that reach an open menu: closing a window, going to the next menu.
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {
            {Qt::Key_W, Qt::ControlModifier},
            {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_R, Qt::ControlModifier}};
        const auto& [k, m] = tasten[zufall(std::size(tasten))];
        protokoll(
            QStringLiteral("#%1 Menü \"%2\": Taste %3")
                .arg(aktionen_.load())
                .arg(ohne_kuerzelzeichen(menue->title()), QKeySequence(QKeyCombination(m, k)).toString()));
        taste(menue, k, m);
        return;
    }
    if (w < 20 || alle.isEmpty()) {
        protokoll(QStringLiteral("#%1 Menü \"%2\": Escape")
                      .arg(aktionen_.load())
                      .arg(ohne_kuerzelzeichen(menue->title())));
        taste(menue, Qt::Key_Escape);
        return;
    }
    const QList<QAction*>& wahl = (w < 30 || frei.isEmpty()) ? alle : frei;
    QAction* a = wahl[zufall(static_cast<int>(wahl.size()))];
    // The context menu of a paste: its paste item.
    if (std::exchange(kontext_einfuegen_, false))
        for (QAction* e : alle)
            if (ohne_kuerzelzeichen(e->text()).startsWith(QString::fromUtf8("Einfügen")) ||
                ohne_kuerzelzeichen(e->text()).startsWith(QStringLiteral("Paste")))
                a = e;
    protokoll(QStringLiteral("#%1 Menü \"%2\": Klick auf \"%3\"%4")
                  .arg(aktionen_.load())
                  .arg(ohne_kuerzelzeichen(menue->title()), ohne_kuerzelzeichen(a->text()),
                       a->isEnabled() ? QString() : QStringLiteral(" (gesperrt)")));
    klick(menue, menue->actionGeometry(a).center());
}

void Treiber::im_popup(QWidget* popup) {
    static const Qt::Key tasten[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape,
                                     Qt::Key_PageDown};
    if (zufall(2) == 0) {
        const Qt::Key k = tasten[zufall(std::size(tasten))];
        QWidget* ziel = popup->focusWidget() ? popup->focusWidget() : popup;
        protokoll(QStringLiteral("#%1 Aufklappliste %2: Taste %3")
                      .arg(aktionen_.load())
                      .arg(beschreibung(ziel), QKeySequence(k).toString()));
        taste(ziel, k);
    } else {
        klick_zufaellig(popup, false);
    }
}

void Treiber::im_dialog(QWidget* dialog) {
    if (ist_dateiwahl(dialog)) {
        protokoll(QStringLiteral("#%1 %2abgebrochen").arg(aktionen_.load()).arg(fenster_name(dialog)));
        static_cast<QDialog*>(dialog)->reject();
        return;
    }
    if (qobject_cast<QMessageBox*>(dialog)) {
        const int w = zufall(100);
        if (w < 80)
            knopf_druecken(dialog);
        else
            taste_zufaellig(dialog);
        return;
    }
    const int w = zufall(100);
    if (w < 30)
        knopf_druecken(dialog);
    else if (w < 50)
        taste_zufaellig(dialog);
    else if (w < 70)
        text_tippen(dialog);
    else if (w < 90)
        klick_zufaellig(dialog, false);
    else if (w < 95)
        kuerzel_tippen(dialog);
    else {
        protokoll(QStringLiteral("#%1 %2Schliessfeld").arg(aktionen_.load()).arg(fenster_name(dialog)));
        dialog->close();
    }
}

void Treiber::im_fenster(QWidget* fenster) {
    if (auto* eingabe = dynamic_cast<Haushalts_eingabe*>(fenster); eingabe && zufall(100) < 25)
        return buchung_tippen(eingabe);
    if (auto* depot = dynamic_cast<depot_uebersicht*>(fenster); depot && zufall(100) < 25)
        return aktien_buchen(depot);
    if (auto* auftrag = dynamic_cast<dauer_eingabe*>(fenster); auftrag && zufall(100) < 50)
        return auftrag_tippen(auftrag);
    // Now and then a booking of this start taken back in the main window, from whichever window.
    if (Haushalts_window* h = Haushalts_window::instanz(); h && h->isVisible() && zufall(100) < 4 && buchung_zuruecknehmen(h))
        return;
    if (auto* a = dynamic_cast<edit_auswahl*>(fenster); a && zufall(100) < 60 && im_aenderungsfenster(a)) return;
    if (fenster == hauptfenster() && zufall(100) < 12 && eintrag_klicken(fenster, QStringLiteral("Men_aendern"))) return;
    // Now and then the standing-order entry opened from the main window's menu, for the above.
    if (fenster == hauptfenster() && zufall(100) < 5 && eintrag_klicken(fenster, QStringLiteral("MenDauer_ein")))
        return;
    if (zufall(100) < 5) return editieren(fenster);
    if (fenster != hauptfenster() && zufall(100) < (vorgaben_.mitten_beenden ? 30 : 2) &&
        mitten_beenden(fenster, zufall(3)))
        return;
    const bool ohne_text = vorgaben_.einfuegen_ohne_text;
    if (zufall(100) < (ohne_text ? 15 : 4) || (einfuegen_bald_ > 0 && einfuegen_bald_-- > 0)) return einfuegen(fenster);
    if (zufall(1000) < 4) return von_aussen_schreiben();
    // The booking detail opened on purpose over a booking of the main window's list (its menu
    // item, or Ctrl+2), so that pastes reach its text area.
    if (auto* h = dynamic_cast<Haushalts_window*>(fenster); h && (detail_zeile_ || zufall(100) < (ohne_text ? 20 : 6))) {
        if (!Fensterbearbeitung::posten_anzeige_haken) {
            detail_zeile_ = true;
            if (zufall(2) == 0 && eintrag_klicken(h, QStringLiteral("Men_posten_anzeige"))) return;
            protokoll(QStringLiteral("#%1 %2Strg+2").arg(aktionen_.load()).arg(fenster_name(h)));
            return taste(tippziel(h), Qt::Key_2, Qt::ControlModifier);
        }
        // A booking typed in this start, else an item's row.
        QTreeWidget* liste = h->anzeige && h->anzeige->topLevelItemCount() > 0 && zufall(2) == 0 ? h->anzeige : h->haus_ListBox;
        if (liste && liste->isVisible() && liste->topLevelItemCount() > 0) {
            QTreeWidgetItem* zeile = liste->topLevelItem(zufall(liste->topLevelItemCount()));
            liste->scrollToItem(zeile);
            if (const QRect r = liste->visualItemRect(zeile); r.isValid()) {
                detail_zeile_ = false;
                einfuegen_bald_ = 1 + zufall(3);
                protokoll(QStringLiteral("#%1 %2Klick auf die Zeile \"%3\" (Postendetail)")
                              .arg(aktionen_.load())
                              .arg(fenster_name(h), zeile->text(0)));
                return klick(liste->viewport(), r.center());
            }
        }
        detail_zeile_ = false;
    }
    // The entry window and the depot are opened often from the main window, so that the run books.
    if (qobject_cast<QMainWindow*>(fenster) && !Haushalts_eingabe::offene_instanz() && zufall(100) < 10) {
        protokoll(QStringLiteral("#%1 %2Strg+E").arg(aktionen_.load()).arg(fenster_name(fenster)));
        return taste(tippziel(fenster), Qt::Key_E, Qt::ControlModifier);
    }
    if (qobject_cast<QMainWindow*>(fenster) && zufall(100) < 4 &&
        menue_eintrag_waehlen(fenster, QStringLiteral("Eingaben"), QStringLiteral("Eingabe von Depotdaten")))
        return;
    // Steered at edits ended in the middle: the window with the balance grid opened more often.
    if (fenster == hauptfenster() && vorgaben_.mitten_beenden && zufall(100) < 8 &&
        menue_eintrag_waehlen(fenster, QStringLiteral("Editieren"), Menuekonstanten::k_txt_summendaten_aendern()))
        return;
    const int w = zufall(100);
    if (w < 20)
        menue_oeffnen(fenster);
    else if (w < 32)
        kuerzel_tippen(fenster);
    else if (w < 48)
        taste_zufaellig(fenster);
    else if (w < 64)
        text_tippen(fenster);
    else if (w < 88)
        klick_zufaellig(fenster, false);
    else if (w < 93)
        klick_zufaellig(fenster, true);
    else if (w < 98) {
        QWidget* ziel = tippziel(fenster);
        protokoll(QStringLiteral("#%1 %2Strg+W an %3")
                      .arg(aktionen_.load())
                      .arg(fenster_name(fenster), beschreibung(ziel)));
        taste(ziel, Qt::Key_W, Qt::ControlModifier);
    } else {
        protokoll(QStringLiteral("#%1 %2Schliessfeld").arg(aktionen_.load()).arg(fenster_name(fenster)));
        fenster->close();
    }
}

void Treiber::menue_oeffnen(QWidget* fenster) {
    QMenuBar* leiste = menue_leiste::leiste(fenster);
    QList<QAction*> oben;
    if (leiste)
        for (QAction* a : leiste->actions())
            if (a->isVisible() && a->menu()) oben << a;
    if (oben.isEmpty()) {
        kuerzel_tippen(fenster);
        return;
    }
    QAction* a = oben[zufall(static_cast<int>(oben.size()))];
    protokoll(QStringLiteral("#%1 %2Menüleiste: \"%3\"")
                  .arg(aktionen_.load())
                  .arg(fenster_name(fenster), ohne_kuerzelzeichen(a->text())));
    klick(leiste, leiste->actionGeometry(a).center());
}

void Treiber::kuerzel_tippen(QWidget* fenster) {
    QList<QAction*> mit_kuerzel;
    for (QAction* a : menue_eintraege(fenster))
        if (!a->shortcut().isEmpty()) mit_kuerzel << a;
    if (mit_kuerzel.isEmpty()) return taste_zufaellig(fenster);
    QAction* a = mit_kuerzel[zufall(static_cast<int>(mit_kuerzel.size()))];
    const QKeyCombination k = a->shortcut()[0];
    QWidget* ziel = tippziel(fenster);
    protokoll(QStringLiteral("#%1 %2Kürzel %3 (\"%4\"%5) an %6")
                  .arg(aktionen_.load())
                  .arg(fenster_name(fenster), a->shortcut().toString(), ohne_kuerzelzeichen(a->text()),
                       a->isEnabled() ? QString() : QStringLiteral(", gesperrt"), beschreibung(ziel)));
    taste(ziel, k.key(), k.keyboardModifiers());
}

void Treiber::taste_zufaellig(QWidget* fenster) {
    static const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {
        {Qt::Key_Return, Qt::NoModifier},     {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Escape, Qt::NoModifier},     {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Up, Qt::NoModifier},
        {Qt::Key_Down, Qt::NoModifier},       {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},      {Qt::Key_PageUp, Qt::NoModifier},
        {Qt::Key_PageDown, Qt::NoModifier},   {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::NoModifier},        {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_Backspace, Qt::NoModifier},  {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_W, Qt::ControlModifier},     {Qt::Key_7, Qt::ControlModifier},
        {Qt::Key_3, Qt::ControlModifier},     {Qt::Key_E, Qt::ControlModifier},
        {Qt::Key_S, Qt::ControlModifier},     {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},     {Qt::Key_F4, Qt::AltModifier},
    };
    const auto& [k, m] = tasten[zufall(std::size(tasten))];
    QWidget* ziel = tippziel(fenster);
    protokoll(
        QStringLiteral("#%1 %2Taste %3 an %4")
            .arg(aktionen_.load())
            .arg(fenster_name(fenster), QKeySequence(QKeyCombination(m, k)).toString(), beschreibung(ziel)));
    taste(ziel, k, m);
}

void Treiber::text_tippen(QWidget* fenster) {
    const QDate heute = programm_heute();
    const QDate tag(heute.year(), 1 + zufall(12), 1 + zufall(28));
    const QString texte[] = {
        QStringLiteral("12,34"),
        QStringLiteral("0"),
        QStringLiteral("-5"),
        QStringLiteral("1.234,56"),
        QStringLiteral("999999999,99"),
        QStringLiteral("0,005"),
        QStringLiteral("abc"),
        QString::fromUtf8("Bäcker Müller"),
        heute.toString(QStringLiteral("dd.MM.yyyy")),
        tag.toString(QStringLiteral("dd.MM.yyyy")),
        tag.toString(QStringLiteral("dd.MM.")),
        QStringLiteral("31.02.%1").arg(heute.year()),
        QString::fromUtf8(
            "Ein sehr langer Name für einen Posten, der in kein Feld passt, 1234567890 und mehr"),
        QStringLiteral("%1,%2").arg(zufall(100000)).arg(zufall(100), 2, 10, QLatin1Char('0')),
        QStringLiteral("x"),
        QStringLiteral("<&>\"%';"),
    };
    const QString& text = texte[zufall(std::size(texte))];
    const QPointer<QWidget> ziel(tippziel(fenster));
    protokoll(QStringLiteral("#%1 %2Text \"%3\" an %4")
                  .arg(aktionen_.load())
                  .arg(fenster_name(fenster), text, beschreibung(ziel)));
    // A character that opened a dialog ends the typing: the further keys would have gone to it.
    const long long vorher = schritte_begonnen;
    for (QChar c : text) {
        if (!ziel || schritte_begonnen != vorher) break;
        zeichen(ziel, c);
    }
}

void Treiber::klick_zufaellig(QWidget* fenster, bool doppelt) {
    QPoint p(zufall(std::max(1, fenster->width())), zufall(std::max(1, fenster->height())));
    // Half of the clicks land on a control: a point inside a random button, field or list.
    if (zufall(2) == 0) {
        QList<QWidget*> controls;
        for (QWidget* w : fenster->findChildren<QWidget*>())
            if (w->window() == fenster && w->isVisible() && w->isEnabled() &&
                (qobject_cast<QAbstractButton*>(w) || w->focusPolicy() & Qt::ClickFocus) &&
                fenster->rect().contains(w->mapTo(fenster, w->rect().center())))
                controls << w;
        if (!controls.isEmpty()) {
            QWidget* w = controls[zufall(static_cast<int>(controls.size()))];
            const QPoint innen(zufall(std::max(1, w->width())), zufall(std::max(1, w->height())));
            p = w->mapTo(fenster, innen);
        }
    }
    QWidget* ziel = fenster->childAt(p);
    if (!ziel) ziel = fenster;
    const QPoint innen = ziel->mapFrom(fenster, p);
    protokoll(
        QStringLiteral("#%1 %2%3 bei (%4,%5) auf %6")
            .arg(aktionen_.load())
            .arg(fenster_name(fenster), doppelt ? QStringLiteral("Doppelklick") : QStringLiteral("Klick"))
            .arg(p.x())
            .arg(p.y())
            .arg(beschreibung(ziel)));
    if (doppelt)
        doppelklick(ziel, innen);
    else
        klick(ziel, innen);
}

void Treiber::knopf_druecken(QWidget* fenster) {
    QList<QAbstractButton*> knoepfe;
    for (QAbstractButton* k : fenster->findChildren<QAbstractButton*>())
        if (k->window() == fenster && k->isVisible() && k->isEnabled()) knoepfe << k;
    if (knoepfe.isEmpty()) return taste_zufaellig(fenster);
    QAbstractButton* k = knoepfe[zufall(static_cast<int>(knoepfe.size()))];
    // The quit question is answered "Abbruch" mostly: the run goes on.
    if (!ende_phase_ && zufall(100) < 80)
        for (QAbstractButton* a : knoepfe)
            if (a->text() == QStringLiteral("Programmende"))
                for (QAbstractButton* b : knoepfe)
                    if (b->text() == QStringLiteral("Abbruch")) k = b;
    protokoll(
        QStringLiteral("#%1 %2Knopf %3").arg(aktionen_.load()).arg(fenster_name(fenster), beschreibung(k)));
    klick(k, k->rect().center());
}

// A whole booking as a user types it in the entry window: accounts and item clicked in their
// lists, date, amount and text typed into their fields, then "Buchen".
void Treiber::buchung_tippen(Haushalts_eingabe* eingabe, QDate datum) {
    const QPointer<Haushalts_eingabe> e(eingabe);
    const long long vorher = schritte_begonnen;
    const auto weiter = [&] {
        return e && schritte_begonnen == vorher && !QApplication::activeModalWidget();
    };
    QStringList gewaehlt;
    for (QTreeWidget* liste : {e->Quellkonto, e->Zielkonto, e->Haushaltstyp}) {
        if (!weiter()) return;
        if (!liste->isVisible() || !liste->isEnabled() || liste->topLevelItemCount() == 0) continue;
        if (const QString text = zeile_klicken(liste, zufall(liste->topLevelItemCount())); !text.isNull())
            gewaehlt << text;
    }
    const QDate heute = programm_heute();
    const QDate tag = datum.isValid() ? datum : QDate(heute.year(), 1 + zufall(heute.month()), 1 + zufall(28));
    ++getippte_buchungen_;
    const auto& texte = zufalls_buchungstexte();
    const QString nummer = vorgaben_.start > 0 ? QStringLiteral("%1.%2").arg(vorgaben_.start).arg(getippte_buchungen_)
                                               : QString::number(getippte_buchungen_);
    const QString text = texte[zufall(std::size(texte))].arg(nummer);
    // The amount in the forms a user types: with cents, with the thousands mark, whole euros.
    const int euro = zufall(2) == 0 ? 1000 + zufall(19000) : 1 + zufall(2000);
    const int cent = zufall(100);
    const int form = zufall(4);
    const QString ganz = form <= 1 && euro >= 1000
                             ? QStringLiteral("%1.%2").arg(euro / 1000).arg(euro % 1000, 3, 10, QLatin1Char('0'))
                             : QString::number(euro);
    const QString betrag = form == 3 ? ganz : QStringLiteral("%1,%2").arg(ganz).arg(cent, 2, 10, QLatin1Char('0'));
    getippt_ = Getippt{.betragsfeld = e->Betragseingabe,
                       .betrag = betrag,
                       .cent = euro * 100LL + (form == 3 ? 0 : cent),
                       .datum = tag.toString(QStringLiteral("dd.MM.yyyy")),
                       .tag = tag.year() * 10000 + tag.month() * 100 + tag.day(),
                       .text = text,
                       .aktion = aktionen_.load()};
    protokoll(QStringLiteral("#%1 %2Buchung %3, %4, \"%5\" (%6)")
                  .arg(aktionen_.load())
                  .arg(fenster_name(e), tag.toString(QStringLiteral("dd.MM.yyyy")), betrag, text,
                       gewaehlt.join(QStringLiteral(", "))));
    for (auto [feld, wert] : {std::pair{e->Datumeingabe, tag.toString(QStringLiteral("dd.MM.yyyy"))},
                              {e->Betragseingabe, betrag},
                              {e->Texteingabe, text}}) {
        if (!weiter()) return;
        if (!feld->isVisible() || !feld->isEnabled()) continue;
        klick(feld, feld->rect().center());
        if (!weiter()) return;
        taste(feld, Qt::Key_End);
        taste(feld, Qt::Key_Home, Qt::ShiftModifier);
        taste(feld, Qt::Key_Delete);
        for (QChar c : wert) {
            if (!weiter()) return;
            zeichen(feld, c);
        }
        if (feld == e->Betragseingabe) getippt_.betrag_ganz = feld->text() == wert;
    }
    if (weiter() && e->Eingabe_ok->isVisible() && e->Eingabe_ok->isEnabled()) {
        getippt_.gebucht_ms = jetzt_ms();
        // (An earlier start may have booked the same text.)
        for (const auto& jahr : Felder_dim::haushalts_daten)
            if (jahr)
                for (const auto& b : jahr->index_feld)
                    if (b && b->e_text.text() == text) getippt_.vorher.insert(b.get());
        klick(e->Eingabe_ok, e->Eingabe_ok->rect().center());
    }
}

void Treiber::getippt_pruefen() {
    Getippt& g = getippt_;
    if (g.gebucht_ms == 0 || QApplication::activeModalWidget()) return;
    for (const auto& jahr : Felder_dim::haushalts_daten) {
        if (!jahr) continue;
        for (const auto& b : jahr->index_feld)
            if (b && !b->dauer_auftrags_flag && b->e_text.text() == g.text && !g.vorher.contains(b.get())) {
                const long long cent = std::llabs(qRound64(b->betraege[0] * 100.0));
                if (cent != g.cent || b->datum != g.tag)
                    fehlschlagen(QStringLiteral("ZUFALL-EINGABE: getippt Datum \"%1\" und Betrag \"%2\" (%3 Cent) in die "
                                                "Felder der Buchungseingabe, gebucht: %4")
                                     .arg(g.datum, g.betrag)
                                     .arg(g.cent)
                                     .arg(buchungs_schluessel_von(*b)));
                g = Getippt();
                return;
            }
    }
    // Refused for another reason (its message said it), or the form went: nothing booked.
    if (jetzt_ms() - g.gebucht_ms > 3000) g = Getippt();
}

// A row of a list clicked where it stands, scrolled into view first; its text, or none where it
// shows no place to click.
QString Treiber::zeile_klicken(QTreeWidget* liste, int nr) {
    QTreeWidgetItem* zeile = liste->topLevelItem(nr);
    liste->scrollToItem(zeile);
    const QRect r = liste->visualItemRect(zeile);
    if (!r.isValid()) return QString();
    const QString text = zeile->text(0);
    klick(liste->viewport(), r.center());
    return text.isNull() ? QStringLiteral("") : text;
}

// A field's text replaced as a user does it: clicked, End, Shift+Home, Delete, then typed, as long
// as weiter holds (no step of its own, no modal window between); whether it holds the text then.
bool Treiber::feld_ersetzen(QLineEdit* feld, const QString& wert, const std::function<bool()>& weiter) {
    if (!weiter() || !feld || !feld->isVisible() || !feld->isEnabled()) return false;
    klick(feld, feld->rect().center());
    if (!weiter()) return false;
    taste(feld, Qt::Key_End);
    taste(feld, Qt::Key_Home, Qt::ShiftModifier);
    taste(feld, Qt::Key_Delete);
    for (QChar c : wert) {
        if (!weiter()) return false;
        zeichen(feld, c);
    }
    return feld->text() == wert;
}

// A standing order as a user types it in its entry window: accounts and item clicked, first
// date, amount, text and interval typed, now and then "Gutschrift" ticked, then "Buchen". Some
// dates and amounts are ones the program must refuse.
void Treiber::auftrag_tippen(dauer_eingabe* eingabe) {
    const QPointer<dauer_eingabe> e(eingabe);
    const long long vorher = schritte_begonnen;
    const auto weiter = [&] {
        return e && schritte_begonnen == vorher && !QApplication::activeModalWidget();
    };
    const auto tippen = [&](QLineEdit* feld, const QString& wert) { return feld_ersetzen(feld, wert, weiter); };
    QStringList gewaehlt;
    for (QTreeWidget* liste : {e->Quellkonto, e->Zielkonto, e->Haushaltstyp}) {
        if (!weiter()) return;
        const int n = liste->topLevelItemCount();
        if (!liste->isVisible() || !liste->isEnabled() || n == 0) continue;
        // (Mostly an item below "none", so that the order has its target.)
        const int nr = liste == e->Haushaltstyp && n > 1 && zufall(4) != 0 ? 1 + zufall(n - 1) : zufall(n);
        if (const QString text = zeile_klicken(liste, nr); !text.isNull()) gewaehlt << text;
    }
    const QDate heute = programm_heute();
    Getippter_auftrag g;
    g.fenster = e;
    // The first date: a day of the working year up to next month (a due one books at the next
    // date check), or one that does not exist.
    const QDate tag(heute.year(), 1 + zufall(std::min(heute.month() + 1, 12)), 1 + zufall(28));
    const int datumsform = zufall(10);
    g.datum = datumsform <= 2   ? QStringLiteral("32.%1.%2").arg(tag.month(), 2, 10, QLatin1Char('0')).arg(tag.year())
              : datumsform == 3 ? QStringLiteral("%1.13.%2").arg(tag.day(), 2, 10, QLatin1Char('0')).arg(tag.year())
                                : tag.toString(QStringLiteral("dd.MM.yyyy"));
    g.tag = datumsform <= 3 ? 0 : tag.year() * 10000 + tag.month() * 100 + tag.day();
    // The amount in the forms of the booking entry, or with its marks in the wrong places.
    const int euro = zufall(2) == 0 ? 1000 + zufall(19000) : 1 + zufall(2000);
    const int cent = zufall(100);
    const int form = zufall(6);
    const QString ganz = form <= 1 && euro >= 1000
                             ? QStringLiteral("%1.%2").arg(euro / 1000).arg(euro % 1000, 3, 10, QLatin1Char('0'))
                             : QString::number(euro);
    if (form == 4)
        g.betrag = QStringLiteral("%1.%2.%3").arg(1 + zufall(9)).arg(10 + zufall(90)).arg(zufall(10));
    else if (form == 5)
        g.betrag = QStringLiteral("%1,%2,%3").arg(1 + zufall(9)).arg(zufall(10)).arg(zufall(10));
    else
        g.betrag = form == 3 ? ganz : QStringLiteral("%1,%2").arg(ganz).arg(cent, 2, 10, QLatin1Char('0'));
    g.cent = form >= 4 ? -1 : euro * 100LL + (form == 3 ? 0 : cent);
    const int n = 1 + zufall(12);
    const bool tage = zufall(3) == 0;
    g.wiederholung = QString::number(n);
    g.intervall = tage ? -n : n;
    g.text = QStringLiteral("Auftrag Zufall %1")
                 .arg(vorgaben_.start > 0 ? QStringLiteral("%1.%2").arg(vorgaben_.start).arg(++getippte_auftrag_nr_)
                                          : QString::number(++getippte_auftrag_nr_));
    protokoll(QStringLiteral("#%1 %2Dauerauftrag %3, %4, alle %5 %6, \"%7\" (%8)")
                  .arg(aktionen_.load())
                  .arg(fenster_name(e), g.datum, g.betrag, g.wiederholung,
                       tage ? QStringLiteral("Tage") : QStringLiteral("Monate"), g.text,
                       gewaehlt.join(QStringLiteral(", "))));
    const bool datum_ganz = tippen(e->Datumeingabe, g.datum);
    const bool betrag_ganz = tippen(e->Betragseingabe, g.betrag);
    if (!tippen(e->Texteingabe, g.text) || !tippen(e->letztes_ausfuehrungsdatum, QString()) ||
        !tippen(e->wiederholung_alle, g.wiederholung))
        return;
    // "Monat(e)" or "Tag(e)" chosen with the keys, as the keyboard does.
    if (!weiter() || !e->monat_tag_wahl->isVisible() || !e->monat_tag_wahl->isEnabled()) return;
    klick(e->monat_tag_wahl, e->monat_tag_wahl->rect().center());
    if (QWidget* p = QApplication::activePopupWidget()) taste(p, Qt::Key_Escape);
    if (!weiter()) return;
    taste(e->monat_tag_wahl, tage ? Qt::Key_End : Qt::Key_Home);
    if (weiter() && zufall(4) == 0 && e->Gutschrift->isVisible() && e->Gutschrift->isEnabled())
        klick(e->Gutschrift, e->Gutschrift->rect().center());
    if (!weiter() || !e->Eingabe_ok->isVisible() || !e->Eingabe_ok->isEnabled()) return;
    g.felder_ganz = datum_ganz && betrag_ganz && e->wiederholung_alle->text() == g.wiederholung &&
                    e->monat_tag_wahl->currentIndex() == (tage ? 1 : 0);
    if (!g.felder_ganz) return;
    g.gutschrift = e->Gutschrift->isChecked();
    g.waehrung = e->Waehrungswahl->currentData().toString().trimmed();
    for (const auto& jahr : Felder_dim::haushalts_daten)
        if (jahr)
            for (const auto* liste : {&jahr->index_feld, &jahr->dauerauftraegen})
                for (const auto& b : *liste)
                    if (b && b->e_text.text() == g.text) g.vorher.insert(b.get());
    g.gebucht_ms = jetzt_ms();
    g.aktion = aktionen_.load();
    ++arten_[QStringLiteral("auftrag_getippt")];
    getippte_auftraege_.push_back(std::move(g));
    // (Only the latest ones are followed to their bookings.)
    if (getippte_auftraege_.size() > 30) getippte_auftraege_.erase(getippte_auftraege_.begin());
    klick(e->Eingabe_ok, e->Eingabe_ok->rect().center());
}

namespace {

// What of a booking, or of the order (auftrag: also its interval), differs from the values typed
// for the order; empty when nothing.
QStringList auftrag_abweichung(const index_datum& b, long long cent, bool gutschrift, const QString& waehrung, int intervall,
                               bool auftrag) {
    QStringList falsch;
    const long long gespeichert = qRound64(b.betraege[0] * 100.0);
    if (gespeichert != cent) falsch << QStringLiteral("%1 Cent").arg(gespeichert);
    if (b.vorzeichen != (gutschrift ? 0 : 1)) falsch << QStringLiteral("Vorzeichen %1").arg(b.vorzeichen);
    if (!waehrung.isEmpty() && b.waehrung[0].trimmed() != waehrung) falsch << QStringLiteral("Währung \"%1\"").arg(b.waehrung[0]);
    if (auftrag && b.dauerauftrags_wiederholung != intervall)
        falsch << QStringLiteral("Wiederholung %1").arg(b.dauerauftrags_wiederholung);
    return falsch;
}

} // namespace

void Treiber::auftraege_pruefen() {
    if (QApplication::activeModalWidget() && !dynamic_cast<Fehleranzeige_basis*>(QApplication::activeModalWidget()))
        return;
    const auto zeigen = [](const Getippter_auftrag& g) {
        return QStringLiteral("getippt in die Felder der Dauerauftragseingabe: Datum \"%1\", Betrag \"%2\"%3, alle %4 %5%6, "
                              "Währung %7, \"%8\"")
            .arg(g.datum, g.betrag, g.cent >= 0 ? QStringLiteral(" (%1 Cent)").arg(g.cent) : QString(),
                 g.wiederholung, g.intervall < 0 ? QStringLiteral("Tage") : QStringLiteral("Monate"),
                 g.gutschrift ? QStringLiteral(", Gutschrift") : QString(), g.waehrung, g.text);
    };
    const auto abweichung = [](const Getippter_auftrag& g, const index_datum& b, bool auftrag) {
        return auftrag_abweichung(b, g.cent, g.gutschrift, g.waehrung, g.intervall, auftrag);
    };
    for (auto g = getippte_auftraege_.begin(); g != getippte_auftraege_.end();) {
        std::vector<const index_datum*> auftraege, buchungen;
        for (const auto& jahr : Felder_dim::haushalts_daten)
            if (jahr) {
                for (const auto& b : jahr->dauerauftraegen)
                    if (b && b->e_text.text() == g->text && !g->vorher.contains(b.get())) auftraege.push_back(b.get());
                for (const auto& b : jahr->index_feld)
                    if (b && !b->dauer_auftrags_flag && b->e_text.text() == g->text && !g->vorher.contains(b.get()))
                        buchungen.push_back(b.get());
            }
        const bool eigene_aktion = g->aktion == aktionen_.load();
        const bool abgelehnt_erwartet = g->cent < 0 || g->tag == 0;
        bool fertig = false;
        if (abgelehnt_erwartet) {
            if (!auftraege.empty() || !buchungen.empty()) {
                const index_datum& b = auftraege.empty() ? *buchungen.front() : *auftraege.front();
                fehlschlagen(QStringLiteral("ZUFALL-EINGABE: %1; das Programm nahm den Dauerauftrag an: %2")
                                 .arg(zeigen(*g), buchungs_schluessel_von(b)));
            } else if (g->fenster && g->fenster->isVisible() && g->fenster->Betragseingabe->text() == g->betrag &&
                       g->fenster->Datumeingabe->text() == g->datum) {
                // The refusal says what is wrong: the list of the form's errors names the date or the amount
                // (a bad date and a bad amount: either). The list comes from the button's own timer: it
                // is awaited while the fields still hold the typed values, for 3 s after the click.
                auto* anzeige = dynamic_cast<Fehleranzeige_basis*>(g->fenster->fehlerfenster.data());
                const QString erwartet =
                    g->tag == 0 ? Konstanten_definitionen::falsches_datum() : Konstanten_definitionen::falscher_betrag();
                const bool genannt = anzeige && anzeige->isVisible() &&
                                     (anzeige->text().contains(erwartet) ||
                                      (g->tag == 0 && g->cent < 0 &&
                                       anzeige->text().contains(Konstanten_definitionen::falscher_betrag())));
                if (genannt) {
                    fertig = true;
                } else if (gesendetes_signal() != 0) {
                    // An end signal after the click: the program ends, and the list may never come.
                    fertig = true;
                } else if (jetzt_ms() - g->gebucht_ms > 3000) {
                    fehlschlagen(QStringLiteral("ZUFALL-EINGABE: %1; abgelehnt ohne die Meldung \"%2\"%3")
                                     .arg(zeigen(*g), erwartet,
                                          anzeige ? QStringLiteral(" (gezeigt: \"%1\")").arg(anzeige->text().simplified())
                                                  : QString()));
                    fertig = true;
                }
            } else {
                fertig = !eigene_aktion;
            }
        } else if (!g->auftrag_gesehen) {
            // The refusal of well-formed values while the fields still hold them.
            auto* anzeige = g->fenster ? dynamic_cast<Fehleranzeige_basis*>(g->fenster->fehlerfenster.data()) : nullptr;
            if (eigene_aktion && anzeige && anzeige->isVisible() && g->fenster->Betragseingabe->text() == g->betrag &&
                g->fenster->Datumeingabe->text() == g->datum &&
                (anzeige->text().contains(Konstanten_definitionen::falscher_betrag()) ||
                 anzeige->text().contains(Konstanten_definitionen::falsches_datum())))
                fehlschlagen(QStringLiteral("ZUFALL-EINGABE: %1; abgelehnt: \"%2\"")
                                 .arg(zeigen(*g), anzeige->text().simplified()));
            if (auftraege.size() == 1 && eigene_aktion) {
                g->auftrag_gesehen = true;
                g->auftrag = auftraege.front();
                ++arten_[QStringLiteral("auftrag_gespeichert")];
                const index_datum& a = *auftraege.front();
                QStringList falsch = abweichung(*g, a, true);
                // Its next date: the typed one, or a later one once it booked on the typed one.
                const bool gebucht = std::any_of(buchungen.begin(), buchungen.end(),
                                                 [&](const index_datum* b) { return b->datum == g->tag; });
                if (a.datum != g->tag && !(gebucht && a.datum > g->tag))
                    falsch << QStringLiteral("nächstes Datum %1").arg(a.datum);
                if (!falsch.isEmpty())
                    fehlschlagen(QStringLiteral("ZUFALL-EINGABE: %1; gespeichert ist der Dauerauftrag %2 (%3)")
                                     .arg(zeigen(*g), buchungs_schluessel_von(a), falsch.join(QStringLiteral(", "))));
                const QString offen = bearbeitung_offen();
                if (vorgaben_.start > 0 && !nicht_folgen_ && offen.isEmpty()) {
                    gefolgte_auftraege_.push_back({.text = g->text, .tag = g->tag, .cent = g->cent,
                                                   .intervall = g->intervall, .waehrung = g->waehrung,
                                                   .gutschrift = g->gutschrift});
                    ++arten_[QStringLiteral("auftrag_verfolgt")];
                } else {
                    std::printf("ZUFALL-HINWEIS: der Dauerauftrag \"%s\" nicht verfolgt: %s\n", qPrintable(g->text),
                                qPrintable(!offen.isEmpty() ? offen : QStringLiteral("Start %1 ohne Verfolgung").arg(vorgaben_.start)));
                }
            }
            // Refused for another reason (its message said it), or the form went.
            fertig = !g->auftrag_gesehen && !eigene_aktion;
        } else if (auftraege.size() > 1 || (auftraege.size() == 1 && auftraege.front() != g->auftrag)) {
            // Another order of that text, typed over it, ends the check.
            fertig = true;
        } else if (!buchungen.empty()) {
            // Its bookings once due: the first on the typed date (while its year is loaded), each
            // with the typed amount, sign and currency.
            const auto erste = std::min_element(buchungen.begin(), buchungen.end(),
                                                [](const index_datum* x, const index_datum* y) { return x->datum < y->datum; });
            for (const index_datum* b : buchungen) {
                QStringList falsch = abweichung(*g, *b, false);
                if (b == *erste && b->datum != g->tag && b->datum / 10000 == g->tag / 10000) falsch << QStringLiteral("Datum %1").arg(b->datum);
                if (!falsch.isEmpty()) {
                    fehlschlagen(QStringLiteral("ZUFALL-EINGABE: %1; der Dauerauftrag buchte %2 (%3)")
                                     .arg(zeigen(*g), buchungs_schluessel_von(*b), falsch.join(QStringLiteral(", "))));
                    break;
                }
            }
            ++arten_[QStringLiteral("auftrag_gebucht")];
            fertig = true;
        }
        g = fertig ? getippte_auftraege_.erase(g) : g + 1;
    }
}

void Treiber::gefolgte_aufgeben(const QString& warum) {
    if (!gefolgte_auftraege_.empty())
        std::printf("ZUFALL-HINWEIS: %zu getippte Daueraufträge nicht weiter verfolgt: %s\n", gefolgte_auftraege_.size(),
                    qPrintable(warum));
    std::fflush(stdout);
    gefolgte_auftraege_.clear();
}

// A window open that changes or deletes stored bookings or orders (the main window's change of
// a booking, the change of an order, the lists to change and delete bookings, the import's
// assignment): what the followed orders booked may be the user's since. A booking of the main
// window taken for change gives up only its own order; any other such window all of them, and
// none is followed while it stays open. Empty when none is open.
QString Treiber::bearbeitung_offen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w || !w->isVisible()) continue;
        const QString warum = QStringLiteral("#%1 offen: %2, das Buchungen oder Daueraufträge ändert")
                                  .arg(aktionen_.load())
                                  .arg(fenster_name(w).trimmed());
        if (const auto* haupt = dynamic_cast<const Haushalts_window*>(w)) {
            if (!haupt->aenderungs_flag) continue;
            if (!haupt->alter_datensatz) return warum;
            const QString text = haupt->alter_datensatz->e_text.text();
            const auto g = std::find_if(gefolgte_auftraege_.begin(), gefolgte_auftraege_.end(),
                                        [&](const Gefolgter_auftrag& a) { return a.text == text; });
            if (g == gefolgte_auftraege_.end()) continue;
            std::printf("ZUFALL-HINWEIS: der Dauerauftrag \"%s\" nicht weiter verfolgt: eine seiner Buchungen im Hauptfenster "
                        "zum Ändern genommen\n",
                        qPrintable(text));
            gefolgte_auftraege_.erase(g);
            continue;
        }
        // (A deleted order leaves its bookings as they are: the list of orders needs nothing.)
        const QString klasse = QString::fromLatin1(typeid(*w).name());
        const auto* auftrag = dynamic_cast<const dauer_eingabe*>(w);
        if ((auftrag && auftrag->aenderungs_flag) || klasse.contains(QStringLiteral("edit_auswahl")) ||
            klasse.contains(QStringLiteral("buchungs_ueberpruefung")) || klasse.contains(QStringLiteral("import_zuordnung")))
            return warum;
    }
    return QString();
}

// The same for the orders themselves: also their list, whose context menu deletes one.
QString Treiber::auftragsfenster_offen() {
    if (QString warum = bearbeitung_offen(); !warum.isEmpty()) return warum;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w && w->isVisible() && QString::fromLatin1(typeid(*w).name()).contains(QStringLiteral("dauerauftrags_auflistung")))
            return QStringLiteral("#%1 offen: %2, das Daueraufträge löscht").arg(aktionen_.load()).arg(fenster_name(w).trimmed());
    return QString();
}

// Each followed order in each year loaded whole: every booking of its text with the typed amount,
// sign and currency on a date of its steps from the typed first date, none twice; the order the
// working year holds (where it holds one, unchanged) at a date of its steps, each date of them in
// the year before it booked.
void Treiber::gefolgte_auftraege_pruefen() {
    if (gefolgte_auftraege_.empty()) return;
    if (const QString warum = bearbeitung_offen(); !warum.isEmpty()) return gefolgte_aufgeben(warum);
    if (QApplication::activeModalWidget()) return;
    const auto& jahre = Felder_dim::haushalts_daten;
    for (const auto& jahr : jahre)
        if (jahr && jahr->dauersuch_laeuft) return;
    for (const auto& jahr : jahre)
        if (jahr && jahr->gueltiges_jahr > 1900 && (jahr->laden_fehlgeschlagen || !jahr->nicht_gelesene_zeilen.empty()))
            return gefolgte_aufgeben(QStringLiteral("das Jahr %1 ist nicht ganz gelesen").arg(jahr->gueltiges_jahr));
    const auto hex = [](const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); };
    int mit_buchungen = 0;
    // Each year's orders and bookings of the followed texts, in one pass.
    struct Saetze {
        std::vector<const index_datum*> auftraege, buchungen;
    };
    QSet<QString> texte;
    for (const auto& g : gefolgte_auftraege_)
        texte.insert(g.text);
    std::vector<std::map<QString, Saetze>> je_jahr(jahre.size());
    for (std::size_t i = 0; i < jahre.size(); ++i)
        if (jahre[i] && jahre[i]->gueltiges_jahr > 1900) {
            for (const auto& b : jahre[i]->dauerauftraegen)
                if (b && texte.contains(b->e_text.text())) je_jahr[i][b->e_text.text()].auftraege.push_back(b.get());
            for (const auto& b : jahre[i]->index_feld)
                if (b && !b->dauer_auftrags_flag && texte.contains(b->e_text.text()))
                    je_jahr[i][b->e_text.text()].buchungen.push_back(b.get());
        }
    for (auto g = gefolgte_auftraege_.begin(); g != gefolgte_auftraege_.end();) {
        const QDate erster(g->tag / 10000, g->tag / 100 % 100, g->tag % 100);
        const auto schritt = [&](int k) {
            return hex(g->intervall < 0 ? erster.addDays(static_cast<qint64>(-g->intervall) * k) : erster.addMonths(g->intervall * k));
        };
        const auto getippt = [&] {
            return QStringLiteral("getippt: Datum %1, %2 Cent%3, alle %4 %5, Währung %6, \"%7\"")
                                    .arg(g->tag)
                                    .arg(g->cent)
                                    .arg(g->gutschrift ? QStringLiteral(", Gutschrift") : QString())
                                    .arg(std::abs(g->intervall))
                                    .arg(g->intervall < 0 ? QStringLiteral("Tage") : QStringLiteral("Monate"), g->waehrung, g->text);
        };
        bool aufgegeben = false;
        for (std::size_t i = 0; i < jahre.size(); ++i) {
            const auto satz = je_jahr[i].find(g->text);
            if (satz == je_jahr[i].end()) continue;
            const int j = jahre[i]->gueltiges_jahr;
            const std::vector<const index_datum*>& auftraege = satz->second.auftraege;
            std::map<int, int> gebucht; // date: bookings
            const auto falsch = [&](const index_datum& b, bool auftrag) {
                return auftrag_abweichung(b, g->cent, g->gutschrift, g->waehrung, g->intervall, auftrag).join(QStringLiteral(", "));
            };
            // Changed by the user (also in a window acted in before this start's check), or taken twice.
            if (auftraege.size() > 1 || (auftraege.size() == 1 && !falsch(*auftraege.front(), true).isEmpty())) {
                std::printf("ZUFALL-HINWEIS: der Dauerauftrag \"%s\" ist im Jahr %d %s: nicht weiter verfolgt\n",
                            qPrintable(g->text), j,
                            auftraege.size() > 1 ? "mehrfach" : qPrintable(QStringLiteral("anders (%1)").arg(falsch(*auftraege.front(), true))));
                aufgegeben = true;
                break;
            }
            QString fehler;
            std::set<int> tage;
            for (int k = 0; k < 1000; ++k) {
                const int t = schritt(k);
                if (t / 10000 > j) break;
                if (t / 10000 == j) tage.insert(t);
            }
            for (const index_datum* b : satz->second.buchungen) {
                const QString f = falsch(*b, false);
                if (!f.isEmpty() && fehler.isEmpty())
                    fehler = QStringLiteral("gebucht %1 (%2)").arg(buchungs_schluessel_von(*b), f);
                if (!tage.count(b->datum) && fehler.isEmpty())
                    fehler = QStringLiteral("gebucht %1 an einem Tag, an dem er nicht fällig ist").arg(buchungs_schluessel_von(*b));
                if (++gebucht[b->datum] == 2 && fehler.isEmpty())
                    fehler = QStringLiteral("am %1 zweimal gebucht").arg(b->datum);
            }
            // (Its order only where the program books it: in the working year. A year before it holds
            // orders only for the merge with another computer's year.)
            if (fehler.isEmpty() && auftraege.size() == 1 && i == 0) {
                const int naechstes = auftraege.front()->datum;
                bool im_schritt = false;
                for (int k = 0; k < 1000 && !im_schritt; ++k)
                    if (const int t = schritt(k); t >= naechstes) im_schritt = t == naechstes;
                if (!im_schritt)
                    fehler = QStringLiteral("der Auftrag steht am %1, keinem Tag seiner Schritte").arg(naechstes);
                for (const int t : tage)
                    if (fehler.isEmpty() && t < naechstes && !gebucht.count(t))
                        fehler = QStringLiteral("am %1 fällig, nicht gebucht (der Auftrag steht am %2)").arg(t).arg(naechstes);
                for (const auto& [t, _] : gebucht)
                    if (fehler.isEmpty() && t >= naechstes)
                        fehler = QStringLiteral("am %1 gebucht, vor seiner Fälligkeit (der Auftrag steht am %2)").arg(t).arg(naechstes);
            }
            if (!fehler.isEmpty())
                fehlschlagen(QStringLiteral("ZUFALL-EINGABE-FOLGE: im Jahr %1 %2; %3").arg(j).arg(fehler, getippt()));
            if (!gebucht.empty()) ++mit_buchungen;
        }
        g = aufgegeben ? gefolgte_auftraege_.erase(g) : g + 1;
    }
    // (The most followed at once with bookings in a year, of this start.)
    int& gezaehlt = arten_[QStringLiteral("auftrag_gefolgt")];
    gezaehlt = std::max(gezaehlt, mit_buchungen);
}

// A purchase or sale of the depot's share as a user types it: the bookings page, date, text and
// amount typed, the kind ticked, the clearing account and, in the companion "Zusätzliche Daten",
// the share, its count and price chosen and typed, then "Buchen".
void Treiber::aktien_buchen(depot_uebersicht* depot) {
    const QPointer<depot_uebersicht> w(depot);
    const long long vorher = schritte_begonnen;
    const auto weiter = [&] {
        return w && schritte_begonnen == vorher && !QApplication::activeModalWidget();
    };
    const auto tippen = [&](QLineEdit* feld, const QString& wert) { feld_ersetzen(feld, wert, weiter); };
    // A row of a closed pop-up other than its first (mostly "none") chosen with the arrow keys, as
    // the keyboard does.
    const auto waehlen = [&](QComboBox* box) {
        if (!weiter() || !box || !box->isVisible() || !box->isEnabled() || box->count() < 2) return;
        taste(box, Qt::Key_Home);
        for (int i = 1 + zufall(box->count() - 1); i > 0 && weiter(); --i)
            taste(box, Qt::Key_Down);
    };
    int seite = -1;
    for (int i = 0; i < w->tabpanel1->count(); ++i)
        if (w->tabpanel1->widget(i)->isAncestorOf(w->eingabe[0])) seite = i;
    if (seite >= 0 && w->tabpanel1->currentIndex() != seite) {
        QTabBar* reiter = w->tabpanel1->tabBar();
        klick(reiter, reiter->tabRect(seite).center());
    }
    const bool kauf = zufall(3) != 0;
    const QDate heute = programm_heute();
    const QDate tag(heute.year(), 1 + zufall(heute.month()), 1 + zufall(28));
    const int anzahl = 1 + zufall(20);
    protokoll(QStringLiteral("#%1 %2Aktien %3: %4 Stück am %5")
                  .arg(aktionen_.load())
                  .arg(fenster_name(w), kauf ? QStringLiteral("Kauf") : QStringLiteral("Verkauf"))
                  .arg(anzahl)
                  .arg(tag.toString(QStringLiteral("dd.MM.yyyy"))));
    tippen(w->eingabe[0], tag.toString(QStringLiteral("dd.MM.yyyy")));
    tippen(w->eingabe[1], QStringLiteral("Zufall AG"));
    tippen(w->eingabe[2], QStringLiteral("%1,00").arg(anzahl * 20));
    if (!weiter()) return;
    QRadioButton* art = kauf ? w->kauf : w->verkauf;
    if (art && art->isVisible() && art->isEnabled()) klick(art, art->rect().center());
    waehlen(w->verrechnungskonto);
    if (!weiter()) return;
    if (waehrungs_betraege* begleiter = w->waehrungs_betrag_fenster; begleiter && begleiter->isVisible()) {
        waehlen(begleiter->aktien_auswahl);
        tippen(begleiter->eingabe_anzahl, QString::number(anzahl));
        tippen(begleiter->eingabe_kurs, QStringLiteral("20,00"));
    }
    if (weiter() && w->kaufen->isVisible() && w->kaufen->isEnabled())
        klick(w->kaufen, w->kaufen->rect().center());
}

// A command of the Editieren menu on whatever has the focus: by its shortcut, or the menu
// opened from the window's own bar (the next step picks its item).
void Treiber::editieren(QWidget* fenster) {
    QWidget* ziel = tippziel(fenster);
    if (QMenuBar* leiste = menue_leiste::leiste(fenster); leiste && zufall(2) == 0) {
        for (QAction* a : leiste->actions())
            if (a->menu() && ohne_kuerzelzeichen(a->text()) == QStringLiteral("Editieren") &&
                a->isVisible()) {
                protokoll(QStringLiteral("#%1 %2Menüleiste: \"Editieren\" (Fokus %3)")
                              .arg(aktionen_.load())
                              .arg(fenster_name(fenster), beschreibung(ziel)));
                klick(leiste, leiste->actionGeometry(a).center());
                return;
            }
    }
    static const Qt::Key tasten[] = {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_A};
    const Qt::Key k = tasten[zufall(std::size(tasten))];
    protokoll(QStringLiteral("#%1 %2Editieren %3 an %4")
                  .arg(aktionen_.load())
                  .arg(fenster_name(fenster),
                       QKeySequence(QKeyCombination(Qt::ControlModifier, k)).toString(), beschreibung(ziel)));
    taste(ziel, k, Qt::ControlModifier);
}

bool Treiber::mitten_beenden(QWidget* fenster, int weg) {
    const auto sichtbar = [fenster](QWidget* w) { return w->isVisible() && w->isEnabled() && w->window() == fenster; };
    const QPointer<QWidget> f(fenster);
    // Half of the time another page of the window's tabs first, by a click on its tab.
    QList<QPointer<QTabWidget>> alle_reiter;
    for (QTabWidget* r : fenster->findChildren<QTabWidget*>())
        alle_reiter << r;
    for (const QPointer<QTabWidget>& reiter : std::as_const(alle_reiter))
        if (reiter && sichtbar(reiter) && reiter->count() > 1 && zufall(2) == 0) {
            const int seite = zufall(reiter->count());
            if (seite != reiter->currentIndex() && reiter->isTabEnabled(seite))
                klick(reiter->tabBar(), reiter->tabBar()->tabRect(seite).center());
            if (!f || QApplication::activeModalWidget()) return true;
        }
    // Half of the time another entry of one of its choice lists first (an account, an item: what
    // fills a grid), by key.
    QList<QComboBox*> listen;
    for (QComboBox* c : fenster->findChildren<QComboBox*>())
        if (sichtbar(c) && !c->isEditable() && c->count() > 1) listen << c;
    if (!listen.isEmpty() && zufall(2) == 0) {
        QComboBox* c = listen[zufall(static_cast<int>(listen.size()))];
        c->setFocus(Qt::TabFocusReason);
        taste(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
        if (!f || QApplication::activeModalWidget()) return true;
    }
    // The grids' cells that take an edit (of their first rows).
    QList<QPair<QAbstractItemView*, QModelIndex>> zellen;
    for (QAbstractItemView* v : fenster->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* m = v->model();
        if (!sichtbar(v) || !m || v->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
        for (int z = 0; z < std::min(m->rowCount(), 60); ++z)
            for (int sp = 0; sp < std::min(m->columnCount(), 20); ++sp)
                if (const QModelIndex i = m->index(z, sp); m->flags(i) & Qt::ItemIsEditable) zellen.append({v, i});
    }
    QList<QLineEdit*> felder;
    for (QLineEdit* f : fenster->findChildren<QLineEdit*>()) {
        bool im_raster = false;
        for (QWidget* e = f->parentWidget(); e && !im_raster; e = e->parentWidget())
            im_raster = qobject_cast<QAbstractItemView*>(e) || qobject_cast<QComboBox*>(e) ||
                        qobject_cast<QAbstractSpinBox*>(e);
        if (sichtbar(f) && !f->isReadOnly() && !im_raster) felder << f;
    }
    if (zellen.isEmpty() && felder.isEmpty()) return false;
    const long long vorher = schritte_begonnen;
    static const char* const texte[] = {"x", "12x", "1,2,3", "-", "9999999999999999"};
    const QString text = QString::fromLatin1(texte[zufall(std::size(texte))]);
    QPointer<QWidget> editor;
    QString wo;
    if (!zellen.isEmpty() && (felder.isEmpty() || zufall(4) != 0)) {
        const auto [v, zelle] = zellen[zufall(static_cast<int>(zellen.size()))];
        v->scrollTo(zelle);
        const QRect r = v->visualRect(zelle);
        if (!r.isValid() || !v->viewport()->rect().contains(r.center())) return false;
        wo = QStringLiteral("%1, Zelle %2/%3").arg(beschreibung(v)).arg(zelle.row()).arg(zelle.column());
        protokoll(QStringLiteral("#%1 %2Doppelklick auf %3").arg(aktionen_.load()).arg(fenster_name(fenster), wo));
        doppelklick(v->viewport(), r.center());
        if (!f || schritte_begonnen != vorher || QApplication::activeModalWidget()) return true;
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus || fokus == v || !v->isAncestorOf(fokus)) return true;
        editor = fokus;
    } else {
        QLineEdit* feld = felder[zufall(static_cast<int>(felder.size()))];
        wo = beschreibung(feld);
        klick(feld, feld->rect().center());
        if (!f || schritte_begonnen != vorher || QApplication::activeModalWidget() || !feld->hasFocus()) return true;
        taste(feld, Qt::Key_A, Qt::ControlModifier);
        editor = feld;
    }
    for (QChar c : text) {
        if (!editor || schritte_begonnen != vorher || QApplication::activeModalWidget()) return true;
        zeichen(editor, c);
    }
    if (!f || !editor || schritte_begonnen != vorher || QApplication::activeModalWidget()) return true;
    ++arten_[QStringLiteral("mitten_beendet")];
    static const char* const wege[] = {"Endeknopf", "Strg+W", "Schliessfeld", "Strg+Q"};
    protokoll(QStringLiteral("#%1 %2\"%3\" in %4 getippt, dann %5")
                  .arg(aktionen_.load())
                  .arg(fenster_name(fenster), text, wo, QString::fromLatin1(wege[weg])));
    if (weg == 0) {
        // The window's own button that ends it (the end of the editing, closing, cancelling).
        static const QStringList enden = {QStringLiteral("Bearbeitungsende"), QStringLiteral("Ende"),
                                          QStringLiteral("Schließen"), QStringLiteral("Abbrechen"),
                                          QStringLiteral("Fertig"), QStringLiteral("Beenden")};
        for (QPushButton* k : fenster->findChildren<QPushButton*>())
            if (sichtbar(k) && enden.contains(ohne_kuerzelzeichen(k->text()).trimmed())) {
                klick(k, k->rect().center());
                return true;
            }
        weg = 2;
    }
    if (weg == 1)
        taste(editor, Qt::Key_W, Qt::ControlModifier);
    else if (weg == 2)
        fenster->close();
    else
        taste(editor, Qt::Key_Q, Qt::ControlModifier);
    return true;
}

// An item chosen from a menu of the window's own bar as a user clicks it: the menu opened, the
// item clicked; false when the bar has no such item.
bool Treiber::menue_eintrag_waehlen(QWidget* fenster, const QString& menue, const QString& eintrag) {
    QMenuBar* leiste = menue_leiste::leiste(fenster);
    if (!leiste) return false;
    for (QAction* oben : leiste->actions()) {
        if (!oben->menu() || ohne_kuerzelzeichen(oben->text()) != menue) continue;
        for (QAction* a : oben->menu()->actions()) {
            if (ohne_kuerzelzeichen(a->text()) != eintrag) continue;
            protokoll(QStringLiteral("#%1 %2Menü \"%3\" › \"%4\"%5")
                          .arg(aktionen_.load())
                          .arg(fenster_name(fenster), menue, eintrag,
                               a->isEnabled() ? QString() : QStringLiteral(" (gesperrt)")));
            klick(leiste, leiste->actionGeometry(oben).center());
            if (QMenu* m = oben->menu(); m->isVisible()) klick(m, m->actionGeometry(a).center());
            return true;
        }
    }
    return false;
}

// A menu opened from the bar of one of the shown windows, the window brought to the front
// first; false when no shown window has a bar.
bool Treiber::fenster_mit_menue_oeffnen() {
    QList<QWidget*> mit_leiste;
    for (QWidget* w : sichtbare_fenster())
        if (menue_leiste::leiste(w)) mit_leiste << w;
    if (mit_leiste.isEmpty()) return false;
    QWidget* f = mit_leiste[zufall(static_cast<int>(mit_leiste.size()))];
    if (QApplication::activeWindow() != f) {
        f->raise();
        f->activateWindow();
    }
    menue_oeffnen(f);
    return true;
}

void Treiber::anderes_fenster() {
    const QList<QWidget*> fenster = sichtbare_fenster();
    if (fenster.isEmpty()) {
        protokoll(QStringLiteral("#%1 kein Fenster offen").arg(aktionen_.load()));
        return;
    }
    QWidget* f = fenster[zufall(static_cast<int>(fenster.size()))];
    protokoll(QStringLiteral("#%1 nach vorne: %2").arg(aktionen_.load()).arg(beschreibung(f)));
    f->raise();
    f->activateWindow();
}

void Treiber::ende_handeln() {
    const long long vergangen = jetzt_ms() - ende_beginn_ms_;
    if (vergangen > 40000) {
        std::fprintf(stderr,
                     "ZUFALL-FEHLER: das Programm endet nicht auf dem Weg \"Beenden\" (Programmende %s, "
                     "nach %d Aktionen)\n",
                     Programm_ende::prog_ende_flag ? "möglich" : "schon verlangt", aktionen_.load());
        protokoll_ausgeben();
        stapel_ausgeben();
        std::_Exit(2);
    }
    // The end with a menu left open: Ctrl+W into it, a menu opened again in the window that is
    // then active, and the desktop's request to end while it is open.
    if (menue_offen_beenden_) {
        QWidget* p = QApplication::activePopupWidget();
        if (qobject_cast<QMenu*>(p) && jetzt_ms() < menue_offen_bis_ms_) return;
        if (qobject_cast<QMenu*>(p)) {
            // Shift+Tab in an open menu gives it the focus.
            if (!p->hasFocus() && rueckwaerts_im_menue_ < 2) {
                ++rueckwaerts_im_menue_;
                protokoll(QStringLiteral("Ende: Umschalt+Tab im offenen Menü %1").arg(beschreibung(p)));
                taste(p, Qt::Key_Backtab, Qt::ShiftModifier);
                return;
            }
            if (!strg_w_im_menue_) {
                strg_w_im_menue_ = true;
                protokoll(QStringLiteral("Ende: Strg+W im offenen Menü %1").arg(beschreibung(p)));
                menue_offen_bis_ms_ = jetzt_ms() + 1000;
                taste(p, Qt::Key_W, Qt::ControlModifier);
                return;
            }
            menue_offen_beenden_ = false;
            protokoll(QStringLiteral("Ende: Beenden vom Desktop mit offenem Menü %1").arg(beschreibung(p)));
            // The menu stays open while the program ends, as long as a user takes to look.
            menue_offen_bis_ms_ = jetzt_ms() + 1500;
            Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
            return;
        }
        if (!p && !QApplication::activeModalWidget() && menue_oeffnungen_ < 3 &&
            fenster_mit_menue_oeffnen()) {
            ++menue_oeffnungen_;
            return;
        }
        menue_offen_beenden_ = false;
    }
    if (qobject_cast<QMenu*>(QApplication::activePopupWidget()) && jetzt_ms() < menue_offen_bis_ms_) return;
    if (QWidget* p = QApplication::activePopupWidget()) {
        protokoll(QStringLiteral("Ende: Escape in %1").arg(beschreibung(p)));
        taste(p->focusWidget() ? p->focusWidget() : p, Qt::Key_Escape);
        return;
    }
    if (QWidget* d = QApplication::activeModalWidget()) {
        if (ist_dateiwahl(d)) {
            protokoll(QStringLiteral("Ende: %1abgebrochen").arg(fenster_name(d)));
            static_cast<QDialog*>(d)->reject();
            return;
        }
        for (QAbstractButton* k : d->findChildren<QAbstractButton*>())
            if (k->isVisible() && k->text() == QStringLiteral("Speichern")) {
                protokoll(QStringLiteral("Ende: %1Knopf \"Speichern\"").arg(fenster_name(d)));
                klick(k, k->rect().center());
                return;
            }
        // Another dialog: in turn Return, Escape, its close box and one of its buttons, each
        // after a moment for the dialog to come up (also where one dialog's Return brings up
        // another).
        if (++ende_warten_ % 10 != 1) return;
        if (vortrag_frage_beantworten(d, QStringLiteral("Ende: "))) return;
        // From the third try on, a user who wants to end takes the question's first answer (the
        // one that goes on: "Überschreiben", "Trotzdem speichern", ...).
        if (auto* box = qobject_cast<QMessageBox*>(d); box && beenden_versuche_ >= 3)
            for (QAbstractButton* k : box->buttons())
                if (box->buttonRole(k) == QMessageBox::AcceptRole && box->buttons().size() > 1) {
                    protokoll(QStringLiteral("Ende: %1Knopf \"%2\"").arg(fenster_name(d), k->text()));
                    klick(k, k->rect().center());
                    return;
                }
        const int antwort = ende_antworten_++ % 4;
        if (antwort == 3) {
            protokoll(QStringLiteral("Ende: %1ein Knopf").arg(fenster_name(d)));
            knopf_druecken(d);
            return;
        }
        protokoll(QStringLiteral("Ende: %1%2")
                      .arg(fenster_name(d), antwort == 0   ? QStringLiteral("Return")
                                            : antwort == 1 ? QStringLiteral("Escape")
                                                           : QStringLiteral("Schliessfeld")));
        if (antwort == 2)
            d->close();
        else
            taste(tippziel(d), antwort == 0 ? Qt::Key_Return : Qt::Key_Escape);
        return;
    }
    // The quit item's shortcut in the active window; without one, or when it does nothing,
    // the desktop's request to end.
    if (jetzt_ms() - beenden_verlangt_ms_ < 6000) return;
    beenden_verlangt_ms_ = jetzt_ms();
    ++beenden_versuche_;
    QWidget* f = QApplication::activeWindow();
    if (f && beenden_versuche_ <= 2 && menue_leiste::leiste(f) && !QApplication::activePopupWidget()) {
        protokoll(QStringLiteral("Ende: %1Strg+Q").arg(fenster_name(f)));
        taste(tippziel(f), Qt::Key_Q, Qt::ControlModifier);
    } else {
        protokoll(QStringLiteral("Ende: Beenden vom Desktop (%1)")
                      .arg(Programm_ende::frage_noetig() ? QStringLiteral("mit Ungespeichertem")
                                                         : QStringLiteral("alles gespeichert")));
        try {
            Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
        } catch (const std::exception& e) {
            protokoll(QStringLiteral("-- Ausnahme: ") + QString::fromUtf8(e.what()));
            throw;
        }
    }
}

// A household window stands only over a working year that loaded, and of the clock's year or a
// later one (a year the start could not change into is never worked in).
// Once the start is done: it works in the folder's newest year (where that file loaded) and, where
// that is later than the settings' year, has said so.
void Treiber::startjahr_pruefen() {
    if (startjahr_geprueft_ || vorgaben_.erwartetes_jahr <= 1900 || Felder_dim::programm_start ||
        start_window::offen() || QApplication::activeModalWidget() || pruef_tiefe_ > 0 || mitternacht_phase_ >= 2)
        return;
    startjahr_geprueft_ = true;
    const KAVELO_daten* jahr = arbeitsjahr();
    if (!jahr || jahr->datei_name.isEmpty()) return;
    if (const QString hier = QFileInfo(jahr->datei_name + QStringLiteral(".kvd")).absolutePath();
        !vorgaben_.erwarteter_ordner.isEmpty() && QFileInfo(hier) != QFileInfo(vorgaben_.erwarteter_ordner))
        fehlschlagen(QStringLiteral("ZUFALL-ABBRUCH-ORDNER: der Start nach dem Abbruch arbeitet in %1, die Einstellungen nennen %2")
                         .arg(hier, vorgaben_.erwarteter_ordner));
    // A clock past that year: the start changed into the clock's year (where it refused, that is
    // checked elsewhere).
    const int uhrjahr = Felder_dim::aktuelles_jahr.toInt();
    if (uhrjahr > vorgaben_.erwartetes_jahr && ablehnung_gemeldet_) return;
    const int soll = std::max(vorgaben_.erwartetes_jahr, uhrjahr);
    const QString datei = QFileInfo(QFileInfo(jahr->datei_name).absolutePath() +
                                    QStringLiteral("/KAVELO%1.kvd").arg(soll)).absoluteFilePath();
    // A newest file that did not load is another question (what the start then works in).
    if (startjahr_meldungen_.contains(KAVELO_daten_texte::k_txt_datei_nicht_geladen().arg(datei))) return;
    // The program's day is never behind the day the working year's file reached, whatever the clock.
    const int tag_der_datei = tag_der_jahresdatei(lies_datei(jahr->datei_name + QStringLiteral(".kvd")));
    if (vorgaben_.art != QStringLiteral("kaputt") && jahr->nicht_gelesene_zeilen.empty() &&
        tag_der_datei / 10000 == jahr->gueltiges_jahr && Felder_dim::datumf &&
        QDate(tag_der_datei / 10000, tag_der_datei / 100 % 100, tag_der_datei % 100).isValid() &&
        Dienstprogramme::laufendes_datum() < tag_der_datei)
        fehlschlagen(QStringLiteral("ZUFALL-UHR: am Start rechnet das Programm mit dem %1, die Datei des Jahres %2 erreichte den %3")
                         .arg(Felder_dim::datumf->datum_zu_textdatum(Dienstprogramme::laufendes_datum()))
                         .arg(jahr->gueltiges_jahr)
                         .arg(Felder_dim::datumf->datum_zu_textdatum(tag_der_datei)));
    QStringList falsch;
    if (jahr->gueltiges_jahr != soll)
        falsch << QStringLiteral("der Start arbeitet im Jahr %1, die neueste Jahresdatei des Ordners ist die des Jahres %2")
                      .arg(jahr->gueltiges_jahr)
                      .arg(soll);
    const QString satz = App_texte::k_txt_neueres_jahr_im_ordner().arg(soll).arg(vorgaben_.einstellungsjahr);
    if (vorgaben_.erwartetes_jahr > vorgaben_.einstellungsjahr && vorgaben_.einstellungsjahr > 1900 &&
        soll == vorgaben_.erwartetes_jahr &&
        // (A later year that does not follow on the settings' year says so behind the sentence.)
        std::none_of(startjahr_meldungen_.begin(), startjahr_meldungen_.end(),
                     [&satz](const QString& m) { return m.startsWith(satz); }))
        falsch << QStringLiteral("ohne die Meldung \"%1\"").arg(satz);
    ++arten_[QStringLiteral("startjahr_geprueft")];
    if (!falsch.isEmpty())
        fehlschlagen(QStringLiteral("ZUFALL-JAHR: %1").arg(falsch.join(QStringLiteral("; "))));
}

void Treiber::hauptfenster_pruefen() {
    if (!hauptfenster()) return;
    startjahr_pruefen();
    verweise_pruefen();
    // Inside a date check's message the change of year is half done; its end is checked.
    if (pruef_tiefe_ > 0) return;
    hauptfenster_gesehen_ = true;
    const auto& jahre = Felder_dim::haushalts_daten;
    const KAVELO_daten* jahr = jahre.empty() ? nullptr : jahre.front().get();
    const int uhrjahr = Felder_dim::aktuelles_jahr.toInt();
    QString grund;
    if (!jahr)
        grund = QStringLiteral("kein Arbeitsjahr");
    else if (jahr->laden_fehlgeschlagen)
        grund = QStringLiteral("das Jahr %1 wurde nicht ganz gelesen").arg(jahr->gueltiges_jahr);
    else if (jahr->gueltiges_jahr <= 1900)
        grund = QStringLiteral("ein leeres Jahr (%1)").arg(jahr->datei_name);
    else if (uhrjahr > jahr->gueltiges_jahr)
        grund = QStringLiteral("das Jahr %1 unter der Uhr des Jahres %2, dessen Jahr nicht geladen ist")
                    .arg(jahr->gueltiges_jahr)
                    .arg(uhrjahr);
    if (grund.isEmpty()) return;
    std::printf(
        "ZUFALL-JAHR: Hauptfenster über einem Jahr, das nicht geladen wurde: %s (%s, nach %d Aktionen)\n",
        qPrintable(grund), jahr ? qPrintable(jahr->datei_name) : "", aktionen_.load());
    std::fflush(stdout);
    protokoll_ausgeben();
    // The kinds done so far still count.
    if (bei_speicherung_) bei_speicherung_();
    std::_Exit(1);
}

namespace {
// The bookings of every year the program holds.
int gebuchte() {
    int n = 0;
    for (const auto& j : Felder_dim::haushalts_daten)
        if (j) n += static_cast<int>(std::count_if(j->index_feld.begin(), j->index_feld.end(), [](const auto& b) { return b != nullptr; }));
    return n;
}
} // namespace

bool Treiber::fremd_handeln() {
    if (fremd_tag_ >= vorgaben_.fremde_tage.size()) return false;
    // A start that never comes to its main window ends as any other after a while.
    if (fremd_ms_ == 0) fremd_ms_ = jetzt_ms();
    if (!hauptfenster() && jetzt_ms() - fremd_ms_ > 60000) {
        protokoll(QStringLiteral("-- [fremd] kein Hauptfenster nach 60 s"));
        fremd_tag_ = static_cast<int>(vorgaben_.fremde_tage.size());
        return false;
    }
    if (QWidget* p = QApplication::activePopupWidget()) {
        protokoll(QStringLiteral("#%1 [fremd] Escape in %2").arg(aktionen_.load()).arg(beschreibung(p)));
        taste(p->focusWidget() ? p->focusWidget() : p, Qt::Key_Escape);
        return true;
    }
    // The start's notices and a refused booking's message: their default answer.
    if (QWidget* d = QApplication::activeModalWidget()) {
        if (ist_dateiwahl(d)) {
            static_cast<QDialog*>(d)->reject();
            return true;
        }
        protokoll(QStringLiteral("#%1 [fremd] %2Return").arg(aktionen_.load()).arg(fenster_name(d)));
        taste(tippziel(d), Qt::Key_Return);
        return true;
    }
    QWidget* haupt = hauptfenster();
    if (!haupt || Felder_dim::programm_start || pruef_tiefe_ > 0) return true;
    // The form books a moment after its button: the try is awaited a while.
    const bool gebucht = fremd_versuche_ > 0 && gebuchte() > fremd_vorher_;
    if (fremd_versuche_ > 0 && !gebucht && jetzt_ms() - fremd_ms_ < 500) return true;
    // The last try booked (the count of bookings grew), or eight tries failed: the next day.
    if (fremd_versuche_ > 0 && (gebucht || fremd_versuche_ >= 8)) {
        protokoll(QStringLiteral("-- [fremd] %1 %2")
                      .arg(vorgaben_.fremde_tage[fremd_tag_],
                           gebucht ? QStringLiteral("gebucht") : QStringLiteral("nicht gebucht")));
        ++fremd_tag_;
        fremd_versuche_ = 0;
        if (fremd_tag_ >= vorgaben_.fremde_tage.size()) {
            // Then the end: Ctrl+Q and "Speichern".
            aktionen_ = std::max(aktionen_.load(), vorgaben_.aktionen);
            ende_phase_ = true;
            ende_beginn_ms_ = jetzt_ms();
            ende_handeln();
            return true;
        }
    }
    ++aktionen_;
    Haushalts_eingabe* eingabe = nullptr;
    for (QWidget* w : sichtbare_fenster())
        if (auto* e = dynamic_cast<Haushalts_eingabe*>(w)) eingabe = e;
    if (!eingabe) {
        if (!eintrag_klicken(haupt, QStringLiteral("MenKonto_ein"))) ++fremd_versuche_;
        return true;
    }
    if (!eingabe->isActiveWindow()) {
        eingabe->raise();
        eingabe->activateWindow();
        return true;
    }
    fremd_vorher_ = gebuchte();
    fremd_ms_ = jetzt_ms();
    ++fremd_versuche_;
    ++arten_[QStringLiteral("fremd_buchung")];
    buchung_tippen(eingabe, QDate::fromString(vorgaben_.fremde_tage[fremd_tag_], QStringLiteral("yyyyMMdd")));
    return true;
}

bool Treiber::vortrag_frage_beantworten(QWidget* dialog, const QString& wo) {
    namespace A = allgemeine_text_definitionen;
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (!box) return false;
    QList<QAbstractButton*> knoepfe;
    for (QAbstractButton* k : box->buttons())
        for (const QString& t : {A::k_txt_vortrag_uebertragen(), A::k_txt_vortrag_nicht_uebertragen(),
                                 A::k_txt_auftraege_uebernehmen(), A::k_txt_auftraege_nicht_uebernehmen()})
            if (ohne_kuerzelzeichen(k->text()) == t) knoepfe << k;
    if (knoepfe.size() != 2) return false;
    QAbstractButton* k = knoepfe[zufall(2)];
    protokoll(QStringLiteral("%1%2Knopf \"%3\"").arg(wo, fenster_name(dialog), ohne_kuerzelzeichen(k->text())));
    klick(k, k->rect().center());
    return true;
}

void Treiber::neues_jahr_pflanzen() {
    if (vorgaben_.neues_jahr_ziel.isEmpty() || std::exchange(neues_jahr_gepflanzt_, true)) return;
    QFile quelle(vorgaben_.neues_jahr_quelle);
    QFile ziel(vorgaben_.neues_jahr_ziel);
    if (!quelle.open(QIODevice::ReadOnly) || !ziel.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    const QByteArray bytes = quelle.readAll();
    ziel.write(bytes);
    tag_der_neuen_datei_ = tag_der_jahresdatei(bytes);
    protokoll(QStringLiteral("-- die Datei des neuen Jahres erscheint im Datenordner: %1").arg(vorgaben_.neues_jahr_ziel));
}

void Treiber::signal_senden() {
    static const int signale[] = {SIGTERM, SIGHUP, SIGINT};
    signal_ = signale[zufall(3)];
    signal_phase_ = 2;
    // While the program still starts (also in the first start's settings and its setup, until
    // "Fertig mit Einrichten") it ends without a save.
    if (Felder_dim::programm_start || start_window::offen() || Felder_dim::neuer_start) signal_im_start_ = true;
    signal_ms_ = jetzt_ms();
    meldung_nach_signal_ = false;
    frage_nach_meldung_ = false;
    // A third of them with a second one a moment later.
    zweites_signal_ms_ = zufall(3) == 0 ? signal_ms_ + 20 + zufall(400) : 0;
    QWidget* d = QApplication::activeModalWidget();
    protokoll(QStringLiteral("#%1 Signal %2%3%4")
                  .arg(aktionen_.load())
                  .arg(QLatin1String(signal_name(signal_)),
                       d ? QStringLiteral(" bei offenem %1").arg(beschreibung(d)) : QString(),
                       Programm_ende::frage_noetig() ? QStringLiteral(" (mit Ungespeichertem)") : QString()));
    ::kill(::getpid(), signal_);
}

// After an end signal nobody answers: the program saves and ends by itself; a save that failed
// leaves it running with its message.
void Treiber::signal_handeln() {
    const long long jetzt = jetzt_ms();
    if (signal_phase_ == 1) {
        if (QApplication::activeModalWidget() || jetzt - signal_ms_ > 1500) signal_senden();
        return;
    }
    if (zweites_signal_ms_ != 0 && jetzt >= zweites_signal_ms_) {
        zweites_signal_ms_ = 0;
        static const int signale[] = {SIGTERM, SIGHUP, SIGINT};
        const int s = signale[zufall(3)];
        protokoll(QStringLiteral("-- zweites Signal %1").arg(QLatin1String(signal_name(s))));
        ::kill(::getpid(), s);
    }
    if (jetzt - signal_ms_ < 20000) return;
    // Every question has its answer for nobody: only a failure's notice (one button) may stand, or
    // a question asked after it, once the program stays.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    const bool frage_steht = box && box->buttons().size() > 1;
    if (meldung_nach_signal_ && Programm_ende::frage_noetig() && (!frage_steht || frage_nach_meldung_)) {
        protokoll(QStringLiteral("-- nach dem Signal: Speichern fehlgeschlagen, das Programm bleibt"));
        signal_phase_ = 0;
        signal_ueberstanden_ = true;
        formen_nach_signal_.clear();
        return;
    }
    QWidget* d = QApplication::activeModalWidget();
    QString offen = d ? beschreibung(d) : QStringLiteral("kein Dialog");
    if (auto* m = qobject_cast<QMessageBox*>(d)) offen += QStringLiteral(": \"%1\"").arg(m->text().left(100));
    std::printf("ZUFALL-SIGNAL: das Programm endet nicht 20 s nach %s%s (%s, offen: %s, nach %d Aktionen)\n",
                signal_name(signal_), frage_steht ? ", eine Frage steht ohne Antwort" : "",
                Programm_ende::frage_noetig() ? "mit Ungespeichertem" : "alles gespeichert",
                qPrintable(offen), aktionen_.load());
    std::fflush(stdout);
    protokoll_ausgeben();
    // The kinds done so far still count.
    if (bei_speicherung_) bei_speicherung_();
    std::_Exit(1);
}

// A menu item of the window's own bar, found by its name, clicked as a user does: its menu
// opened from the bar, the item clicked; false when the bar has no such item.
bool Treiber::eintrag_klicken(QWidget* fenster, const QString& name) {
    QMenuBar* leiste = menue_leiste::leiste(fenster);
    if (!leiste) return false;
    for (QAction* oben : leiste->actions()) {
        if (!oben->menu()) continue;
        for (QAction* a : oben->menu()->actions()) {
            if (a->objectName() != name) continue;
            protokoll(QStringLiteral("#%1 %2Menü \"%3\" › \"%4\"%5")
                          .arg(aktionen_.load())
                          .arg(fenster_name(fenster), ohne_kuerzelzeichen(oben->text()),
                               ohne_kuerzelzeichen(a->text()),
                               a->isEnabled() ? QString() : QStringLiteral(" (gesperrt)")));
            klick(leiste, leiste->actionGeometry(oben).center());
            if (QMenu* m = oben->menu(); m->isVisible()) klick(m, m->actionGeometry(a).center());
            return true;
        }
    }
    return false;
}

void Treiber::feld_tippen(QLineEdit* feld, const QString& wert) {
    const QPointer<QLineEdit> f(feld);
    const long long vorher = schritte_begonnen;
    klick(feld, feld->rect().center());
    for (QChar c : wert)
        if (f && schritte_begonnen == vorher && !QApplication::activeModalWidget()) zeichen(f, c);
}

// Before a change of folder: a dialog in front that two Escapes did not close (a print setup) is
// closed by its close box, as a user does; false while Escape is still to be tried.
bool Treiber::modal_schliessen(QWidget* d) {
    if (ordner_escape_an_ != d) {
        ordner_escape_an_ = d;
        ordner_escapes_ = 0;
    }
    if (++ordner_escapes_ <= 2) return false;
    protokoll(QStringLiteral("#%1 %2Schliessfeld (vor dem Ordnerwechsel, Escape schloss nicht)")
                  .arg(aktionen_.load())
                  .arg(fenster_name(d)));
    ordner_escapes_ = 0;
    d->close();
    return true;
}

// The data folder changed in the preferences as a user does: "Einstellungen" from the main
// window's bar, "Datenverzeichnis" answered with the folder, "Speichern"; the questions that
// follow are the random actions'.
void Treiber::ordner_handeln() {
    const long long jetzt = jetzt_ms();
    if (jetzt - ordner_ms_ > 10000) {
        protokoll(QStringLiteral("-- Ordnerwechsel aufgegeben (Schritt %1%2)")
                      .arg(ordner_phase_)
                      .arg(ordner_warten_.isEmpty() ? QString() : QStringLiteral(": ") + ordner_warten_));
        ordner_phase_ = 0;
        return;
    }
    ordner_warten_.clear();
    Einstellungen* einstellungen = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = dynamic_cast<Einstellungen*>(w); e && e->isVisible()) einstellungen = e;
    if (ordner_phase_ == 1) {
        // (Preferences open while an entry window holds the input lock: closed with the others.)
        if (einstellungen && Felder_dim::Eingabe_flag) {
            ordner_phase_ = 2;
            return;
        }
        if (QWidget* p = QApplication::activePopupWidget()) {
            ordner_warten_ = QStringLiteral("Aufklappliste");
            taste(p->focusWidget() ? p->focusWidget() : p, Qt::Key_Escape);
            return;
        }
        if (QWidget* d = QApplication::activeModalWidget()) {
            ordner_warten_ = QStringLiteral("Dialog ") + fenster_name(d);
            if (ist_dateiwahl(d))
                static_cast<QDialog*>(d)->reject();
            else if (modal_schliessen(d))
                return;
            else
                taste(tippziel(d), Qt::Key_Escape);
            return;
        }
        QWidget* haupt = hauptfenster();
        ordner_warten_ = QStringLiteral("kein Hauptfenster");
        if (!haupt) return;
        ordner_warten_.clear();
        // (Of the kind "abbruch": a booking typed first, in the booking form, so that the change
        // has a changed year to write.)
        const KAVELO_daten* jahr = arbeitsjahr();
        const auto buchungen = [jahr] {
            return std::count_if(jahr->index_feld.begin(), jahr->index_feld.end(), [](const auto& b) { return b != nullptr; });
        };
        if (vorgaben_.abbruch_ordner != 0 && jahr && ordner_buchungen_vorher_ < 0) ordner_buchungen_vorher_ = buchungen();
        if (vorgaben_.abbruch_ordner != 0 && ordner_buchungsversuche_ < 20 && jahr && !jahr->laden_fehlgeschlagen &&
            buchungen() <= ordner_buchungen_vorher_) {
            // (The form books on a timer of its own: the user looks before typing the next one; the
            // change of folder has its own time after.)
            ordner_ms_ = jetzt;
            if (jetzt - ordner_buchung_ms_ < 300) return;
            ordner_buchung_ms_ = jetzt;
            ++ordner_buchungsversuche_;
            for (QWidget* w : sichtbare_fenster())
                if (auto* e = dynamic_cast<Haushalts_eingabe*>(w); e && QApplication::activeWindow() == e) {
                    ++aktionen_;
                    return buchung_tippen(e);
                }
            if (QApplication::activeWindow() != haupt) {
                haupt->raise();
                haupt->activateWindow();
                return;
            }
            ++aktionen_;
            eintrag_klicken(haupt, QStringLiteral("MenKonto_ein"));
            return;
        }
        // An open entry window holds the working year: the user closes the others first.
        if (!Felder_dim::Eingabe_flag &&
            anderes_fenster_schliessen(haupt, aktionen_.load(), QStringLiteral("vor dem Ordnerwechsel")))
            return;
        // (Or the entry panel inside the main window: closed by its button.)
        if (!Felder_dim::Eingabe_flag)
            if (auto* h = dynamic_cast<Haushalts_window*>(haupt); h && h->eingabe_offen() && h->eingabe_oeffnen_schliessen) {
                protokoll(QStringLiteral("#%1 %2Eingabefeld zuklappen (vor dem Ordnerwechsel)")
                              .arg(aktionen_.load())
                              .arg(fenster_name(haupt)));
                QToolButton* knopf = h->eingabe_oeffnen_schliessen;
                klick(knopf, knopf->rect().center());
                return;
            }
        if (QApplication::activeWindow() != haupt) {
            ordner_warten_ = QStringLiteral("das Hauptfenster kommt nicht nach vorn (vorn: %1)")
                                 .arg(QApplication::activeWindow() ? fenster_name(QApplication::activeWindow())
                                                                   : QStringLiteral("keins"));
            haupt->raise();
            haupt->activateWindow();
            return;
        }
        if (!eintrag_klicken(haupt, QStringLiteral("MenVoreinstellungen"))) ordner_phase_ = 0;
        return;
    }
    if (ordner_phase_ == 4) {
        // The found data taken mostly: the road where the folder's year is loaded.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* frage = dynamic_cast<gueltige_daten_gefunden*>(w); frage && frage->isVisible()) {
                QPushButton* k = zufall(3) != 0 || vorgaben_.abbruch_ordner != 0 || vorgaben_.gewiss ? frage->PushButton2
                                                                                                      : frage->PushButton1;
                protokoll(QStringLiteral("#%1 %2Knopf %3")
                              .arg(aktionen_.load())
                              .arg(fenster_name(frage), beschreibung(k)));
                ordner_phase_ = 0;
                klick(k, k->rect().center());
                return;
            }
        return;
    }
    if (!einstellungen) return;
    if (ordner_phase_ == 2) {
        if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != einstellungen) return;
        QPushButton* wahl = einstellungen->Verzeichniswahl;
        seite_zeigen(wahl);
        if (!wahl->isVisible() || !wahl->isEnabled()) return;
        ordner_antwort_ = vorgaben_.ordner_ziel;
        protokoll(QStringLiteral("#%1 %2Knopf \"Datenverzeichnis\": %3")
                      .arg(aktionen_.load())
                      .arg(fenster_name(einstellungen), vorgaben_.ordner_ziel));
        klick(wahl, wahl->rect().center());
        ordner_antwort_.clear();
        ordner_phase_ = 3;
        return;
    }
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != einstellungen) return;
    QPushButton* ok = einstellungen->eingabe_ok;
    seite_zeigen(ok);
    if (!ok->isVisible() || !ok->isEnabled()) return;
    ++arten_[QStringLiteral("ordner")];
    protokoll(QStringLiteral("#%1 %2Knopf %3")
                  .arg(aktionen_.load())
                  .arg(fenster_name(einstellungen), beschreibung(ok)));
    // The question whether to take the data found there, awaited for 3 s.
    ordner_phase_ = 4;
    ordner_ms_ = jetzt - 7000;
    if (vor_dem_ordnerwechsel) vor_dem_ordnerwechsel();
    ordner_laeuft_ = true;
    klick(ok, ok->rect().center());
    ordner_laeuft_ = false;
    if (nach_dem_ordnerwechsel) nach_dem_ordnerwechsel();
}

// The end past "Programmende": a booking typed where nothing is unsaved, a window other than the
// main window brought to the front (the booking form, a calculator kept in front), Ctrl+Q there
// and the quit question answered "Programmende", then Ctrl+S in that window while the program
// still ends. Now and then every write fails for that save, and now and then an end signal
// comes while the save's message stands. The end road takes over after it.
bool Treiber::nach_ende_handeln() {
    const long long jetzt = jetzt_ms();
    const auto aufgeben = [&](const char* warum) {
        protokoll(QStringLiteral("-- Speichern nach \"Programmende\" aufgegeben: %1").arg(QLatin1String(warum)));
        nach_ende_phase_ = 0;
        sperre_aufheben();
        ende_beginn_ms_ = jetzt;
        return false;
    };
    QWidget* haupt = hauptfenster();
    QWidget* vorne = QApplication::activeModalWidget();
    if (nach_ende_phase_ <= 3) {
        if (jetzt - nach_ende_ms_ > 15000) return aufgeben("Zeit");
        if (QWidget* p = QApplication::activePopupWidget()) {
            taste(p->focusWidget() ? p->focusWidget() : p, Qt::Key_Escape);
            return true;
        }
        // (A message of the booking typed: taken as a user does.)
        if (vorne) {
            if (ist_dateiwahl(vorne))
                static_cast<QDialog*>(vorne)->reject();
            else
                taste(tippziel(vorne), Qt::Key_Return);
            return true;
        }
        if (neues_fenster_abwarten()) return true;
        // The main window hidden: brought back from the window menu (without it the end would
        // not wait for anything).
        if (!haupt) {
            if (++nach_ende_versuche_ > 20) return aufgeben("kein Hauptfenster");
            for (QWidget* w : sichtbare_fenster())
                if (menue_leiste::leiste(w) && eintrag_klicken(w, QStringLiteral("MenFen_haushalt"))) return true;
            return aufgeben("kein Fenster mit Menüleiste");
        }
    }
    Haushalts_eingabe* eingabe = nullptr;
    for (QWidget* w : sichtbare_fenster())
        if (auto* e = dynamic_cast<Haushalts_eingabe*>(w)) eingabe = e;
    switch (nach_ende_phase_) {
    case 1:
        if (Programm_ende::frage_noetig()) {
            nach_ende_phase_ = 2;
            nach_ende_versuche_ = 0;
            return true;
        }
        if (++nach_ende_versuche_ > 20) return aufgeben("nichts ungespeichert");
        ++aktionen_;
        // (A focal start: a booking of today in the main window, the other windows closed first.)
        if (vorgaben_.gewiss && sichere_buchungen_ < 3 && sichtbare_fenster().size() == 1) {
            haupt->raise();
            haupt->activateWindow();
            if (sicher_aendern()) return true;
        }
        if (eingabe && !vorgaben_.gewiss) {
            eingabe->raise();
            eingabe->activateWindow();
            buchung_tippen(eingabe);
            return true;
        }
        // The booking form opens only with no other entry window open: the others closed by
        // their close boxes, one at a time.
        for (QWidget* w : sichtbare_fenster())
            if (w != haupt) {
                protokoll(QStringLiteral("Ende: %1Schliessfeld (für %2)")
                              .arg(fenster_name(w), vorgaben_.gewiss ? QStringLiteral("eine Buchung im Hauptfenster")
                                                                     : QStringLiteral("das Buchungsformular")));
                --nach_ende_versuche_;
                w->close();
                return true;
            }
        haupt->raise();
        haupt->activateWindow();
        if (!eintrag_klicken(haupt, QStringLiteral("MenKonto_ein"))) return aufgeben("kein Buchungsformular");
        return true;
    case 2: {
        QWidget* f = nach_ende_fenster_;
        if (f && f->isVisible() && QApplication::activeWindow() == f) {
            nach_ende_phase_ = 3;
            return true;
        }
        if (f && f->isVisible()) {
            f->raise();
            f->activateWindow();
            return true;
        }
        if (++nach_ende_versuche_ > 12) return aufgeben("kein Fenster vorn");
        // The booking form of the booking just typed, or a calculator opened from the main window.
        if (eingabe && zufall(2) == 0) {
            nach_ende_fenster_ = eingabe;
            return true;
        }
        static const char* const rechner[] = {"men_rechner", "Men_waehrungsrechner"};
        if (QApplication::activeWindow() != haupt) {
            haupt->raise();
            haupt->activateWindow();
            return true;
        }
        const QList<QWidget*> vorher = sichtbare_fenster();
        if (!eintrag_klicken(haupt, QLatin1String(rechner[zufall(2)]))) return aufgeben("kein Rechner");
        for (QWidget* w : sichtbare_fenster())
            if (w != haupt && !vorher.contains(w)) nach_ende_fenster_ = w;
        // (One already open is brought to the front by its item.)
        if (!nach_ende_fenster_ && QApplication::activeWindow() != haupt) nach_ende_fenster_ = QApplication::activeWindow();
        return true;
    }
    case 3: {
        QWidget* f = nach_ende_fenster_;
        if (!f || !f->isVisible() || !Programm_ende::frage_noetig()) {
            nach_ende_phase_ = 1;
            return true;
        }
        protokoll(QStringLiteral("Ende: %1Strg+Q, dann \"Programmende\" und Strg+S").arg(fenster_name(f)));
        nach_ende_phase_ = 4;
        nach_ende_ms_ = jetzt;
        taste(tippziel(f), Qt::Key_Q, Qt::ControlModifier);
        // The quit road has returned without "Programmende" (nothing asked, or cancelled): the end
        // road goes on.
        if (nach_ende_phase_ == 4) return aufgeben("ohne \"Programmende\"");
        return true;
    }
    case 4: {
        // Inside the quit road: its question answered "Programmende", another one taken.
        if (jetzt - nach_ende_ms_ > 10000) return aufgeben("keine Frage beantwortet");
        if (!vorne) return true;
        QAbstractButton* ende = nullptr;
        for (QAbstractButton* k : vorne->findChildren<QAbstractButton*>())
            if (k->isVisible() && k->text() == QStringLiteral("Programmende")) ende = k;
        if (ende) {
            protokoll(QStringLiteral("Ende: %1Knopf \"Programmende\"").arg(fenster_name(vorne)));
            klick(ende, ende->rect().center());
        } else {
            protokoll(QStringLiteral("Ende: %1Return").arg(fenster_name(vorne)));
            taste(tippziel(vorne), Qt::Key_Return);
        }
        return true;
    }
    case 5: {
        // The end decided: Ctrl+S at once in the window still open.
        if (!Dienstprogramme::nichts_wird_mehr_gespeichert()) return true;
        QWidget* f = nach_ende_fenster_;
        if (!f || !f->isVisible()) f = QApplication::activeWindow();
        if (!f) f = haupt;
        if (!f) return aufgeben("kein Fenster offen");
        nach_ende_phase_ = 6;
        nach_ende_signal_ = zufall(2) == 0;
        const bool voll = zufall(2) == 0;
        if (voll) {
            dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) -> long {
                errno = ENOSPC;
                return -1;
            };
            gesperrt_ = true;
        }
        ++arten_[QStringLiteral("speichern_nach_ende")];
        protokoll(QStringLiteral("Ende: %1Strg+S nach \"Programmende\"%2%3")
                      .arg(fenster_name(f), voll ? QStringLiteral(", jedes Schreiben scheitert") : QString(),
                           nach_ende_signal_ ? QStringLiteral(", ein Signal bei seiner Meldung") : QString()));
        taste(tippziel(f), Qt::Key_S, Qt::ControlModifier);
        sperre_aufheben();
        nach_ende_phase_ = 0;
        return true;
    }
    case 6:
        // The save's message stands (its writes are done).
        sperre_aufheben();
        if (!vorne) return true;
        if (nach_ende_signal_) {
            nach_ende_phase_ = 0;
            signal_senden();
            return true;
        }
        nach_ende_phase_ = 0;
        return false;
    }
    return false;
}

// The end of the kind "ende": a tool window (calculator, currency calculator), the share window
// or a form with typed input opened from the main window, then Ctrl+Q, the main window's close
// box or an end signal; the questions of the end as in the end road.
void Treiber::ende_art_handeln() {
    const long long jetzt = jetzt_ms();
    const auto aufgeben = [&](const char* warum) {
        protokoll(QStringLiteral("-- Ende mit offenem Fenster aufgegeben: %1").arg(QLatin1String(warum)));
        ende_art_phase_ = 0;
        vorgaben_.art.clear();
        ende_phase_ = true;
        ende_beginn_ms_ = jetzt;
    };
    if (jetzt - ende_art_ms_ > 15000) return aufgeben("Zeit");
    QWidget* haupt = hauptfenster();
    if (ende_art_phase_ == 1) {
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return ende_handeln();
        if (!haupt) return aufgeben("kein Hauptfenster");
        if (QApplication::activeWindow() != haupt) {
            haupt->raise();
            haupt->activateWindow();
            return;
        }
        static const char* const eintraege[] = {"men_rechner", "Men_waehrungsrechner", "Men_aktiendaten",
                                                "MenKonto_ein", "MenDauer_ein"};
        ende_fenster_ = QLatin1String(eintraege[zufall(std::size(eintraege))]);
        if (!eintrag_klicken(haupt, ende_fenster_)) return aufgeben("kein Menüeintrag");
        ende_art_phase_ = 2;
        ende_art_ms_ = jetzt;
        return;
    }
    if (ende_art_phase_ == 2) {
        if (jetzt - ende_art_ms_ < 400) return;
        // Typed input left in the form.
        QWidget* f = QApplication::activeWindow();
        if (f && f != haupt && !QApplication::activeModalWidget() &&
            ende_fenster_.startsWith(QStringLiteral("Men")) &&
            ende_fenster_ != QStringLiteral("Men_waehrungsrechner")) {
            QList<QLineEdit*> felder;
            for (QLineEdit* e : f->findChildren<QLineEdit*>())
                if (e->window() == f && e->isVisible() && e->isEnabled() && !e->isReadOnly()) felder << e;
            if (!felder.isEmpty()) {
                QLineEdit* feld = felder[zufall(static_cast<int>(felder.size()))];
                const QString wert =
                    zufall(2) == 0 ? QStringLiteral("12,34") : QString::fromUtf8("Offen Größe");
                protokoll(QStringLiteral("#%1 %2Text \"%3\" an %4 (bleibt ungebucht)")
                              .arg(aktionen_.load())
                              .arg(fenster_name(f), wert, beschreibung(feld)));
                feld_tippen(feld, wert);
            }
        }
        ende_art_phase_ = 3;
        return;
    }
    ++arten_[QStringLiteral("ende")];
    ende_art_phase_ = 0;
    ende_phase_ = true;
    ende_beginn_ms_ = jetzt;
    beenden_verlangt_ms_ = jetzt;
    beenden_versuche_ = 1;
    QWidget* f = QApplication::activeWindow();
    const QString offen = f ? beschreibung(f) : QStringLiteral("(keins aktiv)");
    switch (zufall(vorgaben_.ende_mit_signal ? 3 : 2)) {
    case 0: {
        QWidget* ziel = f && menue_leiste::leiste(f) ? f : haupt;
        if (!ziel) break;
        protokoll(QStringLiteral("Ende: %1Strg+Q mit offenem %2").arg(fenster_name(ziel), offen));
        taste(tippziel(ziel), Qt::Key_Q, Qt::ControlModifier);
        break;
    }
    case 1:
        if (!haupt) break;
        protokoll(QStringLiteral("Ende: Schliessfeld des Hauptfensters mit offenem %1").arg(offen));
        haupt->close();
        break;
    default:
        protokoll(QStringLiteral("Ende: ein Signal mit offenem %1").arg(offen));
        signal_senden();
        break;
    }
}

// --- The questions before a save ---

namespace {
// A year file and its backup stand for one year: the backup loaded in its place is saved over the file.
QString jahr_von(const QString& pfad) {
    const QString p = QFileInfo(pfad).absoluteFilePath();
    return p.endsWith(QStringLiteral(".kvb")) ? p.chopped(4) + QStringLiteral(".kvd") : p;
}
} // namespace

void Treiber::teilweise_geladen_gesehen(const QString& pfad) {
    const QString p = QFileInfo(pfad).absoluteFilePath();
    if (selbst_geschrieben(p))
        fehlschlagen(QStringLiteral("ZUFALL-TEILWEISE: %1 lädt nur teilweise, obwohl das Programm die Datei selbst "
                                    "schrieb")
                         .arg(p));
    teilweise_[jahr_von(p)] = false;
    teilweise_bytes_[jahr_von(p)] = lies_datei(jahr_von(p));
    teilweise_zuletzt_ = p;
}

bool Treiber::teilweise_gesehen(const QString& pfad) const {
    return teilweise_.count(jahr_von(pfad)) > 0;
}

void Treiber::speicher_frage_gesehen(const QString& pfad, const QString& erklaerung, bool ja) {
    const QString p = jahr_von(pfad);
    auto it = teilweise_.find(p);
    // Also a year read in part whose load said so in another message (a file of the older form).
    if (it == teilweise_.end())
        for (const auto& j : Felder_dim::haushalts_daten)
            if (j && !j->nicht_gelesene_zeilen.empty() && !j->datei_name.isEmpty() &&
                jahr_von(j->datei_name + QStringLiteral(".kvd")) == p)
                it = teilweise_.emplace(p, false).first;
    if (it == teilweise_.end()) {
        fehlschlagen(QStringLiteral("ZUFALL-FRAGE: das Programm fragt vor dem Speichern über %1, das ganz geladen "
                                    "wurde (oder das es selbst schrieb)")
                         .arg(p));
        return;
    }
    it->second = ja;
    // The question comes before the save: the file as it stands now is what is kept.
    teilweise_bytes_[p] = lies_datei(p);
    // "... bleibt unverändert als X daneben erhalten": agreed to, the save keeps the file as X.
    const QStringList satz = KAVELO_daten_texte::k_txt_teilweise_kopie_bleibt().split(QStringLiteral("%1"));
    const qsizetype von = satz.size() == 2 ? erklaerung.indexOf(satz[0]) : -1;
    const qsizetype bis = von < 0 ? -1 : erklaerung.indexOf(satz[1], von + satz[0].size());
    if (ja && bis >= 0)
        teilweise_kopie_[p] = QFileInfo(erklaerung.mid(von + satz[0].size(), bis - von - satz[0].size())).absoluteFilePath();
    else
        teilweise_kopie_.erase(p);
}

bool Treiber::selbst_geschrieben(const QString& pfad) const {
    const auto it = geschrieben_.find(QFileInfo(pfad).absoluteFilePath());
    return it != geschrieben_.end() && !it->second.isEmpty() && it->second == zeitstempel_der_datei(it->first);
}

// A line named as kept ("Gemeldet, aber übernommen") is written again as it could be read: each
// booking of the year before the damage whose date and number the line still holds is read. (A
// count does not show a record lost where another took its place: the start books standing
// orders.) Lines written in part are left: their cut-off record is rightly left out.
namespace {

// A booking known by its date and number, as the year file holds them and as the load gives them.
QString satz_schluessel(const QString& datum, const QString& nummer) {
    return datum + QLatin1Char('/') + nummer;
}

QString satz_schluessel(const index_datum& b) {
    return satz_schluessel(QString::number(b.datum), QString::number(b.datensatz_nummer));
}

// The bookings of a year file's lines ("B", date, number, ...).
QSet<QString> buchungen_der_zeilen(const QByteArrayList& zeilen) {
    QSet<QString> saetze;
    for (QByteArray zeile : zeilen) {
        if (zeile.startsWith('\n')) zeile.remove(0, 1);
        const QList<QByteArray> f = zeile.split('\t');
        if (f.size() > 3 && f[0] == "B") saetze << satz_schluessel(QString::fromLatin1(f[1]), QString::fromLatin1(f[2]));
    }
    return saetze;
}

} // namespace

void Treiber::behaltene_pruefen(const KAVELO_daten& jahr, const QByteArrayList& zeilen) {
    QFile vorher(beschaedigt_vorher_);
    if (!vorher.open(QIODevice::ReadOnly)) return;
    static const QRegularExpression buchung(QStringLiteral("B\\t(\\d{8})\\t(\\d+)\\t"));
    const QSet<QString> heil = buchungen_der_zeilen(vorher.readAll().split('\r'));
    QSet<QString> gelesen;
    for (const auto& b : jahr.index_feld)
        if (b) gelesen << satz_schluessel(*b);
    const auto& abgeschnitten = jahr.datei_stand.abgeschnittene_zeilen;
    for (const qsizetype n : jahr.datei_stand.behaltene_zeilen) {
        if (n < 1 || n > zeilen.size() || std::find(abgeschnitten.begin(), abgeschnitten.end(), n) != abgeschnitten.end())
            continue;
        const QString zeile = QString::fromLatin1(zeilen[n - 1]);
        for (QRegularExpressionMatchIterator m = buchung.globalMatch(zeile); m.hasNext();) {
            const QRegularExpressionMatch t = m.next();
            const QString satz = satz_schluessel(t.captured(1), t.captured(2));
            if (heil.contains(satz) && !gelesen.contains(satz))
                fehlschlagen(QStringLiteral("ZUFALL-ZEILEN: Zeile %1 von %2 wird als übernommen genannt, ihre Buchung "
                                            "vom %3 (Nummer %4) ist aber nicht gelesen")
                                 .arg(n)
                                 .arg(beschaedigt_pfad_.isEmpty() ? QFileInfo(jahr.datei_stand.pfad).absoluteFilePath()
                                                                  : beschaedigt_pfad_)
                                 .arg(t.captured(1), t.captured(2)));
        }
    }
}

// A line run on into the next holds the next record whole (its bytes as before the damage, end
// mark and all, behind a record cut off): that booking is read, whatever the line is named.
void Treiber::ganze_saetze_pruefen(const KAVELO_daten& jahr, const QByteArrayList& zeilen) {
    QFile vorher(beschaedigt_vorher_);
    if (!vorher.open(QIODevice::ReadOnly)) return;
    QSet<QString> gelesen;
    for (const auto& b : jahr.index_feld)
        if (b) gelesen << satz_schluessel(*b);
    QList<QByteArray> heile;
    for (QByteArray z : vorher.readAll().split('\r')) {
        if (z.startsWith('\n')) z.remove(0, 1);
        if (z.startsWith("B\t") && z.endsWith('\x01')) heile << z;
    }
    for (qsizetype n = 1; n <= zeilen.size(); ++n) {
        QByteArray zeile = zeilen[n - 1];
        if (zeile.startsWith('\n')) zeile.remove(0, 1);
        if (!zeile.startsWith("B\t") && !zeile.startsWith("D\t")) continue;
        for (const QByteArray& satz : heile) {
            if (satz.size() >= zeile.size() || !zeile.endsWith(satz)) continue;
            const QByteArrayList f = satz.split('\t');
            const QString schluessel = satz_schluessel(QString::fromLatin1(f[1]), QString::fromLatin1(f[2]));
            if (!gelesen.contains(schluessel))
                fehlschlagen(QStringLiteral("ZUFALL-ZEILEN: Zeile %1 von %2 läuft in die Buchung vom %3 (Nummer %4), "
                                            "die ganz dasteht, aber nicht gelesen ist")
                                 .arg(n)
                                 .arg(QFileInfo(jahr.datei_stand.pfad).absoluteFilePath())
                                 .arg(QString::fromLatin1(f[1]), QString::fromLatin1(f[2])));
        }
    }
}

// The bookings of the damaged year that name an item or account whose line the damaged file
// holds and the load did not read: each is a line reported as not read, as is each such line.
void Treiber::verweise_pruefen() {
    // Once the start is done: its standing orders are booked inside it, below their messages.
    if (beschaedigt_pfad_.isEmpty() || Felder_dim::programm_start || start_window::offen() ||
        QApplication::activeModalWidget())
        return;
    const QString pfad = std::exchange(beschaedigt_pfad_, QString());
    const auto& jahre = Felder_dim::haushalts_daten;
    const KAVELO_daten* jahr = jahre.empty() ? nullptr : jahre.front().get();
    // Every record is read or named as dropped: a line named "kept" is written again whole.
    const auto da = [](const auto& liste) {
        return static_cast<int>(std::count_if(liste.begin(), liste.end(), [](const auto& b) { return b != nullptr; }));
    };
    const int gelesen = jahr ? da(jahr->index_feld) + da(jahr->dauerauftraegen) : 0;
    // The records each line named as dropped held (a line run on into the next holds two).
    int entfallen = 0;
    if (jahr) {
        QFile beschaedigt(beschaedigt_kopie_);
        const QByteArrayList zeilen = beschaedigt.open(QIODevice::ReadOnly) ? beschaedigt.readAll().split('\r')
                                                                          : QByteArrayList();
        static const QRegularExpression satzanfang(QStringLiteral("[BD]\\t\\d{8}\\t"));
        const auto& behalten = jahr->datei_stand.behaltene_zeilen;
        const auto& abgeschnitten = jahr->datei_stand.abgeschnittene_zeilen;
        for (const qsizetype n : jahr->nicht_gelesene_zeilen) {
            // A line written in part left out its cut-off records, at least one taken.
            const bool in_teilen = std::find(abgeschnitten.begin(), abgeschnitten.end(), n) != abgeschnitten.end();
            if (!in_teilen && std::find(behalten.begin(), behalten.end(), n) != behalten.end()) continue;
            const QString zeile = n >= 1 && n <= zeilen.size() ? QString::fromLatin1(zeilen[n - 1]) : QString();
            int saetze = 0;
            qsizetype erster = -1;
            for (QRegularExpressionMatchIterator m = satzanfang.globalMatch(zeile); m.hasNext();) {
                const QRegularExpressionMatch t = m.next();
                if (erster < 0) erster = t.capturedStart();
                ++saetze;
            }
            // A record cut before its date, run on into the next: its kind letter still leads the line.
            if ((zeile.startsWith(QLatin1Char('B')) || zeile.startsWith(QLatin1Char('D'))) && erster != 0) ++saetze;
            entfallen += in_teilen ? std::max(1, saetze - 1) : std::max(1, saetze);
        }
        if (QFileInfo(jahr->datei_stand.pfad).absoluteFilePath() == pfad && !jahr->datei_stand.abgelehnt &&
            !jahr->laden_fehlgeschlagen) {
            behaltene_pruefen(*jahr, zeilen);
            ganze_saetze_pruefen(*jahr, zeilen);
        }
    }
    // A file of 50 bytes or less holds no year: the program counts it as missing and asks before
    // it writes over it; what the damage took from it no start can read.
    const bool ohne_jahr = QFileInfo(beschaedigt_kopie_).size() <= 50;
    if (jahr && !ohne_jahr && QFileInfo(jahr->datei_stand.pfad).absoluteFilePath() == pfad &&
        !jahr->datei_stand.abgelehnt && !jahr->laden_fehlgeschlagen &&
        gelesen + entfallen + abgelehnte_buchungen_ < beschaedigt_saetze_)
        fehlschlagen(QStringLiteral("ZUFALL-ZEILEN: %1 hielt vor dem Schaden %2 Buchungen und Daueraufträge; gelesen sind %3, "
                                    "als nicht gelesen genannt %4 Zeilen: %5 verschwinden ohne ein Wort")
                         .arg(pfad)
                         .arg(beschaedigt_saetze_)
                         .arg(gelesen)
                         .arg(entfallen)
                         .arg(beschaedigt_saetze_ - gelesen - entfallen));
    // Only where this damaged file itself was loaded in part (not its backup in its place).
    if (!jahr || QFileInfo(jahr->datei_name + QStringLiteral(".kvd")).absoluteFilePath() != pfad ||
        jahr->nicht_gelesene_zeilen.empty() || teilweise_zuletzt_ != pfad)
        return;
    QFile kopie(beschaedigt_kopie_);
    if (!kopie.open(QIODevice::ReadOnly)) return;
    namespace KD = Konstanten_definitionen;
    QSet<int> posten, konten;
    // The bookings of the file by date and number: those the start booked of its standing orders
    // are none of the load's.
    const QByteArrayList kopie_zeilen = kopie.readAll().split('\r');
    const QSet<QString> aus_der_datei = buchungen_der_zeilen(kopie_zeilen);
    for (const QByteArray& zeile : kopie_zeilen) {
        const QList<QByteArray> f = zeile.split('\t');
        if (f.size() < 3 || (f[0] != "H" && f[0] != "K")) continue;
        bool zahl = false;
        const int n = f[2].toInt(&zahl);
        if (!zahl || n <= 0) continue;
        if (f[0] == "H" && jahr->nr_zu_index(KD::k_haus, n) == 0) posten << n;
        if (f[0] == "K" && jahr->nr_zu_index(KD::k_konto, n) == 0) konten << n;
    }
    if (posten.isEmpty() && konten.isEmpty()) return;
    const auto nennt = [&](qint64 haus, qint64 q, qint64 z) {
        return posten.contains(static_cast<int>(std::abs(haus))) || konten.contains(static_cast<int>(std::abs(q))) ||
               konten.contains(static_cast<int>(std::abs(z)));
    };
    qsizetype nennen = 0;
    for (const auto& b : jahr->index_feld)
        if (b && aus_der_datei.contains(satz_schluessel(*b)) && nennt(b->haushaltstyp, b->q_konto, b->z_konto))
            ++nennen;
    // A standing order that names them is a line of its own: as many as the loaded orders that
    // name them, at most as many as the file's order lines that do.
    qsizetype auftraege = 0, auftragszeilen = 0;
    for (const auto& d : jahr->dauerauftraegen)
        if (d && nennt(d->haushaltstyp, d->q_konto, d->z_konto)) ++auftraege;
    for (QByteArray zeile : kopie_zeilen) {
        if (zeile.startsWith('\n')) zeile.remove(0, 1);
        const QList<QByteArray> f = zeile.split('\t');
        if (f.size() > buchungssatz::z_konto && f[0] == "D" &&
            nennt(f[buchungssatz::haushaltstyp].toLongLong(), f[buchungssatz::q_konto].toLongLong(),
                  f[buchungssatz::z_konto].toLongLong()))
            ++auftragszeilen;
    }
    nennen += std::min(auftraege, auftragszeilen);
    const qsizetype gemeldet = static_cast<qsizetype>(jahr->nicht_gelesene_zeilen.size());
    const qsizetype mindestens = nennen + posten.size() + konten.size();
    protokoll(QStringLiteral("-- teilweise geladen: %1 Zeilen nicht gelesen, %2 Posten- und Kontozeilen nicht gelesen, "
                             "%3 Buchungen und Daueraufträge nennen sie")
                  .arg(gemeldet)
                  .arg(posten.size() + konten.size())
                  .arg(nennen));
    if (gemeldet < mindestens)
        fehlschlagen(QStringLiteral("ZUFALL-VERWEIS: %1 wurde teilweise geladen, %2 Posten- oder Kontozeilen nicht "
                                    "gelesen; %3 geladene Buchungen und Daueraufträge nennen sie, gemeldet sind aber nur %4 Zeilen")
                         .arg(pfad)
                         .arg(posten.size() + konten.size())
                         .arg(nennen)
                         .arg(gemeldet));
}

// --- The main window against the year ---

void Treiber::anzeige_pruefen() {
    const QDate nach_tag = anzeige_nach_tag_;
    if (++anzeige_schritte_ % 25 != 0 && !nach_tag.isValid()) return;
    Haushalts_window* h = Haushalts_window::instanz();
    KAVELO_daten* jahr = Felder_dim::haushalts_daten.empty() ? nullptr : Felder_dim::haushalts_daten.front().get();
    if (!h || !hauptfenster() || !jahr || h->speicher != jahr || !h->update || jahr->laden_fehlgeschlagen ||
        jahr->beschaeftigt != 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        pruef_tiefe_ > 0 || Felder_dim::programm_start || signal_phase_ != 0 || ende_phase_) {
        anzeige_falsch_ = 0;
        // (A signal or the end: the day's check is not made.)
        if (signal_phase_ != 0 || ende_phase_) anzeige_nach_tag_ = QDate();
        return;
    }
    anzeige_nach_tag_ = QDate();
    if (nach_tag.isValid()) ++arten_[QStringLiteral("anzeige_nach_tag")];
    namespace KD = Konstanten_definitionen;
    const QString symbol = waehrungsverwaltung::e_waehrung(KD::anzeige_waehrung);
    QStringList falsch;
    try {
        if (QTreeWidgetItem* z = h->bilanzsumme->topLevelItem(0)) {
            const QString soll =
                daten_wandlung::normiere_double_betrag(jahr->erstelle_bilanzsumme_monat(KD::k_pos_kontostand, KD::anzeige_waehrung), 2) +
                symbol;
            if (z->text(1) != soll) falsch << QStringLiteral("Bilanzsumme \"%1\" statt \"%2\"").arg(z->text(1), soll);
        }
        for (int r = 0; r < h->konten_ListBox->topLevelItemCount(); ++r) {
            QTreeWidgetItem* z = h->konten_ListBox->topLevelItem(r);
            const int i = jahr->nr_zu_index(KD::k_konto, z->data(0, Qt::UserRole).toInt());
            if (i <= 0) continue;
            const QString w = jahr->monat_out(KD::k_konto, i, KD::k_pos_kto_waehrung, QString()).trimmed();
            const QString soll = jahr->aktueller_tages_kontostand(i, -1) + waehrungsverwaltung::e_waehrung(w);
            if (z->text(1) != soll) falsch << QStringLiteral("Konto \"%1\": \"%2\" statt \"%3\"").arg(z->text(0), z->text(1), soll);
        }
        const auto posten = [&](QTreeWidgetItem* z, int i) {
            const Uebersicht::Haushalts_zellen c =
                Uebersicht::haushalts_zellen(*jahr, i, h->anzeige_art, jahr->anzeige_monat, KD::anzeige_waehrung,
                                             Felder_dim::summenueberschreitungs_flag == 1);
            if (z->text(1) != c.wert1 + symbol || z->text(2) != c.wert2 + symbol)
                falsch << QStringLiteral("Posten \"%1\": \"%2\", \"%3\" statt \"%4\", \"%5\"")
                              .arg(z->text(0), z->text(1), z->text(2), c.wert1 + symbol, c.wert2 + symbol);
        };
        for (int r = 0; r < h->haus_ListBox->topLevelItemCount(); ++r) {
            QTreeWidgetItem* z = h->haus_ListBox->topLevelItem(r);
            const int i = jahr->nr_zu_index(KD::k_haus, z->data(0, Qt::UserRole).toInt());
            if (i >= 2) posten(z, i);
        }
        for (int r = 0; r < std::min(2, h->ausein_listbox->topLevelItemCount()); ++r)
            posten(h->ausein_listbox->topLevelItem(r), r);
    } catch (const std::exception&) {
        return;
    }
    if (falsch.isEmpty()) {
        anzeige_falsch_ = 0;
        if (nach_tag.isValid())
            protokoll(QStringLiteral("-- die Zeilen des Hauptfensters stimmen nach dem Wechsel auf den %1")
                          .arg(nach_tag.toString(QStringLiteral("dd.MM.yyyy"))));
        return;
    }
    // Three checks in a row (75 steps): what a refresh still to come would mend is no fault. After
    // the date check moved to a day with a booking on it, that check was the refresh.
    if (++anzeige_falsch_ < 3 && !nach_tag.isValid()) return;
    fehlschlagen(QStringLiteral("ZUFALL-ANZEIGE: das Hauptfenster zeigt%1%2: %3")
                     .arg(nach_tag.isValid() ? QStringLiteral(" nach dem Wechsel auf den %1 (mit Buchungen an dem Tag)")
                                                   .arg(nach_tag.toString(QStringLiteral("dd.MM.yyyy")))
                                             : QString(),
                          Haushalts_eingabe::offene_instanz() ? QStringLiteral(" bei offener Buchungseingabe") : QString(),
                          falsch.mid(0, 4).join(QStringLiteral("; "))));
}

// --- The clipboard and a writer from outside ---

void Treiber::ablage_besitzer_beenden() {
    if (!ablage_besitzer_) return;
    protokoll(QStringLiteral("-- der Besitzer der Zwischenablage endet"));
    ablage_besitzer_->kill();
    ablage_besitzer_->waitForFinished(2000);
    delete std::exchange(ablage_besitzer_, nullptr);
}

// The clipboard (and in half of them the selection) taken by another X client with a text (plain,
// rich, very long, empty), an image or nothing, which ends at once or stays for some actions;
// else what the program or an earlier start left there. Then a text field of the window
// clicked and pasted into by Ctrl+V, Shift+Insert, the middle button or its context menu.
void Treiber::einfuegen(QWidget* fenster) {
    if (ablage_besitzer_ && aktionen_ >= ablage_bis_) ablage_besitzer_beenden();
    static const QString werkzeug = QCoreApplication::applicationDirPath() + QStringLiteral("/kavelo_ablage_besitzer");
    QString besitzer = QStringLiteral("wie sie ist");
    const bool ohne_text = vorgaben_.einfuegen_ohne_text;
    if (!ablage_besitzer_ && QFileInfo(werkzeug).isExecutable() && (ohne_text || einfuegen_bald_ > 0 || zufall(3) != 0)) {
        static const char* const arten[] = {"text", "rich", "lang", "leer", "nichts", "bild"};
        // (Steered: a text only from an owner that ends at once, leaving none.)
        const int art = static_cast<int>(zufall(std::size(arten)));
        QStringList args{QStringLiteral("--art"), QLatin1String(arten[art])};
        if (zufall(2) == 0) args << QStringLiteral("--auswahl");
        const bool bleiben = zufall(2) == 0 && (!ohne_text || art >= 3);
        if (bleiben) args << QStringLiteral("--bleiben");
        auto* p = new QProcess;
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(werkzeug, args);
        bool bereit = p->waitForStarted(3000);
        QByteArray aus;
        while (bereit && !aus.contains("bereit") && p->waitForReadyRead(3000))
            aus += p->readAllStandardOutput();
        bereit = bereit && aus.contains("bereit");
        besitzer = QStringLiteral("%1 %2").arg(QFileInfo(werkzeug).fileName(), args.join(QLatin1Char(' ')));
        if (!bereit) besitzer += QStringLiteral(" (nicht bereit)");
        if (bleiben && bereit) {
            ablage_besitzer_ = p;
            ablage_bis_ = aktionen_ + zufall(30);
        } else {
            if (!p->waitForFinished(3000)) p->kill();
            p->waitForFinished(1000);
            delete p;
        }
    }
    // Half of them into a text area wherever one is shown (the booking detail's), its window
    // brought to the front first; each just after the detail was opened.
    QList<QWidget*> felder;
    if (ohne_text || zufall(2) == 0 || einfuegen_bald_ > 0) {
        QList<QPlainTextEdit*> flaechen;
        for (QWidget* f : sichtbare_fenster())
            for (QPlainTextEdit* e : f->findChildren<QPlainTextEdit*>())
                if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) flaechen << e;
        if (!flaechen.isEmpty() && !QApplication::activeModalWidget()) {
            QPlainTextEdit* e = flaechen[zufall(static_cast<int>(flaechen.size()))];
            fenster = e->window();
            if (QApplication::activeWindow() != fenster) {
                fenster->raise();
                fenster->activateWindow();
            }
            felder << e->viewport();
        }
    }
    for (QWidget* w : felder.isEmpty() ? fenster->findChildren<QWidget*>() : QList<QWidget*>()) {
        if (w->window() != fenster || !w->isVisible() || !w->isEnabled()) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly()) felder << w;
        if (auto* e = qobject_cast<QPlainTextEdit*>(w); e && !e->isReadOnly()) felder << e->viewport();
        if (auto* e = qobject_cast<QTextEdit*>(w); e && !e->isReadOnly()) felder << e->viewport();
        if (auto* e = qobject_cast<QComboBox*>(w); e && e->isEditable() && e->lineEdit()) felder << e->lineEdit();
    }
    // Without a text field mostly another action.
    if (felder.isEmpty() && zufall(3) != 0) return taste_zufaellig(fenster);
    QWidget* ziel = felder.isEmpty() ? tippziel(fenster) : felder[zufall(static_cast<int>(felder.size()))];
    // A text area's viewport takes the mouse, the area itself the keys.
    QWidget* tasten_ziel = ziel;
    if (auto* flaeche = qobject_cast<QAbstractScrollArea*>(ziel->parentWidget()); flaeche && flaeche->viewport() == ziel)
        tasten_ziel = flaeche;
    const int weg = zufall(4);
    static const char* const wege[] = {"Strg+V", "Umschalt+Einfg", "mittlere Maustaste", "Kontextmenü"};
    protokoll(QStringLiteral("#%1 %2Einfügen (%3) an %4, Zwischenablage: %5")
                  .arg(aktionen_.load())
                  .arg(fenster_name(fenster), QString::fromUtf8(wege[weg]), beschreibung(ziel), besitzer));
    const QPointer<QWidget> z(ziel);
    const QPointer<QWidget> t(tasten_ziel);
    const long long vorher = schritte_begonnen;
    const QPoint mitte = ziel->rect().center();
    if (ziel != fenster) klick(ziel, mitte);
    if (!z || !t || schritte_begonnen != vorher || QApplication::activeModalWidget()) return;
    switch (weg) {
    case 0:
        taste(t, Qt::Key_V, Qt::ControlModifier);
        break;
    case 1:
        taste(t, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case 2:
        QTest::mousePress(z, Qt::MiddleButton, {}, mitte);
        if (z) QTest::mouseRelease(z, Qt::MiddleButton, {}, mitte);
        break;
    default: {
        // The context menu runs its own loop: the next step picks its paste item.
        kontext_einfuegen_ = true;
        QContextMenuEvent menue(QContextMenuEvent::Mouse, mitte, z->mapToGlobal(mitte));
        QApplication::sendEvent(z, &menue);
        kontext_einfuegen_ = false;
        break;
    }
    }
}

// The working year's file rewritten by another program (a sync tool, a second machine): one
// item's name changed, the check lines made anew; the bookings stay as they were.
void Treiber::von_aussen_schreiben() {
    const KAVELO_daten* jahr = arbeitsjahr();
    if (!jahr || jahr->datei_name.isEmpty() || jahr->laden_fehlgeschlagen) return;
    const QString pfad = QFileInfo(jahr->datei_name + QStringLiteral(".kvd")).absoluteFilePath();
    QByteArray bytes = jahresdatei_bytes::ohne_pruefzeilen(lies_datei(pfad));
    // The item's name field in its line: "Auto" (with what earlier writes from outside added).
    qsizetype feld = bytes.indexOf("\x02\x08" "Auto");
    qsizetype ende = feld + 6;
    if (feld < 0 || bytes.lastIndexOf("\rH\t", feld) < bytes.lastIndexOf('\r', feld)) {
        // (Renamed, or a household without it: the name of the last item with one.)
        feld = -1;
        for (qsizetype h = bytes.indexOf("\rH\t"); h >= 0; h = bytes.indexOf("\rH\t", h + 1)) {
            qsizetype f = h + 1;
            for (int i = 0; i < 8 && f > 0; ++i)
                f = bytes.indexOf('\t', f) + 1;
            const qsizetype zeilenende = bytes.indexOf('\r', h + 1);
            const qsizetype t = bytes.indexOf('\t', f);
            if (f > 0 && bytes.mid(f, 2) == "\x02\x08" && t > f + 2 && (zeilenende < 0 || t < zeilenende)) {
                feld = f;
                ende = t;
            }
        }
        if (feld < 0) return;
    }
    bytes.insert(ende, "-Fremd");
    bytes = jahresdatei_bytes::versiegelt(bytes);
    const QString neu = pfad + QStringLiteral(".fremd");
    QFile f(neu);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush()) return;
    f.close();
    if (::rename(QFile::encodeName(neu).constData(), QFile::encodeName(pfad).constData()) != 0) return;
    protokoll(QStringLiteral("#%1 -- %2 von einem anderen Programm geschrieben").arg(aktionen_.load()).arg(pfad));
    ++arten_[QStringLiteral("von_aussen")];
    // Not the program's write: the marks follow it.
    datei_marken_[pfad] = zeitstempel_der_datei(pfad);
    geschrieben_.erase(pfad);
    aussen_bytes_[pfad] = bytes;
    aussen_erlaubt_[pfad] = false;
    if (teilweise_.count(pfad)) teilweise_bytes_[pfad] = bytes;
}

QByteArray Treiber::von_aussen_unveraendert(const QString& pfad) const {
    const auto it = aussen_bytes_.find(pfad);
    if (it == aussen_bytes_.end() || QFileInfo(pfad).size() != it->second.size() || lies_datei(pfad) != it->second)
        return {};
    return it->second;
}

// A file another program wrote is saved over only with a user's agreement; with nobody to ask
// its bytes are kept beside it.
void Treiber::aussen_pruefen() {
    for (auto it = aussen_bytes_.begin(); it != aussen_bytes_.end();) {
        const QString& pfad = it->first;
        const QByteArray jetzt = QFileInfo(pfad).size() == it->second.size() ? lies_datei(pfad) : QByteArray();
        if (jetzt == it->second) {
            ++it;
            continue;
        }
        if (!aussen_erlaubt_[pfad]) {
            bool daneben = false;
            const QFileInfo datei(pfad);
            for (const QFileInfo& d : datei.dir().entryInfoList(QDir::Files | QDir::Hidden))
                if (d.size() == it->second.size() && lies_datei(d.absoluteFilePath()) == it->second) daneben = true;
            if (!daneben)
                fehlschlagen(QStringLiteral("ZUFALL-AUSSEN: %1, von einem anderen Programm geschrieben, wurde%2 ohne "
                                            "Zustimmung überschrieben, und was es hielt, liegt nicht daneben")
                                 .arg(pfad, signal_ != 0 ? QStringLiteral(" nach dem Signal") : QString()));
        }
        aussen_erlaubt_.erase(pfad);
        it = aussen_bytes_.erase(it);
    }
}

// --- The kind "mitternacht" ---

bool Treiber::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The date-check timer's event, before its handler: whether the check will do its work (it
    // leaves a year at work alone, and a run inside a message of its own does nothing).
    if (objekt == datums_timer_ && ereignis->type() == QEvent::Timer &&
        static_cast<QTimerEvent*>(ereignis)->timerId() == static_cast<QTimer*>(objekt)->timerId()) {
        if (pruef_tiefe_ == 0 && mitternacht_phase_ == 2) nachtfenster_vor_der_pruefung();
        if (pruef_tiefe_++ == 0) {
            const auto& jahre = Felder_dim::haushalts_daten;
            pruefung_echt_ = !jahre.empty() && jahre[0] && Felder_dim::datumf && jahre[0]->beschaeftigt == 0 &&
                             !jahre[0]->dauersuch_laeuft;
        }
    }
    return false;
}

bool Treiber::mitternacht_offen() const {
    return mitternacht_phase_ == 2 && jetzt_ms() - mitternacht_ms_ < 30000;
}

void Treiber::sperre_aufheben() {
    if (!std::exchange(gesperrt_, false)) return;
    dateizugriff::zuruecksetzen();
    protokoll(QStringLiteral("-- die Schreibsperre ist aufgehoben"));
}

bool Treiber::mitternacht_handeln() {
    const long long jetzt = jetzt_ms();
    if (mitternacht_phase_ == 0) {
        Haushalts_window* h = Haushalts_window::instanz();
        if (!h || !hauptfenster()) return false;
        // The real timers of the main window, a minute of theirs made short.
        datums_timer_ = h->datum_ueberpruefung_qt;
        h->datum_ueberpruefung_qt->installEventFilter(this);
        connect(h->datum_ueberpruefung_qt, &QTimer::timeout, this, [this] { nach_datumspruefung(); });
        h->datum_ueberpruefung_qt->setInterval(vorgaben_.minute_ms);
        h->speicher_timer->setInterval(vorgaben_.minute_ms);
        protokoll(QStringLiteral("-- eine Minute der Datumsprüfung und des automatischen Speicherns dauert %1 ms")
                      .arg(vorgaben_.minute_ms));
        mitternacht_phase_ = 1;
        return false;
    }
    // Shortly before a jump to the next day of the year, a booking dated on that day (its balance
    // counts from then on), typed in the booking form, opened from the main window's menu.
    const QDate neuer_tag = QDate::fromString(vorgaben_.uhr_danach, QStringLiteral("yyyyMMdd"));
    const auto gebucht_am = [](QDate tag) {
        const KAVELO_daten* jahr = Felder_dim::haushalts_daten.empty() ? nullptr : Felder_dim::haushalts_daten[0].get();
        if (!jahr) return false;
        const int datum = tag.year() * 10000 + tag.month() * 100 + tag.day();
        return std::any_of(jahr->index_feld.begin(), jahr->index_feld.end(),
                           [datum](const auto& b) { return b && b->datum == datum; });
    };
    if (mitternacht_phase_ == 1 && morgen_versuche_ < 8 && vorgaben_.mitternacht == QStringLiteral("tag") &&
        aktionen_ + 40 >= mitternacht_bei_ && !QApplication::activeModalWidget() &&
        !QApplication::activePopupWidget() && !gebucht_am(neuer_tag)) {
        Haushalts_window* h = Haushalts_window::instanz();
        if (h && hauptfenster() && zufall(2) == 0) {
            ++morgen_versuche_;
            ++aktionen_;
            // The main window's own entry panel, opened first where it is closed.
            if (!h->Datumeingabe->isVisible()) {
                protokoll(QStringLiteral("#%1 %2Eingabe öffnen").arg(aktionen_.load()).arg(fenster_name(h)));
                klick(h->eingabe_oeffnen_schliessen, h->eingabe_oeffnen_schliessen->rect().center());
                return true;
            }
            ++arten_[QStringLiteral("morgen_gebucht")];
            const QString betrag = QStringLiteral("%1,%2").arg(1 + zufall(500)).arg(zufall(100), 2, 10, QLatin1Char('0'));
            protokoll(QStringLiteral("#%1 %2Buchung %3, %4 im Hauptfenster")
                          .arg(aktionen_.load())
                          .arg(fenster_name(h), neuer_tag.toString(QStringLiteral("dd.MM.yyyy")), betrag));
            hauptfenster_buchen(h, neuer_tag.toString(QStringLiteral("dd.MM.yyyy")),
                                QStringLiteral("Morgen %1").arg(morgen_versuche_), betrag);
            return true;
        }
    }
    // (The change of folder first, done.)
    if (mitternacht_phase_ == 1 && vorgaben_.abbruch_ordner == 2 && (sonder_bei_ >= 0 || ordner_phase_ != 0 || ordner_laeuft_))
        return false;
    // (A focal start's change of day onto bookings: the main window alone at the jump, so that
    // the date check runs at once.)
    if (mitternacht_phase_ == 1 && aktionen_ >= mitternacht_bei_ && vorgaben_.gewiss &&
        vorgaben_.mitternacht == QStringLiteral("tag") && tag_allein_versuche_ < 100) {
        if (QWidget* p = QApplication::activePopupWidget()) {
            ++tag_allein_versuche_;
            taste(p->focusWidget() ? p->focusWidget() : p, Qt::Key_Escape);
            return true;
        }
        if (QApplication::activeModalWidget()) {
            ++tag_allein_versuche_;
            return false;
        }
        if (anderes_fenster_schliessen(hauptfenster(), aktionen_.load(), QStringLiteral("vor dem Tageswechsel"))) {
            ++tag_allein_versuche_;
            return true;
        }
        // The main window's entry panel stops the date check too while it is open.
        if (Haushalts_window* h = Haushalts_window::instanz();
            h && hauptfenster() && h->Datumeingabe->isVisible() && h->eingabe_oeffnen_schliessen->isEnabled()) {
            ++tag_allein_versuche_;
            protokoll(QStringLiteral("#%1 %2Eingabe schliessen (vor dem Tageswechsel)").arg(aktionen_.load()).arg(fenster_name(h)));
            klick(h->eingabe_oeffnen_schliessen, h->eingabe_oeffnen_schliessen->rect().center());
            return true;
        }
        // (The date check going again once the last other window is gone.)
        if (auto* t = qobject_cast<QTimer*>(datums_timer_.data()); t && !t->isActive()) {
            ++tag_allein_versuche_;
            return true;
        }
    }
    if (mitternacht_phase_ == 1 && aktionen_ >= mitternacht_bei_)
        if (const int warten = nachtfenster_vor_dem_sprung()) return warten == 1;
    if (mitternacht_phase_ == 1 && aktionen_ >= mitternacht_bei_) {
        nachtfenster_beim_sprung();
        mitternacht_phase_ = 2;
        mitternacht_ms_ = jetzt;
        ablehnung_gemeldet_ = false;
        aussen_abgelehnt_ = false;
        if (vorgaben_.sperre == QStringLiteral("voll")) {
            dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) -> long {
                errno = ENOSPC;
                return -1;
            };
            gesperrt_ = true;
        } else if (vorgaben_.sperre == QStringLiteral("lesen")) {
            const auto nur_lesen = [](const char*, const char*) {
                errno = EROFS;
                return -1;
            };
            dateizugriff::eingriffe().umbenennen = nur_lesen;
            dateizugriff::eingriffe().verknuepfen = nur_lesen;
            gesperrt_ = true;
        }
        tag_vor_dem_sprung_ = Dienstprogramme::laufendes_datum();
        neues_jahr_pflanzen();
        if (beim_uhrsprung) beim_uhrsprung();
        Hauptfenster_timer::pruef_datum = vorgaben_.uhr_danach;
        protokoll(QStringLiteral("#%1 -- die Uhr geht weiter auf %2%3 (Datumsprüfung %4)")
                      .arg(aktionen_.load())
                      .arg(vorgaben_.uhr_danach,
                           gesperrt_ ? QStringLiteral(", jedes Schreiben scheitert (%1)").arg(vorgaben_.sperre)
                                     : QString(),
                           qobject_cast<QTimer*>(datums_timer_.data()) &&
                                   static_cast<QTimer*>(datums_timer_.data())->isActive()
                               ? QStringLiteral("läuft")
                               : QStringLiteral("angehalten")));
    }
    if (mitternacht_phase_ == 3 && gesperrt_ && jetzt >= sperre_bis_ms_) sperre_aufheben();
    if (mitternacht_phase_ == 2 && !mitternacht_offen() && mitternacht_ms_ != 0) {
        protokoll(QStringLiteral("-- die Datumsprüfung lief nicht in 30 s nach dem Sprung der Uhr"));
        ++arten_[QStringLiteral("mitternacht_ohne_pruefung")];
        mitternacht_ms_ = 0;
        sperre_vor_der_pruefung_weg_ = gesperrt_;
        sperre_aufheben();
    }
    if (mitternacht_phase_ >= 2 && nachtfenster_danach()) return true;
    // A user who left the program over midnight does nothing for a moment.
    auto* timer = qobject_cast<QTimer*>(datums_timer_.data());
    return mitternacht_offen() && jetzt - mitternacht_ms_ < 3 * vorgaben_.minute_ms + 500 && timer &&
           timer->isActive() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

void Treiber::nach_datumspruefung() {
    if (pruef_tiefe_ == 0) return;
    if (--pruef_tiefe_ > 0) return;
    gefolgte_auftraege_pruefen();
    const bool echt = std::exchange(pruefung_echt_, false);
    // The check lengthens its own period; the short minute of this kind stays.
    if (auto* t = qobject_cast<QTimer*>(datums_timer_.data()); t && t->interval() != vorgaben_.minute_ms)
        t->setInterval(vorgaben_.minute_ms);
    if (!echt || mitternacht_phase_ != 2) return;
    mitternacht_phase_ = 3;
    sperre_bis_ms_ = jetzt_ms() + 3000;

    // A change of year whose old year the user would not save over a file changed from outside
    // is refused.
    const QString erwartung = vorgaben_.mitternacht == QStringLiteral("wechsel") && aussen_abgelehnt_
                                  ? QStringLiteral("abgelehnt")
                                  : vorgaben_.mitternacht;
    const QDate danach = QDate::fromString(vorgaben_.uhr_danach, QStringLiteral("yyyyMMdd"));
    const bool tag = erwartung == QStringLiteral("tag");
    const int altes_jahr = tag ? danach.year() : danach.year() - 1;
    const KAVELO_daten* jahr = Felder_dim::haushalts_daten.empty() ? nullptr : Felder_dim::haushalts_daten[0].get();
    const QDate heute = Felder_dim::datumf ? Felder_dim::datumf->aktuelles_datum : QDate();
    const int arbeitsjahr = jahr ? jahr->gueltiges_jahr : 0;
    const bool gewechselt = !tag && arbeitsjahr == danach.year();
    QStringList fehler;
    if (erwartung == QStringLiteral("wechsel") && !gewechselt)
        fehler << QStringLiteral("kein Jahreswechsel nach %1 (Arbeitsjahr %2)").arg(danach.year()).arg(arbeitsjahr);
    if ((erwartung == QStringLiteral("abgelehnt") || tag) && arbeitsjahr != altes_jahr)
        fehler << QStringLiteral("das Arbeitsjahr ist %1 statt %2").arg(arbeitsjahr).arg(altes_jahr);
    if (!tag && !gewechselt && heute != QDate(altes_jahr, 12, 31))
        fehler << QStringLiteral("im alten Jahr ist heute der %1 statt seines letzten Tages")
                      .arg(heute.toString(QStringLiteral("dd.MM.yyyy")));
    if ((gewechselt || tag) && heute != danach)
        fehler << QStringLiteral("heute ist der %1 statt des %2")
                      .arg(heute.toString(QStringLiteral("dd.MM.yyyy")), danach.toString(QStringLiteral("dd.MM.yyyy")));
    // (Under an end signal nobody is told: every notice answers itself unseen.)
    if (erwartung == QStringLiteral("abgelehnt") && !ablehnung_gemeldet_ && signal_phase_ != 2)
        fehler << QStringLiteral("keine Meldung, dass der Jahreswechsel nicht durchgeführt wurde");
    if (Felder_dim::aktuelles_jahr.toInt() != arbeitsjahr)
        fehler << QStringLiteral("das Jahr des Programms ist %1, das Arbeitsjahr %2")
                      .arg(Felder_dim::aktuelles_jahr)
                      .arg(arbeitsjahr);
    // The program's day: the clock's, or the later one the year reached (a day change keeps the
    // year's, a change into a file of the new year takes that file's).
    const int tag_danach = danach.year() * 10000 + danach.month() * 100 + danach.day();
    const int rechnet = Dienstprogramme::laufendes_datum();
    const int soll = gewechselt ? std::max(tag_danach, tag_der_neuen_datei_ / 10000 == arbeitsjahr ? tag_der_neuen_datei_ : 0)
                     : tag       ? std::max(tag_danach, tag_vor_dem_sprung_)
                                 : rechnet;
    const QString rechnet_text = Felder_dim::datumf ? Felder_dim::datumf->datum_zu_textdatum(rechnet) : QString();
    if (rechnet != soll)
        fehler << QStringLiteral("das Programm rechnet mit dem %1 statt des %2")
                      .arg(rechnet_text, Felder_dim::datumf ? Felder_dim::datumf->datum_zu_textdatum(soll) : QString());
    if (Haushalts_window* h = Haushalts_window::instanz(); h && Felder_dim::datumf && h->kontodatum->text() != rechnet_text)
        fehler << QStringLiteral("das Hauptfenster zeigt den %1, das Programm rechnet mit dem %2")
                      .arg(h->kontodatum->text(), rechnet_text);
    if (Haushalts_window* h = Haushalts_window::instanz();
        h && !h->Haushaltsdatum->text().endsWith(QLatin1Char(' ') + QString::number(arbeitsjahr)))
        fehler << QStringLiteral("die Überschrift des Hauptfensters zeigt \"%1\" im Arbeitsjahr %2")
                      .arg(h->Haushaltsdatum->text())
                      .arg(arbeitsjahr);
    ++arten_[QStringLiteral("mitternacht_geprueft")];
    if (jahr)
        for (const auto& b : jahr->index_feld)
            if (b && b->datum == heute.year() * 10000 + heute.month() * 100 + heute.day()) {
                anzeige_nach_tag_ = heute;
                break;
            }
    protokoll(QStringLiteral("-- Datumsprüfung nach dem Sprung der Uhr: Arbeitsjahr %1, heute %2%3%4")
                  .arg(arbeitsjahr)
                  .arg(heute.toString(QStringLiteral("dd.MM.yyyy")),
                       ablehnung_gemeldet_ ? QStringLiteral(", Jahreswechsel abgelehnt") : QString(),
                       anzeige_nach_tag_.isValid() ? QStringLiteral(", mit Buchungen des Tages") : QString()));
    // The write block the refusal needs was lifted before the check ran: the change may go through.
    if (sperre_vor_der_pruefung_weg_ && !fehler.isEmpty()) {
        protokoll(QStringLiteral("-- die Schreibsperre war vor der Datumsprüfung aufgehoben: %1").arg(fehler.join(QStringLiteral("; "))));
        fehler.clear();
    }
    if (!fehler.isEmpty())
        fehlschlagen(QStringLiteral("ZUFALL-UHR: nach dem Sprung der Uhr auf %1 (%2): %3")
                         .arg(danach.toString(QStringLiteral("dd.MM.yyyy")), erwartung,
                              fehler.join(QStringLiteral("; "))));
    // The rows right after the check that brought the new day's bookings in, before any other
    // step of the user's could fill them again.
    if (anzeige_nach_tag_.isValid()) anzeige_pruefen();
}

void Treiber::speicherstaende_pruefen() {
    for (const auto& jahr : Felder_dim::haushalts_daten) {
        if (!jahr || jahr->datei_name.isEmpty()) continue;
        const QString pfad = QFileInfo(jahr->datei_name + QStringLiteral(".kvd")).absoluteFilePath();
        if (!vorgaben_.ordner_ziel.isEmpty() && !jahr->laden_fehlgeschlagen &&
            QFileInfo(QFileInfo(pfad).path()) == QFileInfo(vorgaben_.ordner_ziel))
            im_ziel_gearbeitet_ = true;
        // The year as loaded (or made): what of its sums does not fit its bookings.
        if (!summen_basis_.count(pfad) && !jahr->laden_fehlgeschlagen) {
            auto& basis = summen_basis_[pfad];
            basis = summen_gegen_buchungen(*jahr);
            if (!basis.empty())
                protokoll(QStringLiteral("-- %1 geladen, die Summen passen nicht zu den Buchungen: %2")
                              .arg(QFileInfo(pfad).fileName(), summen_text(basis)));
        }
        const QString marke = zeitstempel_der_datei(pfad);
        auto it = datei_marken_.find(pfad);
        if (it == datei_marken_.end()) {
            datei_marken_[pfad] = marke;
            // A new file holds what the year holds only while nothing is unsaved (a year change
            // writes the new year's file, then the start books its standing orders).
            if (!marke.isEmpty() && !jahr->speicher_flag && !jahr->dauer_speicher_flag)
                gespeichert_[pfad] = buchungs_schluessel(*jahr);
            continue;
        }
        bool& gemeldet = als_gespeichert_gemeldet_[pfad];
        const bool jetzt_gemeldet = !jahr->speicher_flag && !marke.isEmpty();
        const bool neu_gemeldet = jetzt_gemeldet && !gemeldet;
        gemeldet = jetzt_gemeldet;
        if (it->second == marke && !neu_gemeldet) continue;
        const bool geschrieben = it->second != marke;
        it->second = marke;
        if (marke.isEmpty()) continue;
        if (jahr->speicher_flag) {
            // Written, and changed again in the same step (a year change writes the old year,
            // then the start books its standing orders): the file holds what stood before and
            // is still there, not what came after the write.
            QStringList vorher = gespeichert_[pfad];
            QStringList beide;
            for (const QString& b : buchungs_schluessel(*jahr))
                if (vorher.removeOne(b)) beide << b;
            gespeichert_[pfad] = beide;
        } else {
            gespeichert_[pfad] = buchungs_schluessel(*jahr);
        }
        if (geschrieben) {
            ++speicherungen_;
            const bool war_teilweise = teilweise_.count(pfad) > 0;
            // Over a file loaded in part only once its question was answered "Speichern".
            if (const auto t = teilweise_.find(pfad); t != teilweise_.end()) {
                // Nobody to ask (an end signal): the file as it stood is kept beside it, byte for
                // byte (as the copy of a year read in part, or of a file of the older form or a
                // refused file at its first save); by those names where the load's bytes are not known.
                const QFileInfo datei(pfad);
                const QByteArray vorher = teilweise_bytes_[pfad];
                bool behalten = false;
                for (const QFileInfo& d : datei.dir().entryInfoList(QDir::Files | QDir::Hidden)) {
                    if (d.fileName() == datei.fileName() || !d.fileName().startsWith(datei.fileName())) continue;
                    const QString endung = d.fileName().mid(datei.fileName().size());
                    const bool kopienname = endung.startsWith(QLatin1String(startvermerk::k_endung_teilweise_geladen)) ||
                                            endung.startsWith(jahresdatei_pruefung::k_endung_vor_umstellung) ||
                                            endung.startsWith(jahresdatei_pruefung::k_endung_abgelehnt);
                    if (vorher.isEmpty() ? kopienname
                                         : d.size() == vorher.size() && lies_datei(d.absoluteFilePath()) == vorher)
                        behalten = true;
                }
                if (!t->second && !behalten && signal_ != 0)
                    fehlschlagen(QStringLiteral("ZUFALL-BEHALTEN: %1 wurde nur teilweise geladen und auf das Signal %2 "
                                                "ohne Rückfrage gespeichert, ohne die Datei, wie sie war, daneben zu "
                                                "behalten")
                                     .arg(pfad)
                                     .arg(signal_));
                if (!t->second && !behalten)
                    fehlschlagen(QStringLiteral("ZUFALL-FRAGE: %1 wurde nur teilweise geladen und ohne Zustimmung "
                                                "gespeichert")
                                     .arg(pfad));
                // Agreed to: the copy the question named holds the file as it stood, byte for byte.
                if (const auto k = teilweise_kopie_.find(pfad); t->second && k != teilweise_kopie_.end()) {
                    const QFileInfo kopie(k->second);
                    if (!kopie.isFile() || kopie.size() != vorher.size() || lies_datei(k->second) != vorher)
                        fehlschlagen(QStringLiteral("ZUFALL-BEHALTEN: %1 wurde nur teilweise geladen und nach der "
                                                    "Zustimmung gespeichert; die Frage sagte, die Datei bleibe als %2 "
                                                    "daneben erhalten, aber %3")
                                         .arg(pfad, k->second,
                                              kopie.isFile() ? QStringLiteral("sie hält andere Bytes")
                                                             : QStringLiteral("es gibt sie nicht")));
                }
                teilweise_.erase(t);
                teilweise_bytes_.erase(pfad);
                teilweise_kopie_.erase(pfad);
            }
            geschrieben_[pfad] = marke;
            // What the save wrote, the year unchanged since: its sums are those of its bookings,
            // over a year read in part (its save makes them so) and over one whose load had them
            // so (not after a damage sealed anew, which leaves sums that no longer fit).
            if (!jahr->speicher_flag && !jahr->laden_fehlgeschlagen) {
                const auto falsch = summen_gegen_buchungen(*jahr);
                const auto basis = summen_basis_.find(pfad);
                const bool streng = war_teilweise || basis == summen_basis_.end() || basis->second.empty();
                if (!falsch.empty() && streng)
                    fehlschlagen(QStringLiteral("ZUFALL-SUMMEN: %1%2 gespeichert, die Summen stimmen nicht mit den "
                                                "Buchungen: %3")
                                     .arg(pfad, war_teilweise ? QStringLiteral(", nur teilweise geladen,") : QString(),
                                          summen_text(falsch)));
                if (war_teilweise) summen_basis_[pfad] = falsch;
            }
            // What the end signal's road writes: the working year's form (its standing orders
            // and settings record) is compared at the end with the year that then works.
            if (signal_ != 0 && signal_phase_ == 2) {
                Form form{pfad};
                for (QByteArray z : lies_datei(pfad).split('\r')) {
                    if (z.startsWith('\n')) z.remove(0, 1);
                    if (z.startsWith("D\t")) ++form.auftraege;
                    if (z.startsWith("I\t")) form.einstellungen = true;
                }
                formen_nach_signal_ << form;
            }
        }
        if (bei_speicherung_) bei_speicherung_();
        protokoll(
            QStringLiteral("-- gespeichert: %1 mit %2 Buchungen%3")
                .arg(QFileInfo(pfad).fileName())
                .arg(gespeichert_[pfad].size())
                .arg(jahr->speicher_flag ? QStringLiteral(" (noch ungespeicherte Änderungen)") : QString()));
    }
    aussen_pruefen();
}

} // namespace zufall
