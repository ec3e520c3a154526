// Design objects and the points of their outlines.
//
// Objects and points come zero-filled from record pools (base/record_pool.h):
// make them with NewDesignObject and NewPointRecord (or the Allocate*Record
// calls), release an object with DeleteObject and a point that belongs to no
// object with FreePointRecord, never with std::free. Every block an object
// owns (attachment blocks, texts, font and drawing blocks) is allocated
// zero-filled with std::calloc and released with std::free: a reader that
// hands an object a block must allocate it the same way.
#pragma once
#include <cstdint>

#include "base/object_kinds.h"
#include "base/rgb16.h"
#include "base/serial_counters.h"
#include "base/vector3.h"

struct LayerRecord;
struct PointRecord;

// Cached 2D box of an object in view coordinates.
struct ViewBounds {
    float top;
    float left;
    float bottom;
    float right;
};

// Cached 3D box of an object; y grows downward, so maxY is the bottom.
struct ModelBox {
    float minY;
    float minX;
    float minZ;
    float maxY;
    float maxX;
    float maxZ;
};

enum PaintKind : int32_t {
    PaintNone = 0,
    PaintMaterial = 901,
    PaintColor = 902,
    PaintReplicate = 903,
    PaintFill = 904,
};

struct DesignObject {
    DesignObject* previous;
    int16_t kind;                 // ObjectKind
    uint8_t closed;
    uint8_t objectFlag;           // stored and copied; no editing code tests it
    Rgb16 penColor;               // paint objects keep their paint colour here
    Rgb16 thirdColor;
    Rgb16 brushColor;
    float penWidth;               // drawing units; 0 or less draws no outline
    int16_t penStyle;             // 6 solid, 7 to 11 dash patterns
    int16_t fillMode;             // 0 no fill
    ViewBounds viewBounds;
    ModelBox modelBox;
    PointRecord* firstPoint;
    DesignObject* firstChild;
    DesignObject* parent;
    DesignObject* secondChild;    // further owned chain, deleted with the object
    LayerRecord* layer;
    void* attachment;             // kind-specific block (see below)
    int16_t ringCount;
    int32_t pointCount;
    uint8_t horizontalFlip;       // Replicate: image flip; Material: custom-material flag
    int16_t windingSign;          // 1 or -1
    int32_t paintKind;            // PaintKind, 0 for other objects
    float materialFrame[4];       // top, left, bottom, right of the first ring
    float frameCopy[4];
    int16_t planeCode;            // 1 x/y, 2 x/z, 3 z/y
    uint8_t facesStale;
    float plantSize;              // inches
    char* text;                   // Picture: owned image path; others: drawing's second pointer
    uint32_t spare[2];
    void* plantRecord;
    int32_t subKind;
    int32_t texture1;
    int32_t texture2;
    Rgb16 slot1Color;
    Rgb16 slot2Color;
    float baseHeight;             // inches
    uint8_t faceFlag;             // faces follow the terrain
    int32_t texture3;
    Rgb16 slot3Color;
    int32_t texture4;
    Rgb16 slot4Color;
    int16_t scales[10];           // horizontal, vertical of slots 1 to 4, then two more
    uint32_t categoryBits;
    float shapeParams[5];
    int32_t orientation;          // by paint kind: flip, orientation, colour mask; Text: alignment
    void* fontBlock;              // Text: 65-byte block holding the 60-byte font description
    void* drawingBlock;           // cached by the outline drawing
    int32_t storedValue;          // kept in undo states
    uint32_t serial;
    DesignObject* next;
    // Where AppendPointRecord left the end of the point chain, and the point
    // count then: a hint it trusts only while the count is unchanged and the
    // point still ends this object's chain, so appending takes constant time.
    PointRecord* lastPoint;
    int32_t lastPointCount;
    // Editing state of the image view: point-by-point editing of a paint
    // region and the outline the view last drew it with (x, y pairs in view
    // units, owned, calloc'ed).
    int32_t pointLevel;
    // Set: the object's readout value is not shown, so a selection holding
    // it has no common readout. Not stored with the object.
    uint8_t readoutOff;
    int32_t* viewOutline;
    int32_t viewOutlineCount;
};

