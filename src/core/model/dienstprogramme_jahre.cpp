#include "core/model/dienstprogramme_jahre.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/fortschritt.h"
#include "core/model/kavelo_daten.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace Dienstprogramme {
namespace {

constexpr int k_erstes_ladbares_jahr = 1991;
constexpr int k_letztes_ladbares_jahr = 9999;  // year files carry four digits

bool ist_geladen(const KAVELO_daten& daten) { return daten.gueltiges_jahr >= 1900; }

// Reads the year's data file into a blank or reserved set; true when the set then holds
// the year completely.
bool jahr_lesen(KAVELO_daten& daten, const QString& jahr)
{
    daten.aktuelles_datum_festlegen(jahr + QStringLiteral("1231"), false);
    daten.erstelle_dateinamen(jahr, QString());
    return daten.laden(QString()) && ist_geladen(daten) && !daten.laden_fehlgeschlagen;
}

int heutiges_jahr() { return Felder_dim::datumf->jahr(); }

} // namespace

QByteArray lade_gesamtdaten(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.isFile())
        return QByteArray(1, '\0');
    QFile datei(info.absoluteFilePath());
    if (!datei.open(QIODevice::ReadOnly))
        throw Lesefehler(QStringLiteral("%1: %2").arg(pfad, datei.errorString()).toStdString());
    QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw Lesefehler(QStringLiteral("%1: %2").arg(pfad, datei.errorString()).toStdString());
    return inhalt;
}

int lade_neue_haushaltsdaten(bool laden, int jahr)
{
    if (jahr < k_erstes_ladbares_jahr || jahr > k_letztes_ladbares_jahr)
        return -1;
    auto& liste = Felder_dim::haushalts_daten;

    int slot = -1;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i] && std::abs(liste[i]->gueltiges_jahr) == jahr) {
            slot = static_cast<int>(i);
            break;
        }
    }
    if (!laden)
        return slot;

    fortschritt::Warte_zeiger zeiger;
    if (slot < 0) {
        liste.push_back(std::make_unique<KAVELO_daten>());
        slot = static_cast<int>(liste.size()) - 1;
    }
    KAVELO_daten* daten = liste[static_cast<std::size_t>(slot)].get();

    if (!ist_geladen(*daten) && !jahr_lesen(*daten, QString::number(jahr))) {
        // Nothing of a failed load stays in the list: an appended slot goes again, the
        // previous-year slot is reserved for the year as before.
        if (slot > 1)
            jahr_aus_liste_entfernen(static_cast<std::size_t>(slot));
        else if (slot == 1)
            slot_reservieren(1, jahr);
        return -1;
    }

    ++daten->anzahl_nutzer;
    KAVELO_daten* arbeitsjahr = liste.front().get();
    if (arbeitsjahr && arbeitsjahr->gueltiges_jahr == jahr + 1) {
        arbeitsjahr->voriges_jahr = daten;
        arbeitsjahr->voriges_jahr_geladen = true;
    }
    // The plan sums follow from the year's own figures: a year loaded to be read is not changed
    // by them, and a save leaves its file alone.
    if (daten->gueltiges_jahr != laufendes_jahr(heutiges_jahr())) {
        const bool markiert = daten->speicher_flag;
        daten->plansummen_berechnen();
        daten->speicher_flag = markiert;
    }
    return slot;
}

namespace {
void verweise_loesen(const KAVELO_daten* weg)
{
    for (const auto& daten : Felder_dim::haushalts_daten) {
        if (daten && daten->voriges_jahr == weg) {
            daten->voriges_jahr = nullptr;
            daten->voriges_jahr_geladen = false;
        }
    }
}
} // namespace

int laufendes_jahr(int kalenderjahr)
{
    const auto& liste = Felder_dim::haushalts_daten;
    const KAVELO_daten* arbeitsjahr = liste.empty() ? nullptr : liste.front().get();
    if (arbeitsjahr && arbeitsjahr->gueltiges_jahr > kalenderjahr && arbeitsjahr->gueltiges_jahr >= 1900)
        return arbeitsjahr->gueltiges_jahr;
    return kalenderjahr;
}

int laufendes_jahr()
{
    return laufendes_jahr(Felder_dim::datumf ? Felder_dim::datumf->jahr() : Felder_dim::aktuelles_jahr.toInt());
}

namespace {
// Dates typed without a year, month or day are completed from the program's present day.
[[maybe_unused]] const bool gegenwart_gesetzt = (Datum::gegenwart = [](int uhr) { return laufendes_datum(uhr); }, true);
} // namespace

int laufendes_datum(int uhrdatum)
{
    const auto& liste = Felder_dim::haushalts_daten;
    const KAVELO_daten* arbeitsjahr = liste.empty() ? nullptr : liste.front().get();
    if (uhrdatum <= 0 || !arbeitsjahr || arbeitsjahr->gueltiges_jahr < 1900)
        return uhrdatum;
    // The day the working year has reached (its first while it has none yet): the year's
    // bookings reach up to it, so the present day never lies behind it.
    const int jahrestag = arbeitsjahr->aktuelles_datum > arbeitsjahr->min_datum
                              ? arbeitsjahr->aktuelles_datum
                              : arbeitsjahr->gueltiges_jahr * 10000 + 101;
    return std::max(uhrdatum, jahrestag);
}

int laufendes_datum()
{
    const QDate heute = Felder_dim::datumf ? Felder_dim::datumf->aktuelles_datum : QDate();
    return laufendes_datum(heute.isValid() ? heute.year() * 10000 + heute.month() * 100 + heute.day() : 0);
}

QDate laufender_tag()
{
    const int t = laufendes_datum();
    return t > 0 ? QDate(t / 10000, t / 100 % 100, t % 100) : QDate();
}

void jahr_aus_liste_entfernen(std::size_t slot)
{
    auto& liste = Felder_dim::haushalts_daten;
    if (slot == 0 || slot >= liste.size())
        return;
    verweise_loesen(liste[slot].get());
    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(slot));
}

void slot_reservieren(std::size_t slot, int jahr)
{
    auto& liste = Felder_dim::haushalts_daten;
    if (slot >= liste.size())
        return;
    verweise_loesen(liste[slot].get());
    auto reserviert = std::make_unique<KAVELO_daten>();
    reserviert->gueltiges_jahr = -jahr;
    liste[slot] = std::move(reserviert);
}

int checke_haushaltsdaten_jahr_geladen(int jahr_oder_datum)
{
    int jahr = jahr_oder_datum;
    if (jahr_oder_datum >= 10000)
        jahr = jahr_oder_datum / 10000;
    else if (jahr_oder_datum <= 1900)
        jahr = heutiges_jahr();
    return lade_neue_haushaltsdaten(true, jahr);
}

} // namespace Dienstprogramme
