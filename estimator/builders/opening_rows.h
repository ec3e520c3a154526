// The steps doors and windows share: the material text of a name, the
// header row over an opening in a stud wall and the two trim rows.
#pragma once
#include <cstddef>
#include <cstdint>

#include "estimator/builders/material_text.h"

struct DesignElement;
struct EstimateSettings;
struct OpeningBlock;

// " <name text>" of a custom opening, or the translated fallback right after
// the size text.
void AppendCustomStyle(char* name, size_t size, const DesignElement* element, const char* fallback);

struct OpeningTexts {
    const char* headerDescription;
    const char* customTrim;   // " Custom Window Trim"
    const char* trim;         // " Window Trim"
    const char* trimDescription;
    uint32_t trimItem;        // 0: the opening's own item code
    bool threeSides;          // doors: both sides and the head
};

void AddOpeningHeaderRow(const DesignElement* element, const OpeningBlock* opening, uint32_t itemCode,
                         const OpeningTexts& texts, const EstimateSettings* settings);
void AddOpeningTrimRows(const OpeningBlock* opening, uint32_t itemCode, const OpeningTexts& texts,
                        const EstimateSettings* settings);
// The style row, the header row and the trim rows of one opening.
void AddOpeningRows(int16_t schedule, const DesignElement* element, const OpeningBlock* opening,
                    const char* styleText, uint32_t itemCode, const OpeningTexts& texts,
                    const EstimateSettings* settings);
// The style row: size text, style text, material text, one piece.
void AddOpeningRow(int16_t schedule, const DesignElement* element, const OpeningBlock* opening,
                   const char* styleText, uint32_t itemCode, const EstimateSettings* settings);
