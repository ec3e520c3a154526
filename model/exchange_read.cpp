/*
 * Loads an exchange file into CurrentDocument so that it either takes effect as a whole or leaves
 * the former design in place. ReadExchangeFile snapshots the globals, then takes the header, the
 * settings and a run of tagged records, in that order, since the record pass refuses to start
 * without settings. The readers share one stream position and the flag ExchangeReadFailed, so the
 * order of the calls is the file's layout and a failure ends the loops. Layers stay in the
 * document, while objects live only for the record pass, apart from one Picture with a selected
 * point. Objects known beforehand to be of another kind are measured and skipped without being
 * built.
 */
#include "model/exchange_read.h"

#include "base/bounded_read.h"
#include "base/byte_stream.h"
#include "base/design_settings.h"
#include "base/design_settings_record.h"
#include "base/host_blocks.h"
#include "base/host_messages.h"
#include "base/measure_format.h"
#include "base/message_box.h"
#include "base/translation.h"
#include "model/design_object.h"
#include "model/design_placeholders.h"
#include "model/document_record.h"
#include "model/layers.h"
#include "model/model_requests.h"
#include "model/object_stream.h"
#include "model/object_tree.h"
#include "model/texture_paths.h"
#include "model/view_fonts.h"
#include "model/view_projection.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <vector>

// Copied from the header by ReadExchangeHeader; a failed read puts the earlier value back.
int32_t ExchangeVersion = 0;
// The first Picture of a pass that has a selected point, or null. A new read forgets the pointer
// without freeing the object.
DesignObject* ChosenPicture = nullptr;
// The first layer of the read whose active flag is set. It is borrowed: the document's list holds
// the layer.
LayerRecord* StartLayer = nullptr;
// Picture textures are numbered above the library's ids (1 to 13999).
int32_t PictureSerialCounter = 14000;
// These four buffers must keep the same size, because the snapshot copies kSideFileNameSize bytes
// from each of them through one table.
char WorkingBitmapName[kSideFileNameSize] = {};
char ColorListFileName[kSideFileNameSize] = {};
char MaskFileName[kSideFileNameSize] = {};
char ImageFileName[kSideFileNameSize] = {};

// Gives the picture and its points one shared number, so the first picture gets 14000 and the next
// 14001. The points must already be read, or the walk would miss them and they would keep the ids
// from the file.
void TakeNextPictureId(DesignObject* picture)
{
    const int32_t id = PictureSerialCounter++;
    picture->texture1 = picture->texture2 = picture->texture3 = id;
    for (PointRecord* p = picture->firstPoint; p; p = p->next)
        p->texture1 = p->texture2 = id;
}

