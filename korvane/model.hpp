#pragma once

// The driver: equilibrium models integrated outward from the centre with a
// fixed radial step, by the phases of the midpoint step (midpoint_step.hpp),
// until the equation-of-state parameter t is no longer positive. Where a
// step starts and what ends a model are decided here, and only here.

#include "korvane/hyperbolic.hpp"

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>

namespace korvane {

// One model: its central density and step, the state the integration holds,
// and, once it has ended, where and how it ended.
struct model {
    double rho_c; // requested central energy density; labels the table line
    double h;     // radial step
    double t;     // equation-of-state parameter
    double m;     // enclosed mass
    double r;     // radius of the last evaluation: once ended, the radius written
    int steps;    // completed steps
    bool ended;
    bool ended_by_predictor; // the predictor of the next step gave t <= 0
};

// A model at the centre: t from tc(rho_c), no mass, no step taken.
model centred_model(double rho_c, double h);

// Called once for each ended model, in the order of `models`; returning false
// stops the integration.
using model_ended = std::function<bool(const model&)>;

// How the driver runs.
struct integration {
    // Models in flight at once, 1 to max_lanes. Each advances one step in
    // turn, phase by phase, so that the processor overlaps the independent
    // chains of hyperbolic functions of different models; a model's
    // arithmetic is the same with any number of lanes.
    std::size_t lanes = 3;
    // A model that has not ended after this many steps (the sweep's longest
    // takes 3,457,219) throws too_many_steps instead of running forever.
    int max_steps = 100'000'000;
    // How sinh and cosh are evaluated: composed from expm1 and exp where that
    // reproduces the maths library, by the library itself otherwise.
    hyperbolic_functions hyperbolic = checked_hyperbolic_functions();
};

inline constexpr std::size_t max_lanes = 4;

class too_many_steps : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Integrates every model of `models` until it ends. `ended`, if given, sees
// model k as soon as models 0 to k have all ended.
void integrate(std::span<model> models, const integration& how = {}, const model_ended& ended = {});

// One model integrated on its own, in one lane.
model integrate_model(double rho_c, double h);

} // namespace korvane
