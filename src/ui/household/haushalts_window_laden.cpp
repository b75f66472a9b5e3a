// The entry panel takes a booking of its list back for change, asks for the accounts before
// storing when the settings want it, keeps the source account chosen and checks the date and
// amount when the amount field is left.
#include "core/base/dienstprogramme_fehler.h"
#include "ui/formular/formular_namen.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/meldungen.h"
#include "core/model/kavelo_daten.h"
#include "ui/household/haushalts_window.h"
#include "ui/formular/auswahl_listen.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/formular_begleiter.h"

#include <QApplication>
#include <QTimer>

#include <utility>

namespace {

using auswahl_listen::fehler_im_fenster;
using auswahl_listen::zeile_mit;

} // namespace

void Haushalts_window::Buchung_bearbeiten()
{
    const QList<QTreeWidgetItem*> gewaehlt = anzeige->selectedItems();
    if (gewaehlt.isEmpty() || !speicher)
        return;
    const int r = anzeige->indexOfTopLevelItem(gewaehlt.front());
    if (r < 0 || r + 1 >= static_cast<int>(speicher->eingabenn.size()))
        return;
    if (alter_datensatz)
        formular_loeschen();
    const buchungs_zeiger b = speicher->eingabenn[static_cast<size_t>(r)];
    if (!b)
        return;
    const QString fehler = BF::laden_pruefen(*b);
    if (!fehler.isEmpty()) {
        fehler_im_fenster(fehler);
        return;
    }
    speicher->in_bearbeitung = true;
    if (Bearbeitung_in_gange) {
        meldungen::dienst().beep();
        meldungen::meldung(allgemeine_text_definitionen::k_txt_erst_bearbeitung_beenden());
        return;
    }
    // A booking of an earlier year is shown with that year's lists; without them it is not
    // taken, so that the change cannot name the wrong accounts.
    if (!BF::ladejahr(*speicher, *b)) {
        speicher->in_bearbeitung = false;
        fehler_im_fenster(Konstanten_definitionen::fehler_nr_kein_vorjahr_gefunden());
        return;
    }
    if (!eingabe_offen()) {
        // While another entry window holds the data the panel stays shut, and so no booking
        // is taken into it.
        if (eingabe_oeffnen_schliessen->isHidden()) {
            speicher->in_bearbeitung = false;
            meldungen::dienst().beep();
            return;
        }
        // Opening clears the form, and with it the mark set above.
        eingabe_oeffnen_schliessen->setChecked(true);
        speicher->in_bearbeitung = true;
    }
    aenderungs_flag = true;
    hole_naechsten_posten(b);
    Loesche_posten->setEnabled(true);
    index_editierter_posten = r;
}

void Haushalts_window::hole_naechsten_posten(const buchungs_zeiger& buchung)
{
    KAVELO_daten* jahr = speicher ? BF::ladejahr(*speicher, *buchung) : nullptr;
    if (!jahr)
        return;
    alter_datensatz = buchung;
    buchung->edit_flag = true;
    Bearbeitung_in_gange = true;

    const BF::Geladene_buchung g = BF::buchung_laden(*jahr, *buchung);
    Fensterbearbeitung::waehrung_waehlen(Waehrungswahl, g.waehrung);
    Betragseingabe->setText(g.betrag);
    if (g.vorjahr != vorjahres_flag) {
        vorjahres_flag = g.vorjahr;
        if (Jahreswahl->count() > 1)
            Jahreswahl->setCurrentIndex(g.vorjahr ? 1 : 0);
        pop_ups_neu_belegen();
    }

    // In the order a user would choose them: the item refills the sub-items and the car
    // data mark the item before the fuel sub-item is chosen.
    Datumeingabe->setText(g.datum);
    haushaltstyp->setCurrentIndex(g.haushaltstyp_zeile < haushaltstyp->count() ? g.haushaltstyp_zeile : 0);
    if (g.autodaten) {
        gefahrene_strecke->setText(g.strecke);
        Streckenwahl->setCurrentIndex(g.strecken_einheit);
        Streckenwahl->setProperty("vorher", Streckenwahl->currentIndex());
        getankte_liter->setText(g.menge);
        Liter_Meilen->setCurrentIndex(g.mengen_einheit);
        Liter_Meilen->setProperty("vorher", Liter_Meilen->currentIndex());
        auto_posten_flag = true;
    }
    untertyp->setCurrentIndex(zeile_mit(untertyp, g.untertyp_code, 0));
    if (g.quellkonto_zeile < quellkonto->count())
        quellkonto->setCurrentIndex(g.quellkonto_zeile);
    zielkonto->setCurrentIndex(g.zielkonto_zeile < zielkonto->count() ? g.zielkonto_zeile : 0);
    Texteingabe->setText(g.text);
    // The box shows the stored sign: a transfer loaded after a credit would keep the tick.
    Gutschrift->setChecked(g.gutschrift);
    Zinsbuchung->setChecked(g.zinsbuchung);
    steuer_pop_up->setCurrentIndex(zeile_mit(steuer_pop_up, g.steuer, steuer_pop_up->count() > 0 ? 0 : -1));
    Belegnr->setText(g.beleg_nr);

    // The companion window shows the stored further amounts and the share page.
    waehrung = g.waehrung;
    wahl_uebernehmen();
    waehrungs_fenster_laden(g.satz, g.datum);
}

void Haushalts_window::frage_konten_ab()
{
    KAVELO_daten* jahr = eingabe_daten();
    if (!jahr)
        return;
    // The panel's pop-ups hold the entry year's accounts in the dialog's rows.
    formular_begleiter::konten_abfragen(
        this, *jahr, quellkonto->currentIndex(), zielkonto->currentIndex(),
        [this](int quelle, int ziel) {
            quellkonto->setCurrentIndex(quelle);
            zielkonto->setCurrentIndex(ziel);
        },
        bearbeitung);
}

void Haushalts_window::quellkonto_Change(int zeile)
{
    // No source account while the panel is open: say so once and take the second row, or the
    // only one.
    if (zeile >= 0 || kein_update_flag || !eingabe_offen())
        return;
    const int ersatz = BF::ersatz_quellkonto_zeile(quellkonto->count());
    if (ersatz < 0)
        return;
    fehler_im_fenster(Konstanten_definitionen::fehler_nr_kein_quellkonto());
    quellkonto->setCurrentIndex(ersatz);
}

void Haushalts_window::Betragseingabe_LostFocus()
{
    // Typing shows no message; leaving the field does, once (the currency refresh holds the
    // guard against the message's own focus change). Moving on to a button leaves the check
    // to the storing.
    const bool mit_return = std::exchange(betrag_return_, false);
    if (qobject_cast<QPushButton*>(QApplication::focusWidget()))
        return;
    oeffne_waehrungseingabe_fenster(true);
    // Return goes on to "OK" (the form's keys), whose storing would name the fault again.
    if (mit_return && !BF::betrag_und_datum(Betragseingabe->text(), Datumeingabe->text()).fehler.isEmpty()) {
        return_gemeldet_ = true;
        QTimer::singleShot(0, this, [this] { return_gemeldet_ = false; });
    }
}
