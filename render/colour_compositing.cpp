// The photograph in the paint frame, the colour and fill objects composited
// into the finished frame, and the captured area under an object.
#include "render/paint_faces.h"

#include <windows.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/app_globals.h"
#include "base/bitmap_drawing.h"
#include "base/byte_order.h"
#include "base/design_settings.h"
#include "base/rgb16.h"
#include "editor/object_drawing.h"
#include "framework/document.h"
#include "model/colour_math.h"
#include "model/design_object.h"
#include "model/edit_platform.h"
#include "model/edit_state.h"
#include "model/flatten.h"
#include "model/layers.h"
#include "model/view_projection.h"
#include "render/bmp_rgb_reader.h"
#include "render/offscreen_render.h"
#include "render/scene.h"
#include "render/texture_maths.h"

namespace {

constexpr int32_t kUnscaledPictureSide = 512;
constexpr int16_t kSolidDrawingFill = 2;
constexpr int32_t kColorMask = 2;
constexpr Rgb16 kBlack16 = {0, 0, 0};
// The picture's edge texels stay its own: a wrapping texture would blend the
// first column with the last (GL 1.2, beyond the headers' 1.1).
constexpr GLint kClampToEdge = 0x812F;

// Half up on every side of zero, so that a whole-pixel scroll moves every
// edge by exactly that many pixels.
int32_t NearestPixel(float v) { return static_cast<int32_t>(std::floor(v + 0.5f)); }

// Whether the current context takes a texture of the picture's own size: one
// texel a picture pixel keeps every row and column of the photo (an exported
// picture is the photo where no paint covers it).
bool TakesPictureAsItIs(int32_t width, int32_t height)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width > largest || height > largest)
        return false;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version && std::atoi(version) >= 2)
        return true;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two");
}

// Uploads the picture file under the name; false when it cannot be read.
bool LoadPictureTexture(const char* path, GLuint name)
{
    RgbImage image{};
    if (!ReadBmpRgbFile(path, &image))
        return false;
    uint8_t* rgba = ConvertRgbToRgba(image.pixels, 1.0f, image.width, image.height);
    int32_t width = image.width;
    int32_t height = image.height;
    FreeRgbImage(&image);
    if (!rgba)
        return false;
    if ((width != kUnscaledPictureSide || height != kUnscaledPictureSide) && !TakesPictureAsItIs(width, height)) {
        const int32_t w = PowerOfTwoTextureSize(width);
        const int32_t h = PowerOfTwoTextureSize(height);
        auto* scaled = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(w) * h * 4));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (scaled && gluScaleImage(GL_RGBA, width, height, GL_UNSIGNED_BYTE, rgba, w, h,
                                    GL_UNSIGNED_BYTE, scaled) == 0) {
            std::free(rgba);
            rgba = scaled;
            width = w;
            height = h;
        } else {
            std::free(scaled);
        }
    }
    SetAlphaOfBlack(rgba, 0.0f, width, height);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kClampToEdge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kClampToEdge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    std::free(rgba);
    return true;
}

struct PixelBox {
    int32_t x0, y0, x1, y1;
};

// The object's box in the view's logical coordinates, right and bottom
// exclusive.
PixelBox ProjectedBox(const DesignObject* object)
{
    float x1 = object->modelBox.minX, y1 = 0.0f, z1 = object->modelBox.minZ;
    float x2 = object->modelBox.maxX, y2 = 0.0f, z2 = object->modelBox.maxZ;
    ProjectSegmentToView(&x1, &y1, &z1, &x2, &y2, &z2, 0);
    return PixelBox{NearestPixel(x1), NearestPixel(y1), NearestPixel(x2) + 1, NearestPixel(y2) + 1};
}

// Pixel access to the target's bitmap, a bottom-up DIB section.
struct TargetPixels {
    uint8_t* bits = nullptr;
    int32_t stride = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bytesPerPixel = 0;   // 2 (5-5-5), 3 or 4

