// What the frame asks about materials: the commands of the two material
// dialogs, and dropping the material textures the paint target loaded. The
// editor and the rendering carry them out.
#pragma once
#include <cstdint>

struct HWND__;

// The frame's commands 5424 (Change Material Scales...) and 5427 (Change
// Perspective Angle...): the undo state first, then the dialog from the
// resource library with the frame as owner. False for every other command.
bool RunMaterialCommand(HWND__* frame, uint16_t id);

void DeleteMaterialTextures();
