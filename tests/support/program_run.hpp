#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace test_support {

// What a program did when it ran to its end.
struct program_run {
    int exit_status; // 128 + n when signal n ended it, as the shell reports it
    std::string standard_output;
    std::string standard_error;
};

// How a program is started, beyond its executable and directory. It gets no
// input, and SIGINT, SIGTERM and SIGHUP at their defaults, whatever the test
// itself inherited.
struct run_options {
    std::vector<std::string> arguments{};
    std::vector<std::string> environment{};  // "NAME=value", added to the test's own
    std::optional<rlim_t> file_size_limit{}; // bytes, as ulimit -f sets it in KiB
    std::optional<mode_t> umask{};
    // As root, run as the unprivileged user nobody (65534), so that file
    // permissions bind; the executable is copied where that user can reach
    // it, and the program's directory must lie in place_for_ordinary_user().
    bool as_ordinary_user = false;
    // Where standard output goes instead of being captured (a device).
    std::optional<std::filesystem::path> standard_output{};
    // Standard input closed, so that the program's first new descriptor is
    // 0; otherwise it reads /dev/null.
    bool standard_input_closed = false;
};

// A program running in its own process in `directory`, its output captured
// outside that directory, which holds only what the program itself writes.
class started_program {
  public:
    started_program(const std::filesystem::path& executable, const std::filesystem::path& directory,
                    const run_options& options = {});
    // Kills and reaps a program that is still running.
    ~started_program();
    started_program(const started_program&) = delete;
    started_program& operator=(const started_program&) = delete;

    void send_signal(int signal_number) const;

    // Waits for the program to end.
    program_run wait();

  private:
    std::filesystem::path capture_;
    pid_t child_ = -1;
};

// A directory in which the user that `as_ordinary_user` runs a program as
// can reach what root creates: the system's temporary directory, or /tmp
// where that is private to root (as libpam-tmpdir makes it). Nothing where
// neither will do; a test then skips. Not root: the temporary directory.
std::optional<std::filesystem::path> place_for_ordinary_user();

// Makes `file` belong to the user that `as_ordinary_user` runs a program as,
// when the test runs as root; otherwise it is the test's own already.
void hand_to_ordinary_user(const std::filesystem::path& file);

// Runs a program to its end.
program_run run_program(const std::filesystem::path& executable,
                        const std::filesystem::path& directory, const run_options& options = {});

} // namespace test_support
