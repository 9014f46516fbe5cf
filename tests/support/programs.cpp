#include "support/programs.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace test_support {

program_under_test korvane()
{
    return {"korvane", KORVANE_PATH, "data2.xlsx"};
}

program_under_test miretta()
{
    return {"miretta", MIRETTA_PATH, "data.txt"};
}

std::array<program_under_test, 2> both_programs()
{
    return {korvane(), miretta()};
}

void PrintTo(const program_under_test& program, std::ostream* out)
{
    *out << program.name;
}

std::string test_name_of(const program_under_test& program)
{
    std::string name = program.name;
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

void expect_full_device_intact()
{
    struct stat status = {};
    ASSERT_EQ(stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_EQ(major(status.st_rdev), 1U);
    EXPECT_EQ(minor(status.st_rdev), 7U);
}

} // namespace test_support
