// The entry panel's currencies: the booking currency, the currencies of the postings, and the
// companion window with the further-currency rows and the share page, which the panel opens,
// refreshes, reads when storing and closes.
#include "core/base/dienstprogramme_fehler.h"
#include "ui/formular/formular_namen.h"
#include "core/base/felder_dim.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "ui/formular/eingabe_meldung_qt.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/household/haushalts_window.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>

#include <functional>

namespace {

} // namespace

void Haushalts_window::waehrungen_verbinden()
{
    // The booking currency starts as the display currency and stays so until a choice in the
    // pop-up or a loaded booking replaces it.
    waehrung = KD::anzeige_waehrung;
    // Single shot, so a start gives one run, and a start while the timer still waits begins the
    // wait anew: several quick changes end in one run.
    for (QTimer* t : {waehrung_setzen, checke_waehrungsbetrag_timer, loesche_waherungsbetrag_win_timer})
        t->setSingleShot(true);
    connect(waehrung_setzen, &QTimer::timeout, this, [this] { waehrung_setzen_Action(); });
    connect(checke_waehrungsbetrag_timer, &QTimer::timeout, this, [this] { checke_waehrungsbetrag_timer_Action(); });
    connect(loesche_waherungsbetrag_win_timer, &QTimer::timeout, this,
            [this] { loesche_waherungsbetrag_win_timer_Action(); });
    connect(Waehrungswahl, &QComboBox::currentIndexChanged, this, [this] { Waehrungswahl_Change(); });
    // Item and target account refresh the companion at once; the source account's choice of
    // the booking currency follows 5 ms later.
    for (QComboBox* box : {haushaltstyp, quellkonto, zielkonto})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            // This call runs even while kein_update_flag is set; the flag holds back just the
            // currency and companion refresh after it.
            seite_uebernehmen(box);
            if (kein_update_flag)
                return;
            if (box == quellkonto)
                waehrung_setzen->start();
            else
                oeffne_waehrungseingabe_fenster();
        });
    // Typing only refreshes; leaving the field reports (Betragseingabe_LostFocus).
    connect(Betragseingabe, &QLineEdit::textChanged, this, [this] { oeffne_waehrungseingabe_fenster(); });
}

void Haushalts_window::waehrungen_abmelden()
{
    // The panel's controls lose the focus while the window goes; nothing may react to that.
    fenster_deaktiv = true;
    waehrungs_fenster_schliessen(true);
}

// Hands out a copy of the three currency members. The BF functions work on that copy, and their
// changes count once waehrungen_uebernehmen has written it back.
BF::Waehrungen Haushalts_window::waehrungen() const { return {waehrung, posten_waehrungen, zweites_waehrungsflag}; }

void Haushalts_window::waehrungen_uebernehmen(const BF::Waehrungen& w)
{
    waehrung = w.waehrung;
    posten_waehrungen = w.posten_waehrungen;
    zweites_waehrungsflag = w.zweites_waehrungsflag;
}

// BF::waehrung_waehlen gets the former code, the chosen one, the Shift state and the amount text,
// and answers with an error or with a new currency and amount. On an error the members keep the
// former currency and the pop-up is set back to it.
void Haushalts_window::Waehrungswahl_Change()
{
    const QString gewaehlt = Fensterbearbeitung::waehrungs_pop_up_auswerten(Fensterbearbeitung::popup_lesen(Waehrungswahl));
    // The Shift state is read also when the panel itself changes the choice.
    const bool umschalt = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    const BF::Waehrungswahl r = BF::waehrung_waehlen(waehrung, gewaehlt, umschalt, Betragseingabe->text());
    if (!r.fehler.isEmpty()) {
        // The message takes the focus from the amount field, whose handler calls
        // oeffne_waehrungseingabe_fenster; the guard makes that call return at once while the
        // message is up.
        waehrungs_meldung_ = true;
        Dienstprogramme::fehler(r.fehler);
        waehrungs_meldung_ = false;
        // Setting the pop-up back runs this handler again, which then finds the former code.
        Fensterbearbeitung::Popup p = Fensterbearbeitung::popup_lesen(Waehrungswahl);
        Fensterbearbeitung::waehrungs_pop_up_setzen(waehrung, p);
        // A changed row raises the signal, and the nested run has then done the refresh, hence the
        // return. If the row already fits, no signal comes and the refresh at the end must run
        // from here.
        if (p.gewaehlt >= 0 && p.gewaehlt != Waehrungswahl->currentIndex()) {
            Waehrungswahl->setCurrentIndex(p.gewaehlt);
            return;
        }
    } else {
        waehrung = r.waehrung;
        // Setting a line edit moves the cursor to the end and drops its undo history, so an
        // unchanged amount is left alone.
        if (r.betrag != Betragseingabe->text())
            Betragseingabe->setText(r.betrag);
    }
    oeffne_waehrungseingabe_fenster();
}

