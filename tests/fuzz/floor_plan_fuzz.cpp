// A floor plan record's body as the exchange reader hands it over: the first
// byte picks the file version (even: 14000, odd: 14100), the rest is the body,
// read into the first floor of a fresh estimate, which is freed again.
#include <cstdlib>
#include <cstring>

#include "base/bounded_read.h"
#include "base/byte_stream.h"
#include "base/message_box.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/texture_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    MessageBoxRecorder = [](const char*, const char*, uint32_t) {};
    bool noFloor = false;
    EstimateDocument* document = NewEstimateDocument(&noFloor);
    if (!document)
        return 0;
    CurrentEstimate = document;
    ExchangeFileVersion = (data[0] & 1) ? 14100 : 14000;
    FreeCopyBuffer();
    CopyBuffer = static_cast<uint8_t*>(std::malloc(size));
    if (CopyBuffer) {
        std::memcpy(CopyBuffer, data + 1, size - 1);
        CopyBufferSize = static_cast<uint32_t>(size - 1);
        StreamPosition = 0;
        StreamMemoryMode = 1;
        ExchangeReadFailed = false;
        const bool read = ReadFloorPlanGraph(document->firstFloor);
        // A failed read leaves no graph behind.
        if (!read && document->firstFloor->floorPlan)
            std::abort();
    }
    FreeCopyBuffer();
    StreamPosition = 0;
    StreamMemoryMode = 0;
    CurrentEstimate = nullptr;
    FreeEstimateDocument(document);
    ResetTextureRegistry();
    return 0;
}
