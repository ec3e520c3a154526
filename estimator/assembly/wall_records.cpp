/*
 * Translates the general-purpose fields of wall points, walls and opening blocks into the
 * quantities the wall builders work with. The accessors read straight through their pointer
 * without a null test and convert no units. Callers reach an opening through PartOpening, whose
 * result they must test before using the opening accessors.
 */
#include "estimator/assembly/wall_records.h"

#include <cstring>

#include "base/byte_order.h"
#include "estimator/records/design_element.h"
#include "estimator/records/element_blocks.h"

float PlanX(const ElementPoint* p) { return p->position.x; }
float PlanY(const ElementPoint* p) { return p->position.z; }
int32_t TopShape(const ElementPoint* p) { return static_cast<int32_t>(p->wallCode); }
uint32_t SegmentFlags(const ElementPoint* p) { return p->framingValue; }
int32_t WallId(const ElementPoint* p) { return static_cast<int32_t>(p->wallId); }
float StartHeight(const ElementPoint* p) { return p->pointHeight; }
// The first two height parameters hold pitches, rise per 12 of run, while the next two hold
// heights.
float Pitch1(const ElementPoint* p) { return p->heightParamA; }
float Pitch2(const ElementPoint* p) { return p->heightParamB; }
float EndHeight(const ElementPoint* p) { return p->heightParamC; }
float PeakHeight(const ElementPoint* p) { return p->heightParamD; }
float BaseOffset(const ElementPoint* p) { return p->baseElevation; }

float WallThickness(const DesignElement* wall) { return wall->penWidth; }
float WallStudSpacing(const DesignElement* wall) { return wall->spacing; }
float WallExtraHeight(const DesignElement* wall) { return wall->measureA; }

// A closed wall with a single point gives that point back as its own end.
ElementPoint* SegmentEnd(const DesignElement* wall, const ElementPoint* p)
{
    if (p->next)
        return p->next;
    return wall->closed ? wall->firstPoint : nullptr;
}

OpeningBlock* PartOpening(const DesignElement* part)
{
    // The attachment is an untyped pointer, so its type has to be checked before the cast.
    if (!part || part->attachmentType != AttachmentOpening)
        return nullptr;
    return static_cast<OpeningBlock*>(part->attachment);
}

int16_t OpeningKind(const OpeningBlock* o) { return o->styleA; }
int16_t OpeningStyle(const OpeningBlock* o) { return o->styleB; }
ElementPoint* OpeningWallPoint(const OpeningBlock* o) { return o->pointA; }
// The slots are integers that carry float bits and must be reinterpreted, not converted:
// 0x41400000 means 12.0, not 1094713344.
float OpeningPosition(const OpeningBlock* o) { return FloatFromBits(static_cast<uint32_t>(o->values[0])); }
float OpeningWidth(const OpeningBlock* o) { return FloatFromBits(static_cast<uint32_t>(o->values[1])); }
float OpeningHeight(const OpeningBlock* o) { return FloatFromBits(static_cast<uint32_t>(o->values[2])); }
float OpeningElevation(const OpeningBlock* o) { return FloatFromBits(static_cast<uint32_t>(o->values[3])); }
float OpeningTrimWidth(const OpeningBlock* o) { return FloatFromBits(static_cast<uint32_t>(o->value6)); }
