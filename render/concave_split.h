// Splitting face polygons into pieces OpenGL can fill: ear-clipped
// triangles, quads across a strip, or normalised copies. Only edges on the
// unsplit outline stay visible in outline drawings.
#pragma once
#include <cstdint>

struct MeshNode;
struct SceneFace;

// A corner flag of 10000 on input hides the edge that follows the corner.
constexpr int16_t kHiddenEdgeCorner = 10000;
// Output flags: the edge from the corner to the next is drawn, or hidden.
constexpr int16_t kEdgeVisible = 0;
constexpr int16_t kEdgeHidden = 1;
// The ear walk gives up after this many passes round the polygon.
constexpr int32_t kMostEarWraps = 50;

struct PlanePoint {
    float x;
    float y;
};

// Replaces the face's polygons by their split, when the split yields any.
void SplitConcaveFaces(SceneFace* face);
// Each returns the list (first node) with the new nodes of one node appended.
MeshNode* SplitStripPolygon(MeshNode* node, MeshNode* list);
MeshNode* SplitConcavePolygon(MeshNode* node, MeshNode* list, bool keepWhole);

bool IsEar(PlanePoint a, PlanePoint b, PlanePoint c, const PlanePoint* polygon, int32_t count);
bool SegmentCrossesDiagonal(PlanePoint e0, PlanePoint e1, PlanePoint a, PlanePoint c);
// Even-odd test in single precision: 1 inside, 0 outside.
int32_t IsPointInPolygon(PlanePoint p, const PlanePoint* polygon, int32_t count);
