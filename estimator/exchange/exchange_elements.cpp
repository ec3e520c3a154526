/*
 * Rebuilds design elements from the exchange stream, following the record layout of
 * ExchangeFileVersion. ReadExchangeElement drives the work: the fixed body first, then the points,
 * then whatever data the element's kind carries. That last step can hold openings, roof pieces,
 * kitchens or lists of whole elements, so the reading recurses. The stream has no way back, so
 * each field must be taken in file order even when its value is dropped. Failures gather in the
 * shared ExchangeReadFailed flag, which loops and callers test to decide who frees a half-read
 * element.
 */
#include "estimator/exchange/exchange_elements.h"

#include "base/bounded_read.h"
#include "base/byte_stream.h"
#include "base/host_blocks.h"
#include "base/object_kinds.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/records/catalogues.h"
#include "estimator/records/design_element.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/element_names.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/texture_registry.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

bool Since(int32_t version) { return ExchangeFileVersion >= version; }

// Reads one texture reference. From 8000 it goes through ReadTextureNameId, whose outcome is
// judged by the shared failure flag; older files hold the id as a plain long.
bool TakeTexture(uint32_t* material)
{
    if (Since(8000)) {
        *material = static_cast<uint32_t>(ReadTextureNameId());
        return !ExchangeReadFailed;
    }
    int32_t value = 0;
    if (!TakeLong(&value))
        return false;
    *material = static_cast<uint32_t>(value);
    return true;
}

bool TakeU32(uint32_t* value) { return StreamFieldSource{}.U32(value); }

bool TakeU16s(uint16_t* values, int count) { return StreamFieldSource{}.U16s(values, count); }


bool TakeMaterialWords(MaterialWords* slot)
{
    return TakeTexture(&slot->material) && TakeShorts(slot->words, 5);
}

// The next count bytes taken whole when the loaded bytes hold them and none
// of the texture longs at textureAt names its texture by text (-1, a name
// follows); else null with nothing taken, and the reader goes field by field.
template <size_t N>
const uint8_t* TakeRecordOfTextureIds(uint32_t count, const uint32_t (&textureAt)[N])
{
    if (BoundedReadFailed)
        return nullptr;
    // Only a peek: a refusal further down must leave the stream where it was, because the caller
    // then reads the same bytes again field by field.
    const uint8_t* bytes = PeekLoadedStreamBytes(count);
    if (!bytes)
        return nullptr;
    if (Since(8000)) {
        for (uint32_t at : textureAt) {
            // A name in the text form sits between the fixed fields and shifts everything behind
            // it, so the fixed offsets would no longer fit.
            if (static_cast<int32_t>(LoadLittleEndian32(bytes + at)) == -1)
                return nullptr;
        }
    }
    return TakeLoadedStreamBytes(count);
}

// A whole element record inside another's data: never added to a floor, and
// its floor link cleared.
DesignElement* TakeEmbeddedElement(EstimateFloor* floor)
{
    DesignElement* e = ReadExchangeElement(floor, false);
    if (e)
        e->floor = nullptr;
    return e;
}

// Reads "a short (dropped) and a short tag; while the tag is not end, an
// element record and the next tag", handing each element to keep (which
// takes or frees it).
template <typename Keep>
void TakeElementList(int16_t end, EstimateFloor* floor, bool bigEndian, Keep keep)
{
    int16_t dropped = 0;
    int16_t tag = 0;
    // The byte order applies to the list's own tags only; the element records between them are
    // read the same way for both settings.
    auto takeTag = [&](int16_t* t) { return bigEndian ? TakeBigEndianShort(t) : TakeShort(t); };
    if (!takeTag(&dropped) || !takeTag(&tag))
        return;
    while (tag != end && !ExchangeReadFailed) {
        DesignElement* e = TakeEmbeddedElement(floor);
        // Elements handed to keep earlier already have an owner and stay there; only the one just
        // read is dealt with here.
        if (ExchangeReadFailed) {
            FreeDesignElement(e);
            return;
        }
        if (e)
            keep(e);
        if (!takeTag(&tag))
            return;
    }
}

// A trim slot holds a single element. When its list brings several, each new one frees the one
// before, so the last in the file stays.
void ReplaceTrimElement(TrimSlot* slot, DesignElement* e)
{
    FreeDesignElement(slot->element);
    e->parent = nullptr;
    slot->element = e;
}

bool TakeTrimSlot(TrimSlot* slot, EstimateFloor* floor)
{
    if (!TakeByte(&slot->present) || !TakeTexture(&slot->material) || !TakeShorts(slot->scales, 2) ||
        !TakeColor(&slot->color))
        return false;
    // The element list exists in the file only when the present byte is not zero; reading it
    // regardless would swallow the fields of the next slot.
    if (slot->present)
        TakeElementList(kTagKitchenPart, floor, false,
                        [slot](DesignElement* e) { ReplaceTrimElement(slot, e); });
    return !ExchangeReadFailed;
}

// Sorts an opening's embedded elements into four lists by kind and takes ownership of each. Custom
// objects go to listD without a parent, the other three lists point back to the opening, and listB
// collects the kinds that have no list of their own.
void KeepOpeningListElement(OpeningBlock* block, DesignElement* opening, DesignElement* e)
{
    switch (e->kind) {
    case KindHost61:
        e->parent = opening;
        AppendElementToList(&block->listA, e);
        break;
    case KindHost128:
        e->parent = opening;
        AppendElementToList(&block->listC, e);
        break;
    case KindCustomObject:
        e->parent = nullptr;
        AppendElementToList(&block->listD, e);
        break;
    default:
        e->parent = opening;
        AppendElementToList(&block->listB, e);
        break;
    }
}

// Makes the blank element that ReadElementBody then fills; kind 0 and the white pen are only
// starting values that the record overwrites. Answers null when no element could be made, which
// callers turn into a failed read.
DesignElement* NewReadElement(EstimateFloor* floor)
{
    const float zero[4] = {};
    return NewDesignElement(0, 1, 1, Rgb16{65535, 65535, 65535}, Rgb16{}, 1.0f, 6, 0, zero,
                            nullptr, nullptr, nullptr, floor, nullptr);
}

