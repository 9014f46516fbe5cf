// The replacement's system calls on POSIX systems: lstat, readlink, access,
// mkstemp, fchmod, fsync, rename, and open and fsync on the directory.

#include "common/file_system_calls.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace common::file_system {

namespace {

[[noreturn]] void fail_with_errno()
{
    fail(errno);
}

file_type type_of(mode_t mode)
{
    if (S_ISREG(mode)) {
        return file_type::regular;
    }
    if (S_ISDIR(mode)) {
        return file_type::directory;
    }
    if (S_ISLNK(mode)) {
        return file_type::symbolic_link;
    }
    return file_type::other;
}

mode_t creation_mode()
{
    const mode_t mask = umask(0);
    (void)umask(mask);
    return static_cast<mode_t>(0666U & ~mask);
}

// A hidden name beside the target, unique once mkstemp fills in the X's.
std::string temporary_pattern(const std::filesystem::path& target)
{
    std::string name(".");
    name += target.filename().string();
    name += ".XXXXXX";
    return (target.parent_path() / name).string();
}

} // namespace

file_status status_of(const std::filesystem::path& file)
{
    struct stat status = {};
    if (lstat(file.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            fail_with_errno();
        }
        return {};
    }
    return {type_of(status.st_mode), static_cast<unsigned>(status.st_mode & 07777U)};
}

std::filesystem::path link_contents(const std::filesystem::path& link)
{
    std::array<char, PATH_MAX> text{};
    const ssize_t length = readlink(link.c_str(), text.data(), text.size());
    if (length < 0) {
        fail_with_errno();
    }
    if (static_cast<std::size_t>(length) == text.size()) {
        fail(ENAMETOOLONG);
    }
    return std::string(text.data(), static_cast<std::size_t>(length));
}

void check_writable(const std::filesystem::path& file)
{
    if (access(file.c_str(), W_OK) != 0) {
        fail_with_errno();
    }
}

std::FILE* open_in_place(const std::filesystem::path& file)
{
    std::FILE* stream = std::fopen(file.c_str(), "w");
    if (stream == nullptr) {
        fail_with_errno();
    }
    return stream;
}

created_file create_beside(const std::filesystem::path& target)
{
    std::string pattern = temporary_pattern(target);
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot create a temporary file in its directory");
    }
    return {descriptor, pattern};
}

std::FILE* stream_of(int descriptor)
{
    std::FILE* stream = fdopen(descriptor, "w");
    if (stream == nullptr) {
        const int error_number = errno;
        (void)close(descriptor);
        fail(error_number);
    }
    return stream;
}

void carry_mode(std::FILE* stream, const file_status& target)
{
    const mode_t mode =
        target.type == file_type::absent ? creation_mode() : static_cast<mode_t>(target.mode);
    if (fchmod(fileno(stream), mode) != 0) {
        fail_with_errno();
    }
}

void fail_writes_past_size_limit()
{
    (void)std::signal(SIGXFSZ, SIG_IGN);
}

void sync_to_disk(std::FILE* stream)
{
    if (fsync(fileno(stream)) != 0) {
        fail_with_errno();
    }
}

void rename_over(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        fail_with_errno();
    }
}

void sync_directory_of(const std::filesystem::path& file)
{
    const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        fail_with_errno();
    }
    // EINVAL: a file system that cannot sync a directory, whose entries are
    // then as durable as it makes them, with nothing to wait for.
    const int synced = fsync(descriptor);
    const int error_number = errno;
    (void)close(descriptor);
    if (synced != 0 && error_number != EINVAL) {
        fail(error_number);
    }
}

void remove_quietly(const std::filesystem::path& file)
{
    (void)unlink(file.c_str());
}

} // namespace common::file_system
