// Element records of the exchange file as the estimator reads them: body,
// point list and the kind's own data, with the blocks they carry. Versions
// 5000 to 14200; a version named here means that version or any later one.
#pragma once
#include <cstdint>

struct AttachedPointLists;
struct DesignElement;
struct ElementPoint;
struct EstimateFloor;
struct OpeningBlock;
struct OutdoorKitchenBlock;
struct RoofPieceBlock;
struct WallSideBlock;

// Record tags inside element records.
constexpr int16_t kTagOpening = 301;
constexpr int16_t kTagDeckChild = 304;
constexpr int16_t kTagNestedListAEnd = 312;
constexpr int16_t kTagNestedListBEnd = 314;
constexpr int16_t kTagKitchenPart = 211;
constexpr int16_t kTagOpeningListEnd = 213;
constexpr int16_t kTagRoofPiece = 214;
constexpr int16_t kTagRoofPieceListEnd = 216;
constexpr int16_t kTagKitchenListEnd = 222;
constexpr int16_t kTagPointListsEnd = 651;
constexpr int32_t kWallSideMarker = 65536;

// Bytes every point record takes at the least, in every version.
constexpr int kMinimumPointRecordBytes = 143;

// One element record at the stream's position; null without a floor, when
// the element cannot be made, or when the file ends inside the record
// (ExchangeReadFailed is then set and nothing of the record is kept, unless
// it was already added to the floor, which owns it).
DesignElement* ReadExchangeElement(EstimateFloor* floor, bool addToFloor);
void ReadElementBody(DesignElement* element);
void ReadElementPoints(DesignElement* element, EstimateFloor* floor);
void ReadElementKindData(DesignElement* element, EstimateFloor* floor);

void ReadOpeningBlock(OpeningBlock* block, DesignElement* opening, EstimateFloor* floor);
void ReadOldOpeningBlock(OpeningBlock* block, DesignElement* opening);
void ReadWallSideBlock(WallSideBlock* block);
void ReadRoofPieceBlock(RoofPieceBlock* block, DesignElement* piece, EstimateFloor* floor);
OutdoorKitchenBlock* ReadOutdoorKitchenBlock(DesignElement* owner, EstimateFloor* floor);
AttachedPointLists* ReadAttachedPointLists();
void ReadNestedElementListA(DesignElement* owner, EstimateFloor* floor);
void ReadNestedElementListB(DesignElement* owner, EstimateFloor* floor);

void AppendExtraChild(DesignElement* element, DesignElement* owner);
void AppendPartChild(DesignElement* element, DesignElement* owner);
void AppendChildUnparented(DesignElement* element, DesignElement* owner);
// Turns the point indexes of each child's OpeningBlock into links to the
// owner's points.
void ResolveChildPointLinks(DesignElement* owner);
