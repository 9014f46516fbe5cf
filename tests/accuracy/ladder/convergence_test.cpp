#include "accuracy/ladder/convergence.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using accuracy::analyse;
using accuracy::observed_order;

// Q(s) = limit + a s^p + b s^(p+1) on steps 1, 1/2, 1/4, ...
std::vector<double> ladder(double limit, double a, double p, double b, int levels)
{
    std::vector<double> values;
    for (int k = 0; k < levels; ++k) {
        const double s = std::ldexp(1.0, -k);
        values.push_back(limit + a * std::pow(s, p) + b * std::pow(s, p + 1.0));
    }
    return values;
}

TEST(ObservedOrder, RatioOfDifferences)
{
    EXPECT_DOUBLE_EQ(observed_order(1.0 + 1.0, 1.0 + 0.25, 1.0 + 0.0625), 2.0);
    EXPECT_DOUBLE_EQ(observed_order(3.0, 2.0, 1.5), 1.0);
    EXPECT_TRUE(std::isnan(observed_order(1.0, 1.0, 1.0))); // no change
    EXPECT_TRUE(std::isnan(observed_order(1.0, 2.0, 1.0))); // sign change
    EXPECT_TRUE(std::isnan(observed_order(2.0, 1.0, 1.0))); // stalls
    EXPECT_TRUE(std::isnan(observed_order(1.0, 1.0, 2.0))); // starts flat
    // Differences that grow tenfold: a negative order, still an order.
    EXPECT_DOUBLE_EQ(observed_order(1.0, 1.01, 1.11), std::log2((1.0 - 1.01) / (1.01 - 1.11)));
}

TEST(Analyse, ExtrapolatesSmoothSequencesOfEitherOrder)
{
    struct case_ {
        double p;
        double b; // size of the next order's term
    };
    for (const case_ c : {case_{2.0, 0.0}, case_{2.0, 0.3}, case_{1.0, 0.5}, case_{0.55, 0.0}}) {
        SCOPED_TRACE(c.p);
        const auto values = ladder(7.0, 1e-2, c.p, 1e-2 * c.b, 9);
        const auto result = analyse(values, 0, 0.0);
        ASSERT_TRUE(result.smooth);
        EXPECT_NEAR(result.order, c.p, 0.05);
        // Richardson removes the leading term; what remains is of the next
        // order at the finest step, and the uncertainty covers it.
        const double remaining = std::abs(result.limit - 7.0);
        EXPECT_LT(remaining, 1e-2 * std::pow(2.0, -8.0 * c.p) + 1e-15);
        EXPECT_LE(remaining, result.uncertainty + 1e-15);
        // The finest run is the one extrapolated: the last two values, with
        // the order the last three show.
        const std::size_t n = values.size();
        const double finest_order = observed_order(values[n - 3], values[n - 2], values[n - 1]);
        EXPECT_EQ(result.order, finest_order);
        EXPECT_EQ(result.limit, values[n - 1] + (values[n - 1] - values[n - 2]) /
                                                    (std::exp2(finest_order) - 1.0));
        // Its uncertainty: how far the next coarser run's extrapolation lies.
        const double coarser_order = observed_order(values[n - 4], values[n - 3], values[n - 2]);
        const double coarser =
            values[n - 2] + (values[n - 2] - values[n - 3]) / (std::exp2(coarser_order) - 1.0);
        EXPECT_EQ(result.uncertainty, std::abs(result.limit - coarser));
    }
}

TEST(Analyse, ExtrapolatesTheCoarsestRunWhereItAloneAgrees)
{
    // Second order on the five coarsest steps (three orders that agree),
    // noise on every finer one larger than its change, of alternating sign.
    auto values = ladder(1.0, 1e-3, 2.0, 0.0, 9);
    for (std::size_t k = 5; k < values.size(); ++k) {
        values[k] += k % 2 == 0 ? 3e-7 : -3e-7;
    }
    const auto result = analyse(values, 0, 0.0);
    ASSERT_TRUE(result.smooth);
    EXPECT_NEAR(result.order, 2.0, 1e-9);
    EXPECT_NEAR(result.limit, 1.0, 1e-12);
}

