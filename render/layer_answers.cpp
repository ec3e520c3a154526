#include "render/layer_answers.h"

#include "editor/bitmap_file.h"
#include "editor/editor_requests.h"
#include "editor/image_files.h"
#include "editor/image_view.h"
#include "editor/material_dialogs.h"
#include "editor/offscreen_requests.h"
#include "editor/picture_objects.h"
#include "editor/preview_requests.h"
#include "editor/scene_requests.h"
#include "editor/selection.h"
#include "editor/selection_marks.h"
#include "editor/temporary_object.h"
#include "editor/tiled_export.h"
#include "editor/view_drag.h"
#include "framework/bitmap_drawing_requests.h"
#include "framework/frame_requests.h"
#include "framework/image_file_requests.h"
#include "framework/image_view_requests.h"
#include "framework/material_requests.h"
#include "framework/picture_requests.h"
#include "framework/preview_requests.h"
#include "framework/scene_requests.h"
#include "framework/selection_requests.h"
#include "framework/status_bar.h"
#include "framework/swatch_bar.h"
#include "framework/swatch_requests.h"
#include "framework/view_window_procedures.h"
#include "model/edit_state.h"
#include "model/model_requests.h"
#include "model/scene_hooks.h"
#include "model/selection_query.h"
#include "model/status_text.h"
#include "model/swatch_bar_hooks.h"
#include "model/view_hooks.h"
#include "render/scene.h"
#include "render/scene_answers.h"
#include "render/scene_build.h"

void AnswerLayerRequests()
{
    AnswerSceneRequests();
    ModelAsks.InvalidateImageView = InvalidateImageView;
    ModelAsks.ResetToSelectTool = ResetToSelectTool;
    ModelAsks.RebuildSwatchBar = RebuildSwatchBar;
    ModelAsks.ClearStatusBar = ClearStatusBar;
    ModelAsks.CaptureRenderedArea = CaptureRenderedArea;

    FrameAsks.ImageViewProc = ImageViewProc;
    FrameAsks.LookspanWindowProc = LookspanWindowProc;
    FrameAsks.PatternPaneWindowProc = PatternPaneWindowProc;
    FrameAsks.RenderViewProc = RenderViewProc;
    FrameAsks.InvalidateImageView = InvalidateImageView;
    FrameAsks.ResetToSelectTool = ResetToSelectTool;
    FrameAsks.ScrollImageView = ScrollImageView;
    FrameAsks.UpdateScrollBars = UpdateScrollBars;
    FrameAsks.CentreLogicalOrigin = CentreLogicalOrigin;
    FrameAsks.HoldPictureAcrossOriginMove = HoldPictureAcrossOriginMove;
    FrameAsks.ForgetPictureBitmap = ForgetPictureBitmap;
    FrameAsks.DrawLayerSelectionMarks = DrawLayerSelectionMarks;
    FrameAsks.DiscardTemporaryObject = DiscardTemporaryObject;
    FrameAsks.SetSelectionOnAllLayers = SetSelectionOnAllLayers;
    FrameAsks.SetSelectionOnLayer = SetSelectionOnLayer;
    FrameAsks.SetFilteredSelectionOnAllLayers = SetFilteredSelectionOnAllLayers;
    FrameAsks.SetFilteredSelectionOnLayer = SetFilteredSelectionOnLayer;
    FrameAsks.IsColorObjectSelected = IsColorObjectSelected;
    FrameAsks.IsMaterialObjectSelected = IsMaterialObjectSelected;
    FrameAsks.DrawBitmapFile = DrawBitmapFile;
    FrameAsks.DrawBitmapFileStretched = DrawBitmapFileStretched;
    FrameAsks.DeleteBitmapPalette = DeleteBitmapPalette;
    FrameAsks.InitOpenImageDialog = InitOpenImageDialog;
    FrameAsks.RunOpenImageDialog = RunOpenImageDialog;
    FrameAsks.ConvertImageToBitmap = ConvertImageToBitmap;
    FrameAsks.ReleaseImageKit = ReleaseImageKit;
    FrameAsks.ExportRenderedImage = ExportRenderedImage;
    FrameAsks.StageRenderedImage = StageRenderedImage;
    FrameAsks.ShowExportError = ShowExportError;
    FrameAsks.CreatePictureObject = CreatePictureObject;
    FrameAsks.SetPictureImagePath = SetPictureImagePath;
    FrameAsks.GiveNextPictureId = GiveNextPictureId;
    FrameAsks.RunMaterialCommand = RunMaterialCommand;
    FrameAsks.DeleteMaterialTextures = DeleteMaterialTextures;
    FrameAsks.ApplyMaterialToSelection = ApplyMaterialToSelection;
    FrameAsks.ApplyCustomMaterialToSelection = ApplyCustomMaterialToSelection;
    FrameAsks.ApplyColorToSelection = ApplyColorToSelection;
    FrameAsks.RebuildScene = RebuildScene;
    FrameAsks.RebuildObjectFaces = RebuildObjectFaces;
    FrameAsks.FreeScene = FreeScene;
    FrameAsks.FreeSceneList = FreeSceneList;
    FrameAsks.SetCameraEye = SetCameraEye;
    FrameAsks.SetCameraTarget = SetCameraTarget;
    FrameAsks.UpdateSkyTextureOffset = UpdateSkyTextureOffset;
    FrameAsks.RedrawRenderWindow = RedrawRenderWindow;

    EditorAsks.DragZoomView = DragZoomView;
    EditorAsks.DragCameraHeading = DragCameraHeading;
    EditorAsks.DragCameraPosition = DragCameraPosition;
    EditorAsks.PrepareRenderViewFrame = PrepareRenderViewFrame;
    EditorAsks.RenderViewOffscreen = RenderViewOffscreen;
    EditorAsks.BlitOffscreenToImageView = BlitOffscreenToImageView;
    EditorAsks.ReleaseOffscreenTarget = ReleaseOffscreenTarget;
}
