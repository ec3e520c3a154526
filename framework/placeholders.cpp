/*
 * Each body here is empty or returns a constant, so the calls change no state, may come in any
 * order and accept null pointers. What steers a caller is the result: false, 0 or null. Functions
 * that hand values back through pointers write nothing, so the caller reads its own starting
 * values afterwards. The full parameter lists matter even though they go unread, because C++ would
 * treat a changed list as a different overload and the declared one would stay undefined.
 */
#include "framework/placeholders.h"

// Frame, start-up and document window.
void AfterClassRegistrationHook() {}
void AfterFrameCreatedHook() {}
void AfterDocumentLoadHook() {}
void AfterColorResetHook() {}
int16_t Command5369Hook() { return 0; }
void Command5383Hook() {}
void PrepareDrawingOpenDialog(HWND__* frame) {}
// The path is not opened, so false says nothing about whether the file exists or can be read.
bool LoadDrawingFile(const char* path) { return false; }
// No file is created or truncated at path; whatever was there keeps its content.
bool SaveDrawingFile(const char* path) { return false; }
void DisplayOptionHook(DesignSettings* settings) {}
void EndToolOperation() {}
int32_t ScaleFactorCommandHook(HINSTANCE__* instance, HWND__* frame) { return 0; }
void UpdateSlicePaneHook() {}
void OptionHeaderClickHook(const tagRECT* rectangle) {}

// Tool palettes, toolbar, option strip and swatch bar.
int16_t ToolDoubleClickHook207(DesignSettings* settings) { return 0; }
int16_t ToolDoubleClickHook7050(DesignSettings* settings) { return 0; }
int16_t ToolDoubleClickHook7051(DesignSettings* settings) { return 0; }
int16_t ToolDoubleClickHook7052(DesignSettings* settings) { return 0; }
int16_t ToolDoubleClickHook7300(DesignSettings* settings) { return 0; }
// This hook and the next return bool where the ones above return int16_t; the header must agree,
// since C++ rejects declarations that differ only in return type.
bool ToolDoubleClickHook400(DesignSettings* settings) { return false; }
bool ToolDoubleClickHook402(DesignSettings* settings) { return false; }
int16_t ToolHook7054() { return 0; }
int16_t ToolHook7307() { return 0; }
int16_t ToolHook7308() { return 0; }
void ClickToolButton3300(HWND__* button) {}
void OptionEntryClickHook(int32_t listId, int32_t entryKind, int32_t entryValue, float factor) {}
// The buffer is not even terminated here: one that starts with 0 still reads as an empty string,
// an uninitialised one would stay undefined.
void OptionEntryPaintHook(int32_t entryKind, int32_t entryValue, char* pictureFile) {}

// Design objects and their files.
void* CopyPlantRecord(const void* plantRecord) { return nullptr; }
// Matches CopyPlantRecord, which hands out no memory. The two belong together: if the copy ever
// allocates, this has to release it in the matching way.
void FreePlantRecord(void* plantRecord) {}
// Takes no input and adds nothing to layer, so a caller's reading position and the layer's objects
// are the same after the call.
DesignObject* ReadOldFormatObject(LayerRecord* layer, int32_t flag) { return nullptr; }
void BeginOldFormatWrite() {}
void WriteOldFormatObject(DesignObject* object) {}
// No window comes into being, so there is no handle to destroy. FindTextObjectOfWindow fits this
// by finding no object for any handle.
HWND__* CreateTextWindow(uint32_t style, int32_t x, int32_t y, int32_t width, int32_t height,
    int32_t value) { return nullptr; }
// The result is null, not the edit passed in. A caller that stores it over its own handle loses
// track of a window that still exists.
HWND__* SetTextWindowAlignment(HWND__* edit, int32_t alignment, int32_t value) { return nullptr; }

// View projection.

// Photo editing view and tools.
void DrawDoorObject(HDC__* dc, DesignObject* object, HPEN__* pen, int32_t flags, DesignObject* parent) {}
void DrawWindowObject(HDC__* dc, DesignObject* object, HPEN__* pen, int32_t flags, DesignObject* parent) {}
void DrawPlantObject(HDC__* dc, DesignObject* object, HPEN__* pen, int32_t flags, DesignObject* parent) {}
void DrawWallFixtureObject(HDC__* dc, DesignObject* object, HPEN__* pen, int32_t flags,
    DesignObject* parent, uint8_t objectFlag) {}
void DrawObjectKinds100To102(HDC__* dc, DesignObject* object, int32_t flags, DesignObject* parent,
    int32_t value) {}
