// What the model asks of the selection: whether an object or its points are
// selected, and to gather the selection's summaries. The queries and
// summaries are the records' own (model/selection_records.cpp); the editor
// changes the selection and draws its marks (editor/selection.h), which the
// model asks through ModelAsks.
#pragma once
#include <cstdint>

#include "base/selection_summary_record.h"

struct AttributeSummary;
struct DesignObject;
struct DesignSettings;
struct LayerRecord;
struct ReadoutSummary;

// Selection modes.
constexpr int16_t kSelectOn = 1;
constexpr int16_t kSelectOff = 2;
constexpr int16_t kSelectToggle = 3;
constexpr int16_t kSelectMakeSelectable = 4;
constexpr int16_t kSelectLock = 5;
constexpr int16_t kSelectMark = 7;          // selected points get the mark flag
constexpr int16_t kSelectUnmark = 8;

bool IsObjectSelected(const DesignObject* object);
bool AreAllPointsSelected(const DesignObject* object);
bool FindSelectedPart(const DesignObject* object);
extern const DesignObject* FoundSelectedPart;   // kept by FindSelectedPart

ReadoutSummary* ShowReadoutSummary(ReadoutSummary* summary);

// Merges one object into a summary: the first object merged sets the
// values, later ones clear the common flag of each value that differs.
void MergeObjectAttributes(const DesignSettings* settings, AttributeSummary* summary,
                           const DesignObject* object);
void MergeObjectReadout(ReadoutSummary* summary, const DesignObject* object);
