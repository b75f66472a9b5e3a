/*
 * Gives the booking forms their common parts: the companion window for extra currencies and
 * shares, the building of fields, the reading of choices into BF::Felder and the refilling of
 * lists after a change of the basic data. The caller keeps the companion window in a QPointer
 * passed by reference, so opening and closing it here changes the caller's own pointer. For
 * refills, a form registers a function with bei_basisdaten_aenderung, and basisdaten_geaendert
 * runs the registered functions. Such a function can wrap its filling in wahl_behalten, which
 * notes the choices before and looks them up again afterwards.
 */
#include "ui/formular/formular_begleiter.h"
#include "ui/fenster/fenster_einpassen.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/hauptfenster_layout.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/program/buchungs_formular.h"
#include "core/program/buchungs_formular_waehrung.h"
#include "ui/fenster/betragsfeld.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/konto_ueberpruefungs_abfrage.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <utility>
#include <vector>

namespace BF = Buchungs_formular;

namespace formular_begleiter {

KAVELO_daten* arbeitsjahr() { return Felder_dim::arbeitsjahr(); }

std::optional<QRect> gespeicherte_lage(int nr, std::array<int, 4>& x_y)
{
    if (!Hauptfenster_layout::geometrie_lesen(Felder_dim::fenster_grunddaten.value(nr), x_y))
        return std::nullopt;
    const QScreen* s = QGuiApplication::primaryScreen();
    // The top of the available area lies below a bar docked at the upper screen edge. Without a
    // screen, 0 is used.
    const int oben = s ? s->availableGeometry().top() : 0;
    return Hauptfenster_layout::eingabefenster_geometrie(x_y, oben, Felder_dim::max_x_pos, Felder_dim::max_y_pos);
}

// Creates the window only if there is none; an existing one, hidden or not, is shown again with
// its contents.
waehrungs_betraege* zeigen(QPointer<waehrungs_betraege>& fenster, QWidget* eigentuemer)
{
    if (!fenster)
        fenster = new waehrungs_betraege(eigentuemer);
    fenster->show();
    return fenster.data();
}

// Unlike zeigen, this leaves an existing window as it is, so a hidden one stays hidden.
waehrungs_betraege* begleiter(QPointer<waehrungs_betraege>& fenster, QWidget* eigentuemer)
{
    return fenster ? fenster.data() : zeigen(fenster, eigentuemer);
}

void schliessen(QPointer<waehrungs_betraege>& fenster)
{
    if (!fenster)
        return;
    fenster->close();
    // Deletion waits for the event loop, so a handler of this window that is still running can
    // finish. The pointer is cleared at once, so the next zeigen builds a new window and does not
    // reuse the one awaiting deletion.
    fenster->deleteLater();
    fenster = nullptr;
}

// Brings the companion window in line with a loaded booking: extra currency rows first, then the
// share page, or else a return to mode 1 or closing if nothing in it is needed.
void buchung_zeigen(QPointer<waehrungs_betraege>& fenster, QWidget* eigentuemer, const BF::Geladene_buchung& g,
                    int& zweites_waehrungsflag, int aktiendaten_flag, int quellkonto_nr, int zielkonto_nr)
{
    // The flag is merged bit by bit, so bits set before stay set: 1 merged with 2 gives 3.
    zweites_waehrungsflag |= g.zweites_waehrungsflag;
    if (g.zweites_waehrungsflag > 0) {
        waehrungs_betraege* z = zeigen(fenster, eigentuemer);
        zusatz_betraege::Zeilen zeilen = z->zeilen();
        // The rows start as the window holds them now, and a loaded row without a currency leaves
        // its row unchanged.
        for (std::size_t i = 0; i < 3; ++i) {
            const BF::Ladezeile& l = g.zeilen[i];
            if (!l.waehrung.isEmpty())
                zeilen[i] = {l.betrag, waehrungsverwaltung::e_waehrung(l.waehrung), l.waehrung, true, l.berechnen};
        }
        z->zeilen_setzen(zeilen);
        z->checke_gleichheit();
    }
    // The share page for a side that holds securities (the lists' rule, type 7 or more).
    if (aktiendaten_flag > 0) {
        waehrungs_betraege* z = zeigen(fenster, eigentuemer);
        // Bit 0 of aktiendaten_flag stands for the source side and wins if both are set: 1 and 3
        // take the source account, 2 takes the target account.
        z->aktien_einer_buchung(zweites_waehrungsflag, (aktiendaten_flag & 1) != 0 ? quellkonto_nr : zielkonto_nr);
        Fensterbearbeitung::aktiendaten_fenster_belegen(g.aktien_daten, *z);
    } else if (fenster) {
        // Without share data an open window is still needed if the merged flag shows extra
        // currencies; otherwise it is closed.
        if (zweites_waehrungsflag > 0) {
            if (fenster->anzeige_modus() != 1)
                fenster->setze_anzeige_modus(1);
        } else {
            schliessen(fenster);
        }
    }
}

// Returns true only if a source account was already selected. Even after the fallback row has been
// chosen the result is false, so the caller's action does not go on in the same step.
bool quellkonto_gewaehlt(QTreeWidget* quellkonto, bool kein_update_flag, void (*waehlen)(QTreeWidget*, int))
{
    if (auswahl_listen::zeile(quellkonto) >= 0)
        return true;
    // With a single account the first row is the only one to fall back on.
    const int ersatz = BF::ersatz_quellkonto_zeile(quellkonto->topLevelItemCount());
    // With kein_update_flag set, or without a fallback row, the call fails without a message and
    // leaves the list alone.
    if (kein_update_flag || ersatz < 0)
        return false;
    Dienstprogramme::fehler(Konstanten_definitionen::fehler_nr_kein_quellkonto());
    waehlen(quellkonto, ersatz);
    return false;
}

waehrungs_betraege* zusatzzeilen_auffrischen(QPointer<waehrungs_betraege>& fenster, QWidget* eigentuemer,
                                             const BF::Betrag_und_datum& p, const QString& waehrung,
                                             const std::array<QString, 3>& posten_waehrungen,
                                             int& zweites_waehrungsflag, int aktien)
{
    BF::Waehrungen w{waehrung, posten_waehrungen, zweites_waehrungsflag};
    // An open window is reused as it stands; a new one is built only if the core asks for it.
    if (BF::zusatzfenster_noetig(w, p, aktien))
        begleiter(fenster, eigentuemer);
    zusatz_betraege::Zeilen zeilen;
    if (fenster)
        zeilen = fenster->zeilen();
    // The rows are refreshed even without a window, starting from empty ones, because the call
    // also works on the flag in w that is handed back to the caller next. The rows themselves are
    // then dropped.
    BF::zeilen_auffrischen(zeilen, w, p.betrag, p.datum);
    zweites_waehrungsflag = w.zweites_waehrungsflag;
    if (fenster) {
        fenster->buchung_setzen(zeilen, waehrung, p.betrag, p.datum);
    }
    return fenster.data();
}

// waehrung is the currency in which the amount stands now. It changes only when the core accepts
// the choice, so after an error it still names the row to go back to.
void waehrung_gewaehlt(QComboBox* wahl, QLineEdit* betrag, QString& waehrung)
{
    const bool umschalt = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    const BF::Waehrungswahl r = BF::waehrung_waehlen(waehrung, wahl->currentData().toString(), umschalt, betrag->text());
    if (!r.fehler.isEmpty()) {
        Dienstprogramme::fehler(r.fehler);
        // Back to the amount's currency; that choice is no new one.
        const QSignalBlocker ruhe(wahl);
        Fensterbearbeitung::waehrung_waehlen(wahl, waehrung);
        return;
    }
    waehrung = r.waehrung;
    if (r.betrag != betrag->text()) {
        // The converted amount is written silently, so handlers on the field do not take it for
        // typed input.
        const QSignalBlocker ruhe(betrag);
        betrag->setText(r.betrag);
    }
}

void mittig_setzen(QWidget* fenster, int breite, int hoehe)
{
    fenster->resize(breite, hoehe);
    // Changing a window flag can hide a window that is already shown, so this function belongs
    // before show().
    fenster->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    fenster_einpassen::mittig(fenster);
}

void kopffelder_bauen(QLineEdit*& datum, QLineEdit*& text, QLineEdit*& betrag, QWidget* box, QPoint o,
                      const Kopf_lagen& l, fenster_layout::Anker_liste* anker)
{
    using fenster_layout::control;
    datum = control<QLineEdit>(box, o, l.datum.x(), l.datum.y(), 80, 20, 12);
    datum->setMaxLength(10);
    text = control<QLineEdit>(box, o, l.text.x(), l.text.y(), l.text_breite, 20, 12);
    betrag = control<QLineEdit>(box, o, l.betrag.x(), l.betrag.y(), 108, 20, 12);
    betragsfeld::einrichten(betrag);
    betrag->setMaxLength(15);
    // anker may be null; the fields are then built without anchors.
    if (anker) {
        anker->setzen(datum, "LT");
        anker->setzen(text, "LTR");
        anker->setzen(betrag, "TR");
    }
}

void autofelder_bauen(QLineEdit*& strecke, QComboBox*& streckenwahl, QLineEdit*& liter, QComboBox*& einheit,
                      QWidget* box, QPoint o, const Auto_lagen& l, fenster_layout::Anker_liste* anker)
{
    using fenster_layout::control;
    strecke = control<QLineEdit>(box, o, l.strecke.x(), l.strecke.y(), 85, 20, 11);
    streckenwahl = control<QComboBox>(box, o, l.streckenwahl.x(), l.streckenwahl.y(), 143, 20, 10);
    liter = control<QLineEdit>(box, o, l.liter.x(), l.liter.y(), 56, 20, 11);
    einheit = control<QComboBox>(box, o, l.einheit.x(), l.einheit.y(), 108, 20, 10);
    // Until a fuel sub-item is chosen nothing typed here would be kept.
    for (QWidget* c : std::initializer_list<QWidget*>{strecke, streckenwahl, liter, einheit})
        c->setEnabled(false);
    if (anker)
        for (QWidget* c : std::initializer_list<QWidget*>{strecke, streckenwahl, liter, einheit})
            anker->setzen(c, "LT");
}

// A hidden window still counts as open if fenster_deaktiv is set. Without a window, or with one
// that does not count, only zusatzfenster_offen is written and the other fields of f keep their
// values.
void begleiter_lesen(const waehrungs_betraege* z, bool fenster_deaktiv, int aktiendaten_flag, BF::Felder& f)
{
    f.zusatzfenster_offen = z && (z->isVisible() || fenster_deaktiv);
    if (f.zusatzfenster_offen)
        z->felder_lesen(f, aktiendaten_flag);
}

void wahl_felder_lesen(BF::Felder& f, const QLineEdit* datum, const QComboBox* haushaltstyp, const QComboBox* untertyp,
                       const QComboBox* quellkonto, const QComboBox* zielkonto)
{
    f.datum = datum->text();
    // Row 0 and no row at all both give 0, here and for the target account.
    f.haushaltstyp = haushaltstyp->currentIndex() > 0 ? haushaltstyp->currentData().toInt() : 0;
    // Without a chosen sub-item the code is 2, the one feste_zeilen_markieren gives to the first
    // fixed row.
    f.untertyp = untertyp->currentIndex() >= 0 ? untertyp->currentData().toInt() : 2;
    // Row 0 is a real choice for the source account, so there is no test for it; without a choice
    // the data is invalid and toInt gives 0.
    f.quellkonto = quellkonto->currentData().toInt();
    f.zielkonto = zielkonto->currentIndex() > 0 ? zielkonto->currentData().toInt() : 0;
}

// Returns before the question is answered, since show() does not wait. The answer arrives later
// through uebernehmen, which passes on the two accounts before it starts the timer.
void konten_abfragen(QWidget* fenster, KAVELO_daten& jahr, int quelle, int ziel,
                     std::function<void(int quelle, int ziel)> waehlen, QTimer* weiter)
{
    auto* abfrage = new Konto_ueberpruefungs_abfrage(fenster);
    abfrage->belegen(jahr, quelle, ziel);
    // The timer may be gone by the time the answer comes, so it is held in a QPointer. waehlen is
    // moved in and must not depend on local variables of the caller.
    abfrage->uebernehmen = [waehlen = std::move(waehlen), weiter = QPointer<QTimer>(weiter)](int q, int z) {
        waehlen(q, z);
        if (weiter)
            weiter->start();
    };
    abfrage->show();
}

void wahl_felder_lesen(BF::Felder& f, const QLineEdit* datum, const QTreeWidget* haushaltstyp,
                       const QTreeWidget* untertyp, const QTreeWidget* quellkonto, const QTreeWidget* zielkonto,
                       int ohne_untertyp)
{
    using auswahl_listen::zeile;
    using auswahl_listen::zeilen_nr;
    f.datum = datum->text();
    const int h = zeile(haushaltstyp);
    // Without a chosen item, f keeps the haushaltstyp and untertyp it came with, whereas the combo
    // box version writes both in every case.
    if (h > 0) {
        f.haushaltstyp = zeilen_nr(haushaltstyp, h);
        const int u = zeile(untertyp);
        // The code comes from the row's data, not from the number in column 1, which may differ
        // for a sub-item.
        f.untertyp = u >= 0 ? untertyp->topLevelItem(u)->data(0, Qt::UserRole).toInt() : ohne_untertyp;
    }
    // Without a selection, zeile gives -1, which zeilen_nr turns into 0.
    f.quellkonto = zeilen_nr(quellkonto, zeile(quellkonto));
    const int z = zeile(zielkonto);
    f.zielkonto = z > 0 ? zeilen_nr(zielkonto, z) : 0;
}

void gutschrift_geklickt(QCheckBox* box, bool an, int haushaltstyp_index, int einnahmen_flag, bool rueckbuchung)
{
    if (haushaltstyp_index <= 0)
        return;
    const bool erlaubt = BF::gutschrift_von_hand(einnahmen_flag, rueckbuchung, an);
    // The core answers with the state the box may have. If it differs from the click, the box is
    // set back with a beep; setChecked raises toggled but not clicked, so a handler connected to
    // clicked does not run again.
    if (erlaubt != an) {
        QApplication::beep();
        box->setChecked(erlaubt);
    }
}

void einheiten_waehlen(QComboBox* strecke, QComboBox* menge)
{
    const int e = Felder_dim::Liter_meilen_eingabe;
    // The setting holds both units in one number: 1 selects row 1 in both boxes, 2 only in
    // strecke, 3 only in menge, and any other value selects row 0 in both.
    const int s = e == 1 || e == 2 ? 1 : 0;
    const int m = e == 1 || e == 3 ? 1 : 0;
    for (auto [box, wert] : {std::pair{strecke, s}, {menge, m}}) {
        const QSignalBlocker ruhe(box);
        if (wert < box->count())
            box->setCurrentIndex(wert);
        // einheit_gewechselt compares with this property, so it is stored after the row is set. It
        // takes the row the box really shows, even if the wanted row does not exist.
        box->setProperty("vorher", box->currentIndex());
    }
}

// Converts the number in feld when its unit changes. The property "vorher" names the unit the
// number stands in and must move along with it, or the next change would convert from the wrong
// unit.
void einheit_gewechselt(QComboBox* box, QLineEdit* feld, bool menge, int zeile, bool umrechnen)
{
    const int vorher = box->property("vorher").toInt();
    if (zeile == vorher)
        return;
    // Without umrechnen the number stays as typed and only the remembered unit changes.
    if (umrechnen) {
        const QString neu =
            menge ? BF::menge_umrechnen(feld->text(), zeile == 1) : BF::strecke_umrechnen(feld->text(), zeile == 1);
        // A result that begins with M is an error number, not a value. The field and the
        // remembered unit then stay as they were.
        if (neu.startsWith(QLatin1Char('M'))) {
            // Back to the unit it had; that converts nothing.
            auswahl_listen::zeile_setzen(box, vorher);
            auswahl_listen::fehler_im_fenster(neu);
            return;
        }
        feld->setText(neu);
    }
    box->setProperty("vorher", zeile);
}

void datum_pop_up_einrichten(QComboBox* pop_up, QLineEdit* datum, QLineEdit* text)
{
    pop_up->clear();
    // Without datumf the core gets 0 in place of the current date.
    pop_up->addItems(BF::datums_zeilen(Felder_dim::datumf ? Dienstprogramme::laufendes_datum() : 0));
    pop_up->setCurrentIndex(-1);
    // activated reports only choices made by the user, so clearing the choice above writes no
    // date. Each call adds another connection, so a pop-up should be set up once; the connection
    // ends when datum is destroyed.
    QObject::connect(pop_up, &QComboBox::activated, datum, [pop_up, datum, text](int r) {
        if (r < 0)
            return;
        datum->setText(pop_up->itemText(r));
        text->setFocus();
    });
}

namespace {

// Keys that the focused control leaves to its form (a text field after its own Return), as a
// dialog leaves them to its default and cancel buttons.
class Formtasten final : public QObject {
public:
    // The filter is a child of bereich and is deleted with it.
    Formtasten(QWidget* bereich, QPushButton* ok, QPushButton* abbrechen) : QObject(bereich), ok_(ok), abbrechen_(abbrechen) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(objekt, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        // Returning false lets the key go on to its normal handling; returning true further down
        // ends it there.
        if (k->modifiers() != Qt::NoModifier && k->modifiers() != Qt::KeypadModifier)
            return false;
        QPushButton* knopf = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ? ok_.data()
                             : k->key() == Qt::Key_Escape                           ? abbrechen_.data()
                                                                                    : nullptr;
        // knopf is null for other keys and also if the button has been destroyed. With a disabled
        // button the key goes on, unlike in auswahl_listen::taste, which reports it as taken.
        if (!knopf || !knopf->isEnabled())
            return false;
        knopf->click();
        return true;
    }

private:
    QPointer<QPushButton> ok_, abbrechen_;
};

} // namespace

void tasten_einrichten(QWidget* bereich, QPushButton* ok, QPushButton* abbrechen)
{
    bereich->installEventFilter(new Formtasten(bereich, ok, abbrechen));
}

namespace {

// The list is created on first use and shared by all forms. The QPointer beside each function
// shows whether the form it belongs to still exists.
std::vector<std::pair<QPointer<QObject>, std::function<void()>>>& basisdaten_hoerer()
{
    static std::vector<std::pair<QPointer<QObject>, std::function<void()>>> hoerer;
    return hoerer;
}

// Identifies a row across a refill, when its position may have changed: by nr if that is valid,
// otherwise by text. A mark with neither stands for no choice.
struct Marke {
    QVariant nr;
    QString text;
};

template <class Liste, class Lesen>
int zeile_zur_marke(const Liste* l, int anzahl, const Marke& m, Lesen lesen)
{
    for (int r = 0; r < anzahl; ++r) {
        const Marke z = lesen(l, r);
        // The number goes before the text, so a renamed entry is found again: a mark with number 4
        // and text "Kasse" matches a row 4 that now reads "Bar".
        if (m.nr.isValid() ? z.nr == m.nr : z.text == m.text)
            return r;
    }
    return -1;
}

Marke marke(const QComboBox* b, int r) { return {b->itemData(r), b->itemText(r)}; }

Marke marke(const QTreeWidget* l, int r)
{
    const QTreeWidgetItem* z = l->topLevelItem(r);
    // An empty column 1 becomes an invalid value, so that such rows are compared by text and not
    // all taken for equal.
    return {z->text(1).isEmpty() ? QVariant() : QVariant(z->text(1)), z->text(0)};
}

} // namespace

void basisdaten_geaendert()
{
    auto& hoerer = basisdaten_hoerer();
    std::erase_if(hoerer, [](const auto& h) { return h.first.isNull(); });
    // A refill may open or close windows: each runs on its own copy of the list.
    const auto jetzt = hoerer;
    for (const auto& [fenster, neu_belegen] : jetzt)
        if (fenster)
            neu_belegen();
}

void bei_basisdaten_aenderung(QObject* fenster, std::function<void()> neu_belegen)
{
    // Nothing is checked for duplicates, so an object registered twice is refilled twice. Entries
    // of destroyed objects stay until the next basisdaten_geaendert.
    basisdaten_hoerer().emplace_back(fenster, std::move(neu_belegen));
}

void wahl_behalten(std::initializer_list<QComboBox*> boxen, const std::function<void()>& belegen)
{
    // The marks must be taken before belegen runs, because it may replace the rows they describe.
    std::vector<Marke> marken;
    for (QComboBox* b : boxen)
        marken.push_back(b->currentIndex() >= 0 ? marke(b, b->currentIndex()) : Marke{});
    belegen();
    std::size_t i = 0;
    for (QComboBox* b : boxen) {
        // The counter moves on before any skip, so each box stays paired with its own mark.
        const Marke& m = marken[i++];
        if (!m.nr.isValid() && m.text.isEmpty())
            continue;
        const int r = zeile_zur_marke(b, b->count(), m, [](const QComboBox* x, int z) { return marke(x, z); });
        // Signals are not blocked, so handlers run for a restored choice. A box whose handler
        // refills another one must therefore stand before it in boxen. If the old row is gone, the
        // choice left by belegen stands.
        if (r >= 0 && r != b->currentIndex())
            b->setCurrentIndex(r);
    }
}

void wahl_behalten(std::initializer_list<QTreeWidget*> listen, const std::function<void()>& belegen,
                   void (*waehlen)(QTreeWidget*, int))
{
    std::vector<Marke> marken;
    for (QTreeWidget* l : listen) {
        const int r = auswahl_listen::zeile(l);
        marken.push_back(r >= 0 ? marke(l, r) : Marke{});
    }
    belegen();
    std::size_t i = 0;
    for (QTreeWidget* l : listen) {
        const Marke& m = marken[i++];
        if (!m.nr.isValid() && m.text.isEmpty())
            continue;
        const int r =
            zeile_zur_marke(l, l->topLevelItemCount(), m, [](const QTreeWidget* x, int z) { return marke(x, z); });
        // The choice goes through waehlen so that the form's handling of a new row runs as well;
        // it is skipped if belegen has already left the right row selected.
        if (r >= 0 && r != auswahl_listen::zeile(l))
            waehlen(l, r);
    }
}

} // namespace formular_begleiter
