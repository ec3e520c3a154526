// Writes exchange files as the host does for the estimator, byte by byte from
// the file layout, for any of the nine versions. Nothing here is shared with
// the estimator's reader: the settings record is written value by value and
// the expected bytes at each settings position are noted beside it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/cost_list_bytes.h"
#include "support/exchange_bytes.h"

// One value the settings record puts into the estimate settings block.
struct SettingsExpectation {
    int offset;
    std::string bytes;  // little-endian, as stored
};

// Header: session, version, word 7, data folder, a second folder.
void AppendEstimatorHeader(ExchangeBytes& b, int32_t session, int32_t version,
                           const std::string& dataFolder = "");
// Tag 100 and every value of the version, each with a value of its own;
// expectations receives where each value must land.
void AppendEstimatorSettings(ExchangeBytes& b, int32_t version,
                             std::vector<SettingsExpectation>* expectations = nullptr,
                             int16_t imperialFormat = 0x42, int16_t metricFormat = 2);
// What follows the settings before the records: empty snapshot and palette
// lists from 10000, the two host blocks from 14200.
void AppendEmptyNewerBlocks(ExchangeBytes& b, int32_t version);

// A texture reference: from 8000 either a plain id or -1 and a name.
void AppendTexture(ExchangeBytes& b, int32_t version, int32_t id, const std::string& name = "");

struct EstimatorPoint {
    int32_t serial = 7;
    int16_t kind = 1;
    int32_t wallCode = 3;
    uint8_t selected = 0;
    float position[3] = {0, 0, 0};
    float inTangent[3] = {0, 0, 0};
    float outTangent[3] = {0, 0, 0};
    int32_t material = 0;
    std::string materialName;  // written as a name when set (8000 on)
    // After the first material: its texture-scale pair (for a paint, -1 and
    // the paint's category), then its colour.
    int16_t scales[2] = {90, 80};
    uint16_t color[3] = {1, 2, 3};
    int32_t material2 = 0;
    float baseElevation = 0;
    int16_t segmentCodeB = 0;
    float pointHeight = 96;
    int32_t segmentKind = 0;
    int32_t wallId = 0;   // or the first long of side block A before 8000
    int32_t auxLong = 0;  // or of side block B
    int32_t framingValue = 0;
};

// The eight framing floats of an element record (framingValues 4 to 11),
// by what each means for the element's kind.
namespace FramingOnFile {
// Decks, floors, cutouts and floor framing; decks keep their piers in the
// first two of the three further values.
constexpr int kJoistSpacing = 0;
constexpr int kJoistDepth = 1;
constexpr int kBoardWidth = 2;
constexpr int kPierDiameter = 3;
constexpr int kPierDepth = 4;
constexpr int kJoistAngle = 6;
constexpr int kFlooringAngle = 7;
// Roofs.
constexpr int kRafterDepth = 0;
constexpr int kRafterSpacing = 1;
constexpr int kTrussSpacing = 2;
// Columns and beams.
constexpr int kColumnDiameter = 0;
constexpr int kColumnHeight = 1;
constexpr int kBeamHeight = 0;
constexpr int kBeamWidth = 1;
} // namespace FramingOnFile

struct EstimatorElement {
    int32_t serial = 11;
    int16_t kind = 13;
    int32_t subType = 0;
    uint8_t closed = 1;
    uint8_t selectable = 1;
    int16_t brush[3] = {10, 20, 30};
    float penWidth = 1.0f;  // the first size: roof pitch, wall thickness, path width
    int16_t ringCount = 1;
    int32_t pointCountOnFile = -1;  // -1 writes points.size()
    int32_t material = 0;
    std::string materialName;
    int16_t primaryScales[2] = {100, 100};
    int16_t textureMapping = 2;
    float sizeDefault = 18;  // the host's default size; a staircase's riser flag
    int32_t materials[4] = {0, 0, 0, 0};  // material2 to material5
    float offsetDefault = 0;
    int32_t locationCode = 0;
    float height = 96;  // the first of the five sizes; floors' and cutouts' thickness
    float spacing = 16;
    float measures[3] = {0, 0, 0};
    int32_t codeA = 0;
    int32_t codeB = 0;
    std::string nameText = "element";
    std::string nameText2 = "second";
    int32_t libraryValue = 0;
    uint8_t extFlag = 0;
    int32_t extValues[3] = {0, 0, 0};  // kept as read; they steer nothing
    int32_t keptFraming[2] = {0, 0};   // framingValues 1 and 2, kept likewise
    uint32_t flags = 0;                // framingValues 3: the flags word
    float framing[8] = {};             // framingValues 4 to 11 (FramingOnFile)
    std::vector<EstimatorPoint> points;
};

// Body and point list of an element record (no tag, no kind data).
void AppendElementStart(ExchangeBytes& b, int32_t version, const EstimatorElement& e);
void AppendEstimatorPoint(ExchangeBytes& b, int32_t version, int16_t ownerKind,
                          const EstimatorPoint& p);
// A wall-side block: the marker, and for 65536 a tag and, unless it is 211,
// an element record; from 9000 the five materials.
void AppendWallSide(ExchangeBytes& b, int32_t version, int32_t markerA,
                    const EstimatorElement* elementA, int32_t markerB,
                    const EstimatorElement* elementB);
// A trim side of an opening block: the material and the five words after
// it, the texture-scale pair (for a paint, -1 and its category) first.
struct EstimatorTrim {
    int32_t material = 333;
    int16_t scales[2] = {1, 2};
    uint16_t color[3] = {3, 4, 5};
};

// An opening block of 8000 and later with empty lists.
void AppendOpeningBlock(ExchangeBytes& b, int32_t version, int16_t styleA, int16_t styleB,
                        int32_t indexA, int32_t indexB, uint8_t trim1 = 0, uint8_t trim2 = 0);
// The same with the opening's sizes (position along the segment, width,
// height, elevation in drawing units; trim width in inches) and its three
// words; no trim elements.
void AppendSizedOpeningBlock(ExchangeBytes& b, int32_t version, int16_t styleA, int16_t styleB,
                             int32_t indexA, int32_t indexB, const float sizes[5],
                             const int16_t words[3]);
// The same with the two trim sides' materials and words.
void AppendTrimmedOpeningBlock(ExchangeBytes& b, int32_t version, int16_t styleA, int16_t styleB,
                               int32_t indexA, int32_t indexB, const float sizes[5],
                               const int16_t words[3], const EstimatorTrim trims[2]);
// The 60-byte block of files before 8000.
void AppendOldOpeningBlock(ExchangeBytes& b, int16_t styleA, int16_t styleB, int32_t indexA,
                           int32_t indexB);

// A whole file with three floors: First (walls with two openings, a deck
// with a child, a roof with a piece from 9000, a plant, a text, a grouped
// pair), then Second (a floor) and Third. sessions and versions as given;
// from 14100 the deck and the floor are framed with joists and the roof is
// a hip roof of rafters.
std::string EstimatorSampleDesign(int32_t session, int32_t version,
                                  const std::string& dataFolder = "");

// The same at 14100 with a door and a window of real sizes: the design the
// sample run shows.
std::string EstimatorSampleRunDesign(int32_t session);
// The saved cost list of the sample run's program folder: prices for most
// of the sample's rows.
std::vector<CostListBlock> EstimatorSampleRunCostList();

// The estimator's section as the host hands it back after a design's
// records: a cost row "Concrete" at 105.75, options 1 0 1 0 1 0 1, area
// 1116, font Tahoma of height -13, colour shorts 0, 10, ... 170 and lengths
// 120, 144, 168, 192, 216.
std::string EstimatorHandSection();