namespace {

// Used to check a point count, to take a point whole and to skip points, so it must equal the sum
// of the fields ReadExchangePoints takes.
constexpr int kPointRecordBytes = 143;
// Must equal the sum of the fields in TakeAttributeFields: 54 bytes up to the first pair of
// scales, 38 for the two frames, planeCode and plantSize, 56 for four texture slots of 14 bytes
// each, and 37 for the rest, including the 4 skipped bytes. That makes 185.
constexpr int kAttributeBytes = 185;
constexpr int kLayerNameLimit = kLayerNameSize;
constexpr int kFaceNameSize = sizeof ViewFontRecord::lfFaceName; // 31 characters and the zero

// Objects read in this pass; all but ChosenPicture are freed when it ends.
std::vector<DesignObject*>* PassObjects = nullptr;

// Every object of a pass but a Picture is freed when the pass ends (only the
// host's chosen picture stays), and the records after an object never reach
// into it. Such an object is read and checked as any other, every length and
// count against what the file still holds, but no record is made of it; it
// stands for the last object read and the open group as this marker, which
// nothing changes or frees.
DesignObject PassedOverObject = {};

// A fixed-size record taken whole, its fields then read in order from memory.
using RecordBytes = LittleEndianRecord;

// Reads into locals first, so a file that ends inside the font leaves the caller's record as it
// was.
bool TakeViewFont(ViewFontRecord* font)
{
    int32_t height = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    char face[kFaceNameSize] = {};
    if (!TakeLong(&height) || !TakeLong(&weight) || !TakeByte(&italic) ||
        !TakeByte(&underline) || !TakeBoundedText(face, sizeof face))
        return false;
    // Windows font records use a negative height for the character height and a positive one for
    // the cell height. A plain minus would overflow on the smallest 32-bit value, hence the
    // clamped form.
    font->lfHeight = NegateClamped(height);
    font->lfWeight = weight;
    font->lfItalic = italic;
    font->lfUnderline = underline;
    std::memcpy(font->lfFaceName, face, sizeof face);
    return true;
}

// Fields 2 to 48 of the settings record.
bool TakeSettingsFields(DesignSettings* s)
{
    // Holds values that must be read to move the stream on but are not stored as they come.
    float scratch[3];
    int16_t shorts[30];
    int32_t word = 0;
    // The order of the calls from here on is the layout of the record. A failure returns with the
    // settings partly filled, and the caller then frees them.
    if (!TakeByte(&s->zoomDragFlag) || !TakeByte(&s->snapOn))
        return false;
    if (!TakeFloats(s->gridSpacing, 2) || !TakeFloats(s->snapSpacing, 2))
        return false;
    if (!TakeShort(&s->penStyle) || !TakeFloat(&scratch[0]))
        return false;
    // The file holds the width as a float, the settings as a whole number.
    s->penWidth = RoundToShort(scratch[0]);
    if (!TakeFloat(&s->extentTop) || !TakeFloat(&s->extentLeft) ||
        !TakeFloat(&s->extentBottom) || !TakeFloat(&s->extentRight))
        return false;
    if (!TakeShort(&s->primaryOptionCode) || !TakeShorts(shorts, 30))
        return false;
    // Of the thirty values only the first three are kept, as the pen colour; the others are read
    // just to get past them.
    s->penColor = {static_cast<uint16_t>(shorts[0]), static_cast<uint16_t>(shorts[1]),
                   static_cast<uint16_t>(shorts[2])};
    if (!TakeColor(&s->liveBackgroundColor) || !TakeColor(&s->viewLayerPenColor))
        return false;
    // Both colours had to be read to keep the stream in step, but the file's values are replaced
    // by the unset mark.
    s->liveBackgroundColor = kUnsetColor;
    s->viewLayerPenColor = kUnsetColor;
    if (!TakeViewFont(&ViewFontA) || !TakeViewFont(&ViewFontB))
        return false;
    if (!TakeFloat(&s->drawingScale) || !TakeShort(&s->curveSteps) || !TakeFloat(&s->zoom) ||
        !TakeShort(&s->renderMode) || !TakeShort(&s->carried334) || !TakeShort(&s->unitSystem))
        return false;
    if (!TakeFloat(&s->cameraHeading) || !TakeFloat(&s->cameraX) || !TakeFloat(&s->cameraZ) ||
        !TakeFloat(&scratch[0]))
        return false;
    if (!TakeColor(&s->liveViewColor398) || !TakeLong(&s->liveTexture710) ||
        !TakeShorts(&s->livePercentages[0], 2) || !TakeColor(&s->liveViewColor114))
        return false;
    if (!TakeLong(&word))
        return false;
    // Only the low 16 bits are kept: 65537 (0x10001) is stored as 1.
    s->liveTexture786 = static_cast<int16_t>(static_cast<uint32_t>(word) & 0xFFFF);
    if (!TakeShorts(&s->livePercentages[2], 2) || !TakeShort(&s->liveViewMode) ||
        !TakeFloat(&s->orbitTilt) || !TakeFloat(&s->orbitHeading) || !TakeFloats(scratch, 3))
        return false;
    for (int i = 0; i < kCustomColorCount; ++i) {
        Rgb16 c;
        if (!TakeColor(&c))
            return false;
        // Keeps the low byte of each 16-bit channel and packs them with red lowest, the order of a
        // Windows COLORREF. Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
        s->customColors[i] = (c.red & 0xFFu) | (c.green & 0xFFu) << 8 | (c.blue & 0xFFu) << 16;
    }
    if (!TakeFloat(&s->defaultPlantSize) || !TakeShort(&s->carried792) ||
        !TakeBoundedText(s->captionText, sizeof s->captionText) || !TakeByte(&s->drawCaption))
        return false;
    if (!TakeFloat(&s->drawScaleX) || !TakeFloat(&s->drawScaleY) ||
        !TakeByte(&s->drawFlag1344) || !TakeByte(&s->carried1345) ||
        !TakeByte(&s->progressFlag1360))
        return false;
    if (!TakeFloats(s->livePosition, 3) || !TakeLong(&s->live1378) || !TakeFloat(&s->live1382) ||
        !TakeLongs(s->categoryWords, 10) || !TakeLong(&s->displayFilter) ||
        !TakeByte(&s->live1490) || !TakeFloat(&s->readoutValue) ||
        !TakeLongs(s->swatchFilter, 5) || !TakeByte(&s->swatchCategory))
        return false;
    if (!TakeLong(&word))
        return false;
    s->liveViewOptionFlags = static_cast<uint32_t>(word);
    if (!TakeByte(&s->toolFlag1619) || !TakeFloat(&s->reserved1634[1]))
        return false;
    // The flag is read for its place in the record and then starts cleared, whatever the file
    // held.
    s->toolFlag1619 = 0;
    return true;
}

// The editor's own starting values over what the host sent.
void SetEditorStartingValues(DesignSettings* s)
{
    // These assignments must come after the settings record has been read, or the record would
    // overwrite them.
    s->liveViewOptionFlags = 934;
    s->liveAlpha = 255;
    s->live1490 = 0;
    s->viewPreset = 1;
    s->orbitHeading = 0.0f;
    s->readoutValue = 0.0f;
    s->progressFlag1360 = 0;
    s->renderMode = 5;
    s->zoom = 0.5f;
    s->zoomStep = 100;
    s->snapOn = 0;
    s->zoomDragFlag = 0;
    // Written as a negated test so that a NaN is replaced as well as zero and negative values; a
    // plain <= 0 would let a NaN through.
    if (!(s->paintFactor > 0.0f))
        s->paintFactor = 1.0f;
    // Only an exact match of all three channels is exchanged; any other colour from the file
    // stays.
    const Rgb16 hostGreen = {0, 192, 0};
    if (SameColor(s->liveViewColor114, hostGreen))
        s->liveViewColor114 = {24415, 36751, 12079};
}

// The bound is fixed, so field must have room for kSideFileNameSize bytes.
void SetTranslatedName(char* field, const char* english)
{
    CopyBoundedText(field, kSideFileNameSize, TranslateText(english));
}

// Puts an opening's size at 24 from its size at 20 by its style.
void AdjustWindowBlock(uint8_t* block)
{
    int16_t style = 0;
    float size20 = 0;
    float size24 = 0;
    // The fields are copied out because the block is plain bytes, with no promise of alignment for
    // a float.
    std::memcpy(&style, block + 2, 2);
    std::memcpy(&size20, block + 20, 4);
    // With 48 at offset 20, style 601 writes 24 at offset 24, style 602 writes 12 and style 609
    // writes 48.
    switch (style) {
    case 601: case 618: case 624: case 625:
        size24 = size20 / 2.0f;
        break;
    case 602:
        size24 = size20 / 4.0f;
        break;
    case 609: case 610: case 616: case 617: case 620: case 621: case 622: case 623:
        size24 = size20;
        break;
    default:
        // Any other style keeps the value at 24 that came from the file.
        return;
    }
    std::memcpy(block + 24, &size24, 4);
}

// last: the parent's last child, which the caller keeps as it appends.
void AppendChild(DesignObject* parent, DesignObject* child, DesignObject** last)
{
    // The child's own links are reset, so it must not have children yet. *last is read only when
    // the parent already has a child, and must then point to the last one.
    child->parent = parent;
    child->next = nullptr;
    child->previous = nullptr;
    child->firstChild = nullptr;
    if (!parent->firstChild) {
        parent->firstChild = child;
    } else {
        (*last)->next = child;
        child->previous = *last;
    }
    *last = child;
}

// The values are placeholders that the attribute block overwrites; where a short block ends early,
// the later fields keep them. Callers treat null as a failed read.
DesignObject* NewReadObject(LayerRecord* layer)
{
    return NewDesignObject(0, 1, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{}, nullptr, nullptr,
                           nullptr, layer, nullptr);
}

// An entry of a Wall's or Deck's kind block that carries a child.
void TakeChildEntry(DesignObject* parent, DesignObject** lastChild)
{
    DesignObject* child = NewReadObject(parent->layer);
    if (!child) {
        FailExchangeRead();
        return;
    }
    // Linked before its fields are read, so a child whose read fails halfway is still reachable
    // from its parent.
    AppendChild(parent, child, lastChild);
    TakeAttributesAndPoints(child);
    uint8_t block[kOpeningBlockSize];
    if (!TakeBytes(block, sizeof block))
        return;
    // Clears bytes 32 to 43, so what the file holds there does not reach the opening record. The
    // block must be at least 44 bytes long.
    std::memset(block + 32, 0, 12);
    // The kind is known only now, after the attributes; the size must be adjusted before the block
    // is attached below.
    if (child->kind == KindWindow)
        AdjustWindowBlock(block);
    // Only openings hold an opening record; any other child is dropped with
    // the rest of the design, so its block is not kept.
    AttachOpeningBlock(parent, child, block);
    RecomputeObjectBounds(child);
}

// The count of a list of child entries, each at least its 16-bit tag; false,
// the read failed, when the file cannot hold them.
bool TakeChildEntryCount(int32_t* count)
{
    if (!TakeLong(count))
        return false;
    // The product is formed in 64 bits because a large count would overflow 32. This is a lower
    // bound: 5 entries need at least 10 bytes, and a matching tag brings more, which is checked as
    // it is read.
    if (*count < 0 || !StreamHasBytes(int64_t{*count} * 2))
        return FailExchangeRead();
    return true;
}

// Takes a count and then that many entries. An entry with another tag consists of the tag alone;
// one with childTag is followed by a child object and its opening block.
void TakeChildEntries(DesignObject* parent, int16_t childTag)
{
    int32_t count = 0;
    if (!TakeChildEntryCount(&count))
        return;
    // The end of the list is found once and then carried along by AppendChild, so adding many
    // children does not walk the list each time.
    DesignObject* lastChild = parent->firstChild;
    while (lastChild && lastChild->next)
        lastChild = lastChild->next;
    for (int32_t i = 0; i < count && !ExchangeReadFailed; ++i) {
        int16_t tag = 0;
        if (!TakeShort(&tag))
            return;
        if (tag == childTag)
            TakeChildEntry(parent, &lastChild);
    }
}

void TakePicturePath(DesignObject* object)
{
    // On null the object keeps its present text and texture numbers.
    char* path = TakeAllocatedText();
    if (!path)
        return;
    std::free(object->text);
    object->text = path;
    // Numbered only once the path is in place; the numbers replace those read with the attributes
    // and points.
    TakeNextPictureId(object);
}

// Frees what is still listed at the end of the pass. It needs PassObjects still set, and
// ChosenPicture already cleared if the read failed.
void FreePassObjects()
{
    if (!PassObjects)
        return;
    for (DesignObject* object : *PassObjects) {
        if (object != ChosenPicture)
            DeleteObject(object);
    }
    PassObjects->clear();
}

// A pass object goes as soon as no later record can reach it: the records
// after it refer only to the last object read (a group's start takes it as
// the group) and to the open group. The host's picture stays. Freeing each
// at once keeps the pass's working memory small and warm.
void DropPassObject(DesignObject* object, const DesignObject* lastObject, const DesignObject* group)
{
    if (!object || !PassObjects || object == lastObject || object == group || object == ChosenPicture)
        return;
    std::vector<DesignObject*>& objects = *PassObjects;
    // Searched from the back, because the object to drop is usually among the last ones added.
    const auto found = std::find(objects.rbegin(), objects.rend(), object);
    // PassedOverObject is not put in the list, so this return also keeps the marker from being
    // deleted.
    if (found == objects.rend())
        return;
    // A reverse iterator's base() points one element past the one it refers to, so it is advanced
    // first. In A, B, C with B found, found.base() is C and next(found).base() is B.
    objects.erase(std::next(found).base());
    DeleteObject(object);
}

// The first match wins: once chosenInPass is set, later pictures are ignored. One selected point
// is enough, and a picture without points cannot be chosen.
void NoteChosenPicture(DesignObject* object, bool* chosenInPass)
{
    if (*chosenInPass || !object || object->kind != KindPicture)
        return;
    for (const PointRecord* p = object->firstPoint; p; p = p->next) {
        if (p->selected) {
            ChosenPicture = object;
            *chosenInPass = true;
            return;
        }
    }
}

void CloseGroup(DesignObject** group)
{
    // The marker must stay unchanged, so its bounds are not computed. An end tag without an open
    // group does nothing.
    if (*group && *group != &PassedOverObject)
        RecomputeObjectBoundsWithOptions(*group, 0, 1);
    *group = nullptr;
}

void ShowDamagedFileBox()
{
    ShowTaskModalBox(TranslateText("The Gizmoplex Exchange file has been damaged, or was created "
                                   "by a more recent version of Quarl! Habitry."),
                     TranslateText("File Error - Unrecognized Format"), kBoxOk | kBoxIconWarning);
}

// What a read sets outside the document's layers, taken before it starts so
// that a failed read can put every value back. The session number and the
// host messages it names stay: the host must still hear the tool close.
struct ExchangeGlobals {
    // A global that the read changes needs a field here and a line in both TakeExchangeGlobals and
    // RestoreExchangeGlobals, or a failed read would leave it altered.
    int32_t version;
    int32_t readVersion;
    int16_t headerWord;
    char textureFolder[HostTextureFolderSize];
    ViewFontRecord fontA;
    ViewFontRecord fontB;
    uint32_t objectSerial;
    uint32_t pointSerial;
    int32_t pictureSerial;
    char sideFiles[4][kSideFileNameSize];
    float tilt, heading, cosTilt, sinTilt, cosHeading, sinHeading;
    uint8_t perspective;
    PlaneEquation picturePlane;
    // These two pointers are borrowed; the snapshot does not keep the layer or the picture alive.
    LayerRecord* startLayer;
    DesignObject* chosenPicture;
};

// The snapshot stores the names by index, so taking and restoring must go through this same order.
char* const kSideFileNames[4] = {WorkingBitmapName, ColorListFileName, MaskFileName,
                                 ImageFileName};

// Must run before the first header field is read and before StartLayer and ChosenPicture are
// cleared, since it records what a failure returns to.
void TakeExchangeGlobals(ExchangeGlobals* g)
{
    g->version = ExchangeVersion;
    g->readVersion = StreamReadVersion;
    g->headerWord = StreamHeaderWord;
    std::memcpy(g->textureFolder, HostTextureFolder, sizeof g->textureFolder);
    g->fontA = ViewFontA;
    g->fontB = ViewFontB;
    g->objectSerial = ObjectSerialCounter;
    g->pointSerial = PointSerialCounter;
    g->pictureSerial = PictureSerialCounter;
    for (int i = 0; i < 4; ++i)
        std::memcpy(g->sideFiles[i], kSideFileNames[i], kSideFileNameSize);
    g->tilt = ViewTilt;
    g->heading = ViewHeading;
    g->cosTilt = ViewCosTilt;
    g->sinTilt = ViewSinTilt;
    g->cosHeading = ViewCosHeading;
    g->sinHeading = ViewSinHeading;
    g->perspective = PerspectiveOn;
    g->picturePlane = PicturePlane;
    g->startLayer = StartLayer;
    g->chosenPicture = ChosenPicture;
}

void RestoreExchangeGlobals(const ExchangeGlobals& g)
{
    ExchangeVersion = g.version;
    StreamReadVersion = g.readVersion;
    StreamHeaderWord = g.headerWord;
    std::memcpy(HostTextureFolder, g.textureFolder, sizeof g.textureFolder);
    ViewFontA = g.fontA;
    ViewFontB = g.fontB;
    ObjectSerialCounter = g.objectSerial;
    PointSerialCounter = g.pointSerial;
    PictureSerialCounter = g.pictureSerial;
    for (int i = 0; i < 4; ++i)
        std::memcpy(kSideFileNames[i], g.sideFiles[i], kSideFileNameSize);
    ViewTilt = g.tilt;
    ViewHeading = g.heading;
    ViewCosTilt = g.cosTilt;
    ViewSinTilt = g.sinTilt;
    ViewCosHeading = g.cosHeading;
    ViewSinHeading = g.sinHeading;
    PerspectiveOn = g.perspective;
    PicturePlane = g.picturePlane;
    StartLayer = g.startLayer;
    ChosenPicture = g.chosenPicture;
}

void CloseStreamFile()
{
    // The whole-file read is ended while the handle is still open. The handle is then reset, so a
    // second call closes nothing.
    EndStreamFileRead();
    if (StreamFileHandle != kInvalidStreamHandle)
        CloseStreamFileHandle(StreamFileHandle);
    StreamFileHandle = kInvalidStreamHandle;
}


// The attribute block, from either source: fields are taken until one fails.
template <typename Fields>
void TakeAttributeFields(Fields& f, DesignObject* o)
{
    int32_t serial = 0;
    if (!f.Long(&serial))
        return;
    o->serial = static_cast<uint32_t>(serial);
    // The object takes its serial from the file, so the counter steps back to cancel the step that
    // making the object took. The counter thus stays where the settings record put it.
    --ObjectSerialCounter;
    // Stays 0 if the chain below ends before it reaches this field. The && stops at the first
    // failure, and no later field is touched.
    int32_t categoryBits = 0;
    (void)(f.Short(&o->kind) && f.Long(&o->subKind) && f.Byte(&o->closed) &&
        f.Color(&o->penColor) && f.Color(&o->thirdColor) && f.Color(&o->brushColor) &&
        f.Float(&o->penWidth) && f.Short(&o->penStyle) && f.Short(&o->fillMode) &&
        f.Short(&o->ringCount) && f.Long(&o->pointCount) && f.Byte(&o->horizontalFlip) &&
        f.Short(&o->windingSign) && f.Long(&o->paintKind) && f.Shorts(&o->scales[8], 2) &&
        f.Floats(o->materialFrame, 4) && f.Floats(o->frameCopy, 4) &&
        f.Short(&o->planeCode) && f.Float(&o->plantSize) &&
        f.Long(&o->texture1) && f.Shorts(&o->scales[0], 2) && f.Color(&o->slot1Color) &&
        f.Long(&o->texture2) && f.Shorts(&o->scales[2], 2) && f.Color(&o->slot2Color) &&
        f.Long(&o->texture3) && f.Shorts(&o->scales[4], 2) && f.Color(&o->slot3Color) &&
        f.Long(&o->texture4) && f.Shorts(&o->scales[6], 2) && f.Color(&o->slot4Color) &&
        f.Float(&o->baseHeight) && f.Byte(&o->faceFlag) && f.Long(&categoryBits) &&
        f.Floats(o->shapeParams, 5) && f.Long(&o->orientation) && f.Skip(4));
    o->categoryBits = static_cast<uint32_t>(categoryBits);
}

} // namespace

