// The program end to end: the table of 100 models, written silently, byte
// for byte the committed reference, with the mass maximum where the physics
// of the 100 m step puts it.

#include "support/file_contents.hpp"
#include "support/program_run.hpp"
#include "support/programs.hpp"
#include "support/reference_table.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class Table : public testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        const test_support::scratch_directory directory;
        const auto run = test_support::run_program(test_support::miretta().path, directory.path());
        ASSERT_EQ(run.exit_status, 0);
        ASSERT_EQ(run.standard_output, "");
        ASSERT_EQ(run.standard_error, "");
        content() = test_support::read_file(directory.path() / "data.txt");
        lines() = test_support::read_lines(directory.path() / "data.txt");
    }

    static std::string& content()
    {
        static std::string text;
        return text;
    }

    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> all;
        return all;
    }

    // Column `column` (0, 1 or 2) of line `number` (from 1).
    static double value(std::size_t number, int column)
    {
        std::istringstream line(lines().at(number - 1));
        std::string field;
        for (int c = 0; c <= column; ++c) {
            std::getline(line, field, ',');
        }
        return std::stod(field);
    }
};

TEST_F(Table, EqualsTheReferenceByteForByte)
{
    // sqrt is correctly rounded and pow and exp round the same on every code
    // path of the maths library here, so this table has no tolerance.
    EXPECT_EQ(content(), test_support::reference_table("data.txt"));
}

TEST_F(Table, MassPeaksOnLine63AsTheRadiusFalls)
{
    ASSERT_EQ(lines().size(), 100U);
    for (std::size_t k = 2; k <= 100; ++k) {
        SCOPED_TRACE(k);
        EXPECT_LT(value(k, 0), 0.0);
        EXPECT_LT(value(k, 2), value(k - 1, 2));
        if (k <= 63) {
            EXPECT_GT(value(k, 1), value(k - 1, 1));
        } else {
            EXPECT_LT(value(k, 1), value(k - 1, 1));
        }
    }
}

} // namespace
