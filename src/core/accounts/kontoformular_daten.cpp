/*
 * Moves an account between the year's data and the form. Loading fills ausgabe with the stored
 * texts and geladen with the control values made from them; storing checks the input into eingabe,
 * creates a record if none is loaded, and writes only the elements in which eingabe and ausgabe
 * differ. index_zeiger_alt ties the steps together: it is the list position all writes go to, and
 * 0 means the next store creates an account. Positions shift when accounts are moved, so a move
 * comes last in a store and updates or reloads the form after a drag.
 */
#include "core/accounts/kontoformular.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/kontodaten_texte.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/depot_aktie.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/untertyp_zeilen.h"
#include "core/model/zinsdaten.h"

#include <algorithm>
#include <memory>

namespace Kontoformular {
namespace {
namespace KD = Konstanten_definitionen;

// The leading whole number of a text, 0 when it starts with none.
int ganz(const QString& text)
{
    // Stops at the first character that is no digit: "12 EUR" gives 12 and "-3" gives -3. A lone
    // minus sign or a number too large for int fails to convert and gives 0.
    const QString t = text.trimmed();
    qsizetype ende = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    while (ende < t.size() && t[ende].unicode() >= '0' && t[ende].unicode() <= '9')
        ++ende;
    return t.left(ende).toInt();
}

double zahl(const QString& text)
{
    bool ok = false;
    // Reads with a decimal point whatever the system's locale. Text that is no complete number
    // falls back to its leading whole part, so "12 EUR" gives 12.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? v : ganz(text);
}

QString zwei(double wert) { return daten_wandlung::normiere_double_betrag(wert, 2); }

// Record fields of elements 17 to 31 of the interest page (0: nothing written).
constexpr std::array<int, 15> k_zinsfelder{
    KD::k_pos_kto_zinsperiode, KD::k_pos_kto_zinssatz1, KD::k_pos_kto_zinsgrenz1, KD::k_pos_kto_zinsflag1,
    KD::k_pos_kto_zinssatz2,   KD::k_pos_kto_zinsgrenz2, KD::k_pos_kto_zinsflag2, KD::k_pos_kto_zinssatz3,
    KD::k_pos_kto_zinsgrenz3,  KD::k_pos_kto_zinsflag3,  KD::k_pos_kto_uebernahmeperiode,
    KD::k_pos_zins_uebernahme_datum, KD::k_pos_kto_haustyp, KD::k_pos_kto_untertyp, KD::k_pos_kto_vor_zinsdatum};

} // namespace

Formular::Formular(KAVELO_daten& speicher_) : speicher(speicher_)
{
    // A fresh form starts in the same state as one that was just stored: no account loaded, local
    // currency set.
    loesche_formular();
}

Werte Formular::loesche_formular()
{
    ausgabe.fill(QString());
    eingabe.fill(QString());
    // From here on uebernehme_item creates a new account instead of writing to the earlier one.
    index_zeiger_alt = 0;
    pagepanel_schalter = 0;
    alte_waehrung = Felder_dim::e_landes_waehrung;
    Werte w;
    w.waehrung = Felder_dim::e_landes_waehrung;
    w.aktien_waehrung = Felder_dim::e_landes_waehrung;
    // The fields of the investment page keep their text.
    w.ausgabe_aufschlag = geladen.ausgabe_aufschlag;
    w.aktien_ein = geladen.aktien_ein;
    // The reset values also become the comparison base, so geladene_werte matches what the window
    // is told to show.
    geladen = w;
    return w;
}

Werte Formular::waehle(int position)
{
    // The interest has to be brought up to date before loading, as the form reads balance and
    // interest sums from the stored record only once.
    speicher.zins_berechnung(position, 0, false);
    return belege_mit_neuen_daten(position);
}

Werte Formular::belege_mit_neuen_daten(int position)
{
    index_zeiger_alt = position;
    const int p = position;
    const QString ohne;
    auto out = [&](int feld) { return speicher.monat_out(KD::k_konto, p, feld, ohne); };
    auto bin = [&](int feld) { return speicher.monat_out_bin(KD::k_konto, p, feld, ohne); };
    const int art = static_cast<int>(bin(KD::k_pos_kto_typ));
    // The page must be known before the elements are filled, because 13 to 16 have a different
    // meaning on each page and 17 to 31 are filled on the interest page only.
    pagepanel_schalter = art == k_art_investment ? 1 : 0;

    ausgabe.fill(QString());
    ausgabe[0] = speicher.b_typ_out(KD::k_konto, p, 0);
    ausgabe[1] = out(KD::k_pos_kto_typ);
    ausgabe[2] = QString::number(p);
    ausgabe[3] = out(KD::k_pos_kto_bilanzkto);
    ausgabe[4] = out(KD::k_pos_kontostand);
    ausgabe[5] = out(KD::k_pos_kto_waehrung);
    for (int e = 1; e <= 7; ++e)
        ausgabe[static_cast<std::size_t>(5 + e)] = speicher.b_typ_out(KD::k_konto, p, e);
    if (pagepanel_schalter == 1) {
        // The record holds a factor and the form shows percent: 1.05 becomes 5.00. hole_neue_texte
        // does the reverse.
        ausgabe[13] = zwei((bin(KD::k_pos_kto_ausgabe_aufschlag) - 1.0) * 100.0);
        ausgabe[14] = out(KD::k_pos_kto_aktien_nr);
        ausgabe[15] = out(KD::k_pos_Kto_summen_aller_gutschriften);
        ausgabe[16] = out(KD::k_pos_Kto_summen_aller_lastschriften);
    } else {
        // The interest shown is the sum of two stored figures, so it cannot be split and written
        // back from this one element.
        ausgabe[13] = zwei(bin(KD::k_pos_kto_ak_negativ_zinsen) + bin(KD::k_pos_kto_berechnete_soll_zinsen));
        ausgabe[14] = zwei(bin(KD::k_pos_kto_ak_positiv_zinsen) + bin(KD::k_pos_kto_berechnete_habens_zinsen));
        ausgabe[15] = out(KD::k_pos_kto_sollzinsen_jahr);
        ausgabe[16] = out(KD::k_pos_kto_gutzinsen_jahr);
        // Position k in the table belongs to element 17 + k. aenderungen_uebernehmen uses the same
        // table with e - 17, so loading and storing stay on the same fields.
        for (std::size_t k = 0; k < k_zinsfelder.size(); ++k)
            ausgabe[17 + k] = out(k_zinsfelder[k]);
    }

    // The controls: the hidden page keeps what it showed.
    Werte w = geladen;
    w.name = ausgabe[0];
    // An unknown kind shows as no row, while ausgabe[1] keeps the stored text; as long as the user
    // chooses no row, that text survives a store.
    w.kontoart = art >= 0 && art <= k_art_depot ? art : -1;
    w.anzeigeposition = ausgabe[2];
    w.bilanziert = ganz(ausgabe[3]) != 0;
    w.kontostand = ausgabe[4];
    w.waehrung = ausgabe[5];
    alte_waehrung = ausgabe[5];
    for (std::size_t e = 0; e < w.bank.size(); ++e)
        w.bank[e] = ausgabe[6 + e];
    if (pagepanel_schalter == 1) {
        w.ausgabe_aufschlag = ausgabe[13];
        const int aktie = ganz(ausgabe[14]);
        if (aktie > 0)
            w.aktie = aktie;
    } else {
        w.sollzinsen = ausgabe[13];
        w.gutzinsen = ausgabe[14];
        w.jahres_sollzinsen = ausgabe[15];
        w.jahres_habenzinsen = ausgabe[16];
        // Must be set before the takeover choice below, which is decoded with the help of this
        // row.
        w.zinsperiode = zinsperiode_zeile(ganz(ausgabe[17]));
        for (std::size_t s = 0; s < 3; ++s) {
            w.zinssatz[s] = ausgabe[18 + 3 * s];
            w.zinsbetrag[s] = ausgabe[19 + 3 * s];
            w.gutzins[s] = ausgabe[20 + 3 * s] == QLatin1String("1");
        }
        const Uebernahme_anzeige u = uebernahme_anzeige(ganz(ausgabe[27]), w.zinsperiode);
        w.uebernahme = nach_periodenwechsel(u.wahl, w.zinsperiode);
        w.alle_monate = u.alle_monate;
        w.zinsdatum = ausgabe[28];
        const int haus = ganz(ausgabe[29]);
        if (haus > 0) {
            const int haus_pos = speicher.nr_zu_index(KD::k_haus, haus);
            // Position 5 becomes row 4. A number that nr_zu_index finds no position for shows as
            // no row.
            w.haushaltstyp = haus_pos > 0 ? haus_pos - 1 : -1;
        } else {
            w.haushaltstyp = 0;
        }
        const auto zeilen = Untertyp_auswahl::untertyp_zeilen(speicher, std::max(w.haushaltstyp + 1, 0));
        const int code = ganz(ausgabe[30]);
        // The stored code is looked up in the rows valid for this household item and replaced by
        // the code of the row found, so the control gets a code its list contains.
        w.untertyp = zeilen[static_cast<std::size_t>(Untertyp_auswahl::untertyp_zeile_zu_code(zeilen, code))].code;
        w.next_zinstermin = ausgabe[31];
    }
    // unveraendert compares the controls with exactly this record; any later adjustment of w that
    // is not repeated here would count as typed input.
    geladen = w;
    return w;
}

void Formular::fondsschritte(const Werte& w)
{
    const int p = index_zeiger_alt;
    // A negative number asks for a new share. Its price has already passed eingabe_test in
    // hole_neue_texte, so the text is converted here without another error test.
    if (ganz(eingabe[14]) < 0) {
        kurs_datum kurs;
        kurs.z_kurs = Dienstprogramme::eingabe_test(w.aktien_ein[3], 2).toDouble();
        kurs.name = w.aktien_ein[0].trimmed();
        kurs.isin = w.aktien_ein[1].trimmed();
        kurs.wkn = w.aktien_ein[2].trimmed();
        kurs.symbol = w.aktien_ein[4].trimmed();
        // Today's price, of the working year's own day while the clock lies before that year.
        kurs.m_datum = Dienstprogramme::laufendes_datum();
        kurs.waehrung = w.aktien_waehrung;
        const int index = aktienverwaltung::neue_aktie_mit_kursdatum_einrichten(kurs);
        // Without a valid index neither the share number nor a depot entry is written.
        if (index < 0 || index >= static_cast<int>(Felder_dim::aktien_daten.size()))
            return;
        eingabe[14] = QString::number(Felder_dim::aktien_daten[static_cast<std::size_t>(index)]->aktien_nr);
        neues_aktien_flag = true;
    }
    speicher.monat_in(KD::k_konto, p, KD::k_pos_kto_aktien_nr, QString(), eingabe[14]);
    // One shared object goes into both the year's depot list and the account's own list, so a
    // change through either is seen in the other.
    auto bestand = std::make_shared<depot_aktie>();
    // The entry refers to the account by internal number, as its list position can still change at
    // the end of the same store.
    bestand->gehoert_zu_depot =
        static_cast<int>(speicher.monat_out_bin(KD::k_konto, p, KD::k_pos_ktohaus_interne_nummer, QString()));
    bestand->datum_des_ersten_kaufs = Dienstprogramme::laufendes_datum();
    bestand->aktien_nr = ganz(eingabe[14]);
    speicher.aktien_depot_daten.push_back(bestand);
    speicher.konton[static_cast<std::size_t>(p)]->aktien_daten.push_back(bestand);
}

void Formular::aenderungen_uebernehmen(const Werte& w, const Waehrungsfrage& frage)
{
    const int p = index_zeiger_alt;
    const QString ohne;
    auto schreibe = [&](int feld, const QString& text) { speicher.monat_in(KD::k_konto, p, feld, ohne, text); };

    neue_waehrung = eingabe[5];
    // Only an existing account with a non-empty, changed currency is asked about. The answer is
    // dealt with before the other fields are written; without a question function it counts as no.
    if (neue_waehrung != ausgabe[5] && !neues_datenitem_flag && !neue_waehrung.isEmpty()) {
        waehrungsumrechnungs_index = p;
        waehrungs_aenderung(frage ? frage() : false);
    }

    int art = 0;
    int anzeige = 0;
    for (int i = 0; i <= k_l_feld_anz; ++i) {
        const std::size_t e = static_cast<std::size_t>(i);
        // For a new account ausgabe is empty throughout, so each element with text is written.
        if (eingabe[e] == ausgabe[e])
            continue;
        if (i == 0) {
            speicher.b_typ_in(KD::k_konto, p, 0, eingabe[e]);
        } else if (i == 1) {
            schreibe(KD::k_pos_kto_typ, eingabe[e]);
            art = ganz(eingabe[e]);
        } else if (i == 2) {
            // Only remembered here: moving the account inside the loop would leave p pointing at
            // another account for the remaining elements.
            anzeige = ganz(eingabe[e]);
        } else if (i == 3) {
            schreibe(KD::k_pos_kto_bilanzkto, eingabe[e]);
        } else if (i == 4 || i == 5) {
            // Balance and currency are written directly for a new account only. An existing
            // account gets another currency through waehrungs_aenderung, and its balance is not
            // stored from this form.
            if (neues_datenitem_flag)
                schreibe(i == 4 ? KD::k_pos_kontostand : KD::k_pos_kto_waehrung, eingabe[e]);
        } else if (i <= 12) {
            speicher.b_typ_in(KD::k_konto, p, i - 5, eingabe[e]);
        } else if (pagepanel_schalter != 0) {
            if (i == 13)
                schreibe(KD::k_pos_kto_ausgabe_aufschlag, eingabe[e]);
            else if (i == 14 && neues_datenitem_flag)
                fondsschritte(w);
        } else if (i >= 17) {
            // Elements 13 to 16 of the interest page are display values and fall through
            // unwritten.
            schreibe(k_zinsfelder[e - 17], eingabe[e]);
            if (i == 28)
                schreibe(KD::k_pos_kto_zinsdatum, eingabe[e]);
        }
    }

    Konto_haushaltsdaten& konto = *speicher.konton[static_cast<std::size_t>(p)];
    // A share depot has a second interest record, also when an account became one.
    if (art > k_art_investment && konto.zinsen.size() < 2) {
        zinsdaten zweite;
        zweite.negative_zinssummen.assign(13, 0.0);
        zweite.positive_zinssummen.assign(13, 0.0);
        zweite.zinssummen.assign(361, 0.0);
        konto.zinsen.push_back(std::move(zweite));
    }
    if (neues_datenitem_flag && !konto.zinsen.empty()) {
        const double stand = eingabe[4].isEmpty() ? 0.0 : zahl(eingabe[4]);
        auto& tage = konto.zinsen.front().zinssummen;
        // The opening balance fills the days from 0 to 62 beyond the current one, at most to 360:
        // day 100 fills up to 162, day 320 up to 360.
        const int bis = std::min(360, speicher.aktuelles_jul_datum + 62);
        if (static_cast<int>(tage.size()) <= bis)
            tage.resize(361, 0.0);
        for (int t = 0; t <= bis; ++t)
            tage[static_cast<std::size_t>(t)] = stand;
        speicher.speicher_flag = true;
    }
    // p is stale after this move, so nothing below may use it. An empty or zero position leaves
    // the account where it is.
    if (anzeige >= 1 && anzeige != p)
        speicher.neue_position(KD::k_konto, anzeige, p);
    daten_geaendert = true;
}

Ergebnis Formular::uebernehme_item(const Werte& w, const Waehrungsfrage& frage)
{
    if (w.name.trimmed().isEmpty()) {
        // Erasing a loaded account's name is no way to discard its changes unseen.
        if (index_zeiger_alt > 0)
            return {QString(), Kontodaten_texte::k_txt_kontoname_fehlt()};
        // With nothing loaded, an empty name means there is nothing to store, and the result
        // counts as ok.
        return {};
    }
    if (index_zeiger_alt > 0 && w.kontoart == k_art_investment && geladen.kontoart != k_art_investment)
        return {QString(), Kontodaten_texte::k_txt_kein_investmentkonto_umwandeln()};
    // All checks come before neues_daten_item, so refused input leaves no half-filled account
    // behind and the form keeps its loaded state.
    const QString fehler = hole_neue_texte(w);
    if (!fehler.isEmpty())
        return {fehler, QString()};
    if (speicher.aenderung_abgelehnt())
        return {QString(), QString(), true};
    if (index_zeiger_alt == 0) {
        index_zeiger_alt = speicher.neues_daten_item(KD::k_konto);
        neues_datenitem_flag = true;
    } else {
        neues_datenitem_flag = false;
    }
    aenderungen_uebernehmen(w, frage);
    loesche_formular();
    return {};
}

void Formular::waehrungs_aenderung(bool ja)
{
    if (ja) {
        speicher.aendere_waehrung(KD::k_konto, waehrungsumrechnungs_index, neue_waehrung);
        daten_geaendert = true;
    }
    // Cleared on a no as well, so the pending currency cannot be applied later. The caller must
    // set neue_waehrung and the index before each call.
    neue_waehrung.clear();
}

std::optional<Werte> Formular::verschiebe(int alt, int neu)
{
    if (alt < 1 || neu < 1)
        return std::nullopt;
    if (alt != neu)
        speicher.neue_position(KD::k_konto, neu, alt);
    daten_geaendert = true;
    // Limited to the existing list: dropping at 12 with 9 accounts gives position 9.
    const int ziel = std::max(1, std::min(neu, speicher.typanz_konto));
    if (alt == index_zeiger_alt) {
        index_zeiger_alt = ziel;
        // Both comparison bases take the new position; otherwise the next store would treat the
        // old one as stored.
        ausgabe[2] = QString::number(ziel);
        geladen.anzeigeposition = ausgabe[2];
        return std::nullopt;
    }
    return waehle(ziel);
}

void Formular::konto_loeschen()
{
    // Position 0 stands for a new account, which has no record to delete.
    if (index_zeiger_alt < 1)
        return;
    speicher.item_loeschen(KD::k_konto, index_zeiger_alt);
    daten_geaendert = true;
    loesche_formular();
}

} // namespace Kontoformular
