// Program-wide globals set once at start-up and kept for the whole run.
#pragma once

struct HINSTANCE__;  // a module handle (HINSTANCE), opaque here

// The current directory at start-up, without a trailing backslash: the host's
// program folder, root of \PlugIns and of the texture library. Null until set.
extern char* ProgramFolder;
// The module every menu, accelerator, cursor, icon, bitmap, dialog and string
// resource is loaded from: the language resource library, or the program itself.
extern HINSTANCE__* ResourceInstance;

// Turns every '|' of a file-dialog filter text into a zero byte, in place, so
// "A|*.a|" becomes the double-NUL list the file dialogs take; null is ignored.
void SplitFilterString(char* text);
