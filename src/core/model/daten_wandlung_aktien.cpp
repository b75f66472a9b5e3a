/*
 * Turns shares and depot holdings into their text lines and back. The writers append field by
 * field to one buffer, a tab behind nearly every value; the readers split the line at chr(8) into
 * parts and each part at tabs, then take the fields strictly in sequence. Only its position ties a
 * value to its member, so the writer and the reader of a line must change together. Both readers
 * also accept an older layout, recognised by the semicolons inside a field.
 */
#include "core/model/daten_wandlung_aktien.h"

#include "core/base/dienstprogramme_datum.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"

#include <algorithm>

namespace daten_wandlung {
namespace {

using namespace felder;

// Number of day slots for prices and counts, indexed 0 to 360.
constexpr int k_tage = 361;

// The tab goes behind the value, not between values, so an end mark appended next stands as a
// field of its own. The readers compare whole fields with the mark and would miss it if it were
// glued to a value.
void feld(QString& z, QStringView t) {
    text(z, t);
    z.append(k_tab);
}

void feld(QString& z, std::int64_t wert, bool leer_bei_null) {
    zahl(z, wert, leer_bei_null);
    z.append(k_tab);
}

void wert(QString& z, double w, int dezimalen) {
    haenge_hexkommazahl_an(z, w, dezimalen);
    z.append(k_tab);
}

} // namespace

void haenge_aktie_an(QString& z, const Aktien& a, int jahr) {
    z.append(QLatin1Char('A'));
    z.append(k_tab);
    feld(z, a.aktien_nr, false);
    feld(z, a.erstes_einrichtungsdatum, true);
    feld(z, a.name);
    feld(z, a.isin);
    haenge_hexkommazahl_an(z, a.aktueller_kurs, 2);
    z.append(QLatin1Char(';'));
    // A ";" in the currency would split the price field and make the reader take the old layout.
    feld(z, QString(a.waehrung).replace(QLatin1Char(';'), QLatin1Char(' ')));
    feld(z, a.anzahl_nutzer, false);
    feld(z, a.geloescht, false);
    feld(z, a.wkn);
    feld(z, a.Symbol);
    // Symbol already has its tab, so this one leaves an empty field at the end of the header,
    // which the reader does not fetch.
    z.append(k_tab);
    z.append(k_bs);

    // The first entry of the year is written. Without one the price part holds just chr(2), and
    // the line keeps its shape.
    const auto preise = std::find_if(a.kurs.begin(), a.kurs.end(),
                                     [jahr](const kurs_daten_neu& k) { return k.jahr == jahr; });
    if (preise != a.kurs.end()) {
        feld(z, jahr, true);
        feld(z, preise->waehrung);
        for (double kurs : preise->kurse)
            wert(z, kurs, 2);
    }
    z.append(k_stx);
    z.append(k_bs);
    z.append(k_soh);
}

QString wandele_daten_out_aktien(const Aktien& aktie, int jahr) {
    QString z;
    z.reserve(2048);
    haenge_aktie_an(z, aktie, jahr);
    return z;
}

std::unique_ptr<Aktien> wandele_daten_in_aktien(QStringView zeile) {
    auto a = std::make_unique<Aktien>();
    Teiler teile(zeile, k_bs);
    const QStringView kopf = teile.naechstes();
    if (kopf.isEmpty()) return a;

    Teiler f(kopf, k_tab);
    // Skips the line letter. Each naechstes() moves on by one field, so the statements below
    // cannot be reordered.
    f.naechstes();
    a->aktien_nr = ganzzahl(f.naechstes());
    a->erstes_einrichtungsdatum = ganzzahl(f.naechstes());
    a->name = f.naechstes().toString();
    a->isin = f.naechstes().toString();
    const QStringView preisfeld = f.naechstes();
    a->anzahl_nutzer = ganzzahl(f.naechstes());
    a->geloescht = ganzzahl(f.naechstes());
    a->wkn = f.naechstes().toString();
    a->Symbol = f.naechstes().toString();

    const QStringView preisteil = teile.naechstes();
    kurs_daten_neu preise;
    Teiler p(preisteil, k_tab);
    preise.jahr = ganzzahl(p.naechstes());
    // One semicolon, as in "+2C22;EUR", is the present layout with the price in piece 1; two, as
    // in "x;+2C22;EUR", move price and currency to pieces 2 and 3. The choice made here also
    // decides how the price part is read.
    if (preisfeld.count(QLatin1Char(';')) < 2) {
        a->aktueller_kurs = hexkommazahl_zu_doublezahl(stueck(preisfeld, QLatin1Char(';'), 1));
        a->waehrung = geteilter_text(stueck(preisfeld, QLatin1Char(';'), 2));
        preise.waehrung = geteilter_text(p.naechstes());
        for (int i = 0; i < k_tage; ++i) {
            const QStringView v = p.naechstes();
            // A zero price is written as "0", so an empty field ends the list and does not stand
            // for a day. Days after the stop keep the values kurse was created with.
            if (v.isEmpty() || ist(v, k_stx)) break;
            preise.kurse[static_cast<std::size_t>(i)] = hexkommazahl_zu_doublezahl(v);
        }
    } else {
        // Older layout: "unread;price;currency" in the price field and as the one price of the year.
        a->aktueller_kurs = hexkommazahl_zu_doublezahl(stueck(preisfeld, QLatin1Char(';'), 2));
        a->waehrung = geteilter_text(stueck(preisfeld, QLatin1Char(';'), 3));
        const QStringView jahrespreis = p.naechstes();
        preise.waehrung = geteilter_text(stueck(jahrespreis, QLatin1Char(';'), 3));
        std::fill(preise.kurse.begin(), preise.kurse.end(),
                  hexkommazahl_zu_doublezahl(stueck(jahrespreis, QLatin1Char(';'), 2)));
    }
    a->kurs.push_back(std::move(preise));
    return a;
}

void haenge_depot_aktie_an(QString& z, const depot_aktie& b) {
    z.append(QLatin1Char('X'));
    z.append(k_tab);
    feld(z, b.gehoert_zu_depot, true);
    feld(z, b.interne_nr, true);
    feld(z, b.datum_des_ersten_kaufs, true);
    feld(z, b.waehrung);
    feld(z, b.aktien_nr, true);
    // The decimal counts differ by field, but the reader need not know them, as the text carries
    // its own: 1.5 with 4 decimals becomes "+411388", that is 4 decimals, integer part 1 and
    // hexadecimal 1388 for 5000.
    wert(z, b.gesamt_anzahl, 4);
    wert(z, b.gesamt_kaufpreis, 2);
    wert(z, b.stopp_kurs, 2);
    wert(z, b.verkaufs_kurs, 2);
    feld(z, b.liste, false);
    wert(z, b.ausgabe_aufschlag, 3);
    feld(z, b.neue_kurs_daten_flag, false);
    z.append(k_stx);
    z.append(k_bs);
    for (double anzahl : b.anzahl)
        wert(z, anzahl, 5);
    // Leaves an empty field before chr(1); the reader skips it, so it does not count as a day.
    z.append(k_tab);
    z.append(k_soh);
    z.append(k_bs);
}

QString wandele_daten_out_depot_aktien(const depot_aktie& bestand) {
    QString z;
    z.reserve(1024);
    haenge_depot_aktie_an(z, bestand);
    return z;
}

std::shared_ptr<depot_aktie> wandele_daten_in_depot_aktien(QStringView zeile) {
    Teiler teile(zeile, k_bs);
    const QStringView kopf = teile.naechstes();
    if (kopf.isEmpty()) return nullptr;

    auto b = std::make_shared<depot_aktie>();
    Teiler f(kopf, k_tab);
    f.naechstes();
    b->gehoert_zu_depot = ganzzahl(f.naechstes());
    b->interne_nr = ganzzahl(f.naechstes());
    b->datum_des_ersten_kaufs = ganzzahl(f.naechstes());
    b->waehrung = geteilter_text(f.naechstes());
    b->aktien_nr = ganzzahl(f.naechstes());
    b->gesamt_anzahl = hexkommazahl_zu_doublezahl(f.naechstes());
    b->gesamt_kaufpreis = hexkommazahl_zu_doublezahl(f.naechstes());
    b->stopp_kurs = hexkommazahl_zu_doublezahl(f.naechstes());
    b->verkaufs_kurs = hexkommazahl_zu_doublezahl(f.naechstes());
    b->liste = ganzzahl(f.naechstes());
    b->ausgabe_aufschlag = hexkommazahl_zu_doublezahl(f.naechstes());
    b->neue_kurs_daten_flag = ganzzahl(f.naechstes());

    // Daily counts up to the end mark; the end of the part also ends them.
    b->anzahl.clear();
    b->anzahl.reserve(k_tage);
    Teiler t(teile.naechstes(), k_tab);
    while (!t.ende()) {
        const QStringView v = t.naechstes();
        if (ist(v, k_soh)) break;
        if (v.isEmpty()) continue;
        if (v.contains(QLatin1Char(';'))) {
            // Older entry "date;count": the count holds from the date's day number on.
            b->anzahl.resize(k_tage, 0.0);
            const int tag = Dienstprogramme::berechne_jul_zinsdatum(ganzzahl(stueck(v, QLatin1Char(';'), 1)));
            const double anzahl = hexkommazahl_zu_doublezahl(stueck(v, QLatin1Char(';'), 2));
            // Each entry overwrites the rest of the year, so the entries must come in ascending
            // date order: 5 from day 10 and then 8 from day 100 give 0 up to day 9, 5 up to day 99
            // and 8 up to day 360. The clamp keeps the start inside the list; a day number of 400
            // sets just slot 360.
            std::fill(b->anzahl.begin() + std::clamp(tag, 0, k_tage - 1), b->anzahl.begin() + k_tage, anzahl);
            continue;
        }
        b->anzahl.push_back(hexkommazahl_zu_doublezahl(v));
    }
    // Short lists are padded with zeros and longer ones stay long, so 361 is a minimum and not the
    // exact size.
    if (b->anzahl.size() < static_cast<std::size_t>(k_tage)) b->anzahl.resize(k_tage, 0.0);
    return b;
}

} // namespace daten_wandlung
