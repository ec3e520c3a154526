/*
 * Takes new contents into a temporary beside the target and swaps it in with one move.
 * BeginFileReplacement fills a FileReplacement, the write functions add bytes through its handle,
 * and FinishFileReplacement closes the temporary and then places or removes it. A failed write
 * sets a flag that stays set, so a caller may write several pieces and look only at the end. An
 * empty temporary name means there is nothing to close, place or remove, so the ending functions
 * may be called after a failed start.
 */
#include "base/file_replacement.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Creating and clearing up both go through attempts 0 to 99, so each name a save can leave behind
// is looked for later.
constexpr int kNameAttempts = 100;
constexpr uint32_t kCopyPiece = 1u << 16;
// The longest path the platform takes, and how every temporary's name starts.
constexpr size_t kLongestPath = 259;
constexpr char kTemporaryPrefix[] = ".~";
constexpr size_t kPrefixSize = sizeof kTemporaryPrefix - 1;

bool SameName(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// A new hidden file under the first free name beside target;
// kInvalidStreamHandle when the folder takes none.
StreamHandle CreateBeside(const char* target, std::string* name)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = NameBeside(target, attempt);
        if (candidate.empty())
            return kInvalidStreamHandle;
        // A target that itself bears such a name must not have its own name taken by the
        // temporary.
        if (SameName(candidate, target))
            continue;
        const StreamHandle file = CreateNewFileToWrite(candidate.c_str(), true);
        if (file != kInvalidStreamHandle) {
            *name = candidate;
            return file;
        }
        // The name is free and yet the file could not be made, so trying further names is given
        // up.
        if (!FileNameTaken(candidate.c_str()))
            return kInvalidStreamHandle;
    }
    return kInvalidStreamHandle;
}

// The source file's bytes into the replacement; true when there is no such file.
bool CopyFileInto(FileReplacement* replacement, const char* source)
{
    const StreamHandle from = OpenFileToRead(source);
    // A missing source counts as copied with no bytes; one that exists but cannot be opened is a
    // failure.
    if (from == kInvalidStreamHandle)
        return !FileNameTaken(source);
    std::vector<uint8_t> piece(kCopyPiece);
    bool copied = true;
    for (;;) {
        const int32_t got = ReadFileBytes(from, piece.data(), kCopyPiece);
        if (got < 0)
            copied = false;
        // The sign is tested first: a negative count turned into size_t would be a huge size.
        if (got <= 0 || !WriteReplacementBytes(replacement, piece.data(), size_t(got)))
            break;
    }
    CloseStreamFileHandle(from);
    return copied && !replacement->failed;
}

} // namespace

// The same target and attempt must give the same name in every run, because RemoveLeftoversBeside
// finds old temporaries by working their names out again.
std::string NameBeside(const char* target, int attempt)
{
    const std::string whole = target ? target : "";
    const size_t base = FileNameStart(whole.c_str());
    const std::string name = whole.substr(base);
    if (name.empty() || attempt < 0)
        return std::string();
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    // FNV-1a of the lower-case name and the attempt, mixed.
    uint32_t hash = 2166136261u;
    const auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 16777619u; };
    for (const char c : lower)
        mix(uint8_t(c));
    mix(0);
    for (int shift = 0; shift < 32; shift += 8)
        mix(uint8_t(unsigned(attempt) >> shift));
    // Every bit reaches the first digits, which are all a short name keeps.
    hash ^= hash >> 16;
    hash *= 0x85EBCA6Bu;
    hash ^= hash >> 13;
    hash *= 0xC2B2AE35u;
    hash ^= hash >> 16;
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", unsigned(hash));
    // The extension stays whole (no code page has a dot as a second byte);
    // the digits make do with the room the longest path leaves.
    const size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
    // With 250 characters of folder, 9 are left: ".~", three digits and ".jpg" fill them. With
    // 253, 6 are left, so the extension goes and four digits follow the prefix. With 257 not one
    // digit fits and the result is empty.
    const size_t room = std::max(whole.size(), kLongestPath) - base;
    if (room < kPrefixSize + 1 + extension.size())
        extension.clear();
    if (room < kPrefixSize + 1)
        return std::string();
    const size_t count = std::min<size_t>(8, room - kPrefixSize - extension.size());
    return whole.substr(0, base) + kTemporaryPrefix + std::string(digits, count) + extension;
}

void RemoveLeftoversBeside(const char* target)
{
    const std::string whole = target ? target : "";
    const size_t base = FileNameStart(whole.c_str());
    // Only a hidden file of one of this very target's names is ours; one
    // still open in a save under way is refused by the platform.
    const std::vector<std::string> hidden =
        HiddenFileNamesMatching((whole.substr(0, base) + kTemporaryPrefix + "*").c_str());
    if (hidden.empty())
        return;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = NameBeside(target, attempt);
        if (candidate.empty())
            return;
        const std::string name = candidate.substr(base);
        if (!SameName(candidate, target) &&
            std::any_of(hidden.begin(), hidden.end(), [&name](const std::string& h) { return SameName(h, name); }))
            RemoveFileAt(candidate.c_str());
    }
}

