// The places of a request table's entries that still hold their stubs.
#pragma once
#include <cstddef>
#include <cstring>
#include <vector>

// Compares the two tables as raw bytes, one pointer-sized slot at a time, and returns the
// zero-based indexes of the slots that are equal. With 8-byte pointers, a difference at bytes 16
// to 23 leaves index 2 out.
template <typename Table>
std::vector<size_t> EntriesLeftAsStubs(const Table& table, const Table& stubs)
{
    using Entry = void (*)();
    // Stepping by slot relies on this: a member of another size would shift the slots after it.
    static_assert(sizeof(Table) % sizeof(Entry) == 0, "a table holds function pointers alone");
    std::vector<size_t> left;
    const auto* answered = reinterpret_cast<const unsigned char*>(&table);
    const auto* unanswered = reinterpret_cast<const unsigned char*>(&stubs);
    for (size_t i = 0; i < sizeof(Table) / sizeof(Entry); ++i)
        if (std::memcmp(answered + i * sizeof(Entry), unanswered + i * sizeof(Entry), sizeof(Entry)) == 0)
            left.push_back(i);
    return left;
}
