// The estimate document as the estimator opens it: any bytes go through
// ReadEstimateBytes into a fresh estimate, which is then written and freed.
#include <cstdlib>
#include <vector>

#include "base/message_box.h"
#include "estimator/document/estimate_file_read.h"
#include "estimator/document/estimate_file_write.h"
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
    if (ReadEstimateBytes(data, size)) {
        std::vector<uint8_t> bytes;
        WriteEstimateBytes(&bytes);
    }
    CurrentEstimate = nullptr;
    FreeEstimateDocument(document);
    ResetTextureRegistry();
    return 0;
}
