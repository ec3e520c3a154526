// The window services the editing core (undo ring, copy buffer, object
// commands) needs beyond base/platform_services.h, as plain
// declarations; the Windows build implements them in
// model/edit_platform_win32.cpp.
#pragma once
#include <cstdint>

// Paints the active image view now, before a state is stored.
void UpdateActiveImageView();
void BeepOnce();

// Sends the frame window that holds the active image view a command.
void SendFrameCommand(int32_t command);

// The picture of the drawing kept with the copy buffer: the previous one is
// deleted, and with record set a new one is recorded.
void RecordCopyPicture(bool record);

// The window origin of the active image view (0, 0 without one).
void GetImageViewOrigin(int32_t* x, int32_t* y);

// Makes the folder when it does not exist yet (its parent must); true when
// it exists afterwards.
bool EnsureFolder(const char* path);
