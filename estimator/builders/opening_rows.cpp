/*
 * Builds the rows doors and windows have in common. AddOpeningRows runs three steps for one
 * opening: a row for the opening itself, a header row if it sits in a stud wall, and a row for
 * each trim side. The first step has no condition of its own, while the header and trim steps each
 * decide separately whether they apply. Wording and item codes that differ between doors and
 * windows come in through OpeningTexts and the arguments.
 */
#include "estimator/builders/opening_rows.h"

#include "base/object_kinds.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/builders/material_text.h"

#include <cstring>

#include "base/language.h"
#include "base/length_units.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/framing_members.h"
#include "estimator/assembly/row_format.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"

namespace {
constexpr size_t kOpeningTextSize = 128;

// A trim side's paint: its colour with the paint number and category of
// its texture-scale pair.
MaterialSlot TrimPaint(const TrimSlot& side)
{
    return {static_cast<int32_t>(side.material), side.color, side.scales[0], side.scales[1]};
}

} // namespace

// A custom name is appended untranslated after a space. The fallback gets no space here, so its
// text must bring one.
void AppendCustomStyle(char* name, size_t size, const DesignElement* element, const char* fallback)
{
    if (element->nameText) {
        AppendText(name, size, " ");
        AppendText(name, size, element->nameText);
    } else {
        AppendText(name, size, TranslateText(fallback));
    }
}

void AddOpeningRow(int16_t schedule, const DesignElement* element, const OpeningBlock* opening,
                   const char* styleText, uint32_t itemCode, const EstimateSettings* settings)
{
    char name[kRowNameSize] = "";
    float width = 0.0f;
    float height = 0.0f;
    // Must come first: it starts the name with the size text and also fills width and height,
    // which are stored in the row below.
    FormatOpeningSize(opening, &width, &height, name, settings);
    // Appended as it stands, so the caller has to translate it.
    AppendText(name, sizeof name, styleText);
    AppendMaterialText(name, sizeof name, ElementMaterialSlot(element, 0));
    RowValues values{};
    values.name = name;
    values.description = "";
    values.quantity = 1.0f;
    values.itemCode = itemCode;
    values.sourceKind = OpeningStyle(opening);
    values.width = width;
    values.height = height;
    MergeEstimateRow(schedule, &values);
}

void AddOpeningHeaderRow(const DesignElement* element, const OpeningBlock* opening, uint32_t itemCode,
                         const OpeningTexts& texts, const EstimateSettings* settings)
{
    const ElementPoint* point = OpeningWallPoint(opening);
    // Without a wall point there are no framing flags to read, hence no header.
    if (!point)
        return;
    const uint32_t flags = SegmentFlags(point);
    // Walls with neither wood nor steel studs get no header row.
    if (!(flags & (kWoodStuds | kSteelStuds)))
        return;
    const float width = ConvertDrawingUnitsToLength(OpeningWidth(opening), settings);
    // The depth is chosen from the width in drawing units; the converted width above is used for
    // the text.
    const float depth = ChooseHeaderDepth(OpeningWidth(opening), (flags & kDoubleTopPlate) ? 1 : 0);
    if (!(depth > 0.0f))
        return;
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    // Takes inches and writes two decimals in the user's units: 36 becomes 36.00" or 91.44cm.
    auto number = [&](float inches, char* text) {
        if (metric)
            FormatRowValue("%0.2fcm", ConvertInchesToCentimetres(inches), text, kOpeningTextSize);
        else
            FormatRowValue("%0.2f\"", inches, text, kOpeningTextSize);
    };
    char w[kOpeningTextSize];
    char d[kOpeningTextSize];
    number(width, w);
    number(depth, d);
    char name[kRowNameSize] = "";
    AppendText(name, sizeof name, TranslateText(element->kind == KindWindow ? "Window Header (" : "Door Header ("));
    AppendText(name, sizeof name, TranslateText("Width:"));
    AppendText(name, sizeof name, w);
    AppendText(name, sizeof name, TranslateText(", Height:"));
    AppendText(name, sizeof name, d);
    AppendText(name, sizeof name, ")");
    AppendText(name, sizeof name, TranslateText(" (Wall Material:"));
    // Wood is tested first, so a segment with both stud bits set is labelled wood.
    AppendText(name, sizeof name, TranslateText((flags & kWoodStuds) ? "Wood)" : "Steel)"));
    // Each opening adds one header. The name holds width, depth and stud material, so equal
    // headers share a name.
    MergeAmount(kHeaderSchedule, name, 1.0f, itemCode, texts.headerDescription);
}

void AddOpeningTrimRows(const OpeningBlock* opening, uint32_t itemCode, const OpeningTexts& texts,
                        const EstimateSettings* settings)
{
    const float trimWidth = OpeningTrimWidth(opening);
    // Openings without a positive trim width have no trim rows.
    if (!(trimWidth > 0.0f))
        return;
    const float w = ConvertDrawingUnitsToLength(OpeningWidth(opening), settings);
    const float h = ConvertDrawingUnitsToLength(OpeningHeight(opening), settings);
    // Doors leave out the sill: 36 wide and 80 high gives 80 + 80 + 36 = 196 inches, or 16.33
    // feet. A window of 36 by 48 goes all round, 72 + 96 = 168 inches, or 14 feet.
    float length = texts.threeSides ? (h + h) + w : (w + w) + (h + h);
    length = SettingsShort(settings, kUnitSystemAt) == kUnitMetric ? ConvertInchesToMetres(length)
                                                               : ConvertInchesToFeet(length);
    const float quantity = static_cast<float>(static_cast<double>(length) + 0.9);
    // Both the name and the material are rebuilt for each side, but the quantity is the same,
    // since every side runs around the same opening.
    for (const TrimSlot& side : opening->trim) {
        char name[kRowNameSize] = "";
        FormatEstimateLength(trimWidth, name, settings);
        // The custom wording needs both the present mark and a trim element; with either missing,
        // the standard trim text is used.
        if (side.present && side.element) {
            AppendText(name, sizeof name, TranslateText(texts.customTrim));
            if (side.element->nameText) {
                AppendText(name, sizeof name, " - ");
                AppendText(name, sizeof name, side.element->nameText);
            }
        } else {
            AppendText(name, sizeof name, TranslateText(texts.trim));
        }
        AppendMaterialText(name, sizeof name, TrimPaint(side));
        // A trimItem of 0 means the trim is booked under the item code of the opening.
        MergeAmount(kOpeningTrimSchedule, name, quantity, texts.trimItem ? texts.trimItem : itemCode,
                    texts.trimDescription);
    }
}

void AddOpeningRows(int16_t schedule, const DesignElement* element, const OpeningBlock* opening,
                    const char* styleText, uint32_t itemCode, const OpeningTexts& texts,
                    const EstimateSettings* settings)
{
    AddOpeningRow(schedule, element, opening, styleText, itemCode, settings);
    AddOpeningHeaderRow(element, opening, itemCode, texts, settings);
    AddOpeningTrimRows(opening, itemCode, texts, settings);
}
