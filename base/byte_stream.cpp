/*
 * Reads and writes bytes and numbers through one current stream, which is either the growing
 * CopyBuffer or the file behind StreamFileHandle. StreamMemoryMode chooses between them on each
 * call; in file mode, reads come from a loaded copy of the file while one belongs to the current
 * handle. The typed calls turn numbers into bytes of a fixed order and pass them to
 * WriteStreamBytes or ReadStreamBytes. BeginStreamFileRead and EndStreamFileRead bracket the use
 * of the loaded copy, and the end call puts the file's position where the reader stopped.
 */
#include "base/byte_stream.h"

#include "base/byte_order.h"
#include "base/file_block.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

uint8_t StreamMemoryMode = 0;
StreamHandle StreamFileHandle = kInvalidStreamHandle;
LoadedStreamFile StreamLoadedFile;
uint8_t* CopyBuffer = nullptr;
uint32_t CopyBufferSize = 0;
uint32_t StreamPosition = 0;

int32_t StreamReadVersion = 0;
int32_t StreamWriteVersion = 0;
int16_t StreamHeaderWord = 0;

namespace {

// Set when a memory write could not grow the buffer; the pass is lost.
bool MemoryWriteFailed = false;

LoadedStreamFile& Loaded = StreamLoadedFile;

// The block the memory writes grew, and its room. The block grows by
// doubling, so that writing a design field by field takes linear time;
// CopyBufferSize stays the count written. A CopyBuffer put in place by other
// code has no more room than its size.
uint8_t* RoomyBuffer = nullptr;
uint32_t BufferRoom = 0;

uint32_t RoomOfCopyBuffer()
{
    // The larger room counts only while CopyBuffer is still the block MakeRoom grew.
    return CopyBuffer && CopyBuffer == RoomyBuffer ? BufferRoom : CopyBufferSize;
}

// Makes CopyBuffer hold at least end bytes; false when memory runs out.
bool MakeRoom(uint64_t end)
{
    if (end <= RoomOfCopyBuffer()) {
        return true;
    }
    // Growth starts at 256 bytes: with room for 256, a write ending at 257 makes the room 512. The
    // cap is there because sizes are kept in 32 bits.
    const uint64_t doubled = std::max<uint64_t>(uint64_t{RoomOfCopyBuffer()} * 2, 256);
    const uint64_t wanted = std::min<uint64_t>(std::max(doubled, end), UINT32_MAX);
    // A failed realloc leaves the old block valid, so CopyBuffer is not overwritten until one
    // attempt has succeeded.
    void* grown = std::realloc(CopyBuffer, static_cast<size_t>(wanted));
    uint64_t room = wanted;
    if (!grown && wanted > end) {
        // Short of memory: exactly what is written, as it would fit alone.
        grown = std::realloc(CopyBuffer, static_cast<size_t>(end));
        room = end;
    }
    if (!grown) {
        return false;
    }
    CopyBuffer = static_cast<uint8_t*>(grown);
    RoomyBuffer = CopyBuffer;
    BufferRoom = static_cast<uint32_t>(room);
    return true;
}

bool ReadsLoadedFile()
{
    // A copy loaded from another handle must not answer for the current one.
    return Loaded.bytes && Loaded.handle == StreamFileHandle;
}

// As _lread gives them: what is left when fewer bytes remain than asked.
int32_t ReadLoadedBytes(void* destination, uint32_t count)
{
    if (!destination && count > 0)
        return -1;
    // The cursor never passes the size here, as each read takes at most what is left.
    const uint32_t left = Loaded.size - Loaded.cursor;
    const uint32_t taken = count < left ? count : left;
    if (taken > 0) {
        std::memcpy(destination, Loaded.bytes + Loaded.cursor, taken);
    }
    Loaded.cursor += taken;
    return static_cast<int32_t>(taken);
}

// Returns 1 or 0, not a byte count. After a failure every later write gives 0 until FreeCopyBuffer
// clears the flag, so a buffer with a hole in the middle is never built.
int32_t WriteMemoryBytes(const void* data, uint32_t count) {
    if (MemoryWriteFailed || (!data && count > 0)) {
        return 0;
    }
    // Summed in 64 bits, since position and count together can pass the 32-bit range.
    const uint64_t end = uint64_t{StreamPosition} + count;
    if (end > UINT32_MAX) {
        FreeCopyBuffer();
        // Set after FreeCopyBuffer, which clears this flag.
        MemoryWriteFailed = true;
        return 0;
    }
    // A write that ends inside the present size overwrites in place and leaves the size alone.
    if (end > CopyBufferSize) {
        // Holds exactly what is written; the new bytes start zeroed, so a
        // gap left by a moved position never holds stale memory.
        if (!MakeRoom(end)) {
            FreeCopyBuffer();
            MemoryWriteFailed = true;
            return 0;
        }
        // With size 10 and position 14, a write of 4 bytes zeroes bytes 10 to 17 and then fills 14
        // to 17.
        std::memset(CopyBuffer + CopyBufferSize, 0, static_cast<size_t>(end - CopyBufferSize));
        CopyBufferSize = static_cast<uint32_t>(end);
    }
    if (count > 0) {
        std::memcpy(CopyBuffer + StreamPosition, data, count);
    }
    StreamPosition = static_cast<uint32_t>(end);
    return 1;
}

// Gives all the bytes or none. With size 10 and position 8, a read of 4 returns 0, hands back four
// zeros and moves the position to 10.
int32_t ReadMemoryBytes(void* destination, uint32_t count) {
    if (!destination && count > 0) {
        return 0;
    }
    // A position past the end leaves nothing to read; subtracting would wrap round.
    const uint32_t left = StreamPosition < CopyBufferSize ? CopyBufferSize - StreamPosition : 0;
    if (!CopyBuffer || count > left) {
        if (count > 0) {
            std::memset(destination, 0, count);
        }
        if (StreamPosition < CopyBufferSize) {
            StreamPosition = CopyBufferSize;
        }
        return 0;
    }
    if (count > 0) {
        std::memcpy(destination, CopyBuffer + StreamPosition, count);
    }
    StreamPosition += count;
    return 1;
}

// Reads exactly count bytes; on a short read the bytes are zeroed.
bool ReadWhole(uint8_t* bytes, uint32_t count) {
    const int32_t result = ReadStreamBytes(bytes, count);
    const bool whole = StreamMemoryMode ? result != 0 : result == static_cast<int32_t>(count);
    // A file read may have filled the first bytes only. Zeroing them all makes a cut number read
    // as 0 rather than as a mix.
    if (!whole) {
        std::memset(bytes, 0, count);
    }
    return whole;
}

int32_t WriteBigEndian32(uint32_t value) {
    uint8_t bytes[4];
    StoreBigEndian32(bytes, value);
    return WriteStreamBytes(bytes, 4);
}

int32_t WriteLittleEndian32(uint32_t value) {
    uint8_t bytes[4];
    StoreLittleEndian32(bytes, value);
    return WriteStreamBytes(bytes, 4);
}

bool ReadBigEndian32(uint32_t* value) {
    uint8_t bytes[4];
    const bool whole = ReadWhole(bytes, 4);
    *value = LoadBigEndian32(bytes);
    return whole;
}

bool ReadLittleEndian32(uint32_t* value) {
    uint8_t bytes[4];
    const bool whole = ReadWhole(bytes, 4);
    *value = LoadLittleEndian32(bytes);
    return whole;
}

}  // namespace

