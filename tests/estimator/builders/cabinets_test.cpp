/*
 * Checks which rows cabinets, light fixtures and named objects leave in the cabinet, lighting and
 * library object schedules. Helpers build elements by hand, with codes and sizes in a byte record
 * or a kitchen block, and thin wrappers hand them to the builder under test. Elements that come
 * out with the same row name share one row with a summed quantity, and that row keeps the
 * description of whichever came first, so the order of calls inside a case matters. Table cases
 * run on fresh schedules through RunBuildCases; the last test puts elements on a floor instead and
 * lets BuildEstimate find them.
 */
#include "builder_fixture.h"

#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/cabinet_records.h"
#include "estimator/builders/element_builders.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/element_names.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {
const char* const kShort = "W = Width, H = Height, D = Depth.";
// Library cabinets carry this longer text and kitchen-block cabinets the short one, except that
// the top row split off a wall cabinet of type 4002 also gets the long one.
const char* const kLong = "W = Width, H = Height, D = Depth. Cabinets created in Cabinator Gizmoplex";

// Inches. The defaults give a base row H:36 (34.5 + 1.5) and D:24, while a top row takes its own
// H:30 and D:12 with nothing added.
struct Sizes {
    float width = 24, baseHeight = 34.5f, depth = 24, topHeight = 30, topDepth = 12, addedHeight = 1.5f;
};

class CabinetTest : public BuilderTest {
protected:
    // The type of the argument decides how many bytes are written, so callers must pass exactly
    // the width of the field: int32_t for the type, int16_t for the appliance, float for sizes.
    // The copy also works at offsets that are not aligned for T.
    template <typename T>
    static void Put(uint8_t* block, int at, T value)
    {
        std::memcpy(block + at, &value, sizeof value);
    }
    // Copies the bit pattern of the float into the slot. A plain assignment to an integer slot
    // would convert the value and turn 34.5 into 34.
    static void PutFloat(OutdoorKitchenBlock* block, int index, float value)
    {
        std::memcpy(&block->values[index], &value, sizeof value);
    }
    // A library cabinet with its record in the 158-byte group block.
    DesignElement* LibraryCabinet(int32_t type, int16_t appliance, Sizes s = {})
    {
        DesignElement* e = Element(1000);
        e->subType = 136;
        // Zero-filled, so any field not put below reads as 0. The block is handed to the element
        // and not freed here.
        auto* block = static_cast<uint8_t*>(std::calloc(158, 1));
        Put(block, kCabinetBlockTypeAt, type);
        Put(block, kCabinetBlockWidthAt, s.width);
        Put(block, kCabinetBlockBaseHeightAt, s.baseHeight);
        Put(block, kCabinetBlockDepthAt, s.depth);
        Put(block, kCabinetBlockTopHeightAt, s.topHeight);
        Put(block, kCabinetBlockTopDepthAt, s.topDepth);
        Put(block, kCabinetBlockAddedHeightAt, s.addedHeight);
        Put(block, kCabinetBlockApplianceAt, appliance);
        SetElementAttachment(e, block, AttachmentBlock);
        return e;
    }
    // An island, outdoor kitchen (kind 211) or wall cabinet (213).
    DesignElement* KitchenCabinet(int16_t kind, uint32_t style, int32_t type, int16_t appliance, Sizes s = {})
    {
        DesignElement* e = Element(kind);
        // For kind 211 the style picks the family of names: 227 gives the outdoor kitchen rows,
        // while the other styles tried here, 0 and 226, give island rows.
        e->codeA = style;
        auto* block = static_cast<OutdoorKitchenBlock*>(std::calloc(1, sizeof(OutdoorKitchenBlock)));
        block->values[kKitchenTypeValue] = type;
        block->values[kKitchenApplianceValue] = appliance;
        PutFloat(block, kKitchenWidthValue, s.width);
        PutFloat(block, kKitchenBaseHeightValue, s.baseHeight);
        PutFloat(block, kKitchenDepthValue, s.depth);
        PutFloat(block, kKitchenAddedHeightValue, s.addedHeight);
        PutFloat(block, kKitchenTopHeightValue, s.topHeight);
        PutFloat(block, kKitchenTopDepthValue, s.topDepth);
        e->kitchenBlock = block;
        return e;
    }
    // The child is linked to its parent and not entered in the loose list, so teardown frees the
    // parent alone and must not be given the child as well.
    DesignElement* Child(DesignElement* parent, int16_t kind, uint32_t subType = 0, const char* name = nullptr)
    {
        DesignElement* c = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, parent,
                                            nullptr, nullptr);
        c->subType = subType;
        // A null name leaves the child's name unset, whereas an empty string is still stored; the
        // fixture cases use both.
        if (name)
            SetElementName(&c->nameText, name);
        AppendChildElement(parent, c);
        return c;
    }
    DesignElement* Named(DesignElement* e, const char* name)
    {
        SetElementName(&e->nameText, name);
        return e;
    }
    void Library(DesignElement* e) { EstimateLibraryObjects(e, document->settings); }
    void Kitchen(DesignElement* e) { EstimateOutdoorKitchens(e, document->settings); }
};

