// The entry panel's year choice: entries go into the working year or into the previous one,
// whose items and accounts the pop-ups then show.
#include "core/base/datum.h"
#include "ui/formular/formular_namen.h"
#include "core/base/felder_dim.h"
#include "core/model/kavelo_daten.h"
#include "ui/household/haushalts_window.h"

#include <QSignalBlocker>

void Haushalts_window::jahreswahl_belegen()
{
    {
        const QSignalBlocker sperre(Jahreswahl);
        Jahreswahl->clear();
        Jahreswahl->addItem(allgemeine_text_definitionen::k_txt_aktuellen_jahr());
        Jahreswahl->addItem(allgemeine_text_definitionen::k_txt_vorjahr());
        Jahreswahl->setCurrentIndex(vorjahres_flag ? 1 : 0);
    }
    Jahreswahl->setEnabled(BF::vorjahr_waehlbar());
    connect(Jahreswahl, &QComboBox::currentIndexChanged, this, &Haushalts_window::Jahreswahl_Change,
            Qt::UniqueConnection);
}

void Haushalts_window::Jahreswahl_Change(int zeile)
{
    if (zeile < 0 || kein_update_flag || !Felder_dim::datumf)
        return;
    anderes_jahr(Felder_dim::datumf->jahr() - zeile);
}

void Haushalts_window::anderes_jahr(int jahr)
{
    if (!speicher || !Felder_dim::datumf)
        return;
    const bool vorjahr = jahr != Felder_dim::datumf->jahr();
    if (vorjahr == vorjahres_flag)
        return;
    // The previous year is loaded when needed; a failed load (reported by the loader) keeps
    // the working year.
    vorjahres_flag = vorjahr && BF::vorjahr_bereit(*speicher) != nullptr;
    {
        const QSignalBlocker sperre(Jahreswahl);
        Jahreswahl->setCurrentIndex(vorjahres_flag ? 1 : 0);
    }
    pop_ups_neu_belegen();
}
