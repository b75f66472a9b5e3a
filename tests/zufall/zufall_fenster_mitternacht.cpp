// The kind "mitternacht" with a window of the program open over the clock's jump: opened
// before it (drawn by weight), sometimes with a dialog of that window standing at the jump;
// after the date check has run, the window's main action (an item taken over, a booking, a
// purchase) or its close untouched. Checked: what the action made is in the working year's
// data, and in its file once that is written, and nothing of it comes into the old year's file;
// a window closed untouched changes no file, leaves nothing to save and marks no year changed,
// not even one unsaved before it; a window without an action of the run often has a text typed
// into one of its fields before the jump, not taken over: ended by the year change, a notice says
// that its input was dropped.
#include "zufall/zufalls_treiber.h"

#include "core/app/programm_ende.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kavelo_daten_texte.h"
#include "support/menue_leiste.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/haushalts_window.h"
#include "ui/household/haushaltsposteneingabe.h"
#include "ui/planning/haushaltsplanung.h"
#include "ui/portfolio/depot_uebersicht.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace zufall {

namespace {

long long jetzt() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString name_von(const QWidget* w) {
    return w ? QStringLiteral("[%1 \"%2\"] ").arg(QString::fromLatin1(w->window()->metaObject()->className()),
                                                 w->window()->windowTitle().left(40))
             : QString();
}

void druecken(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    const QPointer<QWidget> ziel(w);
    QTest::keyPress(w, k, m);
    if (ziel) QTest::keyRelease(ziel, k, m);
}

void anklicken(QWidget* w) {
    const QPointer<QWidget> ziel(w);
    const QPoint p = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    if (ziel) QTest::mouseRelease(ziel, Qt::LeftButton, {}, p);
}

QWidget* ziel_in(QWidget* fenster) {
    QWidget* f = QApplication::focusWidget();
    if (f && f->window() == fenster) return f;
    return fenster->focusWidget() ? fenster->focusWidget() : fenster;
}

Haushalts_window* haupt() {
    Haushalts_window* h = Haushalts_window::instanz();
    return h && h->isVisible() ? h : nullptr;
}

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString datei_von(const KAVELO_daten& jahr) {
    return jahr.datei_name.isEmpty() ? QString() : QFileInfo(jahr.datei_name + QStringLiteral(".kvd")).absoluteFilePath();
}

KAVELO_daten* jahr_nr(int nr) {
    for (const auto& j : Felder_dim::haushalts_daten)
        if (j && j->gueltiges_jahr == nr) return j.get();
    return nullptr;
}

bool hat_posten(const KAVELO_daten& d, const QString& name) {
    return std::any_of(d.haushaltn.begin(), d.haushaltn.end(), [&](const auto& p) {
        return p && p->anzeige_position >= 0 && p->namen.value(0).trimmed() == name;
    });
}

bool ungespeichert(const KAVELO_daten& d) { return d.speicher_flag || d.dauer_speicher_flag; }

// The focal start sure of the plan window's notice (--gewiss --nachtfenster plan).
bool plan_gewiss(const Vorgaben& v) { return v.gewiss && v.nachtfenster == QStringLiteral("plan"); }

// The other windows a user sees beside the main window h.
QWidget* neben_dem_hauptfenster(const QWidget* h) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != h && w->isVisible() && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip &&
            !qobject_cast<QMenu*>(w))
            return w;
    return nullptr;
}

} // namespace

// The windows, each opened from the main window by its menu item (and its shortcut, where it
// has one); its main action, where the run does one. Named: the driver's state refers to them.
namespace nachtfenster_arten {

enum class Tat { keine, posten, buchung, kauf };
struct Fensterart {
    const char* name;
    int gewicht;
    const char* eintrag;
    Qt::Key kuerzel;
    Tat tat;
};
constexpr Fensterart fensterarten[] = {
    {"posten", 5, "Menhaushapostein", Qt::Key_R, Tat::posten},
    {"konto", 2, "MenEin_Kpost", Qt::Key_K, Tat::keine},
    {"depot", 4, "Men_depoteingabe", Qt::Key_unknown, Tat::kauf},
    {"buchung", 3, "MenKonto_ein", Qt::Key_E, Tat::buchung},
    {"aktien", 2, "Men_aktiendaten", Qt::Key_unknown, Tat::keine},
    {"plan", 2, "Mein_ein_plan", Qt::Key_unknown, Tat::keine},
    {"dauer", 1, "Men_aufli_dauer", Qt::Key_unknown, Tat::keine},
    {"vorschau", 1, "MenPlan_Kont", Qt::Key_unknown, Tat::keine},
    {"steuer", 1, "Men_steuerlistung", Qt::Key_unknown, Tat::keine},
    {"import", 1, "MenDatenImport", Qt::Key_I, Tat::keine}, // its file chooser stands at the jump
};

} // namespace nachtfenster_arten

