#include "accuracy/ladder/study.hpp"

#include <cmath>

namespace accuracy {

double relative_error(double value, double computed, const convergence& estimate)
{
    if (estimate.smooth) {
        return (value - estimate.converged) / estimate.converged;
    }
    return (std::abs(value - computed) + estimate.error_bound) / std::abs(estimate.converged);
}

double quantity_study::printed_error() const
{
    return relative_error(printed, computed, estimate);
}

double quantity_study::step_error() const
{
    return relative_error(computed, computed, estimate);
}

} // namespace accuracy
