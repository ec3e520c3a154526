// The routines of the settings record of a design; the record itself, the
// data the design carries, is in base/design_settings_record.h, the selection
// summaries it keeps in base/selection_summary_record.h.
#pragma once
#include <cstdint>

#include "base/design_settings_record.h"

// A new record with every default; null when memory runs out.
DesignSettings* NewDesignSettings();
void FreeDesignSettings(DesignSettings* settings);

// The record as its 1650-byte block and back, field by field.
void StoreDesignSettingsBlock(const DesignSettings* settings,
                              uint8_t block[kDesignSettingsBlockSize]);
void LoadDesignSettingsBlock(const uint8_t block[kDesignSettingsBlockSize],
                             DesignSettings* settings);

// Start a summary afresh from the settings' defaults.
void ResetReadoutSummary(const DesignSettings* settings, ReadoutSummary* summary);
void ResetAttributeSummary(const DesignSettings* settings, AttributeSummary* summary);

// Every default of a new record (NewDesignSettings) into settings.
void SetDesignSettingsDefaults(DesignSettings* settings);

// Mirror the three option codes into the option-bits word; each returns the
// record (null for null).
DesignSettings* SetPrimaryOptionBits(DesignSettings* settings);
DesignSettings* SetToggleOptionBits(DesignSettings* settings);
DesignSettings* SetMeasureFormatBits(DesignSettings* settings);
