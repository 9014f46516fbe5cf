// The replacement's system calls on Windows: std::filesystem's queries, the
// C runtime's wide-character calls, CreateFile for the exclusive creation
// and MoveFileEx, which replaces an existing file where rename would refuse.
// Windows has no permission bits to carry over.

#include "common/file_system_calls.hpp"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <string>
#include <system_error>
#include <windows.h>

namespace common::file_system {

namespace fs = std::filesystem;

namespace {

// A file system query's error, thrown as the others are, so that what() is
// the reason alone.
void fail_on(const std::error_code& error)
{
    if (error) {
        throw std::system_error(error);
    }
}

file_type type_of(const fs::file_status& status)
{
    switch (status.type()) {
    case fs::file_type::not_found:
        return file_type::absent;
    case fs::file_type::regular:
        return file_type::regular;
    case fs::file_type::directory:
        return file_type::directory;
    case fs::file_type::symlink:
        return file_type::symbolic_link;
    default:
        return file_type::other;
    }
}

// A hidden-by-convention name beside the target, with six random letters
// and digits in place of the X's of the POSIX pattern.
fs::path temporary_candidate(const fs::path& target)
{
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::wstring name(L".");
    name += target.filename().native();
    name += L'.';
    for (int k = 0; k < 6; ++k) {
        name += static_cast<wchar_t>(letters[pick(random)]);
    }
    return target.parent_path() / name;
}

} // namespace

file_status status_of(const fs::path& file)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (status.type() != fs::file_type::not_found) {
        fail_on(error);
    }
    return {type_of(status), 0};
}

fs::path link_contents(const fs::path& link)
{
    std::error_code error;
    fs::path contents = fs::read_symlink(link, error);
    fail_on(error);
    return contents;
}

void check_writable(const fs::path& file)
{
    if (_waccess(file.c_str(), 2) != 0) {
        fail(errno);
    }
}

std::FILE* open_in_place(const fs::path& file)
{
    std::FILE* stream = _wfopen(file.c_str(), L"w");
    if (stream == nullptr) {
        fail(errno);
    }
    return stream;
}

// The file is shared for deletion, so that an interrupt can delete it while
// it is still open.
created_file create_beside(const fs::path& target)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = temporary_candidate(target);
        HANDLE handle = CreateFileW(candidate.c_str(), GENERIC_WRITE | DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD windows_error = GetLastError();
            if (windows_error == ERROR_FILE_EXISTS) {
                continue;
            }
            throw std::system_error(static_cast<int>(windows_error), std::system_category(),
                                    "cannot create a temporary file in its directory");
        }
        // The C runtime says in errno why it has no descriptor for the
        // handle (EMFILE when none is left); where it says nothing, Windows's
        // own reason is taken, before closing and deleting can replace it.
        errno = 0;
        const int descriptor =
            _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_WRONLY | _O_TEXT);
        if (descriptor < 0) {
            const int error_number = errno;
            const DWORD windows_error = GetLastError();
            (void)CloseHandle(handle);
            (void)DeleteFileW(candidate.c_str());
            if (error_number != 0) {
                fail(error_number);
            }
            throw std::system_error(static_cast<int>(windows_error), std::system_category());
        }
        return {descriptor, candidate};
    }
    throw std::system_error(EEXIST, std::generic_category(),
                            "cannot create a temporary file in its directory");
}

std::FILE* stream_of(int descriptor)
{
    std::FILE* stream = _wfdopen(descriptor, L"w");
    if (stream == nullptr) {
        const int error_number = errno;
        (void)_close(descriptor);
        fail(error_number);
    }
    return stream;
}

void carry_mode(std::FILE* /*stream*/, const file_status& /*target*/) {}

// Windows sends no signal at a file-size limit.
void fail_writes_past_size_limit() {}

void sync_to_disk(std::FILE* stream)
{
    if (_commit(_fileno(stream)) != 0) {
        fail(errno);
    }
}

void rename_over(const fs::path& from, const fs::path& to)
{
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ==
        0) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
    }
}

// MOVEFILE_WRITE_THROUGH has rename_over return only once the move is on
// disk, the directory's entry with it.
void sync_directory_of(const fs::path& /*file*/) {}

void remove_quietly(const fs::path& file)
{
    (void)_wunlink(file.c_str());
}

} // namespace common::file_system