// Takes the currency of the chosen source account, noted in place 1 of posten_waehrungen, and
// proposes it as the booking currency.
void Haushalts_window::waehrung_setzen_Action()
{
    waehrung_setzen->stop();
    KAVELO_daten* j = eingabe_daten();
    if (!j || quellkonto->currentIndex() < 0)
        return;
    const QString code = BF::konto_waehrung(*j, quellkonto->currentData().toInt());
    posten_waehrungen[1] = code;
    // A booking taken back for change brings its own currency: one booked in another currency than
    // its source account must not be switched to the account's. The posting currency above is
    // still updated.
    if (aenderungs_flag)
        return;
    Fensterbearbeitung::waehrung_vorgeben(Waehrungswahl, code, [this] { Waehrungswahl_Change(); });
}

// Decides from the currencies, the parsed date and amount and the share flag whether the companion
// window is needed, then opens or closes it. The rows are not filled here but in
// checke_waehrungsbetrag_timer_Action, which the opening starts.
void Haushalts_window::oeffne_waehrungseingabe_fenster(bool melden)
{
    if (fenster_deaktiv || waehrungs_meldung_)
        return;
    const BF::Betrag_und_datum p = BF::betrag_und_datum(Betragseingabe->text(), Datumeingabe->text());
    if (melden)
        eingabe_meldung::datum_betrag_melden(p, Datumeingabe, Betragseingabe, waehrungs_meldung_);
    // A wrong entry keeps an open window as it is, so that a typing slip loses no typed row.
    const bool noetig = BF::zusatzfenster_noetig(waehrungen(), p, aktiendaten_flag) ||
                        (!p.fehler.isEmpty() && waehrungs_betrag_fenster && waehrungs_betrag_fenster->isVisible());
    // While the flag is set a check is already pending, so another change need not start one: the
    // check reads the fields when it runs and so sees the latest text.
    if (noetig && !oeffne_waehrungs_fenster_flag) {
        merke_top_pos = geometry().top();
        oeffne_waehrungs_fenster_flag = true;
        // A companion closed a moment ago may still wait for its removal; stopping that timer
        // keeps the window in use.
        loesche_waherungsbetrag_win_timer->stop();
        formular_begleiter::zeigen(waehrungs_betrag_fenster, this)->nur_pop_up_eingabe();
        checke_waehrungsbetrag_timer->start();
    } else if (!noetig && waehrungs_betrag_fenster) {
        waehrungs_fenster_schliessen(false);
    }
}

void Haushalts_window::checke_waehrungsbetrag_timer_Action()
{
    if (geometry().top() != merke_top_pos)
        move(x(), merke_top_pos);
    if (waehrungs_betrag_fenster)
        checke_zusatzwaehrungsanzeige();
    // Cleared even if the companion has gone meanwhile; left set, the flag would block later
    // openings.
    oeffne_waehrungs_fenster_flag = false;
}

// Brings the companion in line with the panel: rows and currencies are refreshed on copies and
// written back, then the display is chosen from the flags and the two accounts.
void Haushalts_window::checke_zusatzwaehrungsanzeige()
{
    waehrungs_betraege* f = waehrungs_betrag_fenster;
    if (fenster_deaktiv || !f)
        return;
    // A wrong date or amount keeps the rows; it is reported on leaving the field and at OK.
    const BF::Betrag_und_datum p = BF::betrag_und_datum(Betragseingabe->text(), Datumeingabe->text());
    if (p.fehler.isEmpty()) {
        BF::Waehrungen w = waehrungen();
        zusatz_betraege::Zeilen z = f->zeilen();
        BF::zeilen_auffrischen(z, w, p.betrag, p.datum);
        waehrungen_uebernehmen(w);
        f->zeilen_setzen(z);
        f->show();
    }
    const int quelle = quellkonto->currentIndex() >= 0 ? quellkonto->currentData().toInt() : 0;
    // Row 0 of the target pop-up counts as no account, whereas row 0 of the source pop-up is a
    // real one; 0 stands for none in both.
    const int ziel = zielkonto->currentIndex() > 0 ? zielkonto->currentData().toInt() : 0;
    f->anzeige_fuer(aktiendaten_flag, investmentdaten_flag, zweites_waehrungsflag, quelle, ziel);
}

void Haushalts_window::loesche_waherungsbetrag_win_timer_Action()
{
    if (waehrungs_betrag_fenster && !waehrungs_betrag_fenster->isVisible())
        waehrungs_betrag_fenster->deleteLater();
    // The deletion happens later in the event loop, so the pointer is emptied here to keep the
    // dying window out of use.
    waehrungs_betrag_fenster = nullptr;
}

