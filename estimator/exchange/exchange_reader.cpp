/*
 * Turns the bytes of an exchange file into a new set of floors, settings, snapshots and palettes
 * for the current estimate. The header comes first and sets ExchangeFileVersion, which decides the
 * fields that the later steps expect. Everything after it is read into a staging document that
 * stands in as CurrentEstimate, and the real document takes the results over only when
 * ExchangeReadFailed is still clear. The stream, the version and that flag are global state, so
 * one read has to finish before another starts. Settings follow a table, while floors and elements
 * follow a loop over tagged records.
 */
#include "estimator/exchange/exchange_reader.h"

#include "base/app_globals.h"
#include "base/bounded_read.h"
#include "base/bounded_text.h"
#include "base/byte_stream.h"
#include "base/file_access.h"
#include "base/file_block.h"
#include "base/host_blocks.h"
#include "base/host_messages.h"
#include "base/language.h"
#include "base/message_box.h"
#include "base/object_kinds.h"
#include "estimator/exchange/exchange_elements.h"
#include "estimator/exchange/exchange_host_blocks.h"
#include "estimator/exchange/exchange_section.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/catalogues.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/texture_registry.h"

#include <cstdlib>
#include <cstring>

// Exact versions, not a range: a file that says 9500 is refused although 9000 and 10000 are
// accepted.
const int32_t kAcceptedExchangeVersions[kAcceptedVersionCount] = {5000,  7500,  8000,  9000, 10000,
                                                                  12000, 14000, 14100, 14200};
// Set by the header and read by every version test after it, so nothing that depends on the
// version may be read earlier.
int32_t ExchangeFileVersion = 0;
int16_t ExchangeHeaderWord = 0;
uint8_t DefaultTextFont[kFontBlockSize] = {};

