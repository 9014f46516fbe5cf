#pragma once

// Everything a directory holds, to show that a run left it exactly as it was:
// every entry below it, with its type and mode, the bytes of a regular file
// and the target of a symbolic link. Links are not followed.

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

namespace test_support {

struct directory_entry {
    std::string type;    // "file", "directory", "link", "fifo" or "other"
    unsigned mode;       // permission bits
    std::string content; // a file's bytes, a link's target

    bool operator==(const directory_entry&) const = default;
};

// Entries by their path relative to the directory.
using directory_snapshot = std::map<std::string, directory_entry>;

directory_snapshot snapshot(const std::filesystem::path& directory);

void PrintTo(const directory_entry& entry, std::ostream* out);

} // namespace test_support
