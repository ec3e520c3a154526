// The one sequential reader and writer under every record file: the object
// stream (undo states, copy buffer), the exchange file and the overlay masks.
// It reads and writes either the open file of the current pass or a memory
// buffer that grows with every write. One pass runs at a time.
#pragma once
#include <cstddef>
#include <cstdint>

#include "base/byte_order.h"
#include "base/file_access.h"

// StreamHandle: a file handle as the handle calls (_lopen, _lcreat, _lread, ...)
// take it. A handle from CreateFileA goes in as HandleToLong(handle).

// 0: read and write StreamFileHandle; 1: read and write CopyBuffer.
extern uint8_t StreamMemoryMode;
extern StreamHandle StreamFileHandle;
// The memory buffer, null when empty; owned by the stream.
extern uint8_t* CopyBuffer;
// Bytes held by CopyBuffer: everything written since it was last freed.
extern uint32_t CopyBufferSize;
// Memory mode: the write position while writing, the read cursor while reading.
// Callers set it to 0 before a memory pass and again when they leave memory mode.
extern uint32_t StreamPosition;

// Shared by the object stream and the exchange file.
extern int32_t StreamReadVersion;
extern int32_t StreamWriteVersion;
extern int16_t StreamHeaderWord;

// File mode: the result of _lwrite (the count written, or -1); a write of no
// bytes writes nothing and returns 0.
// Memory mode: nonzero after the append, 0 when the buffer could not grow;
// after such a failure the buffer is dropped and every later memory write
// fails until FreeCopyBuffer starts a new one.
int32_t WriteStreamBytes(const void* data, uint32_t count);
// File mode: the result of _lread. Memory mode: nonzero after copying count
// bytes; a read that the buffer cannot satisfy whole (no buffer, or fewer
// bytes left than asked) zero-fills the destination, consumes the rest of
// the buffer and returns 0.
int32_t ReadStreamBytes(void* destination, uint32_t count);

// File mode at the speed of memory: reads the rest of the open file once, so
// that until EndStreamFileRead every read of StreamFileHandle, and
// StreamBytesRemaining, comes from memory with the results the file calls
// would give. False (the reads then go to the file) when the file cannot be
// measured or read whole, or memory runs out.
bool BeginStreamFileRead();
// Leaves the file's position where the reads ended and drops the bytes.
void EndStreamFileRead();

// The file BeginStreamFileRead read: its handle, bytes and read cursor.
struct LoadedStreamFile {
    StreamHandle handle = kInvalidStreamHandle;
    uint8_t* bytes = nullptr;
    uint32_t size = 0;
    uint32_t cursor = 0;
    int32_t start = 0;   // the file's position when it was read
    uint32_t prefetched = 0;   // PrefetchLoadedStream has asked for the bytes up to here
};
extern LoadedStreamFile StreamLoadedFile;

// The next count bytes of the memory buffer or of the loaded file, left in
// place: null when the reads come from neither or fewer bytes remain. A
// reader looks at a record with it before taking the record whole.
FIELD_INLINE const uint8_t* PeekLoadedStreamBytes(uint32_t count)
{
    if (StreamMemoryMode) {
        if (!CopyBuffer || StreamPosition > CopyBufferSize || CopyBufferSize - StreamPosition < count)
            return nullptr;
        return CopyBuffer + StreamPosition;
    }
    const LoadedStreamFile& file = StreamLoadedFile;
    if (!file.bytes || file.handle != StreamFileHandle || file.size - file.cursor < count)
        return nullptr;
    return file.bytes + file.cursor;
}

// The next count bytes of the memory buffer or of the loaded file, taken: a
// pointer into those bytes with the cursor moved past them. Null, with
// nothing taken, when the reads come from neither or fewer bytes remain; the
// reader then goes the ordinary way. Inline, as the record readers take
// every field so.
FIELD_INLINE const uint8_t* TakeLoadedStreamBytes(uint32_t count)
{
    const uint8_t* taken = PeekLoadedStreamBytes(count);
    if (taken) {
        if (StreamMemoryMode)
            StreamPosition += count;
        else
            StreamLoadedFile.cursor += count;
    }
    return taken;
}

// Asks the processor for the bytes ahead of a cursor into a block being read
// from start to end, each cache line once; done up to *asked. A reader calls
// it at each record: the bytes a large file was read into have left the
// caches by the time the reader comes to them, and a reader that passes over
// records would otherwise wait for each one in turn.
constexpr uint32_t kPrefetchDistance = 8192;
FIELD_INLINE void PrefetchBytesAhead(const uint8_t* bytes, size_t size, size_t cursor, size_t* asked)
{
    const size_t end = size - cursor > kPrefetchDistance ? cursor + kPrefetchDistance : size;
    size_t at = *asked > cursor ? *asked : cursor;
    for (; at < end; at += 64)
        __builtin_prefetch(bytes + at);
    *asked = at;
}

// The same ahead of the loaded file's read cursor.
FIELD_INLINE void PrefetchLoadedStream()
{
    LoadedStreamFile& file = StreamLoadedFile;
    if (StreamMemoryMode || !file.bytes || file.cursor > file.size)
        return;
    size_t asked = file.prefetched;
    PrefetchBytesAhead(file.bytes, file.size, file.cursor, &asked);
    file.prefetched = static_cast<uint32_t>(asked);
}

// Frees CopyBuffer and clears the failure left by a write that could not grow it.
void FreeCopyBuffer();

// Bytes that a reader can still take: memory mode, the written bytes beyond
// the cursor; file mode, the file's length beyond its position (0 on error).
uint32_t StreamBytesRemaining();
// True when count is not negative and at most StreamBytesRemaining(): the
// check every reader makes before it trusts a length or count from a file.
bool StreamHasBytes(int64_t count);

uint16_t SwapBytes16(uint32_t value);
uint32_t SwapBytes32(uint32_t value);
float SwapFloatBytes(float value);

// Object-stream numbers, most significant byte first. Readers do nothing
// with a null destination; they return 1 when all bytes were read, else 0
// (the destination then holds 0).
int32_t WriteBigEndianShort(int16_t value);
int32_t WriteBigEndianLong(int32_t value);
int32_t WriteBigEndianLongCopy(int32_t value);
int32_t WriteBigEndianFloat(float value);
int32_t ReadBigEndianShort(int16_t* destination);
int32_t ReadBigEndianLong(int32_t* destination);
int32_t ReadBigEndianLongCopy(int32_t* destination);
int32_t ReadBigEndianFloat(float* destination);

// Exchange-file and mask numbers, least significant byte first.
int32_t WriteExchangeShort(int16_t value);
int32_t WriteExchangeLong(int32_t value);
int32_t WriteExchangeLongCopy(int32_t value);
int32_t WriteExchangeFloat(float value);
int32_t ReadExchangeShort(int16_t* destination);
int32_t ReadExchangeLong(int32_t* destination);
int32_t ReadExchangeLongCopy(int32_t* destination);
int32_t ReadExchangeFloat(float* destination);

// The length of an open file, leaving its position where it was; -1 on error.
int32_t GetFileLength(StreamHandle handle);
// The current position in an open file; -1 on error.
int32_t GetFilePosition(StreamHandle handle);
