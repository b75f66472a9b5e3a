#include "core/model/daten_wandlung_buchung.h"

#include "core/base/zeichensaetze.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"

#include <array>

namespace daten_wandlung {
namespace {

using namespace felder;

constexpr int k_anzahl_felder = 28;
constexpr std::int64_t k_ungueltige_nummer = 1000000000;
constexpr qsizetype k_laenge_buchungsnummer = 12;
constexpr qsizetype k_mindestlaenge_autodaten = 5;

void feld(QString& ziel, QStringView wert, bool mit_bel = false) {
    text(ziel, wert, mit_bel);
    ziel.append(k_tab);
}

void feld(QString& ziel, std::int64_t wert, bool leer_bei_null = false) {
    zahl(ziel, wert, leer_bei_null);
    ziel.append(k_tab);
}

void betrag(QString& ziel, double wert) {
    haenge_hexkommazahl_an(ziel, wert, 2);
    ziel.append(k_tab);
}

// A booking text that is UTF-8 taken for MacRoman ("Geb√ºhr") comes back as written
// ("Gebühr"); any other text stays as it is.
void text_reparieren(index_datum& d) {
    if (!d.e_text.contains(QChar(0x221A)) && !d.e_text.contains(QChar(0x201A))) return;
    const QByteArray mac = zeichensaetze::nach_macroman(d.e_text);
    if (zeichensaetze::ist_utf8_mit_sonderzeichen(mac)) d.e_text = QString::fromUtf8(mac);
}

} // namespace

void haenge_postendaten_an(QString& z, const index_datum& d) {
    feld(z, d.datum, true);
    feld(z, d.datensatz_nummer);
    feld(z, d.haushaltstyp);
    feld(z, d.unter_typ);
    feld(z, d.q_konto);
    feld(z, d.z_konto);
    feld(z, d.e_text);
    betrag(z, d.betraege.size() > 0 ? d.betraege[0] : 0.0);
    feld(z, d.waehrung.value(0));
    feld(z, d.vorzeichen);
    feld(z, d.zinsbuchungsflag);
    feld(z, d.dauer_auftrags_flag ? 1 : 0);
    feld(z, d.dauerauftrags_wiederholung);
    feld(z, d.kontroll_flag);
    feld(z, d.computer);
    feld(z, d.export_steuerung);
    feld(z, d.externes_konto);
    feld(z, d.e_aktien_daten, true);
    feld(z, d.steuer_index);
    feld(z, d.belgeg_nr);
    for (std::size_t i = 1; i < 4; ++i) {
        betrag(z, i < d.betraege.size() ? d.betraege[i] : 0.0);
        feld(z, d.waehrung.value(static_cast<qsizetype>(i)));
    }
    feld(z, 1);
    feld(z, d.e_auto_daten, true);
    z.append(k_soh);
}

QString wandele_daten_postendaten_out(const index_datum* datensatz) {
    if (!datensatz) return QString();
    QString text;
    text.reserve(160 + datensatz->e_text.size());
    haenge_postendaten_an(text, *datensatz);
    return text;
}

std::shared_ptr<index_datum> wandele_daten_postendaten_in(QStringView text, bool textreparatur) {
    auto d = std::make_shared<index_datum>();
    if (text.startsWith(QLatin1Char('B'))) text = text.mid(2);

    // Fields 1 to 28; the end mark, or the end of the text, ends them.
    std::array<QStringView, k_anzahl_felder + 1> f{};
    Teiler teiler(text, k_tab);
    int anzahl = 0;
    while (anzahl < k_anzahl_felder && !teiler.ende()) {
        const QStringView v = teiler.naechstes();
        if (ist(v, k_soh)) break;
        f[static_cast<std::size_t>(++anzahl)] = v;
    }
    if (anzahl == 0) return d;

    d->datum = ganzzahl(f[1]);
    const std::int64_t nummer = ganzzahl64(f[2]);
    if (f[2].size() >= k_laenge_buchungsnummer || ist(f[12], QLatin1Char('1')))
        d->datensatz_nummer = nummer == k_ungueltige_nummer ? 0 : nummer;
    d->haushaltstyp = ganzzahl(f[3]);
    d->unter_typ = ganzzahl(f[4]);
    d->q_konto = ganzzahl(f[5]);
    d->z_konto = ganzzahl(f[6]);
    d->e_text = f[7].toString();
    d->betraege[0] = hexkommazahl_zu_doublezahl(f[8]);
    d->waehrung[0] = geteilter_text(f[9]);
    d->vorzeichen = ganzzahl(f[10]);
    d->zinsbuchungsflag = ganzzahl(f[11]);
    d->dauer_auftrags_flag = ist(f[12], QLatin1Char('1'));
    d->dauerauftrags_wiederholung = ganzzahl(f[13]);
    d->kontroll_flag = ganzzahl(f[14]);
    d->computer = ganzzahl(f[15]);
    d->export_steuerung = ganzzahl(f[16]);
    d->externes_konto = ganzzahl(f[17]);
    d->e_aktien_daten = f[18].toString();
    d->steuer_index = geteilter_text(f[19]);
    d->belgeg_nr = f[20].toString();
    for (std::size_t i = 1; i < 4; ++i) {
        d->betraege[i] = hexkommazahl_zu_doublezahl(f[19 + 2 * i]);
        d->waehrung[static_cast<qsizetype>(i)] = geteilter_text(f[20 + 2 * i]);
    }
    d->nutzer = ganzzahl(f[27]);
    if (f[28].size() >= k_mindestlaenge_autodaten) {
        d->e_auto_daten = f[28].toString();
        d->z_liter = liter_aus_autodaten(d->e_auto_daten);
        d->z_km = km_aus_autodaten(d->e_auto_daten);
    }
    if (textreparatur && !d->dauer_auftrags_flag) text_reparieren(*d);
    return d;
}

} // namespace daten_wandlung