// Runs for each layer read, so the last layer decides the camera. A null name or one not listed,
// such as X_TOP_FIRST_FLOOR, gives tilt 90, heading 0 and view kind 2; X_LEFT gives tilt 0,
// heading 270 and kind 3.
void SetViewCameraByLayerName(const char* name)
{
    float tilt = 90.0f;
    float heading = 0.0f;
    int16_t viewKind = 2;
    if (name) {
        if (std::strcmp(name, "X_FRONT") == 0) {
            tilt = 0.0f;
            viewKind = 1;
        } else if (std::strcmp(name, "X_BACK") == 0) {
            tilt = 0.0f;
            heading = 180.0f;
            viewKind = 1;
        } else if (std::strcmp(name, "X_LEFT") == 0) {
            tilt = 0.0f;
            heading = 270.0f;
            viewKind = 3;
        } else if (std::strcmp(name, "X_RIGHT") == 0) {
            tilt = 0.0f;
            heading = 90.0f;
            viewKind = 3;
        }
    }
    ViewTilt = tilt;
    ViewHeading = heading;
    // Set before the camera is worked out below, which takes it as an argument.
    PerspectiveOn = 0;
    if (CurrentDocument && CurrentDocument->settings)
        CurrentDocument->settings->viewKind = viewKind;
    SetUpViewCamera(ViewTilt, ViewHeading, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading,
                    &ViewSinHeading, PerspectiveOn);
}

