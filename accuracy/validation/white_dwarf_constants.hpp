#pragma once

// miretta's white dwarfs with other constants. The converged sequence must
// use the program's own (CODATA 2014, pi to eight digits) to measure its
// table's error; with today's (CODATA 2018, pi exact) each model of the
// same central density is a little other. Both come from Chandrasekhar's
// equation (high_order/chandrasekhar_equation.hpp), in whose variables the
// constants enter through two scales alone: with K_1 = m_e c^2 / lambda^3,
// K_2 = mu_e m_u / (3 pi^2 lambda^3), K = 9 pi^2 G K_2^2 / K_1 (lambda the
// electron's reduced Compton wavelength), x_c = (rho_c / K_2)^(1/3),
// y_0^2 = 1 + x_c^2 and the length a = sqrt(3 / (4 pi K)),
//
//   R = a eta_1 / y_0,   M = (3 K_2 / K) a mu.

namespace accuracy {

struct white_dwarf_constants {
    double pi;
    double planck; // h, J s
    double light;  // c, m/s
    double gravitation;
    double electron_mass;    // kg
    double atomic_mass_unit; // kg
};

// miretta's own (miretta/constants.hpp) and CODATA 2018's.
white_dwarf_constants miretta_constants();
white_dwarf_constants codata_2018_constants();

struct white_dwarf_model {
    double radius; // m
    double mass;   // kg
};

// The model of central density rho_c (kg/m^3) of nuclei with mu_e atomic
// mass units per electron, integrated to its surface.
white_dwarf_model white_dwarf_with(const white_dwarf_constants& constants, double mu_e,
                                   double rho_c);

// How far CODATA 2018 moves miretta's converged sequence: over its 100
// central densities, the smallest and largest (new - own) / own of the
// radius and of the mass.
struct constants_shift {
    double radius_low;
    double radius_high;
    double mass_low;
    double mass_high;
};
constants_shift codata_2018_shift();

} // namespace accuracy
