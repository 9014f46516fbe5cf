#pragma once

// The two programs as the end-to-end tests run them, and what every such
// test checks of the machine afterwards.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <tuple>

namespace test_support {

struct program_under_test {
    const char* name;  // "korvane"
    const char* path;  // the built executable
    const char* table; // the file it writes, "data2.xlsx"
};

program_under_test korvane();
program_under_test miretta();
std::array<program_under_test, 2> both_programs();

void PrintTo(const program_under_test& program, std::ostream* out);

// The program's name with a capital, as a test's name begins.
std::string test_name_of(const program_under_test& program);

// Names of parametrised tests: "Korvane" for a program, "Korvane_<case>" for
// a program and a case with a name.
struct program_name {
    std::string operator()(const testing::TestParamInfo<program_under_test>& info) const
    {
        return test_name_of(info.param);
    }
};

struct program_and_case_name {
    template <typename Case>
    std::string
    operator()(const testing::TestParamInfo<std::tuple<program_under_test, Case>>& info) const
    {
        return test_name_of(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    }
};

// /dev/full is still the character device 1:7: no run, however it went,
// may rename a file over a device node (the tests run as root).
void expect_full_device_intact();

} // namespace test_support
