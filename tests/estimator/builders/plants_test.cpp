/*
 * Checks how plants become schedule rows, whose names join a type drawn from the material number,
 * the common name and the age. Two tests hand single elements straight to EstimatePlants, so call
 * order settles row order and which plant's values a merged row keeps. The last places elements on
 * three floors and goes through BuildEstimate instead. Plant allocates the description blocks, and
 * TearDown has to release them while the elements can still be reached.
 */
#include "builder_fixture.h"

#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"

#include <cstdlib>
#include <cstring>

namespace {

class PlantTest : public BuilderTest {
protected:
    void TearDown() override
    {
        // The description blocks are the test's own.
        for (DesignElement* e : loose)
            TakeDescription(e);
        // Plants placed on floors are reached through the document. Clearing the pointer after the
        // free makes it harmless to meet an element in both walks.
        for (EstimateFloor* f = document->firstFloor; f; f = f->next)
            for (DesignElement* e = f->firstElement; e; e = e->next)
                TakeDescription(e);
        // Must come last, as the loops above still need the elements and the document.
        BuilderTest::TearDown();
    }
    static void TakeDescription(DesignElement* e)
    {
        std::free(e->plantInfo);
        e->plantInfo = nullptr;
    }
    // A plant of the material with a description naming it, at the age.
    DesignElement* Plant(int32_t material, const char* name, int16_t age)
    {
        DesignElement* e = Element(28);
        // The material is stored on the plant's first point, not on the element, so a plant
        // without points has no type to show.
        Point(e, 0, 0)->material = static_cast<uint32_t>(material);
        e->subStyleCode = age;
        if (name) {
            // The block is zeroed and at most 255 bytes are copied, so the name stays terminated.
            // It is then used as a PlantDescription, which relies on the name lying at the very
            // start.
            char* block = static_cast<char*>(std::calloc(1, 256));
            std::strncpy(block, name, 255);
            e->plantInfo = reinterpret_cast<PlantDescription*>(block);
        }
        return e;
    }
};

TEST_F(PlantTest, PlantRowsByTypeNameAndAge)
{
    EstimatePlants(Plant(3415, "Red Maple", 5), document->settings);
    // Differs from the plant above only in case, so it raises that row to 2 and the first spelling
    // stays. The age of 7 below makes a separate row, and the plant without a description makes
    // none.
    EstimatePlants(Plant(3415, "RED MAPLE", 5), document->settings);
    EstimatePlants(Plant(3415, "Red Maple", 7), document->settings);
    EstimatePlants(Plant(3415, nullptr, 5), document->settings);
    struct Case {
        int32_t material;
        const char* name;
    };
    // All share the name Box and age 1, so the type prefix alone keeps their rows apart. A
    // negative material such as -4 reads "(Unknown)".
    const Case types[] = {
        {3755, "(Hedge)   Box (Age:1)"},         {3805, "(Ornamental Grass)   Box (Age:1)"},
        {3860, "(Perennial)   Box (Age:1)"},     {3710, "(Ground Cover)   Box (Age:1)"},
        {-4, "(Unknown)   Box (Age:1)"},
        {13022, "(Edible)   Box (Age:1)"},       {4000, "(Tropical)   Box (Age:1)"},
        {4999, "(Wildflower)   Box (Age:1)"},    {300, "(Shrub)   Box (Age:1)"},
        {2999, "(Tree)   Box (Age:1)"},          {3649, "(Bulb)   Box (Age:1)"},
    };
    for (const Case& t : types)
        EstimatePlants(Plant(t.material, "Box", 1), document->settings);
    DesignElement* user = Plant(3415, "Mine", -2);
    // This subtype overrides the type given by the material: 3415 would read "(Tree)", but the row
    // says "(User)" and its sourceKind is 13999. The age of -2 is printed as it stands.
    user->subType = 153;
    EstimatePlants(user, document->settings);
    DesignElement* pointless = Plant(0, "Loose", 3);
    // With its only point gone the plant still gets a row, with the prefix empty but its three
    // spaces kept, and sourceKind 0.
    FreeElementPoints(pointless);
    EstimatePlants(pointless, document->settings);

    std::vector<ExpectedRow> expected = {{kPlantSchedule, "(Tree)   Red Maple (Age:5)", 2, 7512},
                                         {kPlantSchedule, "(Tree)   Red Maple (Age:7)", 1, 7512}};
    for (const Case& t : types)
        expected.push_back({kPlantSchedule, t.name, 1, 7512});
    expected.push_back({kPlantSchedule, "(User)   Mine (Age:-2)", 1, 7512});
    expected.push_back({kPlantSchedule, "   Loose (Age:3)", 1, 7512});
    ExpectRows({kPlantSchedule}, expected);
    const std::vector<const EstimateRow*> rows = Rows(kPlantSchedule);
    EXPECT_EQ(rows[0]->sourceKind, 3415);
    EXPECT_STREQ(rows[0]->description, "(Plant Type) Plant Common Name (Plant Age)");
    // The two Red Maple rows come first, so the row for types[i] is at 2 + i. The user and
    // pointless plants take the last two places.
    for (size_t i = 0; i < std::size(types); ++i)
        EXPECT_EQ(rows[2 + i]->sourceKind, types[i].material) << types[i].name;
    EXPECT_EQ(rows[rows.size() - 2]->sourceKind, 13999);
    EXPECT_EQ(rows.back()->sourceKind, 0);
}

TEST_F(PlantTest, MatchingRowsTakeTheLatestMaterial)
{
    // Names fold case only, so two materials of one type share a row.
    EstimatePlants(Plant(3415, "Oak", 5), document->settings);
    // The merged row keeps the first plant's spelling, "Oak", but its sourceKind moves on to 3420,
    // so swapping these calls would change both.
    EstimatePlants(Plant(3420, "oak", 5), document->settings);
    ExpectRows({kPlantSchedule}, {{kPlantSchedule, "(Tree)   Oak (Age:5)", 2, 7512}});
    EXPECT_EQ(Rows(kPlantSchedule)[0]->sourceKind, 3420);
}

TEST_F(PlantTest, TheRunCountsSprinklerHeadsAndPlantsOfEveryFloor)
{
    const char* floors[] = {"First Floor", "Second Floor", "Third Floor"};
    for (const char* f : floors) {
        OnFloor(Element(125), f);
        OnFloor(Plant(3415, "Red Maple", 5), f);
    }
    // One sprinkler head and one plant on each floor give single rows of 3, which shows that
    // matching rows merge across floors.
    BuildEstimate();
    ExpectRows({kPlantSchedule, kMiscLandscapeSchedule}, {{kPlantSchedule, "(Tree)   Red Maple (Age:5)", 3, 7512},
                                                          {kMiscLandscapeSchedule, "Sprinkler Head", 3, 7508}});
    EXPECT_STREQ(Rows(kMiscLandscapeSchedule)[0]->description, "Sprinkler Head");
}

} // namespace
