/*
 * Walks the tagged records of the estimator's section of the exchange stream, and builds the bytes
 * of the reply that carries the same settings back. The Take functions gather values in a local
 * SectionRead, and ApplySection copies them to the global settings only once the walk is over; a
 * sheet is the exception, handed on as soon as it is read. In the other direction
 * WriteExchangeFile collects the current values and cost rows, BuildExchangeReply lays them out,
 * and the platform writes them. Both directions share the option and board tables, so their order
 * is part of the file format. Everything that touches the sheet, cost list or disk goes through
 * SectionSide.
 */
#include "estimator/exchange/exchange_section.h"

#include "base/bounded_read.h"
#include "base/byte_stream.h"
#include "base/language.h"
#include "base/message_box.h"
#include "base/request_stub.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/setup_values.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// While set, ApplySection still takes the font and cost rows from the file but leaves options,
// roofing area, colours and board lengths as they are.
bool KeepEditedOptions = false;
bool SectionRowsLoaded = false;
bool SectionSheetLoaded = false;
bool SaveFailed = false;
SectionRead LastSectionRead = {};

namespace {

constexpr SectionPlatform kUnanswered = {
    RequestStub<decltype(SectionPlatform::PutSectionCostRows)>::Do,
    RequestStub<decltype(SectionPlatform::LoadSectionSheet)>::Do,
    RequestStub<decltype(SectionPlatform::StoreSectionFont)>::Do,
    RequestStub<decltype(SectionPlatform::StoreSectionColors)>::Do,
    RequestStub<decltype(SectionPlatform::CurrentSectionColors)>::Do,
    RequestStub<decltype(SectionPlatform::CurrentSheetFontBytes)>::Do,
    RequestStub<decltype(SectionPlatform::CurrentCostListRows)>::Do,
    RequestStub<decltype(SectionPlatform::WriteReplyBytes)>::Do,
};

} // namespace

SectionPlatform SectionSide = kUnanswered;

const SectionPlatform& UnansweredSectionPlatform() { return kUnanswered; }