// The links, flags and position come first so a walk of the points reads one
// cache line per point; every reader and writer goes field by field.
struct PointRecord {
    PointRecord* next;
    PointRecord* previous;
    int16_t kind;                 // 1 plain, 5 arc or oval, 4 pie centre; 2 and 4 straighten
    uint8_t selected;
    uint8_t selectable;
    uint8_t locked;
    uint8_t mark;                 // set and cleared by selection modes 7 and 8
    Vector3 incoming;             // Hermite tangent arriving at the point
    Vector3 position;
    Vector3 outgoing;
    Vector3 fourth;               // carried and copied
    DesignObject* owner;
    int32_t texture1;
    int32_t texture2;
    float textureU;
    float textureV;
    float ringDistance;
    float ringLength;
    Rgb16 slot1Color;
    Rgb16 slot2Color;
    float segmentHeight;
    int32_t hostValue;            // host values, carried through the exchange file
    int16_t hostShorts[2];
    int32_t hostWords[3];
    float hostFloats[5];
    int16_t scales[4];            // horizontal, vertical of slots 1 and 2
    uint32_t serial;
};

// Attachment of a door, window or wall fixture (kinds 16, 17, 53, 56). On
// file it is a 60-byte block whose words at 4 and 8 hold the indices of the
// two wall points; in memory those are links.
struct OpeningRecord {
    int16_t field0;
    int16_t styleCode;
    PointRecord* segmentStart;
    PointRecord* segmentEnd;
    int32_t values[2];
    float sizes[2];
    float height;                 // drawing units
    DesignObject* pieceList;
    int32_t pieceValues[2];
    uint8_t side;                 // wall fixtures
    float swingAngle;             // radians, doors
    int16_t handCode;             // doors: 4 or 0
    int32_t tail[2];
};

constexpr int kOpeningBlockSize = 60;

// Writes the opening as its 60-byte little-endian block, with the given
// point indices in place of the two links.
void PackOpeningRecord(const OpeningRecord& opening, uint32_t startIndex, uint32_t endIndex,
                       uint8_t block[kOpeningBlockSize]);
// Fills the opening from a 60-byte block; the two links are cleared and the
// stored indices returned for the caller to resolve.
void UnpackOpeningRecord(const uint8_t block[kOpeningBlockSize], OpeningRecord* opening,
                         uint32_t* startIndex, uint32_t* endIndex);

// The bare records, zero-filled, from their pools; the Free calls release
// the record alone, nothing it links to or owns.
DesignObject* AllocateObjectRecord();
void FreeObjectRecord(DesignObject* object);
PointRecord* AllocatePointRecord();
void FreePointRecord(PointRecord* point);

bool IsOpeningKind(int16_t kind);       // 16, 17, 53, 56
bool IsTerrainKind(int16_t kind);       // 30, 62, 133
// A paint region drawn as a shape (sub-kind 1 to 9).
bool IsShapedPaintRegion(const DesignObject* object);

DesignObject* NewDesignObject(int16_t kind, uint8_t closed, uint8_t objectFlag, Rgb16 penColor,
                              Rgb16 brushColor, float penWidth, int16_t penStyle,
                              int16_t fillMode, ViewBounds viewBounds, PointRecord* firstPoint,
                              DesignObject* firstChild, DesignObject* parent, LayerRecord* layer,
                              void* attachment);
PointRecord* NewPointRecord(int16_t kind, uint8_t selected, uint8_t locked, Vector3 incoming,
                            Vector3 position, Vector3 outgoing, Vector3 fourth,
                            DesignObject* owner);
void AppendPointRecord(PointRecord* point, DesignObject* object);
void InsertPointRecord(PointRecord* point, DesignObject* object, PointRecord* after);
// Unlinks one point of the object's chain and gives it back to its pool.
void RemovePointRecord(DesignObject* object, PointRecord* point);
void FreeObjectPoints(DesignObject* object);
void CopyPointList(const DesignObject* source, DesignObject* target, float dx, float dz,
                   uint8_t selected);

DesignObject* UnlinkObject(DesignObject* object);
void DeleteObject(DesignObject* object);
void DeleteObjectOrSegment(DesignObject* object);
void PruneWallOpenings(DesignObject* wall);
bool AreAllWallPointsSelected(const DesignObject* object);
bool FindSelectedWallSegment(const DesignObject* wall, PointRecord** first, PointRecord** second);
bool IsWallSegmentOccupied(const DesignObject* wall, const PointRecord* first,
                           const PointRecord* second);
void DeleteOpeningsAtPoint(DesignObject* wall, const PointRecord* point);

void GetObjectCentre(const DesignObject* object, float* horizontal, float* vertical);
int32_t CountSelectedPoints(const DesignObject* object);
int32_t CountSelectedPaintRegions();
DesignObject* FindNthSelectedObject(int32_t n);
