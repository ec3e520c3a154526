// The byte stream's memory mode, as the copy buffer and the undo states use
// it. The first byte picks the driver: 0 to 127 reads numbers and byte runs
// the rest of the input itself chooses; 128 to 255 runs the exchange record
// readers over the buffer.
#include <cstdlib>
#include <cstring>

#include "base/byte_stream.h"
#include "model/exchange_read.h"
#include "support/start_design.h"

namespace {

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// Each step takes an operation byte from the stream and does it.
void RunNumberReads()
{
    uint8_t op = 0;
    while (ReadStreamBytes(&op, 1)) {
        const uint32_t before = StreamPosition;
        int16_t s = 0;
        int32_t l = 0;
        float f = 0;
        uint8_t run[300];
        switch (op % 10) {
        case 0: ReadBigEndianShort(&s); break;
        case 1: ReadBigEndianLong(&l); break;
        case 2: ReadBigEndianFloat(&f); break;
        case 3: ReadExchangeShort(&s); break;
        case 4: ReadExchangeLongCopy(&l); break;
        case 5: ReadExchangeFloat(&f); break;
        case 6: {
            uint8_t count = 0;
            ReadStreamBytes(&count, 1);
            ReadStreamBytes(run, count);
            break;
        }
        case 7:
            Check(StreamHasBytes(op) == (op <= StreamBytesRemaining()));
            break;
        case 8:
            // Appends where the cursor stands, as a writer in memory mode does.
            WriteExchangeLong(static_cast<int32_t>(uint32_t{op} * 0x01010101u));
            break;
        default:
            ReadStreamBytes(nullptr, op & 1);
            break;
        }
        Check(StreamPosition >= before || !CopyBuffer);
        Check(!CopyBuffer || StreamPosition <= CopyBufferSize);
        Check(StreamBytesRemaining() == (CopyBuffer && StreamPosition < CopyBufferSize
                                             ? CopyBufferSize - StreamPosition : 0));
    }
}

void RunRecordReaders()
{
    BeginStartDesign();
    ExchangeReadFailed = false;
    if (ReadExchangeHeader() == 1 && ReadExchangeSettings() == 1)
        ReadExchangeRecords();
    ExchangeReadFailed = false;
    ReadExchangeObjectLink();
    ReadExchangeColorRecords();
    EndStartDesign();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FreeCopyBuffer();
    StreamMemoryMode = 1;
    StreamPosition = 0;
    if (size > 1) {
        CopyBuffer = static_cast<uint8_t*>(std::malloc(size - 1));
        if (!CopyBuffer)
            return 0;
        std::memcpy(CopyBuffer, data + 1, size - 1);
        CopyBufferSize = static_cast<uint32_t>(size - 1);
    }
    if (data[0] < 128)
        RunNumberReads();
    else
        RunRecordReaders();
    FreeCopyBuffer();
    StreamPosition = 0;
    StreamMemoryMode = 0;
    return 0;
}
