// The estimator's own section at the end of the exchange file and the reply
// written on close. The records are read and built here from bytes; filling
// the grids and the fonts is the platform's part (exchange_section_win32.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/rgb16.h"

extern bool KeepEditedOptions;
extern bool SectionRowsLoaded;
extern bool SectionSheetLoaded;
// Set at the start of each write of the reply or of an estimate document,
// cleared when the write succeeds.
extern bool SaveFailed;

constexpr int16_t kTagSectionStart = 600;
constexpr int16_t kTagSectionEnd = 601;
constexpr int16_t kTagSectionSheet = 851;
constexpr int16_t kTagFramingItems = 852;
constexpr int16_t kTagCostRow = 853;
constexpr int16_t kTagSectionOptions = 854;
constexpr int16_t kTagBoardLengths = 855;
constexpr int16_t kSectionSheetMark = 800;
constexpr int16_t kFramingItemMark = 702;
constexpr int kFramingItemSize = 200;
constexpr int kSectionFontSize = 60;
constexpr int kSectionColorCount = 6;
constexpr int kSectionOptionCount = 7;
constexpr int kSectionLengthCount = 5;
constexpr int kCostDescriptionSize = 512;
// The options and lengths blocks with their tags.
constexpr int32_t kSectionFixedSize = 2 + kSectionOptionCount + 4 + kSectionFontSize +
                                      kSectionColorCount * 6 + 2 + kSectionLengthCount * 4;

struct SectionCostRow {
    char description[kCostDescriptionSize];
    double unitCost;
};

// What the section carries besides its rows. Options in file order:
// openings from drywall, from insulation, from wall material, base trim from
// wall material, floor cut-outs, deck cut-outs, roofing squares. Colours:
// cells background, sheet text, category header, schedule header, total
// row, unit cost cell. Lengths: roof rafters, joists, scrap, gable studs,
// deck flooring.
struct SectionValues {
    uint8_t options[kSectionOptionCount];
    float areaPerRoofingSquare;
    uint8_t font[kSectionFontSize];
    Rgb16 colors[kSectionColorCount];
    float lengths[kSectionLengthCount];
};

// What the last read of a section found, as it was taken (before
// KeepEditedOptions is applied): the records out of the bytes.
struct SectionRead {
    std::vector<SectionCostRow> rows;
    bool fontRead;
    uint8_t font[kSectionFontSize];
    bool colorsRead;
    Rgb16 colors[kSectionColorCount];
    bool optionsRead;
    uint8_t options[kSectionOptionCount];
    float area;  // 0 when none was usable
    bool lengthsRead;
    float lengths[kSectionLengthCount];  // 0 where none was usable
    uint32_t sheetSize;                  // bytes of the last 851 sheet
    int unrecognizedTokens;
    int framingItems;
};
extern SectionRead LastSectionRead;

// The current options, area and lengths from the setup values, and the
// colours and font the platform gives (CurrentSectionColors, CurrentSheetFontBytes).
SectionValues CurrentSectionValues();

// Reads from the stream up to the end of the file (the section follows the
// records' End tag).
void ReadEstimatorSection();
// The reply file's bytes: header, End, the section with the given rows
// (rows with no description or a negative cost are left out).
std::vector<uint8_t> BuildExchangeReply(const SectionCostRow* rows, size_t rowCount,
                                        const SectionValues& values);

// Writes the reply into path; false (SaveFailed set) when it was not written.
bool WriteExchangeFile(const char* path);

// The platform's part, filled by the windows at start
// (InstallSectionPlatform, windows/exchange_section_win32.h). Every entry
// starts as a stub that does nothing and answers false or nothing: no grids,
// no font or colours, no reply written.
struct SectionPlatform {
    // Puts the rows of one read into the section's cost grid from row 1;
    // false without the grid.
    bool (*PutSectionCostRows)(const SectionCostRow* rows, size_t count);
    // Loads a saved grid sheet into the section's cost grid.
    bool (*LoadSectionSheet)(const uint8_t* bytes, uint32_t size);
    // Replaces the sheet font with a LOGFONT block read from the file.
    void (*StoreSectionFont)(const uint8_t font[kSectionFontSize]);
    void (*StoreSectionColors)(const Rgb16 colors[kSectionColorCount]);
    void (*CurrentSectionColors)(Rgb16 colors[kSectionColorCount]);
    void (*CurrentSheetFontBytes)(uint8_t font[kSectionFontSize]);
    // The priced rows of the cost list from row 1.
    std::vector<SectionCostRow> (*CurrentCostListRows)();
    // Writes bytes at the start of path (exclusive, not shortened; created
    // when it cannot be opened); true when they were written whole.
    bool (*WriteReplyBytes)(const char* path, const uint8_t* bytes, size_t size);
};
extern SectionPlatform SectionSide;
// The table as it starts, every entry its stub.
const SectionPlatform& UnansweredSectionPlatform();
