/*
 * Lays out an element's joists and then its rim joists, adding a board row after each pass.
 * FramingLengthTotal is shared with the framing helpers and is cleared before each pass, so the
 * joists' total does not run into the rim's. An element whose outline cannot be built ends the
 * work there.
 */
#include <cstdlib>

#include "estimator/assembly/board_rows.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/member_layout.h"
#include "estimator/builders/element_builders.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

namespace {

// Inches; a spacing of exactly 6 is kept, while 5.9 gives way to the default from the settings.
constexpr float kSmallestJoistSpacing = 6.0f;

} // namespace

void LayOutFloorFraming(DesignElement* element, uint8_t rimJoists, uint8_t joists, float, float)
{
    if (!element || !CurrentEstimate || !CurrentEstimate->settings)
        return;
    FramingLengthTotal = 0.0f;
    if (joists) {
        // The default replaces a too small spacing for this run only: the
        // design keeps what it holds.
        float spacing = FramingFloat(element, kJoistSpacingWord);
        if (spacing < kSmallestJoistSpacing)
            spacing = SettingsFloat(CurrentEstimate->settings, kDefaultFramingSpacingAt);
        PlanPoint* outline = nullptr;
        int32_t count = 0;
        BuildElementOutlineSegments(element, &outline, &count);
        if (!outline)
            return;
        AddParallelMembers(outline, count, FramingFloat(element, kJoistAngleWord), spacing, element);
        // The outline belongs to this function once built and is released with free, so each pass
        // builds its own.
        std::free(outline);
    }
    AddJoistBoardRow(element, false);
    FramingLengthTotal = 0.0f;
    if (rimJoists) {
        PlanPoint* outline = nullptr;
        int32_t count = 0;
        BuildElementOutlineSegments(element, &outline, &count);
        if (!outline)
            return;
        AddLengthenedPieces(outline, count, element);
        std::free(outline);
    }
    AddJoistBoardRow(element, true);
}
