#include "framework/frame_requests.h"

#include "framework/preview_requests.h"

// The preview draws its sky backdrop; the frame's commands turn it off and on.
uint8_t SkyBackdropOn = 1;

namespace {

// A do-nothing entry for any signature: answers a zero value.
template <typename F>
struct Stub;
template <typename R, typename... A>
struct Stub<R (*)(A...)> {
    static R Do(A...) { return R(); }
};
#ifndef _WIN64
// 32-bit window procedures are stdcall.
template <typename R, typename... A>
struct Stub<R(__stdcall*)(A...)> {
    static R __stdcall Do(A...) { return R(); }
};
#endif

constexpr FrameRequests kUnanswered = {
    Stub<decltype(FrameRequests::ImageViewProc)>::Do,
    Stub<decltype(FrameRequests::LookspanWindowProc)>::Do,
    Stub<decltype(FrameRequests::PatternPaneWindowProc)>::Do,
    Stub<decltype(FrameRequests::RenderViewProc)>::Do,
    Stub<decltype(FrameRequests::InvalidateImageView)>::Do,
    Stub<decltype(FrameRequests::ResetToSelectTool)>::Do,
    Stub<decltype(FrameRequests::ScrollImageView)>::Do,
    Stub<decltype(FrameRequests::UpdateScrollBars)>::Do,
    Stub<decltype(FrameRequests::CentreLogicalOrigin)>::Do,
    Stub<decltype(FrameRequests::HoldPictureAcrossOriginMove)>::Do,
    Stub<decltype(FrameRequests::ForgetPictureBitmap)>::Do,
    Stub<decltype(FrameRequests::DrawLayerSelectionMarks)>::Do,
    Stub<decltype(FrameRequests::DiscardTemporaryObject)>::Do,
    Stub<decltype(FrameRequests::SetSelectionOnAllLayers)>::Do,
    Stub<decltype(FrameRequests::SetSelectionOnLayer)>::Do,
    Stub<decltype(FrameRequests::SetFilteredSelectionOnAllLayers)>::Do,
    Stub<decltype(FrameRequests::SetFilteredSelectionOnLayer)>::Do,
    Stub<decltype(FrameRequests::IsColorObjectSelected)>::Do,
    Stub<decltype(FrameRequests::IsMaterialObjectSelected)>::Do,
    Stub<decltype(FrameRequests::DrawBitmapFile)>::Do,
    Stub<decltype(FrameRequests::DrawBitmapFileStretched)>::Do,
    Stub<decltype(FrameRequests::DeleteBitmapPalette)>::Do,
    Stub<decltype(FrameRequests::InitOpenImageDialog)>::Do,
    Stub<decltype(FrameRequests::RunOpenImageDialog)>::Do,
    Stub<decltype(FrameRequests::ConvertImageToBitmap)>::Do,
    Stub<decltype(FrameRequests::ReleaseImageKit)>::Do,
    Stub<decltype(FrameRequests::ExportRenderedImage)>::Do,
    Stub<decltype(FrameRequests::StageRenderedImage)>::Do,
    Stub<decltype(FrameRequests::ShowExportError)>::Do,
    Stub<decltype(FrameRequests::CreatePictureObject)>::Do,
    Stub<decltype(FrameRequests::SetPictureImagePath)>::Do,
    Stub<decltype(FrameRequests::GiveNextPictureId)>::Do,
    Stub<decltype(FrameRequests::RunMaterialCommand)>::Do,
    Stub<decltype(FrameRequests::DeleteMaterialTextures)>::Do,
    Stub<decltype(FrameRequests::ApplyMaterialToSelection)>::Do,
    Stub<decltype(FrameRequests::ApplyCustomMaterialToSelection)>::Do,
    Stub<decltype(FrameRequests::ApplyColorToSelection)>::Do,
    Stub<decltype(FrameRequests::RebuildScene)>::Do,
    Stub<decltype(FrameRequests::RebuildObjectFaces)>::Do,
    Stub<decltype(FrameRequests::FreeScene)>::Do,
    Stub<decltype(FrameRequests::FreeSceneList)>::Do,
    Stub<decltype(FrameRequests::SetCameraEye)>::Do,
    Stub<decltype(FrameRequests::SetCameraTarget)>::Do,
    Stub<decltype(FrameRequests::UpdateSkyTextureOffset)>::Do,
    Stub<decltype(FrameRequests::RedrawRenderWindow)>::Do,
};

} // namespace

FrameRequests FrameAsks = kUnanswered;

const FrameRequests& UnansweredFrameRequests() { return kUnanswered; }
