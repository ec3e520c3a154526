// Decoding a 4000 x 3000 JPEG and PNG through the imaging kit into its
// global-memory block, against the plain library decode of the same bytes
// into a buffer in the same run.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "bench_ratio.h"
#include "editor/imaging/image_codecs.h"
#include "editor/imaging/image_kit.h"
#include "support/temp_dir.h"

namespace {

constexpr uint32_t kWidth = 4000, kHeight = 3000;

// A photo-like picture: smooth gradients with fine texture, so neither coder
// has an easy time.
std::vector<uint8_t> Picture()
{
    // 4000 x 3000 x 3 = 36,000,000 bytes, three per pixel with no row padding.
    std::vector<uint8_t> rgb(size_t(kWidth) * kHeight * 3);
    for (uint32_t y = 0; y < kHeight; ++y)
        for (uint32_t x = 0; x < kWidth; ++x) {
            uint8_t* p = &rgb[(size_t(y) * kWidth + x) * 3];
            // Rises from 0 in the first column to exactly 255 in the last; the next line does the
            // same down the rows.
            p[0] = uint8_t(x * 255 / (kWidth - 1));
            p[1] = uint8_t(y * 255 / (kHeight - 1));
            // The two terms reach at most 63 and 127, so the sum never exceeds 190 and does not
            // wrap. At x = 1000, y = 500 they are 28 and 122, giving 150.
            p[2] = uint8_t(((x ^ y) & 63) + ((x * y >> 12) & 127));
        }
    return rgb;
}

// The picture's file in the given format, written once.
const std::string& PictureFile(const char* name)
{
    static TempDir dir;
    static std::string jpeg, png;
    // Any name but "jpg" selects the PNG. The reference also tells the code below which encoder to
    // use, and an empty path means the file has not been made yet.
    std::string& path = std::strcmp(name, "jpg") == 0 ? jpeg : png;
    if (path.empty()) {
        const std::vector<uint8_t> rgb = Picture();
        ByteBuffer out{};
        const bool encoded = &path == &jpeg ? EncodeJpeg(rgb.data(), kWidth, kHeight, 90, &out)
                                            : EncodePng(rgb.data(), kWidth, kHeight, &out);
        path = dir.file(std::string("picture.") + name);
        if (encoded)
            WriteWholeFile(path, out.data, out.size);
        // The encoder's buffer is released whether or not encoding succeeded.
        FreeByteBuffer(&out);
    }
    return path;
}

void PlainJpegDecode(const std::string& bytes, benchmark::State& state)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    // The library's standard handler ends the process on a fatal error, so the calls below have no
    // error path of their own.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Must stand between reading the header, which sets the default colour space, and starting the
    // decompression, which fixes the output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    auto* pixels = static_cast<uint8_t*>(std::malloc(size_t(info.output_width) * info.output_height * 3));
    // Reading a line advances output_scanline, which both picks the next row's place and ends the
    // loop.
    while (pixels && info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + size_t(info.output_scanline) * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(pixels);
    if (!pixels)
        state.SkipWithError("no memory");
    std::free(pixels);
}

void PlainPngDecode(const std::string& bytes, benchmark::State& state)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        state.SkipWithError("not a PNG");
        return;
    }
    image.format = PNG_FORMAT_RGB;
    // The size macro depends on the format, so the format is set first.
    auto* pixels = static_cast<uint8_t*>(std::malloc(PNG_IMAGE_SIZE(image)));
    // A row stride of 0 means tightly packed rows, as in the JPEG buffer.
    if (!pixels || !png_image_finish_read(&image, nullptr, pixels, 0, nullptr))
        state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(pixels);
    std::free(pixels);
    // Needed when the allocation failed, since the finishing call that would release the reader
    // never ran.
    png_image_free(&image);
}

template <void (*Decode)(const std::string&, benchmark::State&)>
void Plain(benchmark::State& state, const char* format)
{
    // The file is read before the loop, so the baseline times decoding from memory without disk
    // access.
    const std::string bytes = ReadWholeFile(PictureFile(format));
    for (auto _ : state)
        Decode(bytes, state);
}

// The kit's road from an opened source: read, checked, into a global block.
void Kit(benchmark::State& state, const char* format,
         HGLOBAL (*read)(KitSource*, uint32_t*, uint32_t*, int32_t, const void*, uint32_t))
{
    // One source serves all iterations. Each read moves its position, so the loop seeks back to
    // the start first.
    KitSource* source = KitOpenFileSource(PictureFile(format).c_str());
    for (auto _ : state) {
        uint32_t width = 0, height = 0;
        KitSeekSource(source, 0, 0);
        HGLOBAL block = read(source, &width, &height, 24, nullptr, 0);
        // Checking the size as well as the block catches a read that returns memory for the wrong
        // picture size. Freeing the block is timed, as freeing the buffer is in the plain
        // decoders.
        if (!block || width != kWidth || height != kHeight)
            state.SkipWithError("not decoded");
        GlobalFree(block);
    }
    KitCloseSource(source);
}

void BM_PlainJpeg(benchmark::State& state) { Plain<PlainJpegDecode>(state, "jpg"); }
void BM_KitJpeg(benchmark::State& state) { Kit(state, "jpg", KitReadJpeg); }
void BM_PlainPng(benchmark::State& state) { Plain<PlainPngDecode>(state, "png"); }
void BM_KitPng(benchmark::State& state) { Kit(state, "png", KitReadPng); }

// One argument, the picture's width, so that the ratios pair the runs.
BENCHMARK(BM_PlainJpeg)->Arg(kWidth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KitJpeg)->Arg(kWidth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainPng)->Arg(kWidth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KitPng)->Arg(kWidth)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each format is held against its own library decoder, since the two differ in cost.
BENCHMARK_RATIO(BM_KitJpeg, BM_PlainJpeg, 1.3);
BENCHMARK_RATIO(BM_KitPng, BM_PlainPng, 1.3);

}  // namespace
