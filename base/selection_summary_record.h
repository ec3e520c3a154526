// The two summaries of the current selection that the design settings keep:
// each value comes with a "common" flag that gathering over the selection
// clears when the selected objects differ in it.
#pragma once
#include <cstdint>

#include "base/rgb16.h"

template <typename T>
struct SummaryEntry {
    uint8_t common;
    uint8_t spare;
    T value;
};

// 48 bytes in the settings block.
struct AttributeSummary {
    SummaryEntry<int16_t> fixedOne;        // spare holds a second flag byte
    SummaryEntry<Rgb16> penColor;
    SummaryEntry<int16_t> penWidth;
    SummaryEntry<Rgb16> fillColor;
    SummaryEntry<int16_t> penStyle;
    SummaryEntry<int16_t> optionBit80;     // bit 0x80 of the option-bits word, 0 or 1
    SummaryEntry<int16_t> primaryOptionCode;
    SummaryEntry<int16_t> optionBit100;    // bit 0x100, 0 or 1
    SummaryEntry<int16_t> toggleOptionCode;
    SummaryEntry<int16_t> fixedFortyOne;
};

// 6 bytes in the settings block.
struct ReadoutSummary {
    uint8_t first;                         // set until the first object is merged
    uint8_t common;
    float value;
};
