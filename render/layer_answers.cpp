/*
 * Joins the layers at run time by storing function addresses in the shared tables ModelAsks,
 * FrameAsks and EditorAsks, through which lower layers call into the image view, selection,
 * dialogs and rendering. Control passes once through AnswerLayerRequests, which lets
 * AnswerSceneRequests run first and then assigns its own slots. Nothing else is called here, and a
 * later request goes straight from its table slot to the function stored there. A slot has to be
 * filled before lower code calls through it.
 */
#include "render/layer_answers.h"

#include "editor/bitmap_file.h"
#include "editor/editor_requests.h"
#include "editor/image_files.h"
#include "editor/image_view.h"
#include "editor/material_dialogs.h"
#include "editor/picture_objects.h"
#include "editor/selection.h"
#include "editor/selection_marks.h"
#include "editor/temporary_object.h"
#include "editor/tiled_export.h"
#include "editor/view_redraw.h"
#include "editor/view_scroll.h"
#include "framework/frame_requests.h"
#include "framework/status_bar.h"
#include "framework/swatch_bar.h"
#include "model/model_requests.h"
#include "render/navigation_drags.h"
#include "render/offscreen_render.h"
#include "render/paint_faces.h"
#include "render/preview_frames.h"
#include "render/preview_window.h"
#include "render/render_window.h"
#include "render/scene.h"
#include "render/scene_answers.h"
#include "render/swatch_hooks.h"

void AnswerLayerRequests()
{
    // Because this runs first, a slot that it and the lines below both set ends up with the value
    // from below.
    AnswerSceneRequests();
    // AnswerModelRequests assigns these five slots under the same names, so a change of answer has
    // to be made in both places.
    ModelAsks.InvalidateImageView = InvalidateImageView;
    ModelAsks.ResetToSelectTool = ResetToSelectTool;
    ModelAsks.RebuildSwatchBar = RebuildSwatchBar;
    ModelAsks.ClearStatusBar = ClearStatusBar;
    ModelAsks.CaptureRenderedArea = CaptureRenderedArea;

    // The slots are typed function pointers: changing the signature of an answer means changing
    // its slot too, and default arguments are lost in calls made through a table.
    FrameAsks.ImageViewProc = ImageViewProc;
    FrameAsks.LookspanWindowProc = LookspanWindowProc;
    FrameAsks.PatternPaneWindowProc = PatternPaneWindowProc;
    FrameAsks.RenderViewProc = RenderViewProc;
    FrameAsks.ScrollImageView = ScrollImageView;
    FrameAsks.UpdateScrollBars = UpdateScrollBars;
    FrameAsks.CentreLogicalOrigin = CentreLogicalOrigin;
    FrameAsks.HoldPictureAcrossOriginMove = HoldPictureAcrossOriginMove;
    FrameAsks.ForgetPictureBitmap = ForgetPictureBitmap;
    FrameAsks.DrawLayerSelectionMarks = DrawLayerSelectionMarks;
    FrameAsks.DiscardTemporaryObject = DiscardTemporaryObject;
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
    FrameAsks.FreeSceneList = FreeSceneList;
    FrameAsks.SetCameraEye = SetCameraEye;
    FrameAsks.SetCameraTarget = SetCameraTarget;
    FrameAsks.UpdateSkyTextureOffset = UpdateSkyTextureOffset;
    FrameAsks.RedrawRenderWindow = RedrawRenderWindow;

    // The three drags poll the mouse in their own loops, so a call through these slots returns
    // only when the drag has ended.
    EditorAsks.DragZoomView = DragZoomView;
    EditorAsks.DragCameraHeading = DragCameraHeading;
    EditorAsks.DragCameraPosition = DragCameraPosition;
    EditorAsks.PrepareRenderViewFrame = PrepareRenderViewFrame;
    // Rendering creates the offscreen target when there is none and ends with a blit. The blit
    // alone redraws only if a preview frame has taken the target's pixels, and a release makes the
    // next render build a new target.
    EditorAsks.RenderViewOffscreen = RenderViewOffscreen;
    EditorAsks.BlitOffscreenToImageView = BlitOffscreenToImageView;
    EditorAsks.ReleaseOffscreenTarget = ReleaseOffscreenTarget;
}
