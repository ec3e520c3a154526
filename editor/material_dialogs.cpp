#include "editor/material_dialogs.h"

#include <cstdint>
#include <cstdlib>

#include "base/app_globals.h"
#include "base/language.h"
#include "editor/image_view.h"
#include "editor/resource_ids.h"
#include "editor/selection.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/undo_ring.h"

namespace {

// Perspective angle, in the Material values after the two offsets.
constexpr int kAngleShapeParam = 2;

// The first selected Material object of the current layer, from its first object on.
DesignObject* FirstSelectedMaterial()
{
    LayerRecord* layer = CurrentDocument ? CurrentDocument->currentLayer : nullptr;
    for (DesignObject* object = layer ? layer->firstObject : nullptr; object; object = object->next)
        if (object->paintKind == PaintMaterial && IsObjectSelected(object))
            return object;
    return nullptr;
}

// The field as a signed number; one too long for 32 bits saturates rather than
// reading as 0, so that a huge scale is held at the top of its range.
int64_t ReadSignedField(HWND dialog, int id)
{
    char text[64] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    const long long value = std::strtoll(text, nullptr, 10);
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : int64_t(value);
}

}  // namespace

int16_t ClampMaterialScale(int64_t typed)
{
    return int16_t(typed < kMinMaterialScale ? kMinMaterialScale : typed > kMaxMaterialScale ? kMaxMaterialScale : typed);
}

INT_PTR CALLBACK MaterialScalingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (!CurrentDocument)
        return FALSE;
    DesignObject* material = FirstSelectedMaterial();
    switch (message) {
    case WM_INITDIALOG:
        if (material) {
            SetDlgItemInt(dialog, IDC_MATERIAL_HORIZONTAL, UINT(int32_t(material->scales[0])), TRUE);
            SetDlgItemInt(dialog, IDC_MATERIAL_VERTICAL, UINT(int32_t(material->scales[1])), TRUE);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            if (material) {
                // Both scale pairs take the values; the scales kept in the points stay.
                const int16_t horizontal = ClampMaterialScale(ReadSignedField(dialog, IDC_MATERIAL_HORIZONTAL));
                const int16_t vertical = ClampMaterialScale(ReadSignedField(dialog, IDC_MATERIAL_VERTICAL));
                material->scales[0] = material->scales[2] = horizontal;
                material->scales[1] = material->scales[3] = vertical;
                InvalidateImageView();
            }
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

INT_PTR CALLBACK PerspectiveAngleDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemInt(dialog, IDC_MATERIAL_ANGLE, 0, TRUE);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            SetSelectedMaterialAngle(float(ReadSignedField(dialog, IDC_MATERIAL_ANGLE)));
            InvalidateImageView();
            EndDialog(dialog, IDOK);
        } else if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
        }
        return TRUE;
    }
    return FALSE;
}

void SetSelectedMaterialAngle(float angle)
{
    LayerRecord* layer = CurrentDocument ? CurrentDocument->currentLayer : nullptr;
    for (DesignObject* object = layer ? layer->firstObject : nullptr; object; object = object->next)
        if (object->paintKind == PaintMaterial && IsObjectSelected(object))
            object->shapeParams[kAngleShapeParam] = angle;
}

bool RunMaterialCommand(HWND frame, uint16_t id)
{
    if (id != IDM_CHANGE_MATERIAL_SCALES && id != IDM_CHANGE_PERSPECTIVE_ANGLE)
        return false;
    const bool scales = id == IDM_CHANGE_MATERIAL_SCALES;
    // The state before stays even when the dialog is cancelled; the state
    // after is stored once the values are taken, for Redo.
    const char* label = TranslateText(scales ? "Change Texture Scale" : "Change Perspective Angle");
    StoreUndoState(label);
    const INT_PTR result = DialogBoxParamA(ResourceInstance ? ResourceInstance : GetModuleHandleA(nullptr),
                                           MAKEINTRESOURCEA(scales ? IDD_MATERIAL_SCALING : IDD_MATERIAL_ANGLE),
                                           frame, scales ? MaterialScalingDialogProc : PerspectiveAngleDialogProc, 0);
    if (result == IDOK)
        StoreUndoState(label);
    return true;
}
