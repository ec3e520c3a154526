// The estimator's file-dialog set-ups and its exports of the worksheet and
// the item list, in real grids.
#include <gtest/gtest.h>
#include <windows.h>
#include <commdlg.h>

#include <cstring>
#include <string>

#include "base/file_dialog.h"
#include "estimator/windows/estimate_exports.h"

namespace {

// Up to and including the empty entry that ends the list.
std::string FilterList(const char* filter) {
    const char* end = filter;
    while (*end) {
        end += std::strlen(end) + 1;
    }
    // The empty entry's terminator belongs to the result, hence end + 1. For "A\0*.B\0\0" the loop
    // steps 2 and then 4 characters to offset 6, and the string holds 7.
    return std::string(filter, end + 1);
}

TEST(EstimatorFileDialogs, EachSetUpFillsTheWholeRecordWithDescriptionAndPattern) {
    struct Case {
        void (*setUp)(HWND);
        const char* description;
        const char* extension;
    };
    const Case cases[] = {
        {SetUpCostListFilter, "Quarl! Cost List (*.QCL)", "QCL"},
        {SetUpEstimateOpenFilter, "Quarl! Exchange (*.QEF)", "QEF"},
        {SetUpEstimateSaveFilter, "Quarl! Estimation (*.QEF)", "QEF"},
        {SetUpExcelFilter, "Quarl! Estimation (*.XLS)", "XLS"},
        {SetUpTextFilter, "Quarl! Estimation (*.TXT)", "TXT"},
        {SetUpHtmlFilter, "Quarl! Estimation (*.htm)", "htm"},
        {SetUpItemListFilter, "QuickBooks Import File (*.IIF)", "IIF"},
    };
    const HWND owner = GetDesktopWindow();
    for (const Case& c : cases) {
        // What an earlier dialog left behind must not survive a set-up.
        FileDialogDescription.Flags = OFN_OVERWRITEPROMPT;
        FileDialogDescription.lpstrTitle = "Old";
        FileDialogDescription.nFilterIndex = 3;
        c.setUp(owner);
        // The zeros are appended as single characters, because a literal holding them would be cut
        // at the first one when read as a C string.
        const std::string expected = std::string(c.description) + '\0' + "*." + c.extension + '\0' + '\0';
        EXPECT_EQ(FilterList(FileDialogDescription.lpstrFilter), expected) << c.description;
        EXPECT_STREQ(FileDialogDescription.lpstrDefExt, c.extension);
        EXPECT_EQ(FileDialogDescription.hwndOwner, owner);
        // The 400A size ends the record before the fields that later Windows versions added, so
        // the set-ups must not pass plain sizeof.
        EXPECT_EQ(FileDialogDescription.lStructSize, static_cast<DWORD>(OPENFILENAME_SIZE_VERSION_400A));
        EXPECT_EQ(FileDialogDescription.nMaxFile, 512u);
        EXPECT_EQ(FileDialogDescription.nMaxFileTitle, 512u);
        EXPECT_EQ(FileDialogDescription.Flags, 0u);
        EXPECT_EQ(FileDialogDescription.lpstrTitle, nullptr);
        EXPECT_EQ(FileDialogDescription.nFilterIndex, 0u);
        // The set-ups state a capacity of 512 but supply no name buffer, so one has to be set
        // before the dialog is opened.
        EXPECT_EQ(FileDialogDescription.lpstrFile, nullptr);
        EXPECT_EQ(FileDialogDescription.hInstance, nullptr);
    }
    // The size of 76 holds only with 4-byte pointers; the record's many pointers and handles make
    // it larger in a 64-bit build.
    if (sizeof(void*) == 4) {
        EXPECT_EQ(FileDialogDescription.lStructSize, 76u);
    }
}

}  // namespace
