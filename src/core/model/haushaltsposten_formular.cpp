/*
 * Moves one household item between the year data and eleven text slots: 0 holds the name, 1 to 6
 * the sub-items, 7 the internal number, 8 the display position, 9 the kind and 10 the odometer
 * reading in kilometres. laden fills ausgabe, uebernehme_item gathers eingabe through
 * checke_auf_up_benzin, and alten_posten_aendern writes slots that differ. leeren or laden must
 * come before a take-over, or the comparison runs against another item's texts. For a car item
 * strecke_gezeigt has to record the shown reading too, because hole_neue_texte uses it to tell an
 * edited reading from an untouched one.
 */
#include "core/model/haushaltsposten_formular.h"

#include "core/base/dienstprogramme_betrag.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_auto.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kraftstoff_texte.h"

#include <cmath>
#include <cstdlib>

namespace KD = Konstanten_definitionen;
namespace HT = Haushalts_eingabe_texte;

QStringList Haushaltsposten_formular::listen_zeilen(KAVELO_daten& d)
{
    QStringList zeilen;
    // Position 1 gets no row, so list row 0 stands for position 2.
    const int anzahl = d.anzahl_gueltiger_items(KD::k_haus);
    for (int i = 2; i <= anzahl; ++i)
        zeilen << listen_zeile(d, i);
    return zeilen;
}

QString Haushaltsposten_formular::listen_zeile(KAVELO_daten& d, int position)
{
    // Only the exact text "0" counts as an expense; an empty flag gives "+".
    const bool ausgabe = d.monat_out(KD::k_haus, position, KD::k_pos_einnahmen, QString()) == QLatin1String("0");
    return (ausgabe ? QStringLiteral("-") : QStringLiteral("+")) + d.b_typ_out(KD::k_haus, position, 0);
}

QString Haushaltsposten_formular::art_code(KAVELO_daten& d, int index)
{
    const QString flag = d.monat_out(KD::k_haus, index, KD::k_pos_einnahmen, QString());
    bool zahl = false;
    const double wert = flag.trimmed().toDouble(&zahl);
    // The marker matters only when the flag is zero or no number: flag "0" with marker 1 gives
    // "2", flag "1" with marker 1 stays "1".
    if ((!zahl || wert == 0.0) && d.monat_out_bin(KD::k_haus, index, KD::k_pos_kto_typ, QString()) > 0)
        return QStringLiteral("2");
    return flag;
}

QString Haushaltsposten_formular::strecke_anzeigen(const QString& km_text, int einheit)
{
    if (km_text.trimmed().isEmpty())
        return QString();
    double wert = km_text.toDouble();
    if (einheit == 1)
        wert = daten_wandlung::rechne_km_meilen_um(wert, 0);
    return daten_wandlung::normiere_double_betrag(wert, 2);
}

