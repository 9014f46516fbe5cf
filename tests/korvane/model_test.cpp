#include "korvane/model.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Model, NoDensityEndsAfterOneStepWithNan)
{
    // t starts at 0, the predictor gives 0/0 = NaN, which the ordered test
    // lets through; the corrector makes t and m NaN and ends the model at
    // the middle radius of the first step, h.
    const double h = 1e-6;
    for (const double rho_c : {0.0, -0.0, -1.0, nan}) {
        const korvane::model s = korvane::integrate_model(rho_c, h);
        EXPECT_TRUE(s.ended) << rho_c;
        EXPECT_FALSE(s.ended_by_predictor) << rho_c;
        EXPECT_EQ(s.steps, 1) << rho_c;
        EXPECT_EQ(s.r, h) << rho_c;
        EXPECT_TRUE(std::isnan(s.t)) << rho_c;
        EXPECT_TRUE(std::isnan(s.m)) << rho_c;
    }
}

TEST(Model, EndedModelsAreReportedInOrder)
{
    // The first model takes two million steps, the others one: they end
    // first but are reported after it.
    std::array<korvane::model, 3> models{korvane::centred_model(1.0, 1e-6),
                                         korvane::centred_model(0.0, 1e-6),
                                         korvane::centred_model(nan, 1e-6)};
    std::vector<double> reported;
    korvane::integrate(models, [&](const korvane::model& s) {
        EXPECT_TRUE(s.ended);
        reported.push_back(s.rho_c);
        return true;
    });
    ASSERT_EQ(reported.size(), 3U);
    EXPECT_EQ(reported[0], 1.0);
    EXPECT_EQ(reported[1], 0.0);
    EXPECT_TRUE(std::isnan(reported[2]));
    EXPECT_NEAR(models[0].steps, 2078212, 2);
}

TEST(Model, AnyNumberOfLanesGivesTheSameModelsBitForBit)
{
    // Five models at a coarse step (about 20 000 steps each), so that lanes
    // fall idle and are refilled at different times.
    std::array<korvane::model, 5> one_lane{};
    for (std::size_t k = 0; k < one_lane.size(); ++k) {
        one_lane[k] = korvane::centred_model(1.0 + 7.0 * static_cast<double>(k), 1e-4);
    }
    const auto reference = one_lane;
    korvane::integrate(one_lane, [](const korvane::model&) { return true; }, {.lanes = 1});
    for (std::size_t lanes = 2; lanes <= korvane::max_lanes; ++lanes) {
        auto models = reference;
        korvane::integrate(models, [](const korvane::model&) { return true; }, {.lanes = lanes});
        for (std::size_t k = 0; k < models.size(); ++k) {
            SCOPED_TRACE(testing::Message() << lanes << " lanes, model " << k);
            EXPECT_EQ(models[k].steps, one_lane[k].steps);
            EXPECT_EQ(models[k].r, one_lane[k].r);
            EXPECT_EQ(models[k].m, one_lane[k].m);
            EXPECT_EQ(models[k].t, one_lane[k].t);
        }
    }
}

TEST(Model, LanesOutsideTheirRangeAreRefused)
{
    std::array<korvane::model, 1> one{korvane::centred_model(1.0, 1e-4)};
    for (const std::size_t lanes : {std::size_t{0}, korvane::max_lanes + 1}) {
        EXPECT_THROW(
            korvane::integrate(one, [](const korvane::model&) { return true; }, {.lanes = lanes}),
            std::invalid_argument)
            << lanes;
    }
}

TEST(Model, StepGuardEndsAModelThatRunsTooLong)
{
    // The sweep's first model takes two million steps.
    std::array<korvane::model, 1> one{korvane::centred_model(1.0, 1e-6)};
    try {
        korvane::integrate(one, [](const korvane::model&) { return true; },
                           {.lanes = 1, .max_steps = 1000});
        ADD_FAILURE() << "no too_many_steps";
    } catch (const korvane::too_many_steps& failure) {
        EXPECT_STREQ(failure.what(),
                     "the model of central density 1.000000 did not end within 1000 steps");
    }
    EXPECT_EQ(one[0].steps, 1000);
    EXPECT_FALSE(one[0].ended);
}

TEST(Model, StopsWhenTold)
{
    std::array<korvane::model, 4> models{};
    models.fill(korvane::centred_model(0.0, 1e-6));
    int calls = 0;
    korvane::integrate(models, [&](const korvane::model&) { return ++calls < 2; });
    EXPECT_EQ(calls, 2);
}

} // namespace
