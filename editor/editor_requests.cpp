#include "editor/editor_requests.h"

namespace {

void Nothing() {}
void NothingView(HWND__*) {}
void NothingObject(DesignObject*) {}

} // namespace

EditorRequests EditorAsks = {
    NothingView,   // DragZoomView
    Nothing,       // DragCameraHeading
    Nothing,       // DragCameraPosition
    Nothing,       // PrepareRenderViewFrame
    Nothing,       // RenderViewOffscreen
    Nothing,       // BlitOffscreenToImageView
    Nothing,       // ReleaseOffscreenTarget
    NothingObject, // BuildObjectFaces
    NothingObject, // RebuildObjectFaces
};
