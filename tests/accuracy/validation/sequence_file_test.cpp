// The converged sequences as comma-separated files in physical units.

#include "accuracy/validation/sequence_file.hpp"

#include "support/file_contents.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace accuracy;

quantity_study quantity(double printed, double converged)
{
    return {printed, printed, {converged, converged}, {}, {}};
}

TEST(SequenceFile, ReadsKorvaneInTheRoundUnits)
{
    // The README's reading: 10 km, 1e30 kg = 0.502914 M_sun (IAU 2015 and
    // CODATA 2018), and 1.00088e17 kg/m^3 per unit of density.
    const physical_reading korvane = korvane_reading();
    EXPECT_EQ(korvane.length_km, 10.0);
    EXPECT_NEAR(korvane.mass_msun, 0.502914, 0.5e-6);
    EXPECT_NEAR(korvane.density_kg_m3, 1.00088e17, 0.5e12);
}

TEST(SequenceFile, WritesAHeaderAndOneLineEachWithTheTablesErrors)
{
    const test_support::scratch_directory scratch;
    const scheme_study study{"test",
                             "none",
                             0,
                             {{1, 2.0, quantity(1.5, 1.2), quantity(0.25, 0.5)},
                              {2, 4.0, quantity(1.0, 1.0), quantity(0.125, 0.125)}}};
    write_sequence(study, {10.0, 0.001, 0.5}, scratch.path() / "sequence.csv");
    const std::vector<std::string> expected{
        "line,central_density_kg_m3,radius_km,mass_msun,table_radius_km,table_mass_msun,"
        "table_radius_rel_error,table_mass_rel_error",
        "1,20,0.0005,0.6,0.00025,0.75,-0.5,0.25", "2,40,0.000125,0.5,0.000125,0.5,0,0"};
    EXPECT_EQ(test_support::read_lines(scratch.path() / "sequence.csv"), expected);
}

TEST(SequenceFile, ThatCannotBeWrittenThrowsNamingIt)
{
    const test_support::scratch_directory scratch;
    const std::filesystem::path file = scratch.path() / "no such folder" / "sequence.csv";
    try {
        write_sequence({"test", "none", 0, {}}, miretta_reading(), file);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

} // namespace
