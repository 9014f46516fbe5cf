// miretta's ladder of steps, and what it says of one table line.

#include "accuracy/miretta/study.hpp"

#include "miretta/constants.hpp"
#include "miretta/model.hpp"
#include "miretta/sweep.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

TEST(MirettaLadder, HalvesTheStepFromRungToRungFromTheProgramsStep)
{
    // Rung 0 is the program's 100 m, the coarsest; each rung halves it.
    EXPECT_EQ(accuracy::miretta_program_rung, 0U);
    EXPECT_EQ(accuracy::miretta_step_at(0), miretta::dr);
    for (std::size_t rung = 1; rung < accuracy::miretta_rungs; ++rung) {
        EXPECT_EQ(accuracy::miretta_step_at(rung), accuracy::miretta_step_at(rung - 1) / 2.0)
            << rung;
    }
}

TEST(MirettaLadder, ItsRungsIntegrateTheTablesModelsAtTheirSteps)
{
    // At the program's rung, the program's own model; at the next, the same
    // central density with half the step.
    const miretta::model_result on_the_ladder =
        accuracy::miretta_model_at(0, accuracy::miretta_program_rung);
    const miretta::model_result by_the_program =
        miretta::calculate_one_rho(miretta::sweep_density(0));
    EXPECT_EQ(on_the_ladder.M, by_the_program.M);
    EXPECT_EQ(on_the_ladder.R, by_the_program.R);
    EXPECT_EQ(on_the_ladder.rho_end, by_the_program.rho_end);

    const miretta::model_result finer = accuracy::miretta_model_at(0, 1);
    const miretta::model_result half_step =
        miretta::integrate_model(miretta::sweep_density(0), miretta::dr / 2.0);
    EXPECT_EQ(finer.M, half_step.M);
    EXPECT_EQ(finer.R, half_step.R);
}

TEST(MirettaLineStudy, ExtrapolatesTheMassAndBoundsTheRadiusResolvedToTheStep)
{
    // A mass that converges at first order to a known limit, and a radius
    // that is a whole number of shells: the mass's limit is found; the
    // radius is bounded, at least by the finest step.
    constexpr double mass_limit = 2.5e29;
    std::array<double, accuracy::miretta_rungs> mass{};
    std::array<double, accuracy::miretta_rungs> radius{};
    for (std::size_t rung = 0; rung < accuracy::miretta_rungs; ++rung) {
        const double step = accuracy::miretta_step_at(rung);
        mass[rung] = mass_limit - 1e22 * step;
        radius[rung] = 1.5e7 + (rung % 2 == 0 ? step : 0.0);
    }
    const accuracy::line_study line =
        accuracy::study_miretta_line(1, 2.47434e+29, 1.54155e+07, mass, radius);

    ASSERT_TRUE(line.mass.estimate.smooth);
    EXPECT_NEAR(line.mass.estimate.order, 1.0, 1e-6);
    EXPECT_NEAR(line.mass.estimate.converged / mass_limit, 1.0, 1e-12);
    EXPECT_EQ(line.mass.computed, mass[0]);
    EXPECT_NEAR(line.mass.printed_error(), (2.47434e+29 - mass_limit) / mass_limit, 1e-11);

    EXPECT_FALSE(line.radius.estimate.smooth);
    EXPECT_EQ(line.radius.computed, radius[0]);
    EXPECT_GE(line.radius.estimate.error_bound,
              accuracy::miretta_step_at(accuracy::miretta_rungs - 1));
}

} // namespace
