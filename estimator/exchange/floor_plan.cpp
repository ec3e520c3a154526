/*
 * Reads a floor's plan graph field by field from the exchange stream, checks it, and derives the
 * areas and nesting of its records. ReadFloorPlanGraph builds the graph apart and hangs it on the
 * floor only once TakeGraph has succeeded. Points come first, then walls, links, outlines and
 * rooms, since the areas are checked and measured against the points. The helpers stop at the
 * first failure and pass false up to ReadFloorPlanGraph, which frees the partial graph.
 * ReadFloorPlanGraphBytes runs the same reader over memory by swapping the shared stream state, so
 * the two must not run at once on different threads.
 */
#include "estimator/exchange/floor_plan.h"

#include "base/bounded_read.h"
#include "base/byte_stream.h"
#include "estimator/exchange/exchange_elements.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/exchange/floor_plan_lookups.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/texture_registry.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int16_t kProfileTag = 300;
// The handle under which a kept body is walked as a loaded file.
constexpr StreamHandle kBodyHandle = 0x7FFFFFF1;

// Fewest bytes each record takes on file, so that a count is checked
// against what is left before anything is allocated.
constexpr int64_t kSlotBytes = 2 * 3 + 4 + 2 + 2;
constexpr int64_t kFinishBytes = 4 + 4 + 5 * (4 + 2 + 2 + 2 * 3);
constexpr int64_t kPointBytes = 8;
constexpr int64_t kPieceBytes = 4 + 4 + 2 + 4 + 8 + 4 + 8 + 2 * (kSlotBytes + kFinishBytes);
constexpr int64_t kWallBytes = 4 + 4 * kSlotBytes + kFinishBytes + kSlotBytes + kFinishBytes + 4 +
                               5 * 4 + 3 * 4 + 3 * 4;
constexpr int64_t kLinkBytes = 16;
// Two groups of nine 4-byte values, each two angles, a flags word and six floats: 72 bytes,
// counted only for versions that carry the groups.
constexpr int64_t kFramingBytes = 18 * 4;
constexpr int64_t kRoomBytes = 4 + 4 + 3 + 8 + 4 * kSlotBytes + 8 + 1 + 8 + 2 * kSlotBytes + 1 +
                               kSlotBytes + 4 * 4;

// A count of entries: 0 or below is an empty list with nothing following;
// a count that cannot fit in what is left fails the read.
bool TakeListCount(int32_t* count, int64_t entryBytes)
{
    if (!TakeLong(count))
        return false;
    if (*count <= 0) {
        *count = 0;
        return true;
    }
    // The product is taken in 64 bits so that a huge count cannot wrap into a small size:
    // 2000000000 points ask for 16000000000 bytes and are refused before any allocation.
    return StreamHasBytes(int64_t{*count} * entryBytes) || FailExchangeRead();
}

template <typename T>
bool AllocateList(T** list, int32_t count)
{
    // An empty list stays null. A filled one starts as zeros, so in a half-read graph the pointers
    // not reached yet are null when it is freed.
    if (count == 0)
        return true;
    *list = static_cast<T*>(std::calloc(static_cast<size_t>(count), sizeof(T)));
    return *list || FailExchangeRead();
}

bool TakeMaterial(int32_t* material)
{
    *material = ReadTextureNameId();
    // No id value is treated as an error; the shared flag alone tells a failed read from a good
    // one.
    return !ExchangeReadFailed;
}

// Colour, material reference, paint number, paint category.
bool TakeSlot(MaterialSlot* slot)
{
    return TakeColor(&slot->color) && TakeMaterial(&slot->material) &&
           TakeShort(&slot->paintNumber) && TakeShort(&slot->paintCategory);
}

