// Conversions of picture files: metafiles recorded with GDI, names without a
// coder, and targets that stay as they were when a conversion fails.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "editor/image_files.h"
#include "editor/imaging/image_codecs.h"
#include "support/temp_dir.h"

namespace {

// Gives each test its own directory, plus helpers to make a source picture and to read a converted
// one back pixel by pixel.
class ImageFilesTest : public ::testing::Test {
protected:
    // The picture of a BMP file as top-down RGB, with its sides.
    DecodedImage ReadBack(const std::string& path)
    {
        const std::string bytes = ReadWholeFile(path);
        DecodedImage image{};
        // The pixels come from HeapPixelAllocator, so the caller has to return them through
        // ReleaseImage with that same allocator.
        EXPECT_EQ(DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), HeapPixelAllocator, &image),
                  ImageError::None);
        return image;
    }
    // Rows are packed at three bytes a pixel without padding. In a picture 40 wide, (10, 5) starts
    // at byte (5 * 40 + 10) * 3 = 630. The bytes are joined as 0xRRGGBB.
    static uint32_t At(const DecodedImage& image, uint32_t x, uint32_t y)
    {
        const uint8_t* p = image.pixels + (size_t(y) * image.width + x) * 3;
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    // A 4 x 3 BMP written by the kit itself.
    std::string SmallBitmap(const char* name)
    {
        const std::vector<uint8_t> rgb(4 * 3 * 3, 200);
        ByteBuffer out{};
        EXPECT_TRUE(EncodeBmp(rgb.data(), 4, 3, &out));
        const std::string path = dir_.file(name);
        EXPECT_TRUE(WriteWholeFile(path, out.data, out.size));
        FreeByteBuffer(&out);
        return path;
    }
    // FillRect leaves out the right and bottom edges, so a box from 10 to 20 colours pixels 10 to
    // 19.
    static void FillBox(HDC dc, int left, int top, int right, int bottom, COLORREF colour)
    {
        HBRUSH brush = CreateSolidBrush(colour);
        const RECT box = {left, top, right, bottom};
        FillRect(dc, &box, brush);
        DeleteObject(brush);
    }
    TempDir dir_;
};

TEST_F(ImageFilesTest, AWindowsMetafileIsDrawnAtTheWindowItSets)
{
    const std::string path = dir_.file("drawing.wmf");
    HDC dc = CreateMetaFileA(path.c_str());
    ASSERT_NE(dc, nullptr);
    // The window extent recorded here is what gives the converted picture its 40 x 30 size.
    SetWindowExtEx(dc, 40, 30, nullptr);
    FillBox(dc, 10, 5, 20, 15, RGB(255, 0, 0));
    FillBox(dc, 30, 20, 40, 30, RGB(0, 0, 255));
    // Closing finishes the file on disk. Deleting the handle that comes back releases the handle
    // and leaves the file in place for the conversion.
    DeleteMetaFile(CloseMetaFile(dc));

    ASSERT_TRUE(ConvertImageToBitmap(path.c_str(), dir_.file("drawing.bmp").c_str()));
    EXPECT_EQ(ConvertedImageWidth, 40);
    EXPECT_EQ(ConvertedImageHeight, 30);
    DecodedImage image = ReadBack(dir_.file("drawing.bmp"));
    ASSERT_EQ(image.width, 40u);
    EXPECT_EQ(At(image, 10, 5), 0xFF0000u);
    // (19, 14) is the last pixel inside the red box and (20, 15) the first one past its corner, so
    // a shift or a scale error of one pixel would show. Parts not drawn on come out white.
    EXPECT_EQ(At(image, 19, 14), 0xFF0000u);
    EXPECT_EQ(At(image, 20, 15), 0xFFFFFFu);
    EXPECT_EQ(At(image, 35, 25), 0x0000FFu);
    EXPECT_EQ(At(image, 0, 0), 0xFFFFFFu);
    ReleaseImage(HeapPixelAllocator, &image);
}

TEST_F(ImageFilesTest, AnEnhancedMetafileIsDrawnAtItsBounds)
{
    const std::string path = dir_.file("drawing.emf");
    HDC dc = CreateEnhMetaFileA(nullptr, path.c_str(), nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    // No window is set here, so the size follows from what is drawn: this white box stretches the
    // bounds to 60 x 40, and the green one covers its upper left quarter.
    FillBox(dc, 0, 0, 60, 40, RGB(255, 255, 255));
    FillBox(dc, 0, 0, 30, 20, RGB(0, 160, 0));
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));

    ASSERT_TRUE(ConvertImageToBitmap(path.c_str(), dir_.file("drawing.bmp").c_str()));
    EXPECT_EQ(ConvertedImageWidth, 60);
    EXPECT_EQ(ConvertedImageHeight, 40);
    DecodedImage image = ReadBack(dir_.file("drawing.bmp"));
    ASSERT_EQ(image.width, 60u);
    EXPECT_EQ(At(image, 5, 5), 0x00A000u);
    EXPECT_EQ(At(image, 25, 15), 0x00A000u);
    EXPECT_EQ(At(image, 45, 30), 0xFFFFFFu);
    ReleaseImage(HeapPixelAllocator, &image);
}

