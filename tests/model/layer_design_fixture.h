// A current document with default settings and one layer; objects made with
// MakeOutline hang on that layer and are freed with the document.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/design_object.h"
#include "model/layers.h"
#include "support/current_design.h"

// Derived tests that override SetUp must call this one first, since MakeOutline needs layer_.
class LayerDesignTest : public CurrentDesignTest {
protected:
    void SetUp() override
    {
        CurrentDesignTest::SetUp();
        layer_ = CreateLayer("First Floor", 1, 1, nullptr);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use layer_
        // without checking it.
        ASSERT_NE(layer_, nullptr);
        AppendLayerToDocument(layer_);
    }

    // An object of the given positions, every point selected, on the layer.
    DesignObject* MakeOutline(int16_t kind, uint8_t closed, std::initializer_list<Vector3> points)
    {
        DesignObject* object = NewDesignObject(kind, closed, 1, Rgb16{1, 2, 3}, Rgb16{4, 5, 6},
                                               2.0f, 6, 0, ViewBounds{}, nullptr, nullptr,
                                               nullptr, layer_, nullptr);
        EXPECT_NE(object, nullptr);
        for (const Vector3& p : points) {
            AppendPointRecord(NewPointRecord(1, 1, 0, Vector3{}, p, Vector3{}, Vector3{}, object),
                              object);
        }
        AddObjectToLayer(object, layer_);
        return object;
    }

    // Gives the points in chain order, and an empty list for a null object. The pointers are the
    // object's own, so they go stale once a point is deleted.
    static std::vector<PointRecord*> Points(const DesignObject* object)
    {
        std::vector<PointRecord*> points;
        for (PointRecord* p = object ? object->firstPoint : nullptr; p; p = p->next) {
            points.push_back(p);
        }
        return points;
    }

    // Walks the chain anew on each call, so it also fits after points were added or removed. An
    // index past the end gives null.
    static PointRecord* PointAt(const DesignObject* object, size_t index)
    {
        std::vector<PointRecord*> points = Points(object);
        return index < points.size() ? points[index] : nullptr;
    }

    // Belongs to the document once SetUp has appended it; tests must not delete it separately.
    LayerRecord* layer_ = nullptr;
};

// The value is copied into v_ first, so an expression with side effects runs once, while the
// tolerance is evaluated three times. The do-while makes the macro a single statement that can
// stand in an if without braces.
#define EXPECT_VEC_NEAR(actual, ex, ey, ez, tolerance)   \
    do {                                                 \
        const Vector3 v_ = (actual);                     \
        EXPECT_NEAR(v_.x, (ex), (tolerance));            \
        EXPECT_NEAR(v_.y, (ey), (tolerance));            \
        EXPECT_NEAR(v_.z, (ez), (tolerance));            \
    } while (0)
