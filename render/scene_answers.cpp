/*
 * Points the ModelAsks entries at the editor's selection functions and at the render side's scene
 * and terrain functions, so the model reaches them through pointers; AnswerSceneRequests has to
 * run before the model relies on them.
 */
#include "render/scene_answers.h"

#include "editor/selection.h"
#include "model/model_requests.h"
#include "render/scene.h"
#include "render/scene_build.h"
#include "render/terrain_grid.h"

void AnswerSceneRequests()
{
    ModelAsks.SetSelectionOnAllLayers = SetSelectionOnAllLayers;
    ModelAsks.SetSelectionOnLayer = SetSelectionOnLayer;
    ModelAsks.SetObjectSelection = SetObjectSelection;
    ModelAsks.FreeScene = FreeScene;
    ModelAsks.RemoveObjectFaces = RemoveObjectFaces;
    ModelAsks.RebuildObjectFaces = RebuildObjectFaces;
    ModelAsks.RebuildScene = RebuildScene;
    ModelAsks.BuildObjectFaces = BuildObjectFaces;
    ModelAsks.AllocateTerrainGrid = AllocateTerrainGrid;
}
