/*
 * Scales the current document by walking its layers, their objects and each object's children with
 * one shared record. All layers are selected before the walk and deselected after it. Without a
 * document or settings, or with b at 0, nothing is touched.
 */
#include "framework/design_scaling.h"

#include "base/design_settings.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/model_requests.h"
#include "model/selection_records.h"
#include "model/transforms.h"

namespace {

// Scales the object itself, then descends into its children, so nested parts get the same factor
// and reference.
void ScaleObjectTree(DesignObject* object, const TransformRecord* record)
{
    ScaleObject(object, record);
    for (DesignObject* child = object->firstChild; child; child = child->next)
        ScaleObjectTree(child, record);
}

} // namespace

void ScaleAllObjects(float a, float b)
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !document->settings || b == 0.0f)
        return;
    ModelAsks.SetSelectionOnAllLayers(document->firstLayer, kSelectOn, 1);
    TransformRecord record = {};
    // For a = 1 and b = 2 both factors are 0.5; the third stays 1.
    record.scale = {a / b, a / b, 1.0f};
    record.reference = {document->settings->reserved98[0], document->settings->reserved98[1], 0.0f};
    for (LayerRecord* layer = document->firstLayer; layer; layer = layer->next)
        for (DesignObject* object = layer->firstObject; object; object = object->next)
            ScaleObjectTree(object, &record);
    ModelAsks.SetSelectionOnAllLayers(document->firstLayer, kSelectOn, 0);
}