TEST(Analyse, SkipsFineStepsDrownedInNoise)
{
    // Second order on the coarse steps, rounding noise of 1e-12 on the last
    // three, as the midpoint rule's sums show at very small steps.
    auto values = ladder(1.0, 1e-6, 2.0, 0.0, 10);
    values[7] += 1e-12;
    values[8] -= 2e-12;
    values[9] += 1.5e-12;
    const auto result = analyse(values, 7, 0.0);
    ASSERT_TRUE(result.smooth);
    EXPECT_NEAR(result.order, 2.0, 0.01);
    EXPECT_NEAR(result.limit, 1.0, 1e-11);
}

TEST(Analyse, BoundsWhatIsOnlyResolvedToTheStep)
{
    // A radius that converges at first order but jumps by up to a step.
    const double limit = 100.0;
    std::vector<double> values;
    for (int k = 0; k < 7; ++k) {
        const double step = std::ldexp(1.0, -k);
        values.push_back(limit - 3.0 * step - (k % 2 == 0 ? step : 0.0));
    }
    for (const double resolution : {0.0, std::ldexp(1.0, -6)}) {
        SCOPED_TRACE(resolution);
        const auto result = analyse(values, 0, resolution);
        EXPECT_FALSE(result.smooth);
        EXPECT_TRUE(std::isnan(result.order));
        EXPECT_EQ(result.limit, values.back());
        EXPECT_GE(result.error_bound, std::abs(values[0] - limit));
        EXPECT_LT(result.error_bound, 2.0 * std::abs(values[0] - limit));
    }
    // A smooth sequence is bounded, not extrapolated, once it is declared
    // to be resolved only to the step.
    const auto smooth = ladder(1.0, 1.0, 1.0, 0.0, 7);
    EXPECT_FALSE(analyse(smooth, 0, 1e-3).smooth);
    EXPECT_GE(analyse(smooth, 0, 1e-3).error_bound, smooth[0] - 1.0);
}

TEST(Analyse, BoundIsTheSpreadToFinerValuesAndTwiceTheLastChange)
{
    // Not smooth (the changes 4, -1, 2, -1, 0.5 alternate in sign), in
    // binary fractions, so that every bound below is exact. The spread from
    // entry `at` is its largest distance to a finer entry; the last changes
    // are those between the last three entries (1 and 0.5): the bound adds
    // twice the larger, 2, or the resolution where that is larger.
    const std::vector<double> values{10.0, 6.0, 7.0, 5.0, 6.0, 5.5};
    struct case_ {
        std::size_t at;
        double resolution;
        double bound;
    };
    for (const case_ c :
         {case_{0, 0.0, 5.0 + 2.0}, case_{1, 0.0, 1.0 + 2.0}, case_{3, 0.0, 1.0 + 2.0},
          case_{5, 0.0, 0.0 + 2.0}, case_{2, 0.25, 2.0 + 2.0}, case_{2, 3.0, 2.0 + 3.0}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.at << ", resolution " << c.resolution);
        const auto result = analyse(values, c.at, c.resolution);
        EXPECT_FALSE(result.smooth);
        EXPECT_EQ(result.limit, 5.5);
        EXPECT_EQ(result.error_bound, c.bound);
    }
    // The larger of the last two changes may be the last one; a ladder of
    // two values has one change.
    EXPECT_EQ(analyse(std::vector<double>{10.0, 6.0, 7.0, 5.0, 5.5, 6.5}, 5, 0.0).error_bound, 2.0);
    EXPECT_EQ(analyse(std::vector<double>{3.0, 2.0}, 0, 0.0).error_bound, 1.0 + 2.0);
}

} // namespace
