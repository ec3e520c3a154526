// What the frame asks of the live 3D preview: its render view, the camera,
// the sky's offset and a redraw. The rendering carries them out.
#pragma once
#include <windows.h>

#include <cstdint>

#include "model/view_hooks.h"

struct DesignSettings;

// Set at start and never cleared: camera changes move the sky texture too.
extern uint8_t SkyBackdropOn;

// The preview draws no textured scene, so the camera hooks and the sky's
// offset have no effect.
void SetCameraTarget(float x, float y, float z);
void SetCameraEye(float x, float y, float z);
void UpdateSkyTextureOffset(DesignSettings* settings);
// The render window paints nothing: this only validates it at once.
void RedrawRenderWindow();
