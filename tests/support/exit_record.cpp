#include "exit_record.h"

#include <cstdio>
#include <cstdlib>

int RecordExitCode(int code)
{
    const char* path = std::getenv("QUARL_EXIT_FILE");
    if (!path || !path[0])
        return code;
    // What the program printed goes out before the code is on record.
    std::fflush(stdout);
    std::fflush(stderr);
    if (std::FILE* file = std::fopen(path, "w")) {
        std::fprintf(file, "%d\n", code);
        std::fclose(file);
    }
    return code;
}
