// What the editor asks of the rendering above it beyond what the model asks
// (model/model_requests.h): the 3D view's drags and the offscreen paint
// target. The photo editor fills the entries once at start; an entry it
// leaves does nothing.
#pragma once

struct HWND__;

struct EditorRequests {
    // The 3D view's navigation drags the image view starts.
    void (*DragZoomView)(HWND__* view);
    void (*DragCameraHeading)();
    void (*DragCameraPosition)();
    // The offscreen paint target: a frame rendered into it, copied onto the
    // view, and the target released.
    void (*PrepareRenderViewFrame)();
    void (*RenderViewOffscreen)();
    void (*BlitOffscreenToImageView)();
    void (*ReleaseOffscreenTarget)();
};

extern EditorRequests EditorAsks;
// The table as it starts, every entry its stub.
const EditorRequests& UnansweredEditorRequests();
