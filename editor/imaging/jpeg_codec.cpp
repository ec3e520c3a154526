// JPEG through libjpeg: grey, YCbCr, and CMYK/YCCK turned into RGB by hand
// (the library gives no RGB for those). Library errors come back here through
// a jump instead of ending the process, as the library's default would.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

#include "editor/imaging/image_codecs.h"

namespace {

struct JpegErrors {
    jpeg_error_mgr manager;
    jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// A file that ends early, or a scan that stops at a marker before its data
// is complete, is only a warning to the library (it pads the picture with
// grey); here it fails the read. Other warnings are ignored.
void CheckWarning(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 2);
    if (level < 0 && info->err->msg_code == JWRN_HIT_MARKER)
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void SetUpErrors(JpegErrors* errors)
{
    jpeg_std_error(&errors->manager);
    errors->manager.error_exit = JumpOnError;
    errors->manager.emit_message = CheckWarning;
}

// CMYK samples from an Adobe file are stored inverted (255 is no ink).
void CmykRowToRgb(const uint8_t* cmyk, uint32_t width, bool inverted, uint8_t* rgb)
{
    for (uint32_t x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const uint32_t k = inverted ? cmyk[3] : 255 - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const uint32_t v = inverted ? cmyk[c] : 255 - cmyk[c];
            rgb[c] = uint8_t((v * k + 127) / 255);
        }
    }
}

// The steps that may jump, with only plain values in scope; the caller owns
// what must be released.
ImageError DecodeJpegInto(jpeg_decompress_struct* info, JpegErrors* errors, const uint8_t* data, size_t size,
                          const PixelAllocator& allocator, DecodedImage* image, uint8_t** cmykRow)
{
    const int jumped = setjmp(errors->jump);
    if (jumped)
        return jumped == 2 ? ImageError::Truncated : ImageError::Damaged;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK)
        return ImageError::Truncated;
    const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
    info->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    const ImageError sized = CheckImageSize(info->image_width, info->image_height);
    if (sized != ImageError::None)
        return sized;
    const ImageError allocated = AllocateImage(allocator, info->image_width, info->image_height, image);
    if (allocated != ImageError::None)
        return allocated;
    jpeg_start_decompress(info);
    if (info->output_components != (cmyk ? 4 : 3))
        return ImageError::Unsupported;
    if (cmyk) {
        *cmykRow = static_cast<uint8_t*>(std::malloc(size_t(image->width) * 4));
        if (!*cmykRow)
            return ImageError::OutOfMemory;
    }
    while (info->output_scanline < info->output_height) {
        uint8_t* out = image->pixels + size_t(info->output_scanline) * image->width * 3;
        JSAMPROW row = cmyk ? *cmykRow : out;
        if (jpeg_read_scanlines(info, &row, 1) != 1)
            return ImageError::Truncated;
        if (cmyk)
            CmykRowToRgb(*cmykRow, image->width, info->saw_Adobe_marker, out);
    }
    jpeg_finish_decompress(info);
    return ImageError::None;
}

bool EncodeJpegInto(jpeg_compress_struct* info, JpegErrors* errors, const uint8_t* rgb, uint32_t width,
                    uint32_t height, int32_t quality, unsigned char** bytes, unsigned long* length)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_create_compress(info);
    jpeg_mem_dest(info, bytes, length);
    info->image_width = width;
    info->image_height = height;
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    // Full-resolution colour: at the highest quality nothing is thrown away that need not be.
    if (quality >= 90)
        for (int c = 0; c < info->num_components; ++c)
            info->comp_info[c].h_samp_factor = info->comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        JSAMPROW row = const_cast<uint8_t*>(rgb + size_t(info->next_scanline) * width * 3);
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

}  // namespace

ImageError DecodeJpeg(const uint8_t* data, size_t size, const PixelAllocator& allocator, DecodedImage* image)
{
    *image = DecodedImage{};
    if (size < 2)
        return ImageError::Truncated;
    if (data[0] != 0xFF || data[1] != 0xD8)
        return ImageError::NotFormat;
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    SetUpErrors(&errors);
    info.err = &errors.manager;
    uint8_t* cmykRow = nullptr;
    const ImageError error = DecodeJpegInto(&info, &errors, data, size, allocator, image, &cmykRow);
    jpeg_destroy_decompress(&info);
    std::free(cmykRow);
    if (error != ImageError::None)
        ReleaseImage(allocator, image);
    return error;
}

bool EncodeJpeg(const uint8_t* rgb, uint32_t width, uint32_t height, int32_t quality, ByteBuffer* out)
{
    if (CheckImageSize(width, height) != ImageError::None || width > 65500 || height > 65500)
        return false;
    jpeg_compress_struct info{};
    JpegErrors errors{};
    SetUpErrors(&errors);
    info.err = &errors.manager;
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    const bool written = EncodeJpegInto(&info, &errors, rgb, width, height, quality, &bytes, &length);
    jpeg_destroy_compress(&info);
    if (written)
        AppendBytes(out, bytes, length);
    std::free(bytes);
    return written && !out->failed;
}
