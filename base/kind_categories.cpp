#include "base/kind_categories.h"

uint32_t CategoryBitsOfKind(int16_t kind)
{
    switch (kind) {
    case 14: case 32: case 33: case 34: case 35: case 41:
        return 16;
    case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 30:
        return 128;
    case 51: case 53:
        return 64;
    default:
        return 2;
    }
}
