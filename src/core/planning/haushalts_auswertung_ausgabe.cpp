/*
 * Turns the household evaluation into lines of text and saves them. The reports of a shown list
 * take over its cell texts, while the paged report reads the sums from the year itself and counts
 * the lines left on each page as it writes. Each of them yields a QStringList, which
 * speichere_daten encodes through text and writes to the file the user picks.
 */
#include "core/planning/haushalts_auswertung_ausgabe.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/auflistungs_texte.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/zeichensaetze.h"
#include "core/listings/dienstprogramme_export.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/planning/haushalts_auswertung_werte.h"
#include "core/planning/plan_summen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace haushalts_auswertung {

namespace {

namespace AT = allgemeine_text_definitionen;
namespace HT = Haushalts_eingabe_texte;
namespace KD = Konstanten_definitionen;
using Stringfunktionen::Space;

constexpr int k_zelle = 18;

// A row or column outside the list reads as empty text, so a short list gives blank cells instead
// of an invalid access.
QString zelle_von(const Listbox_inhalt& liste, int zeile, int spalte)
{
    if (zeile < 0 || zeile >= static_cast<int>(liste.zeilen.size()))
        return QString();
    return liste.zeilen[static_cast<std::size_t>(zeile)].value(spalte);
}

QString verbunden(const QStringList& felder) { return felder.join(QChar(9)); }

QString zeile_verbunden(const Listbox_inhalt& liste, int zeile)
{
    QStringList f;
    for (int s = 0; s < 4; ++s)
        f << zelle_von(liste, zeile, s);
    return verbunden(f);
}

// A text left-aligned in 18 characters, a longer one cut.
QString beschriftung(const QString& text) { return (text + Space(k_zelle)).left(k_zelle); }

// An amount text right-aligned up to character 14, the currency piece in 15 to 18.
QString wertzelle(const QString& betrag, const QString& symbol) { return (Space(k_zelle) + betrag + symbol).right(k_zelle); }

// The nine extra blanks push headings 2 to 4 to the right of where their 18-character cells begin,
// since the amounts below are right-aligned in those cells.
QString kopfzeile(const QStringList& koepfe)
{
    QString z = beschriftung(koepfe.value(0)) + Space(9);
    for (int s = 1; s <= 3; ++s)
        z += beschriftung(koepfe.value(s));
    return z.trimmed();
}

// Both amounts are rounded before they are subtracted, so that a printed difference agrees with
// the printed figures: 10.004 and 5.006 become 10.00 and 5.01 with 4.99 between them, where the
// raw values would give 4.998.
double gerundet(double w) { return std::round(w * 100.0) / 100.0; }

} // namespace

QStringList einzel_posten_export(const QString& name, const Listbox_inhalt& liste, int maximaler_monat)
{
    QStringList zeilen{name, verbunden(liste.koepfe.mid(0, 4))};
    // Row r holds month r + 1. Row 12 is left out, and a month limit of 0 or less leaves only the
    // total row.
    for (int r = 0; r < maximaler_monat && r < 12; ++r)
        zeilen << zeile_verbunden(liste, r);
    zeilen << zeile_verbunden(liste, 13);
    return zeilen;
}