namespace {

// A host folder must leave room for the longest path built under it.
constexpr size_t kHostFolderLimit = 400;
// Both the read buffer and the settings field have this size, so a Text run overwrites the field
// to its end.
constexpr int kTextFieldSize = 512;
// Names the bytes of a read from memory to the stream; no file has it.
constexpr StreamHandle kBytesHandle = 0x7FFFFFF0;

// How one run of settings values is read and where it goes.
enum class Value : uint8_t {
    Raw,           // width bytes each, copied as read
    FloatToShort,  // a float stored as a short, plus 0.5 and truncated
    SettingsFont,
    DefaultFont,
    TextureLong,   // a texture reference (a plain long before 8000), 4 bytes
    TextureShort,  // the same, its low 16 bits
    Colors,        // three shorts each, stored as one colour value
    Text,          // a text into a 512-byte field
    ClearedByte,   // read, then 0
    Dropped,       // width bytes read and dropped
};

// One table row: count values, stored width bytes apart from offset at. The row {0, Raw, 4, 4, 32}
// fills 32, 36, 40 and 44. For kinds other than Raw and Dropped, width is just the step in the
// settings: a colour takes three shorts from the file but 4 bytes here, so the 72 colours from 422
// end right before 710. The rows are in file order, so moving one, or changing its width or count,
// shifts all later reads.
struct SettingsRun {
    // The first version that holds the run; 0 means every accepted one.
    int32_t since;
    Value how;
    uint8_t width;
    uint8_t count;
    int16_t at;
};

// The settings record after its leading 100, in file order.
constexpr SettingsRun kSettingsRuns[] = {
    {0, Value::Raw, 1, 2, 29},
    {0, Value::Raw, 4, 4, 32},
    {0, Value::Raw, 2, 1, 54},
    {0, Value::FloatToShort, 4, 1, 56},
    {0, Value::Raw, 4, 4, kDesignExtentsAt},
    {0, Value::Raw, 2, 1, kPrimaryOptionCodeAt},
    {0, Value::Raw, 2, 3, 126},
    {0, Value::Raw, 2, 27, 1740},
    {0, Value::Raw, 2, 3, 132},
    {0, Value::Raw, 2, 3, 1354},
    {0, Value::SettingsFont, 0, 1, kSettingsFontAt},
    {0, Value::DefaultFont, 0, 1, 0},
    {8000, Value::Raw, 2, 1, 352},
    {0, Value::Raw, 4, 1, kDrawingScaleAt},
    {0, Value::Raw, 2, 1, kCurveStepCountAt},
    {0, Value::Raw, 4, 1, kZoomFactorAt},
    {0, Value::Raw, 2, 1, 234},
    {0, Value::Raw, 2, 1, 334},
    {0, Value::Raw, 2, 1, kUnitSystemAt},
    {0, Value::Raw, 4, 3, 354},
    {0, Value::Raw, 4, 1, 1728},
    {0, Value::Raw, 2, 3, 398},
    {0, Value::TextureLong, 4, 1, 710},
    {0, Value::Raw, 2, 2, 1642},
    {0, Value::Raw, 2, 3, 114},
    {0, Value::TextureShort, 4, 1, 786},
    {0, Value::Raw, 2, 2, 1646},
    {0, Value::Raw, 2, 1, 410},
    {0, Value::Raw, 4, 2, 412},
    {0, Value::Raw, 4, 1, 1724},
    {0, Value::Raw, 4, 2, 1732},
    {0, Value::Colors, 4, 72, 422},
    {0, Value::Raw, 4, 1, kDefaultElementSizeAt},
    {0, Value::Raw, 2, 1, 792},
    {0, Value::Text, 0, 1, 822},
    {0, Value::Raw, 1, 1, 1334},
    {0, Value::Raw, 4, 2, 1336},
    {0, Value::Raw, 1, 2, 1344},
    {0, Value::Raw, 1, 1, 1360},
    {0, Value::Raw, 4, 5, 1366},
    {0, Value::Raw, 4, 10, 1448},
    {0, Value::Raw, 4, 1, 1444},
    {0, Value::Raw, 1, 1, 1490},
    {0, Value::Raw, 4, 1, kDefaultElementOffsetAt},
    {0, Value::Raw, 4, 5, 1592},
    {0, Value::Raw, 1, 1, 1612},
    {0, Value::Raw, 4, 1, 1614},
    {0, Value::ClearedByte, 1, 1, 1619},
    {0, Value::Raw, 4, 1, 1638},
    {0, Value::Raw, 4, 2, kElementCounterAt},
    {8000, Value::Raw, 1, 1, 1882},
    {8000, Value::Raw, 4, 2, 1884},
    {8000, Value::Raw, 2, 2, 1892},
    {8000, Value::Raw, 4, 2, 1896},
    {8000, Value::Raw, 4, 1, 2948},
    {8000, Value::Text, 0, 1, 2954},
    {8000, Value::Raw, 4, 3, 3466},
    {9000, Value::Raw, 4, 2, 2928},
    {9000, Value::Raw, 4, 1, 2940},
    {9000, Value::Raw, 4, 1, 2936},
    {9000, Value::Raw, 4, 1, 2944},
    {9000, Value::Raw, 4, 4, 3482},
    {9000, Value::Raw, 1, 1, 3498},
    {9000, Value::Raw, 2, 6, 3500},
    {9000, Value::Raw, 4, 1, 3512},
    {9000, Value::Raw, 1, 3, 3516},
    {9000, Value::Dropped, 1, 1, 0},
    {9000, Value::Raw, 1, 1, 3520},
    {9000, Value::Raw, 2, 1, 396},
    {9000, Value::Raw, 2, 1, 1506},
    {9000, Value::Raw, 2, 1, 1488},
    {9000, Value::Raw, 4, 1, 1628},
    {9000, Value::Raw, 2, 1, 1632},
    {9000, Value::Raw, 1, 1, 3649},
    {12000, Value::Raw, 2, 9, 3650},
    {12000, Value::Raw, 4, 5, 3668},
    {12000, Value::Raw, 4, 1, 3692},
    {12000, Value::Raw, 4, 1, 3688},
    {12000, Value::Raw, 1, 1, 3696},
    {14000, Value::Raw, 4, 4, 3698},
    {14000, Value::Raw, 1, 2, 3714},
    {14000, Value::Raw, 4, 3, 3716},
    {14000, Value::Raw, 2, 1, 3728},
    {14000, Value::Raw, 4, 1, 3730},
    {14000, Value::Raw, 2, 1, 3734},
    {14000, Value::Raw, 4, 1, 3736},
    {14000, Value::Raw, 2, 1, 3740},
    {14000, Value::Raw, 4, 3, 3742},
    {14000, Value::Raw, 2, 6, 3754},
    {14000, Value::Raw, 4, 1, 3766},
    {14000, Value::Raw, 1, 1, 3770},
    {14000, Value::Raw, 4, 2, 3772},
    {14000, Value::Raw, 1, 1, 2953},
    {14000, Value::Raw, 1, 1, 3780},
    {14100, Value::Raw, 4, 32, 3782},
    {14100, Value::Raw, 2, 3, 3910},
    {14100, Value::Raw, 4, 1, 3916},
    {14200, Value::Raw, 4, 4, 3920},
    {14200, Value::Raw, 1, 1, 3936},
    {14200, Value::Raw, 4, 2, 3938},
    {14200, Value::Raw, 2, 3, 3946},
};

// height (negated), weight, italic, underline, face into a LOGFONT block.
bool TakeFont(uint8_t* font)
{
    // All fields go into locals first, so a record cut short leaves the caller's font as it was.
    int32_t height = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    char face[kFontFaceSize] = {};
    if (!TakeLong(&height) || !TakeLong(&weight) || !TakeByte(&italic) ||
        !TakeByte(&underline) || !TakeBoundedText(face, sizeof face))
        return false;
    // A negative LOGFONT height asks for a character height instead of a cell height. A height of
    // 12 becomes -12, stored low byte first as F4 FF FF FF. The clamp covers the lowest 32-bit
    // value, which has no positive counterpart.
    const int32_t negated = NegateClamped(height);
    for (int i = 0; i < 4; ++i) {
        font[kFontHeightAt + i] = static_cast<uint8_t>(static_cast<uint32_t>(negated) >> (8 * i));
        font[kFontWeightAt + i] = static_cast<uint8_t>(static_cast<uint32_t>(weight) >> (8 * i));
    }
    font[kFontItalicAt] = italic;
    font[kFontUnderlineAt] = underline;
    std::memcpy(font + kFontFaceAt, face, sizeof face);
    return true;
}

int32_t TakeSettingsTexture()
{
    // From 8000 on the file names the texture and the id is looked up; before that it holds the
    // number itself. A failed read of the number gives 0.
    if (ExchangeFileVersion >= 8000)
        return ReadTextureNameId();
    int32_t value = 0;
    TakeLong(&value);
    return value;
}

// Reads the run value by value and stops when a read fails. The result tells
// ReadExchangeSettingsRecord whether the next row can still be trusted to start at the right
// place.
bool TakeSettingsRun(EstimateSettings* s, const SettingsRun& run)
{
    for (int i = 0; i < run.count && !ExchangeReadFailed; ++i) {
        const int at = run.at + run.width * i;
        switch (run.how) {
        case Value::Raw: {
            uint8_t bytes[4] = {};
            if (TakeBytes(bytes, run.width))
                SetSettingsBytes(s, at, bytes, run.width);
            break;
        }
        case Value::FloatToShort: {
            float value = 0.0f;
            if (TakeFloat(&value))
                SetSettingsShort(s, at, RoundToShort(value));
            break;
        }
        case Value::SettingsFont: {
            uint8_t font[kFontBlockSize];
            // Starts from the font already in the settings, because the file holds just some
            // LOGFONT fields and the others must keep their values.
            std::memcpy(font, s->bytes + kSettingsFontAt, sizeof font);
            if (TakeFont(font))
                SetSettingsBytes(s, kSettingsFontAt, font, kFontBlockSize);
            break;
        }
        case Value::DefaultFont:
            // This font goes to the global DefaultTextFont and not into the settings record, so
            // the row's offset is unused.
            TakeFont(DefaultTextFont);
            break;
        case Value::TextureLong:
            SetSettingsLong(s, at, TakeSettingsTexture());
            break;
        case Value::TextureShort:
            // Reads the same 4-byte or named reference as TextureLong; only the stored form is
            // narrower.
            SetSettingsShort(s, at, static_cast<int16_t>(TakeSettingsTexture() & 0xFFFF));
            break;
        case Value::Colors: {
            Rgb16 c = {};
            // Packs the low 8 bits of each part with red lowest, as in a Windows COLORREF: red
            // 0x12, green 0x34 and blue 0x56 give 0x00563412.
            if (TakeColor(&c))
                SetSettingsLong(s, at, static_cast<int32_t>((c.red & 0xFFu) | (c.green & 0xFFu) << 8 |
                                                            (c.blue & 0xFFu) << 16));
            break;
        }
        case Value::Text: {
            // Zeroed, since all 512 bytes are stored: a short text then leaves nothing of an older
            // one behind it.
            char text[kTextFieldSize] = {};
            if (TakeBoundedText(text, sizeof text))
                SetSettingsBytes(s, at, text, kTextFieldSize);
            break;
        }
        case Value::ClearedByte: {
            uint8_t value = 0;
            // The byte has to be taken to keep the stream in step, though its value is not used.
            TakeByte(&value);
            SetSettingsByte(s, at, 0);
            break;
        }
        case Value::Dropped:
            SkipBytes(run.width);
            break;
        }
    }
    return !ExchangeReadFailed;
}

bool IsAbsoluteFolder(const char* path)
{
    // The tests run left to right and stop at a mismatch, so a short text is not read past its
    // terminator. "C:" and "C:work" both fail, because on Windows they depend on the drive's
    // current folder.
    const bool drive = ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                       path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    const bool share = path[0] == '\\' && path[1] == '\\';
    return drive || share;
}

void TakeHostFolder()
{
    int32_t length = 0;
    char* folder = TakeAllocatedText(&length);
    if (!folder)
        return;
    // The folder roots every later path: only a whole, existing folder of
    // a sensible length replaces the one the tool was started in.
    const size_t n = std::strlen(folder);
    // The length in the file must match the text up to its first zero byte. If the file says 10
    // but a zero byte stands at position 4, n is 4 and the folder is refused.
    if (n == static_cast<size_t>(length) && n < kHostFolderLimit && IsAbsoluteFolder(folder) &&
        FolderExists(folder)) {
        // Drops one trailing separator, so "C:\Data\" becomes "C:\Data". A root of three
        // characters keeps its own, as "C:" alone would mean the drive's current folder.
        if (n > 3 && (folder[n - 1] == '\\' || folder[n - 1] == '/'))
            folder[n - 1] = '\0';
        SetProgramFolder(folder);
    }
    // Freed whether or not it was used, so SetProgramFolder must not hold on to the pointer.
    std::free(folder);
}

void ShowDamagedFileBox()
{
    ShowTaskModalBox(TranslateText("The Plug-In Exchange file has been damaged, or was created by "
                                   "a more recent version of Quarl! Habitry."),
                     TranslateText("File Error - Unrecognized Format"), kBoxOk | kBoxIconWarning);
}

// Gives 1 for front and back, 3 for left and right, and 2 for any other name, plan floors
// included. The comparison is exact and minds the case.
int16_t ViewKindOfName(const char* name)
{
    if (std::strcmp(name, "X_FRONT") == 0 || std::strcmp(name, "X_BACK") == 0)
        return 1;
    if (std::strcmp(name, "X_LEFT") == 0 || std::strcmp(name, "X_RIGHT") == 0)
        return 3;
    return 2;
}

// Creates the floor, fills it and only then appends it to the document, which owns it from there
// on. Until the append, a failed read has to delete it here.
EstimateFloor* TakeLayer(EstimateDocument* document)
{
    EstimateFloor* floor = CreateEstimateFloor("Untitled", 1, 1);
    if (!floor) {
        FailExchangeRead();
        return nullptr;
    }
    if (!TakeBoundedText(floor->name, kFloorNameSize) || !TakeByte(&floor->visible) ||
        !TakeByte(&floor->active) || !TakeFloat(&floor->elevation)) {
        DeleteEstimateFloor(floor);
        return nullptr;
    }
    // The bare top view name stands for the first floor, so the floor gets the longer name before
    // it is appended.
    if (std::strcmp(floor->name, "X_TOP") == 0)
        CopyBoundedText(floor->name, kFloorNameSize, "X_TOP_FIRST_FLOOR");
    AppendEstimateFloor(document, floor);
    // The file's flag was read to keep the stream in step; floors from a file are always shown.
    floor->visible = 1;
    return floor;
}

void CloseGroup(DesignElement** group)
{
    // The bounds are worked out once, when the last child is in. An end tag without an open group
    // does nothing, and clearing the pointer sends later objects straight to the floor again.
    if (*group)
        RecomputeElementBounds(*group, 1);
    *group = nullptr;
}

void TakeGroupBlock(DesignElement* group)
{
    int32_t dropped = 0;
    // Checks for the whole block before allocating, so a file that ends inside it fails the read.
    if (!TakeLong(&dropped) || !StreamHasBytes(kGroupBlockSize)) {
        FailExchangeRead();
        return;
    }
    auto* block = static_cast<uint8_t*>(std::calloc(kGroupBlockSize, 1));
    if (!block) {
        // Without memory the block is stepped over and reading goes on; the group then stays a
        // plain one.
        SkipBytes(kGroupBlockSize);
        return;
    }
    // The bytes are taken even without a group to hold them, because the next tag lies behind
    // them.
    if (!TakeBytes(block, kGroupBlockSize) || !group) {
        std::free(block);
        return;
    }
    // From here the block belongs to the group and must not be freed in this function.
    SetElementAttachment(group, block, AttachmentBlock);
    group->subType = kSubKindGroupWithBlock;
    // The 4 bytes are the float the editor reads as its base height.
    group->offsetDefault = FloatFromBits(LoadLittleEndian32(block + kGroupBlockOffsetAt));
}

void AppendGroupChild(DesignElement* group, DesignElement* e)
{
    // The element was read without being added to the floor, so its floor is copied from the group
    // and its links are cleared before it joins the child list.
    e->floor = group->floor;
    e->prev = e->next = nullptr;
    AppendChildElement(group, e);
}

} // namespace

