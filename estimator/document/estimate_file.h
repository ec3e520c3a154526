// The estimate document (.QEF): settings, floors and every element with its
// points and kind data, big-endian except for the raw blocks. Written in one
// version (estimate_file_write.h), read in every version that was ever
// written (estimate_file_read.h). The layout both sides share.
#pragma once
#include <cstddef>
#include <cstdint>

#include "estimator/records/estimate_settings.h"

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
constexpr int EstimateSettingsSizeOf(int32_t version)
{
    switch (version) {
    case 10000: return 794;
    case 10300: return 1418;
    case 10350:
    case 10351: return 1444;
    case 10400: return 1592;
    case 10410: return 1614;
    case 10450: return kEstimateSettingsSize;
    default: return 0;
    }
}

// An element's fields on file: the common part and the version's part.
constexpr size_t ElementFieldBytes(int32_t version)
{
    size_t size = 81;
    if (version >= 10300)
        size += 48;
    if (version >= 10400)
        size += 23;
    if (version >= 10450)
        size += 30;
    return size;
}

// A point's fields on file, at least 89 bytes in any version.
constexpr size_t PointFieldBytes(int32_t version)
{
    size_t size = 89;
    if (version >= 10300)
        size += 16;
    if (version >= 10350)
        size += 8;
    if (version >= 10400)
        size += 20;
    if (version >= 10450)
        size += 8;
    return size;
}

// The settings position a save clears and a read sets.
constexpr int kSaveMarkAt = 1410;

// After End the writer adds a block of its own with what the estimate needs
// and the records do not hold. Big-endian like the records:
//   u32 signature "QEXB", u32 layout 1, u32 length of the rest;
//   u32 element count, then for every element record body in file order
//   (labels and wall or deck children where they stand): i16 kind, u8
//   extFlag, three u32 extValues, eleven u32 framingValues, then nameText
//   and nameText2, each a u32 length and its bytes (0: none);
//   u32 floor count, then for every floor in file order: i32 version of the
//   exchange file its plan graph came from (0: none), u32 length and the
//   graph's record-700 body as read.
// A reader that stops at End never sees it; a file without it (or with one
// that does not fit the records) reads as before.
constexpr uint32_t kExtrasSignature = 0x51455842;
constexpr uint32_t kExtrasLayout = 1;
constexpr size_t kElementExtrasBytes = 2 + 1 + 3 * 4 + 11 * 4 + 4 + 4;
constexpr size_t kFloorExtrasBytes = 4 + 4;
// A second block follows it with the element data the first one lacks,
// read only after the first was taken:
//   u32 signature "QEXD", u32 layout 1, u32 length of the rest;
//   u32 element count, then for every element record body in file order:
//   i16 kind, u32 serial, u32 point count and each point's u32 framing
//   value, then parts, each a u8 part tag and its data, up to the tag 0
//   (ElementPart). A part the element cannot take, or an unknown tag, makes
//   the whole block unread.
constexpr uint32_t kElementDataSignature = 0x51455844;
constexpr uint32_t kElementDataLayout = 1;
constexpr size_t kElementDataBytes = 2 + 4 + 4 + 1;

enum ElementPart : uint8_t {
    PartEnd = 0,
    // Roof pieces: i16 styleA, i16 styleB, five i32 values, two bytes, then
    // two materials, each a u32 and five i16 words.
    PartRoofPiece = 1,
    // A plant's own description file: u32 length and the path's bytes.
    PartOwnDescription = 2,
    // A library group's block: u32 length (158) and its bytes as read.
    PartGroupBlock = 3,
    // A kitchen block: its 54 i32 values, then eight materials as above.
    PartKitchen = 4,
    // An opening's trim elements: for each of the two sides u8 1 with the
    // element's i16 kind and its name (u32 length and bytes), or u8 0.
    PartTrimElements = 5,
};
