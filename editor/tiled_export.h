// Export of the painted picture: the view is scrolled over the picture at a
// fixed zoom, each tile rendered offscreen and copied into one bitmap of the
// picture's size, written as a 24-bit BMP and converted into the format the
// target's name asks for.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignObject;

// The picture's size (PictureImageWidth, PictureImageHeight) is kept by
// LoadPictureFile; the file ExportRenderedImage writes is the frame's export
// buffer, ExportedImagePath, its own: the name chosen on save
// (framework/document_window.h). The close with update stages its picture
// beside the original image with StageRenderedImage.

// fileName must not be null (its text is not used); the first object of the
// current layer, when there is one, makes the centring measure the view.
// The picture is rendered at one view pixel a picture pixel wherever the
// design's scale and extents put it. True when the target was written whole;
// every failure has shown its message.
bool ExportRenderedImage(const char* fileName, const DesignObject* firstObject);
// The same rendering written whole at staged, in the format staged's name
// asks for, without retitling the frame; false after the warning box.
bool StageRenderedImage(const char* staged, const DesignObject* firstObject);
// The export's warning box: "Error writing bitmap file!".
void ShowExportError();

// Where the tiles come from: the offscreen renderer's rendering and target
// context, or what a test puts in their place.
struct ExportTileSource {
    void (*render)();
    HDC (*targetDC)();
};
extern ExportTileSource ExportTiles;
// The offscreen target's memory context; null before the view was first painted.
HDC OffscreenTargetDC();

// Adjacent tiles overlap by this many pixels both ways.
constexpr int32_t kExportTileOverlap = 6;
// A view smaller than this either way is enlarged for the export and put back.
constexpr int32_t kMinExportTileSide = 64;

void CentreExportView(uint8_t measure);
// The tiles assembled, written at temporaryPath as a BMP and converted into
// destination; false after the warning box when it was not written whole.
bool RenderExportTiles(const char* temporaryPath, const char* destination, int32_t across, int32_t down,
                       int32_t viewWidth, int32_t viewHeight);

// Tiles needed to cover a picture side with view-sized tiles that advance by
// the view less the overlap: ceiling(picture / view) + 1, or more when the
// view is so small that those would leave a gap.
int32_t ExportTileCount(int32_t pictureSide, int32_t viewSide);
// Progress in per cent, rounded up: 3 of 12 is 25.
int32_t ExportPercent(int32_t count, int32_t total);
