/*
 * Rebuilds the current estimate from a byte image, all or nothing: its floors and settings are
 * replaced only once the records have been read to their end tag and the three named floors are
 * present. One cursor at file scope moves through version, settings, floor and element records and
 * then up to two trailing blocks, and its failure flag stops the record loop. Element bodies are
 * also noted in a shared list, to which the trailing blocks are matched by position, so bodies
 * must be read in file order. Because of this shared state, one read has to finish before another
 * starts.
 */
#include "estimator/document/estimate_file_read.h"
#include "estimator/document/estimate_file.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "base/bounded_read.h"
#include "base/byte_order.h"
#include "base/file_access.h"
#include "base/host_blocks.h"
#include "base/kind_categories.h"
#include "base/language.h"
#include "base/message_box.h"
#include "base/object_kinds.h"
#include "base/rgb16.h"
#include "base/vector3.h"
#include "estimator/exchange/exchange_elements.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/catalogues.h"
#include "estimator/records/design_element.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/element_names.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/texture_registry.h"

namespace {

// Settings positions that reading sets.
constexpr int kLineScaleAt = 1390;
constexpr int kColourFlagAAt = 710;
constexpr int kColourFlagBAt = 786;

// The cursor that all reading goes through. The position never passes size, and failed stays set
// once a read runs short; only TakeTrailingBlock clears it again, for data that may be left out.
struct Input {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    size_t at = 0;
    bool failed = false;
    int32_t version = 0;
    size_t prefetched = 0;  // PrefetchBytesAhead has asked up to here
};
Input in;
// Every element whose body was read, in file order, for the trailing block;
// lost when memory ran out while noting one.
std::vector<DesignElement*> bodiesRead;
bool bodiesLost = false;

size_t Left() { return in.size - in.at; }

// Hands out a pointer into the input, not a copy, or nothing at all. With 3 bytes left, Take(4)
// sets failed and leaves the position alone, and from then on even Take(1) returns null.
const uint8_t* Take(size_t count)
{
    if (in.failed || Left() < count) {
        in.failed = true;
        return nullptr;
    }
    const uint8_t* taken = in.bytes + in.at;
    in.at += count;
    return taken;
}

// The number readers give 0 when the input runs out, so a 0 may be data or failure. Callers test
// in.failed before they act on a count, a length or a pointer taken along with it.
uint32_t U32()
{
    const uint8_t* b = Take(4);
    return b ? LoadBigEndian32(b) : 0;
}
uint16_t U16()
{
    const uint8_t* b = Take(2);
    return b ? LoadBigEndian16(b) : 0;
}
int16_t I16() { return static_cast<int16_t>(U16()); }
uint8_t U8()
{
    const uint8_t* b = Take(1);
    return b ? *b : 0;
}
float F32() { return FloatFromBits(U32()); }

// Versions are compared by number. 10351 is the last one OldWallVersion accepts and 10400 the next
// one read, so the two tests part the files there without overlap.
bool Since(int32_t version) { return in.version >= version; }
bool OldWallVersion() { return in.version <= 10351; }

int16_t ViewKindOfFloorName(const char* name)
{
    if (std::strcmp(name, "X_FRONT") == 0 || std::strcmp(name, "X_BACK") == 0)
        return 1;
    if (std::strcmp(name, "X_LEFT") == 0 || std::strcmp(name, "X_RIGHT") == 0)
        return 3;
    return 2;
}

void WhiteWhereMaterial(uint32_t material, Rgb16* colour)
{
    if (material != 0)
        *colour = kWhite16;
}

using FieldRecord = BigEndianRecord;

// These overloads take from a record already cut out of the input. They move the record's own
// cursor and touch neither in.at nor in.failed.
uint32_t U32(FieldRecord& c) { return static_cast<uint32_t>(c.Long()); }
uint16_t U16(FieldRecord& c) { return static_cast<uint16_t>(c.Short()); }

// The element's fields are taken whole and decoded from memory.
void ReadEstimateElementFields(DesignElement* e)
{
    // One bounds check covers the whole record, so ElementFieldBytes must equal the sum of what is
    // decoded below. For version 10450 that is 81 + 48 + 23 + 30 = 182 bytes; a field added here
    // needs its bytes added there.
    const uint8_t* record = Take(ElementFieldBytes(in.version));
    if (!record)
        return;
    FieldRecord c(record);
    e->kind = c.Short();
    e->closed = c.Byte();
    e->selectable = c.Byte();
    e->pen = c.Color();
    for (uint16_t& w : e->styleWords)
        w = U16(c);
    e->brush = c.Color();
    e->penWidth = c.Float();
    e->styleCode = c.Short();
    e->subStyleCode = c.Short();
    e->ringCount = c.Short();
    e->pointCount = U32(c);
    e->auxFlag = c.Byte();
    e->auxWord = c.Short();
    e->material = U32(c);
    // The fields decoded so far fill 43 bytes. The next eight values are little-endian, unlike the
    // rest, so they are read straight from the record, and the cursor is then moved past their 32
    // bytes to position 75.
    const uint8_t* frame = record + 43;
    for (int i = 0; i < 4; ++i)
        e->materialFrame[i] = LoadLittleEndian32(frame + 4 * i);
    const uint8_t* extent = frame + 16;
    for (int i = 0; i < 4; ++i)
        e->textureExtent[i] = FloatFromBits(LoadLittleEndian32(extent + 4 * i));
    c.Skip(32);
    e->textureMapping = c.Short();
    e->sizeDefault = c.Float();
    if (!Since(10300))
        return;
    e->subType = U32(c);
    e->material2 = U32(c);
    e->material3 = U32(c);
    e->color2 = c.Color();
    e->color3 = c.Color();
    // Fields of later versions stand between the older ones, not after them. The order of these
    // reads is the file's layout, so the version tests can't be gathered at the end.
    if (Since(10400)) {
        e->offsetDefault = c.Float();
        e->auxFlag2 = c.Byte();
        e->material4 = U32(c);
        e->color4 = c.Color();
        if (Since(10450)) {
            e->material5 = U32(c);
            e->color5 = c.Color();
            for (int16_t& s : e->textureScales)
                s = c.Short();
        }
        e->locationCode = U32(c);
    }
    e->height = c.Float();
    e->spacing = c.Float();
    e->measureA = c.Float();
    e->measureB = c.Float();
    if (Since(10400))
        e->measureC = c.Float();
    e->codeA = U32(c);
    e->codeB = U32(c);  // a memory value of the writing run: kept as a number only
}

// Supplies what older files lack. Before 10450 a nonzero material overrides the stored colour with
// white, while material 0 keeps it. Up to 10351 the offset, flag and location code are not in the
// file, so they are set here, the last from the element's kind, which must therefore be decoded
// first.
void FixElementFields(DesignElement* e)
{
    if (!Since(10450)) {
        WhiteWhereMaterial(e->material2, &e->color2);
        WhiteWhereMaterial(e->material3, &e->color3);
        WhiteWhereMaterial(e->material4, &e->color4);
    }
    if (OldWallVersion()) {
        e->offsetDefault = 0.0f;
        e->auxFlag2 = 0;
        e->locationCode = CategoryBitsOfKind(e->kind);
    }
}

// The point's fields, from a record of PointFieldBytes(version) bytes.
void DecodePointFields(const uint8_t* record, ElementPoint* p)
{
    FieldRecord c(record);
    p->kind = c.Short();
    p->selected = c.Byte();
    p->selectable = c.Byte();
    p->pointFlag = c.Byte();
    p->inTangent = c.Vector();
    p->position = c.Vector();
    p->outTangent = c.Vector();
    p->extraTriple = c.Vector();
    p->material = U32(c);
    p->material2 = U32(c);
    p->texU = c.Float();
    p->texV = c.Float();
    p->ringFraction = c.Float();
    p->ringLength = c.Float();
    // The two colours are the exception in this big-endian record, and so need their own reader.
    p->materialColor = c.LittleEndianColor();
    p->material2Color = c.LittleEndianColor();
    if (!Since(10300))
        return;
    // As with the element, the fields of 10400 come before older ones on file. A 10450 point takes
    // 89 + 16 + 8 + 20 + 8 = 141 bytes.
    if (Since(10400)) {
        p->baseElevation = c.Float();
        p->wallCode = U32(c);
        p->segmentCodeA = c.Short();
        p->segmentCodeB = c.Short();
    }
    p->segmentKind = U32(c);
    p->wallId = U32(c);
    p->pointHeight = c.Float();
    p->heightParamA = c.Float();
    if (Since(10350)) {
        p->auxLong = U32(c);
        p->heightParamB = c.Float();
    }
    if (Since(10400)) {
        p->heightParamC = c.Float();
        p->heightParamD = c.Float();
    }
    if (Since(10450))
        for (int16_t& s : p->textureScales)
            s = c.Short();
}

void ReadEstimateElementPoints(DesignElement* e)
{
    const uint32_t count = U32();
    const size_t size = PointFieldBytes(in.version);
    // The count is tested against the bytes left before any point is made. With 1410 bytes left in
    // a 10450 file at most 10 points can follow, so a count of 11 fails at once.
    if (in.failed || count > Left() / size) {
        in.failed = true;
        return;
    }
    const Vector3 zero = {0.0f, 0.0f, 0.0f};
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* record = Take(size);
        ElementPoint* p = record ? NewElementPoint(1, 1, 0, zero, zero, zero, zero, e) : nullptr;
        if (!p) {
            in.failed = true;
            return;
        }
        DecodePointFields(record, p);
        if (!Since(10450)) {
            WhiteWhereMaterial(p->material, &p->materialColor);
            WhiteWhereMaterial(p->material2, &p->material2Color);
            if (e->kind == KindRoof) {
                // In files before 10450 a roof point's second colour follows its first, whatever
                // was stored. The copy comes after the whitening above, so a point with a nonzero
                // material ends up white in both.
                p->material2Color = p->materialColor;
                WhiteWhereMaterial(p->material, &p->materialColor);
            }
        }
        AppendElementPoint(p, e);
    }
}

