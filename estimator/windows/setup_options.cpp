/*
 * Shows the counting options and board purchasing lengths in a dialog and writes them back on OK.
 * OnInitDialog fills the controls from the global options and then notes the text of each
 * converted field; StoreOptions compares against those notes, so an untouched field keeps its
 * exact stored value. Until OK is accepted, clicks change the controls alone and no stored option,
 * so Cancel has nothing to undo. The estimate settings decide whether the area of a roofing square
 * is shown in metric units.
 */
#include "estimator/windows/estimator_ids.h"
#include "estimator/assembly/board_rows.h"
#include "estimator/windows/setup_options.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/app_globals.h"
#include "base/dialog_fields.h"
#include "base/language.h"
#include "base/measure_format.h"
#include "base/program_handles.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/setup_values.h"
#include "estimator/windows/dialog_placement.h"

bool StartupOptionsDialog = false;

namespace {


// Each exclusion pair: the first button includes (0), the second excludes (1).
struct ExclusionPair {
    // Id of the including button; the excluding one must have the next id, since the code reaches
    // it as first + 1.
    int first;
    uint8_t* option;
};
const ExclusionPair kExclusionPairs[] = {
    {IDC_DRY_WALL_OPENINGS, &ExcludeOpeningsFromDryWall},
    {IDC_WALL_OPENINGS, &ExcludeOpeningsFromWallMaterial},
    {IDC_WALL_BASE_TRIM, &ExcludeBaseTrimFromWallMaterial},
    {IDC_INSULATION_OPENINGS, &ExcludeOpeningsFromInsulation},
    {IDC_FLOOR_CUTOUTS, &ExcludeFloorCutouts},
    {IDC_DECK_CUTOUTS, &ExcludeDeckCutouts},
};

struct LengthField {
    int item;
    BoardKind kind;
};
const LengthField kLengthFields[] = {
    {IDC_LENGTH_ROOF_RAFTERS, BoardRoofRafters}, {IDC_LENGTH_JOISTS, BoardJoists},
    {IDC_LENGTH_SCRAP, BoardScrap},              {IDC_LENGTH_GABLE_STUDS, BoardGableStuds},
    {IDC_LENGTH_DECK_FLOORING, BoardDeckFlooring},
};

// The text each converted field was shown with. A field still showing it
// keeps the value it was shown from: the shown text is rounded, and reading
// it back would change the value without the user changing anything.
struct ShownText {
    int item;
    char text[64];
};
// Slot 0 is the area of a square and slots 1 to 5 follow kLengthFields, so a length field added to
// that table gets its slot by itself.
ShownText ShownTexts[1 + sizeof kLengthFields / sizeof kLengthFields[0]];

void NoteShownTexts(HWND dialog)
{
    ShownTexts[0].item = IDC_SQUARE_AREA;
    for (size_t i = 0; i < sizeof kLengthFields / sizeof kLengthFields[0]; ++i)
        ShownTexts[i + 1].item = kLengthFields[i].item;
    for (ShownText& shown : ShownTexts)
        GetDlgItemTextA(dialog, shown.item, shown.text, sizeof shown.text);
}

// True when the field shows the same text as at opening, even if it was retyped. An item without a
// slot in ShownTexts counts as changed, so its text is read.
bool Unchanged(HWND dialog, int item)
{
    char text[64] = "";
    GetDlgItemTextA(dialog, item, text, sizeof text);
    for (const ShownText& shown : ShownTexts) {
        if (shown.item == item)
            return std::strcmp(shown.text, text) == 0;
    }
    return false;
}

bool Metric(const EstimateSettings* settings) { return SettingsShort(settings, kUnitSystemAt) == kUnitMetric; }

// The stored size is square feet a square times 12 in both unit systems; a
// metric design shows it in square metres.
float ShownSquareArea(const EstimateSettings* settings)
{
    // A stored 1200 is 100 square feet, shown in a metric design as 9.29. Read back, 9.29 would be
    // stored as about 1199.96, the drift that Unchanged prevents.
    const float squareFeet = AreaPerRoofingSquare / 12.0f;
    return Metric(settings) ? SquareFeetToSquareMetres(squareFeet) : squareFeet;
}

// The reverse of ShownSquareArea: a typed 100 square feet is stored as 1200.
float StoredSquareArea(float shown, const EstimateSettings* settings)
{
    return 12.0f * (Metric(settings) ? SquareMetresToSquareFeet(shown) : shown);
}

// Sets the buttons and greys the area field with its unit. CalculateRoofingSquares is left as it
// is until StoreOptions.
void ShowSquares(HWND dialog, bool on)
{
    CheckDialogRadioButton(dialog, on ? IDC_SQUARES_ON : IDC_SQUARES_OFF, IDC_SQUARES_ON, IDC_SQUARES_OFF);
    SetDialogItemDisabled(dialog, IDC_SQUARE_AREA, !on);
    SetDialogItemDisabled(dialog, IDC_SQUARE_AREA_UNIT, !on);
}

void OnInitDialog(HWND dialog, const EstimateSettings* settings)
{
    CentreDialogOnScreen(dialog, false);
    SetDlgItemTextA(dialog, IDCANCEL, TranslateText(StartupOptionsDialog ? "Exit" : "Cancel"));
    // Option 0 checks the pair's first id and any other value checks the id after it.
    for (const ExclusionPair& pair : kExclusionPairs)
        CheckDialogRadioButton(dialog, static_cast<uint16_t>(pair.first + (*pair.option ? 1 : 0)),
                               static_cast<uint16_t>(pair.first), static_cast<uint16_t>(pair.first + 1));
    SetDlgItemTextA(dialog, IDC_SQUARE_AREA_UNIT,
                    TranslateText(Metric(settings) ? "sq.m. per Square" : "sq.ft. per Square"));
    SetDialogItemDecimal(dialog, IDC_SQUARE_AREA, ShownSquareArea(settings), settings, true);
    ShowSquares(dialog, CalculateRoofingSquares != 0);
    for (const LengthField& field : kLengthFields)
        SetDialogItemLength(dialog, static_cast<uint16_t>(field.item), BoardPurchasingLengths[field.kind], nullptr,
                            false);
    // Has to come after every field is filled, as it reads the texts back from the controls.
    NoteShownTexts(dialog);
}

// False, with the stored size written back selected, when the typed size is
// refused; nothing is stored then.
bool StoreOptions(HWND dialog, const EstimateSettings* settings)
{
    const bool squares = IsDlgButtonChecked(dialog, IDC_SQUARES_ON) == BST_CHECKED;
    // With squares switched off the typed area is not looked at, and the stored one is written
    // back unchanged.
    float area = AreaPerRoofingSquare;
    if (squares) {
        if (!Unchanged(dialog, IDC_SQUARE_AREA))
            area = StoredSquareArea(GetDialogItemFloat(dialog, IDC_SQUARE_AREA), settings);
        // Tested before the first option is written, so a refusal leaves all of them as they were.
        // The negated comparison also refuses a NaN, for which area > 0 is false.
        if (!(area > 0.0f) || !std::isfinite(area)) {
            // AreaPerRoofingSquare has not changed, so this brings back the text noted at opening,
            // and a second OK takes the field as unchanged.
            SetDialogItemDecimal(dialog, IDC_SQUARE_AREA, ShownSquareArea(settings), settings, true);
            return false;
        }
    }
    for (const ExclusionPair& pair : kExclusionPairs)
        *pair.option = IsDlgButtonChecked(dialog, pair.first) == BST_CHECKED ? 0 : 1;
    CalculateRoofingSquares = squares ? 1 : 0;
    AreaPerRoofingSquare = area;
    // A length that is zero, negative or not finite becomes kDefaultBoardLength, and that test
    // also covers a stored length whose field was not touched.
    for (const LengthField& field : kLengthFields) {
        const float length = Unchanged(dialog, field.item)
                                 ? BoardPurchasingLengths[field.kind]
                                 : GetDialogItemLength(dialog, static_cast<uint16_t>(field.item));
        // No board is bought 0 long.
        BoardPurchasingLengths[field.kind] = length > 0.0f && std::isfinite(length) ? length : kDefaultBoardLength;
    }
    return true;
}

void OnCommand(HWND dialog, int item, const EstimateSettings* settings)
{
    switch (item) {
    case IDOK:
        // A refused size keeps the dialog open for another try.
        if (StoreOptions(dialog, settings))
            EndDialog(dialog, 1);
        return;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return;
    case IDC_SQUARES_ON:
    case IDC_SQUARES_OFF:
        ShowSquares(dialog, item == IDC_SQUARES_ON);
        return;
    default:
        // The pair is found by either of its two ids and its buttons are set here; an item in no
        // pair changes nothing.
        for (const ExclusionPair& pair : kExclusionPairs) {
            if (item == pair.first || item == pair.first + 1)
                CheckDialogRadioButton(dialog, static_cast<uint16_t>(item), static_cast<uint16_t>(pair.first),
                                       static_cast<uint16_t>(pair.first + 1));
        }
        return;
    }
}

} // namespace

