#include "korvane/midpoint_step.hpp"

namespace korvane {

namespace {

// The matter at t from q, dq and rho, each with its own calls.
matter_state separately(double t)
{
    return {q(t), dq(t), rho(t)};
}

} // namespace

double tpred(double r, double t, double m, double h)
{
    return predicted_t(r, t, m, separately(t), h);
}

double mpred(double r, double t, double m, double h)
{
    return predicted_m(r, m, rho(t), h);
}

double tcor(double r, double t, double tp, double mp, double h)
{
    return corrected_t(r, t, mp, separately(tp), h);
}

double mcor(double r, double tp, double m, double h)
{
    return corrected_m(r, m, rho(tp), h);
}

} // namespace korvane
