/*
 * Lays CurrentEstimate out as the bytes of an estimate document, either into a vector or straight
 * into a file replacement. Room and the Put helpers append to the shared block out, which passes
 * its bytes on when there is a file. The version and settings come first, then the floors with
 * their element trees, then two trailing blocks. WriteElementBody notes each element in
 * bodiesWritten and the trailing blocks walk that list, so they must come after the floors. The
 * block and the list are shared by all saves, so two saves cannot run at once.
 */
#include "estimator/document/estimate_file_write.h"
#include "estimator/document/estimate_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "base/byte_order.h"
#include "base/file_replacement.h"
#include "base/host_blocks.h"
#include "base/language.h"
#include "base/message_box.h"
#include "base/object_kinds.h"
#include "base/record_writer.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/exchange/exchange_section.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/design_element.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

namespace {

// The bytes are laid out in a block ahead of the write position, its room
// not filled first: every byte up to size is written before it is read. A
// save passes the block on to its file each time it fills, so the block
// stays at 256 KB (a larger record takes a block of its size); without a
// file it grows to the whole document. A block that small the heap hands
// out again from one save to the next, where a megabyte came as fresh
// pages each time, which cost more than laying out a small document.
struct Output {
    uint8_t* data;
    size_t size;
    size_t room;
    size_t passed;   // bytes in the file before data's start
    FileReplacement* file;
};
Output out;
constexpr size_t kOutputPiece = size_t(1) << 18;
// Every element whose body was written, in file order, for the trailing block.
std::vector<const DesignElement*> bodiesWritten;

// A write into the file fell short: the save stops.
struct ShortWrite {};

void FreeOutput()
{
    std::free(out.data);
    out = {};
}

// Counted from the start of the document, whether or not earlier bytes have left the block: with
// 262144 passed and 100 in the block it is 262244.
size_t OutputPosition() { return out.passed + out.size; }

void PassOn(const void* data, size_t count)
{
    // The exception unwinds the whole layout to WriteEstimateOutput, which turns it into a false
    // result.
    if (!WriteReplacementBytes(out.file, data, count))
        throw ShortWrite{};
    out.passed += count;
}

// The block's bytes into the file.
void Flush()
{
    if (out.size > 0)
        PassOn(out.data, out.size);
    // The memory is kept and refilled from its start, so the bytes behind any pointer Room gave
    // out earlier will be overwritten.
    out.size = 0;
}

// Room for count more bytes at the write position, taken.
uint8_t* Room(size_t count)
{
    if (out.room - out.size < count) {
        if (out.file)
            Flush();
        if (out.room - out.size < count) {
            // Doubling keeps the copies few while a whole document gathers in memory: a full block
            // of 262144 bytes grows to 524288. With a file, a record of 300000 bytes gets a block
            // of just that size.
            const size_t step = out.file ? kOutputPiece : std::max(kOutputPiece, out.room * 2);
            const size_t room = std::max(step, out.size + count);
            // If realloc fails, the old block stays in out.data for FreeOutput to release. If it
            // succeeds the block may have moved, so a pointer from Room holds only until the next
            // call.
            auto* grown = static_cast<uint8_t*>(std::realloc(out.data, room));
            if (!grown)
                throw std::bad_alloc();
            out.data = grown;
            out.room = room;
        }
    }
    uint8_t* at = out.data + out.size;
    out.size += count;
    return at;
}

void Put(const void* data, size_t count)
{
    // An absent text or plan arrives as a null pointer with length 0, which must not reach memcpy.
    if (count == 0)
        return;
    // A run larger than the block goes to the file as it is.
    if (out.file && count > out.room - out.size && count >= kOutputPiece) {
        // The bytes already in the block come before this run in the file, so they have to go out
        // first.
        Flush();
        PassOn(data, count);
        return;
    }
    std::memcpy(Room(count), data, count);
}
void PutU32(uint32_t v)
{
    StoreBigEndian32(Room(4), v);
}
void PutU16(uint16_t v)
{
    StoreBigEndian16(Room(2), v);
}
void PutI16(int16_t v) { PutU16(static_cast<uint16_t>(v)); }
void PutU8(uint8_t v) { *Room(1) = v; }
void PutF32(float v) { PutU32(BitsFromFloat(v)); }
// The element's fields, laid out at record.
void WriteElementFields(uint8_t* record, const DesignElement* e)
{
    // The order and widths of these writes are the file format. Together they must take exactly
    // ElementFieldBytes(kEstimateFileVersion) bytes, because WriteElementBody places the point
    // count by that size and not by where this writer stopped.
    StreamRecordWriter w(record);
    w.Short(e->kind);
    w.Byte(e->closed);
    w.Byte(e->selectable);
    w.Color(e->pen);
    for (uint16_t v : e->styleWords)
        w.Short(static_cast<int16_t>(v));
    w.Color(e->brush);
    w.Float(e->penWidth);
    w.Short(e->styleCode);
    w.Short(e->subStyleCode);
    w.Short(e->ringCount);
    w.Long(static_cast<int32_t>(e->pointCount));
    w.Byte(e->auxFlag);
    w.Short(e->auxWord);
    w.Long(static_cast<int32_t>(e->material));
    for (uint32_t v : e->materialFrame)
        w.RawLong(v);
    for (float f : e->textureExtent)
        w.RawLong(BitsFromFloat(f));
    w.Short(e->textureMapping);
    w.Float(e->sizeDefault);
    w.Long(static_cast<int32_t>(e->subType));
    w.Long(static_cast<int32_t>(e->material2));
    w.Long(static_cast<int32_t>(e->material3));
    w.Color(e->color2);
    w.Color(e->color3);
    w.Float(e->offsetDefault);
    w.Byte(e->auxFlag2);
    w.Long(static_cast<int32_t>(e->material4));
    w.Color(e->color4);
    w.Long(static_cast<int32_t>(e->material5));
    w.Color(e->color5);
    for (int16_t v : e->textureScales)
        w.Short(v);
    w.Long(static_cast<int32_t>(e->locationCode));
    w.Float(e->height);
    w.Float(e->spacing);
    w.Float(e->measureA);
    w.Float(e->measureB);
    w.Float(e->measureC);
    w.Long(static_cast<int32_t>(e->codeA));
    // Texts keep an owned block in codeB's place in memory: never stored.
    w.Long(static_cast<int32_t>(e->kind == KindText || e->kind == KindText2 ? 0 : e->codeB));
}

// The element's tag, fields, point count and points, laid out at once.
void WriteElementBody(EstimateFileTag tag, const DesignElement* e)
{
    // Wall and deck children and labels are noted too, in the order their bodies reach the file;
    // the nth entry of each trailing block's element list belongs to the nth body.
    bodiesWritten.push_back(e);
    const uint32_t count = CountElementPoints(e);
    const size_t fields = ElementFieldBytes(kEstimateFileVersion);
    const size_t size = PointFieldBytes(kEstimateFileVersion);
    // One reservation covers the whole record, so the pointer stays valid throughout. The loop
    // below follows the list to its end, so count has to equal the list's length or the writes
    // would run past the reserved bytes.
    uint8_t* record = Room(2 + fields + 4 + size * count);
    StoreBigEndian16(record, static_cast<uint16_t>(tag));
    WriteElementFields(record + 2, e);
    StoreBigEndian32(record + 2 + fields, count);
    record += 2 + fields + 4;
    for (const ElementPoint* p = e->firstPoint; p; p = p->next, record += size) {
        StreamRecordWriter w(record);
        w.Short(p->kind);
        w.Byte(p->selected);
        w.Byte(p->selectable);
        w.Byte(p->pointFlag);
        w.Vector(p->inTangent);
        w.Vector(p->position);
        w.Vector(p->outTangent);
        w.Vector(p->extraTriple);
        w.Long(static_cast<int32_t>(p->material));
        w.Long(static_cast<int32_t>(p->material2));
        w.Float(p->texU);
        w.Float(p->texV);
        w.Float(p->ringFraction);
        w.Float(p->ringLength);
        w.RawColor(p->materialColor);
        w.RawColor(p->material2Color);
        w.Float(p->baseElevation);
        w.Long(static_cast<int32_t>(p->wallCode));
        w.Short(p->segmentCodeA);
        w.Short(p->segmentCodeB);
        w.Long(static_cast<int32_t>(p->segmentKind));
        w.Long(static_cast<int32_t>(p->wallId));
        w.Float(p->pointHeight);
        w.Float(p->heightParamA);
        w.Long(static_cast<int32_t>(p->auxLong));
        w.Float(p->heightParamB);
        w.Float(p->heightParamC);
        w.Float(p->heightParamD);
        for (int16_t v : p->textureScales)
            w.Short(v);
    }
}

uint32_t PointPosition(const DesignElement* owner, const ElementPoint* point)
{
    // An opening's ends are stored as indexes into its owner's point list, the first point being
    // 0. A null pointer or a point outside the list also gives 0.
    uint32_t index = 0;
    for (const ElementPoint* p = owner->firstPoint; p; p = p->next, ++index)
        if (p == point)
            return index;
    return 0;
}

// The opening block's file image; every memory link is written as 0.
void WriteOpeningBlock(const DesignElement* owner, const DesignElement* child)
{
    // The image starts all zero and is written even when the child has no opening, so every child
    // body is followed by the same number of bytes. Its fields are little-endian, unlike the
    // big-endian values around it.
    uint8_t b[kOpeningBlockFileSize] = {};
    if (child->attachmentType == AttachmentOpening && child->attachment) {
        const auto* block = static_cast<const OpeningBlock*>(child->attachment);
        StoreLittleEndian16(b, static_cast<uint16_t>(block->styleA));
        StoreLittleEndian16(b + 2, static_cast<uint16_t>(block->styleB));
        StoreLittleEndian32(b + 4, PointPosition(owner, block->pointA));
        StoreLittleEndian32(b + 8, PointPosition(owner, block->pointB));
        for (int i = 0; i < 5; ++i)
            StoreLittleEndian32(b + 12 + 4 * i, static_cast<uint32_t>(block->values[i]));
        b[44] = block->flag;
        StoreLittleEndian32(b + 46, static_cast<uint32_t>(block->value5));
        for (int i = 0; i < 3; ++i)
            StoreLittleEndian16(b + 50 + 2 * i, static_cast<uint16_t>(block->words[i]));
        StoreLittleEndian32(b + 56, static_cast<uint32_t>(block->value6));
        for (int slot = 0; slot < 2; ++slot) {
            // The slots lie 20 bytes apart, at 88 and 108, so the second one has its material at
            // 110 and its colour from 118.
            uint8_t* s = b + 88 + 20 * slot;
            const TrimSlot& trim = block->trim[slot];
            s[0] = trim.present;
            StoreLittleEndian32(s + 2, trim.material);
            StoreLittleEndian16(s + 6, static_cast<uint16_t>(trim.scales[0]));
            StoreLittleEndian16(s + 8, static_cast<uint16_t>(trim.scales[1]));
            StoreLittleEndian16(s + 10, trim.color.red);
            StoreLittleEndian16(s + 12, trim.color.green);
            StoreLittleEndian16(s + 14, trim.color.blue);
        }
    }
    Put(b, sizeof b);
}

void WriteElementKindData(const DesignElement* e)
{
    if (e->kind == KindWall || e->kind == KindDeck) {
        uint32_t count = 0;
        for (const DesignElement* c = e->firstChild; c; c = c->next)
            ++count;
        PutU32(count);
        for (const DesignElement* c = e->firstChild; c; c = c->next) {
            WriteElementBody(e->kind == KindWall ? EstimateTagWallChild : EstimateTagDeckChild, c);
            WriteOpeningBlock(e, c);
        }
    } else if (e->kind >= KindLibraryOptionFirst && e->kind <= KindLibraryOptionLast) {
        // The label is reached through the link block, the label element and the label's own
        // block. The attachment type is tested before each cast because the pointer is untyped; if
        // any step is missing, the no-label tag takes the body's place.
        const auto* link = e->attachmentType == AttachmentBlock
                               ? static_cast<const LabelLinkBlock*>(e->attachment)
                               : nullptr;
        const DesignElement* label = link ? link->label : nullptr;
        const auto* block = label && label->attachmentType == AttachmentBlock
                                ? static_cast<const LabelBlock*>(label->attachment)
                                : nullptr;
        if (block) {
            WriteElementBody(EstimateTagLabel, label);
            PutU16(block->wordA);
            PutU16(block->wordB);
            PutU8(block->flag);
            Put(block->font, kLabelFontSize);
        } else {
            PutI16(EstimateTagNoLabel);
        }
        // These three values follow in both cases, as zeros when there is no link, so the layout
        // after the label part does not vary.
        PutU32(link ? link->value : 0);
        PutF32(link ? link->offsetA : 0.0f);
        PutF32(link ? link->offsetB : 0.0f);
    } else if (e->kind == KindPicture) {
        const size_t length = e->picturePath ? std::strlen(e->picturePath) : 0;
        PutU32(static_cast<uint32_t>(length));
        Put(e->picturePath, length);
    }
}

// Labels go with their element of kinds 100 to 108; every child list outside
// kind data is bracketed so that the reader can nest it again.
void WriteElementTree(const DesignElement* e)
{
    if (!e)
        return;
    if (e->kind != KindLabel) {
        WriteElementBody(EstimateTagElement, e);
        WriteElementKindData(e);
    }
    // WriteElementKindData has already written the children of walls and decks, and an element
    // without children gets no brackets.
    if (e->kind == KindWall || e->kind == KindDeck || !e->firstChild)
        return;
    PutI16(EstimateTagBeginChildren);
    for (const DesignElement* c = e->firstChild; c; c = c->next)
        WriteElementTree(c);
    PutI16(EstimateTagEndChildren);
}

void WriteEstimateRecords(const EstimateDocument* document)
{
    for (const EstimateFloor* f = document->firstFloor; f; f = f->next) {
        PutI16(EstimateTagFloor);
        char name[kFloorNameSize] = {};
        // At most kFloorNameSize - 1 bytes go into a zeroed array, so the stored name always ends
        // in a zero and carries no stray bytes behind it.
        std::memcpy(name, f->name, strnlen(f->name, kFloorNameSize - 1));
        Put(name, kFloorNameSize);
        PutU8(f->visible);
        PutU8(f->active);
        PutF32(f->elevation);
        for (const DesignElement* e = f->firstElement; e; e = e->next)
            WriteElementTree(e);
    }
    // Floors carry no element count: a floor's elements run on until the next floor tag or this
    // one.
    PutI16(EstimateTagEnd);
}

void PutRun(const void* bytes, size_t length)
{
    PutU32(static_cast<uint32_t>(length));
    Put(bytes, length);
}

void PutText(const char* text) { PutRun(text, text ? std::strlen(text) : 0); }

// The u32 at lengthAt becomes the count of the bytes written after it.
void PatchLength(size_t lengthAt)
{
    uint8_t length[4];
    // The counted bytes begin at lengthAt + 4: a length field at 1000 with the output now at 1504
    // becomes 500.
    StoreBigEndian32(length, static_cast<uint32_t>(OutputPosition() - lengthAt - 4));
    // PutU32 reserves its four bytes in one piece and a flush passes on the whole block, so the
    // field lies either wholly in memory or wholly in the file.
    if (lengthAt >= out.passed)
        std::memcpy(out.data + (lengthAt - out.passed), length, 4);
    else if (!WriteReplacementBytesAt(out.file, lengthAt, length, 4))
        throw ShortWrite{};
}

// A trailing block's signature, layout and a length that PatchLength fills
// in; the length's position.
size_t BeginTrailingBlock(uint32_t signature, uint32_t layout)
{
    PutU32(signature);
    PutU32(layout);
    // Kept as a position and not a pointer, because the block may be flushed or moved before the
    // length is known.
    const size_t lengthAt = OutputPosition();
    PutU32(0);
    return lengthAt;
}

void WriteDocumentExtras(const EstimateDocument* document)
{
    const size_t lengthAt = BeginTrailingBlock(kExtrasSignature, kExtrasLayout);
    PutU32(static_cast<uint32_t>(bodiesWritten.size()));
    for (const DesignElement* e : bodiesWritten) {
        const size_t name = e->nameText ? std::strlen(e->nameText) : 0;
        const size_t name2 = e->nameText2 ? std::strlen(e->nameText2) : 0;
        // kElementExtrasBytes has to cover all the fixed fields, the two name lengths included;
        // the names add their own bytes, with no terminating zero.
        StreamRecordWriter w(Room(kElementExtrasBytes + name + name2));
        w.Short(e->kind);
        w.Byte(e->extFlag);
        for (uint32_t v : e->extValues)
            w.Long(static_cast<int32_t>(v));
        for (uint32_t v : e->framingValues)
            w.Long(static_cast<int32_t>(v));
        w.Long(static_cast<int32_t>(name));
        w.Bytes(name ? e->nameText : "", name);
        w.Long(static_cast<int32_t>(name2));
        w.Bytes(name2 ? e->nameText2 : "", name2);
    }
    uint32_t floors = 0;
    for (const EstimateFloor* f = document->firstFloor; f; f = f->next)
        ++floors;
    PutU32(floors);
    for (const EstimateFloor* f = document->firstFloor; f; f = f->next) {
        const FloorPlanGraph* g = f->floorPlan;
        // A floor without a plan body still gets an entry, with version 0 and length 0, so the
        // entries stay in step with the floors.
        const bool kept = g && g->body && g->bodySize > 0;
        PutU32(kept ? static_cast<uint32_t>(g->bodyVersion) : 0);
        PutRun(kept ? g->body : nullptr, kept ? g->bodySize : 0);
    }
    PatchLength(lengthAt);
}

void PutMaterialWords(const MaterialWords& m)
{
    PutU32(m.material);
    for (int16_t w : m.words)
        PutI16(w);
}

void WriteElementParts(const DesignElement* e)
{
    // Each part opens with its own tag and appears only when the element has it. An element can
    // have several, or none, in which case PartEnd is its only byte.
    const void* attachment = e->attachment;
    if (attachment && e->attachmentType == AttachmentRoofPiece) {
        const auto* piece = static_cast<const RoofPieceBlock*>(attachment);
        PutU8(PartRoofPiece);
        PutI16(piece->styleA);
        PutI16(piece->styleB);
        for (int32_t v : piece->values)
            PutU32(static_cast<uint32_t>(v));
        PutU8(piece->bytes[0]);
        PutU8(piece->bytes[1]);
        for (const MaterialWords& m : piece->materials)
            PutMaterialWords(m);
    }
    if (attachment && e->attachmentType == AttachmentBlock && e->kind == KindPlant) {
        PutU8(PartOwnDescription);
        // AttachmentBlock covers different contents on different kinds, such as label links on
        // library options; only with the kind test above may it be read as text.
        PutText(static_cast<const char*>(attachment));
    }
    if (attachment && e->attachmentType == AttachmentBlock && e->kind == KindLibraryObject &&
        e->subType == kSubKindGroupWithBlock) {
        PutU8(PartGroupBlock);
        PutRun(attachment, kGroupBlockSize);
    }
    if (const OutdoorKitchenBlock* kitchen = e->kitchenBlock) {
        PutU8(PartKitchen);
        for (int32_t v : kitchen->values)
            PutU32(static_cast<uint32_t>(v));
        for (const MaterialWords& m : kitchen->materials)
            PutMaterialWords(m);
    }
    if (attachment && e->attachmentType == AttachmentOpening) {
        const auto* opening = static_cast<const OpeningBlock*>(attachment);
        // Both slots are written as soon as one has an element, each led by 1 or 0, which tells
        // which slot a kind and name belong to.
        if (opening->trim[0].element || opening->trim[1].element) {
            PutU8(PartTrimElements);
            for (const TrimSlot& slot : opening->trim) {
                PutU8(slot.element ? 1 : 0);
                if (slot.element) {
                    PutI16(slot.element->kind);
                    PutText(slot.element->nameText);
                }
            }
        }
    }
    PutU8(PartEnd);
}

void WriteElementData()
{
    const size_t lengthAt = BeginTrailingBlock(kElementDataSignature, kElementDataLayout);
    PutU32(static_cast<uint32_t>(bodiesWritten.size()));
    for (const DesignElement* e : bodiesWritten) {
        const uint32_t count = CountElementPoints(e);
        // Kind, serial, point count and the points' framing values.
        StreamRecordWriter w(Room(2 + 4 + 4 + 4 * size_t(count)));
        w.Short(e->kind);
        w.Long(static_cast<int32_t>(e->serial));
        w.Long(static_cast<int32_t>(count));
        for (const ElementPoint* p = e->firstPoint; p; p = p->next)
            w.Long(static_cast<int32_t>(p->framingValue));
        WriteElementParts(e);
    }
    PatchLength(lengthAt);
}

void ShowSaveErrorBox()
{
    ShowTaskModalBox(
        TranslateText("An error was encountered while attempting to save this file.  Make sure "
                      "this file's attributes are not set to Read Only, and that the file "
                      "location is not located on a Read Only device.\n\nUse the Save As menu "
                      "option to save this file in a different location."),
        TranslateText("File Save Error"), kBoxOk | kBoxIconWarning);
}

// The document's bytes into out, passed on to file when there is one; the
// caller frees out (FreeOutput) also when it fails.
bool WriteEstimateOutput(FileReplacement* file)
{
    const EstimateDocument* document = CurrentEstimate;
    FreeOutput();
    if (!document)
        return false;
    // In a file save this points at a local of WriteEstimateFile, whose FreeOutput call clears it
    // before that local is gone.
    out.file = file;
    try {
        PutU32(static_cast<uint32_t>(kEstimateFileVersion));
        PutU16(2);
        if (document->settings) {
            PutU32(kEstimateSettingsSize);
            Put(document->settings->bytes, kEstimateSettingsSize);
        }
        bodiesWritten.clear();
        WriteEstimateRecords(document);
        WriteDocumentExtras(document);
        WriteElementData();
        // The list holds plain pointers, so it is emptied on every way out and never refers to an
        // element deleted after the save.
        bodiesWritten.clear();
        if (file)
            Flush();
    } catch (const std::bad_alloc&) {
        bodiesWritten.clear();
        return false;
    } catch (const ShortWrite&) {
        bodiesWritten.clear();
        return false;
    }
    return true;
}

}  // namespace

