// The editing keys shared by the frame, the document windows and the views.
#pragma once
#include <windows.h>

void HandleEditingKey(WPARAM key, LPARAM flags);
