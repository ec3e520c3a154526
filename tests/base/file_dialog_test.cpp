/*
 * Tests how FileDialogDescription is filled and what the open and save calls do with it. Some
 * tests only prepare it and read the fields back; two show a real dialog, whose call holds the
 * test thread until the dialog closes. A DialogCanceller must therefore be running before that
 * call, to cancel the dialog from a second thread. The description is global and keeps its values
 * between calls, so tests that read it prepare it first.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "base/file_dialog.h"
#include "support/tool_windows.h"

namespace {

const char kBitmapFilterList[] = "BMP Files (*.BMP)\0*.bmp\0All Files (*.*)\0*.*\0";

std::string FilterList(const char* filter) {
    // Up to and including the empty entry that ends the list.
    const char* end = filter;
    // Each step passes one entry and its terminator: over "ab\0c\0\0" end goes from 0 to 3 to 5,
    // and six bytes are copied.
    while (*end) {
        end += std::strlen(end) + 1;
    }
    return std::string(filter, end + 1);
}

// Closes this process's dialog with the given title, as a user's Cancel
// would: another test program's dialog of the same title is left alone. It
// looks for it until found, or until the dialog call has returned (Found),
// however long a loaded machine takes to show it.
class DialogCanceller {
public:
    explicit DialogCanceller(const char* title)
        : thread_([this, title] {
              while (!found_ && !returned_) {
                  if (const HWND dialog = FindProcessWindow(GetCurrentProcessId(), "#32770", title)) {
                      found_ = true;
                      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(25));
              }
          }) {}
    ~DialogCanceller() { Wait(); }
    // Call it only after the dialog call has returned, since Wait raises returned_ and so ends the
    // search. The join before the read makes the answer final.
    bool Found() {
        Wait();
        return found_;
    }

private:
    void Wait() {
        returned_ = true;
        // Found and the destructor both come here; joining a thread twice would throw.
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    // Both flags stand before the thread because members are initialised in declaration order and
    // the thread reads them as soon as it starts.
    std::atomic<bool> found_{false};
    std::atomic<bool> returned_{false};
    std::thread thread_;
};

TEST(FileDialog, PreparedBitmapDialogOpensBmpFiles) {
    PrepareOpenBitmapDialog(nullptr);
    EXPECT_EQ(FilterList(FileDialogDescription.lpstrFilter),
              std::string(kBitmapFilterList, sizeof kBitmapFilterList));
    EXPECT_STREQ(FileDialogDescription.lpstrTitle, "Open Bitmap File");
    EXPECT_STREQ(FileDialogDescription.lpstrDefExt, "bmp");
    EXPECT_EQ(FileDialogDescription.nMaxFile, 512u);
    EXPECT_EQ(FileDialogDescription.nMaxFileTitle, 512u);
    EXPECT_EQ(FileDialogDescription.nFilterIndex, 0u);
    if (sizeof(void*) == 4) {
        EXPECT_EQ(FileDialogDescription.lStructSize, 76u);
    }
}

TEST(FileDialog, SaveBitmapDialogAsksBeforeOverwriting) {
    char file[512] = {};
    char title[512] = {};
    PrepareOpenBitmapDialog(nullptr);
    DialogCanceller canceller("Save Image as a Bitmap");
    EXPECT_FALSE(ChooseBitmapToSave(nullptr, file, title));
    EXPECT_TRUE(canceller.Found()) << "a dialog titled \"Save Image as a Bitmap\" was shown";

    EXPECT_EQ(FileDialogDescription.Flags & (OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY),
              static_cast<DWORD>(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY));
    EXPECT_EQ(FilterList(FileDialogDescription.lpstrFilter),
              std::string(kBitmapFilterList, sizeof kBitmapFilterList));
    EXPECT_STREQ(FileDialogDescription.lpstrDefExt, "bmp");
    EXPECT_EQ(FileDialogDescription.lpstrFile, file);
    EXPECT_EQ(FileDialogDescription.lpstrFileTitle, title);
}

TEST(FileDialog, OpenDialogKeepsThePreparedTitle) {
    char file[512] = {};
    char title[512] = {};
    PrepareOpenBitmapDialog(nullptr);
    DialogCanceller canceller("Open Bitmap File");
    EXPECT_FALSE(ChooseFileToOpen(nullptr, file, title));
    EXPECT_TRUE(canceller.Found());
    EXPECT_EQ(FileDialogDescription.Flags & (OFN_FILEMUSTEXIST | OFN_HIDEREADONLY),
              static_cast<DWORD>(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY));
}

TEST(FileDialog, PreparingWithoutFilterOrExtensionChangesNothing) {
    PrepareOpenBitmapDialog(nullptr);
    PrepareFileDialog(nullptr, nullptr, "qcc");
    PrepareFileDialog(nullptr, "Colour Lists|*.qcc|", nullptr);
    EXPECT_STREQ(FileDialogDescription.lpstrDefExt, "bmp");

    PrepareFileDialog(nullptr, "Colour Lists|*.qcc|", "qcc");
    // Each bar becomes a terminator: 12 + 1 bytes, 5 + 1 bytes and the empty entry's one make 20.
    EXPECT_EQ(FilterList(FileDialogDescription.lpstrFilter), std::string("Colour Lists\0*.qcc\0", 20));
    EXPECT_EQ(FileDialogDescription.lpstrTitle, nullptr);
    EXPECT_STREQ(FileDialogDescription.lpstrDefExt, "qcc");
}

TEST(FileDialog, OverlongFilterStillEndsTheList) {
    char buffer[16];
    // The fill shows that both closing zeros are written by the call: 14 characters and 2
    // terminators use up the 16 bytes.
    std::memset(buffer, 'x', sizeof buffer);
    CopyDialogFilter(buffer, sizeof buffer, "Pictures of every kind|*.*|");
    EXPECT_EQ(buffer[14], '\0');
    EXPECT_EQ(buffer[15], '\0');
    EXPECT_EQ(std::string(buffer), "Pictures of ev");
}

}  // namespace
