#include "support/house_design.h"

#include <array>
#include <cstring>

#include "base/object_kinds.h"
#include "support/floor_plan_bytes.h"

namespace {

// Where the house being written stands along x: copies stand side by side.
float HouseOffsetX = 0.0f;

// A point of the plan at (x, z) drawing units.
EstimatorPoint HouseAt(float x, float z)
{
    EstimatorPoint p;
    p.position[0] = x + HouseOffsetX;
    p.position[2] = z;
    p.segmentKind = 0x20;
    return p;
}

// One element of each of the stair, railing, landscape, structure and object
// kinds, as the host writes them.
std::vector<EstimatorElement> LastKinds()
{
    auto path = [](EstimatorElement e, std::vector<std::array<float, 2>> at) {
        for (const auto& p : at)
            e.points.push_back(HouseAt(p[0], p[1]));
        return e;
    };
    EstimatorElement stair = StraightStair(36, 108);
    stair.codeA = stair.codeB = 1;
    EstimatorElement railing;
    railing.kind = 45;
    railing.subType = 802;
    railing.closed = 0;
    railing.height = 36;
    railing.spacing = 4;
    EstimatorElement fence;
    fence.kind = 25;
    fence.closed = 0;
    fence.material = 700;
    EstimatorElement plant;
    plant.kind = 28;
    EstimatorElement line;
    line.kind = 21;
    EstimatorElement pathway;
    pathway.kind = 22;
    pathway.closed = 0;
    pathway.codeA = 1;
    EstimatorElement edging;
    edging.kind = 24;
    edging.closed = 0;
    EstimatorElement fill;
    fill.kind = 26;
    EstimatorElement sprinkler;
    sprinkler.kind = 125;
    EstimatorElement column;
    column.kind = 222;
    EstimatorElement beam;
    beam.kind = 221;
    EstimatorElement pier;
    pier.kind = 115;
    pier.height = 12;
    pier.spacing = 48;
    EstimatorElement object;
    object.kind = 15;
    std::vector<EstimatorElement> kinds = {
        path(stair, {{{0, 0}}, {{300, 0}}}),
        path(railing, {{{0, 0}}, {{200, 0}}, {{200, 100}}}),
        path(fence, {{{0, 0}}, {{240, 0}}, {{336, 0}}}),
        path(plant, {{{10, 10}}}),
        path(line, {{{0, 0}}, {{480, 0}}, {{480, 480}}, {{0, 480}}}),
        path(pathway, {{{0, 0}}, {{480, 0}}}),
        path(edging, {{{0, 0}}, {{100, 0}}}),
        path(fill, {{{0, 0}}, {{96, 0}}, {{96, 96}}, {{0, 96}}}),
        path(sprinkler, {{{5, 5}}}),
        path(column, {{{5, 5}}}),
        path(beam, {{{0, 0}}, {{288, 0}}}),
        path(pier, {{{5, 5}}}),
        path(object, {{{5, 5}}}),
    };
    kinds[2].points[1].kind = 6;  // a gate from 120 to 168 in.
    return kinds;
}

} // namespace

EstimatorElement StraightStair(float width, float rise)
{
    EstimatorElement stair;
    stair.kind = 38;
    stair.subType = 800;
    stair.closed = 0;
    stair.sizeDefault = 1.0f;
    stair.height = width;
    stair.spacing = 7.5f;
    stair.measures[0] = 10;
    stair.measures[2] = rise;
    return stair;
}

void AppendLastKinds(ExchangeBytes& b, int32_t version)
{
    for (const EstimatorElement& e : LastKinds())
        AppendElementStart(b.i16(300), version, e);
}

namespace {

void AppendLastKindsWithoutPlants(ExchangeBytes& b, int32_t version)
{
    for (const EstimatorElement& e : LastKinds())
        if (e.kind != KindPlant)
            AppendElementStart(b.i16(300), version, e);
}

} // namespace

