/*
 * Draws the live 3D preview with fixed-function OpenGL. The transform is set up first, then
 * DrawSceneOutline draws the scene as lines and as fills, and FinishRenderViewFrame swaps the
 * result to the render window. The projection and the scene geometry are compiled into display
 * lists on first use and replayed afterwards, so a change of window size, faces or roof option
 * shows only once the matching list has been deleted. PrepareRenderViewFrame deletes both lists,
 * which makes it the way to start from current data.
 */
#include "render/preview_frames.h"

#include <windows.h>
#include <GL/gl.h>

#include "base/design_settings.h"
#include "base/object_kinds.h"
#include "base/platform_services.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/flatten.h"
#include "model/view_projection.h"
#include "render/display_lists.h"
#include "render/render_window.h"
#include "render/scene.h"

uint32_t ProjectionDisplayList = 0;
uint8_t PreviewFrameInTarget = 0;

namespace {


void RenderWindowSize(int* width, int* height)
{
    RECT client{};
    GetClientRect(RenderWindow, &client);
    *width = client.right - client.left;
    *height = client.bottom - client.top;
    if (*height == 0)
        *height = 1;
}

// Centres the view on the origin, one unit to a pixel: a width of 800 spans -400 to 400. An odd
// width loses a unit, so 801 gives the same span.
void Orthographic(int width, int height)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A side of 1 (or 0) would give halves that coincide: it spans one unit.
    const int left = -(width / 2);
    const int right = width / 2 == left ? left + 1 : width / 2;
    const int bottom = -(height / 2);
    const int top = height / 2 == bottom ? bottom + 1 : height / 2;
    glOrtho(left, right, bottom, top, -kDepthRange, kDepthRange);
    // Ends in modelview mode with an identity matrix. These calls are compiled into the projection
    // list too, so replaying it also resets the modelview; without that, the translate and scale
    // in SetUpRenderViewTransform would pile up from frame to frame.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void ClearToFillBackground(const DesignSettings* settings)
{
    const Rgb16 b = settings->color336;
    glClearColor(b.red / 65535.0f, b.green / 65535.0f, b.blue / 65535.0f, 1.0f);
}

// Face kind is tested before source kind, so a plant or picture quad is skipped whatever it was
// built from. The answer is compiled into the scene's display list, so switching kHideRoofKinds
// has no effect until that list is deleted.
bool IsLeftOut(const SceneFace* face, const DesignSettings* settings)
{
    if (face->faceKind == FacePlant || face->faceKind == FacePictureQuad)
        return true;
    switch (face->sourceKind) {
    case KindFloor: case KindCustomObject: case KindHost19: case KindHost20: case KindHost36: case KindHost46:
    case KindHost47: case KindCutout: case KindHost111: case KindHost127: case KindHost128:
        return true;
    case KindRoof: case KindHost32: case KindHost33: case KindHost34: case KindHost35: case KindHost41:
    case KindRoofPanel: case KindHost59:
        return (settings->liveViewOptionFlags & kHideRoofKinds) != 0;
    default:
        return !face->partObject;
    }
}

// Dividing by 257 maps the 16-bit range exactly onto bytes: 65535 gives 255 and 32896 gives 128.
uint8_t Channel8(uint16_t c) { return static_cast<uint8_t>(c / 257); }

} // namespace

void PrepareRenderViewFrame()
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!RenderWindow || !settings)
        return;
    // Both lists go before anything is drawn, so the SetUpRenderViewTransform call below compiles
    // the projection for the present window size.
    DeleteSceneDisplayList();
    DeleteProjectionDisplayList();
    int width = 0;
    int height = 0;
    RenderWindowSize(&width, &height);
    glViewport(0, 0, width, height);
    ClearToFillBackground(settings);
    glDisable(GL_DEPTH_TEST);
    glShadeModel(GL_FLAT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    Orthographic(width, height);
    SetUpRenderViewTransform(settings);
}

