// The estimator's records of the design: elements and their outline points,
// larger than the photo editor's objects. Elements and points come
// zero-filled from record pools (base/record_pool.h): make them with
// NewDesignElement and NewElementPoint, release them with FreeDesignElement
// and FreeElementPoints, never with std::free. Every block they own is
// allocated zero-filled with std::calloc and released with std::free, but
// for the names (estimator/records/element_names.h).
// Coordinates are inches, with
// y the vertical axis: the plan lies in x and z.
#pragma once
#include <cstdint>

#include "base/object_kinds.h"
#include "base/rgb16.h"
#include "base/vector3.h"

struct DesignElement;
struct EstimateFloor;
struct OpeningBlock;
struct OutdoorKitchenBlock;
struct PlantDescription;
struct WallSideBlock;

struct ElementPoint {
    ElementPoint* prev;
    int16_t kind;
    uint8_t selected;
    uint8_t selectable;
    uint8_t pointFlag;
    Vector3 inTangent;
    Vector3 position;
    Vector3 outTangent;
    Vector3 extraTriple;
    DesignElement* owner;
    uint32_t material;
    uint32_t material2;
    float texU;
    float texV;
    float ringFraction;
    float ringLength;
    Rgb16 materialColor;
    Rgb16 material2Color;
    float baseElevation;
    uint32_t wallCode;
    int16_t segmentCodeA;
    int16_t segmentCodeB;
    uint32_t segmentKind;
    uint32_t wallId;
    uint32_t auxLong;
    // Wall points of files 5000 to 12000 carry a side block in wallId's and
    // in auxLong's place; owned by the point.
    WallSideBlock* wallSideA;
    WallSideBlock* wallSideB;
    float pointHeight;
    float heightParamA;
    float heightParamB;
    float heightParamC;
    float heightParamD;
    uint16_t auxWordC;
    int16_t textureScales[4];
    uint32_t pointSerial;
    uint32_t framingValue;
    ElementPoint* next;
};

// What an element's attachment points at; freed by this, never by kind.
enum AttachmentType : uint8_t {
    AttachmentNone = 0,
    AttachmentBlock,           // one plain block (texts, group blocks)
    AttachmentOpening,         // OpeningBlock
    AttachmentRoofPiece,       // RoofPieceBlock
    AttachmentPointLists,      // AttachedPointLists
};

struct DesignElement {
    DesignElement* prev;
    int16_t kind;
    uint8_t closed;
    uint8_t selectable;
    Rgb16 pen;
    uint16_t styleWords[3];
    Rgb16 brush;
    float penWidth;
    int16_t styleCode;
    int16_t subStyleCode;
    float viewBounds[4];
    float box[6];
    ElementPoint* firstPoint;
    DesignElement* firstChild;
    DesignElement* parent;
    DesignElement* firstExtraChild;
    EstimateFloor* floor;
    void* attachment;
    AttachmentType attachmentType;
    int16_t ringCount;
    uint32_t pointCount;
    uint8_t auxFlag;
    int16_t auxWord;
    uint32_t material;
    uint32_t materialFrame[4];
    float textureExtent[4];
    int16_t textureMapping;
    uint8_t textureFlag;
    float sizeDefault;
    char* picturePath;                   // kind 130, owned
    OutdoorKitchenBlock* kitchenBlock;   // kinds 211 and 213, owned
    DesignElement* linkedElement;        // owned
    uint32_t libraryValue;
    PlantDescription* plantInfo;         // owned
    uint32_t subType;
    uint32_t material2;
    uint32_t material3;
    Rgb16 color2;
    Rgb16 color3;
    float offsetDefault;
    uint8_t auxFlag2;
    uint32_t material4;
    Rgb16 color4;
    uint32_t material5;
    Rgb16 color5;
    // Pairs for the second, third, fourth, fifth and primary material.
    int16_t textureScales[10];
    uint32_t locationCode;
    float height;
    float spacing;
    float measureA;
    float measureB;
    float measureC;
    uint32_t codeA;
    uint32_t codeB;
    uint8_t* fontBlock;                  // kinds 144 and 145: the text's font, owned
    char* nameText;                      // owned, element_names.h
    char* nameText2;                     // owned, element_names.h
    void* scratchBlock;
    uint32_t serial;
    uint8_t extFlag;
    uint32_t extValues[3];
    DesignElement* partChildren;
    uint32_t framingValues[11];
    DesignElement* next;
};

constexpr float kEmptyBound = 32000.0f;

DesignElement* NewDesignElement(int16_t kind, uint8_t closed, uint8_t selectable, Rgb16 pen,
                                Rgb16 brush, float penWidth, uint16_t styleCode,
                                uint16_t subStyleCode, const float viewBounds[4],
                                ElementPoint* firstPoint, DesignElement* firstChild,
                                DesignElement* parent, EstimateFloor* floor, void* attachment);
void FreeDesignElement(DesignElement* element);
// Frees a whole sibling list from its head.
void FreeElementList(DesignElement* head);
// Frees an element an owner holds outside every list (a linked element, a
// kitchen container) without touching the floor it names.
void FreeOwnedElement(DesignElement* element);
void FreeElementAttachment(DesignElement* element);
// Replaces an element's attachment, freeing the old one first.
void SetElementAttachment(DesignElement* element, void* attachment, AttachmentType type);
DesignElement* CopyDesignElement(const DesignElement* source, DesignElement* parent,
                                 DesignElement* previous, float offsetX, float offsetZ,
                                 uint8_t linkIntoFloor, int32_t command);

ElementPoint* NewElementPoint(int16_t kind, uint8_t selected, uint8_t pointFlag, Vector3 inTangent,
                              Vector3 position, Vector3 outTangent, Vector3 extraTriple,
                              DesignElement* owner);
// Appends at the end of the element's points and counts it.
void AppendElementPoint(ElementPoint* point, DesignElement* element);
// The same in constant time for a caller that keeps the list's last point
// (null while it is empty).
void AppendElementPointAfter(ElementPoint* point, DesignElement* element, ElementPoint* last);
void FreeElementPoints(DesignElement* element);
void CopyElementPoints(const DesignElement* source, DesignElement* target, float offsetX,
                       float offsetZ, uint8_t selected);
// Appends element at the end of the list that starts at head.
void AppendElementToList(DesignElement** head, DesignElement* element);
// Appends child at the end of parent's child list with parent as its parent.
void AppendChildElement(DesignElement* parent, DesignElement* child);
// The list's point at index (from 0), or its first point when there is none.
ElementPoint* ElementPointAt(DesignElement* element, int32_t index);
uint32_t CountElementPoints(const DesignElement* element);

void SetEmptyViewBounds(float bounds[4]);
void SetEmptyBox(float box[6]);
void ExtendExtentsByPoint(float x, float y, float z, float viewBounds[4]);
void GetElementExtents(const DesignElement* element, uint8_t withChildren, float viewBounds[4],
                       uint8_t option2, uint8_t option3);
void GetElementBox(const DesignElement* element, uint8_t withChildren, float box[6],
                   uint8_t option2);
// Recomputes viewBounds and box of the element from its points (and, when
// asked, its children).
void RecomputeElementBounds(DesignElement* element, uint8_t withChildren);
float MeasureElementPathLength(const DesignElement* element);

struct OutlineVertex;
// Appends the flattened piece from a to b (without b) to a vertex array of
// model/flatten.h.
void SampleCurvePoints(OutlineVertex** vertices, const ElementPoint* a, const ElementPoint* b,
                       int32_t* count, int32_t* added);
void DropElementToPlan(DesignElement* element, uint8_t withChildren);
