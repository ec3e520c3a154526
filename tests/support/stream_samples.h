// Whole object streams built byte by byte from their layouts: the undo
// states and copy-buffer contents the object stream tests read, kept here so
// that the fuzz target starts from the same inputs.
#pragma once
#include <string>

#include "stream_records.h"

// A settings block of the given byte, 1650 bytes, with the fields the reader
// repairs left out of range.
inline std::string SampleSettingsBlock()
{
    std::string block(1650, '\0');
    const float small = 2.0f;
    std::memcpy(&block[1386], &small, 4);
    return block;
}

// An undo state of the given version: two floors, a polygon and a wall with
// no children on the first, a deck on the second.
inline std::string SampleState(int32_t version)
{
    StreamBuilder b;
    AppendHeader(b, version, SampleSettingsBlock());
    AppendLayer(b, "X_TOP", 0, 1, 120.0f);
    ObjectSpec polygon;
    polygon.serial = 777;
    polygon.points = SquarePoints(10, 20);
    polygon.points[1].selected = 1;
    AppendObject(b, version, polygon);
    ObjectSpec wall;
    wall.kind = 12;
    wall.closed = 0;
    wall.points = SquarePoints(0, 0);
    AppendObject(b, version, wall);
    b.Long(0);
    AppendLayer(b, "Second Floor", 1, 1, 96.0f);
    ObjectSpec deck;
    deck.kind = 51;
    deck.closed = 0;
    deck.points = SquarePoints(300, 0);
    AppendObject(b, version, deck);
    if (version != 10300 && version != 10350)
        b.Long(0);
    AppendLayer(b, "Third Floor", 1, 1, 96.0f);
    b.Short(400);
    return b.bytes();
}

// Copy-buffer contents: a group of a text and a text box, then End.
inline std::string SampleCopy()
{
    StreamBuilder b;
    ObjectSpec group;
    group.kind = 1000;
    AppendObject(b, 10500, group);
    b.Short(202);
    ObjectSpec text;
    text.kind = 145;
    text.points = SquarePoints(0, 0);
    text.points[0].selected = 1;
    AppendObject(b, 10500, text);
    b.Long(5).Text("Hello").Zeros(60);
    ObjectSpec box;
    box.kind = 200;
    box.points = SquarePoints(100, 0);
    AppendObject(b, 10500, box);
    b.Long(3).Text("abc").Long(4).Text("skip").Short(-1).Zeros(60);
    b.Short(203).Short(400);
    return b.bytes();
}