bool IsAcceptedExchangeVersion(int32_t version)
{
    for (int32_t v : kAcceptedExchangeVersions) {
        if (v == version)
            return true;
    }
    return false;
}

bool ReadEstimatorExchangeHeader()
{
    int32_t session = 0;
    int32_t version = 0;
    if (!TakeLong(&session))
        return false;
    // Stored and registered before the version is known, so this happens even for a file whose
    // version is then refused.
    ExchangeSessionNumber = session;
    RegisterSessionMessages(session);
    if (!TakeLong(&version))
        return false;
    ExchangeFileVersion = version;
    if (!TakeShort(&ExchangeHeaderWord))
        return false;
    // A folder that is refused does not fail the header; the program folder simply stays as it is.
    TakeHostFolder();
    int32_t length = 0;
    // Steps over a last block that gives its own length, leaving the stream at the settings
    // record.
    return TakeLength(&length) && SkipBytes(length);
}

void ReadExchangeSettingsRecord()
{
    EstimateDocument* document = CurrentEstimate;
    if (!document)
        return;
    EstimateSettings* settings = AllocateEstimateSettings();
    if (!settings) {
        FailExchangeRead();
        return;
    }
    // The new record is in place before anything is read into it, so a failed read leaves it with
    // the document, to be freed along with it.
    FreeEstimateSettings(document->settings);
    document->settings = settings;
    int16_t tag = 0;
    // Another tag leaves the settings as AllocateEstimateSettings made them and does not count as
    // a failed read.
    if (!TakeShort(&tag) || tag != kTagSettingsRecord)
        return;
    for (const SettingsRun& run : kSettingsRuns) {
        // Fields newer than the file take no bytes from it and keep their initial values.
        if (ExchangeFileVersion < run.since)
            continue;
        if (!TakeSettingsRun(settings, run))
            return;
    }
}

