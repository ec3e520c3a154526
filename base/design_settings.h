// The routines of the settings record of a design; the record itself, the
// data the design carries, is in base/design_settings_record.h.
#pragma once
#include <cstdint>

#include "base/design_settings_record.h"

// Every default of a new record (NewDesignSettings) into settings.
void SetDesignSettingsDefaults(DesignSettings* settings);

// Mirror the three option codes into the option-bits word; each returns the
// record (null for null).
DesignSettings* SetPrimaryOptionBits(DesignSettings* settings);
DesignSettings* SetToggleOptionBits(DesignSettings* settings);
DesignSettings* SetMeasureFormatBits(DesignSettings* settings);
