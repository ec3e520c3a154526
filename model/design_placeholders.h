// Calling points the design model makes for features the photo editor leaves
// empty: per-kind updates, plant lookups, object attachments, undo and
// text-window notes. Each takes what its callers pass, does nothing and
// returns the neutral value noted; out-arguments keep what the caller put
// there.
#pragma once
#include <cstdint>

struct DesignObject;
struct PointRecord;

// Undo ring and text windows.
void NoteUndoPosition(int32_t slot);  // slot, or -1 while every document closes
void RefreshTextWindows();

// Design objects and their files.
void ApplyPrimaryOptionCode(DesignObject* object, int32_t code);
void UpdateFenceGeometry(DesignObject* object);
void UpdateEdgingGeometry(DesignObject* object);
void UpdateStaircaseGeometry(DesignObject* object);
void UpdateRailingGeometry(DesignObject* object);
void ScaleTextObject(DesignObject* object);
void ApplyObjectCommandHook(DesignObject* object, int32_t command);
void RestoreDeckPointLinks(DesignObject* deck, PointRecord* first, PointRecord* second);
void* NewObjectAttachment();  // null: the object keeps no attachment
void WriteObjectAttachment(const void* attachment);
void* FindPlantRecord(int32_t plantId);          // null
void GetPlantSize(DesignObject* plant, float* width, float* height, int32_t flag);

// View projection: called with the segment's coordinates after the rotation
// and again at the end; they stay as they are.
void ViewSegmentHook(float* x1, float* y1, float* z1, float* x2, float* y2, float* z2);
