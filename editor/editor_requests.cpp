#include "editor/editor_requests.h"

namespace {

void Nothing() {}
void NothingView(HWND__*) {}
void NothingObject(DesignObject*) {}

constexpr EditorRequests kUnanswered = {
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

} // namespace

EditorRequests EditorAsks = kUnanswered;

const EditorRequests& UnansweredEditorRequests() { return kUnanswered; }
