/*
 * Calls the file helpers, libpng, libtiff and the Windows window functions once each, so that a
 * broken build setup shows here; the libjpeg and zlib headers are just included.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <png.h>
#include <jpeglib.h>
#include <tiffio.h>
#include <zlib.h>
#include "support/temp_dir.h"
TEST(Infra, Runs) {
    TempDir d;
    ASSERT_TRUE(WriteWholeFile(d.file("a.bin"), "xyz"));
    EXPECT_EQ(ReadWholeFile(d.file("a.bin")), "xyz");
    EXPECT_NE(png_access_version_number(), 0u);
    EXPECT_NE(TIFFGetVersion(), nullptr);
    HWND w = CreateWindowA("STATIC", "x", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(w, nullptr);
    DestroyWindow(w);
}
