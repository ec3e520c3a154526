/*
 * Writes layers, objects and points as tagged big-endian records and rebuilds them from such a
 * stream, with a layout chosen by the version number. Writers encode into one shared stage buffer,
 * which Flush hands to the stream, or which keeps everything between BeginWholeStreamWrite and
 * EndWholeStreamWrite. Reading starts with ReadStreamHeader, since the version it stores selects
 * the record sizes and fix-ups of all later steps. ReadStreamObjects then takes tag after tag and
 * keeps the open layer and group in a ReadPass. A failed read sets one shared flag that ends the
 * pass. Each encoder has a decoder with the same field order, and the two must change together.
 */
#include "model/object_stream.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/bounded_read.h"
#include "base/byte_stream.h"
#include "base/design_settings.h"
#include "base/design_settings_record.h"
#include "base/math_wrappers.h"
#include "base/platform_services.h"
#include "model/design_object.h"
#include "model/design_placeholders.h"
#include "model/document_record.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/object_commands.h"
#include "model/object_copy.h"
#include "model/object_tree.h"
#include "model/outline/plane_extents.h"
#include "model/refresh_hooks.h"
#include "model/selection_records.h"

// Makes a memory stream carry the file form, with layer records and all objects; at 0 a memory
// stream holds the selected objects alone.
uint8_t StreamHoldsFileForm = 0;
// Another name for the bounded reader's own flag, so a failure noted by either side stops both.
bool& ObjectStreamReadFailed = BoundedReadFailed;

namespace {

// A byte offset into the attached group's block. It is not a multiple of 4, so the value there is
// written with memcpy instead of through an int32_t pointer.
constexpr int32_t kAttachedGroupBaseHeightAt = 154;

// Decides on both sides whether layers are part of the stream and whether stored serials are taken
// over.
bool FileForm() { return StreamMemoryMode == 0 || StreamHoldsFileForm != 0; }

// A version in neither this set nor IsNewerForm has only the common part of the object and point
// records.
bool IsOlderForm(int32_t version) { return version == 10300 || version == 10350 || version == 10351; }
bool IsNewerForm(int32_t version)
{
    return version == 10400 || version == 10410 || version == 10450 || version == 10500;
}
// These versions also store the scales of objects and points, which is why scales are read and
// written under this test.
bool HasFourthSlot(int32_t version) { return version == 10450 || version == 10500; }
// Decks of versions 10300 and 10350 have no child entries on the stream; reading a count there
// would put the reader out of step.
bool HasDeckBlock(int32_t version) { return version == 10351 || IsNewerForm(version); }

// Declared early because the bodies follow in the second unnamed namespace, while
// WriteChildEntries and WriteStreamObject call them before that.
void StageObjectAttributes(const DesignObject* o);
void StagePoints(const DesignObject* object);
void StageObjectExtras(DesignObject* object);

// ---- Writing: each record is staged and handed to the stream in one call.

// Bytes written since the last flush; a failed growth drops what follows
// and marks the pass lost.
class StageBuffer {
public:
    StageBuffer() = default;
    // The buffer owns data_ and frees it in its destructor, so a copy would free the same memory
    // again.
    StageBuffer(const StageBuffer&) = delete;
    StageBuffer& operator=(const StageBuffer&) = delete;
    ~StageBuffer() { std::free(data_); }

