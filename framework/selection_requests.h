// What the frame asks of the selection: selecting or releasing the objects
// of a layer or of every layer, whether a colour or material object is
// selected, and the summaries gathered over the selection. The editor
// carries them out.
#pragma once
#include <cstdint>

struct AttributeSummary;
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

void SetSelectionOnAllLayers(LayerRecord* firstLayer, int16_t mode, uint8_t redraw);
void SetSelectionOnLayer(LayerRecord* layer, int16_t mode, uint8_t redraw);
void SetFilteredSelectionOnAllLayers(LayerRecord* firstLayer, int16_t mode, uint8_t redraw);
void SetFilteredSelectionOnLayer(LayerRecord* layer, int16_t mode, uint8_t redraw);

bool IsColorObjectSelected();
bool IsMaterialObjectSelected();

void ResetReadoutSummary(const DesignSettings* settings, ReadoutSummary* summary);
ReadoutSummary* ShowReadoutSummary(ReadoutSummary* summary);
void ResetAttributeSummary(const DesignSettings* settings, AttributeSummary* summary);
