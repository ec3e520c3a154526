// The exchange file as the host hands it over: any bytes go through
// ReadExchangeFile, and a design that reads is written back and read again.
#include <cstdio>
#include <string>

#include "fuzz_files.h"
#include "model/exchange_read.h"
#include "model/exchange_write.h"
#include "support/start_design.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = FuzzFile("Data.QXF");
    static const std::string reply = FuzzFile("Reply.QXF");
    if (!WriteFuzzFile(input, data, size))
        return 0;
    BeginStartDesign();
    if (ReadExchangeFile(input.c_str()) == 1 && SaveExchangeFile(reply.c_str())) {
        EndStartDesign();
        BeginStartDesign();
        ReadExchangeFile(reply.c_str());
    }
    EndStartDesign();
    return 0;
}
