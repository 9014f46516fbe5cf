#include "korvane/model.hpp"

#include "korvane/midpoint_step.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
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

// A model at a coarse step (a thousand steps or two) that one of the two
// tests ends, with t well below zero at its end, so that no rounding of sinh
// or cosh can move the end to the other test.
struct ending {
    const char* name;
    double rho_c;
    double h;
    bool by_predictor;
};

void PrintTo(const ending& model_end, std::ostream* out)
{
    *out << model_end.name;
}

// The model stopped by the step guard after `steps` completed steps.
korvane::model after_steps(double rho_c, double h, int steps)
{
    std::array<korvane::model, 1> one{korvane::centred_model(rho_c, h)};
    EXPECT_THROW(korvane::integrate(one, {.lanes = 1, .max_steps = steps}),
                 korvane::too_many_steps);
    return one[0];
}

class ModelEnd : public testing::TestWithParam<ending> {};

// What the table writes of a model, -ln r and m, is what the loop holds when
// the test that ended it stops it, evaluated here by the step functions from
// the state before the last step.
TEST_P(ModelEnd, KeepsItsTestsRadiusAndMass)
{
    const ending& expected = GetParam();
    const double h = expected.h;
    const korvane::model ended = korvane::integrate_model(expected.rho_c, h);
    ASSERT_TRUE(ended.ended);
    ASSERT_EQ(ended.ended_by_predictor, expected.by_predictor);
    const int n = ended.steps;
    ASSERT_GT(n, 1);
    if (expected.by_predictor) {
        // n steps completed; the predictor of the next one, at its start
        // radius n h, gave tp <= 0: that radius, and the predicted mass.
        const korvane::model before = after_steps(expected.rho_c, h, n);
        const double start = static_cast<double>(n) * h;
        EXPECT_EQ(ended.r, start);
        EXPECT_EQ(ended.t, korvane::tpred(start, before.t, before.m, h));
        EXPECT_EQ(ended.m, korvane::mpred(start, before.t, before.m, h));
        EXPECT_LT(ended.t, -1e-3);
    } else {
        // The corrector of step n, at the middle radius (n - 1) h + h/2, gave
        // t <= 0: that radius, not the step's end n h, and the corrected mass,
        // from the mass at the start of the step.
        const korvane::model before = after_steps(expected.rho_c, h, n - 1);
        const double start = static_cast<double>(n - 1) * h;
        const double middle = 0.5 * h + start;
        const double tp = korvane::tpred(start, before.t, before.m, h);
        const double mp = korvane::mpred(start, before.t, before.m, h);
        EXPECT_GT(tp, 1e-3);
        EXPECT_EQ(ended.r, middle);
        EXPECT_EQ(ended.t, korvane::tcor(middle, before.t, tp, mp, h));
        EXPECT_EQ(ended.m, korvane::mcor(middle, tp, before.m, h));
        EXPECT_LT(ended.t, -1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(, ModelEnd,
                         testing::Values(ending{"ByPredictor_Density3", 3.0, 1e-3, true},
                                         ending{"ByPredictor_Density100", 100.0, 1e-3, true},
                                         ending{"ByCorrector_Density10", 10.0, 1e-3, false},
                                         ending{"ByCorrector_Density50", 50.0, 2e-3, false}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(Model, EndedModelsAreReportedInOrder)
{
    // The first model takes two million steps, the others one: they end
    // first but are reported after it.
    std::array<korvane::model, 3> models{korvane::centred_model(1.0, 1e-6),
                                         korvane::centred_model(0.0, 1e-6),
                                         korvane::centred_model(nan, 1e-6)};
    std::vector<double> reported;
    korvane::integrate(models, {}, [&](const korvane::model& s) {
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
    korvane::integrate(one_lane, {.lanes = 1});
    for (std::size_t lanes = 2; lanes <= korvane::max_lanes; ++lanes) {
        SCOPED_TRACE(testing::Message() << lanes << " lanes");
        auto models = five_coarse_models();
        korvane::integrate(models, {.lanes = lanes});
        expect_same_models(models, one_lane);
    }
}

TEST(Model, CheckedHyperbolicFunctionsGiveTheMathsLibrarysModels)
{
    // By default the driver takes the functions the process checked: the
    // composition from expm1 and exp here. Its models must be those of the
    // maths library's own sinh and cosh, to the step and to the bit.
    auto by_library = five_coarse_models();
    korvane::integrate(by_library, {.hyperbolic = korvane::hyperbolic_functions::library});
    auto by_default = five_coarse_models();
    korvane::integrate(by_default);
    expect_same_models(by_default, by_library);
}

TEST(Model, LanesOutsideTheirRangeAreRefused)
{
    std::array<korvane::model, 1> one{korvane::centred_model(1.0, 1e-4)};
    for (const std::size_t lanes : {std::size_t{0}, korvane::max_lanes + 1}) {
        EXPECT_THROW(korvane::integrate(one, {.lanes = lanes}), std::invalid_argument) << lanes;
    }
}

TEST(Model, StepGuardEndsAModelThatRunsTooLong)
{
    // The sweep's first model takes two million steps.
    std::array<korvane::model, 1> one{korvane::centred_model(1.0, 1e-6)};
    try {
        korvane::integrate(one, {.lanes = 1, .max_steps = 1000});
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
    korvane::integrate(models, {}, [&](const korvane::model&) { return ++calls < 2; });
    EXPECT_EQ(calls, 2);
}

} // namespace
