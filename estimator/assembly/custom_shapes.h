// The shape record of a library object made in the shape tool (kind 1000,
// sub-type 194): its release with the element, a deep copy, and the two
// tests the shape tool's objects and files are known by.
#pragma once

struct DesignElement;

// Frees the element's shape record with its name and faces and leaves the
// element without one; any other element is left alone.
void FreeAttachedPointLists(DesignElement* element);
// Gives the target a deep copy of the source's shape record, then frees the
// target's old record; a face that cannot be copied is left out. Nothing
// when the first allocation fails or the source holds no shape.
void CopyAttachedPointLists(const DesignElement* source, DesignElement* target);
// True when the outermost group holding the element (the element itself
// outside any group) is a shape-tool object.
bool IsInCustomShapeObject(const DesignElement* element);
// True for a name longer than four characters ending, in any case, in the
// shape tool's extension "qsw".
bool IsCustomShapeFileName(const char* name);
