#include "core/model/daten_wandlung_posten.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/daten_wandlung_plan.h"
#include "core/model/kavelo_daten.h"

namespace daten_wandlung {
namespace {

namespace KD = Konstanten_definitionen;
using namespace felder;

constexpr int k_untertyp_zeilen = 8;
constexpr int k_untertyp_spalten = 13;
constexpr int k_haus_namen = 9;
constexpr int k_konto_namen = 8;
constexpr int k_monatswerte = 13;
constexpr int k_kontowerte = 50;
constexpr int k_tage = 361;

void teil_ende(QString& z) {
    z.append(k_stx);
    z.append(k_bs);
}

void feld(QString& z, std::int64_t wert, bool leer_bei_null = false) {
    zahl(z, wert, leer_bei_null);
    z.append(k_tab);
}

void feld(QString& z, QStringView wert) {
    text(z, wert);
    z.append(k_tab);
}

void wert(QString& z, double w, int dezimalen = 2) {
    haenge_hexkommazahl_an(z, w, dezimalen);
    z.append(k_tab);
}

// A plan text keeps its TABs, chr(7) and chr(1); what would end its part or line does not.
void plantext(QString& z, QStringView t) {
    for (QChar c : t) {
        const char16_t u = c.unicode();
        z.append(u == 2 || u == 8 || u == 10 || u == 13 ? QChar(u' ') : c);
    }
}

template <class T> const T& pflicht(const std::vector<T>& liste, std::size_t i) {
    if (i >= liste.size()) throw Feldzugriffsfehler("Kontozeile: Wertliste zu kurz");
    return liste[i];
}

double wert_bei(const std::vector<double>& liste, std::size_t i) {
    return i < liste.size() ? liste[i] : 0.0;
}

// ------------------------------------------------------------ household item line

void lies_haus_teil(Konto_haushaltsdaten& h, int teil, QStringView stueck) {
    Teiler t(stueck, k_tab);
    switch (teil) {
    case 1: {
        t.naechstes();
        h.anzeige_position = ganzzahl(t.naechstes());
        h.nr = ganzzahl(t.naechstes());
        h.erstes_einr_datum = ganzzahl(t.naechstes());
        h.waehrung = geteilter_text(t.naechstes());
        h.einnahme_posten = ganzzahl(t.naechstes());
        h.nutzer = hexzahl(t.naechstes());
        const QStringView art = t.naechstes();
        if (!ist(art, k_stx)) h.kontohaus_art = ganzzahl(art);
        break;
    }
    case 2:
        while (!t.ende()) {
            const QStringView name = t.naechstes();
            if (ist(name, k_stx)) break;
            h.namen.append(name.toString());
        }
        break;
    case 3:
        while (!t.ende()) {
            const QStringView v = t.naechstes();
            if (v.isEmpty() || ist(v, k_stx)) break;
            h.monats_summen.push_back(hexkommazahl_zu_doublezahl(v));
        }
        break;
    case 4:
        for (int r = 0; r < k_untertyp_zeilen; ++r)
            for (int c = 0; c < k_untertyp_spalten; ++c)
                h.untertypsummen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                    hexkommazahl_zu_doublezahl(t.naechstes());
        break;
    case 5: {
        QStringView plan = stueck;
        const qsizetype stx = plan.indexOf(k_stx);
        if (stx >= 0) plan = plan.left(stx);
        if (plan.endsWith(k_tab)) plan.chop(1);
        h.planungs_summen = plan.toString();
        break;
    }
    case 6:
        h.km_gesamt = hexkommazahl_zu_doublezahl(t.naechstes());
        h.km_vorjahr = hexkommazahl_zu_doublezahl(t.naechstes());
        h.liter_gesamt = hexkommazahl_zu_doublezahl(t.naechstes());
        h.liter_vorjahr = hexkommazahl_zu_doublezahl(t.naechstes());
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------ account line

void schluessel(QString& z, const Konto_haushaltsdaten& k) {
    z.append(k_tab);
    feld(z, k.anzeige_position);
    feld(z, k.nr);
    feld(z, k.erstes_einr_datum, true);
    feld(z, k.waehrung);
    feld(z, k.bilanz_konto);
    hex(z, k.nutzer);
    z.append(k_tab);
}

// Value of account field position p (0 to 49) for the line.
double kontowert(const Konto_haushaltsdaten& k, const zinsdaten& zi, int p) {
    if (p < KD::k_pos_kto_sollzinsen_jahr) return pflicht(k.monats_summen, static_cast<std::size_t>(p));
    if (p < KD::k_pos_kto_gutzinsen_jahr)
        return pflicht(zi.negative_zinssummen, static_cast<std::size_t>(p - KD::k_pos_kto_sollzinsen_jahr));
    if (p < KD::k_pos_kto_ak_negativ_zinsen)
        return pflicht(zi.positive_zinssummen, static_cast<std::size_t>(p - KD::k_pos_kto_gutzinsen_jahr));
    switch (p) {
    case KD::k_pos_kto_ak_negativ_zinsen:
        return zi.ak_negativ_zinsen;
    case KD::k_pos_kto_ak_positiv_zinsen:
        return zi.ak_positiv_zinsen;
    case KD::k_pos_kto_zins_berechnungs_betrag:
        return zi.zinsberechnungs_betrag;
    case KD::k_pos_kto_zinsgrenz1:
        return pflicht(zi.zinsstufen_summen, 0);
    case KD::k_pos_kto_zinsgrenz2:
        return pflicht(zi.zinsstufen_summen, 1);
    case KD::k_pos_kto_zinsgrenz3:
        return pflicht(zi.zinsstufen_summen, 2);
    case KD::k_pos_kto_stand_vorjahr:
        return zi.vorjahres_kontostand;
    case KD::k_pos_kto_berechnete_habens_zinsen:
        return zi.berechnete_habens_zinsen;
    case KD::k_pos_kto_berechnete_soll_zinsen:
        return zi.berechnete_soll_zinsen;
    case KD::k_pos_kto_gesamt_sollzinsen:
        return zi.negative_gesamt_zinsen;
    default:
        return zi.positive_gesamt_zinsen;
    }
}

void setze_kontowert(Konto_haushaltsdaten& k, zinsdaten& zi, int p, double w) {
    if (p < KD::k_pos_kto_sollzinsen_jahr) {
        k.monats_summen.push_back(w);
        return;
    }
    if (p < KD::k_pos_kto_gutzinsen_jahr) {
        zi.negative_zinssummen.push_back(w);
        return;
    }
    if (p < KD::k_pos_kto_ak_negativ_zinsen) {
        zi.positive_zinssummen.push_back(w);
        return;
    }
    switch (p) {
    case KD::k_pos_kto_ak_negativ_zinsen:
        zi.ak_negativ_zinsen = w;
        break;
    case KD::k_pos_kto_ak_positiv_zinsen:
        zi.ak_positiv_zinsen = w;
        break;
    case KD::k_pos_kto_zins_berechnungs_betrag:
        zi.zinsberechnungs_betrag = w;
        break;
    case KD::k_pos_kto_zinsgrenz1:
        zi.zinsstufen_summen[0] = w;
        break;
    case KD::k_pos_kto_zinsgrenz2:
        zi.zinsstufen_summen[1] = w;
        break;
    case KD::k_pos_kto_zinsgrenz3:
        zi.zinsstufen_summen[2] = w;
        break;
    case KD::k_pos_kto_stand_vorjahr:
        zi.vorjahres_kontostand = w;
        break;
    case KD::k_pos_kto_berechnete_habens_zinsen:
        zi.berechnete_habens_zinsen = w;
        break;
    case KD::k_pos_kto_berechnete_soll_zinsen:
        zi.berechnete_soll_zinsen = w;
        break;
    case KD::k_pos_kto_gesamt_sollzinsen:
        zi.negative_gesamt_zinsen = w;
        break;
    default:
        zi.positive_gesamt_zinsen = w;
        break;
    }
}

// The fields of a part up to its closing chr(2); past it, every field is empty.
class Teilfelder {
public:
    explicit Teilfelder(QStringView teil) : teiler_(teil, k_tab) {}
    QStringView naechstes() {
        if (zu_) return {};
        const QStringView v = teiler_.naechstes();
        if (ist(v, k_stx)) {
            zu_ = true;
            return {};
        }
        return v;
    }

private:
    Teiler teiler_;
    bool zu_ = false;
};

} // namespace

void haenge_haushalt_an(QString& z, const Konto_haushaltsdaten& h) {
    z.append(QLatin1Char('H'));
    z.append(k_tab);
    feld(z, h.anzeige_position);
    feld(z, h.nr);
    feld(z, h.erstes_einr_datum, true);
    feld(z, h.waehrung);
    feld(z, h.einnahme_posten);
    hex(z, h.nutzer);
    z.append(k_tab);
    feld(z, h.kontohaus_art);
    teil_ende(z);

    // Separators become blanks before the trim, so that a second save trims nothing more.
    for (const QString& name : h.namen) {
        QString sauber;
        text(sauber, name);
        feld(z, QStringView(sauber).trimmed());
    }
    teil_ende(z);

    for (double w : h.monats_summen)
        wert(z, w);
    teil_ende(z);

    for (std::size_t r = 0; r < k_untertyp_zeilen; ++r) {
        static const std::vector<double> leer;
        const std::vector<double>& zeile = r < h.untertypsummen.size() ? h.untertypsummen[r] : leer;
        for (std::size_t c = 0; c < k_untertyp_spalten; ++c)
            wert(z, wert_bei(zeile, c));
    }
    teil_ende(z);

    const QString& plan = h.planungs_summen;
    if (!plan.contains(k_tab))
        plantext(z, wandele_alte_plan_daten_in_neue(plan));
    else
        plantext(z, plan);
    z.append(k_tab);
    teil_ende(z);

    wert(z, h.km_gesamt);
    wert(z, h.km_vorjahr);
    wert(z, h.liter_gesamt, 3);
    wert(z, h.liter_vorjahr, 3);
    teil_ende(z);
    z.append(k_soh);
}

QString wandele_daten_out_haushalt_neu(const Konto_haushaltsdaten& posten) {
    QString z;
    z.reserve(1024);
    haenge_haushalt_an(z, posten);
    return z;
}

std::unique_ptr<Konto_haushaltsdaten> wandele_daten_in_haushalt_neu(QStringView zeile) {
    auto h = std::make_unique<Konto_haushaltsdaten>();
    h->untertypsummen.assign(k_untertyp_zeilen, std::vector<double>(k_untertyp_spalten + 1, 0.0));
    Teiler stuecke(zeile, k_bs);
    for (int i = 1;; ++i) {
        const bool gibt_es = !stuecke.ende();
        const QStringView stueck = gibt_es ? stuecke.naechstes() : QStringView();
        lies_haus_teil(*h, i, stueck);
        if (!gibt_es || ist(stueck, k_soh) || i >= 7) break;
    }
    h->namen.resize(k_haus_namen);
    return h;
}

void haenge_konto_an(QString& z, const Konto_haushaltsdaten& k) {
    if (k.zinsen.empty()) throw Feldzugriffsfehler("Kontozeile: Konto ohne Zinsdaten");
    const zinsdaten& zi = k.zinsen.front();

    const qsizetype anfang = z.size();
    z.append(QLatin1Char('K'));
    schluessel(z, k);
    const QString kopie = z.mid(anfang + 1);
    teil_ende(z);

    // As many names as the reader takes: an account made in this run (with the names of an
    // item) writes the line a loaded one writes.
    for (int i = 0; i < k_konto_namen; ++i)
        feld(z, k.namen.value(i));
    teil_ende(z);

    feld(z, k.pruef_vorjahr);
    feld(z, zi.zins_uebernahme_datum, true);
    feld(z, zi.zins_datum, true);
    feld(z, zi.voriges_zinsdatum, true);
    feld(z, zi.zins_uebernahme_periode);
    feld(z, zi.haushaltstyp);
    feld(z, zi.untertyp);
    feld(z, zi.zins_periode);
    feld(z, k.kontohaus_art);
    feld(z, zi.feiertage);
    for (std::size_t s = 0; s < 3; ++s) {
        wert(z, pflicht(zi.zinssatz, s), 3);
        feld(z, pflicht(zi.zins_flag, s));
    }
    feld(z, k.verechnungs_konto);
    feld(z, k.aktien_nr);
    wert(z, k.m_ausgabe_aufschlag);
    wert(z, k.summe_aller_gutschriften);
    wert(z, k.summe_aller_lastschriften);
    wert(z, k.summe_jahres_gutschriften);
    wert(z, k.summe_jahres_lastschriften);
    teil_ende(z);

    for (int p = 0; p < k_kontowerte; ++p)
        wert(z, kontowert(k, zi, p));
    teil_ende(z);

    z.append(QLatin1Char('Z'));
    z.append(kopie);
    z.append(k_bel);
    for (std::size_t t = 0; t < k_tage; ++t)
        wert(z, pflicht(zi.zinssummen, t));
    teil_ende(z);
    z.append(k_soh);
}

QString wandele_daten_out_konto_neu(const Konto_haushaltsdaten& konto) {
    QString z;
    z.reserve(4096);
    haenge_konto_an(z, konto);
    return z;
}

std::unique_ptr<Konto_haushaltsdaten> wandele_daten_in_konto_neu(QStringView zeile) {
    auto k = std::make_unique<Konto_haushaltsdaten>();
    zinsdaten zi;
    Teiler teile(zeile, k_bs);

    {
        Teilfelder f(teile.naechstes());
        f.naechstes();
        k->anzeige_position = ganzzahl(f.naechstes());
        k->nr = ganzzahl(f.naechstes());
        k->erstes_einr_datum = ganzzahl(f.naechstes());
        k->waehrung = geteilter_text(f.naechstes());
        k->bilanz_konto = ganzzahl(f.naechstes());
        k->nutzer = hexzahl(f.naechstes());
    }
    {
        Teilfelder f(teile.naechstes());
        for (int i = 0; i < k_konto_namen; ++i)
            k->namen.append(f.naechstes().toString());
    }
    {
        Teilfelder f(teile.naechstes());
        k->pruef_vorjahr = ganzzahl(f.naechstes());
        zi.zins_uebernahme_datum = ganzzahl(f.naechstes());
        zi.zins_datum = ganzzahl(f.naechstes());
        zi.voriges_zinsdatum = ganzzahl(f.naechstes());
        zi.zins_uebernahme_periode = ganzzahl(f.naechstes());
        zi.haushaltstyp = ganzzahl(f.naechstes());
        zi.untertyp = ganzzahl(f.naechstes());
        zi.zins_periode = ganzzahl(f.naechstes());
        k->kontohaus_art = ganzzahl(f.naechstes());
        zi.feiertage = ganzzahl(f.naechstes());
        for (std::size_t s = 0; s < 3; ++s) {
            zi.zinssatz[s] = hexkommazahl_zu_doublezahl(f.naechstes());
            zi.zins_flag[s] = ganzzahl(f.naechstes());
        }
        k->verechnungs_konto = ganzzahl(f.naechstes());
        k->aktien_nr = ganzzahl(f.naechstes());
        k->m_ausgabe_aufschlag = hexkommazahl_zu_doublezahl(f.naechstes());
        k->summe_aller_gutschriften = hexkommazahl_zu_doublezahl(f.naechstes());
        k->summe_aller_lastschriften = hexkommazahl_zu_doublezahl(f.naechstes());
        k->summe_jahres_gutschriften = hexkommazahl_zu_doublezahl(f.naechstes());
        k->summe_jahres_lastschriften = hexkommazahl_zu_doublezahl(f.naechstes());
    }
    {
        Teilfelder f(teile.naechstes());
        k->monats_summen.reserve(k_monatswerte);
        zi.negative_zinssummen.reserve(k_monatswerte);
        zi.positive_zinssummen.reserve(k_monatswerte);
        for (int p = 0; p < k_kontowerte; ++p)
            setze_kontowert(*k, zi, p, hexkommazahl_zu_doublezahl(f.naechstes()));
    }
    {
        const QStringView teil = teile.naechstes();
        const qsizetype bel = teil.indexOf(k_bel);
        QStringView werte = bel < 0 ? QStringView() : teil.mid(bel + 1);
        const qsizetype bel2 = werte.indexOf(k_bel);
        if (bel2 >= 0) werte = werte.left(bel2);
        Teilfelder f(werte);
        zi.zinssummen.reserve(k_tage);
        for (int t = 0; t < k_tage; ++t)
            zi.zinssummen.push_back(hexkommazahl_zu_doublezahl(f.naechstes()));
    }
    k->zinsen.push_back(std::move(zi));
    return k;
}

} // namespace daten_wandlung