// Gives the element a texture id of its own, in three of its materials and both materials of every
// point, then moves the counter on. With NextTextureId at 500 this element gets 500 and the next
// one 501. The points must have been read before, or they would keep the ids from the file.
void GiveOwnTexture(DesignElement* e)
{
    const uint32_t id = static_cast<uint32_t>(NextTextureId);
    e->material2 = e->material3 = e->material4 = id;
    for (ElementPoint* p = e->firstPoint; p; p = p->next)
        p->material = p->material2 = id;
    ++NextTextureId;
}

// Takes ownership of text and replaces the element's font block with a copy of font. A null text
// switches both parts to their defaults: DefaultTextFont, whatever font was passed, and a fresh
// copy of kEmptyObjectText.
void TakeTextAndFont(DesignElement* e, char* text, const uint8_t* font)
{
    std::free(e->fontBlock);
    e->fontBlock = static_cast<uint8_t*>(std::calloc(kFontBlockAllocation, 1));
    const uint8_t* source = text ? font : DefaultTextFont;
    if (e->fontBlock) {
        std::memcpy(e->fontBlock, source, kFontBlockSize);
        // The face is a fixed field: always terminated.
        e->fontBlock[kFontFaceAt + kFontFaceSize - 1] = '\0';
    }
    if (!text) {
        text = static_cast<char*>(std::calloc(sizeof kEmptyObjectText, 1));
        if (text)
            std::memcpy(text, kEmptyObjectText, sizeof kEmptyObjectText);
    }
    SetElementAttachment(e, text, AttachmentBlock);
}

// Text first, then the font bytes. Until TakeTextAndFont attaches it, the text belongs to this
// function, so a failed font read has to free it here.
void TakeTextBlock(DesignElement* e)
{
    char* text = TakeAllocatedText();
    uint8_t font[kFontBlockSize];
    if (!TakeBytes(font, sizeof font)) {
        std::free(text);
        return;
    }
    TakeTextAndFont(e, text, font);
}

// Turns a text box into a KindText2 element of height 0, so code that runs after this sees the new
// kind and not the one in the file. Between the text and the alignment lies a run with its own
// length, which is skipped.
void TakeTextObjectBlock(DesignElement* e)
{
    e->kind = KindText2;
    e->height = 0.0f;
    char* text = TakeAllocatedText();
    int32_t skip = 0;
    int16_t alignment = 0;
    uint8_t font[kFontBlockSize];
    if (!TakeLength(&skip) || !SkipBytes(skip) || !TakeShort(&alignment) ||
        !TakeBytes(font, sizeof font)) {
        std::free(text);
        return;
    }
    // The file's signed alignment becomes a code: 1 gives 1, -1 gives 2, and 0 or anything else
    // gives 0.
    e->codeA = alignment == 1 ? 1u : alignment == -1 ? 2u : 0u;
    TakeTextAndFont(e, text, font);
}

// Reads a kitchen block that stands between two shorts, both dropped, and makes it the element's
// own.
void TakeKitchenInto(DesignElement* e, EstimateFloor* floor)
{
    int16_t dropped = 0;
    if (!TakeShort(&dropped))
        return;
    OutdoorKitchenBlock* block = ReadOutdoorKitchenBlock(e, floor);
    // A failed read can still return a partly filled block. It is freed here and the element keeps
    // the block it had.
    if (ExchangeReadFailed) {
        FreeOutdoorKitchenBlock(block);
        return;
    }
    FreeOutdoorKitchenBlock(e->kitchenBlock);
    e->kitchenBlock = block;
    TakeShort(&dropped);
}

// A count of entries, each a tag, and for childTag a record that take reads.
template <typename Take>
void ForEachTaggedEntry(int16_t childTag, Take take)
{
    int32_t count = 0;
    // Every entry holds at least its tag.
    if (!TakeEntryCount(&count, 2))
        return;
    for (int32_t i = 0; i < count && !ExchangeReadFailed; ++i) {
        int16_t tag = 0;
        if (!TakeShort(&tag))
            return;
        // An entry with another tag consists of its two bytes alone. With three entries tagged
        // child, other, child, take runs twice and the middle one costs only its tag.
        if (tag == childTag)
            take();
    }
}

// The wall's or deck's entries: a tag each, and for childTag a child record.
void TakeChildEntries(DesignElement* owner, EstimateFloor* floor, int16_t childTag, bool opening);
void TakeRoofPieces(DesignElement* roof);

// Reads one child of a wall or deck: body, points, then its opening block. The child is appended
// to the owner before anything is read, so after a failure it is still reached and freed through
// the owner. isOpening is set for walls only and admits the extra data of 14000.
void TakeOpeningRecord(DesignElement* owner, bool isOpening)
{
    EstimateFloor* floor = owner->floor;
    DesignElement* child = NewReadElement(floor);
    if (!child) {
        FailExchangeRead();
        return;
    }
    AppendChildElement(owner, child);
    ReadElementBody(child);
    // The count is that of the points the list brings.
    child->pointCount = 0;
    ReadElementPoints(child, floor);
    auto* block = static_cast<OpeningBlock*>(std::calloc(1, sizeof(OpeningBlock)));
    if (!block) {
        FailExchangeRead();
        return;
    }
    // Attached while still zeroed, so the child owns the block however far the read gets.
    // ResolveChildPointLinks later picks the children out by this attachment type.
    SetElementAttachment(child, block, AttachmentOpening);
    // The old form must come after ReadElementBody, because it copies the trim look from the
    // child's own material and brush.
    if (Since(8000))
        ReadOpeningBlock(block, child, floor);
    else
        ReadOldOpeningBlock(block, child);
    // Nested lists follow only for a wall's opening of styleB 196 in files from 14000. The
    // condition mirrors the file, so loosening it would read the next entry's bytes as tags.
    if (isOpening && Since(14000) && block->styleB == 196) {
        ReadNestedElementListA(child, floor);
        ReadNestedElementListB(child, floor);
    }
    if (isOpening && Since(14000) && child->kind == KindOutdoorKitchenOnWall)
        TakeKitchenInto(child, floor);
    // Bounds are worked out from the points, so this has to come after ReadElementPoints.
    RecomputeElementBounds(child, 0);
}

