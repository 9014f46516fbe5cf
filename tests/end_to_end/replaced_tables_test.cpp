// The programs end to end when they succeed where the table is not a plain
// new file: the new table keeps an earlier table's mode or takes the umask,
// symbolic links stay links and the file they lead to is replaced, and a
// FIFO is written in place. Each run computes the whole sequence.

#include "korvane/table_comparison.hpp"
#include "support/directory_snapshot.hpp"
#include "support/file_contents.hpp"
#include "support/program_run.hpp"
#include "support/programs.hpp"
#include "support/reference_table.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::directory_entry;
using test_support::directory_snapshot;
using test_support::program_under_test;

constexpr const char* earlier_table = "an earlier table, to be replaced\n";
constexpr const char* new_table = "(the program's table)";

void write_earlier_table(const fs::path& file, fs::perms mode)
{
    std::ofstream(file) << earlier_table;
    fs::permissions(file, mode);
}

// The table a program writes, against its committed reference: korvane's
// second column may move within its tolerance off glibc's FMA code paths.
void expect_the_programs_table(const program_under_test& program, const std::string& table)
{
    const std::string reference = test_support::reference_table(program.table);
    if (std::string(program.name) == "korvane") {
        korvane_test::expect_same_table(table, reference);
    } else {
        EXPECT_EQ(table, reference);
    }
}

// A table to replace, directly or through links into other directories,
// with or without an earlier table there, and the mode the new one must get.
struct replacement {
    const char* name;
    mode_t umask;
    std::optional<fs::perms> earlier_mode; // none: no earlier table
    bool through_links;
    unsigned mode;
};

void PrintTo(const replacement& case_, std::ostream* out)
{
    *out << case_.name;
}

std::vector<replacement> replacements()
{
    return {
        {"TakesTheUmask", 027, std::nullopt, false, 0640},
        {"KeepsItsMode", 077, fs::perms(0604), false, 0604},
        {"LinksStayLinks", 022, fs::perms(0660), true, 0660},
        {"DanglingLink", 022, std::nullopt, true, 0644},
    };
}

class ReplacedTable : public testing::TestWithParam<std::tuple<program_under_test, replacement>> {};

TEST_P(ReplacedTable, HoldsTheNewTableAlone)
{
    const auto& [program, replacement] = GetParam();
    const std::string table = program.table;
    const test_support::scratch_directory scratch;
    const fs::path run_in = scratch.path() / "run";
    fs::create_directory(run_in);
    fs::permissions(run_in, fs::perms(0755));
    directory_snapshot expected{{"run", directory_entry{"directory", 0755, ""}}};

    // Through links, the program finds its table in run/ a link into
    // links/, and that a link relative to its own directory, links/, not to
    // the program's: a relative link is read from where it stands.
    std::string file = "run/" + table;
    if (replacement.through_links) {
        file = "links/tables/" + table;
        fs::create_directories(scratch.path() / "links/tables");
        for (const char* directory : {"links", "links/tables"}) {
            fs::permissions(scratch.path() / directory, fs::perms(0755));
            expected.emplace(directory, directory_entry{"directory", 0755, ""});
        }
        const std::pair<std::string, std::string> links[] = {{"run/" + table, "../links/" + table},
                                                             {"links/" + table, "tables/" + table}};
        for (const auto& [link, target] : links) {
            fs::create_symlink(target, scratch.path() / link);
            expected.emplace(link, directory_entry{"link", 0777, target});
        }
    }
    expected.emplace(file, directory_entry{"file", replacement.mode, new_table});
    if (replacement.earlier_mode) {
        write_earlier_table(scratch.path() / file, *replacement.earlier_mode);
    }

    const auto run = test_support::run_program(program.path, run_in, {.umask = replacement.umask});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error, "");

    directory_snapshot after = test_support::snapshot(scratch.path());
    ASSERT_TRUE(after.contains(file));
    expect_the_programs_table(program, after[file].content);
    after[file].content = new_table;
    EXPECT_EQ(after, expected);
}

INSTANTIATE_TEST_SUITE_P(, ReplacedTable,
                         testing::Combine(testing::ValuesIn(test_support::both_programs()),
                                          testing::ValuesIn(replacements())),
                         test_support::program_and_case_name());

class Fifo : public testing::TestWithParam<program_under_test> {};

TEST_P(Fifo, IsWrittenInPlaceAndAReaderGetsTheWholeTable)
{
    const program_under_test program = GetParam();
    const test_support::scratch_directory directory;
    const fs::path fifo = directory.path() / program.table;
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    fs::permissions(fifo, fs::perms(0644));

    std::string received;
    std::thread reader([&] { received = test_support::read_file(fifo); });
    const auto run = test_support::run_program(program.path, directory.path());
    // A program that never opened the FIFO would leave the reader waiting
    // for a writer: release it.
    const int release = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (release >= 0) {
        close(release);
    }
    reader.join();

    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_error, "");
    expect_the_programs_table(program, received);
    EXPECT_EQ(test_support::snapshot(directory.path()),
              (directory_snapshot{{program.table, directory_entry{"fifo", 0644, ""}}}));
}

INSTANTIATE_TEST_SUITE_P(, Fifo, testing::ValuesIn(test_support::both_programs()),
                         test_support::program_name());

} // namespace