void DrawWallChildInPlan(HDC__* dc, DesignObject* object, int32_t value) {}
void DrawDeckObject(HDC__* dc, DesignObject* object) {}
void DrawPathwayObject(HDC__* dc, DesignObject* object) {}
void DrawSprinklerHeadObject(HDC__* dc, DesignObject* object) {}
void DrawObjectKinds141To143(HDC__* dc, DesignObject* object) {}
void DrawObjectKind108(HDC__* dc, DesignObject* object) {}
void DrawObjectKind58(HDC__* dc, DesignObject* object) {}
void DrawObjectKind62(HDC__* dc, DesignObject* object) {}
void DrawObjectKind133(HDC__* dc, DesignObject* object) {}
void DrawObjectKind114(HDC__* dc, DesignObject* object) {}
void DrawPostTensionStrandObject(HDC__* dc, DesignObject* object) {}
void DrawObjectKind129(HDC__* dc, DesignObject* object) {}
void DrawObjectKind115(HDC__* dc, DesignObject* object) {}
void DrawTextObject(HDC__* dc, DesignObject* object) {}
void DrawObjectKind144(HDC__* dc, DesignObject* object) {}
void DrawStaircaseObject(HDC__* dc, DesignObject* object) {}
void DrawDuctObject(HDC__* dc, DesignObject* object) {}
// Neither end is read, so coinciding or null points make no difference, and closing selects
// nothing.
void DrawObjectKind137Edge(HDC__* dc, DesignObject* object, const PointRecord* from,
    const PointRecord* to, bool closing) {}
void DrawWallSegment(float x1, float y1, float z1, float x2, float y2, float z2, float a1, float a2,
    float a3, float a4, float a5, float a6, float a7, float a8, float a9, float a10, float a11,
    float a12, float a13) {}
void DrawFixtureLine(float x1, float y1, float z1, float x2, float y2, float z2, float a1, float a2,
    float a3, float a4, float a5, float a6, float a7, float a8, float a9, float a10, float a11,
    float a12, float a13) {}
// None of the four floats is written. The caller has to give them values beforehand, or it reads
// indeterminate ones.
void GetDraggedWallEnds(const DesignObject* wall, const PointRecord* point, int32_t flags,
    float* startX, float* startZ, float* endX, float* endZ) {}
void DrawCurveSegmentDecoration(HDC__* dc, DesignObject* object, int32_t x1, int32_t y1, int32_t x2,
    int32_t y2) {}
void EmitProjectedLine(float x1, float y1, float x2, float y2, int32_t a, int32_t b) {}
void EmitSpatialLine(float x1, float y1, float z1, float x2, float y2, float z2, int32_t a, int32_t b) {}
// No readout keeps its last value, so the clearing values (0 here, 32000 for the angle) are
// treated just like a measurement.
void ShowLengthReadout(float length) {}
void ShowSizeReadout(float size) {}
void ShowAngleReadout(float degrees) {}
void ShowOffsetReadout(float first, float second, float third) {}
void ShowDistanceReadout(float distance) {}
void ShowWallReadout(DesignObject* wall) {}
void CollectObjectAttributes(DesignObject* object) {}
// The text must be terminated before the call. ShowReadoutText passes an array that starts empty,
// so its strlen gives 0 and it draws the band without characters.
void GetReadoutText(char* text) {}
// With false the three snapped values are unwritten, so a caller has to go on with its own x, y
// and z.
bool SnapToObjectPoint(float x, float y, float z, int32_t flags, float* snappedX, float* snappedY,
    float* snappedZ) { return false; }
bool UpdateTypedCoordinates() { return false; }
bool EnterTypedCoordinates(int32_t value) { return false; }
void CloseTypedCoordinates() {}
void HandleTools205And206(uint32_t message, int32_t x, int32_t y, uint32_t keys) {}
void HandleTool208(uint32_t message, int32_t x, int32_t y, uint32_t keys) {}
bool TestViewClickHook(int32_t x, int32_t y, void* work) { return false; }
void RunViewClickHook(HDC__* dc, int32_t value, int32_t x, int32_t y, int32_t other) {}
DesignObject* FindTextObjectOfWindow(HWND__* edit, int32_t value) { return nullptr; }
void UpdateTextFromWindow(DesignObject* object) {}

// Paint rendering and 3D scene.
int32_t TrackRenderViewClick(int32_t x, int32_t y, uint32_t message) { return 0; }
void NotifyObjectRebuilt() {}
void NotifySplitLimit() {}
// The list is not walked, so a null first layer and a long list give the same result.
void DrawLayersForExport(LayerRecord* first) {}
void DrawToolbarStepIndicator(HDC__* dc, int32_t step) {}
