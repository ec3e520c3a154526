// What the image view asks of the live 3D preview: its render view, which the
// view keeps sized and repaints after a pan, and a fresh frame before a pan
// drag. The rendering carries them out (render/render_window.h,
// render/preview_frames.h).
#pragma once
#include <windows.h>

// RenderWindow, which the model names too.
#include "model/view_hooks.h"

void PrepareRenderViewFrame();
