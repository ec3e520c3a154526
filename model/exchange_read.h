// Reading the host's plug-in exchange file (Data.QXF): header, settings
// record, then tagged records up to End. Little-endian throughout.
//
// Every length and count is checked against the bytes the file still holds;
// a damaged or short file fails the whole read.
#pragma once
#include <cstdint>

#include "base/bounded_read.h"
#include "base/host_blocks.h"

struct DesignObject;
struct LayerRecord;

// The only version the photo editor reads.
constexpr int32_t kExchangeVersion = 5000;

enum ExchangeRecordTag : int16_t {
    TagSettings = 100,
    TagLayer = 200,
    TagObject = 300,
    TagOpening = 301,
    TagGroupBegin = 302,
    TagGroupEnd = 303,
    TagDeckPart = 304,
    TagAttachedGroupBegin = 306,
    TagAttachedGroupEnd = 307,
    TagFloorName = 308,
    TagChosenObject = 310,
    TagEnd = 500,
    TagColorListEntry = 600,
    TagColorListEnd = 601,
    TagObjectLink = 602,
};

// Sizes of the fixed blocks on the file.
constexpr int kAttachedGroupBlockSize = 158;
constexpr int kAttachedGroupBaseHeightOffset = 154;

// What a read leaves behind.
extern int32_t ExchangeVersion;          // for the reply header
extern DesignObject* ChosenPicture;      // the Picture the host chose, kept; or null
extern LayerRecord* StartLayer;          // the first active floor, or null
extern int32_t PictureSerialCounter;     // texture id of the next Picture read or made
// Gives the picture's three textures and both textures of each of its points
// the next PictureSerialCounter value, and steps the counter on.
void TakeNextPictureId(DesignObject* picture);
constexpr int kSideFileNameSize = 512;
extern char WorkingBitmapName[kSideFileNameSize];
extern char ColorListFileName[kSideFileNameSize];
extern char MaskFileName[kSideFileNameSize];
extern char ImageFileName[kSideFileNameSize];

// ExchangeReadFailed (base/bounded_read.h) is cleared by ReadExchangeFile at
// its start.

// Reads the file into CurrentDocument; 1 on success, 0 when there is no
// document or image view, the file cannot be opened, or it is not a readable
// exchange file (then the "File Error - Unrecognized Format" box is shown and
// the document keeps its layers and settings).
int ReadExchangeFile(const char* path);

// The steps on the open stream file; each returns 0 on failure.
int ReadExchangeHeader();
int ReadExchangeSettings();
int ReadExchangeRecords();

LayerRecord* ReadExchangeLayer();
DesignObject* ReadExchangeObject(LayerRecord* layer);
void ReadExchangeObjectAttributes(DesignObject* object);
void ReadExchangePoints(DesignObject* object);
// Attribute block and point list; the point count becomes the number of
// points the list actually brought, whatever the attribute block said.
void TakeAttributesAndPoints(DesignObject* object);
void ReadExchangeObjectExtras(DesignObject* object, LayerRecord* layer);
void ReadExchangeTextBlock(DesignObject* object);
void ReadExchangeTextWindowBlock(DesignObject* object);
// A new 158-byte attached group block (std::calloc), or null.
uint8_t* ReadExchangeAttachment();
// Gives a LibraryObject group the block (freed for any other kind) and takes
// its base height from the block's float at offset 154.
void AttachGroupBlock(DesignObject* group, uint8_t* block);

// Readers of records no file of this tool carries.
void ReadExchangeColorRecords();
void ReadExchangeObjectLink();
void SetObjectLinkBySerial(uint32_t serial, int32_t value);
bool SetObjectLinkInTree(DesignObject* object, uint32_t serial, int32_t value);

// Sets ViewTilt, ViewHeading, PerspectiveOn and the settings' view kind from a
// layer name and sets up the view camera.
void SetViewCameraByLayerName(const char* name);