namespace {

constexpr int32_t kReplyMark = 102;
// Stands in the reply's version field while ExchangeFileVersion is zero.
constexpr int32_t kVersionWithoutFile = 5000;
// A height beyond this is no font a sheet could use.
constexpr int32_t kFontHeightLimit = 1000;
// Set when a block for the section could not be had: that fails the read.
bool SectionOutOfMemory = false;

// The options in file order, as the builders keep them.
uint8_t* const kOptionValues[kSectionOptionCount] = {
    &ExcludeOpeningsFromDryWall,      &ExcludeOpeningsFromInsulation, &ExcludeOpeningsFromWallMaterial,
    &ExcludeBaseTrimFromWallMaterial, &ExcludeFloorCutouts,           &ExcludeDeckCutouts,
    &CalculateRoofingSquares,
};

// Slot i of the file's lengths belongs to entry i here, for reading and writing alike; the third
// length, for example, is the one for BoardScrap.
constexpr BoardKind kLengthKinds[kSectionLengthCount] = {BoardRoofRafters, BoardJoists, BoardScrap,
                                                         BoardGableStuds, BoardDeckFlooring};

// The finite test comes first because infinity would pass a plain comparison with zero.
bool PositiveFinite(float value) { return std::isfinite(value) && value > 0.0f; }

// Changes the buffer as well as testing it: the last byte becomes zero. The height is the first
// four bytes, and both limits are exclusive, so 999 and -999 pass while 1000 does not.
bool UsableFont(uint8_t font[kSectionFontSize])
{
    // The face must end inside its field.
    font[kSectionFontSize - 1] = 0;
    int32_t height = 0;
    std::memcpy(&height, font, sizeof height);
    return height > -kFontHeightLimit && height < kFontHeightLimit;
}

// Stops at the first colour that cannot be read, with the earlier ones already filled in. Callers
// therefore read into a local array and copy it only on true.
bool TakeColors(Rgb16 colors[kSectionColorCount])
{
    for (int i = 0; i < kSectionColorCount; ++i) {
        if (!TakeColor(&colors[i]))
            return false;
    }
    return true;
}

void TakeFontInto(SectionRead& read)
{
    uint8_t font[kSectionFontSize];
    if (!TakeBytes(font, sizeof font))
        return;
    // A rejected font has still been consumed, so the stream stands at the next field and any font
    // read earlier is kept.
    if (UsableFont(font)) {
        std::memcpy(read.font, font, sizeof font);
        read.fontRead = true;
    }
}

// An unusable area leaves read.area alone; its zero start value tells ApplySection that none was
// given.
void TakeArea(SectionRead& read)
{
    float area = 0.0f;
    if (TakeFloat(&area) && PositiveFinite(area))
        read.area = area;
}

void TakeSheet(SectionRead& read)
{
    int16_t mark = 0;
    if (!TakeShort(&mark))
        return;
    // The sheet's size is not known without its mark, so nothing is skipped here and the walk
    // resumes with the short after the mark.
    if (mark != kSectionSheetMark) {
        ++read.unrecognizedTokens;
        ShowTaskModalBox("Unrecognized token", "TEST", kBoxOk);
        return;
    }
    int32_t size = 0;
    if (!TakeLength(&size))
        return;
    // At least one byte is requested, so a null result means lack of memory and not merely an
    // empty sheet.
    auto* sheet = static_cast<uint8_t*>(std::calloc(size > 0 ? static_cast<size_t>(size) : 1, 1));
    if (!sheet) {
        SectionOutOfMemory = true;
        FailExchangeRead();
        return;
    }
    if (TakeBytes(sheet, static_cast<uint32_t>(size > 0 ? size : 0))) {
        read.sheetSize = static_cast<uint32_t>(size > 0 ? size : 0);
        // This happens during the walk, whatever KeepEditedOptions says. The buffer is freed just
        // below, so the bytes are only good for the length of the call.
        if (size > 0 && SectionSide.LoadSectionSheet(sheet, read.sheetSize))
            SectionSheetLoaded = true;
    }
    std::free(sheet);
    // Font, colours and area follow in that order; an options record has the area before the font.
    TakeFontInto(read);
    Rgb16 colors[kSectionColorCount];
    if (TakeColors(colors)) {
        std::memcpy(read.colors, colors, sizeof colors);
        read.colorsRead = true;
    }
    TakeArea(read);
}

// The items ended by the first short that is not 702; that short is the
// next tag.
bool TakeFramingItems(SectionRead& read, int16_t* next)
{
    while (TakeShort(next)) {
        if (*next != kFramingItemMark)
            return true;
        // Item contents are passed over and only counted. Two items followed by another tag give a
        // count of 2, with that tag in next.
        if (!SkipBytes(kFramingItemSize))
            return false;
        ++read.framingItems;
    }
    return false;
}

void TakeCostRow(SectionRead& read)
{
    SectionCostRow row = {};
    int32_t length = 0;
    float cost = 0.0f;
    if (!TakeLong(&length))
        return;
    // Checked before any byte is taken, so a length running past the stream fails the read. Zero
    // or a negative length means no text, and the cost follows directly.
    if (length > 0 && static_cast<uint32_t>(length) > StreamBytesRemaining()) {
        FailExchangeRead();
        return;
    }
    if (length > 0) {
        const uint32_t kept = static_cast<uint32_t>(length) < kCostDescriptionSize
                                  ? static_cast<uint32_t>(length)
                                  : kCostDescriptionSize - 1;
        // The kept part stops one short of the field, so the zeroed row stays terminated. The rest
        // is skipped to reach the cost: with a 64-byte field, a 100-byte text would keep 63 and
        // skip 37.
        if (!TakeBytes(row.description, kept) || !SkipBytes(length - static_cast<int32_t>(kept)))
            return;
    }
    if (!TakeFloat(&cost))
        return;
    row.unitCost = cost;
    read.rows.push_back(row);
}

// Fields come in the order BuildExchangeReply writes them: options, area, font, colours. A change
// to one side needs the same change on the other.
void TakeOptions(SectionRead& read)
{
    uint8_t options[kSectionOptionCount];
    if (!TakeBytes(options, sizeof options))
        return;
    std::memcpy(read.options, options, sizeof options);
    read.optionsRead = true;
    TakeArea(read);
    TakeFontInto(read);
    Rgb16 colors[kSectionColorCount];
    if (TakeColors(colors)) {
        std::memcpy(read.colors, colors, sizeof colors);
        read.colorsRead = true;
    }
}

void TakeLengths(SectionRead& read)
{
    float lengths[kSectionLengthCount];
    if (!TakeFloats(lengths, kSectionLengthCount))
        return;
    read.lengthsRead = true;
    // An unusable length becomes 0, which ApplySection passes over: 16, -1, 12, 0, 10 changes only
    // the first, third and fifth boards.
    for (int i = 0; i < kSectionLengthCount; ++i)
        read.lengths[i] = PositiveFinite(lengths[i]) ? lengths[i] : 0.0f;
}

// One record after its tag; a framing list gives the tag that ended it.
bool TakeRecord(SectionRead& read, int16_t tag, int16_t* pending)
{
    switch (tag) {
    case kTagSectionSheet:
        TakeSheet(read);
        return false;
    case kTagFramingItems:
        return TakeFramingItems(read, pending);
    case kTagCostRow:
        TakeCostRow(read);
        return false;
    case kTagSectionOptions:
        TakeOptions(read);
        return false;
    case kTagBoardLengths:
        TakeLengths(read);
        return false;
    // An unknown tag consumes nothing further, so the next two bytes are tried as a tag. The
    // section's end tag has no case of its own either; the walk ends when the bytes run out.
    default:
        return false;
    }
}

void ApplySection(const SectionRead& read)
{
    if (read.fontRead)
        SectionSide.StoreSectionFont(read.font);
    // An empty list is not passed on, so a file without cost rows leaves the present ones
    // untouched.
    if (!read.rows.empty() && SectionSide.PutSectionCostRows(read.rows.data(), read.rows.size()))
        SectionRowsLoaded = true;
    if (KeepEditedOptions)
        return;
    if (read.optionsRead)
        for (int i = 0; i < kSectionOptionCount; ++i)
            *kOptionValues[i] = read.options[i];
    if (read.area > 0.0f)
        AreaPerRoofingSquare = read.area;
    if (read.colorsRead)
        SectionSide.StoreSectionColors(read.colors);
    if (read.lengthsRead)
        for (int i = 0; i < kSectionLengthCount; ++i)
            if (read.lengths[i] > 0.0f)
                BoardPurchasingLengths[kLengthKinds[i]] = read.lengths[i];
}

// Appends values low byte first by shifting, whatever the machine's own byte order; 500 as a short
// becomes F4 01 in hexadecimal.
struct ReplyBytes {
    std::vector<uint8_t> bytes;
    void I16(int16_t v)
    {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
    }
    void I32(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    }
    void F32(float v)
    {
        int32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        I32(bits);
    }
    void Raw(const void* data, size_t n)
    {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + n);
    }
};

