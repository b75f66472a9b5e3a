/*
 * Connects the data password with the keychain service: one function fetches it into
 * e_key_chainpassword, the other stores or deletes the item and reports a failure. Both address
 * the item through the shared schluesselbund_item, which the lookup sets and the change fills in
 * if it is still empty.
 */
#include "core/app/schluesselbund_item.h"

#include "core/app/app_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/base/schluesselbund.h"

namespace {

// QString shares its buffer between copies; fill() detaches first, so another string with the same
// text keeps it.
void vergessen(QString& passwort) {
    passwort.fill(QChar(0));
    passwort.clear();
}

} // namespace

namespace Felder_dim {

bool checke_auf_key_chain_item() {
    schluesselbund_item = k_schluesselbund_dienstname;
    schluesselbund::Antwort antwort = schluesselbund::dienst().finden(schluesselbund_item);
    switch (antwort.status) {
    case schluesselbund::Status::Kein_dienst:
        return false;
    case schluesselbund::Status::Ok:
        e_key_chainpassword = antwort.passwort;
        // Clears only the answer's copy; e_key_chainpassword, assigned just before, stays filled.
        vergessen(antwort.passwort);
        return true;
    case schluesselbund::Status::Kein_eintrag:
    case schluesselbund::Status::Fehler:
        // Drops a password left from an earlier lookup, so that it is not taken for this answer.
        vergessen(e_key_chainpassword);
        return true;
    }
    return true;
}

} // namespace Felder_dim

namespace schluesselbund {

void ausfuehren(const Auftrag& auftrag) {
    if (Felder_dim::schluesselbund_item.isEmpty())
        Felder_dim::schluesselbund_item = Felder_dim::k_schluesselbund_dienstname;
    // The keychain keeps a text only up to its first NUL: such a password would come back empty.
    if (auftrag.behalten && auftrag.passwort.contains(QChar(0))) {
        // Returns before the service is called, so an item already in the keychain stays as it is.
        vergessen(Felder_dim::e_key_chainpassword);
        meldungen::meldung(passwort_fenster_text::k_txt_nullzeichen_nicht_im_schluesselbund());
        return;
    }
    // Only behalten decides; for a deletion the passwort of the order is ignored.
    const Antwort antwort = auftrag.behalten
                                ? dienst().speichern(Felder_dim::schluesselbund_item, auftrag.passwort)
                                : dienst().loeschen(Felder_dim::schluesselbund_item);
    vergessen(Felder_dim::e_key_chainpassword);
    if (antwort.status == Status::Fehler) {
        // Stays empty when a deletion fails without details; the message then has no explanation
        // lines.
        QStringList erklaerung;
        if (auftrag.behalten)
            erklaerung << passwort_fenster_text::k_txt_nicht_im_schluesselbund();
        if (!antwort.details.isEmpty())
            erklaerung << antwort.details;
        meldungen::meldung(passwort_fenster_text::k_txt_kein_zugriff_auf_eintrag() + antwort.fehlertext,
                           erklaerung.join(u'\n'));
    }
    // Without a keychain nothing was kept, which the user must know.
    if (antwort.status == Status::Kein_dienst && auftrag.behalten)
        meldungen::meldung(passwort_fenster_text::k_txt_kein_schluesselbund(),
                           passwort_fenster_text::k_txt_nicht_im_schluesselbund());
}

} // namespace schluesselbund