// Only flags equal to kCustomProfileFlags have a profile element behind them on file. With other
// flags nothing is consumed and the pointer stays null.
bool TakeProfile(int32_t flags, DesignElement** profile)
{
    if (flags != kCustomProfileFlags)
        return true;
    int16_t tag = 0;
    if (!TakeShort(&tag))
        return false;
    if (tag != kProfileTag)
        return FailExchangeRead();
    // The element reader gets the current floor, or null without an estimate. The floor link is
    // cleared afterwards because the profile hangs on its finish, not on a floor.
    EstimateFloor* current = CurrentEstimate ? CurrentEstimate->currentFloor : nullptr;
    *profile = ReadExchangeElement(current, false);
    if (!*profile)
        return FailExchangeRead();
    (*profile)->floor = nullptr;
    return !ExchangeReadFailed;
}

// Entries are reference, paint number, paint category, then colour.
bool TakeFinish(WallSideFinish** out)
{
    // The block is handed to the caller's record before its fields are read, so a failure halfway
    // leaves it reachable from the graph being freed.
    auto* finish = static_cast<WallSideFinish*>(std::calloc(1, sizeof(WallSideFinish)));
    if (!finish)
        return FailExchangeRead();
    *out = finish;
    if (!TakeLong(&finish->finishFlags) || !TakeProfile(finish->finishFlags, &finish->baseProfile) ||
        !TakeLong(&finish->crownFlags) || !TakeProfile(finish->crownFlags, &finish->crownProfile))
        return false;
    for (MaterialSlot& entry : finish->entries) {
        if (!TakeMaterial(&entry.material) || !TakeShort(&entry.paintNumber) ||
            !TakeShort(&entry.paintCategory) || !TakeColor(&entry.color))
            return false;
    }
    return true;
}

// The flags word is 16 bits between 32-bit fields: read field by field.
bool TakePiece(FloorPlanWallPiece* piece)
{
    return TakeLong(&piece->firstValue) && TakeFloat(&piece->position) && TakeShort(&piece->flags) &&
           TakeLong(&piece->valueA) && TakeFloats(piece->floatsA, 2) && TakeLong(&piece->valueB) &&
           TakeFloats(piece->floatsB, 2) && TakeSlot(&piece->side1Material) &&
           TakeFinish(&piece->side1Finish) && TakeSlot(&piece->side2Material) &&
           TakeFinish(&piece->side2Finish);
}

bool TakeWall(FloorPlanWall* wall)
{
    // Once ok turns false the chains below read nothing more. The pieces lie on file between their
    // count and the three tail values, so the tail has to be read last.
    bool ok = TakeLong(&wall->firstValue);
    for (MaterialSlot& slot : wall->slots)
        ok = ok && TakeSlot(&slot);
    ok = ok && TakeSlot(&wall->side1Material) && TakeFinish(&wall->side1Finish) &&
         TakeSlot(&wall->side2Material) && TakeFinish(&wall->side2Finish) && TakeLong(&wall->wallId) &&
         TakeFloat(&wall->value) && TakeFloat(&wall->startX) && TakeFloat(&wall->startY) &&
         TakeFloat(&wall->endX) && TakeFloat(&wall->endY) && TakeLongs(wall->values, 2) &&
         TakeListCount(&wall->pieceCount, kPieceBytes) && AllocateList(&wall->pieces, wall->pieceCount);
    for (int32_t i = 0; ok && i < wall->pieceCount; ++i)
        ok = TakePiece(&wall->pieces[i]);
    return ok && TakeLongs(wall->tailValues, 3);
}

template <typename T>
bool TakeArray(int32_t* count, T** list, int64_t entryBytes, int values)
{
    // Entries are copied straight from the file, so T must consist of exactly that many 4-byte
    // values without padding, and entryBytes must equal values x 4: a point is 2 values in 8
    // bytes, a link 4 values in 16.
    if (!TakeListCount(count, entryBytes) || !AllocateList(list, *count))
        return false;
    return *count == 0 || TakeBytes(*list, static_cast<uint32_t>(*count) * static_cast<uint32_t>(values) * 4u);
}