bool Haushaltsposten_formular::ist_kraftstoff(const QString& name)
{
    const QString n = name.trimmed();
    for (const QString& k : {HT::k_txt_benzin(), HT::k_txt_kraftstoff(), HT::k_txt_diesel()})
        if (n.compare(k, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool Haushaltsposten_formular::art_wechsel_verboten(int gespeichert, int neu)
{
    // 0 to 2 and back is allowed, since both are stored as expenses; 0 to 1 or 1 to 2 is refused.
    return (gespeichert == 1) != (neu == 1);
}

QString Haushaltsposten_formular::strecke_umrechnen(const QString& text, int neue_einheit)
{
    // A result starting with M is an error number and is handed on in place of an amount.
    const QString betrag = Dienstprogramme::eingabe_test(text, 2);
    if (betrag.startsWith(QLatin1Char('M')))
        return betrag;
    // The subtraction turns the unit into a direction: unit 1 gives 0, kilometres to miles, and
    // unit 0 gives 1, miles to kilometres.
    return daten_wandlung::normiere_double_betrag(
        daten_wandlung::rechne_km_meilen_um(betrag.toDouble(), std::abs(neue_einheit - 1)), 2);
}

std::optional<std::array<QString, 6>> Haushaltsposten_formular::auto_unterposten(const std::array<QString, 6>& felder)
{
    std::array<QString, 6> neu;
    // marke is minus the number of the first empty field until a filled one follows, then plus. A,
    // empty, C gives -2 and then 2, so the fuel name goes into field 2. A alone ends at -2, and
    // the defaults replace the whole set, A included.
    int marke = 0;
    for (int i = 1; i <= 6; ++i) {
        const QString& text = felder[static_cast<std::size_t>(i - 1)];
        if (text.trimmed().isEmpty()) {
            if (marke == 0)
                marke = -i;
        } else {
            neu[static_cast<std::size_t>(i - 1)] = text;
            marke = std::abs(marke);
        }
    }
    if (marke == 0)
        return std::nullopt;
    if (marke > 0) {
        neu[static_cast<std::size_t>(marke - 1)] = HT::k_txt_kraftstoff();
        return neu;
    }
    return std::array<QString, 6>{HT::k_txt_kraftstoff(), HT::k_txt_wartung(), HT::k_txt_versicherung(),
                                  HT::k_txt_reparatur(), HT::k_txt_steuer(), QString()};
}

void Haushaltsposten_formular::leeren()
{
    // Index 0 makes uebernehme_item create an item, and the emptied ausgabe makes each filled slot
    // count as changed.
    index_zeiger_alt = 0;
    anzeige_position = 0;
    eingabe.fill(QString());
    ausgabe.fill(QString());
    e_strecke.clear();
}

void Haushaltsposten_formular::laden(KAVELO_daten& d, int index)
{
    index_zeiger_alt = index;
    anzeige_position = index - 1;
    ausgabe[0] = d.b_typ_out(KD::k_haus, index, 0);
    for (int n = 1; n <= KD::k_anzahl_untertypen; ++n) {
        // Sub-item n is stored under type n + 3 with a two-character number before its name:
        // "01Diesel" gives Diesel. Without a number from 1 to 9 there, the slot stays empty.
        const QString roh = d.b_typ_out(n + 3, index, 1);
        bool zahl = false;
        const int marke = roh.left(2).toInt(&zahl);
        ausgabe[static_cast<std::size_t>(n)] =
            zahl && marke >= 1 && marke <= 9 ? roh.mid(2).left(KD::k_len_up) : QString();
    }
    ausgabe[7] = index >= 2 ? QString::number(d.index_zu_nr(KD::k_haus, index)) : QString();
    ausgabe[8] = QString::number(anzeige_position);
    // Has to be set before slot 10, which is read only for kind "2".
    ausgabe[9] = art_code(d, index);
    ausgabe[10] = ausgabe[9] == QLatin1String("2")
                      ? d.monat_out(KD::k_haus, index, KD::k_pos_haus_km_stand_gesamt, QString())
                      : QString();
    if (ausgabe[10].isEmpty())
        e_strecke.clear();
}

void Haushaltsposten_formular::hole_neue_texte(const Haushaltsposten_eingaben& f)
{
    eingabe[0] = f.name.trimmed();
    for (std::size_t i = 0; i < 6; ++i)
        eingabe[i + 1] = f.unter_posten[i].trimmed();
    // Slot 7 is not gathered, as the form has no field for the internal number.
    eingabe[8] = f.anzeigeposition.trimmed();
    eingabe[9] = QString::number(f.art);
    eingabe[10] = f.strecke;
    strecke_aktiv_ = f.strecke_aktiv;
    // The raw text of a disabled field may stay here, because strecke_aktiv_ keeps it from being
    // written.
    if (!f.strecke_aktiv || eingabe[10].isEmpty())
        return;
    const QString betrag = Dienstprogramme::eingabe_test(eingabe[10], 2);
    if (betrag.startsWith(QLatin1Char('M'))) {
        eingabe[10] = betrag;
        return;
    }
    // An untouched reading takes the stored text back instead of being converted, which would
    // shift it by rounding: 10 km shown as 6.21 miles would return as about 9.99 km.
    if (betrag != e_strecke || f.einheit != i_strecke)
        eingabe[10] = f.einheit == 1 ? daten_wandlung::normiere_double_betrag(
                                           daten_wandlung::rechne_km_meilen_um(betrag.toDouble(), 1), 2)
                                     : betrag;
    else
        eingabe[10] = ausgabe[10];
}

QString Haushaltsposten_formular::checke_auf_up_benzin(const Haushaltsposten_eingaben& f)
{
    // Runs for each kind, since alten_posten_aendern relies on eingabe being filled here.
    hole_neue_texte(f);
    if (f.art != 2)
        return QString();
    for (std::size_t i = 1; i <= 6; ++i)
        if (ist_kraftstoff(eingabe[i]))
            return eingabe[10].startsWith(QLatin1Char('M')) ? KD::fehler_nr_betrag() : QString();
    return HT::fehler_txt_keinen_unterposten_benzin_gefunden();
}

Haushaltsposten_formular::Uebernahme Haushaltsposten_formular::uebernehme_item(KAVELO_daten& d,
                                                                               const Haushaltsposten_eingaben& f)
{
    if (f.name.trimmed().isEmpty())
        return {};
    const QString pruefung = checke_auf_up_benzin(f);
    if (!pruefung.isEmpty())
        return {Ergebnis::Abgelehnt, pruefung};
    if (d.aenderung_abgelehnt())
        return {Ergebnis::Abgelehnt, QString()};
    // Created only after the checks have passed, so a refusal leaves no new item behind.
    if (index_zeiger_alt == 0)
        index_zeiger_alt = d.neues_daten_item(KD::k_haus);
    alten_posten_aendern(d);
    return {Ergebnis::Uebernommen, QString()};
}

void Haushaltsposten_formular::alten_posten_aendern(KAVELO_daten& d)
{
    const int index = index_zeiger_alt;
    int ziel = 0;
    for (std::size_t s = 0; s < static_cast<std::size_t>(k_slots); ++s) {
        if (eingabe[s] == ausgabe[s])
            continue;
        const QString& text = eingabe[s];
        if (s == 0) {
            d.b_typ_in(KD::k_haus, index, 0, text);
        } else if (s <= 6) {
            d.b_typ_in(static_cast<int>(s) + 3, index, 0, text);
        } else if (s == 8) {
            // A typed 3 gives target 4; text that is no number gives 1, which causes no move.
            ziel = static_cast<int>(text.toDouble() + 1);
        } else if (s == 9) {
            // The reverse of art_code: car costs become flag "0" with marker "1", other kinds
            // their own number with marker "0".
            const bool auto_posten = text.toInt() == 2;
            d.monat_in(KD::k_haus, index, KD::k_pos_einnahmen, QString(),
                       auto_posten ? QStringLiteral("0") : text);
            d.monat_in(KD::k_haus, index, KD::k_pos_kto_typ, QString(),
                       auto_posten ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (s == 10 && strecke_aktiv_ && !text.isEmpty()) {
            // An emptied reading leaves both stored readings as they were.
            d.monat_in(KD::k_haus, index, KD::k_pos_haus_km_stand_gesamt, QString(), text);
            // Last year's reading may not exceed the current one. With 12000 stored for last year,
            // 12500 leaves it alone and 11000 lowers it to 11000; a missing one takes the new
            // reading.
            const double vorjahr = d.monat_out_bin(KD::k_haus, index, KD::k_pos_haus_km_stand_vorjahr, QString());
            if (vorjahr < 0.01 || text.toDouble() < vorjahr)
                d.monat_in(KD::k_haus, index, KD::k_pos_haus_km_stand_vorjahr, QString(), text);
        }
    }
    // The move comes last because the writes above address the item by its old index.
    if (ziel > 1 && ziel != index)
        d.neue_position(KD::k_haus, ziel, index);
}
