/*
 * Answers questions about the selection and condenses the selected objects into summaries.
 * Selection lives in a flag on each point, so the queries walk an object's points and then its
 * children. The merge routines are called once per object with the same summary: the first call
 * stores values, and later calls clear a common flag where a value differs. Setting the first and
 * common marks before the first call is up to the caller.
 */
#include "model/selection_records.h"

#include <cstring>

#include "model/design_object.h"
#include "model/document_record.h"
#include "model/units.h"

// Holds the answer of the latest FindSelectedPart call only; it is null when that call found
// nothing.
const DesignObject* FoundSelectedPart = nullptr;

namespace {

// A selected child does not make its wall or deck count as selected; for other kinds it does.
bool ChildrenCountForSelection(const DesignObject* object)
{
    return object->kind != KindWall && object->kind != KindDeck;
}

} // namespace

bool IsObjectSelected(const DesignObject* object)
{
    if (!object)
        return false;
    for (const PointRecord* p = object->firstPoint; p; p = p->next)
        if (p->selected)
            return true;
    if (ChildrenCountForSelection(object))
        for (const DesignObject* c = object->firstChild; c; c = c->next)
            if (IsObjectSelected(c))
                return true;
    return false;
}

// An object without points or counted children passes as fully selected, since nothing in it is
// unselected.
bool AreAllPointsSelected(const DesignObject* object)
{
    if (!object)
        return false;
    for (const PointRecord* p = object->firstPoint; p; p = p->next)
        if (!p->selected)
            return false;
    if (ChildrenCountForSelection(object))
        for (const DesignObject* c = object->firstChild; c; c = c->next)
            if (!AreAllPointsSelected(c))
                return false;
    return true;
}

bool FindSelectedPart(const DesignObject* object)
{
    FoundSelectedPart = nullptr;
    if (!object)
        return false;
    for (const PointRecord* p = object->firstPoint; p; p = p->next)
        if (p->selected) {
            FoundSelectedPart = object;
            return true;
        }
    // Finds the direct child even when the selected point lies deeper inside it. Unlike
    // IsObjectSelected, this also looks at the children of the wall or deck asked about.
    for (const DesignObject* c = object->firstChild; c; c = c->next)
        if (IsObjectSelected(c)) {
            FoundSelectedPart = c;
            return true;
        }
    return false;
}

// The readout itself shows nothing yet.
ReadoutSummary* ShowReadoutSummary(ReadoutSummary* summary) { return summary; }

namespace {

// Compares the raw bytes, so colours work without a comparison operator of their own.
template <typename T>
void MergeEntry(SummaryEntry<T>* entry, const T& value, bool first)
{
    if (first)
        entry->value = value;
    else if (std::memcmp(&entry->value, &value, sizeof value) != 0)
        entry->common = 0;
}

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
int16_t RoundedWidth(float width)
{
    const float rounded = width < 0.0f ? width - 0.5f : width + 0.5f;
    if (!(rounded > -32768.0f))
        return -32768;
    if (rounded > 32767.0f)
        return 32767;
    return static_cast<int16_t>(rounded);
}

void MergeReadoutValue(ReadoutSummary* summary, float value)
{
    if (summary->first) {
        summary->value = value;
        summary->first = 0;
    } else if (summary->value != value) {
        summary->common = 0;
    }
}

} // namespace

void MergeObjectAttributes(const DesignSettings*, AttributeSummary* summary,
                           const DesignObject* object)
{
    if (!summary || !object)
        return;
    // The spare byte of the first entry marks that no object is merged yet.
    const bool first = summary->fixedOne.spare != 0;
    const bool region = IsShapedPaintRegion(object);
    if (region) {
        if (object->closed) {
            MergeEntry(&summary->fixedOne, object->fillMode, first);
            MergeEntry(&summary->fillColor, object->brushColor, first);
        }
        MergeEntry(&summary->penWidth, RoundedWidth(object->penWidth), first);
        MergeEntry(&summary->penColor, object->penColor, first);
        MergeEntry(&summary->penStyle, object->penStyle, first);
    } else {
        // These fixed values take part like real ones: a region of pen width 3 merged with another
        // kind of object meets -1 and loses the common flag.
        MergeEntry(&summary->fixedOne, int16_t{0}, first);
        MergeEntry(&summary->penWidth, int16_t{-1}, first);
        MergeEntry(&summary->penStyle, int16_t{6}, first);
    }
    summary->fixedOne.spare = 0;
}

void MergeObjectReadout(ReadoutSummary* summary, const DesignObject* object)
{
    if (!summary || !object)
        return;
    // The readout is that of the outermost object, so a part leads to the values of its whole
    // group.
    const DesignObject* g = object;
    while (g->parent)
        g = g->parent;
    if (g->readoutOff)
        summary->common = 0;
    if (g->kind != KindWall) {
        MergeReadoutValue(summary, g->baseHeight);
        return;
    }
    for (const PointRecord* p = g->firstPoint; p; p = p->next) {
        // The height of a segment is kept on its starting point. On a closed wall the last point
        // pairs with the first, and a single point is not paired with itself.
        const PointRecord* next = p->next ? p->next : (g->closed ? g->firstPoint : nullptr);
        if (next && next != p && p->selected && next->selected)
            MergeReadoutValue(summary, p->segmentHeight);
    }
    for (const DesignObject* c = g->firstChild; c; c = c->next) {
        const auto* opening = static_cast<const OpeningRecord*>(c->attachment);
        // Converted to a length first, because the merge compares the numbers for exact equality
        // with the heights already there.
        if (opening && IsOpeningKind(c->kind) && AreAllPointsSelected(c))
            MergeReadoutValue(summary, ConvertDrawingUnitsToLength(opening->height,
                                                                   CurrentDesignSettings(), 0));
    }
}
