#include "core/listings/dauerauftrags_auflistung.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/program/dauer_formular.h"

#include <algorithm>
#include <utility>

namespace KD = Konstanten_definitionen;
using Fensterbearbeitung::Popup;

namespace Dauerauftrags_auflistung {
namespace {

int schluessel(const index_datum& a, int i, int filterwert)
{
    switch (i) {
    case 0: return filterwert <= 12 ? (a.datum % 10000) / 100 : a.datum / 10000;
    case 1: return a.q_konto;
    case 2: return a.z_konto;
    case 3: return a.haushaltstyp;
    default: return 0;
    }
}

// Rows "name / number" of the numbers marked, in the order of the year's list of that kind.
std::vector<std::pair<int, int>> nach_position(const KAVELO_daten& d, int typ, const std::vector<bool>& marken)
{
    std::vector<std::pair<int, int>> liste;  // position, number
    for (std::size_t nr = 1; nr < marken.size(); ++nr) {
        if (!marken[nr])
            continue;
        const int position = d.nr_zu_index(typ, static_cast<int>(nr));
        if (position > 0)
            liste.emplace_back(position, static_cast<int>(nr));
    }
    std::sort(liste.begin(), liste.end());
    return liste;
}

void abschliessen(Filter_popup& p)
{
    p.popup.gewaehlt = 0;
    p.aktiv = p.popup.anzahl() >= 3;
}

void namen_fuellen(const KAVELO_daten& d, int typ, const std::vector<bool>& marken, int i, Filter_popup& p)
{
    p.popup.leeren();
    p.popup.zeile(erste_zeile(i), QStringLiteral("0"));
    for (const auto& [position, nr] : nach_position(d, typ, marken))
        p.popup.zeile(d.b_typ_out(typ, position, 0), QString::number(nr));
    abschliessen(p);
}

void markieren(std::vector<bool>& marken, int nr)
{
    if (nr > 0 && nr < static_cast<int>(marken.size()))
        marken[static_cast<std::size_t>(nr)] = true;
}

} // namespace

QString erste_zeile(int i)
{
    switch (i) {
    case 0: return Auflistungs_texte::k_txt_gesamter_zeitraum();
    case 3: return KD::k_txt_alle_haushaltsposten();
    default: return KD::k_txt_alle_Konten();
    }
}

bool passt(const index_datum& auftrag, const Filter& f)
{
    if (f.filter_wert == 0)
        return true;
    int summe = 0;
    for (int i = 0; i < 5; ++i) {
        const int wert = f.filter[static_cast<std::size_t>(i)];
        if (wert == 0)
            continue;
        const int s = schluessel(auftrag, i, wert);
        if (s == wert && s > 0)
            summe += 1 << i;
    }
    return summe == f.filter_wert;
}

std::vector<Zeile> einzeilige_listung(KAVELO_daten& speicher, const Filter& f, const Buchungsfelder& felder)
{
    std::vector<Zeile> zeilen;
    const auto& auftraege = speicher.dauerauftraegen;
    for (std::size_t p = 0; p < auftraege.size(); ++p) {
        const index_datum* a = auftraege[p].get();
        if (!a || !passt(*a, f))
            continue;
        Zeile zeile;
        zeile.zellen = buchungs_texte(speicher.zerlege_datensatz(*a, 1, QString()), felder);
        zeile.tag = static_cast<int>(p);
        zeile.record_nr = a->record_nr;
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

void belege_filter(KAVELO_daten& speicher, const std::vector<Zeile>& zeilen, std::array<Filter_popup, 4>& popups)
{
    std::array<bool, 13> monate{};
    std::vector<int> jahre;
    std::vector<bool> quellen(static_cast<std::size_t>(std::max(speicher.konto_nummer, 0)) + 1, false);
    std::vector<bool> ziele = quellen;
    std::vector<bool> posten(static_cast<std::size_t>(std::max(speicher.haus_nummer, 0)) + 1, false);
    const auto& auftraege = speicher.dauerauftraegen;
    for (const Zeile& z : zeilen) {
        if (z.tag < 0 || z.tag >= static_cast<int>(auftraege.size()) || !auftraege[static_cast<std::size_t>(z.tag)])
            continue;
        const index_datum& a = *auftraege[static_cast<std::size_t>(z.tag)];
        const int jahr = a.datum / 10000;
        if (jahre.empty() || jahre.back() != jahr)
            jahre.push_back(jahr);
        const int monat = (a.datum % 10000) / 100;
        if (monat >= 1 && monat <= 12)
            monate[static_cast<std::size_t>(monat)] = true;
        markieren(quellen, a.q_konto);
        markieren(ziele, a.z_konto);
        markieren(posten, a.haushaltstyp);
    }
    const auto frei = [&popups](int i) { return popups[static_cast<std::size_t>(i)].popup.gewaehlt < 1; };

    if (frei(0)) {
        Filter_popup& p = popups[0];
        p.popup.leeren();
        p.popup.zeile(erste_zeile(0), QStringLiteral("0"));
        for (int m = 1; m <= 12; ++m)
            if (monate[static_cast<std::size_t>(m)])
                p.popup.zeile(KD::monate.value(m), QString::number(m));
        for (int j : jahre)
            p.popup.zeile(allgemeine_text_definitionen::k_txt_jahr() + QStringLiteral(": ") + QString::number(j),
                          QString::number(j));
        abschliessen(p);
    }
    if (frei(1))
        namen_fuellen(speicher, KD::k_konto, quellen, 1, popups[1]);
    if (frei(2))
        namen_fuellen(speicher, KD::k_konto, ziele, 2, popups[2]);
    if (frei(3))
        namen_fuellen(speicher, KD::k_haus, posten, 3, popups[3]);
}

Filter Filter_anwenden(const std::array<int, 4>& tags)
{
    Filter f;
    for (int i = 0; i < 4; ++i) {
        const int t = tags[static_cast<std::size_t>(i)];
        f.filter[static_cast<std::size_t>(i)] = t;
        if (t != 0)
            f.filter_wert += 1 << i;
    }
    return f;
}

int auftrag_finden(const KAVELO_daten& speicher, int tag, int record_nr)
{
    const auto& liste = speicher.dauerauftraegen;
    if (tag >= 0 && tag < static_cast<int>(liste.size()) && liste[static_cast<std::size_t>(tag)]
        && liste[static_cast<std::size_t>(tag)]->record_nr == record_nr)
        return tag;
    return record_nr > 0 ? speicher.suche_dauerauftrag_nach_nr(record_nr) : -1;
}

bool auftrag_loeschen(KAVELO_daten& speicher, int tag, int record_nr)
{
    const int stelle = auftrag_finden(speicher, tag, record_nr);
    if (stelle < 0)
        return false;
    return Dauer_formular::loeschen(speicher, speicher.dauerauftraegen[static_cast<std::size_t>(stelle)].get(), stelle);
}

} // namespace Dauerauftrags_auflistung