// The values given here are placeholders until ReadEstimateElementFields fills them in. Fields
// that the file's version does not store keep what the new element started with, unless a later
// default step sets them.
DesignElement* NewFileElement(EstimateFloor* floor)
{
    float bounds[4];
    SetEmptyViewBounds(bounds);
    return NewDesignElement(0, 1, 1, kWhite16, Rgb16{0, 0, 0}, 1.0f, 6, 0, bounds, nullptr,
                            nullptr, nullptr, floor, nullptr);
}

// Fields and points of one element; the point count is what was read, the
// ring count as stored (the builders leave out an element without rings).
bool ReadFileElementBody(DesignElement* e)
{
    ReadEstimateElementFields(e);
    if (in.failed)
        return false;
    FixElementFields(e);
    const int16_t rings = e->ringCount;
    // Both counts are cleared so that appending starts from zero. The stored point count is not
    // used for the loop, which has a count of its own in front of the points; the ring count is
    // put back afterwards.
    e->ringCount = 0;
    e->pointCount = 0;
    ReadEstimateElementPoints(e);
    e->ringCount = rings;
    if (in.failed)
        return false;
    try {
        // The element is noted before its children or label are read, which gives parent first,
        // then children, as in the file. A failure later in the file may free a noted element, but
        // then the records are not whole and the list is not followed.
        bodiesRead.push_back(e);
    } catch (const std::bad_alloc&) {
        bodiesLost = true;
    }
    return true;
}

