/*
 * Runs three modal dialogs that turn typed numbers into a zoom factor, or into a move or rotation
 * of the document's objects. Each dialog procedure fills its fields at WM_INITDIALOG and hands
 * IDOK to a helper that reads them back. The zoom helper writes the factor into the settings,
 * while the other two fill a TransformRecord and send it through ApplyCommandToLayers before the
 * dialog ends. The view code and the angle unit sit in globals because they must last from one
 * message to the next.
 */
#include "framework/transform_dialogs.h"

#include <cmath>

#include "base/app_globals.h"
#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/dialog_fields.h"
#include "base/language.h"
#include "base/math_wrappers.h"
#include "base/plane_geometry.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/resource_ids.h"
#include "framework/units_zoom.h"
#include "framework/view_helpers.h"
#include "model/bounds.h"
#include "model/object_commands.h"
#include "model/transforms.h"

int16_t ZoomDialogViewCode = 0;
int16_t RotateAngleUnit = IDC_ROTATE_DEGREES;

namespace {

// Measures against the primary screen: a dialog 400 wide on a screen of 1920 gets x = (1920 - 400)
// / 2 = 760.
void CentreOnScreen(HWND dialog)
{
    RECT r;
    GetWindowRect(dialog, &r);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

DesignSettings* DialogSettings() { return CurrentDesignSettings(); }

// The Move and Rotate procedures ask this on every message, which is why their OK helpers use
// CurrentDocument and its settings without testing them.
bool ReadyForObjects()
{
    return CurrentDocument && CurrentDocument->settings && CurrentDocument->firstLayer;
}

void ZoomDialogStart(HWND dialog, const DesignSettings* s)
{
    CentreOnScreen(dialog);
    SetFocus(GetDlgItem(dialog, IDC_ZOOM_PERCENT));
    // Taken once at the start, so that OK writes back to the same zoom field that was shown.
    ZoomDialogViewCode = GetCurrentViewCode();
    const float zoom = ZoomDialogViewCode == IDM_PLAN_VIEW ? s->planZoom : s->otherViewZoom;
    const float shown = zoom * ZoomDisplayFactor(s->zoomScaleCode);
    // Adding 0.5 before the cut rounds to the nearest percent: with code 8 a stored 0.375 times
    // 2.6666667 shows as 100.
    SetDialogItemInteger(dialog, IDC_ZOOM_PERCENT, static_cast<int32_t>(std::trunc(shown * 100.0f + 0.5f)), true);
}

void ZoomDialogOk(HWND dialog, DesignSettings* s)
{
    float shown = static_cast<float>(GetDialogItemInteger(dialog, IDC_ZOOM_PERCENT)) / 100.0f;
    // The limits apply to the zoom as displayed, before the scale factor. A typed 500 becomes 3.0,
    // which code 8 then stores as 1.125; zero or a negative number becomes 5 percent.
    if (shown < 0.05f)
        shown = 0.05f;
    else if (shown > 3.0f)
        shown = 3.0f;
    const float stored = shown * ZoomStoringFactor(s->zoomScaleCode);
    if (ZoomDialogViewCode == IDM_PLAN_VIEW)
        s->planZoom = stored;
    else
        s->otherViewZoom = stored;
    // The zoom in force changes along with the remembered one of the view. Nothing is redrawn
    // here.
    s->zoom = stored;
    EndDialog(dialog, 1);
}

// Relabels both fields for the checked form and sets them to zero. The first field changes between
// a length and an angle, so a number typed for one form would mean something else in the other.
void ShowMoveForm(HWND dialog, bool select)
{
    if (IsDlgButtonChecked(dialog, IDC_MOVE_CARTESIAN) == BST_CHECKED) {
        SetDlgItemTextA(dialog, IDC_MOVE_FIRST_LABEL, TranslateText("X Axis"));
        SetDlgItemTextA(dialog, IDC_MOVE_SECOND_LABEL, TranslateText("Y Axis"));
        SetDialogItemLength(dialog, IDC_MOVE_FIRST, 0.0f, DialogSettings(), select);
    } else {
        SetDlgItemTextA(dialog, IDC_MOVE_FIRST_LABEL, TranslateText("Angle"));
        SetDlgItemTextA(dialog, IDC_MOVE_SECOND_LABEL, TranslateText("Distance"));
        SetDialogItemAngle(dialog, IDC_MOVE_FIRST, 0.0f, select, false);
    }
    SetDialogItemLength(dialog, IDC_MOVE_SECOND, 0.0f, DialogSettings(), false);
}

void MoveDialogOk(HWND dialog)
{
    DesignSettings* s = CurrentDocument->settings;
    TransformRecord record = {};
    if (IsDlgButtonChecked(dialog, IDC_MOVE_CARTESIAN) == BST_CHECKED) {
        record.offset.x = ConvertLengthToDrawingUnits(GetDialogItemLength(dialog, IDC_MOVE_FIRST), s, 0);
        // A positive Y moves up the screen.
        record.offset.z = -ConvertLengthToDrawingUnits(GetDialogItemLength(dialog, IDC_MOVE_SECOND), s, 0);
    } else {
        // The polar angle is read in degrees whatever unit the Rotate dialog last used, and
        // ComputePolarOffset gets it in radians: 180 becomes about 3.14159.
        const float angle =
            static_cast<float>(GetDialogItemAngle(dialog, IDC_MOVE_FIRST, false) * kRadiansPerDegree);
        const float distance = ConvertLengthToDrawingUnits(GetDialogItemLength(dialog, IDC_MOVE_SECOND), s, 0);
        ComputePolarOffset(angle, distance, &record.offset.x, &record.offset.z);
    }
    // A length too long for drawing units moves nothing, as text without a number does.
    if (!std::isfinite(record.offset.x) || !std::isfinite(record.offset.z))
        record.offset = {};
    ApplyCommandToLayers(CurrentDocument->firstLayer, 1, CommandMove, PointerArgument(&record));
    EndDialog(dialog, 1);
}

void ShowRotateAngle(HWND dialog, bool select)
{
    SetDialogItemAngle(dialog, IDC_ROTATE_ANGLE, 0.0f, select, RotateAngleUnit == IDC_ROTATE_RADIANS);
}

// Turns the objects about the middle of their common box in x and z, not about the drawing's
// origin. A box from 100 to 300 in x gives a centre of 200.
void RotateDialogOk(HWND dialog)
{
    ModelBox box = EmptyModelBox();
    AccumulateLayersBox(CurrentDocument->firstLayer, 1, &box, 0);
    TransformRecord record = {};
    record.reference = {box.minX + (box.maxX - box.minX) / 2.0f, 0.0f,
                        box.minZ + (box.maxZ - box.minZ) / 2.0f};
    const float angle = GetDialogItemAngle(dialog, IDC_ROTATE_ANGLE, RotateAngleUnit == IDC_ROTATE_RADIANS);
    // The record takes radians, so only an angle typed in degrees is converted: 90 becomes about
    // 1.5708.
    record.angle = RotateAngleUnit == IDC_ROTATE_DEGREES ? static_cast<float>(angle * kRadiansPerDegree) : angle;
    ApplyCommandToLayers(CurrentDocument->firstLayer, 1, CommandRotate, PointerArgument(&record));
    EndDialog(dialog, 1);
}

} // namespace

float ZoomDisplayFactor(int16_t code)
{
    switch (code) {
    case 8: return 2.6666667f;
    case 9: return 1.3333334f;
    case 11: return 0.6666667f;
    default: return 1.0f;
    }
}

// Each factor is the reciprocal of the one in ZoomDisplayFactor (0.375 against 2.6666667), so a
// zoom shown and confirmed unchanged keeps its value apart from rounding to whole percents. A code
// added to one switch needs its partner in the other.
float ZoomStoringFactor(int16_t code)
{
    switch (code) {
    case 8: return 0.375f;
    case 9: return 0.75f;
    case 11: return 1.5f;
    default: return 1.0f;
    }
}

INT_PTR CALLBACK ZoomDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    DesignSettings* s = DialogSettings();
    if (!s)
        return 0;
    switch (message) {
    case WM_INITDIALOG:
        ZoomDialogStart(dialog, s);
        return 1;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: ZoomDialogOk(dialog, s); return 1;
        case IDCANCEL: EndDialog(dialog, 0); return 1;
        default: return 0;
        }
    default:
        return 0;
    }
}

