#pragma once
// How long a window test waits at most for the window manager to expose or activate a window:
// on a loaded two-core machine it can take seconds. The wait ends as soon as the state is there.
#include <QTest>

namespace fenster_frist {
inline constexpr int ms = 20000;

template <class W> bool belichtet(const W& w) { return QTest::qWaitForWindowExposed(w, ms); }
template <class W> bool aktiv(const W& w) { return QTest::qWaitForWindowActive(w, ms); }
} // namespace fenster_frist
