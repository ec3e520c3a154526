#include "editor/tiled_export.h"

#include <commctrl.h>

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/app_globals.h"
#include "base/bitmap_drawing.h"
#include "base/design_settings.h"
#include "base/file_access.h"
#include "base/language.h"
#include "base/message_box.h"
#include "editor/editor_requests.h"
#include "editor/image_files.h"
#include "editor/imaging/image_codecs.h"
#include "editor/offscreen_requests.h"
#include "editor/resource_ids.h"
#include "editor/view_scroll.h"
#include "framework/document.h"
#include "framework/document_window.h"
#include "framework/frame_window.h"
#include "model/edit_state.h"
#include "model/view_projection.h"

namespace {

// Asks the rendering at each tile, after the program has filled the table.
void RenderTileOffscreen() { EditorAsks.RenderViewOffscreen(); }

} // namespace

ExportTileSource ExportTiles = {RenderTileOffscreen, OffscreenTargetDC};

HDC OffscreenTargetDC() { return OffscreenRenderTarget.memoryDC; }

namespace {

INT_PTR CALLBACK ExportProgressProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

void ShowTileProgress(HWND progress, int32_t count, int32_t total)
{
    char text[128];
    if (count == 0)
        std::snprintf(text, sizeof text, TranslateText("Rendering Tile 0 of %ld (0%%)"), long(total));
    else
        std::snprintf(text, sizeof text, TranslateText("Rendering Tile %ld of %ld (%ld%%)"), long(count), long(total),
                      long(ExportPercent(count, total)));
    SetDlgItemTextA(progress, IDC_EXPORT_PROGRESS_TEXT, text);
    UpdateWindow(GetDlgItem(progress, IDC_EXPORT_PROGRESS_TEXT));
}

// Writes all count bytes, in pieces the handle call takes; false when one falls short.
bool WriteAllBytes(StreamHandle file, const uint8_t* data, size_t count)
{
    constexpr size_t kPiece = size_t(1) << 24;
    while (count > 0) {
        const uint32_t piece = uint32_t(std::min(count, kPiece));
        if (WriteFileBytes(file, data, piece) != int32_t(piece))
            return false;
        data += piece;
        count -= piece;
    }
    return true;
}

// The assembled picture's rows as GetDIBits gives them (blue, green, red,
// bottom-up, padded to 4 bytes), behind the two headers; false when a write
// falls short.
bool WriteExportBitmap(const char* path, const uint8_t* rows, uint32_t imageSize)
{
    const StreamHandle file = CreateFileToWrite(path);
    if (file == kInvalidStreamHandle)
        return false;
    ByteBuffer headers{};
    AppendBmp24Headers(&headers, uint32_t(PictureImageWidth), uint32_t(PictureImageHeight));
    bool written = !headers.failed && WriteAllBytes(file, headers.data, headers.size) &&
                   WriteAllBytes(file, rows, imageSize);
    FreeByteBuffer(&headers);
    written = CloseStreamFileHandle(file) && written;
    return written;
}

}  // namespace

void ShowExportError()
{
    ShowTaskModalBox(TranslateText("Error writing bitmap file!"), TranslateText("Warning!"), MB_OK | MB_ICONERROR);
}

int32_t ExportTileCount(int32_t pictureSide, int32_t viewSide)
{
    if (pictureSide <= 0 || viewSide <= kExportTileOverlap)
        return 0;
    const int32_t stated = (pictureSide + viewSide - 1) / viewSide + 1;
    // Tile n covers from n x (view - overlap) to that plus the view.
    const int32_t step = viewSide - kExportTileOverlap;
    const int32_t needed = pictureSide <= viewSide ? 1 : (pictureSide - viewSide + step - 1) / step + 1;
    return stated > needed ? stated : needed;
}

int32_t ExportPercent(int32_t count, int32_t total)
{
    return total > 0 ? int32_t((int64_t(count) * 100 + total - 1) / total) : 0;
}

void CentreExportView(uint8_t measure)
{
    const float picture = float(PictureImageWidth);
    float view = picture;
    if (measure && ActiveImageView) {
        RECT client{};
        GetClientRect(ActiveImageView, &client);
        view = float(client.right - client.left);
    }
    if (view < picture)
        ViewOrigin.x -= (picture / 2 - view / 2) + 3;
    else if (picture < view)
        ViewOrigin.x += (view / 2 - picture / 2) - 3;
}