    // Room for count more bytes at the end; null when there is none.
    uint8_t* Grow(size_t count)
    {
        // Compares the free room instead of size_ + count, which could wrap; Reserve refuses a sum
        // that did. With 4096 bytes held and 4090 used, 10 more need 4100, and the buffer doubles
        // to 8192. The pointer returned holds only until the next Grow, because realloc may move
        // the data.
        if (capacity_ - size_ < count && !Reserve(size_ + count)) {
            failed_ = true;
            return nullptr;
        }
        uint8_t* at = data_ + size_;
        size_ += count;
        return at;
    }

    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    bool failed() const { return failed_; }
    bool empty() const { return size_ == 0; }
    // Keeps both the storage and the failure mark, so a flush in the middle of a pass does not
    // hide an earlier failure; reset drops the mark as well.
    void clear() { size_ = 0; }
    void reset()
    {
        size_ = 0;
        failed_ = false;
    }

private:
    bool Reserve(size_t wanted)
    {
        if (wanted < size_)
            return false;
        size_t capacity = capacity_ ? capacity_ : 4096;
        while (capacity < wanted) {
            // Doubling past this point would wrap to 0 and the loop would never end.
            if (capacity > SIZE_MAX / 2)
                return false;
            capacity *= 2;
        }
        // On failure realloc leaves the old block alone, and data_ still owns it.
        void* grown = std::realloc(data_, capacity);
        if (!grown)
            return false;
        data_ = static_cast<uint8_t*>(grown);
        capacity_ = capacity;
        return true;
    }

    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
    bool failed_ = false;
};

StageBuffer Stage;
// While set, Flush does nothing and the whole stream gathers in Stage.
bool StageWhole = false;

// Called at the end of each record, so outside a whole-stream write the buffer stays about as
// large as the largest record.
void Flush()
{
    if (StageWhole || Stage.empty())
        return;
    WriteStreamBytes(Stage.data(), static_cast<uint32_t>(Stage.size()));
    Stage.clear();
}

uint8_t* Grow(size_t count) { return Stage.Grow(count); }

void PutBytes(const void* bytes, size_t count)
{
    if (count == 0)
        return;
    if (uint8_t* b = Grow(count))
        std::memcpy(b, bytes, count);
}

void PutByte(uint8_t value)
{
    if (uint8_t* b = Grow(1))
        *b = value;
}

void PutShort(int16_t value)
{
    if (uint8_t* b = Grow(2))
        StoreBigEndian16(b, static_cast<uint16_t>(value));
}

void PutLong(int32_t value)
{
    if (uint8_t* b = Grow(4))
        StoreBigEndian32(b, static_cast<uint32_t>(value));
}

void PutFloat(float value)
{
    // The bit pattern is what travels: 1.0f goes out as the bytes 3F 80 00 00.
    int32_t bits;
    std::memcpy(&bits, &value, 4);
    PutLong(bits);
}

void PutZeros(size_t count)
{
    if (uint8_t* b = count ? Grow(count) : nullptr)
        std::memset(b, 0, count);
}

// A text as its 32-bit length and its characters; 0 for none.
void PutText(const char* text)
{
    // "Oak" becomes 00 00 00 03 and its three letters, with no terminating zero; the reader adds
    // that through its zero-filled block.
    const size_t length = text ? std::strlen(text) : 0;
    PutLong(static_cast<int32_t>(length));
    if (length)
        PutBytes(text, length);
}

// ---- Reading goes through the bounded reader (base/bounded_read.h): each
// Take* reads only what the stream still holds and fails the pass otherwise;
// after a failure nothing more is read.

// A length that the rest of the stream must hold; a negative one is taken
// as none.
bool TakeStreamLength(int32_t* length)
{
    if (!TakeBigEndianLong(length))
        return false;
    // Checked before anyone allocates, so a length larger than the stream fails the pass instead
    // of asking for that much memory. A length of 0 or less comes back unchanged, and the callers
    // test for it.
    if (*length > 0 && !StreamHasBytes(*length))
        return FailBoundedRead();
    return true;
}

// An object's own text: a zero-filled block of its length + 5 bytes; null for
// a length of 0 or less, or when the block cannot be had (its bytes are passed
// over so that the stream stays in step).
char* TakeStreamText()
{
    int32_t length = 0;
    if (!TakeStreamLength(&length) || length <= 0)
        return nullptr;
    auto* text = static_cast<char*>(std::calloc(static_cast<size_t>(length) + 5, 1));
    if (!text) {
        SkipBytes(length);
        return nullptr;
    }
    if (!TakeBytes(text, static_cast<uint32_t>(length))) {
        std::free(text);
        return nullptr;
    }
    return text;
}

// These two kinds carry their children inside their own record as child entries, not as object
// records of their own.
bool IsWallOrDeck(const DesignObject* object)
{
    return object->kind == KindWall || object->kind == KindDeck;
}


// A blank object for ReadStreamObjectAttributes to fill. ReadStreamObject puts it on the layer's
// list in a separate step, and children go to their parent instead.
DesignObject* NewStreamObject(LayerRecord* layer)
{
    return NewDesignObject(0, 0, 0, Rgb16{}, Rgb16{}, 0.0f, 6, 0, ViewBounds{}, nullptr, nullptr,
                           nullptr, layer, nullptr);
}


// A whole number of value + 0.5 with the fraction cut, as the wall fix-ups
// test heights.
double CutHalfUp(float value) { return std::trunc(static_cast<double>(value) + 0.5); }

// Brings a wall up to what the newest versions store. The two checks on shapeParams apply to every
// version; 10400 and 10410 then lack just the fourth slot and the scales, 10450 and 10500 lack
// nothing, and the rest have their materials and segment values set anew.
void FixUpWall(DesignObject* wall, LayerRecord* layer)
{
    const float layerHeight = layer ? layer->height : 0.0f;
    // True for anything under 0.5: a height of 0.4 is cut to 0 and takes the layer's height, while
    // 0.5 is cut to 1 and stays.
    if (CutHalfUp(wall->shapeParams[0]) < 1.0)
        wall->shapeParams[0] = layerHeight;
    if (wall->shapeParams[1] < 6.0f)
        wall->shapeParams[1] = 16.0f;
    const int32_t version = StreamReadVersion;
    if (version == 10400 || version == 10410) {
        wall->texture4 = 850;
        wall->slot4Color = kUnsetColor;
        for (int16_t& s : wall->scales)
            s = 100;
        for (PointRecord* p = wall->firstPoint; p; p = p->next)
            for (int16_t& s : p->scales)
                s = 100;
        return;
    }
    if (HasFourthSlot(version))
        return;
    // From here stored values give way to defaults, so shapeParams[1] becomes 16 even if the check
    // above let it pass.
    wall->orientation = 0;
    wall->shapeParams[1] = 16.0f;
    wall->paintKind = 1700;
    wall->thirdColor.red = 1;
    wall->texture1 = 2213;
    wall->texture2 = 2212;
    wall->texture3 = 2219;
    wall->texture4 = 850;
    wall->slot1Color = wall->slot2Color = wall->slot3Color = wall->slot4Color = kUnsetColor;
    for (int16_t& s : wall->scales)
        s = 100;
    wall->shapeParams[2] = 0.5f;
    wall->shapeParams[3] = 12.0f;
    const float base = GetLayerBaseElevation(layer);
    int16_t alternate = 0;
    for (PointRecord* p = wall->firstPoint; p; p = p->next) {
        p->position.y = 0.0f;
        p->texture1 = p->texture2 = 0;
        p->hostValue = 0;
        p->hostWords[0] = p->hostWords[1] = p->hostWords[2] = 0;
        p->hostShorts[0] = 0;
        p->hostShorts[1] = alternate;
        // Gives the points 0, 1, 0, 1 and so on along the outline.
        alternate = alternate ? 0 : 1;
        p->segmentHeight = base;
        // Same threshold as for the wall: a segment height under 0.5 takes the layer's.
        if (CutHalfUp(p->hostFloats[0]) <= 0.0)
            p->hostFloats[0] = layerHeight;
        p->hostFloats[1] = p->hostFloats[2] = 10.0f;
        // With a layer height of 96 these come to 120 and 168.
        p->hostFloats[3] = layerHeight * 1.25f;
        p->hostFloats[4] = layerHeight * 1.75f;
        for (int16_t& s : p->scales)
            s = 100;
    }
}

// The wall fix-ups must run first, because the refresh by kind works from the values they fill in.
// A staircase needs its fifth shape parameter from the layer, as streams before 10400 hold four.
void RefreshReadObject(DesignObject* object, LayerRecord* layer)
{
    if (object->kind == KindWall)
        FixUpWall(object, layer);
    else if (object->kind == KindStaircase && !IsNewerForm(StreamReadVersion))
        object->shapeParams[4] = layer ? layer->height : 0.0f;
    RefreshObjectByKind(object, RefreshAfterRead);
}

// The child entries of a Wall's or Deck's kind block.
void ReadChildEntries(DesignObject* parent, int16_t childTag)
{
    // The parent's points must already be in place, because AttachOpeningBlock turns the stored
    // point indexes into pointers to them.
    int32_t count = 0;
    if (!TakeBigEndianLong(&count))
        return;
    // Every entry holds at least its tag.
    if (count < 0 || !StreamHasBytes(int64_t{count} * 2)) {
        FailBoundedRead();
        return;
    }
    for (int32_t i = 0; i < count && !ObjectStreamReadFailed; ++i) {
        int16_t tag = 0;
        // An entry with another tag uses up one of count, and nothing but its two tag bytes is
        // taken.
        if (!TakeBigEndianShort(&tag) || tag != childTag)
            continue;
        DesignObject* child = NewStreamObject(parent->layer);
        if (!child) {
            FailBoundedRead();
            return;
        }
        AppendChildObject(parent, child);
        child->layer = parent->layer;
        ReadStreamObjectAttributes(child);
        // The stored counts are set aside and put back after the points are appended, so the child
        // ends with the stream's numbers whatever appending does to these fields.
        const int16_t rings = child->ringCount;
        const int32_t points = child->pointCount;
        child->ringCount = 0;
        child->pointCount = 0;
        ReadStreamPoints(child);
        child->ringCount = rings;
        child->pointCount = points;
        // The block follows every child whatever its kind and has to be taken even when unused, or
        // the next tag would be read from the middle of it.
        uint8_t block[kStreamChildBlockSize];
        if (!TakeBytes(block, sizeof block))
            return;
        // Clears bytes 32 to 43, so what the stream held there does not reach the opening's
        // record.
        std::memset(block + 32, 0, 12);
        // Only openings keep their block: no other child kind owns one that
        // this program can release.
        AttachOpeningBlock(parent, child, block);
        RecomputeObjectBounds(child);
    }
}

void WriteChildEntries(const DesignObject* parent, int16_t childTag)
{
    // Layout: the number of children, then for each one its tag, attributes, points and a block of
    // fixed size. An opening's block holds its two segment points as positions in the parent's
    // list, since pointers mean nothing to a reader; other children get zeros.
    int32_t count = 0;
    for (const DesignObject* c = parent->firstChild; c; c = c->next)
        ++count;
    PutLong(count);
    for (const DesignObject* c = parent->firstChild; c; c = c->next) {
        PutShort(childTag);
        StageObjectAttributes(c);
        StagePoints(c);
        uint8_t block[kStreamChildBlockSize] = {};
        if (IsOpeningKind(c->kind) && c->attachment) {
            uint32_t start = 0;
            uint32_t end = 0;
            IndexChildPointLink(parent, c, &start, &end);
            PackOpeningRecord(*static_cast<const OpeningRecord*>(c->attachment), start, end, block);
        }
        PutBytes(block, sizeof block);
    }
}

// The state of one reading pass.
struct ReadPass {
    LayerRecord* layer = nullptr;
    // A group's begin tag follows the group's own object record, so the object read last is the
    // one that becomes the group.
    DesignObject* lastObject = nullptr;
    // Null outside a group. While set, objects read become its children and stay off the layer's
    // list. There is one such slot, so groups do not nest on the stream.
    DesignObject* group = nullptr;
};

// Waits until the children are in, because the group's bounds depend on them. An end tag with no
// open group does nothing.
void CloseGroup(ReadPass* pass, bool refreshAttachment)
{
    DesignObject* group = pass->group;
    pass->group = nullptr;
    if (!group)
        return;
    RecomputeObjectBoundsWithOptions(group, 0, 1);
    if (refreshAttachment && group->firstChild && KeepsDerivedAttachment(group->firstChild->kind))
        RefreshObjectAttachment(group->firstChild);
}

void ReadObjectOfPass(ReadPass* pass, LayerRecord* layer)
{
    // Inside a group the object must not go on the layer's list, as AppendChildObject links it
    // below. On a failed read lastObject keeps its earlier value.
    DesignObject* object = ReadStreamObject(layer, pass->group ? 0 : 1);
    if (!object)
        return;
    if (pass->group) {
        AppendChildObject(pass->group, object);
        object->layer = pass->group->layer;
    }
    pass->lastObject = object;
}

// Handles one tag of either form; false at End.
bool HandleTag(ReadPass* pass, int16_t tag, LayerRecord* objectLayer)
{
    switch (tag) {
    case StreamTagEnd:
        return false;
    case StreamTagObject:
        ReadObjectOfPass(pass, objectLayer);
        break;
    case StreamTagGroupBegin:
        pass->group = pass->lastObject;
        break;
    case StreamTagAttachedGroupBegin:
        pass->group = pass->lastObject;
        // Only a LibraryObject group takes the fresh attachment; any other
        // kind keeps the block its own kind gave it.
        if (pass->group && pass->group->kind == KindLibraryObject) {
            FreeObjectAttachment(pass->group);
            pass->group->attachment = NewObjectAttachment();
        }
        break;
    case StreamTagGroupEnd:
        CloseGroup(pass, true);
        break;
    case StreamTagAttachedGroupEnd:
        CloseGroup(pass, false);
        break;
    // An unknown tag is passed over and the pass goes on with the next two bytes.
    default:
        break;
    }
    return true;
}

// Fields of a record already in memory, most significant byte first.
using StreamRecord = BigEndianRecord;

// Sizes of the stack copies used when the stream is not loaded in memory: 89 + 56 for a point and
// 81 + 109 for attributes, both at version 10500. A version with a longer record needs these
// raised too.
constexpr uint32_t kLargestPointBytes = 145;
constexpr uint32_t kLargestAttributeBytes = 190;

// One attribute block on the stream: the common part and the version's part.
uint32_t AttributeRecordBytes(int32_t version)
{
    // 43 bytes before the frames, 32 for the frames and 6 for plane code and plant size make 81.
    // These sums must match EncodeAttributes field by field, because it writes into exactly this
    // much reserved room.
    constexpr uint32_t common = 81;
    switch (version) {
    case 10300: case 10350: case 10351: return common + 48;
    case 10400: case 10410: return common + 71;
    case 10450: return common + 101;
    case 10500: return common + 109;
    default: return common;
    }
}

// One point on the stream: the common part and the version's part.
uint32_t PointRecordBytes(int32_t version)
{
    // 5 bytes of kind and flags, 48 of vectors, 24 of words and 12 for two colours make 89.
    constexpr uint32_t common = 89;
    switch (version) {
    case 10300: return common + 16;
    case 10350: case 10351: return common + 24;
    case 10400: case 10410: return common + 44;
    case 10450: return common + 52;
    case 10500: return common + 56;
    default: return common;
    }
}

// N 32-bit fields that follow one another on the stream as they do in memory;
// raw ones are little-endian.
template <size_t N, bool Raw = false>
void LoadStreamWords(const uint8_t* from, void* fields)
{
    // Each word is assembled from its bytes and stored with memcpy, so the source may lie at any
    // address; the vectors of a point begin at the odd offset 5.
    auto* to = static_cast<uint8_t*>(fields);
    for (size_t i = 0; i < N; ++i) {
        const uint32_t word = Raw ? LoadLittleEndian32(from + 4 * i) : LoadBigEndian32(from + 4 * i);
        std::memcpy(to + 4 * i, &word, 4);
    }
}

// The object's two frames lie together, on the stream 43 bytes into its
// attribute block.
constexpr size_t kObjectFramesAt = offsetof(DesignObject, materialFrame);
// Made up of 4 bytes of kind and flags, 18 for three colours and 21 from the pen width to the
// paint kind.
constexpr uint32_t kStreamFramesAt = 43;
static_assert(offsetof(DesignObject, frameCopy) == kObjectFramesAt + 16,
              "the object's frames lie together");

// The point's four vectors and its six words from texture1 to ringLength go
// across as two runs.
constexpr size_t kPointVectorsAt = offsetof(PointRecord, incoming);
constexpr size_t kPointWordsAt = offsetof(PointRecord, texture1);
// Moving or inserting a field inside the run stops the build here; otherwise the block copies
// would fill the wrong members.
static_assert(offsetof(PointRecord, fourth) + sizeof(Vector3) == kPointVectorsAt + 48,
              "the point's vectors lie together");
static_assert(offsetof(PointRecord, ringLength) + sizeof(float) == kPointWordsAt + 24,
              "the point's words lie together");

void DecodePoint(const uint8_t* record, int32_t version, PointRecord* p)
{
    StreamRecord c(record);
    p->kind = c.Short();
    p->selected = c.Byte();
    p->selectable = c.Byte();
    p->locked = c.Byte();
    auto* fields = reinterpret_cast<uint8_t*>(p);
    // These two runs are loaded by fixed offset beside the cursor, which still stands at byte 5.
    // The skip of 72 (48 + 24) then brings it to the colours at byte 77.
    LoadStreamWords<12>(record + 5, fields + kPointVectorsAt);
    LoadStreamWords<6>(record + 53, fields + kPointWordsAt);
    c.Skip(72);
    // The point's colours have the opposite byte order to the object's; EncodePoint writes them
    // with RawColor.
    p->slot1Color = c.LittleEndianColor();
    p->slot2Color = c.LittleEndianColor();
    if (IsOlderForm(version)) {
        p->hostWords[0] = c.Long();
        p->hostWords[1] = c.Long();
        p->hostFloats[0] = c.Float();
        p->hostFloats[1] = c.Float();
        if (version != 10300) {
            // Version 10300 ends 8 bytes earlier, which is the difference between 16 and 24 in
            // PointRecordBytes.
            p->hostWords[2] = c.Long();
            p->hostFloats[2] = c.Float();
        }
        return;
    }
    if (!IsNewerForm(version))
        return;
    p->segmentHeight = c.Float();
    p->hostValue = c.Long();
    p->hostShorts[0] = c.Short();
    p->hostShorts[1] = c.Short();
    p->hostWords[0] = c.Long();
    p->hostWords[1] = c.Long();
    p->hostFloats[0] = c.Float();
    p->hostFloats[1] = c.Float();
    p->hostWords[2] = c.Long();
    p->hostFloats[2] = c.Float();
    p->hostFloats[3] = c.Float();
    p->hostFloats[4] = c.Float();
    if (HasFourthSlot(version))
        for (int16_t& s : p->scales)
            s = c.Short();
    if (version == 10500) {
        // The serial is taken off the stream in both forms, but a point from a selection stream
        // keeps the one it has. For a file the stored serial replaces it and the counter goes back
        // by one.
        const auto serial = static_cast<uint32_t>(c.Long());
        if (FileForm()) {
            p->serial = serial;
            --PointSerialCounter;
        }
    }
}


// Exactly PointRecordBytes(version) bytes.
void EncodePoint(const PointRecord* p, int32_t version, uint8_t* record)
{
    // Follows DecodePoint step by step; a field added to one must be added to the other and to
    // PointRecordBytes.
    StreamRecordWriter w(record);
    w.Short(p->kind);
    w.Byte(p->selected);
    w.Byte(p->selectable);
    w.Byte(p->locked);
    const auto* fields = reinterpret_cast<const uint8_t*>(p);
    w.Words<12>(fields + kPointVectorsAt);
    w.Words<6>(fields + kPointWordsAt);
    w.RawColor(p->slot1Color);
    w.RawColor(p->slot2Color);
    if (IsOlderForm(version)) {
        w.Long(p->hostWords[0]);
        w.Long(p->hostWords[1]);
        w.Float(p->hostFloats[0]);
        w.Float(p->hostFloats[1]);
        if (version != 10300) {
            w.Long(p->hostWords[2]);
            w.Float(p->hostFloats[2]);
        }
        return;
    }
    if (!IsNewerForm(version))
        return;
    w.Float(p->segmentHeight);
    w.Long(p->hostValue);
    w.Short(p->hostShorts[0]);
    w.Short(p->hostShorts[1]);
    w.Long(p->hostWords[0]);
    w.Long(p->hostWords[1]);
    w.Float(p->hostFloats[0]);
    w.Float(p->hostFloats[1]);
    w.Long(p->hostWords[2]);
    w.Float(p->hostFloats[2]);
    w.Float(p->hostFloats[3]);
    w.Float(p->hostFloats[4]);
    if (HasFourthSlot(version))
        for (int16_t s : p->scales)
            w.Short(s);
    if (version == 10500)
        w.Long(static_cast<int32_t>(p->serial));
}

// Exactly AttributeRecordBytes(version) bytes.
void EncodeAttributes(const DesignObject* o, int32_t version, uint8_t* record)
{
    StreamRecordWriter w(record);
    w.Short(o->kind);
    w.Byte(o->closed);
    w.Byte(o->objectFlag);
    w.Color(o->penColor);
    w.Color(o->thirdColor);
    w.Color(o->brushColor);
    w.Float(o->penWidth);
    w.Short(o->penStyle);
    w.Short(o->fillMode);
    w.Short(o->ringCount);
    w.Long(o->pointCount);
    w.Byte(o->horizontalFlip);
    w.Short(o->windingSign);
    w.Long(o->paintKind);
    // The frames alone are written little-endian, which the second template argument asks for;
    // ReadStreamObjectAttributes loads them the same way.
    w.Words<8, true>(reinterpret_cast<const uint8_t*>(o) + kObjectFramesAt);
    w.Short(o->planeCode);
    w.Float(o->plantSize);
    if (IsOlderForm(version)) {
        w.Long(o->subKind);
        w.Long(o->texture1);
        w.Long(o->texture2);
        w.Color(o->slot1Color);
        w.Color(o->slot2Color);
        // The older form has room for four shape parameters, so the fifth is not stored.
        for (int i = 0; i < 4; ++i)
            w.Float(o->shapeParams[i]);
        w.Long(o->orientation);
        // Fills the word that the reader takes and drops, which keeps the record at its full size.
        w.Long(0);
        return;
    }
    if (!IsNewerForm(version))
        return;
    w.Long(o->subKind);
    w.Long(o->texture1);
    w.Long(o->texture2);
    w.Color(o->slot1Color);
    w.Color(o->slot2Color);
    w.Float(o->baseHeight);
    w.Byte(o->faceFlag);
    w.Long(o->texture3);
    w.Color(o->slot3Color);
    if (HasFourthSlot(version)) {
        w.Long(o->texture4);
        w.Color(o->slot4Color);
        for (int16_t s : o->scales)
            w.Short(s);
    }
    w.Long(static_cast<int32_t>(o->categoryBits));
    for (float f : o->shapeParams)
        w.Float(f);
    w.Long(o->orientation);
    w.Long(0);
    // Written in both forms; whether the serial is used is decided on reading.
    if (version == 10500) {
        w.Long(static_cast<int32_t>(o->serial));
        w.Long(o->storedValue);
    }
}

} // namespace

