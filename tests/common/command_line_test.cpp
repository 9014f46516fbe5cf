#include "common/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr common::program_description program{"prog", "table.txt", "Computes things.\n"};

std::optional<common::argument_answer> answer(std::vector<const char*> arguments)
{
    return common::answer_arguments(arguments, program);
}

TEST(CommandLine, NoArgumentRuns)
{
    EXPECT_FALSE(answer({}).has_value());
}

TEST(CommandLine, HelpIsTheUsageOnStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const auto help = answer({option});
        ASSERT_TRUE(help.has_value());
        EXPECT_EQ(help->exit_status, 0);
        EXPECT_EQ(help->standard_error, "");
        const std::string& text = help->standard_output;
        EXPECT_TRUE(text.starts_with("Usage: prog [--help | --version]\n\nComputes things.\n"))
            << text;
        EXPECT_NE(text.find("Exit status"), std::string::npos);
        // The last line says where the table's columns are explained.
        EXPECT_TRUE(text.ends_with("\nThe columns of table.txt, their units and conversions: "
                                   "man prog\n"))
            << text;
    }
}

TEST(CommandLine, VersionIsTheProjects)
{
    const auto version = answer({"--version"});
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->exit_status, 0);
    EXPECT_EQ(version->standard_output, "prog " PROJECT_VERSION "\n");
    EXPECT_EQ(version->standard_error, "");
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
        const auto refused = answer(refusal.arguments);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->exit_status, 2);
        EXPECT_EQ(refused->standard_output, "");
        EXPECT_EQ(refused->standard_error, std::string("prog: unexpected argument '") +
                                               refusal.named + "' (see 'prog --help')\n");
    }
}

} // namespace
