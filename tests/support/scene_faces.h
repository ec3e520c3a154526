// Faces put straight into the scene list, for the tests of the preview frames.
#pragma once
#include <cstdint>

struct DesignObject;
struct SceneFace;

// A square face upright in the x/y plane, centred on (x, y), side 40,
// appended to SceneList with the kinds and the part object given.
SceneFace* AppendSquareFace(int16_t sourceKind, int16_t faceKind, float x, float y, DesignObject* part);
