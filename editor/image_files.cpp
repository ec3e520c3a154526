/*
 * Converts pictures between formats through the image kit and runs the open-image dialog that
 * previews them. Both public conversions go through ConvertImage, which reads the source with the
 * coder its name selects and hands the pixels to a writer; the outcome is also left in the
 * UnreadableImageFile and ConvertedImage globals. The dialog needs InitOpenImageDialog before
 * RunOpenImageDialog. Its hook converts the selected file into a temporary BMP and paints that, or
 * the error picture, into the preview square.
 */
#include "editor/image_files.h"

#include <cstdio>
#include <cstring>

#include "base/app_globals.h"
#include "base/language.h"
#include "base/program_globals.h"
#include "editor/bitmap_file.h"
#include "editor/imaging/coder_choice.h"
#include "editor/imaging/image_kit.h"
#include "editor/resource_ids.h"
#include "framework/document.h"

uint8_t ShowImagePreview = 1;
uint8_t OpenImageDialogPainted = 0;
uint8_t ImagePreviewValid = 0;
uint8_t UnreadableImageFile = 0;
char ImagePreviewPath[MAX_PATH];
char ErrorPicturePath[MAX_PATH];
int32_t ConvertedImageWidth = 0;
int32_t ConvertedImageHeight = 0;
OPENFILENAMEA OpenImageDialogDescription;

