// The platform side of the measurement formats: the host's ini file and the
// user locale.
#include "framework/measure_format.h"

#include "framework/app_globals.h"

#include <windows.h>

#include <cstdio>

namespace {

int16_t ReadFormatKey(const char* key, int16_t current, const char* path)
{
    // Windows returns the default passed in when the file or key is missing, so the current format
    // survives.
    return static_cast<int16_t>(GetPrivateProfileIntA("RMVSupport", key, current, path));
}

} // namespace

void ReadMeasureFormatIni()
{
    if (!ProgramFolder)
        return;
    char path[MAX_PATH];
    const int n = std::snprintf(path, sizeof path, "%s\\rmvsupp.ini", ProgramFolder);
    // A path that does not fit is dropped whole, since a cut one would name another file.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof path)
        return;
    AngleFormat = ReadFormatKey("AngleFormat", AngleFormat, path);
    ImperialFormat = ReadFormatKey("ImperialFormat", ImperialFormat, path);
    MetricFormat = ReadFormatKey("MetricFormat", MetricFormat, path);
}

char LocaleDecimalSeparator()
{
    char separator[10] = ".";
    // The separator is a string that may be longer than one character; its first byte is returned,
    // or a point when the call fails.
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) <= 0)
        return '.';
    return separator[0];
}