void ReadEstimatorExchangeRecords()
{
    EstimateDocument* document = CurrentEstimate;
    if (!document || !document->settings)
        return;
    // The loop's state: the floor that receives objects, the element read last, and the open
    // group, if any.
    EstimateFloor* floor = nullptr;
    DesignElement* last = nullptr;
    DesignElement* group = nullptr;
    int16_t tag = 0;
    if (!StreamHasBytes(2) || !TakeShort(&tag))
        return;
    while (tag != kTagEnd && !ExchangeReadFailed) {
        PrefetchLoadedStream();
        switch (tag) {
        case kTagLayer:
            floor = TakeLayer(document);
            // Each layer overwrites the view kind, so the last one in the file decides it.
            if (floor)
                SetSettingsShort(document->settings, kViewKindAt, ViewKindOfName(floor->name));
            break;
        case kTagObject: {
            if (!floor)
                break;
            // Inside a group the element is not added to the floor, since AppendGroupChild puts it
            // under the group instead.
            DesignElement* e = ReadExchangeElement(floor, group == nullptr);
            if (e && group)
                AppendGroupChild(group, e);
            if (e)
                last = e;
            break;
        }
        case kTagGroupBegin:
            // The group is the object read just before this tag. Object A, group begin, objects B
            // and C, group end: B and C become children of A, and the next object goes to the
            // floor.
            group = last;
            break;
        case kTagAttachedGroupBegin:
            group = last;
            TakeGroupBlock(group);
            break;
        case kTagGroupEnd:
        case kTagAttachedGroupEnd:
            CloseGroup(&group);
            break;
        case kTagFloorPlan:
            ReadFloorPlanGraph(floor);
            break;
        default:
            // An unknown tag has no length to go by, so just its two bytes are passed and the next
            // short is taken as a tag.
            break;
        }
        if (ExchangeReadFailed)
            break;
        // A clean end of the file ends the records as End does; a lone byte
        // is a record cut short.
        const uint32_t left = StreamBytesRemaining();
        if (left == 0)
            break;
        if (!TakeShort(&tag))
            break;
    }
}

