// The estimator's platform seams for the native build: no progress bar, and
// a small private-profile reader over POSIX paths (backslashes read as
// slashes) so that description files the tests write can be read.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "estimator/assembly/estimate_run.h"
#include "estimator/assembly/material_path.h"

bool EstimateProgressBarExists()
{
    return false;
}

void SetEstimateProgressRange(uint16_t) {}

void StepEstimateProgress() {}

namespace {

std::string Trim(const std::string& s)
{
    size_t a = 0;
    size_t b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

bool SameLetters(const std::string& a, const char* b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

void ReadProfileText(const char* section, const char* key, const char* fallback, char* text,
                     size_t size, const char* path)
{
    if (!text || size == 0)
        return;
    std::string value = fallback ? fallback : "";
    std::string file = path ? path : "";
    for (char& c : file) {
        if (c == '\\')
            c = '/';
    }
    if (FILE* f = file.empty() ? nullptr : std::fopen(file.c_str(), "rb")) {
        char line[1024];
        bool inSection = false;
        while (std::fgets(line, sizeof line, f)) {
            const std::string l = Trim(line);
            if (!l.empty() && l[0] == '[') {
                const size_t close = l.find(']');
                inSection = close != std::string::npos && SameLetters(l.substr(1, close - 1), section);
                continue;
            }
            const size_t eq = l.find('=');
            if (inSection && eq != std::string::npos && SameLetters(Trim(l.substr(0, eq)), key)) {
                value = Trim(l.substr(eq + 1));
                break;
            }
        }
        std::fclose(f);
    }
    std::snprintf(text, size, "%s", value.c_str());
}
