// The record of one open design of the photo editor and the globals that
// point at the active one: the data the design carries. Its routines are in
// model/document_record.cpp.
#pragma once
#include <cstdint>

struct HWND__;   // the window handle type, without the whole platform header
struct LayerRecord;
struct DesignSettings;

struct DocumentRecord {
    LayerRecord* firstLayer;
    LayerRecord* currentLayer;    // the floor being edited
    LayerRecord* viewLayer;       // layer of the current view, null in perspective
    HWND__* toolbarWindow;
    uint32_t spare1;
    DesignSettings* settings;     // owned
    HWND__* stripWindow;          // always null
    uint32_t spare2;
    HWND__* horizontalScrollBar;  // control id 3
    HWND__* verticalScrollBar;    // control id 4
    HWND__* sizeBox;              // control id 5
    char* caption;                // owned heap copy
    int16_t temporaryObjectState; // -1 when no rubber-band object is pending
    uint8_t temporaryObjectComplete;
    uint8_t spare3;
    float spareFloats[4];         // -144, 0, 144, 0
    // Where AppendLayerToDocument left the end of the layer chain: a hint it
    // trusts only while that layer still ends the chain.
    LayerRecord* lastLayer;
};

extern DocumentRecord* CurrentDocument;
extern HWND__* ActiveImageView;

// The settings of the current document, null without one.
inline DesignSettings* CurrentDesignSettings()
{
    return CurrentDocument ? CurrentDocument->settings : nullptr;
}

// A zero-filled record with the defaults of a new document, without layers,
// settings or windows; null when memory runs out.
DocumentRecord* NewDocumentRecord();
// Frees the document's layers (with their objects), its settings, its
// caption and the record; CurrentDocument is cleared when it was this record.
void FreeDocumentRecord(DocumentRecord* document);
