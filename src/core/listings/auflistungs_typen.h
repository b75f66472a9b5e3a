#pragma once
// Internal listing types: which kind of listing a row of the kind list gives, the item or
// account it names, and the heading of each listing.
#include <QString>

namespace Auflistungen {

// Internal listing types.
enum Typ : int {
    k_alle_buchungen = 0,
    k_konto_buchungen = 1,
    k_kontosummen = 2,
    k_bilanzsummen = 3,
    k_haushalts_buchungen = 10,
    k_posten_buchungen = 11,
    k_postensummen = 12,
    k_unterpostensummen = 13,
    k_planungssummen = 14,
    k_alle_unterpostensummen = 15,
    k_autodaten = 16,
};
inline constexpr int k_kein_typ = -1;

// Codes of the household kind list (second column), in list order.
inline constexpr int k_haus_code_planungssummen = 4;

// Type of a household kind code, or k_kein_typ.
int typ_fuer_haushaltscode(int code);
// Type of an account kind row, or k_kein_typ.
int typ_fuer_kontozeile(int zeile);
// The type lists sums or car costs, not bookings.
bool ist_summen_typ(int typ);

// A row tag of the item list: "001A" an item, "001A,3" its sub-item 3.
struct Posten_tag {
    QString haushalts_typ;
    int untertyp = -1;
};
Posten_tag zerlege_tag(const QString& tag);

// Heading of a listing; the bookings listings with their period text, the sums with their
// year text; the car costs name the chosen car item.
QString ueberschrift(int typ, const QString& txt_auflistungs_typ, const QString& txt_zeitraum,
                     const QString& txt_im_jahr);
// Window title of a listing.
QString fenster_titel(const QString& ueberschrift);

} // namespace Auflistungen
