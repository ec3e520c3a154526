// The frames of the live 3D preview: the faces of the scene as outlines and
// muted fills with the view's transform, drawn to the current context and
// swapped to the render window.
#pragma once
#include <cstdint>

struct DesignSettings;

// Half the depth of the orthographic views, drawing units.
constexpr double kDepthRange = 30000.0;
struct SceneFace;

// The preview's projection display list, 0 when none.
extern uint32_t ProjectionDisplayList;
// Set by a preview frame: the offscreen target then no longer holds the
// paint frame, and the next copy to the view renders it first.
extern uint8_t PreviewFrameInTarget;

// A fresh frame before a pan drag, which the image view asks through EditorAsks.
void PrepareRenderViewFrame();
void SetUpRenderViewTransform(const DesignSettings* settings);
void DrawSceneOutline(SceneFace* first);
void DrawSceneDisplayList(SceneFace* first);
void DrawFaceOutline(const SceneFace* face, uint8_t includeKind134);
void FinishRenderViewFrame();
void DeleteProjectionDisplayList();
