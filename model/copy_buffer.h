// Copy and paste of objects inside the editor: the selected objects of every
// layer go into the stream's memory buffer (CopyBuffer) in the object
// stream's memory form, and come back into the layer they were copied from.
#pragma once
#include <cstdint>

constexpr int kCopyLayerNameSize = 256;
constexpr float kPasteStep = 36.0f;

extern char CopyLayerName[kCopyLayerNameSize];
extern uint8_t CopyMade;
// Offset of the next paste along x and z, in drawing units.
extern float PasteOffset;

void CopySelection();
void PasteSelection();
