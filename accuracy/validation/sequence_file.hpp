#pragma once

// A program's sequence as a physicist loads it: comma-separated values with
// one header line, in kg/m^3, km and solar masses. The first columns are
// the converged, high-order values (line, central_density_kg_m3,
// radius_km, mass_msun); after them come the table's own values in the
// same units (table_radius_km, table_mass_msun) and their signed relative
// errors against the converged ones (table_radius_rel_error,
// table_mass_rel_error).

#include "accuracy/ladder/study.hpp"

#include <filesystem>

namespace accuracy {

// What one program unit is in physical units.
struct physical_reading {
    double density_kg_m3;
    double length_km;
    double mass_msun;
};

// korvane's in the round units, L = 10 km and M_u = 1e30 kg, its density
// as energy density over c^2 (validation/korvane_units.hpp).
physical_reading korvane_reading();

// miretta's SI units.
physical_reading miretta_reading();

void write_sequence(const scheme_study& study, const physical_reading& units,
                    const std::filesystem::path& file);

} // namespace accuracy
