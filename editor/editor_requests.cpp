/*
 * Builds the constant table of stubs and starts the live EditorAsks as a copy of it, so a request
 * made before its entry is filled does nothing.
 */
#include "editor/editor_requests.h"

#include "base/request_stub.h"

namespace {

// Aggregate initialisation goes by position, so the stubs keep the member order of EditorRequests.
constexpr EditorRequests kUnansweredEditorRequests = {
    RequestStub<decltype(EditorRequests::DragZoomView)>::Do,
    RequestStub<decltype(EditorRequests::DragCameraHeading)>::Do,
    RequestStub<decltype(EditorRequests::DragCameraPosition)>::Do,
    RequestStub<decltype(EditorRequests::PrepareRenderViewFrame)>::Do,
    RequestStub<decltype(EditorRequests::RenderViewOffscreen)>::Do,
    RequestStub<decltype(EditorRequests::BlitOffscreenToImageView)>::Do,
    RequestStub<decltype(EditorRequests::ReleaseOffscreenTarget)>::Do,
};

} // namespace

EditorRequests EditorAsks = kUnansweredEditorRequests;

const EditorRequests& UnansweredEditorRequests() { return kUnansweredEditorRequests; }
