// Calling points for features the photo editor leaves empty: drawing of
// object kinds it does not draw, readouts without a display, plant records,
// old-format objects, text-object edit windows and host-tool option
// handlers. Each takes what its callers pass, does nothing and returns the
// neutral value noted; out-arguments keep what the caller put there.
// The window procedures of the classes that never get a window are in
// framework/placeholder_windows.h; those the design model calls are declared
// in model/design_placeholders.h.
#pragma once
#include <cstdint>

#include "model/design_placeholders.h"

// The platform's handle and rectangle types, without the whole platform header.
struct HDC__;
struct HWND__;
struct HINSTANCE__;
struct HPEN__;
struct tagRECT;

struct DesignObject;
struct DesignSettings;
struct LayerRecord;
struct PointRecord;

// Frame, start-up and document window.
void AfterClassRegistrationHook();
void AfterFrameCreatedHook();
void AfterDocumentLoadHook();
void AfterColorResetHook();
int16_t Command5369Hook();  // 0
void Command5383Hook();
void PrepareDrawingOpenDialog(HWND__* frame);
bool LoadDrawingFile(const char* path);  // false: nothing is loaded
bool SaveDrawingFile(const char* path);  // false
void DisplayOptionHook(DesignSettings* settings);
void EndToolOperation();
int32_t ScaleFactorCommandHook(HINSTANCE__* instance, HWND__* frame);  // 0
void UpdateSlicePaneHook();
void OptionHeaderClickHook(const tagRECT* rectangle);

// Tool palettes, toolbar, option strip and swatch bar.
int16_t ToolDoubleClickHook207(DesignSettings* settings);   // 0
int16_t ToolDoubleClickHook7050(DesignSettings* settings);  // 0
int16_t ToolDoubleClickHook7051(DesignSettings* settings);  // 0
int16_t ToolDoubleClickHook7052(DesignSettings* settings);  // 0
int16_t ToolDoubleClickHook7300(DesignSettings* settings);  // 0
bool ToolDoubleClickHook400(DesignSettings* settings);      // false: the palette is not repainted
bool ToolDoubleClickHook402(DesignSettings* settings);      // false: the palette is not repainted
int16_t ToolHook7054();  // 0
int16_t ToolHook7307();  // 0
int16_t ToolHook7308();  // 0
void ClickToolButton3300(HWND__* button);
void OptionEntryClickHook(int32_t listId, int32_t entryKind, int32_t entryValue, float factor);
// pictureFile: a 512-byte buffer starting with 0; it stays empty.
void OptionEntryPaintHook(int32_t entryKind, int32_t entryValue, char* pictureFile);

// Design objects and their files.
void* CopyPlantRecord(const void* plantRecord);  // null
void FreePlantRecord(void* plantRecord);
DesignObject* ReadOldFormatObject(LayerRecord* layer, int32_t flag);  // null
void BeginOldFormatWrite();
void WriteOldFormatObject(DesignObject* object);
HWND__* CreateTextWindow(uint32_t style, int32_t x, int32_t y, int32_t width, int32_t height,
                         int32_t value);  // null
HWND__* SetTextWindowAlignment(HWND__* edit, int32_t alignment, int32_t value);  // null

// Photo editing view and tools.
void DrawDoorObject(HDC__* dc, DesignObject* object, HPEN__* pen, int32_t flags, DesignObject* parent);
void DrawWindowObject(HDC__* dc, DesignObject* object, HPEN__* pen, int32_t flags, DesignObject* parent);
void DrawPlantObject(HDC__* dc, DesignObject* object, HPEN__* pen, int32_t flags, DesignObject* parent);
void DrawWallFixtureObject(HDC__* dc, DesignObject* object, HPEN__* pen, int32_t flags, DesignObject* parent,
                           uint8_t objectFlag);
void DrawObjectKinds100To102(HDC__* dc, DesignObject* object, int32_t flags, DesignObject* parent,
                             int32_t value);