    bool Open(HBITMAP bitmap)
    {
        DIBSECTION section{};
        if (!bitmap || GetObject(bitmap, sizeof section, &section) != sizeof section ||
            !section.dsBm.bmBits)
            return false;
        bytesPerPixel = section.dsBm.bmBitsPixel / 8;
        if (bytesPerPixel < 2 || bytesPerPixel > 4)
            return false;
        bits = static_cast<uint8_t*>(section.dsBm.bmBits);
        stride = section.dsBm.bmWidthBytes;
        width = section.dsBm.bmWidth;
        height = section.dsBm.bmHeight;
        return true;
    }
    // row counts from the bottom; bytes blue, green, red.
    void Read(int32_t column, int32_t row, uint8_t bgr[3]) const
    {
        const uint8_t* p = bits + static_cast<size_t>(row) * stride + column * bytesPerPixel;
        if (bytesPerPixel == 2) {
            const uint32_t v = LoadLittleEndian16(p);
            bgr[0] = static_cast<uint8_t>((v & 0x1F) << 3);
            bgr[1] = static_cast<uint8_t>(((v >> 5) & 0x1F) << 3);
            bgr[2] = static_cast<uint8_t>(((v >> 10) & 0x1F) << 3);
        } else {
            std::memcpy(bgr, p, 3);
        }
    }
    void Write(int32_t column, int32_t row, const uint8_t bgr[3]) const
    {
        uint8_t* p = bits + static_cast<size_t>(row) * stride + column * bytesPerPixel;
        if (bytesPerPixel == 2) {
            const uint32_t v = (bgr[0] >> 3) | ((bgr[1] >> 3) << 5) | ((bgr[2] >> 3) << 10);
            p[0] = static_cast<uint8_t>(v);
            p[1] = static_cast<uint8_t>(v >> 8);
        } else {
            std::memcpy(p, bgr, 3);
        }
    }
};

// The mask of one call: a 24-bit DIB section as large as the largest box
// of a colour object, white where colour may go. Each object's box is moved
// to its top-left corner, so that GDI draws nothing outside it.
struct ColourMask {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    uint8_t* bits = nullptr;
    int32_t stride = 0;
    int32_t height = 0;

    bool Make(HDC viewDC, int32_t w, int32_t h)
    {
        dc = CreateCompatibleDC(viewDC);
        if (!dc)
            return false;
        BITMAPINFO info = Rgb24BitmapInfo(w, h);
        void* pixels = nullptr;
        bitmap = CreateDIBSection(viewDC, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        if (!bitmap)
            return false;
        previous = SelectObject(dc, bitmap);
        bits = static_cast<uint8_t*>(pixels);
        stride = (24 * w + 31) / 32 * 4;
        height = h;
        return true;
    }
    // The mask's row of the view's logical row y, in a box from box.y0.
    const uint8_t* Row(const PixelBox& box, int32_t y) const
    {
        return bits + static_cast<size_t>(height - 1 - (y - box.y0)) * stride;
    }
    ~ColourMask()
    {
        if (dc && previous)
            SelectObject(dc, previous);
        if (bitmap)
            DeleteObject(bitmap);
        if (dc)
            DeleteDC(dc);
    }
};

// One colour object: its hue and saturation, its value scaling the
// brightness, on every pixel of the box under the mask whose channels are
// all non-zero. With hue and saturation replaced, the result depends on the
// pixel's value alone, its largest channel: one table per object.
void RecolourBox(const TargetPixels& target, const ColourMask& mask, const PixelBox& box,
                 const RECT& view, int32_t h, Rgb16 color)
{
    Hsv16 wanted{};
    ConvertRgbToHsv(&color, &wanted);
    const float valueScale = static_cast<float>(wanted.value) / 65535.0f;
    uint8_t byValue[256][3];
    for (int v = 0; v < 256; ++v) {
        Hsv16 hsv = {wanted.hue, wanted.saturation,
                     static_cast<uint16_t>(static_cast<float>(v * 257) * valueScale)};
        Rgb16 out{};
        ConvertHsvToRgb(&hsv, &out);
        byValue[v][0] = static_cast<uint8_t>(out.blue / 257);
        byValue[v][1] = static_cast<uint8_t>(out.green / 257);
        byValue[v][2] = static_cast<uint8_t>(out.red / 257);
    }
    const int32_t step = target.bytesPerPixel;
    for (int32_t y = box.y0; y < box.y1; ++y) {
        const int32_t row = h + view.top - y - 1;
        const uint8_t* maskPixel = mask.Row(box, y);
        const int32_t first = box.x0 - view.left;
        if (step == 2) {
            for (int32_t column = first; column < box.x1 - view.left; ++column, maskPixel += 3) {
                uint8_t bgr[3];
                if (*maskPixel == 0)
                    continue;
                target.Read(column, row, bgr);
                if (bgr[0] != 0 && bgr[1] != 0 && bgr[2] != 0)
                    target.Write(column, row, byValue[std::max({bgr[0], bgr[1], bgr[2]})]);
            }
            continue;
        }
        uint8_t* p = target.bits + static_cast<size_t>(row) * target.stride + static_cast<size_t>(first) * step;
        for (int32_t x = box.x0; x < box.x1; ++x, maskPixel += 3, p += step) {
            const uint8_t b = p[0], g = p[1], r = p[2];
            if (*maskPixel == 0 || b == 0 || g == 0 || r == 0)
                continue;
            const uint8_t* out = byValue[std::max(std::max(b, g), r)];
            p[0] = out[0];
            p[1] = out[1];
            p[2] = out[2];
        }
    }
}

// The object's box clipped to the view; false when it lies outside.
bool ClippedBox(const DesignObject* object, const RECT& view, PixelBox* box)
{
    *box = ProjectedBox(object);
    if (box->x1 < view.left || box->x0 > view.right || box->y1 < view.top || box->y0 > view.bottom)
        return false;
    box->x0 = std::max<int32_t>(box->x0, view.left);
    box->y0 = std::max<int32_t>(box->y0, view.top);
    box->x1 = std::min<int32_t>(box->x1, view.right);
    box->y1 = std::min<int32_t>(box->y1, view.bottom);
    return true;
}

bool IsRecolouring(const DesignObject* object)
{
    return object->paintKind == PaintColor && object->texture1 == 0;
}

// Draws the object as the view fills it, closed and solid in the drawing
// colour.
void FillClosed(HDC dc, DesignObject* object)
{
    object->closed = 1;
    const int16_t fill = object->fillMode;
    object->fillMode = kSolidDrawingFill;
    DrawDesignObject(dc, object, nullptr, kDrawEveryObject, nullptr);
    object->fillMode = fill;
}

} // namespace

