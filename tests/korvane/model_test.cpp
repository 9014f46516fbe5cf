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

// Five models at a coarse step (about 20 000 steps each), so that lanes fall
// idle and are refilled at different times.
std::array<korvane::model, 5> five_coarse_models()
{
    std::array<korvane::model, 5> models{};
    for (std::size_t k = 0; k < models.size(); ++k) {
        models[k] = korvane::centred_model(1.0 + 7.0 * static_cast<double>(k), 1e-4);
    }
    return models;
}

void expect_same_models(const std::array<korvane::model, 5>& actual,
                        const std::array<korvane::model, 5>& expected)
{
    for (std::size_t k = 0; k < actual.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "model " << k);
        EXPECT_EQ(actual[k].steps, expected[k].steps);
        EXPECT_EQ(actual[k].r, expected[k].r);
        EXPECT_EQ(actual[k].m, expected[k].m);
        EXPECT_EQ(actual[k].t, expected[k].t);
    }
}

TEST(Model, AnyNumberOfLanesGivesTheSameModelsBitForBit)
{
    auto one_lane = five_coarse_models();
    korvane::integrate(one_lane, [](const korvane::model&) { return true; }, {.lanes = 1});
    for (std::size_t lanes = 2; lanes <= korvane::max_lanes; ++lanes) {
        SCOPED_TRACE(testing::Message() << lanes << " lanes");
        auto models = five_coarse_models();
        korvane::integrate(models, [](const korvane::model&) { return true; }, {.lanes = lanes});
        expect_same_models(models, one_lane);
    }
}

TEST(Model, CheckedHyperbolicFunctionsGiveTheMathsLibrarysModels)
{
    // By default the driver takes the functions the process checked: the
    // composition from expm1 and exp here. Its models must be those of the
    // maths library's own sinh and cosh, to the step and to the bit.
    auto by_library = five_coarse_models();
    korvane::integrate(by_library, [](const korvane::model&) { return true; },
                       {.hyperbolic = korvane::hyperbolic_functions::library});
    auto by_default = five_coarse_models();
    korvane::integrate(by_default, [](const korvane::model&) { return true; });
    expect_same_models(by_default, by_library);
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
