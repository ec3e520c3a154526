// The undo ring: up to 25 whole-document states with the label of the
// action that led from each state to the next. Until the ring's files are
// written, a store keeps nothing and the ring stays empty.
#pragma once
#include <cstdint>

constexpr int32_t UndoRingSize = 25;
constexpr int kUndoLabelCount = 52;
constexpr int kUndoLabelSize = 64;

extern int32_t UndoFirst;      // slot of the oldest state; -1 when empty
extern int32_t UndoLast;       // slot of the newest state
extern int32_t UndoCurrent;    // slot of the state the document is in
extern char UndoLabel[kUndoLabelCount][kUndoLabelSize];

void ResetUndoRing();
void StoreUndoState(const char* label);
void UndoLastAction();
void RedoAction();
// Slots from one to the other, both counted, with the wrap after 25; 0 when
// either is 0 or less.
int32_t CountUndoSteps(int32_t from, int32_t to);
