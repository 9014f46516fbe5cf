// The programs' command line end to end: --help and --version answer, any
// other argument is refused, and none of them computes or touches a file.

#include "support/directory_snapshot.hpp"
#include "support/program_run.hpp"
#include "support/programs.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using test_support::program_under_test;

// One command line case: its test name, the arguments after the program path, and the expected
// exit status, where 0 selects the help and version checks below and any other value selects the
// refusal checks.
struct arguments {
    const char* name;
    std::vector<std::string> list;
    int exit_status;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is shown by its
// name.
void PrintTo(const arguments& case_, std::ostream* out)
{
    *out << case_.name;
}

std::vector<arguments> argument_cases()
{
    // Status 2 marks every refusal, even a valid option followed by an extra argument, as in
    // HelpAndMore.
    return {
        {"Help", {"--help"}, 0},
        {"ShortHelp", {"-h"}, 0},
        {"Version", {"--version"}, 0},
        {"Unknown", {"foo"}, 2},
        {"MisspeltOption", {"--versions"}, 2},
        {"HelpAndMore", {"--help", "foo"}, 2},
    };
}

// Runs `program` with `options` in a directory that holds an earlier table,
// and expects the directory to be left exactly as it was.
test_support::program_run run_beside_a_table(const program_under_test& program,
                                             const test_support::run_options& options)
{
    const test_support::scratch_directory directory;
    // The earlier table is written before the snapshot, so renaming, truncating or removing it
    // shows up as a difference.
    std::ofstream(directory.path() / program.table) << "an earlier table, to be kept\n";
    const auto before = test_support::snapshot(directory.path());
    auto run = test_support::run_program(program.path, directory.path(), options);
    // EXPECT rather than ASSERT, so the run is still returned and its status and output still
    // checked when the directory changed.
    EXPECT_EQ(test_support::snapshot(directory.path()), before);
    return run;
}

class Arguments : public testing::TestWithParam<std::tuple<program_under_test, arguments>> {};

TEST_P(Arguments, NeverTouchTheTable)
{
    const auto& [program, arguments] = GetParam();
    const auto run = run_beside_a_table(program, {.arguments = arguments.list});
    EXPECT_EQ(run.exit_status, arguments.exit_status);
    if (arguments.exit_status == 0) {
        EXPECT_NE(run.standard_output, "");
        EXPECT_EQ(run.standard_error, "");
    } else {
        EXPECT_EQ(run.standard_output, "");
        EXPECT_TRUE(run.standard_error.starts_with(std::string(program.name) + ": "))
            << run.standard_error;
        // A refusal is exactly one line, because its only newline is its last character; an empty
        // message is caught by the prefix check above, since find and size() - 1 would both give
        // npos here.
        EXPECT_EQ(run.standard_error.find('\n'), run.standard_error.size() - 1)
            << run.standard_error;
    }
}

INSTANTIATE_TEST_SUITE_P(, Arguments,
                         testing::Combine(testing::ValuesIn(test_support::both_programs()),
                                          testing::ValuesIn(argument_cases())),
                         test_support::program_and_case_name());

class Answer : public testing::TestWithParam<program_under_test> {};

TEST_P(Answer, VersionIsTheProjects)
{
    const auto run = run_beside_a_table(GetParam(), {.arguments = {"--version"}});
    // PROJECT_VERSION is pasted onto " " as adjacent string literals, so the expected line is the
    // name, one space, the version and a newline.
    EXPECT_EQ(run.standard_output, std::string(GetParam().name) + " " PROJECT_VERSION "\n");
}

TEST_P(Answer, HelpThatCannotBeWrittenFails)
{
    // Writing to /dev/full fails with ENOSPC, so status 1 and this message are required.
    const auto run =
        run_beside_a_table(GetParam(), {.arguments = {"--help"}, .standard_output = "/dev/full"});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_error,
              std::string(GetParam().name) + ": standard output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(, Answer, testing::ValuesIn(test_support::both_programs()),
                         test_support::program_name());

} // namespace