// Starts a pass kept wholly in memory. Clearing the failure mark here makes TakeWholeStream's
// result speak for this pass alone.
void BeginWholeStreamWrite()
{
    Stage.reset();
    StageWhole = true;
}

// The bytes stay the buffer's property and must be used before anything more is written or
// EndWholeStreamWrite is called. False means that some growth failed and the bytes have gaps.
bool TakeWholeStream(const uint8_t** bytes, size_t* count)
{
    *bytes = Stage.data();
    *count = Stage.size();
    return !Stage.failed();
}

// Drops the gathered bytes without passing them to the stream; the allocation stays for the next
// pass.
void EndWholeStreamWrite()
{
    StageWhole = false;
    Stage.reset();
}

void WriteStreamHeader()
{
    PutLong(StreamWriteVersion);
    PutShort(kObjectStreamHeaderWord);
    Flush();
}

int ReadStreamHeader()
{
    // A new stream starts with a clean flag, or a failure of the stream before would block every
    // read.
    ObjectStreamReadFailed = false;
    int32_t version = 0;
    int16_t word = 0;
    if (!TakeBigEndianLong(&version) || !TakeBigEndianShort(&word))
        return 0;
    // Both globals change only once both values have been read, so a stream that is too short
    // leaves the earlier version in place.
    StreamReadVersion = version;
    StreamHeaderWord = word;
    return 1;
}