namespace {

// The target's bitmap height: the frame is its bottom rows (the bitmap is
// taller than the view).
int32_t TargetBitmapHeight(HDC target)
{
    BITMAP bitmap{};
    const HGDIOBJ selected = GetCurrentObject(target, OBJ_BITMAP);
    return selected && GetObject(selected, sizeof bitmap, &bitmap) ? int32_t(bitmap.bmHeight) : 0;
}

// Renders a frame and reads where the picture's top-left corner and its
// width landed in the view's client; false when no picture was drawn.
bool ProbePicture(float* left, float* top, float* width)
{
    PictureScreenBox[0] = PictureScreenBox[1] = 100000.0f;
    PictureScreenBox[2] = PictureScreenBox[3] = -100000.0f;
    ExportTiles.render();
    if (PictureScreenBox[3] <= PictureScreenBox[1] || PictureScreenBox[2] <= PictureScreenBox[0])
        return false;
    *top = PictureScreenBox[0];
    *left = PictureScreenBox[1];
    *width = PictureScreenBox[3] - PictureScreenBox[1];
    return true;
}

// Sets the zoom at which one picture pixel is one view pixel and returns the
// scroll origin that puts the picture's top-left corner at the client's
// corner; false when the picture is not drawn.
bool PlacePictureOneToOne(Vector3* corner)
{
    DesignSettings* settings = CurrentDesignSettings();
    float left = 0, top = 0, width = 0;
    if (!settings || !ProbePicture(&left, &top, &width))
        return false;
    settings->zoom = settings->zoom * float(PictureImageWidth) / width;
    // Whole-pixel origins, as the view's own: the paint's edges round as
    // they do there, and the picture lands on whole pixels.
    ViewOrigin.x = std::round(ViewOrigin.x);
    ViewOrigin.z = std::round(ViewOrigin.z);
    if (!ProbePicture(&left, &top, &width))
        return false;
    // Moving the scroll origin by d moves the picture by -d, both ways.
    *corner = ViewOrigin;
    corner->x += std::round(left);
    corner->z += std::round(top);
    return true;
}

} // namespace

