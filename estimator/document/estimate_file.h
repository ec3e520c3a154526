// The estimate document (.QEF): settings, floors and every element with its
// points and kind data, big-endian except for the raw blocks. Written in one
// version, read in every version that was ever written.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct DesignElement;

constexpr int32_t kEstimateFileVersion = 10450;

enum EstimateFileTag : int16_t {
    EstimateTagFloor = 100,
    EstimateTagElement = 200,
    EstimateTagWallChild = 201,
    EstimateTagBeginChildren = 202,
    EstimateTagEndChildren = 203,
    EstimateTagDeckChild = 204,
    EstimateTagLabel = 300,
    EstimateTagNoLabel = 301,
    EstimateTagEnd = 400,
};

constexpr int kOpeningBlockFileSize = 128;
constexpr int kLabelFontSize = 60;

// Attachment of kinds 100 to 108; the label element belongs to the floor.
struct LabelLinkBlock {
    uint32_t value;
    DesignElement* label;
    float offsetA;
    float offsetB;
};

// Attachment of a label (kind 201).
struct LabelBlock {
    uint16_t wordA;
    uint16_t wordB;
    uint8_t flag;
    uint8_t font[kLabelFontSize];
    DesignElement* owner;
};

// The settings image's size in a file of the version; 0 for a version that
// is not read.
int EstimateSettingsSizeOf(int32_t version);

// Replaces the floors and settings of CurrentEstimate with the file's; false
// (the document unchanged) when the file cannot be opened, is damaged (with
// the damaged-file box) or lacks one of the three standard floors.
bool ReadEstimateFile(const char* path);
bool ReadEstimateBytes(const uint8_t* data, size_t size);

// Saves CurrentEstimate in the newest version: written beside the target and
// put in its place once whole. False, with SaveFailed left set and the save
// error box shown, when it could not be written.
bool WriteEstimateFile(const char* path);
// The file's bytes; false when there is no estimate or memory ran out.
bool WriteEstimateBytes(std::vector<uint8_t>* out);
