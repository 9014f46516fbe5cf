// miretta's white dwarfs against Chandrasekhar's (1935) Table III.

#include "accuracy/validation/chandrasekhar_1935.hpp"

#include "support/file_contents.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace accuracy;

TEST(Chandrasekhar1935, AgreesWithTableThreeToItsPrintedDigits)
{
    const chandrasekhar_1935_comparison comparison = compare_with_chandrasekhar_1935();
    ASSERT_EQ(comparison.points.size(), chandrasekhar_1935_table().size());
    for (const chandrasekhar_1935_point& p : comparison.points) {
        const double y = p.published.inverse_y0_squared;
        // Every mass within the rounding of its last digit.
        EXPECT_LE(std::abs(p.mass_difference()), 0.5) << "1/y0^2 = " << y;
        // Every radius within one unit of its last digit, but that of
        // 1/y0^2 = 0.1, printed 0.9936, which the integration puts at
        // 0.99341: two units below (the documents say so).
        if (y == 0.1) {
            EXPECT_NEAR(p.radius_difference(), -1.9, 0.1);
        } else {
            EXPECT_LE(std::abs(p.radius_difference()), 1.0) << "1/y0^2 = " << y;
        }
    }
    // The fitted length and the table's limit lie within 2 % of what
    // miretta's constants give for mu_e = 1: Chandrasekhar's constants were
    // those of 1935.
    EXPECT_NEAR(comparison.fitted_length / comparison.length_for_mue, 1.0, 0.02);
    EXPECT_NEAR(chandrasekhar_1935_table().back().mass / comparison.limit_for_mue, 1.0, 0.02);
}

TEST(Chandrasekhar1935, WritesEachRowWithTheTablesOwnDigits)
{
    const test_support::scratch_directory scratch;
    const chandrasekhar_1935_comparison comparison = compare_with_chandrasekhar_1935();
    std::ostringstream summary;
    write_chandrasekhar_1935(comparison, scratch.path() / "table.csv", summary);
    const std::vector<std::string> lines = test_support::read_lines(scratch.path() / "table.csv");
    ASSERT_EQ(lines.size(), chandrasekhar_1935_table().size() + 1);
    EXPECT_EQ(lines[0], "inverse_y0_squared,table_mass_msun,mass_msun,mass_difference_last_digits,"
                        "table_radius_1e9_cm,radius_1e9_cm,radius_difference_last_digits");
    // The published values as printed, trailing zeros and four decimals
    // kept.
    EXPECT_TRUE(lines[4].starts_with("0.4,2.440,")) << lines[4];
    EXPECT_NE(lines[7].find(",0.9936,"), std::string::npos) << lines[7];
    EXPECT_TRUE(summary.str().starts_with("validation: Chandrasekhar (1935) Table III: masses "
                                          "within 0.43 and radii within 1.87 units"))
        << summary.str();
}

} // namespace
