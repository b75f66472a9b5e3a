#include "core/model/daten_wandlung_waehrung.h"

#include "core/model/waehrungsverwaltung.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/daten_wandlung_zustand.h"

#include <algorithm>

namespace daten_wandlung {
namespace {

using namespace felder;

constexpr int k_tage = kurs_daten::k_anzahl_kurse;

void feld(QString& z, QStringView t) {
    z.append(k_tab);
    text(z, t);
}

void fuelle(kurs_daten& tabelle, int von, double wert) {
    for (int i = std::max(von, 0); i < k_tage; ++i)
        tabelle.kurse[static_cast<std::size_t>(i)] = wert;
}

// Rates of the current layout: fields 2 on, up to the first empty one; the rest of the
// year takes the last rate read (the current rate when none was).
void lies_kurse(kurs_daten& tabelle, Teiler& felder, double aktueller_kurs) {
    int j = 0;
    double letzter = aktueller_kurs;
    while (j < k_tage) {
        const QStringView v = felder.naechstes();
        if (v.isEmpty()) break;
        letzter = hexkommazahl_zu_doublezahl(v);
        tabelle.kurse[static_cast<std::size_t>(j++)] = letzter;
    }
    fuelle(tabelle, j, letzter);
}

// Rates of the old layout: pairs "day;rate"; each rate holds from its day on, the first from day 0.
void lies_kurspaare(kurs_daten& tabelle, Teiler& felder) {
    int fuellpos = 0;
    bool erstes = true;
    double aktuell = 0.0;
    while (true) {
        const QStringView paar = felder.naechstes();
        if (paar.isEmpty()) break;
        const double kurs = dezimal(stueck(paar, QLatin1Char(';'), 2));
        if (!erstes) {
            const int tag = std::min(static_cast<int>(dezimal(paar)), k_tage);
            for (; fuellpos <= tag - 1; ++fuellpos)
                tabelle.kurse[static_cast<std::size_t>(fuellpos)] = aktuell;
        }
        erstes = false;
        aktuell = kurs;
    }
    fuelle(tabelle, fuellpos, aktuell);
}

} // namespace

void haenge_waehrung_an(QString& z, const waehrungs_daten& w, int jahr) {
    z.append(QLatin1Char('W'));
    feld(z, w.wkn);
    feld(z, w.anzeige_text);
    feld(z, w.land);
    z.append(k_tab);
    zahl(z, w.landeswaehrung);
    z.append(k_tab);
    z.append(normierter_betrag(w.aktueller_umrechnungskurs, 5));
    z.append(k_tab);
    zahl(z, w.erstes_einrichtungsdatum, true);
    z.append(k_tab);
    zahl(z, w.geloescht);
    z.append(k_tab);
    z.append(k_bs);

    const auto tabelle =
        std::find_if(w.kurs.begin(), w.kurs.end(), [jahr](const kurs_daten& k) { return k.jahr == jahr; });
    if (tabelle != w.kurs.end()) {
        zahl(z, tabelle->jahr, true);
        z.append(k_tab);
        if (w.landeswaehrung == 0) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(k_tage); ++i) {
                haenge_hexkommazahl_an(z, i < tabelle->kurse.size() ? tabelle->kurse[i] : 0.0, 5);
                z.append(k_tab);
            }
        }
    }
    z.append(k_tab);
    z.append(k_bs);
}

QString wandele_waehrungsdaten_out(const waehrungs_daten& waehrung, int jahr) {
    QString z;
    z.reserve(waehrung.landeswaehrung == 0 ? 4096 : 128);
    haenge_waehrung_an(z, waehrung, jahr);
    return z;
}

std::unique_ptr<waehrungs_daten> lies_waehrungsdaten(QStringView zeile) {
    auto w = std::make_unique<waehrungs_daten>();
    Teiler teile(zeile, k_bs);
    {
        Teiler f(teile.naechstes(), k_tab);
        f.naechstes();
        w->wkn = f.naechstes().toString();
        w->anzeige_text = f.naechstes().toString();
        w->land = f.naechstes().toString();
        w->landeswaehrung = ganzzahl(f.naechstes());
        const QStringView kurs = f.naechstes();
        w->aktueller_umrechnungskurs = kurs.contains(QLatin1Char('.')) || kurs.contains(QLatin1Char(','))
                                           ? dezimal(kurs)
                                           : hexkommazahl_zu_doublezahl(kurs);
        w->erstes_einrichtungsdatum = ganzzahl(f.naechstes());
        w->geloescht = ganzzahl(f.naechstes());
    }

    const QStringView kursteil = teile.naechstes();
    kurs_daten tabelle;
    Teiler f(kursteil, k_tab);
    tabelle.jahr = ganzzahl(f.naechstes());
    if (w->landeswaehrung != 0) {
        tabelle.kurse.clear();
    } else {
        tabelle.kurse.assign(k_tage, 0.0);
        if (stueck(kursteil, k_tab, 2).contains(QLatin1Char(';')))
            lies_kurspaare(tabelle, f);
        else
            lies_kurse(tabelle, f, w->aktueller_umrechnungskurs);
    }
    w->kurs.push_back(tabelle);
    return w;
}

void setze_landeswaehrung(const QString& code) {
    Felder_dim::e_landes_waehrung = code;
    const bool euro = Konstanten_definitionen::ist_euro(code);
    Konstanten_definitionen::euro_flag = euro;
    Felder_dim::euro_start_flag2 = euro;
}

Waehrungskopf wandele_waehrungsdaten_in(QStringView zeile, bool setzt_landeswaehrung) {
    auto w = lies_waehrungsdaten(zeile);
    Waehrungskopf kopf{w->wkn, w->landeswaehrung};
    if (setzt_landeswaehrung && w->landeswaehrung != 0)
        setze_landeswaehrung(w->landeswaehrung == 1 ? w->wkn : Felder_dim::e_landes_waehrung);
    waehrungsverwaltung::uebernehme_waehrung(std::move(w));
    return kopf;
}

} // namespace daten_wandlung
