#pragma once

// The maximum mass of a relativistic sequence with the central parameter
// t_c varied continuously (korvane's table starts each model from a grid
// of t, and has ten densities per decade), every model integrated to its
// surface by the high-order method.

#include "accuracy/high_order/relativistic_star.hpp"

namespace accuracy {

struct sequence_point {
    double t_c;    // central equation-of-state parameter
    double rho_c;  // central energy density, E (sinh t_c - t_c)
    double mass;   // in the units of the coefficients
    double radius; // in the units of the coefficients
};

// The model of central parameter t_c.
sequence_point model_at(double t_c, const tov_coefficients& coefficients);

// The largest mass over t_c in [low, high], by golden-section search to
// `tolerance` in t_c.
sequence_point maximum_mass(double low, double high, const tov_coefficients& coefficients,
                            double tolerance = 1e-7);

} // namespace accuracy
