/*
 * Answers basic questions about a year's data set: how many items its lists hold, which file names
 * belong to it and whether a change has to be refused. The counts rest on the slot at position 0,
 * which make_konton creates for the accounts and anzahl_posten leaves out.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/meldungen.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/hauptfenster_verbindung.h"

#include <algorithm>

namespace KD = Konstanten_definitionen;

KAVELO_daten::KAVELO_daten() = default;
KAVELO_daten::~KAVELO_daten() = default;

std::vector<std::unique_ptr<Konto_haushaltsdaten>> KAVELO_daten::make_konton()
{
    std::vector<std::unique_ptr<Konto_haushaltsdaten>> liste;
    liste.emplace_back();  // position 0: empty slot until a year is loaded
    return liste;
}

// Counts list entries without position 0, so five entries give 4 and a list without any gives -1.
// Deleted items that item_loeschen keeps at the end of their list are included.
int KAVELO_daten::anzahl_posten(int typ) const
{
    switch (typ) {
    case KD::k_konto:
        return static_cast<int>(konton.size()) - 1;
    case KD::k_haus:
        return static_cast<int>(haushaltn.size()) - 1;
    case 10:
        return static_cast<int>(eingabenn.size()) - 1;
    case 100:
        return static_cast<int>(dauerauftraegen.size()) - 1;
    default:
        return 0;
    }
}

int KAVELO_daten::anzahl_gueltiger_items(int typ) const
{
    if (typ == KD::k_haus)
        return typanz_haus;
    if (typ == KD::k_konto)
        return typanz_konto;
    return 0;
}

void KAVELO_daten::erstelle_dateinamen(const QString& jahr, const QString& ordner)
{
    QString daten_ordner = ordner;
    // An empty folder is replaced by the path entry of inf_daten; if that entry is missing too,
    // the names stay without a folder. The parts are joined as they stand, so a folder passed in
    // must end with its separator.
    if (daten_ordner.isEmpty() && KD::k_pfad < Felder_dim::inf_daten.size())
        daten_ordner = daten_wandlung::trenne_inf_daten(Felder_dim::inf_daten.at(KD::k_pfad));
    datei_name = daten_ordner + KD::k_dateiname_KAVELO + jahr;
    name_dauerauftragsdatei = daten_ordner + KD::k_txt_dauerauftrags_datei();
    temp_datei = daten_ordner + QStringLiteral("Kavelotemp");
}

bool KAVELO_daten::aenderung_abgelehnt() const
{
    // Refuses only after a failed load of a year above 1900, and then shows the message itself.
    // Callers ask before they change anything, as item_loeschen does.
    if (!laden_fehlgeschlagen || gueltiges_jahr <= 1900)
        return false;
    const QString datei = (lade_datei.isEmpty() ? datei_name : lade_datei) + QStringLiteral(".kvd");
    meldungen::meldung(KAVELO_daten_texte::k_txt_aenderung_abgelehnt().arg(datei));
    return true;
}

void KAVELO_daten::aendere_datensatz(const QString&, const QString&) {}

void KAVELO_daten::init_gewaehlte_posten(int groesse)
{
    // One entry more than groesse makes the indexes 0 to groesse valid: 3 gives four empty texts,
    // a negative size gives none.
    gewaehlte_posten = QStringList(std::max(groesse + 1, 0), QString());
}

// Returns the list position of the first order with this number, or -1; empty slots are skipped.
int KAVELO_daten::suche_dauerauftrag_nach_nr(int nummer) const
{
    for (std::size_t i = 0; i < dauerauftraegen.size(); ++i)
        if (dauerauftraegen[i] && dauerauftraegen[i]->record_nr == nummer)
            return static_cast<int>(i);
    return -1;
}
