// The metafile record walk on any bytes. A file it passes has exactly the
// length its header gives, so the same bytes one shorter never pass.
#include <cstdlib>
#include <vector>

#include "editor/imaging/metafile_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MetafileLayout layout;
    const ImageError error = WalkMetafile(data, size, &layout);
    if (error != ImageError::None)
        return 0;
    if (layout.kind == MetafileKind::None || layout.offset >= size)
        std::abort();
    const std::vector<uint8_t> shorter(data, data + size - 1);
    MetafileLayout again;
    if (WalkMetafile(shorter.data(), shorter.size(), &again) == ImageError::None)
        std::abort();
    return 0;
}