void DrawPictureQuad(SceneFace* face)
{
    if (!face || !CurrentDocument || !face->ownerObject)
        return;
    const DesignObject* owner = face->ownerObject;
    if (!owner->text || !owner->text[0])
        return;
    const int32_t id = face->textures[0].materialId;
    PictureTextureName = id;
    // u runs from 1 to 0 along the base line; a picture carries the flip
    // byte set as every new object does, and reads as its file with 1 - u.
    // v runs 0 at the top to 1 at the bottom, the texture's rows bottom up.
    const bool asFile = owner->horizontalFlip != 0;
    const GLuint name = PictureGlName(id);
    if (name && !glIsTexture(name) && ProgramFolder) {
        if (!LoadPictureTexture(owner->text, name))
            return;
    }
    if (name) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kClampToEdge);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kClampToEdge);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    GLdouble modelView[16];
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Rows of the view from its top, as the frame's viewport is the view.
    const double k = viewport[3];
    float* box = PictureScreenBox;   // min y, min x, max y, max x
    box[0] = box[1] = 100000.0f;
    box[2] = box[3] = -100000.0f;
    for (const MeshNode* node = face->firstNode; node; node = node->next)
        for (int32_t i = 0; i < node->vertexCount; ++i) {
            const OutlineVertex& v = node->vertices[i];
            GLdouble wx = 0, wy = 0, wz = 0;
            gluProject(v.x, -v.y, v.z, modelView, projection, viewport, &wx, &wy, &wz);
            const auto sx = static_cast<float>(wx);
            const auto sy = static_cast<float>(k - wy);
            box[0] = std::min(box[0], sy);
            box[1] = std::min(box[1], sx);
            box[2] = std::max(box[2], sy);
            box[3] = std::max(box[3], sx);
        }
    // The picture's corner goes to a pixel corner, so that at one texel a
    // pixel each pixel's centre samples one texel's centre. The frame's
    // volume is the view in pixels: a shift in eye space is one on screen.
    const float dx = box[1] < box[3] ? static_cast<float>(std::floor(box[1] + 0.5f)) - box[1] : 0.0f;
    const float dy = box[0] < box[2] ? static_cast<float>(std::floor(box[0] + 0.5f)) - box[0] : 0.0f;
    box[0] += dy, box[2] += dy;
    box[1] += dx, box[3] += dx;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(dx, -dy, 0.0f);
    glMultMatrixd(modelView);
    for (const MeshNode* node = face->firstNode; node; node = node->next) {
        glBegin(GL_POLYGON);
        glColor4ub(255, 255, 255, 255);
        for (int32_t i = 0; i < node->vertexCount; ++i) {
            const OutlineVertex& v = node->vertices[i];
            if (name)
                glTexCoord2f(asFile ? 1.0f - v.u : v.u, 1.0f - v.v);
            glVertex3f(v.x, -v.y, v.z);
        }
        glEnd();
    }
    glPopMatrix();
    if (name)
        glDisable(GL_TEXTURE_2D);
}

