/*
 * Turns one stored booking into a list of text fields. Every call first fills the fields in raw
 * form, and modes 1, 4, 5 and 6 then overwrite them with display text. The display steps share
 * that one list and must keep their order: the standing order step copies the date text made in
 * step 1, the car data is appended to the trimmed text, and the search text joins whatever the
 * earlier steps left. Amount, currency code and number are carried in local variables until the
 * sign marks are done.
 */
#include "core/model/kavelo_daten.h"

#include "core/model/waehrungsverwaltung.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/model/dienstprogramme_suche.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_auto.h"

#include <QLocale>

#include <algorithm>
#include <cstdlib>

namespace KD = Konstanten_definitionen;
using Z = zerlegter_datensatz;

namespace {

// Currency codes compare trimmed and without regard to letter case.
bool gleicher_code(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Highest field index; the list is created with one entry more, so the fields can be assigned by
// index in whatever order.
constexpr int k_letztes_feld = 46;

// A whole number by a pattern of '#' with a trailing "0" when mindestens_eine_ziffer: zero
// gives the empty text without it.
QString ganz_muster(qint64 wert, bool mindestens_eine_ziffer)
{
    if (wert == 0 && !mindestens_eine_ziffer)
        return QString();
    return QString::number(wert);
}

// "##########0.00": the system's decimal separator, no grouping.
QString betrags_muster(double wert)
{
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = ort.toString(wert, 'f', 2);
    // A small negative such as -0.004 is formatted as zero with a minus sign; the sign is dropped
    // when the rest reads as 0.
    if (text.startsWith(ort.negativeSign()) && ort.toDouble(text.mid(ort.negativeSign().size())) == 0.0)
        text.remove(0, ort.negativeSign().size());
    return text;
}

// Empty or unreadable text counts as 0.
int ganz(const QString& feld) { return feld.trimmed().toInt(); }

double betrag_an(const index_datum& b, int i)
{
    // A booking may hold fewer than four amounts; a missing one counts as 0.0.
    return i >= 0 && i < static_cast<int>(b.betraege.size()) ? b.betraege[static_cast<std::size_t>(i)] : 0.0;
}

} // namespace

// An empty waehrung keeps the booking's first amount. Mode 5 formats with the system's decimal
// separator and adds neither currency symbol nor sign marks, mode 4 keeps the raw tax index, and
// mode 1 also builds the search text.
zerlegter_datensatz KAVELO_daten::zerlege_datensatz(const index_datum& b, int modus, const QString& waehrung)
{
    Z z;
    Felderliste& f = z.datensatz_zerlegt;
    f = Felderliste(k_letztes_feld + 1);
    f.reserve(k_letztes_feld + 1);

    auto betrag_text = [modus](double wert) {
        return modus == 5 ? betrags_muster(wert) : daten_wandlung::normierter_betrag(wert, 2);
    };
    // The booking holds internal numbers, while the name lookups below need positions in this
    // year's lists; below 1 means none.
    const int haus_position = nr_zu_index(KD::k_haus, b.haushaltstyp);
    // Sub-item codes start at 2, so item 5 with sub-item 0 gives 2; without a household item the
    // code is 0.
    const int unter_typ = b.haushaltstyp > 0 ? std::max(b.unter_typ, 2) : 0;
    const int quelle = nr_zu_index(KD::k_konto, b.q_konto);
    const int ziel = nr_zu_index(KD::k_konto, b.z_konto);

    // A date of 0 leaves its field empty, while a record number of 0 is written as "0".
    f[Z::f_datum] = ganz_muster(b.datum, false);
    f[Z::f_buchungsnr] = ganz_muster(b.datensatz_nummer, true);
    f[Z::f_haushaltstyp] = QString::number(haus_position);
    f[Z::f_unter_typ] = QString::number(unter_typ);
    f[Z::f_quellkonto] = QString::number(quelle);
    f[Z::f_zielkonto] = QString::number(ziel);
    f[Z::f_text] = b.e_text;
    f[Z::f_betrag] = betrag_text(betrag_an(b, 0));
    f[Z::f_waehrung] = b.waehrung.value(0);
    f[Z::f_vorzeichen] = QString::number(b.vorzeichen);
    f[Z::f_zinsbuchung] = QString::number(b.zinsbuchungsflag);
    f[Z::f_dauerauftrag] = b.dauer_auftrags_flag ? QStringLiteral("1") : QStringLiteral("0");
    f[Z::f_wiederholung] = QString::number(b.dauerauftrags_wiederholung);
    f[Z::f_kontroll_flag] = QString::number(b.kontroll_flag);
    f[Z::f_leer_17] = QStringLiteral("0");
    f[Z::f_aktien_text] = b.e_aktien_daten;
    f[Z::f_steuer_index] = b.steuer_index;
    f[Z::f_beleg_nr] = b.belgeg_nr;
    for (int i = 1; i <= 3; ++i) {
        // Amounts and currencies alternate, so i = 1, 2, 3 lands at offsets 0, 2 and 4 from
        // f_betrag2 and f_waehrung2.
        f[Z::f_betrag2 + 2 * (i - 1)] = betrag_text(betrag_an(b, i));
        f[Z::f_waehrung2 + 2 * (i - 1)] = b.waehrung.value(i);
    }
    f[Z::f_nutzer] = QString::number(b.nutzer, 16).toUpper();
    f[Z::f_aktien] = b.e_aktien_daten;
    f[Z::f_autodaten] = b.e_auto_daten;
    z.kto_indizes = {quelle, ziel};
    // The accounts go out as list positions, the household item as its stored number with the
    // adjusted sub-item code. Callers need them because the text fields below are replaced by
    // names.
    z.haus_indizes = {b.haushaltstyp, unter_typ};

    if (modus != 1 && modus != 4 && modus != 5 && modus != 6)
        return z;

    // 1. Date.
    f[Z::f_datum] = b.datum > KD::k_grund_datum ? Felder_dim::datumf->datum_zu_textdatum(b.datum) : QString();

    // 2. Names and the target account's kind.
    const QString k_a = KD::k_txt_k_a();
    f[Z::f_haushaltstyp] = haus_position < 1 ? k_a : b_typ_out(KD::k_haus, haus_position, 0);
    if (unter_typ < 1) {
        f[Z::f_unter_typ] = k_a;
    } else {
        // A sub-item that cannot be looked up shows the placeholder instead of failing the whole
        // booking.
        try {
            f[Z::f_unter_typ] = b_typ_out(unter_typ, haus_position, 0);
        } catch (const Feldzugriffsfehler&) {
            f[Z::f_unter_typ] = k_a;
        }
    }
    f[Z::f_quellkonto] = quelle < 1 ? k_a : b_typ_out(KD::k_konto, quelle, 0);
    f[Z::f_zielkonto] = ziel < 1 ? k_a : b_typ_out(KD::k_konto, ziel, 0);
    // -1 stands for no target account and suppresses the sign marks in step 6.
    const int ziel_art = ziel < 1 ? -1 : static_cast<int>(monat_out_bin(KD::k_konto, ziel, KD::k_pos_kto_typ, QString()));

    // 3. Text.
    f[Z::f_text] = f[Z::f_text].trimmed();

    // 4. Amount and currency, kept as a number until it is formatted.
    QString betrag = f[Z::f_betrag];
    QString code = f[Z::f_waehrung];
    double wert = betrag_an(b, 0);
    bool umgerechnet = false;
    // The first of the four currencies that matches decides. Match 0 keeps the main amount,
    // matches 1 to 3 take the amount booked in that currency, and only without a match is the main
    // amount converted.
    if (!waehrung.trimmed().isEmpty()) {
        int treffer = -1;
        for (int i = 0; i < 4 && treffer < 0; ++i)
            if (gleicher_code(b.waehrung.value(i), waehrung))
                treffer = i;
        if (treffer > 0) {
            betrag = f[Z::f_betrag2 + 2 * (treffer - 1)];
            code = f[Z::f_waehrung2 + 2 * (treffer - 1)];
            wert = betrag_an(b, treffer);
        } else if (treffer < 0) {
            // The conversion gets the booking's date, or an empty text when the booking has no
            // usable one.
            const QString datum = b.datum > KD::k_grund_datum ? QString::number(b.datum) : QString();
            wert = waehrungsverwaltung::waehrungs_umrechnung_double_neu(betrag_an(b, 0), b.waehrung.value(0),
                                                                       waehrung, datum);
            code = waehrung;
            umgerechnet = true;
        }
    }

    // 5. Currency symbol.
    if (modus == 6)
        betrag = betrags_muster(wert);
    else if (umgerechnet)
        betrag = modus == 5 ? betrags_muster(wert) : daten_wandlung::normiere_double_betrag(wert, 2);
    if (modus != 5)
        betrag += waehrungsverwaltung::e_waehrung(code.trimmed());

    // 6. Sign marks.
    const bool mit_marken = Felder_dim::vorzeichen_anzeige_flag != 0 && modus != 5 && ziel_art != -1
                            && ziel_art != KD::k_zaehl_konto;
    // An odd value makes the amount negative. With marks the text starts with "-/+" instead of a
    // plain minus, and even values get "+/-".
    const int v = ganz(f[Z::f_vorzeichen]);
    if (v > 0 && v % 2 == 1) {
        betrag.prepend(mit_marken ? QStringLiteral("-/+") : QStringLiteral("-"));
        // The further amounts get their minus only here, after step 4 may have copied one of them,
        // so the main amount is not signed twice. Entries without a currency stay as they are.
        for (int i = 0; i < 3; ++i)
            if (!f[Z::f_waehrung2 + 2 * i].isEmpty())
                f[Z::f_betrag2 + 2 * i].prepend(QLatin1Char('-'));
    } else if (mit_marken) {
        betrag.prepend(QStringLiteral("+/-"));
    }
    f[Z::f_betrag] = betrag;

    // 7. Tax category.
    if (modus != 4)
        f[Z::f_steuer_index] = Dienstprogramme::steuer_typ_suchen(f[Z::f_steuer_index]);

    // 8, 9. Repetition and end of a standing order.
    if (ganz(f[Z::f_dauerauftrag]) == 1) {
        // Positive values repeat in months and negative ones in days: 3 becomes "3M", and -14
        // becomes 14 with the day abbreviation.
        const int r = ganz(f[Z::f_wiederholung]);
        if (r == 0) {
            f[Z::f_wiederholung] = QStringLiteral(" - ");
            f[Z::f_buchungsnr] = f[Z::f_datum];
        } else {
            f[Z::f_wiederholung] = ganz_muster(std::abs(r), false)
                                   + (r > 0 ? QStringLiteral("M") : allgemeine_text_definitionen::k_txt_tag_kurz());
            // For a repeating standing order this field holds the end date as yyyymmdd; anything
            // up to 19000000 is no date and shows as unlimited.
            const qint64 ende = f[Z::f_buchungsnr].toLongLong();
            f[Z::f_buchungsnr] = ende > 19000000 ? Felder_dim::datumf->hex_zu_textdatum(f[Z::f_buchungsnr])
                                                 : allgemeine_text_definitionen::K_txt_unbefristet();
        }
    }

    // 10. Car data.
    if (!f[Z::f_autodaten].isEmpty())
        f[Z::f_text] += daten_wandlung::km_liter_aus_autodaten(f[Z::f_autodaten], Felder_dim::Liter_meilen_anzeige);

    // 11. Search text.
    if (modus == 1) {
        // A newline closes each field, so a search term without one cannot match across two
        // fields.
        QString ein;
        for (int i = 1; i <= Z::f_aktien; ++i)
            ein += f.at(i) + QLatin1Char('\n');
        z.ein = ein;
    }
    return z;
}
