// The entry panel's choices and its storing: the form goes to the entry-form model in core,
// which builds, checks and stores the booking; the window shows the errors or clears itself.
#include "core/base/auflistungs_texte.h"
#include "ui/formular/formular_namen.h"
#include "core/base/dienstprogramme_auto.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/formular/feste_texte.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/household/haushalts_window.h"
#include "ui/household/texte_eingeben.h"

#include <QApplication>

#include <utility>

// Carries the entry panel from a choice in a pop-up to a stored booking. The pop-ups are filled
// from the year that eingabe_daten picks by vorjahres_flag, and their handlers keep the item
// index, the sub-items, the credit tick and the car page in step, while kein_update_flag silences
// the item and sub-item handlers during a refill. The OK button leads through the bearbeitung
// timer or frage_konten_ab to bearbeite_eingabe, which hands the collected fields to BF::speichern
// and then shows the errors or clears the form. The method here makes the links and needs the
// controls to exist, so eingabe_controls calls it after creating them.
void Haushalts_window::buchen_verbinden()
{
    monat_tag_wahl->clear();
    monat_tag_wahl->addItem(AT::k_txt_monat_e());
    monat_tag_wahl->addItem(AT::k_txt_tage());
    monat_tag_wahl->setCurrentIndex(0);
    untertyp->addItem(AT::k_txt_allgemein(), 2);
    untertyp->addItem(AT::k_txt_Rueckbuchung(), 3);
    // "Menütexte bearbeiten" of every predefined-text pop-up opens this editor; named here, the
    // editor is also linked into the program.
    feste_texte::bearbeiten_setzen(&texte_eingeben::oeffnen);

    connect(feste_texte, &QComboBox::activated, this, [this](int r) { feste_texte_Change(r); });
    connect(Eingabe_ok, &QPushButton::clicked, this, [this] { Eingabe_ok_Action(); });
    connect(Loesche_posten, &QPushButton::clicked, this, [this] { Loesche_posten_Action(); });
    connect(haushaltstyp, &QComboBox::currentIndexChanged, this, [this](int r) {
        if (kein_update_flag)
            return;
        // Row 0 and an empty box (-1) give index 0, no item; the real rows are shifted by one, so
        // row 1 gives 2 and row 2 gives 3. Index 1 does not arise here.
        const int g = r > 0 ? r + 1 : 0;
        if (g != haushaltstyp_index) {
            haushaltstyp_index = g;
            neue_untertypen();
        }
        untertyp->setCurrentIndex(0);
    });
    connect(untertyp, &QComboBox::currentIndexChanged, this, [this](int r) {
        if (kein_update_flag || r < 0)
            return;
        // Row 1 of the sub-items is the reversal, which enters the credit rule as its second
        // argument. Without a chosen item the tick stays as it is.
        if (haushaltstyp_index > 0)
            Gutschrift->setChecked(BF::gutschrift_nach_regel(einnahmen_flag(), r == 1));
        autodaten_seite(auto_posten_flag && BF::ist_kraftstoff(untertyp->itemText(r)));
    });
    connect(quellkonto, &QComboBox::currentIndexChanged, this, [this](int r) { quellkonto_Change(r); });
    // Return raises returnPressed before editingFinished, so the flag is already set when
    // Betragseingabe_LostFocus runs; a plain loss of focus leaves it unset.
    connect(Betragseingabe, &QLineEdit::returnPressed, this, [this] { betrag_return_ = true; });
    connect(Betragseingabe, &QLineEdit::editingFinished, this, [this] { Betragseingabe_LostFocus(); });
    Liter_Meilen->clear();
    Liter_Meilen->addItem(AT::k_txt_Liter());
    Liter_Meilen->addItem(AT::k_txt_US_gallonen());
    Liter_Meilen->setCurrentIndex(Felder_dim::Liter_meilen_anzeige == 1 ? 1 : 0);
    // With Shift held the typed value is converted into the new unit.
    const auto einheit = [this](QComboBox* box, QLineEdit* feld, bool menge) {
        connect(box, &QComboBox::activated, this, [this, box, feld, menge](int r) {
            // activated also fires when the current row is picked again; without this test a Shift
            // click on the same unit would convert the value twice.
            if (r == box->property("vorher").toInt())
                return;
            if (!shift_key_flag && QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)) {
                const QString neu = menge ? BF::menge_umrechnen(feld->text(), r == 1)
                                          : BF::strecke_umrechnen(feld->text(), r == 1);
                // A result beginning with "M" is a message, not a number: the old row comes back
                // and the field keeps its text. setCurrentIndex does not raise activated, so this
                // handler is not entered again.
                if (neu.startsWith(QLatin1Char('M'))) {
                    box->setCurrentIndex(box->property("vorher").toInt());
                    Dienstprogramme::fehler(neu);
                    return;
                }
                feld->setText(neu);
            }
            box->setProperty("vorher", r);
        });
        // The starting row has to be noted before the first choice, as the handler compares with
        // it. Streckenwahl must therefore be filled by now, which seiten_controls has done.
        box->setProperty("vorher", box->currentIndex());
    };
    einheit(Liter_Meilen, getankte_liter, true);
    einheit(Streckenwahl, gefahrene_strecke, false);
    // clicked reports the user's clicks only; the setChecked calls of the other handlers do not
    // run through this rule.
    connect(Gutschrift, &QCheckBox::clicked, this, [this](bool an) {
        formular_begleiter::gutschrift_geklickt(Gutschrift, an, haushaltstyp_index, einnahmen_flag(),
                                                untertyp->currentIndex() == 1);
    });
}

