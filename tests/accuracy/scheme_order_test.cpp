// The observed order of each program's scheme on one model at coarse steps.
// A scheme of lower order than it should be (a midpoint corrector that takes
// a slope with the start values instead of the predicted ones, say) shows
// here: its error halves with the step instead of quartering.

#include "accuracy/ladder/convergence.hpp"
#include "korvane/model.hpp"
#include "miretta/model.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

struct scheme {
    const char* name;
    double (*mass)(double step); // one model's mass at `step`
    double coarsest_step;
    double low, high; // the band the observed order must lie in
};

void PrintTo(const scheme& s, std::ostream* out)
{
    *out << s.name;
}

class SchemeOrder : public testing::TestWithParam<scheme> {};

TEST_P(SchemeOrder, MassConverges)
{
    const scheme& s = GetParam();
    std::array<double, 4> mass{};
    for (std::size_t k = 0; k < mass.size(); ++k) {
        mass[k] = s.mass(std::ldexp(s.coarsest_step, -static_cast<int>(k)));
    }
    for (std::size_t k = 0; k + 2 < mass.size(); ++k) {
        const double order = accuracy::observed_order(mass[k], mass[k + 1], mass[k + 2]);
        EXPECT_GT(order, s.low) << "steps " << k << " to " << k + 2;
        EXPECT_LT(order, s.high) << "steps " << k << " to " << k + 2;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , SchemeOrder,
    testing::Values(
        // rho_c = 1, steps 2.5e-4 down to 3.125e-5: 8 000 to 67 000 steps a
        // model, well above the rounding noise of the sums. The surface,
        // crossed with an infinite slope, adds a term of higher order that
        // keeps the order a little below 2 at these steps (1.79 to 1.84).
        scheme{"KorvaneMidpointRuleIsSecondOrder",
               [](double step) { return korvane::integrate_model(1.0, step).m; }, 2.5e-4, 1.68,
               2.14},
        // rho_c = 1e12 kg/m^3 (a radius of 2 300 km), shells of 400 m down to
        // 50 m: 6 000 to 47 000 steps a model.
        scheme{"MirettaShellStepIsFirstOrder",
               [](double step) { return miretta::integrate_model(1e12, step).M; }, 400.0, 0.85,
               1.14}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

} // namespace
