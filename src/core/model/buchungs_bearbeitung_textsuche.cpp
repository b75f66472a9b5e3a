// The text and amount search over a year's bookings. It gives the hits of the booking's
// display record in mode 1 (its edit fields 1 to 28, each closed by a line feed) without
// building that record: the names of items, sub-items, accounts and tax categories are
// matched once per search, each booking's own fields one by one, and numbers, dates and
// amounts are formatted only where a term can stand in them.
#include "core/model/waehrungsverwaltung.h"
#include "core/base/datum.h"
#include "core/model/dienstprogramme_suche.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/model/buchungs_bearbeitung_intern.h"
#include "core/model/daten_wandlung.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Buchungs_bearbeitung {
namespace {

namespace KD = Konstanten_definitionen;

constexpr QChar k_lf(10);

bool ist_surrogat(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Case folding of every UTF-16 unit, as a case-insensitive comparison of QString folds them.
const std::array<char16_t, 65536>& faltung()
{
    // Built once, on the first call, and shared by all searches from then on.
    static const std::array<char16_t, 65536> tabelle = [] {
        std::array<char16_t, 65536> t{};
        for (std::size_t c = 0; c < t.size(); ++c) {
            const auto u = static_cast<char16_t>(c);
            // Half of a surrogate pair has no folding of its own, so it maps to itself; text_in
            // leaves texts with surrogates to Qt.
            t[c] = ist_surrogat(u) ? u : static_cast<char16_t>(QChar::toCaseFolded(static_cast<char32_t>(c)));
        }
        return t;
    }();
    return tabelle;
}

// Whether every character of the term, compared as the search compares, is one of the set.
bool nur_aus(QStringView begriff, QStringView menge, bool ohne_gross_klein)
{
    const auto& f = faltung();
    for (const QChar c : begriff) {
        bool drin = false;
        for (const QChar m : menge)
            if (ohne_gross_klein ? f[c.unicode()] == f[m.unicode()] : c == m)
                drin = true;
        if (!drin)
            return false;
    }
    return true;
}

// Whether a text has blanks at either end, which the display record trims away.
bool zu_kuerzen(QStringView text)
{
    if (text.isEmpty())
        return false;
    // Counts control characters as blanks too, although trimmed() keeps some of them. That costs a
    // needless trim at worst and never changes the result.
    const auto rand = [](QChar c) { return c.unicode() <= ' ' || (c.unicode() >= 0x80 && c.isSpace()); };
    return rand(text.front()) || rand(text.back());
}

// Besides digits, point and sign this holds the characters of the marks "+/-" and "-/+", which can
// stand before an amount.
const QString k_betrag_zeichen = QStringLiteral("0123456789.-+/ ");

bool gleicher_code(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

// Works out once whatever depends on the terms alone, so that passt does little per booking. The
// result record and the year are held by reference: both must outlive this object, and names in
// the year must not change while it is in use, because their match results are cached.
Textsuche::Textsuche(const such_ergebnisse& r, KAVELO_daten& daten)
    : r_(r), daten_(daten), faltung_(faltung().data()), text_(r.such_typ), betrag_(r.such_betrag), und_(r.verknuepfungs_art == 1)
{
    // A term with a line feed can reach over a field's end: only the whole record shows that.
    ganzer_datensatz_ = text_.contains(k_lf) || betrag_.contains(k_lf);
    for (const QChar c : text_) {
        if (ist_surrogat(c.unicode()))
            text_surrogate_ = true;
        text_gefaltet_.push_back(faltung_[c.unicode()]);
    }
    const auto& f = faltung();
    // Collects the UTF-16 units that fold to the term's leading characters. For k these are K, k
    // and the Kelvin sign U+212A, for s they are S, s and the long s U+017F, so three variants are
    // enough for such letters.
    for (std::size_t k = 0; k < varianten_.size() && k < text_gefaltet_.size(); ++k)
        for (std::size_t c = 0; c < f.size(); ++c)
            if (f[c] == text_gefaltet_[k])
                varianten_[k].push_back(static_cast<char16_t>(c));
    for (std::size_t c = 0; c < faltung_latin1_.size(); ++c)
        faltung_latin1_[c] = f[c];
    // One character without a Latin-1 counterpart rules out a hit in Latin-1 bytes. The test
    // compares folded values: a Greek mu still passes, since byte 0xB5 folds to it.
    for (const char16_t g : text_gefaltet_) {
        bool da = false;
        for (std::size_t c = 0; c < 256; ++c)
            da = da || f[c] == g;
        latin1_moeglich_ = latin1_moeglich_ && da;
    }
    for (std::size_t k = 0; k < varianten_latin1_.size() && k < text_gefaltet_.size(); ++k)
        for (std::size_t c = 0; c < 256; ++c)
            if (f[c] == text_gefaltet_[k])
                varianten_latin1_[k].push_back(static_cast<unsigned char>(c));
    const QString ziffern = QStringLiteral("0123456789-");
    // These flags spare formatting that cannot produce a hit. A term such as "12a" can never stand
    // in a decimal number, but it can in a hexadecimal one.
    text_zahl_ = !text_.isEmpty() && nur_aus(text_, ziffern, true);
    betrag_zahl_ = !betrag_.isEmpty() && nur_aus(betrag_, ziffern, false);
    const QString hexziffern = QStringLiteral("0123456789ABCDEF-");
    text_hex_ = !text_.isEmpty() && nur_aus(text_, hexziffern, true);
    betrag_hex_ = !betrag_.isEmpty() && nur_aus(betrag_, hexziffern, false);
    text_betrag_zahl_ = !text_.isEmpty() && nur_aus(text_, QStringLiteral("0123456789.-"), true);

    // An amount term with a point hits an amount only at the start of its digits, so the
    // whole part must be the amount's own or the next one up (rounding).
    QStringView ohne_minus(betrag_);
    while (ohne_minus.startsWith(QLatin1Char('-')))
        ohne_minus = ohne_minus.mid(1);
    const qsizetype punkt = ohne_minus.indexOf(QLatin1Char('.'));
    // At most 15 digits fit a long long with room to spare and agree with the 1e15 limit in
    // betrag_moeglich.
    bool nur_ziffern = punkt > 0 && punkt <= 15;
    for (qsizetype i = 0; nur_ziffern && i < punkt; ++i)
        nur_ziffern = ohne_minus[i].unicode() >= '0' && ohne_minus[i].unicode() <= '9';
    // A minus inside a currency text or code turns the whole-part shortcut off; amounts are then
    // formatted and compared in full.
    bool minus_im_symbol = false;
    for (const auto& w : Felder_dim::waehrungen)
        if (w && (w->anzeige_text.contains(QLatin1Char('-')) || w->wkn.contains(QLatin1Char('-'))))
            minus_im_symbol = true;
    if (nur_ziffern && !minus_im_symbol && !Felder_dim::e_landes_waehrung.contains(QLatin1Char('-'))) {
        // A term "-12.5" leaves 12 here.
        betrag_ganz_ = ohne_minus.left(punkt).toLongLong();
        betrag_ganz_bekannt_ = true;
    }
    // These calls must stay behind the loops above, since pruefe relies on the folded term and its
    // variants. Zero amounts and empty tax indexes are then answered without formatting or lookup.
    null_betrag_ = pruefe(QStringLiteral("0.00"));
    null_betrag_minus_ = pruefe(QStringLiteral("-0.00"));
    steuer_leer_ = pruefe(Dienstprogramme::steuer_typ_suchen(QString()));
}

// Compares from the second character on. The caller must have matched the first one and made sure
// that the whole term fits behind h.
bool Textsuche::ab_hier(const char16_t* h) const
{
    for (std::size_t j = 1; j < text_gefaltet_.size(); ++j)
        if (faltung_[h[j]] != text_gefaltet_[j])
            return false;
    return true;
}

bool Textsuche::text_in(QStringView feld) const
{
    const qsizetype m = static_cast<qsizetype>(text_gefaltet_.size());
    const qsizetype n = feld.size();
    // An empty term is no hit, so an unset text criterion never counts as met.
    if (m == 0 || m > n)
        return false;
    if (text_surrogate_)
        return feld.contains(text_, Qt::CaseInsensitive);
    const char16_t* h = feld.utf16();
    const qsizetype letzte = n - m; // last place where the term can begin
    qsizetype i = 0;
#ifdef __SSE2__
    // Eight places at a time: where a variant of the term's first character stands, followed
    // by one of its second.
    const auto& erste = varianten_[0];
    const auto& zweite = varianten_[1];
    const bool zwei = m >= 2;
    // With more than three variants of a character the block comparison would miss some, so the
    // plain loop below does all the work.
    if (erste.size() <= 3 && (!zwei || zweite.size() <= 3)) {
        // Three variants each, the last repeated where there are fewer.
        struct Drei {
            __m128i v[3];
        };
        const auto fuellen = [](const std::vector<char16_t>& v) {
            Drei d;
            // For a term starting with a the variants are A and a, which fills the three places
            // with A, a, a. The 0 for an empty list is used only when the term has no second
            // character, and that comparison is then skipped.
            for (std::size_t k = 0; k < 3; ++k)
                d.v[k] = _mm_set1_epi16(static_cast<short>(v.empty() ? 0 : v[std::min(k, v.size() - 1)]));
            return d;
        };
        const Drei v1 = fuellen(erste);
        const Drei v2 = fuellen(zweite);
        const auto gleich = [](__m128i block, const Drei& d) {
            return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(block, d.v[0]), _mm_cmpeq_epi16(block, d.v[1])),
                                _mm_cmpeq_epi16(block, d.v[2]));
        };
        // Surrogates 0xD800 to 0xDFFF share their top five bits: 0xDC12 & 0xF800 is 0xD800.
        const __m128i surrogat_maske = _mm_set1_epi16(static_cast<short>(0xF800));
        const __m128i surrogat = _mm_set1_epi16(static_cast<short>(0xD800));
        // The second comparison loads from i + 1 and so reads one unit past the block; the loop
        // condition has to leave room for it.
        const qsizetype ueberhang = zwei ? 1 : 0;
        for (; i + 8 + ueberhang <= n; i += 8) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i));
            // The table folds single units, so a field with surrogates is left to Qt's own
            // comparison. Blocks before this one have been searched already.
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(block, surrogat_maske), surrogat)))
                return feld.contains(text_, Qt::CaseInsensitive);
            __m128i treffer = gleich(block, v1);
            if (zwei)
                treffer = _mm_and_si128(
                    treffer, gleich(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i + 1)), v2));
            auto maske = static_cast<unsigned>(_mm_movemask_epi8(treffer));
            while (maske) {
                // The mask has one bit per byte and thus two per unit: a hit at unit 3 sets bits 6
                // and 7, and 6 / 2 gives 3 again. For the same reason two bits are cleared further
                // down.
                const qsizetype p = i + std::countr_zero(maske) / 2;
                // Candidates come in ascending order, so once one lies too far right for the whole
                // term, the later ones do too.
                if (p > letzte)
                    return false;
                if (ab_hier(h + p))
                    return true;
                maske &= maske - 1;
                maske &= maske - 1;
            }
        }
    }
