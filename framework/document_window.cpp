/*
 * Runs the MDI child window that holds one design: it builds the image view, scroll bars and
 * document record, keeps them laid out, and carries scrolling, activation and closing. The
 * window's slot 0 leads to the view and the view's slot 0 to the document, while CurrentDocument
 * and ActiveImageView follow activation. Closing asks whether to update, may copy the original
 * image first, then replaces the image and the exchange file together before the host is told the
 * result. Loading a picture fits its quad to the file's size, or closes the program's frame
 * without asking when the file can't be read.
 */
#include "framework/document_window.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/app_globals.h"
#include "base/design_settings.h"
#include "base/file_access.h"
#include "base/file_dialog.h"
#include "base/file_replacement.h"
#include "base/host_messages.h"
#include "base/language.h"
#include "base/math_wrappers.h"
#include "base/message_box.h"
#include "base/plane_geometry.h"
#include "base/program_handles.h"
#include "framework/bitmap_header.h"
#include "framework/document.h"
#include "framework/editing_keys.h"
#include "framework/frame_commands.h"
#include "framework/frame_requests.h"
#include "framework/frame_view_commands.h"
#include "framework/frame_window.h"
#include "framework/program_paths.h"
#include "framework/resource_ids.h"
#include "framework/scene_requests.h"
#include "framework/tool_palettes.h"
#include "framework/units_zoom.h"
#include "framework/view_helpers.h"
#include "model/design_object.h"
#include "model/exchange_write.h"
#include "model/gdi_wrappers.h"
#include "model/layers.h"
#include "model/list_commands.h"
#include "model/model_requests.h"
#include "model/object_commands.h"
#include "model/refresh_hooks.h"
#include "model/selection_records.h"
#include "model/undo_ring.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"

// Set by FailPictureFile before it closes the frame; OnClose then skips the update question and
// posts closingNoUpdate.
uint8_t CloseWithoutAsking = 0;
char OriginalImagePath[kImagePathSize] = {};
char ExportedImagePath[kImagePathSize] = {};
char PictureBitmapPath[kImagePathSize] = {};
// Size in pixels from the last picture header that passed its checks; a failed load leaves both
// values alone.
int32_t PictureImageWidth = 0;
int32_t PictureImageHeight = 0;
// ViewOrigin's x in [0] and z in [1], recorded by LoadPictureFile.
float SavedViewOrigin[2] = {};

