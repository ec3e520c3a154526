// The attachment blocks that exchange element records carry: openings, wall
// sides, roof pieces, outdoor kitchens and attached point lists. Every element
// a block holds is owned by it.
#pragma once
#include <cstdint>

#include "base/rgb16.h"

struct DesignElement;
struct ElementPoint;

// One side's trim: its material with the five 16-bit words stored after it,
// in their order on file: the texture-scale pair (for a paint, -1 and the
// paint's category), then the colour.
struct TrimSlot {
    uint8_t present;
    uint32_t material;
    int16_t scales[2];
    Rgb16 color;
    DesignElement* element;
};

struct OpeningBlock {
    int16_t styleA;
    int16_t styleB;
    // Indexes into the owning wall's or deck's points, then the points themselves.
    int32_t pointIndexA;
    int32_t pointIndexB;
    ElementPoint* pointA;
    ElementPoint* pointB;
    int32_t values[5];
    DesignElement* firstList;
    OpeningBlock* prevBlock;
    OpeningBlock* nextBlock;
    uint8_t flag;
    int32_t value5;
    int16_t words[3];
    int32_t value6;
    DesignElement* listA;       // kind 61
    DesignElement* listB;       // any other kind
    DesignElement* listC;       // kind 128
    DesignElement* furtherList;
    DesignElement* listD;       // kind 15, members without parent
    DesignElement* furtherList2;
    DesignElement* furtherList3;
    TrimSlot trim[2];
};

struct WallSideBlock {
    int32_t markerA;
    int32_t markerB;
    DesignElement* elementA;
    DesignElement* elementB;
    uint32_t materials[5];
    Rgb16 colors[5];
    int16_t scales[5][2];
};

// A material reference and the five 16-bit words stored with it, as read.
struct MaterialWords {
    uint32_t material;
    int16_t words[5];
};

constexpr int kRoofPieceLists = 6;  // a first list, then kinds 61, 19, 128, 158, 165

struct RoofPieceBlock {
    int16_t styleA;
    int16_t styleB;
    int32_t values[5];
    uint8_t bytes[2];
    DesignElement* piece;
    DesignElement* lists[kRoofPieceLists];
    MaterialWords materials[2];
};

constexpr int kKitchenValues = 54;
constexpr int kKitchenMaterials = 8;

struct OutdoorKitchenBlock {
    int32_t values[kKitchenValues];
    MaterialWords materials[kKitchenMaterials];
    DesignElement* containers[3];  // sub-types 4021, 4022, 4027
};

struct AttachedPointItem {
    AttachedPointItem* prev;
    int32_t count;
    int32_t (*triplesA)[3];
    int32_t (*pairs)[2];
    int32_t (*triplesB)[3];
    uint32_t material;
    int16_t scales[2];
    uint16_t words[3];
    int32_t longs[4];
    AttachedPointItem* next;
};

struct AttachedPointLists {
    char* text;
    int32_t value;
    uint8_t byteA;
    uint8_t byteB;
    AttachedPointItem* firstItem;
};

// Frees the slot's element and marks the slot empty.
// The bytes of an opening block's first kOpeningBlockHeadSize bytes, as the
// host's memory image holds them (least significant byte first): the styles,
// the point indexes, the values, the flag and the words. The rest of the
// block stays as it is.
constexpr uint32_t kOpeningBlockHeadSize = 60;
void ReadOpeningBlockHead(const uint8_t* bytes, OpeningBlock* block);

void FreeTrimSlot(TrimSlot* slot);
void FreeOpeningBlock(OpeningBlock* block);
void FreeRoofPieceBlock(RoofPieceBlock* block);
void FreeOutdoorKitchenBlock(OutdoorKitchenBlock* block);
void FreeAttachedPointLists(AttachedPointLists* lists);
