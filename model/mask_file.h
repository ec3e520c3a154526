// The overlay mask file (.QOM): the paint objects of a design saved on their
// own. Little-endian: 32-bit length, the header text, 32-bit object count;
// then per object the exchange file's attribute block and point list, ten
// floats of bounds (view bounds top, left, bottom, right; model box minimum
// y, x, z, maximum y, x, z) and, for a Replicate object, a 4-byte word in the
// place of its attachment. No end record.
//
// The routines work on the byte stream's file (StreamFileHandle).
#pragma once
#include <cstdint>

struct LayerRecord;

extern const char kMaskHeaderText[];

// Objects of the document's first layer that are not the Picture.
int32_t CountMaskObjects();

// The count of the header, or -1 after the box that says why the file is not
// a mask. A count the rest of the file cannot hold is cut to what it can.
int32_t ReadMaskHeaderFromStream();
// Reads up to count objects onto the layer; an object cut short by the end
// of the file is dropped. The serial counter is left as it was. Returns the
// number of objects added.
int32_t ReadMaskObjectsFromStream(int32_t count, LayerRecord* layer);

// False when a write failed.
bool WriteMaskHeaderToStream();
bool WriteMaskObjectsToStream();
