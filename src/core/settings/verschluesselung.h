#pragma once
// The stored data-password value and the reversible cipher of preference values.
//
// A stored password value is 40 characters: 8 hexadecimal digits of the flag number
// (a multiple of k_modulus: switched off; anything else: switched on), then the salted
// digest of 32 characters (2 hexadecimal digits of the salt, 30 of the digest).
#include <QString>

namespace Verschluesselung {

inline constexpr int k_modulus = 97;

// Salt as 2 hexadecimal digits and the 30-character digest of text and salt; the empty
// text for a text of fewer than 5 characters. A salt of 0 or less is drawn at random
// from 1 to 255, one above 255 becomes 255.
QString passwort_berechnen(const QString& text, int salt);

// The flag number as 8 hexadecimal digits: a random multiple of k_modulus, plus a random
// residue when aktiv (from a second range when the password is also in the keychain).
QString passwort_aktiv_zahl(bool aktiv, bool schluesselbund);

// The stored value says the password is switched on.
bool checke_pw_aktiv(const QString& wert);

// The entry is the password the stored value was made from.
bool ueberpruefe_passwort(const QString& eingabe, const QString& wert);

// Stored values for the switched-off and the switched-on state.
QString passwort_inaktiv_schalten(const QString& text);
QString passwort_aktiv_schalten(const QString& passwort, bool schluesselbund);

// Reversible, deterministic encoding of a preference value; the result is always longer
// than 8 characters (upper-case hexadecimal digits).
QString verschluesseln(const QString& text);
// The inverse of verschluesseln; the empty text when the text is no such encoding.
QString entschluesseln(const QString& text);

} // namespace Verschluesselung