// Resets the whole struct first, so a replacement still under way must be finished or abandoned
// before its struct is used again, or its handle and temporary name are lost.
bool BeginFileReplacement(FileReplacement* replacement, const char* target, ReplacementStart start)
{
    if (!replacement)
        return false;
    *replacement = FileReplacement{};
    if (!target || !*target)
        return false;
    // A link stays: the file it names takes the new bytes.
    replacement->target = FinalFileName(target);
    const char* file = replacement->target.c_str();
    if (IsReadOnlyFile(file))
        return false;
    // Must come before CreateBeside, whose new file would otherwise match as a leftover too.
    RemoveLeftoversBeside(file);
    replacement->file = CreateBeside(file, &replacement->temporary);
    if (replacement->file == kInvalidStreamHandle)
        return false;
    // Copying leaves the position at the end, hence the seek back to 0.
    if (start == ReplacementStart::CopyOfTarget &&
        (!CopyFileInto(replacement, file) || SeekStreamFile(replacement->file, 0, kSeekFromStart) != 0)) {
        AbandonFileReplacement(replacement);
        return false;
    }
    return true;
}

bool WriteReplacementBytes(FileReplacement* replacement, const void* data, size_t size)
{
    if (!replacement || replacement->file == kInvalidStreamHandle) {
        if (replacement)
            replacement->failed = true;
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    // A write of no bytes would cut the file: none is made.
    while (size > 0 && !replacement->failed) {
        // At most 2^30 bytes go at once, so the count fits the int32_t it is compared with; 2.5
        // GiB go as 1, 1 and 0.5 GiB.
        const uint32_t piece = uint32_t(std::min<size_t>(size, 1u << 30));
        if (WriteFileBytes(replacement->file, bytes, piece) != int32_t(piece))
            replacement->failed = true;
        bytes += piece;
        size -= piece;
    }
    return !replacement->failed;
}

bool WriteReplacementBytesAt(FileReplacement* replacement, size_t position, const void* data, size_t size)
{
    if (!replacement || replacement->file == kInvalidStreamHandle || position > size_t(INT32_MAX) ||
        SeekStreamFile(replacement->file, int32_t(position), kSeekFromStart) != int32_t(position)) {
        if (replacement)
            replacement->failed = true;
        return false;
    }
    // Goes back to the end, so that after 100 bytes and a patch of 4 at position 0 the next write
    // lands at 100.
    if (WriteReplacementBytes(replacement, data, size) && SeekStreamFile(replacement->file, 0, kSeekFromEnd) < 0)
        replacement->failed = true;
    return !replacement->failed;
}

bool CloseFileReplacement(FileReplacement* replacement)
{
    if (!replacement || replacement->temporary.empty())
        return false;
    // A close that fails counts as a short write, and the temporary is given up.
    if (replacement->file != kInvalidStreamHandle && !CloseStreamFileHandle(replacement->file))
        replacement->failed = true;
    replacement->file = kInvalidStreamHandle;
    if (replacement->failed) {
        RemoveFileAt(replacement->temporary.c_str());
        replacement->temporary.clear();
        return false;
    }
    return true;
}

// Needs CloseFileReplacement first: with the handle still open it returns false and leaves the
// temporary alone.
bool PlaceFileReplacement(FileReplacement* replacement)
{
    if (!replacement || replacement->temporary.empty() || replacement->file != kInvalidStreamHandle)
        return false;
    const bool placed = ReplaceFileWith(replacement->temporary.c_str(), replacement->target.c_str());
    if (!placed)
        RemoveFileAt(replacement->temporary.c_str());
    replacement->temporary.clear();
    return placed;
}

// Marks the write as failed so that CloseFileReplacement takes its removing path.
void AbandonFileReplacement(FileReplacement* replacement)
{
    if (!replacement)
        return;
    replacement->failed = true;
    CloseFileReplacement(replacement);
}

bool FinishFileReplacement(FileReplacement* replacement, bool written)
{
    if (!written) {
        AbandonFileReplacement(replacement);
        return false;
    }
    return CloseFileReplacement(replacement) && PlaceFileReplacement(replacement);
}

bool ReplaceFileWithBytes(const char* target, const void* data, size_t size)
{
    FileReplacement replacement;
    return BeginFileReplacement(&replacement, target) &&
           FinishFileReplacement(&replacement, WriteReplacementBytes(&replacement, data, size));
}

bool ReplaceFileWithCopyOf(const char* target, const char* source)
{
    FileReplacement replacement;
    // Without the FileNameTaken check a missing source would count as an empty copy and leave the
    // target empty.
    if (!source || !FileNameTaken(source) || !BeginFileReplacement(&replacement, target))
        return false;
    return FinishFileReplacement(&replacement, CopyFileInto(&replacement, source));
}

// The file stays on disk to hold the name; the caller has to remove it or move something onto it.
std::string ReserveNameBeside(const char* target)
{
    std::string name;
    const StreamHandle file = CreateBeside(target, &name);
    if (file == kInvalidStreamHandle)
        return std::string();
    CloseStreamFileHandle(file);
    return name;
}

// Stops after the close and does not place, so the copy remains as a file of its own. It is hidden
// under one of target's temporary names, so clearing leftovers beside the same target would take
// it for one.
std::string KeepCopyBeside(const char* target)
{
    FileReplacement copy;
    if (!target || !FileNameTaken(target))
        return std::string();
    copy.target = target;
    copy.file = CreateBeside(target, &copy.temporary);
    if (copy.file == kInvalidStreamHandle)
        return std::string();
    if (!CopyFileInto(&copy, target)) {
        AbandonFileReplacement(&copy);
        return std::string();
    }
    return CloseFileReplacement(&copy) ? copy.temporary : std::string();
}
