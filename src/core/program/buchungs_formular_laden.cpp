// A stored booking read back into the entry form for change: which year's lists show it, the
// rows and texts of every control, the further-currency lines and the share data.
#include "core/program/buchungs_formular.h"
#include "core/program/buchungs_formular_waehrung.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <algorithm>

namespace Buchungs_formular {
namespace {

namespace KD = Konstanten_definitionen;
using F = zerlegter_datensatz;

// Empty or non-numeric text becomes 0, which the code below reads as no account or no item.
int zahl(const QString& t) { return t.trimmed().toInt(); }

// The present year: the working year also while the clock lies before it.
int jahr_heute() { return Felder_dim::datumf ? Dienstprogramme::laufendes_jahr(Felder_dim::datumf->jahr()) : 0; }

// A date such as 20240315 is divided down to 2024. Any year other than the present one counts as
// the previous year here, so laden_pruefen has to rule out older bookings first.
bool ist_vorjahresbuchung(const index_datum& buchung) { return buchung.datum / 10000 != jahr_heute(); }

// The currency of the account at a position, where it differs from the booking's.
QString konto_waehrung(KAVELO_daten& jahr, int position, const QString& waehrung)
{
    // Takes the position of the account within the year, unlike the two-argument function of the
    // same name, which takes the internal number.
    const QString w = jahr.monat_out(KD::k_konto, position, KD::k_pos_kto_waehrung, QString()).trimmed();
    return gleiche_waehrung(w, waehrung) ? QString() : w;
}

Konto_bits bits(KAVELO_daten& jahr, int position, int bit)
{
    return konto_bits(static_cast<int>(jahr.monat_out_bin(KD::k_konto, position, KD::k_pos_kto_typ, QString())), bit);
}

} // namespace

// An empty result means the booking may be loaded; otherwise the text is the error code.
QString laden_pruefen(const index_datum& buchung)
{
    if (buchung.edit_flag)
        return Konstanten_definitionen::fehler_nr_posten_in_bearbeitung();
    // Only the current and the previous year can take a change back.
    const int jahr = buchung.datum / 10000;
    if (jahr != jahr_heute() && jahr != jahr_heute() - 1)
        return QStringLiteral("M016");
    return QString();
}

KAVELO_daten* vorjahr_bereit(KAVELO_daten& speicher)
{
    // The previous year is loaded on demand, and a year already in memory is reused.
    if (!speicher.voriges_jahr_geladen || !speicher.voriges_jahr) {
        const QString jahr = QString::number(jahr_heute() - 1);
        if (!speicher.voriges_jahr_laden(jahr))
            return nullptr;
    }
    // The flag is tested again because a successful load call alone does not decide the result;
    // callers get null unless the year is marked as loaded.
    return speicher.voriges_jahr_geladen ? speicher.voriges_jahr : nullptr;
}

bool vorjahr_waehlbar()
{
    // An empty first date gives 0 and therefore no selectable previous year.
    const int erstes = Felder_dim::erstes_datum.left(4).toInt();
    return erstes > 0 && erstes < jahr_heute();
}

// Can return null when the previous year fails to load, so the result needs a test before it is
// passed on to buchung_laden.
KAVELO_daten* ladejahr(KAVELO_daten& speicher, const index_datum& buchung)
{
    return ist_vorjahresbuchung(buchung) ? vorjahr_bereit(speicher) : &speicher;
}

// The record holds positions, not internal numbers, so jahr must be the year the booking lies in,
// as chosen by ladejahr; another year's lists would give the wrong accounts.
Geladene_buchung buchung_laden(KAVELO_daten& jahr, const index_datum& buchung)
{
    Geladene_buchung g;
    g.satz = jahr.zerlege_datensatz(buchung, 0);
    const zerlegter_datensatz& s = g.satz;
    g.vorjahr = ist_vorjahresbuchung(buchung);
    g.waehrung = s.feld(F::f_waehrung);
    g.betrag = s.feld(F::f_betrag);
    g.datum = Felder_dim::datumf ? Felder_dim::datumf->hex_zu_textdatum(s.feld(F::f_datum)) : QString();

    const int p = zahl(s.feld(F::f_haushaltstyp));
    g.haushaltstyp_zeile = std::max(p - 1, 0);
    // A row's currency is set only where it differs from the booking currency; an empty one means
    // no further-currency row.
    if (p > 0 && !gleiche_waehrung(jahr.haushalts_waehrung, g.waehrung))
        g.zeilen[0].waehrung = jahr.haushalts_waehrung.trimmed();

    const QString auto_text = s.feld(F::f_autodaten);
    if (!auto_text.isEmpty()) {
        // The parts are distance, its unit, quantity and its unit, separated by character 7.
        // value() yields an empty text for a missing part, so a short field gives unit 0 instead
        // of reading past the list.
        const QStringList teile = auto_text.split(QChar(7));
        g.autodaten = true;
        g.strecke = teile.value(0);
        g.strecken_einheit = zahl(teile.value(1));
        g.menge = teile.value(2);
        g.mengen_einheit = zahl(teile.value(3));
    }
    // Codes below 2, including a missing one, are raised to 2.
    g.untertyp_code = std::max(zahl(s.feld(F::f_unter_typ)), 2);

    const int q = zahl(s.feld(F::f_quellkonto));
    if (q > 0) {
        g.zeilen[1].waehrung = konto_waehrung(jahr, q, g.waehrung);
        // The source account contributes bit 1 and the target account bit 2, so share accounts on
        // both sides give an aktiendaten_flag of 3.
        const Konto_bits k = bits(jahr, q, 1);
        g.aktiendaten_flag |= k.aktien;
        g.investmentdaten_flag |= k.investment;
        g.quellkonto_nr = jahr.index_zu_nr(KD::k_konto, q);
    }
    g.quellkonto_zeile = std::max(q - 1, 0);
    const int t = zahl(s.feld(F::f_zielkonto));
    if (t > 0) {
        g.zeilen[2].waehrung = konto_waehrung(jahr, t, g.waehrung);
        const Konto_bits k = bits(jahr, t, 2);
        g.aktiendaten_flag |= k.aktien;
        g.investmentdaten_flag |= k.investment;
        g.zielkonto_nr = jahr.index_zu_nr(KD::k_konto, t);
    }
    // Not reduced by one as the source row is, because row 0 of the target list stands for no
    // account.
    g.zielkonto_zeile = std::max(t, 0);

    g.text = s.feld(F::f_text).trimmed();
    // Even values mean a credit: 0 and 2 do, 1 and 3 do not.
    g.gutschrift = zahl(s.feld(F::f_vorzeichen)) % 2 == 0;
    g.zins_flag = zahl(s.feld(F::f_zinsbuchung));
    g.zinsbuchung = g.zins_flag == 1;
    g.steuer = s.feld(F::f_steuer_index);
    g.beleg_nr = s.feld(F::f_beleg_nr);
    g.aktien_daten = s.feld(F::f_aktien);

    // The further-currency rows as the companion window shows them.
    Waehrungen w{g.waehrung, {}, 0};
    for (std::size_t i = 0; i < 3; ++i)
        w.posten_waehrungen[i] = g.zeilen[i].waehrung;
    QStringList weitere;
    // Six fields in a row form three pairs of amount and currency code.
    for (int feld = F::f_betrag2; feld < F::f_betrag2 + 6; ++feld)
        weitere << s.feld(feld);
    zusatz_betraege::Zeilen z{};
    // When no stored pair matches a posting currency, the rows keep just their currency, without
    // an amount.
    if (zeilen_aus_buchung(z, w, weitere, g.betrag, g.datum)) {
        g.zweites_waehrungsflag = w.zweites_waehrungsflag;
        for (std::size_t i = 0; i < 3; ++i) {
            if (g.zeilen[i].waehrung.isEmpty())
                continue;
            g.zeilen[i].betrag = z[i].betrag;
            // A row can carry an amount that was only converted; the bit tells it from one found
            // in the booking.
            g.zeilen[i].gespeichert = (w.zweites_waehrungsflag & (1 << i)) != 0;
            g.zeilen[i].berechnen = z[i].berechnen;
        }
    }
    return g;
}

} // namespace Buchungs_formular
