/*
 * Each body is empty, so calls from the model link and run without touching their arguments; null
 * objects or points are therefore accepted. The two functions that return a pointer give null,
 * which callers must expect.
 */
#include "model/design_placeholders.h"

// The model's hooks this editor leaves empty.
void NoteUndoPosition(int32_t slot) {}
void RefreshTextWindows() {}
void ApplyPrimaryOptionCode(DesignObject* object, int32_t code) {}
void UpdateFenceGeometry(DesignObject* object) {}
void UpdateEdgingGeometry(DesignObject* object) {}
void UpdateStaircaseGeometry(DesignObject* object) {}
void UpdateRailingGeometry(DesignObject* object) {}
void ScaleTextObject(DesignObject* object) {}
void ApplyObjectCommandHook(DesignObject* object, int32_t command) {}
void RestoreDeckPointLinks(DesignObject* deck, PointRecord* first, PointRecord* second) {}
void* NewObjectAttachment() { return nullptr; }
void WriteObjectAttachment(const void* attachment) {}
void* FindPlantRecord(int32_t plantId) { return nullptr; }
// Width and height are not written, so a caller has to set both before the call.
void GetPlantSize(DesignObject* plant, float* width, float* height, int32_t flag) {}
void ViewSegmentHook(float* x1, float* y1, float* z1, float* x2, float* y2, float* z2) {}
