#include "model/edit_platform.h"

#include <windows.h>

#include "model/document_record.h"
#include "model/draw_utils.h"

void UpdateActiveImageView()
{
    if (ActiveImageView)
        UpdateWindow(ActiveImageView);
}

void BeepOnce() { MessageBeep(0); }

void SendFrameCommand(int32_t command)
{
    // The image view sits in a document window of the frame's client.
    HWND frame = ActiveImageView ? GetAncestor(ActiveImageView, GA_ROOT) : nullptr;
    if (frame && frame != ActiveImageView)
        SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

namespace {

HMETAFILE CopyMetafile = nullptr;

} // namespace

void RecordCopyPicture(bool record)
{
    if (CopyMetafile) {
        DeleteMetaFile(CopyMetafile);
        CopyMetafile = nullptr;
    }
    if (!record)
        return;
    HDC dc = CreateMetaFileA(nullptr);
    if (!dc)
        return;
    CopyRecordingContext = dc;
    CopyRecording = 1;
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    // The layers are drawn into it by the image view's drawing, which sends
    // its output here while CopyRecording is set.
    CopyMetafile = CloseMetaFile(dc);
    CopyRecording = 0;
    CopyRecordingContext = nullptr;
}

void GetImageViewOrigin(int32_t* x, int32_t* y)
{
    *x = 0;
    *y = 0;
    if (!ActiveImageView)
        return;
    HDC dc = GetDC(ActiveImageView);
    POINT origin{};
    GetWindowOrgEx(dc, &origin);
    ReleaseDC(ActiveImageView, dc);
    *x = origin.x;
    *y = origin.y;
}

bool EnsureFolder(const char* path)
{
    if (!path)
        return false;
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return CreateDirectoryA(path, nullptr) != 0;
}
