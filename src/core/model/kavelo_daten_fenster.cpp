/*
 * Ties a data set to its main window through haupt_window and fenster_flag: oeffne_fenster sets
 * both, window_close clears both. While there is no window, the other methods make no window call,
 * though some still update the data set. A refresh runs through initiere_fenster_neu, which
 * empties the window before filling it again.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/felder_dim.h"
#include "core/model/hauptfenster_verbindung.h"

void KAVELO_daten::oeffne_fenster(const QString& text, int modus)
{
    if (modus == 0) {
        if (fenster_flag)
            return;
        erstelle_bilanzsumme();
        haupt_window = Hauptfenster_verbindung::erzeugen(*this);
        // Without a window fenster_flag stays false, so a later call with modus 0 tries again.
        if (!haupt_window)
            return;
        haupt_window->setze_speicher(this);
        fenster_flag = true;
        haupt_window->posten_ins_fenster(text);
    } else if (modus == 1 && haupt_window) {
        haupt_window->zeigen();
    }
}

void KAVELO_daten::initiere_fenster_neu()
{
    // The balance total is rebuilt even when no window is open; only the redraw depends on one.
    erstelle_bilanzsumme();
    if (!fenster_flag || !haupt_window)
        return;
    haupt_window->alles_loeschen();
    posten_ins_fenster(QString());
    haupt_window->neu_zeichnen();
}

void KAVELO_daten::fenster_nach_uebernahme()
{
    const auto& liste = Felder_dim::haushalts_daten;
    // Only the first set in haushalts_daten refreshes its window, and not while neuer_start is
    // set.
    if (Felder_dim::neuer_start || liste.empty() || liste.front().get() != this)
        return;
    initiere_fenster_neu();
}

void KAVELO_daten::schliesse_fenster(int modus)
{
    if (modus != 1 || !haupt_window)
        return;
    if (haupt_window->eingabe_offen())
        haupt_window->eingabe_zuklappen();
    // Hiding keeps haupt_window and fenster_flag, so oeffne_fenster with modus 1 can show the same
    // window again.
    haupt_window->verbergen();
}

void KAVELO_daten::posten_ins_fenster(const QString& text)
{
    if (fenster_flag && haupt_window)
        haupt_window->posten_ins_fenster(text);
}

void KAVELO_daten::window_close()
{
    if (!fenster_flag)
        return;
    if (haupt_window)
        haupt_window->schliessen();
    fenster_flag = false;
    // The window may be gone after closing; no call may reach it any more.
    haupt_window = nullptr;
}

void KAVELO_daten::posten_im_fenster_aendern(int art, int nummer, bool flag)
{
    aufdatierungs_flag = true; // an item changed: the internal data window lists again
    if (fenster_flag && haupt_window)
        haupt_window->posten_im_fenster_aendern(art, nummer, flag);
}

void KAVELO_daten::eingabe_hauptwindow_steuern(bool freigeben)
{
    if (!fenster_flag || !haupt_window)
        return;
    // An open input area is folded up before its controls are locked.
    if (!freigeben && haupt_window->eingabe_offen()) {
        haupt_window->eingabe_zuklappen();
        haupt_window->neu_zeichnen();
    }
    haupt_window->eingabe_dreieck_sichtbar(freigeben);
    haupt_window->eingabe_knopf_aktiv(freigeben);
}

void KAVELO_daten::aendere_anzeige()
{
    if (haupt_window)
        haupt_window->aendere_haushaltssummen_anzeige(Felder_dim::wanzeige_art, true);
}
