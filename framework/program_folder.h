// The host's program folder, shared by both tools.
#pragma once
#include <cstddef>

// The current directory at start-up, without a trailing backslash: the host's
// program folder, root of \PlugIns and of the texture library. Null until set.
extern char* ProgramFolder;

// Replaces ProgramFolder with an owned copy of folder (std::malloc); false
// when memory runs out (the old folder stays).
bool SetProgramFolder(const char* folder);