void AppendGableRoof(ExchangeBytes& b, int32_t version)
{
    EstimatorElement roof;
    roof.kind = 14;
    roof.serial = 90;
    roof.material = 2;  // the gable style
    roof.penWidth = 6.0f;  // the pitch
    roof.flags = 0x104;    // wood rafters
    roof.framing[FramingOnFile::kRafterSpacing] = 16.0f;
    for (const auto& [x, z] : {std::array<float, 2>{0, 0}, {360, 0}, {360, 180}, {0, 180}}) {
        EstimatorPoint point;
        point.position[0] = x + HouseOffsetX;
        point.position[2] = z;
        roof.points.push_back(point);
    }
    AppendElementStart(b.i16(300), version, roof);
    if (version >= 9000)
        b.i32(0);  // no roof pieces
}

namespace {

// The house's outer wall round the roof's 20 by 10 ft (18 du a foot, 1.5 du
// an inch): a 36 x 80 in door 4 ft along the front run, a 36 x 48 in window
// 36 in up and 2 ft along the right-hand run, both with 3 1/2 in trim.
void AppendHouseWalls(ExchangeBytes& b, int32_t version)
{
    EstimatorElement wall;
    wall.kind = 12;
    wall.serial = 80;
    wall.height = 0.3f;
    wall.spacing = 4.0f;
    wall.points = {HouseAt(0, 0), HouseAt(360, 0), HouseAt(360, 180), HouseAt(0, 180), HouseAt(0, 0)};
    b.i16(300);
    AppendElementStart(b, version, wall);
    b.i32(3);  // the door, the window and the closing tag
    const struct {
        int16_t kind;
        int32_t index;
        float sizes[5];  // position, width, height, elevation, trim width (in)
    } openings[] = {{16, 0, {72, 54, 120, 0, 3.5f}}, {17, 1, {36, 54, 72, 54, 3.5f}}};
    const int16_t words[3] = {0, 0, 0};
    for (const auto& o : openings) {
        EstimatorElement opening;
        opening.kind = o.kind;
        opening.serial = 81 + o.index;
        opening.material = 1200 + o.index;
        const EstimatorPoint& at = wall.points[o.index];
        opening.points = {at, at};
        b.i16(301);
        AppendElementStart(b, version, opening);
        AppendSizedOpeningBlock(b, version, 600, 601, o.index, o.index + 1, o.sizes, words);
    }
    b.i16(999);
}

// The plan graph: two rooms on the first floor, one on the second.
void AppendRooms(ExchangeBytes& b, int32_t version, int rooms)
{
    HandGraph g;
    g.rooms.push_back(SquareArea(g, 0, 0, 180));
    if (rooms > 1)
        g.rooms.push_back(SquareArea(g, 180, 0, 180));
    b.i16(700);
    AppendFloorPlan(b, version, g);
}

// A deck 30 in high behind the house, 240 by 144 du (13 ft 4 in by 8 ft),
// balusters 4 in apart: a post at each corner, a railing on the three
// outer edges and 48 in wide steps, railed both sides, on the back edge.
// Beside it a staircase of the deck's (placement 64) down from the side.
void AppendDeck(ExchangeBytes& b, int32_t version)
{
    EstimatorElement deck;
    deck.kind = 51;
    deck.serial = 85;
    deck.height = 30;
    deck.spacing = 4;
    deck.points = {HouseAt(0, 180), HouseAt(240, 180), HouseAt(240, 324), HouseAt(0, 324)};
    for (size_t i = 1; i < deck.points.size(); ++i)
        deck.points[i].segmentKind = 0x21;  // railing and post
    b.i16(300);
    AppendElementStart(b, version, deck);
    b.i32(1).i16(304);
    EstimatorElement steps;
    steps.kind = 53;
    steps.serial = 86;
    steps.points = {deck.points[2], deck.points[2]};
    AppendElementStart(b, version, steps);
    const float sizes[5] = {60, 72, 45, 0, 0};  // position, 48 in wide, 30 in rise
    const int16_t railed[3] = {1, 1, 0};
    AppendSizedOpeningBlock(b, version, 0, 0, 2, 3, sizes, railed);

    EstimatorElement stair = StraightStair(48, 24);
    stair.serial = 87;
    stair.locationCode = 64;
    stair.points = {HouseAt(240, 250), HouseAt(300, 250)};
    b.i16(300);
    AppendElementStart(b, version, stair);
}

// Plants of library materials: two of TREES\TREE16.QTI, one whose
// description file is missing.
void AppendPlants(ExchangeBytes& b, int32_t version)
{
    for (const int32_t material : {kHouseTreeMaterial, kHouseTreeMaterial, kHouseTreeMaterial + 5}) {
        EstimatorElement plant;
        plant.kind = 28;
        plant.serial = 88;
        plant.points = {HouseAt(400, 40)};
        plant.points[0].material = material;
        b.i16(300);
        AppendElementStart(b, version, plant);
    }
}

} // namespace

