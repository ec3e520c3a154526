/*
 * Creates and tears down the record of one open design, including everything that hangs from it.
 */
#include "model/document_record.h"

#include <cstdlib>

#include "base/design_settings.h"
#include "base/design_settings_record.h"
#include "model/layers.h"

DocumentRecord* NewDocumentRecord()
{
    // Allocated with calloc, so it has to be released with free, not delete.
    auto* document = static_cast<DocumentRecord*>(std::calloc(1, sizeof(DocumentRecord)));
    if (!document)
        return nullptr;
    document->temporaryObjectState = -1;
    document->spareFloats[0] = -144.0f;
    document->spareFloats[2] = 144.0f;
    return document;
}

void FreeDocumentRecord(DocumentRecord* document)
{
    if (!document)
        return;
    // The layer routines work on the current document.
    DocumentRecord* const previous = CurrentDocument;
    CurrentDocument = document;
    // The loop ends only because DeleteLayer moves firstLayer on as it unlinks the layer.
    while (document->firstLayer)
        DeleteLayer(document->firstLayer);
    document->currentLayer = nullptr;
    document->viewLayer = nullptr;
    // Avoids leaving CurrentDocument pointing at freed memory.
    CurrentDocument = previous == document ? nullptr : previous;
    FreeDesignSettings(document->settings);
    std::free(document->caption);
    std::free(document);
}
