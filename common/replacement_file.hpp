#pragma once

// A file replaced whole or not at all. The new contents go to a temporary
// file beside the target, created exclusively; only once every byte is
// written and on disk is it renamed over the target's name, and the
// directory that holds the name synced in turn. A run that fails
// or is interrupted leaves the earlier file as it was, and nothing else.
//
// - A new file gets the mode 0666 less the umask, what creating it would
//   give where the directory has no default ACL (a default ACL is not
//   applied); a file that existed keeps its mode.
// - A symbolic link stays a link: the file it leads to is replaced, and the
//   temporary file goes beside that file.
// - A target that exists and is not a regular file (a FIFO, a device) is
//   written in place, never renamed over.
// - A target the caller may not write is refused, as opening it would be,
//   and so is one whose directory takes no new file.
//
// Failures throw std::system_error where the system gave a reason, and
// replacement_error where it did not; what() is the reason, for one line.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace common {

// A failure of the replacement that no system call reported: the target
// became something else while the program ran.
class replacement_error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class replacement_file {
  public:
    // Prepares the replacement of `name`: creates the temporary file, or
    // opens a FIFO or device in place. Also ignores SIGXFSZ from now on, so
    // that a file-size limit fails a write instead of killing the process.
    explicit replacement_file(const std::filesystem::path& name);

    // Without commit(), the temporary file is removed and the target is left
    // as it was.
    ~replacement_file() = default;

    replacement_file(const replacement_file&) = delete;
    replacement_file& operator=(const replacement_file&) = delete;

    // Where the new contents are written, in text mode.
    std::FILE* stream() const { return stream_.get(); }

    // Once, after the last write: flushes the stream and checks that
    // everything written reached the file (the stream's error indicator
    // included), syncs it to disk, closes it, renames it over the target and
    // syncs the target's directory, so that the new name survives a power
    // cut. A failure before the rename leaves the target as it was; one in
    // the directory's sync leaves the new file in place, and is reported.
    void commit();

  private:
    void close_stream();

    // The temporary file's name while it may have to be removed: on
    // destruction, and by an interrupt.
    class temporary_name {
      public:
        temporary_name() = default;
        ~temporary_name();
        temporary_name(const temporary_name&) = delete;
        temporary_name& operator=(const temporary_name&) = delete;

        void take(const std::filesystem::path& file);
        void release();
        const std::filesystem::path& path() const { return path_; }

      private:
        std::filesystem::path path_; // empty: nothing to remove
    };

    struct stream_closer {
        void operator()(std::FILE* stream) const { (void)std::fclose(stream); }
    };

    std::filesystem::path target_; // the file replaced, symbolic links followed
    temporary_name temporary_;     // empty when the target is written in place
    std::unique_ptr<std::FILE, stream_closer> stream_;
};

} // namespace common