std::string EstimatorHouseDesign(int32_t session, int32_t version)
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, session, version);
    AppendEstimatorSettings(b, version);
    AppendEmptyNewerBlocks(b, version);
    AppendLayer(b, "First Floor", 1, 1, 108.0f);
    AppendRooms(b, version, 2);
    AppendHouseWalls(b, version);
    AppendGableRoof(b, version);
    AppendDeck(b, version);
    AppendPlants(b, version);
    AppendLastKinds(b, version);
    AppendLayer(b, "Second Floor", 1, 0, 108.0f);
    AppendRooms(b, version, 1);
    AppendLastKinds(b, version);
    AppendLayer(b, "Third Floor", 1, 0, 108.0f);
    b.i16(500);
    return b.bytes();
}

namespace {

constexpr int32_t kReopenVersion = 14100;

// Wall point framing bits of the exchange file.
constexpr uint32_t kDoubleTop = 0x1, kInsulated = 0x2, kWood = 0x4, kSteel = 0x8, kPoured = 0x10,
                   kBlock = 0x20, kFoam = 0x40;

EstimatorPoint DesignPoint(float x, float z, uint32_t framing = 0)
{
    EstimatorPoint p = HouseAt(x, z);
    p.framingValue = static_cast<int32_t>(framing);
    return p;
}

void AppendTextureAndWords(ExchangeBytes& b, int32_t material)
{
    AppendTexture(b, kReopenVersion, material);
    b.i16(100).i16(100).i16(1).i16(2).i16(3);
}

// An opening block (14000 on) of a door or window at the segment from the
// wall's point index: position, width, height, elevation (drawing units) and
// trim width (in); each trim side present with its element named as given
// ("" for a side without trim).
void AppendOpening(ExchangeBytes& b, int16_t kind, int32_t index, const float sizes[5],
                   const char* trimNames[2])
{
    EstimatorElement opening;
    opening.kind = kind;
    opening.material = 1200;
    opening.points = {DesignPoint(0, 0), DesignPoint(0, 0)};
    b.i16(301);
    AppendElementStart(b, kReopenVersion, opening);
    b.i16(600).i16(601).i32(index).i32(index + 1);
    for (int i = 0; i < 4; ++i) {
        int32_t bits = 0;
        std::memcpy(&bits, &sizes[i], 4);
        b.i32(bits);
    }
    b.i32(0);                    // the fifth value
    b.i32(-1).i32(-1).i32(-1);   // dropped
    int32_t trimWidth = 0;
    std::memcpy(&trimWidth, &sizes[4], 4);
    b.u8(1).i32(20).i16(0).i16(0).i16(0).i32(trimWidth);
    b.i16(0).i16(213);           // no listed elements
    for (int side = 0; side < 2; ++side) {
        const bool present = trimNames[side][0] != '\0';
        b.u8(present ? 1 : 0);
        AppendTexture(b, kReopenVersion, 333);
        b.i16(-1).i16(0).i16(3).i16(4).i16(5);
        if (present) {
            EstimatorElement trim;
            trim.kind = 61;
            trim.nameText = trimNames[side];
            b.i16(0).i16(300);
            AppendElementStart(b, kReopenVersion, trim);
            b.i16(211);
        }
    }
}

// Open walls of 20 ft (18 du a foot at scale 48) along z, one for each kind of
// framing, each segment with its framing word; the wood wall holds a door and
// a window, each with a custom trim side.
void AppendFramedWalls(ExchangeBytes& b)
{
    const uint32_t kinds[] = {kWood | kDoubleTop | kInsulated, kSteel, kPoured, kBlock, kFoam,
                              kWood | kInsulated};
    float z = 0;
    for (uint32_t framing : kinds) {
        EstimatorElement wall;
        wall.kind = 12;
        wall.closed = 0;
        wall.penWidth = framing == (kWood | kInsulated) ? 6.0f : 4.0f;
        wall.height = 108;
        wall.spacing = 16;
        wall.points = {DesignPoint(0, z, framing), DesignPoint(360, z, framing), DesignPoint(360, z + 180, framing)};
        AppendElementStart(b.i16(300), kReopenVersion, wall);
        const bool withOpenings = framing == kinds[0];
        b.i32(withOpenings ? 2 : 0);
        if (withOpenings) {
            const float door[5] = {72, 54, 120, 0, 3.5f};
            const float window[5] = {36, 54, 72, 54, 3.5f};
            const char* doorTrim[2] = {"Oak Casing", ""};
            const char* windowTrim[2] = {"Colonial", "Colonial"};
            AppendOpening(b, 16, 0, door, doorTrim);
            AppendOpening(b, 17, 1, window, windowTrim);
        }
        z += 400;
    }
}

// A roof of each of the six styles, 20 by 10 ft, pitch 6, with rafters, and
// on each a skylight (rectangular, octagon, ...) of 2 by 4 ft.
void AppendSkylitRoofs(ExchangeBytes& b)
{
    for (int style = 1; style <= 6; ++style) {
        EstimatorElement roof;
        roof.kind = 14;
        roof.material = style;
        roof.penWidth = 6.0f;
        roof.flags = 0x104;
        roof.framing[FramingOnFile::kRafterSpacing] = 16.0f;
        const float x = 500.0f * style;
        roof.points = {DesignPoint(x, 3000), DesignPoint(x + 360, 3000), DesignPoint(x + 360, 3180), DesignPoint(x, 3180)};
        AppendElementStart(b.i16(300), kReopenVersion, roof);
        b.i32(1).i16(214);
        EstimatorElement skylight;
        skylight.kind = 160;
        skylight.points = {DesignPoint(x + 90, 3060), DesignPoint(x + 126, 3060)};
        AppendElementStart(b, kReopenVersion, skylight);
        const float size[2] = {36, 72};  // 2 by 4 ft in drawing units
        b.i16(160).i16(static_cast<int16_t>(799 + style));
        for (int i = 0; i < 5; ++i) {
            int32_t bits = 0;
            if (i < 2)
                std::memcpy(&bits, &size[i], 4);
            b.i32(bits);
        }
        b.u8(0).u8(0).i32(0).i32(0);
        AppendTextureAndWords(b, 0);
        AppendTextureAndWords(b, 0);
    }
}

// A user plant that names its own description file, and a library plant.
void AppendOwnAndLibraryPlants(ExchangeBytes& b, const std::string& ownImage)
{
    EstimatorElement own;
    own.kind = 28;
    own.subType = 153;
    own.points = {DesignPoint(100, 3400)};
    AppendElementStart(b.i16(300), kReopenVersion, own);
    b.text(ownImage);
    EstimatorElement library;
    library.kind = 28;
    library.points = {DesignPoint(140, 3400)};
    library.points[0].material = kHouseTreeMaterial;
    AppendElementStart(b.i16(300), kReopenVersion, library);
}

// A library base cabinet (its group block) and an outdoor kitchen cabinet
// with a grill (its kitchen block).
void AppendCabinets(ExchangeBytes& b)
{
    EstimatorElement cabinet;
    cabinet.kind = 1000;
    cabinet.points = {DesignPoint(0, 3600), DesignPoint(36, 3600)};
    AppendElementStart(b.i16(300), kReopenVersion, cabinet);
    b.i16(306).i32(0);
    ExchangeBytes block;
    const float sizes[] = {36, 34.5f, 24, 0, 0, 1.5f};  // width, base height, depth, top, top depth, added
    block.i32(4000);
    for (float f : sizes)
        block.f32(f);
    block.i16(4010);
    block.zeros(158 - 30);
    b.append(block);
    EstimatorElement member;
    member.kind = 15;
    AppendElementStart(b.i16(300), kReopenVersion, member);
    b.i16(307);

    EstimatorElement kitchen;
    kitchen.kind = 211;
    kitchen.codeA = 227;
    kitchen.points = {DesignPoint(100, 3600), DesignPoint(130, 3600)};
    AppendElementStart(b.i16(300), kReopenVersion, kitchen);
    b.i16(0);
    // The block's values: L a long, S a short.
    const char layout[] = "LSLLLLLLLLLLLLLLLLLLSLLLSSSSLLLLLLLLLLLLLLLLLLLLLLSLLL";
    const float kitchenSizes[] = {30, 34, 28, 2, 0, 0};  // width, base height, depth, added, top, top depth
    for (size_t i = 0; i + 1 < sizeof layout; ++i) {
        if (layout[i] == 'S') {
            b.i16(i == 1 ? 4032 : 0);
        } else if (i >= 2 && i < 8) {
            b.f32(kitchenSizes[i - 2]);
        } else {
            b.i32(i == 0 ? 4000 : 0);
        }
    }
    for (int i = 0; i < 8; ++i)
        AppendTextureAndWords(b, 0);
    b.i16(0).i16(222);  // no parts
    b.i16(0);
}

} // namespace

