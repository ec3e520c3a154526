// The native build's answers to the lower layers' requests: the portable
// selection and 3D scene, and the stand-ins of the platform's views; the
// records' fixture frees the scene and the terrain grid after each case.
// Every program that links the portable core compiles this file.
#include "framework/status_bar.h"
#include "model/edit_state.h"
#include "model/model_requests.h"
#include "model/scene_hooks.h"
#include "model/view_hooks.h"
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
    ModelAsks.InvalidateImageView = InvalidateImageView;
    ModelAsks.ResetToSelectTool = ResetToSelectTool;
    ModelAsks.ClearStatusBar = ClearStatusBar;
    ModelAsks.CaptureRenderedArea = CaptureRenderedArea;
    FreeTestScene = FreeSceneAndTerrain;
    return true;
}

const bool answered = AnswerNatively();

} // namespace