TEST_F(CabinetTest, LibraryCabinetsByTypeApplianceAndSize)
{
    Sizes wider;
    wider.width = 25;
    // The lambdas run later, inside RunBuildCases, and capture by reference, so locals such as the
    // wider sizes must outlive that call.
    const std::vector<BuildCase> cases = {
        {"equal cabinets share a row; height is base plus added",
         [&] {
             // The first two give the same name and merge into quantity 2; one inch more width
             // changes the name and so starts a second row.
             Library(LibraryCabinet(4000, 4010));
             Library(LibraryCabinet(4000, 4010));
             Library(LibraryCabinet(4000, 4010, wider));
         },
         {{kCabinetSchedule, "Base Cabinet w/Oven - W:24\", H:36\", D:24\"", 2, 7900},
          {kCabinetSchedule, "Base Cabinet w/Oven - W:25\", H:36\", D:24\"", 1, 7900}},
         {kLong, kLong}},
        {"4002 adds a top row that merges with top cabinets; 4001 by its top sizes",
         [&] {
             // Type 4002 leaves two rows, base 24 x 36 x 24 and top 24 x 30 x 12. The plain 4001
             // then raises the top row to 2, while appliance 4009 changes the name and gets its
             // own row.
             Library(LibraryCabinet(4002, 0));
             Library(LibraryCabinet(4001, 0));
             Library(LibraryCabinet(4001, 4009));
         },
         {{kCabinetSchedule, "Base Cabinet - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Top Cabinet - W:24\", H:30\", D:12\"", 2, 7900},
          {kCabinetSchedule, "Top Cabinet w/Microwave - W:24\", H:30\", D:12\"", 1, 7900}},
         {kLong, kLong, kLong}},
        {"every type by appliance; 4008, 4019 and no record add nothing",
         [&] {
             // Thirteen pairs give ten rows: types 4008 and 4019 add none, and 4006 without an
             // appliance shares the single oven row with 4007. The number 4008 is rejected as a
             // type but as an appliance means oven and range.
             const int32_t pairs[][2] = {{4000, 4011}, {4000, 4017}, {4000, 4008}, {4003, 0},    {4004, 4012},
                                         {4004, 0},    {4005, 4015}, {4005, 0},    {4006, 4006}, {4006, 0},
                                         {4007, 4006}, {4008, 0},    {4019, 0}};
             for (const auto& p : pairs)
                 Library(LibraryCabinet(p[0], static_cast<int16_t>(p[1])));
             // The right sub-type but no record attached: skipped without a row.
             DesignElement* bare = Element(1000);
             bare->subType = 136;
             Library(bare);
             // A width that is not a number must add no row; the row count check in ExpectRows
             // would catch one.
             Sizes unknown;
             unknown.width = std::nanf("");
             Library(LibraryCabinet(4000, 0, unknown));
         },
         {{kCabinetSchedule, "Base Cabinet w/Range - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Base Cabinet w/Dishwasher - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Base Cabinet w/Oven and Range - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Corner Cabinet - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Island Cabinet w/Range - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Island Cabinet - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Stacked Refrigerator Cabinet - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Side by Side Refrigerator Cabinet - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Double Oven Cabinet - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Single Oven Cabinet - W:24\", H:36\", D:24\"", 2, 7900}},
         {}},
    };
    // Descriptions are compared only as far as a case lists them, so an empty list leaves them
    // unchecked.
    RunBuildCases(cases, {kCabinetSchedule});
}