#endif
    // Handles what the blocks left over, or the whole field where they were not used. The
    // remaining units are checked for surrogates first, because the loop below relies on the
    // table.
    for (qsizetype k = i; k < n; ++k)
        if (ist_surrogat(h[k]))
            return feld.contains(text_, Qt::CaseInsensitive);
    for (; i <= letzte; ++i)
        if (faltung_[h[i]] == text_gefaltet_[0] && ab_hier(h + i))
            return true;
    return false;
}

// The same as text_in for the characters of Latin-1 bytes, without widening them.
bool Textsuche::text_in_latin1(QByteArrayView feld) const
{
    const qsizetype m = static_cast<qsizetype>(text_gefaltet_.size());
    const qsizetype n = feld.size();
    if (m == 0 || m > n || !latin1_moeglich_)
        return false;
    const auto* h = reinterpret_cast<const unsigned char*>(feld.data());
    // Counterpart of ab_hier: the first character is already matched, and p must not exceed
    // letzte.
    const auto ab = [&](qsizetype p) {
        for (qsizetype j = 1; j < m; ++j)
            if (faltung_latin1_[h[p + j]] != text_gefaltet_[static_cast<std::size_t>(j)])
                return false;
        return true;
    };
    const qsizetype letzte = n - m;
    qsizetype i = 0;
#ifdef __SSE2__
    const auto& erste = varianten_latin1_[0];
    const auto& zweite = varianten_latin1_[1];
    const bool zwei = m >= 2;
    if (erste.size() <= 3 && (!zwei || zweite.size() <= 3)) {
        // Sixteen places at a time where a byte of the term's first character stands, followed
        // by one of its second.
        struct Drei {
            __m128i v[3];
        };
        const auto fuellen = [](const std::vector<unsigned char>& v) {
            Drei d;
            for (std::size_t k = 0; k < 3; ++k)
                d.v[k] = _mm_set1_epi8(static_cast<char>(v.empty() ? 0 : v[std::min(k, v.size() - 1)]));
            return d;
        };
        const auto gleich = [](__m128i block, const Drei& d) {
            return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, d.v[0]), _mm_cmpeq_epi8(block, d.v[1])),
                                _mm_cmpeq_epi8(block, d.v[2]));
        };
        const Drei v1 = fuellen(erste);
        const Drei v2 = fuellen(zweite);
        const qsizetype ueberhang = zwei ? 1 : 0;
        for (; i + 16 + ueberhang <= n && i <= letzte; i += 16) {
            __m128i treffer = gleich(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i)), v1);
            if (zwei)
                treffer = _mm_and_si128(treffer, gleich(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i + 1)), v2));
            // Here a unit is one byte with one mask bit, so the bit position is the offset itself
            // and clearing one bit is enough.
            for (auto maske = static_cast<unsigned>(_mm_movemask_epi8(treffer)); maske; maske &= maske - 1) {
                const qsizetype p = i + std::countr_zero(maske);
                if (p > letzte)
                    return false;
                if (ab(p))
                    return true;
            }
        }
    }
