// An overlay mask from any bytes laid over a design, saved again and read
// back: the second read must give the objects the first one added.
#include <cstdio>
#include <string>

#include "base/byte_stream.h"
#include "base/file_access.h"
#include "framework/document.h"
#include "fuzz_files.h"
#include "model/layers.h"
#include "model/mask_file.h"
#include "support/start_design.h"

namespace {

// The objects a read of the file adds to the layer, -1 for a refused file.
int32_t ReadMask(const std::string& path, LayerRecord* layer)
{
    StreamMemoryMode = 0;
    StreamFileHandle = OpenFileToRead(path.c_str());
    if (StreamFileHandle == kInvalidStreamHandle)
        return -1;
    BeginStreamFileRead();
    const int32_t count = ReadMaskHeaderFromStream();
    const int32_t added = count < 0 ? -1 : ReadMaskObjectsFromStream(count, layer);
    EndStreamFileRead();
    CloseStreamFileHandle(StreamFileHandle);
    StreamFileHandle = kInvalidStreamHandle;
    return added;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = FuzzFile("in.qom");
    static const std::string again = FuzzFile("again.qom");
    if (!WriteFuzzFile(input, data, size))
        return 0;
    BeginStartDesign();
    LayerRecord* first = CurrentDocument->firstLayer;
    const int32_t added = ReadMask(input, first);
    if (added > 0) {
        StreamFileHandle = CreateFileToWrite(again.c_str());
        const bool saved = StreamFileHandle != kInvalidStreamHandle && WriteMaskHeaderToStream() &&
                           WriteMaskObjectsToStream();
        CloseStreamFileHandle(StreamFileHandle);
        StreamFileHandle = kInvalidStreamHandle;
        LayerRecord* second = first->next;
        if (saved && second && ReadMask(again, second) != CountMaskObjects())
            __builtin_trap();
    }
    EndStartDesign();
    return 0;
}