using namespace nachtfenster_arten;

struct Treiber::Nachtfenster {
    const Fensterart* art = nullptr;
    // 1 to open, 2 opened, 3 the clock jumped, 4 acted, 5 closed untouched, 6 watching the files
    int phase = 0;
    int versuche = 0;
    bool menue_versucht = false;
    QList<QPointer<QWidget>> vorher; // the windows shown before it opened
    QPointer<QWidget> fenster;
    // The action: the working year then, what it made (an item's name or the bookings' keys)
    // and the texts of it that a year file holds.
    int jahr = 0;
    bool altes_jahr_vorbei = false; // the year changed before the action
    QString posten;
    QList<int> posten_vorher; // the years that held an item of its name before
    std::map<int, QStringList> schluessel_vorher;
    QStringList neue_schluessel;
    QStringList marken;
    std::map<QString, int> alte_anzahl; // the old year's file: how often each text stood in it
    QString datei_marke;                // the working year's file when the action came
    bool im_jahr_geprueft = false;
    bool in_datei_gesehen = false;
    // The untouched close: every year file's bytes and what was unsaved, and the years the
    // close itself marked changed.
    std::map<QString, QByteArray> dateien;
    std::map<int, bool> offen_vorher;
    QList<int> vom_schliessen_markiert;
    bool frage_vorher = false;
    // The text typed before the jump: its field, the window's title and the working year then;
    // the steps left to wait for the notice once the change ended the window.
    QString getippt;
    QString titel;
    int getippt_jahr = 0;
    QPointer<QLineEdit> getippt_feld;
    QString getippt_vorher;
    QString getippt_text;
    int hinweis_warten = -1;
    bool hinweis_gesehen = false;
    int tipp_versuche = 0;
    int allein_versuche = 0; // the sure plan: its steps that closed the other windows first
};

namespace {
int vorkommen(const QByteArray& bytes, const QString& text) {
    const QByteArray t = text.toUtf8();
    if (t.isEmpty()) return 0;
    int n = 0;
    for (qsizetype i = bytes.indexOf(t); i >= 0; i = bytes.indexOf(t, i + t.size()))
        ++n;
    return n;
}
QString text_des_schluessels(const QString& s) {
    const auto m = QRegularExpression(QStringLiteral("\"(.*)\"$")).match(s);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}
} // namespace

