// The ladder of korvane's study holds the program's own step and value.

#include "accuracy/korvane/study.hpp"

#include "korvane/model.hpp"
#include "korvane/sweep.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(KorvaneStudy, ItsProgramRungIsTheProgramsStepAndValue)
{
    const auto ladder = accuracy::korvane_sweep_at(accuracy::korvane_program_rung);
    const auto program = korvane::centred_sweep();
    for (std::size_t k = 0; k < program.size(); ++k) {
        EXPECT_EQ(ladder[k].rho_c, program[k].rho_c) << k;
        EXPECT_EQ(ladder[k].h, program[k].h) << k;
    }

    // The first line's model, as the ladder integrates it and as the program
    // does; the study takes its computed values from that rung.
    std::array<korvane::model, 1> on_the_ladder{ladder[0]};
    korvane::integrate(on_the_ladder, [](const korvane::model&) { return true; });
    const korvane::model by_the_program = korvane::integrate_model(program[0].rho_c, program[0].h);
    EXPECT_EQ(on_the_ladder[0].m, by_the_program.m);
    EXPECT_EQ(on_the_ladder[0].r, by_the_program.r);

    std::array<double, accuracy::korvane_rungs> mass{};
    std::array<double, accuracy::korvane_rungs> radius{};
    for (std::size_t rung = 0; rung < accuracy::korvane_rungs; ++rung) {
        // Second order in the step, off the program's rung.
        const double offset = std::ldexp(1e-6, 2 * (7 - static_cast<int>(rung)));
        mass[rung] = by_the_program.m + offset;
        radius[rung] = by_the_program.r + offset;
    }
    mass[accuracy::korvane_program_rung] = by_the_program.m;
    radius[accuracy::korvane_program_rung] = by_the_program.r;
    const accuracy::line_study line =
        accuracy::study_korvane_line(1, 0.599260, -0.7315079086, mass, radius, ladder[0].h / 4.0);
    EXPECT_EQ(line.mass.computed, by_the_program.m);
    EXPECT_EQ(line.radius.computed, by_the_program.r);
    EXPECT_EQ(line.mass.printed, 0.599260);
    EXPECT_DOUBLE_EQ(line.radius.printed, std::exp(0.7315079086));
}

} // namespace
