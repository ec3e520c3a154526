#include "base/host_blocks.h"
// Deep copy of object trees and the kind-specific attachment blocks.
#pragma once
#include <cstdint>

struct DesignObject;

// Duplicates an object tree. offset is the displacement in x and z; code is
// the list command asking for the copy (5006, 5008, 5138, 5329 matter).
DesignObject* CopyObject(const DesignObject* source, DesignObject* parent,
                         DesignObject* previousSibling, float offsetX, float offsetZ,
                         uint8_t addToLayer, int32_t code);
void CopyObjectAttachment(const DesignObject* source, DesignObject* copy);
void FreeObjectAttachment(DesignObject* object);

// Attachment of the library option kinds 100 to 108.
struct LibraryOptionRecord {
    uint32_t optionBits;
    DesignObject* label;          // the kind-201 label object, or null
};

// Attachment of a label object (kind 201).
struct LabelRecord {
    int16_t field0;
    int16_t field1;
    uint8_t flag;
    uint8_t font[60];
    DesignObject* owner;          // the kind 100 to 108 object the label belongs to
};

// Attachment of a metafile object (kind 302).
struct MetafileRecord {
    int16_t field0;
    int32_t values[4];
    int16_t field1;
    void* metafile;               // HMETAFILE
};

