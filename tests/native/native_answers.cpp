// The native build's answers to the lower layers' requests: the portable
// selection and 3D scene, and the stand-ins of the platform's views. Every
// program that links the portable core compiles this file.
#include "editor/editor_requests.h"
#include "model/edit_state.h"
#include "model/model_requests.h"
#include "model/scene_hooks.h"
#include "model/selection_query.h"
#include "model/status_text.h"
#include "model/view_hooks.h"

namespace {

bool AnswerNatively()
{
    ModelAsks.InvalidateImageView = InvalidateImageView;
    ModelAsks.ResetToSelectTool = ResetToSelectTool;
    ModelAsks.ClearStatusBar = ClearStatusBar;
    ModelAsks.SetSelectionOnAllLayers = SetSelectionOnAllLayers;
    ModelAsks.SetSelectionOnLayer = SetSelectionOnLayer;
    ModelAsks.SetObjectSelection = SetObjectSelection;
    ModelAsks.FreeScene = FreeScene;
    ModelAsks.RemoveObjectFaces = RemoveObjectFaces;
    ModelAsks.RebuildObjectFaces = RebuildObjectFaces;
    ModelAsks.RebuildScene = RebuildScene;
    ModelAsks.BuildObjectFaces = BuildObjectFaces;
    ModelAsks.AllocateTerrainGrid = AllocateTerrainGrid;
    ModelAsks.CaptureRenderedArea = CaptureRenderedArea;
    EditorAsks.BuildObjectFaces = BuildObjectFaces;
    EditorAsks.RebuildObjectFaces = RebuildObjectFaces;
    return true;
}

const bool answered = AnswerNatively();

} // namespace