QStringList asc_ausgabe_gesamt(KAVELO_daten& jahr, const Bericht& b)
{
    const int monate = std::clamp(b.maximaler_monat, 1, 12);
    const QString symbol = waehrungsverwaltung::e_waehrung(b.waehrung);
    const QString titel = Space(k_zelle) + HT::k_txt_haushaltsauswertung_fuer_jahr() + QString::number(b.jahr);
    const QString kopf = kopfzeile(b.koepfe);
    const QString fuss = Space(36) + AT::k_txt_seite() + QLatin1Char(' ');
    QStringList e;
    // Lines still free on the current page. Every helper that adds a line must lower it, or the
    // footers slip; 0 at the start makes the first check open page one.
    int rest = 0;
    int seite = 0;

    const auto seitenfuss = [&] {
        ++seite;
        e << fuss + QString::number(seite);
    };
    // A new page when the block would not leave room for the footer.
    const auto seite_pruefen = [&](int grenze) {
        // Once a block has run past the end of its page rest is negative, and from then on no page
        // is broken.
        if (rest < 0 || rest >= grenze)
            return;
        // With 60 lines and 12 months, 57 remain after the head and each block takes 15: after
        // three blocks 12 are left, fewer than the 17 asked for, so 11 blanks and the footer
        // complete the 60. The very first call finds rest at 0 and writes no footer.
        if (rest > 0) {
            for (; rest > 1; --rest)
                e << QString();
            seitenfuss();
        }
        e << titel << QString() << kopf;
        rest = b.zeilen_pro_seite - 3;
    };
    const auto betrag = [&](double w) { return wertzelle(plan_anzeige::betrag(w, b.komma, false), symbol); };
    const auto werte = [&](int p, int m, const QString& beschr) {
        double ist = 0.0;
        double soll = 0.0;
        // An item the year does not have still gets its lines, with zero amounts, so the block
        // length stays as seite_pruefen was told.
        if (p >= 0 && p < static_cast<int>(jahr.haushaltn.size())) {
            ist = gerundet(std::fabs(jahr.monat_out_bin(KD::k_haus, p, m, b.waehrung)));
            // Plan values lie 13 positions behind the actual ones: March is read at 3 and 16, the
            // total at 0 and 13.
            soll = gerundet(std::fabs(jahr.monat_out_bin(KD::k_haus, p, m + 13, b.waehrung)));
        }
        e << beschriftung(beschr) + betrag(ist) + betrag(soll) + betrag(ist - soll);
        --rest;
    };
    const auto monats_zeilen = [&](int p) {
        for (int m = 1; m <= monate; ++m)
            werte(p, m, m < KD::monate.size() ? KD::monate.at(m) : QString());
        werte(p, 0, AT::k_txt_total());
    };
    const auto name_zeile = [&](int p) {
        e << Space(36) + jahr.b_typ_out(KD::k_haus, p, 0);
        --rest;
    };
    const auto leer = [&] {
        e << QString();
        --rest;
    };
    const auto posten_block = [&](int p) {
        // The block itself takes monate + 3 lines: a blank, the name, the months and the total.
        seite_pruefen(monate + 5);
        leer();
        name_zeile(p);
        monats_zeilen(p);
    };

    // The expense items are written during this call; the income items only come back as numbers
    // and are written further down.
    const std::vector<int> einnahmen = ausgaben_zuerst(jahr, posten_block);
    // The totals and the income section follow also with a single household item.
    seite_pruefen(monate + 5);
    name_zeile(0);
    monats_zeilen(0);
    leer();
    // One more than an item block asks for, so that the heading stays with the first income item:
    // with 12 months at least 18 lines are free, the heading leaves 17, and the check in
    // posten_block passes without a new page.
    seite_pruefen(monate + 6);
    e << Space(36) + AT::k_txt_einnahmen();
    --rest;
    for (int p : einnahmen)
        posten_block(p);
    posten_block(1);

    for (; rest > 1; --rest)
        e << QString();
    // A report that ran past its page has a negative rest and ends without a footer.
    if (rest >= 0)
        seitenfuss();
    return e;
}

QString titel_posten(const QString& name, int jahr)
{
    return Space(9) + HT::k_txt_haushaltsauswertung_fuer_posten() + QLatin1Char(' ') + name + QLatin1Char(' ')
           + Auflistungs_texte::k_txt_im_jahr() + QString::number(jahr);
}

QString titel_ein_aus(int jahr)
{
    return Space(9) + HT::k_txt_auswertung_einahme_ausgaben() + Auflistungs_texte::k_txt_im_jahr()
           + QString::number(jahr);
}

QStringList asc_ausgabe_posten(const QString& titel, const Listbox_inhalt& liste, int maximaler_monat,
                               const QString& waehrung)
{
    const QString symbol = waehrungsverwaltung::e_waehrung(waehrung);
    QStringList e{titel, QString(), kopfzeile(liste.koepfe)};
    const auto zeile = [&](int r) {
        // Cells are trimmed first, because the padding they carry for display would shift the
        // fixed columns.
        QString z = beschriftung(zelle_von(liste, r, 0).trimmed());
        for (int s = 1; s <= 3; ++s)
            z += wertzelle(zelle_von(liste, r, s).trimmed(), symbol);
        e << z.trimmed();
    };
    for (int r = 0; r < maximaler_monat && r < 12; ++r)
        zeile(r);
    zeile(13);
    return e;
}

QByteArray text(const QStringList& zeilen)
{
    QByteArray b;
    for (const QString& z : zeilen) {
        zeichensaetze::haenge_macroman_an(b, z);
        b += '\n';
    }
    return b;
}

bool speichere_daten(const QStringList& zeilen, const QString& vorschlag)
{
    // An empty path means the user cancelled. The result is then false just as after a failed
    // write, but no message appears.
    const QString pfad = meldungen::dienst().datei_sichern(QString(), vorschlag);
    if (pfad.isEmpty())
        return false;
    QString fehler;
    if (!Dienstprogramme::sicher_ausgeben(pfad, text(zeilen), &fehler)) {
        meldungen::meldung(listbox_ausgabe_texte::k_txt_export_nicht_geschrieben() + pfad, fehler);
        return false;
    }
    // Counts lines, not letters, and only after the file has been written: a line with three
    // unknown letters counts once.
    Dienstprogramme::melde_ersetzte_zeichen(
        static_cast<int>(std::count_if(zeilen.begin(), zeilen.end(), [](const QString& z) { return !zeichensaetze::in_macroman(z); })),
        zeilen.size());
    return true;
}

} // namespace haushalts_auswertung