// On file the two angles lead each group; in memory they are its last floats.
bool TakeFramingGroup(FramingGroup* group)
{
    return TakeFloats(&group->values[6], 2) && TakeLong(&group->flags) && TakeFloats(group->values, 6);
}

bool TakeRoom(FloorPlanRoom* room, int32_t pointCount)
{
    room->parent = -1;
    int32_t length = 0;
    bool ok = TakeByte(&room->inUse) && TakeBytes(room->bytesA, 3) && TakeLong(&length);
    // A length of 0 or below leaves the name null. The length is checked against what is left
    // before allocating; a name of 8 bytes gets 13 zeroed ones, so it is terminated even if the
    // file holds no zero.
    if (ok && length > 0) {
        ok = StreamHasBytes(length) || FailExchangeRead();
        if (ok) {
            // Room for the terminator with a margin.
            room->name = static_cast<char*>(std::calloc(static_cast<size_t>(length) + 5, 1));
            ok = (room->name || FailExchangeRead()) && TakeBytes(room->name, static_cast<uint32_t>(length));
        }
    }
    ok = ok && TakeBytes(room->bytesB, 3) && TakeFloats(room->floatsA, 2);
    for (MaterialSlot& slot : room->slots)
        ok = ok && TakeSlot(&slot);
    ok = ok && TakeFloat(&room->thickness) && TakeFloat(&room->valueA) && TakeByte(&room->autoFloor) &&
         TakeFloat(&room->floorThickness) && TakeFloat(&room->valueB) && TakeSlot(&room->floorMaterial) &&
         TakeSlot(&room->slotF) && TakeByte(&room->autoCeiling) && TakeSlot(&room->ceilingMaterial) &&
         TakeArray(&room->valueCount, &room->values, 4, 1) &&
         TakeArray(&room->wallIdCount, &room->wallIds, 4, 1) &&
         TakeArray(&room->cornerCount, &room->corners, 8, 2) &&
         TakeArray(&room->pointIndexCount, &room->pointIndexes, 4, 1);
    // Older versions have no groups on file; theirs keep the zeros of the allocation.
    if (ok && ExchangeFileVersion >= kFramingGroupsVersion)
        ok = TakeFramingGroup(&room->group1) && TakeFramingGroup(&room->group2);
    // One index outside the points fails the whole read, so a graph that loads has only usable
    // corners.
    for (int32_t i = 0; ok && i < room->pointIndexCount; ++i) {
        if (room->pointIndexes[i] < 0 || room->pointIndexes[i] >= pointCount)
            ok = FailExchangeRead();
    }
    return ok;
}

bool TakeAreas(int32_t* count, FloorPlanRoom** list, const FloorPlanGraph* graph)
{
    const int64_t framing = ExchangeFileVersion >= kFramingGroupsVersion ? kFramingBytes : 0;
    if (!TakeListCount(count, kRoomBytes + framing) || !AllocateList(list, *count))
        return false;
    // The allocation leaves parent at 0, which is a real room position, so every record is set to
    // -1 before the first one is read.
    for (int32_t i = 0; i < *count; ++i)
        (*list)[i].parent = -1;
    for (int32_t i = 0; i < *count; ++i) {
        if (!TakeRoom(&(*list)[i], graph->pointCount))
            return false;
        (*list)[i].area = MeasureRoomArea(graph, &(*list)[i]);
    }
    return true;
}

