// What the model asks of the 3D scene as the design changes: to build or
// drop an object's faces, to rebuild or free the whole scene, and to renew
// the terrain grid. The scene answers them; the model asks through ModelAsks
// (model/model_requests.h).
#pragma once
#include <cstdint>

struct DesignObject;

// Set while a whole rebuild is due (after an undo restore): single objects'
// faces are not built meanwhile, and the scene is built whole before it is
// next drawn. RebuildScene clears it.
extern uint8_t SceneRebuildPending;

void FreeScene();
// Removes every face that names the object as its source, owner or part.
void RemoveObjectFaces(const DesignObject* object);
void RebuildObjectFaces(DesignObject* object);

void RebuildScene();
void BuildObjectFaces(DesignObject* object);

// Frees the old grid and makes a zeroed one from the current design's
// extents; non-zero when a grid was made. Extents of more than 16 million
// nodes are damaged and get no grid.
int AllocateTerrainGrid();
