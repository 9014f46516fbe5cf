#include "support/program_run.hpp"

#include "support/file_contents.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A cross-built program runs under its emulator (qemu), whose command the
// build puts before the program's path; a native one runs as it is.
#ifndef PROGRAM_EMULATOR
#define PROGRAM_EMULATOR
#endif

namespace test_support {

namespace {

constexpr uid_t nobody = 65534;

constexpr std::array emulator_command{PROGRAM_EMULATOR static_cast<const char*>(nullptr)};

bool is_root()
{
    return geteuid() == 0;
}

// True if every directory on the way to `directory`, itself included, lets
// others through: the ordinary user is neither their owner nor in their group.
bool others_can_reach(const std::filesystem::path& directory)
{
    std::filesystem::path on_the_way;
    for (const auto& part : std::filesystem::weakly_canonical(directory)) {
        on_the_way /= part;
        struct stat status = {};
        if (stat(on_the_way.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) {
            return false;
        }
    }
    return true;
}

// An existing `file` (a FIFO, a terminal, a device) opened for the program's
// standard output.
int open_for_output(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_WRONLY);
    if (descriptor < 0) {
        throw std::runtime_error("cannot open " + file.string());
    }
    return descriptor;
}

int open_for_capture(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (descriptor < 0) {
        throw std::runtime_error("cannot create " + file.string());
    }
    return descriptor;
}

std::filesystem::path make_capture_directory(const std::filesystem::path& parent)
{
    std::string pattern = (parent / "compact-stars-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a directory for the captured output");
    }
    return pattern;
}

// Ends a child that cannot become the program, with the reason on its
// standard error, so that a test shows why instead of a bare 127.
[[noreturn]] void give_up(int err, const char* what)
{
    (void)dprintf(err, "test_support: cannot %s: %s\n", what, std::strerror(errno));
    _exit(127);
}

// The devices that tests point a table at, through links: /dev/full, for a
// write that fails, and /dev/null.
constexpr std::array guarded_devices{"/dev/full", "/dev/null"};

// As root, a faulty program could rename its table over such a device, or
// remove it, and the machine would lose it. In a mount namespace of the
// child's own, each device is bound onto itself, a mount point, which
// rename and unlink refuse (EBUSY): the faulty program fails its test
// instead. Where no private namespace can be had, nothing is bound, and the
// tests' check that /dev/full is intact still says what happened, after.
void guard_devices()
{
    if (!is_root() || unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return;
    }
    for (const char* device : guarded_devices) {
        (void)mount(device, device, nullptr, MS_BIND, nullptr);
    }
}

// Everything the child does between fork and exec; it never returns.
[[noreturn]] void become_program(const std::filesystem::path& executable,
                                 const std::filesystem::path& directory, const run_options& options,
                                 int out, int err)
{
    guard_devices();
    if (chdir(directory.c_str()) != 0) {
        give_up(err, "enter the program's directory");
    }
    for (const std::string& entry : options.environment) {
        putenv(const_cast<char*>(entry.c_str()));
    }
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        (void)signal(signal_number, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    (void)sigprocmask(SIG_SETMASK, &none, nullptr);
    if (options.umask) {
        (void)umask(*options.umask);
    }
    if (options.file_size_limit) {
        const rlimit limit{*options.file_size_limit, *options.file_size_limit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            give_up(err, "set the file-size limit");
        }
    }
    if (options.as_ordinary_user && is_root() &&
        (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) {
        give_up(err, "become the ordinary user");
    }
    if (options.standard_input_closed) {
        (void)close(STDIN_FILENO);
    } else {
        const int no_input = open("/dev/null", O_RDONLY);
        dup2(no_input, STDIN_FILENO);
    }
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    std::vector<char*> argv;
    for (const char* word : emulator_command) {
        if (word != nullptr) {
            argv.push_back(const_cast<char*>(word));
        }
    }
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (const std::string& argument : options.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv.front(), argv.data());
    give_up(STDERR_FILENO, "start the program");
}

} // namespace

started_program::started_program(const std::filesystem::path& executable,
                                 const std::filesystem::path& directory, const run_options& options)
{
    const bool as_ordinary_user = options.as_ordinary_user && is_root();
    const auto parent =
        as_ordinary_user ? place_for_ordinary_user() : std::filesystem::temp_directory_path();
    if (!parent) {
        throw std::runtime_error("no directory that the ordinary user can reach");
    }
    capture_ = make_capture_directory(*parent);
    std::filesystem::path program = executable;
    if (as_ordinary_user) {
        // The capture directory, opened to everyone, holds a copy of the
        // program: the build tree may lie below a directory that only root
        // may enter (/root in a fresh machine's chroot).
        std::filesystem::permissions(capture_, std::filesystem::perms(0755));
        program = capture_ / executable.filename();
        std::filesystem::copy_file(executable, program);
    }
    const int out = options.standard_output ? open_for_output(*options.standard_output)
                                            : open_for_capture(capture_ / "stdout");
    const int err = open_for_capture(capture_ / "stderr");
    child_ = fork();
    if (child_ == 0) {
        become_program(program, directory, options, out, err);
    }
    close(out);
    close(err);
    if (child_ < 0) {
        throw std::runtime_error("cannot start " + executable.string());
    }
}

started_program::~started_program()
{
    if (child_ > 0) {
        (void)kill(child_, SIGKILL);
        (void)waitpid(child_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(capture_, ignored);
}

void started_program::send_signal(int signal_number) const
{
    if (kill(child_, signal_number) != 0) {
        throw std::runtime_error("cannot signal the program");
    }
}

program_run started_program::wait()
{
    int status = 0;
    while (waitpid(child_, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("cannot wait for the program");
        }
    }
    child_ = -1;
    const int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return {exit_status, read_file(capture_ / "stdout"), read_file(capture_ / "stderr")};
}

std::optional<std::filesystem::path> place_for_ordinary_user()
{
    std::filesystem::path temporary = std::filesystem::temp_directory_path();
    if (!is_root() || others_can_reach(temporary)) {
        return temporary;
    }
    if (others_can_reach("/tmp")) {
        return "/tmp";
    }
    return std::nullopt;
}

void hand_to_ordinary_user(const std::filesystem::path& file)
{
    if (is_root() && chown(file.c_str(), nobody, nobody) != 0) {
        throw std::runtime_error("cannot hand " + file.string() + " to the ordinary user");
    }
}

program_run run_program(const std::filesystem::path& executable,
                        const std::filesystem::path& directory, const run_options& options)
{
    started_program program(executable, directory, options);
    return program.wait();
}

} // namespace test_support
