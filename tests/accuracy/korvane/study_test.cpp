// korvane's ladder of steps, and what it says of one table line.

#include "accuracy/korvane/study.hpp"

#include "korvane/model.hpp"
#include "korvane/sweep.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

TEST(KorvaneLadder, HalvesTheStepFromRungToRungAndHoldsTheProgramsStep)
{
    // Every rung is the program's sweep, the same central densities, with
    // the step of rung 0 the coarsest and each rung's half the one before;
    // the program's rung has the program's step, to the bit.
    const auto program = korvane::centred_sweep();
    auto coarser = accuracy::korvane_sweep_at(0);
    for (std::size_t rung = 0; rung < accuracy::korvane_rungs; ++rung) {
        SCOPED_TRACE(testing::Message() << "rung " << rung);
        const auto ladder = accuracy::korvane_sweep_at(rung);
        for (std::size_t k = 0; k < program.size(); ++k) {
            EXPECT_EQ(ladder[k].rho_c, program[k].rho_c) << k;
            if (rung > 0) {
                EXPECT_EQ(ladder[k].h, coarser[k].h / 2.0) << k;
            }
            if (rung == accuracy::korvane_program_rung) {
                EXPECT_EQ(ladder[k].h, program[k].h) << k;
            }
        }
        coarser = ladder;
    }
}

TEST(KorvaneLadder, ItsProgramRungGivesTheProgramsModel)
{
    // The first line's model, as the ladder integrates it and as the program
    // does: the study's computed values are the program's.
    std::array<korvane::model, 1> on_the_ladder{
        accuracy::korvane_sweep_at(accuracy::korvane_program_rung)[0]};
    korvane::integrate(on_the_ladder, [](const korvane::model&) { return true; });
    const korvane::model by_the_program =
        korvane::integrate_model(korvane::sweep_density(0), korvane::sweep_step(1.0));
    EXPECT_EQ(on_the_ladder[0].m, by_the_program.m);
    EXPECT_EQ(on_the_ladder[0].r, by_the_program.r);
}

TEST(KorvaneLineStudy, ExtrapolatesTheMassAndBoundsTheRadiusResolvedToTheStep)
{
    // A mass that converges at second order to a known limit, and a radius
    // that moves by whole steps: the mass's limit is found, and its printed
    // error measured against it; the radius (printed as -ln R) is bounded.
    constexpr double mass_limit = 0.6;
    constexpr double finest_step = 0.25e-6;
    std::array<double, accuracy::korvane_rungs> mass{};
    std::array<double, accuracy::korvane_rungs> radius{};
    for (std::size_t rung = 0; rung < accuracy::korvane_rungs; ++rung) {
        const double step =
            std::ldexp(finest_step, static_cast<int>(accuracy::korvane_rungs - 1 - rung));
        mass[rung] = mass_limit + 1e3 * step * step;
        radius[rung] = 2.0 + (rung % 2 == 0 ? step : 0.0);
    }
    const accuracy::line_study line =
        accuracy::study_korvane_line(1, 0.599260, -0.7315079086, mass, radius, finest_step);

    EXPECT_EQ(line.line, 1);
    ASSERT_TRUE(line.mass.estimate.smooth);
    EXPECT_NEAR(line.mass.estimate.order, 2.0, 1e-6);
    EXPECT_NEAR(line.mass.estimate.converged, mass_limit, 1e-12);
    EXPECT_EQ(line.mass.computed, mass[accuracy::korvane_program_rung]);
    EXPECT_NEAR(line.mass.printed_error(), (0.599260 - mass_limit) / mass_limit, 1e-11);

    EXPECT_FALSE(line.radius.estimate.smooth);
    EXPECT_EQ(line.radius.computed, radius[accuracy::korvane_program_rung]);
    EXPECT_DOUBLE_EQ(line.radius.printed, std::exp(0.7315079086));
    EXPECT_GE(line.radius.estimate.error_bound, finest_step);
}

} // namespace
