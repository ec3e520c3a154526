// Reading the host's exchange file into the current estimate: header (which
// registers the host messages), settings record, the newer files' option
// snapshots and host blocks, the tagged records up to End and the
// estimator's own section. The file is read into memory once and walked with
// the bounded reads of base/bounded_read.h.
#pragma once
#include <cstdint>

#include "base/host_blocks.h"
#include "estimator/records/estimate_settings.h"

constexpr int kAcceptedVersionCount = 9;
extern const int32_t kAcceptedExchangeVersions[kAcceptedVersionCount];

// The version of the last header read.
extern int32_t ExchangeFileVersion;
// Written back unchanged in the reply header.
extern int16_t ExchangeHeaderWord;
// The settings' default text font, given to text elements without a text.
extern uint8_t DefaultTextFont[kFontBlockSize];

// Record tags of the estimator's view of the exchange file.
constexpr int16_t kTagSettingsRecord = 100;
constexpr int16_t kTagLayer = 200;
constexpr int16_t kTagObject = 300;
constexpr int16_t kTagGroupBegin = 302;
constexpr int16_t kTagGroupEnd = 303;
constexpr int16_t kTagAttachedGroupBegin = 306;
constexpr int16_t kTagAttachedGroupEnd = 307;
constexpr int16_t kTagEnd = 500;
constexpr int16_t kTagFloorPlan = 700;

// Sizes of the attached group block.
constexpr int kGroupBlockOffsetAt = 154;

bool IsAcceptedExchangeVersion(int32_t version);

// True when the file was read and the three floors exist afterwards.
bool ReadEstimatorExchangeFile(const char* path);
// The same on bytes already in memory (the fuzz target and the benchmark).
bool ReadEstimatorExchangeBytes(const uint8_t* data, uint32_t size);

// The steps, on the stream; each sets ExchangeReadFailed on a short file.
bool ReadEstimatorExchangeHeader();
void ReadExchangeSettingsRecord();
void ReadEstimatorExchangeRecords();

// The platform's part: the whole file (others denied write access), owned by
// the caller (ReturnFileBlock, or std::free); false when it cannot be opened
// or read.
bool LoadExchangeFileBytes(const char* path, uint8_t** data, uint32_t* size);
// Loads the file whole and hands its bytes to read; false when there is no
// estimate, the file cannot be loaded or read fails.
bool ReadLoadedFile(const char* path, bool (*read)(const uint8_t* data, uint32_t size));
// True when path names an existing folder.
bool FolderExists(const char* path);
