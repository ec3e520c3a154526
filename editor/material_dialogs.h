// The two dialogs that lay out the texture of the selected Material objects:
// "Change Material Scaling" (per cent) and "Material Perspective Angle" (degrees).
#pragma once
#include <windows.h>

#include <cstdint>

// Texture scales a dialog stores: a scale of 0 would leave the texture code
// dividing by it, so typed values are held to this range.
constexpr int32_t kMinMaterialScale = 1;
constexpr int32_t kMaxMaterialScale = 500;

// The frame's commands 5424 (Change Material Scales...) and 5427 (Change
// Perspective Angle...): the undo state first, then the dialog from the
// resource library with the frame as owner. False for every other command.
bool RunMaterialCommand(HWND frame, uint16_t id);

INT_PTR CALLBACK MaterialScalingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PerspectiveAngleDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Sets the perspective angle of every selected Material object of the current layer.
void SetSelectedMaterialAngle(float angle);
// A typed scale held to kMinMaterialScale..kMaxMaterialScale before it is narrowed to 16 bits.
int16_t ClampMaterialScale(int64_t typed);
