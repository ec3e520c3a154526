/*
 * Moves the shared read position past data that is not kept, so the next reader starts at its own
 * first byte. Contents that cannot be taken fail the read.
 */
#include "estimator/app/exchange_host_blocks.h"

#include "estimator/app/estimate_document.h"
#include "model/bounded_read.h"
#include "model/byte_stream.h"

namespace {

constexpr int kHostBlockASize = 234;
constexpr int kHostGridHeadSize = 30;

// A list's count: nothing follows an empty one; one with entries cannot be
// kept yet and fails the read.
void TakeEmptyList()
{
    if (!CurrentEstimateSettings())
        return;
    int32_t count = 0;
    if (TakeLong(&count) && count > 0)
        FailExchangeRead();
}

} // namespace

void ReadOptionSnapshots() { TakeEmptyList(); }

void ReadPaletteGroups() { TakeEmptyList(); }

void SkipHostBlockA()
{
    if (!CurrentEstimate)
        return;
    SkipBytes(kHostBlockASize);
}

void SkipHostGrid()
{
    int32_t columns = 0;
    int32_t rows = 0;
    if (!SkipBytes(kHostGridHeadSize) || !TakeLong(&columns) || !TakeLong(&rows))
        return;
    if (columns <= 0 || rows <= 0)
        return;
    // The grid is stored with one extra column and row: 3 by 2 gives 4 * 3 = 12 cells, or 48
    // bytes. The 64-bit product cannot overflow, even for the largest counts.
    const int64_t cells = (int64_t{columns} + 1) * (int64_t{rows} + 1);
    if (cells > int64_t{UINT32_MAX} / 4) {
        FailExchangeRead();
        return;
    }
    SkipBytes(cells * 4);
}
