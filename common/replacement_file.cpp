#include "common/replacement_file.hpp"

#include "common/file_system_calls.hpp"
#include "common/interrupt_cleanup.hpp"

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace common {

void file_system::fail(int error_number)
{
    throw std::system_error(error_number, std::generic_category());
}

using file_system::fail;
using file_system::file_type;

namespace {

// As many links as Linux follows in one path lookup before ELOOP.
constexpr int most_links = 40;

// The file that opening `name` for writing would reach: symbolic links
// followed one by one, a relative link read from the link's own directory.
std::filesystem::path link_target(std::filesystem::path name)
{
    for (int links = 0; links <= most_links; ++links) {
        if (file_system::status_of(name).type != file_type::symbolic_link) {
            return name;
        }
        const std::filesystem::path target = file_system::link_contents(name);
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    fail(ELOOP);
}

// A file the table may be renamed over: nothing, or a regular file. Any
// other kind (a FIFO, a device) is written in place, never replaced.
bool replaceable(file_type type)
{
    return type == file_type::absent || type == file_type::regular;
}

} // namespace

replacement_file::replacement_file(const std::filesystem::path& name) : target_(link_target(name))
{
    file_system::fail_writes_past_size_limit();

    const file_system::file_status status = file_system::status_of(target_);
    if (status.type == file_type::directory) {
        fail(EISDIR);
    }
    if (!replaceable(status.type)) {
        stream_.reset(file_system::open_in_place(target_));
        return;
    }
    // Renaming needs no permission on the file itself; ask for it anyway, so
    // that a table made read-only stays protected, as it is from opening it.
    if (status.type == file_type::regular) {
        file_system::check_writable(target_);
    }

    file_system::created_file created{};
    {
        const interrupts_held held;
        created = file_system::create_beside(target_);
        temporary_.take(created.name);
    }
    stream_.reset(file_system::stream_of(created.descriptor));
    file_system::carry_mode(stream(), status);
}

replacement_file::temporary_name::~temporary_name()
{
    if (!path_.empty()) {
        const interrupts_held held;
        file_system::remove_quietly(path_);
        keep_on_interrupt();
    }
}

void replacement_file::temporary_name::take(const std::filesystem::path& file)
{
    path_ = file;
    remove_on_interrupt(path_);
}

void replacement_file::temporary_name::release()
{
    path_.clear();
    keep_on_interrupt();
}

void replacement_file::commit()
{
    // A write that failed earlier sets the error indicator, and its errno
    // may be long gone: then the reason is a plain input/output error.
    errno = 0;
    if (std::fflush(stream()) != 0 || std::ferror(stream()) != 0) {
        fail(errno != 0 ? errno : EIO);
    }
    if (temporary_.path().empty()) {
        close_stream();
        return;
    }
    file_system::sync_to_disk(stream());
    close_stream();

    // The target was a regular file, or nothing, when the run began; should
    // something else stand there now (a device), it is not renamed over.
    if (!replaceable(file_system::status_of(target_).type)) {
        throw replacement_error("replaced by a file that is not a regular file while the "
                                "program ran; left as it is");
    }
    {
        const interrupts_held held;
        file_system::rename_over(temporary_.path(), target_);
        temporary_.release();
    }
    // The new table now stands under its name; the directory synced makes
    // that survive a power cut. Should the sync fail, the table stays.
    try {
        file_system::sync_directory_of(target_);
    } catch (const std::system_error& failure) {
        throw std::system_error(failure.code(),
                                "replaced, but its directory could not be synced to disk");
    }
}

void replacement_file::close_stream()
{
    if (std::fclose(stream_.release()) != 0) {
        fail(errno);
    }
}

} // namespace common
