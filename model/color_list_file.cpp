/*
 * Lets the user pick a custom colour list file and moves the list between that file and the
 * current design's settings. The dialogs share the global FileDialogDescription, so each Prepare
 * function must run just before its Choose function.
 */
#include "model/color_list_file.h"

#include "base/design_settings_record.h"
#include "base/file_access.h"
#include "base/file_dialog.h"
#include "base/translation.h"
#include "model/color_list.h"
#include "model/document_record.h"
#include "model/model_requests.h"

namespace {

const char kColorListFilter[] = "Quarl! Custom Color List (*.QCC)|*.qcc|All Files (*.*)|*.*|";
// Static storage, because the dialog description holds only a pointer to its filter text, which
// must still exist when the dialog opens.
char OpenColorListFilter[kDialogFilterSize];
char SaveColorListFilter[kDialogFilterSize];

} // namespace

void PrepareColorListOpenDialog(HWND owner)
{
    FillSideFileDialog(owner, CopyDialogFilter(OpenColorListFilter, kDialogFilterSize, TranslateText(kColorListFilter)),
                       OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "qcc");
}

BOOL ChooseColorListToOpen(HWND owner, char* file, char* fileTitle)
{
    SetSideFileChoice(owner, file, fileTitle, "Open Quarl! Scenograf Editor Color List");
    return GetOpenFileNameA(&FileDialogDescription);
}

void PrepareColorListSaveDialog(HWND owner)
{
    FillSideFileDialog(owner, nullptr, 0, "qcc");
}

BOOL ChooseColorListToSave(HWND owner, char* file, char* fileTitle)
{
    // The prepare step passed no filter and no flags, so both are filled in here before the dialog
    // opens.
    FileDialogDescription.lpstrFilter =
        CopyDialogFilter(SaveColorListFilter, kDialogFilterSize, TranslateText(kColorListFilter));
    SetSideFileChoice(owner, file, fileTitle, "Save Quarl! Scenograf Editor Color List");
    FileDialogDescription.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    return GetSaveFileNameA(&FileDialogDescription);
}

bool ReadColorListFile(HANDLE file)
{
    DesignSettings* settings = CurrentDesignSettings();
    if (!settings)
        return false;
    // The list is never longer than 432 bytes; anything after is not read.
    uint8_t bytes[kColorListFileSize];
    DWORD got = 0;
    // A failed read counts as 0 bytes, so DecodeColorList changes no colour and returns false. A
    // short file still succeeds: with just 6 bytes, all 72 entries take that one colour.
    if (!ReadFile(file, bytes, sizeof bytes, &got, nullptr))
        got = 0;
    const bool read = DecodeColorList(bytes, got, settings->customColors);
    ModelAsks.RebuildSwatchBar();
    return read;
}

bool WriteColorListFile(HANDLE file)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings)
        return false;
    uint8_t bytes[kColorListFileSize];
    EncodeColorList(settings->customColors, bytes);
    // Anything short of the full 432 bytes counts as failure. Narrowing the handle is sound
    // because Windows handles carry only 32 significant bits.
    return WriteFileBytes(static_cast<StreamHandle>(HandleToLong(file)), bytes, sizeof bytes) ==
           static_cast<int32_t>(sizeof bytes);
}
