/*
 * Describes the search for one depot's bookings, turns the found list into display rows and sends
 * price corrections through the general booking change. Positions in the found list tie the steps
 * together: each row key starts with one, schluessel_position reads it back, and kurse_korrigieren
 * reaches its bookings by such positions. The list is closed by an empty element, where
 * buchungszeilen stops and which sortiere_ein keeps at the end.
 */
#include "core/finance/depot_buchungen.h"

#include "core/accounts/buchungs_aenderung.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/such_ergebnisse.h"
#include "core/model/waehrungsverwaltung.h"

#include <QHash>

#include <cmath>

namespace depot_buchungen {
namespace {

namespace felder = daten_wandlung::felder;

constexpr double k_kurs_toleranz = 0.009;

} // namespace

void suche_beschreiben(such_ergebnisse& s, int depot_nr, int jahr, bool vorjahr, int heute)
{
    // The low 16 bits of the number become four uppercase hex digits, so depot 26 is searched as
    // "001A".
    s.such_typ = QStringLiteral("%1").arg(static_cast<uint>(depot_nr) & 0xFFFFu, 4, 16, QLatin1Char('0')).toUpper();
    s.such_art = Konstanten_definitionen::k_konto;
    s.start_jahr = jahr;
    s.end_jahr = jahr;
    s.start_datum = QString::number(jahr) + QStringLiteral("0101");
    s.end_datum = vorjahr ? QString::number(jahr) + QStringLiteral("1231") : QString::number(heute);
}

std::vector<Buchungszeile> buchungszeilen(const such_ergebnisse& s, bool investment)
{
    // Share numbers to registry positions once per list.
    QHash<int, int> aktien;
    // Empty slots are passed over, and the first registry position wins when a share number occurs
    // twice.
    for (std::size_t i = 0; i < Felder_dim::aktien_daten.size(); ++i)
        if (Felder_dim::aktien_daten[i] && !aktien.contains(Felder_dim::aktien_daten[i]->aktien_nr))
            aktien.insert(Felder_dim::aktien_daten[i]->aktien_nr, static_cast<int>(i));
    QHash<QString, QString> symbole;
    const auto symbol = [&](const QString& code) -> const QString& {
        auto it = symbole.find(code);
        if (it == symbole.end())
            it = symbole.insert(code, waehrungsverwaltung::e_waehrung(code));
        return *it;
    };

    std::vector<Buchungszeile> zeilen;
    for (std::size_t p = 0; p < s.gefundene_daten.size(); ++p) {
        const index_datum* b = s.gefundene_daten[p].get();
        if (!b)
            break;
        // Four separators guarantee the five fields read below. A booking with fewer gets no row,
        // so a row's index can be smaller than its position, and only the position leads back to
        // the booking.
        const QString text = b->e_aktien_daten.text();
        if (text.count(felder::k_bel) < 4)
            continue;
        const QStringList f = text.split(felder::k_bel);
        Buchungszeile z;
        z.position = static_cast<int>(p);
        // -1 stands for a share missing from the registry: its row has no name and stays unmarked.
        const int index = aktien.value(felder::ganzzahl(f.at(0)), -1);
        z.zellen[0] = Felder_dim::datumf ? Felder_dim::datumf->datum_zu_textdatum(b->datum) : QString();
        z.zellen[1] = index >= 0 ? Felder_dim::aktien_daten[static_cast<std::size_t>(index)]->name : QString();
        z.zellen[2] = f.at(4) == QLatin1String("0") ? QStringLiteral("K") : QStringLiteral("V");
        z.zellen[3] = f.at(1);
        z.zellen[4] = f.at(2) + symbol(f.at(3));
        z.zellen[5] = daten_wandlung::normiere_double_betrag(b->betraege[0], 2) + symbol(b->waehrung[0]);
        z.zellen[6] = QString::number(p) + QLatin1Char(';') + QString::number(b->datensatz_nummer);
        if (investment && index >= 0) {
            const auto kurs = aktienverwaltung::suche_aktien_kurs(b->datum, index);
            // With 12.34 stored, a history price of 12.345 stays within the tolerance, while 12.36
            // marks the row.
            if (kurs && kurs->z_kurs > 0.0 && std::abs(felder::dezimal(f.at(2)) - kurs->z_kurs) > k_kurs_toleranz)
                z.markiert = true;
        }
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

int sortiere_ein(such_ergebnisse& s, const buchungs_zeiger& buchung)
{
    auto& liste = s.gefundene_daten;
    // The closing element is overwritten and then added again: [a, b, empty] becomes [a, b, new,
    // empty] and the result is 2. A list without a closing element, even an empty one, simply
    // grows.
    if (!liste.empty() && !liste.back()) {
        liste.back() = buchung;
    } else {
        liste.push_back(buchung);
    }
    const int n = static_cast<int>(liste.size()) - 1;
    liste.push_back(nullptr);
    return n;
}

int schluessel_position(const QString& schluessel)
{
    bool ok = false;
    // "3;118" gives 3; an empty or non-numeric first part gives -1, which kurse_korrigieren skips
    // like any position outside the list.
    const int p = schluessel.section(QLatin1Char(';'), 0, 0).trimmed().toInt(&ok);
    return ok ? p : -1;
}

int kurse_korrigieren(KAVELO_daten& speicher, const such_ergebnisse& s, const std::vector<int>& positionen)
{
    int korrigiert = 0;
    for (int p : positionen) {
        if (p < 0 || p >= static_cast<int>(s.gefundene_daten.size()))
            continue;
        const buchungs_zeiger b = s.gefundene_daten[static_cast<std::size_t>(p)];
        // The closing element has no booking, and one with its edit flag set is left as it is.
        if (!b || b->edit_flag)
            continue;
        // The booking engine builds the share data of an investment booking anew when it is empty.
        auto neu = daten_wandlung::index_datum_uebergeben(b);
        neu->e_aktien_daten = QString();
        const auto a = Buchungs_aenderung::aenderung_bearbeiten(speicher, b, neu);
        if (a.ablage != Buchungs_aenderung::Ablage::keine)
            ++korrigiert;
    }
    return korrigiert;
}

} // namespace depot_buchungen