void TakeChildEntries(DesignElement* owner, EstimateFloor* floor, int16_t childTag, bool opening)
{
    ForEachTaggedEntry(childTag, [&] { TakeOpeningRecord(owner, opening); });
}

// Reads one roof piece. Unlike a wall's child it joins the roof only once its block is allocated,
// so until then it has no owner and the failed allocation has to free it here.
void TakeRoofPiece(DesignElement* roof)
{
    EstimateFloor* floor = roof->floor;
    DesignElement* piece = NewReadElement(floor);
    if (!piece) {
        FailExchangeRead();
        return;
    }
    ReadElementBody(piece);
    piece->pointCount = 0;
    ReadElementPoints(piece, floor);
    RecomputeElementBounds(piece, 0);
    piece->parent = roof;
    piece->floor = floor;
    auto* block = static_cast<RoofPieceBlock*>(std::calloc(1, sizeof(RoofPieceBlock)));
    if (!block) {
        FreeDesignElement(piece);
        FailExchangeRead();
        return;
    }
    SetElementAttachment(piece, block, AttachmentRoofPiece);
    // From here the roof owns the piece, and a failure inside ReadRoofPieceBlock needs no cleanup
    // of its own.
    AppendChildElement(roof, piece);
    ReadRoofPieceBlock(block, piece, floor);
}

void TakeRoofPieces(DesignElement* roof)
{
    ForEachTaggedEntry(kTagRoofPiece, [&] { TakeRoofPiece(roof); });
}

// Makes an element without points that only holds kitchen parts as children; subType tells the
// containers apart. May answer null, which the caller must check.
DesignElement* NewKitchenContainer(EstimateFloor* floor, uint32_t subType)
{
    const float zero[4] = {};
    DesignElement* c = NewDesignElement(KindCustomObject, 1, 0, Rgb16{65535, 65535, 65535},
                                        Rgb16{}, 1.0f, 6, 0, zero, nullptr, nullptr, nullptr,
                                        floor, nullptr);
    if (c) {
        c->subType = subType;
        c->height = 0.0f;
    }
    return c;
}

} // namespace

// Appends to the owner's extra children with no parent link. A library object is refused and stays
// with the caller, who must then free it or keep it.
void AppendExtraChild(DesignElement* element, DesignElement* owner)
{
    if (!element || !owner || element->kind == KindLibraryObject)
        return;
    element->parent = nullptr;
    AppendElementToList(&owner->firstExtraChild, element);
}

// Like AppendExtraChild, but for the part list and with the parent set to the owner. The same
// refusal applies, so ownership moves only when the element is really appended.
void AppendPartChild(DesignElement* element, DesignElement* owner)
{
    if (!element || !owner || element->kind == KindLibraryObject)
        return;
    element->parent = owner;
    AppendElementToList(&owner->partChildren, element);
}

// Leaves element->parent as it came, so a caller that needs the link has to set it.
void AppendChildUnparented(DesignElement* element, DesignElement* owner)
{
    if (!element || !owner || element->kind == KindLibraryObject)
        return;
    AppendElementToList(&owner->firstChild, element);
}

// Turns the point indexes read with each opening into pointers to the owner's points. It needs the
// owner's full point list and all its children, so it runs after the child entries. The pointers
// go stale if those points are later freed or replaced.
void ResolveChildPointLinks(DesignElement* owner)
{
    if (!owner)
        return;
    for (DesignElement* c = owner->firstChild; c; c = c->next) {
        // Other attachment types have a different layout behind the same pointer, so the cast
        // below holds only after this test.
        if (c->attachmentType != AttachmentOpening)
            continue;
        auto* block = static_cast<OpeningBlock*>(c->attachment);
        block->pointA = ElementPointAt(owner, block->pointIndexA);
        block->pointB = ElementPointAt(owner, block->pointIndexB);
    }
}

