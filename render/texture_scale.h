// How often a library material's picture repeats across a face, from the
// real-world size in the material's description file.
#pragma once
#include <cstdint>

// Width and Height of the description's Size section, 100 each by default;
// nothing for an id outside the library or a missing output.
void ReadTextureSize(int32_t id, int32_t* width, int32_t* height);
// Repeats across the face's width and (negative, so the picture runs upward)
// down its height; the outputs are left alone for an id outside the library
// or without a document, and stay 1.0 where a size is 0.
void GetTextureScale(int32_t id, float faceWidth, float faceHeight, float* scaleU, float* scaleV);
