/*
 * Prepares the holdings of investment accounts for display and takes over their sale and stop
 * prices. depots_anbieten first links each offered account to its holdings, and bestandszeilen
 * turns those lists into rows of text cells. The last cell of a row carries a key of list position
 * and share index; schluessel_teil takes it apart again, and bestand finds the holding by that
 * position. zusatzdaten_uebernehmen then writes to the holding. Positions are valid only until the
 * lists are built anew.
 */
#include "core/finance/depot_bestand.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/daten_wandlung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <QLocale>

#include <cmath>

namespace depot_bestand {
namespace {

namespace KD = Konstanten_definitionen;

// Zero becomes an empty part, which schluessel_teil reads back as 0.
QString teil_text(int n) { return n == 0 ? QString() : QString::number(n); }

QString betrag(double wert, int dezimalen) { return daten_wandlung::normiere_double_betrag(wert, dezimalen); }

bool gleich(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// An empty currency code stands for the home currency, here and in the comparisons below.
QString oder_landeswaehrung(const QString& code)
{
    return code.trimmed().isEmpty() ? Felder_dim::e_landes_waehrung : code.trimmed();
}

} // namespace

std::vector<Konto_haushaltsdaten*> depots_anbieten(KAVELO_daten& jahr)
{
    std::vector<Konto_haushaltsdaten*> depots;
    // Starts at 1, so the account at index 0 is not offered.
    for (std::size_t i = 1; i < jahr.konton.size(); ++i) {
        Konto_haushaltsdaten* konto = jahr.konton[i].get();
        if (!konto || konto->kontohaus_art < KD::k_typ_invest_konto)
            continue;
        if (konto->anzeige_position < 1 || konto->anzeige_position > 65534)
            continue;
        // Emptied before filling, so repeated calls do not double the holdings. The list shares
        // its objects with the year, so a change made through it reaches the year's data. Accounts
        // skipped above keep their old list.
        konto->aktien_daten.clear();
        for (const auto& a : jahr.aktien_depot_daten)
            if (a && a->gehoert_zu_depot == konto->nr)
                konto->aktien_daten.push_back(a);
        depots.push_back(konto);
    }
    return depots;
}

// Position 2 with share 5 gives "2;5", position 0 with share 5 gives ";5", and an unknown share
// gives "-1" as the second part.
QString zeilen_schluessel(int position, int aktien_index)
{
    return teil_text(position) + QLatin1Char(';') + teil_text(aktien_index);
}

// teil counts from 1, section from 0. A missing or unreadable part gives 0, the same as a real 0.
int schluessel_teil(const QString& schluessel, int teil)
{
    return schluessel.section(QLatin1Char(';'), teil - 1, teil - 1).trimmed().toInt();
}

QString veraenderung(double wert, double kaufpreis)
{
    // Measured against what the holding cost; no price or no value, no change.
    if (wert == 0.0 || std::abs(kaufpreis) < 0.005)
        return QString();
    return betrag((wert - kaufpreis) * 100.0 / kaufpreis, 2) + QStringLiteral(" %");
}

std::vector<Bestandszeile> bestandszeilen(const Konto_haushaltsdaten& depot, bool investment)
{
    // The price alone has the system's decimal separator (the default locale, which is the system's).
    QLocale system;
    system.setNumberOptions(QLocale::OmitGroupSeparator);
    std::vector<Bestandszeile> zeilen;
    for (std::size_t p = 0; p < depot.aktien_daten.size(); ++p) {
        const depot_aktie* h = depot.aktien_daten[p].get();
        // Written as a negated comparison, so a count that is not a number is skipped as well.
        if (!h || h->liste != 0 || !(h->gesamt_anzahl > 0.1))
            continue;
        Bestandszeile z;
        // The position in the depot's full list, not the row number: if the first holding is
        // skipped, row 0 carries position 1. Otherwise bestand would return the wrong holding.
        z.position = static_cast<int>(p);
        z.aktien_index = aktienverwaltung::suche_aktien_index(h->aktien_nr);
        // A holding whose share is not found still gets a row, with an empty name, price and value
        // 0 and therefore no change.
        const Aktien* a = z.aktien_index >= 0 ? Felder_dim::aktien_daten[static_cast<std::size_t>(z.aktien_index)].get()
                                              : nullptr;
        const double kurs = a ? a->aktueller_kurs : 0.0;
        const double wert = kurs * h->gesamt_anzahl;
        z.zellen[0] = a ? a->name : QString();
        // Investment depots show fractions of a share with three decimals, others whole numbers.
        z.zellen[1] = betrag(h->gesamt_anzahl, investment ? 3 : 0);
        z.zellen[2] = Felder_dim::datumf ? Felder_dim::datumf->datum_zu_textdatum(h->datum_des_ersten_kaufs) : QString();
        z.zellen[3] = betrag(h->gesamt_kaufpreis, 2);
        z.zellen[4] = system.toString(kurs, 'f', 2);
        z.zellen[5] = betrag(wert, 2);
        z.zellen[6] = veraenderung(wert, h->gesamt_kaufpreis);
        z.zellen[7] = betrag(h->stopp_kurs, 2);
        z.zellen[8] = betrag(h->verkaufs_kurs, 2);
        z.zellen[9] = zeilen_schluessel(z.position, z.aktien_index);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// Returns nullptr for a position outside the list; the entry itself can be null too.
depot_aktie* bestand(const Konto_haushaltsdaten& depot, int position)
{
    if (position < 0 || position >= static_cast<int>(depot.aktien_daten.size()))
        return nullptr;
    return depot.aktien_daten[static_cast<std::size_t>(position)].get();
}

Zusatzdaten zusatzdaten_uebernehmen(KAVELO_daten& jahr, depot_aktie& h, const QString& verkauf,
                                    const QString& verkauf_waehrung, const QString& stopp,
                                    const QString& stopp_waehrung)
{
    Zusatzdaten r;
    // Both inputs are checked before anything is written, so an error in either one leaves the
    // holding as it was. Only the first error is reported, sale price before stop price.
    QString v = Dienstprogramme::eingabe_test(verkauf, 2);
    QString s = Dienstprogramme::eingabe_test(stopp, 2);
    if (v.startsWith(QLatin1Char('M'))) {
        r.fehler = v;
        return r;
    }
    if (s.startsWith(QLatin1Char('M'))) {
        r.fehler = s;
        return r;
    }
    // The price check compares in the holding's currency: the prices are kept in it.
    const QString eigene = oder_landeswaehrung(h.waehrung);
    // Converted only when the currencies differ, so a price typed in the holding's own currency is
    // stored without passing through a rate.
    if (!gleich(oder_landeswaehrung(verkauf_waehrung), eigene))
        v = waehrungsverwaltung::waehrungs_umrechnung_neu(v, oder_landeswaehrung(verkauf_waehrung), eigene, QString());
    if (!gleich(oder_landeswaehrung(stopp_waehrung), eigene))
        s = waehrungsverwaltung::waehrungs_umrechnung_neu(s, oder_landeswaehrung(stopp_waehrung), eigene, QString());
    h.verkaufs_kurs = v.toDouble();
    h.stopp_kurs = s.toDouble();
    // Marks the year as changed; this is reached only after both prices are stored.
    jahr.speicher_flag = true;
    // Returns the prices as texts in the holding's currency, which can differ from what was typed.
    r.verkaufs_kurs = v;
    r.stopp_kurs = s;
    return r;
}

} // namespace depot_bestand