std::string EstimatorHouseOfEveryKind(int32_t session, const std::string& ownPlantImage)
{
    std::string house = EstimatorHouseDesign(session, kReopenVersion);
    house.resize(house.size() - 2);  // the End tag: the third floor is read last
    ExchangeBytes b;
    b.raw(house);
    HandGraph graph;
    graph.rooms.push_back(SquareArea(graph, 0, 0, 180));
    b.i16(700);
    AppendFloorPlan(b, kReopenVersion, graph);
    AppendFramedWalls(b);
    AppendSkylitRoofs(b);
    AppendOwnAndLibraryPlants(b, ownPlantImage);
    AppendCabinets(b);
    b.i16(500);
    return b.bytes();
}

std::string EstimatorHouseCopies(int32_t session, int32_t version, int copies, bool plants)
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, session, version);
    AppendEstimatorSettings(b, version);
    AppendEmptyNewerBlocks(b, version);
    auto lastKinds = [&] {
        if (plants)
            AppendLastKinds(b, version);
        else
            AppendLastKindsWithoutPlants(b, version);
    };
    // 600 drawing units apart: no copy touches another.
    auto groundFloor = [&](int copy) {
        HouseOffsetX = 600.0f * static_cast<float>(copy);
        AppendHouseWalls(b, version);
        AppendGableRoof(b, version);
        AppendDeck(b, version);
        if (plants)
            AppendPlants(b, version);
        lastKinds();
        HouseOffsetX = 0.0f;
    };
    AppendLayer(b, "First Floor", 1, 1, 108.0f);
    AppendRooms(b, version, 2);
    for (int i = 0; i < copies; ++i)
        groundFloor(i);
    AppendLayer(b, "Second Floor", 1, 0, 108.0f);
    AppendRooms(b, version, 1);
    for (int i = 0; i < copies; ++i) {
        HouseOffsetX = 600.0f * static_cast<float>(i);
        lastKinds();
    }
    HouseOffsetX = 0.0f;
    AppendLayer(b, "Third Floor", 1, 0, 108.0f);
    for (int i = 0; i < copies; ++i)
        groundFloor(i);
    b.i16(500);
    return b.bytes();
}

std::vector<CostListBlock> HouseCostList()
{
    // Names as the run makes them; Windows-1252 text (0xB1 is the plus-minus).
    return {
        {"Construction Square Footage Cost", "per sq.ft.", {{"First Floor Square Footage (\xB1)", 95.0}}},
        {"Door Schedule", "", {{"36\" x 80\" (Painted)", 245.0}}},
        {"Dry Wall Schedule", "per sq.ft.", {{"Dry Wall", 1.85}}},
        {"Stairs Schedule",
         " ",
         {{"Straight Staircase 1 Step Count (width:36\", height:7 1/2\", depth:10\")", 65.0}}},
        {"Deck Schedule", "per sq.ft.", {{"Deck Surface Area (Painted)", 12.75}}},
        {"Fence Schedule", "per ft.", {{"Picket Fence (Painted)", 18.0}}},
        {"Landscape Plant Schedule", "", {{"(Tree)   Red Maple (Age:0)", 89.99}}},
    };
}
