#include "framework/document.h"

#include "framework/design_settings.h"
#include "framework/measure_format.h"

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
