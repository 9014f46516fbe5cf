// The table's line of a model, against the decimals of its three numbers
// worked out independently in 60-digit arithmetic (Python's mpmath 1.3) from
// the same doubles: log10(rho_c) to one decimal, -ln r to ten and m to six.
// None of these numbers lies within a fifth of a unit of its last printed
// place from a rounding boundary, so any maths library within an ulp prints
// them alike.

#include "korvane/table.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct line_case {
    double rho_c;
    double r;
    double m;
    const char* line;
};

// Lines 1, 16, 17 and 21 of the sweep, with radii and masses of a few more
// digits than the table prints.
constexpr line_case line_cases[] = {
    {1.0, 2.078211999926981, 0.59926012345, "0.0\t-0.7315079086\t0.599260\n"},
    {31.622776601683793, 0.9834983939531121, 1.40877123456, "1.5\t0.0166392741\t1.408771\n"},
    {39.810717055349734, 0.9297055385992148, 1.41585698765, "1.6\t0.0728873681\t1.415857\n"},
    {100.0, 0.7448351467051657, 1.35508234567, "2.0\t0.2945923647\t1.355082\n"},
};

std::string line_of(const korvane::model& ended)
{
    std::array<char, 128> text{};
    std::FILE* stream = fmemopen(text.data(), text.size(), "w");
    EXPECT_NE(stream, nullptr);
    EXPECT_TRUE(korvane::output(ended, stream));
    EXPECT_EQ(std::fclose(stream), 0);
    return text.data();
}

TEST(TableLine, LogDensityMinusLogRadiusAndMassAtTheirDecimals)
{
    for (const line_case& c : line_cases) {
        korvane::model ended = korvane::centred_model(c.rho_c, 1e-6);
        ended.r = c.r;
        ended.m = c.m;
        ended.ended = true;
        EXPECT_EQ(line_of(ended), c.line);
    }
}

TEST(TableLine, AFailedWriteIsReported)
{
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(std::setvbuf(full, nullptr, _IONBF, 0), 0);
    EXPECT_FALSE(korvane::output(korvane::centred_model(1.0, 1e-6), full));
    EXPECT_EQ(std::fclose(full), 0);
}

} // namespace
