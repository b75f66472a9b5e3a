#include "core/model/kavelo_daten.h"

#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/model/dienstprogramme_buchungsnummer.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/buchungsliste_verbindung.h"
#include "core/model/hauptfenster_verbindung.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace KD = Konstanten_definitionen;

namespace {

constexpr std::int64_t k_erste_vergebene_nr = 99991333;  // below it a booking has no number yet
constexpr int k_bilanz_zeile = 100;

// Direction of the amounts (0 and 1 add, 2 takes back) and the listing code of a mode.
struct Modus {
    int wirksam;
    int liste;
};

std::optional<Modus> modus_von(Buchungsmodus modus)
{
    using BM = Buchungsmodus;
    switch (modus) {
    case BM::neu:
        return Modus{0, 0};
    case BM::neue_werte:
        return Modus{1, 1};
    case BM::zuruecknehmen:
        return Modus{2, 2};
    case BM::in_plankopie:
        return Modus{0, -3};
    case BM::aus_plankopie:
        return Modus{2, -3};
    case BM::nur_haushaltsposten:
        return Modus{0, -2};
    }
    return std::nullopt;
}

// The modes past the three of the stored year: the planning copy's two and the household part.
bool plan_oder_teil(Buchungsmodus modus)
{
    return modus == Buchungsmodus::in_plankopie || modus == Buchungsmodus::aus_plankopie ||
           modus == Buchungsmodus::nur_haushaltsposten;
}

bool gleich(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

double betrag_an(const index_datum& b, int i)
{
    return i < static_cast<int>(b.betraege.size()) ? b.betraege[static_cast<std::size_t>(i)] : 0.0;
}

double umrechnen(double betrag, const QString& von, const QString& nach, const QString& datum)
{
    if (von.trimmed().isEmpty() || nach.trimmed().isEmpty() || gleich(von, nach))
        return betrag;
    return waehrungsverwaltung::waehrungs_umrechnung_double_neu(betrag, von, nach, datum);
}

// The booking's amount in a target's currency: the own amount, a slot of that currency, or
// converted at the booking date (neuer_code then names the currency for a free slot).
struct Aufloesung {
    double betrag = 0.0;
    QString neuer_code;
};

Aufloesung aufloesen(const index_datum& b, const QString& waehrung, const QString& datum)
{
    const QString eigene = b.waehrung.value(0);
    if (waehrung.trimmed().isEmpty() || gleich(waehrung, eigene))
        return {betrag_an(b, 0), QString()};
    for (int i = 1; i <= 3; ++i) {
        if (!gleich(b.waehrung.value(i), waehrung))
            continue;
        if (betrag_an(b, i) != 0.0)
            return {betrag_an(b, i), QString()};
        break;
    }
    return {umrechnen(betrag_an(b, 0), eigene, waehrung, datum), waehrung};
}

// Writes a converted amount into the first free slot unless its currency has one already.
void slot_belegen(index_datum& b, const QString& code, double betrag)
{
    if (code.isEmpty())
        return;
    for (int i = 1; i <= 3; ++i)
        if (gleich(b.waehrung[i], code))
            return;
    for (int i = 1; i <= 3; ++i) {
        if (b.waehrung[i].isEmpty()) {
            b.waehrung[i] = code;
            b.betraege[static_cast<std::size_t>(i)] = std::abs(betrag);
            return;
        }
    }
}

Konto_haushaltsdaten* konto_an(KAVELO_daten& d, int position)
{
    if (position < 1 || position >= static_cast<int>(d.konton.size()))
        return nullptr;
    return d.konton[static_cast<std::size_t>(position)].get();
}

// The previous year's data set, made available when it is not linked yet; nullptr when it cannot be had.
KAVELO_daten* vorjahr(KAVELO_daten& d)
{
    if (!d.voriges_jahr_geladen || !d.voriges_jahr)
        d.voriges_jahr_laden(QString::number(d.min_datum / 10000 - 1));
    return d.voriges_jahr_geladen ? d.voriges_jahr : nullptr;
}

// Whether a booking without its source account still counts in the data set: on its target
// account, or on its item within the year.
bool zaehlt_ohne_quelle(const KAVELO_daten& d, const index_datum& b)
{
    if (d.nr_zu_index(KD::k_konto, b.z_konto) > 0)
        return true;
    return b.haushaltstyp > 0 && b.datum >= d.min_datum && b.datum <= d.max_datum &&
           d.nr_zu_index(KD::k_haus, b.haushaltstyp) > 0;
}

// The check that refuses the booking in this data set or in the previous year it reaches;
// empty when the booking may be applied. The replay of a year's kept bookings (nachrechnung)
// counts one whose source account the year lacks (its line lost at a load in part, or the account
// purged) where it still counts.
QString pruefung(KAVELO_daten& d, const index_datum& b, bool nachrechnung)
{
    if (b.datum <= KD::k_grund_datum)
        return KD::fehler_nr_unbekannt();
    if (b.datum < d.min_datum) {
        KAVELO_daten* vj = vorjahr(d);
        if (!vj || vj == &d)
            return KD::fehler_nr_kein_vorjahr_gefunden();
        const QString dort = pruefung(*vj, b, nachrechnung);
        if (!dort.isEmpty())
            return dort;
    }
    if (!d.fixe_kosten_flag && d.nr_zu_index(KD::k_konto, b.q_konto) == 0 && !(nachrechnung && zaehlt_ohne_quelle(d, b)))
        return KD::fehler_nr_falsche_buchungsdaten();
    return QString();
}

// The share data completed for the investment accounts among source and target, or the error number.
QString investment_daten(KAVELO_daten& d, const index_datum& b)
{
    QString text = b.e_aktien_daten;
    const struct {
        int nr;
        bool kauf;
    } seiten[] = {{b.q_konto, b.vorzeichen <= 0}, {b.z_konto, b.vorzeichen != 0}};
    for (const auto& seite : seiten) {
        const Konto_haushaltsdaten* k = konto_an(d, d.nr_zu_index(KD::k_konto, seite.nr));
        if (!k || k->kontohaus_art != KD::k_typ_invest_konto)
            continue;
        text = aktienverwaltung::checke_aktien_daten_investkto(text, seite.nr, seite.kauf, b.datum, betrag_an(b, 0),
                                                               b.waehrung.value(0));
        if (text.startsWith(QLatin1Char('M')))
            return text;
    }
    return text;
}

// What applying one booking can change in a data set, kept so that a booking that fails
// halfway leaves every figure as it was: the records of its accounts and household items,
// the holdings, the balance sum, the booking lists and the booking itself.
class Buchungs_sicherung {
public:
    Buchungs_sicherung(KAVELO_daten& d, const buchungs_zeiger& buchung)
        : d_(d), buchung_(buchung), vorher_(*buchung), bilanzsumme_(d.bilanzsumme), speicher_flag_(d.speicher_flag),
          anzahl_eingaben_(d.anzahl_eingaben), eingaben_(d.eingabenn.size()),
          letzte_eingabe_(d.eingabenn.empty() ? nullptr : d.eingabenn.back()), index_(d.index_feld.size()),
          monats_index_(d.monats_index)
    {
        for (const int nr : {buchung->q_konto, buchung->z_konto}) {
            const int p = d.nr_zu_index(KD::k_konto, nr);
            if (Konto_haushaltsdaten* k = konto_an(d, p)) {
                konten_.emplace_back(p, *k);
                depot_ = depot_ || k->kontohaus_art >= KD::k_typ_invest_konto;
            }
        }
        for (const int p : {0, 1, buchung->haushaltstyp > 0 ? d.nr_zu_index(KD::k_haus, buchung->haushaltstyp) : 0}) {
            if (p >= 0 && p < static_cast<int>(d.haushaltn.size()) && d.haushaltn[static_cast<std::size_t>(p)])
                posten_.emplace_back(p, *d.haushaltn[static_cast<std::size_t>(p)]);
        }
        if (depot_) {
            bestaende_ = d.aktien_depot_daten;
            for (const auto& b : bestaende_)
                bestands_werte_.push_back(b ? std::optional<depot_aktie>(*b) : std::nullopt);
        }
    }

    void zuruecklegen()
    {
        for (auto& [p, satz] : konten_)
            if (Konto_haushaltsdaten* k = konto_an(d_, p))
                *k = std::move(satz);
        for (auto& [p, satz] : posten_)
            if (p < static_cast<int>(d_.haushaltn.size()) && d_.haushaltn[static_cast<std::size_t>(p)])
                *d_.haushaltn[static_cast<std::size_t>(p)] = std::move(satz);
        if (depot_) {
            for (std::size_t i = 0; i < bestaende_.size(); ++i)
                if (bestaende_[i] && bestands_werte_[i])
                    *bestaende_[i] = std::move(*bestands_werte_[i]);
            d_.aktien_depot_daten = std::move(bestaende_);
        }
        d_.bilanzsumme = bilanzsumme_;
        d_.speicher_flag = speicher_flag_;
        d_.anzahl_eingaben = anzahl_eingaben_;
        if (d_.eingabenn.size() > eingaben_) {
            d_.eingabenn.resize(eingaben_);
            if (!d_.eingabenn.empty())
                d_.eingabenn.back() = letzte_eingabe_;
        }
        if (d_.index_feld.size() > index_) {
            const auto stelle = std::find(d_.index_feld.begin(), d_.index_feld.end(), buchung_);
            if (stelle != d_.index_feld.end())
                d_.index_feld.erase(stelle);
        }
        d_.monats_index = monats_index_;
        *buchung_ = vorher_;
    }

private:
    KAVELO_daten& d_;
    buchungs_zeiger buchung_;
    index_datum vorher_;
    double bilanzsumme_;
    bool speicher_flag_;
    int anzahl_eingaben_;
    std::size_t eingaben_;
    buchungs_zeiger letzte_eingabe_;
    std::size_t index_;
    std::vector<int> monats_index_;
    std::vector<std::pair<int, Konto_haushaltsdaten>> konten_;
    std::vector<std::pair<int, Konto_haushaltsdaten>> posten_;
    bool depot_ = false;
    std::vector<std::shared_ptr<depot_aktie>> bestaende_;
    std::vector<std::optional<depot_aktie>> bestands_werte_;
};

void eingabe_aufnehmen(KAVELO_daten& d, const buchungs_zeiger& buchung)
{
    if (d.eingabenn.empty())
        d.eingabenn.push_back(nullptr);
    d.eingabenn.back() = buchung;
    d.eingabenn.push_back(nullptr);
    ++d.anzahl_eingaben;
}

} // namespace

Buchungsergebnis KAVELO_daten::uebernehme_datensatz(const buchungs_zeiger& zeiger, Buchungsmodus modus)
{
    const std::optional<Modus> m = modus_von(modus);
    if (!zeiger || !m || aenderung_abgelehnt())
        return {};
    index_datum& b = *zeiger;
    const int wirksam = m->wirksam;
    const int liste = m->liste;

    // Every check before the first change, in this year and in the previous one.
    const QString fehler = pruefung(
        *this, b, nachrechnung && (modus == Buchungsmodus::in_plankopie || modus == Buchungsmodus::aus_plankopie));
    if (!fehler.isEmpty()) {
        if (fehler == KD::fehler_nr_unbekannt() || !keine_fehler_anzeige_flag)
            Dienstprogramme::fehler(fehler);
        return {.fehler = fehler};
    }
    if (modus != Buchungsmodus::zuruecknehmen && modus != Buchungsmodus::nur_haushaltsposten) {
        const QString aktien = investment_daten(*this, b);
        // A refused completion refuses the booking; the flag only keeps the message back.
        if (aktien.startsWith(QLatin1Char('M'))) {
            if (!keine_fehler_anzeige_flag)
                Dienstprogramme::fehler(aktien);
            return {.fehler = aktien};
        }
        b.e_aktien_daten = aktien;
    }

    // A booking is applied whole or not at all: what it changed is put back when it fails.
    if (wegwerfkopie) {
        wende_an(zeiger, modus, wirksam, liste);
        return {.angewandt = true, .fehler = {}};
    }
    Buchungs_sicherung sicherung(*this, zeiger);
    std::optional<Buchungs_sicherung> vorjahres_sicherung;
    if (b.datum < min_datum)
        if (KAVELO_daten* vj = vorjahr(*this))
            vorjahres_sicherung.emplace(*vj, zeiger);
    try {
        wende_an(zeiger, modus, wirksam, liste);
    } catch (...) {
        if (vorjahres_sicherung)
            vorjahres_sicherung->zuruecklegen();
        sicherung.zuruecklegen();
        throw;
    }
    return {.angewandt = true, .fehler = {}};
}

void KAVELO_daten::wende_an(const buchungs_zeiger& zeiger, Buchungsmodus modus, int wirksam, int liste)
{
    index_datum& b = *zeiger;
    // Cleared before the first change: a caller can tell that the booking reached the data.
    b.dauer_auftrags_flag = false;

    bool vorjahr_flag = false;
    if (b.datum < min_datum) {
        // The checks above covered the previous year too.
        static_cast<void>(vorjahr(*this)->uebernehme_datensatz(zeiger, modus));
        liste = plan_oder_teil(modus) ? -3 : (wirksam == 0 ? -1 : -2);
        vorjahr_flag = true;
    }

    int monat = 0;
    if (b.datum > min_datum) {
        monat = (b.datum / 100) % 100;
        if (monat >= 1 && monat <= 12) {
            const int laenge = monat == 2 ? Datum::schaltjahr(b.datum / 10000)
                                          : KD::k_monats_tage[static_cast<std::size_t>(monat)];
            if (b.datum % 100 > laenge)
                b.datum = b.datum / 100 * 100 + laenge;
        }
    }
    // Also a booking of the previous year is converted at its own date.
    const QString datum = QString::number(b.datum);

    const QString anzeige = KD::anzeige_waehrung;
    double anzeige_betrag = betrag_an(b, 0);
    if (!anzeige.trimmed().isEmpty() && !gleich(anzeige, b.waehrung.value(0)))
        anzeige_betrag = aufloesen(b, anzeige, datum).betrag;

    Aufloesung quelle_geld;
    Aufloesung ziel_geld;
    double quelle_betrag = 0.0;
    double ziel_betrag = 0.0;
    if (modus != Buchungsmodus::nur_haushaltsposten) {
        bool bilanz = false;
        // A share account is worth its holdings at today's prices, not the booked amount: the
        // balance sum is then summed anew over today's balances, as the account rows show them.
        bool neu_summieren = false;
        const int quelle = nr_zu_index(KD::k_konto, b.q_konto);
        if (Konto_haushaltsdaten* k = konto_an(*this, quelle)) {
            quelle_geld = aufloesen(b, k->waehrung, datum);
            double betrag = quelle_geld.betrag;
            double anzeige_quelle = anzeige_betrag;
            bool tageswerte_bewegt = false;
            const bool bewertet = k->kontohaus_art >= KD::k_typ_invest_konto;
            if (bewertet) {
                betrag = datiere_depot_aktien_auf(b, wirksam, b.q_konto, betrag, &tageswerte_bewegt);
                anzeige_quelle = umrechnen(betrag, konto_an(*this, quelle)->waehrung, anzeige, datum);
            }
            quelle_betrag = b.vorzeichen >= 1 ? -std::abs(betrag) : std::abs(betrag);
            if (wirksam == 2)
                quelle_betrag = -quelle_betrag;
            // Daily values that the holdings moved already are counted once; the sums move all the same.
            zinsdaten_uebernahme(quelle, quelle_betrag, b.datum, QString(), b.zinsbuchungsflag, wirksam == 2,
                                 tageswerte_bewegt);
            if (b.zinsbuchungsflag > 0)
                zinsen_aufdatieren(quelle, monat, quelle_betrag, b.vorzeichen);
            if (konto_an(*this, quelle)->bilanz_konto > 0) {
                if (bewertet)
                    neu_summieren = true;
                else
                    bilanzsumme += quelle_betrag < 0 ? -std::abs(anzeige_quelle) : std::abs(anzeige_quelle);
                bilanz = true;
            }
        }
        posten_im_fenster_aendern(KD::k_konto, quelle, false);

        const int ziel = nr_zu_index(KD::k_konto, b.z_konto);
        if (Konto_haushaltsdaten* k = konto_an(*this, ziel)) {
            ziel_geld = aufloesen(b, k->waehrung, datum);
            double anzeige_ziel = anzeige_betrag;
            const int art = k->kontohaus_art;
            const bool bewertet = art >= KD::k_typ_invest_konto;
            if (!bewertet) {
                const double betrag = std::abs(ziel_geld.betrag);
                const bool wie_quelle = art == KD::k_zaehl_konto;
                ziel_betrag = (b.vorzeichen >= 1) == wie_quelle ? -betrag : betrag;
                if (wirksam == 2)
                    ziel_betrag = -ziel_betrag;
                zinsdaten_uebernahme(ziel, ziel_betrag, b.datum, QString(), b.zinsbuchungsflag, wirksam == 2);
            } else {
                ziel_betrag = datiere_depot_aktien_auf(b, wirksam, b.z_konto, ziel_geld.betrag);
                anzeige_ziel = umrechnen(ziel_betrag, konto_an(*this, ziel)->waehrung, anzeige, datum);
            }
            posten_im_fenster_aendern(KD::k_konto, ziel, false);
            if (konto_an(*this, ziel)->bilanz_konto > 0) {
                if (bewertet)
                    neu_summieren = true;
                else
                    bilanzsumme += ziel_betrag < 0 ? -std::abs(anzeige_ziel) : std::abs(anzeige_ziel);
                bilanz = true;
            }
        }
        if (neu_summieren)
            bilanzsumme = erstelle_bilanzsumme_monat(KD::k_pos_kontostand, anzeige);
        if (bilanz)
            posten_im_fenster_aendern(k_bilanz_zeile, 0, false);
    }

    Aufloesung haus_geld;
    double haus_betrag = 0.0;
    const int richtung = wirksam == 2 ? -1 : 1;
    if (b.haushaltstyp > 0 && b.datum >= min_datum && b.datum <= max_datum) {
        const int haus = nr_zu_index(KD::k_haus, b.haushaltstyp);
        if (haus > 0) {
            haus_geld = aufloesen(b, haushalts_waehrung, datum);
            const int einnahme = monat_out(KD::k_haus, haus, KD::k_pos_einnahmen, QString()).toInt() >= 1 ? 1 : 0;
            haus_betrag = einnahme ? std::abs(haus_geld.betrag) : -std::abs(haus_geld.betrag);
            if (wirksam == 2)
                haus_betrag = -haus_betrag;
            // A sub-item code below 2 would address an account or the item itself.
            datiere_haushaltsstaende_auf(einnahme, haus, std::clamp(b.unter_typ, 2, 9), haus_betrag, monat,
                                         QString());
            posten_im_fenster_aendern(KD::k_haus, haus, false);
            posten_im_fenster_aendern(KD::k_haus, einnahme, false);
            if (haushaltn[static_cast<std::size_t>(haus)]->kontohaus_art > 0 && !b.e_auto_daten.isEmpty())
                autodaten_aufdatieren(b, richtung, vorjahr_flag);
        }
    } else if (b.haushaltstyp > 0 && !b.e_auto_daten.isEmpty()) {
        autodaten_aufdatieren(b, richtung, vorjahr_flag);
    }

    slot_belegen(b, quelle_geld.neuer_code, quelle_betrag);
    slot_belegen(b, ziel_geld.neuer_code, ziel_betrag);
    slot_belegen(b, haus_geld.neuer_code, haus_betrag);

    if (liste == 0 || liste == -1) {
        if (liste == 0 || b.datensatz_nummer < k_erste_vergebene_nr)
            b.datensatz_nummer = Dienstprogramme::Berechne_neue_buchungs_nr(b.datum);
        bringe_eingabe_ins_fenster(b, Zeilenauftrag::anhaengen());
        if (!vorjahr_flag && !fixe_kosten_flag)
            sortiere_daten_satz_ein(zeiger, Einsortierung::geaendert);
        if (gueltiges_jahr == Dienstprogramme::laufendes_jahr(Felder_dim::aktuelles_jahr.toInt()))
            eingabe_aufnehmen(*this, zeiger);
    }
    if (liste == -3 && wirksam == 0 && !vorjahr_flag)
        eingabe_aufnehmen(*this, zeiger);

    if (!kontovorschau_flag) {
        Felder_dim::auflistungs_aufdatierungs_flag = true;
        Felder_dim::Auflistung_aufdatierungs_jahr = b.datum / 10000;
        auto* liste_fenster = dynamic_cast<Buchungsliste_verbindung*>(haupt_window);
        if (liste_fenster && Felder_dim::anzahl_auflistungs_fenster >= 1)
            liste_fenster->auflistung_aufdatieren_starten();
    }
}

double KAVELO_daten::tageswirkung(const index_datum& b, int konto)
{
    const Konto_haushaltsdaten* k = konto_an(*this, konto);
    if (!k || k->kontohaus_art >= KD::k_typ_invest_konto || (b.q_konto != k->nr && b.z_konto != k->nr))
        return 0.0;
    const QString datum = QString::number(b.datum);
    double summe = 0.0;
    if (b.q_konto == k->nr)
        summe += b.vorzeichen >= 1 ? -std::abs(aufloesen(b, k->waehrung, datum).betrag)
                                   : std::abs(aufloesen(b, k->waehrung, datum).betrag);
    if (b.z_konto == k->nr) {
        const double betrag = std::abs(aufloesen(b, k->waehrung, datum).betrag);
        summe += (b.vorzeichen >= 1) == (k->kontohaus_art == KD::k_zaehl_konto) ? -betrag : betrag;
    }
    return summe;
}

void KAVELO_daten::bringe_eingabe_ins_fenster(const index_datum& buchung, Zeilenauftrag auftrag)
{
    auto* liste = dynamic_cast<Buchungsliste_verbindung*>(haupt_window);
    if (!fenster_flag || !liste)
        return;
    QStringList spalten;
    if (auftrag.art != Zeilenauftrag::Art::entfernen)
        spalten = buchungs_texte(zerlege_datensatz(buchung, 1), liste->buchungs_felder());
    liste->buchungs_zeile(auftrag, spalten);
}

void KAVELO_daten::buchungsliste_neu_fuellen()
{
    auto* liste = dynamic_cast<Buchungsliste_verbindung*>(haupt_window);
    if (!fenster_flag || !liste)
        return;
    liste->buchungsliste_leeren();
    // Row e stands for eingabenn[e]; the list ends at its null.
    for (const buchungs_zeiger& b : eingabenn) {
        if (!b)
            break;
        bringe_eingabe_ins_fenster(*b, Zeilenauftrag::anhaengen());
    }
}