// Before the jump: the window opened and awaited, then perhaps a dialog of it. 0: the jump
// comes now; 1: it waits, this step taken; 2: it waits, the step is the random actions'.
int Treiber::nachtfenster_vor_dem_sprung() {
    if (!nachtfenster_) {
        nachtfenster_ = std::make_shared<Nachtfenster>();
        // A name asked for, with ":zu" closed untouched after the jump.
        const QString gewollt = vorgaben_.nachtfenster.section(QLatin1Char(':'), 0, 0);
        if (gewollt == QStringLiteral("aus") || (gewollt.isEmpty() && zufall(10) < 3)) return 0;
        int summe = 0;
        for (const Fensterart& a : fensterarten)
            summe += a.gewicht;
        int wurf = zufall(summe);
        for (const Fensterart& a : fensterarten) {
            if (gewollt.isEmpty() ? wurf < a.gewicht : gewollt == QLatin1String(a.name)) {
                nachtfenster_->art = &a;
                break;
            }
            wurf -= a.gewicht;
        }
        if (!nachtfenster_->art) return 0;
        nachtfenster_->phase = 1;
    }
    Nachtfenster& n = *nachtfenster_;
    const bool frei = !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
    Haushalts_window* h = haupt();
    if (n.phase == 1) {
        // A question of the random actions stands, or no main window: awaited a while, else
        // midnight comes without.
        if (!frei || !h) {
            // (The sure plan: a menu or a dialog of the random actions closed by Escape, a dialog
            // that two did not close by its close box; a question is theirs to answer.)
            QWidget* vorn = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
            if (plan_gewiss(vorgaben_) && vorn && !qobject_cast<QMessageBox*>(vorn) && n.versuche < 28) {
                ++n.versuche;
                ++aktionen_;
                if (vorn == QApplication::activeModalWidget() && n.versuche % 3 == 0) {
                    protokoll(QStringLiteral("#%1 %2Schliessfeld (vor dem Planungsfenster)").arg(aktionen_.load()).arg(name_von(vorn)));
                    vorn->close();
                    return 1;
                }
                QWidget* ziel = vorn->focusWidget() ? vorn->focusWidget() : vorn;
                protokoll(QStringLiteral("#%1 %2Escape (vor dem Planungsfenster)").arg(aktionen_.load()).arg(name_von(ziel)));
                druecken(ziel, Qt::Key_Escape);
                return 1;
            }
            // (The main window gone from the screen: brought back from another window's menu.)
            if (plan_gewiss(vorgaben_) && frei && n.versuche < 28)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && eintrag_klicken(w, QStringLiteral("MenFen_haushalt"))) {
                        ++n.versuche;
                        ++aktionen_;
                        return 1;
                    }
            if (++n.versuche < 30) return 2;
            n.phase = 0;
            return 0;
        }
        // Its menu item locked while other windows stand: the user closes them first, one a step
        // (the sure plan always, a few tries: no window holds the date check, none of the plan's
        // stands already, so that the check runs at once after the jump and no other action meets
        // the typed text before it).
        QAction* eintrag = nullptr;
        if (QMenuBar* leiste = menue_leiste::leiste(h))
            for (QAction* oben : leiste->actions())
                if (oben->menu())
                    for (QAction* a : oben->menu()->actions())
                        if (a->objectName() == QLatin1String(n.art->eintrag)) eintrag = a;
        if ((eintrag && !eintrag->isEnabled() && ++n.versuche < 15) || (plan_gewiss(vorgaben_) && ++n.allein_versuche < 20)) {
            if (QWidget* w = neben_dem_hauptfenster(h)) {
                ++aktionen_;
                protokoll(QStringLiteral("#%1 %2Schliessfeld (vor dem Fenster über Mitternacht)")
                              .arg(aktionen_.load())
                              .arg(name_von(w)));
                w->close();
                return 1;
            }
            // The main window's own entry panel holds the others too.
            if (h->Datumeingabe->isVisible()) {
                ++aktionen_;
                protokoll(QStringLiteral("#%1 %2Eingabe schliessen (vor dem Fenster über Mitternacht)")
                              .arg(aktionen_.load())
                              .arg(name_von(h)));
                anklicken(h->eingabe_oeffnen_schliessen);
                return 1;
            }
        }
        n.versuche = 0;
        n.phase = 2;
        n.vorher.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) n.vorher << w;
        ++aktionen_;
        ++arten_[QStringLiteral("nachtfenster_") + QLatin1String(n.art->name)];
        if (n.art->kuerzel != Qt::Key_unknown && zufall(2) == 0) {
            protokoll(QStringLiteral("#%1 %2Strg+%3 (vor Mitternacht)")
                          .arg(aktionen_.load())
                          .arg(name_von(h), QKeySequence(n.art->kuerzel).toString()));
            h->raise();
            h->activateWindow();
            druecken(ziel_in(h), n.art->kuerzel, Qt::ControlModifier);
            return 1;
        }
        n.menue_versucht = true;
        if (!eintrag_klicken(h, QLatin1String(n.art->eintrag))) n.phase = 0;
        return n.phase != 0 ? 1 : 0;
    }
    if (n.phase != 2) return 0;
    // The import's file chooser (or a question the window asked at its opening) stands at the jump.
    if (!frei) {
        n.phase = 3;
        protokoll(QStringLiteral("-- ein Dialog steht beim Sprung der Uhr: %1")
                      .arg(QApplication::activeModalWidget() ? QApplication::activeModalWidget()->windowTitle()
                                                             : QStringLiteral("(Menü)")));
        return 0;
    }
    QWidget* f = QApplication::activeWindow();
    if (f && std::any_of(n.vorher.begin(), n.vorher.end(), [f](const QPointer<QWidget>& v) { return v == f; })) f = nullptr;
    if (!f) {
        // The shortcut did not reach it: the menu item.
        if (++n.versuche == 10 && h && !n.menue_versucht) {
            n.menue_versucht = true;
            ++aktionen_;
            eintrag_klicken(h, QLatin1String(n.art->eintrag));
            return 1;
        }
        if (n.versuche < 40) return 1;
        protokoll(QStringLiteral("-- das Fenster \"%1\" kam nicht").arg(QLatin1String(n.art->name)));
        n.phase = 0;
        return 0;
    }
    n.fenster = f;
    n.phase = 3;
    // (Always in a window asked for by name, never in one to be closed untouched.)
    const bool gewollt = !vorgaben_.nachtfenster.isEmpty() && vorgaben_.nachtfenster != QStringLiteral("aus");
    if (n.art->tat == Tat::keine && QLatin1String(n.art->name) != QLatin1String("import") &&
        !vorgaben_.nachtfenster.endsWith(QStringLiteral(":zu")) && (n.tipp_versuche > 0 || gewollt || zufall(3) != 0)) {
        // A window not yet ready for input is tried again a few steps.
        if (!nachtfenster_tippen() && ++n.tipp_versuche < 10) n.phase = 2;
        return 1;
    }
    // A third of the time a dialog of the window stands at the jump: its print dialog, from its
    // own shortcut (the dialog's loop runs the next steps, the first of them jumps).
    if (zufall(3) == 0) {
        ++aktionen_;
        protokoll(QStringLiteral("#%1 %2Strg+P (der Druckdialog steht beim Sprung der Uhr)")
                      .arg(aktionen_.load())
                      .arg(name_von(f)));
        druecken(ziel_in(f), Qt::Key_P, Qt::ControlModifier);
        return 1;
    }
    return 0;
}

