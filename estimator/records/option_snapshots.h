// The estimate document's option snapshots, which newer exchange files carry.
#pragma once
#include <cstdint>

constexpr int kSnapshotNameSize = 128;

// The host's named option sets; kept with the document, not used further.
// Four-byte values are kept as their bits.
struct OptionSnapshot {
    OptionSnapshot* prev;
    char name[kSnapshotNameSize];
    int16_t a;
    uint8_t b;
    uint32_t c[10];
    int16_t d;
    uint32_t e;
    uint8_t f;
    uint32_t g;
    uint8_t h;
    uint8_t i;
    int16_t j;
    int16_t k;
    uint8_t l;
    int16_t m;
    uint32_t n;
    uint8_t o;
    uint32_t p[2];
    int16_t q;
    uint32_t r[2];
    uint8_t s;
    uint32_t t[3];
    uint8_t u;
    uint32_t v[2];
    uint32_t w[4];
    uint8_t x[2];
    OptionSnapshot* next;
};

// Frees the list from first on.
void FreeOptionSnapshots(OptionSnapshot* first);
