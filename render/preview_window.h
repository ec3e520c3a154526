// The live 3D preview window and the camera the preview is given.
#pragma once
#include <windows.h>

#include <cstdint>

// SkyBackdropOn, the camera hooks, UpdateSkyTextureOffset and
// RedrawRenderWindow, which the frame calls.
#include "framework/preview_requests.h"
// LookspanWindowProc and PatternPaneWindowProc, which the frame registers.
#include "framework/view_window_procedures.h"
