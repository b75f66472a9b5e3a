#include "core/program/dienstprogramme_speichern.h"

#include "core/settings/einstellungen_datei.h"
#include "core/base/felder_dim.h"
#include "core/base/fortschritt.h"
#include "core/model/buchungsliste_verbindung.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/base/lauf_sperre.h"
#include "core/base/meldungen.h"
#include "core/model/eingabe_sitzung.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "core/base/rueckrufe.h"
#include "core/base/startvermerk.h"

#include <exception>
#include <utility>

namespace Dienstprogramme {
namespace {

bool laeuft = false;
// The program is ending: what is unsaved now was dropped or saved by the quit road.
bool ende_beschlossen = false;

Rueckrufe& vorarbeiten()
{
    static Rueckrufe liste;
    return liste;
}

bool hat_aenderungen(const KAVELO_daten& daten) { return daten.speicher_flag || daten.dauer_speicher_flag; }

// A loaded year whose data were read completely; blank and reserved slots hold no year.
bool darf_gespeichert_werden(const KAVELO_daten& daten)
{
    return daten.gueltiges_jahr > 1900 && !daten.laden_fehlgeschlagen;
}

// The main window's booking list follows the emptied list of new bookings.
void buchungsliste_nach_dem_speichern(KAVELO_daten& daten)
{
    if (daten.eingabenn.size() > 1 || !daten.fenster_flag)
        return;
    if (auto* liste = dynamic_cast<Buchungsliste_verbindung*>(daten.haupt_window))
        liste->buchungsliste_leeren();
}

// Each year saved without its backup, noted for the next start and marked told.
void vermerken(const std::vector<KAVELO_daten*>& jahre)
{
    for (KAVELO_daten* jahr : jahre) {
        KAVELO_daten::Sicherung_fehlt& s = *jahr->sicherung_fehlt;
        // A note written nowhere is not taken as told.
        s.gesagt = startvermerk::notieren({startvermerk::Art::Sicherung, jahr->gueltiges_jahr,
                                           jahr->datei_name + QStringLiteral(".kvd"), s.sicherung, s.alte_fassung,
                                           s.grund});
    }
}

} // namespace

int vor_dem_speichern_anmelden(std::function<void()> arbeit) { return vorarbeiten().anmelden(std::move(arbeit)); }

void vor_dem_speichern_abmelden(int nummer) { vorarbeiten().abmelden(nummer); }

std::vector<KAVELO_daten*> zu_speichernde_jahre()
{
    std::vector<KAVELO_daten*> jahre;
    for (const auto& daten : Felder_dim::haushalts_daten) {
        if (daten && darf_gespeichert_werden(*daten) && hat_aenderungen(*daten))
            jahre.push_back(daten.get());
    }
    return jahre;
}

bool ungesicherte_aenderungen()
{
    return Felder_dim::inf_speicher_flag || !zu_speichernde_jahre().empty();
}

bool aenderungen_fuer_die_dateien()
{
    if (Felder_dim::inf_speicher_flag)
        return true;
    // What the windows give to the save (their places) is taken as the save takes it.
    vorarbeiten().ausloesen();
    // A year whose save would change nothing but the window places gets them at the end.
    for (KAVELO_daten* jahr : zu_speichernde_jahre())
        if (jahr->speichern_aendert_daten())
            return true;
    return false;
}

void fensterlagen_sichern()
{
    if (laeuft)
        return;
    vorarbeiten().ausloesen();
    Lauf_sperre sperre(laeuft);
    // The working year's file carries them; each year's own bytes decide.
    for (const auto& daten : Felder_dim::haushalts_daten) {
        if (!daten || !darf_gespeichert_werden(*daten))
            continue;
        try {
            daten->fensterlagen_speichern();
        } catch (const std::exception&) {
            // The places only: the program ends all the same.
        }
    }
    Felder_dim::e_protokoll.clear();
}

bool speichern_laeuft() { return laeuft; }

QString automatisches_speichern()
{
    if (laeuft || ende_beschlossen)
        return QString();
    Lauf_sperre sperre(laeuft);
    vorarbeiten().ausloesen();
    fortschritt::Speicher_anzeige anzeige;
    fortschritt::dienst().speicher_anzeige_maximum(1000);

    // A year that fails to save keeps its flags; the others and the settings are still
    // written, and the first failure (a declined one as such) reaches the caller afterwards.
    std::exception_ptr fehler;
    const std::vector<KAVELO_daten*> jahre = zu_speichernde_jahre();
    for (std::size_t i = 0; i < jahre.size(); ++i) {
        if (i > 0)
            fortschritt::dienst().speicher_anzeige_wert(0);
        try {
            jahre[i]->speichern(QString());
            buchungsliste_nach_dem_speichern(*jahre[i]);
        } catch (const KAVELO_daten::Speicherfehler&) {
            if (!fehler) fehler = std::current_exception();
        }
    }

    if (Felder_dim::inf_speicher_flag)
        Felder_dim::speichere_inf_daten();
    if (fehler) std::rethrow_exception(fehler);
    Felder_dim::speicher_intervall_zaehler = Felder_dim::speicher_intervall;
    return QString();
}

Speicherausgang alles_sichern()
{
    Speicherausgang ausgang;
    try {
        automatisches_speichern();
    } catch (const KAVELO_daten::Speichern_abgelehnt& f) {
        ausgang = {Speicherausgang::Art::Abgelehnt, QString::fromUtf8(f.what()), false};
    } catch (const std::exception& f) {
        ausgang = {Speicherausgang::Art::Fehlgeschlagen, QString::fromUtf8(f.what()), false};
    }
    Felder_dim::e_protokoll.clear();
    if (!zu_speichernde_jahre().empty())
        ausgang.jahre_gespeichert = false;
    if (ausgang.art == Speicherausgang::Art::Gespeichert && ungesicherte_aenderungen())
        ausgang.art = Speicherausgang::Art::Fehlgeschlagen;
    return ausgang;
}

bool melden(const Speicherausgang& ausgang, const Speicherfolge& folge)
{
    switch (ausgang.art) {
    case Speicherausgang::Art::Gespeichert:
        ohne_sicherung_melden(folge.ohne_sicherung);
        return true;
    case Speicherausgang::Art::Abgelehnt:
        meldungen::meldung(ausgang.grund, folge.abgelehnt);
        return false;
    case Speicherausgang::Art::Fehlgeschlagen:
        if (!folge.fehlgeschlagen.isEmpty())
            meldungen::meldung(folge.fehlgeschlagen, ausgang.grund);
        else if (!ausgang.grund.isEmpty())
            meldungen::meldung(ausgang.grund);
        return false;
    }
    return false;
}

bool speichern_und_melden(const Speicherfolge& folge) { return melden(alles_sichern(), folge); }

std::vector<KAVELO_daten*> ohne_sicherung_gespeichert()
{
    std::vector<KAVELO_daten*> jahre;
    for (const auto& jahr : Felder_dim::haushalts_daten)
        if (jahr && jahr->sicherung_fehlt && !jahr->sicherung_fehlt->gesagt)
            jahre.push_back(jahr.get());
    return jahre;
}

void ohne_sicherung_melden(const QString& folge)
{
    const std::vector<KAVELO_daten*> jahre = ohne_sicherung_gespeichert();
    if (jahre.empty())
        return;
    namespace T = KAVELO_daten_texte;
    QStringList text, erklaerung;
    for (KAVELO_daten* jahr : jahre) {
        KAVELO_daten::Sicherung_fehlt& s = *jahr->sicherung_fehlt;
        s.gesagt = true;
        text << T::k_txt_jahr_gespeichert().arg(QString::number(jahr->gueltiges_jahr), jahr->datei_name + QStringLiteral(".kvd"));
        erklaerung << T::k_txt_sicherung_nicht_angelegt().arg(s.grund) << T::k_txt_vorige_fassung_liegt().arg(s.alte_fassung);
    }
    if (!folge.isEmpty())
        erklaerung << folge;
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    d.text = text.join(QLatin1Char(' '));
    d.erklaerung = erklaerung.join(QLatin1Char(' '));
    meldungen::hinweis(d);
    if (meldungen::antwortet_niemand())
        vermerken(jahre);
}

void ohne_sicherung_vermerken() { vermerken(ohne_sicherung_gespeichert()); }

bool vor_dem_oeffnen_speichern(KAVELO_daten& jahr)
{
    Eingabe_sitzung sitzung;
    sitzung.timer_stoppen(jahr);
    Auto_speichern_pause pause;
    // The window works on the years' files: a settings file that could not be written (said by
    // its own message) keeps it closed no more than before.
    const Speicherausgang ausgang = alles_sichern();
    melden(ausgang, {});
    return ausgang.jahre_gespeichert;
}

void nichts_mehr_speichern() { ende_beschlossen = true; }

bool nichts_wird_mehr_gespeichert() { return ende_beschlossen; }

Speichern_nach_dem_ende::Speichern_nach_dem_ende() : vorher_(std::exchange(ende_beschlossen, false)) {}

Speichern_nach_dem_ende::~Speichern_nach_dem_ende() { ende_beschlossen = vorher_; }

void speichern_zuruecksetzen()
{
    auto_speichern_zuruecksetzen();
    laeuft = false;
    ende_beschlossen = false;
}

} // namespace Dienstprogramme
