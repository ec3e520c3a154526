// A document with three floors and an image view, as the start-up command has
// them before the exchange file is read, with message boxes recorded.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_stream.h"
#include "base/design_settings.h"
#include "base/message_box.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/view_fonts.h"
#include "support/exchange_bytes.h"
#include "support/temp_dir.h"
#include "support/test_window.h"

// One message box as RecordBox saw it. Both fields are copies, so they stay valid after the
// caller's buffers are gone.
struct RecordedBox {
    std::string text;
    std::string caption;
};

// The list is a static inside the function, so it outlives a single test and is shared by the
// whole program. SetUp empties it, and tests that read several files clear it again between reads.
inline std::vector<RecordedBox>& RecordedBoxes()
{
    static std::vector<RecordedBox> boxes;
    return boxes;
}

// Has the signature MessageBoxRecorder expects, and drops the third argument because the tests
// look only at text and caption.
inline void RecordBox(const char* text, const char* caption, uint32_t)
{
    RecordedBoxes().push_back({text, caption});
}

class ExchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordedBoxes().clear();
        MessageBoxRecorder = RecordBox;
        // The view fonts start blank, as no start-up ran.
        ViewFontA = ViewFontRecord{};
        ViewFontB = ViewFontRecord{};
        document = NewDocumentRecord();
        ASSERT_NE(document, nullptr);
        // Set before the layers are made, since AppendLayerToDocument gets no document argument.
        CurrentDocument = document;
        document->settings = NewDesignSettings();
        for (const char* name : {kFirstFloorName, kSecondFloorName, kThirdFloorName})
            AppendLayerToDocument(CreateLayer(name, 1, 1, nullptr));
        view = CreatePlainTestWindow();
        ActiveImageView = view;
        ChosenPicture = nullptr;
        StartLayer = nullptr;
    }

    // Some tests call TearDown and then SetUp in the middle of their body to get a fresh document,
    // so this has to leave the globals null and not merely free things. InSomeLayer walks the
    // document's layers, so the picture is dealt with before the document is freed.
    void TearDown() override
    {
        // A picture the reader kept lies in no layer and is the test's to free.
        if (ChosenPicture && !InSomeLayer(ChosenPicture))
            DeleteObject(ChosenPicture);
        ChosenPicture = nullptr;
        StartLayer = nullptr;
        FreeDocumentRecord(document);
        CurrentDocument = nullptr;
        ActiveImageView = nullptr;
        DestroyPlainTestWindow(view);
        MessageBoxRecorder = nullptr;
    }

    int ReadBytes(const std::string& bytes)
    {
        const std::string path = dir.file("Data.QXF");
        EXPECT_TRUE(WriteWholeFile(path, bytes));
        return ReadExchangeFile(path.c_str());
    }

    // Opens bytes as the stream's file for calling one record reader.
    void OpenAsStream(const std::string& bytes)
    {
        const std::string path = dir.file("part.bin");
        ASSERT_TRUE(WriteWholeFile(path, bytes));
        StreamMemoryMode = 0;
        StreamFileHandle = OpenFileToRead(path.c_str());
        ASSERT_NE(StreamFileHandle, kInvalidStreamHandle);
        // Cleared here because the record readers are called directly and report trouble through
        // this flag.
        ExchangeReadFailed = false;
    }

    void CloseStream()
    {
        CloseStreamFileHandle(StreamFileHandle);
        StreamFileHandle = kInvalidStreamHandle;
    }

    bool InSomeLayer(const DesignObject* object) const
    {
        for (LayerRecord* l = document->firstLayer; l; l = l->next)
            for (DesignObject* o = l->firstObject; o; o = o->next)
                if (o == object)
                    return true;
        return false;
    }

    int LayerCount() const
    {
        int n = 0;
        for (LayerRecord* l = document->firstLayer; l; l = l->next)
            ++n;
        return n;
    }

    // Counts from zero and returns null past the end. With the three floors from SetUp, LayerAt(3)
    // is the first layer a file added.
    LayerRecord* LayerAt(int index) const
    {
        LayerRecord* l = document->firstLayer;
        while (l && index-- > 0)
            l = l->next;
        return l;
    }

    bool SawBox(const std::string& caption) const
    {
        for (const RecordedBox& b : RecordedBoxes())
            if (b.caption == caption)
                return true;
        return false;
    }

    TempDir dir;
    DocumentRecord* document = nullptr;
    HWND__* view = nullptr;
};

// Makes a kind 130 object with two points 1440 apart. Serial 41 gives point serials 410 and 411.
inline HandObject PictureObject(int32_t serial, bool selected)
{
    HandObject o;
    o.serial = serial;
    o.kind = 130;
    HandPoint a;
    a.serial = serial * 10;
    a.x = -720;
    a.selected = selected ? 1 : 0;
    HandPoint b = a;
    b.serial = serial * 10 + 1;
    b.x = 720;
    // The second point starts as a copy of the first, so its selection is taken back: at most one
    // point is selected.
    b.selected = 0;
    o.points = {a, b};
    return o;
}
