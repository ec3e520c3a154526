// Writing the reply into the host's exchange file, and writers for every
// record the exchange reader knows. The layouts are those of exchange_read.h.
//
// Every write is checked: a pass that could not write a byte reports failure.
#pragma once
#include <cstdint>

struct DesignObject;
struct FileReplacement;

// Stands where the session number stands in the host's header.
constexpr int32_t kReplyStamp = 112;

// Set by a writer whose write failed; cleared when a pass starts.
extern bool ExchangeWriteFailed;

// Writes the reply over the start of the file at path (which is not
// shortened): into a copy beside it, which then replaces it. False without a
// current document, and, after the "File Save Error" box, when the file is
// read-only, cannot be copied or replaced, or a write fails; the file stays
// as it was then.
bool SaveExchangeFile(const char* path);
// The same reply written whole into a closed copy beside path, not yet in
// its place (PlaceFileReplacement puts it there).
bool StageExchangeFile(const char* path, FileReplacement* staged);
// The "File Save Error" box of a reply that could not be written.
void ShowExchangeSaveError();

// The two parts of the reply; each returns false after a failed write.
bool WriteReplyHeader();
bool WriteReplyRecords();

// Tag 300 and the object's record, then its children.
bool WriteExchangeObject(DesignObject* object);
bool WriteExchangeObjectAttributes(const DesignObject* object);
bool WriteExchangePoints(const DesignObject* object);
bool WriteExchangeObjectExtras(const DesignObject* object);
// 32-bit 158 and the 158 bytes of an attached group block (zeros for none).
bool WriteExchangeAttachment(const uint8_t* block);

// Writers no reply uses: the host's full header, its settings record, every
// layer with its objects and End, the colour-list records and object links.
bool WriteExchangeHeader();
bool WriteExchangeSettings();
bool WriteExchangeDesign();
bool WriteExchangeColorRecords();
bool WriteExchangeObjectLinks(const DesignObject* object);
