// The import review window's form: a record put into it by the numbers and codes its pop-up
// rows carry, cleared again, the reactions of its choices, the companion window of further
// currencies, and the booking of the completed form.
#include "ui/import/import_zuordnung.h"
#include "ui/formular/formular_namen.h"

#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/meldungen.h"
#include "core/import/import_pruefung.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/kavelo_daten.h"
#include "core/program/buchungs_formular_waehrung.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace IP = Import_pruefung;

namespace {

using auswahl_listen::fehler_im_fenster;
using auswahl_listen::waehrung_zeigen;
inline void setzen(QComboBox* box, int zeile) { auswahl_listen::zeile_setzen(box, zeile); }

// The row whose item data is the number (0: none), else the fallback.
int zeile_mit(const QComboBox* box, int nr, int sonst) { return nr != 0 ? auswahl_listen::zeile_mit(box, nr, sonst) : sonst; }

int nummer(const QComboBox* box) { return box->currentIndex() > 0 ? box->currentData().toInt() : 0; }

bool umschalt() { return QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

} // namespace

int ImportZuordnung::einnahmen_flag() const
{
    return arbeitsjahr() && gewaehlter_haushaltsposten > 1 ? BF::einnahmen_flag(*arbeitsjahr(), gewaehlter_haushaltsposten) : 0;
}

int ImportZuordnung::untertyp_code() const
{
    const int r = untertyp->currentIndex();
    return r >= 0 && r < static_cast<int>(untertypen.size()) ? untertypen[static_cast<std::size_t>(r)] : 0;
}

// --- The form ---

void ImportZuordnung::eingabefelder_belegen(int n)
{
    if (!importierte_daten || n < 0 || n >= static_cast<int>(importierte_daten->daten.size()))
        return;
    const zerlegter_datensatz& satz = importierte_daten->daten[static_cast<std::size_t>(n)];
    const IP::Vorschlag v = IP::vorschlag(satz);
    im_aufbau_ = true;
    Timer2->stop();
    datensatz_gewaehlt_nr = n;
    Datumeingabe->setText(v.datum);
    Texteingabe->setText(v.text);
    setzen(Quellkonto, std::max(import_konto, 0));
    Quellkonto_Change();
    // The record's currency; without one the source account's.
    waehrung = v.waehrung.isEmpty() ? posten_waehrungen[1] : v.waehrung;
    waehrung_zeigen(Waehrungswahl, waehrung);
    waehrung = Waehrungswahl->currentData().toString();
    setzen(Zielkonto, zeile_mit(Zielkonto, v.zielkonto_nr, 0));
    Zielkonto_Change();
    // An amount the field cannot hold is refused, never cut; the record stays to be corrected
    // or discarded.
    const QString zu_lang = IP::betrag_passt_nicht(satz, v);
    Betragseingabe->setText(zu_lang.isEmpty() ? v.betrag : QString());
    richtung_gutschrift_ = v.gutschrift;
    const int h = zeile_mit(haushaltsposten, v.haushaltstyp_nr, 0);
    setzen(haushaltsposten, h);
    haushaltsposten_Change();
    if (h > 0) {
        // Sub-item and credit box once the item's sub-items are in the pop-up.
        Timer2->start();
    } else {
        setzen(untertyp, 0);
        untertyp_Change();
        // A transfer has no credit rule: the file's sign stands.
        Gutschrift->setChecked(v.gutschrift);
    }
    buchen->setEnabled(true);
    buchung_loeschen->setEnabled(true);
    im_aufbau_ = false;
    checke_zusatzwaehrungsanzeige(false);
    if (!zu_lang.isEmpty())
        meldungen::meldung(zu_lang);
}

void ImportZuordnung::Timer2_Action()
{
    Timer2->stop();
    const zerlegter_datensatz* s = datensatz_gewaehlt();
    if (!s || gewaehlter_haushaltsposten <= 1)
        return;
    const IP::Vorschlag v = IP::vorschlag(*s);
    const std::vector<int> codes(untertypen.begin(),
                                 std::find(untertypen.begin(), untertypen.end(), 0));
    const IP::Untertyp_wahl w = IP::untertyp_vorschlagen(einnahmen_flag(), codes, v.untertyp_code, v.gutschrift);
    const auto r = std::find(codes.begin(), codes.end(), w.code);
    setzen(untertyp, r == codes.end() ? 0 : static_cast<int>(r - codes.begin()));
    untertyp_Change();
    Gutschrift->setChecked(w.gutschrift);
}

void ImportZuordnung::eingabefelder_loeschen()
{
    im_aufbau_ = true;
    Timer2->stop();
    Datumeingabe->clear();
    Texteingabe->clear();
    Betragseingabe->clear();
    setzen(haushaltsposten, 0);
    haushaltsposten_Change();
    setzen(untertyp, 0);
    untertyp_Change();
    // The source account's currency fills the emptied one.
    waehrung.clear();
    setzen(Waehrungswahl, 0);
    Gutschrift->setChecked(false);
    Zinsbuchung->setChecked(false);
    setzen(Quellkonto, import_konto);
    Quellkonto_Change();
    if (waehrung.isEmpty())
        waehrung = Waehrungswahl->currentData().toString();
    setzen(Zielkonto, 0);
    Zielkonto_Change();
    datensatz_gewaehlt_nr = -1;
    richtung_gutschrift_.reset();
    buchung_loeschen->setEnabled(false);
    buchen->setEnabled(false);
    einheiten_nach_einstellung();
    gefahrene_strecke->clear();
    getankte_liter->clear();
    // Nothing of the last booking carries over to the next one.
    setzen(steuer_pop_up, 0);
    Belegnr->clear();
    {
        const QScopedValueRollback still(auswahl_still_, true);
        anzeige->clearSelection();
    }
    im_aufbau_ = false;
    checke_zusatzwaehrungsanzeige(false);
}

void ImportZuordnung::einheiten_nach_einstellung()
{
    // Entry setting 0 km and litres, 1 miles and gallons, 2 miles and litres, 3 km and gallons.
    const int e = Felder_dim::Liter_meilen_eingabe;
    setzen(Streckenwahl, e == 1 || e == 2 ? 1 : 0);
    setzen(Liter_Meilen, e == 1 || e == 3 ? 1 : 0);
    for (QComboBox* b : {Streckenwahl, Liter_Meilen})
        b->setProperty("vorher", b->currentIndex());
}

void ImportZuordnung::untertypen_belegen()
{
    if (!arbeitsjahr())
        return;
    // Without a household item only the two shared sub-items are offered.
    const int position = gewaehlter_haushaltsposten > 1 ? gewaehlter_haushaltsposten : 0;
    const std::vector<int> codes = auswahl_listen::untertypen_belegen(untertyp, *arbeitsjahr(), position);
    untertypen.fill(0);
    std::copy_n(codes.begin(), std::min(codes.size(), untertypen.size()), untertypen.begin());
    auto_posten_flag = position > 0 && BF::ist_autoposten(*arbeitsjahr(), position);
    setzen(untertyp, 0);
    untertyp_Change();
    if (position > 0)
        Gutschrift->setChecked(einnahmen_flag() > 0);
}

void ImportZuordnung::autodaten_zeigen()
{
    formular_begleiter::autodaten_setzen(*this, autodaten_flag);
    // The labels go with their fields.
    for (QWidget* c : std::initializer_list<QWidget*>{gefahrene_strecke, Streckenwahl, getankte_liter, Liter_Meilen,
                                                      StaticText11, StaticText12})
        c->setVisible(autodaten_flag);
}

// --- Choices ---

void ImportZuordnung::quellkonto_waehrung(bool von_hand)
{
    const int nr = nummer(Quellkonto);
    const QString c = arbeitsjahr() && nr != 0 ? BF::konto_waehrung(*arbeitsjahr(), nr) : QString();
    posten_waehrungen[1] = c;
    // An empty currency takes the account's; a chosen one stays, except that a new source
    // account chosen for an empty form brings its currency along.
    const bool uebernehmen = waehrung.isEmpty() || (von_hand && !im_aufbau_ && datensatz_gewaehlt_nr < 0);
    if (c.isEmpty() || !uebernehmen)
        return;
    // The window's own choice converts nothing.
    Fensterbearbeitung::waehrung_vorgeben(Waehrungswahl, c, [this] { waehrung = Waehrungswahl->currentData().toString(); });
}

void ImportZuordnung::Quellkonto_Change()
{
    quellkonto_waehrung(true);
    checke_zusatzwaehrungsanzeige(true);
}

void ImportZuordnung::Timer1_Action()
{
    if (geschlossen_)
        return;
    quellkonto_waehrung(false);
    checke_zusatzwaehrungsanzeige(false);
}

void ImportZuordnung::Zielkonto_Change()
{
    const int nr = nummer(Zielkonto);
    posten_waehrungen[2] = arbeitsjahr() && nr != 0 ? BF::konto_waehrung(*arbeitsjahr(), nr) : QString();
    checke_zusatzwaehrungsanzeige(true);
}

void ImportZuordnung::haushaltsposten_Change()
{
    const int nr = nummer(haushaltsposten);
    const int position = arbeitsjahr() && nr != 0 ? arbeitsjahr()->nr_zu_index(KD::k_haus, nr) : 0;
    gewaehlter_haushaltsposten = position > 1 ? position : 1;
    untertypen_belegen();
    posten_waehrungen[0] = arbeitsjahr() && gewaehlter_haushaltsposten > 1 ? arbeitsjahr()->haushalts_waehrung.trimmed() : QString();
    checke_zusatzwaehrungsanzeige(true);
}

void ImportZuordnung::untertyp_Change()
{
    if (gewaehlter_haushaltsposten > 1 && untertyp->currentIndex() >= 0)
        Gutschrift->setChecked(BF::gutschrift_nach_regel(einnahmen_flag(), untertyp_code() == 3));
    autodaten_flag = auto_posten_flag && BF::ist_kraftstoff(untertyp->currentText());
    autodaten_zeigen();
}

void ImportZuordnung::Gutschrift_Action(bool an)
{
    const bool erlaubt =
        gewaehlter_haushaltsposten <= 1 || BF::gutschrift_von_hand(einnahmen_flag(), untertyp_code() == 3, an) == an;
    if (!erlaubt) {
        QApplication::beep();
        Gutschrift->setChecked(!an);
        return;
    }
    // Set by hand: the sign is changed on purpose.
    if (datensatz_gewaehlt())
        richtung_gutschrift_ = an;
}

void ImportZuordnung::einheit_Change(QComboBox* box, QLineEdit* feld, bool menge, int zeile)
{
    formular_begleiter::einheit_gewechselt(box, feld, menge, zeile, !shift_key_flag && umschalt());
}

void ImportZuordnung::Waehrungswahl_Change()
{
    const BF::Waehrungswahl r =
        BF::waehrung_waehlen(waehrung, Waehrungswahl->currentData().toString(), umschalt(), Betragseingabe->text());
    if (!r.fehler.isEmpty()) {
        if (!fehler_flag) {
            fehler_flag = true;
            fehler_im_fenster(r.fehler);
        }
        waehrung_zeigen(Waehrungswahl, waehrung);
    } else {
        waehrung = r.waehrung;
        if (r.betrag != Betragseingabe->text())
            Betragseingabe->setText(r.betrag);
    }
    checke_zusatzwaehrungsanzeige(true);
}

// --- Second currency ---

void ImportZuordnung::checke_zusatzwaehrungsanzeige(bool melden)
{
    if (fenster_deaktiv || geschlossen_ || im_aufbau_)
        return;
    const BF::Betrag_und_datum p = BF::betrag_und_datum(Betragseingabe->text(), Datumeingabe->text());
    if (!p.fehler.isEmpty()) {
        // One message until the next booking attempt, and never from a timer.
        if (melden && !fehler_flag) {
            fehler_flag = true;
            fehler_im_fenster(p.fehler);
            if (p.datum_fehler)
                Datumeingabe->setFocus();
        }
        return;
    }
    if (!formular_begleiter::zusatzzeilen_auffrischen(waehrungs_betrag_fenster, this, p, waehrung, posten_waehrungen,
                                                      zweites_waehrungsflag, aktiendaten_flag))
        return;
    if (zweites_waehrungsflag == 0) {
        begleiter_schliessen();
        return;
    }
    if (waehrungs_betrag_fenster->anzeige_modus() != 1)
        waehrungs_betrag_fenster->setze_anzeige_modus(1);
}

// --- Booking ---

BF::Felder ImportZuordnung::formular_felder() const
{
    BF::Felder f;
    f.datum = Datumeingabe->text();
    f.haushaltstyp = nummer(haushaltsposten);
    if (f.haushaltstyp != 0) {
        const int code = untertyp_code();
        f.untertyp = code > 0 ? code : 2;
    }
    f.quellkonto = nummer(Quellkonto);
    f.zielkonto = nummer(Zielkonto);
    formular_begleiter::gemeinsame_felder_lesen(*this, f);
    return f;
}

void ImportZuordnung::bearbeite_eingabe()
{
    if (!arbeitsjahr() || geschlossen_ || !datensatz_gewaehlt())
        return;
    // The record's direction is never turned without a word.
    if (richtung_gutschrift_ && *richtung_gutschrift_ != Gutschrift->isChecked()) {
        meldungen::meldung(IP::richtung_gedreht(*datensatz_gewaehlt(), Betragseingabe->text(), *richtung_gutschrift_),
                           ImportZuordnung_texte::k_txt_richtung_waehlen());
        return;
    }
    const BF::Ergebnis r = IP::buchen(*arbeitsjahr(), formular_felder(), shift_key_flag);
    if (r.ablage == BF::Ablage::keine) {
        // The record stays in list and form for correction; an empty list: the booking
        // engine refused and has said why.
        if (!r.satz.e_fehler.isEmpty())
            fehler_im_fenster(r.satz.e_fehler.front());
        return;
    }
    datensatz_entfernen(datensatz_gewaehlt_nr);
    eingabefelder_loeschen();
}