void WriteSettingsBlock()
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings)
        return;
    uint8_t block[kDesignSettingsBlockSize];
    StoreDesignSettingsBlock(settings, block);
    // The length goes first and is compared by ReadSettingsBlock, which accepts this one size.
    PutLong(kDesignSettingsBlockSize);
    PutBytes(block, sizeof block);
    Flush();
}

// Replaces the document's settings. The new record is complete before the old one is freed, so a
// wrong length, a short stream or lack of memory leaves the document with the settings it had.
DesignSettings* ReadSettingsBlock()
{
    if (!CurrentDocument)
        return nullptr;
    int32_t length = 0;
    // The block is the settings record itself: any other length is a stream
    // this program did not write.
    if (!TakeBigEndianLong(&length))
        return nullptr;
    if (length != kDesignSettingsBlockSize || !StreamHasBytes(length)) {
        FailBoundedRead();
        return nullptr;
    }
    std::vector<uint8_t> block(kDesignSettingsBlockSize);
    if (!TakeBytes(block.data(), kDesignSettingsBlockSize))
        return nullptr;
    DesignSettings* settings = NewDesignSettings();
    if (!settings)
        return nullptr;
    LoadDesignSettingsBlock(block.data(), settings);
    FreeDesignSettings(CurrentDocument->settings);
    // Repairs values that cannot be used as stored: under 6 becomes 16, the same rule as for a
    // wall's shapeParams[1], and a paint factor of 0 or less becomes 1.
    if (settings->value1386 < 6.0f)
        settings->value1386 = 16.0f;
    settings->modified = 0;
    if (settings->paintFactor <= 0.0f)
        settings->paintFactor = 1.0f;
    // These four describe the running session, so they start from fixed values whatever the block
    // held.
    settings->liveAlpha = 255;
    settings->live1490 = 0;
    settings->viewPreset = 1;
    settings->renderMode = 5;
    CurrentDocument->settings = settings;
    return settings;
}

