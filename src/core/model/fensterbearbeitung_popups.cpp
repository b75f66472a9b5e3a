/*
 * Fills popup rows from the tables in Felder_dim and moves the selection by comparing row tags
 * with a value the caller holds. Each filling function empties the popup first and sets gewaehlt
 * itself, so a stored value has to be selected afterwards. The setting functions change nothing
 * but gewaehlt. Share rows come straight from the registry or, with an account number above 0,
 * from the account in the first entry of haushalts_daten combined with the registry. Raw pointers
 * collected on the way are borrowed from the tables and used only during the call.
 */
#include "core/model/fensterbearbeitung_popups.h"

#include "core/base/kontodaten_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/konto_ueberpruefungstexte.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungs_fenster_texte.h"

#include <QSet>

#include <vector>

namespace Fensterbearbeitung {

void steuer_pop_up_belegen(Popup& popup)
{
    popup.leeren();
    popup.zeile(Kontodaten_texte::k_txt_keine() + QLatin1Char(' ') + Konto_ueberpruefungstexte::k_txt_auswahl(),
                QStringLiteral("0"));
    popup.gewaehlt = 0;
    // Entry 0 is skipped and entries 1 to 15 are read, fewer when the table is shorter. The number
    // stands before the first semicolon and the name after it: "3;Name" gives the row Name with
    // tag 3. Entries with a blank name get no row, so row and entry numbers can drift apart.
    for (int i = 1; i <= 15 && i < Felder_dim::steuer_texte.size(); ++i) {
        const QString& element = Felder_dim::steuer_texte.at(i);
        const QString name = element.section(QLatin1Char(';'), 1, 1);
        if (name.trimmed().isEmpty())
            continue;
        popup.zeile(name, element.section(QLatin1Char(';'), 0, 0));
    }
}

void steuer_pop_up_auswaehlen(const QString& kategorie, Popup& popup)
{
    // The comparison is exact, without trimming. Row 0 stays out of the search because it is the
    // fallback; an empty popup gets -1.
    for (int i = 1; i < popup.anzahl(); ++i)
        if (popup.zeilen[static_cast<size_t>(i)].tag == kategorie) {
            popup.gewaehlt = i;
            return;
        }
    popup.gewaehlt = popup.anzahl() > 0 ? 0 : -1;
}

void waehrungs_pop_up_belegen(Popup& popup)
{
    popup.leeren();
    // Held back so that they land below the separator; both groups keep their table order.
    std::vector<const waehrungs_daten*> euro;
    for (const auto& w : Felder_dim::waehrungen) {
        if (!w)
            continue;
        if (w->landeswaehrung < 2)
            popup.zeile(w->anzeige_text.trimmed(), w->wkn);
        else
            euro.push_back(w.get());
    }
    if (!euro.empty()) {
        popup.trennzeile();
        for (const waehrungs_daten* w : euro)
            popup.zeile(w->anzeige_text, w->wkn);
    }
    popup.gewaehlt = popup.anzahl() > 0 ? 0 : -1;
}

QString waehrungs_pop_up_auswerten(const Popup& popup)
{
    // Covers -1 for no selection as well as an index beyond the last row.
    if (popup.gewaehlt < 0 || popup.gewaehlt >= popup.anzahl())
        return QString();
    const Popup_zeile& z = popup.zeilen[static_cast<size_t>(popup.gewaehlt)];
    return z.trenner ? QString() : z.tag;
}

void waehrungs_pop_up_setzen(const QString& code, Popup& popup)
{
    // Both sides are trimmed and compared without regard to case, so " eur" finds the tag EUR.
    const QString ziel = (code.trimmed().isEmpty() ? Felder_dim::e_landes_waehrung : code).trimmed();
    for (int i = 0; i < popup.anzahl(); ++i) {
        const Popup_zeile& z = popup.zeilen[static_cast<size_t>(i)];
        if (!z.trenner && z.tag.trimmed().compare(ziel, Qt::CaseInsensitive) == 0) {
            popup.gewaehlt = i;
            return;
        }
    }
}

namespace {

// "#######.00": no leading zero, always two decimals.
QString anzahl_text(double anzahl)
{
    // 0.5 becomes "0.50" and then ".50", -0.25 becomes "-.25", while 12 stays "12.00".
    QString t = QString::number(anzahl, 'f', 2);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    return t;
}

QString erste_zeile(int konto_nr, int modus)
{
    // Mode 2 wins over the account number. Mode 1 has its own text only without an account; with
    // one it shares the text of mode 0.
    if (modus == 2)
        return ImportZuordnung_texte::k_txt_waehle();
    if (modus == 1 && konto_nr <= 0)
        return Kontodaten_texte::k_txt_keine();
    return Depot_konto_texte::k_txt_neue_aktie();
}

const Aktien* aktie_nach_nr(int nr)
{
    // A negative index means an unknown number and gives null; the pointer stays owned by the
    // registry.
    const int i = aktienverwaltung::suche_aktien_index(nr);
    return i >= 0 ? Felder_dim::aktien_daten[static_cast<size_t>(i)].get() : nullptr;
}

// Name of a share; a holding whose share is missing from the registry shows its number.
QString aktien_name(int nr)
{
    if (const Aktien* a = aktie_nach_nr(nr))
        return a->name;
    return Depot_konto_texte::k_txt_wertpapier() + QLatin1Char(' ') + QString::number(nr);
}

} // namespace

void Aktiendaten_pop_up_belegen(Popup& popup, int konto_nr, int modus)
{
    const QString erste = erste_zeile(konto_nr, modus);
    // Without an account the whole registry is listed: first the shares with geloescht 0, then the
    // deleted ones below a separator that exists only if there are any.
    if (konto_nr <= 0) {
        popup.leeren();
        popup.zeile(erste, QStringLiteral("-1"));
        std::vector<const Aktien*> geloeschte;
        for (const auto& a : Felder_dim::aktien_daten) {
            if (!a)
                continue;
            if (a->geloescht != 0) {
                geloeschte.push_back(a.get());
                continue;
            }
            popup.zeile(a->name + QStringLiteral(" - ") + aktienverwaltung::isin_wkn_holen(-a->aktien_nr, 0),
                        QString::number(a->aktien_nr));
        }
        if (!geloeschte.empty()) {
            popup.trennzeile();
            for (const Aktien* a : geloeschte)
                popup.zeile(a->name + QStringLiteral(" - ") + aktienverwaltung::isin_wkn_holen(-a->aktien_nr, 0),
                            QString::number(a->aktien_nr));
        }
        popup.gewaehlt = 0;
        return;
    }

    struct Eintrag {
        QString text;
        int nr;
        bool trenner;
    };
    std::vector<Eintrag> eintraege;
    // Numbers already shown and, in mode 1, holdings kept out. The registry pass consults both, so
    // neither kind comes back as a further row.
    QSet<int> gelistet;
    QSet<int> ausgeschlossen;
    int gemerkt = 0;
    // Without a year or a matching account konto stays null, and the list then consists of
    // registry shares alone.
    const KAVELO_daten* jahr = Felder_dim::haushalts_daten.empty() ? nullptr : Felder_dim::haushalts_daten[0].get();
    const Konto_haushaltsdaten* konto = nullptr;
    if (jahr) {
        const int pos = jahr->nr_zu_index(Konstanten_definitionen::k_konto, konto_nr);
        if (pos >= 0 && pos < static_cast<int>(jahr->konton.size()))
            konto = jahr->konton[static_cast<size_t>(pos)].get();
    }
    if (konto) {
        if (konto->kontohaus_art == 7 && konto->aktien_nr != 0)
            gemerkt = konto->aktien_nr;
        for (const auto& bestand : konto->aktien_daten) {
            if (!bestand)
                continue;
            // Mode 0 lists each holding, mode 1 those with liste 1 while barring the rest, mode 2
            // none. With holdings 5 (liste 1) and 8 (liste 0) and registry shares 5, 8 and 9, mode
            // 0 shows 5, 8, separator, 9; mode 1 shows 5, separator, 9; mode 2 shows 5, 8, 9.
            const bool liste = modus == 0 || (modus == 1 && bestand->liste == 1);
            if (liste) {
                eintraege.push_back({aktien_name(bestand->aktien_nr) + QStringLiteral(" - ") +
                                         anzahl_text(bestand->gesamt_anzahl),
                                     bestand->aktien_nr, false});
                gelistet.insert(bestand->aktien_nr);
            } else if (modus == 1) {
                ausgeschlossen.insert(bestand->aktien_nr);
            }
        }
    }
    // The other shares always follow, so a share that no holding row shows can be chosen.
    std::vector<Eintrag> weitere;
    for (const auto& a : Felder_dim::aktien_daten) {
        if (!a || gelistet.contains(a->aktien_nr) || ausgeschlossen.contains(a->aktien_nr))
            continue;
        weitere.push_back({a->name + QStringLiteral(" - ") + (a->isin.isEmpty() ? a->wkn : a->isin), a->aktien_nr,
                           false});
    }
    // Has to run before weitere is appended, while eintraege holds holdings alone. In mode 1 the
    // separator closes the holdings even when nothing follows.
    if (!eintraege.empty() && (!weitere.empty() || modus == 1))
        eintraege.push_back({QStringLiteral("-"), -1, true});
    eintraege.insert(eintraege.end(), weitere.begin(), weitere.end());

    popup.leeren();
    popup.zeile(erste, QStringLiteral("-1"));
    for (const Eintrag& e : eintraege) {
        if (e.trenner)
            popup.trennzeile(QStringLiteral("-1"));
        else
            popup.zeile(e.text, QString::number(e.nr));
    }
    if (gemerkt != 0) {
        // aktiendaten_pop_up_setzen leaves the selection alone when it finds no row, so with -1
        // set beforehand a remembered share without a row shows as no selection.
        popup.gewaehlt = -1;
        aktiendaten_pop_up_setzen(popup, gemerkt);
    } else {
        popup.gewaehlt = 0;
    }
}

void aktiendaten_pop_up_setzen(Popup& popup, int aktien_nr)
{
    // Keeps -1 from matching the tag of the first row.
    if (aktien_nr <= 0)
        return;
    for (int i = 0; i < popup.anzahl(); ++i) {
        const Popup_zeile& z = popup.zeilen[static_cast<size_t>(i)];
        if (!z.tag.isEmpty() && z.tag.toInt() == aktien_nr) {
            popup.gewaehlt = i;
            return;
        }
    }
}

Aktien_seite aktiendaten_lesen(const QString& aktiendaten)
{
    const QStringList felder = aktiendaten.split(QChar(7));
    // Fields count from 1 and one beyond the end reads as empty, so a short text gives empty
    // strings and, without a number, share 0.
    auto feld = [&](int n) { return n - 1 < felder.size() ? felder.at(n - 1) : QString(); };
    Aktien_seite s;
    s.aktien_nr = feld(1).trimmed().toInt();
    s.anzahl = feld(2);
    s.kurs = feld(3);
    s.waehrung = feld(4);
    return s;
}

// With -1 the search ends at the first row, which precedes the account list's separator with the
// same tag.
void aktien_zeile_waehlen(Popup& popup, int aktien_nr)
{
    for (int i = 0; i < popup.anzahl(); ++i) {
        const Popup_zeile& z = popup.zeilen[static_cast<size_t>(i)];
        // A row without a tag (the separator before deleted shares) is never chosen.
        if (!z.tag.isEmpty() && z.tag.toInt() == aktien_nr) {
            popup.gewaehlt = i;
            return;
        }
    }
}

} // namespace Fensterbearbeitung