bool ReadEstimatorExchangeBytes(const uint8_t* data, uint32_t size)
{
    EstimateDocument* document = CurrentEstimate;
    // Null data is accepted with a size of 0; the header read then fails and the message box
    // appears.
    if (!document || (!data && size))
        return false;
    const PlantDescriptionReads plantFiles;
    // The stream walks the bytes where they are, as a file read whole: the
    // loaded-file reads take every field straight from memory.
    const StreamHandle previousHandle = StreamFileHandle;
    const uint8_t previousMode = StreamMemoryMode;
    StreamLoadedFile = {};
    StreamLoadedFile.handle = kBytesHandle;
    // The cast only fits the type of the field: the caller's bytes are const, so the stream must
    // not write to them.
    StreamLoadedFile.bytes = const_cast<uint8_t*>(data ? data : reinterpret_cast<const uint8_t*>(""));
    StreamLoadedFile.size = size;
    StreamFileHandle = kBytesHandle;
    StreamMemoryMode = 0;
    // Clears what an earlier read may have left, or the loops below would stop at once.
    ExchangeReadFailed = false;
    // Every way out from here on must run this first, or the stream would keep pointing at bytes
    // that the caller may release.
    auto endPass = [&] {
        // The bytes are the caller's: forget them without freeing.
        StreamLoadedFile = {};
        StreamFileHandle = previousHandle;
        StreamMemoryMode = previousMode;
    };

    const bool headerRead = ReadEstimatorExchangeHeader();
    if (!headerRead || !IsAcceptedExchangeVersion(ExchangeFileVersion)) {
        endPass();
        ShowDamagedFileBox();
        return false;
    }

    // Read into fresh records; the document's floors and settings are
    // replaced only once the whole file has been read.
    EstimateDocument staging = *document;
    // The copy is shallow. Clearing these pointers keeps the readers, and the cleanup after a
    // failure, away from the document's own records.
    staging.firstFloor = staging.currentFloor = staging.thirdFloor = nullptr;
    staging.settings = nullptr;
    staging.optionSnapshots = nullptr;
    staging.palettes = nullptr;
    // The readers write to CurrentEstimate. It points at a local until it is set back below, so no
    // return may come in between.
    CurrentEstimate = &staging;
    ReadExchangeSettingsRecord();
    // Files before 10000 skip ReadOptionSnapshots; a true left by an earlier file would make the
    // code below swap the document's snapshots for an empty list.
    OptionSnapshotsRead = false;
    if (ExchangeFileVersion >= 10000) {
        ReadOptionSnapshots();
        ReadPaletteGroups();
    }
    if (ExchangeFileVersion >= 14200) {
        SkipHostBlockA();
        SkipHostGrid();
    }
    ReadEstimatorExchangeRecords();
    if (!ExchangeReadFailed)
        ReadEstimatorSection();
    CurrentEstimate = document;
    endPass();

    if (ExchangeReadFailed) {
        // The staging document owns all that was read, so freeing its four parts undoes the read
        // and the document stays as it was.
        DeleteEstimateFloors(&staging);
        FreeEstimateSettings(staging.settings);
        FreeOptionSnapshots(staging.optionSnapshots);
        FreePaletteGroups(staging.palettes);
        ShowDamagedFileBox();
        return false;
    }
    // The takeover: old records are freed first, then the staging pointers move across. The
    // staging document is not freed, as its records now belong to the document.
    DeleteEstimateFloors(document);
    FreeEstimateSettings(document->settings);
    document->settings = staging.settings;
    document->firstFloor = staging.firstFloor;
    document->currentFloor = staging.currentFloor;
    if (OptionSnapshotsRead) {
        FreeOptionSnapshots(document->optionSnapshots);
        document->optionSnapshots = staging.optionSnapshots;
    }
    // Unlike the snapshots, the palettes are replaced even when the file brings none.
    if (ExchangeFileVersion >= 10000) {
        FreePaletteGroups(document->palettes);
        document->palettes = staging.palettes;
    }

    EstimateFloor* named[3] = {FindEstimateFloor(document, kFirstFloor),
                               FindEstimateFloor(document, kSecondFloor),
                               FindEstimateFloor(document, kThirdFloor)};
    // The document already holds the new records here, so this false does not mean it was left
    // unchanged.
    if (!named[0] || !named[1] || !named[2])
        return false;
    for (EstimateFloor* f : named) {
        // The first match in floor order wins: with the first floor inactive and the other two
        // active, the second becomes current. Without a match the floor set above stays.
        if (f->active && f->visible) {
            document->currentFloor = f;
            break;
        }
    }
    return true;
}

