#include "accuracy/ladder/table.hpp"

#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Reads `text` as a table of 2 lines of 3 comma-separated numbers.
accuracy::table read(const std::string& text)
{
    const test_support::scratch_directory directory;
    const auto file = directory.path() / "table.txt";
    std::ofstream(file) << text;
    return accuracy::read_table(file, ',', 2, 3);
}

TEST(ReadTable, ReadsThePrintedFields)
{
    const accuracy::table rows = read("-0.69321,2.47434e+29,1.54155e+07\n1.0,-2,17500\n");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0][1], "2.47434e+29");
    EXPECT_EQ(rows[1][0], "1.0");
}

TEST(ReadTable, RefusesWhatIsNotTheTableWithOneLine)
{
    struct refusal {
        const char* name;
        const char* text;
        const char* reason;
    };
    for (const refusal& r : {
             refusal{"short", "1,2,3\n", "1 lines, expected 2"},
             refusal{"long", "1,2,3\n4,5,6\n7,8,9\n", "line 3 is one too many: expected 2 lines"},
             refusal{"a field missing", "1,2,3\n4,5\n", "line 2 does not have 3 fields"},
             refusal{"a word", "1,2,3\n4,five,6\n",
                     "line 2 has a field that is not a number: 'five'"},
             refusal{"a number and more", "1,2,3x\n4,5,6\n",
                     "line 1 has a field that is not a number: '3x'"},
             refusal{"an empty field", "1,,3\n4,5,6\n",
                     "line 1 has a field that is not a number: ''"},
         }) {
        SCOPED_TRACE(r.name);
        try {
            (void)read(r.text);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& failure) {
            const std::string what = failure.what();
            EXPECT_TRUE(what.ends_with(std::string("table.txt: ") + r.reason)) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

// A file that cannot be read: its name, the system's reason, and where the
// table comes from.
TEST(ReadTable, RefusesAFileItCannotReadWithTheReason)
{
    const test_support::scratch_directory directory;
    const struct {
        std::filesystem::path file;
        std::string line;
    } cases[] = {
        {directory.path() / "data.txt",
         (directory.path() / "data.txt").string() +
             ": cannot be read: No such file or directory (make run writes it)"},
        {directory.path(), directory.path().string() + ": cannot be read: Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            (void)accuracy::read_table(c.file, ',', 2, 3);
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(failure.what(), c.line);
        }
    }
}

} // namespace