namespace {


// The scroll-bar thicknesses and the client area the children are laid out in.
struct ChildLayout {
    int cx;
    int cy;
    RECT r;
    int w;
    int h;
};

ChildLayout LayoutOf(HWND window)
{
    ChildLayout l;
    l.cx = GetSystemMetrics(SM_CXVSCROLL);
    l.cy = GetSystemMetrics(SM_CYHSCROLL);
    GetClientRect(window, &l.r);
    l.w = l.r.right - l.r.left;
    l.h = l.r.bottom - l.r.top;
    return l;
}

// Null until OnCreate has stored the view as its last step, and also when the view could not be
// made, so callers test it.
HWND ImageViewOf(HWND window)
{
    return reinterpret_cast<HWND>(GetWindowLongPtrA(window, 0));
}

// Needs a document with settings. The summary is reset first because the walk over the layers
// gathers into it; without the reset, earlier readouts would still be counted.
void GatherReadoutSummary(DocumentRecord* document)
{
    DesignSettings* settings = document->settings;
    ResetReadoutSummary(settings, &settings->readoutSummary);
    ApplyListCommandToLayers(document->firstLayer, CommandGatherReadouts, PointerArgument(settings));
    ShowReadoutSummary(&settings->readoutSummary);
}

// For a child window the menu argument carries the control's id, hence the cast.
HWND MakeChild(const char* className, DWORD style, DWORD extended, int x, int y, int width,
               int height, HWND parent, int id)
{
    return CreateWindowExA(extended, className, nullptr, style, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ProgramInstance,
                           nullptr);
}

// The three floors of a new design; false when the first cannot be made.
bool CreateFloors(DocumentRecord* document)
{
    LayerRecord* first = CreateLayer(kFirstFloorName, 1, 1, nullptr);
    if (!first)
        return false;
    document->firstLayer = document->currentLayer = first;
    LayerRecord* previous = first;
    for (const char* name : {kSecondFloorName, kThirdFloorName}) {
        LayerRecord* layer = CreateLayer(name, 1, 1, nullptr);
        // A missing upper floor is tolerated: the list simply ends at the last floor made, and the
        // result is still true.
        if (!layer)
            break;
        previous->next = layer;
        layer->previous = previous;
        previous = layer;
    }
    return true;
}

// Builds the children first, then the document that records their handles, then the settings. It
// returns 0 even when a part fails, so the window itself is still created and later handlers must
// cope with a null view or document.
LRESULT OnCreate(HWND window)
{
    const ChildLayout l = LayoutOf(window);
    const int cx = l.cx, cy = l.cy, w = l.w, h = l.h;
    const RECT r = l.r;
    // Starting at -1 pushes the left and top borders out of sight. With a client 800 wide and bars
    // of 17, the view is 785 wide and ends at 784, one pixel under the vertical bar that starts at
    // 783.
    HWND view = MakeChild("MainClass", WS_CHILD | WS_VISIBLE | WS_BORDER, WS_EX_CLIENTEDGE, -1, -1,
                          w + 2 - cx, h + 1 - cy, window, 1);
    if (view) {
        ActiveImageView = view;
        HWND horizontal = MakeChild("scrollbar", WS_CHILD | WS_VISIBLE | SBS_HORZ, 0, r.left - 1,
                                    r.bottom - cy, w + 2 - cx, cy, window, 3);
        HWND vertical = MakeChild("scrollbar", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, r.right - cx, -1,
                                  cx, h + 1 - cy, window, 4);
        HWND sizeBox = MakeChild("scrollbar", WS_CHILD | SBS_SIZEBOX | SBS_SIZEGRIP, 0,
                                 r.right - cx + 1, r.bottom - cy + 1, cx, cy, window, 5);
        // Created hidden and with no width, so it takes up no room at first.
        HWND strip = MakeChild("MiscClass", WS_CHILD, 0, -1, r.bottom - cy + 1, 0, cy, window, 6);
        if (strip)
            SetWindowLongPtrA(strip, 0, 1);
        DocumentRecord* document = NewDocumentRecord();
        if (document) {
            // Made current before the floors and settings are created, so code that goes through
            // CurrentDocument already finds this record.
            CurrentDocument = document;
            if (!CreateFloors(document))
                MessageBeep(0);
            document->toolbarWindow = ToolbarWindow;
            document->settings = NewDesignSettings();
            document->stripWindow = strip;
            document->horizontalScrollBar = horizontal;
            document->verticalScrollBar = vertical;
            document->sizeBox = sizeBox;
            if (DesignSettings* s = document->settings) {
                RECT client;
                GetClientRect(view, &client);
                HDC dc = GetDC(view);
                if (dc) {
                    // Centres the design's extent in the view: with an extent from 0 to 1000 and a
                    // client 600 wide, the horizontal origin is 0 + (1000 - 600) / 2 = 200.
                    SetWindowOrigin(dc,
                                    static_cast<int32_t>(s->extentLeft + ((s->extentRight - s->extentLeft) -
                                                                          client.right) / 2.0f),
                                    static_cast<int32_t>(s->extentTop + ((s->extentBottom - s->extentTop) -
                                                                         client.bottom) / 2.0f));
                    ReleaseDC(view, dc);
                }
                GatherReadoutSummary(document);
            }
            FrameAsks.UpdateScrollBars(horizontal, vertical);
            // OnSize and OnActivate get the document back from this slot.
            SetWindowLongPtrA(view, 0, reinterpret_cast<LONG_PTR>(document));
        }
    }
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(view));
    return 0;
}

