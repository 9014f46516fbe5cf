#pragma once

// The accuracy of one printed quantity of one table line.

#include "accuracy/ladder/convergence.hpp"

#include <string>
#include <vector>

namespace accuracy {

// Relative error of `value`, a quantity whose computed value at the
// program's step is `computed`. Where the quantity was extrapolated it is
// signed, (value - converged) / converged. Where it was bounded it is a
// bound, not negative: the bound holds for the computed value and grows by
// the distance of `value` from it, which is known exactly.
double relative_error(double value, double computed, const convergence& estimate);

struct quantity_study {
    double printed;  // as the table prints it (rounded to its digits)
    double computed; // the double the program computes, at its own step
    convergence estimate;

    // Relative error of the printed value: signed where the quantity was
    // extrapolated, a bound (not negative) where it was not.
    double printed_error() const;
    // The same for the computed value: the error of the step alone.
    double step_error() const;
};

struct line_study {
    int line; // 1-based line of the table
    quantity_study mass;
    quantity_study radius;
};

struct scheme_study {
    std::string program;
    std::string scheme;
    std::vector<line_study> lines;
};

} // namespace accuracy