// After the jump: once the date check has run (or the window holds it), the window's main action
// or its close untouched, then the checks; true when it took the step.
bool Treiber::nachtfenster_danach() {
    if (!nachtfenster_ || nachtfenster_->phase < 3) return false;
    Nachtfenster& n = *nachtfenster_;
    // The sure plan: the date check's question whether to write over a year file changed from
    // outside answered "Überschreiben" (declined, the change is refused and ends no window).
    if (plan_gewiss(vorgaben_) && n.phase == 3 && !n.getippt.isEmpty() && mitternacht_phase_ == 2 && pruef_tiefe_ > 0)
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && box->defaultButton() &&
            teile_der_vorlage(KAVELO_daten_texte::k_txt_aussen_geaendert_frage(), box->text(), 1).size() == 1) {
            ++aktionen_;
            protokoll(QStringLiteral("#%1 %2Knopf \"%3\" (vor dem Ende des Planungsfensters)")
                          .arg(aktionen_.load())
                          .arg(name_von(box), box->defaultButton()->text()));
            anklicken(box->defaultButton());
            return true;
        }
    const bool frei = !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
    nachtfenster_pruefen(false);
    if (!frei || n.phase >= 6) return false;
    auto* timer = qobject_cast<QTimer*>(datums_timer_.data());
    const bool gelaufen = mitternacht_phase_ == 3;
    const bool gehalten = mitternacht_phase_ == 2 && timer && !timer->isActive() &&
                          jetzt_ms_seit_sprung() > 3 * vorgaben_.minute_ms + 500;
    if (n.phase == 3) {
        if (!gelaufen && !gehalten) {
            // Closed by a step before the date check began: not the change's end, no notice due.
            if (mitternacht_phase_ == 2 && pruef_tiefe_ == 0 && (!n.fenster || !n.fenster->isVisible())) {
                protokoll(QStringLiteral("-- das Fenster über Mitternacht endete vor der Datumsprüfung"));
                n.phase = 6;
            }
            return false;
        }
        if (!n.fenster || !n.fenster->isVisible()) {
            n.phase = 6;
            // Ended by the change with its typed input: the notice is awaited some steps.
            const KAVELO_daten* jahr = Felder_dim::arbeitsjahr();
            if (!n.getippt.isEmpty() && jahr && jahr->gueltiges_jahr != n.getippt_jahr) n.hinweis_warten = 30;
            return false;
        }
        // Its main action in two of three (five of six when the window was asked for by name).
        const Fensterart& a = *n.art;
        KAVELO_daten* jahr = Felder_dim::arbeitsjahr();
        if (!jahr) return false;
        ++aktionen_;
        const bool zu = vorgaben_.nachtfenster.endsWith(QStringLiteral(":zu"));
        if (a.tat != Tat::keine && !zu && zufall(6) >= (vorgaben_.nachtfenster.isEmpty() ? 2 : 1)) {
            n.phase = 4;
            n.jahr = jahr->gueltiges_jahr;
            const QDate danach = QDate::fromString(vorgaben_.uhr_danach, QStringLiteral("yyyyMMdd"));
            n.altes_jahr_vorbei = n.jahr == danach.year() && vorgaben_.mitternacht != QStringLiteral("tag");
            n.datei_marke = datei_von(*jahr);
            for (const auto& j : Felder_dim::haushalts_daten)
                if (j) n.schluessel_vorher[j->gueltiges_jahr] = buchungs_schluessel(*j);
            ++arten_[QStringLiteral("nachtfenster_tat")];
            if (a.tat == Tat::posten) {
                auto* e = dynamic_cast<Haushaltsposteneingabe*>(n.fenster.data());
                if (!e || !e->Name->isVisible() || !e->Name->isEnabled()) return true;
                n.posten = QStringLiteral("Nacht%1").arg(1 + zufall(9999));
                n.marken = {n.posten};
                for (const auto& j : Felder_dim::haushalts_daten)
                    if (j && hat_posten(*j, n.posten)) n.posten_vorher << j->gueltiges_jahr;
                protokoll(QStringLiteral("#%1 %2Posten \"%3\" übernehmen (nach Mitternacht, Arbeitsjahr %4)")
                              .arg(aktionen_.load())
                              .arg(name_von(e), n.posten)
                              .arg(n.jahr));
                const QPointer<Haushaltsposteneingabe> w(e);
                anklicken(e->Name);
                druecken(e->Name, Qt::Key_A, Qt::ControlModifier);
                druecken(e->Name, Qt::Key_Delete);
                for (QChar c : n.posten)
                    if (w && !QApplication::activeModalWidget())
                        QTest::sendKeyEvent(QTest::Click, e->Name, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                                            Qt::NoModifier);
                if (w && !QApplication::activeModalWidget() && e->eingabe_ok->isEnabled()) anklicken(e->eingabe_ok);
            } else if (a.tat == Tat::buchung) {
                if (auto* e = dynamic_cast<Haushalts_eingabe*>(n.fenster.data()))
                    buchung_tippen(e, Felder_dim::datumf ? Felder_dim::datumf->aktuelles_datum : QDate());
            } else if (auto* d = dynamic_cast<depot_uebersicht*>(n.fenster.data())) {
                aktien_buchen(d);
            }
            return true;
        }
        // Closed untouched, by its close box or Ctrl+W; checked once the date check has run (a
        // window that holds it lets the change come at its close, which writes the files).
        n.phase = gelaufen ? 5 : 6;
        ++arten_[QStringLiteral("nachtfenster_unberuehrt")];
        n.frage_vorher = Programm_ende::frage_noetig();
        for (const auto& j : Felder_dim::haushalts_daten)
            if (j) {
                n.offen_vorher[j->gueltiges_jahr] = ungespeichert(*j);
                // (A year unsaved before, such as the new year whose write over a file changed
                // from outside was declined, may be saved after the close: its save is asked.)
                if (const QString p = datei_von(*j); !p.isEmpty() && !n.offen_vorher[j->gueltiges_jahr])
                    n.dateien[p] = lesen(p);
            }
        // What the close marks of its own, also in a year unsaved before: each year's change mark
        // is taken off for the close (it runs through at once, with no loop of its own) and put
        // back after it.
        std::vector<std::pair<KAVELO_daten*, std::pair<bool, bool>>> vorher_markiert;
        if (n.phase == 5)
            for (const auto& j : Felder_dim::haushalts_daten)
                if (j) {
                    vorher_markiert.push_back({j.get(), {j->speicher_flag, j->dauer_speicher_flag}});
                    j->speicher_flag = false;
                }
        const QPointer<QWidget> fenster = n.fenster;
        if (zufall(2) == 0) {
            protokoll(QStringLiteral("#%1 %2Schliessfeld (unberührt nach Mitternacht)").arg(aktionen_.load()).arg(name_von(n.fenster)));
            n.fenster->close();
        } else {
            protokoll(QStringLiteral("#%1 %2Strg+W (unberührt nach Mitternacht)").arg(aktionen_.load()).arg(name_von(n.fenster)));
            druecken(ziel_in(n.fenster), Qt::Key_W, Qt::ControlModifier);
        }
        const bool zu_gegangen = !fenster || !fenster->isVisible();
        for (const auto& j : Felder_dim::haushalts_daten)
            for (const auto& [jahr, vorher] : vorher_markiert)
                if (j.get() == jahr) {
                    if (zu_gegangen && (jahr->speicher_flag || (!vorher.second && jahr->dauer_speicher_flag)))
                        n.vom_schliessen_markiert << jahr->gueltiges_jahr;
                    jahr->speicher_flag = jahr->speicher_flag || vorher.first;
                }
        return true;
    }
    if (n.phase == 4 && n.im_jahr_geprueft) {
        // Done with it, the user closes the window now and then (a window that holds the date
        // check lets the change come).
        n.phase = 6;
        if (n.fenster && n.fenster->isVisible() && zufall(3) != 0) {
            ++aktionen_;
            protokoll(QStringLiteral("#%1 %2Schliessfeld (nach der Tat)").arg(aktionen_.load()).arg(name_von(n.fenster)));
            n.fenster->close();
            return true;
        }
    }
    return false;
}

