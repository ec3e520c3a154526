/*
 * Rebuilds the upright quad that a picture carries as its child, from the picture's first two
 * points and its height. The old faces and children are removed first, then a two-ring polyline is
 * built, taken out of its layer, given the picture's texture values and hung under the picture.
 */
#include <cstdint>

#include "model/design_object.h"
#include "model/document_record.h"
#include "model/model_requests.h"
#include "model/refresh_hooks.h"
#include "model/shape_builders.h"

DesignObject* RebuildPictureQuad(DesignObject* picture)
{
    if (!picture || !CurrentDesignSettings())
        return nullptr;
    ModelAsks.RemoveObjectFaces(picture);
    // Deleting a child has to unlink it from the picture, since the loop ends only when firstChild
    // becomes null.
    while (picture->firstChild)
        DeleteObject(picture->firstChild);
    const PointRecord* a = picture->firstPoint;
    const PointRecord* b = a ? a->next : nullptr;
    if (!b)
        return nullptr;
    // The picture keeps its height where paint objects keep their first
    // source value.
    const float height = picture->shapeParams[0];
    const Vector3 base[2] = {a->position, b->position};
    // Up is the direction of smaller y: a base at y 0 with height 50 has its top at -50.
    const Vector3 top[2] = {{a->position.x, a->position.y - height, a->position.z},
                            {b->position.x, b->position.y - height, b->position.z}};
    const Vector3 zero[2] = {};
    DesignObject* quad =
        BuildPolylineObject(base, top, zero, zero, zero, zero, 2, picture->layer, 0);
    if (!quad)
        return nullptr;
    // BuildPolylineObject has put the quad in the layer's list, and the same next and previous
    // links are needed for the child list.
    UnlinkObject(quad);
    quad->kind = KindPictureQuad;
    quad->closed = 0;
    for (PointRecord* p = quad->firstPoint; p; p = p->next) {
        // A selected quad would make its picture count as selected.
        p->selected = 0;
        p->texture1 = a->texture1;
        p->texture2 = a->texture2;
        for (int i = 0; i < 3; ++i)
            p->hostWords[i] = a->hostWords[i];
        p->hostValue = a->hostValue;
        for (int i = 0; i < 4; ++i)
            p->scales[i] = a->scales[i];
    }
    quad->parent = picture;
    quad->layer = picture->layer;
    DesignObject** link = &picture->firstChild;
    DesignObject* previous = nullptr;
    while (*link) {
        previous = *link;
        link = &(*link)->next;
    }
    *link = quad;
    quad->previous = previous;
    return quad;
}