int ReadExchangeHeader()
{
    int32_t session = 0;
    if (!TakeLong(&session))
        return 0;
    ExchangeSessionNumber = session;
    // Done before the version is known, so the session is registered even for a file that is then
    // refused.
    RegisterSessionMessages(session);
    if (!TakeLong(&StreamReadVersion))
        return 0;
    ExchangeVersion = StreamReadVersion;
    if (!TakeShort(&StreamHeaderWord))
        return 0;
    // A block with its length in front, whose content is not used; it is passed over to reach the
    // texture folder.
    int32_t length = 0;
    if (!TakeLength(&length) || !SkipBytes(length))
        return 0;
    return TakeBoundedText(HostTextureFolder, sizeof HostTextureFolder) ? 1 : 0;
}

int ReadExchangeSettings()
{
    DocumentRecord* document = CurrentDocument;
    if (!document)
        return 0;
    // Filled apart from the document and put in place only when complete, so a failure here frees
    // just this record.
    DesignSettings* settings = NewDesignSettings();
    if (!settings)
        return FailExchangeRead();
    int16_t tag = 0;
    if (!TakeShort(&tag)) {
        FreeDesignSettings(settings);
        return 0;
    }
    if (tag == TagSettings) {
        int32_t objectSerial = 0;
        int32_t pointSerial = 0;
        if (!TakeSettingsFields(settings) || !TakeLong(&objectSerial) || !TakeLong(&pointSerial)) {
            FreeDesignSettings(settings);
            return 0;
        }
        // The counters are set only after both have been read. They must be in place before the
        // records, where each object or point built adjusts them.
        ObjectSerialCounter = static_cast<uint32_t>(objectSerial);
        PointSerialCounter = static_cast<uint32_t>(pointSerial);
    }
    // Without its tag the record is absent: the defaults stay, and the
    // records begin with the next value.
    FreeDesignSettings(document->settings);
    document->settings = settings;
    return 1;
}

