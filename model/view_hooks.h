// What the model asks of the views: that the active image view repaint or
// take the select tool, whether a view drag runs, and the 3D view's window.
// The image view answers the first two, through ModelAsks (model_requests.h);
// the render window (render/render_window.cpp) sets its window.
#pragma once
#include <cstdint>

struct HWND__;

// Invalidates the whole client area of ActiveImageView without erasing.
void InvalidateImageView();

// Makes the select tool current (its button, cursor and tool id); force
// also when it already is.
void ResetToSelectTool(bool force);

// 1 while the image view is panned and while the 3D view's zoom, orbit and
// camera drags run: outlines are then flattened with straight segments so
// that the scene is rebuilt quickly. Kept with the editing state
// (model/edit_state.cpp), set by the drags.
extern uint8_t ViewDragActive;

// The OpenGL view of the live 3D preview; null while the preview has no
// render view.
extern HWND__* RenderWindow;