KAVELO_daten* Haushalts_window::eingabe_daten() const
{
    return speicher ? &BF::eingabejahr(*speicher, vorjahres_flag) : nullptr;
}

int Haushalts_window::einnahmen_flag() const
{
    KAVELO_daten* j = eingabe_daten();
    return j ? BF::einnahmen_flag(*j, haushaltstyp_index) : 0;
}

// Slot 0 of posten_waehrungen belongs to the item, 1 to the source and 2 to the target account.
// Without a choice the slot becomes empty and the account type counts as 0.
void Haushalts_window::seite_uebernehmen(const QComboBox* box)
{
    KAVELO_daten* j = eingabe_daten();
    const int r = box->currentIndex();
    // Row 0 of the item and the target pop-up is "kein Typ".
    const bool gewaehlt = j && (box == quellkonto ? r >= 0 : r > 0);
    if (box == haushaltstyp) {
        posten_waehrungen[0] = gewaehlt ? j->haushalts_waehrung.trimmed() : QString();
        return;
    }
    const std::size_t seite = box == quellkonto ? 1 : 2;
    const int bit = static_cast<int>(seite);
    const int nr = gewaehlt ? box->itemData(r).toInt() : 0;
    posten_waehrungen[seite] = gewaehlt ? BF::konto_waehrung(*j, nr) : QString();
    const BF::Konto_bits b = BF::konto_bits(gewaehlt ? BF::kontotyp(*j, nr) : 0, bit);
    // The source owns bit 1 and the target bit 2, and only the bit of the changed side is
    // replaced. With a flag of 3 and a new source that gives 0, 3 & ~1 leaves 2, so the target's
    // bit survives.
    aktiendaten_flag = (aktiendaten_flag & ~bit) | b.aktien;
    investmentdaten_flag = (investmentdaten_flag & ~bit) | b.investment;
}

void Haushalts_window::wahl_uebernehmen()
{
    for (const QComboBox* box : {haushaltstyp, quellkonto, zielkonto})
        seite_uebernehmen(box);
}

void Haushalts_window::pop_ups_neu_belegen()
{
    KAVELO_daten* j = eingabe_daten();
    if (!j)
        return;
    // Clearing a box and adding its first row both raise currentIndexChanged; the flag keeps the
    // item handler from working on half-filled lists.
    kein_update_flag = true;
    haushaltstyp->clear();
    haushaltstyp->addItem(AT::k_txt_kein_typ(), 0);
    for (const BF::Listen_zeile& z : BF::haushalts_zeilen(*j))
        haushaltstyp->addItem(z.text, z.nr);
    quellkonto->clear();
    zielkonto->clear();
    zielkonto->addItem(AT::k_txt_kein_typ(), 0);
    for (const auto& z : BF::konten_pop_up(*j, false).zeilen) {
        quellkonto->addItem(z.text, z.tag.toInt());
        zielkonto->addItem(z.text, z.tag.toInt());
    }
    kein_update_flag = false;
    zielkonto->setCurrentIndex(0);
    haushaltstyp->setCurrentIndex(0);
    // Row 0 is already current after the filling, so setCurrentIndex(0) raises no signal. The
    // index and the sub-items must be reset by hand.
    haushaltstyp_index = 0;
    neue_untertypen();
    quellkonto->setCurrentIndex(quellkonto->count() > 0 ? 0 : -1);
    // The rows were chosen while the pop-ups were filled, when their handlers stood still.
    wahl_uebernehmen();
}

void Haushalts_window::basisdaten_neu_belegen()
{
    if (!speicher || !eingabe_offen())
        return;
    formular_begleiter::wahl_behalten({haushaltstyp, untertyp, quellkonto, zielkonto}, [this] { pop_ups_neu_belegen(); });
    Fensterbearbeitung::waehrungen_neu_belegen(Waehrungswahl);
}

void Haushalts_window::neue_untertypen()
{
    KAVELO_daten* j = eingabe_daten();
    // The former value is put back rather than false, so a caller that has already silenced the
    // handlers stays silent after this call.
    const bool vorher = kein_update_flag;
    kein_update_flag = true;
    untertyp->clear();
    if (j)
        for (const BF::Untertyp_zeile& z : BF::untertyp_zeilen(*j, haushaltstyp_index))
            untertyp->addItem(z.name, z.code);
    untertyp->setCurrentIndex(0);
    kein_update_flag = vorher;
    // Reset first, so that "kein Typ" or a missing year ends with the car page off.
    auto_posten_flag = false;
    if (haushaltstyp_index > 0 && j) {
        Gutschrift->setChecked(einnahmen_flag() >= 1);
        auto_posten_flag = BF::ist_autoposten(*j, haushaltstyp_index);
    }
    // The refill chose its row in silence: the car page follows the row now chosen.
    const int r = untertyp->currentIndex();
    autodaten_seite(auto_posten_flag && r >= 0 && BF::ist_kraftstoff(untertyp->itemText(r)));
}