// Without sofort the window is closed but kept until the timer fires, and an opening in that time
// takes it over again. With sofort it is given up at once, along with a pending removal.
void Haushalts_window::waehrungs_fenster_schliessen(bool sofort)
{
    if (!waehrungs_betrag_fenster)
        return;
    waehrungs_betrag_fenster->close();
    if (sofort) {
        loesche_waherungsbetrag_win_timer->stop();
        waehrungs_betrag_fenster->deleteLater();
        waehrungs_betrag_fenster = nullptr;
        // A check started by the opening may still be pending; it then finds no window, and the
        // next opening is not held back by it.
        oeffne_waehrungs_fenster_flag = false;
    } else {
        loesche_waherungsbetrag_win_timer->start();
    }
}

// With waehlen false the booking currency and its pop-up stay as they are, and just the posting
// currencies and their flag are emptied.
void Haushalts_window::waehrungen_zuruecksetzen(bool waehlen)
{
    zweites_waehrungsflag = 0;
    posten_waehrungen = {};
    if (!waehlen)
        return;
    Fensterbearbeitung::waehrung_vorgeben(Waehrungswahl, Felder_dim::e_landes_waehrung, [this] { Waehrungswahl_Change(); });
}

void Haushalts_window::zusatzfelder_lesen(BF::Felder& f) const
{
    formular_begleiter::begleiter_lesen(waehrungs_betrag_fenster, fenster_deaktiv, aktiendaten_flag, f);
}

// Shows what a loaded booking holds beyond its main amount. The account pop-ups must be set before
// the call, because the share page takes its account from them.
void Haushalts_window::waehrungs_fenster_laden(const zerlegter_datensatz& satz, const QString& datum)
{
    BF::Waehrungen w = waehrungen();
    QStringList weitere;
    // The six further amounts lie in consecutive fields starting at f_betrag2, so the numbering of
    // those fields must stay without gaps.
    for (int feld = zerlegter_datensatz::f_betrag2; feld < zerlegter_datensatz::f_betrag2 + 6; ++feld)
        weitere << satz.feld(feld);
    zusatz_betraege::Zeilen z;
    if (waehrungs_betrag_fenster)
        z = waehrungs_betrag_fenster->zeilen();
    const bool gefunden = BF::zeilen_aus_buchung(z, w, weitere, satz.feld(zerlegter_datensatz::f_betrag), datum);
    waehrungen_uebernehmen(w);
    if (gefunden) {
        formular_begleiter::zeigen(waehrungs_betrag_fenster, this)
            ->buchung_setzen(z, waehrung, satz.feld(zerlegter_datensatz::f_betrag), datum);
    }
    if (aktiendaten_flag > 0) {
        formular_begleiter::zeigen(waehrungs_betrag_fenster, this);
        const int quelle = quellkonto->currentIndex() >= 0 ? quellkonto->currentData().toInt() : 0;
        const int ziel = zielkonto->currentIndex() > 0 ? zielkonto->currentData().toInt() : 0;
        // Bit 1 of the flag picks the source account: 1 and 3 pass quelle, 2 passes ziel.
        waehrungs_betrag_fenster->aktien_einer_buchung(zweites_waehrungsflag, (aktiendaten_flag & 1) != 0 ? quelle : ziel);
        Fensterbearbeitung::aktiendaten_fenster_belegen(satz.feld(zerlegter_datensatz::f_aktien),
                                                        *waehrungs_betrag_fenster);
    } else if (waehrungs_betrag_fenster) {
        // With further currencies the display goes to mode 1; with none the window is closed at
        // once, so rows of a booking loaded before do not stay beside this one.
        if (zweites_waehrungsflag > 0 && waehrungs_betrag_fenster->anzeige_modus() != 1)
            waehrungs_betrag_fenster->setze_anzeige_modus(1);
        else if (zweites_waehrungsflag == 0)
            waehrungs_fenster_schliessen(true);
    }
}

void Haushalts_window::aktivierung_geaendert()
{
    if (isActiveWindow()) {
        // Also a companion closed by Ctrl+W comes back while the booking needs it.
        if (waehrungs_betrag_fenster && (fenster_deaktiv || !loesche_waherungsbetrag_win_timer->isActive()))
            waehrungs_betrag_fenster->show();
        fenster_deaktiv = false;
        return;
    }
    // Typing into the companion window keeps the panel active.
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && aktiv == waehrungs_betrag_fenster.data())
        return;
    if (waehrungs_betrag_fenster)
        waehrungs_betrag_fenster->hide();
    // From here until the panel is active again, oeffne_waehrungseingabe_fenster and
    // checke_zusatzwaehrungsanzeige return without doing anything. This is also reached when
    // another program comes to the front, as activeWindow() is then null.
    fenster_deaktiv = true;
}
