#include "korvane/model.hpp"

#include "korvane/equation_of_state.hpp"
#include "korvane/midpoint_step.hpp"

#include <array>
#include <string>

namespace korvane {

namespace {

// A model's part in the current step, between its phases.
struct lane {
    model* state = nullptr; // nullptr: the lane is idle
    double r = 0.0;         // the start radius, then the middle radius
    double tp = 0.0;
    double mp = 0.0;
    matter_state matter{}; // at the start, then at the prediction
};

// Start radius of the next step: a fresh product i h, never a running sum.
// The first step starts at h/2 so that the centre, where the predictor would
// divide 0 by 0, is never used.
double start_radius(const model& s)
{
    return s.steps == 0 ? 0.5 * s.h : static_cast<double>(s.steps) * s.h;
}

void end_model(lane& l, bool by_predictor)
{
    l.state->ended = true;
    l.state->ended_by_predictor = by_predictor;
    l.state = nullptr;
}

// Kept out of line, off the hot path of every step.
[[noreturn, gnu::noinline, gnu::cold]] void refuse_another_step(const model& s, int max_steps)
{
    throw too_many_steps("the model of central density " + std::to_string(s.rho_c) +
                         " did not end within " + std::to_string(max_steps) + " steps");
}

// Phase 1, at the start radius of the model's next step.
void evaluate_at_start(lane& l, const integration& how)
{
    const model& s = *l.state;
    if (s.steps == how.max_steps) {
        refuse_another_step(s, how.max_steps);
    }
    l.r = start_radius(s);
    l.matter = matter_at(s.t, how.hyperbolic);
}

// Phases 2 and 3, with the predictor test between them: a prediction t <= 0
// ends the model with the predicted mass at the start radius. The comparison
// is ordered, so a NaN prediction goes on to the corrector, which makes t NaN
// and ends the model there.
void predict(lane& l)
{
    model& s = *l.state;
    l.tp = predicted_t(l.r, s.t, s.m, l.matter, s.h);
    l.mp = predicted_m(l.r, s.m, l.matter.energy_density, s.h);
    if (l.tp <= 0.0) {
        s.r = l.r;
        s.t = l.tp;
        s.m = l.mp;
        end_model(l, true);
        return;
    }
    l.r = middle_radius(l.r, s.h);
}

// Phase 5 and the corrector test: a corrected t that is not positive (NaN
// included) ends the model at the middle radius.
void correct(lane& l)
{
    model& s = *l.state;
    s.r = l.r;
    s.t = corrected_t(l.r, s.t, l.mp, l.matter, s.h);
    s.m = corrected_m(l.r, s.m, l.matter.energy_density, s.h);
    ++s.steps;
    if (!(s.t > 0.0)) {
        end_model(l, false);
    }
}

} // namespace

void integrate(std::span<model> models, const integration& how, const model_ended& ended)
{
    if (how.lanes < 1 || how.lanes > max_lanes) {
        throw std::invalid_argument("lanes: " + std::to_string(how.lanes) + ", not 1 to " +
                                    std::to_string(max_lanes));
    }
    std::array<lane, max_lanes> all_lanes{};
    const std::span<lane> in_flight(all_lanes.data(), how.lanes);
    std::size_t next = 0;
    std::size_t reported = 0;
    while (reported < models.size()) {
        for (lane& l : in_flight) {
            if (l.state == nullptr && next < models.size()) {
                l.state = &models[next++];
            }
        }
        // One step of every model in flight, phase by phase, so that the
        // hyperbolic functions of different models follow each other.
        for (lane& l : in_flight) {
            if (l.state != nullptr) {
                evaluate_at_start(l, how);
            }
        }
        for (lane& l : in_flight) {
            if (l.state != nullptr) {
                predict(l);
            }
        }
        for (lane& l : in_flight) {
            if (l.state != nullptr) {
                l.matter = matter_at(l.tp, how.hyperbolic); // phase 4
            }
        }
        for (lane& l : in_flight) {
            if (l.state != nullptr) {
                correct(l);
            }
        }
        while (reported < models.size() && models[reported].ended) {
            if (ended && !ended(models[reported])) {
                return;
            }
            ++reported;
        }
    }
}

model centred_model(double rho_c, double h)
{
    return {rho_c, h, tc(rho_c), 0.0, 0.0, 0, false, false};
}

model integrate_model(double rho_c, double h)
{
    std::array<model, 1> one{centred_model(rho_c, h)};
    integrate(one, {.lanes = 1});
    return one[0];
}

} // namespace korvane
