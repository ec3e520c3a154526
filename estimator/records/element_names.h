// The names of elements (nameText, nameText2). A large design has two names
// an element, and a heap block each costs more than the name: names lie side
// by side in shared chunks instead, each chunk freed when its last name goes.
// Make a name with AllocateElementName or SetElementName and free it with
// FreeElementName, never with std::free. One thread only, as every record
// routine.
#pragma once
#include <cstddef>

// Room for a name of size bytes (the terminating zero included), not
// filled; null when memory is short.
char* AllocateElementName(size_t size);
// Takes a name back; null does nothing.
void FreeElementName(char* name);
// Replaces *name with a copy of text (null: no name); false when memory is
// short (*name is then null).
bool SetElementName(char** name, const char* text);
