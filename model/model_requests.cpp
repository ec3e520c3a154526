/*
 * Holds the callback table through which the model reaches the layers above it, filled at first
 * with stubs.
 */
#include "model/model_requests.h"

#include "base/request_stub.h"

namespace {

// The stubs are matched to the fields by position. A field added to ModelRequests without a stub
// here would start as null, and a call through it would crash instead of doing nothing.
constexpr ModelRequests kUnansweredModelRequests = {
    RequestStub<decltype(ModelRequests::InvalidateImageView)>::Do,
    RequestStub<decltype(ModelRequests::ResetToSelectTool)>::Do,
    RequestStub<decltype(ModelRequests::RebuildSwatchBar)>::Do,
    RequestStub<decltype(ModelRequests::ClearStatusBar)>::Do,
    RequestStub<decltype(ModelRequests::SetSelectionOnAllLayers)>::Do,
    RequestStub<decltype(ModelRequests::SetSelectionOnLayer)>::Do,
    RequestStub<decltype(ModelRequests::SetObjectSelection)>::Do,
    RequestStub<decltype(ModelRequests::FreeScene)>::Do,
    RequestStub<decltype(ModelRequests::RemoveObjectFaces)>::Do,
    RequestStub<decltype(ModelRequests::RebuildObjectFaces)>::Do,
    RequestStub<decltype(ModelRequests::RebuildScene)>::Do,
    RequestStub<decltype(ModelRequests::BuildObjectFaces)>::Do,
    RequestStub<decltype(ModelRequests::AllocateTerrainGrid)>::Do,
    RequestStub<decltype(ModelRequests::CaptureRenderedArea)>::Do,
};

} // namespace

// A writable copy, so filling its entries leaves the stub table intact.
ModelRequests ModelAsks = kUnansweredModelRequests;

const ModelRequests& UnansweredModelRequests() { return kUnansweredModelRequests; }
