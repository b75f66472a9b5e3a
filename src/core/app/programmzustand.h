#pragma once
// One reset of every module's program-wide state, so each test starts clean.
namespace programmzustand {
void zuruecksetzen();
}