// Before the jump: an amount typed into one of the window's fields, not taken over; false when
// the window had no field for it yet.
bool Treiber::nachtfenster_tippen() {
    Nachtfenster& n = *nachtfenster_;
    // The plan's sums take input once an item is chosen (by the keys on its choice).
    auto* plan = dynamic_cast<haushaltsplanung*>(n.fenster.data());
    if (plan && plan->Haushaltsposten_wahl->isVisible()) {
        plan->Haushaltsposten_wahl->setFocus(Qt::MouseFocusReason);
        for (int i = 0, n_ab = 1 + zufall(3); i < n_ab && !QApplication::activeModalWidget(); ++i)
            druecken(plan->Haushaltsposten_wahl, Qt::Key_Down);
    }
    if (!n.fenster || QApplication::activeModalWidget()) return true;
    QList<QLineEdit*> felder;
    for (QLineEdit* e : n.fenster->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) felder << e;
    if (plan) {
        QList<QLineEdit*> summen;
        for (QLineEdit* e : plan->variable_kosten)
            if (felder.contains(e)) summen << e;
        if (!summen.isEmpty()) felder = summen;
    }
    if (felder.isEmpty()) return false;
    QLineEdit* e = felder[zufall(static_cast<int>(felder.size()))];
    const QString vorher = e->text();
    QString text = zufall(2) == 0 ? QStringLiteral("3.000,00") : QStringLiteral("77");
    // (The sure plan: never the amount the field holds already.)
    if (plan_gewiss(vorgaben_) && text == vorher) text = text.size() == 2 ? QStringLiteral("3.000,00") : QStringLiteral("77");
    ++aktionen_;
    protokoll(QStringLiteral("#%1 %2\"%3\" ins Feld %4 getippt, nicht übernommen (vor Mitternacht)")
                  .arg(aktionen_.load())
                  .arg(name_von(n.fenster), text, e->objectName()));
    const QPointer<QLineEdit> feld(e);
    anklicken(e);
    if (feld && !QApplication::activeModalWidget()) druecken(e, Qt::Key_A, Qt::ControlModifier);
    if (feld && !QApplication::activeModalWidget()) druecken(e, Qt::Key_Delete);
    for (QChar c : text)
        if (feld && !QApplication::activeModalWidget())
            QTest::sendKeyEvent(QTest::Click, e, static_cast<Qt::Key>(c.unicode()), QString(c), Qt::NoModifier);
    if (!feld || !n.fenster || !n.fenster->isVisible() || feld->text() == vorher) return true;
    n.getippt = e->objectName().isEmpty() ? QStringLiteral("(ohne Namen)") : e->objectName();
    n.titel = n.fenster->windowTitle();
    n.getippt_jahr = Felder_dim::arbeitsjahr() ? Felder_dim::arbeitsjahr()->gueltiges_jahr : 0;
    n.getippt_feld = feld;
    n.getippt_vorher = vorher;
    n.getippt_text = text;
    ++arten_[QStringLiteral("nachtfenster_getippt")];
    return true;
}

