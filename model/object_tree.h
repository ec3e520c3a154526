// Small routines over one design object and its tree: the top of its group,
// group membership, renewing its cached boxes, locked and unselectable
// points, swapping point coordinates, and text boxes following their layer.
#pragma once
#include <cstdint>

struct DesignObject;
struct LayerRecord;

// The last object reached through the parent links; the object itself at
// top level.
DesignObject* FindOutermostGroup(DesignObject* object);
// True for a member of a real group or a group with members; a wall's
// openings and the parts of walls, roof panels and decks do not count.
bool HasGroupLinks(const DesignObject* object);

// Renews the view bounds (only selected points with selectedOnly, widened by
// the pen with inflate) and the model box (all points) from the empty box.
void RecomputeObjectBoundsWithOptions(DesignObject* object, uint8_t selectedOnly, uint8_t inflate);
void RecomputeObjectBounds(DesignObject* object);
void RenewLayersLibraryBounds(LayerRecord* firstLayer, uint8_t selectedOnly, uint8_t inflate,
                              uint8_t selectedObjectsOnly);
void RenewLayerLibraryBounds(LayerRecord* layer, uint8_t selectedOnly, uint8_t inflate,
                             uint8_t selectedObjectsOnly);

bool HasLockedPoint(const DesignObject* object);
bool HasUnselectablePoint(const DesignObject* object);

// Exchanges two coordinates of every point's tangents and position.
void SwapPointsYZ(DesignObject* object);
void SwapPointsXZ(DesignObject* object);

// Switches a text box's edit window drawing to its layer's visibility, and
// that of its children; an object without a layer link is left alone.
void SyncObjectTextWindow(const DesignObject* object);

// Appends child at the end of parent's child list: its parent link set, its
// own sibling and child links cleared; its layer link is left as it is.
void AppendChildObject(DesignObject* parent, DesignObject* child);
// Gives a Text object its text (taken over) and a 65-byte font block holding
// the 60-byte font; without a text, "(empty)" and the second view font.
void SetTextObjectText(DesignObject* object, char* text, const uint8_t* font);
