// The plan sums of the household plan: from the stored plan lines and the copy's fixed
// costs, typed variable costs, plan files and the take-over into the year.
#include "core/planning/haushaltsplan.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/planning/haushaltsplan_texte.h"

#include <cmath>
#include <exception>
#include <unordered_map>

namespace {
namespace KD = Konstanten_definitionen;

// The internal number of the item at a position; read from the item itself, since the copy's
// year change drops items without renewing its position index.
int nummer(const KAVELO_daten& k, int p)
{
    // Positions outside the list and null entries give 0, which the callers treat as an item
    // without number.
    return p >= 0 && p < static_cast<int>(k.haushaltn.size()) && k.haushaltn[static_cast<std::size_t>(p)]
               ? k.haushaltn[static_cast<std::size_t>(p)]->nr
               : 0;
}

} // namespace

int Haushaltsplan::posten_nummer(int posten) const
{
    return speicher_ ? nummer(*speicher_, posten) : 0;
}

void Haushaltsplan::hole_planungssummen(int ebene, bool aus_zeilen)
{
    KAVELO_daten& k = *speicher_;
    // The smaller bound keeps the loop inside both the plan table and the copy's item list, whose
    // lengths can differ once a plan file has enlarged the table.
    const int n = std::min(anzahl_haushaltsposten, static_cast<int>(k.haushaltn.size()) - 1);
    for (int i = 0; i <= n; ++i) {
        const auto& satz = k.haushaltn[static_cast<std::size_t>(i)];
        const QString zeile = aus_zeilen && satz ? satz->planungs_summen : QString();
        if (aus_zeilen && zeile.isEmpty()) {
            // No stored plan: the item still needs its side.
            if (i >= 2 && satz)
                plan_summen(ebene, 0, i, Plan_summen::k_flag) =
                    k.monat_out_bin(KD::k_haus, i, KD::k_pos_einnahmen, QString()) != 0.0 ? 1.0 : 0.0;
            continue;
        }
        // A stored line must name this item; a line of another item is not taken.
        const int erster_monat = aus_zeilen ? 0 : start_monat.toInt();
        if (aus_zeilen) {
            // The check is needed because plansummen_posten_uebernahme follows the item named in
            // the line, not the position passed in: a line stored at position 5 but naming the
            // item at 7 would overwrite row 7.
            const plan_zeile::Daten d = plan_zeile::lies(zeile, Felder_dim::e_landes_waehrung, Felder_dim::e_ex_eurowaehrung);
            if (plan_zeile::posten(d, [&](int nr) { return k.nr_zu_index(KD::k_haus, nr); }) != i)
                continue;
        }
        plansummen_posten_uebernahme(i, zeile, aus_zeilen, ebene, erster_monat);
    }
    // When reading from the copy the totals are not rebuilt here; berechnung_beginnen and
    // fixe_kosten_neu_lesen do that right after the call.
    if (aus_zeilen) {
        plan_summen.summen_neu_berechnen(ebene);
        if (ebene == 0)
            plan_summen.neue_eingaben_verwerfen();
    }
}

void Haushaltsplan::fixe_kosten_neu_lesen()
{
    hole_planungssummen(1, false);
    plan_summen.summen_neu_berechnen(1);
    daten_geaendert_flag = true;
}

