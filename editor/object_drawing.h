// The design's objects drawn with the graphics interface: outlines for the
// copy's metafile, the select and polygon tools' previews and the renderer's
// own contexts, and the view outline of each paint region that picking reads.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignObject;
struct DragState;
struct LayerRecord;
struct PointRecord;

// Drawing flags.
constexpr uint32_t kDrawEveryObject = 1;
constexpr uint32_t kDrawSelectedOnly = 2;
constexpr uint32_t kDrawInverted = 4;       // R2_NOT for paint regions, R2_NOTXORPEN else
constexpr uint32_t kDrawRubberBand = 8;     // dotted black
constexpr uint32_t kDrawPreviewMove = 16;   // points pass through the drag's previews
constexpr uint32_t kDrawPreviewScale = 32;
constexpr uint32_t kDrawPreviewResize = 64;
constexpr uint32_t kDrawPreviewRotate = 128;

// Set by the select tool while its drag shows outlines only: no fill pass.
extern uint8_t OutlineOnlyDrawing;
// Draws a crosshair at each tool step while set.
extern uint8_t CrosshairOption;

// Every visible layer, the current one last in the drawing colour, the
// others in the other-layer colour; the clip rectangle is not used.
void DrawAllLayers(HDC dc, LayerRecord* firstLayer, const RECT* clip, uint32_t flags,
                   const DragState* transform);
// True when the user pressed ESC while the layer was drawn.
bool DrawLayer(HDC dc, LayerRecord* layer, const RECT* clip, uint32_t flags, const DragState* transform);
// One object and its children. A closed paint region drawn without a
// transform takes line style 6 and keeps the outline drawn as its view outline.
void DrawDesignObject(HDC dc, DesignObject* object, const RECT* clip, uint32_t flags,
                      const DragState* transform);
void DrawPaintSegment(HDC dc, DesignObject* object, const PointRecord* first, const PointRecord* second,
                      uint32_t flags, const DragState* transform);
void DrawOutlineSegment(HDC dc, DesignObject* object, const PointRecord* first, const PointRecord* second,
                        uint32_t flags, const DragState* transform);
// A line between two model points, skipped when an end lies at or beyond
// +-30000 view units (or is not a number); into the copy's metafile while
// a copy is recorded.
void DrawProjectedLine(HDC dc, float x0, float y0, float z0, float x1, float y1, float z1, uint8_t zoomFirst);
void DrawProjectedLineToMetafile(float x0, float y0, float z0, float x1, float y1, float z1);
// Pieces a curved segment is drawn with: the curve steps, halved while a
// navigation drag runs when halving is asked, zoomed, within 8..20.
int32_t OutlinePieceCount(bool halveWhileNavigating);
// A blue crosshair through the model point (x, y) across the active view.
void DrawViewCrosshair(float x, float y);
