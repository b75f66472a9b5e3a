/*
 * Moves share purchases and sales between the entry form and the stored bookings, and can also
 * enter a holding directly. A form passes through datensatz into a split record, which buchen
 * checks, compares with the depot's daily share counts and hands to the general booking change;
 * laden goes the opposite way. einbuchen bypasses the booking change and writes the holding, the
 * account's sums and the share registry itself. Both recording paths finish their own checks
 * before they touch the year's data, and report errors in the e_fehler list of a split record.
 */
#include "core/finance/depot_kauf.h"

#include "core/accounts/buchungs_aenderung.h"
#include "core/base/datum.h"
#include "core/base/depot_konto_texte.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/depot_aktie.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

namespace depot_kauf {
namespace {

namespace KD = Konstanten_definitionen;
namespace felder = daten_wandlung::felder;
using F = zerlegter_datensatz;

// Highest day index written by einbuchen. The loop includes it, so a holding's daily counts need
// 361 entries, 0 to 360.
constexpr int k_letzter_tag = 360;

// Checked values and error numbers travel in the same string; a leading "M" tells them apart.
bool ist_fehler(const QString& t) { return t.startsWith(QLatin1Char('M')); }

bool gleich(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The share page's text: TAB fields, the second one count, price and currency cut at chr(7).
struct Aktienseite {
    int aktien_nr = 0;
    double anzahl = 0.0;
    double kurs = 0.0;
    QString waehrung;
    QString name, isin, wkn, symbol;
};
// stueck counts its parts from 1, while the TAB list counts from 0. For a page of 12, TAB, then
// 50, 10 and EUR parted by chr(7), the share number is 12, the count 50, the price 10 and the
// currency EUR. Missing TAB fields come back as empty strings.
Aktienseite aktienseite_lesen(const QString& text)
{
    Aktienseite s;
    const QStringList t = text.split(felder::k_tab);
    s.aktien_nr = felder::ganzzahl(t.value(0));
    const QString werte = t.value(1);
    s.anzahl = felder::dezimal(felder::stueck(werte, felder::k_bel, 1));
    s.kurs = felder::dezimal(felder::stueck(werte, felder::k_bel, 2));
    s.waehrung = felder::stueck(werte, felder::k_bel, 3).toString().trimmed();
    s.name = t.value(2);
    s.isin = t.value(3);
    s.wkn = t.value(4);
    s.symbol = t.value(5);
    return s;
}

} // namespace

zerlegter_datensatz datensatz(const Formular& f, int depot_nr)
{
    Buchungs_formular::Felder b;
    b.datum = f.datum;
    b.text = f.text;
    b.betrag = f.preis;
    b.waehrung = f.waehrung;
    b.gutschrift = false;  // field 10 "1"
    b.haushaltstyp = f.haushaltsposten;
    b.untertyp = f.untertyp;
    b.zusatzfenster_offen = true;
    // Without the companion window the further-currency rows stay at their defaults, whatever the
    // form still holds in them.
    if (f.begleiter)
        b.zusatz = f.zusatz;
    b.aktien_daten = f.aktien_daten;
    // The money side decides the direction: a purchase has the depot as target account, a sale has
    // it as source. The flag must agree with that, since it says which side carries the shares.
    if (f.art == Art::kauf) {
        b.quellkonto = f.verrechnungskonto;
        b.zielkonto = depot_nr;
        b.aktiendaten_flag = 2;  // shares on the target side: a purchase
    } else if (f.art == Art::verkauf) {
        b.quellkonto = depot_nr;
        b.zielkonto = f.verrechnungskonto;
        b.aktiendaten_flag = 1;  // shares on the source side: a sale
    }
    zerlegter_datensatz s = Buchungs_formular::datensatz_fuellen(b);
    // Without a kind no direction was set above, so both account fields are blanked after the
    // filling and the share text is put in exactly as the form gave it.
    if (f.art == Art::keine) {
        s.setze(F::f_quellkonto, QString());
        s.setze(F::f_zielkonto, QString());
        s.setze(F::f_aktien, f.aktien_daten);
    }
    return s;
}

namespace {

// The share count a depot booking moves from its day on: + bought, - sold; 0 for a booking
// of another share or depot.
double bewegung(const KAVELO_daten& speicher, const index_datum& b, int depot_nr, int aktien_nr, int tag)
{
    const QString& text = b.e_aktien_daten;
    if (felder::ganzzahl(felder::stueck(text, felder::k_bel, 1)) != aktien_nr ||
        (b.q_konto != depot_nr && b.z_konto != depot_nr))
        return 0.0;
    // A booking from before the working year acts on the whole year, from day 0: with working year
    // 2024, one dated 20231115 does so. A later one acts from its own day index.
    const int ab = b.datum / 10000 < speicher.gueltiges_jahr ? 0 : Dienstprogramme::berechne_jul_zinsdatum(b.datum);
    if (tag < ab)
        return 0.0;
    const double anzahl = felder::dezimal(felder::stueck(text, felder::k_bel, 2));
    return felder::stueck(text, felder::k_bel, 5) == QLatin1String("1") ? -anzahl : anzahl;
}

QString stueck_text(double anzahl)
{
    // Five decimals are written first and then trimmed: 12.5 goes from "12.50000" to "12,5". The
    // point stops the trimming of zeros, so 100 ends as "100" and not as "1".
    QString t = QString::number(anzahl, 'f', 5);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

QString verkauf_ueber_bestand(const KAVELO_daten& speicher, const index_datum& neu, int depot_nr,
                              const index_datum* alter)
{
    const QString& text = neu.e_aktien_daten;
    // Only a fifth field of "1" means a sale; everything else passes without a check.
    if (felder::stueck(text, felder::k_bel, 5) != QLatin1String("1"))
        return QString();
    const int aktien_nr = felder::ganzzahl(felder::stueck(text, felder::k_bel, 1));
    // Only a registered share has its holding counted.
    const int a = aktien_nr >= 1 ? aktienverwaltung::suche_aktien_index(aktien_nr) : -1;
    if (a < 0)
        return QString();
    const double verkauft = felder::dezimal(felder::stueck(text, felder::k_bel, 2));
    const int erster = neu.datum / 10000 < speicher.gueltiges_jahr ? 0 : Dienstprogramme::berechne_jul_zinsdatum(neu.datum);
    const int j = speicher.finde_depot_bestand_index(depot_nr, aktien_nr);
    // Without a holding entry every day counts as 0 shares, so a sale of a registered share is
    // then refused.
    const depot_aktie* bestand =
        j >= 0 && j < static_cast<int>(speicher.aktien_depot_daten.size()) ? speicher.aktien_depot_daten[static_cast<std::size_t>(j)].get() : nullptr;
    // What can be sold that day without any later day of the year falling below zero.
    double frei = 0.0;
    // The lowest count from the sale's day to day 360 is the limit. With 100 shares from day 100
    // and 40 from day 200, a sale on day 150 can take 40 at most, because the later sale of 60
    // needs the rest.
    for (int tag = std::clamp(erster, 0, 360); tag <= 360; ++tag) {
        double da = bestand && tag < static_cast<int>(bestand->anzahl.size()) ? bestand->anzahl[static_cast<std::size_t>(tag)] : 0.0;
        // The daily counts still contain the booking being replaced, so its effect is taken out
        // first. If a stored sale of 30 left 70 shares, its movement is -30 and 70 - (-30) gives
        // 100 to sell from.
        if (alter)
            da -= bewegung(speicher, *alter, depot_nr, aktien_nr, tag);
        frei = tag == std::clamp(erster, 0, 360) ? da : std::min(frei, da);
    }
    // The small margin keeps rounding in fractional counts from refusing a sale of exactly the
    // whole holding.
    if (verkauft <= frei + 1e-6)
        return QString();
    const QString name = Felder_dim::aktien_daten[static_cast<std::size_t>(a)]->name.trimmed();
    const QString datum = Felder_dim::datumf ? Felder_dim::datumf->datum_zu_textdatum(neu.datum) : QString::number(neu.datum);
    return Depot_konto_texte::k_txt_verkauf_ueber_bestand()
        .arg(stueck_text(verkauft), name, datum, stueck_text(std::max(frei, 0.0)));
}

Ergebnis buchen(KAVELO_daten& speicher, const Formular& f, int depot_nr, const buchungs_zeiger& alter)
{
    Ergebnis r;
    r.satz = datensatz(f, depot_nr);
    auto neu = neue_buchung();
    const int bezug = Buchungs_aenderung::bezugsdatum(speicher);
    // A purchase or sale is booked at once, never kept as a standing order for a later date.
    bool datum_geprueft = false;
    // Handed to the conversion as a callback. datum_geprueft records whether it ran, so that the
    // call further down makes up for a conversion that succeeded without it and the check isn't
    // made twice.
    const auto datumspruefung = [&](zerlegter_datensatz& s, const index_datum& b) {
        datum_geprueft = true;
        if (b.datum > bezug)
            s.e_fehler.append(QStringLiteral("M008"));
        daten_wandlung::waehrung_pruefen(s);
    };
    const QString erster = daten_wandlung::erstelle_neues_indexdatum(r.satz, *neu, true, datumspruefung);
    if (erster.isEmpty() && !datum_geprueft)
        datumspruefung(r.satz, *neu);
    // The error list decides, not the returned text, because the date and currency checks add
    // their findings there.
    if (!r.satz.e_fehler.isEmpty())
        return r;
    // Must come before the watch entry is altered below, as a return from here restores nothing.
    const QString zu_viel = verkauf_ueber_bestand(speicher, *neu, depot_nr, alter.get());
    if (!zu_viel.isEmpty()) {
        r.satz.e_fehler.append(zu_viel);
        return r;
    }

    // A watched share of the depot becomes its holding before the purchase reaches it.
    depot_aktie* beobachtet = nullptr;
    const int aktien_nr = felder::ganzzahl(felder::stueck(neu->e_aktien_daten.text(), felder::k_bel, 1));
    const int j = speicher.finde_depot_aktien_index(depot_nr, aktien_nr);
    double alter_kurs = 0.0;
    // Only an entry with liste 1 is switched. Its old sell price is remembered, since the switch
    // clears it and a failed booking has to put it back.
    if (j >= 0 && j < static_cast<int>(speicher.aktien_depot_daten.size())) {
        depot_aktie* e = speicher.aktien_depot_daten[static_cast<std::size_t>(j)].get();
        if (e && e->liste == 1) {
            beobachtet = e;
            alter_kurs = e->verkaufs_kurs;
            e->liste = 0;
            e->verkaufs_kurs = 0.0;
        }
    }

    const Buchungs_aenderung::Ergebnis a = Buchungs_aenderung::aenderung_bearbeiten(speicher, alter, neu);
    // Nothing was stored, so the watch entry gets back its list mark and sell price before the
    // error is reported. An error text left empty by the booking change is replaced by the general
    // error number.
    if (a.ablage == Buchungs_aenderung::Ablage::keine) {
        if (beobachtet) {
            beobachtet->liste = 1;
            beobachtet->verkaufs_kurs = alter_kurs;
        }
        r.satz.e_fehler.append(a.fehler.isEmpty() ? KD::fehler_nr_unbekannt() : a.fehler);
        return r;
    }
    r.gebucht = true;
    r.buchung = a.buchung;
    r.watchlist_geaendert = beobachtet != nullptr;
    // The switch from watch list to holding is itself a change of the year's data, so the year is
    // marked changed here.
    if (beobachtet)
        speicher.speicher_flag = true;
    return r;
}

bool loeschen(KAVELO_daten& speicher, const buchungs_zeiger& alter)
{
    return Buchungs_formular::buchung_loeschen(speicher, alter);
}

Geladen laden(const index_datum& b, int depot_nr)
{
    Geladen g;
    g.datum = Felder_dim::datumf ? Felder_dim::datumf->datum_zu_textdatum(b.datum) : QString();
    g.text = b.e_text.trimmed();
    g.preis = daten_wandlung::normiere_double_betrag(b.betraege[0], 2);
    g.waehrung = b.waehrung[0].trimmed();
    g.aktien_daten = b.e_aktien_daten.text();
    // Share data without a "1" in the fifth field, including empty data, is shown as a purchase.
    g.art = felder::stueck(g.aktien_daten, felder::k_bel, 5) == QLatin1String("1") ? Art::verkauf : Art::kauf;
    // If the depot stands on both sides, the second branch applies and the depot itself is shown
    // as clearing account. If it stands on neither, the kind decides: the target for a sale, the
    // source for a purchase.
    if (b.q_konto == depot_nr && b.z_konto != depot_nr)
        g.verrechnungskonto = b.z_konto;
    else if (b.z_konto == depot_nr)
        g.verrechnungskonto = b.q_konto;
    else
        g.verrechnungskonto = g.art == Art::verkauf ? b.z_konto : b.q_konto;
    g.haushaltsposten = b.haushaltstyp;
    // The sub-item code is at least 2: a stored 1 is shown as 2 and a 5 stays 5, while a booking
    // without an item gets 2.
    g.untertyp = b.haushaltstyp != 0 ? std::max(2, b.unter_typ) : 2;
    return g;
}

Pruefung zusatzwaehrungen_pruefen(zusatz_betraege::Zeilen& zeilen, Buchungs_formular::Waehrungen& w,
                                  const QString& preis, const QString& datum)
{
    Pruefung p;
    const QString text = preis.isEmpty() ? QStringLiteral("0") : preis;
    // The price may arrive as an error number already; it is handed back before eingabe_test sees
    // it.
    if (ist_fehler(text)) {
        p.fehler = text;
        return p;
    }
    p.betrag = Dienstprogramme::eingabe_test(text, 2);
    if (ist_fehler(p.betrag)) {
        p.fehler = p.betrag;
        p.betrag.clear();
        return p;
    }
    p.datum = Felder_dim::datumf ? Felder_dim::datumf->datum_zu_hexdatum(false, datum) : QString();
    if (ist_fehler(p.datum))
        p.datum.clear();
    // Reached only with a valid price, which is why the rows keep their contents after a price
    // error. A wrong date has been emptied by now and does not stop the refresh.
    Buchungs_formular::zeilen_auffrischen(zeilen, w, p.betrag, p.datum);
    return p;
}

Einbuchung einbuchen(KAVELO_daten& speicher, int depot_nr, const QString& datum_text, const QString& preis_text,
                     const QString& waehrung, const QString& aktien_daten)
{
    Einbuchung r;
    // Refers into the result, so each error appended below is already in what the caller receives.
    QStringList& fehler = r.fehler.e_fehler;

    double preis = 0.0;
    QString form_waehrung;
    const QString geprueft = Dienstprogramme::eingabe_test(preis_text, 2);
    if (ist_fehler(geprueft)) {
        fehler.append(geprueft);
    } else {
        preis = geprueft.toDouble();
        form_waehrung = waehrung.trimmed();
        if (preis == 0.0)
            fehler.append(KD::fehler_nr_unbekannt());
    }

    // Index 0 counts as not found, just like an index beyond the account list.
    const int k = speicher.nr_zu_index(KD::k_konto, depot_nr);
    Konto_haushaltsdaten* konto =
        k > 0 && k < static_cast<int>(speicher.konton.size()) ? speicher.konton[static_cast<std::size_t>(k)].get() : nullptr;
    const int einrichtung = konto ? konto->erstes_einr_datum : 0;
    int datum = 0;
    if (Felder_dim::datumf) {
        // A typed date stands for 1 January of the present year (the working year's while the
        // clock lies before it).
        const QString jahr = QString::number(datum_text.isEmpty() ? einrichtung / 10000 : Dienstprogramme::laufendes_jahr());
        const QString d = Felder_dim::datumf->checke_datum(QString(), QStringLiteral("01.01.") + jahr);
        if (ist_fehler(d))
            fehler.append(d);
        else
            datum = Felder_dim::datumf->datumstring_zu_zahl(d);
    }

    Aktienseite seite;
    bool neue_aktie = false;
    double stueckkurs = 0.0;
    QString aktien_waehrung;
    int anzahl = 0;
    if (ist_fehler(aktien_daten)) {
        fehler.append(aktien_daten.left(4));
    } else {
        seite = aktienseite_lesen(aktien_daten);
        bool gehalten = false;
        // A negative share number announces a new share. It can't be in the depot yet, so the
        // search for an existing entry is left out.
        if (seite.aktien_nr < 0) {
            neue_aktie = true;
            stueckkurs = seite.kurs;
            // The share's own currency counts only together with a price of its own. Without one
            // the price per share is later worked out from the form's price, so the form's
            // currency has to go with it.
            aktien_waehrung = stueckkurs != 0.0 ? seite.waehrung : form_waehrung;
            if (aktien_waehrung.isEmpty())
                aktien_waehrung = form_waehrung;
        } else {
            gehalten = speicher.finde_depot_aktien_index(depot_nr, seite.aktien_nr) >= 0;
        }
        if (gehalten) {
            fehler.append(KD::fehler_nr_unbekannt());
        } else {
            // Fractions are cut off before the test: 12.7 becomes 12, and 0.5 becomes 0 and is
            // refused.
            anzahl = static_cast<int>(seite.anzahl);
            if (anzahl <= 0)
                fehler.append(KD::fehler_nr_unbekannt());
        }
    }
    // A missing account is reported only when no other error was found.
    if (!konto && fehler.isEmpty())
        fehler.append(KD::fehler_nr_unbekannt());
    // Last exit before anything is written. From here on the price is not 0, the count is at least
    // 1 and konto is set.
    if (!fehler.isEmpty())
        return r;

    int aktien_nr = seite.aktien_nr;
    if (neue_aktie) {
        // A total of 1000 for 50 shares gives 20 per share. This has to happen before preis is
        // converted to the account's currency below, because aktien_waehrung is the form's
        // currency in this case.
        if (stueckkurs == 0.0)
            stueckkurs = preis / anzahl;
        const int p = aktienverwaltung::neue_aktie_einrichten(datum, seite.name, seite.isin, seite.wkn, seite.symbol,
                                                              stueckkurs, aktien_waehrung);
        if (p < 0) {
            fehler.append(KD::fehler_nr_unbekannt());
            return r;
        }
        // The negative number from the page is replaced by the one the registry gave the new
        // share, so the holding refers to a registered share.
        aktien_nr = Felder_dim::aktien_daten[static_cast<std::size_t>(p)]->aktien_nr;
    }

    const int erster_tag = Dienstprogramme::berechne_jul_datum(datum);
    auto h = std::make_shared<depot_aktie>();
    h->aktien_nr = aktien_nr;
    h->gesamt_anzahl = anzahl;
    h->datum_des_ersten_kaufs = datum;
    h->gehoert_zu_depot = depot_nr;
    h->waehrung = form_waehrung;
    const QString konto_waehrung = speicher.monat_out(KD::k_konto, k, KD::k_pos_kto_waehrung, QString()).trimmed();
    // From here on preis is in the account's currency, at the rate of the start date. The purchase
    // price, the daily sums and the credit total all take this converted amount, so they agree
    // with each other.
    if (!konto_waehrung.isEmpty() && !gleich(konto_waehrung, form_waehrung))
        preis = waehrungsverwaltung::waehrungs_umrechnung_double_neu(preis, form_waehrung, konto_waehrung,
                                                                     QString::number(datum));
    h->gesamt_kaufpreis = preis;
    std::vector<double>* tage = konto->zinsen.empty() ? nullptr : &konto->zinsen.front().zinssummen;
    // The count and the price apply from the first day to the end of the year. The daily sums are
    // added to, as other holdings may already be in them, and are left out if the account has no
    // interest entry or its list is shorter.
    for (int d = std::max(0, erster_tag); d <= k_letzter_tag; ++d) {
        h->anzahl[static_cast<std::size_t>(d)] = anzahl;
        if (tage && d < static_cast<int>(tage->size()))
            (*tage)[static_cast<std::size_t>(d)] += preis;
    }
    // The account's list and the year's list share this one object, so a change through either is
    // seen in both.
    konto->aktien_daten.push_back(h);
    konto->summe_aller_gutschriften += preis;
    speicher.datiere_monatskontostaende_auf(k, 1, 12);
    speicher.aktien_depot_daten.push_back(h);
    speicher.speicher_flag = true;
    r.bestand = h;
    return r;
}

} // namespace depot_kauf
