/*
 * Cuts the host's command line down to the bare path and hands the caller a copy to free with
 * std::free.
 */
#include "estimator/exchange/command_line.h"

#include <cstdlib>
#include <cstring>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

char* CopyCommandLinePath(const char* commandLine)
{
    const char* start = commandLine ? commandLine : "";
    const char* end = start + std::strlen(start);
    while (start < end && IsBlank(*start))
        ++start;
    while (end > start && IsBlank(end[-1]))
        --end;
    // Needs two characters, so a lone quote stays as text while a pair alone gives an empty path.
    if (end - start >= 2 && *start == '"' && end[-1] == '"') {
        ++start;
        --end;
    }
    const size_t n = static_cast<size_t>(end - start);
    char* path = static_cast<char*>(std::malloc(n + 1));
    if (!path)
        return nullptr;
    std::memcpy(path, start, n);
    path[n] = '\0';
    return path;
}
