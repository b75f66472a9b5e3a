#pragma once
// The stored data-password value and the reversible cipher of preference values.
//
// A stored password value starts with 8 hexadecimal digits of the flag number (a multiple
// of k_modulus: switched off; anything else: switched on). Behind it a switched-on value
// holds the password's Argon2id hash in the standard encoded form ("$argon2id$v=19$m=...").
// Values of the older form are 40 characters: the flag number, 2 hexadecimal digits of
// salt and 30 of a fast digest; they are still accepted and are replaced by the new form
// once the password has been entered (erneuerter_wert). A switched-off value is the flag
// number alone.
#include <QString>

#include <cstddef>

namespace Verschluesselung {

inline constexpr int k_modulus = 97;

inline constexpr int k_laenge_flagzahl = 8;
inline constexpr int k_laenge_alte_form = 40;
inline constexpr int k_min_laenge_passwort = 5;

// The cost of the hash of new values; the cost of a stored value travels inside it.
struct Aufwand {
    unsigned long long rechenschritte;
    std::size_t speicher; // bytes
};
inline constexpr Aufwand k_aufwand_standard{3, std::size_t(64) << 20}; // about 0.1-0.2 s
Aufwand aufwand();
// Tests make cheap values; the program keeps the standard.
void aufwand_setzen(Aufwand a);

// The encoded Argon2id hash of the text (in normal form C) with a fresh random salt; the
// empty text for a text of fewer than 5 characters.
QString passwort_berechnen(const QString& text);

// The flag number as 8 hexadecimal digits: a random multiple of k_modulus, plus a random
// residue when aktiv (from a second range when the password is also in the keychain).
QString passwort_aktiv_zahl(bool aktiv, bool schluesselbund);

// What a stored value says: switched off (the empty value or a readable off flag alone),
// switched on with a hash that can be checked, or damaged: a flag that is not eight
// hexadecimal digits, an off flag with more behind it, or an on flag without a hash that
// parses. A damaged value counts as switched on.
enum class Wertzustand { Aus, An, Beschaedigt };
Wertzustand zustand(const QString& wert);

// The value begins with eight hexadecimal digits.
bool flagzahl_lesbar(const QString& wert);

// The stored value says the password is switched on (also when it is damaged).
bool checke_pw_aktiv(const QString& wert);

// The entry is the password the stored value was made from (either form). An entry of
// fewer than 5 characters and a value without a hash never match. Entries are compared in
// Unicode normal form C, so that a decomposed "ä" is the composed one.
bool ueberpruefe_passwort(const QString& eingabe, const QString& wert);

// The value is of the older 40-character form.
bool ist_alte_form(const QString& wert);
// For a value of the older form that the entry matches: the same flag number followed by
// the new hash of the entry. Otherwise the value unchanged.
QString erneuerter_wert(const QString& eingabe, const QString& wert);

// The stored value for the switched-off state: a fresh flag number alone. The former
// password is not needed, since a switched-off value keeps no hash of any text.
QString passwort_inaktiv_schalten(const QString& = QString());
// The stored value for the switched-on state; the empty text for a password of fewer
// than 5 characters.
QString passwort_aktiv_schalten(const QString& passwort, bool schluesselbund);

// Reversible, deterministic encoding of a preference value; the result is always longer
// than 8 characters (upper-case hexadecimal digits).
QString verschluesseln(const QString& text);
// The inverse of verschluesseln; the empty text when the text is no such encoding.
QString entschluesseln(const QString& text);

} // namespace Verschluesselung
