// The parts of newer exchange files between the settings record and the
// tagged records: option snapshots and palette groups (10000 and later) and
// two host blocks (14200 and later), read from the stream into the current
// estimate.
#pragma once
#include <cstdint>

#include "estimator/records/option_snapshots.h"

// Tags of the palette lists.
constexpr int32_t kTagPaletteEntryBegin = 620;
constexpr int32_t kTagPaletteEntriesEnd = 621;
constexpr int32_t kTagPaletteGroupBegin = 622;
constexpr int32_t kTagPaletteGroupsEnd = 623;

// A snapshot with an empty name and the values the settings give; null when
// memory runs out.
OptionSnapshot* NewOptionSnapshot();

// Set by ReadOptionSnapshots when the file's list replaced the document's.
extern bool OptionSnapshotsRead;

void ReadOptionSnapshots();
void ReadPaletteGroups();
void SkipHostBlockA();
void SkipHostGrid();
