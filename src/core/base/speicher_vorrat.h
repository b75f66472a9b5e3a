#pragma once
// Fresh memory on large pages where the system has them. A load fills tens of MiB of new
// memory; in pages of 4 KiB every page costs a fault of its own, in pages of 2 MiB a few.
#include <cstddef>

namespace speicher_vorrat {

// Makes about bytes ready at the top of the heap for the blocks of a load (texts, tables,
// buffers); what is not used stays free in the heap for later blocks.
void bereitstellen(std::size_t bytes);

// Asks for large pages in the whole 2 MiB pages of a block (a hint; without it nothing changes).
void grosse_seiten(void* block, std::size_t groesse);

// The size of a large page, and of the steps in which memory is given back whole.
constexpr std::size_t k_grosse_seite = 2u << 20;

} // namespace speicher_vorrat