// Decides both which rows are counted in the section size and which are written, so the two passes
// agree. A price of zero counts; an empty description or a NaN price does not.
bool IsPricedRow(const SectionCostRow& row) { return row.description[0] && row.unitCost >= 0.0; }

} // namespace

void ReadEstimatorSection()
{
    // Cleared before anything can return, so results of an earlier file never remain after a
    // failed read.
    LastSectionRead = SectionRead{};
    if (!CurrentEstimate)
        return;
    SectionOutOfMemory = false;
    SectionRead read = {};
    int16_t tag = 0;
    bool haveTag = StreamBytesRemaining() >= 2 && TakeShort(&tag);
    while (haveTag && StreamBytesRemaining() > 0 && !ExchangeReadFailed) {
        int16_t pending = 0;
        bool fromRecord = false;
        if (tag == kTagSectionStart) {
            int32_t size = 0;
            int16_t sub = 0;
            // The size only has to be positive; it does not bound the walk. The first record's tag
            // follows it directly.
            if (TakeLong(&size) && size > 0 && TakeShort(&sub))
                fromRecord = TakeRecord(read, sub, &pending);
        } else {
            fromRecord = TakeRecord(read, tag, &pending);
        }
        // A framing list has already consumed the tag that ended it; reading another short here
        // would lose that record.
        if (fromRecord)
            tag = pending;
        else
            haveTag = StreamBytesRemaining() >= 2 && TakeShort(&tag);
    }
    // A record cut by the end of the file ends the section, not the design:
    // what was read whole is taken.
    if (SectionOutOfMemory)
        return;
    ExchangeReadFailed = false;
    ApplySection(read);
    // Must come after ApplySection, since the move empties the rows it hands on.
    LastSectionRead = std::move(read);
}

