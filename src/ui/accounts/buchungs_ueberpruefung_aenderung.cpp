// The booking review applies a change, deletion or additional booking through the shared
// change operation and keeps its own rows, found bookings and running balance in step.
#include "ui/accounts/buchungs_ueberpruefung.h"

#include "core/accounts/buchungs_aenderung.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/model/such_ergebnisse.h"

namespace BA = Buchungs_aenderung;

void buchungs_ueberpruefung::aenderung_bearbeiten()
{
    if (!suchergebnis_ || (!gewaehlter_datensatzn && !datensatz_neu))
        return;
    BA::Optionen optionen;
    optionen.eigenes_fenster = this;
    const BA::Ergebnis r = BA::aenderung_bearbeiten(*speicher, gewaehlter_datensatzn, datensatz_neu, optionen);
    shift_key_flag = false;
    if (r.ablage == BA::Ablage::keine) {
        if (!r.fehler.isEmpty())
            Dienstprogramme::fehler(r.fehler);
        return;
    }
    auto& liste = gefunden();
    // Rows taken out meanwhile (bookings deleted elsewhere) move the booking up: its place is
    // looked up again, and row i shows found booking i.
    if (gewaehlter_datensatzn) {
        index_auf_datensatz = -1;
        for (std::size_t i = 0; i < liste.size(); ++i)
            if (liste[i] == gewaehlter_datensatzn || liste[i] == r.buchung || (liste[i] && liste[i]->datensatz_nummer == gewaehlter_datensatzn->datensatz_nummer
                                          && liste[i]->datum == gewaehlter_datensatzn->datum))
                index_auf_datensatz = static_cast<int>(i);
        anzeige_index = index_auf_datensatz;
    }
    const bool eintrag_da = gewaehlter_datensatzn && index_auf_datensatz >= 0
                            && index_auf_datensatz < static_cast<int>(liste.size()) && index_auf_datensatz < liste_.anzahl();
    switch (r.ablage) {
    case BA::Ablage::geloescht:
    case BA::Ablage::dauerauftrag:
        // Row and found booking leave together, so row i keeps showing found booking i.
        if (eintrag_da && anzeige_index >= 0) {
            belege_anzeige_zeile(nullptr, -anzeige_index - 1, 0);
            liste.erase(liste.begin() + index_auf_datensatz);
        }
        break;
    case BA::Ablage::an_ort:
    case BA::Ablage::verschoben:
    case BA::Ablage::anderes_jahr:
        if (eintrag_da && anzeige_index >= 0) {
            liste[static_cast<std::size_t>(index_auf_datensatz)] = r.buchung;
            belege_anzeige_zeile(r.buchung.get(), anzeige_index, 0);
        }
        break;
    case BA::Ablage::neue_buchung: {
        liste.push_back(r.buchung);
        const int p = static_cast<int>(liste.size()) - 1;
        index_auf_datensatz = p;
        anzeige_index = -1;
        if (liste_.anzahl() > p) {
            liste_.zeile_einfuegen(p);
            anzeige->insertTopLevelItem(p, new QTreeWidgetItem);
        } else {
            anzeige_index = anzeige->topLevelItemCount();
            liste_.zeile_anhaengen();
            anzeige->addTopLevelItem(new QTreeWidgetItem);
        }
        belege_anzeige_zeile(r.buchung.get(), p, 0);
        break;
    }
    case BA::Ablage::keine:
        break;
    }
    gewaehlter_datensatzn = nullptr;
    betragsanzeige_setzen();
    Betragsanzeige->repaint();
}