int32_t WriteStreamBytes(const void* data, uint32_t count) {
    if (StreamMemoryMode) {
        return WriteMemoryBytes(data, count);
    }
    // The loaded copy would no longer match the file after a write. Ending it also moves the file
    // to where the reader stood, so the write lands there.
    if (ReadsLoadedFile()) {
        EndStreamFileRead();
    }
    // _lwrite of no bytes cuts the file at the position; writers never shorten.
    if (count == 0) {
        return 0;
    }
    return WriteFileBytes(StreamFileHandle, data, count);
}

int32_t ReadStreamBytes(void* destination, uint32_t count) {
    if (StreamMemoryMode) {
        return ReadMemoryBytes(destination, count);
    }
    // The loaded copy comes before the handle, whose own position was already moved to the end by
    // loading.
    if (ReadsLoadedFile()) {
        return ReadLoadedBytes(destination, count);
    }
    return ReadFileBytes(StreamFileHandle, destination, count);
}

// Loads everything from the file's present position to its end. On false nothing is loaded, and
// reads go through the handle instead.
bool BeginStreamFileRead() {
    // An earlier load is ended first, because that moves the file's position, which is measured
    // next.
    EndStreamFileRead();
    const int32_t length = GetFileLength(StreamFileHandle);
    const int32_t position = GetFilePosition(StreamFileHandle);
    if (length < 0 || position < 0 || position > length) {
        return false;
    }
    const auto size = static_cast<uint32_t>(length - position);
    uint8_t* bytes = TakeFileBlock(size);
    if (!bytes) {
        return false;
    }
    if (size > 0 && ReadFileBytes(StreamFileHandle, bytes, size) != static_cast<int32_t>(size)) {
        ReturnFileBlock(bytes);
        // The failed read may have moved the file, so direct reads must start from the old place
        // again.
        SeekStreamFile(StreamFileHandle, position, kSeekFromStart);
        return false;
    }
    // The reader's place is now the cursor, counted from the start position and not from the
    // beginning of the file.
    Loaded = {StreamFileHandle, bytes, size, 0, position};
    return true;
}

