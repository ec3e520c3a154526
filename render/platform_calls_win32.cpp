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

uint32_t ReadIniInteger(const char* section, const char* key, int32_t fallback, const char* path)
{
    return GetPrivateProfileIntA(section, key, fallback, path);
}

void DeleteSceneDisplayList()
{
    // The list only exists while a rendering context is current.
    if (SceneDisplayList && wglGetCurrentContext())
        glDeleteLists(SceneDisplayList, 1);
    SceneDisplayList = 0;
}