LayerRecord* ReadExchangeLayer()
{
    // Kept out of the document until all its fields are read, so a short record leaves no
    // half-filled layer in the list.
    LayerRecord* layer = CreateLayer("Untitled", 1, 1, nullptr);
    if (!layer) {
        FailExchangeRead();
        return nullptr;
    }
    if (!TakeBoundedText(layer->name, kLayerNameLimit) || !TakeByte(&layer->visible) ||
        !TakeByte(&layer->active) || !TakeFloat(&layer->height)) {
        DeleteLayer(layer);
        return nullptr;
    }
    // Renamed before the layer joins the document. SetViewCameraByLayerName treats both names
    // alike, so the view does not depend on it.
    if (std::strcmp(layer->name, "X_TOP") == 0)
        CopyBoundedText(layer->name, kLayerNameLimit, "X_TOP_FIRST_FLOOR");
    AppendLayerToDocument(layer);
    // The file's visible flag is read for its place only, and each layer starts shown. The active
    // flag is kept, since it decides StartLayer.
    layer->visible = 1;
    return layer;
}

void ReadExchangeObjectAttributes(DesignObject* o)
{
    if (!o)
        return;
    // Whole from the loaded file when it holds the block; else field by field,
    // so that a short block keeps the fields before its end as ever.
    TakeFieldRun(kAttributeBytes, [o](auto& fields) {
        // The run reports true whatever the fields did; TakeAttributesAndPoints looks at
        // ExchangeReadFailed afterwards.
        TakeAttributeFields(fields, o);
        return true;
    });
}

void ReadExchangePoints(DesignObject* object)
{
    if (!object)
        return;
    int32_t count = 0;
    if (!TakeLong(&count))
        return;
    // Multiplied in 64 bits: 20,000,000 points come to 2,860,000,000 bytes, more than a signed
    // 32-bit number holds. Refusing the count here avoids building points the file cannot fill.
    if (count < 0 || !StreamHasBytes(int64_t{count} * kPointRecordBytes)) {
        FailExchangeRead();
        return;
    }
    for (int32_t i = 0; i < count && !ExchangeReadFailed; ++i) {
        PointRecord* p = NewPointRecord(1, 0, 0, Vector3{}, Vector3{}, Vector3{}, Vector3{}, object);
        if (!p) {
            FailExchangeRead();
            return;
        }
        // The count was checked against the file: every point is there whole.
        uint8_t whole[kPointRecordBytes];
        // Points straight into the loaded file when it can, which saves a copy; otherwise the
        // record is read into the local buffer.
        const uint8_t* bytes = TakeLoadedStreamBytes(kPointRecordBytes);
        const bool taken = bytes || TakeBytes(whole, kPointRecordBytes);
        int32_t serial = 0;
        if (taken) {
            // The reads below follow the file's layout, so their order matters even where the
            // fields look unrelated.
            RecordBytes r(bytes ? bytes : whole);
            serial = r.Long();
            p->kind = r.Short();
            p->hostValue = r.Long();
            p->selected = r.Byte();
            p->incoming = r.Vector();
            p->position = r.Vector();
            p->outgoing = r.Vector();
            p->fourth = r.Vector();
            p->texture1 = r.Long();
            p->scales[0] = r.Short();
            p->scales[1] = r.Short();
            p->slot1Color = r.Color();
            p->texture2 = r.Long();
            p->scales[2] = r.Short();
            p->scales[3] = r.Short();
            p->slot2Color = r.Color();
            p->textureU = r.Float();
            p->textureV = r.Float();
            p->ringDistance = r.Float();
            p->ringLength = r.Float();
            p->segmentHeight = r.Float();
            for (int16_t& v : p->hostShorts)
                v = r.Short();
            for (float& v : p->hostFloats)
                v = r.Float();
            for (int32_t& v : p->hostWords)
                v = r.Long();
        }
        p->serial = static_cast<uint32_t>(serial);
        // As with objects, the file's serial replaces the new one, so the counter steps back.
        --PointSerialCounter;
        // Appended even when its bytes could not be taken, so the point belongs to the object and
        // is not left without an owner.
        AppendPointRecord(p, object);
        if (!taken)
            return;
    }
}

