// The framing words of decks, floors, cutouts and floor framing: the flags
// word, then floats kept as their bits in the framing values.
#pragma once
#include <cstdint>
#include <cstring>

#include "estimator/app/design_element.h"

enum FramingWord : int {
    kJoistSpacingWord = 0,
    kJoistDepthWord = 1,
    kBoardWidthWord = 2,
    kJoistAngleWord = 6,
    kFlooringAngleWord = 7,
};
// The flags word followed by the eight framing floats.
constexpr int kFramingWordCount = 9;

constexpr uint32_t kWoodBit = 0x4;
constexpr uint32_t kSteelBit = 0x8;
constexpr uint32_t kConcreteRoomBit = 0x10;
constexpr uint32_t kRimJoistsBit = 0x800;
constexpr uint32_t kJoistsBit = 0x200000;
constexpr uint32_t kDeckFlooringBit = 0x400000;
constexpr uint32_t kAutoFloorBit = 0x800000;

inline uint32_t FramingFlags(const DesignElement* e) { return e->extValues[2]; }

inline float FramingFloat(const DesignElement* e, int word)
{
    float value = 0.0f;
    std::memcpy(&value, &e->framingValues[word], sizeof value);
    return value;
}

// Floors and cutouts keep their thickness in the first size.
inline float ElementThickness(const DesignElement* e) { return e->sizeDefault; }
