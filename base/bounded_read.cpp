/*
 * Holds the checked reads that are too long or too rare to be inline: the ways through the stream,
 * runs of numbers, counts, lengths and texts. Each one reports failure through its result and
 * through BoundedReadFailed, which stays set here, so that later reads in the pass stop too.
 * Lengths are compared with what is left in the stream before anything is allocated or skipped on
 * their word.
 */
#include "base/bounded_read.h"

#include "base/byte_stream.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

bool BoundedReadFailed = false;
// A second name for the same flag: setting or clearing either one changes both.
bool& ExchangeReadFailed = BoundedReadFailed;

bool FailBoundedRead()
{
    BoundedReadFailed = true;
    return false;
}


bool TakeBytesFromStream(void* destination, uint32_t count)
{
    if (!StreamHasBytes(count))
        return FailExchangeRead();
    // In memory mode without a CopyBuffer even an empty read returns 0, which the test below would
    // take for a failure.
    if (count == 0)
        return true;
    const int32_t result = ReadStreamBytes(destination, count);
    // The two modes answer differently: a full read of 4 bytes gives 1 from memory but 4 from a
    // file.
    const bool whole = StreamMemoryMode ? result != 0 : result == static_cast<int32_t>(count);
    return whole || FailExchangeRead();
}

bool TakeShortFromStream(int16_t* value)
{
    if (!StreamHasBytes(2) || !ReadExchangeShort(value))
        return FailExchangeRead();
    return true;
}

bool TakeLongFromStream(int32_t* value)
{
    if (!StreamHasBytes(4) || !ReadExchangeLong(value))
        return FailExchangeRead();
    return true;
}

bool TakeFloatFromStream(float* value)
{
    if (!StreamHasBytes(4) || !ReadExchangeFloat(value))
        return FailExchangeRead();
    return true;
}

bool TakeBigEndianShort(int16_t* value)
{
    uint8_t bytes[2] = {};
    if (!TakeBytes(bytes, 2))
        return false;
    *value = static_cast<int16_t>(LoadBigEndian16(bytes));
    return true;
}

bool TakeColor(Rgb16* color)
{
    // Read into locals first, so a color cut short leaves the caller's value unchanged.
    int16_t channels[3] = {};
    if (!TakeShort(&channels[0]) || !TakeShort(&channels[1]) || !TakeShort(&channels[2]))
        return false;
    color->red = static_cast<uint16_t>(channels[0]);
    color->green = static_cast<uint16_t>(channels[1]);
    color->blue = static_cast<uint16_t>(channels[2]);
    return true;
}

namespace {

template <typename T>
bool TakeEach(T* values, int count, bool (*take)(T*))
{
    // Values read before a failure stay in the array; the rest are not touched.
    for (int i = 0; i < count; ++i) {
        if (!take(&values[i]))
            return false;
    }
    return true;
}

} // namespace

bool TakeShorts(int16_t* values, int count) { return TakeEach(values, count, TakeShort); }
bool TakeFloats(float* values, int count) { return TakeEach(values, count, TakeFloat); }
bool TakeLongs(int32_t* values, int count) { return TakeEach(values, count, TakeLong); }

bool SkipBytes(int64_t count)
{
    if (BoundedReadFailed)
        return false;
    // The range test keeps the cast from cutting a large count down to a small one. A negative
    // count falls through to StreamHasBytes, which refuses it.
    if (count >= 0 && count <= UINT32_MAX && TakeLoadedStreamBytes(static_cast<uint32_t>(count)))
        return true;
    if (!StreamHasBytes(count))
        return FailExchangeRead();
    uint8_t scratch[256];
    while (count > 0) {
        // Without loaded bytes the skip is a read into scratch: 600 bytes go as 256, 256 and 88.
        const uint32_t piece = count > 256 ? 256u : static_cast<uint32_t>(count);
        if (!TakeBytes(scratch, piece))
            return false;
        count -= piece;
    }
    return true;
}

