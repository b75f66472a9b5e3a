/*
 * Turns the numbered text fields of one record into an index_datum and gathers the error numbers
 * found on the way; it also copies such records. The builder starts with an empty error list and
 * works through the fields in a fixed order, writing normalised texts back into the field record
 * and parsed values into the booking. The share step comes last because it depends on whether an
 * earlier field failed. A field that fails its check leaves the matching member of the booking at
 * its former value, so the booking is usable only when no error was returned.
 */
#include "core/model/daten_wandlung_indexdatum.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/daten_wandlung.h"
#include "core/model/buchungs_aktienschritt.h"
#include "core/model/daten_wandlung_felder.h"

namespace daten_wandlung {
namespace {

using F = zerlegter_datensatz;

// Number fields are read leniently: an empty or non-numeric text gives 0 and "12.7" gives 12, so
// reading one never adds an error by itself.
int zahl(const QString& text) { return felder::ganzzahl(text); }

// Check routines return either a value or an error number in the same text; a leading "M" is the
// only thing that tells them apart.
bool ist_fehler(const QString& text) { return text.startsWith(QLatin1Char('M')); }

// Amount field with 2 or 4 decimals: normalised into the field, or its error appended; an
// amount the sums could not carry to the cent is an amount error too. Returns whether the
// field holds a valid amount afterwards.
bool betragsfeld(zerlegter_datensatz& satz, int feld, int dezimalen)
{
    QString ergebnis = Dienstprogramme::eingabe_test(satz.feld(feld), dezimalen);
    // The range check runs only on a text that passed the format check, because an error number is
    // not an amount.
    if (!ist_fehler(ergebnis) && !Dienstprogramme::betrag_summierbar(ergebnis))
        ergebnis = Konstanten_definitionen::fehler_nr_betrag();
    if (ist_fehler(ergebnis)) {
        satz.e_fehler.append(ergebnis);
        return false;
    }
    satz.setze(feld, ergebnis);
    return true;
}

} // namespace

QString erstelle_neues_indexdatum(zerlegter_datensatz& satz, index_datum& b, bool ohne_zielpruefung)
{
    return erstelle_neues_indexdatum(satz, b, ohne_zielpruefung, {});
}

QString erstelle_neues_indexdatum(zerlegter_datensatz& satz, index_datum& b, bool ohne_zielpruefung,
                                  std::function<void(zerlegter_datensatz&, const index_datum&)> vor_neuer_aktie)
{
    // Errors of an earlier run are dropped here, so a check that appends its own error, such as
    // waehrung_pruefen, has to run after the builder.
    satz.e_fehler.clear();
    Aktienschritt aktien;
    // The callback is handed over before any field is read; the share step at the end is what may
    // call it. The shorter overload passes an empty function.
    aktien.vor_neuer_aktie = std::move(vor_neuer_aktie);

    const bool dauerauftrag = zahl(satz.feld(F::f_dauerauftrag)) > 0;

    // Date; a standing order accepts any day up to 31.
    {
        const QString ergebnis =
            Felder_dim::datumf->datum_zu_hexdatum(satz.feld(F::f_dauerauftrag) == QLatin1String("1"),
                                                  satz.feld(F::f_datum));
        if (ist_fehler(ergebnis)) {
            satz.e_fehler.append(ergebnis);
        } else {
            // The converted date is a text of digits and is stored as the decimal number those
            // digits form; the field keeps the text itself.
            b.datum = zahl(ergebnis);
            satz.setze(F::f_datum, ergebnis);
        }
    }
    // Booking number; for a standing order its last execution date.
    {
        QString t = satz.feld(F::f_buchungsnr);
        b.dauer_auftrags_flag = dauerauftrag;
        // A standing order that was never executed has an empty field, which becomes eight zeros
        // and so the number 0 instead of a date error. An ordinary booking's number is taken as it
        // stands.
        if (dauerauftrag)
            t = t.isEmpty() ? QStringLiteral("00000000") : Felder_dim::datumf->datum_zu_hexdatum(false, t);
        if (ist_fehler(t))
            satz.e_fehler.append(t);
        else
            b.datensatz_nummer = felder::ganzzahl64(t);
    }
    b.haushaltstyp = zahl(satz.feld(F::f_haushaltstyp));
    b.unter_typ = zahl(satz.feld(F::f_unter_typ));
    b.q_konto = zahl(satz.feld(F::f_quellkonto));
    b.z_konto = zahl(satz.feld(F::f_zielkonto));
    b.zinsbuchungsflag = zahl(satz.feld(F::f_zinsbuchung));
    // A booking needs a target account, an item or the interest flag. Target 0 with item 3 passes;
    // target 5 with source 5 is refused below. Two accounts of 0 don't count as equal, since the
    // second test asks for a target above 0.
    if (b.z_konto == 0 && b.haushaltstyp == 0 && b.zinsbuchungsflag == 0) {
        if (!ohne_zielpruefung)
            satz.e_fehler.append(Konstanten_definitionen::fehler_nr_kein_zielkto_haushaltstyp());
    } else if (b.z_konto == b.q_konto && b.z_konto > 0) {
        satz.e_fehler.append(Konstanten_definitionen::fehler_nr_gleiche_konten());
    }
    b.e_text = satz.feld(F::f_text);
    // The amount is parsed from the field after betragsfeld has rewritten it, so record and
    // booking hold the same normalised value.
    if (betragsfeld(satz, F::f_betrag, 2))
        b.betraege[0] = felder::dezimal(satz.feld(F::f_betrag));
    b.waehrung[0] = satz.feld(F::f_waehrung);
    b.vorzeichen = zahl(satz.feld(F::f_vorzeichen));
    b.dauerauftrags_wiederholung = zahl(satz.feld(F::f_wiederholung));
    b.kontroll_flag = zahl(satz.feld(F::f_kontroll_flag));
    b.computer = zahl(satz.feld(F::f_computer));
    b.e_aktien_daten = satz.feld(F::f_aktien_text);
    b.steuer_index = satz.feld(F::f_steuer_index);
    b.belgeg_nr = satz.feld(F::f_beleg_nr);
    // Further amounts: an empty field means 0.
    for (int k = 1; k <= 3; ++k) {
        // With the main amount in field 8, k = 2 gives 8 + 4 + 11 = 23, and the currency of that
        // amount follows in field 24.
        const int feld = F::f_betrag + 2 * k + 11; // 21, 23, 25
        if (satz.feld(feld).isEmpty()) {
            satz.setze(feld, QStringLiteral("0"));
            b.betraege[k] = 0.0;
        } else if (betragsfeld(satz, feld, 2)) {
            b.betraege[k] = felder::dezimal(satz.feld(feld));
        }
        b.waehrung[k] = satz.feld(feld + 1);
    }
    b.nutzer = 1;
    // This has to come before hat_aktiendaten() is asked and before count and price are normalised
    // below.
    aktien.feldschritt(satz);
    // Count and price carry four decimals and are normalised only in the field record, from which
    // the share step takes them. Empty ones stay empty instead of becoming "0".
    for (int feld : {static_cast<int>(F::f_anzahl), static_cast<int>(F::f_kurs)})
        if (!satz.feld(feld).isEmpty())
            betragsfeld(satz, feld, 4);
    if (aktien.hat_aktiendaten() && satz.feld(F::f_kauf_verkauf).isEmpty())
        satz.e_fehler.append(Konstanten_definitionen::fehler_nr_kauf_verkauf_muss_gewaehlt_werden());
    // Car data; the builder of that text leaves an error number in it when a part was wrong.
    const QString autodaten = satz.feld(F::f_autodaten);
    if (!autodaten.isEmpty()) {
        // A capital "M" anywhere in the text counts as an error, not just at its start, so valid
        // car data must never contain one. On error the booking's car text, litres and kilometres
        // stay as they were.
        if (autodaten.contains(QLatin1Char('M'))) {
            satz.e_fehler.append(Konstanten_definitionen::fehler_nr_fehler_bei_eingabe_von_Kraftzeugdaten());
        } else {
            b.e_auto_daten = autodaten;
            b.z_liter = liter_aus_autodaten(autodaten);
            b.z_km = km_aus_autodaten(autodaten);
        }
    }
    // Runs after all other checks, so that the complete error list is known before a new share
    // could be created. It may add errors itself, hence the result is read only afterwards.
    if (aktien.hat_aktiendaten())
        aktien.aktienschritt(satz, b);
    return satz.e_fehler.isEmpty() ? QString() : satz.e_fehler.first();
}

void waehrung_pruefen(zerlegter_datensatz& satz)
{
    // A currency made up only of blanks counts as empty.
    if (satz.feld(F::f_waehrung).trimmed().isEmpty())
        satz.e_fehler.append(Konstanten_definitionen::fehler_nr_waehrung_nicht_gefunden());
}

buchungs_zeiger index_datum_uebergeben(const index_datum* quelle)
{
    if (!quelle)
        return nullptr;
    auto kopie = neue_buchung();
    // The copy keeps the edit_flag of the fresh record, as the function below never takes that
    // flag over.
    uebergebe_daten_werte_index_datum(kopie.get(), quelle);
    return kopie;
}

void uebergebe_daten_werte_index_datum(index_datum* ziel, const index_datum* quelle)
{
    if (!ziel || !quelle || ziel == quelle)
        return;
    // The whole-record assignment overwrites the flag too, so it is saved before and put back
    // after. Members added to index_datum later are copied without a change here.
    const bool edit_flag = ziel->edit_flag;
    *ziel = *quelle;
    ziel->edit_flag = edit_flag;
}

} // namespace daten_wandlung