void EndStreamFileRead() {
    if (!Loaded.bytes) {
        return;
    }
    // A load begun at 100 with 40 bytes read leaves the file at 140. The handle stored with the
    // load is used, as StreamFileHandle may have changed since.
    SeekStreamFile(Loaded.handle, Loaded.start + static_cast<int32_t>(Loaded.cursor), kSeekFromStart);
    ReturnFileBlock(Loaded.bytes);
    Loaded = {};
}

// Also makes memory writes possible again after a failed one. StreamPosition is left as it is, so
// whoever starts a new buffer sets it.
void FreeCopyBuffer() {
    std::free(CopyBuffer);
    CopyBuffer = nullptr;
    CopyBufferSize = 0;
    RoomyBuffer = nullptr;
    BufferRoom = 0;
    MemoryWriteFailed = false;
}

uint32_t StreamBytesRemaining() {
    if (StreamMemoryMode) {
        return CopyBuffer && StreamPosition < CopyBufferSize ? CopyBufferSize - StreamPosition : 0;
    }
    if (ReadsLoadedFile()) {
        return Loaded.size - Loaded.cursor;
    }
    // Without a loaded copy each call costs several seeks, and so does each checked read.
    const int32_t length = GetFileLength(StreamFileHandle);
    const int32_t position = GetFilePosition(StreamFileHandle);
    // A file that cannot be measured counts as having nothing left, so StreamHasBytes refuses
    // every count above 0.
    if (length < 0 || position < 0 || position > length) {
        return 0;
    }
    return static_cast<uint32_t>(length - position);
}

bool StreamHasBytes(int64_t count) {
    // Compared in 64 bits, so a size computed from file data is not cut before the test.
    return count >= 0 && count <= int64_t{StreamBytesRemaining()};
}

// Only the low 16 bits count: 0x12345678 gives 0x7856.
uint16_t SwapBytes16(uint32_t value) {
    return static_cast<uint16_t>((value & 0xFF) << 8 | (value >> 8 & 0xFF));
}

// Reverses all four bytes: 0x12345678 becomes 0x78563412.
uint32_t SwapBytes32(uint32_t value) {
    return (value & 0xFF) << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}

float SwapFloatBytes(float value) {
    return FloatFromBits(SwapBytes32(BitsFromFloat(value)));
}

int32_t WriteBigEndianShort(int16_t value) {
    uint8_t bytes[2];
    // 258, or 0x0102, is stored as the bytes 01 02; WriteExchangeShort stores it as 02 01.
    StoreBigEndian16(bytes, static_cast<uint16_t>(value));
    return WriteStreamBytes(bytes, 2);
}