// Reads the fixed part of an element record: serial, style fields, five textures with their scales
// and colours, measures, names, and a tail that grew with the file versions. The field groups are
// written once as lambdas and used by both the fast and the slow branch, so a change to a group
// must also change its byte count.
void ReadElementBody(DesignElement* e)
{
    if (!e || !CurrentEstimateSettings())
        return;
    EstimateSettings* settings = CurrentEstimateSettings();
    int32_t serial = 0;
    int32_t pointCount = 0;
    int32_t dropped = 0;
    // Runs of fixed size between the five texture names.
    const uint32_t headBytes = Since(9000) ? 43 : 42;
    // The groups add up to 42 bytes, with one more for the selectable byte from 9000. A colour
    // counts as 6 bytes, three 16-bit parts.
    const auto head = [e, &pointCount](auto& f) {
        bool taken = f.Short(&e->kind) && f.U32(&e->subType) && f.Byte(&e->closed);
        if (taken && Since(9000))
            taken = f.Byte(&e->selectable);
        return taken && f.Color(&e->pen) && f.U16s(e->styleWords, 3) && f.Color(&e->brush) &&
               f.Float(&e->penWidth) && f.Short(&e->styleCode) && f.Short(&e->subStyleCode) &&
               f.Short(&e->ringCount) && f.Long(&pointCount) && f.Byte(&e->auxFlag) &&
               f.Short(&e->auxWord);
    };
    // 4 + 16 + 16 + 2 + 4 makes the 42 bytes that both branches count for this group.
    const auto frame = [e](auto& f) {
        return f.Shorts(&e->textureScales[8], 2) && f.Bytes(e->materialFrame, 16) &&
               f.Floats(e->textureExtent, 4) && f.Short(&e->textureMapping) &&
               f.Float(&e->sizeDefault);
    };
    const auto slot = [](int16_t* scales, Rgb16* color) {
        return [scales, color](auto& f) { return f.Shorts(scales, 2) && f.Color(color); };
    };
    // 47 bytes: scales 4, colour 6, offset 4, flag 1, location 4, five floats 20 and two codes 8.
    // The 51 in the fast branch is this run plus the texture long before it.
    const auto last = [e](auto& f) {
        return f.Shorts(&e->textureScales[6], 2) && f.Color(&e->color5) &&
               f.Float(&e->offsetDefault) && f.Byte(&e->auxFlag2) && f.U32(&e->locationCode) &&
               f.Float(&e->height) && f.Float(&e->spacing) && f.Float(&e->measureA) &&
               f.Float(&e->measureB) && f.Float(&e->measureC) && f.U32(&e->codeA) &&
               f.U32(&e->codeB);
    };
    bool ok = true;
    // Mostly the whole run from the serial to the names is taken at once.
    const uint32_t first = 4 + headBytes;
    // Offsets of the five texture longs. From 9000 first is 4 + 43 = 47, so they stand at 47, 93,
    // 107, 121 and 135, and the whole run is 186 bytes. The step of 46 is a long and the frame
    // group; each step of 14 is a long and a 10-byte slot.
    const uint32_t textureAt[] = {first, first + 46, first + 60, first + 74, first + 88};
    if (const uint8_t* bytes = TakeRecordOfTextureIds(first + 46 + 3 * 14 + 51, textureAt)) {
        RecordFieldSource f(bytes);
        f.Long(&serial);
        head(f);
        f.U32(&e->material);
        frame(f);
        f.U32(&e->material2);
        slot(&e->textureScales[0], &e->color2)(f);
        f.U32(&e->material3);
        slot(&e->textureScales[2], &e->color3)(f);
        f.U32(&e->material4);
        slot(&e->textureScales[4], &e->color4)(f);
        f.U32(&e->material5);
        last(f);
        e->serial = static_cast<uint32_t>(serial);
        // Every record whose serial has been read lowers the counter by one. Both branches must do
        // so, or the counter would depend on how the bytes happened to be loaded.
        SetSettingsLong(settings, kElementCounterAt, SettingsLong(settings, kElementCounterAt) - 1);
    } else {
        if (!TakeLong(&serial))
            return;
        e->serial = static_cast<uint32_t>(serial);
        SetSettingsLong(settings, kElementCounterAt, SettingsLong(settings, kElementCounterAt) - 1);
        // Same order as the fast branch, but each texture goes through TakeTexture, which can
        // follow a name given as text. The chain stops at the first failure, leaving the later
        // fields at their starting values.
        ok = TakeFieldRun(headBytes, head) && TakeTexture(&e->material) &&
             TakeFieldRun(42, frame) && TakeTexture(&e->material2) &&
             TakeFieldRun(10, slot(&e->textureScales[0], &e->color2)) &&
             TakeTexture(&e->material3) &&
             TakeFieldRun(10, slot(&e->textureScales[2], &e->color3)) &&
             TakeTexture(&e->material4) &&
             TakeFieldRun(10, slot(&e->textureScales[4], &e->color4)) &&
             TakeTexture(&e->material5) && TakeFieldRun(47, last);
    }
    // Provisional: the callers here set it back to 0 before ReadElementPoints, which reads a count
    // of its own.
    e->pointCount = static_cast<uint32_t>(pointCount);
    // Names come from their own allocator, so they must be released with FreeElementName and not
    // with std::free.
    const TextBlocks names = {AllocateElementName, FreeElementName};
    if (ok && Since(8000)) {
        FreeElementName(e->nameText);
        e->nameText = TakeAllocatedText(names);
    }
    if (ok && Since(14000) && !ExchangeReadFailed) {
        FreeElementName(e->nameText2);
        e->nameText2 = TakeAllocatedText(names);
    }
    // The tail's position depends on both names having been read to their end, so nothing more is
    // taken after a failure.
    if (!ok || ExchangeReadFailed)
        return;
    // The fields after the names, in one run.
    const uint32_t tailBytes = (Since(9000) ? 4 : 0) + (Since(12000) ? 9 : 0) +
                               (Since(14000) ? 12 : 0) + (Since(14100) ? 36 : 0);
    // The length and the reads test the same versions and must stay in step: 4 bytes for 9000, 13
    // for 12000, 25 for 14000 and 61 for 14100. The lambda looks at e->kind, which the head has
    // already filled.
    TakeFieldRun(tailBytes, [e, &dropped](auto& f) {
        bool taken = true;
        // The long is in the file for every kind; only library objects keep it, the rest drop it
        // to stay in step.
        if (Since(9000))
            taken = e->kind == KindLibraryObject ? f.U32(&e->libraryValue) : f.Long(&dropped);
        if (taken && Since(12000))
            taken = f.Byte(&e->extFlag) && f.U32(&e->extValues[0]) && f.U32(&e->extValues[1]);
        if (taken && Since(14000))
            taken = f.U32(&e->extValues[2]) && f.U32(&e->framingValues[0]) &&
                    f.U32(&e->framingValues[1]);
        if (taken && Since(14100)) {
            // File order differs from array order: entries 9 and 10 come first, then 2 to 8.
            // Entries 0 and 1 were taken with the 14000 fields.
            taken = f.U32(&e->framingValues[9]) && f.U32(&e->framingValues[10]);
            for (int i = 2; taken && i <= 8; ++i)
                taken = f.U32(&e->framingValues[i]);
        }
        return taken;
    });
}