// At the jump: a text typed before it and undone since (Ctrl+Z, its field gone with another
// choice in the window, refilled by such a choice, a refused amount put back) is no input the
// change drops. A field that still begins with the typed text (later keys add to it) holds it.
void Treiber::nachtfenster_beim_sprung() {
    if (!nachtfenster_ || nachtfenster_->getippt.isEmpty()) return;
    Nachtfenster& n = *nachtfenster_;
    if (n.getippt_feld && n.getippt_feld->text() != n.getippt_vorher && n.getippt_feld->text().startsWith(n.getippt_text))
        return;
    protokoll(QStringLiteral("-- der Text im Feld %1 steht beim Sprung nicht mehr: kein Hinweis erwartet").arg(n.getippt));
    n.getippt.clear();
}

// Right before a date check after the jump (held until then by a window or a dialog): the text
// typed may be undone by then, as at the jump, while its field stands in the old year.
void Treiber::nachtfenster_vor_der_pruefung() {
    if (!nachtfenster_ || nachtfenster_->getippt.isEmpty() || !nachtfenster_->getippt_feld) return;
    const KAVELO_daten* jahr = Felder_dim::arbeitsjahr();
    if (!jahr || jahr->gueltiges_jahr != nachtfenster_->getippt_jahr) return;
    nachtfenster_beim_sprung();
}

