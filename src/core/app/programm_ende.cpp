#include "core/app/programm_ende.h"

#include "core/app/app_texte.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/program/einstellungsjahr.h"
#include "core/settings/einstellungen_datei.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/lauf_sperre.h"
#include "core/base/startvermerk.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kavelo_daten_texte.h"

#include <QFileInfo>

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace Programm_ende {

bool prog_ende_flag = true;

namespace {

// Built with a sanitizer whose leak check runs at the process's end.
#if defined(__SANITIZE_ADDRESS__)
#define KAVELO_LECKPRUEFUNG 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define KAVELO_LECKPRUEFUNG 1
#endif
#endif
#ifdef KAVELO_LECKPRUEFUNG
constexpr bool mit_leckpruefung = true;
#else
constexpr bool mit_leckpruefung = false;
#endif

// The quit road is running (its question or its save is on screen).
bool laeuft = false;
// The session's question was answered "Programmende": the system's end asks no more.
bool sitzung_verworfen = false;
// An end signal's save and its message are running.
bool signal_laeuft = false;
// The message of the end signal's failed save stands; a further signal came meanwhile.
bool signalmeldung_steht = false;
bool weiteres_signal = false;
// An end road saved what was unsaved (or found nothing unsaved) and decided the end: what the
// windows take before the loop ends is saved after it too.
bool gesichert_beendet = false;
// Counts the ends decided (beenden), so that a road learns of an end decided under its question.
unsigned enden = 0;
// A save the user asked for after the end was decided runs, with its messages.
bool speichern_im_ende = false;

Ende& ende()
{
    static Ende e;
    return e;
}

Ende& vor_der_frage()
{
    static Ende e;
    return e;
}

Weiter& fenster_fragen()
{
    static Weiter w;
    return w;
}

// What the end roads say after their save: a failure or a cancel keeps the program running.
Dienstprogramme::Speicherfolge ende_folge()
{
    return {.fehlgeschlagen = App_texte::k_txt_speichern_fehlgeschlagen(),
            .abgelehnt = App_texte::k_txt_programm_wird_nicht_beendet(),
            .ohne_sicherung = App_texte::k_txt_programm_wird_beendet()};
}

// A save of an end with nobody to ask (a signal, a session end without leave to ask, what is
// taken after the loop): true when every year reached its file; otherwise grund (when given)
// receives the save's reason. A settings file that could not be written alone holds no such
// end: it keeps what it held (the working year, the data folder, the window places as last
// written), and the next start goes from there. A backup that could not be made is said at the
// next start.
bool ohne_rueckfrage_speichern(QString* grund = nullptr)
{
    const meldungen::Ohne_jemanden niemand;
    if (frage_noetig() && Dienstprogramme::aenderungen_fuer_die_dateien()) {
        const Dienstprogramme::Speicherausgang ausgang = Dienstprogramme::alles_sichern();
        const bool nur_einstellungen = ausgang.art == Dienstprogramme::Speicherausgang::Art::Fehlgeschlagen &&
                                       ausgang.jahre_gespeichert && ausgang.grund.isEmpty();
        if (ausgang.art != Dienstprogramme::Speicherausgang::Art::Gespeichert && !nur_einstellungen) {
            if (grund)
                *grund = ausgang.grund;
            return false;
        }
    }
    Dienstprogramme::ohne_sicherung_vermerken();
    return true;
}

} // namespace

bool frage_noetig() { return Dienstprogramme::ungesicherte_aenderungen(); }

meldungen::Dialog speicher_frage()
{
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    d.text = allgemeine_text_definitionen::k_txt_noch_nicht_alles_gespeichert();
    d.erklaerung = allgemeine_text_definitionen::k_txt_es_sind_daten_geaendert_worden();
    d.knopf_ok = Menuekonstanten::k_men_speichern();
    d.knopf_abbruch = allgemeine_text_definitionen::k_txt_abbruch();
    d.knopf_alternativ = Menuekonstanten::k_men_quit();
    return d;
}

namespace {

// Decided to end: the window places still reach the year file that carries them.
void ende_beschlossen()
{
    Dienstprogramme::fensterlagen_sichern();
    beenden();
}

} // namespace

void programm_ende()
{
    // A further request to end (a second signal, the close event) while the question or the
    // save is on screen is the same request: it asks no second question. So is one once the end
    // is decided (Ctrl+Q again in a window still open): nothing saves any more but a "Speichern"
    // of the menu.
    if (laeuft || speichern_im_ende || Dienstprogramme::nichts_wird_mehr_gespeichert())
        return;
    Lauf_sperre sperre(laeuft);
    // No automatic save while a question about unsaved data is open: "Programmende" must
    // find them unsaved.
    Dienstprogramme::Auto_speichern_pause pause;
    // After each question: an end signal may have saved and ended the program meanwhile.
    const unsigned enden_vorher = enden;
    if (fenster_fragen() && !fenster_fragen()()) {
        if (enden == enden_vorher)
            prog_ende_flag = true;
        return;
    }
    if (vor_der_frage())
        vor_der_frage()();
    // Marks that would write the bytes the files hold already (a load renumbers and marks the
    // year) ask nothing.
    if (!frage_noetig() || !Dienstprogramme::aenderungen_fuer_die_dateien()) {
        gesichert_beendet = true;
        ende_beschlossen();
        return;
    }
    // For nobody (an end signal) as "Abbruch": the signal's own save follows.
    const meldungen::Antwort antwort = meldungen::frage(speicher_frage(), meldungen::Antwort::Abbruch);
    if (enden != enden_vorher)
        return;
    switch (antwort) {
    case meldungen::Antwort::Ok: {
        // Everything in the files ends the program, after a backup not made is said.
        const Dienstprogramme::Speicherausgang ausgang = Dienstprogramme::alles_sichern();
        if (ausgang.art != Dienstprogramme::Speicherausgang::Art::Gespeichert)
            prog_ende_flag = true;
        if (!Dienstprogramme::melden(ausgang, ende_folge()) || enden != enden_vorher)
            return;
        gesichert_beendet = true;
        ende_beschlossen();
        break;
    }
    case meldungen::Antwort::Alternativ:
        ende_beschlossen();
        break;
    case meldungen::Antwort::Abbruch:
        prog_ende_flag = true;
        break;
    }
}

bool alles_speichern()
{
    if (!Dienstprogramme::nichts_wird_mehr_gespeichert())
        return Dienstprogramme::speichern_und_melden({.fehlgeschlagen = App_texte::k_txt_nicht_alles_gespeichert()});
    // The user's word after "Programmende": this save is made, and the end waits for it.
    if (speichern_im_ende)
        return false;
    Lauf_sperre sperre(speichern_im_ende);
    const Dienstprogramme::Speichern_nach_dem_ende frei;
    return Dienstprogramme::speichern_und_melden({.fehlgeschlagen = App_texte::k_txt_im_ende_nicht_gespeichert(),
                                                  .abgelehnt = App_texte::k_txt_programm_wird_beendet(),
                                                  .ohne_sicherung = App_texte::k_txt_programm_wird_beendet()});
}

bool ende_wartet() { return speichern_im_ende; }

void beenden()
{
    ++enden;
    prog_ende_flag = false;
    // A working year the settings were held back for until its save, with nothing of it left
    // that a save would write: the settings name it (an end with nothing to save makes no save).
    if (Einstellungsjahr::gespeichert())
        Felder_dim::speichere_inf_daten();
    // What is unsaved now was dropped ("Programmende"): nothing saves any more.
    Dienstprogramme::nichts_mehr_speichern();
    if (ende())
        ende()();
}

void bei_schliessen()
{
    if (prog_ende_flag)
        programm_ende();
}

void sitzung_sichern(Sitzung& sitzung)
{
    // The quit question stands already: its answer decides.
    if (laeuft)
        return;
    Lauf_sperre sperre(laeuft);
    Dienstprogramme::Auto_speichern_pause pause;
    if (vor_der_frage())
        vor_der_frage()();
    if (!sitzung.darf_fragen()) {
        ohne_rueckfrage_speichern();
        return;
    }
    if (fenster_fragen() && !fenster_fragen()()) {
        sitzung.abbrechen();
        return;
    }
    if (!frage_noetig() || !Dienstprogramme::aenderungen_fuer_die_dateien()) {
        sitzung.fragen_beendet();
        return;
    }
    const unsigned enden_vorher = enden;
    // For nobody (an end signal while it stands) as "Speichern": the session's end goes on.
    const meldungen::Antwort antwort = meldungen::frage(speicher_frage(), meldungen::Antwort::Ok);
    if (enden != enden_vorher) {
        sitzung.fragen_beendet();
        return;
    }
    switch (antwort) {
    case meldungen::Antwort::Ok:
        sitzung.fragen_beendet();
        if (!Dienstprogramme::speichern_und_melden(ende_folge()))
            sitzung.abbrechen();
        break;
    case meldungen::Antwort::Alternativ:
        sitzung.fragen_beendet();
        sitzung_verworfen = true;
        break;
    case meldungen::Antwort::Abbruch:
        sitzung.abbrechen();
        break;
    }
}

bool systemereignis(const QString& klasse, const QString& kennung)
{
    if (klasse != QLatin1String("aevt") || kennung != QLatin1String("quit"))
        return false;
    if (sitzung_verworfen && !laeuft && prog_ende_flag)
        ende_beschlossen();
    else
        programm_ende();
    return false;
}

bool auf_signal()
{
    // Ending already, or this road's save runs: the running road decides. While its failed
    // save's message stands, the message closes and the save is tried again. A save the user
    // asked for after the end was decided finishes on the answers for nobody.
    if (!prog_ende_flag) {
        if (speichern_im_ende)
            meldungen::niemand_antwortet();
        return true;
    }
    if (signal_laeuft) {
        if (signalmeldung_steht) {
            weiteres_signal = true;
            meldungen::niemand_antwortet();
        }
        return true;
    }
    // A start, or a first start's setup: what it booked (the standing orders) comes again at
    // the next start, a year still loading must not be written.
    if (Felder_dim::programm_start || Felder_dim::neuer_start) {
        beenden();
        return true;
    }
    if (sitzung_verworfen && !laeuft) {
        ende_beschlossen();
        return true;
    }
    // Whatever stands is closed with its answer for nobody; the road that asked, a save or a road
    // into a working year finishes first (the caller hands the signal over again).
    if (meldungen::niemand_antwortet() || meldungen::signal_muss_warten() || Dienstprogramme::speichern_laeuft())
        return false;
    {
        Lauf_sperre sperre(signal_laeuft);
        Dienstprogramme::Auto_speichern_pause pause;
        const unsigned enden_vorher = enden;
        for (;;) {
            if (vor_der_frage())
                vor_der_frage()();
            QString grund;
            if (ohne_rueckfrage_speichern(&grund)) {
                gesichert_beendet = true;
                ende_beschlossen();
                return true;
            }
            // Someone may be at the screen: the failure is said to them.
            meldungen::jemand_antwortet();
            weiteres_signal = false;
            {
                Lauf_sperre steht(signalmeldung_steht);
                meldungen::meldung(App_texte::k_txt_speichern_fehlgeschlagen(), grund);
            }
            if (enden != enden_vorher)
                return true;
            if (!weiteres_signal)
                break;
        }
    }
    meldungen::jemand_antwortet();
    // Nothing is lost: the quit question stands (or is asked now) for whoever is at the screen.
    programm_ende();
    return true;
}

void nach_der_schleife()
{
    if (!std::exchange(gesichert_beendet, false))
        return;
    if (!frage_noetig() || !Dienstprogramme::aenderungen_fuer_die_dateien())
        return;
    // The end's stop on saving was for what the user dropped; this is the end road's own save,
    // with nobody left to ask.
    Dienstprogramme::speichern_zuruecksetzen();
    ohne_rueckfrage_speichern();
    Dienstprogramme::nichts_mehr_speichern();
}

namespace {

// The message of one note; none for a kept copy that never came into being (its save failed
// before it replaced the file, which still holds every line).
std::optional<meldungen::Dialog> vermerk_meldung(const startvermerk::Vermerk& v)
{
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    const QString jahr = QString::number(v.jahr);
    if (v.art == startvermerk::Art::Teilweise || v.art == startvermerk::Art::Aussen) {
        // Cut off between its two renames, the copy still bears its second name.
        const QString zweiter = Dienstprogramme::zweiter_name_von(v.kopie);
        if (!QFileInfo::exists(v.kopie) && QFileInfo(zweiter).isFile())
            Dienstprogramme::nenne_datei_um(zweiter, v.kopie);
        if (!QFileInfo(v.kopie).isFile())
            return std::nullopt;
        const bool teilweise = v.art == startvermerk::Art::Teilweise;
        d.text = (teilweise ? App_texte::k_txt_beim_ende_teilweise_gespeichert()
                            : App_texte::k_txt_beim_ende_aussen_geaendert_gespeichert())
                     .arg(jahr, v.datei);
        d.erklaerung =
            (teilweise ? App_texte::k_txt_teilweise_kopie_liegt() : App_texte::k_txt_aussen_kopie_liegt()).arg(v.kopie);
        return d;
    }
    // What the start's clean-up made of the previous file decides what follows.
    d.text = App_texte::k_txt_beim_ende_gespeichert_ohne_sicherung().arg(jahr, v.datei);
    QStringList erklaerung{v.grund};
    if (QFileInfo(v.alte_fassung).isFile())
        erklaerung << KAVELO_daten_texte::k_txt_vorige_fassung_liegt().arg(v.alte_fassung);
    if (QFileInfo(v.kopie).isFile())
        erklaerung << App_texte::k_txt_sicherung_jetzt_da().arg(v.kopie);
    else
        erklaerung << App_texte::k_txt_sicherung_beim_naechsten_speichern();
    d.erklaerung = erklaerung.join(QLatin1Char(' '));
    return d;
}

} // namespace

void vermerke_melden()
{
    std::vector<startvermerk::Vermerk> vermerke = startvermerk::nehmen();
    for (std::size_t i = 0; i < vermerke.size(); ++i) {
        const std::optional<meldungen::Dialog> d = vermerk_meldung(vermerke[i]);
        if (!d)
            continue;
        meldungen::hinweis(*d);
        // Ended while it stood (a signal during the start): the next start says it again.
        if (!prog_ende_flag) {
            for (std::size_t r = i; r < vermerke.size(); ++r)
                startvermerk::notieren(vermerke[r]);
            return;
        }
    }
    // The work of an end that could note nothing lies beside its year: said while it lies there.
    for (const QString& kopie : startvermerk::kopien_dieser_laeufe()) {
        meldungen::Dialog d;
        d.art = meldungen::Dialog::Art::Warnung;
        const qsizetype ende = kopie.lastIndexOf(QLatin1String(startvermerk::k_endung_dieser_lauf));
        d.text = App_texte::k_txt_beim_ende_daneben_gespeichert().arg(kopie.left(ende), kopie);
        d.erklaerung = App_texte::k_txt_daneben_gespeichert_was_tun();
        meldungen::hinweis(d);
        if (!prog_ende_flag)
            return;
    }
}

void ende_setzen(Ende e) { ende() = std::move(e); }
void vor_der_frage_setzen(Ende vorher) { vor_der_frage() = std::move(vorher); }
void fenster_fragen_setzen(Weiter fragen) { fenster_fragen() = std::move(fragen); }

void zuruecksetzen()
{
    prog_ende_flag = true;
    laeuft = false;
    sitzung_verworfen = false;
    signal_laeuft = false;
    signalmeldung_steht = false;
    weiteres_signal = false;
    gesichert_beendet = false;
    speichern_im_ende = false;
    meldungen::zuruecksetzen();
}

void jahre_abgeben()
{
    if constexpr (mit_leckpruefung) {
        Felder_dim::haushalts_daten.clear();
    } else {
        for (auto& jahr : Felder_dim::haushalts_daten)
            static_cast<void>(jahr.release());
    }
}

} // namespace Programm_ende
