// Element fields the builders read that the exchange reader keeps in raw
// words: the flags word and the framing floats.
#pragma once
#include <cstdint>
#include <cstring>

#include "estimator/app/design_element.h"

inline uint32_t ElementFlags(const DesignElement* element) { return element->extValues[2]; }

// The framing word at index (from 0) as the float whose bits it keeps.
inline float FramingFloat(const DesignElement* element, int index)
{
    float value = 0.0f;
    std::memcpy(&value, &element->framingValues[index], sizeof value);
    return value;
}