void Haushalts_window::autodaten_seite(bool an)
{
    autodaten_flag = an;
    const bool hat_zeile = umschaltung_eingabe->count() > 3 && umschaltung_eingabe->itemData(3).toInt() == 3;
    if (an) {
        if (!hat_zeile)
            umschaltung_eingabe->insertItem(3, Auflistungs_texte::k_txt_autodaten(), 3);
        umschaltung_eingabe->setCurrentIndex(3);
        eingabe_panels->setCurrentIndex(3);
        return;
    }
    // The page and the pop-up go back to 0 before the row is removed. Removing the current row
    // would otherwise move the pop-up to row 2 and bring up the tax page. Another open page, such
    // as the standing order, is left alone.
    if (eingabe_panels->currentIndex() == 3) {
        eingabe_panels->setCurrentIndex(0);
        umschaltung_eingabe->setCurrentIndex(0);
    }
    if (hat_zeile)
        umschaltung_eingabe->removeItem(3);
}

BF::Felder Haushalts_window::formular_felder() const
{
    BF::Felder f;
    formular_begleiter::wahl_felder_lesen(f, Datumeingabe, haushaltstyp, untertyp, quellkonto, zielkonto);
    formular_begleiter::grundfelder_lesen(*this, f);
    f.wiederholung_alle = wiederholung_alle->text();
    // Row 0, and also no choice at all, counts in months; row 1 counts in days.
    f.monate = monat_tag_wahl->currentIndex() <= 0;
    f.letztes_ausfuehrungsdatum = letztes_ausfuehrungsdatum->text();
    zusatzfelder_lesen(f);
    return f;
}

void Haushalts_window::Eingabe_ok_Action()
{
    // A fault already reported on Return in the amount field swallows this one call. The exchange
    // clears the mark, so the next press of the button stores again.
    if (std::exchange(return_gemeldet_, false))
        return;
    // Shift is read at the click, because the booking may run later from the timer, when the key
    // can be up again.
    shift_key_flag = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    if (Felder_dim::k_flag_kontoabfrage)
        frage_konten_ab();
    else
        bearbeitung->start();
}

void Haushalts_window::bearbeitung_Action()
{
    bearbeitung->stop();
    bearbeite_eingabe();
    // Cleared only after the storing, which reads it; while it is set, the unit pop-ups do not
    // convert.
    shift_key_flag = false;
}

void Haushalts_window::bearbeite_eingabe()
{
    if (!speicher)
        return;
    const BF::Ergebnis r =
        BF::speichern(*speicher, formular_felder(), shift_key_flag, vorjahres_flag, aenderungs_flag ? alter_datensatz : nullptr);
    // The other year has its own items and accounts, so the pop-ups are refilled even when nothing
    // was stored.
    if (r.vorjahres_flag_geaendert)
        pop_ups_neu_belegen();
    if (r.ablage == BF::Ablage::keine) {
        // An empty list: the booking engine refused and has said why.
        if (!r.satz.e_fehler.isEmpty())
            fehler_anzeige(r.satz);
        // The form keeps its entries after a refusal, so they can be corrected and stored again.
        return;
    }
    formular_loeschen();
}

void Haushalts_window::feste_texte_belegen()
{
    feste_texte::belegen(feste_texte);
    feste_texte->setCurrentIndex(-1);
}

void Haushalts_window::feste_texte_Change(int r)
{
    KAVELO_daten* j = eingabe_daten();
    if (r < 0 || !j)
        return;
    // Each pop-up chosen with its own signal, so the item refills the sub-items at once.
    auswahl_listen::feste_texte_anwenden({feste_texte, Texteingabe, Betragseingabe, quellkonto, zielkonto, haushaltstyp,
                                          untertyp, &haushaltstyp_index,
                                          [](QComboBox* box, int zeile) { box->setCurrentIndex(zeile); }},
                                         *j, r);
}

// Only a booking loaded for change is deleted; in a new entry the same call just clears the form.
void Haushalts_window::Loesche_posten_Action()
{
    // The loaded booking leaves the data, the list and the other windows through one road; no
    // question is asked.
    if (speicher && aenderungs_flag && alter_datensatz)
        BF::buchung_loeschen(*speicher, alter_datensatz);
    formular_loeschen();
}

void Haushalts_window::fehler_anzeige(const zerlegter_datensatz& satz)
{
    // The QPointer becomes null by itself once the dialog is destroyed, so it can be tested later
    // without a dangling reference.
    fehlerfenster = fehleranzeige::buchungsfehler_zeigen(this, satz.e_fehler, false);
}
