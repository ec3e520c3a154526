// Replicate and material faces of the paint frame, and the material
// textures they load from the host's texture library.
#include "render/paint_faces.h"

#include <windows.h>
#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/app_globals.h"
#include "base/design_settings.h"
#include "editor/object_drawing.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/edit_platform.h"
#include "model/flatten.h"
#include "model/texture_paths.h"
#include "model/view_projection.h"
#include "render/bmp_rgb_reader.h"
#include "render/scene.h"
#include "render/texture_maths.h"

// The first count entries of names are the textures loaded by LoadMaterialTexture. They belong to
// the current GL context, so the table has to be emptied when that context is deleted.
MaterialTextureRecord MaterialTextureTable = {};

namespace {

// The tint is worked into the pixels when a texture is loaded. A texture already in GL keeps its
// old colours until DeleteMaterialTextures makes the next draw load it again.
constexpr int16_t kTintedRenderMode = 11;

// Modulating multiplies each texel by the vertex colour, so white shows the texture unchanged.
// Texturing stays enabled on return, and the callers switch it off after their polygons.
void BindLinearModulated(GLuint name)
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// The owner is drawn on the view with no fill, which renews the view outline
// that picking tests; the frame's copy covers whatever it draws there.
void RefreshOutline(DesignObject* owner)
{
    HDC dc = ActiveImageView ? GetDC(ActiveImageView) : nullptr;
    if (!dc)
        return;
    // The value 0 holds for this one draw. Once a device context was obtained, the owner leaves
    // with fillMode 1, whatever it had before.
    owner->fillMode = 0;
    DrawDesignObject(dc, owner, nullptr, kDrawEveryObject, nullptr);
    owner->fillMode = 1;
    ReleaseDC(ActiveImageView, dc);
}

} // namespace

// Copies part of the photo into the face: each vertex's u and v run from 0 to 1 across the source
// box held in shapeParams, and the result is the texture coordinate.
void DrawReplicateFace(SceneFace* face)
{
    if (!face || !CurrentDocument || !face->ownerObject)
        return;
    DesignObject* owner = face->ownerObject;
    const GLuint name = PictureGlName(face->textures[0].materialId);
    // Without a usable picture texture the polygons are still drawn, in plain white.
    const bool textured = name != 0 && glIsTexture(name);
    if (textured)
        BindLinearModulated(name);
    else
        glDisable(GL_TEXTURE_2D);
    // Source box in fractions of the picture's screen box.
    const float top = owner->shapeParams[0], left = owner->shapeParams[1];
    const float bottom = owner->shapeParams[2], right = owner->shapeParams[3];
    // GL_POLYGON fills only convex outlines reliably, so each node has to hold one convex piece of
    // the face.
    for (const MeshNode* node = face->firstNode; node; node = node->next) {
        glBegin(GL_POLYGON);
        glColor4ub(255, 255, 255, 255);
        for (int32_t i = 0; i < node->vertexCount; ++i) {
            const OutlineVertex& v = node->vertices[i];
            // With left 0.2, right 0.6 and u 0.25, s is 0.3, or 0.5 when flipped horizontally.
            // Orientation mirrors t in the same way.
            const float s = owner->horizontalFlip ? right - (right - left) * v.u
                                                  : left + (right - left) * v.u;
            const float t = owner->orientation ? bottom - (bottom - top) * v.v
                                               : top + (bottom - top) * v.v;
            // The photo's texture stops at its edges: its rows run bottom up.
            if (textured)
                glTexCoord2f(s, 1.0f - t);
            // Model z grows down the view while GL's y grows upward, hence the minus sign, which
            // matches the negated top and bottom in SetUpPaintProjection.
            glVertex3f(v.x, -v.z, 0.0f);
        }
        glEnd();
    }
    if (textured)
        glDisable(GL_TEXTURE_2D);
    RefreshOutline(owner);
}

