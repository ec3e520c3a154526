// Entry points of the editing core that the frame and the document window
// call before that core is in the tree. Each answers as the empty routine
// would: nothing is changed, counts are 0. Each goes when its own code lands.
#pragma once
#include <cstdint>

struct LayerRecord;

// Undo ring.
constexpr int32_t UndoRingSize = 25;
constexpr int kUndoLabelSize = 64;
extern int32_t UndoFirstSlot;     // -1 while the ring is empty
extern int32_t UndoLastSlot;
extern int32_t UndoCurrentSlot;
extern char UndoLabel[52][kUndoLabelSize];
void ResetUndoRing();
void StoreUndoState(const char* label);
int32_t CountUndoSteps(int32_t fromSlot, int32_t toSlot);

// Object and list commands.
void ApplyCommandToLayers(LayerRecord* firstLayer, uint8_t selectedOnly, int32_t code,
                          void* argument);
void ApplyListCommandToLayers(LayerRecord* firstLayer, int32_t code, void* argument);
void SelectAllObjects(uint8_t select);