void ReadExchangeTextBlock(DesignObject* object)
{
    if (!object)
        return;
    char* text = TakeAllocatedText();
    uint8_t font[kFontBlockSize];
    if (!TakeBytes(font, sizeof font)) {
        // The text is freed here only on failure; otherwise the pointer goes to SetTextObjectText
        // and is not touched again.
        std::free(text);
        return;
    }
    SetTextObjectText(object, text, font);
}

void ReadExchangeTextWindowBlock(DesignObject* object)
{
    if (!object)
        return;
    // The object becomes a KindText2 once its KindTextBox layout has been recognised; from here on
    // only the file layout differs.
    object->kind = KindText2;
    object->shapeParams[0] = 0.0f;
    // ReadExchangeRecords has already made sure of both before it reads objects.
    if (!CurrentDocument || !CurrentDocument->settings)
        return;
    char* text = TakeAllocatedText();
    int32_t skip = 0;
    int16_t alignment = 0;
    uint8_t font[kFontBlockSize];
    if (!TakeLength(&skip) || !SkipBytes(skip) || !TakeShort(&alignment) ||
        !TakeBytes(font, sizeof font)) {
        std::free(text);
        return;
    }
    // An alignment of 1 stays 1, -1 becomes 2, and anything else becomes 0.
    object->orientation = alignment == 1 ? 1 : alignment == -1 ? 2 : 0;
    SetTextObjectText(object, text, font);
}

// Reads what follows the points for each kind. PassOverObject skips the same bytes for the kinds
// it handles, so a change of layout here must be made there too, or the next tag would be read
// from the wrong place.
void ReadExchangeObjectExtras(DesignObject* object, LayerRecord* layer)
{
    if (!object)
        return;
    switch (object->kind) {
    case KindWall:
        TakeChildEntries(object, TagOpening);
        break;
    case KindDeck:
        TakeChildEntries(object, TagDeckPart);
        break;
    case KindText:
    case KindText2:
        ReadExchangeTextBlock(object);
        break;
    case KindTextBox:
        ReadExchangeTextWindowBlock(object);
        break;
    case KindPicture:
        TakePicturePath(object);
        break;
    default:
        break;
    }
}

void TakeAttributesAndPoints(DesignObject* object)
{
    ReadExchangeObjectAttributes(object);
    if (ExchangeReadFailed)
        return;
    // The counts from the file are cleared before the points are appended. The ring count is then
    // put back, while pointCount is left to the appending, so it reflects the points really read.
    const int16_t rings = object->ringCount;
    object->ringCount = 0;
    object->pointCount = 0;
    ReadExchangePoints(object);
    object->ringCount = rings;
}

DesignObject* ReadExchangeObject(LayerRecord* layer)
{
    if (!layer)
        return nullptr;
    DesignObject* object = NewReadObject(layer);
    if (!object) {
        FailExchangeRead();
        return nullptr;
    }
    // Listed before its fields are read, so that an object whose read fails is still freed at the
    // end of the pass.
    if (PassObjects)
        PassObjects->push_back(object);
    TakeAttributesAndPoints(object);
    // Returned although incomplete; callers must check ExchangeReadFailed before relying on it.
    if (ExchangeReadFailed)
        return object;
    // The plant is looked up by the first point's texture, so the points must have been read.
    if (object->kind == KindPlant && object->firstPoint)
        object->plantRecord = FindPlantRecord(object->firstPoint->texture1);
    RecomputeObjectBounds(object);
    ReadExchangeObjectExtras(object, layer);
    if (object->kind == KindWall) {
        // True for heights that round to 0 or less: 0.4 gives floor(0.9) = 0 and takes the layer's
        // height, while 0.5 gives 1 and stays.
        if (std::floor(static_cast<double>(object->shapeParams[0]) + 0.5) < 1.0)
            object->shapeParams[0] = layer->height;
        // 5.9 becomes 16, while 6 is kept.
        if (object->shapeParams[1] < 6.0f)
            object->shapeParams[1] = 16.0f;
    }
    return object;
}

// Skips 4 bytes and returns the block that follows, which the caller must free or hand to
// AttachGroupBlock.
uint8_t* ReadExchangeAttachment()
{
    uint8_t* block = static_cast<uint8_t*>(std::calloc(kAttachedGroupBlockSize, 1));
    if (!block)
        return nullptr;
    if (!SkipBytes(4) || !TakeBytes(block, kAttachedGroupBlockSize)) {
        std::free(block);
        return nullptr;
    }
    return block;
}