OpeningBlock* OpeningBlockFromFile(const uint8_t* b)
{
    auto* block = static_cast<OpeningBlock*>(std::calloc(1, sizeof(OpeningBlock)));
    if (!block)
        return nullptr;
    ReadOpeningBlockHead(b, block);
    for (int slot = 0; slot < 2; ++slot) {
        // The 128 raw bytes are an 88-byte head and two 20-byte slots, at 88 and 108, all
        // little-endian. The byte at 1 and the last four bytes of a slot are not read.
        const uint8_t* s = b + 88 + 20 * slot;
        TrimSlot& trim = block->trim[slot];
        trim.present = s[0];
        trim.material = LoadLittleEndian32(s + 2);
        trim.scales[0] = static_cast<int16_t>(LoadLittleEndian16(s + 6));
        trim.scales[1] = static_cast<int16_t>(LoadLittleEndian16(s + 8));
        trim.color = {LoadLittleEndian16(s + 10), LoadLittleEndian16(s + 12), LoadLittleEndian16(s + 14)};
    }
    return block;
}

void ReadWallChildren(DesignElement* wall)
{
    const uint32_t count = U32();
    // Each entry needs at least its two tag bytes, which bounds the count. An entry with another
    // tag uses up one count and only those two bytes.
    if (in.failed || count > Left() / 2) {
        in.failed = true;
        return;
    }
    for (uint32_t i = 0; i < count && !in.failed; ++i) {
        const int16_t tag = I16();
        if (tag != EstimateTagWallChild && tag != EstimateTagDeckChild)
            continue;
        DesignElement* child = NewFileElement(wall->floor);
        if (!child) {
            in.failed = true;
            return;
        }
        // Both ways to a null here have set in.failed. The child is not linked yet and must be
        // freed, while children appended earlier stay with the wall and go when it goes.
        const uint8_t* raw = ReadFileElementBody(child) ? Take(kOpeningBlockFileSize) : nullptr;
        if (!raw) {
            FreeDesignElement(child);
            return;
        }
        // Without memory for the block the child is kept with no opening attached. A trim part for
        // it in the second trailing block is then refused, and that whole block with it.
        if (OpeningBlock* block = OpeningBlockFromFile(raw))
            SetElementAttachment(child, block, AttachmentOpening);
        AppendChildElement(wall, child);
    }
    // Links between child and wall points are resolved once, after the last child has been
    // appended.
    ResolveChildPointLinks(wall);
}

