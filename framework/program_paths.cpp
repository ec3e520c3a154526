/*
 * Builds and edits paths in buffers the caller owns, where each size counts the terminator too.
 * Building and changing an extension refuse a result that does not fit, while copying cuts it
 * short. Only the backslash separates folders, so a path with forward slashes counts as one base
 * name.
 */
#include "framework/program_paths.h"

#include <cstring>

namespace {

// Reads at most limit bytes; a result equal to limit means no terminator was found among them.
size_t BoundedLength(const char* text, size_t limit)
{
    size_t n = 0;
    while (n < limit && text[n])
        ++n;
    return n;
}

} // namespace

const char kToolFolderPath[] = "\\PlugIns\\Vistrella";
const char kExchangeFileTail[] = "\\PlugIns\\Vistrella\\Data.QXF";
const char kHelpFileTail[] = "\\PlugIns\\Vistrella\\Vistrella.chm";
const char kWorkingBitmapTail[] = "\\PlugIns\\Vistrella\\~tmppic.bmp";

std::string WithoutTrailingBackslash(const std::string& folder)
{
    if (!folder.empty() && folder.back() == '\\')
        return folder.substr(0, folder.size() - 1);
    return folder;
}

bool BuildProgramPath(const char* folder, const char* tail, char* out, size_t size)
{
    if (!out || size == 0)
        return false;
    // Emptied before folder and tail are measured, so neither may lie in out.
    out[0] = '\0';
    const size_t folderLength = folder ? std::strlen(folder) : 0;
    const size_t tailLength = tail ? std::strlen(tail) : 0;
    // The 1 is the terminator: "C:\Host" (7) with kToolFolderPath (18) fits in 26 bytes but not in
    // 25.
    if (folderLength + tailLength + 1 > size)
        return false;
    if (folderLength)
        std::memcpy(out, folder, folderLength);
    if (tailLength)
        std::memcpy(out + folderLength, tail, tailLength);
    out[folderLength + tailLength] = '\0';
    return true;
}

void CopyBoundedPath(char* out, size_t size, const char* text)
{
    if (!out || size == 0)
        return;
    const size_t length = text ? BoundedLength(text, size - 1) : 0;
    if (length)
        std::memcpy(out, text, length);
    out[length] = '\0';
}

const char* PathBaseName(const char* path)
{
    if (!path)
        return "";
    const char* slash = std::strrchr(path, '\\');
    return slash ? slash + 1 : path;
}

bool ReplaceFileExtension(char* name, size_t size, const char* extension)
{
    if (!name || !extension || !name[0])
        return false;
    const size_t length = BoundedLength(name, size);
    // Without a terminator inside the buffer, the searches below would run past its end.
    if (length >= size)
        return false;
    char* base = const_cast<char*>(PathBaseName(name));
    // Searching from the base name keeps a folder's dot out of it: "C:\v1.2\photo" gets an
    // extension added and the folder stays whole.
    char* dot = std::strrchr(base, '.');
    const size_t stem = dot ? static_cast<size_t>(dot - name) : length;
    const size_t extensionLength = std::strlen(extension);
    // Stem, dot, extension and terminator: "photo.BMP" needs 5 + 1 + 3 + 1 = 10 bytes.
    if (stem + 1 + extensionLength + 1 > size)
        return false;
    name[stem] = '.';
    std::memcpy(name + stem + 1, extension, extensionLength + 1);
    return true;
}
