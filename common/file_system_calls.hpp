#pragma once

// The operating system's part of replacing a file, and nothing more: each
// call but fail() is defined in replacement_file_posix.cpp on POSIX systems
// and in replacement_file_windows.cpp on Windows. The steps of the
// replacement (what to refuse, what to write in place, when to create,
// sync and rename) are written once, in replacement_file.cpp.

#include <cstdio>
#include <filesystem>

namespace common::file_system {

// Throws std::system_error for the C library's error number.
[[noreturn]] void fail(int error_number);

enum class file_type { absent, regular, directory, symbolic_link, other };

// What stands at a name, a symbolic link not followed.
struct file_status {
    file_type type = file_type::absent;
    unsigned mode = 0; // permission bits, where the system keeps them
};

file_status status_of(const std::filesystem::path& file);

// The path a symbolic link holds, as it holds it (relative or absolute).
std::filesystem::path link_contents(const std::filesystem::path& link);

// Fails, as opening it for writing would, where the caller may not write the
// existing file `file`.
void check_writable(const std::filesystem::path& file);

// Opens an existing file that is not a regular one (a FIFO, a device) for
// writing, in text mode, where it stands.
std::FILE* open_in_place(const std::filesystem::path& file);

// A new, empty file created exclusively under a hidden name beside `target`.
struct created_file {
    int descriptor;
    std::filesystem::path name;
};
created_file create_beside(const std::filesystem::path& target);

// A text-mode stream for writing on a created file's descriptor; the
// descriptor is closed if no stream can be had.
std::FILE* stream_of(int descriptor);

// Gives the file of `stream` the permission bits of `target`: the target's
// own where it exists, those a new file would get otherwise. Nothing where
// the system keeps no such bits.
void carry_mode(std::FILE* stream, const file_status& target);

// From now on a write past the process's file-size limit fails with an
// error instead of ending the process (SIGXFSZ ignored, where there is one).
void fail_writes_past_size_limit();

// Waits until everything written to `stream` is on disk.
void sync_to_disk(std::FILE* stream);

// Puts `from` in place of `to`, replacing a file that is there.
void rename_over(const std::filesystem::path& from, const std::filesystem::path& to);

// Waits until the directory that holds `file` is on disk, and with it the
// entry a rename just gave the file: until then a power cut may bring back
// the entry it replaced.
void sync_directory_of(const std::filesystem::path& file);

// Removes `file`, if it can.
void remove_quietly(const std::filesystem::path& file);

} // namespace common::file_system