int Haushaltsplan::plansummen_posten_uebernahme(int posten, const QString& zeile, bool aus_zeilen, int ebene,
                                                  int erster_monat)
{
    KAVELO_daten& k = *speicher_;
    plan_zeile::Daten d;
    int i = posten;
    // If a line is given, it decides the item and posten is ignored; lade_plan therefore passes
    // -1.
    if (!zeile.isEmpty()) {
        d = plan_zeile::lies(zeile, Felder_dim::e_landes_waehrung, Felder_dim::e_ex_eurowaehrung);
        i = plan_zeile::posten(d, [&](int nr) { return k.nr_zu_index(KD::k_haus, nr); });
    }
    // A line whose item is unknown is dropped with -1, and lade_plan carries on with the next
    // line.
    if (i < 0 || i > plan_summen.hoechster_posten())
        return -1;
    auto& t = plan_summen;
    // The table can have more rows than the copy has items. Such a row still takes the values of a
    // plan line, but its income flag cannot be read from the copy.
    const bool im_speicher = i < static_cast<int>(k.haushaltn.size()) && k.haushaltn[static_cast<std::size_t>(i)];
    if (i >= 2 && im_speicher)
        t(ebene, 0, i, Plan_summen::k_flag) = k.monat_out_bin(KD::k_haus, i, KD::k_pos_einnahmen, QString()) != 0.0 ? 1.0 : 0.0;
    // A line without a currency counts as being in the display currency and is not converted.
    const QString von = d.waehrung.isEmpty() ? gewaehlte_waehrung : d.waehrung;
    // Fields before erster_monat keep their values: with start month "03" the fields 3 to 12 are
    // written, with "00" the year field 0 as well.
    for (int m = std::max(erster_monat, 0); m <= 12; ++m) {
        if (aus_zeilen) {
            double fest = d.fest[static_cast<std::size_t>(m)];
            double variabel = d.variabel[static_cast<std::size_t>(m)];
            if (von != gewaehlte_waehrung) {
                fest = waehrungsverwaltung::waehrungs_umrechnung_double_neu(fest, von, gewaehlte_waehrung, QString());
                variabel = waehrungsverwaltung::waehrungs_umrechnung_double_neu(variabel, von, gewaehlte_waehrung, QString());
            }
            t(ebene, 0, i, m) = fest;
            t(ebene, 1, i, m) = variabel;
        } else if (im_speicher) {
            // Stored as a magnitude, so -250.0 becomes 250.0; the side is held by the income flag.
            // Typed variable costs (kind 1) are not touched here, which lets them survive a
            // re-read of the fixed costs.
            t(ebene, 0, i, m) = std::fabs(k.monat_out_bin(KD::k_haus, i, m, gewaehlte_waehrung));
        }
        // Kind 2 is the sum of both: fixed 250 and variable 30 give 280.
        t(ebene, 2, i, m) = t(ebene, 0, i, m) + t(ebene, 1, i, m);
    }
    return i;
}

std::vector<QString> Haushaltsplan::erzeuge_plansummen_daten()
{
    KAVELO_daten& k = *speicher_;
    // The index equals the item position. An item without number leaves its string empty, so the
    // positions after it do not shift.
    std::vector<QString> zeilen(static_cast<std::size_t>(anzahl_haushaltsposten + 1));
    for (int i = 0; i <= anzahl_haushaltsposten; ++i) {
        plan_zeile::Daten d;
        if (i >= 2) {
            d.nummer = nummer(k, i);
            if (d.nummer == 0)
                continue;
            d.einnahme = plan_summen(1, 0, i, Plan_summen::k_flag) == 1.0;
        } else {
            // The totals have no internal number; the line identifies them by summen_posten, with
            // 1 as the income side.
            d.summen_posten = i;
            d.einnahme = i == 1;
        }
        d.name = k.b_typ_out(KD::k_haus, i, 0);
        d.waehrung = gewaehlte_waehrung;
        for (int m = 0; m <= 12; ++m) {
            d.fest[static_cast<std::size_t>(m)] = plan_summen(1, 0, i, m);
            d.variabel[static_cast<std::size_t>(m)] = plan_summen(1, 1, i, m);
        }
        zeilen[static_cast<std::size_t>(i)] = plan_zeile::schreibe(d);
    }
    return zeilen;
}

bool Haushaltsplan::neue_summen_berechnen(int posten, int feld, const QString& text)
{
    const QString geprueft = Dienstprogramme::eingabe_test(text, 2);
    if (geprueft.startsWith(QLatin1Char('M')))
        return false;
    // A false result just leaves the change flag alone; the method still returns true, because the
    // typed text was a valid amount.
    if (plan_summen.neue_summen_berechnen(posten, feld, geprueft.toDouble()))
        daten_geaendert_flag = true;
    return true;
}

void Haushaltsplan::loesche_posten(int was, int gewaehlter)
{
    // Any other value of was changes nothing and does not mark the plan as changed.
    if (was < 1 || was > 3)
        return;
    plan_summen.loesche_posten(was, gewaehlter);
    daten_geaendert_flag = true;
}

void Haushaltsplan::aendere_waehrung(const QString& neu)
{
    if (neu.isEmpty() || neu == gewaehlte_waehrung)
        return;
    daten_waehrung = neu;
    // Must run before gewaehlte_waehrung is overwritten, since that is the currency the amounts
    // are converted from.
    plan_summen.aendere_waehrung(gewaehlte_waehrung, neu);
    gewaehlte_waehrung = neu;
}

