/*
 * Holds the table of function pointers through which the frame calls code above it, and fills it
 * with stubs so that a call is valid before anyone has supplied the real function. Callers go
 * through FrameAsks, while the constant table stays unchanged as the starting state.
 */
#include "framework/frame_requests.h"

#include "base/request_stub.h"

// While this is not 0, WalkThroughPreview also asks for a new sky texture offset after aiming the
// camera.
uint8_t SkyBackdropOn = 1;

namespace {

// The entries are matched to the struct's members by position, so a member added to FrameRequests
// needs its stub at the same place here. A member left out at the end would become a null pointer
// and crash when called. Stubs are chosen by function type, so members of the same type share one.
constexpr FrameRequests kUnansweredFrameRequests = {
    RequestStub<decltype(FrameRequests::ImageViewProc)>::Do,
    RequestStub<decltype(FrameRequests::LookspanWindowProc)>::Do,
    RequestStub<decltype(FrameRequests::PatternPaneWindowProc)>::Do,
    RequestStub<decltype(FrameRequests::RenderViewProc)>::Do,
    RequestStub<decltype(FrameRequests::ScrollImageView)>::Do,
    RequestStub<decltype(FrameRequests::UpdateScrollBars)>::Do,
    RequestStub<decltype(FrameRequests::CentreLogicalOrigin)>::Do,
    RequestStub<decltype(FrameRequests::HoldPictureAcrossOriginMove)>::Do,
    RequestStub<decltype(FrameRequests::ForgetPictureBitmap)>::Do,
    RequestStub<decltype(FrameRequests::DrawLayerSelectionMarks)>::Do,
    RequestStub<decltype(FrameRequests::DiscardTemporaryObject)>::Do,
    RequestStub<decltype(FrameRequests::SetFilteredSelectionOnAllLayers)>::Do,
    RequestStub<decltype(FrameRequests::SetFilteredSelectionOnLayer)>::Do,
    RequestStub<decltype(FrameRequests::IsColorObjectSelected)>::Do,
    RequestStub<decltype(FrameRequests::IsMaterialObjectSelected)>::Do,
    RequestStub<decltype(FrameRequests::DrawBitmapFile)>::Do,
    RequestStub<decltype(FrameRequests::DrawBitmapFileStretched)>::Do,
    RequestStub<decltype(FrameRequests::DeleteBitmapPalette)>::Do,
    RequestStub<decltype(FrameRequests::InitOpenImageDialog)>::Do,
    RequestStub<decltype(FrameRequests::RunOpenImageDialog)>::Do,
    RequestStub<decltype(FrameRequests::ConvertImageToBitmap)>::Do,
    RequestStub<decltype(FrameRequests::ReleaseImageKit)>::Do,
    RequestStub<decltype(FrameRequests::ExportRenderedImage)>::Do,
    RequestStub<decltype(FrameRequests::StageRenderedImage)>::Do,
    RequestStub<decltype(FrameRequests::ShowExportError)>::Do,
    RequestStub<decltype(FrameRequests::CreatePictureObject)>::Do,
    RequestStub<decltype(FrameRequests::SetPictureImagePath)>::Do,
    RequestStub<decltype(FrameRequests::GiveNextPictureId)>::Do,
    RequestStub<decltype(FrameRequests::RunMaterialCommand)>::Do,
    RequestStub<decltype(FrameRequests::DeleteMaterialTextures)>::Do,
    RequestStub<decltype(FrameRequests::ApplyMaterialToSelection)>::Do,
    RequestStub<decltype(FrameRequests::ApplyCustomMaterialToSelection)>::Do,
    RequestStub<decltype(FrameRequests::ApplyColorToSelection)>::Do,
    RequestStub<decltype(FrameRequests::FreeSceneList)>::Do,
    RequestStub<decltype(FrameRequests::SetCameraEye)>::Do,
    RequestStub<decltype(FrameRequests::SetCameraTarget)>::Do,
    RequestStub<decltype(FrameRequests::UpdateSkyTextureOffset)>::Do,
    RequestStub<decltype(FrameRequests::RedrawRenderWindow)>::Do,
};

} // namespace

// A writable copy of a compile-time constant, so the stubs are in place before any start-up code
// runs and entries can be replaced one at a time.
FrameRequests FrameAsks = kUnansweredFrameRequests;

// Returns a reference to the constant itself, so it still shows the stubs after FrameAsks has been
// filled.
const FrameRequests& UnansweredFrameRequests() { return kUnansweredFrameRequests; }