// Reads one face of a wall point in its older form: two optional elements, then five material
// slots from 9000. The floor comes from CurrentEstimate and not from the caller; without a current
// floor nothing is read at all.
void ReadWallSideBlock(WallSideBlock* block)
{
    if (!block || !CurrentEstimate || !CurrentEstimate->currentFloor)
        return;
    EstimateFloor* floor = CurrentEstimate->currentFloor;
    int32_t* markers[2] = {&block->markerA, &block->markerB};
    DesignElement** elements[2] = {&block->elementA, &block->elementB};
    for (int side = 0; side < 2; ++side) {
        if (!TakeLong(markers[side]))
            return;
        // Any other marker value is kept as it is, and no element data follows it for this side.
        if (*markers[side] != kWallSideMarker)
            continue;
        int16_t dropped = 0;
        int16_t tag = 0;
        if (!TakeShort(&dropped) || !TakeShort(&tag))
            return;
        // The end tag in first place means an empty side. It has no closing short either, so the
        // read at the foot of the loop must be skipped.
        if (tag == kTagKitchenPart)
            continue;
        DesignElement* e = TakeEmbeddedElement(floor);
        if (ExchangeReadFailed) {
            FreeDesignElement(e);
            return;
        }
        // The old element is freed only after the new one was read whole, so a failed read leaves
        // the side as it was.
        FreeDesignElement(*elements[side]);
        *elements[side] = e;
        if (!TakeShort(&dropped))
            return;
    }
    if (!Since(9000))
        return;
    for (int i = 0; i < 5; ++i) {
        if (!TakeTexture(&block->materials[i]) || !TakeShorts(block->scales[i], 2) ||
            !TakeColor(&block->colors[i]))
            return;
    }
}

namespace {

// The runs of a point record between its two texture names.
constexpr uint32_t kPointHeadBytes = 59;     // serial to the fourth vector
constexpr uint32_t kPointSlotBytes = 10;     // a slot's two scales and colour
constexpr uint32_t kPointTailBytes = 48;     // texture u to the segment kind

// 59 + 4 + 10 + 4 + 10 + 48 = 135 bytes without the ids. The head's 59 are 11 bytes of serial,
// kind, code and flag and four vectors of 12.
constexpr uint32_t kExchangePointBytes = kPointHeadBytes + 4 + kPointSlotBytes + 4 +
                                      kPointSlotBytes + kPointTailBytes;

// The fields every version's point record starts with, up to the segment
// kind, and when ids is set the wall id, the long after it and, from 14100,
// the framing value. True when they were all taken.
bool TakePointFields(ElementPoint* p, bool ids)
{
    const auto head = [p](auto& f) {
        return f.U32(&p->pointSerial) && f.Short(&p->kind) && f.U32(&p->wallCode) &&
               f.Byte(&p->selected) && f.Vector(&p->inTangent) && f.Vector(&p->position) &&
               f.Vector(&p->outTangent) && f.Vector(&p->extraTriple);
    };
    const auto slot = [](int16_t* scales, Rgb16* color) {
        return [scales, color](auto& f) { return f.Shorts(scales, 2) && f.Color(color); };
    };
    const auto tail = [p](auto& f) {
        return f.Float(&p->texU) && f.Float(&p->texV) && f.Float(&p->ringFraction) &&
               f.Float(&p->ringLength) && f.Float(&p->baseElevation) &&
               f.Short(&p->segmentCodeA) && f.Short(&p->segmentCodeB) &&
               f.Float(&p->pointHeight) && f.Float(&p->heightParamA) &&
               f.Float(&p->heightParamB) && f.Float(&p->heightParamC) &&
               f.Float(&p->heightParamD) && f.U32(&p->segmentKind);
    };
    const uint32_t idBytes = ids ? (Since(14100) ? 12 : 8) : 0;
    // The two texture longs stand at 59 and 73. With ids the record is 143 bytes long, or 147 from
    // 14100.
    const uint32_t textureAt[] = {kPointHeadBytes, kPointHeadBytes + 4 + kPointSlotBytes};
    if (const uint8_t* bytes = TakeRecordOfTextureIds(kExchangePointBytes + idBytes, textureAt)) {
        RecordFieldSource f(bytes);
        head(f);
        f.U32(&p->material);
        slot(&p->textureScales[0], &p->materialColor)(f);
        f.U32(&p->material2);
        slot(&p->textureScales[2], &p->material2Color)(f);
        tail(f);
        if (ids) {
            f.U32(&p->wallId);
            f.U32(&p->auxLong);
            if (Since(14100))
                f.U32(&p->framingValue);
        }
        return true;
    }
    // Reached when the record is not loaded whole or a texture is named by text. Nothing has been
    // taken yet, so reading starts at the serial again.
    if (!TakeFieldRun(kPointHeadBytes, head) || !TakeTexture(&p->material) ||
        !TakeFieldRun(kPointSlotBytes, slot(&p->textureScales[0], &p->materialColor)) ||
        !TakeTexture(&p->material2) ||
        !TakeFieldRun(kPointSlotBytes, slot(&p->textureScales[2], &p->material2Color)) ||
        !TakeFieldRun(kPointTailBytes, tail))
        return false;
    if (!ids)
        return true;
    if (!TakeU32(&p->wallId) || !TakeU32(&p->auxLong))
        return false;
    if (Since(14100))
        TakeU32(&p->framingValue);
    return true;
}

} // namespace

