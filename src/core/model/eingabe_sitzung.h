#pragma once
// The program-wide state that a booking entry window, or the main window's entry panel,
// takes while it is open: booking input elsewhere refused (Felder_dim::Eingabe_flag false),
// booking entry open (Felder_dim::buchungs_flag true), the main window's entry panel
// switched off, and the date check of the working year stopped. Every part is counted over
// all holders and given back only when the last holder lets go, so closing one of two entry
// windows releases nothing that the other still holds.

class KAVELO_daten;

namespace Dienstprogramme {

class Eingabe_sitzung {
public:
    Eingabe_sitzung() = default;
    ~Eingabe_sitzung();
    Eingabe_sitzung(const Eingabe_sitzung&) = delete;
    Eingabe_sitzung& operator=(const Eingabe_sitzung&) = delete;

    // Each part is taken at most once per holder; taking it again changes nothing.
    void eingabe_nehmen();
    void buchung_nehmen();
    void panel_abschalten();
    void timer_stoppen(KAVELO_daten& jahr);
    // Gives back every part this holder took, each once.
    void freigeben();

    bool haelt_eingabe() const { return eingabe_; }
    bool haelt_buchung() const { return buchung_; }
    bool haelt_panel() const { return panel_; }
    bool haelt_timer() const { return timer_jahr_ != nullptr; }

private:
    bool eingabe_ = false;
    bool buchung_ = false;
    bool panel_ = false;
    KAVELO_daten* timer_jahr_ = nullptr;
};

// Holders of the entry panel's switch-off; the input lock leaves the panel off while any.
int panel_abschaltungen();

} // namespace Dienstprogramme
