// The parts of newer exchange files between the settings record and the
// tagged records: option snapshots and palette groups (10000 and later) and
// two host blocks (14200 and later), read from the stream into the current
// estimate.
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

// Tags of the palette lists.
constexpr int32_t kTagPaletteEntryBegin = 620;
constexpr int32_t kTagPaletteEntriesEnd = 621;
constexpr int32_t kTagPaletteGroupBegin = 622;
constexpr int32_t kTagPaletteGroupsEnd = 623;

// A snapshot with an empty name and the values the settings give; null when
// memory runs out.
OptionSnapshot* NewOptionSnapshot();
void FreeOptionSnapshots(OptionSnapshot* first);

// Set by ReadOptionSnapshots when the file's list replaced the document's.
extern bool OptionSnapshotsRead;

void ReadOptionSnapshots();
void ReadPaletteGroups();
void SkipHostBlockA();
void SkipHostGrid();
