#include "core/base/speicher_vorrat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace speicher_vorrat {

namespace {

#if defined(__GLIBC__)
// Blocks up to 32 MiB come from the heap, and up to 128 MiB of freed room stays there for
// the next blocks instead of going back to the system at once.
constexpr std::size_t k_heap_block = 32u << 20;
constexpr std::size_t k_behalten = 128u << 20;
constexpr std::size_t k_hoechstens = 512u << 20;
constexpr std::size_t k_vorgabe_zugabe = 128u << 10;

std::size_t behalten = 0;

// Freed room up to groesse stays in the heap.
void behalte(std::size_t groesse) {
    if (groesse <= behalten) return;
    behalten = groesse;
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(behalten));
}

void einstellen() {
    static const bool eingestellt = [] {
        mallopt(M_MMAP_THRESHOLD, static_cast<int>(k_heap_block));
        behalte(k_behalten);
        return true;
    }();
    (void)eingestellt;
}

std::uintptr_t heap_ende() { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); }
#endif

} // namespace

void grosse_seiten(void* block, std::size_t groesse) {
    const auto anfang = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t von = (anfang + k_grosse_seite - 1) / k_grosse_seite * k_grosse_seite;
    const std::uintptr_t bis = (anfang + groesse) / k_grosse_seite * k_grosse_seite;
    if (bis > von) ::madvise(reinterpret_cast<void*>(von), bis - von, MADV_HUGEPAGE);
}

void bereitstellen(std::size_t bytes) {
#if defined(__GLIBC__)
    einstellen();
    bytes = std::min(bytes + k_grosse_seite, k_hoechstens);
    // The free room at the top of the heap: the next blocks are cut from it.
    std::size_t oben = mallinfo2().keepcost;
    if (oben < bytes) {
        // The heap grows once by all that is needed; the new room stays untouched, so its
        // pages can come as large pages.
        behalte(bytes + k_heap_block);
        mallopt(M_TOP_PAD, static_cast<int>(bytes));
        // A block a little larger than the free top makes the heap grow; the bytes the heap
        // writes behind it then lie at the start of the new room, not in its middle. volatile:
        // the block is taken only for this, which the compiler would otherwise drop with its free.
        const std::size_t groesse = std::min(oben + 4096, k_heap_block - 4096);
        void* volatile p = std::malloc(groesse);
        mallopt(M_TOP_PAD, static_cast<int>(k_vorgabe_zugabe));
        std::free(p);
        oben = mallinfo2().keepcost;
    }
    const std::uintptr_t ende = heap_ende();
    if (oben > 0 && ende > oben) grosse_seiten(reinterpret_cast<void*>(ende - oben), oben);
#else
    (void)bytes;
#endif
}

} // namespace speicher_vorrat
