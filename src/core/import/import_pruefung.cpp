/*
 * Reads the checked split records of an import run and gives the texts and proposals a review
 * needs, then hands the completed form on to be stored. The display and proposal functions take
 * their records as const and build new strings or a Vorschlag from them. betrag_passt_nicht
 * expects the Vorschlag that vorschlag made, so it measures the amount after sign and leading
 * zeros are gone. Only buchen can change stored data, and it does so through
 * Buchungs_formular::speichern.
 */
#include "core/import/import_pruefung.h"

#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/import/importformate.h"
#include "core/model/kavelo_daten_texte.h"

#include <algorithm>

namespace Import_pruefung {
namespace {

namespace KD = Konstanten_definitionen;
namespace IT = ImportZuordnung_texte;
using F = zerlegter_datensatz;

QString oder_k_a(const QString& feld) { return feld.isEmpty() ? KD::k_txt_k_a() : feld; }

} // namespace

QString listen_feld(const zerlegter_datensatz& s, zerlegter_datensatz::Feld feld)
{
    switch (feld) {
    case F::f_datum:
        return s.feld(F::f_datum);
    case F::f_betrag:
        return s.feld(F::f_betrag) + QLatin1Char(' ') + s.feld(F::f_waehrung);
    default:
        return oder_k_a(s.feld(feld));
    }
}

QString fehler_zeile(const zerlegter_datensatz& s)
{
    if (s.e_fehler.isEmpty())
        return QString();
    QStringList texte;
    for (const QString& nr : s.e_fehler) {
        // Repeats are found by the trimmed text, not by the number, so two numbers with the same
        // message also appear once.
        const QString t = KD::fehler_oder_text(nr).trimmed();
        if (!texte.contains(t))
            texte << t;
    }
    // The line number is filled in first, so a "%1" inside a message text cannot be taken for its
    // place.
    return KAVELO_daten_texte::k_txt_zeile().arg(s.zeile).arg(texte.join(QStringLiteral("; ")));
}

QStringList fehler_zeilen(const Import_daten& lauf)
{
    QStringList zeilen;
    int weitere = 0;
    for (const zerlegter_datensatz& s : lauf.daten) {
        if (s.e_fehler.isEmpty())
            continue;
        // Past the limit records are only counted: 25 faulty records give 20 lines and one more
        // line naming 5.
        if (zeilen.size() < k_max_fehlerzeilen)
            zeilen << fehler_zeile(s);
        else
            ++weitere;
    }
    if (weitere > 0)
        zeilen << IT::k_txt_weitere_fehler().arg(weitere);
    return zeilen;
}

QString betrag_ohne_vorzeichen(const QString& feld)
{
    if (!feld.startsWith(QLatin1Char('-')))
        return feld;
    // The search starts behind the leading sign: "-12.50-3" has its second "-" at 6 and gives
    // "12.50"; without a second one, length -1 takes the whole rest.
    const qsizetype ende = feld.indexOf(QLatin1Char('-'), 1);
    return feld.mid(1, ende < 0 ? -1 : ende - 1);
}

QString ohne_fuehrende_nullen(const QString& betrag)
{
    qsizetype n = 0;
    // A zero goes only when a digit follows, so "0.50" stays as it is and "000" becomes "0", not
    // an empty text.
    while (n + 1 < betrag.size() && betrag[n] == u'0' && betrag[n + 1].isDigit())
        ++n;
    return betrag.mid(n);
}

Vorschlag vorschlag(const zerlegter_datensatz& s)
{
    Vorschlag v;
    v.datum = s.feld(F::f_datum);
    v.text = s.feld(F::f_text);
    v.betrag = ohne_fuehrende_nullen(betrag_ohne_vorzeichen(s.feld(F::f_betrag)));
    v.waehrung = s.feld(F::f_waehrung).trimmed();
    // Entry 1 is the target account as bestimme_konten fills it; the source account in entry 0 is
    // not part of the proposal.
    v.zielkonto_nr = s.kto_indizes[1];
    v.haushaltstyp_nr = s.haus_indizes[0];
    v.untertyp_code = s.haus_indizes[1];
    // An empty or non-numeric sign field reads as 0 and therefore counts as a credit, like "0";
    // "1" is a debit.
    v.gutschrift = s.feld(F::f_vorzeichen).trimmed().toInt() % 2 == 0;
    return v;
}

QString betrag_passt_nicht(const zerlegter_datensatz& s, const Vorschlag& v)
{
    if (v.betrag.size() <= k_max_betrag_zeichen)
        return QString();
    return IT::k_txt_betrag_zu_lang().arg(s.zeile).arg(v.betrag).arg(k_max_betrag_zeichen);
}

QString richtung_gedreht(const zerlegter_datensatz& s, const QString& betrag, bool datei_gutschrift)
{
    const QString datei = datei_gutschrift ? IT::k_txt_gutschrift() : IT::k_txt_lastschrift();
    const QString form = datei_gutschrift ? IT::k_txt_lastschrift() : IT::k_txt_gutschrift();
    return IT::k_txt_richtung_gedreht().arg(s.zeile).arg(betrag, datei, form);
}

Untertyp_wahl untertyp_vorschlagen(int einnahmen_flag, const std::vector<int>& codes, int code, bool gutschrift)
{
    Untertyp_wahl w{code, gutschrift};
    if (std::find(codes.begin(), codes.end(), code) == codes.end())
        w.code = codes.empty() ? 2 : codes.front();
    // The credit rule is asked only for the flags 0 and 1; with any other value the sub-item stays
    // as chosen above.
    if (einnahmen_flag != 0 && einnahmen_flag != 1)
        return w;
    const bool rueckbuchung = w.code == 3;
    if (Buchungs_formular::gutschrift_nach_regel(einnahmen_flag, rueckbuchung) != gutschrift)
        w.code = rueckbuchung ? 2 : 3;
    return w;
}

Buchungs_formular::Ergebnis buchen(KAVELO_daten& speicher, const Buchungs_formular::Felder& f, bool ohne_zielpruefung)
{
    if (f.quellkonto == 0) {
        Buchungs_formular::Ergebnis r;
        // The refused form still comes back as a filled record, with this number ahead of any
        // others, and speichern is not reached.
        r.satz = Buchungs_formular::datensatz_fuellen(f);
        r.satz.e_fehler.prepend(KD::fehler_nr_falsche_buchungsdaten());
        return r;
    }
    // The review enters into the working year only; a switch to the previous year's lists
    // that the year check may ask for has no meaning here.
    bool vorjahres_flag = false;
    return Buchungs_formular::speichern(speicher, f, ohne_zielpruefung, vorjahres_flag, nullptr);
}

QStringList importdatei_zeilen()
{
    QStringList zeilen = Importformate::import_auswahl_zeilen();
    // Only the caption of row 0 is replaced; the other rows keep their order, because
    // Importformate::format_nummer reads a row by its position.
    if (!zeilen.isEmpty())
        zeilen[0] = IT::k_txt_Importdatei_waehlen();
    return zeilen;
}

} // namespace Import_pruefung