#endif
    for (; i <= letzte; ++i)
        if (faltung_latin1_[h[i]] == text_gefaltet_[0] && ab(i))
            return true;
    return false;
}

// The key is the address of the string, not its content. A passed string must therefore keep its
// place and value while this object lives.
const Textsuche::Treffer& Textsuche::code(const QString& code)
{
    for (const auto& [ort, t] : code_treffer_)
        if (ort == &code)
            return t;
    code_treffer_.emplace_back(&code, pruefe(code));
    return code_treffer_.back().second;
}

// Tests one display text against both terms. An empty amount term gives no hit, just as an empty
// text term does in text_in.
Textsuche::Treffer Textsuche::pruefe(QStringView feld) const
{
    return {text_in(feld), !betrag_.isEmpty() && such_ergebnisse::betrag_passt(feld, betrag_)};
}

void Textsuche::zahl(Treffer& t, qint64 wert) const
{
    if (text_zahl_ || betrag_zahl_)
        t |= pruefe(QString::number(wert));
}

// Tells whether formatting the amount is worthwhile, not whether it hits; pruefe decides that on
// the finished text. Values that are not finite may be written with letters, so the character test
// does not exclude them.
Textsuche::Treffer Textsuche::betrag_moeglich(double wert, bool text_moeglich) const
{
    Treffer t;
    t.text = !text_.isEmpty() && (text_moeglich || !std::isfinite(wert));
    t.betrag = !betrag_.isEmpty();
    if (t.betrag && betrag_ganz_bekannt_ && std::isfinite(wert) && std::fabs(wert) < 1e15) {
        // For the term "12.5" the amounts 12.5 and 11.999 remain possible, the latter because it
        // rounds up to 12.00. 13.2 is ruled out, since neither 13 nor 14 equals 12.
        const auto ganz = static_cast<long long>(std::floor(std::fabs(wert)));
        t.betrag = betrag_ganz_ == ganz || betrag_ganz_ == ganz + 1;
    }
    return t;
}

