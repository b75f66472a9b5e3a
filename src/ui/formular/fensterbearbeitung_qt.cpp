/*
 * Carries rows between the core's Popup, a plain list of rows with a chosen index, and Qt combo
 * boxes. popup_fuellen writes such a list into a box and popup_lesen builds one back from it; the
 * currency functions read the box, let the core work on that copy and use the index or code that
 * results. Signals are blocked only in waehrung_vorgeben and waehrungen_neu_belegen, so handlers
 * connected to a box can run during the other changes.
 */
#include "ui/formular/fensterbearbeitung_qt.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/fensterbearbeitung_auswahl.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/waehrungsverwaltung.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QSignalBlocker>

namespace Fensterbearbeitung {

void einheiten_pop_ups_belegen(QComboBox* waehrung, QComboBox* strecke, QComboBox* menge)
{
    Popup p;
    waehrungs_pop_up_belegen(p);
    popup_fuellen(waehrung, p);
    strecken_wahl_belegen(p);
    popup_fuellen(strecke, p);
    menge->clear();
    menge->addItem(allgemeine_text_definitionen::k_txt_Liter());
    menge->addItem(allgemeine_text_definitionen::k_txt_US_gallonen());
    // Only the value 1 shows US gallons; any other value shows litres.
    menge->setCurrentIndex(Felder_dim::Liter_meilen_anzeige == 1 ? 1 : 0);
}

void popup_fuellen(QComboBox* box, const Popup& popup)
{
    box->clear();
    for (const Popup_zeile& z : popup.zeilen) {
        if (z.trenner) {
            // A separator takes up a row of its own in the box, so row numbers are the same in the
            // box and in the Popup and gewaehlt fits both. insertSeparator takes no data, so a tag
            // is stored afterwards.
            box->insertSeparator(box->count());
            if (!z.tag.isEmpty())
                box->setItemData(box->count() - 1, z.tag);
        } else {
            box->addItem(z.text, z.tag);
        }
    }
    box->setCurrentIndex(popup.gewaehlt);
}

Popup popup_lesen(const QComboBox* box)
{
    Popup p;
    for (int i = 0; i < box->count(); ++i) {
        // Qt marks the separator rows of a combo box with this text in the accessible description
        // role, which tells them from ordinary rows here.
        const bool trenner = box->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
        p.zeilen.push_back({box->itemText(i), box->itemData(i).toString(), trenner});
    }
    p.gewaehlt = box->currentIndex();
    return p;
}

void waehrung_waehlen(QComboBox* box, const QString& code)
{
    Popup p = popup_lesen(box);
    waehrungs_pop_up_setzen(code, p);
    box->setCurrentIndex(p.gewaehlt);
}

void waehrung_vorgeben(QComboBox* box, const QString& code, const std::function<void()>& gewaehlt)
{
    {
        // The inner block ends the silence before gewaehlt runs, so changes that gewaehlt makes to
        // the box raise signals again.
        const QSignalBlocker ruhe(box);
        waehrung_waehlen(box, code);
    }
    gewaehlt();
}

QString gewaehlte_waehrung(const QComboBox* box) { return waehrungs_pop_up_auswerten(popup_lesen(box)); }

void waehrungen_neu_belegen(QComboBox* box)
{
    // The code must be read before the refill clears the box. If it is empty, the choice made by
    // waehrungs_pop_up_belegen stands.
    const QString vorher = gewaehlte_waehrung(box);
    const QSignalBlocker ruhe(box);
    Popup p;
    waehrungs_pop_up_belegen(p);
    if (!vorher.isEmpty())
        waehrungs_pop_up_setzen(vorher, p);
    popup_fuellen(box, p);
}

void aktiendaten_fenster_belegen(const QString& aktiendaten, waehrungs_betraege& fenster)
{
    const Aktien_seite s = aktiendaten_lesen(aktiendaten);
    fenster.eingabe_anzahl->setText(s.anzahl);
    fenster.eingabe_kurs->setText(s.kurs);
    waehrung_waehlen(fenster.waehrungs_pop_up, s.waehrung);
    // The share row is chosen on a copy, and the box is touched only if that moved the choice.
    Popup p = popup_lesen(fenster.aktien_auswahl);
    const int vorher = p.gewaehlt;
    aktien_zeile_waehlen(p, s.aktien_nr);
    if (p.gewaehlt != vorher)
        fenster.aktien_auswahl->setCurrentIndex(p.gewaehlt);
}

void aktien_quelle_einrichten()
{
    // Both functions are stored in a static member of waehrungs_betraege, so one call serves all
    // windows of that class.
    waehrungs_betraege::aktien_quelle.pop_up_belegen = [](QComboBox* box, int konto, int modus) {
        Popup p;
        Aktiendaten_pop_up_belegen(p, konto, modus);
        popup_fuellen(box, p);
    };
    waehrungs_betraege::aktien_quelle.kennungen = [](int aktien_nr) -> QStringList {
        const int i = aktienverwaltung::suche_aktien_index(aktien_nr);
        // An unknown share number gives an empty list, a known one gives four entries in the order
        // name, isin, wkn, Symbol.
        if (i < 0)
            return {};
        const Aktien& a = *Felder_dim::aktien_daten[static_cast<size_t>(i)];
        return {a.name, a.isin, a.wkn, a.Symbol};
    };
}

} // namespace Fensterbearbeitung
