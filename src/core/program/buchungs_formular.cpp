/*
 * Turns the values of an entry form into a split record, builds a booking from it and hands that
 * to Buchungs_aenderung, which stores, changes or deletes. Saving runs in a fixed order: fill the
 * record, build and check the booking, and only with an empty error list touch the stored data.
 * Errors travel in e_fehler of the record, so one found while filling still reaches the caller
 * after the build. A repetition interval turns the same record into a standing order, whose end
 * date takes the field of the booking number.
 */
#include "core/program/buchungs_formular.h"

#include "core/accounts/buchungs_aenderung.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/kavelo_daten.h"
#include "core/program/dienstprogramme_vorjahr.h"

namespace Buchungs_formular {
namespace {

using F = zerlegter_datensatz;

} // namespace

Wiederholung wiederholungs_feld(const QString& text, bool monate)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const int n = t.toInt(&ok);
    // toInt also accepts a sign, so "+5" or "-3" would pass without this check on each character;
    // the sign in the result must come from monate alone.
    for (QChar c : t)
        if (!c.isDigit())
            ok = false;
    if (!ok || n > 9999)
        return {false, QString()};
    // Zero is valid but means no repetition, so "0" and an empty text give the same empty field.
    if (n == 0)
        return {};
    return {true, (monate ? QStringLiteral("+") : QStringLiteral("-")) +
                      QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'))};
}

bool auftragsfelder_setzen(zerlegter_datensatz& satz, const Auftragsfelder& f)
{
    // Checked before the first write, so that a refused interval leaves the record untouched.
    const Wiederholung w = wiederholungs_feld(f.wiederholung_alle, f.monate);
    if (!w.gueltig)
        return false;
    satz.setze(zerlegter_datensatz::f_dauerauftrag, QStringLiteral("1"));
    satz.setze(zerlegter_datensatz::f_buchungsnr, f.letztes_ausfuehrungsdatum);
    satz.setze(zerlegter_datensatz::f_wiederholung, w.feld.isEmpty() ? QStringLiteral("0") : w.feld);
    return true;
}

Auftragsfelder auftragsfelder_lesen(const zerlegter_datensatz& satz)
{
    Auftragsfelder f;
    const QString ende = satz.feld(zerlegter_datensatz::f_buchungsnr);
    // Text that is no positive number, such as "0" or an empty field, reads as no end date.
    f.letztes_ausfuehrungsdatum = ende.toLongLong() > 0 ? Felder_dim::datumf->hex_zu_textdatum(ende) : QString();
    // The sign carries the unit: "-0014" becomes -14, shown as "14" with days, and "+0003" becomes
    // "3" with months. 0 gives an empty interval with months chosen.
    const int n = satz.feld(zerlegter_datensatz::f_wiederholung).toInt();
    f.wiederholung_alle = n == 0 ? QString() : QString::number(std::abs(n));
    f.monate = n >= 0;
    return f;
}

QString speicherbarer_text(const QString& text)
{
    QString t = text;
    for (QChar& c : t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return t;
}

zerlegter_datensatz datensatz_fuellen(const Felder& f)
{
    zerlegter_datensatz s;
    s.setze(F::f_datum, f.datum);
    s.setze(F::f_buchungsnr, QStringLiteral("0"));
    if (f.haushaltstyp != 0) {
        s.setze(F::f_haushaltstyp, QString::number(f.haushaltstyp));
        s.setze(F::f_unter_typ, QString::number(f.untertyp));
    }
    s.setze(F::f_quellkonto, QString::number(f.quellkonto));
    s.setze(F::f_zielkonto, QString::number(f.zielkonto));
    s.setze(F::f_text, speicherbarer_text(f.text));
    s.setze(F::f_betrag, f.betrag);
    s.setze(F::f_waehrung, f.waehrung);
    s.setze(F::f_vorzeichen, f.gutschrift ? QStringLiteral("0") : QStringLiteral("1"));
    s.setze(F::f_zinsbuchung, f.zinsbuchung ? QStringLiteral("1") : QStringLiteral("0"));
    s.setze(F::f_dauerauftrag, QStringLiteral("0"));
    s.setze(F::f_steuer_index, f.steuer.isEmpty() ? QStringLiteral("0") : f.steuer);
    s.setze(F::f_beleg_nr, speicherbarer_text(f.beleg_nr));
    if (f.zusatzfenster_offen) {
        // Active rows close up without gaps, two fields each: with rows 1 and 3 active, row 3
        // lands at f_betrag2 + 2 and + 3.
        int feld = F::f_betrag2;
        for (const Zusatzzeile& z : f.zusatz) {
            if (!z.aktiv)
                continue;
            s.setze(feld, z.betrag);
            s.setze(feld + 1, z.waehrung);
            feld += 2;
        }
        if (f.aktiendaten_flag > 0) {
            const bool quelle = (f.aktiendaten_flag & 1) != 0;
            // The source side decides when its bit is set, even if both are. Flag 1 with a credit
            // gives "0", flag 2 with a credit gives "1"; without a credit the two swap.
            s.setze(F::f_kauf_verkauf, (quelle == f.gutschrift) ? QStringLiteral("0") : QStringLiteral("1"));
            s.setze(F::f_aktien, f.aktien_daten);
        }
    }
    s.setze(F::f_autodaten, f.autodaten);
    const Wiederholung w = wiederholungs_feld(f.wiederholung_alle, f.monate);
    if (!w.gueltig) {
        s.e_fehler.append(Konstanten_definitionen::fehler_nr_nur_zahlen());
    } else if (!w.feld.isEmpty()) {
        // Replaces the "0" set above; the record becomes a standing order only with a valid
        // interval other than 0.
        s.setze(F::f_buchungsnr, f.letztes_ausfuehrungsdatum);
        s.setze(F::f_dauerauftrag, QStringLiteral("1"));
        s.setze(F::f_wiederholung, w.feld);
    }
    return s;
}

void geaenderte_daten_uebernehmen(KAVELO_daten& speicher, const buchungs_zeiger& buchung,
                                  qint64 nummer)
{
    Buchungs_aenderung::eingabeliste_aufdatieren(speicher, buchung, nummer);
}

bool buchung_bauen(KAVELO_daten& speicher, zerlegter_datensatz& satz, index_datum& neu, bool ohne_zielpruefung,
                   bool& vorjahres_flag)
{
    daten_wandlung::waehrung_pruefen(satz);
    // Copied before the build, because these errors suppress the year check and are put in front
    // of the builder's own afterwards.
    const QStringList form_fehler = satz.e_fehler;
    bool geaendert = false;
    // The year check, run once the booking is otherwise correct; with a new share just before
    // the share would be created.
    bool jahr_geprueft = false;
    const auto jahrespruefung = [&](zerlegter_datensatz& s, const index_datum& b) {
        // Set even when form errors skip the check, so the call after the build does not come here
        // again.
        jahr_geprueft = true;
        if (!form_fehler.isEmpty())
            return;
        // The check works on a copy: the caller's flag changes only together with an error, which
        // also stops the save.
        bool flag = vorjahres_flag;
        const QString fehler = Dienstprogramme::ueberpruefe_posten_im_neuen_jahr(b, speicher, flag);
        if (fehler.isEmpty())
            return;
        if (flag != vorjahres_flag) {
            vorjahres_flag = flag;
            geaendert = true;
        }
        s.e_fehler.append(fehler);
    };
    QString ergebnis = daten_wandlung::erstelle_neues_indexdatum(satz, neu, ohne_zielpruefung, jahrespruefung);
    // Catches a build that succeeded without calling the check itself.
    if (ergebnis.isEmpty() && !jahr_geprueft)
        jahrespruefung(satz, neu);
    for (const QString& e : form_fehler)
        satz.e_fehler.prepend(e);
    return geaendert;
}

Ergebnis speichern(KAVELO_daten& speicher, const Felder& f, bool ohne_zielpruefung, bool& vorjahres_flag,
                   const buchungs_zeiger& alter_ref)
{
    // A copy: the caller's reference may be an element of a list that the change edits.
    const buchungs_zeiger alter_datensatz = alter_ref;
    Ergebnis r;
    r.satz = datensatz_fuellen(f);
    auto neu = neue_buchung();
    r.vorjahres_flag_geaendert = buchung_bauen(speicher, r.satz, *neu, ohne_zielpruefung, vorjahres_flag);

    // Nothing has been handed over for storing yet, so the caller gets the errors with
    // Ablage::keine.
    if (!r.satz.e_fehler.isEmpty())
        return r;

    const Buchungs_aenderung::Ergebnis a = Buchungs_aenderung::aenderung_bearbeiten(speicher, alter_datensatz, neu);
    using A = Buchungs_aenderung::Ablage;
    switch (a.ablage) {
    case A::keine:
        if (!a.fehler.isEmpty())
            r.satz.e_fehler.append(a.fehler);
        return r;
    case A::dauerauftrag:
        r.ablage = Ablage::dauerauftrag;
        r.alter_nach_dauerauftrag = alter_datensatz != nullptr;
        break;
    case A::neue_buchung:
        r.ablage = Ablage::neue_buchung;
        break;
    default:
        r.ablage = Ablage::aenderung;
        break;
    }
    r.buchung = a.buchung;
    return r;
}

bool buchung_loeschen(KAVELO_daten& speicher, const buchungs_zeiger& alter_datensatz)
{
    if (!alter_datensatz)
        return false;
    // A null new record asks for deletion; the result is true only when the change reports exactly
    // that.
    return Buchungs_aenderung::aenderung_bearbeiten(speicher, alter_datensatz, nullptr).ablage ==
           Buchungs_aenderung::Ablage::geloescht;
}

} // namespace Buchungs_formular
