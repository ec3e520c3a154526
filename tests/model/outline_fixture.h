// A current document with default settings, a camera that shows model x and
// y unchanged (tilt 0, heading 0, no origin, zoom 1), and hand-built objects
// for the outline and bounds tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "base/design_settings.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/layers.h"
#include "model/view_projection.h"

// One point in brace form, such as {1, 2, 3, {4, 5, 6}, {7, 8, 9}}: position first, then the
// incoming and outgoing tangents. Parts left out keep their defaults, which give an unselected
// point of kind 1 with zero tangents.
struct PointSpec {
    float x, y, z;
    Vector3 in{0.0f, 0.0f, 0.0f};
    Vector3 out{0.0f, 0.0f, 0.0f};
    uint8_t selected = 0;
    int16_t kind = 1;
};

// The two vectors record what has to be released, whatever links a test makes between the records.
// A test must therefore not delete an object from MakeObject itself, or it would be freed twice.
class OutlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        document_ = NewDocumentRecord();
        // A fatal failure here leaves SetUp, and GoogleTest then skips the test body.
        ASSERT_NE(document_, nullptr);
        document_->settings = NewDesignSettings();
        ASSERT_NE(document_->settings, nullptr);
        document_->settings->zoom = 1.0f;
        CurrentDocument = document_;
        // The origin and the perspective switch are globals that outlive the test, so their values
        // are kept for TearDown before being overwritten.
        savedOrigin_ = ViewOrigin;
        savedPerspective_ = PerspectiveOn;
        ViewOrigin = Vector3{0.0f, 0.0f, 0.0f};
        PerspectiveOn = 0;
        SetUpViewCamera(0.0f, 0.0f, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading,
                        0);
    }

    void TearDown() override {
        // Objects are freed from the flat list and not by following child links, so a child is
        // freed once, although its parent is on the list too.
        for (DesignObject* object : objects_) {
            FreePoints(object);
            FreeObjectRecord(object);
        }
        for (LayerRecord* layer : layers_) {
            std::free(layer);
        }
        // Cleared before the record is freed, so the global never points at released memory.
        CurrentDocument = nullptr;
        FreeDocumentRecord(document_);
        ViewOrigin = savedOrigin_;
        PerspectiveOn = savedPerspective_;
    }

    DesignSettings* Settings() { return document_->settings; }

    // An object owned by the fixture; parent and layer links are left to the test.
    DesignObject* MakeObject(int16_t kind, uint8_t closed, std::initializer_list<PointSpec> points) {
        DesignObject* object = AllocateObjectRecord();
        object->kind = kind;
        object->closed = closed;
        // One ring and plane 2, the plan in x and z, are the starting state; a test that needs
        // something else changes the fields afterwards.
        object->ringCount = 1;
        object->planeCode = 2;
        for (const PointSpec& entry : points) {
            AddPoint(object, entry);
        }
        objects_.push_back(object);
        return object;
    }

    // Appends at the tail, keeping the links in both directions, the owner and pointCount in step.
    // Points start out selectable, so a test for unselectable points has to clear the flag itself.
    static PointRecord* AddPoint(DesignObject* object, const PointSpec& entry) {
        PointRecord* point = AllocatePointRecord();
        point->kind = entry.kind;
        point->selected = entry.selected;
        point->selectable = 1;
        point->position = Vector3{entry.x, entry.y, entry.z};
        point->incoming = entry.in;
        point->outgoing = entry.out;
        point->owner = object;
        PointRecord* last = object->firstPoint;
        while (last && last->next) {
            last = last->next;
        }
        if (last) {
            last->next = point;
            point->previous = last;
        } else {
            object->firstPoint = point;
        }
        ++object->pointCount;
        return point;
    }

    static void AddChild(DesignObject* parent, DesignObject* child) {
        child->parent = parent;
        // link is the address of the pointer to be filled, so an empty list needs no separate
        // case: firstChild itself is written. With children a and b, the loop ends with link at
        // b's next and previous at b.
        DesignObject** link = &parent->firstChild;
        DesignObject* previous = nullptr;
        while (*link) {
            previous = *link;
            link = &(*link)->next;
        }
        *link = child;
        child->previous = previous;
    }

    // The zeroed record starts without neighbours or objects. Chaining objects overwrites their
    // layer and previous links, so they should be top-level objects, not children already placed
    // with AddChild. The layer given as after should be the last of its chain, since its next link
    // is replaced.
    LayerRecord* MakeLayer(uint8_t visible, std::initializer_list<DesignObject*> objects,
                           LayerRecord* after = nullptr) {
        auto* layer = static_cast<LayerRecord*>(std::calloc(1, sizeof(LayerRecord)));
        layer->visible = visible;
        layer->active = 1;
        DesignObject* previous = nullptr;
        for (DesignObject* object : objects) {
            object->layer = layer;
            object->previous = previous;
            if (previous) {
                previous->next = object;
            } else {
                layer->firstObject = object;
            }
            previous = object;
        }
        if (after) {
            after->next = layer;
            layer->previous = after;
        }
        layers_.push_back(layer);
        return layer;
    }

    static std::vector<Vector3> Positions(const DesignObject* object) {
        std::vector<Vector3> result;
        for (const PointRecord* p = object->firstPoint; p; p = p->next) {
            result.push_back(p->position);
        }
        return result;
    }

private:
    static void FreePoints(DesignObject* object) {
        PointRecord* point = object->firstPoint;
        while (point) {
            // The next link is read first, because the point's memory is gone after the release.
            PointRecord* next = point->next;
            FreePointRecord(point);
            point = next;
        }
    }

    DocumentRecord* document_ = nullptr;
    std::vector<DesignObject*> objects_;
    std::vector<LayerRecord*> layers_;
    Vector3 savedOrigin_{};
    uint8_t savedPerspective_ = 0;
};
