// The sweep's radial step, 1e-6 rho_c^(-1/3), against its values worked out
// in 60-digit arithmetic (Python's mpmath 1.3) for the sweep's own densities
// (the doubles 10^(0.1 k)) and the double nearest -1/3, rounded to doubles.

#include "korvane/sweep.hpp"

#include <gtest/gtest.h>

namespace {

struct step_case {
    int k;
    double rho_c;
    double h;
};

constexpr step_case step_cases[] = {
    {0, 1.0, 1e-06},
    {3, 1.9952623149688797, 7.943282347242815e-07},
    {10, 10.000000000000002, 4.641588833612779e-07},
    {17, 50.11872336272724, 2.712272579332028e-07},
    {20, 100.00000000000003, 2.1544346900318838e-07},
};

TEST(SweepStep, ShrinksAsTheCubeRootOfTheCentralDensity)
{
    for (const step_case& c : step_cases) {
        SCOPED_TRACE(c.k);
        EXPECT_DOUBLE_EQ(korvane::sweep_density(c.k), c.rho_c);
        EXPECT_DOUBLE_EQ(korvane::sweep_step(c.rho_c), c.h);
    }
}

} // namespace
