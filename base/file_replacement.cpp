#include "base/file_replacement.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kNameAttempts = 100;
constexpr uint32_t kCopyPiece = 1u << 16;

bool SameName(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// A new file under the first free name beside target; kInvalidStreamHandle
// when the folder takes none.
StreamHandle CreateBeside(const char* target, std::string* name)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = NameBeside(target, attempt);
        if (candidate.empty())
            return kInvalidStreamHandle;
        if (SameName(candidate, target))
            continue;
        const StreamHandle file = CreateNewFileToWrite(candidate.c_str());
        if (file != kInvalidStreamHandle) {
            *name = candidate;
            return file;
        }
        if (!FileNameTaken(candidate.c_str()))
            return kInvalidStreamHandle;
    }
    return kInvalidStreamHandle;
}

// The source file's bytes into the replacement; true when there is no such file.
bool CopyFileInto(FileReplacement* replacement, const char* source)
{
    const StreamHandle from = OpenFileToRead(source);
    if (from == kInvalidStreamHandle)
        return !FileNameTaken(source);
    std::vector<uint8_t> piece(kCopyPiece);
    bool copied = true;
    for (;;) {
        const int32_t got = ReadFileBytes(from, piece.data(), kCopyPiece);
        if (got < 0)
            copied = false;
        if (got <= 0 || !WriteReplacementBytes(replacement, piece.data(), size_t(got)))
            break;
    }
    CloseStreamFileHandle(from);
    return copied && !replacement->failed;
}

} // namespace

std::string NameBeside(const char* target, int attempt)
{
    const std::string whole = target ? target : "";
    const size_t slash = whole.find_last_of("\\/:");
    const size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = whole.substr(base);
    const size_t dot = name.rfind('.');
    const size_t stem = dot == std::string::npos || dot == 0 ? name.size() : dot;
    if (stem == 0)
        return std::string();
    std::string tag = attempt == 0 ? "~" : "~" + std::to_string(attempt);
    if (tag.size() > stem)
        tag = tag.substr(tag.size() - stem);
    return whole.substr(0, base) + tag + name.substr(tag.size());
}

bool BeginFileReplacement(FileReplacement* replacement, const char* target, ReplacementStart start)
{
    if (!replacement)
        return false;
    *replacement = FileReplacement{};
    if (!target || !*target || IsReadOnlyFile(target))
        return false;
    replacement->target = target;
    replacement->file = CreateBeside(target, &replacement->temporary);
    if (replacement->file == kInvalidStreamHandle)
        return false;
    if (start == ReplacementStart::CopyOfTarget &&
        (!CopyFileInto(replacement, target) || SeekStreamFile(replacement->file, 0, kSeekFromStart) != 0)) {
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
    if (WriteReplacementBytes(replacement, data, size) && SeekStreamFile(replacement->file, 0, kSeekFromEnd) < 0)
        replacement->failed = true;
    return !replacement->failed;
}

bool CloseFileReplacement(FileReplacement* replacement)
{
    if (!replacement || replacement->temporary.empty())
        return false;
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
    if (!source || !FileNameTaken(source) || !BeginFileReplacement(&replacement, target))
        return false;
    return FinishFileReplacement(&replacement, CopyFileInto(&replacement, source));
}

std::string ReserveNameBeside(const char* target)
{
    std::string name;
    const StreamHandle file = CreateBeside(target, &name);
    if (file == kInvalidStreamHandle)
        return std::string();
    CloseStreamFileHandle(file);
    return name;
}