bool RenderExportTiles(const char* temporaryPath, const char* destination, int32_t across, int32_t down,
                       int32_t viewWidth, int32_t viewHeight)
{
    const int32_t total = across * down;
    HDC viewDC = ActiveImageView ? GetDC(ActiveImageView) : nullptr;
    HDC target = ExportTiles.targetDC ? ExportTiles.targetDC() : nullptr;
    HDC memory = viewDC && target ? CreateCompatibleDC(viewDC) : nullptr;
    HBITMAP bitmap = memory && PictureImageWidth > 0 && PictureImageHeight > 0
                         ? CreateCompatibleBitmap(viewDC, PictureImageWidth, PictureImageHeight)
                         : nullptr;
    bool written = false;
    Vector3 corner{};
    // The first frame makes the target; its size and the picture's place are known after it.
    if (bitmap && total > 0 && PlacePictureOneToOne(&corner) && (target = ExportTiles.targetDC())) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        POINT origin{}, source{};
        GetWindowOrgEx(memory, &origin);
        GetWindowOrgEx(target, &source);
        // The frame fills the target's bottom rows, as the view's own copy takes them.
        const int32_t sourceTop = source.y + std::max(0, TargetBitmapHeight(target) - viewHeight);
        const int32_t step = kExportTileOverlap;

        HINSTANCE resources = ResourceInstance ? ResourceInstance : GetModuleHandleA(nullptr);
        HWND progress = CreateDialogParamA(resources, MAKEINTRESOURCEA(IDD_EXPORT_PROGRESS), ActiveImageView,
                                           ExportProgressProc, 0);
        ShowTileProgress(progress, 0, total);
        SendDlgItemMessageA(progress, IDC_EXPORT_PROGRESS_BAR, PBM_SETRANGE32, 0, total);
        SendDlgItemMessageA(progress, IDC_EXPORT_PROGRESS_BAR, PBM_SETSTEP, 1, 0);
        int32_t count = 0;
        // Tile (row, column) shows the picture from pixel (x, y) at the client's corner.
        for (int32_t row = 0; row < down; ++row) {
            const int32_t y = row * (viewHeight - step);
            for (int32_t tile = 0; tile < across; ++tile) {
                const int32_t x = tile * (viewWidth - step);
                ViewOrigin.x = corner.x + float(x);
                ViewOrigin.z = corner.z + float(y);
                ExportTiles.render();
                BitBlt(memory, origin.x + x, origin.y + y, viewWidth, viewHeight, target, source.x, sourceTop,
                       SRCCOPY);
                ShowTileProgress(progress, ++count, total);
                SendDlgItemMessageA(progress, IDC_EXPORT_PROGRESS_BAR, PBM_STEPIT, 0, 0);
            }
        }
        if (progress)
            DestroyWindow(progress);
        SelectObject(memory, previous);

        const uint32_t rowBytes = (3 * uint32_t(PictureImageWidth) + 3) & ~3u;
        const uint32_t imageSize = rowBytes * uint32_t(PictureImageHeight);
        std::vector<uint8_t> rows(size_t(imageSize) + 100, 0);
        BITMAPINFO info = Rgb24BitmapInfo(PictureImageWidth, PictureImageHeight);
        const int copied = GetDIBits(viewDC, bitmap, 0, UINT(PictureImageHeight), rows.data(), &info, DIB_RGB_COLORS);
        written = copied == PictureImageHeight && WriteExportBitmap(temporaryPath, rows.data(), imageSize) &&
                  ConvertImageFile(temporaryPath, destination);
    }
    // Every failure says so; the destination stays as it was.
    if (!written)
        ShowExportError();
    if (bitmap)
        DeleteObject(bitmap);
    if (memory)
        DeleteDC(memory);
    if (viewDC)
        ReleaseDC(ActiveImageView, viewDC);
    return written;
}

namespace {

// The export into target; the frame's title is the caller's.
bool ExportInto(const char* target, const DesignObject* firstObject)
{
    ExportInProgress = 1;
    bool written = false;
    DesignSettings* settings = CurrentDesignSettings();
    if (ActiveImageView && settings && target && ProgramFolder) {
        settings->zoom = 0.5f;
        UpdateScrollBars(CurrentDocument->horizontalScrollBar, CurrentDocument->verticalScrollBar);
        RECT client{}, window{};
        GetClientRect(ActiveImageView, &client);
        GetWindowRect(ActiveImageView, &window);
        // A minimised or tiny view would give tiles that never advance: render
        // at a usable size and give the view its own back afterwards.
        const int32_t growX = client.right < kMinExportTileSide ? kMinExportTileSide - client.right : 0;
        const int32_t growY = client.bottom < kMinExportTileSide ? kMinExportTileSide - client.bottom : 0;
        const UINT keep = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW;
        if (growX || growY) {
            SetWindowPos(ActiveImageView, nullptr, 0, 0, window.right - window.left + growX,
                         window.bottom - window.top + growY, keep);
            GetClientRect(ActiveImageView, &client);
        }
        const int32_t width = client.right, height = client.bottom;
        CentreExportView(firstObject != nullptr);
        char temporary[MAX_PATH];
        std::snprintf(temporary, sizeof temporary, "%s\\PlugIns\\Vistrella\\~tmppicout.bmp", ProgramFolder);
        written = RenderExportTiles(temporary, target, ExportTileCount(PictureImageWidth, width),
                                    ExportTileCount(PictureImageHeight, height), width, height);
        if (growX || growY)
            SetWindowPos(ActiveImageView, nullptr, 0, 0, window.right - window.left, window.bottom - window.top, keep);
    }
    ExportInProgress = 0;
    return written;
}

} // namespace

bool ExportRenderedImage(const char* fileName, const DesignObject* firstObject)
{
    if (!fileName || !ExportInto(ExportedImagePath, firstObject))
        return false;
    SetFrameTitle(ExportedImagePath);
    return true;
}

bool StageRenderedImage(const char* staged, const DesignObject* firstObject)
{
    return ExportInto(staged, firstObject);
}
