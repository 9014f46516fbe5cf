#pragma once

#include "accuracy/ladder/study.hpp"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace accuracy {

// The study as a tab-separated table: a header naming the columns, then one
// line per table line. For each of mass and radius: the printed value, the
// value the program computes, the converged estimate, the relative errors of
// the printed and of the computed value, and how the error was found
// ("extrapolated", with the observed order, or "bounded"). Readers find the
// columns by these names.
std::vector<std::string> column_names();

void write_table(const scheme_study& study, const std::filesystem::path& file);

// A few lines: the observed order of the scheme, and the largest error of
// each column with the line where it occurs.
void write_summary(const scheme_study& study, std::ostream& out);

} // namespace accuracy