void SetDialogItemDecimal(HWND dialog, int item, float value, const EstimateSettings* settings, bool select)
{
    if (!dialog || !settings)
        return;
    // Room enough for any float: the largest has 39 digits before the point, plus a sign, the
    // point and two decimals.
    char text[64];
    std::snprintf(text, sizeof text, "%0.2f", static_cast<double>(value));
    SetDialogItemText(dialog, static_cast<uint16_t>(item), text, select);
}

INT_PTR CALLBACK SetupOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    const EstimateSettings* settings = CurrentEstimateSettings();
    if (!settings)
        return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(dialog, settings);
        return TRUE;
    case WM_COMMAND:
        // Edit fields send WM_COMMAND too, with other codes in the high word, and those are
        // ignored. Enter and Esc arrive as IDOK and IDCANCEL with BN_CLICKED, so they pass.
        if (HIWORD(wParam) != BN_CLICKED)
            return FALSE;
        OnCommand(dialog, LOWORD(wParam), settings);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR RunSetupOptionsDialog()
{
    // SetupOptionsProc handles no message without settings, not even Cancel, so the box must not
    // open then.
    if (!CurrentEstimateSettings())
        return 0;
    return DialogBoxParamA(ResourceInstance, "EST_OPTIONS", FrameWindow, SetupOptionsProc, 0);
}
