// The OpenGL call the portable scene code makes, declared without the
// platform's types; the Windows build implements it in
// render/display_lists.cpp.
#pragma once
#include <cstdint>

// Deletes an OpenGL display list when a rendering context is current (the
// list only exists then).
void DeleteCurrentDisplayList(uint32_t list);
