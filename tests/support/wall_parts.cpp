/*
 * Builds a wall part as the model holds it: an element with an opening block attached, appended to
 * the wall's children. The wall must not be null, and index must name one of its points.
 */
#include "support/wall_parts.h"

#include <cstdlib>
#include <cstring>

#include "estimator/records/design_element.h"
#include "estimator/records/element_blocks.h"

DesignElement* AddWallPart(DesignElement* wall, int16_t kind, int32_t index, float position, float width,
                           float height, float elevation, int16_t style)
{
    DesignElement* part = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, wall,
                                           wall->floor, nullptr);
    // Zeroed, so that the fields not set below start at 0.
    auto* block = static_cast<OpeningBlock*>(std::calloc(1, sizeof(OpeningBlock)));
    block->styleA = kind;
    block->styleB = style;
    block->pointIndexA = index;
    block->pointA = ElementPointAt(wall, index);
    // The order is the block's own: position, width, height, elevation.
    const float values[4] = {position, width, height, elevation};
    std::memcpy(block->values, values, sizeof values);
    SetElementAttachment(part, block, AttachmentOpening);
    AppendChildElement(wall, part);
    return part;
}
