/*
 * Replaces a Picture's children with one new quad raised from the picture's base line. The old
 * children go first, so a picture without two points ends up with none and the result is null.
 */
#include <cstdint>

#include "editor/refresh_hooks.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/shape_builders.h"
#include "render/scene.h"

DesignObject* RebuildPictureQuad(DesignObject* picture)
{
    DocumentRecord* document = CurrentDocument;
    if (!picture || !document || !document->settings)
        return nullptr;
    RemoveObjectFaces(picture);
    while (picture->firstChild)
        DeleteObject(picture->firstChild);
    const PointRecord* a = picture->firstPoint;
    const PointRecord* b = a ? a->next : nullptr;
    if (!b)
        return nullptr;
    const float h = picture->shapeParams[0];
    const Vector3 base[2] = {a->position, b->position};
    // Up is towards smaller y: a base at y 100 with h 360 has its raised edge at -260.
    const Vector3 raised[2] = {{a->position.x, a->position.y - h, a->position.z},
                               {b->position.x, b->position.y - h, b->position.z}};
    const Vector3 zero[2] = {};
    DesignObject* quad = BuildPolylineObject(base, raised, zero, zero, zero, zero, 2,
                                             picture->layer ? picture->layer : document->currentLayer, 1);
    if (!quad)
        return nullptr;
    // The quad hangs under the picture and not in a layer's list, so it leaves the layer it was
    // built on.
    UnlinkObject(quad);
    quad->kind = KindPictureQuad;
    quad->closed = 0;
    quad->layer = nullptr;
    // Each point of the quad takes the first base point's textures and scales.
    for (PointRecord* q = quad->firstPoint; q; q = q->next) {
        q->texture1 = a->texture1;
        q->texture2 = a->texture2;
        q->scales[0] = a->scales[0];
        q->scales[1] = a->scales[1];
        q->scales[2] = a->scales[2];
        q->scales[3] = a->scales[3];
    }
    quad->parent = picture;
    DesignObject* last = picture->firstChild;
    while (last && last->next)
        last = last->next;
    quad->previous = last;
    if (last)
        last->next = quad;
    else
        picture->firstChild = quad;
    return quad;
}
