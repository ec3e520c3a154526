/*
 * Frees one display list through the calling thread's current OpenGL context.
 */
#include "render/display_lists.h"

#include <windows.h>
#include <GL/gl.h>

void DeleteCurrentDisplayList(uint32_t list)
{
    if (wglGetCurrentContext())
        glDeleteLists(list, 1);
}
