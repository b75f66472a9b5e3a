/*
 * Saves, replaces and deletes standing orders entered in the form. Saving builds a record and a
 * booking from the fields, runs every check, and only then exchanges the order in the year's list;
 * replacing means removing the old order and adding a new one. The old order is identified by its
 * address, with its last known place as a hint. Both saving and deleting remove through entfernen,
 * which keeps list, counter and save flags together.
 */
#include "core/program/dauer_formular.h"

#include "core/accounts/buchungs_aenderung.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/meldungen.h"
#include "core/model/dauerauftrags_meldung.h"
#include "core/model/kavelo_daten.h"

namespace Dauer_formular {

using F = zerlegter_datensatz;

zerlegter_datensatz datensatz_fuellen(const Buchungs_formular::Felder& f)
{
    zerlegter_datensatz s = Buchungs_formular::datensatz_fuellen(f);
    // In a standing order the booking number field carries the date of the last execution.
    s.setze(F::f_buchungsnr, f.letztes_ausfuehrungsdatum);
    s.setze(F::f_dauerauftrag, QStringLiteral("1"));
    const Buchungs_formular::Wiederholung w = Buchungs_formular::wiederholungs_feld(f.wiederholung_alle, f.monate);
    // An empty repetition is stored as a signed zero so that the choice between months and the
    // other unit survives: +0000 for months, -0000 otherwise. An invalid one is not written here.
    if (w.gueltig)
        s.setze(F::f_wiederholung, w.feld.isEmpty() ? (f.monate ? QStringLiteral("+0000") : QStringLiteral("-0000")) : w.feld);
    return s;
}

bool einmalig_bestaetigt(const Buchungs_formular::Felder& f)
{
    const Buchungs_formular::Wiederholung w = Buchungs_formular::wiederholungs_feld(f.wiederholung_alle, f.monate);
    // Only a valid but empty repetition means a single execution and needs the question; an
    // invalid one passes without asking.
    if (!w.gueltig || !w.feld.isEmpty())
        return true;
    meldungen::Dialog frage;
    frage.art = meldungen::Dialog::Art::Warnung;
    frage.text = dauer_formular_texte::k_txt_einmaliger_auftrag();
    frage.erklaerung = dauer_formular_texte::k_txt_einmaliger_auftrag_frage();
    frage.knopf_ok = allgemeine_text_definitionen::k_txt_ja();
    frage.knopf_abbruch = allgemeine_text_definitionen::k_txt_nein();
    return meldungen::frage(frage, meldungen::Antwort::Abbruch) == meldungen::Antwort::Ok;
}

int auftrag_finden(const KAVELO_daten& jahr, const index_datum* auftrag, int zeiger)
{
    if (!auftrag)
        return -1;
    const auto& liste = jahr.dauerauftraegen;
    // The hint may be out of date, so it counts only if it lies within the list and still points
    // at this very order; otherwise the whole list is searched.
    if (zeiger >= 0 && zeiger < static_cast<int>(liste.size()) && liste[static_cast<std::size_t>(zeiger)].get() == auftrag)
        return zeiger;
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i].get() == auftrag)
            return static_cast<int>(i);
    return -1;
}

namespace {

void entfernen(KAVELO_daten& jahr, int stelle)
{
    // stelle must be a valid index. Erasing gives up the list's ownership, so a raw pointer to the
    // order may dangle afterwards.
    jahr.dauerauftraegen.erase(jahr.dauerauftraegen.begin() + stelle);
    jahr.anzahl_dauerauftraege = std::max(jahr.anzahl_dauerauftraege - 1, 0);
    jahr.dauer_speicher_flag = true;
    jahr.speicher_flag = true;
    // Reported last, when list, counter and flags already agree.
    Dauerauftrags_meldung::melden(jahr);
}

} // namespace

Ergebnis speichern(KAVELO_daten& speicher, const Buchungs_formular::Felder& f, bool ohne_zielpruefung,
                   bool& vorjahres_flag, const index_datum* alter, int zeiger)
{
    Ergebnis r;
    r.satz = Dauer_formular::datensatz_fuellen(f);
    auto neu = neue_buchung();
    r.vorjahres_flag_geaendert = Buchungs_formular::buchung_bauen(speicher, r.satz, *neu, ohne_zielpruefung, vorjahres_flag);
    // Checked only if building the booking raised no error, so the first errors are not mixed with
    // this one.
    if (r.satz.e_fehler.isEmpty() && Buchungs_aenderung::auftrag_ohne_quellkonto(speicher, *neu))
        r.satz.e_fehler.append(Konstanten_definitionen::fehler_nr_falsche_buchungsdaten());
    if (!r.satz.e_fehler.isEmpty())
        return r;

    int stelle = -1;
    if (alter) {
        stelle = auftrag_finden(speicher, alter, zeiger);
        // Stops here because adding the new order without removing the old one would not be a
        // replacement.
        if (stelle < 0) {
            r.meldung = dauer_formular_texte::k_txt_auftrag_fehlt();
            return r;
        }
    }
    if (speicher.aenderung_abgelehnt())
        return r;
    // Asked once, when everything else has passed.
    if (!einmalig_bestaetigt(f)) {
        r.einmalig_verneint = true;
        return r;
    }
    // The listings hear of the replacement once.
    const Dauerauftrags_meldung::Sammeln sammeln;
    // The place was found in the list before the change, so the removal has to come before the new
    // order is added.
    if (stelle >= 0)
        entfernen(speicher, stelle);
    neu->edit_flag = false;
    neu->dauer_auftrags_flag = true;
    neu->record_nr = 0;
    speicher.uebernehme_dauerauftrag(neu);
    r.auftrag = neu;
    return r;
}

bool loeschen(KAVELO_daten& speicher, const index_datum* alter, int zeiger)
{
    const int stelle = auftrag_finden(speicher, alter, zeiger);
    // A null order also ends here, with the same message.
    if (stelle < 0) {
        meldungen::meldung(dauer_formular_texte::k_txt_auftrag_fehlt());
        return false;
    }
    // The refusal says why itself.
    if (speicher.aenderung_abgelehnt())
        return false;
    entfernen(speicher, stelle);
    return true;
}

} // namespace Dauer_formular
