// State of the view drags shared with the code that rebuilds the scene. The
// navigation drags the image view starts are asked through EditorAsks.
#pragma once
#include <cstdint>

#include "model/view_hooks.h"

// 1 while a camera marker drag runs.
extern uint8_t CameraDragActive;
