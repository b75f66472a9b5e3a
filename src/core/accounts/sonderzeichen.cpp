/*
 * Collects the suspicious words of one year's bookings and writes corrected words back. The search
 * fills two parallel lists, words and booking positions, and the replacement reads them by the
 * same index, so a search on the same year has to come first. Each replacement that goes ahead
 * ends with a new search, after which the old word indexes no longer apply.
 */
#include "core/accounts/sonderzeichen.h"

#include "core/model/einrichtungs_zeilen.h"
#include "core/model/kavelo_daten.h"

#include <QHash>

namespace {
constexpr char16_t k_wurzel = u'\u221A';     // MacRoman 0xC3 read as such
constexpr char16_t k_anfuehrung = u'\u201A'; // MacRoman 0xE2 read as such
const QChar k_blank = QLatin1Char(' ');
} // namespace

bool Sonderzeichen::falsch(QStringView wort)
{
    return wort.contains(QChar(k_wurzel)) || wort.contains(QChar(k_anfuehrung));
}

QString Sonderzeichen::positionen_text(int i) const
{
    QStringList t;
    for (int p : umlaut_index.at(static_cast<std::size_t>(i)))
        t << QString::number(p);
    return t.join(QLatin1Char(';'));
}

void Sonderzeichen::leeren()
{
    e_umlaute.clear();
    umlaut_index.clear();
}

void Sonderzeichen::falsche_umlaute_suchen(const KAVELO_daten& jahr)
{
    leeren();
    QHash<QString, int> zeile_von;
    std::u16string puffer;
    for (std::size_t i = 0; i < jahr.index_feld.size(); ++i) {
        const auto& b = jahr.index_feld[i];
        if (!b)
            continue;
        const QStringView text = b->e_text.ansicht(puffer);
        // Testing the whole text first spares splitting the bookings that hold neither character.
        if (!falsch(text))
            continue;
        for (QStringView wort : text.split(k_blank)) {
            if (!falsch(wort))
                continue;
            const QString w = wort.toString();
            auto it = zeile_von.constFind(w);
            if (it == zeile_von.constEnd()) {
                // The size before the append is the index the new word is about to get; both lists
                // grow together here, which keeps word i and its positions aligned.
                it = zeile_von.insert(w, static_cast<int>(e_umlaute.size()));
                e_umlaute << w;
                umlaut_index.emplace_back();
            }
            umlaut_index[static_cast<std::size_t>(*it)].push_back(static_cast<int>(i));
        }
    }
}

void Sonderzeichen::umlaute_ersetzen(KAVELO_daten& jahr, const QStringList& ersatz)
{
    // A refused change leaves texts and word lists as they are.
    if (jahr.aenderung_abgelehnt())
        return;
    bool geaendert = false;
    // Surplus replacements are ignored, and words without a replacement stay unchanged.
    const int n = std::min(static_cast<int>(e_umlaute.size()), static_cast<int>(ersatz.size()));
    for (int i = 0; i < n; ++i) {
        const QString& alt = e_umlaute.at(i);
        const QString neu = einrichtungs_zeilen::ohne_trenner(ersatz.at(i));
        int letzte = -1;
        // The search adds positions in ascending order, so repeats stand side by side and
        // remembering the last one is enough. A position that is now out of range or empty is
        // skipped.
        for (int p : umlaut_index[static_cast<std::size_t>(i)]) {
            // A booking holding the word twice is listed twice; one pass replaces both.
            if (p == letzte || p < 0 || p >= static_cast<int>(jahr.index_feld.size()) || !jahr.index_feld[static_cast<std::size_t>(p)])
                continue;
            letzte = p;
            index_datum& b = *jahr.index_feld[static_cast<std::size_t>(p)];
            QStringList woerter = b.e_text.split(k_blank);
            // Whole words between blanks are compared, so a word with a comma attached is an entry
            // of its own.
            for (QString& w : woerter)
                if (w == alt)
                    w = neu;
            const QString text = woerter.join(k_blank).trimmed();
            if (text != b.e_text) {
                b.e_text = text;
                geaendert = true;
            }
        }
    }
    if (geaendert)
        jahr.speicher_flag = true;
    falsche_umlaute_suchen(jahr);
}
