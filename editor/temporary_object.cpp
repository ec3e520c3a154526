/*
 * Keeps one pending object for the tools and drops it by resetting the document's two state fields
 * together with the pointer; without a current document nothing changes, the pointer included.
 */
#include "editor/temporary_object.h"

#include "framework/document.h"
#include "model/design_object.h"
#include "model/layers.h"

DesignObject* TemporaryObject = nullptr;

void DiscardTemporaryObject()
{
    DocumentRecord* document = CurrentDocument;
    if (!document)
        return;
    if (document->temporaryObjectState >= 0 && TemporaryObject &&
        document->temporaryObjectComplete && document->currentLayer) {
        AddObjectToLayer(TemporaryObject, document->currentLayer);
        DeleteObject(TemporaryObject);
    }
    document->temporaryObjectState = -1;
    document->temporaryObjectComplete = 0;
    TemporaryObject = nullptr;
}
