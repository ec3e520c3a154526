/*
 * Builds finished paint regions and pictures straight from the model's records. Both functions
 * make the object, append its points, fill the remaining fields and hang it on the layer; only
 * then do they call the model's functions that work out the extents, bounds or quad. A field set
 * after those calls would not be reflected in their results.
 */
#include "support/paint_objects.h"

#include <cstdlib>

#include "model/design_object.h"
#include "model/layers.h"
#include "model/object_tree.h"
#include "model/outline/plane_extents.h"
#include "model/refresh_hooks.h"

DesignObject* AddPaintRectangle(LayerRecord* layer, int32_t paintKind, float left, float top,
                                float right, float bottom, Rgb16 colour, int32_t texture)
{
    DesignObject* region = NewDesignObject(KindPaintRegion, 1, 1, colour, colour, 1.0f, 6, 0,
                                           ViewBounds{}, nullptr, nullptr, nullptr, layer, nullptr);
    // Corners in ring order, so consecutive points share a side; the closed flag joins the last to
    // the first.
    const float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (const auto& corner : corners) {
        PointRecord* p = NewPointRecord(1, 0, 0, Vector3{}, Vector3{corner[0], 0, corner[1]},
                                        Vector3{}, Vector3{}, region);
        p->texture1 = p->texture2 = texture;
        p->scales[0] = p->scales[1] = p->scales[2] = p->scales[3] = 100;
        AppendPointRecord(p, region);
    }
    region->subKind = 1;
    region->paintKind = paintKind;
    region->texture1 = texture;
    region->slot1Color = Rgb16{65535, 65535, 65535};
    region->scales[0] = region->scales[1] = 100;
    region->baseHeight = 0;
    region->categoryBits = 1;
    AddObjectToLayer(region, layer);
    ComputeOutlinePlaneExtents(region);
    RecomputeObjectBounds(region);
    return region;
}

DesignObject* AddPicturePlane(LayerRecord* layer, const std::string& path, int32_t id,
                              float width, float height, uint8_t flip)
{
    DesignObject* picture = NewDesignObject(KindPicture, 0, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0,
                                            ViewBounds{}, nullptr, nullptr, nullptr, layer, nullptr);
    // The base line at the bottom; the quad rises by the height above it.
    for (const float x : {-width / 2.0f, width / 2.0f}) {
        // With width 4 and height 3 the two points are (-2, 1.5, 0) and (2, 1.5, 0).
        PointRecord* p = NewPointRecord(1, 0, 0, Vector3{}, Vector3{x, height / 2.0f, 0},
                                        Vector3{}, Vector3{}, picture);
        p->texture1 = p->texture2 = id;
        AppendPointRecord(p, picture);
    }
    picture->texture1 = id;
    picture->shapeParams[0] = height;
    picture->horizontalFlip = flip;
    // The extra zeroed byte ends the string, since std::string::copy writes no terminator.
    picture->text = static_cast<char*>(std::calloc(path.size() + 1, 1));
    path.copy(picture->text, path.size());
    AddObjectToLayer(picture, layer);
    RebuildPictureQuad(picture);
    return picture;
}