bool WriteEstimateBytes(std::vector<uint8_t>* bytes)
{
    if (!CurrentEstimate || !bytes)
        return false;
    bytes->clear();
    bool written = WriteEstimateOutput(nullptr);
    // The copy can run out of memory too; catching that here lets FreeOutput below still run.
    try {
        if (written)
            bytes->assign(out.data, out.data + out.size);
    } catch (const std::bad_alloc&) {
        written = false;
    }
    FreeOutput();
    return written;
}

bool WriteEstimateFile(const char* path)
{
    // Set first so that every early return leaves it true; only the end of a completed save clears
    // it.
    SaveFailed = true;
    if (!CurrentEstimate)
        return false;
    // Written beside the file and moved over it once whole; a read-only
    // file is refused before anything is written.
    FileReplacement replacement;
    // Nothing is laid out unless the replacement has begun, and a failed layout still reaches
    // FinishFileReplacement, as false. A null path ends in the error box, whereas a missing
    // estimate has returned above without one.
    const bool saved = path && BeginFileReplacement(&replacement, path) &&
                       FinishFileReplacement(&replacement, WriteEstimateOutput(&replacement));
    // The block goes with the save: the session does not keep it.
    FreeOutput();
    if (!saved) {
        ShowSaveErrorBox();
        return false;
    }
    // Cleared only after the write, so the settings in the file keep the mark's value from before
    // the save.
    if (CurrentEstimate->settings)
        SetSettingsLong(CurrentEstimate->settings, kSaveMarkAt, 0);
    SaveFailed = false;
    return true;
}