const Textsuche::Konto& Textsuche::konto(int nummer)
{
    return konten_.hole(nummer, [&] {
        Konto k;
        const int position = daten_.nr_zu_index(KD::k_konto, nummer);
        k.name = pruefe(position < 1 ? KD::k_txt_k_a() : daten_.b_typ_out(KD::k_konto, position, 0));
        // An account that the year does not hold gets kind -1, which later also suppresses its
        // sign marks.
        k.art = position < 1 ? -1
                             : static_cast<int>(daten_.monat_out_bin(KD::k_konto, position, KD::k_pos_kto_typ, QString()));
        return k;
    });
}

const Textsuche::Symbol& Textsuche::symbol(const QString& code)
{
    for (const Symbol& s : symbole_)
        if (s.code == code)
            return s;
    Symbol s;
    s.code = code;
    s.text = waehrungsverwaltung::e_waehrung(code.trimmed());
    // The term can only hit if it consists of amount characters and characters of the symbol. With
    // the symbol text EUR, "50 eur" may hit and "Miete" cannot.
    s.text_moeglich = nur_aus(text_, k_betrag_zeichen + s.text, true);
    symbole_.push_back(s);
    return symbole_.back();
}

// The first 32 distinct indexes sit in a short list that is compared as views, so the usual case
// builds no QString. Further ones go into the keyed container.
const Textsuche::Treffer& Textsuche::steuer(QStringView index)
{
    if (index.isEmpty())
        return steuer_leer_;
    constexpr std::size_t k_wenige = 32;
    for (const auto& [name, t] : steuer_wenige_)
        if (name == index)
            return t;
    const QString text = index.toString();
    if (steuer_wenige_.size() < k_wenige) {
        steuer_wenige_.emplace_back(text, pruefe(Dienstprogramme::steuer_typ_suchen(text)));
        return steuer_wenige_.back().second;
    }
    auto it = steuer_.find(text);
    if (it == steuer_.end())
        it = steuer_.insert(text, pruefe(Dienstprogramme::steuer_typ_suchen(text)));
    return *it;
}