// Reverse of ApplySection, through the same tables, so a value read from one slot is written back
// to that slot.
SectionValues CurrentSectionValues()
{
    SectionValues v = {};
    for (int i = 0; i < kSectionOptionCount; ++i)
        v.options[i] = *kOptionValues[i];
    v.areaPerRoofingSquare = AreaPerRoofingSquare;
    SectionSide.CurrentSheetFontBytes(v.font);
    SectionSide.CurrentSectionColors(v.colors);
    for (int i = 0; i < kSectionLengthCount; ++i)
        v.lengths[i] = BoardPurchasingLengths[kLengthKinds[i]];
    return v;
}

std::vector<uint8_t> BuildExchangeReply(const SectionCostRow* rows, size_t rowCount,
                                        const SectionValues& values)
{
    ReplyBytes b;
    b.I32(kReplyMark);
    b.I32(ExchangeFileVersion ? ExchangeFileVersion : kVersionWithoutFile);
    b.I16(ExchangeHeaderWord);
    // The reply holds no design records: End follows the header at once, and then the section.
    b.I16(kTagEnd);
    int64_t size = kSectionFixedSize;
    for (size_t r = 0; r < rowCount; ++r) {
        // Tag, text length, text and price: a six-letter description adds 2 + 4 + 6 + 4 = 16
        // bytes.
        if (IsPricedRow(rows[r]))
            size += 2 + 4 + static_cast<int64_t>(std::strlen(rows[r].description)) + 4;
    }
    b.I16(kTagSectionStart);
    b.I32(static_cast<int32_t>(size));
    for (size_t r = 0; r < rowCount; ++r) {
        if (!IsPricedRow(rows[r]))
            continue;
        const size_t n = std::strlen(rows[r].description);
        b.I16(kTagCostRow);
        // The text goes out without its terminating zero, which TakeCostRow supplies from its
        // zeroed row.
        b.I32(static_cast<int32_t>(n));
        b.Raw(rows[r].description, n);
        // The host keeps prices as floats.
        b.F32(static_cast<float>(rows[r].unitCost));
    }
    b.I16(kTagSectionOptions);
    b.Raw(values.options, sizeof values.options);
    b.F32(values.areaPerRoofingSquare);
    b.Raw(values.font, sizeof values.font);
    for (const Rgb16& c : values.colors) {
        b.I16(static_cast<int16_t>(c.red));
        b.I16(static_cast<int16_t>(c.green));
        b.I16(static_cast<int16_t>(c.blue));
    }
    b.I16(kTagBoardLengths);
    for (float length : values.lengths)
        b.F32(length);
    b.I16(kTagSectionEnd);
    // A member of a local is not moved implicitly on return, so without the move the whole buffer
    // would be copied.
    return std::move(b.bytes);
}

bool WriteExchangeFile(const char* path)
{
    // Raised first and lowered only after a successful write, so every early return leaves it set.
    SaveFailed = true;
    if (!CurrentEstimate || !path)
        return false;
    const std::vector<SectionCostRow> rows = SectionSide.CurrentCostListRows();
    const std::vector<uint8_t> bytes = BuildExchangeReply(rows.data(), rows.size(), CurrentSectionValues());
    if (!SectionSide.WriteReplyBytes(path, bytes.data(), bytes.size())) {
        ShowTaskModalBox(TranslateText("An error was encountered while attempting to create a Plug-In "
                                       "Exchange file.  This could be caused by unavailable hard disk space."),
                         TranslateText("Plug-In File Error"), kBoxOk | kBoxIconWarning);
        return false;
    }
    SaveFailed = false;
    return true;
}