// A raw font as the program uses it: face terminated, height in range.
void SaneFont(uint8_t* font)
{
    // The font comes raw from the file, so its face may fill the whole array without a terminator.
    // Heights are held to -32767 to 32767, for example 40000 becomes 32767, and are written back
    // in little-endian order.
    font[kFontFaceAt + kFontFaceSize - 1] = 0;
    int32_t height = static_cast<int32_t>(LoadLittleEndian32(font + kFontHeightAt));
    if (height < -32767 || height > 32767) {
        height = height < 0 ? -32767 : 32767;
        const uint32_t bits = static_cast<uint32_t>(height);
        for (int i = 0; i < 4; ++i)
            font[kFontHeightAt + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

void ReadLabelLink(DesignElement* e)
{
    auto* link = static_cast<LabelLinkBlock*>(std::calloc(1, sizeof(LabelLinkBlock)));
    if (!link) {
        in.failed = true;
        return;
    }
    // The link is attached before the label is read, so the failure paths below leave it with the
    // element and don't free it themselves.
    SetElementAttachment(e, link, AttachmentBlock);
    // A tag other than the label tag means that there is no label. The value and the two offsets
    // follow in either case and have to be taken to keep the position right.
    if (I16() == EstimateTagLabel) {
        DesignElement* label = NewFileElement(e->floor);
        if (!label) {
            in.failed = true;
            return;
        }
        auto* block = static_cast<LabelBlock*>(std::calloc(1, sizeof(LabelBlock)));
        if (block && ReadFileElementBody(label)) {
            block->wordA = U16();
            block->wordB = U16();
            block->flag = U8();
            if (const uint8_t* font = Take(kLabelFontSize))
                std::memcpy(block->font, font, kLabelFontSize);
        }
        // The label still has no attachment and no floor at this point, so it and its block are
        // freed separately. Once AddElementToFloor has run the floor holds the label, and the
        // element only points to it.
        if (!block || in.failed) {
            in.failed = true;
            std::free(block);
            FreeDesignElement(label);
            return;
        }
        SaneFont(block->font);
        block->owner = e;
        SetElementAttachment(label, block, AttachmentBlock);
        AddElementToFloor(label, e->floor);
        link->label = label;
    }
    link->value = U32();
    link->offsetA = F32();
    link->offsetB = F32();
}

// An element that brings its own picture file: its materials take the next
// texture number, which no registry entry names.
void GiveFreshTextureId(DesignElement* e)
{
    // One number serves three element materials and both materials of every point. If
    // NextTextureId is 5000, all of them become 5000 and the next element to come here gets 5001.
    const uint32_t id = static_cast<uint32_t>(NextTextureId);
    e->material2 = e->material3 = e->material4 = id;
    for (ElementPoint* p = e->firstPoint; p; p = p->next)
        p->material = p->material2 = id;
    ++NextTextureId;
}

void ReadPicturePath(DesignElement* e)
{
    const uint32_t length = U32();
    if (in.failed || length > Left()) {
        in.failed = true;
        return;
    }
    if (length == 0)
        return;
    const uint8_t* text = Take(length);
    // The buffer is zeroed and five bytes longer than the text, so the path is terminated whatever
    // the file holds. If there is no memory the text has already been passed, and reading goes on
    // without the picture.
    char* path = static_cast<char*>(std::calloc(size_t{length} + 5, 1));
    if (!path)
        return;
    std::memcpy(path, text, length);
    std::free(e->picturePath);
    e->picturePath = path;
    GiveFreshTextureId(e);
}

void ReadEstimateElementKindData(DesignElement* e)
{
    // A deck has a child list only from version 10351 on. Looking for one in an older file would
    // take the next record's bytes as a child count.
    if (e->kind == KindWall || (e->kind == KindDeck && Since(10351)))
        ReadWallChildren(e);
    else if (e->kind >= KindLibraryOptionFirst && e->kind <= KindLibraryOptionLast)
        ReadLabelLink(e);
    else if (e->kind == KindPicture)
        ReadPicturePath(e);
}

bool CutBelowZero(float value) { return std::trunc(static_cast<double>(value) + 0.5) <= 0.0; }

// Adds up the elevation of the floors before this one, where each elevation acts as a storey
// height. With 96 and 108 below, the result is 204; the first floor gets 0.
float BaseElevationOf(const EstimateFloor* floor)
{
    float elevation = 0.0f;
    for (const EstimateFloor* below = floor->prev; below; below = below->prev)
        elevation += below->elevation;
    return elevation;
}

// Runs after the element's kind data has been read, for top-level elements and group members. Wall
// children and labels don't pass through here. The limits on wall height and spacing hold for
// every version, the rest only for older files.
void OldDocumentDefaults(DesignElement* e, const EstimateFloor* floor)
{
    if (e->kind == KindStaircase && OldWallVersion())
        e->measureC = floor->elevation;
    if (e->kind != KindWall)
        return;
    if (CutBelowZero(e->height))
        e->height = floor->elevation;
    if (e->spacing < 6.0f)
        e->spacing = 16.0f;
    // These versions store all wall fields except the fifth material with its colour and the
    // texture scales, so only those are filled in. The return keeps the stored values from the
    // wider replacement below.
    if (in.version == 10400 || in.version == 10410) {
        e->material5 = 850;
        e->color5 = kWhite16;
        for (int16_t& s : e->textureScales)
            s = 100;
        for (ElementPoint* p = e->firstPoint; p; p = p->next)
            for (int16_t& s : p->textureScales)
                s = 100;
        return;
    }
    if (!OldWallVersion())
        return;
    // Walls up to 10351 have their materials, colours and measures replaced outright, even where
    // the file stored a value. The spacing is also 16 regardless of the test above.
    e->codeA = 0;
    e->spacing = 16.0f;
    e->material = 1700;
    e->styleWords[0] = 1;
    e->material2 = 2213;
    e->material3 = 2212;
    e->material4 = 2219;
    e->material5 = 850;
    e->color2 = e->color3 = e->color4 = e->color5 = kWhite16;
    for (int16_t& s : e->textureScales)
        s = 100;
    e->measureA = 0.5f;
    e->measureB = 12.0f;
    const float base = BaseElevationOf(floor);
    int16_t alternate = 0;
    for (ElementPoint* p = e->firstPoint; p; p = p->next) {
        p->position.y = 0.0f;
        p->material = p->material2 = 0;
        p->segmentKind = p->wallId = p->auxLong = p->wallCode = 0;
        p->segmentCodeA = 0;
        // Points get 0, 1, 0, 1 and so on along the list, starting from 0 for each wall.
        p->segmentCodeB = alternate;
        alternate = static_cast<int16_t>(1 - alternate);
        p->baseElevation = base;
        if (CutBelowZero(p->pointHeight))
            p->pointHeight = floor->elevation;
        p->heightParamA = p->heightParamB = 10.0f;
        // Both follow the floor's elevation: at 96 they are 120 and 168.
        p->heightParamC = 1.25f * floor->elevation;
        p->heightParamD = 1.75f * floor->elevation;
        for (int16_t& s : p->textureScales)
            s = 100;
    }
}

// One element record; null when the file ends inside it. A top-level
// element is the floor's at once, so only an unlinked one is freed here.
DesignElement* ReadEstimateElement(EstimateFloor* floor, bool linkIntoFloor)
{
    DesignElement* e = NewFileElement(floor);
    if (!e) {
        in.failed = true;
        return nullptr;
    }
    if (!ReadFileElementBody(e)) {
        FreeDesignElement(e);
        return nullptr;
    }
    // The lookup uses the first point's material, so it has to wait for the points.
    // ApplyElementData may later replace the result with the plant's own description.
    if (e->kind == KindPlant && e->firstPoint)
        e->plantInfo = ReadPlantDescriptionForMaterial(static_cast<int32_t>(e->firstPoint->material));
    // The element joins the floor before its kind data is read, so that a label found there is
    // added after its owner.
    if (linkIntoFloor)
        AddElementToFloor(e, floor);
    ReadEstimateElementKindData(e);
    if (in.failed) {
        if (!linkIntoFloor)
            FreeDesignElement(e);
        return nullptr;
    }
    if (e->kind != KindLibraryObject)
        OldDocumentDefaults(e, floor);
    return e;
}

void ReadFloorRecord(EstimateDocument* document, EstimateFloor** floor)
{
    const uint8_t* name = Take(kFloorNameSize);
    const uint8_t visible = U8();
    const uint8_t active = U8();
    const float elevation = F32();
    // The name is a pointer into the input and may be null; this test comes before its first use.
    // The three values after it are taken first, since a failed read costs nothing.
    if (in.failed)
        return;
    EstimateFloor* f = CreateEstimateFloor("Untitled", 1, 1);
    if (!f) {
        in.failed = true;
        return;
    }
    std::memcpy(f->name, name, kFloorNameSize);
    f->name[kFloorNameSize - 1] = 0;
    if (std::strcmp(f->name, "X_TOP") == 0)
        std::strcpy(f->name, "X_TOP_FIRST_FLOOR");
    f->active = active;
    f->elevation = elevation;
    (void)visible;  // every floor read is shown
    f->visible = 1;
    AppendEstimateFloor(document, f);
    // Each floor overwrites this setting, so the last floor in the file decides. If that one is
    // X_LEFT, the view kind is 3.
    SetSettingsShort(document->settings, kViewKindAt, ViewKindOfFloorName(f->name));
    *floor = f;
}

// The records up to End; false when the file ends before it.
bool ReadEstimateRecords(EstimateDocument* document)
{
    EstimateFloor* floor = nullptr;
    std::vector<DesignElement*> groups;
    DesignElement* last = nullptr;
    // Each pass takes at least a two-byte tag, unknown ones included, so the loop ends. The groups
    // stack holds the open parents and last the element that a following begin tag would open. For
    // A, begin, B, begin, C, end, end, C goes under B and B under A.
    while (!in.failed) {
        if (Left() < 2)
            return false;
        PrefetchBytesAhead(in.bytes, in.size, in.at, &in.prefetched);
        const int16_t tag = I16();
        switch (tag) {
        case EstimateTagEnd:
            return true;
        case EstimateTagFloor:
            ReadFloorRecord(document, &floor);
            // Groups don't reach across floors. Without this an element of the new floor could be
            // appended to a parent on the previous one.
            groups.clear();
            last = nullptr;
            break;
        case EstimateTagElement:
            if (!floor)
                break;
            if (groups.empty()) {
                last = ReadEstimateElement(floor, true);
            } else {
                DesignElement* group = groups.back();
                last = ReadEstimateElement(group->floor, false);
                if (last)
                    AppendChildElement(group, last);
            }
            break;
        case EstimateTagBeginChildren:
            if (last)
                groups.push_back(last);
            break;
        case EstimateTagEndChildren:
            if (!groups.empty()) {
                // The closed group becomes the last element again, so another begin tag right
                // after the end adds to the same group.
                last = groups.back();
                groups.pop_back();
            }
            break;
        default:
            break;
        }
    }
    return false;
}

EstimateSettings* ReadEstimateSettingsBlock(int size)
{
    EstimateSettings* s = AllocateEstimateSettings();
    if (!s)
        return nullptr;
    // The length has to be taken although its value is not used, or the image would start four
    // bytes early.
    U32();  // the stored length: the version decides
    const uint8_t* image = Take(static_cast<size_t>(size));
    if (!image) {
        FreeEstimateSettings(s);
        return nullptr;
    }
    std::memcpy(s->bytes, image, static_cast<size_t>(size));
    // 1444 is the image size of 10350 and 10351, so old means any version up to there. In the
    // 794-byte image of 10000 the positions 1390 and 1410 lie beyond the end, which is why old
    // files get the line scale 1 without a look at it.
    const bool old = size <= 1444;
    if (old || size == kEstimateSettingsSize) {
        if (SettingsFloat(s, kDefaultFramingSpacingAt) < 6.0f)
            SetSettingsFloat(s, kDefaultFramingSpacingAt, 16.0f);
        SetSettingsLong(s, kSaveMarkAt, 0);
        if (old || SettingsFloat(s, kLineScaleAt) <= 0.0f)
            SetSettingsFloat(s, kLineScaleAt, 1.0f);
    }
    if (size != kEstimateSettingsSize) {
        // Both flags, at 710 and 786, lie inside even the shortest image of 794 bytes. When a flag
        // is set, three neighbouring words become -1, which is 65535 when read as unsigned.
        if (SettingsLong(s, kColourFlagAAt) != 0)
            for (int at : {398, 400, 402})
                SetSettingsShort(s, at, -1);
        if (SettingsShort(s, kColourFlagBAt) != 0)
            for (int at : {114, 116, 118})
                SetSettingsShort(s, at, -1);
    }
    return s;
}

// Bytes within the input, neither copied nor terminated. A run is usable only as long as the data
// passed to ReadEstimateBytes, and TextOfRun makes the lasting copy.
struct TextRun {
    const uint8_t* bytes;
    uint32_t length;
};

struct ElementExtras {
    int16_t kind;
    uint8_t extFlag;
    uint32_t extValues[3];
    uint32_t framingValues[11];
    TextRun names[2];
};

struct FloorExtras {
    int32_t version;
    TextRun body;
};

TextRun TakeRun()
{
    const uint32_t length = U32();
    if (in.failed || length > Left()) {
        in.failed = true;
        return {nullptr, 0};
    }
    return {Take(length), length};
}

// The block's entries, each count checked against what is left of it.
bool TakeExtras(std::vector<ElementExtras>* elements, std::vector<FloorExtras>* floors)
{
    const uint32_t elementCount = U32();
    // An entry takes at least 67 bytes, so with 670 left no more than 10 are accepted. This keeps
    // resize from asking for far more than the block could fill.
    if (in.failed || elementCount > Left() / kElementExtrasBytes)
        return false;
    elements->resize(elementCount);
    for (ElementExtras& x : *elements) {
        x.kind = I16();
        x.extFlag = U8();
        for (uint32_t& v : x.extValues)
            v = U32();
        for (uint32_t& v : x.framingValues)
            v = U32();
        for (TextRun& name : x.names)
            name = TakeRun();
        if (in.failed)
            return false;
    }
    const uint32_t floorCount = U32();
    if (in.failed || floorCount > Left() / kFloorExtrasBytes)
        return false;
    floors->resize(floorCount);
    for (FloorExtras& f : *floors) {
        f.version = static_cast<int32_t>(U32());
        f.body = TakeRun();
        if (in.failed)
            return false;
    }
    return true;
}

char* TextOfRun(const TextRun& run)
{
    // An empty run gives null, not an empty string, so a stored length of 0 clears the name.
    if (run.length == 0)
        return nullptr;
    char* text = AllocateElementName(size_t{run.length} + 1);
    if (text) {
        std::memcpy(text, run.bytes, run.length);
        text[run.length] = '\0';
    }
    return text;
}

// A trailing block at the position: its signature, layout and u32 length,
// then what take reads, with the input ending at the block's end. True when
// take read the whole block; the position is then after it.
template <typename Take>
bool TakeTrailingBlock(uint32_t signature, uint32_t layout, Take take)
{
    if (Left() < 12)
        return false;
    // Another signature or layout puts the position back, as if nothing had been looked at.
    const size_t start = in.at;
    if (U32() != signature || U32() != layout) {
        in.at = start;
        return false;
    }
    const uint32_t length = U32();
    if (length > Left())
        return false;
    const size_t end = in.at + length;
    const size_t size = in.size;
    // Narrowing the input makes Left and Take stop at the block's end, so a wrong count inside
    // cannot run on into what follows. With the header at 5000 and a length of 100 the block ends
    // at 5112.
    in.size = end;
    bool taken = false;
    try {
        taken = take() && !in.failed && in.at == end;
    } catch (const std::bad_alloc&) {
        taken = false;
    }
    in.size = size;
    // A trailing block that doesn't fit is passed over and must not fail the document, whose
    // records are already complete. So the flag is cleared and the position set to the end,
    // however far take got.
    in.failed = false;
    in.at = end;
    return taken;
}

// The trailing block, when one follows End and fits the records just read:
// all of it is taken, or none. True when taken; the position is then at its
// end.
bool ReadDocumentExtras(EstimateDocument* document)
{
    if (bodiesLost)
        return false;
    std::vector<ElementExtras> elements;
    std::vector<FloorExtras> floors;
    const bool taken = TakeTrailingBlock(kExtrasSignature, kExtrasLayout,
                                         [&] { return TakeExtras(&elements, &floors); });
    // Counts and kinds are compared before anything is changed. Entry i belongs to body i by
    // position alone, so a single difference rules out the whole block.
    if (!taken || elements.size() != bodiesRead.size())
        return false;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].kind != bodiesRead[i]->kind)
            return false;
    }
    std::vector<EstimateFloor*> floorsRead;
    for (EstimateFloor* f = document->firstFloor; f; f = f->next)
        floorsRead.push_back(f);
    if (floors.size() != floorsRead.size())
        return false;
    for (size_t i = 0; i < floors.size(); ++i) {
        const FloorExtras& x = floors[i];
        if (x.body.length == 0)
            continue;
        if (!ReadFloorPlanGraphBytes(floorsRead[i], x.body.bytes, x.body.length, x.version)) {
            // Graphs may already have been set on earlier floors when one fails. All of them are
            // dropped, and no element has been touched yet, which keeps the block all or nothing.
            for (EstimateFloor* f : floorsRead) {
                FreeFloorPlanGraph(f->floorPlan);
                f->floorPlan = nullptr;
            }
            return false;
        }
    }
    for (size_t i = 0; i < elements.size(); ++i) {
        DesignElement* e = bodiesRead[i];
        const ElementExtras& x = elements[i];
        e->extFlag = x.extFlag;
        std::memcpy(e->extValues, x.extValues, sizeof e->extValues);
        std::memcpy(e->framingValues, x.framingValues, sizeof e->framingValues);
        FreeElementName(e->nameText);
        e->nameText = TextOfRun(x.names[0]);
        FreeElementName(e->nameText2);
        e->nameText2 = TextOfRun(x.names[1]);
    }
    return true;
}