// Takes over the block in every case: it is either freed here or kept as the group's attachment. A
// null block clears the attachment and leaves subKind and baseHeight alone.
void AttachGroupBlock(DesignObject* group, uint8_t* block)
{
    // The block belongs to LibraryObject groups alone: another kind keeps the
    // attachment its own kind gave it.
    if (!group || group->kind != KindLibraryObject) {
        std::free(block);
        return;
    }
    std::free(group->attachment);
    group->attachment = block;
    if (block) {
        group->subKind = kSubKindGroupWithBlock;
        // The float's 4 bytes, little-endian, as the estimator reads them too.
        uint32_t bits = 0;
        // Built byte by byte so the result does not depend on the machine's byte order: 00 00 80
        // 3F gives 0x3F800000, which is 1.0.
        for (int i = 0; i < 4; ++i)
            bits |= uint32_t{block[kAttachedGroupBaseHeightOffset + i]} << (8 * i);
        std::memcpy(&group->baseHeight, &bits, 4);
    }
}

namespace {

// The kind of the object whose attribute block comes next: -1 when the loaded
// bytes do not hold the block whole (the object is then read the ordinary
// way).
int32_t KindOfNextObject()
{
    // Only peeks, so the stream does not move and the object can still be read either way.
    const uint8_t* bytes = BoundedReadFailed ? nullptr : PeekLoadedStreamBytes(kAttributeBytes);
    // The kind follows the 4-byte serial, hence offset 4. A negative kind also sends the object
    // down the ordinary way, since the caller tests for 0 or more.
    return bytes ? static_cast<int16_t>(LoadLittleEndian16(bytes + 4)) : -1;
}

// A text as TakeAllocatedText reads it: a length, and for a length above 0
// that many bytes, which must be there.
bool PassOverText()
{
    int32_t length = 0;
    if (!TakeLong(&length))
        return false;
    return length <= 0 || SkipBytes(length);
}

// The attribute block and point list of an object, as TakeAttributesAndPoints
// reads them.
bool PassOverAttributesAndPoints()
{
    int32_t count = 0;
    if (!SkipBytes(kAttributeBytes) || !TakeLong(&count))
        return false;
    // The same check as in ReadExchangePoints, so a bad count fails the read whether or not the
    // object is built.
    if (count < 0 || !StreamHasBytes(int64_t{count} * kPointRecordBytes))
        return FailExchangeRead();
    return SkipBytes(int64_t{count} * kPointRecordBytes);
}

// TakeChildEntries' entries: a tag each, and for childTag a child object and
// its opening block.
void PassOverChildEntries(int16_t childTag)
{
    int32_t count = 0;
    if (!TakeChildEntryCount(&count))
        return;
    for (int32_t i = 0; i < count && !ExchangeReadFailed; ++i) {
        int16_t tag = 0;
        if (!TakeShort(&tag))
            return;
        // The opening block is skipped only if the child before it was passed over whole.
        if (tag == childTag && PassOverAttributesAndPoints())
            SkipBytes(kOpeningBlockSize);
    }
}

// The bytes ReadExchangeObject and ReadExchangeObjectExtras read for an object
// of the kind.
void PassOverObject(int16_t kind)
{
    if (!PassOverAttributesAndPoints())
        return;
    // KindPicture has no case because ReadExchangeRecords does not send pictures here.
    switch (kind) {
    case KindWall:
        PassOverChildEntries(TagOpening);
        break;
    case KindDeck:
        PassOverChildEntries(TagDeckPart);
        break;
    case KindText:
    case KindText2:
        if (PassOverText())
            SkipBytes(kFontBlockSize);
        break;
    case KindTextBox: {
        int32_t skip = 0;
        int16_t alignment = 0;
        (void)(PassOverText() && TakeLength(&skip) && SkipBytes(skip) && TakeShort(&alignment) &&
               SkipBytes(kFontBlockSize));
        break;
    }
    default:
        break;
    }
}

} // namespace

int ReadExchangeRecords()
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !document->settings)
        return 0;
    std::vector<DesignObject*> objects;
    // Points at a local vector, so it must be null again before this function returns.
    PassObjects = &objects;
    LayerRecord* passLayer = nullptr;
    DesignObject* group = nullptr;
    DesignObject* lastObject = nullptr;
    bool chosenInPass = false;

    int16_t tag = 0;
    TakeShort(&tag);
    while (!ExchangeReadFailed && tag != TagEnd) {
        PrefetchLoadedStream();
        switch (tag) {
        case TagLayer:
            passLayer = ReadExchangeLayer();
            if (!passLayer)
                break;
            // The first active layer wins; later active ones do not replace it.
            if (passLayer->active && !StartLayer)
                StartLayer = passLayer;
            SetViewCameraByLayerName(passLayer->name);
            break;
        case TagObject: {
            DesignObject* const previous = lastObject;
            const int32_t kind = passLayer ? KindOfNextObject() : -1;
            // Pictures are built in full because one may become ChosenPicture; for other kinds it
            // is enough to check and skip their bytes.
            if (kind >= 0 && kind != KindPicture) {
                PassOverObject(static_cast<int16_t>(kind));
                lastObject = &PassedOverObject;
                DropPassObject(previous, lastObject, group);
                break;
            }
            DesignObject* object = ReadExchangeObject(passLayer);
            if (object)
                lastObject = object;
            if (!ExchangeReadFailed)
                NoteChosenPicture(object, &chosenInPass);
            // The previous object is released only after lastObject has moved on. Take picture P,
            // a group start, a wall and a group end: P stays while it is the last object, then
            // because it is the group, and goes at the group end unless it was chosen.
            DropPassObject(previous, lastObject, group);
            break;
        }
        case TagGroupBegin:
        case TagAttachedGroupBegin: {
            DesignObject* const previousGroup = group;
            // The group is the object read just before this tag. Only one is open at a time, so a
            // second start replaces the first.
            group = lastObject;
            if (tag == TagAttachedGroupBegin) {
                // Read even when the group is only the marker, because the stream must move past
                // the block.
                uint8_t* block = ReadExchangeAttachment();
                if (group == &PassedOverObject)
                    std::free(block);
                else
                    AttachGroupBlock(group, block);
            }
            DropPassObject(previousGroup, lastObject, group);
            break;
        }
        case TagGroupEnd:
        case TagAttachedGroupEnd: {
            // Remembered because CloseGroup clears group; only then does DropPassObject no longer
            // spare the object as the open group.
            DesignObject* const closed = group;
            CloseGroup(&group);
            DropPassObject(closed, lastObject, group);
            break;
        }
        // An unknown tag uses up its own two bytes, and the next value is taken as a tag.
        default:
            break;
        }
        if (!ExchangeReadFailed)
            TakeShort(&tag);
    }
    // Cleared before FreePassObjects, which spares ChosenPicture; a picture from a failed pass is
    // thereby freed with the others.
    if (ExchangeReadFailed && ChosenPicture && chosenInPass)
        ChosenPicture = nullptr;
    FreePassObjects();
    PassObjects = nullptr;
    return ExchangeReadFailed ? 0 : 1;
}