INT_PTR CALLBACK MoveDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (!ReadyForObjects())
        return 0;
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        CheckDialogRadioButton(dialog, IDC_MOVE_CARTESIAN, IDC_MOVE_CARTESIAN, IDC_MOVE_POLAR);
        ShowMoveForm(dialog, true);
        // The focus stays where it was set: in the selected first field.
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_MOVE_CARTESIAN:
        case IDC_MOVE_POLAR: ShowMoveForm(dialog, false); return 0;
        case IDOK: MoveDialogOk(dialog); return 0;
        case IDCANCEL: EndDialog(dialog, 0); return 0;
        default: return 0;
        }
    default:
        return 0;
    }
}

INT_PTR CALLBACK RotateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (!ReadyForObjects())
        return 0;
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        // Each opening starts in degrees again, so the global agrees with the button checked next.
        RotateAngleUnit = IDC_ROTATE_DEGREES;
        CheckDialogRadioButton(dialog, IDC_ROTATE_DEGREES, IDC_ROTATE_DEGREES, IDC_ROTATE_RADIANS);
        ShowRotateAngle(dialog, true);
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_ROTATE_DEGREES:
        case IDC_ROTATE_RADIANS:
            RotateAngleUnit =
                IsDlgButtonChecked(dialog, IDC_ROTATE_DEGREES) == BST_CHECKED ? IDC_ROTATE_DEGREES : IDC_ROTATE_RADIANS;
            // Changing the unit puts the angle back to zero; a number already typed is not
            // converted.
            ShowRotateAngle(dialog, false);
            return 0;
        case IDOK: RotateDialogOk(dialog); return 0;
        case IDCANCEL: EndDialog(dialog, 0); return 0;
        default: return 0;
        }
    default:
        return 0;
    }
}

// The pointer only decides whether the dialog opens. The procedure fetches CurrentDesignSettings
// itself, so the zoom lands there.
bool ShowZoomDialog(DesignSettings* settings)
{
    if (!settings)
        return false;
    const INT_PTR result =
        DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(IDD_SET_ZOOM), FrameWindow, ZoomDialogProc, 0);
    return static_cast<int16_t>(result) != 0;
}

INT_PTR ShowMoveDialog()
{
    return DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(IDD_MOVE), FrameWindow, MoveDialogProc, 0);
}

INT_PTR ShowRotateDialog()
{
    return DialogBoxParamA(ResourceInstance, MAKEINTRESOURCEA(IDD_ROTATE), FrameWindow, RotateDialogProc, 0);
}
