// What the editor asks of the rendering above it: the 3D view's drags, the
// offscreen paint target and an object's faces. The photo editor fills the
// entries once at start; an entry it leaves does nothing.
#pragma once

struct DesignObject;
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
    // An object's faces in the 3D scene.
    void (*BuildObjectFaces)(DesignObject* object);
    void (*RebuildObjectFaces)(DesignObject* object);
};

extern EditorRequests EditorAsks;
// The table as it starts, every entry its stub.
const EditorRequests& UnansweredEditorRequests();