// One element's entry of the second block, taken before anything is changed.
struct ElementData {
    uint32_t serial = 0;
    std::vector<uint32_t> framing;
    bool roofPiece = false;
    RoofPieceBlock piece = {};
    TextRun ownDescription = {nullptr, 0};
    TextRun groupBlock = {nullptr, 0};
    bool kitchen = false;
    OutdoorKitchenBlock kitchenBlock = {};
    bool trimElements = false;
    bool trimPresent[2] = {};
    int16_t trimKind[2] = {};
    TextRun trimName[2] = {};
};

void TakeMaterialWords(MaterialWords* m)
{
    m->material = U32();
    for (int16_t& w : m->words)
        w = I16();
}

// One part into x; false for a part the element cannot take.
bool TakeElementPart(uint8_t tag, const DesignElement* e, ElementData* x)
{
    // Every case reads its part in full into x and then says whether the element can take it. The
    // element itself is not changed here, so a refusal needs no undoing.
    switch (tag) {
    case PartRoofPiece:
        x->roofPiece = true;
        x->piece.styleA = I16();
        x->piece.styleB = I16();
        for (int32_t& v : x->piece.values)
            v = static_cast<int32_t>(U32());
        x->piece.bytes[0] = U8();
        x->piece.bytes[1] = U8();
        for (MaterialWords& m : x->piece.materials)
            TakeMaterialWords(&m);
        // The attachment must be free because ApplyElementData will set one. An element that got a
        // label link, label or opening from its record therefore refuses this part.
        return e->attachmentType == AttachmentNone;
    case PartOwnDescription:
        x->ownDescription = TakeRun();
        return e->kind == KindPlant && e->attachmentType == AttachmentNone;
    case PartGroupBlock:
        x->groupBlock = TakeRun();
        return e->attachmentType == AttachmentNone &&
               (in.failed || x->groupBlock.length == kGroupBlockSize);
    case PartKitchen:
        x->kitchen = true;
        for (int32_t& v : x->kitchenBlock.values)
            v = static_cast<int32_t>(U32());
        for (MaterialWords& m : x->kitchenBlock.materials)
            TakeMaterialWords(&m);
        return true;
    case PartTrimElements:
        x->trimElements = true;
        for (int side = 0; side < 2; ++side) {
            x->trimPresent[side] = U8() != 0;
            if (x->trimPresent[side]) {
                x->trimKind[side] = I16();
                x->trimName[side] = TakeRun();
            }
        }
        // ApplyElementData casts the attachment to an opening block on the strength of this test.
        return e->attachmentType == AttachmentOpening;
    default:
        return false;
    }
}