// The result is that of WriteStreamBytes: 1 for success in memory mode, otherwise what the file
// write returns.
int32_t WriteBigEndianLong(int32_t value) {
    return WriteBigEndian32(static_cast<uint32_t>(value));
}

int32_t WriteBigEndianLongCopy(int32_t value) {
    return WriteBigEndianLong(value);
}

int32_t WriteBigEndianFloat(float value) {
    return WriteBigEndian32(BitsFromFloat(value));
}

int32_t ReadBigEndianShort(int16_t* destination) {
    // A null destination is refused before reading, so the stream does not move.
    if (!destination) {
        return 0;
    }
    uint8_t bytes[2];
    // On a short read ReadWhole has zeroed the bytes, so the destination becomes 0 and the result
    // is 0.
    const bool whole = ReadWhole(bytes, 2);
    *destination = static_cast<int16_t>(LoadBigEndian16(bytes));
    return whole;
}

int32_t ReadBigEndianLong(int32_t* destination) {
    if (!destination) {
        return 0;
    }
    uint32_t bits;
    const bool whole = ReadBigEndian32(&bits);
    *destination = static_cast<int32_t>(bits);
    return whole;
}

int32_t ReadBigEndianLongCopy(int32_t* destination) {
    return ReadBigEndianLong(destination);
}

int32_t ReadBigEndianFloat(float* destination) {
    if (!destination) {
        return 0;
    }
    uint32_t bits;
    // Read as plain bits and only then made a float, so the bytes are never handled as a number in
    // the wrong order.
    const bool whole = ReadBigEndian32(&bits);
    *destination = FloatFromBits(bits);
    return whole;
}

int32_t WriteExchangeShort(int16_t value) {
    uint8_t bytes[2];
    StoreLittleEndian16(bytes, static_cast<uint16_t>(value));
    return WriteStreamBytes(bytes, 2);
}

int32_t WriteExchangeLong(int32_t value) {
    return WriteLittleEndian32(static_cast<uint32_t>(value));
}

int32_t WriteExchangeLongCopy(int32_t value) {
    return WriteExchangeLong(value);
}

int32_t WriteExchangeFloat(float value) {
    return WriteLittleEndian32(BitsFromFloat(value));
}

int32_t ReadExchangeShort(int16_t* destination) {
    if (!destination) {
        return 0;
    }
    uint8_t bytes[2];
    const bool whole = ReadWhole(bytes, 2);
    *destination = static_cast<int16_t>(LoadLittleEndian16(bytes));
    return whole;
}

int32_t ReadExchangeLong(int32_t* destination) {
    if (!destination) {
        return 0;
    }
    uint32_t bits;
    // As with the big-endian reads, a short read stores 0 and returns 0.
    const bool whole = ReadLittleEndian32(&bits);
    *destination = static_cast<int32_t>(bits);
    return whole;
}

int32_t ReadExchangeLongCopy(int32_t* destination) {
    return ReadExchangeLong(destination);
}

int32_t ReadExchangeFloat(float* destination) {
    if (!destination) {
        return 0;
    }
    uint32_t bits;
    const bool whole = ReadLittleEndian32(&bits);
    *destination = FloatFromBits(bits);
    return whole;
}

int32_t GetFileLength(StreamHandle handle) {
    // Moving by 0 from the current place only reports the position, which is needed to come back
    // after the jump to the end.
    const int32_t position = SeekStreamFile(handle, 0, kSeekFromCurrent);
    if (position < 0) {
        return -1;
    }
    const int32_t length = SeekStreamFile(handle, 0, kSeekFromEnd);
    // Put back so that measuring does not disturb a read or write in progress.
    SeekStreamFile(handle, position, kSeekFromStart);
    return length;
}

int32_t GetFilePosition(StreamHandle handle) {
    // This is the file's own position. After BeginStreamFileRead it stands at the end of the
    // loaded part, not at the reader's cursor.
    return SeekStreamFile(handle, 0, kSeekFromCurrent);
}
