/*
 * Supplies the data behind the entry of exchange rates: the choices of currency and period, the
 * days of a month with their rates, and the rows read from an import file. Rows typed in or
 * imported both go through uebernehme_neue_eingaben, which checks them one by one and stores the
 * good rates. import_auswerten delivers its columns in the order which that method expects. The
 * currencies and loaded years are shared through Felder_dim, and the previous year is loaded only
 * when a chosen period or an imported date needs it.
 */
#include "core/model/kurs_eingabe.h"

#include "core/base/zeichensaetze.h"
#include "core/model/daten_wandlung_konverter.h"

#include "core/base/kontodaten_texte.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/dienstprogramme_dateidatum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/daten_wandlung_konverter.h"
#include "core/model/kavelo_daten.h"

#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>

namespace kurs_eingabe {

namespace {

namespace WV = waehrungsverwaltung;
namespace KD = Konstanten_definitionen;

const waehrungs_daten* waehrung(int index)
{
    // The row for no currency carries index -1, so it ends up here as nullptr like an index past
    // the end.
    if (index < 0 || index >= static_cast<int>(Felder_dim::waehrungen.size()))
        return nullptr;
    return Felder_dim::waehrungen[static_cast<std::size_t>(index)].get();
}

// The present year: the working year when the clock lies before it.
int heutiges_jahr() { return Dienstprogramme::laufendes_jahr(); }

int heute_tag()
{
    // Prefers the day number of the working year, falls back to the date object, and gives 1 when
    // neither is there.
    const auto& jahre = Felder_dim::haushalts_daten;
    if (!jahre.empty() && jahre.front() && jahre.front()->aktuelles_jul_datum > 0)
        return jahre.front()->aktuelles_jul_datum;
    return Felder_dim::datumf ? Felder_dim::datumf->aktuelles_jul_dat : 1;
}

// Has the working year load its previous year once.
void vorjahr_laden(int jahr)
{
    const auto& jahre = Felder_dim::haushalts_daten;
    if (jahre.empty() || !jahre.front() || jahre.front()->voriges_jahr_geladen)
        return;
    Dienstprogramme::lade_neue_haushaltsdaten(true, jahr);
}

} // namespace

std::vector<Eintrag> waehrungs_zeilen()
{
    // The home currency is left out, so a row's position differs from the currency's index; the
    // index is therefore carried in the row, with -1 for none.
    std::vector<Eintrag> zeilen{{Kontodaten_texte::k_txt_keine(), -1}};
    for (std::size_t i = 0; i < Felder_dim::waehrungen.size(); ++i) {
        const auto& w = Felder_dim::waehrungen[i];
        if (w && w->landeswaehrung == 0)
            zeilen.push_back({w->anzeige_text, static_cast<int>(i)});
    }
    return zeilen;
}

int heutiger_monat()
{
    // Without a valid date January is taken.
    const QDate heute = WV::heutiger_tag();
    return heute.isValid() ? heute.month() : 1;
}

std::vector<Eintrag> zeitraum_zeilen(int waehrungs_index, int maximaler_monat)
{
    std::vector<Eintrag> zeilen;
    const QString jahr = Felder_dim::datumf ? QString::number(heutiges_jahr()) : Felder_dim::aktuelles_jahr;
    // Newest month first: for month 3 the rows are March, February and January, followed by
    // December to January of the previous year. A row carries only its month, so the year has to
    // be found from its position with zeitraum_jahr.
    for (int n = maximaler_monat; n >= 1; --n)
        zeilen.push_back({KD::monate.value(n) + QLatin1Char(' ') + jahr, n});
    const waehrungs_daten* w = waehrung(waehrungs_index);
    // The previous year is offered only for a currency that was set up before this year.
    if (w && w->erstes_einrichtungsdatum / 10000 < jahr.toInt()) {
        const QString vorjahr = QLatin1Char(' ') + QString::number(jahr.toInt() - 1);
        for (int n = 12; n >= 1; --n)
            zeilen.push_back({KD::monate.value(n) + vorjahr, n});
    }
    return zeilen;
}

int zeitraum_jahr(int position, int maximaler_monat)
{
    int jahr = heutiges_jahr();
    // With maximaler_monat 3, positions 0 to 2 belong to this year and position 3 is last
    // December. The value must be the one given to zeitraum_zeilen, or the years shift.
    if (position >= maximaler_monat) {
        --jahr;
        vorjahr_laden(jahr);
    }
    return jahr;
}

Tagesliste tagesliste(int waehrungs_index, int monat, int jahr)
{
    Tagesliste liste;
    // A month outside 1 to 12 gives an empty list without headings.
    if (monat < 1 || monat > 12)
        return liste;
    int tage = monat == 2 ? Datum::schaltjahr(jahr) : KD::k_monats_tage[static_cast<std::size_t>(monat)];
    liste.kopf_tag = KD::monate.value(monat);
    const waehrungs_daten* w = waehrung(waehrungs_index);
    if (!w) {
        liste.kopf_kurs = Depot_konto_texte::k_txt_kurs();
        return liste;
    }
    liste.kopf_kurs = QStringLiteral(" 1 ") + Felder_dim::e_landes_waehrung + QStringLiteral(" = ") +
                      QStringLiteral("x.xxxxx") + w->anzeige_text;
    const int jahres_index = WV::suche_jahr_waehrungskurse(waehrungs_index, jahr);
    w = waehrung(waehrungs_index);
    // Day number of the first of the month; row i shows the rate at start_juldat + i - 1.
    liste.start_juldat = Dienstprogramme::berechne_jul_zinsdatum(jahr * 10000 + monat * 100 + 1);
    const QDate heute = WV::heutiger_tag();
    if (heute.isValid() && heute.month() == monat && heute.year() == jahr) {
        // The current month ends at today: day number 75 with a start of 61 gives 15 rows.
        tage = heute_tag() - liste.start_juldat + 1;
        // Day 30 may also be the 31st, because both share one day number, so the month's real
        // length is restored here.
        if (tage == 30)
            tage = monat == 2 ? Datum::schaltjahr(jahr) : KD::k_monats_tage[static_cast<std::size_t>(monat)];
    }
    // Stays null when the currency has no rates for that year; the days are then listed with empty
    // rates and jahr_fehlt is set.
    const std::vector<double>* kurse = nullptr;
    if (w && jahres_index >= 0 && jahres_index < static_cast<int>(w->kurs.size()))
        kurse = &w->kurs[static_cast<std::size_t>(jahres_index)].kurse;
    liste.jahr_fehlt = kurse == nullptr;
    // At most 30 rows, since the 31st has no rate entry of its own.
    for (int i = 1; i <= tage && i < 31; ++i) {
        liste.tage << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        const int tag = liste.start_juldat + i - 1;
        if (!kurse)
            liste.kurse << QString();
        else
            liste.kurse << WV::betrags_text(tag < static_cast<int>(kurse->size()) ? (*kurse)[static_cast<std::size_t>(tag)] : 0.0, 5);
    }
    // The longer label tells the user that the row covers both days, and uebernehme_neue_eingaben
    // recognises it by its length.
    if (tage == 31 && liste.tage.size() == 30)
        liste.tage[29] = QStringLiteral("30/31");
    return liste;
}

QString pruefe_kurs(const QString& text)
{
    // A result starting with 'M' is an error number and is handed on; an empty return value means
    // the rate is valid. Zero passes here, and only the import refuses it.
    const QString v = Dienstprogramme::eingabe_test(text, 5);
    if (v.startsWith(QLatin1Char('M')))
        return v;
    return QLocale::c().toDouble(v) < 0.0 ? KD::fehler_nr_betrag() : QString();
}

Uebernahme uebernehme_neue_eingaben(std::vector<Zeile>& zeilen, const Uebernahme_art& art)
{
    Uebernahme ergebnis;
    // The columns are date, currency if present, and rate.
    const int kurs_spalte = art.mit_waehrung ? 2 : 1;
    const int heute_jahr = heutiges_jahr();
    const std::size_t n = zeilen.size();
    std::size_t r = 0;
    // k counts the original rows while r points to the row in hand, since accepted import rows are
    // removed. If only the second of three rows is bad, the first is erased, the bad one stays at
    // position 0, and the third is then read and erased at position 1.
    for (std::size_t k = 0; k < n && r < zeilen.size(); ++k) {
        Zeile& z = zeilen[r];
        // Clears the mark of an earlier attempt; -1 means no error, and once a column is marked
        // the later checks are skipped and nothing is stored.
        z.fehler_spalte = -1;
        QString fehler, meldung, datum;
        int index = art.waehrungs_index;
        if (art.mit_waehrung) {
            index = WV::suche_waehrungs_index(z.zellen.value(1).trimmed());
            if (index < 0) {
                fehler = KD::fehler_nr_waehrung_nicht_gefunden();
                z.fehler_spalte = 1;
            }
        }
        if (z.fehler_spalte < 0 && art.import) {
            QString zelle = z.zellen.value(0).trimmed();
            if (!art.datums_reihenfolge.isEmpty()) {
                Dienstprogramme::Dateidatum_reihenfolge reihenfolge;
                Dienstprogramme::lies_dateidatum_reihenfolge(art.datums_reihenfolge, reihenfolge);
                zelle = Dienstprogramme::dateidatum_in_systemreihenfolge(zelle, reihenfolge);
            }
            // Gives either a checked date text or an error number starting with 'M'.
            const QString g = Felder_dim::datumf ? Felder_dim::datumf->checke_datum(QString(), zelle)
                                                 : KD::fehler_nr_unbekannt();
            if (g.startsWith(QLatin1Char('M'))) {
                fehler = g;
                z.fehler_spalte = 0;
            } else {
                datum = Felder_dim::datumf->datum_zu_hexdatum(false, g);
                const int jahr = datum.left(4).toInt();
                // Only this year and the one before are accepted. This case reports through
                // meldung and leaves the error number empty.
                if (jahr + 1 < heute_jahr) {
                    meldung = waehrungstexte::k_txt_datum_vor_vorjahr();
                    z.fehler_spalte = 0;
                } else if (jahr < heute_jahr) {
                    // The previous year has to be loaded before its rate is stored below.
                    vorjahr_laden(jahr);
                }
            }
        } else if (z.fehler_spalte < 0) {
            const QString t = z.zellen.value(0).trimmed();
            // A label longer than two characters is "30/31" and counts as day 30. With
            // start_juldat 61 the cell "05" gives day number 65.
            const int tag = art.start_juldat - 1 + (t.size() > 2 ? 30 : t.toInt());
            // Typed rows pass year and day number separated by a tab, imported ones a yyyymmdd
            // date.
            datum = QString::number(art.jahr) + QLatin1Char('\t') + QString::number(tag);
        }
        if (z.fehler_spalte < 0) {
            const QString text = z.zellen.value(kurs_spalte);
            fehler = pruefe_kurs(text);
            const double kurs = fehler.isEmpty() ? QLocale::c().toDouble(Dienstprogramme::eingabe_test(text, 5)) : 0.0;
            if (fehler.isEmpty() && art.import && kurs == 0.0)
                fehler = KD::fehler_nr_aktuellen_kurs_eingeben();
            if (!fehler.isEmpty())
                z.fehler_spalte = kurs_spalte;
            else
                WV::uebernehme_waehrungskurs(datum, QString(), kurs, index);
        }
        // Each bad row keeps its own marked column, while the result carries the texts of the last
        // bad row only.
        if (z.fehler_spalte >= 0) {
            ergebnis.fehler_nr = fehler;
            ergebnis.meldung = meldung;
            ++r;
        } else if (art.import) {
            // Removes the stored row, so only the rows to be corrected remain. z refers into the
            // vector and must not be used after this.
            zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(r));
        } else {
            ++r;
        }
    }
    return ergebnis;
}