bool TakeGraph(FloorPlanGraph* graph)
{
    if (!TakeArray(&graph->pointCount, &graph->points, kPointBytes, 2))
        return false;
    if (!TakeListCount(&graph->wallCount, kWallBytes) || !AllocateList(&graph->walls, graph->wallCount))
        return false;
    for (int32_t i = 0; i < graph->wallCount; ++i) {
        if (!TakeWall(&graph->walls[i]))
            return false;
    }
    if (!TakeArray(&graph->linkCount, &graph->links, kLinkBytes, 4))
        return false;
    if (!TakeAreas(&graph->outlineCount, &graph->outlines, graph))
        return false;
    // Sorting must come before the net areas, and the loop must run upward: each outline subtracts
    // the finished net areas of records at lower positions.
    SortRoomsByArea(graph->outlines, 0, graph->outlineCount);
    for (int32_t i = 0; i < graph->outlineCount; ++i)
        graph->outlines[i].netArea = MeasureOutlineNetArea(graph, i);
    if (!TakeAreas(&graph->roomCount, &graph->rooms, graph))
        return false;
    // Parents are stored as positions in the room list, so linking waits until both lists have
    // their final order.
    SortRoomsByArea(graph->rooms, 0, graph->roomCount);
    LinkRoomParents(graph);
    return true;
}

} // namespace

bool ReadFloorPlanGraph(EstimateFloor* floor)
{
    if (!floor)
        return true;
    FreeFloorPlanGraph(floor->floorPlan);
    floor->floorPlan = nullptr;
    auto* graph = static_cast<FloorPlanGraph*>(std::calloc(1, sizeof(FloorPlanGraph)));
    if (!graph)
        return FailExchangeRead();
    graph->floor = floor;
    const uint8_t* start = PeekLoadedStreamBytes(0);
    if (!TakeGraph(graph) || ExchangeReadFailed) {
        FreeFloorPlanGraph(graph);
        return FailExchangeRead();
    }
    const uint8_t* end = PeekLoadedStreamBytes(0);
    // The raw bytes are kept together with their version because the layout depends on it. The
    // copy is optional: if the stream offers no bytes or memory runs out, the graph is still
    // accepted, without a body.
    if (start && end && end > start) {
        const auto size = static_cast<uint32_t>(end - start);
        graph->body = static_cast<uint8_t*>(std::malloc(size));
        if (graph->body) {
            std::memcpy(graph->body, start, size);
            graph->bodySize = size;
            graph->bodyVersion = ExchangeFileVersion;
        }
    }
    floor->floorPlan = graph;
    return true;
}

bool ReadFloorPlanGraphBytes(EstimateFloor* floor, const uint8_t* body, uint32_t size, int32_t version)
{
    // A refusal here touches nothing, so the floor keeps the graph it had. The body must not
    // belong to that graph, because ReadFloorPlanGraph frees it before reading the first byte.
    if (!floor || !body || size == 0 || !IsAcceptedExchangeVersion(version))
        return false;
    const LoadedStreamFile file = StreamLoadedFile;
    const StreamHandle handle = StreamFileHandle;
    const uint8_t mode = StreamMemoryMode;
    const int32_t fileVersion = ExchangeFileVersion;
    const bool failed = ExchangeReadFailed;
    // From here until the five saved values are put back, other readers of the stream would see
    // this body, so no early return may be added in between.
    StreamLoadedFile = {};
    StreamLoadedFile.handle = kBodyHandle;
    StreamLoadedFile.bytes = const_cast<uint8_t*>(body);
    StreamLoadedFile.size = size;
    StreamFileHandle = kBodyHandle;
    StreamMemoryMode = 0;
    ExchangeFileVersion = version;
    ExchangeReadFailed = false;
    // When bytes are left over, the graph already hangs on the floor although the body is refused;
    // that is why it is freed below.
    const bool read = ReadFloorPlanGraph(floor) && !ExchangeReadFailed && StreamLoadedFile.cursor == size;
    StreamLoadedFile = file;
    StreamFileHandle = handle;
    StreamMemoryMode = mode;
    ExchangeFileVersion = fileVersion;
    ExchangeReadFailed = failed;
    if (!read) {
        FreeFloorPlanGraph(floor->floorPlan);
        floor->floorPlan = nullptr;
    }
    return read;
}
