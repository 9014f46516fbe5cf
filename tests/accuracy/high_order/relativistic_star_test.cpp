// korvane's equations to high order, in the limit where they are Newtonian.

#include "accuracy/high_order/relativistic_star.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The Lane-Emden polytrope of index 3/2: Horedt (2004), Polytropes,
// table 4.1.
constexpr double xi_1 = 3.653753736;
constexpr double omega = 2.714055120;

TEST(RelativisticStar, AtLowDensityIsTheThreeHalvesPolytrope)
{
    // For small t, rho = E t^3/6 and q = Q t^5/160: q = k rho^(5/3) with
    // k = Q 6^(5/3) / (160 E^(5/3)); and with q << rho and 2m << A r the
    // equations are Newtonian, dq/dr = -rho m / (A r^2), dm/dr = B r^2 rho.
    // The star is then the n = 3/2 polytrope: R = alpha xi_1 and
    // M = B alpha^3 rho_c omega, alpha^2 = (5/2) k rho_c^(-1/3) A / B. At
    // t_c = 1e-3 the corrections are of order q/rho ~ t_c^2.
    const accuracy::tov_coefficients c = accuracy::korvane_coefficients;
    constexpr double t_c = 1e-3;
    const double rho_c = c.energy_density * t_c * t_c * t_c / 6.0;
    const double k =
        c.pressure * std::pow(6.0, 5.0 / 3.0) / (160.0 * std::pow(c.energy_density, 5.0 / 3.0));
    const double alpha =
        std::sqrt(2.5 * k * std::pow(rho_c, -1.0 / 3.0) * c.schwarzschild / c.mass);
    const accuracy::star s = accuracy::relativistic_star(t_c);
    EXPECT_NEAR(s.radius / (alpha * xi_1), 1.0, 1e-5);
    EXPECT_NEAR(s.mass / (c.mass * alpha * alpha * alpha * rho_c * omega), 1.0, 1e-5);
}

} // namespace
