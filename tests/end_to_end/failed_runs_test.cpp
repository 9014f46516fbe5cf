// The programs end to end when a run does not end in a new table: a write
// that fails, a table that may not be replaced, a full file system, an
// interrupt. However it ends, the run leaves the directory exactly as it was,
// earlier table included, and nothing else behind.

#include "support/directory_snapshot.hpp"
#include "support/program_run.hpp"
#include "support/programs.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::program_under_test;

constexpr const char* earlier_table = "an earlier table, to be kept\n";

void write_earlier_table(const fs::path& table)
{
    std::ofstream(table) << earlier_table;
}

void expect_one_line_failure(const test_support::program_run& run,
                             const program_under_test& program, const std::string& reason)
{
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error,
              std::string(program.name) + ": " + program.table + ": " + reason + "\n");
}

// A way for the table to be unwritable, and the reason the program gives.
struct unwritable_table {
    const char* name;
    void (*prepare)(const fs::path& directory, const fs::path& table);
    test_support::run_options options;
    const char* reason;
};

void PrintTo(const unwritable_table& unwritable, std::ostream* out)
{
    *out << unwritable.name;
}

std::vector<unwritable_table> unwritable_tables()
{
    return {
        unwritable_table{"FileSizeLimit",
                         [](const fs::path&, const fs::path& table) { write_earlier_table(table); },
                         {.file_size_limit = 100},
                         "File too large"},
        unwritable_table{"DirectoryInTheWay",
                         [](const fs::path&, const fs::path& table) {
                             fs::create_directory(table);
                             write_earlier_table(table / "kept");
                         },
                         {},
                         "Is a directory"},
        unwritable_table{
            "LinkToFullDevice",
            [](const fs::path&, const fs::path& table) { fs::create_symlink("/dev/full", table); },
            {},
            "No space left on device"},
        unwritable_table{"ReadOnlyTable",
                         [](const fs::path& directory, const fs::path& table) {
                             fs::permissions(directory, fs::perms(0777));
                             write_earlier_table(table);
                             fs::permissions(table, fs::perms(0444));
                             test_support::hand_to_ordinary_user(table);
                         },
                         {.as_ordinary_user = true},
                         "Permission denied"},
        unwritable_table{"ReadOnlyDirectory",
                         [](const fs::path& directory, const fs::path& table) {
                             write_earlier_table(table);
                             fs::permissions(table, fs::perms(0666));
                             test_support::hand_to_ordinary_user(table);
                             fs::permissions(directory, fs::perms(0555));
                         },
                         {.as_ordinary_user = true},
                         "cannot create a temporary file in its directory: Permission denied"},
    };
}

class UnwritableTable
    : public testing::TestWithParam<std::tuple<program_under_test, unwritable_table>> {};

TEST_P(UnwritableTable, FailsCleanly)
{
    const auto& [program, unwritable] = GetParam();
    auto parent = std::optional(std::filesystem::temp_directory_path());
    if (unwritable.options.as_ordinary_user) {
        parent = test_support::place_for_ordinary_user();
        if (!parent) {
            GTEST_SKIP() << "neither " << fs::temp_directory_path()
                         << " nor /tmp lets the ordinary user through";
        }
    }
    const test_support::scratch_directory directory(*parent);
    unwritable.prepare(directory.path(), directory.path() / program.table);
    const auto before = test_support::snapshot(directory.path());

    const auto run = test_support::run_program(program.path, directory.path(), unwritable.options);
    expect_one_line_failure(run, program, unwritable.reason);
    EXPECT_EQ(test_support::snapshot(directory.path()), before);
    test_support::expect_full_device_intact();
}

INSTANTIATE_TEST_SUITE_P(, UnwritableTable,
                         testing::Combine(testing::ValuesIn(test_support::both_programs()),
                                          testing::ValuesIn(unwritable_tables())),
                         test_support::program_and_case_name());

// A tmpfs of a few pages mounted over a directory for the test's lifetime.
class small_file_system {
  public:
    // Mounted in a mount namespace of the test process's own, so that the
    // mount ends with the process even when it is killed (at its time
    // limit) before the destructor runs.
    explicit small_file_system(const fs::path& directory) : directory_(directory)
    {
        mounted_ = unshare(CLONE_NEWNS) == 0 &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=64k") == 0;
        error_ = errno;
    }
    ~small_file_system()
    {
        if (mounted_) {
            (void)umount2(directory_.c_str(), MNT_DETACH);
        }
    }
    small_file_system(const small_file_system&) = delete;
    small_file_system& operator=(const small_file_system&) = delete;

    bool mounted() const { return mounted_; }
    int error() const { return error_; }

  private:
    fs::path directory_;
    bool mounted_;
    int error_;
};

// Writes `file` until the file system has no room left.
void fill(const fs::path& file)
{
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0) << std::strerror(errno);
    const std::string block(4096, 'x');
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    close(descriptor);
}

class FullFileSystem : public testing::TestWithParam<program_under_test> {};

TEST_P(FullFileSystem, FailsCleanly)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    const program_under_test program = GetParam();
    const test_support::scratch_directory directory;
    const small_file_system full(directory.path());
    if (!full.mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(full.error());
    }
    for (const bool with_earlier_table : {true, false}) {
        SCOPED_TRACE(with_earlier_table ? "with an earlier table" : "with no earlier table");
        for (const auto& entry : fs::directory_iterator(directory.path())) {
            fs::remove(entry.path());
        }
        if (with_earlier_table) {
            write_earlier_table(directory.path() / program.table);
        }
        fill(directory.path() / "filler");
        const auto before = test_support::snapshot(directory.path());

        const auto run = test_support::run_program(program.path, directory.path());
        expect_one_line_failure(run, program, "No space left on device");
        EXPECT_EQ(test_support::snapshot(directory.path()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(, FullFileSystem, testing::ValuesIn(test_support::both_programs()),
                         test_support::program_name());

struct interrupt {
    const char* name;
    int number;
};

void PrintTo(const interrupt& signal, std::ostream* out)
{
    *out << signal.name;
}

// True once a hidden temporary file of `table` in `directory` holds a line.
bool first_line_written(const fs::path& directory, const std::string& table)
{
    const std::string prefix = "." + table + ".";
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.is_regular_file() && entry.file_size() > 0) {
            return true;
        }
    }
    return false;
}

// korvane writes each line as its model ends, so it can be interrupted with
// lines written; miretta writes its table only after computing every model.
class KorvaneInterrupted : public testing::TestWithParam<interrupt> {};

TEST_P(KorvaneInterrupted, EndsByTheSignalChangingNothing)
{
    const program_under_test program = test_support::korvane();
    const test_support::scratch_directory directory;
    write_earlier_table(directory.path() / program.table);
    const auto before = test_support::snapshot(directory.path());

    test_support::started_program running(program.path, directory.path());
    // The first line comes after a fraction of a second on an idle machine;
    // the wait allows for a busy one, and an emulator stretches it.
    const auto wait = std::chrono::seconds(60 * TEST_TIME_SCALE);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!first_line_written(directory.path(), program.table)) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline)
            << "no line written in " << wait.count() << " s";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    running.send_signal(GetParam().number);
    const auto run = running.wait();

    EXPECT_EQ(run.exit_status, 128 + GetParam().number);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error, "");
    EXPECT_EQ(test_support::snapshot(directory.path()), before);
}

INSTANTIATE_TEST_SUITE_P(, KorvaneInterrupted,
                         testing::Values(interrupt{"Interrupt", SIGINT},
                                         interrupt{"Terminate", SIGTERM},
                                         interrupt{"HangUp", SIGHUP}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

} // namespace
