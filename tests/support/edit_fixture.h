// A document with its three floors, an active image view, a program folder
// with the tool's Data folder for the undo states, and message boxes noted
// instead of shown: the setting of every editing command.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "base/message_box.h"
#include "records_fixture.h"
#include "temp_dir.h"

class EditFixture : public RecordsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts bytes into the stream's memory buffer for a memory-mode read.
    static void LoadCopyBuffer(const std::string& bytes);
    // What a memory-mode or file-form pass wrote, taken from the buffer.
    static std::string CopyBufferBytes();
    // Gives every object of the document the derived values a read gives it
    // (bounds, plane extents, ring distances), so that descriptions compare.
    void Settle();
    DesignSettings* Settings() { return document->settings; }

    TempDir folder;
    HWND view = nullptr;
    static std::vector<std::string> boxes;

private:
    char* savedFolder_ = nullptr;
    HWND savedView_ = nullptr;
};
