/*
 * Puts the mask file's header and object routines behind functions that take a Windows file
 * handle, and fills in the shared file dialog for opening and saving such files. Each read or
 * write call points the byte stream at the handle through a StreamOnFile that lasts only for that
 * call. The dialogs work on the one FileDialogDescription, so a dialog's Prepare call comes before
 * its Choose call.
 */
#include "model/mask_file_dialogs.h"

#include "base/byte_stream.h"
#include "base/file_dialog.h"
#include "base/translation.h"
#include "model/document_record.h"
#include "model/mask_file.h"

namespace {

const char kMaskFilter[] = "Quarl! Scenograf Editor Mask File (*.QOM)|*.qom|All Files (*.*)|*.*|";
// The dialog description keeps only a pointer to its filter, so the translated copies need static
// storage that outlives the functions filling them.
char OpenMaskFilter[kDialogFilterSize];
char SaveMaskFilter[kDialogFilterSize];

// Points the byte stream's file mode at the handle for one pass, loaded
// whole for reading; the stream's state comes back afterwards.
class StreamOnFile {
public:
    StreamOnFile(HANDLE file, bool reading)
        : mode_(StreamMemoryMode), handle_(StreamFileHandle), reading_(reading)
    {
        StreamMemoryMode = 0;
        // Windows handles carry only 32 significant bits, so the cut loses nothing in a 64-bit
        // program.
        StreamFileHandle = static_cast<StreamHandle>(HandleToLong(file));
        if (reading_)
            BeginStreamFileRead();
    }
    ~StreamOnFile()
    {
        if (reading_)
            EndStreamFileRead();
        StreamMemoryMode = mode_;
        StreamFileHandle = handle_;
    }
    StreamOnFile(const StreamOnFile&) = delete;
    StreamOnFile& operator=(const StreamOnFile&) = delete;

private:
    uint8_t mode_;
    StreamHandle handle_;
    bool reading_;
};

} // namespace

void PrepareMaskOpenDialog(HWND owner)
{
    FillSideFileDialog(owner, CopyDialogFilter(OpenMaskFilter, kDialogFilterSize, TranslateText(kMaskFilter)),
                       OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "qom");
}

BOOL ChooseMaskToOpen(HWND owner, char* file, char* fileTitle)
{
    SetSideFileChoice(owner, file, fileTitle, "Open Quarl! Scenograf Editor Overlay Mask");
    return GetOpenFileNameA(&FileDialogDescription);
}

void PrepareMaskSaveDialog(HWND owner)
{
    FillSideFileDialog(owner, nullptr, 0, "qom");
}

BOOL ChooseMaskToSave(HWND owner, char* file, char* fileTitle)
{
    // PrepareMaskSaveDialog passes no filter and zero flags, so both are set here before the
    // dialog opens.
    FileDialogDescription.lpstrFilter =
        CopyDialogFilter(SaveMaskFilter, kDialogFilterSize, TranslateText(kMaskFilter));
    SetSideFileChoice(owner, file, fileTitle, "Save Quarl! Scenograf Editor Overlay Mask");
    FileDialogDescription.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    return GetSaveFileNameA(&FileDialogDescription);
}

int32_t ReadMaskHeader(HANDLE file)
{
    // Tested before the StreamOnFile exists, so a failed open never touches the stream's state.
    if (file == INVALID_HANDLE_VALUE)
        return -1;
    StreamOnFile stream(file, true);
    return ReadMaskHeaderFromStream();
}

bool ReadMaskObjects(HANDLE file, int32_t count)
{
    if (file == INVALID_HANDLE_VALUE || !CurrentDocument)
        return false;
    StreamOnFile stream(file, true);
    // Adding no objects counts as failure, so a count of 0 also gives false.
    return ReadMaskObjectsFromStream(count, CurrentDocument->currentLayer) > 0;
}

bool WriteMaskHeader(HANDLE file)
{
    if (file == INVALID_HANDLE_VALUE)
        return false;
    StreamOnFile stream(file, false);
    return WriteMaskHeaderToStream();
}

bool WriteMaskObjects(HANDLE file)
{
    if (file == INVALID_HANDLE_VALUE)
        return false;
    StreamOnFile stream(file, false);
    return WriteMaskObjectsToStream();
}