// A notice of the change that names the window typed into.
void Treiber::nachtfenster_meldung(const QString& text) {
    if (!nachtfenster_ || nachtfenster_->getippt.isEmpty()) return;
    namespace A = allgemeine_text_definitionen;
    // (The year first, then the window's title, in both.)
    for (const auto& [vorlage, plaetze] : {std::pair{A::k_txt_jahreswechsel_fenster_geschlossen(), 2},
                                           std::pair{A::k_txt_jahreswechsel_eingaben_verworfen(), 3}})
        if (const QStringList t = teile_der_vorlage(vorlage, text, plaetze); t.size() == plaetze && t[1] == nachtfenster_->titel) {
            nachtfenster_->hinweis_gesehen = true;
            protokoll(QStringLiteral("-- der Hinweis des Jahreswechsels über das Fenster \"%1\"").arg(t[1]));
        }
}

long long Treiber::jetzt_ms_seit_sprung() const { return mitternacht_ms_ ? jetzt() - mitternacht_ms_ : 0; }

// The checks of what the window did after the jump, at each step and at the end of the start.
void Treiber::nachtfenster_pruefen(bool am_ende) {
    if (!nachtfenster_) return;
    Nachtfenster& n = *nachtfenster_;
    const bool frei = !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
    if (n.hinweis_warten >= 0 && !n.hinweis_gesehen && (--n.hinweis_warten < 0 || am_ende)) {
        n.hinweis_warten = -1;
        fehlschlagen(QStringLiteral("ZUFALL-NACHTHINWEIS: das Fenster \"%1\" (%2) endete mit dem Jahreswechsel in das Jahr "
                                    "%3, der Text im Feld %4 nicht übernommen, ohne Hinweis, dass er verworfen wurde")
                         .arg(n.titel, QLatin1String(n.art->name))
                         .arg(Felder_dim::arbeitsjahr() ? Felder_dim::arbeitsjahr()->gueltiges_jahr : 0)
                         .arg(n.getippt));
    }
    if (n.phase == 5 && (frei || am_ende)) {
        n.phase = 6;
        QStringList falsch;
        for (const auto& [pfad, bytes] : n.dateien)
            if (lesen(pfad) != bytes) falsch << QStringLiteral("%1 geändert").arg(QFileInfo(pfad).fileName());
        for (const auto& j : Felder_dim::haushalts_daten)
            if (j && !n.offen_vorher[j->gueltiges_jahr] && ungespeichert(*j))
                falsch << QStringLiteral("das Jahr %1 hat nun Ungespeichertes").arg(j->gueltiges_jahr);
            else if (j && n.offen_vorher[j->gueltiges_jahr] && n.vom_schliessen_markiert.contains(j->gueltiges_jahr))
                falsch << QStringLiteral("das Schliessen hat das Jahr %1, ungespeichert schon vorher, als geändert markiert")
                              .arg(j->gueltiges_jahr);
        if (!n.frage_vorher && Programm_ende::frage_noetig() && !am_ende)
            falsch << QStringLiteral("das Programmende fragt nun nach dem Speichern");
        QStringList offen;
        for (const auto& [jahr, ja] : n.offen_vorher)
            if (ja) offen << QString::number(jahr);
        protokoll(QStringLiteral("-- das Fenster \"%1\" unberührt geschlossen%2%3")
                      .arg(QLatin1String(n.art->name),
                           offen.isEmpty() ? QString() : QStringLiteral(" (ungespeichert schon vorher: %1)").arg(offen.join(QStringLiteral(", "))),
                           falsch.isEmpty() ? QString() : QStringLiteral(": ") + falsch.join(QStringLiteral(", "))));
        if (!falsch.isEmpty())
            fehlschlagen(QStringLiteral("ZUFALL-NACHTFENSTER: das Fenster \"%1\", nach Mitternacht unberührt geschlossen: %2")
                             .arg(QLatin1String(n.art->name), falsch.join(QStringLiteral(", "))));
        return;
    }
    if (n.phase < 4 || n.jahr == 0) return;
    // What the action made, in the years in memory once no dialog of it stands.
    if (!n.im_jahr_geprueft && (frei || am_ende)) {
        n.im_jahr_geprueft = true;
        QStringList anderswo;
        if (!n.posten.isEmpty()) {
            for (const auto& j : Felder_dim::haushalts_daten)
                if (j && j->gueltiges_jahr < n.jahr && hat_posten(*j, n.posten) && !n.posten_vorher.contains(j->gueltiges_jahr))
                    anderswo << QString::number(j->gueltiges_jahr);
            KAVELO_daten* a = jahr_nr(n.jahr);
            if (!anderswo.isEmpty() && !(a && hat_posten(*a, n.posten)))
                fehlschlagen(QStringLiteral("ZUFALL-NACHTFENSTER: der Posten \"%1\", nach Mitternacht übernommen, steht im "
                                            "Jahr %2 statt im Arbeitsjahr %3")
                                 .arg(n.posten, anderswo.join(QStringLiteral(", ")))
                                 .arg(n.jahr));
            if (!(a && hat_posten(*a, n.posten))) n.marken.clear();
        } else {
            for (const auto& j : Felder_dim::haushalts_daten) {
                if (!j) continue;
                QStringList neu = buchungs_schluessel(*j);
                for (const QString& s : n.schluessel_vorher[j->gueltiges_jahr])
                    neu.removeOne(s);
                if (neu.isEmpty()) continue;
                if (j->gueltiges_jahr == n.jahr) {
                    n.neue_schluessel = neu;
                    for (const QString& s : neu)
                        if (const QString t = text_des_schluessels(s); !t.isEmpty()) n.marken << t;
                } else if (j->gueltiges_jahr < n.jahr) {
                    anderswo << QStringLiteral("%1 (%2)").arg(j->gueltiges_jahr).arg(neu.join(QStringLiteral("; ")));
                }
            }
            if (!anderswo.isEmpty())
                fehlschlagen(QStringLiteral("ZUFALL-NACHTFENSTER: nach Mitternacht im Fenster \"%1\" gebucht (Arbeitsjahr %2), "
                                            "neu im Jahr %3")
                                 .arg(QLatin1String(n.art->name))
                                 .arg(n.jahr)
                                 .arg(anderswo.join(QStringLiteral(", "))));
        }
        protokoll(QStringLiteral("-- nach Mitternacht im Fenster \"%1\" gemacht: %2")
                      .arg(QLatin1String(n.art->name),
                           n.marken.isEmpty() ? QStringLiteral("nichts") : n.marken.join(QStringLiteral(", "))));
        // The old year's file as it stood: what it holds of the texts.
        if (n.altes_jahr_vorbei)
            if (KAVELO_daten* alt = jahr_nr(n.jahr - 1))
                if (const QString p = datei_von(*alt); !p.isEmpty()) {
                    const QByteArray b = lesen(p);
                    for (const QString& m : n.marken)
                        n.alte_anzahl[m] = vorkommen(b, m);
                    n.alte_anzahl[QStringLiteral("\x01") + p] = 0;
                }
    }
    if (!n.im_jahr_geprueft || n.marken.isEmpty()) return;
    // Nothing of it comes into the old year's file.
    for (const auto& [schluessel, _] : n.alte_anzahl) {
        if (!schluessel.startsWith(QLatin1Char('\x01'))) continue;
        const QString pfad = schluessel.mid(1);
        const QByteArray b = lesen(pfad);
        for (const QString& m : n.marken)
            if (const auto it = n.alte_anzahl.find(m); it != n.alte_anzahl.end() && vorkommen(b, m) > it->second)
                fehlschlagen(QStringLiteral("ZUFALL-NACHTFENSTER: \"%1\", nach Mitternacht im Fenster \"%2\" im Arbeitsjahr %3 "
                                            "gemacht, steht nun in der Datei des alten Jahres %4")
                                 .arg(m, QLatin1String(n.art->name))
                                 .arg(n.jahr)
                                 .arg(QFileInfo(pfad).fileName()));
    }
    // The working year's file, once written with nothing left unsaved and the year still holding
    // it, holds it.
    KAVELO_daten* a = jahr_nr(n.jahr);
    if (n.in_datei_gesehen || !a || ungespeichert(*a) || datei_von(*a) != n.datei_marke || n.datei_marke.isEmpty()) return;
    if (!n.posten.isEmpty() ? !hat_posten(*a, n.posten) : [&] {
            const QStringList jetzt_da = buchungs_schluessel(*a);
            return std::any_of(n.neue_schluessel.begin(), n.neue_schluessel.end(),
                               [&](const QString& s) { return !jetzt_da.contains(s); });
        }())
        return;
    if (!selbst_geschrieben(n.datei_marke)) return;
    const QByteArray b = lesen(n.datei_marke);
    for (const QString& m : n.marken)
        if (vorkommen(b, m) == 0)
            fehlschlagen(QStringLiteral("ZUFALL-NACHTFENSTER: \"%1\", nach Mitternacht im Fenster \"%2\" im Arbeitsjahr %3 "
                                        "gemacht, fehlt in dessen gespeicherter Datei %4")
                             .arg(m, QLatin1String(n.art->name))
                             .arg(n.jahr)
                             .arg(QFileInfo(n.datei_marke).fileName()));
    n.in_datei_gesehen = true;
    protokoll(QStringLiteral("-- in der Datei des Arbeitsjahres %1 gefunden: %2").arg(n.jahr).arg(n.marken.join(QStringLiteral(", "))));
}

} // namespace zufall