void OnSize(HWND window, WPARAM kind)
{
    HWND view = ImageViewOf(window);
    const ChildLayout l = LayoutOf(window);
    const int cx = l.cx, cy = l.cy, w = l.w, h = l.h;
    const RECT r = l.r;
    if (view) {
        // Minimizing sends the frame back to its plan view before the children are moved.
        if (kind == SIZE_MINIMIZED && FrameWindow)
            SendMessageA(FrameWindow, WM_COMMAND, IDM_PLAN_VIEW_COMMAND, 0);
        MoveWindow(view, -1, -1, w + 2 - cx, h + 2 - cy, TRUE);
        auto* document = reinterpret_cast<DocumentRecord*>(GetWindowLongPtrA(view, 0));
        if (document) {
            if (document->horizontalScrollBar)
                MoveWindow(document->horizontalScrollBar, r.left - 1, r.bottom - cy, w + 2 - cx, cy, TRUE);
            if (document->verticalScrollBar)
                MoveWindow(document->verticalScrollBar, r.right - cx, -1, cx, h + 2 - cy, TRUE);
            if (document->sizeBox) {
                // A maximized window has no size box; OnPaint draws a grip bitmap in its corner
                // instead.
                ShowWindow(document->sizeBox, kind == SIZE_MAXIMIZED ? SW_HIDE : SW_SHOW);
                MoveWindow(document->sizeBox, r.right - cx + 1, r.bottom - cy + 1, cx, cy, TRUE);
            }
            // A minimized window has no useful client area to work out scroll ranges from, so the
            // bars keep their last state.
            if (kind != SIZE_MINIMIZED)
                FrameAsks.UpdateScrollBars(document->horizontalScrollBar, document->verticalScrollBar);
        }
    }
    CenterViewOnDesign();
}