// Fills the face with a repeating material, clipped to the owner's box on screen. The part
// supplies the mapping's shape parameters and scales, while the owner supplies the box, colour and
// orientation.
void DrawMaterialFace(SceneFace* face)
{
    if (!face || !CurrentDocument || !CurrentDesignSettings() || !face->ownerObject)
        return;
    DesignObject* owner = face->ownerObject;
    const DesignObject* part = face->partObject ? face->partObject : owner;
    const ModelBox& box = owner->modelBox;
    // Three corners are enough: a is the lower left, where the scissor box starts, and b and c are
    // opposite corners whose differences give its width and height.
    float a[3] = {box.minX, 0.0f, box.maxZ};
    float b[3] = {box.minX, 0.0f, box.minZ};
    float c[3] = {box.maxX, 0.0f, box.maxZ};
    for (float* p : {a, b, c})
        RotateIntoView(&p[0], &p[1], &p[2], ViewCosTilt, ViewSinTilt, ViewCosHeading,
                       ViewSinHeading, ViewOrigin.x, ViewOrigin.y, ViewOrigin.z, 1);
    int32_t ox = 0;
    int32_t oy = 0;
    GetImageViewOrigin(&ox, &oy);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Rows count from the frame's bottom: the box's lower corner, 2 below.
    glEnable(GL_SCISSOR_TEST);
    // In a viewport 600 high with the origin at 0, a at (100, 400) and a box 200 by 150 give a
    // scissor box from (98, 198), sized 208 by 158. That leaves a margin of 2 at the left and
    // bottom and 6 at the right and top.
    glScissor(static_cast<GLint>(a[0] - 2.0f - static_cast<float>(ox)),
              viewport[3] - static_cast<GLint>(a[1] + 2.0f - static_cast<float>(oy)),
              static_cast<GLsizei>(std::fabs(c[0] - b[0]) + 8.0f),
              static_cast<GLsizei>(std::fabs(c[1] - b[1]) + 8.0f));
    const int32_t id =
        face->faceKind == FaceCap ? face->textures[0].materialId : face->textures[1].materialId;
    // The scissor test has to go off on this way out too, or the faces drawn next would be clipped
    // to this box.
    if (id == 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // The material id doubles as the GL texture name, so glIsTexture tells whether this material
    // was already loaded in the current context.
    glDisable(GL_DEPTH_TEST);
    if (id < 0 || !glIsTexture(static_cast<GLuint>(id)))
        LoadMaterialTexture(id);
    BindLinearModulated(static_cast<GLuint>(id));
    // The mapping is worked out once per face from the whole box, so the pattern runs on unbroken
    // from one mesh node to the next.
    const MaterialMapping mapping = MakeMaterialMapping(
        box.minX, box.maxX, box.minZ, box.maxZ, part->shapeParams[0], part->shapeParams[1],
        part->shapeParams[2], part->shapeParams[3], part->scales[0], part->scales[1],
        owner->orientation != 0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    for (const MeshNode* node = face->firstNode; node; node = node->next) {
        glBegin(GL_POLYGON);
        glColor3ub(255, 255, 255);
        for (int32_t i = 0; i < node->vertexCount; ++i) {
            const OutlineVertex& v = node->vertices[i];
            // The low bytes of the material colour: a library material's
            // 65535 channels give white.
            glColor3ub(static_cast<GLubyte>(owner->slot1Color.red & 0xFF),
                       static_cast<GLubyte>(owner->slot1Color.green & 0xFF),
                       static_cast<GLubyte>(owner->slot1Color.blue & 0xFF));
            float coord[4];
            MaterialTexCoord(mapping, v.x, v.z, coord);
            glTexCoord4fv(coord);
            glVertex3f(v.x, -v.z, 0.0f);
        }
        glEnd();
    }
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_SCISSOR_TEST);
    RefreshOutline(owner);
}

// Reads the material's bitmap and uploads it under its own id, which must lie between 1 and
// kMaterialIdLimit - 1. Each failed check returns before the first GL call, leaving the table as
// it was.
void LoadMaterialTexture(int32_t materialId)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (materialId <= 0 || materialId >= kMaterialIdLimit || !ProgramFolder || !settings)
        return;
    char relative[HostTextureFolderSize] = {};
    GetTextureImagePath(materialId, relative);
    if (!relative[0])
        return;
    // Twice the size holds two strings of up to HostTextureFolderSize - 1 characters, the
    // backslash and the terminator.
    char path[HostTextureFolderSize * 2] = {};
    std::snprintf(path, sizeof path, "%s\\%s", HostTextureFolder, relative);
    RgbImage image{};
    if (!ReadBmpRgbFile(path, &image))
        return;
    // The image's own size, whatever the library's usual 256 x 256.
    if (settings->renderMode == kTintedRenderMode)
        TintTextureByLuminance(image.pixels, int64_t{image.width} * image.height,
                               settings->penColor, settings->color336);
    // When the table is full the texture is still loaded and drawn, but it is not recorded, so it
    // lasts until its context is deleted.
    if (MaterialTextureTable.count < kMaterialTableSize)
        MaterialTextureTable.names[MaterialTextureTable.count++] =
            static_cast<uint32_t>(materialId);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(materialId));
    // Rows are packed without padding. At GL's default alignment of 4, a row of 5 pixels, 15 bytes
    // long, would be read as 16 and the image would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL takes its own copy of the pixels here, which is why the image can be freed at the end.
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image.pixels);
    // Repeating lets coordinates beyond 0 to 1 tile the material across a large face.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    FreeRgbImage(&image);
}

void DeleteMaterialTextures()
{
    const uint32_t count = MaterialTextureTable.count < kMaterialIdLimit
                               ? MaterialTextureTable.count
                               : static_cast<uint32_t>(kMaterialIdLimit);
    // Texture names mean something only in a current context. Without one the GL call is skipped,
    // and the table is emptied all the same.
    if (count && wglGetCurrentContext())
        glDeleteTextures(static_cast<GLsizei>(count), MaterialTextureTable.names);
    ForgetMaterialTextures();
}

// Makes no GL call, so it also serves after the context has been deleted and has taken its
// textures along.
void ForgetMaterialTextures()
{
    std::memset(&MaterialTextureTable, 0, sizeof MaterialTextureTable);
}
