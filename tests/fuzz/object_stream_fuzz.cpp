// The object stream as the undo ring and the copy buffer read it: any bytes
// go through an undo restore (a state that restores is stored again and must
// restore again) and through a paste into the current floor.
#include <cstdio>
#include <string>

#include "base/byte_stream.h"
#include "framework/document.h"
#include "fuzz_files.h"
#include "model/object_stream.h"
#include "model/undo_ring.h"
#include "support/start_design.h"

namespace {

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}


void Paste(const uint8_t* data, size_t size)
{
    FreeCopyBuffer();
    StreamMemoryMode = 1;
    StreamPosition = 0;
    WriteStreamBytes(data, static_cast<uint32_t>(size));
    StreamPosition = 0;
    StreamReadVersion = kObjectStreamVersion;
    ReadStreamObjects();
    StreamMemoryMode = 0;
    StreamPosition = 0;
    FreeCopyBuffer();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string state = FuzzFile("RevData1.dat");
    static const std::string again = FuzzFile("RevData2.dat");
    if (!WriteFuzzFile(state, data, size))
        return 0;
    BeginStartDesign();
    UndoEnabled = 1;
    if (ReadUndoStateFile(state.c_str())) {
        std::remove(again.c_str());
        Check(WriteUndoStateFile(again.c_str()));
        Check(ReadUndoStateFile(again.c_str()));
    }
    EndStartDesign();
    BeginStartDesign();
    Paste(data, size);
    EndStartDesign();
    return 0;
}
