/*
 * Builds a four-corner face with a single mesh node and links it in as the last entry of
 * SceneList.
 */
#include "support/scene_faces.h"

#include <cstdlib>

#include "model/flatten.h"
#include "render/scene.h"

SceneFace* AppendSquareFace(int16_t sourceKind, int16_t faceKind, float x, float y, DesignObject* part)
{
    SceneFace* face = NewSceneFace();
    auto* v = static_cast<OutlineVertex*>(std::calloc(4, sizeof(OutlineVertex)));
    const float corners[4][2] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    for (int i = 0; i < 4; ++i)
        v[i] = OutlineVertex{x + corners[i][0], y + corners[i][1], 0, 0, 0, 0};
    AppendMeshNode(v, 4, 0, 0, 1, face);
    face->sourceKind = sourceKind;
    face->faceKind = faceKind;
    face->partObject = part;
    // On an empty list the tail is null and the face becomes the head; otherwise the old tail
    // points to it.
    face->previous = SceneList.tail;
    (SceneList.tail ? SceneList.tail->next : SceneList.head) = face;
    SceneList.tail = face;
    return face;
}
