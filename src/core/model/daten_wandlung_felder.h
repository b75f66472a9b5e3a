#pragma once
// Field helpers shared by the record line readers and writers of the data files.
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace daten_wandlung::felder {

inline constexpr QChar k_soh{1};
inline constexpr QChar k_stx{2};
inline constexpr QChar k_bel{7};
inline constexpr QChar k_bs{8};
inline constexpr QChar k_tab{9};

// Hands out the fields of a text cut at a separator, one per call; past the last field
// every call gives an empty field.
class Teiler {
public:
    Teiler(QStringView text, QChar trenner) : rest_(text), trenner_(trenner) {}
    QStringView naechstes() {
        if (ende_) return {};
        const qsizetype p = rest_.indexOf(trenner_);
        if (p < 0) {
            ende_ = true;
            return rest_;
        }
        const QStringView feld = rest_.left(p);
        rest_ = rest_.mid(p + 1);
        return feld;
    }
    bool ende() const { return ende_; }

private:
    QStringView rest_;
    QChar trenner_;
    bool ende_ = false;
};

// The piece number k (from 1) of a text cut at a separator; empty beyond the last.
QStringView stueck(QStringView text, QChar trenner, int k);

// The leading decimal number of a field (blanks, sign, digits; a fraction is dropped),
// 0 when there is none; clamped to the type's range.
std::int64_t ganzzahl64(QStringView feld);
int ganzzahl(QStringView feld);
// The same from bytes; a byte above 127 counts as a character that is no digit. Most number
// fields of a booking line are one digit.
std::int64_t ganzzahl64_roh_mehrstellig(QByteArrayView feld);
inline std::int64_t ganzzahl64_roh(QByteArrayView feld) {
    if (feld.size() == 1 && feld.front() >= '0' && feld.front() <= '9') return feld.front() - '0';
    return ganzzahl64_roh_mehrstellig(feld);
}
// The leading decimal number with an optional fraction after ".", 0 when there is none.
double dezimal(QStringView feld);
// The leading hexadecimal digits of a field as a 32-bit two's complement value.
int hexzahl(QStringView feld);
bool ist(QStringView feld, QChar zeichen);

// A text field as it may stand in a record line: NUL, TAB, CR, LF and chr(1)-chr(8) become
// blanks, except chr(7) with mit_bel (the inner separator of car and share data texts).
void text(QString& ziel, QStringView wert, bool mit_bel = false);
// Decimal digits, "-" when negative; zero as "0", or as nothing with leer_bei_null.
void zahl(QString& ziel, std::int64_t wert, bool leer_bei_null = false);
// The same, then danach (none with '\0'), written to ziel, which has room for 24 bytes;
// returns the end of what was written.
char* schreibe_zahl(char* ziel, std::int64_t wert, bool leer_bei_null = false, char danach = '\0');
// The text field as text() makes it, written in MacRoman (one byte a character) to ziel, which
// has room for wert.size() bytes; the end of what was written, or nullptr when a character
// has no MacRoman byte.
char* schreibe_text_macroman(char* ziel, QStringView wert, bool mit_bel = false);
// Upper-case hexadecimal of the 32-bit value (negative: two's complement), "0" for zero.
void hex(QString& ziel, int wert);

// A text for a record field, sharing the storage of recently read equal texts (currency codes).
QString geteilter_text(QStringView feld);

} // namespace daten_wandlung::felder
