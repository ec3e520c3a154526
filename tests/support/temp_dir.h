// A fresh folder under the system's temporary folder, removed with its files
// when the object goes away.
#pragma once
#include <set>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path(), the separator and name
    std::string file(const std::string& name) const;

private:
    std::string path_;
};

// Writes bytes to a file, replacing it; false when the file cannot be written.
bool WriteWholeFile(const std::string& path, const void* data, size_t size);
bool WriteWholeFile(const std::string& path, const std::string& bytes);
// The file's bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// The names of the files and folders in a folder.
std::set<std::string> NamesInFolder(const std::string& folder);
// Folders made below start until the path of a file of a name that long
// in the last of them is 259 characters, the longest the platform takes.
std::string LongestPathFolder(const std::string& start, size_t name);
// Makes a Unix symbolic link at link (a Windows path) to to, a path relative
// to the link's folder: under Wine a Windows program may start a Unix one.
// False when the link could not be made.
bool MakeUnixLink(const std::string& link, const std::string& to);
// Runs one case of a test program (which may be this one) in a child process
// with the variable set in its environment, and waits for its end: the
// child's exit code, or -1 when it did not start.
long RunTestCaseApart(const std::string& program, const std::string& testCase, const std::string& variable,
                      const std::string& value);
