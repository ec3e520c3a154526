// The framing words of an element as the exchange file leaves them in
// framingValues: the flags word in [2], then eight floats, kept as their
// bits, in [3] to [10]. Their meaning goes by kind: decks, floors, cutouts
// and floor framing: joist spacing, joist depth, flooring board width, three
// further values (decks: pier diameter and depth in the first two), joist
// angle, flooring angle; roofs: rafter depth, rafter spacing, truss spacing;
// columns: diameter, height; beams: height, width. framingValues [0] and [1]
// and the extValues are kept as read and steer nothing.
#pragma once
#include <cstdint>
#include <cstring>

#include "estimator/records/design_element.h"

// Indexes among the eight framing floats.
enum FramingWord : int {
    kJoistSpacingWord = 0,
    kJoistDepthWord = 1,
    kBoardWidthWord = 2,
    kPierDiameterWord = 3,
    kPierDepthWord = 4,
    kJoistAngleWord = 6,
    kFlooringAngleWord = 7,
    kColumnDiameterWord = 0,
    kColumnHeightWord = 1,
    kBeamHeightWord = 0,
    kBeamWidthWord = 1,
};
constexpr int kFlagsWordAt = 2;
constexpr int kFirstFramingFloatAt = 3;
// The flags word followed by the eight framing floats.
constexpr int kFramingWordCount = 9;

constexpr uint32_t kWoodBit = 0x4;
constexpr uint32_t kSteelBit = 0x8;
constexpr uint32_t kConcreteRoomBit = 0x10;
constexpr uint32_t kRimJoistsBit = 0x800;
constexpr uint32_t kJoistsBit = 0x200000;
constexpr uint32_t kDeckFlooringBit = 0x400000;
constexpr uint32_t kAutoFloorBit = 0x800000;

inline uint32_t FramingFlags(const DesignElement* e) { return e->framingValues[kFlagsWordAt]; }

inline float FramingFloat(const DesignElement* e, int word)
{
    float value = 0.0f;
    std::memcpy(&value, &e->framingValues[kFirstFramingFloatAt + word], sizeof value);
    return value;
}

// Floors and cutouts keep their thickness in the first of the five sizes,
// where coping keeps its own.
inline float ElementThickness(const DesignElement* e) { return e->height; }
