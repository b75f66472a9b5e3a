#pragma once
// The data-set copier: fills one year data set from another by a selection mask. The
// target receives new objects only; afterwards neither set shares a record with the other.
class KAVELO_daten;

class sema {
public:
    // Mask bits: 1 household items, 2 accounts, 4 external accounts, 8 standing orders,
    // 32 depot holdings (appended to the target's), 64 accounts of a type below 8 (no
    // depot accounts). The two fixed household entries and the base data are copied every
    // time; the target then reads its base data, brings its date forward to today, rebuilds
    // its indexes and the holding lists of its depot accounts. Bookings are never copied.
    void hole_daten(const KAVELO_daten& quelle, KAVELO_daten& ziel, int maske) const;
};

namespace Felder_dim {
// The program's single copier.
extern const sema klasse;
} // namespace Felder_dim
