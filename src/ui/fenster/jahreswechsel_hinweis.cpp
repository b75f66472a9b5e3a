/*
 * Builds the notice text at once, while the window can still be read, and leaves only its display
 * to the event loop. Both entry points share this path; the one that ends the window also signs
 * off and closes.
 */
#include "ui/fenster/jahreswechsel_hinweis.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/model/kavelo_daten.h"
#include "core/program/arbeitsjahr_wechsel.h"

#include <QTimer>
#include <QWidget>

#include <utility>

namespace jahreswechsel_hinweis {
namespace {

void sagen(const QString& text_mit_titel, QWidget* fenster)
{
    // Without a window the title is empty, without a working year the number is 0.
    const KAVELO_daten* jahr = Felder_dim::arbeitsjahr();
    const QString text = text_mit_titel.arg(fenster ? fenster->windowTitle() : QString(),
                                            QString::number(jahr ? jahr->gueltiges_jahr : 0));
    // The application as context: the notice stands also when the window is gone by then.
    QTimer::singleShot(0, QCoreApplication::instance(), [text] { meldungen::meldung(text); });
}

} // namespace

void eingaben_verworfen(QWidget* fenster)
{
    sagen(allgemeine_text_definitionen::k_txt_jahreswechsel_eingaben_verworfen(), fenster);
}

void fenster_endet(QWidget* fenster, int& jahreswechsel_nr, bool eingaben_offen)
{
    // The caller's number is already 0 when abmelden runs, so a nested call would not sign off the
    // same number twice.
    Arbeitsjahr_wechsel::abmelden(std::exchange(jahreswechsel_nr, 0));
    if (eingaben_offen)
        sagen(allgemeine_text_definitionen::k_txt_jahreswechsel_fenster_geschlossen(), fenster);
    // Last, because closing may delete the window and sagen still reads its title.
    fenster->close();
}

} // namespace jahreswechsel_hinweis
