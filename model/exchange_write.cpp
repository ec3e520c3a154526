/*
 * Turns design data into the byte stream of the exchange file. Small Put helpers write one value
 * each and are chained with &&, so the order of the terms is the layout on file and the first
 * failure stops the chain. ExchangeWriteFailed makes that failure stick for the rest of the pass.
 * StageExchangeFile aims the stream globals at a staged copy and writes the reply header and
 * records into it; SaveExchangeFile then puts the copy in place. The reply carries pictures only,
 * while the settings and design writers cover the rest of the document.
 */
#include "model/exchange_write.h"

#include "base/byte_stream.h"
#include "base/design_settings_record.h"
#include "base/file_replacement.h"
#include "base/host_blocks.h"
#include "base/host_messages.h"
#include "base/message_box.h"
#include "base/platform_services.h"
#include "base/program_globals.h"
#include "base/translation.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/object_stream.h"
#include "model/view_fonts.h"
#include "model/view_projection.h"

#include <cstdlib>
#include <cstring>
#include <string>

// StageExchangeFile clears this before its first write. The other writers here leave it as they
// find it, so one called directly after a failed pass writes no bytes until the flag is cleared.
bool ExchangeWriteFailed = false;

namespace {

// A stream write result: the count in file mode, nonzero in memory mode.
bool Wrote(int32_t result, uint32_t count)
{
    // In file mode a short write is a failure too: a PutLong that gets 3 of its 4 bytes out sets
    // the flag.
    const bool ok = StreamMemoryMode ? result != 0 : result == static_cast<int32_t>(count);
    if (!ok)
        ExchangeWriteFailed = true;
    return ok && !ExchangeWriteFailed;
}

// The flag is tested before the write, so nothing follows the place where a pass first failed and
// later values cannot land at shifted offsets.
bool PutShort(int16_t v) { return !ExchangeWriteFailed && Wrote(WriteExchangeShort(v), 2); }
bool PutLong(int32_t v) { return !ExchangeWriteFailed && Wrote(WriteExchangeLong(v), 4); }
bool PutFloat(float v) { return !ExchangeWriteFailed && Wrote(WriteExchangeFloat(v), 4); }

// A count of 0 succeeds without touching the stream or data, so data may then be null; PutText
// relies on this for a null text.
bool PutBytes(const void* data, uint32_t count)
{
    if (ExchangeWriteFailed)
        return false;
    return count == 0 || Wrote(WriteStreamBytes(data, count), count);
}

bool PutByte(uint8_t v) { return PutBytes(&v, 1); }

bool PutZeros(uint32_t count)
{
    static const uint8_t zeros[160] = {};
    while (count > 0) {
        // Runs longer than the zero table go out in pieces: 400 bytes would be written as 160, 160
        // and 80, while a 158-byte block needs one write.
        const uint32_t piece = count > sizeof zeros ? static_cast<uint32_t>(sizeof zeros) : count;
        if (!PutBytes(zeros, piece))
            return false;
        count -= piece;
    }
    return true;
}

bool PutColor(const Rgb16& c)
{
    return PutShort(static_cast<int16_t>(c.red)) && PutShort(static_cast<int16_t>(c.green)) &&
           PutShort(static_cast<int16_t>(c.blue));
}

// A text: 32-bit length and the bytes without a terminating zero; an empty
// text for none. A fixed field holds at most limit characters, with or
// without its zero.
bool PutText(const char* text, size_t limit = INT32_MAX)
{
    size_t length = 0;
    // The limit is tested before the character is read, so a fixed field filled to its last
    // character is not read past its end.
    while (text && length < limit && text[length] != '\0')
        ++length;
    return PutLong(static_cast<int32_t>(length)) && PutBytes(text, static_cast<uint32_t>(length));
}

// count values one after the other.
template <typename T>
bool PutEach(const T* values, int count, bool (*put)(T))
{
    for (int i = 0; i < count; ++i) {
        if (!put(values[i]))
            return false;
    }
    return true;
}

bool PutShorts(const int16_t* values, int count) { return PutEach(values, count, PutShort); }
bool PutFloats(const float* values, int count) { return PutEach(values, count, PutFloat); }
bool PutLongs(const int32_t* values, int count) { return PutEach(values, count, PutLong); }

// A 60-byte font block: the object's, or zeros.
bool PutFontBlock(const void* fontBlock)
{
    return fontBlock ? PutBytes(fontBlock, kFontBlockSize)
                     : PutZeros(kFontBlockSize);
}

bool PutViewFont(const ViewFontRecord& font)
{
    // The height goes out negated, so -12 is written as 12. INT32_MIN has no positive counterpart
    // and negating it would overflow, hence INT32_MAX in its place.
    return PutLong(font.lfHeight == INT32_MIN ? INT32_MAX : -font.lfHeight) &&
           PutLong(font.lfWeight) && PutByte(font.lfItalic) && PutByte(font.lfUnderline) &&
           PutText(font.lfFaceName, sizeof font.lfFaceName);
}

// A Windows colour as three 16-bit channels of the design data.
bool PutColorRef(uint32_t color)
{
    // Multiplying by 257 repeats the byte in both halves of the 16-bit channel, so 0xFF becomes
    // 0xFFFF and 0x80 becomes 0x8080. Red sits in the low byte of a Windows colour, then green,
    // then blue.
    return PutShort(static_cast<int16_t>((color & 0xFF) * 257)) &&
           PutShort(static_cast<int16_t>((color >> 8 & 0xFF) * 257)) &&
           PutShort(static_cast<int16_t>((color >> 16 & 0xFF) * 257));
}

// Counts the children whatever their kind, because PutChildEntries writes an entry for each one;
// skipping a kind in only one of the two would make the count on file disagree with the entries.
int32_t CountChildren(const DesignObject* object)
{
    int32_t n = 0;
    for (const DesignObject* c = object->firstChild; c; c = c->next)
        ++n;
    return n;
}

// Writes the child count, then for each child its tag, attributes, points and a block of
// kOpeningBlockSize bytes. Children of these children are not written.
bool PutChildEntries(const DesignObject* parent, int16_t childTag)
{
    if (!PutLong(CountChildren(parent)))
        return false;
    for (const DesignObject* child = parent->firstChild; child; child = child->next) {
        if (!PutShort(childTag) || !WriteExchangeObjectAttributes(child) ||
            !WriteExchangePoints(child))
            return false;
        // The block goes out at full size for each child. One without an attachment, or of a kind
        // that is not an opening, gets zeros, so the entries keep the same shape.
        uint8_t block[kOpeningBlockSize] = {};
        if (child->attachment && IsOpeningKind(child->kind)) {
            uint32_t start = 0;
            uint32_t end = 0;
            // The link to the parent's points is worked out at write time, from the parent as it
            // is now, and handed to PackOpeningRecord as two numbers.
            IndexChildPointLink(parent, child, &start, &end);
            PackOpeningRecord(*static_cast<const OpeningRecord*>(child->attachment), start, end,
                              block);
        }
        if (!PutBytes(block, sizeof block))
            return false;
    }
    return true;
}

// A text box's edit window: its text, no skipped bytes, its alignment and font.
bool PutTextWindow(const DesignObject* object)
{
    // PutBytes below takes kFontBlockSize bytes from an array sized by kWindowFontBlockSize; were
    // the sizes to differ, it could read past the array or cut the font short.
    static_assert(kFontBlockSize == kWindowFontBlockSize);
    std::string text;
    int16_t alignment = 0;
    uint8_t font[kWindowFontBlockSize] = {};
    // A window that cannot be read still yields a complete record, with empty text, alignment 0
    // and a zero font, so what follows stays in step.
    if (!ReadTextWindow(static_cast<HWND__*>(object->attachment), &text, &alignment, font))
        return PutLong(0) && PutLong(0) && PutShort(0) && PutZeros(kFontBlockSize);
    return PutText(text.c_str()) && PutLong(0) && PutShort(alignment) &&
           PutBytes(font, kFontBlockSize);
}

// Gives the picture a heap copy of ImageFileName as its image path.
void SetPicturePathFromImageFile(DesignObject* picture)
{
    // The copy is made before the old path is freed, so when memory runs out the picture keeps the
    // path it had. calloc zeroes the extra bytes, which terminates the copy. The picture owns
    // text, which must be null or a heap block that std::free accepts.
    const size_t length = std::strlen(ImageFileName);
    char* path = static_cast<char*>(std::calloc(length + 5, 1));
    if (!path)
        return;
    std::memcpy(path, ImageFileName, length);
    std::free(picture->text);
    picture->text = path;
}

// Picks the base height by the exact floor name: 0 for the first floor, one layer height for the
// second, two for any other name. With a height of 100 that gives 0, 100 or 200.
float PictureBaseHeightFor(const LayerRecord* layer)
{
    if (std::strcmp(layer->name, kFirstFloorName) == 0)
        return 0.0f;
    if (std::strcmp(layer->name, kSecondFloorName) == 0)
        return layer->height;
    return layer->height * 2.0f;
}

// The base height into the attached block: the float's 4 bytes, little-endian,
// at offset 154, as the reader and the estimator take them.
void PutBaseHeightIntoBlock(float height, uint8_t* block)
{
    // Shifting the bits out low byte first gives the same file bytes on any machine. A height of
    // 1.0 has the bits 0x3F800000 and is stored as 00 00 80 3F in bytes 154 to 157, the last four
    // of the block.
    uint32_t bits = 0;
    std::memcpy(&bits, &height, 4);
    for (int i = 0; i < 4; ++i)
        block[kAttachedGroupBaseHeightOffset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

// Calls WriteExchangeObject for each child, which calls back here for grandchildren, so the whole
// tree goes out depth first and the stack grows with its depth.
bool WriteGroupChildren(DesignObject* object)
{
    for (DesignObject* child = object->firstChild; child; child = child->next) {
        if (!WriteExchangeObject(child))
            return false;
    }
    return true;
}

} // namespace

void ShowExchangeSaveError()
{
    ShowTaskModalBox(TranslateText("An error was encountered while attempting to save this "
                                   "design.  Your hard disk may not have available space for "
                                   "this design file."),
                     TranslateText("File Save Error"), kBoxOk | kBoxIconWarning);
}

bool WriteExchangeAttachment(const uint8_t* block)
{
    if (!PutLong(kAttachedGroupBlockSize))
        return false;
    return block ? PutBytes(block, kAttachedGroupBlockSize) : PutZeros(kAttachedGroupBlockSize);
}

bool WriteExchangeObjectAttributes(const DesignObject* o)
{
    if (!o)
        return true;
    // The term order is the record layout, so a field added, moved or resized here must change in
    // the reader too. The scales go out in pairs: 8 and 9 come early, and pairs 0, 2, 4 and 6
    // follow texture1 to texture4. pointCount is the stored number, which need not equal the count
    // WriteExchangePoints takes from the list.
    return PutLong(static_cast<int32_t>(o->serial)) && PutShort(o->kind) && PutLong(o->subKind) &&
           PutByte(o->closed) && PutColor(o->penColor) && PutColor(o->thirdColor) &&
           PutColor(o->brushColor) && PutFloat(o->penWidth) && PutShort(o->penStyle) &&
           PutShort(o->fillMode) && PutShort(o->ringCount) && PutLong(o->pointCount) &&
           PutByte(o->horizontalFlip) && PutShort(o->windingSign) && PutLong(o->paintKind) &&
           PutShorts(&o->scales[8], 2) && PutFloats(o->materialFrame, 4) &&
           PutFloats(o->frameCopy, 4) && PutShort(o->planeCode) && PutFloat(o->plantSize) &&
           PutLong(o->texture1) && PutShorts(&o->scales[0], 2) && PutColor(o->slot1Color) &&
           PutLong(o->texture2) && PutShorts(&o->scales[2], 2) && PutColor(o->slot2Color) &&
           PutLong(o->texture3) && PutShorts(&o->scales[4], 2) && PutColor(o->slot3Color) &&
           PutLong(o->texture4) && PutShorts(&o->scales[6], 2) && PutColor(o->slot4Color) &&
           PutFloat(o->baseHeight) && PutByte(o->faceFlag) &&
           PutLong(static_cast<int32_t>(o->categoryBits)) && PutFloats(o->shapeParams, 5) &&
           PutLong(o->orientation) && PutLong(0);
}

bool WriteExchangePoints(const DesignObject* object)
{
    if (!object)
        return true;
    // The points are counted from the list instead of taking pointCount, so the number on file
    // matches the points written after it.
    int32_t count = 0;
    for (const PointRecord* p = object->firstPoint; p; p = p->next)
        ++count;
    if (!PutLong(count))
        return false;
    // The host places a picture handed over without a chosen one 600 units
    // further along x and z.
    const float shift = object->kind == KindPicture && !ChosenPicture ? 600.0f : 0.0f;
    for (const PointRecord* p = object->firstPoint; p; p = p->next) {
        // The shift is added to the position alone, not to the tangents or the fourth vector, and
        // only to the value written: x = 100 goes out as 700 while the point keeps 100, so a
        // second write does not add it again.
        const bool ok =
            PutLong(static_cast<int32_t>(p->serial)) && PutShort(p->kind) &&
            PutLong(p->hostValue) && PutByte(p->selected) && PutFloat(p->incoming.x) &&
            PutFloat(p->incoming.y) && PutFloat(p->incoming.z) &&
            PutFloat(p->position.x + shift) && PutFloat(p->position.y) &&
            PutFloat(p->position.z + shift) && PutFloat(p->outgoing.x) &&
            PutFloat(p->outgoing.y) && PutFloat(p->outgoing.z) && PutFloat(p->fourth.x) &&
            PutFloat(p->fourth.y) && PutFloat(p->fourth.z) && PutLong(p->texture1) &&
            PutShorts(&p->scales[0], 2) && PutColor(p->slot1Color) && PutLong(p->texture2) &&
            PutShorts(&p->scales[2], 2) && PutColor(p->slot2Color) && PutFloat(p->textureU) &&
            PutFloat(p->textureV) && PutFloat(p->ringDistance) && PutFloat(p->ringLength) &&
            PutFloat(p->segmentHeight) && PutShorts(p->hostShorts, 2) &&
            PutFloats(p->hostFloats, 5) && PutLongs(p->hostWords, 3);
        if (!ok)
            return false;
    }
    return true;
}

bool WriteExchangeObjectExtras(const DesignObject* object)
{
    if (!object)
        return true;
    // The kind decides how attachment is read: as a character string for the two text kinds and as
    // a window handle for a text box. Kind and attachment must therefore be changed together. A
    // kind without extras writes nothing and succeeds.
    switch (object->kind) {
    case KindWall:
        return PutChildEntries(object, TagOpening);
    case KindDeck:
        return PutChildEntries(object, TagDeckPart);
    case KindText:
    case KindText2:
        return PutText(static_cast<const char*>(object->attachment)) &&
               PutFontBlock(object->fontBlock);
    case KindTextBox:
        return PutTextWindow(object);
    case KindPicture:
        return PutText(object->text);
    default:
        return true;
    }
}

bool WriteExchangeObject(DesignObject* object)
{
    if (!object)
        return true;
    // A label has no record of its own, but its children are still written below.
    if (object->kind != KindLabel) {
        if (!PutShort(TagObject) || !WriteExchangeObjectAttributes(object) ||
            !WriteExchangePoints(object) || !WriteExchangeObjectExtras(object))
            return false;
    }
    // Walls and decks have already written their children through PutChildEntries; going on would
    // write them a second time as separate objects.
    if (object->kind == KindWall || object->kind == KindDeck || !object->firstChild)
        return !ExchangeWriteFailed;
    // Only a top-level LibraryObject whose first child is not KindHost102 gets begin and end tags.
    // In other cases the children simply follow their parent's record, and the nesting is not
    // marked on file.
    const bool framed = object->kind == KindLibraryObject && !object->parent &&
                        object->firstChild->kind != KindHost102;
    if (!framed)
        return WriteGroupChildren(object);
    const bool attached = object->subKind == kSubKindGroupWithBlock;
    if (attached) {
        // The block in memory is updated as well, so it agrees with baseHeight after the write.
        // Without a block, zeros go out and the height travels only in the attributes.
        if (object->attachment)
            PutBaseHeightIntoBlock(object->baseHeight, static_cast<uint8_t*>(object->attachment));
        if (!PutShort(TagAttachedGroupBegin) ||
            !WriteExchangeAttachment(static_cast<const uint8_t*>(object->attachment)))
            return false;
    } else if (!PutShort(TagGroupBegin)) {
        return false;
    }
    // The end tag must pair with the begin tag chosen above. A plain group with two simple
    // children reads 300, 302, 300, 300, 303; one with a block has 306 and 307 around the
    // children.
    return WriteGroupChildren(object) && PutShort(attached ? TagAttachedGroupEnd : TagGroupEnd);
}

// StreamWriteVersion must be set beforehand; StageExchangeFile takes it from ExchangeVersion, so
// the reply carries the version held there.
bool WriteReplyHeader()
{
    return PutLong(kReplyStamp) && PutLong(StreamWriteVersion) && PutShort(2);
}

bool WriteReplyRecords()
{
    // The host reads records up to End, so even a reply without a floor ends with one.
    if (!StartLayer || !CurrentDocument)
        return PutShort(TagEnd);
    if (ChosenPicture &&
        (!PutShort(TagChosenObject) || !PutLong(static_cast<int32_t>(ChosenPicture->serial))))
        return false;
    // Looks through the top-level objects of all layers, hidden ones included; a picture inside a
    // group is not found.
    for (LayerRecord* layer = CurrentDocument->firstLayer; layer; layer = layer->next) {
        for (DesignObject* object = layer->firstObject; object; object = object->next) {
            if (object->kind != KindPicture)
                continue;
            // The name is that of StartLayer, not of the layer the picture was found in, and it is
            // repeated before each picture record.
            if (!PutShort(TagFloorName) || !PutText(StartLayer->name))
                return false;
            DesignObject* written = object;
            if (ChosenPicture) {
                // The picture found only prompts a record here; the contents come from
                // ChosenPicture, which keeps its own base height.
                written = ChosenPicture;
            } else {
                // This changes the document's picture itself, not just the value on file.
                object->baseHeight = PictureBaseHeightFor(StartLayer);
            }
            SetPicturePathFromImageFile(written);
            if (!WriteExchangeObject(written))
                return false;
        }
    }
    return PutShort(TagEnd);
}

bool StageExchangeFile(const char* path, FileReplacement* staged)
{
    StreamWriteVersion = ExchangeVersion;
    DocumentRecord* document = CurrentDocument;
    if (!document || !staged)
        return false;
    if (!BeginFileReplacement(staged, path, ReplacementStart::CopyOfTarget)) {
        ShowExchangeSaveError();
        return false;
    }
    // All three globals must be set before the first Put: the mode and handle steer the bytes to
    // the staged copy, and a flag left over from an earlier failure would block every write.
    StreamMemoryMode = 0;
    StreamFileHandle = staged->file;
    ExchangeWriteFailed = false;
    // The failure is noted in staged instead of returned, so that the handle is still reset and
    // CloseFileReplacement still gets to deal with the copy.
    if (!WriteReplyHeader() || !WriteReplyRecords())
        staged->failed = true;
    StreamFileHandle = kInvalidStreamHandle;
    if (!CloseFileReplacement(staged)) {
        ShowExchangeSaveError();
        return false;
    }
    // The flag is cleared once the copy is closed, before it is in its place. SaveExchangeFile
    // restores the flag if placing fails; another caller of this function finds it already
    // cleared.
    if (document->settings)
        document->settings->modified = 0;
    return true;
}

bool SaveExchangeFile(const char* path)
{
    // Read before staging, because StageExchangeFile sets the flag to 0 on success.
    const int32_t modified = CurrentDocument && CurrentDocument->settings ? CurrentDocument->settings->modified : 0;
    FileReplacement staged;
    if (!StageExchangeFile(path, &staged))
        return false;
    if (!PlaceFileReplacement(&staged)) {
        // CurrentDocument needs no null test here, since staging succeeds only with a document.
        if (CurrentDocument->settings)
            CurrentDocument->settings->modified = modified;
        ShowExchangeSaveError();
        return false;
    }
    return true;
}

bool WriteExchangeHeader()
{
    // A null ProgramFolder is written as an empty text, and the texture folder is then just
    // \TEXTURES.
    std::string textures = ProgramFolder ? ProgramFolder : "";
    textures += "\\TEXTURES";
    return PutLong(ExchangeSessionNumber) && PutLong(StreamWriteVersion) && PutShort(2) &&
           PutText(ProgramFolder) && PutText(textures.c_str());
}

bool WriteExchangeSettings()
{
    if (!CurrentDocument || !CurrentDocument->settings)
        return true;
    const DesignSettings* s = CurrentDocument->settings;
    bool ok = PutShort(TagSettings) && PutByte(s->zoomDragFlag) && PutByte(s->snapOn) &&
              PutFloats(s->gridSpacing, 2) && PutFloats(s->snapSpacing, 2) &&
              PutShort(s->penStyle) && PutFloat(static_cast<float>(s->penWidth)) &&
              PutFloat(s->extentTop) && PutFloat(s->extentLeft) && PutFloat(s->extentBottom) &&
              PutFloat(s->extentRight) && PutShort(s->primaryOptionCode);
    // The layout has ten colours at this place, and all of them receive the pen colour: 30 shorts,
    // or 60 bytes.
    for (int copy = 0; ok && copy < 10; ++copy)
        ok = PutColor(s->penColor);
    // The fonts, ViewTilt and ViewHeading come from the view's globals, not from the settings, so
    // the record shows the view as it is at the moment of writing.
    ok = ok && PutColor(s->liveBackgroundColor) && PutColor(s->viewLayerPenColor) &&
         PutViewFont(ViewFontA) && PutViewFont(ViewFontB) && PutFloat(s->drawingScale) &&
         PutShort(s->curveSteps) && PutFloat(s->zoom) && PutShort(s->renderMode) &&
         PutShort(s->carried334) && PutShort(s->unitSystem) && PutFloat(s->cameraHeading) &&
         PutFloat(s->cameraX) && PutFloat(s->cameraZ) && PutFloat(ViewTilt) &&
         PutColor(s->liveViewColor398) && PutLong(s->liveTexture710) &&
         PutShorts(&s->livePercentages[0], 2) && PutColor(s->liveViewColor114) &&
         PutLong(s->liveTexture786) && PutShorts(&s->livePercentages[2], 2) &&
         PutShort(s->liveViewMode) && PutFloat(s->orbitTilt) && PutFloat(s->orbitHeading) &&
         PutFloat(ViewHeading) && PutFloat(0.0f) && PutFloat(0.0f);
    for (int i = 0; ok && i < kCustomColorCount; ++i)
        ok = PutColorRef(s->customColors[i]);
    return ok && PutFloat(s->defaultPlantSize) && PutShort(s->carried792) &&
           PutText(s->captionText) && PutByte(s->drawCaption) && PutFloat(s->drawScaleX) &&
           PutFloat(s->drawScaleY) && PutByte(s->drawFlag1344) && PutByte(s->carried1345) &&
           PutByte(s->progressFlag1360) && PutFloats(s->livePosition, 3) &&
           PutLong(s->live1378) && PutFloat(s->live1382) && PutLongs(s->categoryWords, 10) &&
           PutLong(s->displayFilter) && PutByte(s->live1490) && PutFloat(s->readoutValue) &&
           PutLongs(s->swatchFilter, 5) && PutByte(s->swatchCategory) &&
           PutLong(static_cast<int32_t>(s->liveViewOptionFlags)) && PutByte(s->toolFlag1619) &&
           PutFloat(s->reserved1634[1]) && PutLong(static_cast<int32_t>(ObjectSerialCounter)) &&
           PutLong(static_cast<int32_t>(PointSerialCounter));
}

bool WriteExchangeDesign()
{
    if (!CurrentDocument)
        return true;
    // An object record does not name its layer, so it has to follow that layer's record and
    // precede the next one.
    for (LayerRecord* layer = CurrentDocument->firstLayer; layer; layer = layer->next) {
        if (!PutShort(TagLayer) || !PutText(layer->name) || !PutByte(layer->visible) ||
            !PutByte(layer->active) || !PutFloat(layer->height))
            return false;
        for (DesignObject* object = layer->firstObject; object; object = object->next) {
            if (!WriteExchangeObject(object))
                return false;
        }
    }
    return PutShort(TagEnd);
}

bool WriteExchangeColorRecords()
{
    // The switch to memory mode is undone whatever the result: on return the stream is in file
    // mode at position 0 and the buffer has been released, so only the result is left to the
    // caller. One entry tag covers all the colours, and without settings the same number of zero
    // colours goes out.
    StreamMemoryMode = 1;
    StreamPosition = 0;
    bool ok = PutShort(TagColorListEntry);
    const DesignSettings* s = CurrentDocument ? CurrentDocument->settings : nullptr;
    for (int i = 0; ok && i < kCustomColorCount; ++i)
        ok = PutColorRef(s ? s->customColors[i] : 0);
    ok = ok && PutShort(TagColorListEnd);
    FreeCopyBuffer();
    StreamMemoryMode = 0;
    StreamPosition = 0;
    return ok;
}

bool WriteExchangeObjectLinks(const DesignObject* object)
{
    if (!object)
        return true;
    // A label gets no link record, but its children do. Each parent's link comes before those of
    // its children.
    if (object->kind != KindLabel &&
        (!PutShort(TagObjectLink) || !PutLong(static_cast<int32_t>(object->serial)) ||
         !PutLong(object->storedValue)))
        return false;
    for (const DesignObject* child = object->firstChild; child; child = child->next) {
        if (!WriteExchangeObjectLinks(child))
            return false;
    }
    return true;
}
