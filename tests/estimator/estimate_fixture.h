// A fresh estimate document for each test, message boxes noted instead of
// shown, and the bytes of a file fed to the reader from memory.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/bounded_read.h"
#include "base/byte_stream.h"
#include "base/message_box.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/texture_registry.h"

struct NotedBox {
    std::string text;
    std::string caption;
};

// The static sits inside an inline function, so every source file that includes this header shares
// one list.
inline std::vector<NotedBox>& NotedBoxes()
{
    static std::vector<NotedBox> boxes;
    return boxes;
}

class EstimateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetTextureRegistry();
        NotedBoxes().clear();
        // The lambda captures nothing and reaches the list through NotedBoxes(). Text and caption
        // are copied into strings, so the caller's buffers need not outlive the call.
        MessageBoxRecorder = [](const char* text, const char* caption, uint32_t) {
            NotedBoxes().push_back({text, caption});
        };
        bool noFloor = false;
        document = NewEstimateDocument(&noFloor);
        ASSERT_NE(document, nullptr);
        CurrentEstimate = document;
    }
    void TearDown() override
    {
        FreeEstimateDocument(document);
        // Cleared once the document is freed, so the global does not keep pointing at it between
        // tests.
        CurrentEstimate = nullptr;
        MessageBoxRecorder = nullptr;
        ResetTextureRegistry();
    }
    bool Read(const std::string& bytes)
    {
        return ReadEstimatorExchangeBytes(reinterpret_cast<const uint8_t*>(bytes.data()),
                                          static_cast<uint32_t>(bytes.size()));
    }
    // Puts bytes in the stream's memory for a reader of one record.
    void Feed(const std::string& bytes, int32_t version)
    {
        FreeCopyBuffer();
        // The extra byte keeps the request above zero for empty input. CopyBufferSize leaves it
        // out, so readers do not count it as data.
        CopyBuffer = static_cast<uint8_t*>(std::malloc(bytes.size() + 1));
        std::memcpy(CopyBuffer, bytes.data(), bytes.size());
        CopyBufferSize = static_cast<uint32_t>(bytes.size());
        StreamPosition = 0;
        StreamMemoryMode = 1;
        // A failure left by an earlier record would spoil the next check. EndFeed does not reset
        // the flag, so a test can still look at it after the feed has ended.
        ExchangeReadFailed = false;
        ExchangeFileVersion = version;
    }
    // Ask for this before EndFeed, which frees the buffer and rewinds the stream.
    uint32_t Left() const { return StreamBytesRemaining(); }
    void EndFeed()
    {
        FreeCopyBuffer();
        StreamPosition = 0;
        StreamMemoryMode = 0;
    }
    EstimateFloor* Floor(const char* name) { return FindEstimateFloor(document, name); }

    EstimateDocument* document = nullptr;
};

inline int CountList(const DesignElement* e)
{
    int n = 0;
    for (; e; e = e->next)
        ++n;
    return n;
}
