#pragma once
// One field of this process's status in KiB (VmRSS, VmHWM, …); 0 when it is not there.
#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <string>

namespace prozess_status {

inline long kib(const char* feld) {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    const std::string name = std::string(feld) + ":";
    while (std::getline(status, zeile))
        if (zeile.rfind(name, 0) == 0) return std::stol(zeile.substr(name.size()));
    return 0;
}

// Bytes the heap has handed out, the blocks it maps on their own among them.
inline std::size_t heap_bytes() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Sets the peak resident size (VmHWM) back to the present one.
inline void spitze_zuruecksetzen() { std::ofstream("/proc/self/clear_refs") << "5"; }

} // namespace prozess_status
