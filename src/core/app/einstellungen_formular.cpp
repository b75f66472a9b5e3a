/*
 * Carries the program's settings from Felder_dim into a form and back. aus_einstellungen fills the
 * form, pruefen returns the message for the first bad field, and uebernehmen writes the form as
 * numbered lines into inf_daten, which werte_inf_daten_aus then reads in. pruefen has to come
 * before uebernehmen, which converts the typed numbers without testing them. The row lists offer
 * the choices; for the former euro currencies the row number itself is what the form keeps.
 */
#include "core/app/einstellungen_formular.h"

#include "core/app/app_texte.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/einstellungs_dialog_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/settings/einstellungen_datei.h"
#include "core/settings/verschluesselung.h"

#include <algorithm>

namespace E = Einstellungs_dialog;
namespace F = Felder_dim;
namespace K = Konstanten_definitionen;

namespace einstellungen_formular {

namespace {

const QStringList k_groessen{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                             QStringLiteral("12"), QStringLiteral("14")};

// Fills up with empty lines until place nr exists, so the lines can be written in any order.
void zeile(int nr, const QString& text) {
    while (F::inf_daten.size() <= nr)
        F::inf_daten.append(QString());
    F::inf_daten[nr] = text;
}

QString ja_nein(bool wert) {
    return wert ? QStringLiteral("1") : QStringLiteral("0");
}

// A whole number typed into a field: digits only, within the range.
bool ganze_zahl(const QString& text, int von, int bis) {
    const QString t = text.trimmed();
    // An empty text would pass the digit loop and count as 0, which lies within the 0 to 999
    // allowed for lines per page.
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (!c.isDigit()) return false;
    const int n = t.toInt();
    return n >= von && n <= bis;
}

// art is 1 for the home currency and 2 for the former euro currency, the values aus_einstellungen
// looks for. The rate list starts with one default entry; the rate itself goes into
// aktueller_umrechnungskurs.
std::unique_ptr<waehrungs_daten> neue_waehrung(int art, const QString& code, const QString& text,
                                               const QString& land, double kurs, int heute) {
    auto w = std::make_unique<waehrungs_daten>();
    w->landeswaehrung = art;
    w->wkn = code;
    w->anzeige_text = text;
    w->land = land;
    w->aktueller_umrechnungskurs = kurs;
    w->kurs.emplace_back();
    w->erstes_einrichtungsdatum = heute;
    return w;
}

} // namespace

QStringList linien_zeilen() {
    return {E::k_txt_ohne_linien(), E::k_txt_wagrechte_linien(), E::k_txt_senkrechte_linien(),
            E::k_txt_beide_linien()};
}

// The same first two rows in the same order as auto_eingabe_zeilen, so rows 0 and 1 mean the same
// in both lists.
QStringList auto_anzeige_zeilen() {
    return {E::k_txt_liter_km(), E::k_txt_meilen_gallonen()};
}

QStringList auto_eingabe_zeilen() {
    return {E::k_txt_liter_km(), E::k_txt_meilen_gallonen(), E::k_txt_meilen_liter(), E::k_txt_km_Gallonen()};
}

// Row 0 is the euro itself, so entry i of euro_waehrung stands in row i + 1; uebernehmen counts
// back by one.
QStringList euro_zeilen() {
    QStringList z{QStringLiteral(" EUR : 1")};
    for (qsizetype i = 0; i < F::euro_waehrung.size(); ++i) {
        // Pads a short code to four characters, to line up with " EUR": "DEM" becomes " DEM".
        const QString marke = (QStringLiteral("  ") + F::euro_waehrung[i]).right(4);
        const double kurs = i < static_cast<qsizetype>(K::z_umrechnungskurs.size())
                                ? K::z_umrechnungskurs[static_cast<std::size_t>(i)]
                                : 0.0;
        z << marke + QStringLiteral(" : ") + daten_wandlung::normierter_betrag(kurs, 5);
    }
    return z;
}

QStringList waehrungs_zeilen() {
    QStringList z;
    for (const QString& d : K::def_waehrungen)
        z << d.section(QLatin1Char(';'), 0, 0) + QStringLiteral(" - ") + d.section(QLatin1Char(';'), 1, 1) +
                 QStringLiteral(" - ") + d.section(QLatin1Char(';'), 2, 2);
    z << allgemeine_text_definitionen::k_txt_eigene_definition();
    return z;
}

// Takes a row of waehrungs_zeilen apart again: "A - B - C" gives A, B and C without their blanks.
// Pieces that are not there come out empty, so a row without a dash puts its whole text into the
// first part.
std::array<QString, 3> waehrungs_teile(const QString& zeile) {
    const QStringList teile = zeile.split(QLatin1Char('-'));
    std::array<QString, 3> t;
    for (std::size_t j = 0; j < 3; ++j)
        t[j] = teile.value(static_cast<qsizetype>(j)).trimmed();
    return t;
}

// Compares the part before the colon, trimmed because the rows are padded. An unknown code gives
// row 0, which uebernehmen writes as no former currency.
int euro_zeile_fuer(const QString& code) {
    const QStringList z = euro_zeilen();
    for (qsizetype i = 0; i < z.size(); ++i)
        if (z[i].section(QLatin1Char(':'), 0, 0).trimmed() == code.trimmed()) return static_cast<int>(i);
    return 0;
}

// Sizes 9 to 12 follow each other, so the difference is the row: 12 gives 3. 14 gives 5 and is
// clamped to the last row, 4, as is 13; anything below 9 takes row 0.
int groessen_zeile(int groesse) {
    return std::clamp(groesse - 9, 0, static_cast<int>(k_groessen.size()) - 1);
}

Formular aus_einstellungen(bool erster_start) {
    Formular f;
    f.ordner = daten_wandlung::trenne_inf_daten(F::inf_daten.value(K::k_pfad));
    f.passwort_ergebnis = F::passwort_ergebnis;
    // Entry 0 of steuer_texte is left out: form fields 0 to 14 belong to entries 1 to 15, each
    // "number;name".
    for (int i = 0; i < 15; ++i) {
        const QString t = F::steuer_texte.value(i + 1);
        f.steuer_nummer[static_cast<std::size_t>(i)] = t.section(QLatin1Char(';'), 0, 0);
        f.steuer_name[static_cast<std::size_t>(i)] = t.section(QLatin1Char(';'), 1, 1);
    }
    f.auto_anzeige = F::Liter_meilen_anzeige;
    f.auto_eingabe = F::Liter_meilen_eingabe;
    f.fehlerprotokoll = F::fehler_fang_flag;
    // A first start returns before the stored display and saving choices are read, so those fields
    // keep the defaults of Formular.
    if (erster_start) {
        f.euro_zeile = 2;
        f.passwort_ergebnis = Verschluesselung::passwort_inaktiv_schalten(QStringLiteral("qelvornu"));
        f.waehrung = waehrungs_teile(waehrungs_zeilen().value(0));
        return f;
    }
    f.euro_zeile = 0;
    for (const auto& w : F::waehrungen) {
        if (!w) continue;
        if (w->landeswaehrung == 1)
            f.waehrung = {w->wkn, w->anzeige_text, w->land};
        else if (w->landeswaehrung == 2)
            f.euro_zeile = euro_zeile_fuer(w->wkn);
    }
    // A stored value outside 0 to 2 leaves the form's default in place.
    if (F::wanzeige_art >= 0 && F::wanzeige_art <= 2) f.anzeige_art = F::wanzeige_art;
    f.ueberschreitung = F::summenueberschreitungs_flag > 0;
    // One number holds both the switch and the minutes: 0 means off, and the minutes field then
    // keeps its default.
    f.auto_speichern = F::speicher_intervall > 0;
    if (f.auto_speichern) f.minuten = QString::number(F::speicher_intervall);
    f.kontoabfrage = F::k_flag_kontoabfrage;
    f.linien = F::linien_darstellung;
    f.seitenweise = F::seiten_zeilen_fuer_datei > 0;
    f.zeilen = QString::number(F::seiten_zeilen_fuer_datei);
    f.vorzeichen = F::vorzeichen_anzeige_flag > 0;
    return f;
}

// Numbers behind a switched-off option are not tested, since uebernehmen writes 0 for them. An own
// currency needs code and name; the country may stay empty.
QString pruefen(const Formular& f, bool erster_start) {
    if (f.auto_speichern && !ganze_zahl(f.minuten, 1, 99)) return App_texte::k_txt_minuten_falsch();
    if (f.seitenweise && !ganze_zahl(f.zeilen, 0, 999)) return App_texte::k_txt_zeilen_falsch();
    if (erster_start && f.eigene_waehrung &&
        (f.waehrung[0].trimmed().isEmpty() || f.waehrung[1].trimmed().isEmpty()))
        return App_texte::k_txt_waehrungscode_fehlt();
    return F::schrift_nicht_speicherbar(f.schrift);
}

Aenderungen uebernehmen(const Formular& f, bool erster_start, bool nach_umladen) {
    Aenderungen a;
    // After a reload the settings of the found data are in force; the form keeps only the folder.
    if (nach_umladen) {
        daten_wandlung::umlade_flag = false;
        F::speichere_inf_daten();
        return a;
    }
    // Kept from before the lines are read in, for the comparison at the end.
    const int alte_anzeige_art = F::wanzeige_art;
    // A former euro currency only stands beside the euro as home currency.
    const bool euro = Konstanten_definitionen::ist_euro(f.waehrung[0]);
    // At a first start with another home currency the chosen row is dropped to 0, so no former
    // currency is entered and EUROZONE becomes 0.
    const int euro_zeile = erster_start ? (euro ? f.euro_zeile : 0) : f.euro_zeile;
    if (erster_start) {
        const int heute = F::datumf->ak_datum(true).toInt();
        F::waehrungen.clear();
        F::waehrungen.push_back(neue_waehrung(1, f.waehrung[0].trimmed(), f.waehrung[1].trimmed(),
                                              f.waehrung[2].trimmed(), 1.0, heute));
        F::e_landes_waehrung = f.waehrung[0].trimmed();
        QString ex = QStringLiteral("EX_EUROWAEHRUNG:");
        const int k = euro_zeile;
        // Row 2, for example, takes entry 1 of the code, country and rate tables. Row 0 enters
        // nothing and leaves the line with its bare key.
        if (k >= 1 && k <= F::euro_waehrung.size()) {
            const auto i = static_cast<std::size_t>(k - 1);
            const QString code = F::euro_waehrung[k - 1];
            F::waehrungen.push_back(
                neue_waehrung(2, code, code, K::laenderkennung.value(k - 1),
                              i < K::z_umrechnungskurs.size() ? K::z_umrechnungskurs[i] : 0.0, heute));
            F::e_ex_eurowaehrung = code;
            ex += code;
        }
        zeile(19, ex);
        // New entries of this run take the home currency just chosen.
        waehrungsverwaltung::waehrungen_checken();
    }
    const QString art = f.anzeige_art == 0   ? QStringLiteral("0")
                        : f.anzeige_art == 1 ? QStringLiteral("1")
                                             : QStringLiteral("2");
    zeile(3, QStringLiteral("ANZEIGEART:") + art);
    zeile(4, QStringLiteral("ANZEIGESUMMENUEBERSCHREITUNG:") + ja_nein(f.ueberschreitung));
    // The number is written anew from its value: " 07 " is stored as 7.
    zeile(5, QStringLiteral("AUTOSPEICHERN:") +
                 (f.auto_speichern ? QString::number(f.minuten.trimmed().toInt()) : QStringLiteral("0")));
    zeile(6, QStringLiteral("FREI:"));
    zeile(7, QStringLiteral("ABRAGE_NACH_JEDERBUCHUNG:") + ja_nein(f.kontoabfrage));
    zeile(8, QStringLiteral("ZEIGE_LINIEN:") + QString::number(f.linien));
    zeile(10, QStringLiteral("INFDATENVERSION:103"));
    zeile(11, QStringLiteral("ZEILEN_PER_SEITE:") +
                  (f.seitenweise ? QString::number(f.zeilen.trimmed().toInt()) : QStringLiteral("0")));
    // Font and sizes come from the values in force in Felder_dim, not from f.schrift, which is
    // tested in pruefen but not written here.
    zeile(12, QStringLiteral("ANZEIGEFONT:") + F::anzeige_font);
    zeile(13, QStringLiteral("FONTGROESSE_ANZEIGE:") + QString::number(F::anzeige_text_groesse));
    zeile(14, QStringLiteral("FONTGROESSE_AUSWAHL:") + QString::number(F::auswahl_text_groesse));
    zeile(17, QStringLiteral("ABFRAGE:") + f.passwort_ergebnis);
    zeile(15, QStringLiteral("EUROZONE:") + ja_nein(euro_zeile >= 1));
    // The code is set above at a first start; in later runs the form's currency fields change
    // nothing here.
    zeile(16, QStringLiteral("LANDESWAEHRUNG:") + F::e_landes_waehrung);
    while (F::steuer_texte.size() < F::k_anzahl_steuer_texte)
        F::steuer_texte.append(QString());
    for (int i = 1; i <= 15; ++i)
        F::steuer_texte[i] = f.steuer_nummer[static_cast<std::size_t>(i - 1)] + QLatin1Char(';') +
                             f.steuer_name[static_cast<std::size_t>(i - 1)];
    a.ueberschreitung = (F::summenueberschreitungs_flag == 1 && !f.ueberschreitung) ||
                        (F::summenueberschreitungs_flag == 0 && f.ueberschreitung);
    zeile(23, QStringLiteral("VORZEICHEN_ANZEIGE:") + ja_nein(f.vorzeichen));
    // A list without a selected row (-1) is written as row 0.
    zeile(24, QStringLiteral("AUTODATEN_ANZEIGE:") + QString::number(std::max(0, f.auto_anzeige)));
    zeile(25, QStringLiteral("AUTODATEN_EINGABE:") + QString::number(std::max(0, f.auto_eingabe)));
    zeile(26, QStringLiteral("FEHLER_PROTOKOLL:") + ja_nein(f.fehlerprotokoll));
    if (F::kavelo_30_flag) zeile(27, QStringLiteral("KAVELO_VERSION:3"));
    // The reading below takes the places from line 9: the places as they stand now.
    zeile(9, F::fensterpositionen_zeile());
    daten_wandlung::umlade_flag = false;
    F::werte_inf_daten_aus();
    // A first start just marks the lines for saving; later runs write them at once.
    if (erster_start)
        F::inf_speicher_flag = true;
    else
        F::speichere_inf_daten();
    a.anzeige_art = F::wanzeige_art != alte_anzeige_art;
    return a;
}

} // namespace einstellungen_formular
