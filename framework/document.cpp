/*
 * Fills the codes for length formatting from the current settings and the global format flags,
 * writing nothing when either pointer is null.
 */
#include "framework/document.h"

#include "base/design_settings.h"
#include "base/measure_format.h"

bool DocumentLengthFormatCodes(LengthFormatCodes* codes)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!codes || !settings)
        return false;
    codes->unitSystem = settings->unitSystem;
    codes->imperialCode = ImperialCodeForFlags(ImperialFormat);
    codes->metricCode = MetricCodeForFlags(MetricFormat);
    return true;
}
