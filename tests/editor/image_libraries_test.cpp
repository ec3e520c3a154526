// The image codecs the editor reads and writes pictures with are linked in
// statically and work under Windows.
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <zlib.h>

namespace {

TEST(ImageLibraries, CodecsAreLinkedAndUsable)
{
    EXPECT_GE(png_access_version_number(), 10600u);
    EXPECT_NE(TIFFGetVersion(), nullptr);

    jpeg_compress_struct compress{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which reports its own
    // failures through it.
    compress.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compress);
    compress.image_width = 4;
    compress.image_height = 4;
    compress.input_components = 3;
    compress.in_color_space = JCS_RGB;
    // The defaults follow in_color_space, so it is set first; RGB input becomes three stored
    // components.
    jpeg_set_defaults(&compress);
    EXPECT_EQ(compress.num_components, 3);
    jpeg_destroy_compress(&compress);

    const char text[] = "deflate and inflate round trip";
    Bytef packed[128];
    uLongf packedSize = sizeof packed;
    // sizeof text counts the closing zero, so the unpacked copy is terminated for the string
    // comparison. packedSize goes in as capacity and comes out as length.
    ASSERT_EQ(compress2(packed, &packedSize, reinterpret_cast<const Bytef*>(text), sizeof text, 9), Z_OK);
    char unpacked[sizeof text] = {};
    uLongf unpackedSize = sizeof unpacked;
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(unpacked), &unpackedSize, packed, packedSize), Z_OK);
    EXPECT_STREQ(unpacked, text);
}

}  // namespace
