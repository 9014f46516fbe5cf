#pragma once

// The operating system's part of replacing a file: each call but fail() in
// replacement_file_posix.cpp on POSIX systems and in
// replacement_file_windows.cpp on Windows, so that the steps of the
// replacement are written once, in replacement_file.cpp.

#include <cstdio>
#include <filesystem>

namespace common::file_system {

// Throws std::system_error for the C library's error number.
[[noreturn]] void fail(int error_number);

// Waits until everything written to `stream` is on disk.
void sync_to_disk(std::FILE* stream);

// True if nothing is called `file`, or a regular file.
bool regular_or_absent(const std::filesystem::path& file);

// Puts `from` in place of `to`, replacing a file that is there.
void rename_over(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes `file`, if it can.
void remove_quietly(const std::filesystem::path& file);

} // namespace common::file_system
