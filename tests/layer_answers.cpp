// A test program that links the rendering answers the lower layers' requests as
// the photo editor does from its WinMain, before any case runs, and frees
// the scene and the terrain grid after each case of the records' fixture.
#include "render/layer_answers.h"
#include "render/scene.h"
#include "render/terrain_grid.h"
#include "support/scene_cleanup.h"

namespace {

void FreeSceneAndTerrain()
{
    FreeScene();
    FreeTerrainGrid();
}

const bool answered = (AnswerLayerRequests(), FreeTestScene = FreeSceneAndTerrain, true);

} // namespace
