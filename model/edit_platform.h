// What the editing core (object stream, undo ring, copy buffer, object
// commands) needs from the platform, as plain declarations. The Win32 side is
// model/edit_platform_win32.cpp; a native build provides its own.
#pragma once
#include <cstdint>

#include "model/byte_stream.h"

// Text shown to the user passes through the loaded language.
const char* TranslateText(const char* text);
// The host's program folder, without a trailing backslash; null until known.
extern char* ProgramFolder;

// An existing file opened for writing without shortening it, else created;
// kInvalidStreamHandle when neither works.
StreamHandle OpenStateFileForWriting(const char* path);
StreamHandle OpenStateFileForReading(const char* path);
void CloseStateFile(StreamHandle handle);
// The whole file into a new std::malloc'd block; false (and nothing kept) when
// it cannot be read whole.
bool ReadWholeStateFile(StreamHandle handle, uint8_t** bytes, uint32_t* count);
// One write of count bytes at the file's position; false unless all went.
bool WriteWholeStateFile(StreamHandle handle, const uint8_t* bytes, uint32_t count);

// The wait cursor over a long step, and the cursor before it back.
void* ShowWaitCursor();
void RestoreCursor(void* previous);

// A task-modal warning box under the program's caption.
void ShowEditWarning(const char* text);
// Paints the active image view now, before a state is stored.
void UpdateActiveImageView();
void BeepOnce();

// Sends the frame window a command, when it exists.
void SendFrameCommand(int32_t command);
// The 60-byte font block of a text that has none of its own.
void CopyDefaultTextFont(uint8_t block[60]);

// The picture of the drawing kept with the copy buffer: the previous one is
// deleted, and with record set a new one is drawn from the document's layers.
void RecordCopyPicture(bool record);

// The window origin of the active image view (0, 0 without one).
void GetImageViewOrigin(int32_t* x, int32_t* y);