// Draws the grip only while the size box is hidden. It does not validate the update region:
// DocumentWindowProc goes on to DefMDIChildProcA, which does, and without that Windows would keep
// sending WM_PAINT.
void OnPaint(HWND window)
{
    if (!GetUpdateRect(window, nullptr, FALSE))
        return;
    DocumentRecord* document = CurrentDocument;
    if (!document || !document->sizeBox || IsWindowVisible(document->sizeBox))
        return;
    HBITMAP glyph = static_cast<HBITMAP>(
        LoadImageA(ResourceInstance, MAKEINTRESOURCEA(IDB_SIZE_GRIP), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (!glyph)
        return;
    const ChildLayout l = LayoutOf(window);
    HDC dc = GetDC(window);
    if (dc) {
        // Centres a glyph taken as 15 by 11 in the corner between the bars: with a client 800 wide
        // and a bar of 17, x is 800 + 1 - 17 + 1 = 785.
        DrawBitmapAt(dc, glyph, l.r.right + (l.cx - 15) / 2 - l.cx + 1,
                     l.r.bottom + (l.cy - 11) / 2 - l.cy + 1);
        ReleaseDC(window, dc);
    }
    DeleteObject(glyph);
}

// Turns a scroll-bar notification into a signed distance and hands it to ScrollImageView together
// with the page size. Lines move by the settings' step, or 50 without settings, and pages by the
// view's client size along that axis.
void OnScroll(HWND window, WPARAM wParam, uint8_t vertical)
{
    ClearHoverHighlight();
    DocumentRecord* document = CurrentDocument;
    const DesignSettings* settings = CurrentDesignSettings();
    HWND view = ImageViewOf(window);
    HWND bar = document ? (vertical ? document->verticalScrollBar : document->horizontalScrollBar) : nullptr;
    if (!view || !bar)
        return;
    const int step = settings ? settings->scrollStep : 50;
    RECT client;
    GetClientRect(view, &client);
    const int page = vertical ? client.bottom : client.right;
    int delta = 0;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        delta = -step;
        break;
    case SB_LINEDOWN:
        delta = step;
        break;
    case SB_PAGEUP:
        delta = -page;
        break;
    case SB_PAGEDOWN:
        delta = page;
        break;
    case SB_THUMBPOSITION:
        // The position arrives as 16 bits and is read as signed; the move is relative, so a thumb
        // dropped at 120 on a bar standing at 100 gives 20.
        delta = static_cast<short>(HIWORD(wParam)) - GetScrollPos(bar, SB_CTL);
        break;
    // Thumb tracking lands here too, so dragging moves nothing until the thumb is released.
    default:
        break;
    }
    if (delta != 0)
        FrameAsks.ScrollImageView(bar, view, vertical, static_cast<int16_t>(delta), static_cast<int16_t>(page), 1);
}

// Aims the preview from the settings, either from a camera position in mode 1 or from an orbit in
// the other modes. The caller must have checked that RenderWindow exists, since the orbit branch
// changes its class cursor.
void PlacePreviewCamera(const DesignSettings* settings)
{
    if (settings->liveViewMode == 1) {
        float ox = 0.0f;
        float oy = 0.0f;
        ComputePolarOffset((settings->cameraHeading + 90.0f) * kRadiansPerDegreeFloat, 1000.0f, &ox, &oy);
        // The plan's second axis is negated on its way into the scene, for the target here and for
        // the eye below alike.
        FrameAsks.SetCameraTarget(ox, 0.0f, -oy);
        FrameAsks.SetCameraEye(settings->cameraX, CameraEyeHeight, -settings->cameraZ);
    } else {
        if (HCURSOR chopper = FindCursor("Chopper1"))
            SetClassLongPtrA(RenderWindow, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(chopper));
        float p = 0.0f;
        float q = 0.0f;
        // The tilt splits a length of 2000 into a horizontal part p and a height q, and the
        // heading then splits p into u and v. Eye and target are mirror points through the origin,
        // so the view passes through the scene's centre.
        ComputePolarOffset(settings->orbitTilt * kRadiansPerDegreeFloat, 2000.0f, &p, &q);
        float u = 0.0f;
        float v = 0.0f;
        ComputePolarOffset(settings->orbitHeading * kRadiansPerDegreeFloat, p, &u, &v);
        FrameAsks.SetCameraEye(-u, -q, -v);
        FrameAsks.SetCameraTarget(u, q, v);
    }
    if (SkyBackdropOn)
        FrameAsks.UpdateSkyTextureOffset(const_cast<DesignSettings*>(settings));
    FrameAsks.RedrawRenderWindow();
}

// WM_MDIACTIVATE goes to both the window gaining activation and the one losing it; lParam names
// the gaining one. The first branch therefore makes this window's document current and rebuilds
// everything that depends on it, while the code after it only redraws and drops the selection on
// the current layer.
void OnActivate(HWND window, LPARAM lParam)
{
    HWND view = ImageViewOf(window);
    if (reinterpret_cast<HWND>(lParam) == window) {
        SetActiveWindow(window);
        ActiveImageView = view;
        if (view) {
            SetFocus(view);
            // Must come before the rest of the branch, which works through CurrentDocument.
            CurrentDocument = reinterpret_cast<DocumentRecord*>(GetWindowLongPtrA(view, 0));
        }
        DocumentRecord* document = CurrentDocument;
        if (!document)
            return;
        ApplyEditingModeCommand();
        if (DesignSettings* settings = document->settings) {
            if (settings->toolbarRedraw && document->toolbarWindow)
                InvalidateRect(document->toolbarWindow, nullptr, TRUE);
            GatherReadoutSummary(document);
        }
        InvalidateRect(FrameWindow, nullptr, TRUE);
        if (view)
            InvalidateRect(view, nullptr, TRUE);
        SendMessageA(FrameWindow, WM_COMMAND, IDM_PLAN_VIEW_COMMAND, 0);
        // The old scene list is freed before the scene is rebuilt for the document that is now
        // current.
        FrameAsks.FreeSceneList();
        ModelAsks.RebuildScene();
        if (document->settings && RenderWindow)
            PlacePreviewCamera(document->settings);
        // Undo steps are not carried over from one activation to the next.
        ResetUndoRing();
        if (SwatchBarWindow)
            RedrawWindow(SwatchBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    if (view) {
        InvalidateRect(view, nullptr, TRUE);
        SendMessageA(FrameWindow, WM_COMMAND, IDM_PLAN_VIEW_COMMAND, 0);
    }
    if (CurrentDocument && CurrentDocument->currentLayer)
        ModelAsks.SetSelectionOnLayer(CurrentDocument->currentLayer, kSelectOff, 1);
    InvalidateRect(FrameWindow, nullptr, TRUE);
}

void ShowCloseError(const char* text)
{
    ShowTaskModalBox(TranslateText(text), TranslateText("Warning!"), MB_ICONERROR);
}

// Writes the painted picture over the original image and the reply into the
// exchange file, both or neither: each is written whole beside the file its
// name finally names (a link stays a link), and only then are they moved into
// place; the original image stays under its name throughout, a copy of it
// kept beside it until the reply is in place and moved back when the reply
// cannot be. Every failure shows its one box and leaves both files as they
// were; false then.
bool RunUpdateSteps()
{
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    DocumentRecord* document = CurrentDocument;
    DesignSettings* settings = CurrentDesignSettings();
    LayerRecord* layer = document ? document->currentLayer : nullptr;
    // Painted means that the current layer holds at least two objects. With one or none the image
    // is left alone and only the exchange file is written.
    const bool painted = settings && layer && layer->firstObject && layer->firstObject->next;
    // Kept so that a failed update can put the flag back, whatever the steps in between do to it.
    const int32_t modified = settings ? settings->modified : 0;
    const std::string photoFile = FinalFileName(OriginalImagePath);
    const char* photo = photoFile.c_str();
    std::string stagedPhoto;
    FileReplacement reply;
    bool written = true;
    // Read-only targets are refused before the selection, zoom or view origin is changed. The
    // image is tested only when it is going to be replaced.
    if (painted && IsReadOnlyFile(photo)) {
        FrameAsks.ShowExportError();
        written = false;
    } else if (IsReadOnlyFile(ExchangeFilePath)) {
        ShowExchangeSaveError();
        written = false;
    }
    if (written && painted) {
        // The selection is cleared and zoom and origin are set before the rendering below, which
        // starts from the layer's first object.
        SelectAllObjects(0);
        settings->zoom = 0.5f;
        CenterViewOnDesign();
        settings->planZoom = 0.5f;
        ViewOrigin.x = SavedViewOrigin[0];
        // The painted picture replaces the image it came from, as the update
        // question says. Its staged copy keeps the extension, and with it the
        // picture's format.
        CopyBoundedPath(ExportedImagePath, sizeof ExportedImagePath, OriginalImagePath);
        RemoveLeftoversBeside(photo);
        stagedPhoto = ReserveNameBeside(photo);
        if (stagedPhoto.empty())
            FrameAsks.ShowExportError();
        written = !stagedPhoto.empty() && FrameAsks.StageRenderedImage(stagedPhoto.c_str(), layer->firstObject);
    }
    // Runs only if the picture was staged or none was needed, so a failure up to here has replaced
    // neither file.
    written = written && StageExchangeFile(ExchangeFilePath, &reply);
    std::string keptPhoto;
    if (written && painted) {
        const bool photoThere = FileNameTaken(photo);
        keptPhoto = photoThere ? KeepCopyBeside(photo) : std::string();
        // The comparison is true when a photo exists but its copy failed: true == true stops the
        // update. With a photo and a copy it is true == false, and with no photo false == true, so
        // both go on to the replacement.
        if (photoThere == keptPhoto.empty() || !ReplaceFileWith(stagedPhoto.c_str(), photo)) {
            FrameAsks.ShowExportError();
            written = false;
        }
    }
    bool photoBack = true;
    // The reply goes in last. If that fails after the photo was replaced, the kept copy is moved
    // back, or the new file is removed when there was no photo before.
    if (written && !PlaceFileReplacement(&reply)) {
        if (painted) {
            if (!keptPhoto.empty())
                photoBack = ReplaceFileWith(keptPhoto.c_str(), photo);
            else
                RemoveFileAt(photo);
        }
        ShowExchangeSaveError();
        written = false;
    }
    // A copy that could not be moved back stays beside the photo.
    if (!keptPhoto.empty() && photoBack)
        RemoveFileAt(keptPhoto.c_str());
    // Clears the staged picture after a failure; once it has been moved into place, nothing is
    // left under this name.
    if (!stagedPhoto.empty())
        RemoveFileAt(stagedPhoto.c_str());
    // Reached on every path, including the one where the reply was never staged.
    AbandonFileReplacement(&reply);
    if (!written && settings)
        settings->modified = modified;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return written;
}

// The extension of the original image (without its dot), or "BMP" when its
// name has none.
void OriginalImageExtension(char* extension, size_t size)
{
    const char* name = OriginalImagePath;
    // Finds the last path separator first, so a dot in a folder name is not taken for the
    // extension: C:\a.b\photo gives "BMP".
    for (const char* c = OriginalImagePath; *c; ++c)
        if (*c == '\\' || *c == '/' || *c == ':')
            name = c + 1;
    const char* dot = std::strrchr(name, '.');
    // A trailing dot, or an extension too long for the buffer, falls back to "BMP" as well; with
    // the caller's 16 bytes, 15 characters still fit.
    if (dot && dot[1] && std::strlen(dot + 1) < size)
        std::snprintf(extension, size, "%s", dot + 1);
    else
        std::snprintf(extension, size, "BMP");
}

// Asks for the backup file and copies the original image there; false when
// the close is to be abandoned. The copy keeps the original's bytes, so it is
// offered under the original's extension and a filter of its type.
bool MakeBackupCopy()
{
    char extension[16];
    OriginalImageExtension(extension, sizeof extension);
    char upper[16];
    std::snprintf(upper, sizeof upper, "%s", extension);
    for (char* c = upper; *c; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = char(*c - 'a' + 'A');
    char filter[128];
    // For jpg this gives "JPG Files (*.jpg)|*.jpg|All Files (*.*)|*.*|".
    std::snprintf(filter, sizeof filter, "%s Files (*.%s)|*.%s|All Files (*.*)|*.*|", upper, extension, extension);
    PrepareFileDialog(FrameWindow, filter, extension);
    FileDialogDescription.lpstrTitle = TranslateText("Save Image as a Bitmap");
    std::snprintf(DialogFileName, sizeof DialogFileName, "%s.%s", TranslateText("Untitled"), extension);
    // Cancelling the file dialog abandons the whole close, not just the backup.
    if (!ChooseFileToSave(FrameWindow, DialogFileName, DialogFileTitle))
        return false;
    // A copy onto the photo itself, or onto the exchange file the close is
    // about to write, would leave no copy of the original: it fails.
    const bool ontoItself = NameTheSameFile(DialogFileName, OriginalImagePath) ||
                            NameTheSameFile(DialogFileName, ExchangeFilePath);
    if (ontoItself || !ReplaceFileWithCopyOf(DialogFileName, OriginalImagePath)) {
        ShowCloseError("Error writing copy of original image.  Ensure that you have adequate disk space.");
        return false;
    }
    return true;
}

// The close: 0 keeps the window open.
LRESULT OnClose(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CloseWithoutAsking) {
        PostHostMessage(HostMessages.closingNoUpdate);
    } else {
        MessageBeep(MB_ICONQUESTION);
        const INT_PTR answer = DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(IDD_UPDATE_DESIGN), FrameWindow,
                                               UpdateDesignDialogProc, 0);
        switch (answer) {
        case kUpdateCancel:
            // Returning without DefMDIChildProcA keeps the window open; for WM_QUERYENDSESSION the
            // same 0 refuses the end of the session.
            return 0;
        case kUpdateNo:
            PostHostMessage(HostMessages.closingNoUpdate);
            break;
        case kUpdateYes:
            // A reply that was not written whole is not offered to the host.
            PostHostMessage(RunUpdateSteps() ? HostMessages.closingUpdate : HostMessages.closingNoUpdate);
            break;
        case kUpdateYesWithBackup:
            // The copy has to be made before RunUpdateSteps, which may overwrite the original
            // image.
            if (!MakeBackupCopy())
                return 0;
            PostHostMessage(RunUpdateSteps() ? HostMessages.closingUpdate : HostMessages.closingNoUpdate);
            break;
        default:
            break;
        }
    }
    // From here on the close can no longer be cancelled, so temporary state may be dropped.
    FrameAsks.DiscardTemporaryObject();
    if (ToolbarWindow)
        InvalidateRect(ToolbarWindow, nullptr, TRUE);
    ClearHoverHighlight();
    // Closing a document ends the tool: the loop ends once, and the frame is
    // destroyed after it (or by its own close that asked this window).
    PostQuitMessage(0);
    return DefMDIChildProcA(window, message, wParam, lParam);
}

} // namespace

// Messages that break out of the switch still reach DefMDIChildProcA. WM_SIZE in particular must,
// because the MDI default handling depends on it, notably for maximized children.
LRESULT CALLBACK DocumentWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return OnCreate(window);
    case WM_DESTROY:
        return 0;
    case WM_SIZE:
        OnSize(window, wParam);
        break;
    case WM_PAINT:
        OnPaint(window);
        break;
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
        return OnClose(window, message, wParam, lParam);
    case WM_HSCROLL:
        OnScroll(window, wParam, 0);
        return 0;
    case WM_VSCROLL:
        OnScroll(window, wParam, 1);
        return 0;
    case WM_KEYDOWN:
        HandleEditingKey(wParam, lParam);
        break;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        // A mouse message that arrives here means that the pointer is over this window or its
        // frame and not over the image view, so a highlight in the view is out of date.
        ClearHoverHighlight();
        break;
    case WM_MDIACTIVATE:
        OnActivate(window, lParam);
        return 0;
    default:
        break;
    }
    return DefMDIChildProcA(window, message, wParam, lParam);
}

