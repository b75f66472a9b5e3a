/*
 * Loads a year's file into the data set and then clears the flags and counters of pending changes.
 * Init drives this; only at program start, and only for the running year, does it also set the
 * current date and carry the month balance on.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/jahresstart_zustand.h"

namespace KD = Konstanten_definitionen;

void KAVELO_daten::ungespeichertes_vergessen()
{
    dauer_speicher_flag = false;
    fixe_kosten_flag = false;
    anzahl_geaenderter_daten = 0;
    anzahl_eingaben = 0;
    fenster_flag = false;
    eingabe_fenster_flag = false;
}

void KAVELO_daten::als_arbeitsjahr_beginnen()
{
    ungespeichertes_vergessen();
    aktuelles_datum_festlegen(QString(), false);
    neuer_monatskontostand(letzter_monat, aktueller_monat);
}

void KAVELO_daten::Init(const QString& jahr, bool nicht_laden)
{
    Beschaeftigt_sperre sperre(*this);
    try {
        // Set before the work, so the text is in place if a step throws; the handler only raises a
        // flag and the caller gets no exception.
        KD::global_error = QStringLiteral("kann Daten nicht intialisieren");
        erstelle_dateinamen(jahr, QString());
        // The year counts as loaded when its file was read completely.
        const bool geladen = !nicht_laden && laden(QString()) && !laden_fehlgeschlagen;
        // A load skipped through nicht_laden is no start error.
        if (!nicht_laden && !geladen)
            Felder_dim::start_fehler = true;
        if (geladen) {
            if (Felder_dim::programm_start &&
                Dienstprogramme::laufendes_jahr() == gueltiges_jahr) {
                als_arbeitsjahr_beginnen();
            } else {
                ungespeichertes_vergessen();
            }
        }
        anzahl_nutzer = 1;
        dauerauftrag_fehler_flag = false;
    } catch (const std::exception&) {
        KD::exception_flag = true;
    }
}
