#include "accuracy/validation/chandrasekhar.hpp"

#include "miretta/constants.hpp"

#include <cmath>

namespace accuracy {

double chandrasekhar_mass(double omega_3)
{
    using namespace miretta;
    const double hbar = h / (2.0 * pi);
    const double mass_per_electron = mue * ma;
    return std::sqrt(3.0 * pi) / 2.0 * omega_3 * std::pow(hbar * c / G, 1.5) /
           (mass_per_electron * mass_per_electron);
}

} // namespace accuracy