// Loads the file, hands its bytes to read and returns the block afterwards whatever the result, so
// read must not keep pointers into the data.
bool ReadLoadedFile(const char* path, bool (*read)(const uint8_t* data, uint32_t size))
{
    if (!CurrentEstimate || !path)
        return false;
    uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!LoadExchangeFileBytes(path, &data, &size))
        return false;
    const bool done = read(data, size);
    ReturnFileBlock(data);
    return done;
}

bool ReadEstimatorExchangeFile(const char* path)
{
    return ReadLoadedFile(path, ReadEstimatorExchangeBytes);
}

// On success the caller owns the block and gives it back with ReturnFileBlock. Once the arguments
// pass the check, a failure leaves the outputs null and 0.
bool LoadExchangeFileBytes(const char* path, uint8_t** data, uint32_t* size)
{
    if (!path || !data || !size)
        return false;
    *data = nullptr;
    *size = 0;
    const StreamHandle file = OpenFileToRead(path);
    if (file == kInvalidStreamHandle)
        return false;
    // The end position gives the length. A negative result means the seek failed, and the file
    // then counts as unreadable.
    const int32_t length = SeekStreamFile(file, 0, kSeekFromEnd);
    bool read = length >= 0 && SeekStreamFile(file, 0, kSeekFromStart) == 0;
    uint8_t* bytes = read ? TakeFileBlock(static_cast<size_t>(length)) : nullptr;
    // A short read counts as a failure. An empty file is not read at all, but still needs a block
    // to succeed.
    read = bytes && (length == 0 || ReadFileBytes(file, bytes, static_cast<uint32_t>(length)) == length);
    CloseStreamFileHandle(file);
    if (!read) {
        // The block may be null here, when the seek or the allocation failed.
        ReturnFileBlock(bytes);
        return false;
    }
    *data = bytes;
    *size = static_cast<uint32_t>(length);
    return true;
}
