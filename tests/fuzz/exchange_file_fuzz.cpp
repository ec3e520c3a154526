// The exchange file as the host hands it over: any bytes go through
// ReadExchangeFile, and a design that reads is written back and read again.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/start_design.h"
#include "model/exchange_read.h"
#include "model/exchange_write.h"

namespace {

std::string FuzzFile(const char* name)
{
    return "/tmp/quarl-fuzz-" + std::to_string(static_cast<long>(getpid())) + "-" + name;
}

bool WriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool whole = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && whole;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = FuzzFile("Data.QXF");
    static const std::string reply = FuzzFile("Reply.QXF");
    if (!WriteFile(input, data, size))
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