bool TakeEntryCount(int32_t* count, int64_t entryBytes)
{
    if (!TakeLong(count))
        return false;
    // The product is taken in 64 bits, so a huge count cannot wrap round to a small size. For 100
    // entries of 12 bytes at least 1200 bytes must be left.
    if (*count < 0 || !StreamHasBytes(int64_t{*count} * entryBytes))
        return FailExchangeRead();
    return true;
}

bool TakeLength(int32_t* length)
{
    if (!TakeLong(length))
        return false;
    if (*length < 0 || !StreamHasBytes(*length))
        return FailExchangeRead();
    return true;
}

bool TakeBoundedText(char* field, size_t fieldSize)
{
    int32_t length = 0;
    if (!TakeLength(&length))
        return false;
    // fieldSize must be at least 1. A text of 40 in a field of 32 keeps 31 characters and skips
    // the other 9.
    const uint32_t kept =
        static_cast<uint32_t>(length) < fieldSize ? static_cast<uint32_t>(length)
                                                  : static_cast<uint32_t>(fieldSize - 1);
    if (!TakeBytes(field, kept))
        return false;
    field[kept] = '\0';
    // The cut part is passed over so that the next field is read from its right place.
    return SkipBytes(static_cast<int64_t>(length) - kept);
}

namespace {

char* AllocateText(size_t size) { return static_cast<char*>(std::malloc(size)); }
void ReleaseText(char* text) { std::free(text); }

}  // namespace

char* TakeAllocatedText(int32_t* lengthOut)
{
    return TakeAllocatedText(TextBlocks{AllocateText, ReleaseText}, lengthOut);
}

char* TakeAllocatedText(const TextBlocks& blocks, int32_t* lengthOut)
{
    // The length and the text taken at once when the loaded bytes hold both.
    if (const uint8_t* head = BoundedReadFailed ? nullptr : PeekLoadedStreamBytes(4)) {
        // Peeking does not move the stream, so when the text is not wholly loaded the slower way
        // below can read the length again.
        const auto length = static_cast<int32_t>(LoadLittleEndian32(head));
        const uint8_t* whole =
            length > 0 ? PeekLoadedStreamBytes(4 + static_cast<uint32_t>(length)) : nullptr;
        if (whole) {
            TakeLoadedStreamBytes(4 + static_cast<uint32_t>(length));
            if (lengthOut)
                *lengthOut = length;
            const size_t n = static_cast<size_t>(length);
            // The five extra bytes become zeros behind the text, the first of them its terminator.
            char* text = blocks.allocate(n + 5);
            if (text) {
                std::memcpy(text, whole + 4, n);
                std::memset(text + n, 0, 5);
            }
            return text;
        }
    }
    int32_t length = 0;
    const bool read = TakeLong(&length);
    // The caller gets the length as read, even when it is 0 or negative and no text follows.
    if (lengthOut)
        *lengthOut = read ? length : 0;
    if (!read || length <= 0)
        return nullptr;
    // Tested before allocating, so a damaged length cannot ask for a huge block.
    if (!StreamHasBytes(length)) {
        FailExchangeRead();
        return nullptr;
    }
    const size_t n = static_cast<size_t>(length);
    char* text = blocks.allocate(n + 5);
    if (!text) {
        // The text is lost but the stream still moves past it, and the pass does not fail for want
        // of memory.
        SkipBytes(length);
        return nullptr;
    }
    if (!TakeBytes(text, static_cast<uint32_t>(length))) {
        blocks.release(text);
        return nullptr;
    }
    std::memset(text + n, 0, 5);
    return text;
}

int16_t RoundToShort(float value)
{
    // The sum is made in double so that adding 0.5 is not rounded in float. The fraction is
    // dropped towards zero: 2.5 gives 3 and -2.7 gives -2.
    const double v = std::trunc(static_cast<double>(value) + 0.5);
    // Written as a negated test so that not-a-number, which fails every ordered comparison, is
    // caught here as well.
    if (!(v >= -32768.0))
        return v != v ? 0 : -32768;
    if (v > 32767.0)
        return 32767;
    return static_cast<int16_t>(v);
}

int32_t NegateClamped(int32_t value)
{
    // The positive of INT32_MIN does not fit in 32 bits, and negating it would be signed overflow.
    return value == INT32_MIN ? INT32_MAX : -value;
}
