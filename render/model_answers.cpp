/*
 * Stores the addresses of view, bar, selection and scene functions in ModelAsks, so that model
 * code can call them without knowing where they live. Only addresses are copied, so the order of
 * the assignments is free.
 */
#include "render/model_answers.h"

#include "framework/status_bar.h"
#include "framework/swatch_bar.h"
#include "model/edit_state.h"
#include "model/model_requests.h"
#include "model/scene_hooks.h"
#include "model/selection_query.h"
#include "model/status_text.h"
#include "model/swatch_bar_hooks.h"
#include "model/view_hooks.h"

void AnswerModelRequests()
{
    // AnswerLayerRequests also assigns this slot, the next three and CaptureRenderedArea, under
    // the same names.
    ModelAsks.InvalidateImageView = InvalidateImageView;
    ModelAsks.ResetToSelectTool = ResetToSelectTool;
    ModelAsks.RebuildSwatchBar = RebuildSwatchBar;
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
}