TEST_F(CabinetTest, IslandOutdoorKitchenAndWallCabinets)
{
    const std::vector<BuildCase> cases = {
        {"outdoor kitchen by appliance, corner by type",
         [&] {
             Kitchen(KitchenCabinet(211, 227, 4003, 4030));
             Kitchen(KitchenCabinet(211, 227, 4000, 4030));
             // The same type 4003 becomes a 45 degree corner through its appliance code. The
             // expected name holds the degree sign as the single byte B0, not as UTF-8.
             Kitchen(KitchenCabinet(211, 227, 4003, 4040));
             Kitchen(KitchenCabinet(211, 227, 4000, 4031));
             Kitchen(KitchenCabinet(211, 227, 4000, 4039));
         },
         {{kCabinetSchedule, "Outdoor Kitchen Corner Cabinet - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Outdoor Kitchen Cabinet - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Outdoor Kitchen 45\xB0 Corner Cabinet - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Outdoor Kitchen Cabinet w/2 Burner Gas Grill - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Outdoor Kitchen Cabinet w/Sink - W:24\", H:36\", D:24\"", 1, 7900}},
         {kShort}},
        {"any other style is an island cabinet whatever its type",
         [&] {
             // As library cabinets these types would be a refrigerator and a top cabinet. Here the
             // type is ignored, and 4001 is even measured by its base sizes, H:36 and D:24.
             Kitchen(KitchenCabinet(211, 0, 4005, 0));
             Kitchen(KitchenCabinet(211, 226, 4001, 4012));
         },
         {{kCabinetSchedule, "Island Cabinet - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Island Cabinet w/Range - W:24\", H:36\", D:24\"", 1, 7900}},
         {kShort, kShort}},
        {"a wall cabinet and a library cabinet share a row, first description kept",
         [&] {
             // Both builders produce the same name, so the quantity is 2 and the short text of the
             // wall cabinet stays. The next case swaps the calls and expects the long text.
             Kitchen(KitchenCabinet(213, 0, 4000, 4010));
             Library(LibraryCabinet(4000, 4010));
         },
         {{kCabinetSchedule, "Base Cabinet w/Oven - W:24\", H:36\", D:24\"", 2, 7900}},
         {kShort}},
        {"the library cabinet first",
         [&] {
             Library(LibraryCabinet(4000, 4010));
             Kitchen(KitchenCabinet(213, 0, 4000, 4010));
         },
         {{kCabinetSchedule, "Base Cabinet w/Oven - W:24\", H:36\", D:24\"", 2, 7900}},
         {kLong}},
        {"wall 4002: base row short, top row long; wall 4001 by top sizes",
         [&] {
             // Appliance 4009 keeps the second cabinet out of the top row made by 4002, which is
             // why three rows remain, each with its own description.
             Kitchen(KitchenCabinet(213, 0, 4002, 0));
             Kitchen(KitchenCabinet(213, 0, 4001, 4009));
         },
         {{kCabinetSchedule, "Base Cabinet - W:24\", H:36\", D:24\"", 1, 7900},
          {kCabinetSchedule, "Top Cabinet - W:24\", H:30\", D:12\"", 1, 7900},
          {kCabinetSchedule, "Top Cabinet w/Microwave - W:24\", H:30\", D:12\"", 1, 7900}},
         {kShort, kLong, kShort}},
        {"wall 4004 nothing, 4019 a bookshelf; other kinds and no block nothing",
         [&] {
             // The reverse of the library rules: 4004 is an island there and nothing on a wall,
             // while 4019 is nothing there and a bookshelf here.
             Kitchen(KitchenCabinet(213, 0, 4004, 0));
             Kitchen(KitchenCabinet(213, 0, 4019, 0));
             Kitchen(KitchenCabinet(212, 0, 4000, 0));
             Kitchen(Element(211));
         },
         {{kCabinetSchedule, "Bookshelf - W:24\", H:36\", D:24\"", 1, 7900}},
         {kShort}},
    };
    RunBuildCases(cases, {kCabinetSchedule});
}

