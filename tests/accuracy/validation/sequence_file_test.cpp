// The converged sequences as comma-separated files in physical units, and
// the one that docs/ ships for korvane against an integration of its own.

#include "accuracy/validation/sequence_file.hpp"

#include "accuracy/high_order/relativistic_star.hpp"
#include "korvane/equation_of_state.hpp"
#include "korvane/sweep.hpp"
#include "support/file_contents.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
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

// korvane's model of central parameter t_c integrated on its own: the
// structure equations with s = sqrt(t_c - t) as the independent variable,
// in which r(s) and m(s) are smooth from the centre (r ~ s / sqrt(a)) to the
// surface, the fixed end s = sqrt(t_c), so that no surface is searched
// for; classical Runge-Kutta of fourth order at n and 2n steps, extrapolated
// (Richardson, order 4). Returns {R, M} in korvane's units. At 32000 steps
// it agrees with the shipped values to 2.4e-11, at 16000 to 3e-10.
std::array<double, 2> korvane_model_in_s(double t_c, int n)
{
    constexpr const tov_coefficients& c = korvane_coefficients;
    const auto slopes = [t_c](double s, const std::array<double, 2>& rm) {
        const double r = rm[0];
        const double m = rm[1];
        const fermi_gas_matter at = fermi_gas_matter_at(t_c - s * s, c);
        const double dr_dt = -at.dq_over_enthalpy * r * (c.schwarzschild * r - 2.0 * m) /
                             (m + c.mass * r * r * r * at.q);
        const double dr_ds = -2.0 * s * dr_dt;
        return std::array<double, 2>{dr_ds, c.mass * r * r * at.rho * dr_ds};
    };
    // The series about the centre, t = t_c - a r^2, m = B rho_c r^3 / 3.
    const fermi_gas_matter centre = fermi_gas_matter_at(t_c, c);
    const double a = (centre.q + centre.rho) * c.mass * (centre.rho / 3.0 + centre.q) /
                     (2.0 * c.schwarzschild * centre.dq);
    const double s0 = 1e-5 * std::sqrt(t_c);
    const auto integrate = [&](int steps) {
        const double r0 = s0 / std::sqrt(a);
        std::array<double, 2> y{r0, c.mass * centre.rho * r0 * r0 * r0 / 3.0};
        const double h = (std::sqrt(t_c) - s0) / steps;
        for (int k = 0; k < steps; ++k) {
            const double s = s0 + k * h;
            const auto at = [&](double ds, const std::array<double, 2>& slope, double f) {
                return slopes(s + ds, {y[0] + f * h * slope[0], y[1] + f * h * slope[1]});
            };
            const std::array<double, 2> k1 = slopes(s, y);
            const std::array<double, 2> k2 = at(h / 2.0, k1, 0.5);
            const std::array<double, 2> k3 = at(h / 2.0, k2, 0.5);
            const std::array<double, 2> k4 = at(h, k3, 1.0);
            for (std::size_t i = 0; i < 2; ++i) {
                y[i] += h / 6.0 * (k1[i] + 2.0 * k2[i] + 2.0 * k3[i] + k4[i]);
            }
        }
        return y;
    };
    const std::array<double, 2> coarse = integrate(n);
    const std::array<double, 2> fine = integrate(2 * n);
    return {fine[0] + (fine[0] - coarse[0]) / 15.0, fine[1] + (fine[1] - coarse[1]) / 15.0};
}

TEST(SequenceFile, ShippedKorvaneAgreesWithAnIntegrationInS)
{
    // The sequence file's converged columns come from the study's two
    // methods, in r and then in t; here each line's model is integrated in
    // s instead, by another method, and read in the same units.
    const physical_reading units = korvane_reading();
    std::ifstream in(SOURCE_DIRECTORY "/docs/korvane-sequence.csv");
    std::string line;
    std::getline(in, line);
    int lines = 0;
    while (std::getline(in, line)) {
        std::vector<double> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) {
            row.push_back(std::stod(field));
        }
        ASSERT_GE(row.size(), 4U) << line;
        const double t_c = korvane::tc(korvane::sweep_density(static_cast<int>(row[0]) - 1));
        const std::array<double, 2> star = korvane_model_in_s(t_c, 32000);
        const double rho_c = fermi_gas_matter_at(t_c, korvane_coefficients).rho;
        EXPECT_NEAR(row[1] / (rho_c * units.density_kg_m3), 1.0, 1e-9) << line;
        EXPECT_NEAR(row[2] / (star[0] * units.length_km), 1.0, 1e-9) << line;
        EXPECT_NEAR(row[3] / (star[1] * units.mass_msun), 1.0, 1e-9) << line;
        ++lines;
    }
    EXPECT_EQ(lines, korvane::sweep_models);
}

} // namespace
