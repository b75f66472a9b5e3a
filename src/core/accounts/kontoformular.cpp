/*
 * Turns the account form's control values into the text elements that are stored, and stored codes
 * back into rows and choices. hole_neue_texte walks the elements in order: one whose controls are
 * unchanged on a loaded account is copied from ausgabe, the others come raw from lies_element or
 * the two investment cases, are checked where needed and land in eingabe. The free functions
 * translate between pop-up rows and codes. Error numbers travel as ordinary strings beginning with
 * M, and the first one ends the walk, so eingabe is complete only when the result is empty.
 */
#include "core/accounts/kontoformular.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/kontodaten_texte.h"
#include "core/model/daten_wandlung.h"
#include "core/model/haushaltsposten_formular.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_fenster_texte.h"

#include <array>
#include <cstdlib>

namespace Kontoformular {
namespace {
namespace KD = Konstanten_definitionen;
namespace KT = Kontodaten_texte;

// Indexed by pop-up row, so the order must match zinsperioden_texte; k_zeile_taeglich relies on
// 360 standing in row 4.
constexpr std::array<int, 5> k_perioden{0, 1, 4, 12, 360};

// The checking helpers report a failure in the returned text itself, as a number such as M004. Use
// this only on text that cannot begin with M of its own accord.
bool ist_fehler(const QString& s) { return s.startsWith(QLatin1Char('M')); }

} // namespace

// The row number doubles as the stored kind code, so the order has to agree with the k_art
// constants: Sparkonto in row 3, the investment account in row 7.
QStringList kontoart_texte()
{
    return {allgemeine_text_definitionen::k_txt_kasse(), KT::k_txt_girokonto(), KT::k_txt_kreditkonto(),
            KT::k_txt_Sparkonto(), KT::k_txt_Bausparkonto(), KT::k_txt_Hypothek(), KT::k_txt_zaehlkonto(),
            Depot_konto_texte::k_txt_investmentkonto(), KT::k_txt_depot_ohne_konto()};
}

// A flag left unset tells the window to keep the tick box as it is. Row -1 falls through to the
// default and gives the interest page with the second tab open to the user.
Kontoart_regel kontoart_regel(int zeile)
{
    Kontoart_regel r;
    switch (zeile) {
    case k_art_kasse:
        r.gutzins_flag1_an = false;
        r.gutzins_flag1_frei = false;
        r.zinsreiter_gesperrt = true;
        break;
    case k_art_sparkonto:
        r.gutzins_flag1_an = true;
        r.gutzins_flag1_frei = false;
        break;
    case k_art_bausparkonto:
        r.gutzins_flag1_an = false;
        r.gutzins_flag1_frei = true;
        break;
    // Girokonto, Kreditkonto and Hypothek: the first flag is cleared and locked, but the second
    // tab stays available.
    case 1:
    case 2:
    case 5:
        r.gutzins_flag1_an = false;
        r.gutzins_flag1_frei = false;
        break;
    case k_art_zaehlkonto:
    case k_art_depot:
        r.zinsreiter_gesperrt = true;
        break;
    case k_art_investment:
        // The only kind shown on the investment page; a depot stays on page 0. hole_neue_texte
        // uses this value to choose which elements it reads for a new account.
        r.seite = 1;
        break;
    default:
        break;
    }
    return r;
}

QStringList zinsperioden_texte()
{
    return {KT::k_txt_keine(), KT::k_txt_jaehrlich(), KT::k_txt_vierteljaehrlich(), KT::k_txt_monatlich(),
            KT::k_txt_taeglich()};
}

int zinsperiode_aus_zeile(int zeile)
{
    // Row 3 gives 12. Rows -1 and 5 both give -1, which lies_element turns into an empty element.
    return zeile >= 0 && zeile < static_cast<int>(k_perioden.size()) ? k_perioden[static_cast<std::size_t>(zeile)]
                                                                      : -1;
}

int zinsperiode_zeile(int periode)
{
    // Inverse of zinsperiode_aus_zeile: 4 gives row 2, while a stored 6 matches nothing and gives
    // -1, no row.
    for (std::size_t r = 0; r < k_perioden.size(); ++r)
        if (k_perioden[r] == periode)
            return static_cast<int>(r);
    return -1;
}

bool mit_zinsperiode_erlaubt(int periodenzeile) { return periodenzeile != k_zeile_taeglich; }

Uebernahme nach_periodenwechsel(Uebernahme wahl, int periodenzeile)
{
    if (wahl == Uebernahme::mit_zinsperiode && !mit_zinsperiode_erlaubt(periodenzeile))
        return Uebernahme::jahresende;
    return wahl;
}

QString uebernahme_code(Uebernahme wahl, int periodenzeile, const QString& alle_monate)
{
    switch (wahl) {
    case Uebernahme::jahresende:
        // Rows 1 to 4 give 12; without a period, or with no row chosen, there is nothing to take
        // over and the code is 0.
        return periodenzeile >= 1 && periodenzeile <= 4 ? QStringLiteral("12") : QStringLiteral("0");
    case Uebernahme::mit_zinsperiode: {
        // By row: quarterly gives -3, monthly -1. The minus sign is what lets uebernahme_anzeige
        // recognise this choice again on loading.
        static const std::array<const char*, 5> codes{"0", "-12", "-3", "-1", "0"};
        if (periodenzeile < 0 || periodenzeile > 4)
            return QString();
        return QString::fromLatin1(codes[static_cast<std::size_t>(periodenzeile)]);
    }
    case Uebernahme::alle:
        break;
    }
    // Surrounding blanks are dropped, but a sign or any other non-digit is refused. At most three
    // characters are converted: "012" is stored as 12, while "1000" leaves n at 0 and so ends in
    // the error number.
    const QString t = alle_monate.trimmed();
    bool ok = !t.isEmpty();
    for (const QChar c : t)
        ok = ok && c.unicode() >= '0' && c.unicode() <= '9';
    const int n = ok && t.size() <= 3 ? t.toInt() : 0;
    if (n < 1 || n > 999)
        return KD::fehler_nr_nur_zahlen();
    return QString::number(n);
}

Uebernahme_anzeige uebernahme_anzeige(int code, int periodenzeile)
{
    if (code == 0)
        return {};
    // A negative code is a month count too (the first-run setup stores its posting periods so):
    // "mit Zinsperiode" only where it is the period's own code, or where no period is chosen.
    if (code < 0 && (periodenzeile == 0 || uebernahme_code(Uebernahme::mit_zinsperiode, periodenzeile, QString())
                                               == QString::number(code)))
        return {Uebernahme::mit_zinsperiode, QString()};
    // Code -3 shows as "mit Zinsperiode" with the quarterly row, but as "alle" with 3 when the
    // monthly row is chosen. Positive codes arrive here as well.
    return {Uebernahme::alle, QString::number(std::abs(code))};
}

QStringList haushaltstyp_texte(KAVELO_daten& speicher)
{
    QStringList zeilen{allgemeine_text_definitionen::k_txt_kein_typ()};
    // Position 1 is left out, so row r stands for position r + 1: with typanz_haus at 3 the rows
    // are "kein Typ", position 2 and position 3.
    for (int p = 2; p <= speicher.typanz_haus; ++p)
        zeilen << Haushaltsposten_formular::listen_zeile(speicher, p);
    return zeilen;
}

// The element's text from the controls. Amounts and dates come back unchecked, with
// betrag or datum set; direct values with neither.
QString Formular::lies_element(int i, const Werte& w, bool& betrag, int& dezimalen, bool& datum) const
{
    // The outputs get defined values first, because only the two lambdas below change them; an
    // element returned directly must leave both flags false.
    betrag = false;
    datum = false;
    dezimalen = 2;
    auto als_betrag = [&](const QString& t, int dez) {
        betrag = true;
        dezimalen = dez;
        return t;
    };
    auto als_datum = [&](const QString& t) {
        datum = true;
        return t;
    };
    switch (i) {
    case 0: return w.name;
    case 1: return w.kontoart >= 0 ? QString::number(w.kontoart) : QString();
    case 2: return w.anzeigeposition;
    case 3: return w.bilanziert ? QStringLiteral("1") : QStringLiteral("0");
    case 4: return als_betrag(w.kontostand, 2);
    case 5: return w.waehrung;
    default: break;
    }
    if (i <= 12)
        return w.bank[static_cast<std::size_t>(i - 6)];
    if (pagepanel_schalter != 0)
        return QString();  // 13 and 14 of the investment page are read by hole_neue_texte
    switch (i) {
    case 13:
    case 14:
        // Shown only; the stored interest is never written back from the form.
        return ausgabe[static_cast<std::size_t>(i)];
    case 15:
    case 16: return QString();
    case 17: {
        const int p = zinsperiode_aus_zeile(w.zinsperiode);
        return p >= 0 ? QString::number(p) : QString();
    }
    case 27: return uebernahme_code(w.uebernahme, w.zinsperiode, w.alle_monate);
    case 28:
        // The year end fixes the date whatever the date box holds: 2024 gives 20241230. That is
        // already the stored form, so it bypasses the date conversion.
        if (w.uebernahme == Uebernahme::jahresende)
            return QString::number(speicher.gueltiges_jahr * 10000 + 1230);
        return als_datum(w.zinsdatum);
    case 29:
        if (w.haushaltstyp < 0)
            return QStringLiteral("-1");
        if (w.haushaltstyp == 0)
            return QStringLiteral("0");
        // The element holds the item's number, which loading feeds to nr_zu_index, and not its
        // position. Row 3 asks for the number at position 4.
        return QString::number(speicher.index_zu_nr(KD::k_haus, w.haushaltstyp + 1));
    case 30: return QString::number(w.untertyp);
    case 31: return als_datum(w.next_zinstermin);
    default: break;
    }
    // Elements 18 to 26 are three steps of rate, amount limit and flag. Element 23 gives step 5 /
    // 3 = 1 and remainder 2, the flag of the second step. Elements from 27 on must have returned
    // before this point.
    const std::size_t stufe = static_cast<std::size_t>((i - 18) / 3);
    switch ((i - 18) % 3) {
    case 0: return als_betrag(w.zinssatz[stufe], 3);
    case 1: return als_betrag(w.zinsbetrag[stufe], 2);
    default: return w.gutzins[stufe] ? QStringLiteral("1") : QStringLiteral("0");
    }
}

// True when the controls behind element i show what the loader placed.
bool Formular::unveraendert(int i, const Werte& w) const
{
    const Werte& g = geladen;
    switch (i) {
    case 0: return w.name == g.name;
    case 1: return w.kontoart == g.kontoart;
    case 2: return w.anzeigeposition == g.anzeigeposition;
    case 3: return w.bilanziert == g.bilanziert;
    case 4: return w.kontostand == g.kontostand;
    case 5: return w.waehrung == g.waehrung;
    default: break;
    }
    if (i <= 12)
        return w.bank[static_cast<std::size_t>(i - 6)] == g.bank[static_cast<std::size_t>(i - 6)];
    if (pagepanel_schalter != 0) {
        if (i == 13)
            return w.ausgabe_aufschlag == g.ausgabe_aufschlag;
        if (i == 14)
            return w.aktie == g.aktie && w.aktien_ein == g.aktien_ein && w.aktien_waehrung == g.aktien_waehrung;
        // No other element of this page is read from a control, so the rest count as unchanged and
        // keep their stored text.
        return true;
    }
    switch (i) {
    case 13:
    case 14:
    case 15:
    case 16: return true;
    case 17: return w.zinsperiode == g.zinsperiode;
    case 27:
        // The code depends on the period row too: with "mit Zinsperiode" a change from quarterly
        // to monthly turns -3 into -1 although the choice itself stays.
        return w.uebernahme == g.uebernahme && w.alle_monate == g.alle_monate && w.zinsperiode == g.zinsperiode;
    // Choosing the year end replaces the date, so a changed choice alone must cause this element
    // to be read again.
    case 28: return w.uebernahme == g.uebernahme && w.zinsdatum == g.zinsdatum;
    case 29: return w.haushaltstyp == g.haushaltstyp;
    case 30: return w.haushaltstyp == g.haushaltstyp && w.untertyp == g.untertyp;
    case 31: return w.next_zinstermin == g.next_zinstermin;
    default: break;
    }
    const std::size_t stufe = static_cast<std::size_t>((i - 18) / 3);
    switch ((i - 18) % 3) {
    case 0: return w.zinssatz[stufe] == g.zinssatz[stufe];
    case 1: return w.zinsbetrag[stufe] == g.zinsbetrag[stufe];
    default: return w.gutzins[stufe] == g.gutzins[stufe];
    }
}

QString Formular::hole_neue_texte(const Werte& w)
{
    // A loaded account keeps the page it was loaded with: its kind can only be changed on
    // purpose, and the stored fields of the other page are not compared with this one.
    const bool geladenes_konto = index_zeiger_alt > 0;
    if (!geladenes_konto)
        pagepanel_schalter = kontoart_regel(w.kontoart).seite;
    QString fehler;
    for (int i = 0; i <= k_l_feld_anz && fehler.isEmpty(); ++i) {
        QString& element = eingabe[static_cast<std::size_t>(i)];
        if (geladenes_konto && unveraendert(i, w)) {
            // What the controls show as loaded is kept as stored, also a value the controls
            // cannot show, and is not checked again.
            element = ausgabe[static_cast<std::size_t>(i)];
            continue;
        }
        if (pagepanel_schalter != 0 && i == 13) {
            const QString t = Dienstprogramme::eingabe_test(w.ausgabe_aufschlag, 2);
            // 5 percent becomes the factor 1.0500. On a loaded account ausgabe[13] holds the
            // percent text instead, so it is the copy for untouched controls that makes both sides
            // equal and keeps an unchanged surcharge from being written.
            const double faktor = ist_fehler(t) ? 0.0 : t.toDouble() / 100.0 + 1.0;
            if (ist_fehler(t))
                fehler = t;
            element = daten_wandlung::normiere_double_betrag(faktor, 4);
            continue;
        }
        if (pagepanel_schalter != 0 && i == 14) {
            if (w.aktie > 0) {
                element = QString::number(w.aktie);
                continue;
            }
            // -1 marks a share still to be created; fondsschritte replaces it with the real
            // number. The price is checked first, then a name and at least one of ISIN, WKN or
            // symbol are required.
            element = QStringLiteral("-1");
            const QString kurs = Dienstprogramme::eingabe_test(w.aktien_ein[3], 2);
            if (ist_fehler(kurs))
                fehler = kurs;
            else if (w.aktien_ein[0].trimmed().isEmpty()
                     || (w.aktien_ein[1].trimmed().isEmpty() && w.aktien_ein[2].trimmed().isEmpty()
                         && w.aktien_ein[4].trimmed().isEmpty()))
                fehler = KD::fehler_nr_keine_isin_wkn();
            continue;
        }
        bool betrag = false;
        bool datum = false;
        int dezimalen = 2;
        const QString text = lies_element(i, w, betrag, dezimalen, datum);
        // The M test is limited to the takeover code because other direct texts are free input: an
        // account named "Miete" would otherwise be taken for an error.
        if (i == 27 && ist_fehler(text)) {
            fehler = text;
        } else if (betrag) {
            // An empty amount stays empty and is not turned into a zero or checked.
            if (text.trimmed().isEmpty()) {
                element.clear();
            } else {
                const QString t = Dienstprogramme::eingabe_test(text, dezimalen);
                if (ist_fehler(t))
                    fehler = t;
                else
                    element = t;
            }
        } else if (datum) {
            // An empty date from which interest is computed is today.
            if (text.trimmed().isEmpty() && i != 31) {
                element.clear();
            } else {
                const QString t = Felder_dim::datumf->datum_zu_hexdatum(false, text);
                if (ist_fehler(t))
                    fehler = t;
                else
                    element = t;
            }
        } else {
            element = text;
        }
    }
    return fehler;
}

} // namespace Kontoformular