TEST_F(CabinetTest, FixturesAndObjectsOfTheShapeTools)
{
    const std::vector<BuildCase> cases = {
        {"a fixture named by its first child of sub-type 196",
         [&] {
             // The material code selects the fixture, and the child's name is added after a colon.
             // An empty name, or no child of sub-type 196, leaves the bare fixture name without
             // the colon.
             DesignElement* light = Element(1000);
             light->material = 80;
             Child(light, 5, 196, "Kitchen");
             Library(light);
             DesignElement* plain = Element(1000);
             plain->material = 80;
             Child(plain, 5, 196, "");
             Library(plain);
             DesignElement* fan = Element(1000);
             fan->material = 88;
             Child(fan, 5);
             Library(fan);
         },
         {{kLightingSchedule, "Recessed-Light Fixture: Kitchen", 1, 7110},
          {kLightingSchedule, "Recessed-Light Fixture", 1, 7110},
          {kLightingSchedule, "Ceiling Fan", 1, 7117}},
         {"", "", ""}},
        {"sub-type 111, a code outside the table, no content: nothing",
         [&] {
             // Each element breaks one condition: the first has a valid code and a child but an
             // excluded sub-type, the second a code without a fixture, the third a valid code but
             // no child.
             DesignElement* ignored = Element(1000);
             ignored->subType = 111;
             ignored->material = 80;
             Child(ignored, 5);
             Library(ignored);
             DesignElement* unknown = Element(1000);
             unknown->material = 77;
             Child(unknown, 5);
             Library(unknown);
             DesignElement* empty = Element(1000);
             empty->material = 80;
             Library(empty);
         },
         {},
         {}},
        {"a custom object and a library object of custom content share a row",
         [&] {
             // Names match without regard to case and the first spelling stays. The custom content
             // sits two levels down, below an inner library object, and must still be found; the
             // unnamed custom object at the end adds nothing.
             EstimateCustomObjects(Named(Element(15), "Gazebo"), document->settings);
             DesignElement* object = Named(Element(1000), "gazebo");
             DesignElement* inner = Child(object, 1000);
             Child(inner, 15);
             Library(object);
             EstimateCustomObjects(Element(15), document->settings);
         },
         {{kLibraryObjectSchedule, "Gazebo", 2, 9000}},
         {""}},
        {"the library object first gives the description",
         [&] {
             // Here the custom content is a direct child, after a sibling of kind 1000 that has
             // none. The library object's description survives the later merge.
             DesignElement* object = Named(Element(1000), "Gazebo");
             Child(object, 1000);
             Child(object, 15);
             Library(object);
             EstimateCustomObjects(Named(Element(15), "GAZEBO"), document->settings);
         },
         {{kLibraryObjectSchedule, "Gazebo", 2, 9000}},
         {"Object created in the Shapewright Gizmoplex."}},
        {"sub-type 194 by name; without a name nothing",
         [&] {
             DesignElement* shape = Named(Element(1000), "Arbor");
             shape->subType = 194;
             Library(shape);
             DesignElement* unnamed = Element(1000);
             unnamed->subType = 194;
             Library(unnamed);
         },
         {{kLibraryObjectSchedule, "Arbor", 1, 9000}},
         {"Object created in the Shapewright Voz Gizmoplex."}},
    };
    RunBuildCases(cases, {kLibraryObjectSchedule, kLightingSchedule});
    // Drops the rows of the last case, so index 0 below is the row just built. A fixture row
    // records the material code as its source kind, a custom object its element kind.
    BuildScheduleList();
    DesignElement* light = Element(1000);
    light->material = 80;
    Child(light, 5);
    Library(light);
    ASSERT_EQ(Rows(kLightingSchedule).size(), 1u);
    EXPECT_EQ(Rows(kLightingSchedule)[0]->sourceKind, 80);
    EstimateCustomObjects(Named(Element(15), "Bench"), document->settings);
    EXPECT_EQ(Rows(kLibraryObjectSchedule)[0]->sourceKind, 15);
}

TEST_F(CabinetTest, TheRunReachesLibraryIslandAndWallCabinets)
{
    // OnFloor takes the element out of the loose list, so it is not freed both there and with its
    // floor.
    OnFloor(LibraryCabinet(4000, 4010));
    OnFloor(KitchenCabinet(211, 0, 4000, 0));
    DesignElement* wall = Element(12);
    Point(wall, 0, 0);
    Point(wall, 200, 0);
    OnFloor(wall);
    DesignElement* onWall = KitchenCabinet(213, 0, 4000, 4010);
    // The new cabinet is the last loose entry, so this removes exactly that one; it must happen
    // before another element is made. From here on it belongs to the wall.
    loose.pop_back();
    onWall->parent = wall;
    onWall->floor = wall->floor;
    AppendChildElement(wall, onWall);
    // The cabinet on the wall is reached through its parent and merges with the library cabinet,
    // giving 2; the island keeps a row of its own.
    BuildEstimate();
    ExpectRows({kCabinetSchedule}, {{kCabinetSchedule, "Base Cabinet w/Oven - W:24\", H:36\", D:24\"", 2, 7900},
                                    {kCabinetSchedule, "Island Cabinet - W:24\", H:36\", D:24\"", 1, 7900}});
}

} // namespace