// Appends the file's points to those the element already has. Each point is linked in before its
// fields are read, so a broken record leaves it to be freed with the element.
void ReadElementPoints(DesignElement* e, EstimateFloor* floor)
{
    if (!e || !CurrentEstimateSettings())
        return;
    int32_t count = 0;
    // The count is checked against the smallest possible record, so a damaged count cannot start a
    // loop the stream could never feed.
    if (!TakeEntryCount(&count, kMinimumPointRecordBytes))
        return;
    ElementPoint* last = e->firstPoint;
    // The end of the list is looked up once and then carried along, which keeps file order without
    // walking the list for each point.
    while (last && last->next)
        last = last->next;
    for (int32_t i = 0; i < count && !ExchangeReadFailed; ++i) {
        ElementPoint* p = NewElementPoint(1, 1, 0, Vector3{}, Vector3{}, Vector3{}, Vector3{}, e);
        if (!p) {
            FailExchangeRead();
            return;
        }
        AppendElementPointAfter(p, e, last);
        last = p;
        // Walls before 14000 carry their side blocks in place of the ids.
        const bool ids = e->kind != KindWall || Since(14000);
        if (!TakePointFields(p, ids))
            return;
        if (ids)
            continue;
        // For walls from 8000 up to 14000 the file holds a short, side A, side B and a closing
        // short. Both sides must be read in this order, since nothing in the record tells them
        // apart.
        if (Since(8000)) {
            int16_t dropped = 0;
            p->wallSideA = static_cast<WallSideBlock*>(std::calloc(1, sizeof(WallSideBlock)));
            p->wallSideB = static_cast<WallSideBlock*>(std::calloc(1, sizeof(WallSideBlock)));
            // Whichever block was allocated already hangs on the point and goes with it, so no
            // cleanup is needed here.
            if (!p->wallSideA || !p->wallSideB)
                return (void)FailExchangeRead();
            if (!TakeShort(&dropped))
                return;
            ReadWallSideBlock(p->wallSideA);
            if (!ExchangeReadFailed)
                ReadWallSideBlock(p->wallSideB);
            if (!ExchangeReadFailed)
                TakeShort(&dropped);
        } else {
            p->wallSideA = static_cast<WallSideBlock*>(std::calloc(1, sizeof(WallSideBlock)));
            p->wallSideB = static_cast<WallSideBlock*>(std::calloc(1, sizeof(WallSideBlock)));
            if (!p->wallSideA || !p->wallSideB)
                return (void)FailExchangeRead();
            // Before 8000 a side is a single long, kept as markerA; the rest of each zeroed block
            // stays empty.
            if (TakeLong(&p->wallSideA->markerA))
                TakeLong(&p->wallSideB->markerA);
        }
    }
}

// Reads the block of a door, window or other opening in the form used from 8000. With a null block
// it reads into a local one, so the stream still ends up behind the record.
void ReadOpeningBlock(OpeningBlock* block, DesignElement* opening, EstimateFloor* floor)
{
    OpeningBlock scratch = {};
    OpeningBlock* b = block ? block : &scratch;
    int32_t dropped[3];
    if (!TakeShort(&b->styleA) || !TakeShort(&b->styleB) || !TakeLong(&b->pointIndexA) ||
        !TakeLong(&b->pointIndexB) || !TakeLongs(b->values, 5) || !TakeLongs(dropped, 3) ||
        !TakeByte(&b->flag) || !TakeLong(&b->value5) || !TakeShorts(b->words, 3) ||
        !TakeLong(&b->value6))
        return;
    // Before 14000 only styles 626 and 512 carry an element list; from 14000 every opening does,
    // even if it holds nothing but the end tag.
    if (b->styleB == 626 || b->styleB == 512 || Since(14000)) {
        TakeElementList(kTagOpeningListEnd, floor, false,
                        [b, opening](DesignElement* e) { KeepOpeningListElement(b, opening, e); });
    }
    // The second slot starts where the first ends, and the first has a variable length, so it is
    // tried only when the first was read whole.
    if (!ExchangeReadFailed && TakeTrimSlot(&b->trim[0], floor))
        TakeTrimSlot(&b->trim[1], floor);
    if (!block) {
        // Without a block the bytes are read all the same and nothing is kept.
        for (DesignElement* list : {scratch.listA, scratch.listB, scratch.listC, scratch.listD})
            FreeElementList(list);
        FreeTrimSlot(&scratch.trim[0]);
        FreeTrimSlot(&scratch.trim[1]);
    }
}

// Reads the fixed-size block used before 8000. The bytes are taken even when block is null, to
// keep the stream in step.
void ReadOldOpeningBlock(OpeningBlock* block, DesignElement* opening)
{
    uint8_t bytes[kOpeningBlockHeadSize];
    if (!TakeBytes(bytes, sizeof bytes) || !block)
        return;
    ReadOpeningBlockHead(bytes, block);
    if (opening && (opening->kind == KindDoor || opening->kind == KindWindow)) {
        // Old files have no trim data. Both trims of a door or window therefore take over the
        // opening's material, its scales 8 and 9, which were read with that material, and its
        // brush colour.
        for (TrimSlot& slot : block->trim) {
            slot.material = opening->material;
            slot.scales[0] = opening->textureScales[8];
            slot.scales[1] = opening->textureScales[9];
            slot.color = opening->brush;
        }
    }
}

// Reads a roof piece's block. Here a null block reads nothing at all, unlike ReadOpeningBlock, so
// the caller must supply one to stay in step with the file.
void ReadRoofPieceBlock(RoofPieceBlock* block, DesignElement* piece, EstimateFloor* floor)
{
    if (!block)
        return;
    int32_t dropped[2];
    if (!TakeShort(&block->styleA) || !TakeShort(&block->styleB) || !TakeLongs(block->values, 5) ||
        !TakeBytes(block->bytes, 2) || !TakeLongs(dropped, 2))
        return;
    // Only the pair 160 and 806 carries an element list. Testing one of the two alone would take
    // the material words of other pieces for tags.
    if (block->styleA == 160 && block->styleB == 806) {
        // The kind picks list 1 to 5; list 0 is never filled here. An element of another kind has
        // no place to go and is freed at once, so the lambda always settles ownership.
        TakeElementList(kTagRoofPieceListEnd, floor, false, [block, piece](DesignElement* e) {
            int list = 0;
            switch (e->kind) {
            case KindHost61: list = 1; break;
            case KindHost19: list = 2; break;
            case KindHost128: list = 3; break;
            case KindHost158: list = 4; break;
            case KindHost165: list = 5; break;
            default: FreeDesignElement(e); return;
            }
            e->parent = piece;
            AppendElementToList(&block->lists[list], e);
        });
    }
    if (!ExchangeReadFailed && TakeMaterialWords(&block->materials[0]))
        TakeMaterialWords(&block->materials[1]);
    block->piece = piece;
}

