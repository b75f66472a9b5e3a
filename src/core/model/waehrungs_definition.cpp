/*
 * Drives the form for adding, changing and deleting currencies through a list of row texts.
 * fuellen lays out the rows: row 0 for a new currency, the currencies in the table, the built-in
 * ones not yet there and, with the euro as home currency, the former euro currencies. waehle
 * copies a row's parts into the fields and decides which may be edited; hole_waehrung and loeschen
 * then act on the chosen row, update table and list, and return to row 0.
 * letzte_vorhandene_waehrung and start_eurowaehrungen mark the block bounds, so a change to the
 * rows must move them too.
 */
#include "core/model/waehrungs_definition.h"

#include "core/model/waehrungs_fenster_texte.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

namespace WV = waehrungsverwaltung;
namespace KD = Konstanten_definitionen;

// Joins the parts of a row and splits them again in waehle and loeschen, so a row text must be
// built with it.
const QString k_teiler = QStringLiteral(" - ");

bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A rate with two to five decimals ("###0.00###").
QString kurs_text(double kurs)
{
    QString text = QString::number(kurs, 'f', 5);
    // 1.5 starts as "1.50000" and is cut to "1.50"; the difference of 3 leaves the point and two
    // decimals.
    while (text.endsWith(QLatin1Char('0')) && text.size() - text.indexOf(QLatin1Char('.')) > 3)
        text.chop(1);
    return text;
}

QString geloescht_marke() { return k_teiler + allgemeine_text_definitionen::k_txt_geloescht(); }

int heute_tag()
{
    const auto& jahre = Felder_dim::haushalts_daten;
    // The first loaded year's own day counts when it is above 0; otherwise the day of datumf does,
    // or 1 when datumf is null.
    if (!jahre.empty() && jahre.front() && jahre.front()->aktuelles_jul_datum > 0)
        return jahre.front()->aktuelles_jul_datum;
    return Felder_dim::datumf ? Felder_dim::datumf->aktuelles_jul_dat : 1;
}

