#include "accuracy/validation/chandrasekhar.hpp"

#include "miretta/constants.hpp"

#include <cmath>

namespace accuracy {

double chandrasekhar_mass(double omega_3, const white_dwarf_constants& k, double mu_e)
{
    const double hbar = k.planck / (2.0 * k.pi);
    const double mass_per_electron = mu_e * k.atomic_mass_unit;
    return std::sqrt(3.0 * k.pi) / 2.0 * omega_3 * std::pow(hbar * k.light / k.gravitation, 1.5) /
           (mass_per_electron * mass_per_electron);
}

double chandrasekhar_mass(double omega_3)
{
    return chandrasekhar_mass(omega_3, miretta_constants(), miretta::mue);
}

} // namespace accuracy
