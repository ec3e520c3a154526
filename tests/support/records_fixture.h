// A current document with default settings and the three floors, as a new
// document window makes it; objects built here hang on its layers and go
// with the document.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/design_settings.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/layers.h"
#include "support/scene_cleanup.h"

// Tests derive from this and build their scene with the helpers below. The helpers that read or
// select follow the firstPoint, firstObject, firstChild and next links, so their indexes and
// results are in chain order.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document = NewDocumentRecord();
        ASSERT_NE(document, nullptr);
        document->settings = NewDesignSettings();
        // Set before the layers are added, because AppendLayerToDocument is given no document to
        // add to.
        CurrentDocument = document;
        first = AddLayer(kFirstFloorName);
        second = AddLayer(kSecondFloorName);
        third = AddLayer(kThirdFloorName);
    }

    // The scene goes first, while the document and CurrentDocument still stand; the global is
    // cleared last so that it does not outlive the record.
    void TearDown() override
    {
        FreeTestScene();
        FreeDocumentRecord(document);
        CurrentDocument = nullptr;
    }

    LayerRecord* AddLayer(const char* name)
    {
        LayerRecord* layer = CreateLayer(name, 1, 1, nullptr);
        AppendLayerToDocument(layer);
        return layer;
    }

    // An object through the plan points (x, z), no point selected.
    DesignObject* MakeObject(int16_t kind, LayerRecord* layer,
                             std::initializer_list<std::pair<float, float>> plan,
                             uint8_t closed = 0)
    {
        DesignObject* object = NewDesignObject(kind, closed, 1, Rgb16{1, 2, 3}, Rgb16{4, 5, 6},
                                               1.0f, 6, 0, ViewBounds{}, nullptr, nullptr,
                                               nullptr, layer, nullptr);
        EXPECT_NE(object, nullptr);
        for (const auto& xz : plan)
            AppendPointRecord(NewPointRecord(1, 0, 0, Vector3{}, Vector3{xz.first, 0, xz.second},
                                             Vector3{}, Vector3{}, object),
                              object);
        // With a null layer the object is made but joins no layer's list, so Objects does not find
        // it.
        if (layer)
            AddObjectToLayer(object, layer);
        return object;
    }

    // A door hung on the wall's segment that starts at the given point.
    DesignObject* AddDoor(DesignObject* wall, size_t startIndex)
    {
        // Zeroed, so every opening field but the segment's ends is 0. The door receives the record
        // as its attachment.
        auto* opening = static_cast<OpeningRecord*>(std::calloc(1, sizeof(OpeningRecord)));
        // startIndex must name a point of the wall, as the next line reads through it. Index 0
        // hangs the door between points 0 and 1.
        opening->segmentStart = PointAt(wall, startIndex);
        opening->segmentEnd = opening->segmentStart->next;
        DesignObject* door = NewDesignObject(KindDoor, 0, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0,
                                             ViewBounds{}, nullptr, nullptr, wall, wall->layer,
                                             opening);
        // link is the address of the pointer to fill: the wall's firstChild at first, then each
        // child's next. A wall without children thus needs no case of its own, and previous stays
        // null for its first door.
        DesignObject** link = &wall->firstChild;
        DesignObject* previous = nullptr;
        while (*link) {
            previous = *link;
            link = &(*link)->next;
        }
        *link = door;
        door->previous = previous;
        return door;
    }

    // A null object gives an empty list.
    static std::vector<PointRecord*> Points(const DesignObject* object)
    {
        std::vector<PointRecord*> points;
        for (PointRecord* p = object ? object->firstPoint : nullptr; p; p = p->next)
            points.push_back(p);
        return points;
    }

    // Null when the index is past the last point, so callers that read through the result need a
    // valid index.
    static PointRecord* PointAt(const DesignObject* object, size_t index)
    {
        const std::vector<PointRecord*> points = Points(object);
        return index < points.size() ? points[index] : nullptr;
    }

    // The x coordinates of the points in chain order, which name them in tests.
    static std::vector<float> Xs(const DesignObject* object)
    {
        std::vector<float> xs;
        for (const PointRecord* p : Points(object))
            xs.push_back(p->position.x);
        return xs;
    }

    // Adds to the selection: points not listed keep their state. Each index must exist.
    static void Select(DesignObject* object, std::initializer_list<size_t> indexes)
    {
        for (size_t i : indexes)
            PointAt(object, i)->selected = 1;
    }

    static std::vector<DesignObject*> Objects(const LayerRecord* layer)
    {
        std::vector<DesignObject*> objects;
        for (DesignObject* o = layer->firstObject; o; o = o->next)
            objects.push_back(o);
        return objects;
    }

    // Direct children only; a child's own children are not listed.
    static std::vector<DesignObject*> Children(const DesignObject* object)
    {
        std::vector<DesignObject*> children;
        for (DesignObject* c = object->firstChild; c; c = c->next)
            children.push_back(c);
        return children;
    }

    // Set anew by SetUp for each test. The layers belong to the document, so tests do not free
    // them.
    DocumentRecord* document = nullptr;
    LayerRecord* first = nullptr;
    LayerRecord* second = nullptr;
    LayerRecord* third = nullptr;
};
