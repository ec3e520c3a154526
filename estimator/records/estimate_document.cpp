/*
 * Builds, extends and frees the estimate document, its doubly linked chain of floors and each
 * floor's element list. NewEstimateDocument makes the floors, then the settings, then the
 * palettes; FreeEstimateDocument releases them together with the option snapshots. Floors and
 * elements are added at the tail, and a floor remembers its last element so that an append need
 * not start at the head.
 */
#include "estimator/records/estimate_document.h"

#include "estimator/records/catalogues.h"

#include "base/bounded_text.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/floor_plan_graph.h"
#include "estimator/records/option_snapshots.h"

#include <cstdlib>
#include <cstring>

EstimateDocument* CurrentEstimate = nullptr;

const char kFirstFloor[] = "First Floor";
const char kSecondFloor[] = "Second Floor";
const char kThirdFloor[] = "Third Floor";

EstimateFloor* CreateEstimateFloor(const char* name, uint8_t visible, uint8_t active)
{
    // Zeroed memory leaves the new floor without links, elements or a floor plan.
    auto* floor = static_cast<EstimateFloor*>(std::calloc(1, sizeof(EstimateFloor)));
    if (!floor)
        return nullptr;
    CopyBoundedText(floor->name, kFloorNameSize, name);
    floor->visible = visible;
    floor->active = active;
    // 96 inches is a storey of 8 feet.
    floor->elevation = 96.0f;
    return floor;
}

void AppendEstimateFloor(EstimateDocument* document, EstimateFloor* floor)
{
    if (!document || !floor)
        return;
    // An old onward link is dropped: this adds one floor, not a chain.
    floor->next = nullptr;
    if (!document->firstFloor) {
        floor->prev = nullptr;
        document->firstFloor = floor;
        // Only the first floor becomes current here; later appends leave the current floor as it
        // is.
        document->currentFloor = floor;
        return;
    }
    EstimateFloor* last = document->firstFloor;
    while (last->next)
        last = last->next;
    last->next = floor;
    floor->prev = last;
}

void DeleteEstimateFloor(EstimateFloor* floor)
{
    if (!floor)
        return;
    DesignElement* head = floor->firstElement;
    floor->firstElement = floor->lastElement = nullptr;
    FreeElementList(head);
    FreeFloorPlanGraph(floor->floorPlan);
    std::free(floor);
}

void DeleteEstimateFloors(EstimateDocument* document)
{
    if (!document)
        return;
    EstimateFloor* floor = document->firstFloor;
    // The document lets go of its floors before they are freed. The loop saves each next pointer
    // first, because DeleteEstimateFloor frees the floor that holds it and does not relink the
    // neighbours.
    document->firstFloor = document->currentFloor = document->thirdFloor = nullptr;
    while (floor) {
        EstimateFloor* next = floor->next;
        DeleteEstimateFloor(floor);
        floor = next;
    }
}

EstimateFloor* FindEstimateFloor(const EstimateDocument* document, const char* name)
{
    if (!document || !name)
        return nullptr;
    for (EstimateFloor* f = document->firstFloor; f; f = f->next) {
        // The match is exact, case included, and the first of several floors with the same name
        // wins.
        if (std::strcmp(f->name, name) == 0)
            return f;
    }
    return nullptr;
}

void AddElementToFloor(DesignElement* element, EstimateFloor* floor)
{
    if (!element || !floor)
        return;
    element->floor = floor;
    element->parent = nullptr;
    element->next = nullptr;
    DesignElement* last = floor->lastElement;
    // Following a remembered tail that now belongs to another floor would put the element in that
    // floor's list, so the append then goes through this floor's head.
    if (!last || last->floor != floor) {
        AppendElementToList(&floor->firstElement, element);
    } else {
        // The tail may have gained followers another way: walk on to the end.
        while (last->next)
            last = last->next;
        last->next = element;
        element->prev = last;
    }
    floor->lastElement = element;
}

EstimateDocument* NewEstimateDocument(bool* noFloor)
{
    if (noFloor)
        *noFloor = false;
    auto* document = static_cast<EstimateDocument*>(std::calloc(1, sizeof(EstimateDocument)));
    if (!document)
        return nullptr;
    EstimateFloor* first = CreateEstimateFloor(kFirstFloor, 1, 1);
    // A failed first floor is reported through noFloor, yet the document is still returned, with
    // no floors. Each later floor is tried only when the one before it was made, so a third never
    // follows a missing second.
    if (!first) {
        if (noFloor)
            *noFloor = true;
    } else {
        AppendEstimateFloor(document, first);
        EstimateFloor* second = CreateEstimateFloor(kSecondFloor, 1, 0);
        if (second) {
            AppendEstimateFloor(document, second);
            EstimateFloor* third = CreateEstimateFloor(kThirdFloor, 1, 0);
            if (third)
                AppendEstimateFloor(document, third);
        }
    }
    document->settings = AllocateEstimateSettings();
    EstimateDocument* previous = CurrentEstimate;
    // InitPaletteGroups takes no document, so the new one is made current just for this call and
    // the previous pointer is put back afterwards.
    CurrentEstimate = document;
    if (PaletteGroup* group = InitPaletteGroups())
        group->active = 1;
    CurrentEstimate = previous;
    return document;
}

void FreeEstimateDocument(EstimateDocument* document)
{
    if (!document)
        return;
    DeleteEstimateFloors(document);
    FreeEstimateSettings(document->settings);
    FreeOptionSnapshots(document->optionSnapshots);
    FreePaletteGroups(document->palettes);
    std::free(document);
}

EstimateSettings* CurrentEstimateSettings()
{
    return CurrentEstimate ? CurrentEstimate->settings : nullptr;
}
