#pragma once
// The share data of a securities booking inside the booking builder: the step of field 28
// and, after all fields were read, the check of count and price against the amount, the
// creation of a share entered as new, and the share-data text
// (number, count, price, price currency, kind, symbol; each part ends with chr(7)).
#include "core/model/index_datum.h"
#include "core/model/zerlegter_datensatz.h"

#include <QString>

#include <functional>

namespace daten_wandlung {

class Aktienschritt {
public:
    // Field 28: an error number from the share page is appended; a TAB form is spread over
    // fields 28 to 31 (and 33 to 35, 42 for a new share); any other text is a share number.
    void feldschritt(zerlegter_datensatz& satz);
    bool hat_aktiendaten() const { return aktien_flag_; }
    // After the field loop: product check ("M021"), new share, share-data text.
    void aktienschritt(zerlegter_datensatz& satz, index_datum& buchung);
    // Runs just before a share entered as new would be created; an error number it appends
    // keeps the share out of the registry.
    std::function<void(zerlegter_datensatz&, const index_datum&)> vor_neuer_aktie;

private:
    bool aktien_flag_ = false;
    QString betrags_teil_; // count chr(7) price chr(7) currency chr(7) of the TAB form
};

} // namespace daten_wandlung
