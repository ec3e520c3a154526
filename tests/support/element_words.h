// The places the exchange reader leaves an element's framing words and
// sizes in, for tests that build a DesignElement in memory. framingValues
// counts from 1 in the element record: the flags word is its third value
// ([2] here) and the eight framing floats its fourth to eleventh ([3] to
// [10]), in the order joist spacing, joist depth, flooring board width, three
// further values (decks: pier diameter and depth), joist angle, flooring
// angle; roofs: rafter depth, rafter spacing, truss spacing; columns:
// diameter, height; beams: height, width.
#pragma once
#include <cstdint>
#include <cstring>

#include "estimator/records/design_element.h"

inline void SetFlagsWord(DesignElement* e, uint32_t flags) { e->framingValues[2] = flags; }

// index 0 to 7 among the eight framing floats.
inline void SetFramingFloat(DesignElement* e, int index, float value)
{
    std::memcpy(&e->framingValues[3 + index], &value, sizeof value);
}

inline float FramingFloatAt(const DesignElement* e, int index)
{
    float value = 0.0f;
    std::memcpy(&value, &e->framingValues[3 + index], sizeof value);
    return value;
}

// A roof's pitch is its first size; a floor's or cutout's thickness the
// first of its five sizes.
inline void SetRoofPitch(DesignElement* roof, float pitch) { roof->penWidth = pitch; }
inline void SetThickness(DesignElement* e, float thickness) { e->height = thickness; }
