#include "support/house_design.h"

#include <array>
#include <cstring>

namespace {

// One element of each of the stair, railing, landscape, structure and object
// kinds, as the host writes them.
std::vector<EstimatorElement> LastKinds()
{
    auto path = [](EstimatorElement e, std::vector<std::array<float, 2>> at) {
        for (const auto& p : at) {
            EstimatorPoint point;
            point.position[0] = p[0];
            point.position[2] = p[1];
            point.segmentKind = 0x20;
            e.points.push_back(point);
        }
        return e;
    };
    EstimatorElement stair;
    stair.kind = 38;
    stair.subType = 800;
    stair.closed = 0;
    stair.sizeDefault = 1.0f;
    stair.height = 36;
    stair.spacing = 7.5f;
    stair.measures[0] = 10;
    stair.measures[2] = 108;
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

void AppendGableRoof(ExchangeBytes& b, int32_t version)
{
    EstimatorElement roof;
    roof.kind = 14;
    roof.serial = 90;
    roof.material = 2;  // the gable style
    roof.sizeDefault = 6.0f;
    roof.extValues[2] = 0x104;  // wood rafters
    const float spacing = 16.0f;
    std::memcpy(&roof.framing[1], &spacing, sizeof spacing);
    for (const auto& [x, z] : {std::array<float, 2>{0, 0}, {360, 0}, {360, 180}, {0, 180}}) {
        EstimatorPoint point;
        point.position[0] = x;
        point.position[2] = z;
        roof.points.push_back(point);
    }
    AppendElementStart(b.i16(300), version, roof);
    if (version >= 9000)
        b.i32(0);  // no roof pieces
}

std::string EstimatorHouseDesign(int32_t session, int32_t version)
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, session, version);
    AppendEstimatorSettings(b, version);
    AppendEmptyNewerBlocks(b, version);
    AppendLayer(b, "First Floor", 1, 1, 108.0f);
    AppendGableRoof(b, version);
    AppendLastKinds(b, version);
    AppendLayer(b, "Second Floor", 1, 0, 108.0f);
    AppendLastKinds(b, version);
    AppendLayer(b, "Third Floor", 1, 0, 108.0f);
    b.i16(500);
    return b.bytes();
}
