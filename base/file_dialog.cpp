/*
 * Shows the Windows open and save dialogs through one shared description. A preparing call clears
 * it and sets sizes, filter and default extension; a choosing call then adds the owner, the
 * caller's buffers and the flags, and shows the dialog. Preparation must come first, and whatever
 * a call changes stays in force for the next one.
 */
#include "base/file_dialog.h"

#include <cstring>

#include "base/program_globals.h"
#include "base/translation.h"

OPENFILENAMEA FileDialogDescription;

namespace {

constexpr DWORD kOpenFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
constexpr DWORD kSaveFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
// The dialog is told that both the file and the title buffer hold this many characters, so callers
// must supply buffers at least that large.
constexpr DWORD kFileBufferSize = 512;
const char kBitmapFilter[] = "BMP Files (*.BMP)|*.bmp|All Files (*.*)|*.*|";

// The description keeps only a pointer to its filter, so the text needs static storage that
// outlasts the call that set it.
char OpenBitmapFilter[kDialogFilterSize];
char SaveBitmapFilter[kDialogFilterSize];
char GivenFilter[kDialogFilterSize];
char OpenWithFilterFilter[kDialogFilterSize];

void FillDescription(HWND owner, const char* filter, const char* title, const char* defaultExtension) {
    std::memset(&FileDialogDescription, 0, sizeof FileDialogDescription);
    // The pre-Windows 2000 layout, 76 bytes in the 32-bit build.
    FileDialogDescription.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    FileDialogDescription.hwndOwner = owner;
    FileDialogDescription.lpstrFilter = filter;
    FileDialogDescription.nMaxFile = kFileBufferSize;
    FileDialogDescription.nMaxFileTitle = kFileBufferSize;
    FileDialogDescription.lpstrTitle = title;
    FileDialogDescription.lpstrDefExt = defaultExtension;
}

void SetChoice(HWND owner, char* file, char* fileTitle, const char* title, DWORD flags) {
    FileDialogDescription.hwndOwner = owner;
    // The dialog also reads this buffer for the name it first shows, so the caller must start it
    // with a name or a null.
    FileDialogDescription.lpstrFile = file;
    FileDialogDescription.lpstrFileTitle = fileTitle;
    FileDialogDescription.lpstrTitle = title;
    FileDialogDescription.Flags = flags;
}

}  // namespace

char* CopyDialogFilter(char* buffer, size_t size, const char* filter) {
    if (!buffer || size < 2) {
        return buffer;
    }
    std::memset(buffer, 0, size);
    if (filter) {
        // The filter is translated whole, before it is split. With the buffer zeroed first,
        // stopping at size - 2 leaves the two nulls that end a Windows filter list.
        std::strncpy(buffer, TranslateText(filter), size - 2);
    }
    SplitFilterString(buffer);
    return buffer;
}

void PrepareOpenBitmapDialog(HWND owner) {
    FillDescription(owner, CopyDialogFilter(OpenBitmapFilter, kDialogFilterSize, kBitmapFilter),
                    TranslateText("Open Bitmap File"), "bmp");
}

BOOL ChooseFileToOpen(HWND owner, char* file, char* fileTitle) {
    // Passing the title back to itself keeps the one set during preparation.
    SetChoice(owner, file, fileTitle, FileDialogDescription.lpstrTitle, kOpenFlags);
    return GetOpenFileNameA(&FileDialogDescription);
}

BOOL ChooseFileToSave(HWND owner, char* file, char* fileTitle) {
    SetChoice(owner, file, fileTitle, FileDialogDescription.lpstrTitle, kSaveFlags);
    return GetSaveFileNameA(&FileDialogDescription);
}

BOOL ChooseFileToOpenOrCreate(HWND owner, char* file, char* fileTitle) {
    // Instead of demanding an existing file, the dialog asks whether a missing one should be
    // created. It only returns the name; creating the file is left to the caller.
    SetChoice(owner, file, fileTitle, FileDialogDescription.lpstrTitle, OFN_CREATEPROMPT | OFN_HIDEREADONLY);
    return GetOpenFileNameA(&FileDialogDescription);
}

BOOL ChooseBitmapToSave(HWND owner, char* file, char* fileTitle) {
    // Replaces the prepared filter and title but keeps the sizes and default extension, so those
    // must have been set already.
    FileDialogDescription.lpstrFilter = CopyDialogFilter(SaveBitmapFilter, kDialogFilterSize, kBitmapFilter);
    SetChoice(owner, file, fileTitle, TranslateText("Save Image as a Bitmap"), kSaveFlags);
    return GetSaveFileNameA(&FileDialogDescription);
}

void PrepareFileDialog(HWND owner, const char* filter, const char* defaultExtension) {
    // With either argument null the previous description stays as it was.
    if (!filter || !defaultExtension) {
        return;
    }
    // A null title makes Windows show its standard one.
    FillDescription(owner, CopyDialogFilter(GivenFilter, kDialogFilterSize, filter), nullptr,
                    defaultExtension);
}

BOOL ChooseFileToOpenWithFilter(HWND owner, char* file, char* fileTitle, const char* filter,
                                const char* title) {
    // If any argument is null, the dialog opens with the description as it stands.
    if (owner && file && fileTitle && filter && title) {
        FileDialogDescription.lpstrFilter =
            CopyDialogFilter(OpenWithFilterFilter, kDialogFilterSize, filter);
        SetChoice(owner, file, fileTitle, title, OFN_CREATEPROMPT);
    }
    return GetOpenFileNameA(&FileDialogDescription);
}

void FillSideFileDialog(HWND owner, const char* filter, DWORD flags, const char* defaultExtension)
{
    FileDialogDescription = {};
    FileDialogDescription.lStructSize = sizeof FileDialogDescription;
    FileDialogDescription.hwndOwner = owner;
    // Stored as given, without translation or splitting, so it must already be a list ended by two
    // nulls and must outlive the dialog.
    FileDialogDescription.lpstrFilter = filter;
    FileDialogDescription.nMaxFile = 512;
    FileDialogDescription.nMaxFileTitle = 512;
    FileDialogDescription.Flags = flags;
    FileDialogDescription.lpstrDefExt = defaultExtension;
}

void SetSideFileChoice(HWND owner, char* file, char* fileTitle, const char* title)
{
    // Leaves the flags and filter from FillSideFileDialog alone and shows nothing itself. The
    // title is translated here, unlike the one SetChoice takes.
    FileDialogDescription.hwndOwner = owner;
    FileDialogDescription.lpstrFile = file;
    FileDialogDescription.lpstrFileTitle = fileTitle;
    FileDialogDescription.lpstrTitle = TranslateText(title);
}
