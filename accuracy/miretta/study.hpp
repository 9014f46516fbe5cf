#pragma once

// The white-dwarf sequence again on a ladder of steps: shells of 100 m (the
// program's, rung 0), 50 m, ... down to 100/2^6 m.

#include "accuracy/ladder/study.hpp"
#include "accuracy/ladder/table.hpp"
#include "miretta/model.hpp"

#include <cstddef>
#include <cstdio>
#include <span>

namespace accuracy {

inline constexpr std::size_t miretta_rungs = 7;
inline constexpr std::size_t miretta_program_rung = 0;

// The shell thickness of `rung`, m.
double miretta_step_at(std::size_t rung);

// The model of table line `line` (0-based) integrated at `rung`.
miretta::model_result miretta_model_at(std::size_t line, std::size_t rung);

// What the ladder says of one line: its model's mass and radius at every
// rung, coarsest first, against the printed values.
line_study study_miretta_line(int line, double printed_mass, double printed_radius,
                              std::span<const double, miretta_rungs> mass,
                              std::span<const double, miretta_rungs> radius);

// The whole ladder for every line, on every core. `printed` is the table
// the program wrote (100 lines of 3 numbers). Rungs done are shown on
// `terminal` unless it is nullptr.
scheme_study study_miretta(const table& printed, std::FILE* terminal = nullptr);

} // namespace accuracy
