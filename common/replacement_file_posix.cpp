#include "common/replacement_file.hpp"

#include "common/file_system_calls.hpp"
#include "common/interrupt_cleanup.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace common {

namespace {

using file_system::fail;

// As many links as the kernel follows in one path lookup before ELOOP.
constexpr int most_links = 40;

[[noreturn]] void fail_with_errno()
{
    fail(errno);
}

// What lstat says of `file`; false if there is nothing by that name.
bool status_of(const std::filesystem::path& file, struct stat& status)
{
    if (lstat(file.c_str(), &status) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        fail_with_errno();
    }
    return false;
}

// The file that opening `name` for writing would reach: symbolic links
// followed one by one, a relative link read from the link's own directory.
std::filesystem::path link_target(std::filesystem::path name)
{
    for (int links = 0; links <= most_links; ++links) {
        struct stat status {};
        if (!status_of(name, status) || !S_ISLNK(status.st_mode)) {
            return name;
        }
        std::array<char, PATH_MAX> text{};
        const ssize_t length = readlink(name.c_str(), text.data(), text.size());
        if (length < 0) {
            fail_with_errno();
        }
        if (static_cast<std::size_t>(length) == text.size()) {
            fail(ENAMETOOLONG);
        }
        const std::filesystem::path target(
            std::string(text.data(), static_cast<std::size_t>(length)));
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    fail(ELOOP);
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

replacement_file::replacement_file(const std::filesystem::path& name) : target_(link_target(name))
{
    (void)std::signal(SIGXFSZ, SIG_IGN);

    struct stat status {};
    const bool exists = status_of(target_, status);
    if (exists && S_ISDIR(status.st_mode)) {
        fail(EISDIR);
    }
    if (exists && !S_ISREG(status.st_mode)) {
        stream_.reset(std::fopen(target_.c_str(), "w"));
        if (!stream_) {
            fail_with_errno();
        }
        return;
    }
    // Renaming needs no permission on the file itself; ask for it anyway, so
    // that a table made read-only stays protected, as it is from fopen.
    if (exists && access(target_.c_str(), W_OK) != 0) {
        fail_with_errno();
    }
    const mode_t mode = exists ? static_cast<mode_t>(status.st_mode & 07777U) : creation_mode();

    std::string pattern = temporary_pattern(target_);
    int descriptor = -1;
    {
        const interrupts_held held;
        descriptor = mkstemp(pattern.data());
        if (descriptor < 0) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot create a temporary file in its directory");
        }
        temporary_.take(pattern);
    }
    stream_.reset(fdopen(descriptor, "w"));
    if (!stream_) {
        const int error_number = errno;
        (void)close(descriptor);
        fail(error_number);
    }
    if (fchmod(descriptor, mode) != 0) {
        fail_with_errno();
    }
}

namespace file_system {

void sync_to_disk(std::FILE* stream)
{
    if (fsync(fileno(stream)) != 0) {
        fail_with_errno();
    }
}

bool regular_or_absent(const std::filesystem::path& file)
{
    struct stat status {};
    return !status_of(file, status) || S_ISREG(status.st_mode);
}

void rename_over(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        fail_with_errno();
    }
}

void remove_quietly(const std::filesystem::path& file)
{
    (void)unlink(file.c_str());
}

} // namespace file_system

} // namespace common
