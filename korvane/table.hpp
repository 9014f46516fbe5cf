#pragma once

// The table korvane writes: one line per model, as the models end, in the
// order of the sweep.

#include "korvane/model.hpp"

#include <cstdio>

namespace korvane {

// Writes the table line of an ended model: log10(rho_c), -ln r and m,
// tab-separated, with one formatted-output call. False if the write failed.
bool output(const model& ended, std::FILE* table);

// Computes the sweep and writes its lines to `table` as the models end.
// Throws std::system_error when a write fails, which stops the sweep.
void write_sweep(std::FILE* table, const integration& how);

} // namespace korvane