namespace {

// OpenImageDialogDescription keeps a pointer to this buffer between openings, so it has to live as
// long as the program.
char OpenImageFilter[1024];

// Reads the picture the source's name asks for; null when there is none, with
// UnreadableImageFile set when the name matches no coder.
HGLOBAL ReadImageByName(const char* source, uint32_t* width, uint32_t* height)
{
    const ImageCoder coder = ChooseImageCoder(source);
    // Metafiles are read straight from the path, so they are handled before a kit source is
    // opened.
    if (coder == ImageCoder::Wmf || coder == ImageCoder::Emf)
        return KitReadMetafile(source, width, height, 100, 100, 0, 0);
    if (coder == ImageCoder::None) {
        UnreadableImageFile = 1;
        return nullptr;
    }
    KitSource* file = KitOpenFileSource(source);
    // A file that cannot be opened leaves UnreadableImageFile alone, so the preview stays blank
    // instead of showing the error picture.
    if (!file)
        return nullptr;
    HGLOBAL pixels = nullptr;
    switch (coder) {
    case ImageCoder::Jpeg: pixels = KitReadJpeg(file, width, height, 24, nullptr, 0); break;
    case ImageCoder::Png: pixels = KitReadPng(file, width, height, 24, nullptr, 0); break;
    case ImageCoder::Tga: pixels = KitReadTga(file, width, height, 24, nullptr, 0); break;
    case ImageCoder::Tiff:
        if (KitGetTiffPageCount(file) > 0 && KitSeekSource(file, 0, 0))
            pixels = KitReadTiff(file, width, height, 24, nullptr, 0, 0);
        break;
    case ImageCoder::Wbmp: pixels = KitReadWbmp(file, width, height, nullptr, 8, 0); break;
    case ImageCoder::Bmp: pixels = KitReadBmp(file, width, height, 24, nullptr, 0); break;
    case ImageCoder::Pcx: pixels = KitReadPcx(file, width, height, 24, nullptr, 0); break;
    case ImageCoder::Psd: pixels = KitReadPsd(file, width, height, 24, nullptr, 0); break;
    // A coder without a case leaves pixels null, and the source is still closed below.
    default: break;
    }
    KitCloseSource(file);
    return pixels;
}

bool WriteImageByName(KitDestination* out, const char* destination, const uint8_t* pixels, uint32_t w, uint32_t h)
{
    switch (ChooseImageCoder(destination)) {
    case ImageCoder::Jpeg: return KitWriteJpeg(out, pixels, w, h, 100, 24);
    // A 24-bit pixel takes three bytes, so 3 * w is one unpadded row: 300 bytes for 100 pixels.
    case ImageCoder::Png: return KitWritePng(out, pixels, w, h, 3 * w, 8, 2);
    case ImageCoder::Tga: return KitWriteTga(out, pixels, w, h, 24);
    case ImageCoder::Bmp: return KitWriteBmp(out, pixels, w, h, 24, nullptr);
    case ImageCoder::Psd: return KitWritePsd(out, pixels, w, h, 24);
    case ImageCoder::Wmf: return KitWriteWmf(out, pixels, w, h);
    // TIFF, WBMP, PCX and EMF can be read but have no writer here, so a target named for one of
    // them ends in this case.
    default:
        UnreadableImageFile = 1;
        return false;
    }
}

// Both conversions: read the source, write it with `write`, put the result in
// place only when it was written whole (the target is left as it was otherwise).
template <typename Write>
bool ConvertImage(const char* source, const char* destination, bool recordReadSize, Write write)
{
    KitDestination* out = KitOpenFileDestination(destination, 0);
    uint32_t width = 0, height = 0;
    HGLOBAL pixels = ReadImageByName(source, &width, &height);
    bool written = false;
    // With recordReadSize the size is kept even when the write then fails; without it, only a
    // finished conversion sets the size.
    if (pixels && recordReadSize)
        ConvertedImageWidth = int32_t(width), ConvertedImageHeight = int32_t(height);
    // The handle is used directly as a pointer, which holds only for fixed global memory, so the
    // readers have to return that kind.
    if (pixels && out)
        written = write(out, static_cast<const uint8_t*>(pixels), width, height);
    // Closing can fail too, so a write that succeeded still counts as failed when the close does.
    if (out && !KitCloseDestination(out))
        written = false;
    if (written)
        ConvertedImageWidth = int32_t(width), ConvertedImageHeight = int32_t(height);
    if (pixels)
        GlobalFree(pixels);
    return written;
}

void BuildPreviewPaths()
{
    const char* folder = ProgramFolder ? ProgramFolder : "";
    std::snprintf(ImagePreviewPath, sizeof ImagePreviewPath, "%s\\PlugIns\\Vistrella\\tmpMat.bmp", folder);
    std::snprintf(ErrorPicturePath, sizeof ErrorPicturePath, "%s\\PlugIns\\Vistrella\\error.bmp", folder);
}

// The preview square's top-left corner in the dialog's client area.
POINT PreviewOrigin(HWND dialog)
{
    RECT area{};
    HWND item = GetDlgItem(dialog, IDC_OPENIMAGE_PREVIEW);
    if (item) {
        GetWindowRect(item, &area);
        // GetWindowRect answers in screen coordinates; mapping both corners gives the client
        // coordinates the drawing uses.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
    }
    return POINT{area.left, area.top};
}

void DrawPreviewFrame(HWND dialog, HDC dc, HBRUSH brush)
{
    const POINT origin = PreviewOrigin(dialog);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    // Rectangle leaves out its right and bottom edges, so the border falls on origin - 1 and
    // origin + 180 and the 180 pixels between stay free for the picture.
    Rectangle(dc, origin.x - 1, origin.y - 1, origin.x + kImagePreviewSide + 1, origin.y + kImagePreviewSide + 1);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}

// The converted preview fitted into the square with its size in fields 100
// and 200, or the error picture after an unreadable name.
void DrawPreviewPicture(HWND dialog, HDC dc)
{
    const POINT origin = PreviewOrigin(dialog);
    const int oldMode = SetStretchBltMode(dc, HALFTONE);
    // GDI wants the brush origin set again after a switch to HALFTONE, or brushes can come out
    // misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    if (ImagePreviewValid) {
        const PreviewPlacement fit = FitImagePreview(ConvertedImageWidth, ConvertedImageHeight);
        DrawBitmapFileStretched(dialog, dc, ImagePreviewPath, fit.width, fit.height, origin.x + fit.x,
                                origin.y + fit.y);
        char text[16];
        std::snprintf(text, sizeof text, "%d", ConvertedImageWidth);
        SetDlgItemTextA(dialog, IDC_OPENIMAGE_WIDTH, text);
        std::snprintf(text, sizeof text, "%d", ConvertedImageHeight);
        SetDlgItemTextA(dialog, IDC_OPENIMAGE_HEIGHT, text);
    } else if (UnreadableImageFile) {
        DrawBitmapFileStretched(dialog, dc, ErrorPicturePath, kImagePreviewSide, kImagePreviewSide, origin.x,
                                origin.y);
    }
    SetStretchBltMode(dc, oldMode);
}

