// The object command processor: an ObjectCommand code applied to the
// objects of the visible layers. Until the processor lands, a walk changes
// nothing.
#pragma once
#include <cstdint>

struct LayerRecord;

enum ObjectCommand : int32_t {
    CommandGatherReadouts = 8007,
    CommandRelayout = 7001,
};

// The one argument of a command: a pointer to the settings, a
// TransformRecord or a colour, or a plain integer, as the code needs.
union CommandArgument {
    void* pointer;
    int32_t value;
};

inline CommandArgument PointerArgument(void* pointer)
{
    CommandArgument a{};
    a.pointer = pointer;
    return a;
}

inline CommandArgument NoArgument() { return PointerArgument(nullptr); }

void ApplyCommandToLayers(LayerRecord* firstLayer, uint8_t selectedOnly, int32_t code,
                          CommandArgument argument);
