// The filter text of a file dialog in the form the dialogs take; done by
// base/program_globals.cpp.
#pragma once

// Turns every '|' of a file-dialog filter text into a zero byte, in place, so
// "A|*.a|" becomes the double-NUL list the file dialogs take; null is ignored.
void SplitFilterString(char* text);
