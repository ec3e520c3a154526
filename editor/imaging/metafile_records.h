// The record walk a metafile passes before GDI plays it, and the size it is
// drawn at. The player trusts each record's length and every field inside it,
// so a record that cannot move the walk on, one that runs past the bytes, or
// one whose fields reach past it (metafile_fields.h) never reaches it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "editor/imaging/pixel_image.h"

// The first four bytes of a placeable metafile.
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;

enum class MetafileKind : uint8_t { None, Enhanced, Placeable, Plain };

struct MetafileLayout {
    MetafileKind kind = MetafileKind::None;
    // Where the metafile GDI takes begins: 22 in a placeable file, else 0.
    size_t offset = 0;
    // The size the file gives itself (placeable box, enhanced bounds, or the
    // first window extent of a plain file), when it gives one.
    bool sized = false;
    uint32_t width = 0, height = 0;
    // The window origin of a placeable box.
    int32_t left = 0, top = 0;
};

// None when every record of the enhanced, placeable or plain metafile lies
// whole inside the file, moves the walk on and holds what its fields give,
// the header's total size is the file's, and an end record is there; NotFormat (Truncated under 18 bytes)
// when the file is no metafile, Damaged otherwise.
ImageError WalkMetafile(const uint8_t* data, size_t size, MetafileLayout* layout);
