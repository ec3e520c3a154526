// The offscreen targets of the paint rendering.
#pragma once
#include <windows.h>

// The 1000-pixel square memory context the paint rendering masks areas with:
// made once after the first document opens, deleted after the message loop.
extern HDC AreaMaskContext;
void CreateAreaMask();
void DeleteAreaMask();
