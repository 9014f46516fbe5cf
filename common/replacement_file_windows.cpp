#include "common/replacement_file.hpp"

#include "common/file_system_calls.hpp"
#include "common/interrupt_cleanup.hpp"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <windows.h>

// The replacement on Windows: the same steps as on POSIX systems, through the
// C runtime's wide-character calls and MoveFileEx, which replaces an existing
// file where rename would refuse. Windows has no permission bits to carry
// over; a read-only table is refused, as opening it would be.

namespace common {

namespace fs = std::filesystem;

namespace {

using file_system::fail;

// A file system query's error, thrown as the others are, so that what() is
// the reason alone.
void fail_on(const std::error_code& error)
{
    if (error) {
        throw std::system_error(error);
    }
}

// What there is by the name `file`, symbolic links followed or not; the
// type not_found if nothing.
fs::file_status status_of(const fs::path& file, bool follow_links)
{
    std::error_code error;
    const fs::file_status status =
        follow_links ? fs::status(file, error) : fs::symlink_status(file, error);
    if (status.type() != fs::file_type::not_found) {
        fail_on(error);
    }
    return status;
}

// As many links as a path lookup follows before giving up.
constexpr int most_links = 40;

// The file that opening `name` for writing would reach: symbolic links
// followed one by one, a relative link read from the link's own directory.
fs::path link_target(fs::path name)
{
    for (int links = 0; links <= most_links; ++links) {
        if (!fs::is_symlink(status_of(name, false))) {
            return name;
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(name, error);
        fail_on(error);
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    fail(ELOOP);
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

// Creates a new file beside the target, exclusively, and returns a C runtime
// descriptor for it in text mode. It is shared for deletion, so that an
// interrupt can remove it while it is still open.
int create_temporary(const fs::path& target, fs::path& created)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = temporary_candidate(target);
        HANDLE handle = CreateFileW(candidate.c_str(), GENERIC_WRITE | DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS) {
                continue;
            }
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                    "cannot create a temporary file in its directory");
        }
        created = candidate;
        const int descriptor =
            _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_WRONLY | _O_TEXT);
        if (descriptor < 0) {
            (void)CloseHandle(handle);
            (void)DeleteFileW(candidate.c_str());
            fail(EMFILE);
        }
        return descriptor;
    }
    throw std::system_error(EEXIST, std::generic_category(),
                            "cannot create a temporary file in its directory");
}

} // namespace

replacement_file::replacement_file(const fs::path& name) : target_(link_target(name))
{
    const fs::file_status status = status_of(target_, true);
    const bool exists = fs::exists(status);
    if (fs::is_directory(status)) {
        fail(EISDIR);
    }
    if (exists && !fs::is_regular_file(status)) {
        stream_.reset(_wfopen(target_.c_str(), L"w"));
        if (!stream_) {
            fail(errno);
        }
        return;
    }
    if (exists && _waccess(target_.c_str(), 2) != 0) {
        fail(errno);
    }

    int descriptor = -1;
    {
        const interrupts_held held;
        fs::path created;
        descriptor = create_temporary(target_, created);
        temporary_.take(created);
    }
    stream_.reset(_wfdopen(descriptor, L"w"));
    if (!stream_) {
        const int error_number = errno;
        (void)_close(descriptor);
        fail(error_number);
    }
}

namespace file_system {

void sync_to_disk(std::FILE* stream)
{
    if (_commit(_fileno(stream)) != 0) {
        fail(errno);
    }
}

bool regular_or_absent(const fs::path& file)
{
    const fs::file_status status = status_of(file, true);
    return !fs::exists(status) || fs::is_regular_file(status);
}

// MoveFileEx, where rename would refuse to replace an existing file.
void rename_over(const fs::path& from, const fs::path& to)
{
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ==
        0) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
    }
}

void remove_quietly(const fs::path& file)
{
    (void)_wunlink(file.c_str());
}

} // namespace file_system

} // namespace common
