#include "model/edit_platform.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "framework/document.h"
#include "framework/language.h"
#include "framework/message_box.h"
#include "framework/startup.h"
#include "model/draw_utils.h"

namespace {

constexpr char kEditCaption[] = "Quarl! Scenograf Editor";

HFILE AsFile(StreamHandle handle) { return static_cast<HFILE>(handle); }

} // namespace

StreamHandle OpenStateFileForWriting(const char* path)
{
    if (!path)
        return kInvalidStreamHandle;
    HFILE file = _lopen(path, OF_WRITE | OF_SHARE_EXCLUSIVE);
    if (file == HFILE_ERROR)
        file = _lcreat(path, 0);
    return file == HFILE_ERROR ? kInvalidStreamHandle : static_cast<StreamHandle>(file);
}

StreamHandle OpenStateFileForReading(const char* path)
{
    if (!path)
        return kInvalidStreamHandle;
    const HFILE file = _lopen(path, OF_READ | OF_SHARE_DENY_WRITE);
    return file == HFILE_ERROR ? kInvalidStreamHandle : static_cast<StreamHandle>(file);
}

void CloseStateFile(StreamHandle handle)
{
    if (handle != kInvalidStreamHandle)
        _lclose(AsFile(handle));
}

bool ReadWholeStateFile(StreamHandle handle, uint8_t** bytes, uint32_t* count)
{
    *bytes = nullptr;
    *count = 0;
    const LONG length = _llseek(AsFile(handle), 0, FILE_END);
    if (length < 0 || _llseek(AsFile(handle), 0, FILE_BEGIN) != 0)
        return false;
    auto* block = static_cast<uint8_t*>(std::malloc(length > 0 ? static_cast<size_t>(length) : 1));
    if (!block)
        return false;
    if (length > 0 && _lread(AsFile(handle), block, static_cast<UINT>(length)) !=
                          static_cast<UINT>(length)) {
        std::free(block);
        return false;
    }
    *bytes = block;
    *count = static_cast<uint32_t>(length);
    return true;
}

bool WriteWholeStateFile(StreamHandle handle, const uint8_t* bytes, uint32_t count)
{
    // A write of no bytes would cut the file at its position.
    if (count == 0)
        return true;
    return _lwrite(AsFile(handle), reinterpret_cast<LPCCH>(bytes), count) == count;
}

void* ShowWaitCursor() { return SetCursor(LoadCursorA(nullptr, IDC_WAIT)); }

void RestoreCursor(void* previous) { SetCursor(static_cast<HCURSOR>(previous)); }

void ShowEditWarning(const char* text)
{
    ShowTaskModalBox(text, kEditCaption, MB_OK | MB_ICONWARNING);
}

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

void CopyDefaultTextFont(uint8_t block[60])
{
    static_assert(sizeof(LOGFONTA) == 60, "the font block is a LOGFONTA");
    std::memcpy(block, &ViewFontB, 60);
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
