/*
 * Turns records of predefined booking texts into fields and back, and fills the pop-ups that
 * choose those fields. Stored records hold internal numbers while the pop-ups work with rows, so
 * the row builders attach a number to each row, and konto_zeile, posten_zeile and untertyp_zeile
 * lead from a number back to its row. The editor's copy keeps whole records as strings and passes
 * new ones through satz, which cleans the text. nennungen_posten reads the program-wide list
 * directly.
 */
#include "core/model/vordefinierte_texte.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>

namespace KD = Konstanten_definitionen;

namespace {

const QChar k_trenner(8);

// The whole number at the start of a field ("12abc" 12, "-3" -3); 0 when there is none.
int zahl_am_anfang(const QString& feld)
{
    const QString f = feld.trimmed();
    qsizetype ende = 0;
    if (ende < f.size() && (f[ende] == QLatin1Char('-') || f[ende] == QLatin1Char('+')))
        ++ende;
    // Only ASCII digits are taken, as toInt would reject the whole field over any other digit. A
    // lone sign or a number too large for int gives 0.
    while (ende < f.size() && f[ende].isDigit() && f[ende].unicode() < 128)
        ++ende;
    bool ok = false;
    const int wert = f.left(ende).toInt(&ok);
    return ok ? wert : 0;
}

} // namespace

Vordefinierter_text Vordefinierter_text::zerlegen(const QString& satz)
{
    // Empty parts are kept, so each field stays at its place; parts after the fifth are ignored.
    const QStringList felder = satz.split(k_trenner);
    auto feld = [&](int i) { return i < felder.size() ? felder[i] : QString(); };
    Vordefinierter_text t;
    t.text = feld(0);
    t.quellkonto = zahl_am_anfang(feld(1));
    t.haushaltstyp = zahl_am_anfang(feld(2));
    t.untertyp = zahl_am_anfang(feld(3));
    t.zielkonto = zahl_am_anfang(feld(4));
    return t;
}

QString Vordefinierter_text::satz() const
{
    QString sauber;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Code 8 is the separator: left in the text, it would push the numbers one field along.
        if ((u >= 1 && u <= 10) || u == 13)
            continue;
        sauber += c;
    }
    return QStringList{sauber, QString::number(quellkonto), QString::number(haushaltstyp), QString::number(untertyp),
                       QString::number(zielkonto)}
        .join(k_trenner);
}

namespace vordefinierte_texte {

std::vector<Popup_zeile> konto_zeilen(KAVELO_daten& d)
{
    // Row 0 takes the number index_zu_nr gives for position 0. Starting the loop at 1 keeps row
    // and position equal, which konto_zeile relies on.
    std::vector<Popup_zeile> zeilen{{allgemeine_text_definitionen::k_txt_kein_typ(), d.index_zu_nr(KD::k_konto, 0)}};
    const int anzahl = d.anzahl_gueltiger_items(KD::k_konto);
    for (int i = 1; i <= anzahl; ++i)
        zeilen.push_back({d.b_typ_out(KD::k_konto, i, 0), d.index_zu_nr(KD::k_konto, i)});
    return zeilen;
}

std::vector<Popup_zeile> posten_zeilen(KAVELO_daten& d)
{
    std::vector<Popup_zeile> zeilen{{allgemeine_text_definitionen::k_txt_kein_typ(), -1}};
    const int anzahl = d.anzahl_gueltiger_items(KD::k_haus);
    // Positions 0 and 1 are totals, so position 2 becomes row 1; posten_zeile subtracts 1 to
    // match.
    for (int i = 2; i <= anzahl; ++i) {
        const bool ausgabe = d.monat_out(KD::k_haus, i, KD::k_pos_einnahmen, QString()) == QLatin1String("0");
        zeilen.push_back({(ausgabe ? QStringLiteral("-") : QStringLiteral("+")) + d.b_typ_out(KD::k_haus, i, 0),
                          d.index_zu_nr(KD::k_haus, i)});
    }
    return zeilen;
}

std::vector<Popup_zeile> untertyp_zeilen(KAVELO_daten& d, int position)
{
    std::vector<Popup_zeile> zeilen{{allgemeine_text_definitionen::k_txt_allgemein(), 2},
                                    {allgemeine_text_definitionen::k_txt_Rueckbuchung(), 3}};
    if (position < 2 || position > d.anzahl_gueltiger_items(KD::k_haus))
        return zeilen;
    for (int j = 1; j <= KD::k_anzahl_untertypen; ++j) {
        const QString eintrag = d.b_typ_out(j + 3, position, 1);
        bool ok = false;
        // "3 " counts as 3, since toInt ignores the blank; "3a" and "12" add no row. The row
        // carries this number, not the entry's place j.
        const int w = eintrag.left(2).toInt(&ok);
        if (ok && w >= 1 && w <= 9 && eintrag.size() > 2)
            zeilen.push_back({eintrag.mid(2), w});
    }
    return zeilen;
}

int konto_zeile(const KAVELO_daten& d, int nummer)
{
    const int p = d.nr_zu_index(KD::k_konto, nummer);
    return p >= 1 && p <= d.anzahl_gueltiger_items(KD::k_konto) ? p : 0;
}

int posten_zeile(const KAVELO_daten& d, int nummer)
{
    if (nummer < 0)
        return 0;
    const int p = d.nr_zu_index(KD::k_haus, nummer);
    return p >= 2 && p <= d.anzahl_gueltiger_items(KD::k_haus) ? p - 1 : 0;
}

int untertyp_zeile(const std::vector<Popup_zeile>& zeilen, int nummer)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].nummer == nummer)
            return static_cast<int>(i);
    return 0;
}

int nennungen_posten(int nummer)
{
    int anzahl = 0;
    // An empty record would parse as item number 0 and be counted for nummer 0, so it is passed
    // over.
    for (const QString& satz : Felder_dim::vorgefertigte_eingabe_texte)
        if (!satz.isEmpty() && Vordefinierter_text::zerlegen(satz).haushaltstyp == nummer)
            ++anzahl;
    return anzahl;
}

} // namespace vordefinierte_texte

Vordefinierte_texte_kopie::Vordefinierte_texte_kopie(const QStringList& saetze) : saetze_(saetze) {}

QStringList Vordefinierte_texte_kopie::zeilen() const
{
    QStringList z;
    for (const QString& s : saetze_)
        z << Vordefinierter_text::zerlegen(s).text;
    return z;
}

void Vordefinierte_texte_kopie::uebernehmen(int index, const Vordefinierter_text& t)
{
    // An index past the end also appends.
    if (index < 0 || index >= saetze_.size())
        saetze_.append(t.satz());
    else
        saetze_[index] = t.satz();
}

void Vordefinierte_texte_kopie::loeschen(int index)
{
    if (index >= 0 && index < saetze_.size())
        saetze_.removeAt(index);
}

int Vordefinierte_texte_kopie::nach_oben(int index)
{
    if (index <= 0 || index >= saetze_.size())
        return index;
    saetze_.move(index, index - 1);
    return index - 1;
}

int Vordefinierte_texte_kopie::nach_unten(int index)
{
    if (index < 0 || index >= saetze_.size() - 1)
        return index;
    saetze_.move(index, index + 1);
    return index + 1;
}

void Vordefinierte_texte_kopie::verschieben(int von, int nach)
{
    if (von < 0 || von >= saetze_.size() || von == nach)
        return;
    // The valid von proves the list is not empty, so the clamp's upper bound is not below 0. In a
    // list of three, a drop at row 5 moves the entry to row 2.
    saetze_.move(von, std::clamp(nach, 0, static_cast<int>(saetze_.size()) - 1));
}
