#include "core/import/import_pruefungen.h"

#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/dienstprogramme_dateidatum.h"
#include "core/base/felder_dim.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/dienstprogramme_suche.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

namespace Importverarbeitung {
namespace {

namespace KD = Konstanten_definitionen;

const QString k_m001 = QStringLiteral("M001");

bool ist_fehler(const QString& ergebnis)
{
    return ergebnis.startsWith(QLatin1Char('M'));
}

// Takes out the first "-" of the field (and the blanks it leaves at both ends); whether
// there was one.
bool vorzeichen_entfernen(Z& satz, int feld)
{
    QString text = satz.feld(feld);
    const qsizetype minus = text.indexOf(QLatin1Char('-'));
    if (minus < 0)
        return false;
    text[minus] = QLatin1Char(' ');
    satz.setze(feld, text.trimmed());
    return true;
}

// Whole digits an imported number may have (leading zeros aside): the records hold amounts
// as binary floating point, which keeps the cents exact only below about 10^13.
constexpr int k_hoechstens_ganze_stellen = 12;

bool zu_gross(const QString& zahl)
{
    qsizetype ganze = 0;
    bool fuehrend = true;
    for (const QChar c : zahl) {
        if (c == QLatin1Char('.'))
            break;
        if (c == QLatin1Char('-') || (fuehrend && c == QLatin1Char('0')))
            continue;
        fuehrend = false;
        ++ganze;
    }
    return ganze > k_hoechstens_ganze_stellen;
}

// Whether the number is written as a file writes it: a digit on both sides of its decimal
// mark, and with both marks present groups of three digits behind each thousands mark (as
// Dienstprogramme::tausenderzeichen finds it), all before the decimal mark.
bool regelrecht_geschrieben(QStringView zahl)
{
    zahl = zahl.trimmed();
    if (zahl.startsWith(u'-'))
        zahl = zahl.mid(1);
    const QChar tausender = Dienstprogramme::tausenderzeichen(zahl);
    qsizetype ziffern = 0;      // digits since the last mark
    bool gruppiert = false;     // a thousands mark came before
    bool dezimal = false;       // the decimal mark came
    for (const QChar c : zahl) {
        if (c.isDigit()) {
            ++ziffern;
            continue;
        }
        if (c != u'.' && c != u',')
            continue;  // betrags_test refuses it
        if (dezimal || ziffern == 0 || (gruppiert ? ziffern != 3 : ziffern > 3 && c == tausender))
            return false;
        gruppiert = gruppiert || c == tausender;
        dezimal = c != tausender;
        ziffern = 0;
    }
    return ziffern > 0 && (!gruppiert || dezimal || ziffern == 3);
}

// betrags_test of the field's text; a second sign after the removed one is no amount, nor is
// a number written loosely ("1.2,50", ",5", "5,") or one too large to be kept to the cent.
QString betrag_pruefen(const Z& satz, int feld, int stellen, bool hatte_vorzeichen)
{
    const QString ergebnis = Dienstprogramme::betrags_test(satz.feld(feld), stellen, 3);
    if (hatte_vorzeichen && ergebnis.startsWith(QLatin1Char('-')))
        return KD::fehler_nr_betrag();
    if (!ist_fehler(ergebnis) && (zu_gross(ergebnis) || !regelrecht_geschrieben(satz.feld(feld))))
        return KD::fehler_nr_betrag();
    return ergebnis;
}

// As betrag_pruefen for an amount the year's sums take up: at most as large as they carry.
QString summenbetrag_pruefen(const Z& satz, int feld, bool hatte_vorzeichen)
{
    const QString ergebnis = betrag_pruefen(satz, feld, 2, hatte_vorzeichen);
    return ist_fehler(ergebnis) || Dienstprogramme::betrag_summierbar(ergebnis) ? ergebnis : KD::fehler_nr_betrag();
}

void waehrung_pruefen(Z& satz, int feld)
{
    const QString t = satz.feld(feld).trimmed();
    if (t.isEmpty() || waehrungsverwaltung::suche_waehrungs_index(t) >= 0)
        return;
    const QString code = waehrungsverwaltung::suche_waehrung_aus_anzeige(t);
    if (code.isEmpty())
        satz.e_fehler << KD::fehler_nr_waehrung_nicht_gefunden();
    else
        satz.setze(feld, code);
}

bool hat_ziffer(const QString& text)
{
    for (QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

QString datum_pruefen(const QString& text)
{
    if (!Felder_dim::datumf || !hat_ziffer(text))
        return k_m001;
    return Felder_dim::datumf->checke_datum(QString(), text);
}

// The year whose items and accounts the record is matched against: its own date's when that
// lies in the working year or the one before (no other year file is loaded for an import),
// else the working year; 0 (today's year) without a working year.
int suchjahr(int m_datum)
{
    const int arbeitsjahr = Felder_dim::haushalts_daten.empty() || !Felder_dim::haushalts_daten.front()
                                ? 0
                                : Felder_dim::haushalts_daten.front()->gueltiges_jahr;
    const int jahr = m_datum / 10000;
    if (arbeitsjahr > 1900 && (jahr == arbeitsjahr || jahr == arbeitsjahr - 1))
        return m_datum;
    return arbeitsjahr > 1900 ? arbeitsjahr : 0;
}

// The number the field's text begins with when it is 1 or more, else 0 (a name).
int nummer_von(const QString& text)
{
    const int n = Dienstprogramme::lies_formatzahl(text);
    return n >= 1 ? n : 0;
}

void konto_bestimmen(Z& satz, int name_feld, int kontonr_feld, std::size_t eintrag, int jahr, Namenssuche& suche)
{
    const QString name = satz.feld(name_feld);
    if (!name.isEmpty()) {
        if (const int n = nummer_von(name)) {
            satz.kto_indizes[eintrag] = n;
            satz.setze(name_feld, QString());
        } else {
            satz.kto_indizes[eintrag] = suche.name(KD::k_konto, jahr, name);
        }
        return;
    }
    const QString ktonr = satz.feld(kontonr_feld);
    if (ktonr.isEmpty())
        return;
    // Found by the account number alone, whatever sort code the file gives.
    const QString r = suche.kontonummer(jahr, ktonr);
    const qsizetype tab = r.indexOf(KD::k_txt_tab);
    satz.kto_indizes[eintrag] = tab < 0 ? 0 : Dienstprogramme::lies_formatzahl(r.mid(tab + 1));
    satz.setze(name_feld, tab < 0 ? QString() : r.left(tab));
}

qint64 schluessel(int a, int b)
{
    return (static_cast<qint64>(a) << 32) ^ static_cast<quint32>(b);
}

} // namespace

int Namenssuche::name(int typ, int jahr, const QString& name)
{
    QHash<QString, int>& tabelle = namen_[schluessel(typ, jahr)];
    auto it = tabelle.constFind(name);
    if (it == tabelle.cend())
        it = tabelle.insert(name, Dienstprogramme::suche_konto_haushalts_namen(typ, jahr, name));
    return it.value();
}

int Namenssuche::untertyp(int jahr, int haus_nr, const QString& name)
{
    // Sub-items by the negated item number, apart from the kinds of items and accounts.
    QHash<QString, int>& tabelle = namen_[schluessel(-1 - haus_nr, jahr)];
    auto it = tabelle.constFind(name);
    if (it == tabelle.cend())
        it = tabelle.insert(name, Dienstprogramme::suche_haushalts_untertyp_index(jahr, haus_nr, name));
    return it.value();
}

QString Namenssuche::kontonummer(int jahr, const QString& ktonr)
{
    QHash<QString, QString>& tabelle = konten_[jahr];
    auto it = tabelle.constFind(ktonr);
    if (it == tabelle.cend())
        it = tabelle.insert(ktonr, Dienstprogramme::bestimme_konto_aus_blz_ktonr(jahr, QString(), ktonr));
    return it.value();
}

Z& checke_betraege(Z& satz, int stellen)
{
    if (!satz.feld(Z::f_betrag).isEmpty()) {
        const bool minus = satz.feld(Z::f_betrag).contains(QLatin1Char('-'));
        if (minus) {
            satz.setze(Z::f_vorzeichen, QStringLiteral("1"));
            vorzeichen_entfernen(satz, Z::f_betrag);
        } else if (satz.feld(Z::f_vorzeichen).isEmpty()) {
            satz.setze(Z::f_vorzeichen, QStringLiteral("0"));
        }
        const QString r = summenbetrag_pruefen(satz, Z::f_betrag, minus);
        if (ist_fehler(r))
            satz.e_fehler << r;
        satz.setze(Z::f_betrag, ist_fehler(r) ? r : (minus ? QStringLiteral("-") : QString()) + r);
    }
    for (int feld : {Z::f_betrag2, Z::f_betrag3, Z::f_betrag4}) {
        if (satz.feld(feld).isEmpty())
            continue;
        const bool minus = vorzeichen_entfernen(satz, feld);
        const QString r = summenbetrag_pruefen(satz, feld, minus);
        if (ist_fehler(r))
            satz.e_fehler << r;
        else
            satz.setze(feld, (minus ? QStringLiteral("-") : QString()) + r);
    }
    const std::pair<int, int> ohne_vorzeichen[] = {{Z::f_anzahl, 5}, {Z::f_kurs, stellen > 0 ? stellen : 2}};
    for (auto [feld, dezimalen] : ohne_vorzeichen) {
        if (satz.feld(feld).isEmpty())
            continue;
        const bool minus = vorzeichen_entfernen(satz, feld);
        const QString r = betrag_pruefen(satz, feld, dezimalen, minus);
        if (ist_fehler(r))
            satz.e_fehler << r;
        else
            satz.setze(feld, r);
    }
    return satz;
}

Z& checke_waehrungen(Z& satz)
{
    for (int feld : {Z::f_waehrung, Z::f_waehrung2, Z::f_waehrung3, Z::f_waehrung4})
        waehrung_pruefen(satz, feld);
    const QString t = satz.feld(Z::f_kurs_waehrung).trimmed();
    if (t.size() >= 6) {
        const QString zweite = waehrungsverwaltung::suche_waehrung_aus_anzeige(t.mid(3, 3));
        if (zweite.isEmpty())
            satz.e_fehler << KD::fehler_nr_waehrung_nicht_gefunden();
        else
            satz.setze(Z::f_kurs_waehrung, zweite);
        if (waehrungsverwaltung::suche_waehrung_aus_anzeige(t.left(3)).isEmpty())
            satz.e_fehler << KD::fehler_nr_waehrung_nicht_gefunden();
    } else {
        waehrung_pruefen(satz, Z::f_kurs_waehrung);
    }
    return satz;
}

QString Datumssuche::geprueft(const QString& text)
{
    const auto it = dati_.constFind(text);
    if (it != dati_.cend())
        return *it;
    const QString ergebnis = datum_pruefen(text);
    dati_.insert(text, ergebnis);
    return ergebnis;
}

Z& checke_dati(Z& satz, const Import_daten& lauf, Datumssuche* dati)
{
    const auto pruefen = [dati](const QString& text) { return dati ? dati->geprueft(text) : datum_pruefen(text); };
    const Dienstprogramme::Dateidatum_reihenfolge reihenfolge{lauf.datum_wandel_flag, lauf.e_datums_trenner,
                                                              lauf.w_datums_felder};
    satz.setze(Z::f_datum, Dienstprogramme::dateidatum_in_systemreihenfolge(satz.feld(Z::f_datum), reihenfolge));
    // An empty date column is an error, not today.
    const QString datum = pruefen(satz.feld(Z::f_datum).trimmed());
    if (ist_fehler(datum)) {
        satz.e_fehler << datum;
    } else {
        satz.setze(Z::f_datum, datum);
        satz.m_datum = Felder_dim::datumf->datumstring_zu_zahl(datum);
    }
    if (satz.feld(Z::f_dauerauftrag) == QLatin1String("1") && !satz.feld(Z::f_buchungsnr).isEmpty()) {
        const QString zweites = pruefen(satz.feld(Z::f_buchungsnr).trimmed());
        if (ist_fehler(zweites))
            satz.e_fehler << zweites;
        else
            satz.setze(Z::f_buchungsnr, zweites);
    }
    return satz;
}

Z& bestimme_konten(Z& satz, Namenssuche* gemeinsam)
{
    Namenssuche eigene;
    Namenssuche& suche = gemeinsam ? *gemeinsam : eigene;
    const int jahr = suchjahr(satz.m_datum);
    const QString posten = satz.feld(Z::f_haushaltstyp);
    if (!posten.isEmpty()) {
        if (const int n = nummer_von(posten)) {
            satz.haus_indizes[0] = n;
            satz.setze(Z::f_haushaltstyp, QString());
        } else {
            satz.haus_indizes[0] = suche.name(KD::k_haus, jahr, posten);
        }
        if (satz.haus_indizes[0] >= 1) {
            const QString unter = satz.feld(Z::f_unter_typ);
            if (const int s = nummer_von(unter)) {
                satz.haus_indizes[1] = s;
                satz.setze(Z::f_unter_typ, QString());
            } else {
                satz.haus_indizes[1] = suche.untertyp(jahr, satz.haus_indizes[0], unter);
            }
        }
    }
    konto_bestimmen(satz, Z::f_quellkonto, Z::f_kontonr_quelle, 0, jahr, suche);
    konto_bestimmen(satz, Z::f_zielkonto, Z::f_kontonr_ziel, 1, jahr, suche);

    if (satz.haus_indizes[0] >= 1 && satz.feld(Z::f_haushaltstyp).isEmpty()) {
        satz.setze(Z::f_haushaltstyp,
                   Dienstprogramme::suche_konto_haushaltsnamen_aus_nr(KD::k_haus, satz.haus_indizes[0], jahr));
        const int unter = satz.haus_indizes[1];
        if (unter >= 2 && unter <= 9)
            satz.setze(Z::f_unter_typ, Dienstprogramme::suche_konto_haushaltsnamen_aus_nr(unter, satz.haus_indizes[0], jahr));
    }
    return satz;
}

Z& bestimme_aktie(Z& satz)
{
    const QString isin = satz.feld(Z::f_isin), symbol = satz.feld(Z::f_symbol), wkn = satz.feld(Z::f_wkn);
    // The lookup's second text is tried before its third: the symbol, then the WKN.
    const int index = aktienverwaltung::suche_aktien_index_isin(isin, symbol, wkn);
    int nr = -1;
    if (index >= 0 && index < static_cast<int>(Felder_dim::aktien_daten.size())) {
        const Aktien& aktie = *Felder_dim::aktien_daten[static_cast<std::size_t>(index)];
        if (satz.feld(Z::f_aktien_name).isEmpty())
            satz.setze(Z::f_aktien_name, aktie.name);
        nr = aktie.aktien_nr;
    }
    satz.setze(Z::f_aktien, QString::number(nr));
    if (isin.isEmpty() && symbol.isEmpty() && wkn.isEmpty())
        satz.e_fehler << KD::fehler_nr_nicht_genug_aktiendaten();
    return satz;
}

Import_daten& konsolodiere_fehler(Import_daten& lauf)
{
    lauf.e_fehler.clear();
    for (const Z& satz : lauf.daten)
        for (const QString& nr : satz.e_fehler)
            if (!lauf.e_fehler.contains(nr, Qt::CaseInsensitive))
                lauf.e_fehler << nr;
    return lauf;
}

} // namespace Importverarbeitung