void WriteLayerRecord(const LayerRecord* layer)
{
    if (!layer)
        return;
    // The tag is read by ReadStreamObjects, and ReadLayerRecord begins with the name.
    PutShort(StreamTagLayer);
    PutBytes(layer->name, kLayerRecordNameSize);
    PutByte(layer->visible);
    PutByte(layer->active);
    PutFloat(layer->height);
    Flush();
}

LayerRecord* ReadLayerRecord()
{
    char name[kLayerRecordNameSize];
    uint8_t visible = 0;
    uint8_t active = 0;
    float height = 0.0f;
    if (!TakeBytes(name, sizeof name) || !TakeByte(&visible) || !TakeByte(&active) ||
        !TakeBigEndianFloat(&height))
        return nullptr;
    // The stored name may fill the whole field, so the last byte is forced to zero before strcmp
    // and the copy below read it as a string.
    name[kLayerRecordNameSize - 1] = '\0';
    LayerRecord* layer = CreateLayer("Untitled", 1, 1, nullptr);
    if (!layer)
        return nullptr;
    // One layer name is translated to a longer one; others are copied as they stand, cut to the
    // layer's own name size.
    CopyBoundedText(layer->name, kLayerNameSize,
                    std::strcmp(name, "X_TOP") == 0 ? "X_TOP_FIRST_FLOOR" : name);
    layer->active = active;
    layer->height = height;
    AppendLayerToDocument(layer);
    // The stored visible byte is taken to stay in step, but a layer that has been read is shown in
    // any case.
    layer->visible = 1;
    return layer;
}

// The file form writes a record ahead of each layer's objects. The selection form has no layer
// records, so the reader puts its objects on the current layer.
void WriteStreamLayers()
{
    if (!CurrentDocument)
        return;
    for (LayerRecord* layer = CurrentDocument->firstLayer; layer; layer = layer->next) {
        if (FileForm())
            WriteLayerRecord(layer);
        for (DesignObject* o = layer->firstObject; o; o = o->next)
            WriteStreamObject(o);
    }
    PutShort(StreamTagEnd);
    Flush();
}

