// Path texts of the photo editor built from the program folder, and the
// name edits of its file dialogs. Plain text in, plain text out.
#pragma once
#include <cstddef>
#include <string>

// The tool's own folder and files under the host's program folder.
extern const char kToolFolderPath[];      // "\PlugIns\Vistrella"
extern const char kExchangeFileTail[];    // "\PlugIns\Vistrella\Data.QXF"
extern const char kHelpFileTail[];        // "\PlugIns\Vistrella\Vistrella.chm"
extern const char kWorkingBitmapTail[];   // "\PlugIns\Vistrella\~tmppic.bmp"

// A directory name without its one trailing backslash ("C:\" gives "C:").
std::string WithoutTrailingBackslash(const std::string& folder);

// folder followed by tail; just the tail when folder is null. False, with
// out emptied, when the whole path does not fit in size bytes.
bool BuildProgramPath(const char* folder, const char* tail, char* out, size_t size);

// Copies text into out, cut to fit and always terminated; null gives "".
void CopyBoundedPath(char* out, size_t size, const char* text);

// The text after the last backslash, or the whole path; "" for null.
const char* PathBaseName(const char* path);

// Replaces the extension after the last dot of the base name by extension
// ("photo.jpeg" becomes "photo.BMP"); a name without a dot gets one. False,
// leaving name as it was, when the result does not fit or name is empty.
bool ReplaceFileExtension(char* name, size_t size, const char* extension);