// Reads a kitchen's values, materials and parts, sorting the parts into containers. Before 14000
// it answers null and takes nothing. On a failed read it returns what it has so far, so the caller
// must test ExchangeReadFailed and free the block. The parts of the fourth container go to the
// owner, not to the block.
OutdoorKitchenBlock* ReadOutdoorKitchenBlock(DesignElement* owner, EstimateFloor* floor)
{
    if (!Since(14000))
        return nullptr;
    // L long, S short (kept in a 32-bit slot), in file order.
    static const char kLayout[] = "LSL" "LLLLLLLLLLLLLLLLL" "S" "LLL" "SSS" "S" "LLLL" "L" "LLLL"
                                  "L" "L" "LLLL" "L" "L" "LLLLL" "S" "LLL";
    static_assert(sizeof kLayout - 1 == kKitchenValues, "kitchen layout");
    auto* block = static_cast<OutdoorKitchenBlock*>(std::calloc(1, sizeof(OutdoorKitchenBlock)));
    OutdoorKitchenBlock scratch = {};
    // If the allocation fails the data goes to the local block, so the stream moves on by the same
    // amount and the rest of the file can still be read.
    OutdoorKitchenBlock* b = block ? block : &scratch;
    for (int i = 0; i < kKitchenValues; ++i) {
        int16_t s = 0;
        // The layout letter decides how many bytes are taken. The first three values, L S L, use 4
        // + 2 + 4 = 10 bytes of the file but fill three 32-bit entries; a short keeps its sign, so
        // -1 stays -1.
        const bool ok = kLayout[i] == 'L' ? TakeLong(&b->values[i]) : TakeShort(&s);
        if (!ok)
            return block;
        if (kLayout[i] == 'S')
            b->values[i] = s;
    }
    for (MaterialWords& slot : b->materials) {
        if (!TakeMaterialWords(&slot))
            return block;
    }
    DesignElement* last[4] = {};
    DesignElement* fourth = nullptr;
    // The containers go on the current floor if there is one, while the parts themselves are read
    // with the floor passed in.
    EstimateFloor* home = CurrentEstimate ? CurrentEstimate->currentFloor : floor;
    TakeElementList(kTagKitchenListEnd, floor, false, [&](DesignElement* e) {
        // Subtypes 4021, 4022 and 4027 go to the block's containers 0, 1 and 2, everything else to
        // the fourth. A part of subtype 4022, for example, becomes a child of containers[1].
        int slot = 3;
        if (e->subType == kSubKindHost4021)
            slot = 0;
        else if (e->subType == kSubKindHost4022)
            slot = 1;
        else if (e->subType == kSubKindHost4027)
            slot = 2;
        // A reference, so creating the container below stores it in the block, or in fourth,
        // straight away. A container is made for its first part only; a group without parts stays
        // null.
        DesignElement*& container = slot < 3 ? b->containers[slot] : fourth;
        if (!container)
            container = NewKitchenContainer(home, slot < 3 ? kSubKindHost4021 : kSubKindOutdoorKitchenPiece);
        // Without a container the part has no owner, so it is dropped while the list goes on being
        // read.
        if (!container) {
            FreeDesignElement(e);
            return;
        }
        e->parent = container;
        e->next = nullptr;
        // The parts are linked by hand behind the last one of their slot, which keeps file order
        // in each container even when the groups are mixed in the file.
        if (!last[slot]) {
            e->prev = nullptr;
            container->firstChild = e;
        } else {
            last[slot]->next = e;
            e->prev = last[slot];
        }
        last[slot] = e;
    });
    // The former linked element is freed even when the new kitchen has no such parts; the link
    // then becomes null.
    if (owner) {
        FreeOwnedElement(owner->linkedElement);
        owner->linkedElement = fourth;
    } else {
        FreeOwnedElement(fourth);
    }
    // The containers of the local block have no one to pass to, so they are freed with their
    // parts.
    if (!block) {
        for (DesignElement*& c : scratch.containers)
            FreeOwnedElement(c);
    }
    return block;
}

// Reads a text, a few values and a chain of point lists. Null means that the first allocation
// failed; otherwise a partly filled structure comes back even after a failure, and the caller
// attaches it so that the element owns it.
AttachedPointLists* ReadAttachedPointLists()
{
    auto* lists = static_cast<AttachedPointLists*>(std::calloc(1, sizeof(AttachedPointLists)));
    if (!lists) {
        FailExchangeRead();
        return nullptr;
    }
    int32_t dropped = 0;
    int16_t tag = 0;
    if (!TakeLong(&dropped))
        return lists;
    lists->text = TakeAllocatedText();
    if (!TakeLong(&lists->value) || !TakeByte(&lists->byteA) || !TakeByte(&lists->byteB) ||
        !TakeShort(&tag))
        return lists;
    AttachedPointItem* last = nullptr;
    // The tag read at the end of each item decides whether another follows, so it must be the last
    // thing taken in the loop.
    while (tag != kTagPointListsEnd && !ExchangeReadFailed) {
        auto* item = static_cast<AttachedPointItem*>(std::calloc(1, sizeof(AttachedPointItem)));
        if (!item) {
            FailExchangeRead();
            return lists;
        }
        // Linked before it is filled, so an early return leaves no item or array out of reach.
        item->prev = last;
        if (last)
            last->next = item;
        else
            lists->firstItem = item;
        last = item;
        if (!TakeLong(&item->count))
            return lists;
        if (item->count > 0) {
            // Eight longs a point: two triples and a pair.
            if (!StreamHasBytes(int64_t{item->count} * 32)) {
                FailExchangeRead();
                return lists;
            }
            const size_t n = static_cast<size_t>(item->count);
            item->triplesA = static_cast<int32_t(*)[3]>(std::calloc(n, sizeof *item->triplesA));
            item->pairs = static_cast<int32_t(*)[2]>(std::calloc(n, sizeof *item->pairs));
            item->triplesB = static_cast<int32_t(*)[3]>(std::calloc(n, sizeof *item->triplesB));
            if (!item->triplesA || !item->pairs || !item->triplesB) {
                FailExchangeRead();
                return lists;
            }
            // The file stores the arrays one after another, not point by point: all first triples,
            // then all pairs, then all second triples.
            for (size_t i = 0; i < n; ++i)
                TakeLongs(item->triplesA[i], 3);
            for (size_t i = 0; i < n; ++i)
                TakeLongs(item->pairs[i], 2);
            for (size_t i = 0; i < n; ++i)
                TakeLongs(item->triplesB[i], 3);
        }
        if (!TakeTexture(&item->material) || !TakeShorts(item->scales, 2) ||
            !TakeU16s(item->words, 3) || !TakeLongs(item->longs, 4) || !TakeShort(&tag))
            return lists;
    }
    return lists;
}

