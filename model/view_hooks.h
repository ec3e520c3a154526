// What the model keeps of the views: whether a view drag runs, and the 3D
// view's window. The model asks the image view to repaint or take the select
// tool through ModelAsks (model/model_requests.h); the render window
// (render/render_window.cpp) sets its window.
#pragma once
#include <cstdint>

struct HWND__;

// 1 while the image view is panned and while the 3D view's zoom, orbit and
// camera drags run: outlines are then flattened with straight segments so
// that the scene is rebuilt quickly. Kept with the editing state
// (model/edit_state.cpp), set by the drags.
extern uint8_t ViewDragActive;

// The OpenGL view of the live 3D preview; null while the preview has no
// render view.
extern HWND__* RenderWindow;
