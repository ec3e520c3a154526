/*
 * Picks a coder by comparing the end of a file name with a fixed set of endings; the first match
 * wins, and no dot is looked for.
 */
#include "editor/imaging/coder_choice.h"

#include <cctype>
#include <cstring>

namespace {

// Only the name is upper-cased, so the ending must be given in capitals.
bool EndsWith(const char* name, size_t length, const char* ending)
{
    const size_t n = std::strlen(ending);
    if (length < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(name[length - n + i])) != ending[i])
            return false;
    return true;
}

}  // namespace

ImageCoder ChooseImageCoder(const char* name)
{
    const size_t length = name ? std::strlen(name) : 0;
    if (length <= 4)
        return ImageCoder::None;
    // This test must precede the table: "a.wbmp" also ends in BMP and would come back as Bmp.
    if (EndsWith(name, length, "WBMP"))
        return ImageCoder::Wbmp;
    static const struct {
        const char* ending;
        ImageCoder coder;
    } endings[] = {
        {"JPG", ImageCoder::Jpeg}, {"PNG", ImageCoder::Png}, {"TGA", ImageCoder::Tga}, {"TIF", ImageCoder::Tiff},
        {"BMP", ImageCoder::Bmp},  {"QTX", ImageCoder::Bmp}, {"PCX", ImageCoder::Pcx}, {"PSD", ImageCoder::Psd},
        {"WMF", ImageCoder::Wmf},  {"EMF", ImageCoder::Emf},
    };
    for (const auto& e : endings)
        if (EndsWith(name, length, e.ending))
            return e.coder;
    return ImageCoder::None;
}