void ReadExchangeColorRecords()
{
    DocumentRecord* document = CurrentDocument;
    int16_t tag = 0;
    // The check for 2 bytes lets a list without an end tag stop quietly at the end of the data,
    // without counting as a failed read.
    while (!ExchangeReadFailed && StreamHasBytes(2) && TakeShort(&tag) && tag != TagColorListEnd) {
        if (tag != TagColorListEntry)
            continue;
        FreeCopyBuffer();
        for (int i = 0; i < kCustomColorCount; ++i) {
            Rgb16 c;
            if (!TakeColor(&c))
                break;
            // The colours are read even without a document to put them in, so the stream stays in
            // step.
            if (document && document->settings)
                document->settings->customColors[i] =
                    (c.red & 0xFFu) | (c.green & 0xFFu) << 8 | (c.blue & 0xFFu) << 16;
        }
        FreeCopyBuffer();
    }
}

// Searches an object, then its children, then its next sibling, and stops at the first match.
// Siblings are walked in the loop, so the recursion goes only as deep as the tree.
bool SetObjectLinkInTree(DesignObject* object, uint32_t serial, int32_t value)
{
    for (DesignObject* o = object; o; o = o->next) {
        if (o->serial == serial) {
            o->storedValue = value;
            return true;
        }
        if (SetObjectLinkInTree(o->firstChild, serial, value))
            return true;
    }
    return false;
}

void SetObjectLinkBySerial(uint32_t serial, int32_t value)
{
    if (!CurrentDocument)
        return;
    for (LayerRecord* layer = CurrentDocument->firstLayer; layer; layer = layer->next) {
        if (SetObjectLinkInTree(layer->firstObject, serial, value))
            return;
    }
}

void ReadExchangeObjectLink()
{
    int32_t serial = 0;
    int32_t value = 0;
    // Both values are taken before the search, so a serial that no object has changes nothing and
    // the stream still moves on.
    if (TakeLong(&serial) && TakeLong(&value))
        SetObjectLinkBySerial(static_cast<uint32_t>(serial), value);
}

// Returns 1 only when the whole file was read; every other way out returns 0.
int ReadExchangeFile(const char* path)
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !ActiveImageView) {
        ReadMeasureFormatIni();
        return 0;
    }
    if (!path)
        return 0;
    const StreamHandle file = OpenFileToRead(path);
    if (file == kInvalidStreamHandle)
        return 0;
    StreamMemoryMode = 0;
    StreamFileHandle = file;
    // One read of the whole file; should it fail, the fields come from the file.
    BeginStreamFileRead();
    // A flag left over from an earlier read would end the record loop before its first record.
    ExchangeReadFailed = false;
    ModelAsks.ClearStatusBar();

    ExchangeGlobals before;
    TakeExchangeGlobals(&before);
    // The settings the read replaces are kept until it has succeeded.
    DesignSettings* const settingsBefore = document->settings;

    // A second document start must not keep the first one's floor or picture;
    // the old picture may lie in a layer by now, so it is only forgotten.
    ChosenPicture = nullptr;
    StartLayer = nullptr;

    // Marks where the document's layers end now. If A and B exist and the read adds C before
    // failing, only what follows B is deleted; with no layers before, deletion starts at the
    // first.
    LayerRecord* lastLayerBefore = document->firstLayer;
    while (lastLayerBefore && lastLayerBefore->next)
        lastLayerBefore = lastLayerBefore->next;

    const bool headerRead = ReadExchangeHeader() == 1;
    // Only an exact match is accepted. At this point no layer or settings have changed, so
    // restoring the globals is enough. An incomplete header goes on to the common clean-up below
    // instead.
    if (headerRead && StreamReadVersion != kExchangeVersion) {
        RestoreExchangeGlobals(before);
        ShowDamagedFileBox();
        CloseStreamFile();
        return 0;
    }
    // Detached so that ReadExchangeSettings, which frees the document's settings before storing
    // new ones, does not free those kept for a failure.
    document->settings = nullptr;
    bool ok = headerRead && ReadExchangeSettings() == 1;
    if (ok) {
        DesignSettings* settings = document->settings;
        SetEditorStartingValues(settings);
        SetTranslatedName(WorkingBitmapName, "Untitled.BMP");
        SetTranslatedName(ColorListFileName, "Untitled.QCC");
        SetTranslatedName(MaskFileName, "Untitled.QOM");
        ImageFileName[0] = '\0';
        ok = ReadExchangeRecords() == 1;
    }
    CloseStreamFile();
    if (!ok) {
        // No half-read design: the floors this read added go again.
        LayerRecord* added = lastLayerBefore ? lastLayerBefore->next : document->firstLayer;
        while (added) {
            // Taken before the layer is deleted, as its link cannot be read afterwards.
            LayerRecord* next = added->next;
            DeleteLayer(added);
            added = next;
        }
        FreeDesignSettings(document->settings);
        document->settings = settingsBefore;
        // Also takes StartLayer and ChosenPicture back to their earlier values, since StartLayer
        // may point to a layer just deleted.
        RestoreExchangeGlobals(before);
        ShowDamagedFileBox();
        return 0;
    }
    // Only now is there no way back to the old settings, so they can go.
    FreeDesignSettings(settingsBefore);
    ReadMeasureFormatIni();
    return 1;
}
