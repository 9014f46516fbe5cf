#pragma once

// One step of the Tolman-Oppenheimer-Volkoff equations (Tolman 1939,
// Phys. Rev. 55, 364; Oppenheimer and Volkoff 1939, Phys. Rev. 55, 374) by
// the explicit midpoint rule, a second-order Runge-Kutta method in
// predictor-corrector form, with the equation-of-state parameter t in
// place of the pressure P = q(t). In the program's units (4 pi -> 1.256, and 13.493 r
// where geometrised units have r in the factor r - 2m):
//
//   dm/dr = 1.256 r^2 rho(t)
//   dt/dr = -(q(t) + rho(t)) (m + 1.256 r^3 q(t)) / (dq(t) r (13.493 r - 2m))
//
// A step from (r, t, m) has five phases, in this order:
//
//   1. the matter at the start:        matter_at(t)
//   2. the prediction at the middle:   tp = predicted_t(...), mp = predicted_m(...),
//                                      with the start slopes over half the step
//   3. the move to the middle:         middle_radius(r, h) = h/2 + r
//   4. the matter at the prediction:   matter_at(tp)
//   5. the correction:                 corrected_t(...), corrected_m(...), with the
//                                      middle slopes over the whole step from t and m
//
// Local error O(h^3), global error O(h^2). Where a model ends (a prediction
// or a correction that is no longer positive) is the driver's business
// (model.hpp). The phases are split so that the driver can interleave the
// steps of several models.
//
// The denominator vanishes at r = 0, at the Schwarzschild radius
// (13.493 r = 2m) and where dq cancels to 0 near the surface; the results then
// follow IEEE arithmetic (-inf or NaN).

#include "korvane/equation_of_state.hpp"

namespace korvane {

// t0 advanced over `step` with the slope dt/dr taken at radius r, mass m and
// the matter state `at`. The product (A B) is scaled by the step before the
// division, twice the mass is m + m, and r^3 is r (r r): the grouping fixes
// every bit of the result.
inline double advance_parameter(double r, double t0, const matter_state& at, double m, double step)
{
    const double mass_term = at.pressure * ((r * (r * r)) * 1.256) + m;
    const double enthalpy = at.pressure + at.energy_density;
    const double denominator = at.pressure_slope * ((r * 13.493 - (m + m)) * r);
    return t0 - ((mass_term * enthalpy) * step) / denominator;
}

// m0 advanced over `step` with the slope dm/dr taken at radius r and energy
// density rho; r^2 is r r.
inline double advance_mass(double r, double energy_density, double m0, double step)
{
    return step * (((r * r) * 1.256) * energy_density) + m0;
}

// Phase 2: t and m at the middle of the step, from the state (r, t, m) at
// its start and the matter there.
inline double predicted_t(double r, double t, double m, const matter_state& at_start, double h)
{
    return advance_parameter(r, t, at_start, m, 0.5 * h);
}

inline double predicted_m(double r, double m, double energy_density_at_start, double h)
{
    return advance_mass(r, energy_density_at_start, m, 0.5 * h);
}

// Phase 3: the middle of the step that starts at r.
inline double middle_radius(double r, double h)
{
    return 0.5 * h + r;
}

// Phase 5: t and m at the end of the step, from the start values t and m,
// the middle radius, the predicted mass mp and the matter at the predicted t.
// The mass slope does not depend on m.
inline double corrected_t(double middle, double t, double mp, const matter_state& at_prediction,
                          double h)
{
    return advance_parameter(middle, t, at_prediction, mp, h);
}

inline double corrected_m(double middle, double m, double energy_density_at_prediction, double h)
{
    return advance_mass(middle, energy_density_at_prediction, m, h);
}

// The step as the formulas name it: each function evaluates q, dq and rho
// at its own t, by separate calls of sinh and cosh, where the driver
// evaluates them once per point with matter_at. Both give the same doubles.

// Predicted t at the middle of the step from the state (r, t, m) at its start.
double tpred(double r, double t, double m, double h);

// Predicted m at the middle of the step from the state (r, t, m) at its start.
double mpred(double r, double t, double m, double h);

// t at the end of the step: r is the middle radius, t the start value, tp and
// mp the predicted values at the middle.
double tcor(double r, double t, double tp, double mp, double h);

// m at the end of the step: r is the middle radius, tp the predicted t, m the
// mass at the start of the step.
double mcor(double r, double tp, double m, double h);

} // namespace korvane
