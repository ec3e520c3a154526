#include "render/platform_calls.h"

#include <windows.h>
#include <GL/gl.h>

#include "render/scene.h"

void* ShowWaitCursor()
{
    return SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

void RestoreCursor(void* previous)
{
    SetCursor(static_cast<HCURSOR>(previous));
}

void DeleteSceneDisplayList()
{
    // The list only exists while a rendering context is current.
    if (SceneDisplayList && wglGetCurrentContext())
        glDeleteLists(SceneDisplayList, 1);
    SceneDisplayList = 0;
}
