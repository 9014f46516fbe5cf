#include "common/command_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr common::program_description program{"prog", "table.txt", "Computes things.\n"};

std::optional<common::argument_answer> answer(std::vector<const char*> arguments)
{
    return common::answer_arguments(arguments, program);
}

// The answer to `arguments` where one is expected: none, as for a run, fails
// the test.
common::argument_answer expected_answer(std::vector<const char*> arguments)
{
    std::optional<common::argument_answer> reply = answer(std::move(arguments));
    if (!reply) {
        ADD_FAILURE() << "no answer: the program would run";
        return {-1, "", ""};
    }
    return *reply;
}

TEST(CommandLine, NoArgumentRuns)
{
    EXPECT_FALSE(answer({}).has_value());
}

TEST(CommandLine, HelpIsTheUsageOnStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const auto help = expected_answer({option});
        EXPECT_EQ(help.exit_status, 0);
        EXPECT_EQ(help.standard_error, "");
        const std::string& text = help.standard_output;
        EXPECT_TRUE(text.starts_with("Usage: prog [--help | --version]\n\nComputes things.\n"))
            << text;
        // What a user must learn before a run: the options, how the table
        // is replaced and when it is safe, and each exit status.
        for (const char* says : {
                 "  -h, --help     print this text and exit\n",
                 "      --version  print the version and exit\n",
                 "The new table is written to a hidden file beside table.txt, synced to disk,\n"
                 "renamed over table.txt, and its directory synced: once the program\n"
                 "exits with 0, the new table survives a power cut.",
                 "A run that fails or is\ninterrupted before the rename leaves an earlier "
                 "table.txt as it was.\n",
                 "Exit status: 0 on success, 1 if table.txt cannot be written or the\n"
                 "computation fails (one line on standard error says why), 2 for an unknown\n"
                 "argument, 3 if memory runs out or the program fails internally.\n",
             }) {
            EXPECT_NE(text.find(says), std::string::npos) << "missing: " << says << "\nin:\n"
                                                          << text;
        }
        // The last lines say where the table's columns are explained, both
        // installed and before.
        EXPECT_TRUE(text.ends_with("\nThe columns of table.txt, their units and conversions: "
                                   "man prog\n(before installing, from the source tree: "
                                   "man -l build/programs/man/prog.1)\n"))
            << text;
    }
}

TEST(CommandLine, VersionIsTheProjects)
{
    const auto version = expected_answer({"--version"});
    EXPECT_EQ(version.exit_status, 0);
    EXPECT_EQ(version.standard_output, "prog " PROJECT_VERSION "\n");
    EXPECT_EQ(version.standard_error, "");
}

TEST(CommandLine, AnythingElseIsRefusedNamingTheArgument)
{
    struct refusal {
        std::vector<const char*> arguments;
        const char* named;
    };
    for (const refusal& refusal :
         {refusal{{"foo"}, "foo"}, refusal{{"--helpme"}, "--helpme"}, refusal{{"-"}, "-"},
          refusal{{""}, ""}, refusal{{"--help", "--help"}, "--help"},
          refusal{{"--version", "x"}, "x"}, refusal{{"x", "--help"}, "x"}}) {
        SCOPED_TRACE(refusal.named);
        const auto refused = expected_answer(refusal.arguments);
        EXPECT_EQ(refused.exit_status, 2);
        EXPECT_EQ(refused.standard_output, "");
        EXPECT_EQ(refused.standard_error, std::string("prog: unexpected argument '") +
                                              refusal.named + "' (see 'prog --help')\n");
    }
}

} // namespace
