// Appending keeps the end of each chain; a kept end that the chain no longer
// ends (after a change made another way) must not be used.
#include <gtest/gtest.h>

#include "layer_design_fixture.h"
#include "model/outline/winding.h"

namespace {

using ChainTailTest = LayerDesignTest;

// Makes a point that knows its owner but is not linked into the owner's chain yet. The x value
// serves as its name in the expected lists.
PointRecord* Point(DesignObject* owner, float x)
{
    return NewPointRecord(1, 0, 0, Vector3{}, Vector3{x, 0, 0}, Vector3{}, Vector3{}, owner);
}

// Walks the chain forward and checks each back link on the way, so comparing the returned list
// also proves that both directions agree.
std::vector<float> Xs(const DesignObject* object)
{
    std::vector<float> xs;
    const PointRecord* previous = nullptr;
    for (const PointRecord* p = object->firstPoint; p; previous = p, p = p->next) {
        EXPECT_EQ(p->previous, previous);
        xs.push_back(p->position.x);
    }
    return xs;
}

// Each step changes the chain's end by a route other than appending and then appends again. Using
// an outdated end would drop points, link them in the wrong place or write to freed memory.
TEST_F(ChainTailTest, PointsAppendAfterWhateverNowEndsTheChain)
{
    DesignObject* object = MakeOutline(KindPolygon, 1, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // Reversed in place: the kept end now starts the chain.
    ReverseOutlineRings(object);
    // After the reversal the chain reads 3, 2, 1. Linking the new point behind the 3, the former
    // end, would cut off 2 and 1.
    AppendPointRecord(Point(object, 4), object);
    EXPECT_EQ(Xs(object), (std::vector<float>{3, 2, 1, 4}));

    // Points inserted at the end by another routine.
    InsertPointRecord(Point(object, 5), object, PointAt(object, 3));
    AppendPointRecord(Point(object, 6), object);
    EXPECT_EQ(Xs(object), (std::vector<float>{3, 2, 1, 4, 5, 6}));

    // Freed and begun again.
    FreeObjectPoints(object);
    // The former end has been freed, so this point must start a new chain and the count must begin
    // again from zero.
    AppendPointRecord(Point(object, 7), object);
    AppendPointRecord(Point(object, 8), object);
    EXPECT_EQ(Xs(object), (std::vector<float>{7, 8}));
    EXPECT_EQ(object->pointCount, 2);
}

// A plain struct copy takes over all of the original's fields. Once its chain is emptied,
// appending must start a new one instead of linking the point behind the original's 2.
TEST_F(ChainTailTest, CopiedObjectDoesNotAppendToTheOriginal)
{
    DesignObject* object = MakeOutline(KindPolygon, 1, {{1, 0, 0}, {2, 0, 0}});
    DesignObject copy = *object;
    copy.firstPoint = nullptr;
    copy.pointCount = 0;
    PointRecord* own = Point(&copy, 9);
    AppendPointRecord(own, &copy);
    EXPECT_EQ(copy.firstPoint, own);
    EXPECT_EQ(own->previous, nullptr);
    EXPECT_EQ(Xs(object), (std::vector<float>{1, 2}));
    // The copy is a local variable that no layer holds, so its point has to be freed by hand.
    FreePointRecord(own);
}

std::vector<DesignObject*> Objects(const LayerRecord* layer)
{
    std::vector<DesignObject*> objects;
    const DesignObject* previous = nullptr;
    for (DesignObject* o = layer->firstObject; o; previous = o, o = o->next) {
        EXPECT_EQ(o->previous, previous);
        objects.push_back(o);
    }
    return objects;
}

// The same rule for a layer's objects, where the end changes by deleting, by moving between layers
// and by clearing the whole layer. New outlines are appended to the fixture's layer.
TEST_F(ChainTailTest, ObjectsAppendAfterTheLayersRealEnd)
{
    DesignObject* a = MakeOutline(KindPolygon, 1, {});
    DesignObject* b = MakeOutline(KindPolygon, 1, {});
    // The last object deleted, then one moved away and back.
    DeleteObject(b);
    DesignObject* c = MakeOutline(KindPolygon, 1, {});
    EXPECT_EQ(Objects(layer_), (std::vector<DesignObject*>{a, c}));
    LayerRecord* other = CreateLayer("Second Floor", 1, 1, nullptr);
    AppendLayerToDocument(other);
    MoveObjectToLayer(c, other);
    DesignObject* d = MakeOutline(KindPolygon, 1, {});
    EXPECT_EQ(Objects(layer_), (std::vector<DesignObject*>{a, d}));
    // Coming back, c goes behind d, the present end, and not to its old place behind a.
    MoveObjectToLayer(c, layer_);
    EXPECT_EQ(Objects(layer_), (std::vector<DesignObject*>{a, d, c}));
    EXPECT_TRUE(Objects(other).empty());

    // Every object of the layer deleted at once.
    DeleteLayerObjects(layer_);
    DesignObject* e = MakeOutline(KindPolygon, 1, {});
    EXPECT_EQ(Objects(layer_), (std::vector<DesignObject*>{e}));
}

std::vector<LayerRecord*> Layers()
{
    std::vector<LayerRecord*> layers;
    const LayerRecord* previous = nullptr;
    for (LayerRecord* l = CurrentDocument->firstLayer; l; previous = l, l = l->next) {
        EXPECT_EQ(l->previous, previous);
        layers.push_back(l);
    }
    return layers;
}

// The same rule for the document's layers: after the last one is deleted or unlinked, the next
// must follow the second layer.
TEST_F(ChainTailTest, LayersAppendAfterTheDocumentsRealEnd)
{
    LayerRecord* second = CreateLayer("Second Floor", 1, 1, nullptr);
    LayerRecord* third = CreateLayer("Third Floor", 1, 1, nullptr);
    AppendLayerToDocument(second);
    AppendLayerToDocument(third);
    DeleteLayer(third);
    LayerRecord* plan = CreateLayer("X_TOP_FIRST_FLOOR", 1, 1, nullptr);
    AppendLayerToDocument(plan);
    EXPECT_EQ(Layers(), (std::vector<LayerRecord*>{layer_, second, plan}));
    // Unlinking takes the layer out of the document without freeing it. It can still be read
    // below, and the test has to delete it itself.
    UnlinkLayer(plan);
    LayerRecord* front = CreateLayer("X_FRONT", 1, 1, nullptr);
    AppendLayerToDocument(front);
    EXPECT_EQ(Layers(), (std::vector<LayerRecord*>{layer_, second, front}));
    EXPECT_EQ(plan->previous, nullptr);
    DeleteLayer(plan);
}

} // namespace
