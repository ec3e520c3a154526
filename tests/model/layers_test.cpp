/*
 * Checks the chain of layers in the current document and the extra layers that stand for views.
 * The fixture supplies three floors as first, second and third. GetLayerForView picks a plan layer
 * by the current floor and makes a missing view layer at the end of the chain, so tests set
 * currentLayer before they ask for a plan. ActivateLayer then sets the flags of such view layers
 * from their floors. Tests that delete a floor set its fixture pointer to null afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/selection_records.h"
#include "support/records_fixture.h"

using LayersTest = RecordsTest;

TEST_F(LayersTest, NewLayerHasDefaultsAndNoLinks)
{
    // CreateLayer does not link the layer into the document, so the test has to delete it itself.
    LayerRecord* layer = CreateLayer("Attic", 0, 1, nullptr);
    ASSERT_NE(layer, nullptr);
    EXPECT_STREQ(layer->name, "Attic");
    EXPECT_EQ(layer->visible, 0);
    EXPECT_EQ(layer->active, 1);
    EXPECT_FLOAT_EQ(layer->height, 96.0f);
    EXPECT_EQ(layer->previous, nullptr);
    EXPECT_EQ(layer->next, nullptr);
    DeleteLayer(layer);
}

// The name field keeps its last byte, index 255, for the zero, so 255 of the 400 characters
// remain.
TEST_F(LayersTest, LongNameIsCutTo255CharactersAndTerminated)
{
    const std::string longName(400, 'n');
    LayerRecord* layer = CreateLayer(longName.c_str(), 1, 1, nullptr);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(std::strlen(layer->name), 255u);
    EXPECT_EQ(layer->name[255], '\0');
    DeleteLayer(layer);
}

TEST_F(LayersTest, FloorsAreChainedInOrderWithFirstAsCurrent)
{
    EXPECT_EQ(document->firstLayer, first);
    EXPECT_EQ(document->currentLayer, first);
    EXPECT_EQ(first->next, second);
    EXPECT_EQ(second->previous, first);
    EXPECT_EQ(third->previous, second);
    EXPECT_EQ(third->next, nullptr);
}

TEST_F(LayersTest, FindLayerComparesWholeNameWithCase)
{
    EXPECT_EQ(FindLayer("Second Floor"), second);
    EXPECT_EQ(FindLayer("second floor"), nullptr);
    EXPECT_EQ(FindLayer("Second"), nullptr);
    EXPECT_EQ(FindLayer(nullptr), nullptr);
    // Names need not be unique. With two equal ones the search returns the layer that comes first
    // in the chain.
    LayerRecord* twin = AddLayer("Second Floor");
    EXPECT_EQ(FindLayer("Second Floor"), second);
    EXPECT_NE(twin, second);
}

// A layer's own height does not count: the third floor starts at 96 + 108 = 204 and the first at
// 0. A null layer also gives 0.
TEST_F(LayersTest, BaseElevationSumsTheLayersBelow)
{
    first->height = 96.0f;
    second->height = 108.0f;
    EXPECT_FLOAT_EQ(GetLayerBaseElevation(third), 204.0f);
    EXPECT_FLOAT_EQ(GetLayerBaseElevation(first), 0.0f);
    EXPECT_FLOAT_EQ(GetLayerBaseElevation(nullptr), 0.0f);
}

TEST_F(LayersTest, PlanViewLayerFollowsTheCurrentFloor)
{
    const struct {
        LayerRecord* current;
        const char* expected;
    } cases[] = {
        {first, "X_TOP_FIRST_FLOOR"},
        {second, "X_TOP_SECOND_FLOOR"},
        {third, "X_TOP_THIRD_FLOOR"},
    };
    // Each pass may add a plan layer behind the floors; the later floors must still be matched to
    // their own plans.
    for (const auto& c : cases) {
        document->currentLayer = c.current;
        LayerRecord* view = GetLayerForView(kViewPlan);
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->name, c.expected);
    }
}

// The front view layer is no floor, so there is no matching plan and the first floor's is used.
TEST_F(LayersTest, PlanViewWithAViewLayerCurrentIsTheFirstFloorPlan)
{
    document->currentLayer = GetLayerForView(kViewFront);
    EXPECT_STREQ(GetLayerForView(kViewPlan)->name, "X_TOP_FIRST_FLOOR");
}

// The second floor is still there and current, but its own plan is given just when all three
// floors exist.
TEST_F(LayersTest, PlanViewWithAFloorMissingIsAlwaysTheFirstFloorPlan)
{
    DeleteLayer(third);
    third = nullptr;
    document->currentLayer = second;
    EXPECT_STREQ(GetLayerForView(kViewPlan)->name, "X_TOP_FIRST_FLOOR");
}

TEST_F(LayersTest, ElevationAndUnknownViewCodes)
{
    EXPECT_STREQ(GetLayerForView(kViewLeft)->name, "X_LEFT");
    EXPECT_STREQ(GetLayerForView(kViewRight)->name, "X_RIGHT");
    EXPECT_STREQ(GetLayerForView(kViewFront)->name, "X_FRONT");
    EXPECT_STREQ(GetLayerForView(kViewBack)->name, "X_BACK");
    // An unknown code is handled like the plan view, here with the first floor current.
    EXPECT_STREQ(GetLayerForView(1234)->name, "X_TOP_FIRST_FLOOR");
}

TEST_F(LayersTest, ViewLayerAskedTwiceIsMadeOnce)
{
    LayerRecord* once = GetLayerForView(kViewBack);
    LayerRecord* twice = GetLayerForView(kViewBack);
    EXPECT_EQ(once, twice);
    int count = 0;
    for (LayerRecord* l = document->firstLayer; l; l = l->next)
        count += std::strcmp(l->name, "X_BACK") == 0;
    EXPECT_EQ(count, 1);
    // The new layer goes behind the last floor, so the floors keep their places at the head of the
    // chain.
    EXPECT_EQ(third->next, once);
    EXPECT_EQ(once->visible, 1);
    EXPECT_EQ(once->active, 1);
}

TEST_F(LayersTest, ActivatingNothingHidesElevationsAndPlansFollowTheirFloors)
{
    LayerRecord* front = GetLayerForView(kViewFront);
    LayerRecord* planFirst = GetLayerForView(kViewPlan);
    document->currentLayer = second;
    LayerRecord* planSecond = GetLayerForView(kViewPlan);
    // Hiding the floor after its plan layer was made shows that ActivateLayer passes the floor's
    // current visibility on to the plan. The active flag is cleared on both plans, while the
    // elevation loses both flags.
    second->visible = 0;

    ActivateLayer(nullptr);

    EXPECT_EQ(front->visible, 0);
    EXPECT_EQ(front->active, 0);
    EXPECT_EQ(planFirst->visible, 1);
    EXPECT_EQ(planFirst->active, 0);
    EXPECT_EQ(planSecond->visible, 0);
    EXPECT_EQ(planSecond->active, 0);
    // The floors keep their own flags.
    EXPECT_EQ(first->active, 1);
    EXPECT_EQ(second->visible, 0);
}

// A plan layer whose floor is gone has nothing to take its visibility from, so ActivateLayer
// leaves its flags alone and its objects selected.
TEST_F(LayersTest, PlanLayerWithoutItsFloorKeepsFlagsAndSelection)
{
    LayerRecord* planThird = CreateLayer("X_TOP_THIRD_FLOOR", 1, 1, nullptr);
    AppendLayerToDocument(planThird);
    DeleteLayer(third);
    third = nullptr;
    DesignObject* o = MakeObject(KindPolygon, planThird, {{0, 0}});
    Select(o, {0});

    ActivateLayer(nullptr);

    EXPECT_EQ(planThird->visible, 1);
    EXPECT_EQ(planThird->active, 1);
    EXPECT_TRUE(IsObjectSelected(o));
}

// The first layer has no predecessor, so both document pointers pass to the next one, whose back
// link must become null.
TEST_F(LayersTest, DeletingTheFirstLayerMakesItsSuccessorFirstAndCurrent)
{
    DeleteLayer(first);
    first = nullptr;
    EXPECT_EQ(document->firstLayer, second);
    EXPECT_EQ(document->currentLayer, second);
    EXPECT_EQ(second->previous, nullptr);
}

// A current layer with a predecessor hands over to that one, and the document's first layer is not
// affected.
TEST_F(LayersTest, DeletingTheCurrentLayerMakesItsPredecessorCurrent)
{
    document->currentLayer = third;
    DeleteLayer(third);
    third = nullptr;
    EXPECT_EQ(document->currentLayer, second);
    EXPECT_EQ(document->firstLayer, first);
    EXPECT_EQ(second->next, nullptr);
}

TEST_F(LayersTest, DeletingTheOnlyLayerLeavesNoFirstAndNoCurrent)
{
    DeleteLayer(third);
    DeleteLayer(second);
    // The last layer is deleted with an object on it, so the test also runs DeleteLayer on a layer
    // that is not empty.
    MakeObject(KindPolygon, first, {{0, 0}, {5, 5}});
    DeleteLayer(first);
    first = second = third = nullptr;
    EXPECT_EQ(document->firstLayer, nullptr);
    EXPECT_EQ(document->currentLayer, nullptr);
}

TEST_F(LayersTest, AppendingToAnEmptyDocumentMakesFirstAndCurrent)
{
    // The loop ends because DeleteLayer moves firstLayer on to the successor and finally to null.
    while (document->firstLayer)
        DeleteLayer(document->firstLayer);
    first = second = third = nullptr;
    LayerRecord* layer = CreateLayer("First Floor", 1, 1, nullptr);
    AppendLayerToDocument(layer);
    EXPECT_EQ(document->firstLayer, layer);
    EXPECT_EQ(document->currentLayer, layer);
}

TEST_F(LayersTest, ObjectsAreAppendedInOrderAndMovedWithTheirTree)
{
    DesignObject* a = MakeObject(KindPolygon, first, {{0, 0}});
    DesignObject* b = MakeObject(KindPolygon, first, {{1, 1}});
    DesignObject* c = MakeObject(KindPolygon, first, {{2, 2}});
    // Made without a layer and linked by hand, so the child hangs on its parent and is not in the
    // layer's own object list.
    DesignObject* child = MakeObject(KindPolygon, nullptr, {{3, 3}});
    child->parent = b;
    child->layer = first;
    b->firstChild = child;

    MoveObjectToLayer(b, second);

    EXPECT_EQ(Objects(first), (std::vector<DesignObject*>{a, c}));
    // Taking b out must join its neighbours in both directions. The child's layer changes too,
    // although the child is not listed in the second floor.
    EXPECT_EQ(c->previous, a);
    EXPECT_EQ(Objects(second), (std::vector<DesignObject*>{b}));
    EXPECT_EQ(b->layer, second);
    EXPECT_EQ(child->layer, second);
}

TEST_F(LayersTest, TextBoxesAndTheirLabelsMoveToTheViewLayer)
{
    DesignObject* box = MakeObject(KindTextBox, first, {});
    DesignObject* plain = MakeObject(KindPolygon, first, {{0, 0}});
    // A library object without children holds no text box, so it stays on the floor like the
    // polygon.
    DesignObject* emptyGroup = MakeObject(KindLibraryObject, first, {});

    MoveObjectsToViewLayer(first, kViewFront);

    LayerRecord* front = FindLayer("X_FRONT");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(Objects(front), (std::vector<DesignObject*>{box}));
    EXPECT_EQ(Objects(first), (std::vector<DesignObject*>{plain, emptyGroup}));
}

// Uses no fixture, so no document is set up. The ASSERT stops the test if an earlier one left a
// document current, since the calls below would then act on it.
TEST(LayersWithoutDocument, OperationsDoNothing)
{
    ASSERT_EQ(CurrentDocument, nullptr);
    EXPECT_EQ(FindLayer("First Floor"), nullptr);
    EXPECT_EQ(GetLayerForView(kViewPlan), nullptr);
    ActivateLayer(nullptr);
    AppendLayerToDocument(nullptr);
    DeleteLayer(nullptr);
    EXPECT_EQ(UnlinkLayer(nullptr), nullptr);
}
