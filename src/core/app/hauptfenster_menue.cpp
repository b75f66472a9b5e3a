/*
 * Works out the menu state from its two arguments and one import flag, touching no menu itself.
 */
#include "core/app/hauptfenster_menue.h"

#include "core/model/fensterbearbeitung.h"

namespace hauptfenster_menue {

Freigabe freigabe(bool daten_verfuegbar, int letzter_export)
{
    Freigabe f;
    // The bound is inclusive: 3 makes four entries, -1 none.
    for (int i = 0; i <= letzter_export; ++i)
        f.export_eintraege.push_back({daten_verfuegbar, daten_verfuegbar});
    // Entry 0 follows the import flag instead, yet stays visible only with data.
    if (!f.export_eintraege.empty())
        f.export_eintraege[0].aktiv = Fensterbearbeitung::import_fomat_fenster_flag;
    f.daten_export = daten_verfuegbar;
    f.speichern_als = daten_verfuegbar;
    return f;
}

} // namespace hauptfenster_menue
