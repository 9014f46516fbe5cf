#include "accuracy/ladder/study.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using accuracy::convergence;
using accuracy::relative_error;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(RelativeError, OfAnExtrapolatedQuantityIsSigned)
{
    const convergence extrapolated{true, 2.0, 100.0, 1e-6, nan};
    EXPECT_DOUBLE_EQ(relative_error(101.0, 100.5, extrapolated), 0.01);
    EXPECT_DOUBLE_EQ(relative_error(98.0, 100.5, extrapolated), -0.02);
    // The computed value's own error, the step's alone.
    EXPECT_DOUBLE_EQ(relative_error(100.5, 100.5, extrapolated), 0.005);
}

TEST(RelativeError, OfABoundedQuantityIsABoundThatGrowsWithTheDistanceFromTheComputed)
{
    // Bounded within 2 of the computed value 100.5, whatever the sign.
    const convergence bounded{false, nan, 100.0, nan, 2.0};
    EXPECT_DOUBLE_EQ(relative_error(100.5, 100.5, bounded), 0.02);
    EXPECT_DOUBLE_EQ(relative_error(101.5, 100.5, bounded), 0.03);
    EXPECT_DOUBLE_EQ(relative_error(99.5, 100.5, bounded), 0.03);
    // A negative converged value (miretta's final densities) still gives a
    // bound that is not negative.
    const convergence negative{false, nan, -100.0, nan, 2.0};
    EXPECT_DOUBLE_EQ(relative_error(-100.5, -100.5, negative), 0.02);
}

} // namespace
