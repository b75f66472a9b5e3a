/*
 * Stores each distinct currency code once and gives it a fixed 16-bit place. stelle_von looks a
 * code up and adds it when new; stelle_von_ascii first tries a small cache of byte strings and
 * falls back on stelle_von; code_an leads back from a place to the text. All three share the one
 * table, whose entries are never removed or moved, so places and references to codes stay valid.
 */
#include "core/model/waehrungs_codes.h"

#include <QHash>

#include <array>
#include <cstring>
#include <deque>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// The codes by place (addresses stay put as the table grows) and the places by code.
struct Tabelle {
    std::deque<QString> codes{QString()};
    std::vector<const QString*> zeiger{&codes.front()}; // by place, for the reads
    QHash<QString, std::uint16_t> stellen;
    std::uint16_t zuletzt = 0; // the code taken last, found without hashing when shared
    // The short codes met last by their bytes: a place never changes once given.
    struct Kurz {
        std::array<char, 8> bytes{};
        // No code has this length, so an unused slot never matches.
        qsizetype laenge = -1;
        std::uint16_t stelle = 0;
    };
    std::array<Kurz, 8> kurze{};
    std::size_t naechster_kurzer = 0;
};

Tabelle& tabelle()
{
    static Tabelle t;
    return t;
}

} // namespace

std::uint16_t waehrungs_codes::stelle_von(const QString& code)
{
    if (code.isEmpty())
        return 0;
    Tabelle& t = tabelle();
    const QString& letzter = t.codes[t.zuletzt];
    // The table's copy keeps the shared buffer alive, so equal address and length mean equal text.
    if (letzter.constData() == code.constData() && letzter.size() == code.size())
        return t.zuletzt;
    const auto it = t.stellen.constFind(code);
    if (it != t.stellen.constEnd()) {
        t.zuletzt = *it;
        return *it;
    }
    // Place 65535 is the last one; a further code would wrap to 0, the empty code.
    if (t.codes.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("Zu viele verschiedene Währungscodes");
    const auto stelle = static_cast<std::uint16_t>(t.codes.size());
    t.codes.push_back(code);
    t.zeiger.push_back(&t.codes.back());
    t.stellen.insert(code, stelle);
    t.zuletzt = stelle;
    return stelle;
}

std::uint16_t waehrungs_codes::stelle_von_ascii(QByteArrayView code)
{
    if (code.isEmpty())
        return 0;
    Tabelle& t = tabelle();
    if (code.size() > 8)
        return stelle_von(QString::fromLatin1(code));
    for (const Tabelle::Kurz& k : t.kurze)
        if (k.laenge == code.size() && std::memcmp(k.bytes.data(), code.data(), static_cast<std::size_t>(code.size())) == 0)
            return k.stelle;
    const std::uint16_t stelle = stelle_von(QString::fromLatin1(code));
    // Slots are reused in turn, the ninth code replacing the first. Filling comes after
    // stelle_von, so a throw leaves the cache unchanged.
    Tabelle::Kurz& neu = t.kurze[t.naechster_kurzer++ % t.kurze.size()];
    std::memcpy(neu.bytes.data(), code.data(), static_cast<std::size_t>(code.size()));
    neu.laenge = code.size();
    neu.stelle = stelle;
    return stelle;
}

const QString& waehrungs_codes::code_an(std::uint16_t stelle)
{
    static const QString k_leer;
    if (stelle == 0)
        return k_leer;
    static const std::vector<const QString*>& zeiger = tabelle().zeiger;
    return *zeiger[stelle];
}
