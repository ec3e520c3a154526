// Text copied into the fixed fields of the records.
#pragma once

// Copies a name into a fixed field of the given size, cut to fit and always
// terminated; a null name leaves the field empty.
void CopyBoundedText(char* field, int fieldSize, const char* text);
