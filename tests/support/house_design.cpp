#include "support/house_design.h"

#include <array>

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

// A straight staircase of 7.5 in risers and 10 in treads, open at the ends.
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

void AppendLastKinds(ExchangeBytes& b, int32_t version)
{
    for (const EstimatorElement& e : LastKinds())
        AppendElementStart(b.i16(300), version, e);
}

namespace {

void AppendLastKindsWithoutPlants(ExchangeBytes& b, int32_t version)
{
    for (const EstimatorElement& e : LastKinds())
        if (e.kind != 28)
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
