#pragma once
// One reset of every module's program-wide state, so each test starts clean.
namespace programmzustand {
void zuruecksetzen();
// Adds the reset of state that lives outside core (the windows' layer); run by every
// zuruecksetzen() after core's own.
void weitere_zuruecksetzung(void (*zuruecksetzen)());
}
