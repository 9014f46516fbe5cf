#include "accuracy/validation/korvane_maximum.hpp"

#include "korvane/model.hpp"

#include <array>
#include <cmath>

namespace accuracy {

sequence_point model_at(double t_c, double step)
{
    std::array<korvane::model, 1> one{korvane::centred_model_at_parameter(t_c, step)};
    korvane::integrate(one, [](const korvane::model&) { return true; }, {.lanes = 1});
    return {t_c, one[0].rho_c, one[0].m, one[0].r};
}

sequence_point maximum_mass(double low, double high, double step, double tolerance)
{
    const double shrink = (std::sqrt(5.0) - 1.0) / 2.0;
    sequence_point a = model_at(high - shrink * (high - low), step);
    sequence_point b = model_at(low + shrink * (high - low), step);
    while (high - low > tolerance) {
        if (a.mass > b.mass) {
            high = b.t_c;
            b = a;
            a = model_at(high - shrink * (high - low), step);
        } else {
            low = a.t_c;
            a = b;
            b = model_at(low + shrink * (high - low), step);
        }
    }
    return a.mass > b.mass ? a : b;
}

} // namespace accuracy
