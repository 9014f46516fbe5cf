#pragma once

// miretta's white dwarfs against the published record: Chandrasekhar
// (1935), MNRAS 95, 207, Table III, the completely degenerate
// configurations for mu_e = 1. miretta's equations are Chandrasekhar's
// (high_order/chandrasekhar_equation.hpp), so the dimensionless mass and
// radius of each row do not depend on mu_e or on the constants: each row's
// 1/y_0^2 is integrated again, masses are compared as M / M_3 (M_3 the
// table's own limit, 1/y_0^2 = 0), and radii through one length unit
// fitted over the rows, the one free constant. Differences are counted in
// units of the last digit that the table prints.

#include <filesystem>
#include <ostream>
#include <vector>

namespace accuracy {

// A row of Table III: 1/y_0^2, the mass in solar masses and the radius in
// 10^9 cm as printed, and the value of the last digit of each.
struct chandrasekhar_1935_row {
    double inverse_y0_squared;
    double mass;
    double radius;
    double mass_digit;
    double radius_digit;
};

// The table as transcribed, its last row the limit (zero radius).
const std::vector<chandrasekhar_1935_row>& chandrasekhar_1935_table();

struct chandrasekhar_1935_point {
    chandrasekhar_1935_row published;
    double mass;   // M / M_3 times the table's M_3, solar masses
    double radius; // eta_1 / y_0 times the fitted length unit, 10^9 cm

    double mass_difference() const { return (mass - published.mass) / published.mass_digit; }
    double radius_difference() const
    {
        return (radius - published.radius) / published.radius_digit;
    }
};

struct chandrasekhar_1935_comparison {
    std::vector<chandrasekhar_1935_point> points;
    double fitted_length;  // 10^9 cm per unit of eta_1 / y_0
    double length_for_mue; // the same from miretta's constants with mu_e = 1
    double limit_for_mue;  // M_3 from miretta's constants with mu_e = 1, M_sun
};

// Each row integrated by the study's high-order method; the length unit
// minimises the squared relative differences of the radii.
chandrasekhar_1935_comparison compare_with_chandrasekhar_1935();

// `file` as comma-separated values with one header line, one line a row;
// the fitted and the theoretical units, and the largest differences, in
// one line to `out`.
void write_chandrasekhar_1935(const chandrasekhar_1935_comparison& comparison,
                              const std::filesystem::path& file, std::ostream& out);

} // namespace accuracy
