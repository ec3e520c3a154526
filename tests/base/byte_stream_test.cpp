/*
 * Checks the byte stream in its two forms: a growing memory buffer and an open file. The same read
 * and write calls serve both, steered by globals: StreamMemoryMode picks the form, StreamPosition
 * is the shared read and write place in memory, and StreamFileHandle is the file in use. The
 * memory cases write, rewind and read back; the file cases create, reopen and read. The last group
 * loads a file into memory and expects the results of plain file reads. Since the state is global,
 * the fixtures must put it back after a case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/byte_stream.h"
#include "support/temp_dir.h"

namespace {

// A missing buffer reads as empty text. The size is passed along because the stream holds zero
// bytes, where a plain C string would end.
std::string BufferBytes() {
    return CopyBuffer ? std::string(reinterpret_cast<const char*>(CopyBuffer), CopyBufferSize) : std::string();
}

// Every case starts a fresh memory pass and leaves the stream at rest.
class ByteStreamMemoryTest : public ::testing::Test {
protected:
    // Freeing comes first because it also ends the failed state that a lost pass leaves behind, in
    // which writes keep failing.
    void SetUp() override {
        FreeCopyBuffer();
        StreamMemoryMode = 1;
        StreamPosition = 0;
    }
    // The file cases do not set the mode themselves, so it has to be back at 0 or they would run
    // on memory.
    void TearDown() override {
        FreeCopyBuffer();
        StreamMemoryMode = 0;
        StreamPosition = 0;
    }
    // Switches the pass from writing to reading the same buffer.
    void Rewind() { StreamPosition = 0; }
};

// The table pairs a write call with the exact bytes expected. 0x1234 goes out as 12 34 in
// big-endian order and as 34 12 in exchange order; 1.0f has the bits 3F800000. Texts holding zero
// bytes carry their length, or they would end early.
TEST_F(ByteStreamMemoryTest, NumbersTakeTheirByteOrderOnTheStream) {
    const struct {
        const char* name;
        std::function<void()> write;
        std::string bytes;
    } cases[] = {
        {"big-endian short", [] { WriteBigEndianShort(0x1234); }, "\x12\x34"},
        {"exchange short", [] { WriteExchangeShort(0x1234); }, "\x34\x12"},
        {"big-endian negative short", [] { WriteBigEndianShort(-2); }, "\xFF\xFE"},
        {"big-endian long", [] { WriteBigEndianLong(0x12345678); }, "\x12\x34\x56\x78"},
        {"big-endian long copy", [] { WriteBigEndianLongCopy(0x12345678); }, "\x12\x34\x56\x78"},
        {"exchange long", [] { WriteExchangeLong(0x12345678); }, "\x78\x56\x34\x12"},
        {"exchange long copy", [] { WriteExchangeLongCopy(-1); }, "\xFF\xFF\xFF\xFF"},
        {"big-endian float", [] { WriteBigEndianFloat(1.0f); }, std::string("\x3F\x80\x00\x00", 4)},
        {"exchange float", [] { WriteExchangeFloat(1.0f); }, std::string("\x00\x00\x80\x3F", 4)},
        {"big-endian float -2.5", [] { WriteBigEndianFloat(-2.5f); }, std::string("\xC0\x20\x00\x00", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole buffer is compared, so a row must not find the bytes of the row before it.
        FreeCopyBuffer();
        StreamPosition = 0;
        c.write();
        EXPECT_EQ(BufferBytes(), c.bytes);
    }
}

// The reads follow the order of the writes, as the stream holds no type marks. The values sit at
// the edges of their types or have negative signs, and the floats are exact in binary, so plain
// equality holds.
TEST_F(ByteStreamMemoryTest, NumbersReadBackAsWritten) {
    WriteBigEndianShort(-12345);
    WriteBigEndianLong(-7);
    WriteBigEndianLongCopy(10500);
    WriteBigEndianFloat(3.25f);
    WriteExchangeShort(0x7FFF);
    WriteExchangeLong(INT32_MIN);
    WriteExchangeLongCopy(5000);
    WriteExchangeFloat(-0.125f);
    Rewind();

    int16_t s1 = 0, s2 = 0;
    int32_t l1 = 0, l2 = 0, l3 = 0, l4 = 0;
    float f1 = 0, f2 = 0;
    EXPECT_EQ(ReadBigEndianShort(&s1), 1);
    EXPECT_EQ(ReadBigEndianLong(&l1), 1);
    EXPECT_EQ(ReadBigEndianLongCopy(&l2), 1);
    EXPECT_EQ(ReadBigEndianFloat(&f1), 1);
    EXPECT_EQ(ReadExchangeShort(&s2), 1);
    EXPECT_EQ(ReadExchangeLong(&l3), 1);
    EXPECT_EQ(ReadExchangeLongCopy(&l4), 1);
    EXPECT_EQ(ReadExchangeFloat(&f2), 1);
    EXPECT_EQ(s1, -12345);
    EXPECT_EQ(l1, -7);
    EXPECT_EQ(l2, 10500);
    EXPECT_EQ(f1, 3.25f);
    EXPECT_EQ(s2, 0x7FFF);
    EXPECT_EQ(l3, INT32_MIN);
    EXPECT_EQ(l4, 5000);
    EXPECT_EQ(f2, -0.125f);
    // The eight values take 2+4+4+4+2+4+4+4 = 28 bytes, and reading them back must use up exactly
    // those.
    EXPECT_EQ(StreamBytesRemaining(), 0u);
}

TEST_F(ByteStreamMemoryTest, BufferGrowsByExactlyWhatIsWritten) {
    WriteBigEndianShort(1);
    WriteBigEndianLong(2);
    WriteExchangeFloat(3.0f);
    // 2 + 4 + 4 bytes, with no padding and no spare room counted in the size.
    EXPECT_EQ(CopyBufferSize, 10u);
    EXPECT_EQ(StreamPosition, 10u);
}

TEST_F(ByteStreamMemoryTest, NullDestinationConsumesNothing) {
    WriteBigEndianShort(0x0102);
    WriteBigEndianShort(0x0304);
    Rewind();
    // If one of these three calls moved the position, the read below would not find the first
    // short.
    EXPECT_EQ(ReadBigEndianShort(nullptr), 0);
    EXPECT_EQ(ReadBigEndianLong(nullptr), 0);
    EXPECT_EQ(ReadExchangeFloat(nullptr), 0);
    int16_t value = 0;
    ReadBigEndianShort(&value);
    EXPECT_EQ(value, 0x0102);
}

TEST_F(ByteStreamMemoryTest, ReadsNeverPassTheWrittenBytes) {
    WriteBigEndianShort(0x0A0B);
    Rewind();
    // The 99 shows that a failed read stores 0 instead of leaving the output alone. Four bytes are
    // asked with two left: the call fails, yet the two are used up, so nothing remains.
    int32_t tooLong = 99;
    EXPECT_EQ(ReadBigEndianLong(&tooLong), 0);
    EXPECT_EQ(tooLong, 0);
    EXPECT_EQ(StreamBytesRemaining(), 0u);

    int16_t afterEnd = 99;
    EXPECT_EQ(ReadExchangeShort(&afterEnd), 0);
    EXPECT_EQ(afterEnd, 0);

    // A raw read past the end clears its whole destination too, so no old content passes for data.
    char raw[3] = {'x', 'x', 'x'};
    EXPECT_EQ(ReadStreamBytes(raw, sizeof raw), 0);
    EXPECT_EQ(std::string(raw, 3), std::string(3, '\0'));
}

// SetUp has freed the buffer and nothing is written here, so the read meets a null CopyBuffer.
TEST_F(ByteStreamMemoryTest, ReadWithoutBufferFails) {
    int32_t value = 42;
    EXPECT_EQ(ReadBigEndianLong(&value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(StreamBytesRemaining(), 0u);
}

TEST_F(ByteStreamMemoryTest, RemainingBytesBoundEveryLengthACallerReads) {
    const char text[] = "0123456789";
    WriteStreamBytes(text, 10);
    Rewind();
    char head[4];
    ReadStreamBytes(head, 4);
    EXPECT_EQ(StreamBytesRemaining(), 6u);
    EXPECT_TRUE(StreamHasBytes(0));
    EXPECT_TRUE(StreamHasBytes(6));
    EXPECT_FALSE(StreamHasBytes(7));
    EXPECT_FALSE(StreamHasBytes(-1));
    EXPECT_FALSE(StreamHasBytes(INT64_MIN));
    // The count is compared in 64 bits. Cut to 32 bits, UINT32_MAX + 5 would become 4 and seem to
    // fit in the 6 bytes left; INT64_MIN would likewise become 0.
    EXPECT_FALSE(StreamHasBytes(int64_t{UINT32_MAX} + 5));
}

TEST_F(ByteStreamMemoryTest, WriteThatCannotGrowTheBufferLosesThePass) {
    WriteBigEndianLong(400);
    // A position this far out cannot be held: the write fails and the buffer goes.
    StreamPosition = UINT32_MAX - 1;
    // The end would lie at 4294967294 + 4, which wraps to 2 in 32 bits and must not be taken for a
    // small buffer.
    EXPECT_EQ(WriteBigEndianLong(1), 0);
    EXPECT_EQ(CopyBuffer, nullptr);
    EXPECT_EQ(CopyBufferSize, 0u);

    // The rest of the pass fails too instead of starting a buffer with holes.
    StreamPosition = 0;
    EXPECT_EQ(WriteBigEndianShort(2), 0);
    EXPECT_EQ(CopyBuffer, nullptr);
    int32_t value = 7;
    EXPECT_EQ(ReadBigEndianLong(&value), 0);
    EXPECT_EQ(value, 0);

    // The next copy starts afresh.
    FreeCopyBuffer();
    // The free above is what clears the failure; setting the position back to 0 was not enough.
    EXPECT_NE(WriteBigEndianShort(2), 0);
    EXPECT_EQ(CopyBufferSize, 2u);
}

TEST_F(ByteStreamMemoryTest, WriteAfterAMovedPositionLeavesZerosInTheGap) {
    WriteBigEndianShort(0x0101);
    StreamPosition = 5;
    WriteBigEndianShort(0x0202);
    // The first short fills bytes 0 and 1, the second 5 and 6, so the size is 7 and bytes 2 to 4
    // must be zero.
    EXPECT_EQ(BufferBytes(), std::string("\x01\x01\x00\x00\x00\x02\x02", 7));
    // Writing again from the start overwrites without shrinking.
    StreamPosition = 0;
    WriteBigEndianShort(0x0303);
    EXPECT_EQ(BufferBytes(), std::string("\x03\x03\x00\x00\x00\x02\x02", 7));
}

TEST(ByteSwaps, ReverseTheirBytes) {
    EXPECT_EQ(SwapBytes16(0x1234), 0x3412);
    EXPECT_EQ(SwapBytes16(0xABCD1234u), 0x3412) << "only the low 16 bits count";
    EXPECT_EQ(SwapBytes32(0x12345678u), 0x78563412u);
    EXPECT_EQ(SwapBytes32(SwapBytes32(0xCAFEF00Du)), 0xCAFEF00Du);
    EXPECT_EQ(SwapFloatBytes(SwapFloatBytes(1.5f)), 1.5f);
    // The swapped float is compared by its bits: 3F800000 reversed is 0000803F, a tiny number that
    // says little when compared as a float.
    uint32_t bits;
    const float swapped = SwapFloatBytes(1.0f);
    std::memcpy(&bits, &swapped, 4);
    EXPECT_EQ(bits, 0x0000803Fu);
}

// Fixture for streams on a real file in a temporary directory. The handle lives in the global
// StreamFileHandle, which the read and write calls use by themselves.
class ByteStreamFileTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Cases that close the file themselves set the handle to invalid, which keeps it from
        // being closed twice. This runs before the members are destroyed, so the file is closed
        // before its directory object goes.
        if (StreamFileHandle != kInvalidStreamHandle) {
            CloseStreamFileHandle(StreamFileHandle);
        }
        StreamFileHandle = kInvalidStreamHandle;
    }
    void Create() {
        StreamFileHandle = CreateFileToWrite(path.c_str());
        ASSERT_NE(StreamFileHandle, kInvalidStreamHandle);
    }
    // Call it after Create or an earlier opening, since it closes the current handle first.
    // Reading then starts at byte 0.
    void OpenForReading() {
        CloseStreamFileHandle(StreamFileHandle);
        StreamFileHandle = OpenFileToRead(path.c_str());
        ASSERT_NE(StreamFileHandle, kInvalidStreamHandle);
    }

    // Must stay above path, whose initialiser uses it; members are built in the order they are
    // declared.
    TempDir dir;
    std::string path = dir.file("stream.dat");
};

TEST_F(ByteStreamFileTest, RecordsGoToTheOpenFileInBothOrders) {
    Create();
    EXPECT_EQ(WriteBigEndianShort(0x1234), 2);
    EXPECT_EQ(WriteExchangeShort(0x1234), 2);
    EXPECT_EQ(WriteBigEndianFloat(1.0f), 4);
    EXPECT_EQ(WriteExchangeLong(500), 4);
    OpenForReading();
    // Two shorts, a float and a long make 12 bytes; 500 is 0x1F4, so it ends as F4 01 00 00.
    EXPECT_EQ(ReadWholeFile(path), std::string("\x12\x34\x34\x12\x3F\x80\x00\x00\xF4\x01\x00\x00", 12));

    int16_t a = 0, b = 0;
    float f = 0;
    int32_t end = 0;
    ReadBigEndianShort(&a);
    ReadExchangeShort(&b);
    ReadBigEndianFloat(&f);
    ReadExchangeLong(&end);
    EXPECT_EQ(a, 0x1234);
    EXPECT_EQ(b, 0x1234);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(end, 500);
}

TEST_F(ByteStreamFileTest, LengthAndRemainingLeaveTheReadWhereItWas) {
    Create();
    for (int16_t i = 1; i <= 5; ++i) {
        WriteExchangeShort(i);
    }
    OpenForReading();
    int16_t value = 0;
    ReadExchangeShort(&value);
    // Five shorts are 10 bytes and one has been read. Finding the length must not leave the
    // position at the end, which the next read proves by giving 2.
    EXPECT_EQ(GetFileLength(StreamFileHandle), 10);
    EXPECT_EQ(GetFilePosition(StreamFileHandle), 2);
    EXPECT_EQ(StreamBytesRemaining(), 8u);
    EXPECT_TRUE(StreamHasBytes(8));
    EXPECT_FALSE(StreamHasBytes(9));
    ReadExchangeShort(&value);
    EXPECT_EQ(value, 2);
}

TEST_F(ByteStreamFileTest, ShortReadAtTheEndGivesZero) {
    Create();
    WriteExchangeShort(7);
    OpenForReading();
    int32_t value = 99;
    // Four bytes are asked of a two-byte file: the part that was there is consumed but not handed
    // out.
    EXPECT_EQ(ReadExchangeLong(&value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(StreamBytesRemaining(), 0u);
}

TEST_F(ByteStreamFileTest, EmptyWriteLeavesTheRestOfAnExistingFile) {
    Create();
    WriteStreamBytes("0123456789", 10);
    CloseStreamFileHandle(StreamFileHandle);
    // This way of opening keeps the content and starts at byte 0, so "ab" replaces "01".
    StreamFileHandle = OpenFileToWrite(path.c_str());
    ASSERT_NE(StreamFileHandle, kInvalidStreamHandle);
    WriteStreamBytes("ab", 2);
    // Writing no bytes must not cut the file at the current position, 2.
    EXPECT_EQ(WriteStreamBytes("", 0), 0);
    CloseStreamFileHandle(StreamFileHandle);
    StreamFileHandle = kInvalidStreamHandle;
    EXPECT_EQ(ReadWholeFile(path), "ab23456789");
}

// Reads of a file read into memory once give what the file calls give:
// every step runs on a plain and on a loaded stream over the same bytes.
TEST_F(ByteStreamFileTest, LoadedFileReadsAsTheFileDoes) {
    Create();
    WriteStreamBytes("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B", 11);
    struct Step {
        uint32_t count;     // bytes asked of ReadStreamBytes; 0 reads a 32-bit number
    };
    // Nine bytes are left when the steps start. Taking 2 and 4 leaves 3, so the third step runs
    // short, and the later ones ask at the end of the data.
    const Step steps[] = {{2}, {0}, {0}, {4}, {0}, {3}, {0}};
    std::vector<std::string> plain;
    std::vector<std::string> loaded;
    for (bool load : {false, true}) {
        OpenForReading();
        ReadExchangeShort(nullptr);                    // reads nothing
        int16_t skipped = 0;
        ReadExchangeShort(&skipped);                   // starts two bytes in
        // Loading starts after a first read, so the loaded bytes must be entered at position 2 and
        // not at the beginning.
        if (load) {
            ASSERT_TRUE(BeginStreamFileRead());
        }
        std::vector<std::string>& seen = load ? loaded : plain;
        for (const Step& step : steps) {
            char bytes[8] = {};
            int32_t value = -1;
            const int32_t result = step.count ? ReadStreamBytes(bytes, step.count) : ReadExchangeLong(&value);
            // One text holds the result, the number, all eight bytes and what remains, so a
            // difference in any of them shows. The full array is kept to compare the cleared tail
            // as well.
            seen.push_back(std::to_string(result) + ":" + std::to_string(value) + ":" +
                           std::string(bytes, sizeof bytes) + ":" + std::to_string(StreamBytesRemaining()) +
                           ":" + std::to_string(StreamHasBytes(1)));
        }
        if (load) {
            EndStreamFileRead();
            // The file stands where the reads ended.
            EXPECT_EQ(GetFilePosition(StreamFileHandle), 11);
        }
    }
    EXPECT_EQ(loaded, plain);
}

TEST_F(ByteStreamFileTest, LoadedFileEndsWhereItsReadsEnded) {
    Create();
    WriteStreamBytes("0123456789", 10);
    OpenForReading();
    ASSERT_TRUE(BeginStreamFileRead());
    char first[3] = {};
    ReadStreamBytes(first, 3);
    EXPECT_EQ(StreamBytesRemaining(), 7u);
    EndStreamFileRead();
    // Three of the loaded bytes were used, so the file itself is moved to 3 and the plain read
    // below goes on with '3'.
    EXPECT_EQ(GetFilePosition(StreamFileHandle), 3);
    // One byte larger than the seven left: the read returns 7, and the last zero ends the text for
    // the comparison.
    char rest[8] = {};
    EXPECT_EQ(ReadStreamBytes(rest, 8), 7);
    EXPECT_STREQ(rest, "3456789");

    // Another handle, or none, is not served from the loaded bytes.
    OpenForReading();
    ASSERT_TRUE(BeginStreamFileRead());
    // The handle is taken away and put back while the load is active; the ten bytes must be hidden
    // in between and still be there afterwards.
    const StreamHandle loadedHandle = StreamFileHandle;
    StreamFileHandle = kInvalidStreamHandle;
    EXPECT_EQ(StreamBytesRemaining(), 0u);
    StreamFileHandle = loadedHandle;
    EXPECT_EQ(StreamBytesRemaining(), 10u);
    EndStreamFileRead();
}

TEST_F(ByteStreamFileTest, WriteOnlyHandleIsNotLoaded) {
    Create();
    WriteStreamBytes("0123456789", 10);
    CloseStreamFileHandle(StreamFileHandle);
    StreamFileHandle = OpenFileToWrite(path.c_str());
    ASSERT_NE(StreamFileHandle, kInvalidStreamHandle);
    // A write-only handle cannot be read: the load fails and the reads stay on the file.
    EXPECT_FALSE(BeginStreamFileRead());
    // The failed load must not move the file, or "ab" would land elsewhere than on the first two
    // bytes.
    EXPECT_EQ(GetFilePosition(StreamFileHandle), 0);
    WriteStreamBytes("ab", 2);
    CloseStreamFileHandle(StreamFileHandle);
    StreamFileHandle = kInvalidStreamHandle;
    EXPECT_EQ(ReadWholeFile(path), "ab23456789");
}

TEST(ByteStreamFile, InvalidHandleCannotBeLoaded) {
    // These cases have no fixture, so they set the handle they depend on.
    StreamFileHandle = kInvalidStreamHandle;
    EXPECT_FALSE(BeginStreamFileRead());
    EXPECT_EQ(StreamBytesRemaining(), 0u);
}

TEST(ByteStreamFile, InvalidHandleHasNoLengthAndNothingToRead) {
    StreamFileHandle = kInvalidStreamHandle;
    EXPECT_EQ(GetFileLength(kInvalidStreamHandle), -1);
    EXPECT_EQ(GetFilePosition(kInvalidStreamHandle), -1);
    EXPECT_EQ(StreamBytesRemaining(), 0u);
    // Starts at 5 to show that the failed read stores 0.
    int16_t value = 5;
    EXPECT_EQ(ReadExchangeShort(&value), 0);
    EXPECT_EQ(value, 0);
}

}  // namespace
