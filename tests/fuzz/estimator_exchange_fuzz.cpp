// The exchange file as the estimator reads it: any bytes go through
// ReadEstimatorExchangeBytes into a fresh estimate, which is freed again.
#include <cstdlib>

#include "base/message_box.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/texture_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MessageBoxRecorder = [](const char*, const char*, uint32_t) {};
    bool noFloor = false;
    EstimateDocument* document = NewEstimateDocument(&noFloor);
    if (!document)
        return 0;
    CurrentEstimate = document;
    ReadEstimatorExchangeBytes(data, static_cast<uint32_t>(size));
    CurrentEstimate = nullptr;
    FreeEstimateDocument(document);
    ResetTextureRegistry();
    return 0;
}