// Covers a target that already exists, which must keep its contents, and a new one, which must not
// appear. The failure is flagged in UnreadableImageFile although the source itself could be read.
TEST_F(ImageFilesTest, ANameWithoutAWriterWritesNothingAndAnswersFalse)
{
    const std::string source = SmallBitmap("small.bmp");
    const std::string target = dir_.file("picture.gif");
    ASSERT_TRUE(WriteWholeFile(target, std::string("kept")));
    EXPECT_FALSE(ConvertImageFile(source.c_str(), target.c_str()));
    EXPECT_EQ(UnreadableImageFile, 1);
    EXPECT_EQ(ReadWholeFile(target), "kept");
    // The name with .kit~ added is where a temporary would lie beside the target; none may remain.
    EXPECT_EQ(GetFileAttributesA((target + ".kit~").c_str()), INVALID_FILE_ATTRIBUTES);
    // The picture was read: its size is noted all the same.
    EXPECT_EQ(ConvertedImageWidth, 4);
    EXPECT_EQ(ConvertedImageHeight, 3);

    EXPECT_FALSE(ConvertImageFile(source.c_str(), dir_.file("new.gif").c_str()));
    EXPECT_EQ(GetFileAttributesA(dir_.file("new.gif").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ImageFilesTest, AFailedConversionLeavesTheTargetAsItWas)
{
    const std::string target = dir_.file("target.bmp");
    ASSERT_TRUE(WriteWholeFile(target, std::string("kept")));
    const std::string damaged = dir_.file("damaged.png");
    // The eight bytes of the PNG signature are right, but no valid chunk follows, so the file can
    // be opened and still not decoded.
    ASSERT_TRUE(WriteWholeFile(damaged, std::string("\x89PNG\r\n\x1a\n garbage", 17)));
    const struct {
        const char* what;
        std::string source;
        // Tells two failures apart: the flag is 1 when the name offers no usable extension, and 0
        // when the extension is known but the file is damaged or missing. A bare ".jpg" counts
        // among the former.
        bool unreadable;
    } cases[] = {
        {"damaged source", damaged, false},
        {"missing source", dir_.file("missing.jpg"), false},
        {"unknown extension", dir_.file("notes.txt"), true},
        {"name of four characters", ".jpg", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ConvertImageToBitmap(c.source.c_str(), target.c_str()));
        EXPECT_EQ(UnreadableImageFile, c.unreadable ? 1 : 0);
        // A failed conversion must report 0 for both sides, not the size of a picture converted
        // earlier in the same process.
        EXPECT_EQ(ConvertedImageWidth, 0);
        EXPECT_EQ(ConvertedImageHeight, 0);
        EXPECT_EQ(ReadWholeFile(target), "kept");
    }
    EXPECT_FALSE(ConvertImageToBitmap(nullptr, target.c_str()));
    EXPECT_FALSE(ConvertImageToBitmap(damaged.c_str(), nullptr));
}

TEST_F(ImageFilesTest, ATargetHeldOpenElsewhereIsNotReplacedAndNoTemporaryStays)
{
    const std::string source = SmallBitmap("small.bmp");
    const std::string target = dir_.file("open.png");
    ASSERT_TRUE(WriteWholeFile(target, std::string("kept")));
    // Sharing is limited to reading, so while this handle is open nobody else can write, delete or
    // replace the file.
    HANDLE held = CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(ConvertImageFile(source.c_str(), target.c_str()));
    CloseHandle(held);
    EXPECT_EQ(ReadWholeFile(target), "kept");
    EXPECT_EQ(GetFileAttributesA((target + ".kit~").c_str()), INVALID_FILE_ATTRIBUTES);

    // The same call succeeds once the handle is closed, which shows that the open handle was what
    // stopped it.
    EXPECT_TRUE(ConvertImageFile(source.c_str(), target.c_str()));
    // Byte 0 of a PNG file is 0x89, so the letters start at index 1.
    EXPECT_EQ(ReadWholeFile(target).substr(1, 3), "PNG");
}

// The longer side becomes 179 and the other is scaled by the same factor, cut to a whole number
// and centred. For 13 x 9, 179 * 9 / 13 = 123.8 gives 123, and half of the remaining 56 puts y at
// 28. For 5000 x 1 the scaled height would be cut to 0, so it is raised to 1.
TEST(ImagePreview, APictureIsFittedIntoTheSquareKeepingItsProportions)
{
    const struct {
        int32_t width, height;
        PreviewPlacement expected;
    } cases[] = {
        {400, 200, {179, 89, 0, 45}},
        {200, 400, {89, 179, 45, 0}},
        {180, 180, {179, 179, 0, 0}},
        {13, 9, {179, 123, 0, 28}},
        // A long thin picture keeps a line of one pixel, never a mirrored or empty stretch.
        {5000, 1, {179, 1, 0, 89}},
        {1, 5000, {1, 179, 89, 0}},
    };
    for (const auto& c : cases) {
        const PreviewPlacement p = FitImagePreview(c.width, c.height);
        EXPECT_EQ(p.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(p.height, c.expected.height) << c.width << "x" << c.height;
        EXPECT_EQ(p.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(p.y, c.expected.y) << c.width << "x" << c.height;
    }
}

}  // namespace
