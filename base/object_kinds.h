#pragma once
#include <cstdint>

// The host's 16-bit kind codes, each under one name; every code that either
// program tests is named here and nowhere else. A code the host gives no
// name of its own is named by its number (KindHost58). Every other host
// code is carried unchanged.
enum ObjectKind : int16_t {
    KindRectangle = 1,
    KindOval = 2,
    KindHost3 = 3,
    KindMultigon = 4,
    KindArc = 5,
    KindLine = 6,
    KindPolygon = 8,
    KindPolyline = 9,
    KindHost10 = 10,
    KindHost11 = 11,
    KindWall = 12,
    KindFloor = 13,
    KindRoof = 14,
    KindCustomObject = 15,
    KindDoor = 16,
    KindWindow = 17,
    KindHost18 = 18,
    KindHost19 = 19,
    KindHost20 = 20,
    KindPropertyLine = 21,
    KindPathway = 22,
    KindStrip = 23,
    KindEdging = 24,
    KindFence = 25,
    KindFillRegion = 26,
    KindFillRegion2 = 27,
    KindPlant = 28,
    KindPaintRegion = 29,
    KindTerrainRegion = 30,
    KindHost31 = 31,
    KindHost32 = 32,
    KindHost33 = 33,
    KindHost34 = 34,
    KindHost35 = 35,
    KindHost36 = 36,
    KindStaircase = 38,
    KindHost41 = 41,
    KindHost43 = 43,
    KindRailing = 45,
    KindHost46 = 46,
    KindHost47 = 47,
    KindCutout = 48,
    KindHost49 = 49,
    KindHost50 = 50,
    KindDeck = 51,
    KindHost52 = 52,
    KindDeckSteps = 53,
    KindHost54 = 54,
    KindWallFixture = 56,
    KindRoofPanel = 57,
    KindHost58 = 58,
    KindHost59 = 59,
    KindHost60 = 60,
    KindHost61 = 61,
    KindSlopeLine = 62,
    KindHost68 = 68,
    KindHost69 = 69,
    KindHost71 = 71,
    KindHost72 = 72,
    KindHost79 = 79,
    KindHost80 = 80,
    KindHost81 = 81,
    KindHost82 = 82,
    KindHost88 = 88,
    KindHost98 = 98,
    KindLibraryOptionFirst = 100,
    KindHost102 = 102,
    KindHost107 = 107,
    KindLibraryOptionLast = 108,
    KindHost110 = 110,
    KindHost111 = 111,
    KindHost113 = 113,
    KindHost114 = 114,
    KindPier = 115,
    KindPostTension = 116,
    KindDuct = 117,
    KindHost118 = 118,
    KindHost119 = 119,
    KindHost120 = 120,
    KindHost121 = 121,
    KindHost122 = 122,
    KindHost123 = 123,
    KindSprinkler = 125,
    KindHost127 = 127,
    KindHost128 = 128,
    KindHost129 = 129,
    KindPicture = 130,
    KindPictureQuad = 131,
    KindSlopeBand = 133,
    KindHost134 = 134,
    KindFloor3 = 136,
    KindHost137 = 137,
    KindGroupWithBlock = 139,
    KindHost141 = 141,
    KindHost142 = 142,
    KindHost143 = 143,
    KindText = 144,
    KindText2 = 145,
    KindWallAccessory = 157,
    KindHost158 = 158,
    KindSkylight = 160,
    KindHost165 = 165,
    KindRoofOpening = 166,
    KindPoolPart = 170,
    KindTextBox = 200,
    KindLabel = 201,
    KindOutdoorKitchen = 211,
    KindOutdoorKitchenOnWall = 213,
    KindFloorFraming = 220,
    KindSupportBeam = 221,
    KindSupportColumn = 222,
    KindHost301 = 301,
    KindMetafileObject = 302,
    KindHost900 = 900,
    KindLibraryObject = 1000,
};

// The sub-kind that refines a kind (the estimator's sub-type). A paint region's
// sub-kind is the shape it was drawn as, kSubKindRectangle to kSubKindShapeLast.
constexpr int32_t kSubKindRectangle = 1;
constexpr int32_t kSubKindOval = 2;
constexpr int32_t kSubKindPolygon = 3;
constexpr int32_t kSubKindMultigon = 4;
constexpr int32_t kSubKindTwoPointLine = 6;
constexpr int32_t kSubKindCurve = 7;
constexpr int32_t kSubKindShapeLast = 9;
constexpr int32_t kSubKindHost54 = 54;               // a wall drawn with a second attached outline
constexpr int32_t kSubKindUnscaled = 89;             // left alone by Scale, picked and sized whole
constexpr int32_t kSubKindHost111 = 111;
constexpr int32_t kSubKindSmoothedOutline = 112;
constexpr int32_t kSubKindGroupWithBlock = 136;      // a library group carrying a 158-byte block
constexpr int32_t kSubKindHookedFixtureLine = 138;   // a wall-fixture line through a hook
constexpr int32_t kSubKindUserPlant = 153;           // a plant described by a file of its own
constexpr int32_t kSubKindPool = 170;                // a library pool, and its coping
constexpr int32_t kSubKindPoolShell = 171;
constexpr int32_t kSubKindPoolCutout = 172;
constexpr int32_t kSubKindPoolDepth = 173;
constexpr int32_t kSubKindAttachedPointLists = 194;  // a library object with point lists attached
constexpr int32_t kSubKindNamedEdging = 196;
constexpr int32_t kSubKindOutdoorKitchenPiece = 213;
constexpr int32_t kSubKindStraightRailing = 802;
constexpr int32_t kSubKindHost4021 = 4021;           // the outdoor kitchen's first three containers
constexpr int32_t kSubKindHost4022 = 4022;
constexpr int32_t kSubKindHost4027 = 4027;

// Point kinds. Points of PointHost2 and PointPieCentre join their neighbours
// straight and are left out when a paint region is drawn.
enum PointKind : int16_t {
    PointPlain = 1,
    PointHost2 = 2,
    PointPieCentre = 4,
    PointArc = 5,
    PointGate = 6,              // a fence's gate opening starts here
};

// Tool palette kinds: each gives its panes' class, size and direction.
enum PaletteKind : int16_t {
    PaletteSelect = 1,          // select, zoom and pan
    PaletteHost3 = 3,
    PalettePattern = 4,
    PaletteReadout = 5,
    PaletteHost7 = 7,
    PaletteHost10 = 10,
    PaletteHost11 = 11,
    PaletteHost12 = 12,
    PaletteHost13 = 13,
    PaletteHost14 = 14,
    PaletteHost15 = 15,
    PaletteHost16 = 16,
    PaletteHost17 = 17,
    PaletteShapeTools = 18,
    PaletteHost19 = 19,
    PaletteSpare = 30,
    PaletteHost31 = 31,
    PaletteHost32 = 32,
    PaletteExtraTools = 33,
    PaletteHost34 = 34,
    PaletteHost35 = 35,
    PaletteModeTabs = 36,
};

// The design settings' unit system.
constexpr int16_t kUnitImperial = 3;
constexpr int16_t kUnitMetric = 4;