void CompositeColorObjects()
{
    DocumentRecord* document = CurrentDocument;
    DesignSettings* settings = CurrentDesignSettings();
    if (!document || !settings || !document->currentLayer || !ActiveImageView)
        return;
    const Rgb16 savedColor = settings->penColor;
    HDC viewDC = GetDC(ActiveImageView);
    if (!viewDC)
        return;
    POINT origin{};
    GetWindowOrgEx(viewDC, &origin);
    RECT view{};
    GetClientRect(ActiveImageView, &view);
    OffsetRect(&view, origin.x, origin.y);
    const int32_t w = view.right - view.left;
    const int32_t h = view.bottom - view.top;
    GdiFlush();
    TargetPixels target;
    const bool haveTarget = OffscreenRenderTarget.memoryDC && target.Open(OffscreenRenderTarget.bitmap);
    // The mask only needs to hold the largest box.
    const bool maskFits = haveTarget && w > 0 && h > 0 && target.width >= w && target.height >= h;
    int32_t maskWidth = 1, maskHeight = 1;
    if (maskFits)
        for (const DesignObject* object = document->currentLayer->firstObject; object; object = object->next) {
            PixelBox box{};
            if (IsRecolouring(object) && ClippedBox(object, view, &box)) {
                maskWidth = std::max(maskWidth, box.x1 - box.x0);
                maskHeight = std::max(maskHeight, box.y1 - box.y0);
            }
        }
    ColourMask mask;
    bool maskReady = false;
    bool maskTried = false;
    for (DesignObject* object = document->currentLayer->firstObject; object; object = object->next) {
        if (IsRecolouring(object)) {
            if (!maskTried) {
                maskTried = true;
                settings->penColor = kWhite16;
                maskReady = maskFits && mask.Make(viewDC, maskWidth, maskHeight);
            }
            PixelBox box{};
            if (!maskReady || !ClippedBox(object, view, &box))
                continue;
            SetWindowOrgEx(mask.dc, box.x0, box.y0, nullptr);
            const RECT cleared = {box.x0, box.y0, box.x1, box.y1};
            FillRect(mask.dc, &cleared, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            FillClosed(mask.dc, object);
            settings->penColor = kBlack16;
            for (DesignObject* cut = document->currentLayer->firstObject; cut; cut = cut->next)
                if (cut->orientation == kColorMask)
                    FillClosed(mask.dc, cut);
            settings->penColor = kWhite16;
            GdiFlush();
            RecolourBox(target, mask, box, view, h, object->penColor);
        } else if (object->paintKind == PaintFill && OffscreenRenderTarget.memoryDC) {
            const Rgb16 drawing = settings->penColor;
            settings->penColor = object->penColor;
            // The frame fills the bitmap's bottom h rows; the rows above it
            // are cut off by the copy, so the fill is drawn that much lower.
            const int32_t below = haveTarget ? std::max(0, target.height - h) : 0;
            POINT saved{};
            SetWindowOrgEx(OffscreenRenderTarget.memoryDC, origin.x, origin.y - below, &saved);
            FillClosed(OffscreenRenderTarget.memoryDC, object);
            SetWindowOrgEx(OffscreenRenderTarget.memoryDC, saved.x, saved.y, nullptr);
            GdiFlush();
            settings->penColor = drawing;
        }
    }
    ReleaseDC(ActiveImageView, viewDC);
    settings->penColor = savedColor;
}

uint8_t* CaptureRenderedArea(const DesignObject* object, int32_t* width, int32_t* height)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    if (!object || !OffscreenRenderTarget.memoryDC || !width || !height || !ActiveImageView)
        return nullptr;
    const PixelBox box = ProjectedBox(object);
    const int32_t w = box.x1 - box.x0;
    const int32_t h = box.y1 - box.y0;
    if (w < 1 || h < 1)
        return nullptr;
    HDC viewDC = GetDC(ActiveImageView);
    if (!viewDC)
        return nullptr;
    POINT origin{};
    GetWindowOrgEx(viewDC, &origin);
    RECT client{};
    GetClientRect(ActiveImageView, &client);
    HDC memory = CreateCompatibleDC(viewDC);
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(viewDC, w, h) : nullptr;
    uint8_t* block = nullptr;
    const int32_t stride = (24 * w + 31) / 32 * 4;
    if (bitmap)
        block = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(stride) * h + 100));
    if (block) {
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        // The frame sits in the target's bottom rows, as the copy takes it.
        BITMAP target{};
        int32_t below = 0;
        if (GetObject(OffscreenRenderTarget.bitmap, sizeof target, &target))
            below = std::max<int32_t>(0, target.bmHeight - (client.bottom - client.top));
        BitBlt(memory, 0, 0, w, h, OffscreenRenderTarget.memoryDC, box.x0 - origin.x,
               box.y0 - origin.y + below, SRCCOPY);
        SelectObject(memory, previous);
        BITMAPINFO info = Rgb24BitmapInfo(w, h);
        GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), block, &info, DIB_RGB_COLORS);
        *width = w;
        *height = h;
    }
    if (bitmap)
        DeleteObject(bitmap);
    if (memory)
        DeleteDC(memory);
    ReleaseDC(ActiveImageView, viewDC);
    return block;
}
