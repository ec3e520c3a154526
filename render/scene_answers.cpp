#include "render/scene_answers.h"

#include "editor/editor_requests.h"
#include "model/model_requests.h"
#include "model/scene_hooks.h"
#include "model/selection_query.h"
#include "render/scene.h"
#include "render/scene_build.h"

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
    EditorAsks.BuildObjectFaces = BuildObjectFaces;
    EditorAsks.RebuildObjectFaces = RebuildObjectFaces;
}
