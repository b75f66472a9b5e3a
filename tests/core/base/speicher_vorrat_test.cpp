// The room a load makes ready at the top of the heap.
#include "core/base/speicher_vorrat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

// glibc's heap; under AddressSanitizer the sanitizer's allocator stands in for it.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
TEST(Speichervorrat, HeapHaeltDenVorratFuerDieFolgendenBloecke) {
    constexpr std::size_t k_bytes = 48u << 20;
    speicher_vorrat::bereitstellen(k_bytes);
    EXPECT_GE(mallinfo2().keepcost, k_bytes);
    // The blocks of a load are cut from it: the heap does not grow for them.
    std::vector<void*> bloecke;
    bloecke.reserve(1000);
    // Earlier tests of the same process may leave free blocks in the heap that serve some of
    // them first; the heap's end stays where it is either way.
    const std::size_t oben = mallinfo2().keepcost;
    const void* ende = ::sbrk(0);
    for (int i = 0; i < 1000; ++i)
        bloecke.push_back(std::malloc(300));
    EXPECT_EQ(::sbrk(0), ende);
    EXPECT_GE(mallinfo2().keepcost + 1000 * 336, oben);
    for (void* b : bloecke)
        std::free(b);
}
#endif

TEST(Speichervorrat, GrosseSeitenAnEinemKleinenBlockAendernNichts) {
    std::vector<char> block(4096, 'x');
    speicher_vorrat::grosse_seiten(block.data(), block.size());
    EXPECT_EQ(block[0], 'x');
    EXPECT_EQ(block[4095], 'x');
}
