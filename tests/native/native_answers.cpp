// The native build's answers to the lower layers' requests: the portable
// selection and 3D scene; the views' requests (a redraw, the select tool,
// the status bar, the rendered pixels) keep their do-nothing stubs, as there
// are no views here. The records' fixture frees the scene and the terrain
// grid after each case.
// Every program that links the portable core compiles this file.
#include "render/scene.h"
#include "render/scene_answers.h"
#include "render/terrain_grid.h"
#include "support/scene_cleanup.h"

namespace {

void FreeSceneAndTerrain()
{
    FreeScene();
    FreeTerrainGrid();
}

bool AnswerNatively()
{
    AnswerSceneRequests();
    FreeTestScene = FreeSceneAndTerrain;
    return true;
}

const bool answered = AnswerNatively();

} // namespace
