/*
 * Moves values between the items of a Win32 dialog and plain numbers. Readers copy the item's text
 * into a local buffer with ReadItem and hand it to the parser for that kind of value; number
 * writers format into a local buffer and end in SetDialogItemText, which alone handles focus and
 * selection. The code keeps no state of its own, though GetDialogItemAngleAsPitch asks
 * LengthFormatSource for the current unit system.
 */
#include "base/dialog_fields.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/design_settings.h"
#include "base/dialog_numbers.h"
#include "base/measure_format.h"

namespace {

// One byte in Windows-1252, so it can overwrite a single character in place.
constexpr char kDegreeSign = static_cast<char>(0xB0);

// The item's text, at most 255 characters; empty without a dialog.
void ReadItem(HWND dialog, uint16_t item, char (&text)[kDialogTextLength + 1])
{
    // Terminated first, so that without a dialog the parsers get an empty string, not
    // uninitialised memory.
    text[0] = '\0';
    if (dialog)
        GetDlgItemTextA(dialog, item, text, sizeof text);
}

} // namespace

void SetDialogItemText(HWND dialog, uint16_t item, const char* text, bool select)
{
    if (!dialog)
        return;
    SetDlgItemTextA(dialog, item, text);
    if (!select)
        return;
    HWND control = GetDlgItem(dialog, item);
    SetFocus(control);
    // From 0 to -1 is the whole text. This must follow the text call, as new text resets the
    // selection.
    SendMessageA(control, EM_SETSEL, 0, -1);
}

float GetDialogItemFloat(HWND dialog, uint16_t item)
{
    char text[kDialogTextLength + 1];
    ReadItem(dialog, item, text);
    return ParseDecimalText(text);
}

int32_t GetDialogItemInteger(HWND dialog, uint16_t item)
{
    char text[kDialogTextLength + 1];
    ReadItem(dialog, item, text);
    // Stops at the first character that is not a digit: "12.7" gives 12, and text without a
    // leading number gives 0.
    return static_cast<int32_t>(std::atol(text));
}

void SetDialogItemInteger(HWND dialog, uint16_t item, int32_t number, bool select)
{
    if (!dialog)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(number));
    SetDialogItemText(dialog, item, text, select);
}

float GetDialogItemLength(HWND dialog, uint16_t item)
{
    char text[kDialogTextLength + 1];
    ReadItem(dialog, item, text);
    return ParseLengthText(text);
}

void SetDialogItemLength(HWND dialog, uint16_t item, float inches, const DesignSettings*, bool select)
{
    if (!dialog)
        return;
    char text[kMeasureTextSize] = "";
    FormatLength(inches, text);
    SetDialogItemText(dialog, item, text, select);
}

int32_t GetDialogItemRoundedLength(HWND dialog, uint16_t item)
{
    const float length = GetDialogItemLength(dialog, item);
    // Rounds halves away from zero by working on the magnitude: -2.5 becomes 2.5, then 3, and the
    // sign returns below as -3.
    const double rounded = std::floor(std::fabs(static_cast<double>(length)) + 0.5);
    // Written as a negated test so that NaN, which fails every comparison, also gives 0 and never
    // reaches the cast.
    if (!(rounded < 2147483647.0))
        return 0;
    const int32_t whole = static_cast<int32_t>(rounded);
    return length < 0.0f ? -whole : whole;
}

void SetDialogItemWholeLength(HWND dialog, uint16_t item, int32_t inches, bool select)
{
    // Null will do, as SetDialogItemLength never reads its settings.
    SetDialogItemLength(dialog, item, static_cast<float>(inches), nullptr, select);
}

void SetDialogItemFeetInches(HWND dialog, uint16_t item, float length, const DesignSettings* settings,
                             bool select)
{
    if (!dialog)
        return;
    char text[kMeasureTextSize] = "";
    FormatFeetInches(length, text, settings);
    SetDialogItemText(dialog, item, text, select);
}

float GetDialogItemAngle(HWND dialog, uint16_t item, bool degreesOnly)
{
    char text[kDialogTextLength + 1];
    ReadItem(dialog, item, text);
    return ParseAngleText(text, degreesOnly);
}

void SetDialogItemAngle(HWND dialog, uint16_t item, float degrees, bool select, bool bare)
{
    if (!dialog)
        return;
    char text[kMeasureTextSize] = "";
    FormatAngle(degrees, text);
    // The last character is replaced or cut, so FormatAngle must end its text with a unit mark;
    // empty text is skipped, as length - 1 would wrap.
    if (const size_t length = std::strlen(text)) {
        if (bare)
            text[length - 1] = '\0';
        else
            text[length - 1] = kDegreeSign;
    }
    SetDialogItemText(dialog, item, text, select);
}

float GetDialogItemPitch(HWND dialog, uint16_t item)
{
    char text[kDialogTextLength + 1];
    ReadItem(dialog, item, text);
    return ParsePitchText(text);
}

void SetDialogItemPitch(HWND dialog, uint16_t item, float pitch, bool select)
{
    if (!dialog)
        return;
    char text[kMeasureTextSize] = "";
    FormatPitch(pitch, text);
    SetDialogItemText(dialog, item, text, select);
}

float GetDialogItemAngleAsPitch(HWND dialog, uint16_t item)
{
    LengthFormatCodes codes = {};
    // Without format codes the item is not even read, and the 0 looks like a level pitch to the
    // caller.
    if (!dialog || !LengthFormatSource || !LengthFormatSource(&codes))
        return 0.0f;
    float pitch = ConvertAngleToPitch(GetDialogItemAngle(dialog, item, false));
    // Only imperial pitches are snapped; others keep the converted value.
    if (codes.unitSystem == kUnitImperial)
        SnapToFractionGrid(&pitch);
    return pitch;
}

void SetDialogItemPitchAsAngle(HWND dialog, uint16_t item, float pitch, bool select)
{
    SetDialogItemAngle(dialog, item, ConvertPitchToAngle(pitch), select, false);
}

void CheckDialogRadioButton(HWND dialog, uint16_t item, uint16_t first, uint16_t last)
{
    // Checks the item and clears the others from first to last.
    if (dialog)
        CheckRadioButton(dialog, first, last, item);
}

void SetDialogItemCheck(HWND dialog, uint16_t item, int32_t flag)
{
    if (dialog)
        CheckDlgButton(dialog, item, flag ? BST_CHECKED : BST_UNCHECKED);
}

void SetDialogItemDisabled(HWND dialog, uint16_t item, int32_t flag)
{
    if (dialog)
        EnableWindow(GetDlgItem(dialog, item), flag ? FALSE : TRUE);
}

void ShowDialogItem(HWND dialog, uint16_t item)
{
    if (dialog)
        ShowWindow(GetDlgItem(dialog, item), SW_SHOW);
}

void HideDialogItem(HWND dialog, uint16_t item)
{
    // A hidden item keeps its text, so the readers still work on it.
    if (dialog)
        ShowWindow(GetDlgItem(dialog, item), SW_HIDE);
}