// Reads the owner's extra children. Library objects are freed here, because AppendExtraChild would
// refuse them and leave them without an owner.
void ReadNestedElementListA(DesignElement* owner, EstimateFloor* floor)
{
    TakeElementList(kTagNestedListAEnd, floor, true, [owner](DesignElement* e) {
        if (e->kind == KindLibraryObject)
            FreeDesignElement(e);
        else
            AppendExtraChild(e, owner);
    });
}

// The part-list counterpart of ReadNestedElementListA, with its own end tag. In the file it
// follows list A, so the two calls cannot be swapped.
void ReadNestedElementListB(DesignElement* owner, EstimateFloor* floor)
{
    TakeElementList(kTagNestedListBEnd, floor, true, [owner](DesignElement* e) {
        if (e->kind == KindLibraryObject)
            FreeDesignElement(e);
        else
            AppendPartChild(e, owner);
    });
}

// Takes the data that follows the points, which depends on the kind. A kind without a case has
// none, and adding a read for it would put the stream out of step. Text, paths and lists end up
// owned by the element.
void ReadElementKindData(DesignElement* e, EstimateFloor* floor)
{
    if (!e || !CurrentEstimateSettings() || ExchangeReadFailed)
        return;
    switch (e->kind) {
    case KindWall:
        TakeChildEntries(e, floor, kTagOpening, true);
        // Has to follow the child entries, since it works on the indexes they brought.
        ResolveChildPointLinks(e);
        break;
    case KindDeck:
        TakeChildEntries(e, floor, kTagDeckChild, false);
        ResolveChildPointLinks(e);
        break;
    case KindRoof:
    case KindRoofPanel:
        if (Since(9000))
            TakeRoofPieces(e);
        break;
    case KindPlant:
        // The text is the name of the user's own plant file. It is kept as the attachment, from
        // which ReadExchangeElement makes the plant description afterwards.
        if (ExchangeFileVersion > 5000 && e->subType == kSubKindUserPlant) {
            char* text = TakeAllocatedText();
            SetElementAttachment(e, text, AttachmentBlock);
            if (!ExchangeReadFailed)
                GiveOwnTexture(e);
        }
        break;
    case KindPicture: {
        int32_t length = 0;
        char* path = TakeAllocatedText(&length);
        std::free(e->picturePath);
        e->picturePath = path;
        // A picture without a path keeps the texture ids from the file and uses up no new one.
        if (length > 0 && !ExchangeReadFailed)
            GiveOwnTexture(e);
        break;
    }
    case KindText:
    case KindText2:
        TakeTextBlock(e);
        break;
    case KindTextBox:
        TakeTextObjectBlock(e);
        break;
    case KindOutdoorKitchen:
        if (Since(14000))
            TakeKitchenInto(e, floor);
        break;
    case KindLibraryObject:
        if (e->subType == kSubKindAttachedPointLists) {
            AttachedPointLists* lists = ReadAttachedPointLists();
            // Attached even when the read failed, so that the partial lists are freed together
            // with the element.
            SetElementAttachment(e, lists, AttachmentPointLists);
        }
        break;
    default:
        break;
    }
}

// Reads one whole element. Null comes back for a missing floor, a failure already flagged, or an
// element that could not be finished and was freed. With addToFloor a failure in the kind data
// still returns the element, because the floor holds it by then; the caller must look at
// ExchangeReadFailed and not just at the result.
DesignElement* ReadExchangeElement(EstimateFloor* floor, bool addToFloor)
{
    if (!floor || ExchangeReadFailed)
        return nullptr;
    DesignElement* e = NewReadElement(floor);
    if (!e) {
        FailExchangeRead();
        return nullptr;
    }
    ReadElementBody(e);
    // The ring count from the file is set aside while the points are added and put back
    // afterwards, so the file's figure stands whatever the adding does to it.
    const int16_t rings = e->ringCount;
    e->ringCount = 0;
    e->pointCount = 0;
    ReadElementPoints(e, floor);
    e->ringCount = rings;
    if (ExchangeReadFailed) {
        FreeDesignElement(e);
        return nullptr;
    }
    // Catalogue plants are found by the material of their first point, so this waits for the
    // points. Version 5000 treats user plants the same way, as their file text is read only above
    // 5000.
    if (e->kind == KindPlant && (ExchangeFileVersion == 5000 || e->subType != kSubKindUserPlant) && e->firstPoint)
        e->plantInfo = ReadPlantDescriptionForMaterial(static_cast<int32_t>(e->firstPoint->material));
    // Done before the kind data is read, which is why a failure after this point may free the
    // element only when it was not added.
    if (addToFloor)
        AddElementToFloor(e, floor);
    ReadElementKindData(e, floor);
    if (ExchangeReadFailed) {
        if (!addToFloor)
            FreeDesignElement(e);
        return addToFloor ? e : nullptr;
    }
    // A user plant's description is built from the file named in its attachment, which exists only
    // after ReadElementKindData. Any earlier description is freed first.
    if (e->kind == KindPlant && ExchangeFileVersion > 5000 && e->subType == kSubKindUserPlant &&
        e->attachmentType == AttachmentBlock) {
        FreePlantDescription(e->plantInfo);
        e->plantInfo = NewPlantDescriptionFromFile(static_cast<const char*>(e->attachment));
    }
    if (e->kind == KindLibraryObject)
        return e;
    if (e->kind == KindWall) {
        // A wall height that rounds to 0 or less takes the floor's elevation value instead: 0.4
        // gives trunc(0.9) = 0 and is replaced, 0.5 gives 1 and stays.
        if (std::trunc(static_cast<double>(e->height) + 0.5) <= 0.0)
            e->height = floor->elevation;
        // Spacings under 6, among them 0, become 16; exactly 6 is kept.
        if (e->spacing < 6.0f)
            e->spacing = 16.0f;
    }
    return e;
}
