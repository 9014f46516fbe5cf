// The programs end to end when a system call of the replacement fails: the
// real programs run under libfiu's POSIX preload (fiu-run -x), which makes
// the first call of one function fail with a chosen error number (once: the
// calls after it, a coverage build's own writes of its counts among them,
// succeed). Each run ends with one line naming the reason and status 1; the
// earlier table stays, and nothing else is left behind, but where the new
// table already stands.

#include "support/directory_snapshot.hpp"
#include "support/file_contents.hpp"
#include "support/program_run.hpp"
#include "support/programs.hpp"
#include "support/reference_table.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::program_under_test;

constexpr const char* earlier_table = "an earlier table, to be kept\n";

// A call made to fail, the table it is made to fail on, and what the run
// must then say and leave.
struct failing_call {
    const char* name;
    const char* failure_point; // libfiu's name for the function
    int error_number;
    bool fifo_table; // the table is a FIFO, written in place; else a file
    const char* reason;
    bool replaced; // the new table stands: only its directory's sync failed
};

void PrintTo(const failing_call& call, std::ostream* out)
{
    *out << call.name;
}

// Calls made before a program computes anything: its table is prepared
// first, so that one it cannot write is reported at once.
std::vector<failing_call> calls_before_the_sequence()
{
    return {
        {"StreamOnTemporary", "posix/stdio/oc/fdopen", ENOMEM, false, "Cannot allocate memory",
         false},
        {"OpeningInPlace", "posix/stdio/oc/fopen", EACCES, true, "Permission denied", false},
    };
}

// Calls made once the table is written: korvane reaches them only after its
// whole sweep, so miretta alone runs them.
std::vector<failing_call> calls_after_the_table()
{
    return {
        {"FlushOfTable", "posix/stdio/fflush", EPERM, false, "Operation not permitted", false},
        {"SyncOfTable", "posix/io/sync/fsync", EIO, false, "Input/output error", false},
        {"Rename", "posix/io/dir/rename", EXDEV, false, "Invalid cross-device link", false},
        {"OpeningDirectory", "posix/io/oc/open", EIO, false,
         "replaced, but its directory could not be synced to disk: Input/output error", true},
    };
}

class FailingCall : public testing::TestWithParam<std::tuple<program_under_test, failing_call>> {};

TEST_P(FailingCall, EndsCleanly)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "libfiu's preload cannot come before the AddressSanitizer's runtime";
#endif
    const auto& [program, call] = GetParam();
    const test_support::scratch_directory directory;
    const fs::path table = directory.path() / program.table;
    if (call.fifo_table) {
        ASSERT_EQ(mkfifo(table.c_str(), 0644), 0);
    } else {
        std::ofstream(table) << earlier_table;
    }
    auto expected = test_support::snapshot(directory.path());
    if (call.replaced) {
        expected[program.table].content = test_support::reference_table(program.table);
    }

    const std::string enable = "enable name=" + std::string(call.failure_point) +
                               ",failinfo=" + std::to_string(call.error_number) + ",onetime=1";
    const auto run = test_support::run_program(
        FIU_RUN, directory.path(), {.arguments = {"-x", "-f", "", "-c", enable, program.path}});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error,
              std::string(program.name) + ": " + program.table + ": " + call.reason + "\n");
    EXPECT_EQ(test_support::snapshot(directory.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Early, FailingCall,
                         testing::Combine(testing::ValuesIn(test_support::both_programs()),
                                          testing::ValuesIn(calls_before_the_sequence())),
                         test_support::program_and_case_name());
INSTANTIATE_TEST_SUITE_P(Late, FailingCall,
                         testing::Combine(testing::Values(test_support::miretta()),
                                          testing::ValuesIn(calls_after_the_table())),
                         test_support::program_and_case_name());

} // namespace
