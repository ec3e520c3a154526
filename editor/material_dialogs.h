// The two dialogs that lay out the texture of the selected Material objects:
// "Change Material Scaling" (per cent) and "Material Perspective Angle" (degrees).
#pragma once
#include <windows.h>

#include <cstdint>

// RunMaterialCommand, which the frame calls.
#include "framework/material_requests.h"

// Texture scales a dialog stores: a scale of 0 would leave the texture code
// dividing by it, so typed values are held to this range.
constexpr int32_t kMinMaterialScale = 1;
constexpr int32_t kMaxMaterialScale = 500;

INT_PTR CALLBACK MaterialScalingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PerspectiveAngleDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Sets the perspective angle of every selected Material object of the current layer.
void SetSelectedMaterialAngle(float angle);
// A typed scale held to kMinMaterialScale..kMaxMaterialScale before it is narrowed to 16 bits.
int16_t ClampMaterialScale(int64_t typed);