// Ends with one of the kUpdate codes that OnClose switches on. The backup box starts checked, so a
// plain yes keeps a copy unless the user clears it.
INT_PTR CALLBACK UpdateDesignDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemTextA(dialog, IDC_UPDATE_TEXT,
                        TranslateText("Update current design?\nNOTE:  This will overwrite the original image."));
        CheckDlgButton(dialog, IDC_UPDATE_BACKUP, BST_CHECKED);
        EnableWindow(GetDlgItem(dialog, IDC_UPDATE_BACKUP), TRUE);
        return 1;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        // Escape and the dialog's close box also arrive as IDCANCEL.
        case IDCANCEL:
            EndDialog(dialog, kUpdateCancel);
            return 1;
        case IDC_UPDATE_YES:
            EndDialog(dialog, IsDlgButtonChecked(dialog, IDC_UPDATE_BACKUP) == BST_CHECKED ? kUpdateYesWithBackup
                                                                                           : kUpdateYes);
            return 1;
        case IDC_UPDATE_NO:
            EndDialog(dialog, kUpdateNo);
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

void ShowPictureFileError()
{
    ShowTaskModalBox(TranslateText("Error opening file.  Make sure file exists and try again."),
                     TranslateText("Warning!"), MB_ICONERROR);
}

namespace {

// The picture file cannot be shown: tell the user and close without update.
void FailPictureFile()
{
    ShowPictureFileError();
    // Must be set before the message below: SendMessageA runs the close before it returns, and
    // OnClose reads the flag then.
    CloseWithoutAsking = 1;
    SendMessageA(FrameWindow, WM_CLOSE, 0, 0);
}

bool ReadPictureSize(const char* path, BitmapHeaderSize* size)
{
    HANDLE file = path ? CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr)
                       : INVALID_HANDLE_VALUE;
    if (file == INVALID_HANDLE_VALUE)
        return false;
    uint8_t headers[kBitmapFileHeaderSize + kBitmapInfoHeaderSize];
    DWORD got = 0;
    // A file shorter than the two headers, 54 bytes, counts as unreadable.
    const bool read = ReadFile(file, headers, sizeof headers, &got, nullptr) && got == sizeof headers;
    CloseHandle(file);
    return read && ReadBitmapHeaderSize(headers, sizeof headers, size);
}

} // namespace