QString trenner_zeichen(const QString& codes)
{
    QString zeichen;
    // "13,10" gives carriage return and line feed; entries that are not numbers from 1 to 65535
    // are skipped.
    for (const QString& code : codes.split(QLatin1Char(','))) {
        bool ok = false;
        const int c = code.trimmed().toInt(&ok);
        if (ok && c > 0 && c < 0x10000)
            zeichen += QChar(c);
    }
    return zeichen;
}

std::optional<Import> import_auswerten(const QString& eingabe, const QString& beschreibung)
{
    // The description is split by tabs: part 1 holds the character set number after its first
    // colon, part 2 the format and part 3 the order of the date parts.
    const QStringList teile = beschreibung.split(QLatin1Char('\t'));
    const int computer = teile.value(1).section(QLatin1Char(':'), 1, 1).toInt();
    // The text as read from the file (MacRoman): its bytes in the file's character set.
    const QString text = zeichensaetze::importtext(zeichensaetze::nach_macroman(eingabe), computer);
    // The format holds, between colons, the column count, the field separator codes, the field
    // numbers of the columns and the record separator codes.
    const QStringList format = teile.value(2).split(QLatin1Char(':'));
    const QString feld_trenner = trenner_zeichen(format.value(1));
    const QString satz_trenner = trenner_zeichen(format.value(3));

    QStringList saetze;
    // The record separator is matched as a whole; without one the entire text is a single record.
    const QStringList roh = satz_trenner.isEmpty() ? QStringList{text} : text.split(satz_trenner);
    for (QString satz : roh) {
        // Removes line ends that the separator left over, so blank lines do not become records.
        satz.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        if (!satz.isEmpty())
            saetze << satz;
    }
    if (saetze.isEmpty())
        return std::nullopt;

    // Column (from 1) of the date, the currency code and the rate; 0 for none.
    int spalte_datum = 0, spalte_waehrung = 0, spalte_kurs = 0;
    const int spalten = std::clamp(format.value(0).trimmed().toInt(), 0, 1000);
    // "0;7;27" puts the date in column 1, the currency in 2 and the rate in 3. If a field number
    // appears twice, the later column counts.
    const QStringList nummern = format.value(2).split(QLatin1Char(';'));
    for (int i = 1; i <= spalten && i <= nummern.size(); ++i) {
        bool ok = false;
        const int feld = nummern[i - 1].trimmed().toInt(&ok);
        if (!ok)
            continue;
        if (feld == 0)
            spalte_datum = i;
        else if (feld == 27)
            spalte_kurs = i;
        else if (feld == 7)
            spalte_waehrung = i;
    }

    Import import;
    import.mit_waehrung = spalte_waehrung > 0;
    import.datums_reihenfolge = teile.value(3).trimmed();
    for (const QString& satz : saetze) {
        const QStringList felder = daten_wandlung::trenne_csv_felder(satz, feld_trenner);
        // A column that is not assigned, or is missing in a short record, gives an empty cell, so
        // all rows have the same number of cells.
        auto feld = [&felder](int spalte) { return spalte > 0 ? felder.value(spalte - 1).trimmed() : QString(); };
        QStringList zeile{feld(spalte_datum)};
        if (import.mit_waehrung)
            zeile << feld(spalte_waehrung);
        zeile << feld(spalte_kurs);
        import.zeilen.push_back(zeile);
    }
    return import;
}

} // namespace kurs_eingabe
