#pragma once

// The sequences in physical units, against the classic limits: the maximum
// mass of a cold free-neutron star and the Chandrasekhar mass.

#include "accuracy/ladder/study.hpp"
#include "accuracy/ladder/table.hpp"
#include "accuracy/validation/chandrasekhar.hpp"
#include "accuracy/validation/korvane_maximum.hpp"
#include "accuracy/validation/korvane_units.hpp"

#include <filesystem>
#include <ostream>

namespace accuracy {

// A radial step at which the masses near the maximum are converged to about
// 1e-9 (second order, from the accuracy study) and the radius to 2e-6.
inline constexpr double converged_step = 2e-6;

struct validation {
    unit_system round;        // korvane's round units
    unit_system neutron;      // the units that the neutron's mass gives
    coefficients round_check; // the coefficients that the round units give

    int table_max_line;             // korvane's table: its largest mass
    double table_max_mass;          // program units
    double table_max_radius;        // program units, e^-(column 2)
    sequence_point true_maximum;    // t_c varied continuously
    lane_emden_surface lane_emden;  // n = 3
    double chandrasekhar_mass;      // kg
    line_study densest_white_dwarf; // the last line of miretta's study
};

// The validation of korvane's table (21 lines) and of miretta's study, whose
// last line is the densest white dwarf; the maximum mass is searched with
// radial step `step`.
validation validate(const table& korvane_table, const scheme_study& miretta,
                    double step = converged_step);

// Writes `file` as "name = value" lines, in SI units, solar masses and km
// where the names say so, and a two-line summary to `out`.
void write_validation(const validation& v, const std::filesystem::path& file, std::ostream& out);

} // namespace accuracy
