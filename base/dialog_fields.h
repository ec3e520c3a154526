// Numbers, lengths, angles and pitches in the edit items of a dialog, and
// the small item routines (check, radio, enable, show). Every routine does
// nothing without a dialog; readers then give 0.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// A set select flag focuses the item and selects its whole text.
void SetDialogItemText(HWND dialog, uint16_t item, const char* text, bool select);
float GetDialogItemFloat(HWND dialog, uint16_t item);
int32_t GetDialogItemInteger(HWND dialog, uint16_t item);
// A set select flag focuses the item and selects its whole text.
void SetDialogItemInteger(HWND dialog, uint16_t item, int32_t number, bool select);

float GetDialogItemLength(HWND dialog, uint16_t item);
void SetDialogItemLength(HWND dialog, uint16_t item, float inches, const DesignSettings* settings,
                         bool select);
int32_t GetDialogItemRoundedLength(HWND dialog, uint16_t item);
void SetDialogItemWholeLength(HWND dialog, uint16_t item, int32_t inches, bool select);
void SetDialogItemFeetInches(HWND dialog, uint16_t item, float length, const DesignSettings* settings,
                             bool select);

float GetDialogItemAngle(HWND dialog, uint16_t item, bool degreesOnly);
// The angle with a degree sign, or bare.
void SetDialogItemAngle(HWND dialog, uint16_t item, float degrees, bool select, bool bare);
float GetDialogItemPitch(HWND dialog, uint16_t item);
void SetDialogItemPitch(HWND dialog, uint16_t item, float pitch, bool select);
float GetDialogItemAngleAsPitch(HWND dialog, uint16_t item);
void SetDialogItemPitchAsAngle(HWND dialog, uint16_t item, float pitch, bool select);

void CheckDialogRadioButton(HWND dialog, uint16_t item, uint16_t first, uint16_t last);
void SetDialogItemCheck(HWND dialog, uint16_t item, int32_t flag);
// Enables the item, or disables it when the flag is set.
void SetDialogItemDisabled(HWND dialog, uint16_t item, int32_t flag);
void ShowDialogItem(HWND dialog, uint16_t item);
void HideDialogItem(HWND dialog, uint16_t item);

