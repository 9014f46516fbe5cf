// The programs end to end when a run succeeds: korvane's whole sweep once,
// which is what pins its table and its exit status; miretta with its
// standard input closed, and writing in place through a link to a device,
// where nothing is renamed.

#include "korvane/table_comparison.hpp"
#include "support/directory_snapshot.hpp"
#include "support/file_contents.hpp"
#include "support/program_run.hpp"
#include "support/programs.hpp"
#include "support/reference_table.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

namespace fs = std::filesystem;

void expect_silent_success(const test_support::program_run& run)
{
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error, "");
}

TEST(KorvaneRun, WritesTheReferenceTableSilently)
{
    const test_support::scratch_directory directory;
    const auto run = test_support::run_program(test_support::korvane().path, directory.path());
    expect_silent_success(run);
    korvane_test::expect_same_table(test_support::read_file(directory.path() / "data2.xlsx"),
                                    test_support::reference_table("data2.xlsx"));
}

// Started with its standard input closed (as by "miretta <&-"), the
// program's temporary file gets descriptor 0, a descriptor like any other.
TEST(MirettaRun, WritesItsTableWithStandardInputClosed)
{
    const test_support::scratch_directory directory;
    const auto run = test_support::run_program(test_support::miretta().path, directory.path(),
                                               {.standard_input_closed = true});
    expect_silent_success(run);
    EXPECT_EQ(test_support::read_file(directory.path() / "data.txt"),
              test_support::reference_table("data.txt"));
    EXPECT_EQ(test_support::snapshot(directory.path()).size(), 1U);
}

TEST(MirettaRun, WritesInPlaceThroughALinkToADevice)
{
    const test_support::scratch_directory directory;
    const fs::path table = directory.path() / test_support::miretta().table;
    fs::create_symlink("/dev/null", table);
    const auto before = test_support::snapshot(directory.path());

    const auto run = test_support::run_program(test_support::miretta().path, directory.path());
    expect_silent_success(run);
    EXPECT_EQ(test_support::snapshot(directory.path()), before);
    struct stat status = {};
    ASSERT_EQ(stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_EQ(major(status.st_rdev), 1U);
    EXPECT_EQ(minor(status.st_rdev), 3U);
}

} // namespace
