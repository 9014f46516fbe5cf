// The validation computed from korvane's reference table and a study of the
// white dwarfs, and written as the figures read it.

#include "accuracy/validation/validation.hpp"

#include "accuracy/validation/physical_constants.hpp"
#include "support/file_contents.hpp"
#include "support/reference_table.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

accuracy::table reference_korvane_table()
{
    const test_support::scratch_directory directory;
    std::ofstream(directory.path() / "data2.xlsx") << test_support::reference_table("data2.xlsx");
    return accuracy::read_table(directory.path() / "data2.xlsx", '\t', 21, 3);
}

// A study whose last line stands for the densest white dwarf.
accuracy::scheme_study white_dwarfs()
{
    const accuracy::quantity_study radius{17500.0, 17500.0, {false, nan, 17400.0, nan, 400.0}};
    return {"miretta",
            "shell step",
            {{1, {2.47e29, 2.47e29, {true, 1.0, 2.48e29, 1e24, nan}}, radius},
             {100, {2.36822e30, 2.36822e30, {true, 1.0, 2.5e30, 7e24, nan}}, radius}}};
}

// A coarse step keeps the search for the maximum mass fast (mass error
// about 1e-8, radius 1e-5).
accuracy::validation computed()
{
    return accuracy::validate(reference_korvane_table(), white_dwarfs(), 1e-5);
}

TEST(Validation, TakesTheTablesLargestMassAndTheDensestWhiteDwarf)
{
    const accuracy::validation v = computed();
    // Line 17 of the reference table: "1.6\t0.0728873681\t1.415857".
    EXPECT_EQ(v.table_max_line, 17);
    EXPECT_EQ(v.table_max_mass, 1.415857);
    EXPECT_DOUBLE_EQ(v.table_max_radius, std::exp(-0.0728873681));
    EXPECT_EQ(v.densest_white_dwarf.line, 100);
    // The search lies above the table's grid maximum, between its lines 17
    // and 18 (t_c 2.995 and 3.176).
    EXPECT_GT(v.true_maximum.mass, v.table_max_mass);
    EXPECT_GT(v.true_maximum.t_c, 2.995);
    EXPECT_LT(v.true_maximum.t_c, 3.176);
    EXPECT_EQ(v.chandrasekhar_mass, accuracy::chandrasekhar_mass(v.lane_emden.omega));
}

TEST(Validation, IsWrittenAsNamedValuesInPhysicalUnits)
{
    const accuracy::validation v = computed();
    const test_support::scratch_directory directory;
    std::ostringstream summary;
    accuracy::write_validation(v, directory.path() / "validation.txt", summary);

    std::map<std::string, double> values;
    for (const std::string& line : test_support::read_lines(directory.path() / "validation.txt")) {
        std::istringstream in(line);
        std::string name;
        std::string equals;
        double value = nan;
        ASSERT_TRUE(in >> name >> equals >> value) << line;
        EXPECT_EQ(equals, "=");
        values[name] = value;
    }
    // The table's largest mass in the round units (M_u = 1e30 kg, L = 10 km):
    // 0.7121 solar masses at 9.30 km, as the README and docs/physics.md give them.
    EXPECT_EQ(values["korvane_table_max_line"], 17);
    EXPECT_NEAR(values["korvane_table_max_mass_msun"], 0.7121, 0.00005);
    EXPECT_NEAR(values["korvane_table_max_radius_km"], 9.30, 0.005);
    EXPECT_NEAR(values["korvane_true_max_mass_msun"], 0.7122, 0.0001);
    EXPECT_NEAR(values["solar_mass_kg"], accuracy::si::solar_mass, 1e21);
    EXPECT_NEAR(values["chandrasekhar_mass_kg"], v.chandrasekhar_mass, 1e21);
    EXPECT_NEAR(values["miretta_densest_table_below_chandrasekhar"],
                (v.chandrasekhar_mass - 2.36822e30) / v.chandrasekhar_mass, 1e-9);
    EXPECT_EQ(summary.str().find("validation: korvane's units L = 10 km"), 0U) << summary.str();
}

} // namespace
