#include "korvane/sweep.hpp"

#include <cstddef>

namespace korvane {

std::array<model, sweep_models> centred_sweep(double step_scale)
{
    std::array<model, sweep_models> models{};
    for (int k = 0; k < sweep_models; ++k) {
        const double rho_c = sweep_density(k);
        models[static_cast<std::size_t>(k)] = centred_model(rho_c, sweep_step(rho_c) * step_scale);
    }
    return models;
}

} // namespace korvane
