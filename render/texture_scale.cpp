/*
 * Turns the stated size of a library picture into repeat counts over a face. GetTextureScale gets
 * the size from ReadTextureSize, converts it to drawing units with the current document's settings
 * and divides the face by it. Both functions store their fallback before the steps that may return
 * early.
 */
#include "render/texture_scale.h"

#include "base/platform_services.h"
#include "framework/document.h"
#include "framework/units_zoom.h"
#include "model/texture_paths.h"

namespace {

constexpr int32_t kDefaultTextureSize = 100;
// Both sizes -1 mark a description that asks for no scaling.
constexpr int32_t kNoScaling = -1;

bool IsLibraryId(int32_t id)
{
    return id >= 1 && id <= kLastLibraryTextureId;
}

} // namespace

void ReadTextureSize(int32_t id, int32_t* width, int32_t* height)
{
    if (!IsLibraryId(id) || !width || !height)
        return;
    *width = kDefaultTextureSize;
    *height = kDefaultTextureSize;
    char path[HostTextureFolderSize] = {};
    GetTextureInfoPath(id, path);
    // Without a path the 100 by 100 stored above stands.
    if (!path[0])
        return;
    // The platform answers unsigned; its 32 bits are the signed value written,
    // so a size of -1 comes back as -1.
    *width = ReadProfileInt("Size", "Width", kDefaultTextureSize, path);
    *height = ReadProfileInt("Size", "Height", kDefaultTextureSize, path);
}

void GetTextureScale(int32_t id, float faceWidth, float faceHeight, float* scaleU, float* scaleV)
{
    if (!scaleU || !scaleV || !IsLibraryId(id) || !CurrentDocument)
        return;
    *scaleU = 1.0f;
    *scaleV = 1.0f;
    const DesignSettings* settings = CurrentDocument->settings;
    if (!settings)
        return;
    int32_t w = kDefaultTextureSize;
    int32_t h = kDefaultTextureSize;
    ReadTextureSize(id, &w, &h);
    if (w == kNoScaling && h == kNoScaling)
        return;
    const float width = ConvertLengthToDrawingUnits(static_cast<float>(w), settings, 0);
    const float height = ConvertLengthToDrawingUnits(static_cast<float>(h), settings, 0);
    // A face 200 wide over a converted width of 50 gives 4. The axes are guarded apart, so a zero
    // width still lets the height be scaled.
    if (width != 0.0f)
        *scaleU = faceWidth / width;
    if (height != 0.0f)
        *scaleV = -(faceHeight / height);
}