// Reads the size from the file named by the picture's text and fits the picture to it: the height
// goes into shapeParams[0] and the width becomes the distance between its first two points. The
// pixel size is recorded even when the object has no such points or is of another kind, and then
// nothing is reshaped.
void LoadPictureFile(DesignObject* picture, DesignSettings* settings)
{
    BitmapHeaderSize size = {};
    if (!picture || !ReadPictureSize(picture->text, &size)) {
        FailPictureFile();
        SavedViewOrigin[0] = ViewOrigin.x;
        SavedViewOrigin[1] = ViewOrigin.z;
        return;
    }
    PictureImageWidth = size.width;
    PictureImageHeight = size.height;
    PointRecord* p0 = picture->firstPoint;
    PointRecord* p1 = p0 ? p0->next : nullptr;
    if (!settings || picture->kind != KindPicture || !p1)
        return;
    const float d0 = ComputeDistance2D(p0->position.x, p0->position.z, p1->position.x, p1->position.z);
    // The 16-bit cast loses nothing, because ReadBitmapHeaderSize accepts no side above 65535.
    picture->shapeParams[0] =
        ConvertLengthToDrawingUnits(static_cast<float>(static_cast<uint16_t>(size.height)), settings, 0);
    const float w =
        ConvertLengthToDrawingUnits(static_cast<float>(static_cast<uint16_t>(size.width)), settings, 0);
    // Changes the length between the points but keeps their midpoint and direction. Points at x 0
    // and 10 with equal z and a new width of 20 have the midpoint 5 and a half width of 10, so
    // they move to -5 and 15.
    if (w != d0) {
        const float mx = (p0->position.x + p1->position.x) / 2.0f;
        const float mz = (p0->position.z + p1->position.z) / 2.0f;
        float distance = 0.0f;
        const float a = ComputeDirectionAngle(p0->position.x, p0->position.z, p1->position.x,
                                              p1->position.z, &distance);
        float dx = 0.0f;
        float dz = 0.0f;
        ComputePolarOffset(a, w / 2.0f, &dx, &dz);
        p0->position.x = mx - dx;
        p0->position.z = mz - dz;
        p1->position.x = mx + dx;
        p1->position.z = mz + dz;
    }
    // The quad is rebuilt from the new points and height before the faces that depend on it; the
    // view is invalidated last, once the old bitmap is forgotten.
    RebuildPictureQuad(picture);
    ModelAsks.RebuildObjectFaces(picture);
    FrameAsks.ForgetPictureBitmap();
    ModelAsks.InvalidateImageView();
    SavedViewOrigin[0] = ViewOrigin.x;
    SavedViewOrigin[1] = ViewOrigin.z;
}
