// The baseline of the readers' benchmarks: the fastest plain read of a file
// this machine gives, as a measure of what reading the bytes costs at all.
// Each iteration opens the file, asks its size and reads it whole with one
// call into a block that is kept between iterations (page-aligned, already
// touched), then closes it. Windows: CreateFile, GetFileSizeEx, one ReadFile;
// elsewhere open, fstat, read.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "support/temp_dir.h"

namespace plain_read {

#ifdef _WIN32
inline uint8_t* KeepBlock(size_t size)
{
    return static_cast<uint8_t*>(VirtualAlloc(nullptr, size ? size : 1, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
}
inline void DropBlock(uint8_t* block, size_t) { VirtualFree(block, 0, MEM_RELEASE); }

// The bytes read, or -1.
inline int64_t ReadInto(const std::string& path, uint8_t* block, size_t room)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return -1;
    LARGE_INTEGER size{};
    DWORD got = 0;
    const bool read = GetFileSizeEx(file, &size) && uint64_t(size.QuadPart) <= room &&
                      ReadFile(file, block, DWORD(size.QuadPart), &got, nullptr);
    CloseHandle(file);
    return read ? int64_t(got) : -1;
}
#else
inline uint8_t* KeepBlock(size_t size)
{
    void* block = mmap(nullptr, size ? size : 1, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : static_cast<uint8_t*>(block);
}
inline void DropBlock(uint8_t* block, size_t size) { munmap(block, size ? size : 1); }

inline int64_t ReadInto(const std::string& path, uint8_t* block, size_t room)
{
    const int file = open(path.c_str(), O_RDONLY);
    if (file < 0)
        return -1;
    struct stat about {};
    ssize_t got = -1;
    if (fstat(file, &about) == 0 && uint64_t(about.st_size) <= room)
        got = read(file, block, size_t(about.st_size));
    close(file);
    return got;
}
#endif

}  // namespace plain_read

inline void RunPlainRead(benchmark::State& state, const std::string& path)
{
    const size_t size = ReadWholeFile(path).size();
    uint8_t* block = plain_read::KeepBlock(size);
    if (!block) {
        state.SkipWithError("no block for the file");
        return;
    }
    // Touch every page once so the loop measures the read, not page faults.
    if (plain_read::ReadInto(path, block, size) != int64_t(size))
        state.SkipWithError("short read");
    for (auto _ : state) {
        const int64_t read = plain_read::ReadInto(path, block, size);
        benchmark::DoNotOptimize(block);
        benchmark::ClobberMemory();
        if (read != int64_t(size)) {
            state.SkipWithError("short read");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * int64_t(size));
    plain_read::DropBlock(block, size);
}
