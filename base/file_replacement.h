// A user's file replaced by a new one written whole beside it: the new file
// is written under a temporary name in the folder of the file the target
// finally names (a link is followed, and stays) and moved over it in one
// step, taking its attributes, so a failed write leaves the target byte for
// byte and no temporary behind. Every writer of both programs that replaces
// a user's file goes through here; a read-only target is refused before
// anything is written (the platform's move would replace it).
#pragma once
#include <cstddef>
#include <string>

#include "base/file_access.h"

// The attempt-th name tried for a temporary beside target, in its folder:
// ".~", up to eight hex digits of a hash of the target's name (any case) and
// the attempt, and the target's extension, cut so that the path is never
// longer than the longest the platform takes (or the target's). A file of
// that name that is hidden is a temporary of a save of target that was cut
// short. Empty when the target has no name or no room is left.
std::string NameBeside(const char* target, int attempt);
// Removes what saves of target cut short left beside it (see NameBeside);
// no other file.
void RemoveLeftoversBeside(const char* target);

struct FileReplacement {
    std::string target;
    std::string temporary;
    StreamHandle file = kInvalidStreamHandle;
    bool failed = false;   // a write fell short
};

// How the temporary starts: empty, or a copy of the target's bytes (none
// when there is no target yet) with the position at its start.
enum class ReplacementStart { Empty, CopyOfTarget };

// Follows the target's link, refuses a read-only target, removes the
// leftovers of its cut saves and creates the temporary; false leaves nothing
// behind.
bool BeginFileReplacement(FileReplacement* replacement, const char* target,
                          ReplacementStart start = ReplacementStart::Empty);
// Writes at the temporary's position; false (and failed set) when it fell short.
bool WriteReplacementBytes(FileReplacement* replacement, const void* data, size_t size);
// Writes over bytes written before, at position from the temporary's start,
// and goes on at its end; false (and failed set) when it fell short.
bool WriteReplacementBytesAt(FileReplacement* replacement, size_t position, const void* data, size_t size);
// Closes the temporary; false when it was not written whole, which removes it.
bool CloseFileReplacement(FileReplacement* replacement);
// Moves the closed temporary over the target; false when it could not, which
// removes it and leaves the target as it was.
bool PlaceFileReplacement(FileReplacement* replacement);
// Closes and removes the temporary: the target stays as it was.
void AbandonFileReplacement(FileReplacement* replacement);
// Closes the temporary and, when written is true and it was written whole,
// puts it in the target's place; otherwise removes it. True when placed.
bool FinishFileReplacement(FileReplacement* replacement, bool written);

// The target replaced by the bytes given, or by a copy of the source file.
bool ReplaceFileWithBytes(const char* target, const void* data, size_t size);
bool ReplaceFileWithCopyOf(const char* target, const char* source);

// An empty file made under a free temporary name beside target, for a file
// to be moved onto; empty when none could be made.
std::string ReserveNameBeside(const char* target);
// A copy of target's bytes made whole under a free temporary name beside it;
// empty when there is no target or it could not be made whole.
std::string KeepCopyBeside(const char* target);
