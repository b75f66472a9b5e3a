#pragma once
// The keychain item of the data password: its lookup at the password question and the
// change chosen in the password window.
#include <QString>

namespace Felder_dim {

// The item's service name; it has no account name.
inline const QString k_schluesselbund_dienstname = QStringLiteral("ZaderirI");

// Makes the item descriptor (schluesselbund_item) and asks the keychain for its password:
// e_key_chainpassword then holds it, or is empty when the keychain has no such item or
// refuses. Without a keychain e_key_chainpassword keeps its value. True when a keychain
// answered.
bool checke_auf_key_chain_item();

} // namespace Felder_dim

namespace schluesselbund {

// A keychain change chosen in the password window; carried out when the preferences are
// taken over, so that cancelled preferences leave the keychain as it was.
struct Auftrag {
    bool behalten = false; // keep the password in the keychain, or delete the item
    QString passwort;      // the password to keep
};

// Stores the password in the item or deletes the item (a missing item is no error). A
// refusal is shown with why in German, the keychain's own message below; a password that is
// not kept because there is no keychain or because it holds a NUL is said too. The run
// keeps no keychain password afterwards: e_key_chainpassword is emptied.
void ausfuehren(const Auftrag& auftrag);

} // namespace schluesselbund