// Gathers hits for both terms field by field, roughly from cheap to costly, and stops as soon as
// the outcome is certain. With und_ set, text and amount may be found in different fields of the
// booking.
bool Textsuche::passt(const index_datum& b)
{
    // When both terms are required and one is empty, the condition can never be met.
    if (b.datum <= 0 || (text_.isEmpty() && betrag_.isEmpty()) || (und_ && (text_.isEmpty() || betrag_.isEmpty())))
        return false;
    // Terms with a line feed, standing orders and bookings with e_auto_daten take the slow way
    // over the complete display record; the fields below do not cover them.
    if (ganzer_datensatz_ || b.dauer_auftrags_flag || !b.e_auto_daten.isEmpty())
        return r_.text_suche_passt(daten_.zerlege_datensatz(b, 1, r_.waehrungs_wahl).ein);

    Treffer t;
    const auto fertig = [&t, this] { return und_ ? t.text && t.betrag : t.text || t.betrag; };

    // 1. Date (bookings come sorted by date, so one date is formatted once).
    if (b.datum != datum_) {
        datum_ = b.datum;
        datum_treffer_ = b.datum > KD::k_grund_datum ? pruefe(Felder_dim::datumf->datum_zu_textdatum(b.datum)) : Treffer{};
    }
    t |= datum_treffer_;
    // 7. Text; Latin-1 bytes are searched as they are, unless blanks at an end go.
    QByteArrayView bytes;
    // 0x85 and 0xA0 are the Latin-1 blanks above ASCII that trimming removes as well.
    const auto rand = [](unsigned char c) { return c <= ' ' || c == 0x85 || c == 0xA0; };
    if (b.e_text.latin1(bytes) && !bytes.isEmpty() && !rand(static_cast<unsigned char>(bytes.front())) &&
        !rand(static_cast<unsigned char>(bytes.back()))) {
        t.text = t.text || text_in_latin1(bytes);
        // The amount comparison needs UTF-16 text, so the view is made only when there is an
        // amount term.
        t.betrag = t.betrag || (!betrag_.isEmpty() && such_ergebnisse::betrag_passt(b.e_text.ansicht(text_puffer_), betrag_));
    } else {
        const QStringView text = b.e_text.ansicht(text_puffer_);
        t |= pruefe(zu_kuerzen(text) ? text.trimmed() : text);
    }
    if (fertig())
        return true;

    // 3-6. Names of the item, the sub-item and the accounts.
    const int haus_position = posten_positionen_.hole(b.haushaltstyp, [&] {
        return daten_.nr_zu_index(KD::k_haus, b.haushaltstyp);
    });
    t |= posten_.hole(b.haushaltstyp, [&] {
        return pruefe(haus_position < 1 ? KD::k_txt_k_a() : daten_.b_typ_out(KD::k_haus, haus_position, 0));
    });
    // A booking with an item uses at least sub-item code 2, one without an item gets 0 and the
    // text for no entry.
    const int unter_typ = b.haushaltstyp > 0 ? std::max(b.unter_typ, 2) : 0;
    // Small keys for the usual item numbers and sub-item codes.
    const qint64 unter_schluessel = b.haushaltstyp >= 0 && b.haushaltstyp < 256 && unter_typ >= 0 && unter_typ < 16
                                        ? b.haushaltstyp * 16 + unter_typ
                                        : -1 - ((static_cast<qint64>(b.haushaltstyp) << 32) ^ static_cast<quint32>(unter_typ));
    t |= unterposten_.hole(unter_schluessel, [&] {
        if (unter_typ < 1)
            return pruefe(KD::k_txt_k_a());
        QString name;
        // A failed field access counts as no entry. The result is cached, so the exception comes
        // up once per pair and not for each booking.
        try {
            name = daten_.b_typ_out(unter_typ, haus_position, 0);
        } catch (const Feldzugriffsfehler&) {
            name = KD::k_txt_k_a();
        }
        return pruefe(name);
    });
    t |= konto(b.q_konto).name;
    // The reference is used again for the sign marks at the end, so no other konto call should
    // come in between.
    const Konto& ziel = konto(b.z_konto);
    t |= ziel.name;
    if (fertig())
        return true;

    // 9, 22, 24, 26. Currency codes; 18, 28 share data; 20 voucher number.
    for (const QString& c : b.waehrung)
        t |= code(c);
    t |= pruefe(b.e_aktien_daten);
    t |= pruefe(b.belgeg_nr);
    // 19. Tax category.
    t |= steuer(b.steuer_index);
    if (fertig())
        return true;

    // 2, 10-14, 17, 27. Numbers (15 and 16 stay empty).
    if (text_zahl_ || betrag_zahl_) {
        zahl(t, b.datensatz_nummer);
        zahl(t, b.vorzeichen);
        zahl(t, b.zinsbuchungsflag);
        // A fixed 0 in the record: a text term "0" hits every booking that gets this far.
        zahl(t, 0);
        zahl(t, b.dauerauftrags_wiederholung);
        zahl(t, b.kontroll_flag);
    }
    // nutzer is displayed in upper-case hexadecimal, so 255 is searched as "FF".
    if (text_hex_ || betrag_hex_)
        t |= pruefe(QString::number(b.nutzer, 16).toUpper());
    if (fertig())
        return true;

    // 8, 21, 23, 25. Amounts.
    const bool soll = b.vorzeichen > 0 && b.vorzeichen % 2 == 1;
    for (std::size_t i = 1; i < 4; ++i) {
        const double wert = b.betraege[i];
        // The minus appears only where the slot has a currency; an unused slot shows its amount
        // without a sign.
        const bool minus = soll && !b.waehrung[i].isEmpty();
        if (wert == 0.0) {
            t |= minus ? null_betrag_minus_ : null_betrag_;
            continue;
        }
        // Formatting is the costly part, so amounts that neither term can hit are dropped before
        // it.
        const Treffer moeglich = betrag_moeglich(wert, text_betrag_zahl_);
        if (!moeglich.text && !moeglich.betrag)
            continue;
        QString text = daten_wandlung::normierter_betrag(wert, 2);
        if (minus)
            text.prepend(QLatin1Char('-'));
        t |= pruefe(text);
    }
    if (fertig())
        return true;

    // The main amount follows the chosen currency. Without a choice, or if slot 0 already has that
    // currency, slot 0 is shown; if another slot has it, that slot's stored amount is taken;
    // otherwise slot 0 is converted.
    const QString* code = &b.waehrung[0];
    double wert = b.betraege[0];
    int stelle = 0;
    bool umgerechnet = false;
    const QString& wahl = r_.waehrungs_wahl;
    if (!wahl.trimmed().isEmpty()) {
        int treffer = -1;
        for (int i = 0; i < 4 && treffer < 0; ++i)
            if (gleicher_code(b.waehrung[static_cast<std::size_t>(i)], wahl))
                treffer = i;
        if (treffer > 0) {
            stelle = treffer;
            code = &b.waehrung[static_cast<std::size_t>(treffer)];
            wert = b.betraege[static_cast<std::size_t>(treffer)];
        } else if (treffer < 0) {
            // Dates up to k_grund_datum are passed to the conversion as an empty text.
            const QString datum = b.datum > KD::k_grund_datum ? QString::number(b.datum) : QString();
            wert = waehrungsverwaltung::waehrungs_umrechnung_double_neu(b.betraege[0], b.waehrung[0], wahl, datum);
            code = &wahl;
            umgerechnet = true;
        }
    }
    const Symbol& s = symbol(*code);
    const Treffer moeglich = betrag_moeglich(wert, s.text_moeglich);
    if (moeglich.text || moeglich.betrag) {
        // A converted amount and a stored one go through different formatting functions, so the
        // origin has to be remembered up to here.
        QString text = umgerechnet ? daten_wandlung::normiere_double_betrag(wert, 2)
                                   : daten_wandlung::normierter_betrag(b.betraege[static_cast<std::size_t>(stelle)], 2);
        text += s.text;
        // With marks on, an amount of 12.50 begins as "-/+12.50" or "+/-12.50", depending on soll;
        // without them it is "-12.50" or "12.50". An unknown target account or one of kind
        // k_zaehl_konto gets no marks.
        const bool mit_marken = Felder_dim::vorzeichen_anzeige_flag != 0 && ziel.art != -1 && ziel.art != KD::k_zaehl_konto;
        if (soll)
            text.prepend(mit_marken ? QStringLiteral("-/+") : QStringLiteral("-"));
        else if (mit_marken)
            text.prepend(QStringLiteral("+/-"));
        // Marks, digits and symbol are tested as one text, so a term may reach from the digits
        // into the symbol.
        t |= pruefe(text);
    }
    return fertig();
}

} // namespace Buchungs_bearbeitung
