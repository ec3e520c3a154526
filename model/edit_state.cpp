#include "model/edit_state.h"
#include "model/scene_hooks.h"
#include "model/view_hooks.h"

// The tool and mode tab the tool panes show.
int16_t CurrentToolId = ToolSelect;
int16_t CurrentEditingMode = ModeColorBlending;

Rgb16 CurrentPaintColor = {65535, 65535, 65535};
MaterialChoice CurrentMaterial = {850, {65535, 65535, 65535}, {100, 100}};
uint8_t CustomMaterialChosen = 0;
int32_t PictureTextureName = 0;
float PictureScreenBox[4] = {100000.0f, 100000.0f, -100000.0f, -100000.0f};
// Set by the view's navigation drags; the outline flattening reads it.
uint8_t ViewDragActive = 0;
// The 3D view's window, set by the render window; a whole scene rebuild due.
HWND__* RenderWindow = nullptr;
uint8_t SceneRebuildPending = 0;
