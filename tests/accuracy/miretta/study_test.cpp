// The ladder of miretta's study holds the program's own step and value.

#include "accuracy/miretta/study.hpp"

#include "miretta/constants.hpp"
#include "miretta/model.hpp"
#include "miretta/sweep.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

TEST(MirettaStudy, ItsProgramRungIsTheProgramsStepAndValue)
{
    EXPECT_EQ(accuracy::miretta_step_at(accuracy::miretta_program_rung), miretta::dr);

    const miretta::model_result on_the_ladder =
        accuracy::miretta_model_at(0, accuracy::miretta_program_rung);
    const miretta::model_result by_the_program =
        miretta::calculate_one_rho(miretta::sweep_density(0));
    EXPECT_EQ(on_the_ladder.M, by_the_program.M);
    EXPECT_EQ(on_the_ladder.R, by_the_program.R);
    EXPECT_EQ(on_the_ladder.rho_end, by_the_program.rho_end);

    std::array<double, accuracy::miretta_rungs> mass{};
    std::array<double, accuracy::miretta_rungs> radius{};
    for (std::size_t rung = 0; rung < accuracy::miretta_rungs; ++rung) {
        // First order in the step, off the program's rung.
        const double offset = std::ldexp(1e25, -static_cast<int>(rung));
        mass[rung] = by_the_program.M + offset;
        radius[rung] = by_the_program.R + 100.0 * static_cast<double>(rung);
    }
    mass[accuracy::miretta_program_rung] = by_the_program.M;
    radius[accuracy::miretta_program_rung] = by_the_program.R;
    const accuracy::line_study line =
        accuracy::study_miretta_line(1, 2.47434e+29, 1.54155e+07, mass, radius);
    EXPECT_EQ(line.mass.computed, by_the_program.M);
    EXPECT_EQ(line.radius.computed, by_the_program.R);
    EXPECT_FALSE(line.radius.estimate.smooth); // a whole number of shells
}

} // namespace