void WriteStreamObject(DesignObject* object)
{
    if (!object)
        return;
    // Tested again for every child through the recursion, so in a selection stream an unselected
    // child of a selected group is left out.
    if (!FileForm() && !IsObjectSelected(object))
        return;
    if (object->kind != KindLabel) {
        PutShort(StreamTagObject);
        StageObjectAttributes(object);
        StagePoints(object);
        StageObjectExtras(object);
        Flush();
    }
    // Walls and decks have already sent their children as entries of their own record; going on
    // would write them twice.
    if (IsWallOrDeck(object) || !object->firstChild)
        return;
    // The reader keeps one open group, so only an object without a parent writes group tags.
    // Children of a LibraryObject inside a group follow without tags and join the outer group when
    // read.
    const bool group = object->kind == KindLibraryObject && !object->parent &&
                       object->firstChild->kind != KindHost102;
    const bool attached = group && object->subKind == kSubKindGroupWithBlock;
    if (attached && object->attachment) {
        // The float may lie beyond 32 bits (or be NaN): the nearest end, or 0.
        const int32_t height = TruncateToInt32(object->baseHeight);
        std::memcpy(static_cast<uint8_t*>(object->attachment) + kAttachedGroupBaseHeightAt,
                    &height, 4);
        WriteObjectAttachment(object->attachment);
    }
    // Comes after the group's own record, because the reader opens the group on the object it read
    // last.
    if (group)
        PutShort(attached ? StreamTagAttachedGroupBegin : StreamTagGroupBegin);
    for (DesignObject* child = object->firstChild; child; child = child->next) {
        // A picture's quad is rebuilt from the picture whenever it is read.
        if (object->kind == KindPicture && child->kind == KindPictureQuad)
            continue;
        WriteStreamObject(child);
    }
    if (group)
        PutShort(attached ? StreamTagAttachedGroupEnd : StreamTagGroupEnd);
    Flush();
}

namespace {

void StageObjectAttributes(const DesignObject* o)
{
    const int32_t version = StreamWriteVersion;
    // Room for the whole record is taken at once and the encoder fills it without further checks;
    // with no room the record is left out.
    if (uint8_t* record = Grow(AttributeRecordBytes(version)))
        EncodeAttributes(o, version, record);
}

void StagePoints(const DesignObject* object)
{
    // Counts the list itself instead of trusting pointCount, as the reader takes exactly this many
    // records. Four points at version 10500 take 4 + 4 x 145 = 584 bytes, reserved in one step.
    int32_t count = 0;
    for (const PointRecord* p = object->firstPoint; p; p = p->next)
        ++count;
    PutLong(count);
    const int32_t version = StreamWriteVersion;
    const uint32_t size = PointRecordBytes(version);
    uint8_t* record = count > 0 ? Grow(size_t{size} * static_cast<size_t>(count)) : nullptr;
    for (const PointRecord* p = object->firstPoint; p && record; p = p->next, record += size)
        EncodePoint(p, version, record);
}

void StageObjectExtras(DesignObject* object)
{
    // What a kind adds after its points. ReadStreamObjectExtras must take the same fields for the
    // same kinds; kinds not listed add nothing.
    switch (object->kind) {
    case KindWall:
        WriteChildEntries(object, StreamTagWallPart);
        break;
    case KindDeck:
        WriteChildEntries(object, StreamTagDeckPart);
        break;
    case KindText:
    case KindText2: {
        // A text object without text still sends a length of 0 and a full font block, because the
        // reader takes the font in either case.
        PutText(static_cast<const char*>(object->attachment));
        if (object->fontBlock)
            PutBytes(object->fontBlock, kStreamFontBlockSize);
        else
            PutZeros(kStreamFontBlockSize);
        break;
    }
    case KindTextBox: {
        std::string text;
        int16_t alignment = 0;
        uint8_t font[kWindowFontBlockSize] = {};
        if (ReadTextWindow(static_cast<HWND__*>(object->attachment), &text, &alignment, font)) {
            // The window's text goes with its terminating zero.
            PutLong(static_cast<int32_t>(text.size() + 1));
            PutBytes(text.c_str(), text.size() + 1);
            // A second length, here for no bytes; ReadTextObjectBlock skips as many bytes as it
            // names.
            PutLong(0);
            PutShort(alignment);
            PutBytes(font, sizeof font);
        } else {
            // When the window cannot be read, an empty text goes out with the same fields, so the
            // reader finds the alignment and font where it looks for them.
            PutLong(0);
            PutLong(0);
            PutShort(0);
            PutZeros(kStreamFontBlockSize);
        }
        break;
    }
    case KindPicture:
        PutText(object->text);
        break;
    default:
        break;
    }
}

} // namespace

// This and the two functions after it stage one part of an object and flush it at once;
// WriteStreamObject stages all three parts before a single flush.
void WriteStreamObjectAttributes(const DesignObject* object)
{
    StageObjectAttributes(object);
    Flush();
}

void WriteStreamPoints(const DesignObject* object)
{
    StagePoints(object);
    Flush();
}

void WriteStreamObjectExtras(DesignObject* object)
{
    StageObjectExtras(object);
    Flush();
}

int ReadStreamObjects()
{
    // Needs the document's settings, so the settings block has to be read before the objects.
    // Objects read before a failure stay in the document; the result of 0 tells the caller.
    ObjectStreamReadFailed = false;
    if (!CurrentDocument || !CurrentDocument->settings)
        return 0;
    ReadPass pass;
    const bool fileForm = FileForm();
    if (!fileForm)
        SetViewCameraByLayerName(nullptr);
    for (;;) {
        // A file may end between two records without an end tag. In a selection stream the end tag
        // is required, and running out of bytes counts as a failure.
        if (fileForm && StreamBytesRemaining() == 0)
            break;
        int16_t tag = 0;
        if (!TakeBigEndianShort(&tag))
            break;
        if (fileForm && tag == StreamTagLayer) {
            LayerRecord* layer = ReadLayerRecord();
            if (!layer)
                break;
            pass.layer = layer;
            SetViewCameraByLayerName(layer->name);
            continue;
        }
        // In the file form objects belong to the layer record read last.
        LayerRecord* target = fileForm ? pass.layer : CurrentDocument->currentLayer;
        if (!HandleTag(&pass, tag, target))
            break;
        if (ObjectStreamReadFailed)
            break;
    }
    // A stream that stops inside a group still leaves that group with bounds that cover its
    // children.
    if (pass.group)
        CloseGroup(&pass, false);
    return ObjectStreamReadFailed ? 0 : 1;
}

