// The program-wide globals the design model reads, set once at start-up by
// the frame and kept for the whole run (base/program_globals.cpp).
#pragma once
#include <cstddef>

// The current directory at start-up, without a trailing backslash: the host's
// program folder, root of \PlugIns and of the texture library. Null until set.
extern char* ProgramFolder;

// The caption of the editor's message boxes; translated, cut to fit.
constexpr size_t kProgramCaptionSize = 256;
extern char ProgramCaption[kProgramCaptionSize];

// Turns every '|' of a file-dialog filter text into a zero byte, in place, so
// "A|*.a|" becomes the double-NUL list the file dialogs take; null is ignored.
void SplitFilterString(char* text);
