// Selection of objects and points, and the summaries gathered over the
// selection.
#pragma once
#include <cstdint>

#include "base/selection_summary_record.h"
#include "model/selection_records.h"

struct DesignObject;
struct DesignSettings;
struct LayerRecord;
struct PointRecord;

// Selection modes as in model/selection_records.h; redraw draws the marks. The
// model asks the first three through ModelAsks.
void SetSelectionOnAllLayers(LayerRecord* firstLayer, int16_t mode, uint8_t redraw);
void SetSelectionOnLayer(LayerRecord* layer, int16_t mode, uint8_t redraw);
void SetObjectSelection(DesignObject* object, int16_t mode, uint8_t redraw);
void SetFilteredSelectionOnAllLayers(LayerRecord* firstLayer, int16_t mode, uint8_t redraw);
void SetFilteredSelectionOnLayer(LayerRecord* layer, int16_t mode, uint8_t redraw);

bool IsColorObjectSelected();
bool IsMaterialObjectSelected();

void SetFilteredObjectSelection(DesignObject* object, int16_t mode, uint8_t redraw, int32_t filter);
// True when the point changed.
bool SetPointSelection(PointRecord* point, int16_t mode, uint8_t redraw);
// What a click hit: the point (or segment) alone on a point-level object
// outside any group, else the whole outermost group.
void SelectPickedPoint(PointRecord* point, DesignObject* object, int16_t mode, uint8_t redraw);
void SelectPickedSegment(PointRecord* first, PointRecord* second, DesignObject* object, int16_t mode,
                         uint8_t redraw);
// The marquee: every object of the visible, active layers that passes the
// display filter and whose view bounds (inflated by 2) lie wholly inside
// the rectangle (left, top, right, bottom in view units).
void SelectInRectangleOnAllLayers(LayerRecord* firstLayer, const int32_t rectangle[4], int16_t mode,
                                  uint8_t redraw);
// Whether the object is edited point by point with the tool; true without an object.
bool UsesPointLevelEditing(int16_t tool, const DesignObject* object);
// The tool the view's clicks run, kept by the tool pane.
int16_t ReadCurrentToolId();

// Marks drawn as the selection changes (the view's drawing code).
void DrawPointHandle(const PointRecord* point);
void DrawObjectSelectionMarks(const DesignObject* object);
void DrawObjectOutlineInverted(const DesignObject* object);

// True when the object's category bits share a bit with the filter.
bool PassesDisplayFilter(const DesignObject* object, int32_t filter);

// Redraws the attribute pane with its children when a document is open and
// the pane exists; this program makes no such pane.
void RedrawAttributePane(const AttributeSummary* summary);
extern struct HWND__* AttributePaneWindow;

#include "model/grid_snap.h"
