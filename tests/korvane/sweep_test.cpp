// The whole sweep, integrated one model at a time and side by side, against
// the facts of the physics.

#include "korvane/model.hpp"
#include "korvane/sweep.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using models = std::array<korvane::model, korvane::sweep_models>;

models integrated_sweep(std::size_t lanes)
{
    models sweep = korvane::centred_sweep();
    korvane::integrate(sweep, {.lanes = lanes});
    return sweep;
}

// The sweep one model at a time: the plainest order of the arithmetic.
class Sweep : public testing::Test {
  protected:
    static void SetUpTestSuite() { one_lane() = integrated_sweep(1); }

    static models& one_lane()
    {
        static models sweep{};
        return sweep;
    }
};

TEST_F(Sweep, SideBySideEqualsOneAtATimeBitForBit)
{
    const models three_lanes = integrated_sweep(3);
    for (std::size_t k = 0; k < three_lanes.size(); ++k) {
        const korvane::model& a = three_lanes[k];
        const korvane::model& b = one_lane()[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(a.steps, b.steps);
        EXPECT_EQ(a.ended_by_predictor, b.ended_by_predictor);
        EXPECT_EQ(a.r, b.r);
        EXPECT_EQ(a.m, b.m);
        EXPECT_EQ(std::isnan(a.t), std::isnan(b.t));
        EXPECT_TRUE(std::isnan(a.t) || a.t == b.t);
    }
}

TEST_F(Sweep, StepCountsAndWaysOut)
{
    // The last steps of a model follow the rounding of sinh and cosh, so the
    // counts hold to within two steps.
    int total = 0;
    int by_predictor = 0;
    for (const korvane::model& s : one_lane()) {
        total += s.steps;
        by_predictor += s.ended_by_predictor ? 1 : 0;
        EXPECT_TRUE(std::isfinite(s.r) && std::isfinite(s.m)) << s.rho_c;
    }
    EXPECT_NEAR(one_lane().front().steps, 2078212, 2);
    EXPECT_NEAR(one_lane().back().steps, 3457219, 2);
    EXPECT_NEAR(total, 58225850, 2 * korvane::sweep_models);
    EXPECT_GT(by_predictor, 0);
    EXPECT_LT(by_predictor, korvane::sweep_models);
}

TEST_F(Sweep, MassRisesToTheMaximumThenFallsAsTheRadiusShrinks)
{
    for (std::size_t k = 1; k < one_lane().size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_LT(one_lane()[k].r, one_lane()[k - 1].r);
        if (k <= 16) {
            EXPECT_GT(one_lane()[k].m, one_lane()[k - 1].m);
        } else {
            EXPECT_LT(one_lane()[k].m, one_lane()[k - 1].m);
        }
    }
}

} // namespace
