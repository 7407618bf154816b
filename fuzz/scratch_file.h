#pragma once
// The one file a fuzz target writes: in a folder of its own under the temporary folder
// (TMPDIR), made at first use and removed with the file when the process ends.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

inline const char* scratchPath() {
    // Plain buffers, not strings: they must still be there when the exit handler runs.
    static char folder[4096];
    static char file[4096 + 16];
    if (file[0] == '\0') {
        const std::string pattern =
            (std::filesystem::temp_directory_path() / "kelmora-fuzz-XXXXXX").string();
        if (pattern.size() >= sizeof folder) {
            std::fprintf(stderr, "broken: temporary folder name too long\n");
            std::abort();
        }
        pattern.copy(folder, pattern.size());
        if (mkdtemp(folder) == nullptr) {
            std::fprintf(stderr, "broken: cannot make a folder in %s\n", folder);
            std::abort();
        }
        std::snprintf(file, sizeof file, "%s/profile.yea", folder);
        std::atexit([] {
            unlink(file);
            rmdir(folder);
        });
    }
    return file;
}
