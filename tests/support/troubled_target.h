// The file a writer of a program under test replaces, laid out with the
// trouble it meets: a full disk (the file-access seam, which the programs'
// test builds, tests/fixtures/full_disk, take from their environment), a
// read-only old file, or no old file at the longest path the platform takes.
#pragma once
#include <string>

#include "support/temp_dir.h"

enum class WriteTrouble { FullDisk, ReadOnly, LongestPath };

const char* DescribeTrouble(WriteTrouble trouble);

// The room the seam leaves a file of the folder, for the programs' test
// builds started while the object lives.
class FullDiskForPrograms {
public:
    FullDiskForPrograms(const std::string& folder, long long room);
    ~FullDiskForPrograms();
    FullDiskForPrograms(const FullDiskForPrograms&) = delete;
    FullDiskForPrograms& operator=(const FullDiskForPrograms&) = delete;
};

struct TroubledTarget {
    // In dir's folder "user" (below it for the longest path); an old file of
    // bytes no writer makes, but for the longest path; with FullDisk, a disk
    // of 16 bytes' room a file there.
    TroubledTarget(const TempDir& dir, const std::string& name, WriteTrouble trouble);
    ~TroubledTarget();
    TroubledTarget(const TroubledTarget&) = delete;
    TroubledTarget& operator=(const TroubledTarget&) = delete;

    WriteTrouble trouble;
    std::string folder;
    std::string path;
    std::string old;   // empty for the longest path
};
