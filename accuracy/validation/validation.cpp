#include "accuracy/validation/validation.hpp"

#include "accuracy/validation/physical_constants.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace accuracy {

namespace {

constexpr double km = 1e3;

class value_file {
  public:
    explicit value_file(const std::filesystem::path& file) : out_(file) {}

    void add(const char* name, double value)
    {
        char text[64];
        (void)std::snprintf(text, sizeof text, "%.10g", value);
        out_ << name << " = " << text << '\n';
    }

    void close(const std::filesystem::path& file)
    {
        out_.close();
        if (!out_) {
            throw std::runtime_error(file.string() + ": cannot be written");
        }
    }

  private:
    std::ofstream out_;
};

} // namespace

validation validate(const table& korvane_table, const scheme_study& miretta, double step)
{
    // The table's largest mass, column 3, with its radius from column 2.
    const auto heaviest = std::max_element(
        korvane_table.begin(), korvane_table.end(),
        [](const auto& a, const auto& b) { return std::stod(a[2]) < std::stod(b[2]); });
    const lane_emden_surface lane_emden = lane_emden_n3(1e-4);
    const unit_system round = round_units();
    return {round,
            neutron_units(),
            coefficients_of(round),
            static_cast<int>(heaviest - korvane_table.begin()) + 1,
            std::stod((*heaviest)[2]),
            std::exp(-std::stod((*heaviest)[1])),
            maximum_mass(2.6, 3.4, step, 1e-4),
            lane_emden,
            chandrasekhar_mass(lane_emden.omega),
            miretta.lines.back()};
}

void write_validation(const validation& v, const std::filesystem::path& file, std::ostream& out)
{
    const double c2 = si::c * si::c;
    const double m_ch = v.chandrasekhar_mass;
    const quantity_study& densest = v.densest_white_dwarf.mass;
    const auto in_solar_masses = [&](double mass) { return mass * v.round.mass / si::solar_mass; };
    const auto in_km = [&](double length) { return length * v.round.length / km; };
    const sequence_point& top = v.true_maximum;

    value_file values(file);
    values.add("solar_mass_kg", si::solar_mass);
    values.add("korvane_length_unit_km", v.round.length / km);
    values.add("korvane_mass_unit_kg", v.round.mass);
    values.add("korvane_mass_unit_msun", v.round.mass / si::solar_mass);
    values.add("korvane_energy_density_unit_J_m3", v.round.energy_density);
    values.add("korvane_density_unit_kg_m3", v.round.energy_density / c2);
    values.add("korvane_coefficient_13493_codata", v.round_check.schwarzschild);
    values.add("korvane_coefficient_1256_codata", v.round_check.mass);
    values.add("korvane_coefficient_571_neutrons", v.round_check.energy_density);
    values.add("korvane_neutron_length_unit_km", v.neutron.length / km);
    values.add("korvane_neutron_mass_unit_kg", v.neutron.mass);
    values.add("korvane_neutron_energy_density_unit_J_m3", v.neutron.energy_density);
    values.add("korvane_table_max_line", v.table_max_line);
    values.add("korvane_table_max_mass", v.table_max_mass);
    values.add("korvane_table_max_mass_msun", in_solar_masses(v.table_max_mass));
    values.add("korvane_table_max_radius_km", in_km(v.table_max_radius));
    values.add("korvane_true_max_t_c", top.t_c);
    values.add("korvane_true_max_rho_c", top.rho_c);
    values.add("korvane_true_max_rho_c_kg_m3", top.rho_c * v.round.energy_density / c2);
    values.add("korvane_true_max_mass", top.mass);
    values.add("korvane_true_max_mass_msun", in_solar_masses(top.mass));
    values.add("korvane_true_max_radius", top.radius);
    values.add("korvane_true_max_radius_km", in_km(top.radius));
    values.add("lane_emden_n3_xi1", v.lane_emden.xi);
    values.add("lane_emden_n3_omega3", v.lane_emden.omega);
    values.add("chandrasekhar_mass_kg", m_ch);
    values.add("chandrasekhar_mass_msun", m_ch / si::solar_mass);
    values.add("miretta_densest_converged_mass_kg", densest.estimate.converged);
    values.add("miretta_densest_converged_mass_uncertainty_kg", densest.estimate.uncertainty);
    values.add("miretta_densest_table_mass_kg", densest.printed);
    values.add("miretta_densest_converged_below_chandrasekhar",
               (m_ch - densest.estimate.converged) / m_ch);
    values.add("miretta_densest_table_below_chandrasekhar", (m_ch - densest.printed) / m_ch);
    values.close(file);

    char line[320];
    (void)std::snprintf(line, sizeof line,
                        "validation: korvane's units L = %.4g km, M_u = %.4g M_sun; its largest "
                        "mass %.4f M_sun at %.3g km (t_c = %.4f), the table's %.4f M_sun\n",
                        v.round.length / km, v.round.mass / si::solar_mass,
                        in_solar_masses(top.mass), in_km(top.radius), top.t_c,
                        in_solar_masses(v.table_max_mass));
    out << line;
    (void)std::snprintf(line, sizeof line,
                        "validation: M_Ch = %.6g kg (omega_3 = %.6f); the densest white dwarf "
                        "converged %.3g below it, the 100 m table %.3g below\n",
                        m_ch, v.lane_emden.omega, (m_ch - densest.estimate.converged) / m_ch,
                        (m_ch - densest.printed) / m_ch);
    out << line;
}

} // namespace accuracy
