// The photo editor's own versioned form of a design, big-endian: the undo
// state files (header, settings block, layers with their objects, End) and
// the copy buffer (the selected objects' records and End).
//
// The writer writes only the newest version; the reader also takes the
// older versions 10300 to 10450 and fills in what they lack. Every length and
// count is checked against the bytes left: a damaged or short stream fails
// the pass (ObjectStreamReadFailed) and never reads past its end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/byte_order.h"
#include "base/kind_categories.h"
#include "base/record_writer.h"
#include "model/design_object.h"

struct DesignObject;
struct DesignSettings;
struct LayerRecord;
struct PointRecord;

constexpr int32_t kObjectStreamVersion = 10500;
constexpr int16_t kObjectStreamHeaderWord = 2;
constexpr int32_t kLayerRecordNameSize = 256;
constexpr int32_t kStreamChildBlockSize = 60;
constexpr int32_t kStreamFontBlockSize = 60;

enum ObjectStreamTag : int16_t {
    StreamTagLayer = 100,
    StreamTagObject = 200,
    StreamTagWallPart = 201,
    StreamTagGroupBegin = 202,
    StreamTagGroupEnd = 203,
    StreamTagDeckPart = 204,
    StreamTagAttachedGroupBegin = 206,
    StreamTagAttachedGroupEnd = 207,
    StreamTagEnd = 400,
};

// Set while a pass reads or writes the file form (undo states) from or into
// the memory buffer; the file form is also what a pass in file mode uses.
extern uint8_t StreamHoldsFileForm;
// Set by a read that met a damaged or short stream; cleared by
// ReadStreamHeader and by ReadStreamObjects at their start.
extern bool& ObjectStreamReadFailed;

// Between Begin and End the writers keep every byte, for a caller that
// writes a whole state in one call: TakeWholeStream gives them (valid until
// End), false when memory ran out on the way.
void BeginWholeStreamWrite();
bool TakeWholeStream(const uint8_t** bytes, size_t* count);
void EndWholeStreamWrite();

void WriteStreamHeader();
// 1 when both header fields were read.
int ReadStreamHeader();
void WriteSettingsBlock();
// A new settings record with the stored block, made the current document's
// (its old record freed); null, with the old record kept, on a damaged block.
DesignSettings* ReadSettingsBlock();
void WriteStreamLayers();
void WriteLayerRecord(const LayerRecord* layer);
LayerRecord* ReadLayerRecord();
void WriteStreamObject(DesignObject* object);
void WriteStreamObjectAttributes(const DesignObject* object);
void WriteStreamPoints(const DesignObject* object);
void WriteStreamObjectExtras(DesignObject* object);
// Reads layers and objects into CurrentDocument until End; 1 when the stream
// was whole, 0 after a damaged record (what was read before it stays).
int ReadStreamObjects();
DesignObject* ReadStreamObject(LayerRecord* layer, uint8_t addToLayer);
void ReadStreamObjectAttributes(DesignObject* object);
void ReadStreamPoints(DesignObject* object);
void ReadStreamObjectExtras(DesignObject* object, LayerRecord* layer);
void ReadTextObjectData(DesignObject* object);
void ReadTextObjectBlock(DesignObject* object);

// The 0-based position of point in the object's point chain; 0 when the point
// is not in it.
uint32_t IndexOfPoint(const DesignObject* object, const PointRecord* point);
// The point at a 0-based position; the object's first point when the position
// lies beyond the chain.
PointRecord* PointAtIndex(const DesignObject* object, uint32_t index);

// The indices of the two parent points an opening child hangs between, for
// Wall and Deck parents whose child holds an opening record; 0 and 0 otherwise.
void IndexChildPointLink(const DesignObject* parent, const DesignObject* child,
                         uint32_t* startIndex, uint32_t* endIndex);
// Makes the child's opening record link the parent's points at the indices.
void RestoreChildPointLink(DesignObject* parent, DesignObject* child, uint32_t startIndex,
                           uint32_t endIndex);
// Gives an opening child the record of its 60-byte block, linked to the
// parent's points; any other child keeps no block. A record that cannot be
// made leaves the child without one.
void AttachOpeningBlock(DesignObject* parent, DesignObject* child, const uint8_t* block);

