#pragma once

// The relativistic sequence again on a ladder of steps: each model with its
// own step h (1e-6 rho_c^(-1/3)) times 2^7, 2^6, ..., 2^-2. Scaling by a
// power of two is exact, so the program's own step is a rung of the ladder,
// bit for bit. The midpoint rule's error at the program's step lies below
// the rounding of the sums, so its order shows at the coarser steps; the
// finer ones bound the radius.

#include "accuracy/ladder/study.hpp"
#include "accuracy/ladder/table.hpp"
#include "korvane/model.hpp"
#include "korvane/sweep.hpp"

#include <array>
#include <cstddef>
#include <cstdio>
#include <span>

namespace accuracy {

inline constexpr std::size_t korvane_rungs = 10; // rung 0 is the coarsest step
inline constexpr std::size_t korvane_program_rung = 7;

// The sweep's models at their centres with the steps of `rung`.
std::array<korvane::model, korvane::sweep_models> korvane_sweep_at(std::size_t rung);

// What the ladder says of one line: its model's mass and radius at every
// rung, coarsest first, against the printed values (mass and -ln R).
line_study study_korvane_line(int line, double printed_mass, double printed_minus_ln_radius,
                              std::span<const double, korvane_rungs> mass,
                              std::span<const double, korvane_rungs> radius, double finest_step);

// The whole ladder for every line, on every core. `printed` is the table
// the program wrote (21 lines of 3 numbers). Rungs done are shown on
// `terminal` unless it is nullptr.
scheme_study study_korvane(const table& printed, std::FILE* terminal = nullptr);

} // namespace accuracy
