/*
 * Sorts object kinds into placement bits with one switch; each kind gets a single bit, and a kind
 * not listed gets 2.
 */
#include "base/kind_categories.h"

#include "base/object_kinds.h"

uint32_t CategoryBitsOfKind(int16_t kind)
{
    switch (kind) {
    case KindRoof: case KindHost32: case KindHost33: case KindHost34: case KindHost35: case KindHost41:
        return 16;
    case KindPropertyLine: case KindPathway: case KindStrip: case KindEdging: case KindFence:
    case KindFillRegion: case KindFillRegion2: case KindPlant: case KindTerrainRegion:
        return 128;
    case KindDeck: case KindDeckSteps:
        return 64;
    default:
        return 2;
    }
}
