// Layers of a design: the floors and the view layers, each owning a chain of
// design objects. The operations work on the layer chain of CurrentDocument.
#pragma once
#include <cstdint>

#include "base/bounded_text.h"
#include "base/command_ids.h"

struct DesignObject;

constexpr int kLayerNameSize = 256;   // 255 characters and the terminating zero
constexpr float kDefaultLayerHeight = 96.0f;

struct LayerRecord {
    LayerRecord* previous;
    char name[kLayerNameSize];
    uint8_t visible;
    uint8_t active;               // objects can be selected (with visible)
    DesignObject* firstObject;
    float height;                 // storey height in inches
    LayerRecord* next;
    // Where AddObjectToLayer left the end of the object chain: a hint it
    // trusts only while that object still ends this layer's chain.
    DesignObject* lastObject;
};

// View codes of the frame's view commands.
constexpr int16_t kViewPlan = IDM_PLAN_VIEW;
constexpr int16_t kViewLeft = IDM_ELEVATION_LEFT;
constexpr int16_t kViewRight = IDM_ELEVATION_RIGHT;
constexpr int16_t kViewFront = IDM_ELEVATION_BOTTOM;
constexpr int16_t kViewBack = IDM_ELEVATION_TOP;

extern const char kFirstFloorName[];     // "First Floor"
extern const char kSecondFloorName[];    // "Second Floor"
extern const char kThirdFloorName[];     // "Third Floor"

LayerRecord* CreateLayer(const char* name, uint8_t visible, uint8_t active,
                         DesignObject* firstObject);
void AppendLayerToDocument(LayerRecord* layer);
LayerRecord* UnlinkLayer(LayerRecord* layer);
void DeleteLayer(LayerRecord* layer);
void DeleteLayerObjects(LayerRecord* layer);
LayerRecord* FindLayer(const char* name);
float GetLayerBaseElevation(const LayerRecord* layer);
LayerRecord* GetLayerForView(int16_t viewCode);
void ActivateLayer(LayerRecord* layer);

void AddObjectToLayer(DesignObject* object, LayerRecord* layer);
void MoveObjectToLayer(DesignObject* object, LayerRecord* layer);
void SetObjectTreeLayer(DesignObject* object, LayerRecord* layer);
void MoveObjectsToViewLayer(LayerRecord* layer, int16_t viewCode);

// Switches the drawing of every text box's edit window to its layer's
// visibility.
void SyncTextWindowRedraw();
