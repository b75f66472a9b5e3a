#pragma once
// The input lock: windows that change stored bookings or sums lock the booking entry of
// the main window while they are open. The lock is a count of holders; it is free again
// when the last holder has released it.

namespace Dienstprogramme {

// Takes the lock once: raises Felder_dim::eingabe_sperrfenster_anzahl, clears
// Felder_dim::eingabe_sperre_flag and closes the working year's entry panel controls.
void eingabe_sperre_flag_setzen();
// Releases the lock once; when no holder is left the flag is set again and the entry
// panel controls of the working year are enabled. Never lowers the count below 0.
void eingabe_sperre_flag_loeschen();

// One holder of the input lock: takes it when made and releases it exactly once,
// at freigeben() or when destroyed, so one window cannot release another's lock.
class Eingabe_sperre {
public:
    Eingabe_sperre();
    ~Eingabe_sperre();
    Eingabe_sperre(const Eingabe_sperre&) = delete;
    Eingabe_sperre& operator=(const Eingabe_sperre&) = delete;

    void freigeben();
    bool haelt() const { return haelt_; }

private:
    bool haelt_ = true;
};

} // namespace Dienstprogramme