bool TakeElementData(std::vector<ElementData>* entries)
{
    const uint32_t count = U32();
    if (in.failed || count != bodiesRead.size() || count > Left() / kElementDataBytes)
        return false;
    entries->resize(count);
    for (size_t i = 0; i < count; ++i) {
        const DesignElement* e = bodiesRead[i];
        ElementData& x = (*entries)[i];
        if (I16() != e->kind)
            return false;
        x.serial = U32();
        const uint32_t points = U32();
        // The count must match the element's own points exactly, since ApplyElementData indexes
        // the values while walking the point list with no check of its own.
        if (in.failed || points != CountElementPoints(e) || points > Left() / 4)
            return false;
        x.framing.resize(points);
        for (uint32_t& v : x.framing)
            v = U32();
        // U8 gives 0 at the end of the block, which is also PartEnd, so the loop stops there too.
        // The test after it tells a proper end from a block that ran out.
        for (uint8_t tag = U8(); tag != PartEnd && !in.failed; tag = U8()) {
            if (!TakeElementPart(tag, e, &x))
                return false;
        }
        if (in.failed)
            return false;
    }
    return true;
}

// calloc runs no constructor and the copy is a plain assignment, so T has to be a simple struct
// without owned members.
template <typename T>
T* CopyToNewBlock(const T& source)
{
    auto* block = static_cast<T*>(std::calloc(1, sizeof(T)));
    if (block)
        *block = source;
    return block;
}

