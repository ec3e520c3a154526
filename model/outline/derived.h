// Outlines made from an existing one: a parallel outline at a distance on
// one side, a band around a path, an extrusion in depth and a revolution
// about an axis. Offsets are made in the plan coordinates x and z.
#pragma once
#include <cstdint>

#include "base/space_geometry.h"
#include "model/design_object.h"

struct DragState;

// Side codes: 7 turns the segment direction by +90 degrees, 8 by -90.
constexpr int16_t kOffsetSideLeft = 7;
constexpr int16_t kOffsetSideRight = 8;


// A new object holding the outline parallel to the source's, put on the
// source's layer; any side but 8 counts as 7. Null without the source, the
// current document's settings or memory.
DesignObject* BuildOffsetOutline(DesignObject* source, int16_t side, float distance);
// The same, adding the new object to the layer only when asked.
DesignObject* MakeOffsetOutline(DesignObject* source, int16_t side, float distance,
                                uint8_t addToLayer);
// The length is in the design's LengthUnit; open (closed) sources only.
DesignObject* OffsetOpenOutline(DesignObject* source, float length, int16_t side);
DesignObject* OffsetClosedOutline(DesignObject* source, float length, int16_t side);
// Joins the source and an offset of it into one closed outline; the
// source's orientation word says on which side the band lies (0 centred,
// which replaces the source). Gives the object that holds the band.
DesignObject* BuildBandOutline(DesignObject* source, float width, uint8_t addToLayer);

// Adds a second ring moved by depth along the view plane's depth axis to a
// one-ring object; gives the object's ring count afterwards (0 without it).
int16_t ExtrudeOutline(DesignObject* object, float depth);
// Adds rings turned in steps of at most 90 degrees through the record's
// total angle to a one-ring object; the record keeps the last angle.
void RevolveOutline(DesignObject* object, DragState* record);