void DrawWallChildInPlan(HDC__* dc, DesignObject* object, int32_t value);
void DrawDeckObject(HDC__* dc, DesignObject* object);
void DrawPathwayObject(HDC__* dc, DesignObject* object);
void DrawSprinklerHeadObject(HDC__* dc, DesignObject* object);
void DrawObjectKinds141To143(HDC__* dc, DesignObject* object);
void DrawObjectKind108(HDC__* dc, DesignObject* object);
void DrawObjectKind58(HDC__* dc, DesignObject* object);
void DrawObjectKind62(HDC__* dc, DesignObject* object);
void DrawObjectKind133(HDC__* dc, DesignObject* object);
void DrawObjectKind114(HDC__* dc, DesignObject* object);
void DrawPostTensionStrandObject(HDC__* dc, DesignObject* object);
void DrawObjectKind129(HDC__* dc, DesignObject* object);
void DrawObjectKind115(HDC__* dc, DesignObject* object);
void DrawTextObject(HDC__* dc, DesignObject* object);
void DrawObjectKind144(HDC__* dc, DesignObject* object);
void DrawStaircaseObject(HDC__* dc, DesignObject* object);
void DrawDuctObject(HDC__* dc, DesignObject* object);
void DrawObjectKind137Edge(HDC__* dc, DesignObject* object, const PointRecord* from, const PointRecord* to,
                           bool closing);
// The segment's two ends (x, y, z each) and thirteen attributes.
void DrawWallSegment(float x1, float y1, float z1, float x2, float y2, float z2, float a1, float a2,
                     float a3, float a4, float a5, float a6, float a7, float a8, float a9, float a10,
                     float a11, float a12, float a13);
void DrawFixtureLine(float x1, float y1, float z1, float x2, float y2, float z2, float a1, float a2,
                     float a3, float a4, float a5, float a6, float a7, float a8, float a9, float a10,
                     float a11, float a12, float a13);
void GetDraggedWallEnds(const DesignObject* wall, const PointRecord* point, int32_t flags, float* startX,
                        float* startZ, float* endX, float* endZ);
void DrawCurveSegmentDecoration(HDC__* dc, DesignObject* object, int32_t x1, int32_t y1, int32_t x2,
                                int32_t y2);
void EmitProjectedLine(float x1, float y1, float x2, float y2, int32_t a, int32_t b);
void EmitSpatialLine(float x1, float y1, float z1, float x2, float y2, float z2, int32_t a, int32_t b);
void ShowLengthReadout(float length);  // 0 clears
void ShowSizeReadout(float size);      // 0 clears
void ShowAngleReadout(float degrees);  // 32000 clears
void ShowOffsetReadout(float first, float second, float third);
void ShowDistanceReadout(float distance);  // 0 clears
void ShowWallReadout(DesignObject* wall);
void CollectObjectAttributes(DesignObject* object);
void GetReadoutText(char* text);  // a 256-byte text; left as it is
bool SnapToObjectPoint(float x, float y, float z, int32_t flags, float* snappedX, float* snappedY,
                       float* snappedZ);  // false: no snapping
bool UpdateTypedCoordinates();            // false
bool EnterTypedCoordinates(int32_t value);  // false
void CloseTypedCoordinates();
void HandleTools205And206(uint32_t message, int32_t x, int32_t y, uint32_t keys);
void HandleTool208(uint32_t message, int32_t x, int32_t y, uint32_t keys);
bool TestViewClickHook(int32_t x, int32_t y, void* work);  // false: normal click handling goes on
void RunViewClickHook(HDC__* dc, int32_t value, int32_t x, int32_t y, int32_t other);
DesignObject* FindTextObjectOfWindow(HWND__* edit, int32_t value);  // null
void UpdateTextFromWindow(DesignObject* object);

// Paint rendering and 3D scene.
int32_t TrackRenderViewClick(int32_t x, int32_t y, uint32_t message);  // 0
void NotifyObjectRebuilt();
void NotifySplitLimit();
void DrawLayersForExport(LayerRecord* first);
void DrawToolbarStepIndicator(HDC__* dc, int32_t step);