QString Haushaltsplan::speichere_plan(const QString& pfad)
{
    QString grund;
    if (!Dienstprogramme::sicher_ausgeben(pfad, plan_datei::text(erzeuge_plansummen_daten()), &grund))
        return Haushaltsplan_texte::k_txt_plan_nicht_gespeichert() + QLatin1Char(' ') + grund;
    return QString();
}

QString Haushaltsplan::lade_plan(const QString& pfad)
{
    const QString fehler = allgemeine_text_definitionen::k_txt_fehler_beim_laden_der_Daten();
    std::vector<QString> zeilen;
    try {
        const QByteArray bytes = Dienstprogramme::lade_gesamtdaten(pfad);
        // An empty file is an error, whereas one starting with a zero byte is accepted as holding
        // no plan: the sums stay as they are and no error is returned.
        if (bytes.isEmpty() || bytes.at(0) == '\0')
            return bytes.isEmpty() ? fehler : QString();
        zeilen = plan_datei::zeilen(bytes);
    } catch (const std::exception&) {
        return fehler;
    }
    if (zeilen.empty())
        return fehler;
    // The table is enlarged but never shrunk: 15 lines give n = 14, which raises a highest
    // position of 12 to 14, while a shorter file leaves the size alone.
    const int n = static_cast<int>(zeilen.size()) - 1;
    if (anzahl_haushaltsposten < n) {
        anzahl_haushaltsposten = n;
        plan_summen.dimensionieren(n);
    }
    // The display currency stays; every line is converted from its own currency.
    for (const QString& z : zeilen)
        plansummen_posten_uebernahme(-1, z, true, 1, 0);
    // Rebuilt once, after the last line, so that the totals match the loaded items.
    plan_summen.summen_neu_berechnen(1);
    return QString();
}

QString Haushaltsplan::planungssummen_uebernehmen(KAVELO_daten& arbeitsjahr, bool naechstes_jahr, bool* fehler)
{
    if (fehler)
        *fehler = false;
    // This branch returns without using arbeitsjahr. On success the message contains the path, so
    // the caller has to tell failure by *fehler and not by a non-empty text.
    if (naechstes_jahr) {
        const QString pfad = Felder_dim::grunddatei_pfad + plan_datei::dateiname(plan_jahr(true));
        const QString grund = speichere_plan(pfad);
        if (!grund.isEmpty()) {
            if (fehler)
                *fehler = true;
            return grund;
        }
        return Haushaltsplan_texte::k_txt_plan_naechstes_jahr_gespeichert() + QLatin1Char(' ') + pfad;
    }
    for (const QString& z : erzeuge_plansummen_daten())
        if (!z.isEmpty())
            arbeitsjahr.uebernehme_planungssummen(z);
    // Runs after the loop, when the year has received all the plan lines.
    arbeitsjahr.plansummen_berechnen();
    arbeitsjahr.initiere_fenster_neu();
    return QString();
}

void Haushaltsplan::posten_neu_zuordnen(const std::vector<int>& nummern_vorher)
{
    KAVELO_daten& k = *speicher_;
    const int neu_hoechster = static_cast<int>(k.haushaltn.size()) - 1;
    std::unordered_map<int, int> stelle_vorher;
    // Numbers of 0 are left out, as they identify no item. If a number occurs twice, emplace keeps
    // the first position.
    for (int p = 2; p < static_cast<int>(nummern_vorher.size()); ++p)
        if (nummern_vorher[static_cast<std::size_t>(p)] != 0)
            stelle_vorher.emplace(nummern_vorher[static_cast<std::size_t>(p)], p);
    Plan_summen neu;
    neu.dimensionieren(neu_hoechster);
    // The totals keep their positions and are copied directly, because they have no number to look
    // up.
    for (int p = 0; p <= std::min(1, plan_summen.hoechster_posten()); ++p)
        neu.posten_kopieren(plan_summen, p, p);
    // If the numbers were 11, 12, 13 at positions 2 to 4 and item 12 is dropped, item 13 now
    // stands at 3 and receives the old row 4. An item without an earlier row keeps what
    // dimensionieren set up.
    for (int p = 2; p <= neu_hoechster; ++p) {
        const auto alt = stelle_vorher.find(nummer(k, p));
        if (alt != stelle_vorher.end() && alt->second <= plan_summen.hoechster_posten())
            neu.posten_kopieren(plan_summen, alt->second, p);
    }
    // Replaced after the copying, which still reads the old table; the highest position is updated
    // with it so that loops and table size agree.
    plan_summen = std::move(neu);
    anzahl_haushaltsposten = neu_hoechster;
}
