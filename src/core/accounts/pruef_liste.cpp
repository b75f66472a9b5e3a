/*
 * Turns found bookings into tickable rows and keeps one running balance in line with the ticks.
 * zeilen_betrag works out a booking's signed amount when its row is written; Liste keeps it in the
 * row's wert, and a later tick moves the balance by that stored amount, not by a fresh
 * calculation. The calls run beginnen, anzeigen, then ticks and row edits, and finally
 * uebernehmen, which carries the ticks into the bookings. Rows and found bookings are matched by
 * position, so whoever inserts or removes a row has to change the found list in step.
 */
#include "core/accounts/pruef_liste.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <QHash>
#include <QStringList>

namespace KD = Konstanten_definitionen;
using Z = zerlegter_datensatz;

namespace Buchungs_ueberpruefung {

namespace {

// The number a text begins with (after blanks): an optional "-", digits, "." and digits;
// what follows (a currency symbol) is not read. 0 when it begins with no number.
double fuehrende_zahl(QStringView t)
{
    t = t.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    bool punkt = false;
    // A second point ends the number, so "1.2.3" reads as 1.2; a lone sign or point fails the
    // conversion below and gives 0.
    while (i < t.size() && (t[i].isDigit() || (t[i] == u'.' && !punkt))) {
        punkt = punkt || t[i] == u'.';
        ++i;
    }
    bool ok = false;
    const double w = t.left(i).toDouble(&ok);
    return ok ? w : 0.0;
}

// An amount of the display form: "-/+" reads as "-", "+/-" as "+".
double anzeige_betrag(QStringView t)
{
    t = t.trimmed();
    // Both signs together mean a three-character prefix, which is cut off before the number is
    // read: "-/+12.50" gives -12.5 and "+/-12.50" gives 12.5.
    if (t.size() >= 3 && t.contains(u'-') && t.contains(u'+')) {
        const double w = fuehrende_zahl(t.mid(3));
        return t[0] == u'-' ? -w : w;
    }
    return fuehrende_zahl(t);
}

// Rounds through the same formatter that tag_schreiben uses, so that the amount in the balance and
// the amount in the tag agree.
double zwei_stellen(double w) { return daten_wandlung::normiere_double_betrag(w, 2).toDouble(); }

} // namespace

QString tag_schreiben(const Zeilen_tag& t)
{
    QString s;
    s.reserve(48);
    s.append(daten_wandlung::normiere_double_betrag(t.betrag, 2)).append(u';').append(t.waehrung).append(u';');
    s.append(QString::number(t.seite)).append(u';').append(QString::number(t.nummer)).append(u',');
    s.append(QString::number(t.datum)).append(u'\t').append(t.gezaehlt ? u'T' : u'F');
    return s;
}

// Splits at the TAB first, then at ";", and the last part at ",": "12.50;EUR;1;7,20240301\tT"
// gives 12.5, EUR, side 1, number 7, date 20240301, counted.
Zeilen_tag tag_lesen(const QString& text)
{
    Zeilen_tag t;
    const qsizetype tab = text.indexOf(u'\t');
    const QString vorne = tab < 0 ? text : text.left(tab);
    t.gezaehlt = tab >= 0 && text.mid(tab + 1) == QLatin1String("T");
    const QStringList teile = vorne.split(u';');
    t.betrag = fuehrende_zahl(teile.value(0));
    t.waehrung = teile.value(1);
    t.seite = teile.value(2).toInt();
    const QString nr_datum = teile.value(3);
    const qsizetype komma = nr_datum.indexOf(u',');
    t.nummer = (komma < 0 ? nr_datum : nr_datum.left(komma)).toLongLong();
    t.datum = komma < 0 ? 0 : nr_datum.mid(komma + 1).toInt();
    return t;
}

Betrag_seite zeilen_betrag(const zerlegter_datensatz& anzeige, const index_datum& b, const Konto& k)
{
    const Felderliste& f = anzeige.datensatz_zerlegt;
    Betrag_seite r;
    // The side follows the account's number, never its name: two accounts may share one.
    r.seite = b.z_konto == k.nr && k.nr != 0 ? 1 : 0;
    const bool wenden = r.seite == 1 && k.typ != KD::k_zaehl_konto;
    double betrag = anzeige_betrag(f.value(Z::f_betrag));
    if (wenden)
        betrag = -betrag;
    // A booking in a foreign currency may carry its amount in up to three further currencies, each
    // amount in the field just before its currency. Such a stored amount is preferred to a
    // conversion.
    if (QStringView(f.value(Z::f_waehrung)).trimmed() != QStringView(k.waehrung).trimmed()) {
        const QString konto_code = QString(k.waehrung).remove(u' ');
        bool gefunden = false;
        for (int feld : {Z::f_waehrung2, Z::f_waehrung3, Z::f_waehrung4}) {
            // The test for empty keeps an unused currency field from matching an account that has
            // no currency code.
            if (!f.value(feld).isEmpty() && QString(f.value(feld)).remove(u' ') == konto_code) {
                // This replaces the amount read above, sign included, so the turn for the target
                // side has to be applied again. The conversion further down starts from the amount
                // already turned and must not turn it twice.
                betrag = anzeige_betrag(QString(f.value(feld - 1)).remove(u' '));
                if (wenden)
                    betrag = -betrag;
                gefunden = true;
                break;
            }
        }
        if (!gefunden)
            betrag = waehrungsverwaltung::waehrungs_umrechnung_double_neu(betrag, f.value(Z::f_waehrung).trimmed(),
                                                                          k.waehrung.trimmed(),
                                                                          QString::number(b.datum));
    }
    r.betrag = zwei_stellen(betrag);
    return r;
}

void Liste::beginnen(const Konto& k, double kontostand)
{
    konto_ = k;
    kontostand_ = kontostand;
    zeilen_.clear();
}

// Takes each amount out of the balance as its row is written, so beginnen has to set the balance
// anew before every call; a second call alone would subtract the amounts twice. With a balance of
// 1000 and amounts of 50 and -20, the list starts at 970.
void Liste::anzeigen(Gefunden& gefunden)
{
    zeilen_.clear();
    std::erase(gefunden, nullptr);
    zeilen_.reserve(gefunden.size());
    for (std::size_t i = 0; i < gefunden.size(); ++i) {
        zeilen_.emplace_back();
        zeile_schreiben(gefunden, gefunden[i].get(), static_cast<int>(i), 1);
        // Set after the row is written, because zeile_schreiben makes every row tickable.
        zeilen_.back().ankreuzbar = betrifft_konto(*gefunden[i]);
    }
}

// Positions outside the list are clamped to its start or end. The new row has an empty tag, so its
// first rewrite finds no old amount to take out.
void Liste::zeile_einfuegen(int zeile)
{
    zeilen_.insert(zeilen_.begin() + qBound(0, zeile, anzahl()), Zeile{});
}

bool Liste::zeile_schreiben(const Gefunden& gefunden, const index_datum* b, int zeile, int modus)
{
    // Negative values encode a removal shifted by one, so that row 0 can be named too: -1 means
    // row 0, -3 means row 2.
    const int r = zeile >= 0 ? zeile : -zeile - 1;
    if (r >= anzahl())
        return false;
    Zeile& z = zeilen_[static_cast<std::size_t>(r)];
    // The counted amount leaves the balance; the marker says whether it was counted.
    if (!(modus == 1 && zeile >= 0) && !z.tag.isEmpty() && z.wert.gezaehlt)
        kontostand_ -= z.wert.betrag;
    if (zeile < 0) {
        zeilen_.erase(zeilen_.begin() + r);
        return true;
    }
    if (!b)
        b = r < static_cast<int>(gefunden.size()) ? gefunden[static_cast<std::size_t>(r)].get() : nullptr;
    if (!b)
        return false;
    z.ankreuzbar = true;
    const zerlegter_datensatz anzeige = zerleger_(*b);
    z.spalten = buchungs_texte(anzeige, felder_);
    const Betrag_seite bs = zeilen_betrag(anzeige, *b, konto_);
    if (modus == 1) {
        // Only the first listing takes the amount out without a tick. A rewrite adds the new
        // amount back if the row is still ticked, the old one having left above: a ticked row
        // going from 50 to 60 moves the balance by +10.
        kontostand_ -= bs.betrag;
    } else if (z.angekreuzt) {
        if (betrifft_konto(*b))
            kontostand_ += bs.betrag;
        else
            z.angekreuzt = false;
    }
    // Written after the tick has been settled, since the marker must record whether this amount is
    // now in the balance; the next rewrite, removal or untick relies on it.
    z.wert = {bs.betrag, konto_.waehrung, bs.seite, b->datensatz_nummer, b->datum, modus != 1 && z.angekreuzt};
    z.tag = tag_schreiben(z.wert);
    return true;
}

// Stores the wish first and lets kontostand_berechnen accept or undo it, so the result is the tick
// that really stands and may differ from an.
bool Liste::ankreuzen(const Gefunden& gefunden, int zeile, bool an)
{
    if (zeile < 0 || zeile >= anzahl())
        return false;
    zeilen_[static_cast<std::size_t>(zeile)].angekreuzt = an;
    kontostand_berechnen(gefunden, zeile);
    return zeilen_[static_cast<std::size_t>(zeile)].angekreuzt;
}

bool Liste::kontostand_berechnen(const Gefunden& gefunden, int zeile)
{
    if (zeile < 0 || zeile >= anzahl() || zeile >= static_cast<int>(gefunden.size()))
        return false;
    Zeile& z = zeilen_[static_cast<std::size_t>(zeile)];
    const index_datum* b = gefunden[static_cast<std::size_t>(zeile)].get();
    if (!b || !betrifft_konto(*b)) {
        const bool war = z.angekreuzt;
        z.angekreuzt = false;
        return war;
    }
    Zeilen_tag& t = z.wert;
    // Tick and marker already agree, so the amount is in the balance exactly as often as it should
    // be; repeated calls change nothing.
    if (z.angekreuzt == t.gezaehlt)
        return false;
    kontostand_ += z.angekreuzt ? t.betrag : -t.betrag;
    t.gezaehlt = z.angekreuzt;
    // Only the marker after the TAB changes.
    if (!z.tag.isEmpty())
        z.tag[z.tag.size() - 1] = t.gezaehlt ? u'T' : u'F';
    return true;
}

// Goes through ankreuzen row by row, so bookings that do not concern the account stay unticked.
void Liste::alle_ankreuzen(const Gefunden& gefunden)
{
    for (int i = 0; i < anzahl(); ++i)
        if (!zeilen_[static_cast<std::size_t>(i)].angekreuzt)
            ankreuzen(gefunden, i, true);
}

int Liste::uebernehmen(const Gefunden& gefunden)
{
    // Booking numbers to their last position, built once, so a long list is not searched per row.
    QHash<qint64, int> position;
    bool position_gebaut = false;
    int markiert = 0;
    for (int i = anzahl() - 1; i >= 0; --i) {
        const Zeile& z = zeilen_[static_cast<std::size_t>(i)];
        if (!z.angekreuzt)
            continue;
        const Zeilen_tag& t = z.wert;
        index_datum* b = nullptr;
        // The booking at the row's own position is used only if its number matches the tag;
        // otherwise the number is looked up, so a shifted found list does not mark the wrong
        // booking.
        if (i < static_cast<int>(gefunden.size()) && gefunden[static_cast<std::size_t>(i)]
            && gefunden[static_cast<std::size_t>(i)]->datensatz_nummer == t.nummer) {
            b = gefunden[static_cast<std::size_t>(i)].get();
        } else {
            if (!position_gebaut) {
                // A later insert replaces an earlier one, so a number occurring twice leads to its
                // last position.
                for (std::size_t p = 0; p < gefunden.size(); ++p)
                    if (gefunden[p])
                        position.insert(gefunden[p]->datensatz_nummer, static_cast<int>(p));
                position_gebaut = true;
            }
            const auto it = position.constFind(t.nummer);
            if (it != position.cend())
                b = gefunden[static_cast<std::size_t>(*it)].get();
        }
        if (!b)
            continue;
        // One bit per side: 1 for the source, 2 for the target. Setting it with "or" keeps the
        // other side's mark, so a transfer reconciled in both accounts ends at 3.
        b->kontroll_flag |= t.seite == 0 ? 1 : 2;
        // The mark is saved with the year that holds the booking.
        const int pos = Buchungs_bearbeitung::suche_jahr(b->datum / 10000, false);
        if (pos >= 0 && pos < static_cast<int>(Felder_dim::haushalts_daten.size()) && Felder_dim::haushalts_daten[pos])
            Felder_dim::haushalts_daten[static_cast<std::size_t>(pos)]->speicher_flag = true;
        ++markiert;
    }
    return markiert;
}

QString Liste::kontostand_text() const
{
    return daten_wandlung::normiere_double_betrag(kontostand_, 2) + waehrungsverwaltung::e_waehrung(konto_.waehrung);
}

} // namespace Buchungs_ueberpruefung