void SetUpRenderViewTransform(const DesignSettings* settings)
{
    if (!settings || !RenderWindow)
        return;
    glDisable(GL_DEPTH_TEST);
    ClearToFillBackground(settings);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    int width = 0;
    int height = 0;
    RenderWindowSize(&width, &height);
    glViewport(0, 0, width, height);
    // The window size is baked into this list, while the viewport above is set afresh on each
    // call. After a resize the list must be deleted, or the old projection is stretched over the
    // new viewport.
    if (ProjectionDisplayList) {
        glCallList(ProjectionDisplayList);
    } else {
        ProjectionDisplayList = glGenLists(1);
        // If glGenLists gave 0, the projection is still set directly and the next call tries
        // again.
        if (ProjectionDisplayList)
            glNewList(ProjectionDisplayList, GL_COMPILE_AND_EXECUTE);
        Orthographic(width, height);
        if (ProjectionDisplayList)
            glEndList();
    }
    // OpenGL applies the scale to a vertex before the translation, so ViewOrigin is in zoomed
    // units. At zoom 2 with ViewOrigin.x 30, a vertex at x 20 lands at 40 - 30 = 10. The scale
    // covers z as well, so at zoom 2 depths beyond 15000 fall outside kDepthRange.
    glTranslatef(-ViewOrigin.x, ViewOrigin.z, 0.0f);
    glScalef(settings->zoom, settings->zoom, settings->zoom);
}

// Draws the same geometry twice, first as lines in the pen colour, then as fills. The display list
// holds no colour or polygon mode, which is what lets one list serve both passes; adding either to
// DrawFaceOutline would break this.
void DrawSceneOutline(SceneFace* first)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!CurrentDocument || !settings)
        return;
    const Rgb16 d = settings->penColor;
    const Rgb16 b = settings->color336;
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3ub(Channel8(d.red), Channel8(d.green), Channel8(d.blue));
    DrawSceneDisplayList(first);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    // Moves a channel 95% of the way from the pen to the background. Pen 0 on background 65535
    // gives 62258, which is 242 as a byte. The float difference may be negative, so a background
    // darker than the pen works too.
    const auto muted = [](uint16_t dc, uint16_t bc) {
        return Channel8(static_cast<uint16_t>(dc + (static_cast<float>(bc) - dc) * 0.95f));
    };
    glColor3ub(muted(d.red, b.red), muted(d.green, b.green), muted(d.blue, b.blue));
    DrawSceneDisplayList(first);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void DrawSceneDisplayList(SceneFace* first)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!CurrentDocument || !settings)
        return;
    // Once a list exists, the faces passed in are ignored and the compiled ones are replayed.
    if (SceneDisplayList) {
        glCallList(SceneDisplayList);
        return;
    }
    SceneDisplayList = glGenLists(1);
    if (SceneDisplayList)
        glNewList(SceneDisplayList, GL_COMPILE_AND_EXECUTE);
    for (const SceneFace* face = first; face; face = face->next) {
        if (IsLeftOut(face, settings))
            continue;
        DrawFaceOutline(face, 0);
        // Second-list children skip IsLeftOut and depend on their parent having passed it;
        // DrawFaceOutline still applies its own checks. The first child list is not drawn here.
        for (const SceneFace* child = face->secondChildList; child; child = child->next)
            DrawFaceOutline(child, 0);
    }
    if (SceneDisplayList)
        glEndList();
}

void DrawFaceOutline(const SceneFace* face, uint8_t includeKind134)
{
    if (!face || !CurrentDocument || (!includeKind134 && face->sourceKind == KindHost134) ||
        !CurrentDesignSettings() || face->sourceKind == KindFloor || face->sourceKind == KindHost50 ||
        !face->partObject)
        return;
    glDisable(GL_TEXTURE_2D);
    for (const MeshNode* node = face->firstNode; node; node = node->next) {
        // A node's vertices form one closed outline in order. Edge flags matter in line mode,
        // where they hide edges inside a split face; the fill pass is unaffected by them.
        glBegin(node->vertexCount == 3 ? GL_TRIANGLES : node->vertexCount == 4 ? GL_QUADS : GL_POLYGON);
        for (int32_t i = 0; i < node->vertexCount; ++i) {
            const OutlineVertex& v = node->vertices[i];
            // A vertex flag other than 0 hides the edge that starts there.
            glEdgeFlag(v.flag == 0 ? GL_TRUE : GL_FALSE);
            glVertex3f(v.x, -v.y, v.z);
            glEdgeFlag(GL_TRUE);
        }
        glEnd();
    }
}

void FinishRenderViewFrame()
{
    if (!RenderWindow)
        return;
    glFlush();
    // Set even when no device context can be had and the swap is skipped.
    PreviewFrameInTarget = 1;
    if (HDC dc = GetDC(RenderWindow)) {
        SwapBuffers(dc);
        ReleaseDC(RenderWindow, dc);
    }
}

void DeleteProjectionDisplayList()
{
    if (ProjectionDisplayList)
        DeleteCurrentDisplayList(ProjectionDisplayList);
    ProjectionDisplayList = 0;
}