DesignObject* ReadStreamObject(LayerRecord* layer, uint8_t addToLayer)
{
    if (!layer)
        return nullptr;
    DesignObject* object = NewStreamObject(layer);
    if (!object) {
        FailBoundedRead();
        return nullptr;
    }
    ReadStreamObjectAttributes(object);
    // The attributes hold both counts, but the list is still empty. They are zeroed while the
    // points are appended and then restored to the stored numbers.
    const int16_t rings = object->ringCount;
    const int32_t points = object->pointCount;
    object->ringCount = 0;
    object->pointCount = 0;
    ReadStreamPoints(object);
    object->ringCount = rings;
    object->pointCount = points;
    // Checked before the object joins a layer, so one with missing attributes or points does not
    // get that far.
    if (ObjectStreamReadFailed) {
        DeleteObject(object);
        return nullptr;
    }
    // The pointer cannot be stored, so it is looked up again from the code in the first point's
    // texture1.
    if (object->kind == KindPlant && object->firstPoint)
        object->plantRecord = FindPlantRecord(object->firstPoint->texture1);
    if (addToLayer)
        AddObjectToLayer(object, layer);
    RecomputeObjectBounds(object);
    ReadStreamObjectExtras(object, layer);
    if (ObjectStreamReadFailed) {
        DeleteObject(object);
        return nullptr;
    }
    // A LibraryObject is left out because its children are still to come; CloseGroup recomputes
    // its bounds after them.
    if (object->kind != KindLibraryObject) {
        ComputeOutlinePlaneExtents(object);
        AssignOutlineDistances(object);
        RefreshReadObject(object, layer);
    }
    return object;
}

void ReadStreamObjectAttributes(DesignObject* o)
{
    const int32_t version = StreamReadVersion;
    // The block is taken whole and decoded from memory, in place when the
    // stream's bytes are loaded.
    const uint32_t size = AttributeRecordBytes(version);
    uint8_t copy[kLargestAttributeBytes];
    // Gives a pointer into the loaded bytes, or null when they are not loaded, and then the record
    // is copied to the stack. The flag is tested first so that nothing is taken after a failure.
    const uint8_t* record = BoundedReadFailed ? nullptr : TakeLoadedStreamBytes(size);
    if (!record) {
        if (!TakeBytes(copy, size))
            return;
        record = copy;
    }
    StreamRecord c(record);
    o->kind = c.Short();
    o->closed = c.Byte();
    o->objectFlag = c.Byte();
    o->penColor = c.Color();
    o->thirdColor = c.Color();
    o->brushColor = c.Color();
    o->penWidth = c.Float();
    o->penStyle = c.Short();
    o->fillMode = c.Short();
    o->ringCount = c.Short();
    o->pointCount = c.Long();
    o->horizontalFlip = c.Byte();
    o->windingSign = c.Short();
    o->paintKind = c.Long();
    LoadStreamWords<8, true>(record + kStreamFramesAt, reinterpret_cast<uint8_t*>(o) + kObjectFramesAt);
    // Steps over the 8 words of 4 bytes that the line above loaded by offset.
    c.Skip(32);
    o->planeCode = c.Short();
    o->plantSize = c.Float();
    if (IsOlderForm(version)) {
        o->subKind = c.Long();
        o->texture1 = c.Long();
        o->texture2 = c.Long();
        o->slot1Color = c.Color();
        o->slot2Color = c.Color();
        for (int i = 0; i < 4; ++i)
            o->shapeParams[i] = c.Float();
        o->orientation = c.Long();
        c.Long();   // the font block word
    } else if (IsNewerForm(version)) {
        o->subKind = c.Long();
        o->texture1 = c.Long();
        o->texture2 = c.Long();
        o->slot1Color = c.Color();
        o->slot2Color = c.Color();
        o->baseHeight = c.Float();
        o->faceFlag = c.Byte();
        o->texture3 = c.Long();
        o->slot3Color = c.Color();
        if (HasFourthSlot(version)) {
            o->texture4 = c.Long();
            o->slot4Color = c.Color();
            for (int16_t& scale : o->scales)
                scale = c.Short();
        }
        o->categoryBits = static_cast<uint32_t>(c.Long());
        for (float& f : o->shapeParams)
            f = c.Float();
        o->orientation = c.Long();
        c.Long();   // the font block word
        if (version == 10500) {
            const auto serial = static_cast<uint32_t>(c.Long());
            if (FileForm()) {
                o->serial = serial;
                --ObjectSerialCounter;
            }
            o->storedValue = c.Long();
        }
    }
    // In versions before 10450 a texture code outranks the colour of its slot: with texture1 at
    // 2213 slot1Color becomes unset, while with 0 the colour read stays.
    if (version < 10450) {
        if (o->texture1 != 0)
            o->slot1Color = kUnsetColor;
        if (o->texture2 != 0)
            o->slot2Color = kUnsetColor;
        if (o->texture3 != 0)
            o->slot3Color = kUnsetColor;
    }
    // The stream holds none of these three, so the heights start at 0 and the category follows
    // from the kind read above.
    if (!IsNewerForm(version)) {
        o->baseHeight = 0.0f;
        o->faceFlag = 0;
        o->categoryBits = CategoryBitsOfKind(o->kind);
    }
}

void ReadStreamPoints(DesignObject* object)
{
    int32_t count = 0;
    if (!TakeBigEndianLong(&count))
        return;
    const int32_t version = StreamReadVersion;
    const uint32_t size = PointRecordBytes(version);
    // The product is formed in 64 bits and tested before any point is made, so a count beyond what
    // the stream holds fails at once. 1000 points at version 10500 need 145000 bytes.
    if (count < 0 || !StreamHasBytes(int64_t{count} * size)) {
        FailBoundedRead();
        return;
    }
    PointRecord* previous = nullptr;
    uint8_t copy[kLargestPointBytes];
    for (int32_t i = 0; i < count; ++i) {
        // Each point is taken whole and decoded from memory, in place when
        // the stream's bytes are loaded.
        const uint8_t* record = BoundedReadFailed ? nullptr : TakeLoadedStreamBytes(size);
        if (!record && !TakeBytes(copy, size))
            return;
        PointRecord* p = NewPointRecord(1, 0, 0, Vector3{}, Vector3{}, Vector3{}, Vector3{}, object);
        if (!p) {
            FailBoundedRead();
            return;
        }
        DecodePoint(record ? record : copy, version, p);
        // The same rule as for the object's slots: a texture code leaves the colour unset.
        if (version < 10450) {
            if (p->texture1 != 0)
                p->slot1Color = kUnsetColor;
            if (p->texture2 != 0)
                p->slot2Color = kUnsetColor;
        }
        // Works on pairs of neighbours. With four points these are 0-1, 1-2 and 2-3, and the call
        // after the loop adds 3-0 when the deck is closed.
        if (version == 10350 && object->kind == KindDeck && previous)
            RestoreDeckPointLinks(object, previous, p);
        // Runs after the texture rule above, so slot 2 takes over slot 1's final state: unset when
        // texture1 is not 0, otherwise the colour read for slot 1. The colour stored for slot 2 is
        // dropped.
        if (object->kind == KindRoof && version < 10450) {
            p->slot2Color = p->slot1Color;
            if (p->texture1 != 0)
                p->slot1Color = kUnsetColor;
        }
        AppendPointRecord(p, object);
        previous = p;
    }
    // With a single point the closing pair would link the point to itself, hence count > 1.
    if (version == 10350 && object->kind == KindDeck && object->closed && count > 1)
        RestoreDeckPointLinks(object, previous, object->firstPoint);
}

