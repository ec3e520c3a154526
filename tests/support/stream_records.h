// Object-stream records written byte by byte from their layouts, for every
// version the reader takes, independent of the program's own writer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "stream_builder.h"

// The values of one outline point that a test can set. Not all reach every stream: segmentHeight
// is left out of versions 10300, 10350 and 10351, scales start at 10450 and serial is in 10500
// alone.
struct PointSpec {
    float x = 0, y = 0, z = 0;
    uint8_t selected = 0;
    int32_t texture1 = 0;
    int32_t texture2 = 0;
    uint16_t slot1[3] = {7, 8, 9};
    uint16_t slot2[3] = {10, 11, 12};
    float segmentHeight = 3.5f;
    int16_t scales[4] = {90, 91, 92, 93};
    uint32_t serial = 0;
};

// The values of one object that a test can set. The three older versions leave out baseHeight,
// faceFlag, categoryBits and the fifth shape value; texture4 starts at 10450, and serial and
// storedValue are in 10500 alone. The point counts are taken from the size of points, while
// ringCount is written as given.
struct ObjectSpec {
    int16_t kind = 8;
    uint8_t closed = 1;
    uint16_t pen[3] = {100, 200, 300};
    float penWidth = 2.0f;
    int16_t ringCount = 1;
    int32_t paintKind = 902;
    int32_t subKind = 0;
    int32_t texture1 = 0;
    uint16_t slot1[3] = {1, 2, 3};
    float baseHeight = 12.0f;
    uint8_t faceFlag = 1;
    int32_t texture4 = 44;
    uint32_t categoryBits = 8;
    float shape[5] = {1, 2, 3, 4, 5};
    int32_t orientation = 0;
    uint32_t serial = 0;
    int32_t storedValue = 0;
    std::vector<PointSpec> points;
};

// The order of calls is the record layout, so a field moved or resized here shifts everything
// after it. The constants fill fields that ObjectSpec does not offer.
inline void AppendAttributes(StreamBuilder& b, int32_t version, const ObjectSpec& o)
{
    b.Short(o.kind).Byte(o.closed).Byte(0);
    b.Color(o.pen[0], o.pen[1], o.pen[2]).Color(0, 0, 0).Color(5, 6, 7);
    b.Float(o.penWidth).Short(6).Short(0).Short(o.ringCount);
    // The point count appears here and again at the head of AppendPoints; both come from the same
    // vector and so agree.
    b.Long(static_cast<int64_t>(o.points.size())).Byte(0).Short(1).Long(o.paintKind);
    for (int i = 0; i < 8; ++i)
        b.RawFloat(static_cast<float>(i));
    b.Short(2).Float(24.0f);
    // These versions share a shorter record that ends after four shape values and the orientation.
    const bool older = version == 10300 || version == 10350 || version == 10351;
    b.Long(o.subKind).Long(o.texture1).Long(0).Color(o.slot1[0], o.slot1[1], o.slot1[2]).Color(4, 5, 6);
    if (older) {
        b.Float(o.shape[0]).Float(o.shape[1]).Float(o.shape[2]).Float(o.shape[3]);
        b.Long(o.orientation).Long(0);
        return;
    }
    b.Float(o.baseHeight).Byte(o.faceFlag).Long(0).Color(13, 14, 15);
    if (version >= 10450) {
        b.Long(o.texture4).Color(16, 17, 18);
        for (int i = 0; i < 10; ++i)
            b.Short(50 + i);
    }
    b.Long(o.categoryBits);
    for (float f : o.shape)
        b.Float(f);
    b.Long(o.orientation).Long(0);
    if (version == 10500)
        b.Long(o.serial).Long(o.storedValue);
}

// Writes the count and then records of a fixed size per version: 105 bytes a point for 10300, 113
// for 10350 and 10351, 141 for 10450 and 145 for 10500. An empty outline leaves just the count.
inline void AppendPoints(StreamBuilder& b, int32_t version, const ObjectSpec& o)
{
    b.Long(static_cast<int64_t>(o.points.size()));
    for (const PointSpec& p : o.points) {
        b.Short(1).Byte(p.selected).Byte(1).Byte(0);
        b.Float(0).Float(0).Float(0);
        b.Float(p.x).Float(p.y).Float(p.z);
        b.Float(0).Float(0).Float(0);
        b.Float(0).Float(0).Float(0);
        b.Long(p.texture1).Long(p.texture2);
        b.Float(0.25f).Float(0.5f).Float(0).Float(0);
        b.RawColor(p.slot1[0], p.slot1[1], p.slot1[2]).RawColor(p.slot2[0], p.slot2[1], p.slot2[2]);
        if (version == 10300 || version == 10350 || version == 10351) {
            b.Long(21).Long(22).Float(31.0f).Float(32.0f);
            // This last pair of 8 bytes is what sets 10350 and 10351 apart from 10300.
            if (version != 10300)
                b.Long(23).Float(33.0f);
            continue;
        }
        b.Float(p.segmentHeight).Long(20).Short(1).Short(2).Long(21).Long(22);
        b.Float(31.0f).Float(32.0f).Long(23).Float(33.0f).Float(34.0f).Float(35.0f);
        if (version >= 10450)
            for (int16_t s : p.scales)
                b.Short(s);
        if (version == 10500)
            b.Long(p.serial);
    }
}

// Tag 200 and an object body without a kind block.
inline void AppendObject(StreamBuilder& b, int32_t version, const ObjectSpec& o)
{
    b.Short(200);
    AppendAttributes(b, version, o);
    AppendPoints(b, version, o);
}

// Takes 264 bytes: 2 for the tag, 256 for the name, 1 for each flag and 4 for the height.
inline void AppendLayer(StreamBuilder& b, const std::string& name, uint8_t visible, uint8_t active,
                        float height)
{
    b.Short(100).Field(name, 256).Byte(visible).Byte(active).Float(height);
}

// The header and a settings block holding the given 1650 bytes.
inline void AppendHeader(StreamBuilder& b, int32_t version, const std::string& settings)
{
    // The length is written as 1650 whatever the string holds, so settings must have exactly that
    // size or the records after it are read from the wrong place.
    b.Long(version).Short(2).Long(1650).Append(settings);
}

// A square of side 100 at (x, z), as an outline of four points.
inline std::vector<PointSpec> SquarePoints(float x, float z)
{
    // The corners run round the square and y stays 0: SquarePoints(10, 20) gives (10, 20), (110,
    // 20), (110, 120) and (10, 120).
    std::vector<PointSpec> points(4);
    const float xs[4] = {x, x + 100, x + 100, x};
    const float zs[4] = {z, z, z + 100, z + 100};
    for (int i = 0; i < 4; ++i) {
        points[static_cast<size_t>(i)].x = xs[i];
        points[static_cast<size_t>(i)].z = zs[i];
    }
    return points;
}
