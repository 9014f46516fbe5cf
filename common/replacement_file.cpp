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
    if (!file_system::regular_or_absent(target_)) {
        throw std::runtime_error("replaced by a file that is not a regular file while the "
                                 "program ran; left as it is");
    }
    const interrupts_held held;
    file_system::rename_over(temporary_.path(), target_);
    temporary_.release();
}

void replacement_file::close_stream()
{
    if (std::fclose(stream_.release()) != 0) {
        fail(errno);
    }
}

} // namespace common