// Position of a former euro code (compared trimmed) in the built-in list, or -1.
int euro_position(const QString& code)
{
    for (qsizetype i = 0; i < Felder_dim::euro_waehrung.size(); ++i) {
        if (gleich(Felder_dim::euro_waehrung[i].trimmed(), code.trimmed()))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

QString Waehrungs_definition::zeilen_text(int index)
{
    const waehrungs_daten& w = *Felder_dim::waehrungen.at(static_cast<std::size_t>(index));
    QString text = w.wkn.trimmed() + k_teiler + w.anzeige_text + k_teiler + w.land + k_teiler +
                   kurs_text(w.aktueller_umrechnungskurs);
    // The mark opens with the divider and becomes a fifth part, so the first four parts split as
    // before.
    if (w.geloescht != 0)
        text += geloescht_marke();
    return text;
}

void Waehrungs_definition::fuellen()
{
    zeilen.clear();
    zeilen.push_back({waehrungstexte::k_txt_neue_waehrung()});
    QStringList codes;
    for (std::size_t i = 0; i < Felder_dim::waehrungen.size(); ++i) {
        zeilen.push_back({zeilen_text(static_cast<int>(i))});
        codes << Felder_dim::waehrungen[i]->wkn.trimmed();
    }
    // This is the index of the divider added next, one past the last table row: with two
    // currencies it is 3.
    letzte_vorhandene_waehrung = static_cast<int>(zeilen.size());
    zeilen.push_back({QString(), true});

    // Takes a code off the list of table codes; true when it was there.
    auto vergeben = [&codes](const QString& code) {
        for (qsizetype i = 0; i < codes.size(); ++i) {
            if (gleich(codes[i], code)) {
                // Once matched, a code is removed, so one table entry hides one built-in row.
                codes.removeAt(i);
                return true;
            }
        }
        return false;
    };
    for (const QString& zeile : KD::def_waehrungen) {
        const QStringList teile = zeile.split(QLatin1Char(';'));
        const QString code = teile.value(0).trimmed();
        // The rate part holds a placeholder text here; waehle clears it so that a rate has to be
        // typed.
        if (!vergeben(code))
            zeilen.push_back({code + k_teiler + teile.value(1) + k_teiler + teile.value(2) + k_teiler +
                              KD::k_txt_k_a()});
    }
    if (KD::ist_euro(Felder_dim::e_landes_waehrung)) {
        start_eurowaehrungen = static_cast<int>(zeilen.size());
        zeilen.push_back({QString(), true});
        for (qsizetype i = 0; i < Felder_dim::euro_waehrung.size(); ++i) {
            const QString& code = Felder_dim::euro_waehrung[i];
            if (vergeben(code.trimmed()))
                continue;
            const double kurs = i < static_cast<qsizetype>(KD::z_umrechnungskurs.size())
                                    ? KD::z_umrechnungskurs[static_cast<std::size_t>(i)]
                                    : 0.0;
            zeilen.push_back({code.trimmed() + k_teiler + code + k_teiler + KD::laenderkennung.value(i) + k_teiler +
                              kurs_text(kurs)});
        }
    } else {
        // This value has to lie above all row indexes, since waehle and hole_waehrung compare rows
        // with it.
        start_eurowaehrungen = k_keine_euro_zeilen;
    }
    gewaehlt = -1;
}

void Waehrungs_definition::waehle(int r)
{
    gewaehlt = r;
    if (r == 0) {
        aktiv[k_code] = aktiv[k_land] = aktiv[k_kurs] = true;
        felder = {};
        fokus = k_code;
        anzeige.clear();
        return;
    }
    // A divider has an empty text. Fields and flags stay as they were; only gewaehlt has changed.
    if (r < 0 || r >= static_cast<int>(zeilen.size()) || zeilen[static_cast<std::size_t>(r)].text.isEmpty())
        return;
    const QString& text = zeilen[static_cast<std::size_t>(r)].text;
    const QStringList teile = text.split(k_teiler);
    aktiv[k_code] = false;
    if (ist_tabellenzeile(r)) {
        const int p = WV::suche_waehrungs_index(teile.value(0));
        // Only kind 0 has daily rates; the home currency and former euro currencies have a rate
        // that must not be edited.
        const bool tageskurse = p >= 0 && Felder_dim::waehrungen[static_cast<std::size_t>(p)]->landeswaehrung == 0;
        if (!tageskurse)
            aktiv[k_land] = false;
        aktiv[k_kurs] = tageskurse;
    } else if (r > letzte_vorhandene_waehrung && r < start_eurowaehrungen) {
        aktiv[k_land] = false;
        aktiv[k_kurs] = true;
    } else {
        aktiv[k_land] = false;
        aktiv[k_kurs] = false;
    }
    fokus = k_anzeige;
    for (int i = 0; i < 4; ++i)
        felder[static_cast<std::size_t>(i)] = teile.value(i).trimmed();
    if (aktiv[k_kurs] && felder[k_kurs] == KD::k_txt_k_a())
        felder[k_kurs].clear();
    anzeige = felder[k_anzeige];
}

Waehrungs_definition::Ergebnis Waehrungs_definition::hole_waehrung()
{
    const int r = gewaehlt;
    // Rows of this block skip the length check below, as a former euro code can have two letters,
    // such as DM.
    const bool euro_zeile = r >= start_eurowaehrungen;
    QString code = felder[k_code];
    if (r == 0) {
        // A typed code: three letters A-Z, not yet in the table.
        static const QRegularExpression drei_buchstaben(QStringLiteral("^[A-Za-z]{3}$"));
        if (!drei_buchstaben.match(code).hasMatch())
            return {KD::fehler_nr_mindestens_3_buchstaben(), {}};
        code = code.toUpper();
        if (WV::suche_waehrungs_index(code) >= 0)
            return {{}, waehrungstexte::k_txt_code_vorhanden()};
    } else if (!euro_zeile && code.size() != 3) {
        return {KD::fehler_nr_mindestens_3_buchstaben(), {}};
    }
    if (felder[k_anzeige].isEmpty())
        return {KD::fehler_nr_mindestens_1_Buchstabe(), {}};
    double kurs = 0.0;
    if (aktiv[k_kurs]) {
        const QString geprueft = Dienstprogramme::eingabe_test(felder[k_kurs], 5);
        if (geprueft.startsWith(QLatin1Char('M')))
            return {geprueft, {}};
        // Text that does not convert becomes 0 and is caught by the next check.
        kurs = QLocale::c().toDouble(geprueft);
        if (kurs == 0.0)
            return {KD::fehler_nr_aktuellen_kurs_eingeben(), {}};
        if (kurs < 0.0)
            return {KD::fehler_nr_betrag(), {}};
    }

    const QString anzeige_neu = felder[k_anzeige].trimmed();
    const int p = WV::suche_waehrungs_index(code);
    QString wkn;
    if (p < 0) {
        if (!WV::suche_waehrung_aus_anzeige(anzeige_neu).isEmpty())
            return {KD::fehler_nr_doppelte_waehrung(), {}};
        auto w = std::make_unique<waehrungs_daten>();
        w->wkn = code.trimmed();
        w->anzeige_text = anzeige_neu;
        w->land = felder[k_land].trimmed();
        w->aktueller_umrechnungskurs = kurs;
        const int euro = euro_zeile ? euro_position(code) : -1;
        if (euro >= 0) {
            // A former euro currency keeps its listed code and its fixed rate.
            w->wkn = Felder_dim::euro_waehrung[euro];
            // The two built-in lists share their order, so the position found in one picks the
            // rate in the other.
            if (euro < static_cast<int>(KD::z_umrechnungskurs.size()))
                w->aktueller_umrechnungskurs = KD::z_umrechnungskurs[static_cast<std::size_t>(euro)];
        }
        // Built before uebernehme_waehrung takes the record, as w is empty after the move; wkn is
        // copied for the same reason.
        const QString neue_zeile = w->wkn.trimmed() + k_teiler + w->anzeige_text + k_teiler + w->land + k_teiler +
                                   (euro >= 0 ? kurs_text(w->aktueller_umrechnungskurs) : felder[k_kurs].trimmed());
        kurs_daten jahr;
        // The present day's year and date: the working year's own while the clock lies before it.
        jahr.jahr = Dienstprogramme::laufendes_jahr();
        w->landeswaehrung = WV::checke_alte_euro_waehrung(w->wkn);
        const int bis = std::clamp(heute_tag(), 0, kurs_daten::k_anzahl_kurse - 1);
        // The end is exclusive, hence + 1: on day 45 indexes 0 to 45 are filled and later days
        // stay 0, none stored. Day 360 fills the whole array.
        std::fill(jahr.kurse.begin(), jahr.kurse.begin() + bis + 1, w->aktueller_umrechnungskurs);
        w->kurs.push_back(std::move(jahr));
        w->erstes_einrichtungsdatum = Dienstprogramme::laufendes_datum();
        wkn = w->wkn;
        WV::uebernehme_waehrung(std::move(w));

        // The row moves from the built-in rows to the end of the table block. With bounds 3 and 10
        // and row 5 chosen, the erase gives 3 and 9 and the insert 4 and 10; from row 12 the
        // result is 4 and 11. For row 0 nothing is erased.
        if (r > 0 && r < static_cast<int>(zeilen.size())) {
            zeilen.erase(zeilen.begin() + r);
            if (start_eurowaehrungen != k_keine_euro_zeilen && r < start_eurowaehrungen)
                --start_eurowaehrungen;
        }
        zeilen.insert(zeilen.begin() + letzte_vorhandene_waehrung, {neue_zeile});
        ++letzte_vorhandene_waehrung;
        if (start_eurowaehrungen != k_keine_euro_zeilen)
            ++start_eurowaehrungen;
    } else {
        waehrungs_daten& w = *Felder_dim::waehrungen[static_cast<std::size_t>(p)];
        const QString anderer = WV::suche_waehrung_aus_anzeige(anzeige_neu);
        if (!anderer.isEmpty() && anderer != w.wkn)
            return {KD::fehler_nr_doppelte_waehrung(), {}};
        w.anzeige_text = felder[k_anzeige];
        w.land = felder[k_land];
        if (aktiv[k_kurs])
            w.aktueller_umrechnungskurs = kurs;
        // Saving a deleted currency brings it back into use; the row text built below has no
        // deletion mark.
        w.geloescht = 0;
        wkn = w.wkn;
        ersetze_zeile(r, felder[k_code] + k_teiler + felder[k_anzeige] + k_teiler + felder[k_land] + k_teiler +
                             felder[k_kurs]);
    }
    if (aktiv[k_kurs])
        WV::uebernehme_waehrungskurs(QString(), wkn, kurs, -1);
    WV::markiere_geaendert(0);
    // Comes last, as it clears the fields and unlocks them, and the steps above still read felder
    // and aktiv.
    waehle(0);
    return {};
}

Waehrungs_definition::Ergebnis Waehrungs_definition::loeschen(bool bestaetigt)
{
    const int r = gewaehlt;
    if (!ist_tabellenzeile(r))
        return {};
    const QString text = zeilen[static_cast<std::size_t>(r)].text;
    const int p = WV::suche_waehrungs_index(text.section(k_teiler, 0, 0));
    if (p < 0)
        return {};
    waehrungs_daten& w = *Felder_dim::waehrungen[static_cast<std::size_t>(p)];
    // The home currency is recognised by its kind or by its code, and is refused even when
    // bestaetigt is true.
    if (w.landeswaehrung == 1 || gleich(w.wkn.trimmed(), Felder_dim::e_landes_waehrung.trimmed()))
        return {{}, waehrungstexte::k_txt_landeswaehrung_nicht_loeschen()};
    // Without bestaetigt a currency in use is only reported; a call with it set goes on to the
    // marking.
    if (!bestaetigt && w.geloescht == 0 && in_gebrauch(w.wkn))
        return {{}, waehrungstexte::k_txt_waehrung_in_gebrauch()};
    if (w.landeswaehrung >= 0) {
        // The record stays in the table, so its code can still be looked up for bookings that use
        // it.
        w.geloescht = 1;
        ersetze_zeile(r, text.endsWith(geloescht_marke()) ? text : text + geloescht_marke());
        WV::markiere_geaendert(0);
    }
    waehle(0);
    return {};
}

bool Waehrungs_definition::in_gebrauch(const QString& code)
{
    const QString c = code.trimmed();
    // Bookings may leave codes empty, so an empty code must match nothing.
    auto trifft = [&c](const QString& w) { return !c.isEmpty() && gleich(w.trimmed(), c); };
    for (const auto& jahr : Felder_dim::haushalts_daten) {
        if (!jahr)
            continue;
        if (trifft(jahr->haushalts_waehrung))
            return true;
        for (const auto& konto : jahr->konton) {
            if (konto && trifft(konto->waehrung))
                return true;
        }
        for (const auto& aktie : jahr->aktien_depot_daten) {
            if (aktie && trifft(aktie->waehrung))
                return true;
        }
        for (const auto* buchungen : {&jahr->index_feld, &jahr->dauerauftraegen}) {
            for (const auto& b : *buchungen) {
                if (b && std::any_of(b->waehrung.begin(), b->waehrung.end(), trifft))
                    return true;
            }
        }
    }
    return false;
}

void Waehrungs_definition::ersetze_zeile(int r, const QString& text)
{
    if (r < 0)
        return;
    if (r < static_cast<int>(zeilen.size()))
        zeilen.erase(zeilen.begin() + r);
    // Equality counts because erasing the last row makes r equal to the size: of five rows,
    // replacing row 4 leaves four and inserts at the end.
    if (r <= static_cast<int>(zeilen.size()))
        zeilen.insert(zeilen.begin() + r, {text});
    else
        zeilen.push_back({text});
}