void OnPreviewPaint(HWND dialog)
{
    // OnPreviewSelectionChange converts nothing until this flag is set.
    OpenImageDialogPainted = 1;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    DrawPreviewFrame(dialog, dc, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    DrawPreviewPicture(dialog, dc);
    EndPaint(dialog, &paint);
}

// A new file is selected (or a button is coloured): convert it and show it.
void OnPreviewSelectionChange(HWND dialog)
{
    if (!ShowImagePreview) {
        ImagePreviewValid = 0;
        return;
    }
    if (!OpenImageDialogPainted || !CurrentDocument || !CurrentDocument->settings)
        return;
    HDC dc = GetDC(dialog);
    // The white brush wipes the last picture, which a new one of another shape would not cover
    // completely.
    DrawPreviewFrame(dialog, dc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    char path[512] = {};
    // An Explorer-style hook receives a child dialog; the common dialog that knows the selected
    // path is its parent.
    SendMessageA(GetParent(dialog), CDM_GETFILEPATH, sizeof path, reinterpret_cast<LPARAM>(path));
    path[sizeof path - 1] = 0;
    // A shorter path is not converted, and the last preview state is drawn again.
    if (std::strlen(path) >= 4) {
        HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
        ImagePreviewValid = ConvertImageToBitmap(path, ImagePreviewPath) ? 1 : 0;
        SetCursor(old);
        // A picture that was not read has no size: the last one's is not kept.
        if (!ImagePreviewValid) {
            SetDlgItemTextA(dialog, IDC_OPENIMAGE_WIDTH, "");
            SetDlgItemTextA(dialog, IDC_OPENIMAGE_HEIGHT, "");
        }
    }
    DrawPreviewPicture(dialog, dc);
    ReleaseDC(dialog, dc);
}

}  // namespace

// A 400 x 300 picture gives w = 180 and h = 300 * 180 / 400 = 135, so it is drawn 179 x 134 at
// offset 0, 23.
PreviewPlacement FitImagePreview(int32_t width, int32_t height)
{
    // Without a usable size the result is one pixel in the middle, at 90, 90, which also avoids a
    // division by zero.
    if (width <= 0 || height <= 0)
        return PreviewPlacement{1, 1, kImagePreviewSide / 2, kImagePreviewSide / 2};
    int32_t w, h;
    if (width >= height) {
        w = kImagePreviewSide;
        // The 64-bit product keeps heights above about 11.9 million from overflowing before the
        // division.
        h = int32_t(int64_t(height) * kImagePreviewSide / width);
    } else {
        h = kImagePreviewSide;
        w = int32_t(int64_t(width) * kImagePreviewSide / height);
    }
    // A very long, thin picture still shows as one pixel's line, never mirrored.
    if (w < 2)
        w = 2;
    // For 10000 x 10 the division gives h = 0; raised to 2, it is returned as a height of 1 at
    // offset 89.
    if (h < 2)
        h = 2;
    return PreviewPlacement{w - 1, h - 1, kImagePreviewSide / 2 - w / 2, kImagePreviewSide / 2 - h / 2};
}

void InitOpenImageDialog(HWND owner)
{
    std::snprintf(OpenImageFilter, sizeof OpenImageFilter - 1, "%s",
                  TranslateText("All Files (*.*)|*.*|Windows Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|"
                                "Photoshop (*.psd)|*.psd|Portable Network Graphics (*.png)|*.png|"
                                "Truevision Targa (*.tga)|*.tga|Windows Meta File (*.wmf)|*.wmf|"
                                "Windows Enhanced Meta File (*.emf)|*.emf|Wireless Bitmap (*.wbmp)|*.wbmp|"
                                "Quarl! Texture (*.qtx)|*.qtx|"));
    OpenImageFilter[sizeof OpenImageFilter - 1] = 0;
    // The dialog takes its filter as label and pattern strings separated by zero bytes, so the
    // bars cannot stay in the text.
    SplitFilterString(OpenImageFilter);
    OPENFILENAMEA& d = OpenImageDialogDescription;
    d = OPENFILENAMEA{};
    d.lStructSize = sizeof(OPENFILENAMEA);
    d.hwndOwner = owner;
    // The template is in the program's own resources, as the hook is its code.
    d.hInstance = GetModuleHandleA(nullptr);
    d.lpstrFilter = OpenImageFilter;
    d.nMaxFile = 260;
    d.nMaxFileTitle = 512;
    d.lpstrDefExt = "BMP";
    // The template and hook flags are what make the dialog use hInstance, lpTemplateName and
    // lpfnHook.
    d.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_FILEMUSTEXIST | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK |
              OFN_HIDEREADONLY;
    d.lpfnHook = OpenImageDialogHook;
    d.lpTemplateName = "OPENIMAGE";
    OpenImageDialogPainted = 0;
}

// The dialog also reads file on entry as the name to start with, so the caller has to pass a
// terminated string, empty for none.
BOOL RunOpenImageDialog(HWND owner, char* file, char* fileTitle)
{
    OpenImageDialogDescription.hwndOwner = owner;
    OpenImageDialogDescription.lpstrFile = file;
    OpenImageDialogDescription.lpstrFileTitle = fileTitle;
    return GetOpenFileNameA(&OpenImageDialogDescription);
}

UINT_PTR CALLBACK OpenImageDialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        CheckDlgButton(dialog, IDC_OPENIMAGE_SHOW_PREVIEW, ShowImagePreview ? BST_CHECKED : BST_UNCHECKED);
        BuildPreviewPaths();
        // The temporary BMP may still hold the picture of an earlier opening, so it is not shown
        // until a new conversion succeeds.
        ImagePreviewValid = 0;
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_OPENIMAGE_SHOW_PREVIEW) {
            ShowImagePreview = ShowImagePreview ? 0 : 1;
            RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
        return FALSE;
    case WM_PAINT:
        OnPreviewPaint(dialog);
        return FALSE;
    case WM_NOTIFY:
        if (reinterpret_cast<const NMHDR*>(lParam)->code == CDN_SELCHANGE)
            OnPreviewSelectionChange(dialog);
        return FALSE;
    // Button colouring runs the selection handler as well, so the preview can appear or be dropped
    // without a new selection.
    case WM_CTLCOLORBTN:
        OnPreviewSelectionChange(dialog);
        return FALSE;
    }
    return FALSE;
}

bool ConvertImageToBitmap(const char* source, const char* destination)
{
    UnreadableImageFile = 0;
    // The size is cleared before the arguments are checked, so a failed call leaves 0 x 0;
    // ConvertImageFile keeps the earlier size until it has read a picture.
    ConvertedImageWidth = ConvertedImageHeight = 0;
    if (!source || !destination)
        return false;
    return ConvertImage(source, destination, false,
                        [](KitDestination* out, const uint8_t* pixels, uint32_t w, uint32_t h) {
                            return KitWriteBmp(out, pixels, w, h, 24, nullptr);
                        });
}

bool ConvertImageFile(const char* source, const char* destination)
{
    UnreadableImageFile = 0;
    if (!source || !destination)
        return false;
    return ConvertImage(source, destination, true,
                        [destination](KitDestination* out, const uint8_t* pixels, uint32_t w, uint32_t h) {
                            return WriteImageByName(out, destination, pixels, w, h);
                        });
}

void ReleaseImageKit() { KitEnd(); }