void ReadStreamObjectExtras(DesignObject* object, LayerRecord* layer)
{
    switch (object->kind) {
    case KindWall:
        ReadChildEntries(object, StreamTagWallPart);
        break;
    case KindDeck:
        // Older decks go straight on to the next tag here.
        if (HasDeckBlock(StreamReadVersion))
            ReadChildEntries(object, StreamTagDeckPart);
        break;
    case KindText:
    case KindText2:
        ReadTextObjectData(object);
        break;
    case KindTextBox:
        ReadTextObjectBlock(object);
        break;
    case KindPicture: {
        char* path = TakeStreamText();
        if (!path)
            break;
        // The old text is freed once the new path has arrived; with an empty or failed read the
        // object keeps what it had.
        std::free(object->text);
        object->text = path;
        TakeNextPictureId(object);
        break;
    }
    default:
        break;
    }
}

void ReadTextObjectData(DesignObject* object)
{
    if (!CurrentDesignSettings())
        return;
    char* text = TakeStreamText();
    uint8_t font[kStreamFontBlockSize] = {};
    // The text is still owned here when the font is cut short, so it is freed before leaving.
    if (!TakeBytes(font, sizeof font)) {
        std::free(text);
        return;
    }
    SetTextObjectText(object, text, font);
    // Taken after the text is set, because the box is measured from the object as it then stands:
    // from x 10 to 34 the width stored is 24.
    object->shapeParams[1] = std::fabs(object->modelBox.maxX - object->modelBox.minX);
    object->shapeParams[2] = std::fabs(object->modelBox.maxZ - object->modelBox.minZ);
}

void ReadTextObjectBlock(DesignObject* object)
{
    // The text window is not recreated. The object turns into a plain text, and a later write uses
    // that kind's layout.
    object->kind = KindText2;
    object->shapeParams[0] = 0.0f;
    if (!CurrentDesignSettings())
        return;
    char* text = TakeStreamText();
    int32_t skip = 0;
    int16_t alignment = 0;
    uint8_t font[kStreamFontBlockSize] = {};
    if (!TakeStreamLength(&skip) || !SkipBytes(skip > 0 ? skip : 0) || !TakeBigEndianShort(&alignment) ||
        !TakeBytes(font, sizeof font)) {
        std::free(text);
        return;
    }
    // Maps the stored 1, -1 and anything else to orientations 1, 2 and 0.
    object->orientation = alignment == 1 ? 1 : alignment == -1 ? 2 : 0;
    SetTextObjectText(object, text, font);
}

// A point that is null or not in the list gives 0, the same answer as for the first point, so the
// caller cannot tell the two apart.
uint32_t IndexOfPoint(const DesignObject* object, const PointRecord* point)
{
    if (!object || !point)
        return 0;
    uint32_t index = 0;
    for (const PointRecord* p = object->firstPoint; p; p = p->next, ++index) {
        if (p == point)
            return index;
    }
    return 0;
}

PointRecord* PointAtIndex(const DesignObject* object, uint32_t index)
{
    if (!object)
        return nullptr;
    PointRecord* p = object->firstPoint;
    for (uint32_t i = 0; p && i < index; ++i)
        p = p->next;
    // An index past the end falls back to the first point: 7 in a list of four gives point 0. Null
    // comes back only for a null object or an empty list.
    return p ? p : object->firstPoint;
}

namespace {

// The casts to OpeningRecord in the two functions below depend on this test, as the attachment has
// that type for opening kinds alone.
bool LinksChildPoints(const DesignObject* parent, const DesignObject* child)
{
    return parent && child && child->attachment && IsWallOrDeck(parent) &&
           IsOpeningKind(child->kind);
}

} // namespace

void IndexChildPointLink(const DesignObject* parent, const DesignObject* child,
                         uint32_t* startIndex, uint32_t* endIndex)
{
    // Both results are 0 when there is no link, and either output pointer may be null.
    uint32_t start = 0;
    uint32_t end = 0;
    if (LinksChildPoints(parent, child)) {
        const auto* opening = static_cast<const OpeningRecord*>(child->attachment);
        start = IndexOfPoint(parent, opening->segmentStart);
        end = IndexOfPoint(parent, opening->segmentEnd);
    }
    if (startIndex)
        *startIndex = start;
    if (endIndex)
        *endIndex = end;
}

void RestoreChildPointLink(DesignObject* parent, DesignObject* child, uint32_t startIndex,
                           uint32_t endIndex)
{
    if (!LinksChildPoints(parent, child))
        return;
    // Indexes are resolved against the list as it is now, so all of the parent's points must have
    // been read.
    auto* opening = static_cast<OpeningRecord*>(child->attachment);
    opening->segmentStart = PointAtIndex(parent, startIndex);
    opening->segmentEnd = PointAtIndex(parent, endIndex);
}

// Gives an opening its own block decoded from the stream's bytes. Other kinds are left as they
// are, and if memory runs out the child stays without a block while the pass goes on.
void AttachOpeningBlock(DesignObject* parent, DesignObject* child, const uint8_t* block)
{
    if (!IsOpeningKind(child->kind))
        return;
    auto* opening = static_cast<OpeningRecord*>(std::calloc(1, sizeof(OpeningRecord)));
    if (!opening)
        return;
    uint32_t start = 0;
    uint32_t end = 0;
    UnpackOpeningRecord(block, opening, &start, &end);
    // The block must hang on the child before the links are restored, since RestoreChildPointLink
    // does nothing for a child without an attachment.
    child->attachment = opening;
    RestoreChildPointLink(parent, child, start, end);
}
