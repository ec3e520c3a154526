// The undo ring: up to 25 whole-document states, each an object-stream file
// RevData<slot>.dat in the tool's Data folder, with the label of the action
// that led from each state to the next.
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t UndoRingSize = 25;
constexpr int kUndoLabelCount = 52;
constexpr int kUndoLabelSize = 64;

extern int32_t UndoFirst;      // slot of the oldest state; -1 when empty
extern int32_t UndoLast;       // slot of the newest state
extern int32_t UndoCurrent;    // slot of the state the document is in
extern char UndoLabel[kUndoLabelCount][kUndoLabelSize];
extern uint8_t UndoEnabled;    // a failed store or restore clears it for the run

void ResetUndoRing();
void StoreUndoState(const char* label);
void UndoLastAction();
void RedoAction();
// Slots from one to the other, both counted, walking forward past 25 to 1;
// 0 when either is 0 or less.
int32_t CountUndoSteps(int32_t from, int32_t to);
bool WriteUndoStateFile(const char* path);
// Replaces the current document's settings, layers and objects by the file;
// a file that is damaged or lacks one of the three floors leaves the document
// as it was and gives false.
bool ReadUndoStateFile(const char* path);
// The state file of a slot under ProgramFolder; empty without one.
std::string UndoStatePath(int32_t slot);
