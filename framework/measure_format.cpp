/*
 * Holds the current imperial, metric and angle formats and replaces them with the values read from
 * rmvsupp.ini in the program folder.
 */
#include "framework/measure_format.h"

#include "framework/app_globals.h"
#include "framework/platform_services.h"

#include <cstdio>

int16_t ImperialFormat = 4;
int16_t MetricFormat = 1;
int16_t AngleFormat = 2;

namespace {

int16_t ReadFormatKey(const char* key, int16_t current, const char* path)
{
    return static_cast<int16_t>(ReadProfileInt("RMVSupport", key, current, path));
}

} // namespace

void ReadMeasureFormatIni()
{
    if (!ProgramFolder)
        return;
    char path[260];  // MAX_PATH
    const int n = std::snprintf(path, sizeof path, "%s\\rmvsupp.ini", ProgramFolder);
    // snprintf returns the length the whole path needs, so 260 or more means it was cut; the
    // formats then stay as they are.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof path)
        return;
    AngleFormat = ReadFormatKey("AngleFormat", AngleFormat, path);
    ImperialFormat = ReadFormatKey("ImperialFormat", ImperialFormat, path);
    MetricFormat = ReadFormatKey("MetricFormat", MetricFormat, path);
}