// Trim elements carry no floor, as the exchange reader keeps them.
DesignElement* NewTrimElement(int16_t kind, const TextRun& name)
{
    DesignElement* e = NewFileElement(nullptr);
    if (e) {
        e->kind = kind;
        e->nameText = TextOfRun(name);
    }
    return e;
}

void ApplyElementData(DesignElement* e, const ElementData& x)
{
    e->serial = x.serial;
    size_t i = 0;
    for (ElementPoint* p = e->firstPoint; p; p = p->next)
        p->framingValue = x.framing[i++];
    if (x.roofPiece) {
        if (RoofPieceBlock* block = CopyToNewBlock(x.piece)) {
            // The block points back to its element, which the file does not store.
            block->piece = e;
            SetElementAttachment(e, block, AttachmentRoofPiece);
        }
    }
    if (x.ownDescription.length > 0) {
        if (char* path = TextOfRun(x.ownDescription)) {
            // The path stays with the element as its attachment and is still used below. The
            // description found through the material is freed before the new one takes its place,
            // and the fresh texture number then replaces the materials it was found by.
            SetElementAttachment(e, path, AttachmentBlock);
            FreePlantDescription(e->plantInfo);
            e->plantInfo = NewPlantDescriptionFromFile(path);
            GiveFreshTextureId(e);
        }
    }
    if (x.groupBlock.length > 0) {
        if (auto* block = static_cast<uint8_t*>(std::calloc(kGroupBlockSize, 1))) {
            std::memcpy(block, x.groupBlock.bytes, kGroupBlockSize);
            SetElementAttachment(e, block, AttachmentBlock);
        }
    }
    if (x.kitchen) {
        FreeOutdoorKitchenBlock(e->kitchenBlock);
        e->kitchenBlock = CopyToNewBlock(x.kitchenBlock);
    }
    if (x.trimElements) {
        auto* opening = static_cast<OpeningBlock*>(e->attachment);
        for (int side = 0; side < 2; ++side) {
            TrimSlot& slot = opening->trim[side];
            // The old trim element is freed whether or not the file brings a new one; a side
            // marked absent ends up null.
            FreeDesignElement(slot.element);
            slot.element = x.trimPresent[side] ? NewTrimElement(x.trimKind[side], x.trimName[side]) : nullptr;
        }
    }
}

