// The estimator's platform seams for the native build: no progress bar, and
// a small private-profile reader over POSIX paths (backslashes read as
// slashes) so that description files the tests write can be read.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "estimator/assembly/estimate_run.h"
#include "estimator/exchange/exchange_section.h"
#include "estimator/records/material_path.h"

bool EstimateProgressBarExists()
{
    return false;
}

void SetEstimateProgressRange(uint16_t) {}

void StepEstimateProgress() {}

namespace {

// Narrows a half-open range [a, b) from both ends, so text of blanks alone ends with a equal to b
// and gives an empty string. The casts matter: isspace is undefined for a negative char, which
// bytes above 0x7F are where char is signed.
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

// Compares without regard to case. The lengths are checked first, so the loop can index b without
// running past its end; b must not be null.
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

// The value starts as the fallback and is replaced by the first matching key, so a file that can't
// be opened, an absent section and an absent key all end the same way. The result is cut to size -
// 1 characters and always terminated.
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
                // close - 1 is the length of the name between the brackets: in "[Costs]" close is
                // 6, so five characters from index 1 are compared. A header without a closing
                // bracket ends the section before it.
                inSection = close != std::string::npos && SameLetters(l.substr(1, close - 1), section);
                continue;
            }
            const size_t eq = l.find('=');
            if (inSection && eq != std::string::npos && SameLetters(Trim(l.substr(0, eq)), key)) {
                // The line is split at its first '=', so a value may hold further ones: "a=b=c"
                // gives key "a" and value "b=c".
                value = Trim(l.substr(eq + 1));
                break;
            }
        }
        std::fclose(f);
    }
    std::snprintf(text, size, "%s", value.c_str());
}

// The section's platform part: no grids; the font and colours are kept so
// that a read can be written back.
namespace {
uint8_t StandInFont[kSectionFontSize] = {};
Rgb16 StandInColors[kSectionColorCount] = {};

bool PutSectionCostRows(const SectionCostRow*, size_t) { return true; }

bool LoadSectionSheet(const uint8_t*, uint32_t size) { return size > 0; }

void StoreSectionFont(const uint8_t font[kSectionFontSize]) { std::memcpy(StandInFont, font, sizeof StandInFont); }

void StoreSectionColors(const Rgb16 colors[kSectionColorCount])
{
    std::memcpy(StandInColors, colors, sizeof StandInColors);
}

void CurrentSectionColors(Rgb16 colors[kSectionColorCount])
{
    std::memcpy(colors, StandInColors, sizeof StandInColors);
}

void CurrentSheetFontBytes(uint8_t font[kSectionFontSize]) { std::memcpy(font, StandInFont, sizeof StandInFont); }

std::vector<SectionCostRow> CurrentCostListRows() { return {}; }

bool WriteReplyBytes(const char* path, const uint8_t* bytes, size_t size)
{
    // Opening with "r+b" does not truncate, so an existing file keeps its bytes beyond the size
    // written here. "wb" is only the way to create a file that could not be opened.
    FILE* f = std::fopen(path, "r+b");
    if (!f)
        f = std::fopen(path, "wb");
    if (!f)
        return false;
    const size_t written = std::fwrite(bytes, 1, size, f);
    // fclose comes first in the condition so that the file is closed even after a short write, and
    // so that a failure while flushing the buffer also counts.
    return std::fclose(f) == 0 && written == size;
}

// The comma expression fills SectionSide during static initialisation and yields true for the
// constant. The entries are positional, so they must keep the order of SectionSide's members.
const bool kSectionSideFilled =
    (SectionSide = {PutSectionCostRows,   LoadSectionSheet,      StoreSectionFont,    StoreSectionColors,
                    CurrentSectionColors, CurrentSheetFontBytes, CurrentCostListRows, WriteReplyBytes},
     true);

} // namespace