// The second trailing block, when it follows the first and fits the records:
// all of it is taken, or none.
void ReadElementData()
{
    std::vector<ElementData> entries;
    if (!TakeTrailingBlock(kElementDataSignature, kElementDataLayout, [&] { return TakeElementData(&entries); }))
        return;
    for (size_t i = 0; i < entries.size(); ++i)
        ApplyElementData(bodiesRead[i], entries[i]);
}

void ShowDamagedDocumentBox()
{
    ShowTaskModalBox(TranslateText("This file has been damaged, or was created by a more recent "
                                   "version of Quarl! Habitry."),
                     TranslateText("File Error - Unrecognized Format"), kBoxOk | kBoxIconWarning);
}

}  // namespace

bool ReadEstimateBytes(const uint8_t* data, size_t size)
{
    // Without a current estimate there is nothing to fill, and the read is refused before any
    // message box.
    EstimateDocument* document = CurrentEstimate;
    if (!document)
        return false;
    const PlantDescriptionReads plantFiles;
    in = Input{};
    in.bytes = data;
    in.size = data ? size : 0;
    in.version = static_cast<int32_t>(U32());
    U16();
    const int settingsSize = EstimateSettingsSizeOf(in.version);
    if (in.failed || settingsSize == 0) {
        ShowDamagedDocumentBox();
        return false;
    }
    // Read into fresh records; the document's are replaced only when the
    // whole file has been read.
    EstimateDocument staging = *document;
    // The copy still shares the document's floors and settings, so these are replaced first.
    // Otherwise freeing the staging records after a failure would free the live ones.
    staging.firstFloor = staging.currentFloor = staging.thirdFloor = nullptr;
    staging.settings = ReadEstimateSettingsBlock(settingsSize);
    if (!staging.settings) {
        ShowDamagedDocumentBox();
        return false;
    }
    // Code that works on CurrentEstimate has to see the records being read, not the document still
    // in use. It is set back below before either way out.
    CurrentEstimate = &staging;
    bodiesRead.clear();
    bodiesLost = false;
    const bool whole = ReadEstimateRecords(&staging);
    // The second block is looked at only when the first was taken: the position then stands at its
    // start, and the list of bodies has been matched once.
    if (whole && ReadDocumentExtras(&staging))
        ReadElementData();
    bodiesRead.clear();
    CurrentEstimate = document;
    EstimateFloor* named[3] = {FindEstimateFloor(&staging, kFirstFloor),
                               FindEstimateFloor(&staging, kSecondFloor),
                               FindEstimateFloor(&staging, kThirdFloor)};
    // A complete file that lacks one of the three floors is refused as well, but without the
    // damaged file box.
    if (!whole || !named[0] || !named[1] || !named[2]) {
        DeleteEstimateFloors(&staging);
        FreeEstimateSettings(staging.settings);
        if (!whole)
            ShowDamagedDocumentBox();
        return false;
    }
    for (EstimateFloor* f : named) {
        // Every floor read is visible, so the first of the three that is active becomes current.
        // If none is, the current floor stays as reading left it.
        if (f->active && f->visible) {
            staging.currentFloor = f;
            break;
        }
    }
    // From here nothing can fail. The old records are freed first and the staging pointers then
    // handed over, after which the document owns them and staging must not free them.
    DeleteEstimateFloors(document);
    FreeEstimateSettings(document->settings);
    document->settings = staging.settings;
    document->firstFloor = staging.firstFloor;
    document->currentFloor = staging.currentFloor;
    document->thirdFloor = staging.thirdFloor;
    return true;
}

bool ReadEstimateFile(const char* path)
{
    return ReadLoadedFile(path, [](const uint8_t* data, uint32_t size) {
        return ReadEstimateBytes(data, size);
    });
}
